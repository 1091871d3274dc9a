// The spell records: the tables filled from the rows, the class adjustment
// (made once however often a game starts), the discount for spells learned,
// the failure chance, what may be studied or cast, and the mage staff.
#include "book_fixture.h"

namespace {

// The books of each realm: the first and last spell of each sval.
struct book_range {
	int first, last;
};
const std::vector<book_range> books_of[MAX_REALM] = {
	{},
	{ { 0, 7 }, { 8, 15 }, { 16, 23 }, { 24, 30 }, { 31, 37 }, { 38, 44 }, { 45, 51 }, { 52, 57 }, { 58, 63 } },
	{ { 0, 7 }, { 8, 15 }, { 16, 23 }, { 24, 31 }, { 32, 39 }, { 40, 47 }, { 48, 55 }, { 56, 63 } },
	{ { 0, 7 }, { 8, 15 }, { 16, 23 }, { 24, 31 }, { 32, 36 }, { 37, 42 }, { 43, 48 }, { 49, 55 }, { 56, 63 } },
	{ { 0, 7 }, { 8, 15 }, { 16, 23 }, { 24, 31 } },
	{ { 0, 7 }, { 8, 15 }, { 16, 23 }, { 24, 30 }, { 31, 37 }, { 38, 44 }, { 45, 50 }, { 51, 57 }, { 58, 63 } },
	{ { 0, 7 }, { 8, 15 }, { 16, 23 }, { 24, 31 } },
	{ { 0, 7 }, { 8, 15 }, { 16, 23 }, { 24, 31 } },
	{ { 0, 7 }, { 8, 15 }, { 16, 23 }, { 24, 31 } },
	{ { 0, 7 }, { 8, 15 }, { 16, 23 }, { 24, 31 } },
	{ { 0, 8 }, { 9, 17 }, { 18, 25 }, { 26, 32 }, { 49, 53 }, { 33, 37 }, { 44, 48 }, { 54, 58 }, { 38, 43 } },
	{ { 0, 7 }, { 8, 15 }, { 16, 24 }, { 25, 30 }, { 52, 57 }, { 31, 35 }, { 36, 40 }, { 46, 51 }, { 41, 45 } },
	{ { 0, 8 }, { 9, 17 }, { 18, 25 }, { 26, 32 }, { 52, 57 }, { 33, 38 }, { 46, 51 }, { 58, 63 }, { 39, 45 } },
	{ { 0, 7 }, { 8, 15 }, { 16, 23 }, { 24, 31 } },
	{ { 0, 7 }, { 8, 15 }, { 16, 23 }, { 24, 31 }, { 32, 39 } },
	{ { 0, 7 }, { 8, 15 }, { 16, 21 }, { 22, 27 }, { 28, 31 } },
	{ { 0, 7 }, { 8, 15 }, { 16, 23 }, { 24, 31 } },
};

TEST(SpellRecords, EveryWrittenRealmsBooksHoldTheirSpells)
{
	init_spell_tables();
	for (int r = 1; r < MAX_REALM; r++) {
		if (realm_spell_table[r]->count == 0) continue; // the realm is not written yet
		for (int sval = 0; sval < BOOK_SVALS; sval++) {
			u32b want[2] = { 0, 0 };
			if (sval < (int)books_of[r].size())
				for (int s = books_of[r][sval].first; s <= books_of[r][sval].last; s++) spell_set_add(want, s);
			EXPECT_EQ(fake_spell_flags[r][sval][0], want[0]) << "realm " << r << " book " << sval;
			EXPECT_EQ(fake_spell_flags[r][sval][1], want[1]) << "realm " << r << " book " << sval;
		}
		const spell_row *row = spell_row_find(r, 0);
		EXPECT_EQ(spell_names[r][0][0], row->name);
		EXPECT_EQ(J_spell_names[r][0][1], row->jdesc);
	}
	// A number no row holds has no text, no book and cannot be read.
	EXPECT_EQ(spell_names[REALM_CHAOS][FREE_SPELL][0], nullptr);
	EXPECT_EQ(realm_info[REALM_CHAOS][FREE_SPELL].level, 99);
	EXPECT_EQ(spell_names[REALM_NONE][0][0], nullptr);
}

class SpellRecordsTest : public BookTest {};

TEST_F(SpellRecordsTest, ClassAdjustmentIsMadeOnTheDataValuesEveryTime)
{
	klass.spell_lev = 5;
	klass.spell_mana = 20;
	klass.spell_fail = 25;
	calc_magic();
	realm_spell_stats once[MAX_REALM][MAX_REALM_SPELLS];
	std::copy(&realm_info_base[0][0], &realm_info_base[0][0] + MAX_REALM * MAX_REALM_SPELLS, &once[0][0]);
	// A second game in the same run starts from the rows again.
	calc_magic();
	for (int r = 0; r < MAX_REALM; r++) {
		for (int s = 0; s < MAX_REALM_SPELLS; s++) {
			const realm_spell_stats &a = once[r][s], &b = realm_info_base[r][s];
			ASSERT_TRUE(a.level == b.level && a.mana == b.mana && a.fail == b.fail && a.exp == b.exp) << r << " " << s;
			const spell_row *row = spell_row_find(r, s);
			if (!row) {
				// Unreadable stays; nothing costs less than 1 or fails below 5.
				EXPECT_EQ(b.level, 99);
				EXPECT_EQ(b.mana, 1);
				EXPECT_EQ(b.fail, 5);
				continue;
			}
			int level = row->level < 99 ? std::clamp(row->level + 5, 1, 50) : row->level;
			EXPECT_EQ(b.level, level) << r << " " << s;
			EXPECT_EQ(b.mana, std::clamp(row->mana + row->mana * 20 / 100, 1, 255)) << r << " " << s;
			EXPECT_EQ(b.fail, std::clamp(row->fail + row->fail * 25 / 100, 5, 95)) << r << " " << s;
			EXPECT_EQ(b.exp, row->exp);
		}
	}
}

TEST_F(SpellRecordsTest, LearnedSpellsMakeTheirRealmCheaper)
{
	realm_info_base[REALM_MAGERY][0] = { 1, 30, 50, 1 };
	realm_info_base[REALM_MAGERY][1] = { 1, 0, 3, 1 };
	realm_info_base[REALM_SIGALDRY][0] = { 1, 30, 50, 1 };
	calc_magic_bonus();
	// The clamps hold with nothing learned.
	EXPECT_EQ(realm_info[REALM_MAGERY][1].mana, 1);
	EXPECT_EQ(realm_info[REALM_MAGERY][1].fail, 5);
	EXPECT_EQ(realm_info[REALM_MAGERY][0].mana, 30);

	for (int s = 10; s < 50; s++) spell_set_add(spell_learned[REALM_MAGERY], s);
	// A forgotten spell is not counted.
	spell_set_add(spell_learned[REALM_MAGERY], 60);
	spell_set_add(spell_forgotten[REALM_MAGERY], 60);
	calc_magic_bonus();
	EXPECT_EQ(realm_info[REALM_MAGERY][0].mana, 15);
	EXPECT_EQ(realm_info[REALM_MAGERY][0].fail, 30);
	EXPECT_EQ(realm_info[REALM_SIGALDRY][0].mana, 30);
	EXPECT_EQ(realm_info[REALM_SIGALDRY][0].fail, 50);
}

TEST_F(SpellRecordsTest, FailureChanceAppliesTheFloorBeforeTheStun)
{
	klass.flags1 &= ~PR1_ZERO_FAIL;
	struct {
		int level, mana, fail;
		int stat_ind, csp, stun;
		u32b flags;
		bool icky;
		int want;
	} cases[] = {
		// stat index 17: floor 5, 6 off for the stat.
		{ 20, 10, 50, 17, 50, 0, 0, false, 44 },
		{ 15, 10, 50, 17, 50, 0, 0, false, 29 }, // 3 a level above the spell
		{ 20, 20, 50, 17, 10, 0, 0, false, 94 }, // 5 a missing mana point
		{ 20, 10, 86, 17, 50, 51, 0, false, 95 }, // 80 + 25, at most 95
		{ 20, 10, 9, 17, 50, 10, 0, false, 20 }, // 3 raised to 5, then 15
		{ 20, 10, 9, 17, 50, 0, 0, false, 5 },
		{ 20, 10, 9, 17, 50, 0, PR1_BLESS_WEAPON, true, 28 },
		{ 20, 10, 9, 17, 50, 0, PR1_BLESS_WEAPON, false, 5 },
		// stat index 36: a floor of 0 only with ZERO_FAIL.
		{ 1, 1, 5, 36, 50, 0, 0, false, 5 },
		{ 1, 1, 5, 36, 50, 0, PR1_ZERO_FAIL, false, 0 },
		{ 1, 1, 5, 3, 50, 0, 0, false, 95 }, // a floor of 99
	};
	u32b base_flags = klass.flags1;
	for (const auto &c : cases) {
		SCOPED_TRACE(testing::Message() << "fail " << c.fail << " stun " << c.stun << " flags " << c.flags);
		realm_info[REALM_MAGERY][0] = { (byte)c.level, (byte)c.mana, (byte)c.fail, 1 };
		p_ptr->stat_ind[A_INT] = (s16b)c.stat_ind;
		p_ptr->csp = c.csp;
		p_ptr->stun = (s16b)c.stun;
		p_ptr->icky_wield = c.icky;
		klass.flags1 = base_flags | c.flags;
		EXPECT_EQ(spell_chance(0, REALM_MAGERY), c.want);
	}
	klass.spell_book = 0;
	EXPECT_EQ(spell_chance(0, REALM_MAGERY), 100);
}

TEST_F(SpellRecordsTest, WhatMayBeCastOrStudied)
{
	klass.max_spell_level = 3;
	for (int s : { 32, 33 }) realm_info[REALM_ILLUSION][s] = { 5, 1, 5, 1 };
	realm_info[REALM_MAGERY][0] = { 5, 1, 5, 1 };
	realm_info[REALM_MAGERY][1] = { 21, 1, 5, 1 };
	realm_info[REALM_MAGERY][2] = { 99, 1, 5, 1 };
	realm_info[REALM_MAGERY][3] = { 5, 1, 5, 1 };
	spell_set_add(spell_learned[REALM_ILLUSION], 32);
	spell_set_add(spell_learned[REALM_ILLUSION], 33);
	spell_set_add(spell_learned[REALM_MAGERY], 0);
	spell_level[REALM_MAGERY][0] = 2;
	spell_set_add(spell_forgotten[REALM_MAGERY], 3);

	struct {
		int realm, spell;
		bool known;
		u32b flags;
		bool want;
	} cases[] = {
		{ REALM_ILLUSION, 32, true, 0, true },
		{ REALM_ILLUSION, 33, true, 0, false },
		{ REALM_ILLUSION, 33, false, 0, false },
		{ REALM_ILLUSION, 33, true, PR1_FULL_ILLUSION, true },
		{ REALM_MAGERY, 0, true, 0, true },
		{ REALM_MAGERY, 0, false, 0, true }, // level 2 of 3: may be raised
		{ REALM_MAGERY, 1, false, 0, false }, // above the character's level
		{ REALM_MAGERY, 1, true, PR1_INNATE_SPELLS, false },
		{ REALM_MAGERY, 2, true, PR1_INNATE_SPELLS, false }, // unreadable
		{ REALM_MAGERY, 3, true, 0, false }, // forgotten
		{ REALM_MAGERY, 3, false, 0, false },
		{ REALM_MAGERY, 3, true, PR1_INNATE_SPELLS, true }, // nothing to forget
		{ REALM_MAGERY, 4, true, 0, false }, // never learned
		{ REALM_SIGALDRY, FREE_SPELL, true, PR1_INNATE_SPELLS, false }, // no such spell: level 99
		{ REALM_MAGERY, 64, true, PR1_INNATE_SPELLS, false },
		{ MAX_REALM, 0, true, PR1_INNATE_SPELLS, false },
	};
	u32b base_flags = klass.flags1;
	for (const auto &c : cases) {
		klass.flags1 = base_flags | c.flags;
		EXPECT_EQ(spell_okay(c.spell, c.known, c.realm), c.want) << c.realm << " " << c.spell << " " << c.known;
	}

	klass.flags1 = base_flags;
	spell_level[REALM_MAGERY][0] = 3;
	EXPECT_FALSE(spell_okay(0, FALSE, REALM_MAGERY)); // at the class's most
	EXPECT_EQ(get_spell_level(REALM_MAGERY, 0), 3);
	EXPECT_EQ(get_spell_level(REALM_MAGERY, 5), 0);
	klass.flags1 |= PR1_INNATE_SPELLS;
	EXPECT_EQ(get_spell_level(REALM_MAGERY, 5), 1);
}

TEST_F(SpellRecordsTest, MageStaffCountsOnlyInAWeaponSlot)
{
	object_type staff{};
	staff.k_idx = 1;
	staff.tval = TV_MSTAFF;
	inventory[0] = staff;
	EXPECT_FALSE(is_magestaff());

	// A body with two weapon slots, the staff in the second.
	p_ptr->body_parts[1] = INVEN_WIELD;
	inventory[INVEN_WIELD + 1] = staff;
	EXPECT_TRUE(is_magestaff());
	// Past the weapon slots it does not count.
	p_ptr->body_parts[1] = INVEN_BOW;
	EXPECT_FALSE(is_magestaff());
}

} // namespace
