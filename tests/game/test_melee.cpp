// The player's blows on the effects fixture's level: the sure hits and
// misses, a bare hand's one point, friends and fear that hold the hand back,
// slays, brands and their lore, the last critical of a deadly hand, a kill
// by blows, and a fight played from keys and read off the screen.
#include "../effects/effects_fixture.h"

#include "core/z-form.h"
#include "game/cmd1.h"
#include "monster/melee1.h"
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

// A fight played from keys on the headless front end: the character strikes
// with the walk key, the orc strikes back, and after every round the message
// line and the hit points on the status area are read back.
TEST_F(Melee, AFightFromKeysShowsOnTheScreenRoundByRound)
{
	// Experience where the character's level begins; messages on the top
	// line, as the player reads them.
	p_ptr->expfact = 100;
	p_ptr->exp = p_ptr->max_exp = player_exp[p_ptr->lev - 2];
	erace[R_ORC].mexp = 10;
	erace[R_ORC].blow[0] = monster_blow{ RBM_HIT, RBE_HURT, 1, 4 };
	wield(K_DAGGER);
	auto_more = FALSE;
	auto hp_text = [] { return rtrim_cells(std::string(format("HP %4d/%4d", p_ptr->chp, p_ptr->mhp))); };

	int m = place(R_ORC, py, px + 1, 12);
	m_list[m].blow[0] = erace[R_ORC].blow[0];
	p_ptr->redraw |= PR_HP;
	redraw_stuff();
	ASSERT_EQ(row(15), hp_text());
	const s16b full = p_ptr->chp;
	const s32b exp_before = p_ptr->exp;

	bool struck_back = false;
	int rounds = 0;
	for (; rounds < 30 && m_list[m].r_idx; rounds++) {
		mark();
		// The character's turn: walking east (the walk command, as the
		// keymaps make of the digit key) strikes the orc.
		feed(";6");
		p_ptr->energy = 100;
		process_player();
		EXPECT_EQ(hdl_pending(), 0);
		std::vector<std::string> said = messages_since();
		ASSERT_FALSE(said.empty()) << "round " << rounds;
		for (const std::string &s : said)
			EXPECT_TRUE(s.find("洞窟オーク") != std::string::npos) << s;
		// The line shows what was said this turn, the last message last.
		EXPECT_NE(row(0).find(said.back()), std::string::npos) << row(0) << "|" << row(1);
		if (!m_list[m].r_idx) break;

		// The orc's turn: its blows, and the hit points drawn anew.
		mark();
		s16b before = p_ptr->chp;
		(void)make_attack_normal(m, 1);
		redraw_stuff();
		if (p_ptr->chp < before) {
			struck_back = true;
			EXPECT_TRUE(heard("洞窟オークに殴られた。")) << row(0);
		}
		EXPECT_EQ(row(15), hp_text()) << "round " << rounds;
	}

	// The orc fell to the blows within bounds, paying its experience; the
	// status area still shows exactly the hit points left.
	EXPECT_EQ(m_list[m].r_idx, 0);
	EXPECT_EQ(cave[py][px + 1].m_idx, 0);
	EXPECT_GT(p_ptr->exp, exp_before);
	EXPECT_TRUE(heard("洞窟オークを葬り去った。")) << row(0);
	EXPECT_NE(row(0).find("洞窟オークを葬り去った。"), std::string::npos) << row(0);
	EXPECT_TRUE(struck_back) << rounds << " rounds";
	EXPECT_LT(p_ptr->chp, full);
	p_ptr->redraw |= PR_HP;
	redraw_stuff();
	EXPECT_EQ(row(15), hp_text());
}

} // namespace
