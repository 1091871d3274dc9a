// The end of the game: the score formula, retirement and the crown, the
// tombstone, the last look, close_game for the dead and the living, and the
// character and HTML dumps.
#include "persist_fixture.h"

#include "core/clock.h"
#include "core/util.h"
#include "core/util-deps.h"
#include "persist/notes.h"
#include "platform/headless/main-hdl.h"

#include "../support/full_disk.h"
#include "../support/english_words.h"

#include <algorithm>

class EndOfGame : public PersistWorld {
  protected:
	static void keys(const std::string &k)
	{
		for (char c : k) {
			hdl_feed_pause(1);
			hdl_feed_key((byte)c);
		}
	}
	static bool any_screen_has(const std::string &text)
	{
		for (const auto &w : hdl_waits()) {
			for (const std::string &r : w) {
				if (r.find(text) != std::string::npos) return true;
			}
		}
		return false;
	}
	// A plain character whose score is its level and gold alone.
	static void plain_scorer()
	{
		new_world();
		p_ptr->lev = 10;
		p_ptr->max_exp = 0;
		p_ptr->au = 0;
		p_ptr->preserve = p_ptr->maximize = 0;
		auto_scum = stupid_monsters = small_levels = always_small_level = FALSE;
		empty_levels = smart_learn = smart_cheat = FALSE;
		for (int k = 0; k < max_k_idx; k++) k_info[k].aware = FALSE;
		for (int i = 0; i < max_q_idx; i++) quest[i].status = 0;
		total_bounties = 0;
		total_winner = FALSE;
		// Every unique still alive.
		for (int i = 1; i < max_r_idx; i++) r_info[i].max_num = 1;
	}
	// The 31 columns of the tombstone's text at row y.
	static std::string tomb_text(int y)
	{
		std::string r = row(y) + std::string(80, ' ');
		return r.substr(11, 31);
	}
	static std::string centred(cptr text)
	{
		char buf[160];
		center_string(buf, text);
		return buf;
	}
};

TEST_F(EndOfGame, TheScoreFollowsTheOptionsCompanionsAndKills)
{
	plain_scorer();
	EXPECT_EQ(total_points(), 10000u);
	// Every option at its worst: 100 - 5 - 5 - 20 - 50 = 20 per cent.
	p_ptr->preserve = p_ptr->maximize = 1;
	auto_scum = stupid_monsters = TRUE;
	EXPECT_EQ(total_points(), 2000u);
	// Never below 10 per cent.
	small_levels = FALSE;
	smart_learn = FALSE;
	EXPECT_GE(total_points(), 1000u);
	plain_scorer();
	small_levels = TRUE;
	EXPECT_EQ(total_points(), 15000u);
	always_small_level = TRUE;
	EXPECT_EQ(total_points(), 12000u);

	// Three dead companions divide by 1, five by 2.
	plain_scorer();
	p_ptr->companion_killed = 3;
	EXPECT_EQ(total_points(), 10000u);
	p_ptr->companion_killed = 5;
	EXPECT_EQ(total_points(), 5000u);

	plain_scorer();
	quest[1].status = QUEST_STATUS_COMPLETED;
	quest[1].level = 3;
	total_bounties = 2;
	EXPECT_EQ(total_points(), 10000u + 2300u + 200u);
	total_winner = TRUE;
	EXPECT_EQ(total_points(), 1012500u);
}

TEST_F(EndOfGame, ARetiredWinnerIsCrownedAndRestsInPeace)
{
	fill_world();
	total_winner = TRUE;
	p_ptr->lev = 30;
	p_ptr->max_plv = 35;
	s32b gold = p_ptr->au;
	keys("y");
	do_cmd_suicide();
	EXPECT_TRUE(death);
	EXPECT_STREQ(died_from, "途中終了");
	keys(" ");
	kingly();
	EXPECT_STREQ(died_from, "ripe");
	EXPECT_EQ(dun_level, 0);
	EXPECT_EQ(p_ptr->lev, 35);
	EXPECT_EQ(p_ptr->au, gold + 10000000);
	EXPECT_EQ(p_ptr->exp, p_ptr->max_exp);
	EXPECT_EQ(row(15), std::string(26, ' ') + "Veni, Vidi, Vici!");
	EXPECT_NE(row(17).find("偉大なる"), std::string::npos);

	print_tomb();
	EXPECT_EQ(tomb_text(14), centred("引退後に天寿を全う"));
	EXPECT_EQ(row(15).find("殺され"), std::string::npos);
	EXPECT_EQ(row(15).find("死んだ"), std::string::npos);
	EXPECT_EQ(tomb_text(8), centred("偉大なる者"));
}

