// The message browser and its search, the last message, notes, the version,
// the level feeling, and the screen dump written and read back.
#include "cmd4_fixture.h"

#include "core/hooks.h"
#include "core/z-form.h"
#include "core/z-term.h"
#include "data/init2.h"
#include "data/levels.h"
#include "data/limits.h"
#include "map/cave.h"
#include "map/generate.h"
#include "player/player.h"

#include <sys/stat.h>

namespace {

using Messages = Screens;

TEST_F(Messages, AnEmptyHistoryShowsItsTwoRowsAndEveryMoveRings)
{
	ring_bell = TRUE;
	int rung = hdl_noise;
	keys("8+p n-2\033");
	do_cmd_messages();
	EXPECT_EQ(hdl_noise, rung + 7);
	EXPECT_EQ(at(0, 0), "以前のメッセージ 0--1 全部で(0) オフセット(0)");
	EXPECT_EQ(at(0, 23), "[ 'p' で更に古いもの, 'n' で更に新しいもの, '/' で検索, ESC で中断 ]");
	for (int y = 1; y < 23; y++) EXPECT_EQ(at(0, y), "") << y;
	EXPECT_EQ(character_icky, 0);
}

TEST_F(Messages, PagingSearchingAndTheOffset)
{
	for (int i = 0; i < 30; i++) message_add(MESSAGE_GAME, format("line %02d of the history, long enough to be shifted", i), TERM_WHITE);
	message_add(MESSAGE_GAME, "最新のメッセージ", TERM_WHITE);
	// The newest at the bottom: age 0 on row 21, age 19 on row 2.
	keys("p6/line 03\r\033");
	do_cmd_messages();
	EXPECT_EQ(at(0, 0), "以前のメッセージ 0-19 全部で(31) オフセット(0)");
	EXPECT_EQ(at(0, 21), "最新のメッセージ");
	EXPECT_EQ(at(0, 2), "line 11 of the history, long enough to be shifted");
	// "p" goes twenty older.
	EXPECT_EQ(at(1, 0), "以前のメッセージ 20-30 全部で(31) オフセット(0)");
	EXPECT_EQ(at(1, 21), "line 10 of the history, long enough to be shifted");
	// "6" shows each from byte 40 on.
	EXPECT_EQ(at(2, 21), "e shifted");
	// The search jumps to the first older message holding the text and
	// shows it highlighted.
	size_t last = waits() - 1;
	EXPECT_EQ(at(last, 0), "以前のメッセージ 27-30 全部で(31) オフセット(40)");
}

TEST_F(Messages, ASearchThatFindsNothingStillHighlights)
{
	message_add(MESSAGE_GAME, "the cat sat on the mat", TERM_WHITE);
	ring_bell = TRUE;
	int rung = hdl_noise;
	keys("/at\r\033");
	do_cmd_messages();
	EXPECT_EQ(hdl_noise, rung + 1);
	// Every "at" in yellow, the rest white.
	size_t last = waits() - 1;
	EXPECT_EQ(at(last, 21), "the cat sat on the mat");
	EXPECT_EQ(hdl_shown_attr(0, 5, 21) & 0x0F, TERM_YELLOW);
	EXPECT_EQ(hdl_shown_attr(0, 9, 21) & 0x0F, TERM_YELLOW);
	EXPECT_EQ(hdl_shown_attr(0, 20, 21) & 0x0F, TERM_YELLOW);
	EXPECT_EQ(hdl_shown_attr(0, 0, 21) & 0x0F, TERM_WHITE);
}

TEST_F(Messages, TheLastMessageVersionAndNotes)
{
	message_add(MESSAGE_GAME, "ドアが開いた。", TERM_L_BLUE);
	do_cmd_message_one();
	EXPECT_EQ(row(0), "> ドアが開いた。");
	EXPECT_EQ(attr(0, 0) & 0x0F, TERM_L_BLUE);

	do_cmd_version();
	EXPECT_EQ(messages().back(), "日本語版Kestrune 1.1.1 - 0.5.1");

	take_notes = FALSE;
	keys("remember this\r");
	do_cmd_note();
	EXPECT_EQ(messages().back(), "メモ: remember this");
	size_t n = messages().size();
	keys(" blank first\r");
	do_cmd_note();
	EXPECT_EQ(messages().size(), n);
}

struct Feeling : public Screens {
	std::vector<dungeon_kind> dungeons{ 2 };
	dungeon_kind *old_d = nullptr;
	u16b old_max_d = 0;
	byte old_type = 0;

