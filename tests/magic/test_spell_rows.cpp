// Every realm's rows: numbered in spell order, as many as the realm has,
// each in a book of the realm or in none; and the scaling routines the
// realm tables are written in.
#include <gtest/gtest.h>

#include "magic/cmd5-spell.h"

namespace {

// Spells each realm defines.
constexpr int realm_spell_count[MAX_REALM] = { 0, 64, 64, 64, 32, 64, 32, 32, 32, 32, 64, 63, 64, 32, 40, 32, 32 };

TEST(SpellRows, EveryRealmHasOneRowPerSpellInOrder)
{
	EXPECT_EQ(realm_spell_table[REALM_NONE], nullptr);
	for (int r = 1; r < MAX_REALM; r++) {
		const realm_spells *t = realm_spell_table[r];
		ASSERT_NE(t, nullptr) << "realm " << r;
		EXPECT_EQ(t->count, realm_spell_count[r]) << "realm " << r;
		for (int s = 0; s < t->count; s++) {
			const spell_row &row = t->rows[s];
			EXPECT_EQ(row.num, s) << "realm " << r;
			EXPECT_TRUE(row.book < 9 || row.book == SPELL_NO_BOOK) << "realm " << r << " spell " << s;
			EXPECT_NE(row.name, nullptr) << "realm " << r << " spell " << s;
			EXPECT_NE(row.jname, nullptr) << "realm " << r << " spell " << s;
		}
		EXPECT_EQ(spell_row_find(r, t->count), nullptr);
		EXPECT_EQ(spell_row_find(r, -1), nullptr);
	}
	EXPECT_EQ(spell_row_find(0, 0), nullptr);
	EXPECT_EQ(spell_row_find(MAX_REALM, 0), nullptr);
}

TEST(SpellRows, ScalingRoutinesClampThePowerAndDivideFirst)
{
	struct {
		int (*f)(int, int, byte);
		int a, power, c, want;
	} cases[] = {
		{ apply_power_dam, 100, 0, 1, 100 },
		{ apply_power_dam, 100, 10, 1, 200 },
		{ apply_power_dam, 100, 50, 1, 600 },
		{ apply_power_dam, 100, 90, 1, 600 },
		{ apply_power_dice, 2, -3, 1, 2 },
		{ apply_power_dice, 2, 10, 3, 32 },
		{ apply_power_dur, 20, 20, 8, 60 },
		{ apply_power_dur, 12, 10, 3, 52 },
		{ apply_power_dur, 10, 10, 3, 40 },
	};
	for (auto &k : cases) EXPECT_EQ(k.f(k.a, k.power, (byte)k.c), k.want) << k.a << " " << k.power << " " << k.c;
}

} // namespace
