// The careful player's casting and shooting: a new caster learns its spells
// and casts its cheapest attack spell at a monster in line of fire, the
// classes whose attacks are class powers use them through their menus, an
// archer shoots, judges a fight by its shots and steps back from a slower
// monster, a bard sings its slowing song, and with no mana left the spell is
// not tried; deaths are counted by the base race of the killer.
#include "../player/birth_fixture.h"
#include "../support/world_fixture.h"

#include "../../tools/careful_play.h"

#include "game/cmd2.h"
#include "object/make.h"
#include "magic/cmd7.h"
#include "magic/powers.h"

#include <string>

namespace {

// The messages go by without a key, as in a run.
class CarefulCast : public BirthWorldMore {
  protected:
	static int class_named(const char *title)
	{
		for (int c = 0; c < max_c_idx; c++)
			if (careful::class_playable(c) && std::string(c_name + class_info[c].title) == title) return c;
		return -1;
	}
};

// The kit's melee weapon is gone: the character fights with its launcher or
// its bare hands.
void drop_wielded_weapon(void)
{
	if (!inventory[INVEN_WIELD].k_idx) return;
	inven_item_increase(INVEN_WIELD, -inventory[INVEN_WIELD].number);
	(void)inven_item_optimize(INVEN_WIELD);
	p_ptr->update |= PU_BONUS;
	handle_stuff();
}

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
	// The new floor is in view, as after any action.
	p_ptr->update |= PU_VIEW | PU_MONSTERS;
	handle_stuff();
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
	careful::spell_now() = careful::attack_spell{ -1, 0, 0, 0.0, { 0 }, nullptr };
	energy_use = 0;
	EXPECT_TRUE(careful::strike_from_afar({ m }, 0.0));
	EXPECT_TRUE(ammo->number < before || !ammo->k_idx || ammo->tval != p_ptr->tval_ammo);
}

// The classes whose first attack is a class power find it in its menu's
// rows (by the damage the row shows) and strike with it through the
// game's own command.
TEST_F(CarefulCast, AClassPowerIsUsedThroughItsMenu)
{
	struct power_case {
		const char *title;
		int level; // the level its attack power opens at
		void (*command)(void);
	};
	static const power_case cases[] = {
		{ "Mentalist", 2, do_cmd_mindcraft },
		{ "Forcemage", 1, do_cmd_powermage },
		{ "Necromancer", 1, do_cmd_power },
	};
	for (const power_case &k : cases) {
		SCOPED_TRACE(k.title);
		world_wipe();
		int c = class_named(k.title);
		ASSERT_GE(c, 0);
		ASSERT_TRUE(careful::make_character(c, 11));
		careful::wield_kit();
		int m = target_on_new_level();
		ASSERT_TRUE(m);
		p_ptr->lev = (s16b)k.level;
		p_ptr->msp = 20;
		for (int i = 0; i < 10 && m_list[m].hp == 30000; i++) {
			p_ptr->csp = p_ptr->msp;
			p_ptr->confused = 0;
			careful::spell_now() = careful::cheapest_attack();
			ASSERT_GE(careful::spell_now().slot, 0);
			EXPECT_EQ(careful::spell_now().command, k.command);
			energy_use = 0;
			EXPECT_TRUE(careful::strike_from_afar({ m }, 0.0));
			EXPECT_EQ(hdl_pending(), 0);
		}
		EXPECT_LT(m_list[m].hp, 30000);
		// Below the level of its first attack power a mentalist has none.
		if (k.level > 1) {
			p_ptr->lev = (s16b)(k.level - 1);
			EXPECT_LT(careful::cheapest_attack().slot, 0);
		}
	}
}