TEST_F(EndOfGame, TheTombstoneSaysWhereAndHow)
{
	fill_world();
	strnfmt(died_from, sizeof(died_from), "a cave bear");
	dun_level = 12;
	print_tomb();
	EXPECT_EQ(tomb_text(6), centred("Tester"));
	EXPECT_EQ(tomb_text(15), centred("に地下 12 階で殺された"));
	EXPECT_EQ(tomb_text(8), centred(c_text + class_info[p_ptr->pclass].titles[(p_ptr->lev - 1) / 5]));
	// The day of death in the Japanese form, year first.
	std::string day = tomb_text(17);
	size_t at = day.find_first_not_of(' ');
	ASSERT_NE(at, std::string::npos);
	EXPECT_EQ(day.find("年"), at + 4) << day;
	EXPECT_TRUE(std::all_of(day.begin() + (long)at, day.begin() + (long)at + 4, [](char c) { return c >= '0' && c <= '9'; })) << day;
	EXPECT_NE(day.find("日 "), std::string::npos) << day;
	// Above level 50 the title is the great one's, winner or not.
	p_ptr->lev = 51;
	print_tomb();
	EXPECT_EQ(tomb_text(8), centred("偉大なる者"));

	strnfmt(died_from, sizeof(died_from), "途中終了");
	dun_level = 0;
	print_tomb();
	EXPECT_EQ(tomb_text(14), centred("<自殺>"));
	EXPECT_EQ(tomb_text(15), centred("町で死んだ"));
}

TEST_F(EndOfGame, TheTombstoneNamesThePlaceOfDeath)
{
	fill_world();
	ASSERT_GT(max_wild_y, 21);
	ASSERT_GT(max_wild_x, 35);
	strnfmt(died_from, sizeof(died_from), "a cave bear");
	struct place {
		int arena, quest, depth, wy, wx;
		cptr text;
	};
	// Bree at row 21, column 35 of the overland map, and farmland two areas
	// west of it.
	wild_map[21][35].feat = wildc2i[(byte)'1'];
	wild_map[21][33].feat = wildc2i[(byte)'F'];
	const place places[] = {
		{ 0, 0, 0, 21, 35, "に町で殺された" },
		{ 0, 0, 0, 21, 33, "に農地で殺された" },
		{ 0, 0, 3, 21, 35, "に地下 3 階で殺された" },
		{ 0, 4, 1, 21, 35, "にクエスト中に殺された" },
		{ 1, 0, 0, 21, 35, "にアリーナで殺された" },
	};
	for (const place &p : places) {
		SCOPED_TRACE(p.text);
		p_ptr->in_arena = (s16b)p.arena;
		p_ptr->inside_quest = (s16b)p.quest;
		dun_level = (s16b)p.depth;
		p_ptr->wilderness_y = p.wy;
		p_ptr->wilderness_x = p.wx;
		print_tomb();
		EXPECT_EQ(tomb_text(15), centred(p.text));
	}
	p_ptr->in_arena = 0;
	p_ptr->inside_quest = 0;
}

TEST_F(EndOfGame, SuicideWantsTheAtSign)
{
	fill_world();
	keys("y"
	     "x");
	do_cmd_suicide();
	EXPECT_FALSE(death);
	keys("n");
	do_cmd_suicide();
	EXPECT_FALSE(death);
	keys("y"
	     "@");
	do_cmd_suicide();
	EXPECT_TRUE(death);
	EXPECT_FALSE(alive);
	EXPECT_TRUE(p_ptr->leaving);
}

TEST_F(EndOfGame, EscapeAtTheFileNameEndsTheLastLook)
{
	fill_world();
	keys("\x1b");
	show_info();
	EXPECT_EQ(hdl_pending(), 0);
	EXPECT_FALSE(any_screen_has("何かキーを押すとさらに情報が続きます"));
	// Everything carried is known now.
	EXPECT_TRUE(object_known_p(&inventory[0]));

	keys("\r"
	     "x"
	     "x"
	     "x"
	     "x"
	     "x");
	show_info();
	EXPECT_TRUE(any_screen_has("何かキーを押すとさらに情報が続きます"));
	EXPECT_TRUE(any_screen_has("装備していたアイテム: -続く-"));
	EXPECT_TRUE(any_screen_has("持っていたアイテム: -続く-"));
	EXPECT_TRUE(any_screen_has("我が家に置いてあったアイテム ( 2 ページ): -続く-"));
}

