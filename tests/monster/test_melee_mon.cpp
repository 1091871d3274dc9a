// Monster against monster melee: the hit test, blows turned into
// projections, auras that strike back, thieves, exploding attackers, and
// the damage one monster deals another.
#include "spells_fixture.h"

namespace {

struct MonsterMelee : public SpellWorld {
	int att = 0, vic = 0;

	// An orc at (10, 15) with the blows, next to a spirit at (10, 16).
	void pair(std::initializer_list<monster_blow> blows, int vic_hp = 500)
	{
		wipe_m_list();
		att = place(R_ORC, 10, 15, 300);
		m_list[att].level = 20;
		int i = 0;
		for (const monster_blow &b : blows) m_list[att].blow[i++] = b;
		vic = place(R_GHOST, 10, 16, vic_hp);
	}
	int vic_lost(int hp = 500) { return m_list[vic].r_idx ? hp - m_list[vic].hp : hp; }
};

} // namespace

TEST(CheckHit2, SureHitsAndArmour)
{
	Rand_state_init(7);
	int hits = 0;
	for (int i = 0; i < 4000; i++) hits += check_hit2(60, 1, 200);
	// 150 is above any roll of 1..63: only the five sure hits in a hundred.
	EXPECT_GT(hits, 140);
	EXPECT_LT(hits, 260);
	hits = 0;
	for (int i = 0; i < 4000; i++) hits += check_hit2(60, 30, 0);
	EXPECT_GT(hits, 3700); // all but the five sure misses
}

TEST_F(MonsterMelee, BlowsBecomeProjectionsOfTheirElement)
{
	struct row {
		monster_blow blow;
		bool harms; // some of the four blows lands and hurts
		int hi; // the most hit points the spirit can lose
		cptr text;
	};
	// The spirit has no armour; it is immune to poison.
	const row rows[] = {
		{ { RBM_HIT, RBE_HURT, 2, 4 }, true, 96, "洞窟オークはうめく霊を殴った。" },
		{ { RBM_BITE, RBE_FIRE, 2, 4 }, true, 96, "洞窟オークはうめく霊を噛んだ。" },
		{ { RBM_STING, RBE_POISON, 2, 4 }, false, 30, "洞窟オークはうめく霊を刺した。" },
		{ { RBM_TOUCH, RBE_EAT_FOOD, 2, 4 }, false, 0, "洞窟オークはうめく霊を触った。" },
		{ { RBM_SHOW, 0, 0, 0 }, false, 0, "洞窟オークはうめく霊にむかって歌った。" },
	};
	for (const row &r : rows) {
		SCOPED_TRACE(r.text);
		Rand_state_init(5);
		pair({ r.blow, r.blow, r.blow, r.blow });
		mark();
		EXPECT_TRUE(monst_attack_monst(att, vic));
		EXPECT_LE(vic_lost(), r.hi);
		if (r.harms) {
			EXPECT_GT(vic_lost(), 0);
		}
		EXPECT_TRUE(said(r.text));
	}
}

TEST_F(MonsterMelee, ABlowWithoutEffectAlwaysLands)
{
	pair({ { RBM_SHOW, 0, 0, 0 }, { RBM_SHOW, 0, 0, 0 }, { RBM_SHOW, 0, 0, 0 }, { RBM_SHOW, 0, 0, 0 } });
	m_list[vic].ac = 30000;
	m_list[vic].csleep = 50;
	mark();
	monst_attack_monst(att, vic);
	// Four songs in a row make one line of the history.
	EXPECT_TRUE(heard("洞窟オークはうめく霊にむかって歌った。 <4x>"));
	EXPECT_EQ(m_list[vic].csleep, 0); // a song wakes its listener
}

