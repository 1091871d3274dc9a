// The Chaos realm's spells: the information texts at two powers, Mana
// Burst's flag, Wonder's die and its table of effects, the spells that
// draw in info mode, and the spells with effects of their own.
#include "realm_fixture_b.h"

#include "support/world_fixture.h"

#include <algorithm>
#include <vector>

#include "effects/spells1.h"
#include "monster/monster2.h"
#include "monster/monster3.h"

namespace {

struct Chaos : public RealmWorld {
	void SetUp() override
	{
		RealmWorld::SetUp();
		p_ptr->chp = 200;
	}
};

} // namespace

TEST_F(Chaos, InfoTextsShowTheNumbersOfTheCast)
{
	struct {
		int spell;
		cptr at0, at10;
	} rows[] = {
		{ 0, " 損傷:8d4", " 損傷:18d4" },
		{ 1, "", "" },
		{ 4, " 損傷:3d5+37", " 損傷:3d5+111" },
		{ 5, " 損傷:14d8", " 損傷:14d18" },
		{ 6, " 損傷:14d8", " 損傷:14d18" },
		{ 7, " 範囲:150", " 範囲:200" },
		{ 8, "", "" },
		{ 9, " 損傷:16d8", " 損傷:16d18" },
		{ 10, " 損傷:75", " 損傷:150" },
		{ 11, " 損傷:17d8", " 損傷:17d18" },
		{ 12, " 損傷:85", " 損傷:170" },
		{ 13, " 損傷:30", " 損傷:60" },
		{ 15, " 損傷:96", " 損傷:192" },
		{ 17, " 損傷:8d8", " 損傷:8d18" },
		{ 19, " 損傷:110", " 損傷:220" },
		{ 20, "", "" },
		{ 23, "", "" },
		{ 24, " 損傷:15d8", " 損傷:15d18" },
		{ 25, " 損傷:(10+d10)*45", " 損傷:(10+d10)*90" },
		{ 26, " 損傷:210", " 損傷:420" },
		{ 28, " 損傷:150", " 損傷:300" },
		{ 29, " 損傷:360", " 損傷:720" },
		{ 30, " 損傷:200", " 損傷:400" },
		{ 31, "", "" },
	};
	for (auto &r : rows) {
		EXPECT_EQ(info(REALM_CHAOS, r.spell, 0), r.at0) << "spell " << r.spell;
		EXPECT_EQ(info(REALM_CHAOS, r.spell, 10), r.at10) << "spell " << r.spell;
	}
	// Breathe Chaos follows the current hit points down to 1.
	p_ptr->chp = 1;
	EXPECT_EQ(info(REALM_CHAOS, 30, 0), " 損傷:1");
	// Info mode acts not: no new level, no demon, no glowing hands.
	EXPECT_FALSE(p_ptr->leaving);
	EXPECT_EQ(m_cnt, 0);
	EXPECT_EQ(p_ptr->confusing, 0);
}

TEST_F(Chaos, ManaBurstIsStrongerWithTheZeroFailFlag)
{
	p_ptr->lev = 40;
	EXPECT_EQ(info(REALM_CHAOS, 4, 0), " 損傷:3d5+50");
	klass.flags1 = PR1_ZERO_FAIL;
	EXPECT_EQ(info(REALM_CHAOS, 4, 0), " 損傷:3d5+60");

	int m = place(R_ORC, 10, 12, 500);
	cast(cast_chaos_spell, 4, 0, "6");
	EXPECT_GE(lost(m), 63);
	EXPECT_LE(lost(m), 75);

	// Cancelling the direction ends the spell.
	int before = m_list[m].hp;
	cast(cast_chaos_spell, 4, 0, "\033");
	EXPECT_EQ(m_list[m].hp, before);
}

TEST_F(Chaos, WonderAndMeteorSwarmDrawInInfoMode)
{
	EXPECT_TRUE(info_draws(REALM_CHAOS, 8, 100)); // Wonder's die
	EXPECT_TRUE(info_draws(REALM_CHAOS, 25, -10)); // the number of meteors
	EXPECT_TRUE(info_draws(REALM_CHAOS, 0, 0));
	EXPECT_TRUE(info_draws(REALM_CHAOS, 23, 0));
}