	void SetUp() override
	{
		Screens::SetUp();
		old_d = d_info;
		old_max_d = max_d_idx;
		old_type = dungeon_type;
		d_info = dungeons.data();
		max_d_idx = 2;
		dungeon_type = 1;
		dun_level = 5;
		p_ptr->inside_quest = 0;
		p_ptr->town_num = 0;
		fate_flag = FALSE;
		dungeon_flags1 = 0;
		generate_special_feeling = FALSE;
	}
	void TearDown() override
	{
		wipe_hooks();
		dun_level = 0;
		feeling = 0;
		d_info = old_d;
		max_d_idx = old_max_d;
		dungeon_type = old_type;
		Screens::TearDown();
	}
};

bool feeling_taken(cptr)
{
	return TRUE;
}

TEST_F(Feeling, WhatTheLevelFeelsLike)
{
	struct {
		int level, feel, quest, town;
		cptr text;
	} cases[] = {
		{ 5, 0, 0, 0, "この階の雰囲気を感じとれなかった..." },
		{ 5, 2, 0, 0, "この階はこの上なく素晴らしい感じがする。" },
		{ 5, 15, 0, 0, "なんて退屈なところだ..." }, // clamped to 10
		{ 0, 3, 0, 1, "典型的な町のようだ。" },
		{ 0, 3, 0, 0, "典型的な荒野のようだ。" },
		{ 5, 3, 7, 0, "典型的なクエストのダンジョンのようだ。" },
	};
	for (const auto &c : cases) {
		dun_level = (s16b)c.level;
		feeling = (s16b)c.feel;
		p_ptr->inside_quest = (s16b)c.quest;
		p_ptr->town_num = (s16b)c.town;
		do_cmd_feeling();
		EXPECT_EQ(messages().back(), c.text) << c.level << " " << c.feel;
		EXPECT_EQ(feeling, MIN(c.feel, 10));
	}
}

TEST_F(Feeling, FateComesFirstAndAHandlerMayTakeOver)
{
	fate_flag = TRUE;
	feeling = 4;
	do_cmd_feeling();
	auto m = messages();
	ASSERT_GE(m.size(), 2u);
	EXPECT_EQ(m[m.size() - 2], "運命の時をむかえるような気がする。");
	EXPECT_EQ(m.back(), "とても良い感じがする...");

	fate_flag = FALSE;
	add_hook(HOOK_FEELING, feeling_taken, "test_feeling");
	size_t n = messages().size();
	do_cmd_feeling();
	EXPECT_EQ(messages().size(), n);
}

using Dump = Screens;

TEST_F(Dump, TheScreenIsWrittenAndReadBack)
{
	Term_clear();
	Term_putstr(3, 0, -1, TERM_RED, "Hello");
	Term_putstr(0, 5, -1, TERM_L_GREEN, "あいう");
	Term_putstr(70, 23, -1, TERM_BLUE, "end");
	do_cmd_save_screen();
	EXPECT_EQ(messages().back(), "画面(記念撮影)をファイルに書き出しました。");
	std::string text = file("dump.txt");
	std::vector<std::string> lines;
	std::stringstream ss(text);
	for (std::string l; std::getline(ss, l);) lines.push_back(l);
	ASSERT_EQ(lines.size(), 50u);
	for (int i : { 0, 5, 23, 25, 30, 48 }) EXPECT_EQ(lines[i].size(), 79u) << i;
	EXPECT_EQ(lines[0].substr(0, 8), "   Hello");
	EXPECT_EQ(lines[5].substr(0, 6), "あいう");
	EXPECT_EQ(lines[24], "");
	EXPECT_EQ(lines[25].substr(0, 8), "wwwrrrrr");
	EXPECT_EQ(lines[30].substr(0, 7), "GGGGGGw"); // the halves of a character keep its colour
	EXPECT_EQ(lines[48].substr(70, 4), "bbbw");
	EXPECT_EQ(lines[49], "");

	// Reading it back shows it until the message is taken away.
	auto_more = FALSE;
	Term_clear();
	keys("\033");
	do_cmd_load_screen();
	ASSERT_EQ(waits(), 1u);
	EXPECT_EQ(at(0, 5), "あいう");
	EXPECT_EQ(at(0, 23).substr(70), "end");
	EXPECT_EQ(row(5), ""); // the screen is as it was afterwards
}

// A larger screen is dumped whole, and read back whole.
TEST_F(Dump, ALargerScreenIsDumpedWhole)
{
	ASSERT_EQ(Term_resize(100, 30), 0);
	Term_clear();
	Term_putstr(90, 28, -1, TERM_RED, "far");
	do_cmd_save_screen();
	std::vector<std::string> lines;
	std::stringstream ss(file("dump.txt"));
	for (std::string l; std::getline(ss, l);) lines.push_back(l);
	ASSERT_EQ(lines.size(), 62u);
	EXPECT_EQ(lines[0].size(), 99u);
	EXPECT_EQ(lines[28].substr(90, 3), "far");
	EXPECT_EQ(lines[30], "");
	EXPECT_EQ(lines[31 + 28].substr(89, 5), "wrrrw");
	EXPECT_EQ(lines[61], "");

	auto_more = FALSE;
	Term_clear();
	keys("\033");
	do_cmd_load_screen();
	ASSERT_EQ(waits(), 1u);
	EXPECT_EQ(at(0, 28).substr(90), "far");
	ASSERT_EQ(Term_resize(80, 24), 0);
}

TEST_F(Dump, AShortOrMissingDumpDrawsWhatItHas)
{
	do_cmd_load_screen(); // no file: nothing happens
	EXPECT_TRUE(messages().empty());

	write("dump.txt", "first row\nsecond row\n");
	auto_more = FALSE;
	keys("\033");
	do_cmd_load_screen();
	ASSERT_EQ(waits(), 1u);
	EXPECT_EQ(at(0, 1), "second row");
	EXPECT_EQ(at(0, 2), "");

	// Unknown colour letters keep the colour the row was drawn in.
	std::string dump;
	for (int y = 0; y < 24; y++) dump += "ab\n";
	dump += "\n";
	for (int y = 0; y < 24; y++) dump += "r?\n";
	write("dump.txt", dump);
	keys("\033");
	do_cmd_load_screen();
	ASSERT_EQ(waits(), 2u);
	EXPECT_EQ(hdl_shown_attr(0, 0, 3) & 0x0F, TERM_RED);
	EXPECT_EQ(hdl_shown_attr(0, 1, 3) & 0x0F, TERM_WHITE);
}

TEST_F(Dump, TheHtmlDumpGoesToTheTypedName)
{
	keys("shot.htm\r");
	do_cmd_html_dump();
	EXPECT_FALSE(file("shot.htm").empty());
	EXPECT_EQ(messages().back(), "ファイルに保存しました、");

	// A typed name is a path under the user directory, like every typed
	// name; one that cannot be written is not reported as saved.
	keys("sub/shot.htm\r");
	do_cmd_html_dump();
	EXPECT_EQ(messages().back(), "ファイルに保存できませんでした。");
	ASSERT_EQ(mkdir((dir + "sub").c_str(), 0700), 0);
	keys("sub/shot.htm\r");
	do_cmd_html_dump();
	EXPECT_FALSE(file("sub/shot.htm").empty());
}

} // namespace