TEST_F(CarefulCast, AnArcherJudgesAFightByItsShotsAndStepsBackFromASlowerMonster)
{
	int c = class_named("Archer");
	ASSERT_GE(c, 0);
	ASSERT_TRUE(careful::make_character(c, 7));
	careful::wield_kit();
	drop_wielded_weapon();
	int m = target_on_new_level();
	ASSERT_TRUE(m);
	careful::spell_now() = careful::cheapest_attack();
	const monster_type *mon = &m_list[m];
	double shots = careful::shot_damage(mon);
	EXPECT_GT(shots, careful::blow_damage(mon));
	EXPECT_DOUBLE_EQ(careful::damage_given(mon), shots);
	// Without ammunition the blows are all it has.
	object_type kept = inventory[careful::ammunition()];
	int slot = careful::ammunition();
	inventory[slot].number = 0;
	inventory[slot].k_idx = 0;
	EXPECT_DOUBLE_EQ(careful::damage_given(mon), careful::blow_damage(mon));
	inventory[slot] = kept;

	// A slow, weak monster beside it is stepped back from.
	int y = py, x = px;
	int dx = m_list[m].fx > px ? 1 : -1;
	delete_monster_idx(m);
	int r = find_race(0, 0, 0, RF1_UNIQUE | RF1_NEVER_MOVE);
	ASSERT_GT(r, 0);
	int w = place_monster_one(y, x + dx, r, 0, FALSE, MSTATUS_ENEMY);
	ASSERT_TRUE(w);
	m_list[w].hp = m_list[w].maxhp = 1;
	m_list[w].csleep = 0;
	m_list[w].ml = TRUE;
	m_list[w].mspeed = (byte)(p_ptr->pspeed - 10);
	p_ptr->chp = p_ptr->mhp;
	careful::level_state().last_hp = p_ptr->chp;
	int level_actions = 0;
	careful::act(level_actions);
	EXPECT_GT(energy_use, 0);
	EXPECT_GT(distance(py, px, m_list[w].fy, m_list[w].fx), 1);

	// One as fast as the archer is shot where it stands.
	int fy = py, fx = px;
	delete_monster_idx(w);
	// Wherever the step back led, the grid beside it is open floor.
	ASSERT_TRUE(in_bounds_inner(fy, fx + dx));
	cave[fy][fx + dx].feat = FEAT_FLOOR;
	if (cave[fy][fx + dx].m_idx) delete_monster(fy, fx + dx);
	w = place_monster_one(fy, fx + dx, r, 0, FALSE, MSTATUS_ENEMY);
	ASSERT_TRUE(w);
	m_list[w].hp = m_list[w].maxhp = 30000;
	m_list[w].csleep = 0;
	m_list[w].ml = TRUE;
	m_list[w].mspeed = (byte)p_ptr->pspeed;
	// Its blows are none: it is prey however long the fight.
	int before = inventory[careful::ammunition()].number;
	int ammo = careful::ammunition();
	monster_race *race = &r_info[r];
	u32b kept_flags = race->flags1;
	race->flags1 |= RF1_NEVER_BLOW;
	careful::act(level_actions);
	race->flags1 = kept_flags;
	EXPECT_EQ(py, fy);
	EXPECT_EQ(px, fx);
	EXPECT_TRUE(inventory[ammo].number < before || inventory[ammo].tval != p_ptr->tval_ammo);
}

TEST_F(CarefulCast, ABardSingsItsSlowingSong)
{
	int c = class_named("Bard");
	ASSERT_GE(c, 0);
	ASSERT_TRUE(careful::make_character(c, 7));
	careful::wield_kit();
	ASSERT_TRUE(target_on_new_level());
	for (int i = 0; i < 20 && p_ptr->new_spells > 0; i++) {
		energy_use = 0;
		ASSERT_TRUE(careful::study_spells());
	}
	// Its first spell does no damage: it is no attack, but it slows.
	EXPECT_LT(careful::cheapest_attack(true).slot, 0);
	for (int i = 0; i < 10 && !p_ptr->class_extra[CLASS_EXTRA_SONG]; i++) {
		p_ptr->csp = p_ptr->msp;
		careful::attack_spell song = careful::slowing_spell();
		ASSERT_GE(song.slot, 0);
		energy_use = 0;
		EXPECT_TRUE(careful::keyed(song.keys, song.command));
	}
	EXPECT_NE(p_ptr->class_extra[CLASS_EXTRA_SONG], 0);
	EXPECT_EQ(hdl_pending(), 0);
}

