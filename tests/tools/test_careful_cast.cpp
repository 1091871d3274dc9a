// The careful player's casting and shooting: a new caster learns its spells
// and casts its cheapest attack spell at a monster in line of fire, an
// archer shoots, and with no mana left the spell is not tried.
#include "../player/birth_fixture.h"
#include "../support/world_fixture.h"

#include "../../tools/careful_play.h"

#include <string>

namespace {

// The messages go by without a key, as in a run.
class CarefulCast : public BirthWorld {
  protected:
	bool kept_more = FALSE;
	static int class_named(const char *title)
	{
		for (int c = 0; c < max_c_idx; c++)
			if (careful::class_playable(c) && std::string(c_name + class_info[c].title) == title) return c;
		return -1;
	}
	void SetUp() override
	{
		BirthWorld::SetUp();
		kept_more = auto_more;
		auto_more = TRUE;
	}
	void TearDown() override
	{
		auto_more = kept_more;
		BirthWorld::TearDown();
	}
};

// The character on a new level 1, with a seen monster of endless health
// three open grids east or west of it. The monster's index.
int target_on_new_level(void)
{
	character_generated = TRUE;
	character_dungeon = TRUE;
	careful::new_level(1);
	int dx = in_bounds_inner(py, px + 4) ? 1 : -1;
	for (int k = 1; k <= 4; k++) {
		cave[py][px + k * dx].feat = FEAT_FLOOR;
		if (cave[py][px + k * dx].m_idx) delete_monster(py, px + k * dx);
	}
	int m = place_monster_one(py, px + 3 * dx, find_race(0, 0, 0, RF1_UNIQUE | RF1_NEVER_MOVE), 0, FALSE, MSTATUS_ENEMY);
	if (!m) return 0;
	m_list[m].hp = m_list[m].maxhp = 30000;
	m_list[m].ml = TRUE;
	return m;
}

TEST_F(CarefulCast, AMageLearnsItsSpellsAndCastsUntilItsManaIsGone)
{
	int c = class_named("Mage");
	ASSERT_GE(c, 0);
	ASSERT_TRUE(careful::make_character(c, 7));
	careful::wield_kit();
	int m = target_on_new_level();
	ASSERT_TRUE(m);
	for (int i = 0; i < 20 && p_ptr->new_spells > 0; i++) {
		energy_use = 0;
		ASSERT_TRUE(careful::study_spells());
	}
	EXPECT_EQ(p_ptr->new_spells, 0);
	EXPECT_TRUE(spell_learned[p_ptr->realm1][0] | spell_learned[p_ptr->realm1][1]);

	// A failed cast costs its mana too: a few casts do hurt.
	for (int i = 0; i < 10 && m_list[m].hp == 30000; i++) {
		p_ptr->csp = p_ptr->msp;
		careful::spell_now() = careful::cheapest_attack();
		ASSERT_GE(careful::spell_now().slot, 0);
		energy_use = 0;
		EXPECT_TRUE(careful::strike_from_afar({ m }, 0.0));
		EXPECT_LT(p_ptr->csp, p_ptr->msp);
	}
	EXPECT_LT(m_list[m].hp, 30000);
	EXPECT_EQ(hdl_pending(), 0);

	p_ptr->csp = 0;
	careful::spell_now() = careful::cheapest_attack();
	EXPECT_LT(careful::spell_now().slot, 0);
	energy_use = 0;
	EXPECT_FALSE(careful::strike_from_afar({ m }, 0.0));
}

TEST_F(CarefulCast, AnArcherShootsWhatIsInLineOfFire)
{
	int c = class_named("Archer");
	ASSERT_GE(c, 0);
	ASSERT_TRUE(careful::make_character(c, 7));
	careful::wield_kit();
	ASSERT_GE(careful::ammunition(), 0);
	int m = target_on_new_level();
	ASSERT_TRUE(m);
	const object_type *ammo = &inventory[careful::ammunition()];
	int before = ammo->number;
	careful::spell_now() = careful::attack_spell{ -1, 0, 0, 0.0 };
	energy_use = 0;
	EXPECT_TRUE(careful::strike_from_afar({ m }, 0.0));
	EXPECT_TRUE(ammo->number < before || !ammo->k_idx || ammo->tval != p_ptr->tval_ammo);
}

} // namespace
