// Spot checks of the character's constant tables.
#include <gtest/gtest.h>

#include "player/tables.h"

namespace {

// Pins chosen entries of the constant tables, so that a dropped, added or shifted value shows up
// as a failure. The tests need no fixture and share no state. Where a whole table must follow a
// rule, a loop checks the order of its neighbours as well.
TEST(PlayerTables, StatTableEnds)
{
	struct {
		cptr name;
		const byte *t;
		byte first, at15, last;
	} cases[] = {
		{ "adj_mag_study", adj_mag_study, 0, 2, 6 },
		{ "adj_mag_mana", adj_mag_mana, 0, 3, 18 },
		{ "adj_mag_fail", adj_mag_fail, 99, 6, 0 },
		{ "adj_mag_stat", adj_mag_stat, 0, 3, 20 },
		{ "adj_chr_gold", adj_chr_gold, 130, 100, 78 },
		{ "adj_int_dev", adj_int_dev, 0, 3, 20 },
		{ "adj_wis_sav", adj_wis_sav, 0, 3, 19 },
		{ "adj_dex_dis", adj_dex_dis, 0, 4, 10 },
		{ "adj_int_dis", adj_int_dis, 0, 3, 20 },
		{ "adj_dex_ta", adj_dex_ta, 124, 130, 144 },
		{ "adj_str_td", adj_str_td, 126, 130, 148 },
		{ "adj_dex_th", adj_dex_th, 125, 131, 144 },
		{ "adj_str_th", adj_str_th, 125, 129, 144 },
		{ "adj_str_wgt", adj_str_wgt, 5, 20, 39 },
		{ "adj_str_hold", adj_str_hold, 4, 30, 100 },
		{ "adj_str_dig", adj_str_dig, 0, 9, 100 },
		{ "adj_str_blow", adj_str_blow, 3, 20, 240 },
		{ "adj_dex_blow", adj_dex_blow, 0, 1, 20 },
		{ "adj_dex_safe", adj_dex_safe, 0, 10, 100 },
		{ "adj_con_fix", adj_con_fix, 0, 2, 9 },
		{ "adj_con_mhp", adj_con_mhp, 123, 131, 155 },
	};
	// The first, a middle and the last entry together catch a shift within a table; the name tells
	// which table failed.
	for (auto &c : cases) {
		EXPECT_EQ(c.t[0], c.first) << c.name;
		EXPECT_EQ(c.t[15], c.at15) << c.name;
		EXPECT_EQ(c.t[STAT_IND_MAX - 1], c.last) << c.name;
	}
	// Where the values turn: a few inner entries.
	EXPECT_EQ(adj_mag_fail[5], 50);
	EXPECT_EQ(adj_con_mhp[35], 153);
	EXPECT_EQ(adj_str_blow[16], 30);
	EXPECT_EQ(adj_dex_blow[32], 14);
	EXPECT_EQ(adj_dex_safe[26], 60);
}

TEST(PlayerTables, BlowsCorners)
{
	EXPECT_EQ(blows_table[0][0], 1);
	EXPECT_EQ(blows_table[0][11], 3);
	EXPECT_EQ(blows_table[11][0], 3);
	EXPECT_EQ(blows_table[11][11], 6);
	EXPECT_EQ(blows_table[5][11], 6);
	EXPECT_EQ(blows_table[10][9], 6);
}

TEST(PlayerTables, EnergyRisesWithSpeed)
{
	EXPECT_EQ(extract_energy[110], 10);
	EXPECT_EQ(extract_energy[120], 20);
	EXPECT_EQ(extract_energy[100], 5);
	// Each speed must yield at least 1 energy, or a creature that slow would never act. Equal
	// neighbours are allowed.
	for (int s = 0; s < EXTRACT_ENERGY_MAX; s++) {
		EXPECT_GE(extract_energy[s], 1) << s;
		// Entry 0 has no predecessor to compare with.
		if (s) {
			EXPECT_GE(extract_energy[s], extract_energy[s - 1]) << s;
		}
	}
}

TEST(PlayerTables, ExperienceLadder)
{
	EXPECT_EQ(player_exp[0], 10);
	EXPECT_EQ(player_exp[13], 1400);
	EXPECT_EQ(player_exp[29], 100000);
	EXPECT_EQ(player_exp[49], 5000000);
	// Strictly rising here: two equal steps would let one gain of experience pass two levels at
	// once.
	for (int i = 1; i < 50; i++) EXPECT_GT(player_exp[i], player_exp[i - 1]) << i;
}

TEST(PlayerTables, NormalStanceAndStyleAddNothing)
{
	const tactic_info_type &t = tactic_info[4];
	// The OR is zero only if every field is zero. A sum would not do, as -5 and 5 would cancel
	// out.
	EXPECT_EQ(t.to_hit | t.to_dam | t.to_ac | t.to_stealth | t.to_disarm | t.to_saving, 0);
	EXPECT_STREQ(t.name, "普通に");
	const move_info_type &m = move_info[4];
	EXPECT_EQ(m.to_speed | m.to_search | m.to_stealth | m.to_percep, 0);
	EXPECT_STREQ(m.name, "普通に");

	EXPECT_EQ(tactic_info[8].to_dam, 12);
	EXPECT_EQ(tactic_info[8].to_ac, -25);
	EXPECT_STREQ(tactic_info[0].name, "臆病に");
	EXPECT_EQ(move_info[0].to_speed, -10);
	EXPECT_EQ(move_info[8].to_percep, -20);
	EXPECT_STREQ(move_info[8].name, "駆け足で");
}

} // namespace
