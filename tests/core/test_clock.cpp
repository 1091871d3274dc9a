// The game clock, the calendar, the gamma table and lookups by typed name.
#include "core/clock.h"

#include <gtest/gtest.h>

// A day is 115200 turns and turn 0 falls at six in the morning, so 28800 turns are added before
// dividing. An hour is 4800 turns and a minute 80: 28800 / 4800 gives hour 6 at turn 0, and turn
// 115200 - 28800 is the first midnight. A unit that is none of the four gives 0.
TEST(Clock, UnitsOfATurn)
{
	struct {
		s32b unit, turn;
		int want;
	} cases[] = {
		{ TIME_HOUR, 0, 6 },
		{ TIME_MINUTE, 0, 0 },
		{ TIME_MINUTE, 80, 1 },
		{ TIME_MINUTE, 80 * 60, 0 },
		{ TIME_HOUR, 115200 - 28800, 0 },
		{ TIME_DAY, 115200 * 365 - 28800, 0 },
		{ TIME_YEAR, 115200 * 365 - 28800, 1 },
		{ TIME_DAY, 115200 * 365 - 28801, 364 },
		{ TIME_YEAR, 0, 0 },
		{ 12345, 1000, 0 },
		// Late turns do not overflow on the way.
		{ TIME_YEAR, 2147483647, (int)((2147483647LL + 28800) / 42048000) },
	};
	for (auto &c : cases) EXPECT_EQ(bst(c.unit, c.turn), c.want) << c.unit << " " << c.turn;
}

TEST(Clock, Calendar)
{
	// Days count from 0 and the full form prints them from 1. Day 0 and day 364 stand outside the
	// months, so day 1 opens the first month, day 54 closes it and day 55 is the first of the
	// next, printed as day 56 of the year.
	struct {
		int day;
		bool full, compact;
		const char *want;
	} cases[] = {
		{ 0, false, false, "イエスタレ" },
		{ 0, true, false, "イエスタレ (1 日目)" },
		{ 1, false, false, "トゥイレの 1 日" },
		{ 54, false, true, "トゥイレの月、第 54 日" },
		{ 55, true, false, "ライレの月、第 1 日(56 日目)" },
		{ 183, false, false, "エンデリの 3 日" },
		{ 127, false, false, "ヤヴィエの 1 日" },
		{ 364, true, false, "メトタレ (365 日目)" },
		{ 364, false, true, "メトタレ" },
	};
	for (auto &c : cases) EXPECT_STREQ(get_month_name(c.day, c.full, c.compact), c.want) << c.day;
	EXPECT_STREQ(get_day(42), "42");
}

TEST(Clock, Gamma)
{
	EXPECT_EQ(gamma_helper[1], -1420);
	EXPECT_EQ(gamma_helper[2], -1242);
	EXPECT_EQ(gamma_helper[3], -1138);
	EXPECT_EQ(gamma_helper[255], -1);
	// 256 is the neutral value, which maps each level to itself.
	build_gamma_table(256);
	for (int i = 0; i < 256; i++) EXPECT_EQ(gamma_table[i], i);
	// A brighter gamma lifts the middle and keeps both ends.
	build_gamma_table(200);
	EXPECT_EQ(gamma_table[0], 0);
	EXPECT_EQ(gamma_table[255], 255);
	EXPECT_GT(gamma_table[128], 128);
	for (int i = 1; i < 256; i++) EXPECT_GE(gamma_table[i], gamma_table[i - 1]);
	// The table is global, so the neutral one is put back for whatever runs next.
	build_gamma_table(256);
}

#include "core/types.h"
#include "data/init2.h"
#include "data/limits.h"
#include "core/option.h"

#include <cstring>

// Tables laid out by hand: two races, one modifier, three monster races.
TEST(Clock, RaceNamesAndMonsterLookups)
{
	// Names are referred to by byte offset into this pool. The leading zero byte makes offset 0 an
	// empty name.
	static char names[] = "\0Human\0人間\0Elf\0エルフ\0Vampire\0吸血鬼\0Orc\0オーク\0Ghost\0幽霊";
	auto at = [](cptr s) {
		// Starts at 1 because offset 0 is kept for a name not found.
		for (u32b i = 1; i < sizeof(names); i++)
			if (!strcmp(names + i, s)) return i;
		return 0u;
	};
	player_race races[3] = {};
	player_race_mod mods[2] = {};
	races[1].title = at("Human");
	races[1].jname = at("人間");
	mods[1].title = at("Vampire");
	mods[1].jname = at("吸血鬼");
	monster_race mons[4] = {};
	mons[1].name = at("Elf");
	mons[1].jname = at("エルフ");
	mons[2].name = at("Orc");
	mons[2].jname = at("オーク");
	mons[3].name = at("Ghost");
	mons[3].jname = at("幽霊");

	// The lookups read these globals, so the old values are kept aside.
	player_race *old_r = race_info;
	player_race_mod *old_m = race_mod_info;
	monster_race *old_mon = r_info;
	char *old_rp = rp_name, *old_rmp = rmp_name, *old_rn = r_name;
	u16b old_max = max_r_idx;
	bool old_eng = english_others;
	race_info = races;
	race_mod_info = mods;
	rp_name = rmp_name = r_name = names;
	r_info = mons;
	max_r_idx = 4;

	english_others = FALSE;
	// Modifier 0 has an empty name, which leaves the race alone.
	EXPECT_STREQ(get_player_race_name(1, 0), "人間");
	EXPECT_STREQ(get_player_race_name(1, 1), "人間の吸血鬼");
	english_others = TRUE;
	EXPECT_STREQ(get_player_race_name(1, 0), "Human");
	EXPECT_STREQ(get_player_race_name(1, 1), "Vampire Human");
	// This flag moves the English modifier behind the race.
	mods[1].place = TRUE;
	EXPECT_STREQ(get_player_race_name(1, 1), "Human Vampire");

	// Case is ignored, but a trailing blank spoils the match and gives 0.
	EXPECT_EQ(test_monster_name("ORC"), 2);
	EXPECT_EQ(test_monster_name("エルフ"), 1);
	EXPECT_EQ(test_monster_name("orc "), 0);
	// The last race of the table is never found.
	EXPECT_EQ(test_monster_name("Ghost"), 0);

	// The tables are locals of this test, so the globals must not point at them after it returns.
	race_info = old_r;
	race_mod_info = old_m;
	r_info = old_mon;
	rp_name = old_rp;
	rmp_name = old_rmp;
	r_name = old_rn;
	max_r_idx = old_max;
	english_others = old_eng;
}
