// Monster damage and death, and monster blows at the player, on the effects
// fixture's hand-made level: the hit points a kill takes, experience and its
// fraction, who gives none, uniques staying dead, the blows that refuse and
// the ones that always land, the thief's take and the grades of criticals.
#include "../effects/effects_fixture.h"

#include "monster/melee1.h"
#include "player/xtra2.h"

namespace {

struct MonsterDeath : public EffectsWorld {
	void SetUp() override
	{
		EffectsWorld::SetUp();
		p_ptr->exp = p_ptr->max_exp = 0;
		p_ptr->exp_frac = 0;
	}
};

TEST_F(MonsterDeath, DamageEqualToTheHitPointsLeavesItStanding)
{
	int m = place(R_ORC, 10, 12, 20);
	bool fear = FALSE;
	EXPECT_FALSE(mon_take_hit(m, 20, &fear, nullptr));
	EXPECT_EQ(m_list[m].hp, 0);
	EXPECT_TRUE(mon_take_hit(m, 1, &fear, nullptr));
	EXPECT_EQ(m_list[m].r_idx, 0);
	EXPECT_EQ(cave[10][12].m_idx, 0);
	EXPECT_FALSE(fear);
}

TEST_F(MonsterDeath, ADeathlessRaceTakesNothing)
{
	erace[R_ORB].flags7 |= RF7_NO_DEATH;
	int m = place(R_ORB, 10, 12, 20);
	bool fear = FALSE;
	EXPECT_FALSE(mon_take_hit(m, 500, &fear, nullptr));
	EXPECT_EQ(m_list[m].hp, 20);
	EXPECT_EQ(m_list[m].monfear, 0);
}

TEST_F(MonsterDeath, ExperienceIsSharedOutWithItsFraction)
{
	erace[R_ORC].mexp = 30;
	int m = place(R_ORC, 10, 12, 5);
	m_list[m].level = 10;
	p_ptr->max_plv = 7;
	mark();
	EXPECT_TRUE(mon_take_hit(m, 10, nullptr, nullptr));
	EXPECT_EQ(p_ptr->exp, 42);
	EXPECT_EQ(p_ptr->exp_frac, 6 * 65536 / 7);
	EXPECT_TRUE(heard("洞窟オークを葬り去った。"));
	EXPECT_EQ(erace[R_ORC].r_tkills, 1);
}

TEST_F(MonsterDeath, PetsGiveNoExperienceAndNeutralsDo)
{
	erace[R_ORC].mexp = 30;
	int pet = place(R_ORC, 10, 12, 5);
	m_list[pet].status = MSTATUS_PET;
	EXPECT_TRUE(mon_take_hit(pet, 10, nullptr, nullptr));
	EXPECT_EQ(p_ptr->exp, 0);
	int neutral = place(R_ORC, 10, 13, 5);
	m_list[neutral].status = MSTATUS_NEUTRAL;
	EXPECT_TRUE(mon_take_hit(neutral, 10, nullptr, nullptr));
	EXPECT_GT(p_ptr->exp, 0);
}

TEST_F(MonsterDeath, AUniqueStaysDeadAndTheDemonSaysKilled)
{
	erace[R_LORD].max_num = 1;
	int m = place(R_LORD, 10, 12, 5);
	EXPECT_TRUE(mon_take_hit(m, 10, nullptr, nullptr));
	EXPECT_EQ(erace[R_LORD].max_num, 0);
	int imp = place(R_IMP, 10, 12, 5);
	mark();
	EXPECT_TRUE(mon_take_hit(imp, 10, nullptr, nullptr));
	EXPECT_TRUE(heard("インプを倒した。"));
}

TEST_F(MonsterDeath, WhatItCarriedFallsToTheFloor)
{
	int m = place(R_ORC, 10, 12, 5);
	int o = drop(K_DAGGER, 10, 12);
	// Move the dagger from the grid into the orc's hands.
	cave[10][12].o_idx = o_list[o].next_o_idx;
	o_list[o].next_o_idx = 0;
	o_list[o].held_m_idx = (s16b)m;
	m_list[m].hold_o_idx = (s16b)o;
	EXPECT_TRUE(mon_take_hit(m, 10, nullptr, nullptr));
	bool found = FALSE;
	for (int i = 1; i < o_max; i++)
		if (o_list[i].k_idx && o_list[i].tval == TV_SWORD && !o_list[i].held_m_idx) found = TRUE;
	EXPECT_TRUE(found);
	EXPECT_EQ(erace[R_ORC].r_drop_item, 1);
}

struct MonsterBlows : public EffectsWorld {
	int m = 0;
	void SetUp() override
	{
		EffectsWorld::SetUp();
		m = place(R_ORC, 10, 11, 100);
		p_ptr->ac = p_ptr->to_a = 0;
	}
	void blow(int method, int effect, int dd, int ds)
	{
		for (auto &b : m_list[m].blow) b = monster_blow{};
		m_list[m].blow[0] = monster_blow{ (byte)method, (byte)effect, (byte)dd, (byte)ds };
	}
};

TEST_F(MonsterBlows, OnlyHostileMonstersStrike)
{
	blow(RBM_HIT, RBE_HURT, 1, 1);
	for (int side : { MSTATUS_NEUTRAL, MSTATUS_NEUTRAL_P, MSTATUS_FRIEND, MSTATUS_PET, MSTATUS_COMPANION }) {
		m_list[m].status = (s16b)side;
		EXPECT_FALSE(make_attack_normal(m, 1)) << side;
	}
	m_list[m].status = MSTATUS_NEUTRAL_M;
	EXPECT_TRUE(make_attack_normal(m, 1));
	m_list[m].status = MSTATUS_ENEMY;
	erace[R_ORC].flags1 |= RF1_NEVER_BLOW;
	EXPECT_FALSE(make_attack_normal(m, 1));
}

TEST_F(MonsterBlows, NoBlowsIsStillAnAttack)
{
	blow(0, 0, 0, 0);
	int hp = p_ptr->chp;
	EXPECT_TRUE(make_attack_normal(m, 1));
	EXPECT_EQ(p_ptr->chp, hp);
}

TEST_F(MonsterBlows, AnEffectlessBlowAlwaysLandsForNothing)
{
	blow(RBM_HIT, 0, 10, 10);
	int hp = p_ptr->chp;
	for (int i = 0; i < 50; i++) {
		mark();
		EXPECT_TRUE(make_attack_normal(m, 1));
		EXPECT_TRUE(heard("洞窟オークに殴られた。"));
	}
	EXPECT_EQ(p_ptr->chp, hp);
	EXPECT_EQ(p_ptr->cut, 0);
	EXPECT_EQ(p_ptr->stun, 0);
}

TEST_F(MonsterBlows, AHitNeverBothCutsAndStuns)
{
	blow(RBM_HIT, RBE_HURT, 10, 10);
	for (int i = 0; i < 200; i++) {
		p_ptr->cut = p_ptr->stun = 0;
		p_ptr->chp = p_ptr->mhp;
		(void)make_attack_normal(m, 1);
		EXPECT_FALSE(p_ptr->cut && p_ptr->stun) << i;
	}
}

TEST_F(MonsterBlows, AParasiteBlowHurtsNothingAndWaitsForTheLastOne)
{
	blow(RBM_TOUCH, RBE_PARASITE, 10, 10);
	int hp = p_ptr->chp;
	for (int i = 0; i < 50 && !p_ptr->parasite; i++) (void)make_attack_normal(m, 1);
	ASSERT_GT(p_ptr->parasite, 0);
	EXPECT_EQ(p_ptr->parasite_r_idx, R_ORC);
	EXPECT_EQ(p_ptr->chp, hp);
	s16b kept = p_ptr->parasite;
	for (int i = 0; i < 20; i++) (void)make_attack_normal(m, 1);
	EXPECT_EQ(p_ptr->parasite, kept);
}

TEST_F(MonsterBlows, AThiefTakesAtMostWhatThereIs)
{
	blow(RBM_TOUCH, RBE_EAT_GOLD, 0, 0);
	p_ptr->paralyzed = 100; // no dexterity saves the purse
	int stolen = 0;
	for (int i = 0; i < 100; i++) {
		p_ptr->au = 3;
		// The thief runs off after each theft: bring it back.
		monster_type *t = &m_list[m];
		cave[t->fy][t->fx].m_idx = 0;
		t->fy = 10;
		t->fx = 11;
		cave[10][11].m_idx = (s16b)m;
		(void)make_attack_normal(m, 1);
		if (p_ptr->au == 3) continue;
		stolen++;
		EXPECT_LE(p_ptr->au, 1);
		EXPECT_GE(p_ptr->au, 0);
	}
	EXPECT_GT(stolen, 50);
}

TEST_F(MonsterBlows, OneBlowInTwentyIgnoresTheArmour)
{
	int hits_heavy = 0, misses_bare = 0;
	for (int i = 0; i < 10000; i++) {
		p_ptr->ac = 10000;
		if (check_hit(60, 10)) hits_heavy++;
		p_ptr->ac = 0;
		if (!check_hit(60, 10)) misses_bare++;
	}
	EXPECT_GT(hits_heavy, 350);
	EXPECT_LT(hits_heavy, 700);
	EXPECT_GT(misses_bare, 350);
	EXPECT_LT(misses_bare, 700);
}

TEST_F(MonsterBlows, CriticalGrades)
{
	EXPECT_EQ(monster_critical(1, 10, 5), 0); // below 95% of the most
	EXPECT_GE(monster_critical(10, 5, 50), 7); // the most, above 45
	for (int i = 0; i < 100; i++) {
		int g = monster_critical(3, 5, 15); // the most, at 15: grade 2 and its bonus when it comes
		EXPECT_TRUE(g == 0 || g == 3) << g;
	}
}

} // namespace