TEST_F(Chaos, WonderRollsItsDieWithPowerAndLevel)
{
	// At level 50 and power 10 the die is randint(100) + 20.
	p_ptr->lev = 50;
	int m = place(R_ORC, 10, 12, 500);
	seed_for(100, 51, 55); // die 71..75: a drain of 75 + 2P
	cast(cast_chaos_spell, 8, 10, "6");
	EXPECT_EQ(lost(m), 95);
	EXPECT_FALSE(heard("あなたは力がみなぎるのを感じた！"));

	// Above 100 the caster feels it first; 110 and more is the best effect.
	m_list[m].hp = 500;
	p_ptr->chp = 1;
	seed_for(100, 90, 100);
	cast(cast_chaos_spell, 8, 10, "6");
	EXPECT_TRUE(heard("あなたは力がみなぎるのを感じた！"));
	EXPECT_EQ(lost(m), 170); // dispel 150 + 2P
	EXPECT_EQ(p_ptr->chp, 1 + 330); // healing 300 + 3P
}

TEST_F(Chaos, WonderTableGivesEachBandItsEffect)
{
	spell_ctx c{ REALM_CHAOS, 8, 30, 5, false };
	const wonder_numbers w = { 11, 22, 33, 44, 55 };
	struct {
		int die;
		int lost; // the orc's loss, -1 for a rolled range
	} rows[] = {
		{ 71, 11 },
		{ 75, 11 },
		{ 96, 22 },
		{ 100, 22 },
		{ 108, 33 },
		{ 109, 33 },
		{ 110, 44 },
		{ 140, 44 },
	};
	for (auto &r : rows) {
		reset_case();
		int m = place(R_ORC, 10, 12, 500);
		p_ptr->chp = 1;
		wonder_effect(c, r.die, 6, w);
		EXPECT_EQ(lost(m), r.lost) << "die " << r.die;
		EXPECT_EQ(p_ptr->chp, r.die >= 110 ? 56 : 1) << "die " << r.die;
	}
	// 76..80: a ball of lightning of L/2 + 30.
	reset_case();
	int m = place(R_ORC, 10, 12, 500);
	wonder_effect(c, 78, 6, w);
	EXPECT_EQ(lost(m), 45);
}

TEST_F(Chaos, ChainLightningFiresEveryWay)
{
	int ms[8];
	int i = 0;
	for (int d : { 1, 2, 3, 4, 6, 7, 8, 9 }) ms[i++] = place(R_ORC, 10 + 3 * ddy[d], 10 + 3 * ddx[d], 500);
	cast(cast_chaos_spell, 17, 0);
	for (int m : ms) {
		EXPECT_GE(lost(m), 8) << m; // 8d8
		EXPECT_LE(lost(m), 64) << m;
	}
}

TEST_F(Chaos, TouchOfConfusionGlowsOnce)
{
	cast(cast_chaos_spell, 3, 0);
	EXPECT_EQ(p_ptr->confusing, 1);
	EXPECT_TRUE(heard("あなたの手は光り始めた。"));
	mark();
	cast(cast_chaos_spell, 3, 0);
	EXPECT_TRUE(fresh().empty());
}

TEST_F(Chaos, AlterRealityLeavesTheLevel)
{
	cast(cast_chaos_spell, 20, 0);
	EXPECT_TRUE(p_ptr->leaving);
	EXPECT_TRUE(heard("世界が変わった！"));
}

TEST_F(Chaos, UnknownSpellNumbersSaySo)
{
	cast(cast_chaos_spell, 32, 0);
	EXPECT_TRUE(heard("あなたは不明なカオスの呪文 32 を唱えた。"));
}

namespace {

struct ChaosSummons : public LevelTest {};

} // namespace

TEST_F(ChaosSummons, DemonsSpeakOnlyWhenTheyCome)
{
	p_ptr->lev = 47;
	int hostile = 0, friendly = 0;
	for (u32b seed = 1; seed <= 12; seed++) {
		wipe_m_list();
		reset_messages();
		Rand_state_init(seed);
		cast_chaos_spell(23, 0);
		int came = 0, side = 0;
		for (int i = 1; i < m_max; i++)
			if (m_list[i].r_idx) {
				came++;
				side = is_friend(&m_list[i]) > 0 ? 1 : -1;
			}
		std::vector<std::string> said = messages();
		auto has = [&](cptr t) { return std::find(said.begin(), said.end(), t) != said.end(); };
		if (!came) {
			EXPECT_FALSE(has("硫黄の悪臭が充満した。")) << seed;
			continue;
		}
		EXPECT_TRUE(has("硫黄の悪臭が充満した。")) << seed;
		if (side < 0) {
			hostile++;
			EXPECT_TRUE(has("「卑しき者よ、我は汝の下僕にあらず！魂を頂くぞ！」")) << seed;
		} else {
			friendly++;
			EXPECT_TRUE(has("「ご用でございますか、ご主人様」")) << seed;
		}
	}
	EXPECT_GT(hostile, 0);
	EXPECT_GT(friendly, 0);
}