TEST_F(MonsterMelee, NoBlowsFallOnTheDead)
{
	pair({ { RBM_HIT, RBE_HURT, 10, 10 }, { RBM_KICK, RBE_HURT, 10, 10 }, { RBM_KICK, RBE_HURT, 10, 10 } }, 1);
	m_list[vic].ac = 0;
	for (int i = 0; i < 50 && m_list[vic].r_idx; i++) {
		mark();
		monst_attack_monst(att, vic);
	}
	ASSERT_EQ(m_list[vic].r_idx, 0);
	EXPECT_FALSE(heard("洞窟オークはうめく霊を蹴った。"));
}

TEST_F(MonsterMelee, AFireAuraBurnsTheAttackerAndKeepsAThiefHere)
{
	erace[R_GHOST].flags2 |= RF2_AURA_FIRE;
	erace[R_GHOST].level = 40;
	pair({ { RBM_TOUCH, RBE_EAT_GOLD, 1, 1 }, { RBM_TOUCH, RBE_EAT_GOLD, 1, 1 }, { RBM_TOUCH, RBE_EAT_GOLD, 1, 1 },
	    { RBM_TOUCH, RBE_EAT_GOLD, 1, 1 } });
	m_list[vic].level = 40;
	mark();
	monst_attack_monst(att, vic);
	EXPECT_TRUE(heard("洞窟オークは突然熱くなった！"));
	EXPECT_LT(m_list[att].hp, 300);
	EXPECT_EQ(m_list[att].fx, 15);
	EXPECT_TRUE(erace[R_GHOST].r_flags2 & RF2_AURA_FIRE);
}

TEST_F(MonsterMelee, AThiefLaughsAndVanishes)
{
	pair({ { RBM_TOUCH, RBE_EAT_GOLD, 1, 1 }, { RBM_TOUCH, RBE_EAT_GOLD, 1, 1 }, { RBM_TOUCH, RBE_EAT_GOLD, 1, 1 },
	    { RBM_TOUCH, RBE_EAT_GOLD, 1, 1 } });
	m_list[vic].ac = 0;
	for (int i = 0; i < 20 && m_list[att].fx == 15 && m_list[att].fy == 10; i++) {
		mark();
		monst_attack_monst(att, vic);
	}
	EXPECT_TRUE(heard("泥棒は笑って逃げた！"));
	EXPECT_TRUE(m_list[att].fx != 15 || m_list[att].fy != 10);
}

TEST_F(MonsterMelee, AnExplodingAttackerDies)
{
	pair({ { RBM_EXPLODE, RBE_HURT, 2, 2 } });
	m_list[vic].ac = 0;
	for (int i = 0; i < 20 && m_list[att].r_idx; i++) {
		mark();
		monst_attack_monst(att, vic);
	}
	EXPECT_EQ(m_list[att].r_idx, 0);
	EXPECT_TRUE(heard("洞窟オークは爆発して粉々になった。"));
}

TEST_F(MonsterMelee, ARaceThatNeverStrikesMakesNoAttack)
{
	erace[R_ORC].flags1 |= RF1_NEVER_BLOW;
	pair({ { RBM_HIT, RBE_HURT, 2, 4 } });
	EXPECT_FALSE(monst_attack_monst(att, vic));
}

TEST_F(MonsterMelee, DamageFromAMonsterFrightensTheSurvivor)
{
	pair({});
	bool fear = FALSE;
	// Left with one tenth or less of its hit points it may panic.
	int panicked = 0;
	for (int i = 0; i < 200; i++) {
		m_list[vic].hp = 500;
		m_list[vic].monfear = 0;
		fear = FALSE;
		EXPECT_FALSE(mon_take_hit_mon(att, vic, 495, &fear, nullptr));
		panicked += fear;
		if (fear) {
			EXPECT_GT(m_list[vic].monfear, 0);
		}
	}
	m_list[vic].hp = 500;
	EXPECT_GT(panicked, 100);
	erace[R_GHOST].flags7 |= RF7_NO_DEATH;
	EXPECT_FALSE(mon_take_hit_mon(att, vic, 10000, &fear, nullptr));
	EXPECT_EQ(m_list[vic].hp, 500);
}
