// A power mage's spells made from a seed come back from the savefile
// unchanged, and a loaded one casts.
#include "../persist/persist_fixture.h"

#include "player/tables.h"

namespace {

class PowerMageSave : public PersistWorld {};

// Runs one round trip: make spells, keep a copy, save, wipe, load, compare, then cast one to show
// that the loaded data works in play.
TEST_F(PowerMageSave, MadeSpellsComeBackUnchangedAndCast)
{
	fill_world();
	int forcemage = -1;
	// The class is found by its magic key, so the test does not depend on its position in
	// class_info; -1 means none was found.
	for (int c = 0; c < max_c_idx; c++)
		if (class_info[c].magic_key == 8) forcemage = c;
	ASSERT_GE(forcemage, 0);
	p_ptr->pclass = (byte)forcemage;
	cp_ptr = &class_info[forcemage];

	spell_num = 0;
	std::memset(random_spells, 0, sizeof(random_spells));
	Rand_state_init(2026);
	// Levels run 1, 3, 5 and so on to 45, so the saved spells cover a wide range of strengths.
	for (int i = 0; i < 23; i++) generate_spell(1 + 2 * i);
	// A changed name has to survive as well, which shows that names are stored and not made again
	// from the element and shape.
	std::strcpy(random_spells[3].name, "Arc");
	std::vector<random_spell_entry> made(random_spells, random_spells + MAX_RANDOM_SPELLS);

	ASSERT_TRUE(save_player());
	// Without the wipe, spells still in memory would let the comparison pass even if loading
	// restored nothing.
	wipe_world();
	EXPECT_EQ(spell_num, 0);
	strnfmt(player_base, sizeof(player_base), "Tester");
	process_player_name(TRUE);
	ASSERT_TRUE(load_player());

	EXPECT_EQ(spell_num, 23);
	// The loop covers the unused slots after the 23 spells too, so they must come back as they
	// were.
	for (int i = 0; i < MAX_RANDOM_SPELLS; i++) {
		const random_spell_entry &a = made[i], &b = random_spells[i];
		EXPECT_STREQ(a.name, b.name) << i;
		EXPECT_STREQ(a.desc, b.desc) << i;
		EXPECT_EQ(a.mana, b.mana) << i;
		EXPECT_EQ(a.flags, b.flags) << i;
		EXPECT_EQ(a.gf, b.gf) << i;
		EXPECT_EQ(a.radius, b.radius) << i;
		EXPECT_EQ(a.dam_dice, b.dam_dice) << i;
		EXPECT_EQ(a.dam_sides, b.dam_sides) << i;
		EXPECT_EQ(a.level, b.level) << i;
		EXPECT_EQ(a.untried, b.untried) << i;
	}

	// The first spell, a level-1 bolt, down the open row at a monster.
	ASSERT_TRUE(random_spells[0].flags & PROJECT_STOP);
	ASSERT_EQ(random_spells[0].radius, 0);
	cp_ptr = &class_info[p_ptr->pclass];
	p_ptr->stat_ind[cp_ptr->spell_stat] = 37;
	p_ptr->lev = 30;
	p_ptr->csp = p_ptr->msp = 200;
	p_ptr->antimagic = 0;
	p_ptr->confused = p_ptr->stun = 0;
	int ty = py, tx = px + 4;
	ASSERT_TRUE(cave_floor_grid(&cave[ty][tx]));
	// A bolt stops at the first monster it meets, so the path and the target grid are cleared
	// first.
	for (int x = px + 1; x <= tx; x++) {
		if (cave[ty][x].m_idx) delete_monster_idx(cave[ty][x].m_idx);
	}
	int race = 0;
	for (int r = 1; r < max_r_idx && !race; r++)
		if (r_info[r].name && !(r_info[r].flags1 & RF1_UNIQUE) && r_info[r].level >= 1 && r_info[r].level <= 5) race = r;
	ASSERT_GT(race, 0);
	int m = place_monster_one(ty, tx, race, 0, FALSE, MSTATUS_ENEMY);
	ASSERT_GT(m, 0);
	// So many hit points let the monster outlive the hit, and its entry can still be read
	// afterwards.
	m_list[m].hp = m_list[m].maxhp = 30000;
	feed("aa6");
	energy_use = 0;
	do_cmd_powermage();
	EXPECT_LT(m_list[m].hp, 30000);
	EXPECT_EQ(p_ptr->csp, 200 - random_spells[0].mana);
	EXPECT_EQ(random_spells[0].untried, 0);
	EXPECT_EQ(energy_use, 100);
}

} // namespace
