// The player's blows on the effects fixture's level: the sure hits and
// misses, a bare hand's one point, friends and fear that hold the hand back,
// slays, brands and their lore, the last critical of a deadly hand, and a
// kill by blows.
#include "../effects/effects_fixture.h"

#include "game/cmd1.h"
#include "player/xtra2.h"

namespace {

struct Melee : public EffectsWorld {
	void SetUp() override
	{
		EffectsWorld::SetUp();
		p_ptr->num_blow = 1;
		p_ptr->to_h = p_ptr->to_d = 0;
		p_ptr->skill_thn = 1000;
		p_ptr->afraid = 0;
		p_ptr->tim_deadly = 0;
		p_ptr->xtra_crit = 0;
	}
	// A weapon of the kind in the hand, with extra flags of word 1.
	object_type *wield(int k, u32b f1 = 0)
	{
		object_type *o_ptr = &inventory[INVEN_WIELD];
		*o_ptr = world.make(k, 1);
		o_ptr->art_flags1 = f1;
		return o_ptr;
	}
};

TEST_F(Melee, OneBlowInTwentyIgnoresTheOdds)
{
	int hit_hopeless = 0, miss_sure = 0;
	for (int i = 0; i < 10000; i++) {
		if (test_hit_norm(0, 0, TRUE)) hit_hopeless++;
		if (!test_hit_norm(10000, 0, TRUE)) miss_sure++;
	}
	EXPECT_GT(hit_hopeless, 350);
	EXPECT_LT(hit_hopeless, 700);
	EXPECT_GT(miss_sure, 350);
	EXPECT_LT(miss_sure, 700);
}

TEST_F(Melee, ABareHandHitsForOnePointAndTheBonus)
{
	p_ptr->to_d = 4;
	int m = place(R_ORC, 10, 11, 100);
	for (int i = 0; i < 20; i++) {
		int before = m_list[m].hp;
		py_attack(10, 11, -1);
		int lost = before - m_list[m].hp;
		EXPECT_TRUE(lost == 0 || lost == 5) << lost;
	}
	EXPECT_LT(m_list[m].hp, 100);
}

TEST_F(Melee, FriendsAreSparedAndFearHoldsTheHand)
{
	int m = place(R_ORC, 10, 11, 100);
	m_list[m].status = MSTATUS_PET;
	mark();
	py_attack(10, 11, -1);
	EXPECT_TRUE(heard("あなたの洞窟オークを攻撃するのを止めた。"));
	EXPECT_EQ(m_list[m].hp, 100);

	m_list[m].status = MSTATUS_ENEMY;
	p_ptr->afraid = 10;
	mark();
	py_attack(10, 11, -1);
	EXPECT_TRUE(heard("恐くて洞窟オークを攻撃できない！"));
	EXPECT_EQ(m_list[m].hp, 100);
}

TEST_F(Melee, SlaysAndBrandsMultiplyAndTeachTheRace)
{
	int orc = place(R_ORC, 10, 11, 100);
	int imp = place(R_IMP, 10, 12, 100);
	int troll = place(R_TROLL, 10, 13, 100);
	s32b special = 0;
	EXPECT_EQ(tot_dam_aux(wield(K_DAGGER, TR1_SLAY_EVIL), 10, &m_list[orc], &special), 20);
	EXPECT_NE(erace[R_ORC].r_flags3 & RF3_EVIL, 0u);
	EXPECT_EQ(tot_dam_aux(wield(K_DAGGER, TR1_BRAND_FIRE), 10, &m_list[imp], &special), 10);
	EXPECT_NE(erace[R_IMP].r_flags3 & RF3_IM_FIRE, 0u);
	EXPECT_EQ(tot_dam_aux(wield(K_DAGGER, TR1_BRAND_COLD), 10, &m_list[troll], &special), 60);
	EXPECT_EQ(tot_dam_aux(wield(K_DAGGER, TR1_BRAND_COLD), 10, &m_list[orc], &special), 30);
	// Not a weapon: nothing changes.
	EXPECT_EQ(tot_dam_aux(wield(K_ROBE, TR1_SLAY_EVIL), 10, &m_list[orc], &special), 10);
}

TEST_F(Melee, ADeadlyHandStrikesItsCriticalAndCountsDown)
{
	p_ptr->tim_deadly = 2;
	mark();
	EXPECT_EQ(critical_norm(10, 0, 7), 7 * 3 + 20);
	EXPECT_EQ(p_ptr->tim_deadly, 1);
	EXPECT_TRUE(heard("最高の会心の一撃だ！"));
}

TEST_F(Melee, BlowsKillAndTheKillPays)
{
	erace[R_ORC].mexp = 10;
	p_ptr->exp = p_ptr->max_exp = 0;
	int m = place(R_ORC, 10, 11, 3);
	wield(K_DAGGER);
	for (int i = 0; i < 20 && m_list[m].r_idx; i++) py_attack(10, 11, -1);
	EXPECT_EQ(m_list[m].r_idx, 0);
	EXPECT_EQ(cave[10][11].m_idx, 0);
	EXPECT_GT(p_ptr->exp, 0);
	EXPECT_TRUE(heard("洞窟オークを葬り去った。"));
}

} // namespace
