// The high-score file: insertion keeps the best hundred in order, the list
// pages and highlights, predictions do not write, refusals are explained,
// and a damaged record is read without running past its fields.
#include "persist_fixture.h"

#include "core/clock.h"
#include "platform/headless/main-hdl.h"

#include "../support/full_disk.h"

#include <fcntl.h>

class Scores : public PersistWorld {
  protected:
	std::string score_path() { return at(DURNVEL_DIR_APEX, "scores.raw"); }

	void SetUp() override
	{
		PersistWorld::SetUp();
		put_file(score_path(), "");
		ASSERT_GE(highscore_open(), 0);
	}

	void TearDown() override
	{
		highscore_close();
		PersistWorld::TearDown();
	}

	static high_score record(long points, cptr who = "Someone", cptr how = "a rat", cptr day = "05/12/02")
	{
		high_score s;
		std::memset(&s, 0, sizeof(s));
		strnfmt(s.what, sizeof(s.what), "2.8.1");
		strnfmt(s.pts, sizeof(s.pts), "%9lu", (unsigned long)points);
		strnfmt(s.gold, sizeof(s.gold), "%9lu", 100UL);
		strnfmt(s.turns, sizeof(s.turns), "%9lu", 500UL);
		strnfmt(s.day, sizeof(s.day), "%s", day);
		strnfmt(s.who, sizeof(s.who), "%s", who);
		strnfmt(s.uid, sizeof(s.uid), "%7u", 0U);
		strnfmt(s.sex, sizeof(s.sex), "m");
		strnfmt(s.p_r, sizeof(s.p_r), "%2d", 0);
		strnfmt(s.p_s, sizeof(s.p_s), "%2d", 0);
		strnfmt(s.p_c, sizeof(s.p_c), "%2d", 0);
		strnfmt(s.cur_lev, sizeof(s.cur_lev), "%3d", 10);
		strnfmt(s.cur_dun, sizeof(s.cur_dun), "%3d", 5);
		strnfmt(s.max_lev, sizeof(s.max_lev), "%3d", 12);
		strnfmt(s.max_dun, sizeof(s.max_dun), "%3d", 8);
		strnfmt(s.arena_number, sizeof(s.arena_number), "%3d", 0);
		strnfmt(s.inside_arena, sizeof(s.inside_arena), "%3d", 0);
		strnfmt(s.inside_quest, sizeof(s.inside_quest), "%3d", 0);
		strnfmt(s.exit_bldg, sizeof(s.exit_bldg), "%3d", 0);
		strnfmt(s.how, sizeof(s.how), "%s", how);
		return s;
	}

	static std::vector<long> stored_points()
	{
		std::vector<long> out;
		highscore_seek(0);
		high_score s;
		while (out.size() < 200 && !highscore_read(&s)) out.push_back(std::atol(s.pts));
		return out;
	}

	static void keys(const std::string &k)
	{
		for (char c : k) {
			hdl_feed_pause(1);
			hdl_feed_key((byte)c);
		}
	}
	static std::string wait_row(int wait, int y)
	{
		const auto &w = hdl_waits();
		if (wait < 0 || wait >= (int)w.size() || y >= (int)w[wait].size()) return "";
		return rtrim_cells(w[wait][y]);
	}
};

TEST_F(Scores, InsertionKeepsTheBestHundredInOrder)
{
	EXPECT_EQ(highscore_add(&(const high_score &)record(500)), 0);
	EXPECT_EQ(stored_points(), std::vector<long>{ 500 });
	for (long p : { 700L, 100L, 600L }) highscore_add(&(const high_score &)record(p));
	EXPECT_EQ(stored_points(), (std::vector<long>{ 700, 600, 500, 100 }));

	// Filled to a hundred, a score below them all (or level with the last)
	// has no place: it is not entered, and the hundredth record stays.
	for (int i = 0; i < 96; i++) highscore_add(&(const high_score &)record(1000 + i));
	ASSERT_EQ(stored_points().size(), 100u);
	const std::vector<long> full = stored_points();
	EXPECT_EQ(full.back(), 100);
	for (long low : { 5L, 100L }) {
		EXPECT_EQ(highscore_where(&(const high_score &)record(low)), MAX_HISCORES) << low;
		EXPECT_EQ(highscore_add(&(const high_score &)record(low)), -1) << low;
		EXPECT_EQ(stored_points(), full) << low;
	}
	// A better one pushes the last out.
	EXPECT_EQ(highscore_add(&(const high_score &)record(800)), 96);
	std::vector<long> all = stored_points();
	EXPECT_EQ(all.size(), 100u);
	EXPECT_EQ(all.front(), 1095);
	EXPECT_EQ(all.back(), 500);
	EXPECT_EQ(all[96], 800);
}

