// The options menu and its screens: every option of a page changes, the
// read-only and cheat rules, autosave and window flags, the digit prompts,
// and the option dump read back by the preference reader.
#include "cmd4_fixture.h"

#include "core/z-form.h"
#include "data/prefs.h"
#include "core/z-term.h"
#include "player/player.h"
#include "support/full_disk.h"

#include <map>

namespace {

using Options = Screens;

// Every option variable of a page, in table order.
std::vector<option_row *> page_rows(int page)
{
	std::vector<option_row *> rows;
	for (option_row *o = option_info; o->desc; o++)
		if (o->var && o->page == page) rows.push_back(o);
	return rows;
}

TEST_F(Options, TheMenuFirstPage)
{
	keys("\033");
	do_cmd_options();
	ASSERT_EQ(waits(), 1u);
	EXPECT_EQ(at(0, 2), "[ オプションの設定 ]");
	EXPECT_EQ(at(0, 4), "     (1) インターフェイス オプション");
	EXPECT_EQ(at(0, 8), "     (P/5)   ケストルーン オプション");
	EXPECT_EQ(at(0, 9), "     (6)       初期       オプション(参照のみ)");
	EXPECT_EQ(at(0, 17), "     (C)       詐欺       オプション");
	EXPECT_EQ(at(0, 19), "     (U) オプション/自動破壊設定を保存");
	EXPECT_EQ(at(0, 21), "コマンド:");
	EXPECT_EQ(character_icky, 0);
}

TEST_F(Options, EveryOptionOfEveryPageCanBeSetAndCleared)
{
	for (int page = 0; page < OPT_PAGE_MAX; page++) {
		std::vector<option_row *> rows = page_rows(page);
		ASSERT_FALSE(rows.empty()) << page;
		std::string no(rows.size(), 'n'), yes(rows.size(), 'y');
		keys((no + "\033").c_str());
		do_cmd_options_aux(page, "T", FALSE);
		for (option_row *o : rows) EXPECT_FALSE(*o->var) << o->key;
		keys((yes + "\033").c_str());
		do_cmd_options_aux(page, "T", FALSE);
		for (option_row *o : rows) EXPECT_TRUE(*o->var) << o->key;
	}
	option_reset_defaults();
}

TEST_F(Options, APageShowsItsRowsWithTheCurrentOneInBlue)
{
	keys("2\033");
	do_cmd_options_aux(1, "インターフェイス・オプション", FALSE);
	EXPECT_EQ(at(0, 0), "インターフェイス・オプション ( リターンで次へ, y/n でセット, ESC で決定 )");
	EXPECT_EQ(at(0, 2), format("%-48s: いいえ  (rogue_like_commands)", "ローグ風キー配置を使用する"));
	EXPECT_EQ(at(0, 3), format("%-48s: はい    (quick_messages)", "クイック・メッセージを使用する"));
	// After "2" the second row is the current one.
	EXPECT_EQ(hdl_shown_attr(0, 0, 3) & 0x0F, TERM_L_BLUE);
	EXPECT_EQ(hdl_shown_attr(0, 0, 2) & 0x0F, TERM_WHITE);
}

TEST_F(Options, BirthOptionsAreReadOnlyFromTheMenuButNotFromCreation)
{
	ring_bell = TRUE;
	int rung = hdl_noise;
	keys("6yn\033\033");
	do_cmd_options();
	EXPECT_TRUE(maximize); // the first birth option, on by default
	EXPECT_TRUE(preserve);
	EXPECT_EQ(hdl_noise, rung);

	keys("n\033");
	do_cmd_options_aux(6, "初期オプション", FALSE);
	EXPECT_FALSE(maximize);
}

TEST_F(Options, MenuKeysThatOpenAPageAndKeysThatRing)
{
	ring_bell = TRUE;
	struct {
		cptr keys;
		bool opens; // a page whose title shows at the second wait
	} cases[] = { { "S\033\033", true }, { "s\033\033", true }, { "T\033\033", true }, { "t\033", false },
		{ "C\033\033", true }, { "c\033", false }, { "J\033\033", true } };
	for (const auto &c : cases) {
		size_t from = waits();
		int rung = hdl_noise;
		keys(c.keys);
		do_cmd_options();
		EXPECT_EQ(hdl_noise != rung, !c.opens) << c.keys;
		if (c.opens) {
			EXPECT_NE(at(from + 1, 0).find("ESC で決定"), std::string::npos) << c.keys;
		}
	}
}

TEST_F(Options, ACheatOnceSetMarksTheGameForGood)
{
	noscore = 0;
	keys("y\033");
	do_cmd_options_cheat("詐欺師は決して勝利できない！");
	EXPECT_TRUE(cheat_peek);
	EXPECT_EQ(at(0, 0), "詐欺師は決して勝利できない！ ( リターンで次へ, y/n でセット, ESC で決定 )");
	EXPECT_EQ(at(0, 11), "                                 <<  注意  >>");
	u16b marked = noscore;
	EXPECT_NE(marked & 0xFF00, 0);
	EXPECT_EQ(marked & 0x00FF, 0);
	keys("n\033");
	do_cmd_options_cheat("x");
	EXPECT_FALSE(cheat_peek);
	EXPECT_EQ(noscore, marked);
	// Each cheat has a mark of its own.
	keys("2y\033");
	do_cmd_options_cheat("x");
	EXPECT_TRUE(cheat_hear);
	EXPECT_NE(noscore, marked);
}

TEST_F(Options, TheAutosaveFrequencyCycles)
{
	struct {
		s16b from, to;
	} cases[] = { { 0, 50 }, { 50, 100 }, { 250, 500 }, { 10000, 25000 }, { 25000, 0 }, { 300, 0 } };
	for (const auto &c : cases) EXPECT_EQ(toggle_frequency(c.from), c.to) << c.from;

	autosave_freq = 100;
	keys("FFFFFFFFFF\033");
	do_cmd_options_autosave("自動セーブ");
	EXPECT_EQ(autosave_freq, 100);
	EXPECT_EQ(at(0, 5), "自動セーブの頻度： 100 ターン毎");
	EXPECT_EQ(at(1, 5), "自動セーブの頻度： 250 ターン毎");
	keys("2y\033");
	do_cmd_options_autosave("自動セーブ");
	EXPECT_TRUE(autosave_t);
	autosave_freq = 0;
}

TEST_F(Options, WindowFlags)
{
	for (u32b &w : window_flag) w = 0;
	keys("y6y2y\033");
	do_cmd_options_win();
	EXPECT_EQ(window_flag[0], 0u); // "y" on the main window changes nothing
	EXPECT_EQ(window_flag[1], 0x3u); // flags 0 and 1 of window 1
	EXPECT_EQ(at(0, 0), "ウィンドウ・フラグ (<方向>で移動, tでチェンジ, y/n でセット, ESC)");
	EXPECT_EQ(at(0, 5).substr(0, 15), "持ち物/装備一覧");
	// The windows' columns are named in Japanese, each over its own column.
	EXPECT_EQ(at(0, 2).substr(32), "メイン     サブ2     サブ4     サブ6");
	EXPECT_EQ(at(0, 3).substr(38), "サブ1     サブ3     サブ5     サブ7");

	// "t" on the main window only takes the flag from every window.
	window_flag[2] = 0x1;
	keys("t\033");
	do_cmd_options_win();
	EXPECT_EQ(window_flag[0], 0u);
	EXPECT_EQ(window_flag[1], 0x2u);
	EXPECT_EQ(window_flag[2], 0u);
	// "t" on window 3 makes the flag that window's only one.
	keys("666t\033");
	do_cmd_options_win();
	EXPECT_EQ(window_flag[3], 0x1u);
	EXPECT_EQ(window_flag[1], 0x2u);
	for (u32b &w : window_flag) w = 0;
}

TEST_F(Options, TheDelayAndHitPointPrompts)
{
	keys("D9\033\033");
	do_cmd_options();
	EXPECT_EQ(delay_factor, 9);
	EXPECT_EQ(at(2, 22), "現在のウェイト: 9 (729ミリ秒)");
	keys("h3\033\033");
	do_cmd_options();
	EXPECT_EQ(hitpoint_warn, 3);
	EXPECT_EQ(at(waits() - 2, 22), "現在の低ヒットポイント警告: 30%");
	delay_factor = 0;
	hitpoint_warn = 0;
}

TEST_F(Options, TheDumpIsReadBackAsTheSameSettings)
{
	rogue_like_commands = TRUE;
	quick_messages = FALSE;
	easy_tunnel = TRUE;
	english_object = TRUE;
	maximize = FALSE; // birth options are never written
	for (u32b &w : window_flag) w = 0;
	window_flag[2] = 0x5;
	world.kinds[K_POTION].squeltch = 3;
	world.kinds[K_DAGGER].squeltch = 1;
	ASSERT_EQ(option_dump("test.prf"), 0);

	std::map<std::string, bool> want;
	for (option_row *o = option_info; o->desc; o++) want[o->key] = *o->var;
	std::string text = file("test.prf");
	EXPECT_EQ(text.find("maximize"), std::string::npos);
	EXPECT_NE(text.find("# Option 'ローグ風キー配置を使用する'\nY:rogue_like_commands\n\n"), std::string::npos);
	EXPECT_NE(text.find("# Window 'サブ2', Flag '呪文一覧'\nW:2:2:1\n\n"), std::string::npos);
	EXPECT_NE(text.find("Q:" + std::to_string(K_POTION) + ":3\n"), std::string::npos);

	option_reset_defaults();
	maximize = FALSE;
	want["maximize"] = FALSE;
	for (u32b &w : window_flag) w = 0;
	for (auto &k : world.kinds) k.squeltch = 0;
	ASSERT_EQ(process_pref_file("test.prf"), 0);
	for (option_row *o = option_info; o->desc; o++) EXPECT_EQ(*o->var, want[o->key]) << o->key;
	EXPECT_EQ(window_flag[2], 0x5u);
	EXPECT_EQ(window_flag[1], 0u);
	EXPECT_EQ(world.kinds[K_POTION].squeltch, 3);
	EXPECT_EQ(world.kinds[K_DAGGER].squeltch, 1);
	for (u32b &w : window_flag) w = 0;
}

// A dump is added after what the file held; one the disk has no room for
// fails and leaves the file as it was (before, the file kept whatever part
// of the dump fitted).
TEST_F(Options, ADumpIsAddedWholeOrNotAtAll)
{
	write("keep.prf", "Y:easy_tunnel\n");
	ASSERT_EQ(option_dump("keep.prf"), 0);
	std::string whole = file("keep.prf");
	EXPECT_EQ(whole.rfind("Y:easy_tunnel\n\n\n# Automatic option dump", 0), 0u);

	write("keep.prf", "Y:easy_tunnel\n");
	{
		full_disk disk(200);
		EXPECT_EQ(option_dump("keep.prf"), -1);
	}
	EXPECT_EQ(file("keep.prf"), "Y:easy_tunnel\n");
}

TEST_F(Options, TheMenuDumpsAndLoadsByTypedNames)
{
	std::strcpy(player_base, "Hero");
	keys("U\r\033");
	do_cmd_options();
	EXPECT_FALSE(file("Hero.prf").empty());
	EXPECT_EQ(messages().back(), "完了。");

	// A file that cannot be opened says so and writes nothing.
	EXPECT_EQ(option_dump("no/such/dir.prf"), -1);

	write("mine.prf", "Y:easy_tunnel\n");
	keys("O"
	     "mine.prf\r\033"); // typing replaces the default name
	do_cmd_options();
	EXPECT_TRUE(easy_tunnel);
	EXPECT_EQ(messages().back(), "'mine.prf'をロードした。");
	keys("O"
	     "none.prf\r\033");
	do_cmd_options();
	EXPECT_EQ(messages().back(), "'none.prf'のロードに失敗した！");
}

TEST_F(Options, OnePreferenceLineFromThePrompt)
{
	keys("Y:easy_tunnel\r");
	do_cmd_pref();
	EXPECT_TRUE(easy_tunnel);
	keys("\033");
	do_cmd_pref();
	EXPECT_TRUE(easy_tunnel);
}

} // namespace
