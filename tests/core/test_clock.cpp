// The game clock, the calendar, the gamma table and lookups by typed name.
#include "core/clock.h"

#include <gtest/gtest.h>

TEST(Clock, UnitsOfATurn)
{
	struct {
		s32b unit, turn;
		int want;
	} cases[] = {
		{TIME_HOUR, 0, 6},
		{TIME_MINUTE, 0, 0},
		{TIME_MINUTE, 80, 1},
		{TIME_MINUTE, 80 * 60, 0},
		{TIME_HOUR, 115200 - 28800, 0},
		{TIME_DAY, 115200 * 365 - 28800, 0},
		{TIME_YEAR, 115200 * 365 - 28800, 1},
		{TIME_DAY, 115200 * 365 - 28801, 364},
		{TIME_YEAR, 0, 0},
		{12345, 1000, 0},
		// Late turns do not overflow on the way.
		{TIME_YEAR, 2147483647, (int)((2147483647LL + 28800) / 42048000)},
	};
	for (auto &c : cases) EXPECT_EQ(bst(c.unit, c.turn), c.want) << c.unit << " " << c.turn;
}

TEST(Clock, Calendar)
{
	struct {
		int day;
		bool full, compact;
		const char *want;
	} cases[] = {
		{0, false, false, "イエスタレ"},
		{0, true, false, "イエスタレ (1 日目)"},
		{1, false, false, "トゥイレの 1 日"},
		{54, false, true, "トゥイレの月、第 54 日"},
		{55, true, false, "ライレの月、第 1 日(56 日目)"},
		{183, false, false, "エンデリの 3 日"},
		{127, false, false, "ヤヴィエの 1 日"},
		{364, true, false, "メトタレ (365 日目)"},
		{364, false, true, "メトタレ"},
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
	build_gamma_table(256);
	for (int i = 0; i < 256; i++) EXPECT_EQ(gamma_table[i], i);
	// A brighter gamma lifts the middle and keeps both ends.
	build_gamma_table(200);
	EXPECT_EQ(gamma_table[0], 0);
	EXPECT_EQ(gamma_table[255], 255);
	EXPECT_GT(gamma_table[128], 128);
	for (int i = 1; i < 256; i++) EXPECT_GE(gamma_table[i], gamma_table[i - 1]);
	build_gamma_table(256);
}