TEST_F(Scores, AFullListKeepsItsBestRecordWhateverComesBelow)
{
	// Well above anything the fixture's character scores.
	const long best = 90000000;
	for (int i = 0; i < MAX_HISCORES; i++) highscore_add(&(const high_score &)record(best - i, format("C%d", i)));
	ASSERT_LT((long)total_points(), best - MAX_HISCORES);
	// A long run of poor characters leaves the hundred best as they were.
	for (int i = 0; i < 150; i++) highscore_add(&(const high_score &)record(1 + i % 7, "Poor"));
	std::vector<long> all = stored_points();
	ASSERT_EQ(all.size(), (size_t)MAX_HISCORES);
	EXPECT_EQ(all.front(), best);
	EXPECT_EQ(all.back(), best - MAX_HISCORES + 1);
	high_score last;
	ASSERT_EQ(highscore_seek(MAX_HISCORES - 1), 0);
	ASSERT_EQ(highscore_read(&last), 0);
	EXPECT_STREQ(last.who, "C99");

	// The one that would not make the list is not shown as if it had: the
	// prediction shows the top of the list, without it.
	keys(std::string(10, ' '));
	predict_score();
	EXPECT_EQ(stored_points().size(), (size_t)MAX_HISCORES);
	bool shown = false;
	for (const auto &w : hdl_waits())
		for (const auto &r : w) shown = shown || r.find("まだ生きている") != std::string::npos;
	EXPECT_FALSE(shown);
	EXPECT_EQ(wait_row(0, 2).substr(0, 16), "  1. 90000000  C");
}

// A record the disk has no room for is not entered, and the list stays
// whole: before, the records were moved down in place and a write that
// failed midway left the list cut or one record doubled.
TEST_F(Scores, AListThatCannotBeWrittenStaysWhole)
{
	for (long p : { 700L, 500L, 300L }) ASSERT_GE(highscore_add(&(const high_score &)record(p)), 0);
	std::string before = slurp(score_path());
	{
		full_disk disk(sizeof(high_score) * 2);
		EXPECT_EQ(highscore_add(&(const high_score &)record(600)), -1);
	}
	EXPECT_EQ(slurp(score_path()), before);
	EXPECT_EQ(stored_points(), (std::vector<long>{ 700, 500, 300 }));
	EXPECT_EQ(sh("ls '" + std::string(DURNVEL_DIR_APEX) + "' | grep -v '^scores.raw$' | grep -q ."), 256) << "a half-written file was left";
	EXPECT_EQ(highscore_add(&(const high_score &)record(600)), 1);
	EXPECT_EQ(stored_points(), (std::vector<long>{ 700, 600, 500, 300 }));
}

TEST_F(Scores, TheListShowsPagesAroundTheHighlightedPlace)
{
	for (int i = 0; i < 20; i++) highscore_add(&(const high_score &)record(2000 - 10 * i, format("C%d", i)));
	keys("      ");
	display_scores_aux(0, 5, 12, nullptr);
	display_scores_aux(10, 19, 12, nullptr);
	// One page for places 0-4, then 10-14 and 15-18.
	EXPECT_EQ(wait_row(0, 0), "              ケストルーン: 勇者の殿堂");
	EXPECT_EQ(wait_row(0, 2).substr(0, 16), "  1.     2000  C");
	EXPECT_EQ(wait_row(1, 0), "              ケストルーン: 勇者の殿堂  ( 11 位以下 )");
	EXPECT_EQ(wait_row(1, 10).substr(0, 16), " 13.     1880  C");
	EXPECT_EQ(wait_row(2, 2).substr(0, 5), " 16. ");
	EXPECT_EQ(wait_row(2, 14).substr(0, 5), " 19. ");
	EXPECT_EQ(wait_row(3, 2), "");
}

TEST_F(Scores, EntriesReadAsTheirFieldsSay)
{
	highscore_add(&(const high_score &)record(300, "Hero", "ripe", "12/31/99"));
	highscore_add(&(const high_score &)record(200, "Other", "a wolf", "05/12/02"));
	keys("x");
	display_scores_aux(0, 10, 0, nullptr);
	std::string race = get_player_race_name(0, 0);
	std::string cls = c_name + class_info[0].jname;
	EXPECT_EQ(wait_row(0, 2), "  1.      300  Heroという名の" + race + "の" + cls + " (レベル 10) (最高12)");
	EXPECT_EQ(wait_row(0, 3), "               勝利の後に引退");
	EXPECT_EQ(wait_row(0, 4), "        (ユーザー:0, 日付:1999/12/31, 所持金:100, ターン:500)");
	EXPECT_EQ(wait_row(0, 7), "               a wolfに殺された (5階) (最高8階)");
	EXPECT_EQ(wait_row(0, 8), "        (ユーザー:0, 日付:2002/05/12, 所持金:100, ターン:500)");
	EXPECT_EQ(attr(0, 2), TERM_YELLOW);
	EXPECT_EQ(attr(0, 6), TERM_WHITE);
}