TEST_F(EndOfGame, ADeadCharacterLeavesItsRecords)
{
	fill_world();
	put_file(at(DURNVEL_DIR_APEX, "scores.raw"), "");
	put_file(at(DURNVEL_DIR_SAVE, "Tester.kept"), "level");
	take_notes = TRUE;
	death = TRUE;
	strnfmt(died_from, sizeof(died_from), "a hill giant");
	// The last look: a dump, then the sheet and the lists; the score list.
	keys("final\r"
	     "\r"
	     "                    ");
	close_game();
	EXPECT_FALSE(slurp(savefile).empty());
	EXPECT_NE(slurp(at(DURNVEL_DIR_USER, "final")).find("キャラクタ情報"), std::string::npos);
	EXPECT_NE(slurp(notes_file()).find("Testerはa hill giantに殺された。"), std::string::npos);
	EXPECT_EQ(slurp(at(DURNVEL_DIR_APEX, "scores.raw")).size(), sizeof(high_score));
	EXPECT_EQ(highscore_fd, -1);

	// Loading it afterwards begins a new character in the same world.
	wipe_world();
	strnfmt(player_base, sizeof(player_base), "Tester");
	process_player_name(TRUE);
	ASSERT_TRUE(load_player());
	EXPECT_FALSE(character_loaded);
}

TEST_F(EndOfGame, ALivingCharacterIsSavedAndItsPlaceOffered)
{
	fill_world();
	put_file(at(DURNVEL_DIR_APEX, "scores.raw"), "");
	take_notes = TRUE;
	keys("x"
	     "    ");
	close_game();
	EXPECT_FALSE(slurp(savefile).empty());
	EXPECT_STREQ(died_from, "(元気に生きている)");
	EXPECT_NE(slurp(notes_file()).find("ゲーム終了: "), std::string::npos);
	EXPECT_TRUE(slurp(at(DURNVEL_DIR_APEX, "scores.raw")).empty());
	EXPECT_TRUE(any_screen_has("まだ生きている"));
}

// The chat client hears how the game ended through the core's quit hook.
TEST_F(EndOfGame, TheChatIsLeftWithHowTheGameEnded)
{
	static std::string said;
	chat_quit_hook = [](cptr reason) { said = reason; };
	fill_world();
	put_file(at(DURNVEL_DIR_APEX, "scores.raw"), "");
	keys("x"
	     "    ");
	close_game();
	EXPECT_EQ(said, "Alive... for the time being; Kestrune 1.0.0 J0.5.1 rules");

	fill_world();
	death = TRUE;
	strnfmt(died_from, sizeof(died_from), "a hill giant");
	keys("\033"
	     "                    ");
	close_game();
	chat_quit_hook = nullptr;
	EXPECT_EQ(said, "Killed by a hill giant; Kestrune 1.0.0 J0.5.1 rules");
}

TEST_F(EndOfGame, TheDumpHoldsTheCharacterAndAsksBeforeOverwriting)
{
	fill_world();
	ASSERT_EQ(file_character("dump.txt", FALSE), 0);
	std::string dump = slurp(at(DURNVEL_DIR_USER, "dump.txt"));
	EXPECT_EQ(dump.rfind("  [Kestrune  1.0.0-J0.5.1 キャラクタ情報]\n\n", 0), 0u);
	EXPECT_NE(dump.find("\n 最大化モード:       はい"), std::string::npos);
	EXPECT_NE(dump.find("\n 呪文リスト:"), std::string::npos);
	EXPECT_NE(dump.find("  [ キャラクタの装備 ]"), std::string::npos);
	// Thirteen home items: page 2 begins again at "a".
	size_t page2 = dump.find("\n ( 2 ページ )\n");
	ASSERT_NE(page2, std::string::npos);
	EXPECT_EQ(dump.substr(page2 + std::strlen("\n ( 2 ページ )\n"), 2), "a)");
	EXPECT_NE(dump.find("\n 2体の仲間が殺されました。"), std::string::npos);
	// In its own body the character's body is its race's.
	EXPECT_EQ(dump.find("あなたの肉体はです。"), std::string::npos);

	// In the Japanese game nothing is in English but the fixture's own
	// names and history.
	english_object = english_monster = english_others = FALSE;
	ASSERT_EQ(file_character("dump-ja.txt", FALSE), 0);
	std::string ja = slurp(at(DURNVEL_DIR_USER, "dump-ja.txt"));
	EXPECT_EQ(joined(english_words(ja, { "Tester", "line", "life" })), "");
	if (!p_ptr->body_monster) {
		EXPECT_NE(dump.find(std::string("\n あなたの肉体は") + get_player_race_name(p_ptr->prace, p_ptr->pracem) + "です。"), std::string::npos);
	}

	// Without spells, no spell list.
	std::memset(spell_order, 99, sizeof(spell_order));
	keys("y");
	ASSERT_EQ(file_character("dump.txt", FALSE), 0);
	EXPECT_EQ(slurp(at(DURNVEL_DIR_USER, "dump.txt")).find("呪文リスト"), std::string::npos);

	// Declining to overwrite keeps the file.
	put_file(at(DURNVEL_DIR_USER, "dump.txt"), "mine");
	keys("n");
	EXPECT_EQ(file_character("dump.txt", FALSE), -1);
	EXPECT_EQ(slurp(at(DURNVEL_DIR_USER, "dump.txt")), "mine");
}