// A druid without a weapon: a dagger lying two steps away is walked to,
// picked up and wielded while nothing is awake.
TEST_F(CarefulCast, ABareHandedDruidTakesUpAWeaponItSees)
{
	int c = class_named("Druid");
	ASSERT_GE(c, 0);
	ASSERT_TRUE(careful::make_character(c, 7));
	careful::wield_kit();
	drop_wielded_weapon();
	ASSERT_FALSE(inventory[INVEN_WIELD].k_idx);
	int m = target_on_new_level();
	ASSERT_TRUE(m);
	int dx = m_list[m].fx > px ? 1 : -1;
	delete_monster_idx(m);
	int k = lookup_kind(TV_SWORD, 1);
	ASSERT_GT(k, 0);
	object_type dagger;
	object_prep(&dagger, k);
	object_known(&dagger);
	int y = py, x = px + 2 * dx;
	ASSERT_GT(drop_near(&dagger, -1, y, x), 0);
	ASSERT_GT(cave[y][x].o_idx, 0);
	o_list[cave[y][x].o_idx].marked = TRUE;
	p_ptr->chp = p_ptr->mhp;
	p_ptr->csp = p_ptr->msp;
	p_ptr->new_spells = 0;
	careful::level_state().last_hp = p_ptr->chp;
	int level_actions = 0;
	for (int i = 0; i < 6 && !inventory[INVEN_WIELD].k_idx; i++) careful::act(level_actions);
	EXPECT_EQ(inventory[INVEN_WIELD].k_idx, k);
}

// The messages of a cast teach the policy what a race resists: a third goes
// through a resistance, nothing through an immunity, and the next race is
// not touched.
TEST_F(CarefulCast, AResistedCastIsRemembered)
{
	int c = class_named("Mentalist");
	ASSERT_GE(c, 0);
	ASSERT_TRUE(careful::make_character(c, 7));
	int m = target_on_new_level();
	ASSERT_TRUE(m);
	careful::spell_resists().clear();
	monster_type other = m_list[m];
	other.r_idx = (s16b)(m_list[m].r_idx + 1);
	EXPECT_DOUBLE_EQ(careful::spell_share(&m_list[m]), 1.0);
	int before = message__next;
	msg_print("それには耐性がある。");
	careful::learn_resist(&m_list[m], before);
	EXPECT_DOUBLE_EQ(careful::spell_share(&m_list[m]), 1.0 / 3.0);
	before = message__next;
	msg_print("それには完全な耐性がある。");
	careful::learn_resist(&m_list[m], before);
	EXPECT_DOUBLE_EQ(careful::spell_share(&m_list[m]), 0.0);
	EXPECT_DOUBLE_EQ(careful::spell_share(&other), 1.0);
	// With nothing going through, the power is not tried.
	p_ptr->lev = 2;
	p_ptr->csp = p_ptr->msp = 20;
	careful::spell_now() = careful::cheapest_attack();
	ASSERT_GE(careful::spell_now().slot, 0);
	energy_use = 0;
	EXPECT_FALSE(careful::strike_from_afar({ m }, 0.0));
	careful::spell_resists().clear();
}

TEST_F(CarefulCast, DeathsAreCountedByTheBaseRace)
{
	int ego = 0;
	for (int e = 1; e < max_re_idx && !ego; e++)
		if (re_name[re_info[e].jname]) ego = e;
	ASSERT_GT(ego, 0);
	std::string race = "灰色鼠", ego_word = re_name + re_info[ego].jname;
	EXPECT_EQ(careful::base_killer(race + "の" + ego_word), race);
	EXPECT_EQ(careful::base_killer(race + "の" + ego_word + "(?)"), race);
	EXPECT_EQ(careful::base_killer(race), race);
	EXPECT_EQ(careful::base_killer("毒"), "毒");
}

} // namespace