TEST_F(Scores, AFinishedCharacterIsEnteredAndALivingOneOnlyPredicted)
{
	fill_world();
	strnfmt(died_from, sizeof(died_from), "a giant frog");
	for (long p : { 100000000L, 1L }) highscore_add(&(const high_score &)record(p));
	keys("          ");
	top_twenty();
	std::vector<long> all = stored_points();
	ASSERT_EQ(all.size(), 3u);
	EXPECT_EQ(all[1], (long)total_points());
	// The new entry is highlighted on the page it shows.
	EXPECT_NE(wait_row(0, 6).find("Testerという名の"), std::string::npos);

	keys("          ");
	predict_score();
	EXPECT_EQ(stored_points().size(), 3u);
	bool shown = false;
	for (const auto &w : hdl_waits()) {
		for (const std::string &r : w) {
			if (r.find("まだ生きている") != std::string::npos) shown = true;
		}
	}
	EXPECT_TRUE(shown);
}

TEST_F(Scores, RefusedCharactersAreNotEntered)
{
	fill_world();
	struct refusal {
		u16b noscore;
		cptr died;
	};
	const refusal cases[] = { { 0x0002, "a rat" }, { 0x0010, "a rat" }, { 0x0100, "a rat" }, { 0, "途中終了" }, { 0, "強制終了" } };
	for (const refusal &c : cases) {
		noscore = c.noscore;
		strnfmt(died_from, sizeof(died_from), "%s", c.died);
		keys("    ");
		top_twenty();
		EXPECT_TRUE(stored_points().empty()) << c.died << " " << c.noscore;
	}
	noscore = 0;
	highscore_close();
	keys(" ");
	EXPECT_EQ(top_twenty(), 0);
	bool said = false;
	for (const hdl_call &c : hdl_calls()) {
		if (c.kind == HDL_TEXT && c.text.find("スコア・ファイルが使用できません。") != std::string::npos) said = true;
	}
	EXPECT_TRUE(said);
}

// A living character marked by the debug commands, leaving with the save
// and quit: told that its score is not recorded, and not shown in the list.
TEST_F(Scores, ALivingMarkedCharacterIsToldItIsNotRecordedAndNotShown)
{
	fill_world();
	strnfmt(died_from, sizeof(died_from), "(元気に生きている)");
	for (long p : { 100000000L, 1L }) highscore_add(&(const high_score &)record(p));
	noscore = 0x0002;
	keys("          ");
	predict_score();
	noscore = 0;
	bool told = false, shown = false;
	for (const hdl_call &c : hdl_calls())
		if (c.kind == HDL_TEXT && c.text.find("ウィザード・モードではスコアが記録されません。") != std::string::npos) told = true;
	for (const auto &w : hdl_waits())
		for (const std::string &r : w) shown = shown || r.find("まだ生きている") != std::string::npos;
	EXPECT_TRUE(told);
	EXPECT_FALSE(shown);
	EXPECT_EQ(stored_points().size(), 2u);
}

TEST_F(Scores, DamagedRecordsStayInsideTheirFields)
{
	put_file(score_path(), std::string(sizeof(high_score) * 3, 'A'));
	highscore_close();
	ASSERT_GE(highscore_open(), 0);
	keys("    ");
	display_scores_aux(0, 10, -1, nullptr);
	EXPECT_EQ(highscore_where(&(const high_score &)record(5)), 3);
	// Each field is cut at its own width: "AAAAAAA" of the version, nine of
	// the points.
	EXPECT_EQ(wait_row(0, 2).substr(0, 15), "  1.AAAAAAAAA  ");
}

TEST_F(Scores, HallsOfFameListTheMatchingRecords)
{
	high_score king = record(900, "King");
	strnfmt(king.cur_lev, sizeof(king.cur_lev), "%3d", 50);
	highscore_add(&king);
	highscore_add(&(const high_score &)record(800, "Small"));
	highscore_close();
	keys(" ");
	show_highclass(1);
	EXPECT_NE(wait_row(0, 5).find("偉大なる王たちの胸像"), std::string::npos);
	EXPECT_NE(wait_row(0, 7).find("King"), std::string::npos);
	EXPECT_EQ(wait_row(0, 8).find("Small"), std::string::npos);
	EXPECT_EQ(highscore_fd, -1);
}