// A paralysing gaze does not lengthen a paralysis that still lasts, so the
// player moves again when it ends.
TEST_F(MonsterBlows, AParalysisIsNotLengthenedWhileItLasts)
{
	blow(RBM_GAZE, RBE_PARALYZE, 1, 1);
	p_ptr->free_act = FALSE;
	p_ptr->skill_sav = 0;
	p_ptr->chp = p_ptr->mhp = 1000;
	for (int i = 0; i < 50 && !p_ptr->paralyzed; i++) (void)make_attack_normal(m, 1);
	ASSERT_GT(p_ptr->paralyzed, 0);
	s16b first = p_ptr->paralyzed;
	for (int i = 0; i < 50; i++) (void)make_attack_normal(m, 1);
	EXPECT_EQ(p_ptr->paralyzed, first);

	// When it ends, the player moves before another can take hold.
	(void)set_paralyzed(0);
	for (int i = 0; i < 50; i++) (void)make_attack_normal(m, 1);
	EXPECT_EQ(p_ptr->paralyzed, 0);
	EXPECT_TRUE(p_ptr->paralysis_spent);
	p_ptr->paralysis_spent = FALSE; // the player's turn came
	for (int i = 0; i < 50 && !p_ptr->paralyzed; i++) (void)make_attack_normal(m, 1);
	EXPECT_GT(p_ptr->paralyzed, 0);
}