// A dump the disk has no room for says it failed and leaves no empty or cut
// file behind; an old dump of the name stays whole. The HTML dump too.
TEST_F(EndOfGame, ADumpThatCannotBeWrittenSaysSoAndLeavesNothing)
{
	fill_world();
	reset_messages();
	character_generated = TRUE;
	{
		full_disk disk(100);
		EXPECT_EQ(file_character("dump.txt", FALSE), -1);
		EXPECT_EQ(html_screenshot("shot.htm"), -1);
	}
	std::vector<std::string> said = messages();
	EXPECT_NE(std::find(said.begin(), said.end(), "キャラクタ情報のファイルへの書き出しに失敗しました！"), said.end());
	EXPECT_EQ(std::find(said.begin(), said.end(), "キャラクタ情報のファイルへの書き出しに成功しました。"), said.end());
	EXPECT_EQ(sh("test -e '" + at(DURNVEL_DIR_USER, "dump.txt") + "'"), 256);
	EXPECT_EQ(sh("test -e '" + at(DURNVEL_DIR_USER, "shot.htm") + "'"), 256);
	EXPECT_EQ(sh("ls '" + std::string(DURNVEL_DIR_USER) + "' | grep -q ."), 256) << "a half-written file was left";

	put_file(at(DURNVEL_DIR_USER, "dump.txt"), "an older dump");
	keys("y");
	{
		full_disk disk(100);
		EXPECT_EQ(file_character("dump.txt", FALSE), -1);
	}
	EXPECT_EQ(slurp(at(DURNVEL_DIR_USER, "dump.txt")), "an older dump");
	character_generated = FALSE;
}

TEST_F(EndOfGame, TheHtmlDumpChangesColourOnlyWhereTheScreenDoes)
{
	for (int i = 0; i < 16; i++) {
		durnvel_color_table[i][1] = (byte)(i * 16);
		durnvel_color_table[i][2] = (byte)(i * 8);
		durnvel_color_table[i][3] = (byte)i;
	}
	Term_clear();
	Term_putstr(0, 0, -1, TERM_WHITE, "all white <here>");
	Term_putstr(0, 1, -1, TERM_RED, "red");
	ASSERT_EQ(html_screenshot("shot.htm"), 0);
	std::string html = slurp(at(DURNVEL_DIR_USER, "shot.htm"));
	char white[16], red[16];
	strnfmt(white, sizeof(white), "%02X%02X%02X", durnvel_color_table[TERM_WHITE][1], durnvel_color_table[TERM_WHITE][2], durnvel_color_table[TERM_WHITE][3]);
	strnfmt(red, sizeof(red), "%02X%02X%02X", durnvel_color_table[TERM_RED][1], durnvel_color_table[TERM_RED][2], durnvel_color_table[TERM_RED][3]);
	std::string open = std::string("<FONT COLOR=\"#") + white + "\">\n<PRE><TT>";
	size_t at = html.find(open);
	ASSERT_NE(at, std::string::npos);
	EXPECT_EQ(html.substr(at + open.size(), 25), "all white &lt;here&gt;   ");
	EXPECT_NE(html.find(std::string("\n</FONT><FONT COLOR=\"#") + red + "\">red"), std::string::npos);
	std::string tail = "</TT></PRE></FONT>\n</BODY>\n</HTML>\n";
	EXPECT_EQ(html.rfind(tail), html.size() - tail.size());
}
