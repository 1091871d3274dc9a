// The Spirit realm: its texts, the recall it hurries or cancels, the free
// turn paid with all the mana, the radius of Project Force, the eight beams
// and the jump between.
#include "realm_cast_fixture.h"

namespace {

class Spirit : public RealmCast {
  protected:
	void TearDown() override
	{
		realm_info[REALM_SPIRIT][5] = {};
		RealmCast::TearDown();
	}
};

TEST_F(Spirit, InfoTextsShowTheNumbersTheirCastsUse)
{
	const struct {
		int spell, P;
		cptr want;
	} cases[] = {
		{ 0, 10, " 範囲:40" },
		{ 1, 10, " 範囲:200" },
		{ 3, 0, " 遅延:3+d5" },
		{ 3, 4, " 遅延:3+d5" },
		{ 3, 10, " 遅延:3+d5" }, // the cast still draws 4 to 8
		{ 4, 10, " 期間:40+d40" },
		{ 5, 0, " 行動力:200" },
		{ 5, 10, " 行動力:300" },
		{ 6, 10, " 期間:22+d10" },
		{ 12, 10, " 半径:16" },
		{ 16, 10, " 損傷:8*120" },
		{ 23, 10, " 期間:14+d6" },
		{ 31, 10, " 損傷:780" },
	};
	for (auto &k : cases) EXPECT_EQ(info(REALM_SPIRIT, k.spell, 30, k.P), k.want) << "spell " << k.spell;
}

TEST_F(Spirit, FastRecallCastTwiceCancelsIt)
{
	for (int i = 0; i < 20; i++) {
		cast_spirit_spell(3, 40);
		EXPECT_GE(p_ptr->word_recall, 4);
		EXPECT_LE(p_ptr->word_recall, 8);
		cast_spirit_spell(3, 40);
		EXPECT_EQ(p_ptr->word_recall, 0);
	}
	EXPECT_TRUE(said("張りつめた大気が流れ去った..."));
}

TEST_F(Spirit, EnergizeLeavesOnlyItsCostAndGivesEnergy)
{
	realm_info[REALM_SPIRIT][5].mana = 30;
	p_ptr->csp = 80;
	p_ptr->energy = 0;
	cast_spirit_spell(5, 10);
	EXPECT_EQ(p_ptr->csp, 30);
	EXPECT_EQ(p_ptr->energy, 300);
}

TEST_F(Spirit, ProjectForceGrowsAtHalfTheRatePastFour)
{
	// At level 24 the rolled radius is 4 + the power.
	const struct {
		int P, radius;
	} cases[] = { { 0, 4 }, { 1, 4 }, { 2, 5 }, { 4, 6 } };
	for (auto &k : cases) {
		int in = monster_at(py, px + k.radius), out = monster_at(py, px - k.radius - 1);
		ASSERT_TRUE(in && out);
		m_list[in].hp = m_list[out].hp = 30000;
		p_ptr->lev = 24;
		cast_spirit_spell(19, (byte)k.P);
		EXPECT_LT(m_list[in].hp, 30000) << k.P;
		EXPECT_EQ(m_list[out].hp, 30000) << k.P;
		delete_monster_idx(in);
		delete_monster_idx(out);
	}
}

TEST_F(Spirit, RadiateForceFiresEightBeams)
{
	std::vector<int> around;
	for (int d = 1; d <= 9; d++) {
		if (d == 5) continue;
		int m = monster_at(py + 3 * ddy[d], px + 3 * ddx[d]);
		ASSERT_TRUE(m);
		m_list[m].hp = 30000;
		around.push_back(m);
	}
	cast_spirit_spell(16, 0);
	for (int m : around) EXPECT_LT(m_list[m].hp, 30000) << m;
}

TEST_F(Spirit, ShieldsThatSetTheirCountersAndOneThatWaits)
{
	p_ptr->disrupt_shield = 100;
	cast_spirit_spell(23, 0);
	EXPECT_GE(p_ptr->disrupt_shield, 5);
	EXPECT_LE(p_ptr->disrupt_shield, 10);

	p_ptr->tim_res_time = 3;
	cast_spirit_spell(6, 0);
	EXPECT_EQ(p_ptr->tim_res_time, 3);
}

TEST_F(Spirit, BetweenJumpLandsWithinReachOrCostsMore)
{
	p_ptr->lev = 40;
	p_ptr->energy = 200;
	feed("666 ");
	cast_spirit_spell(7, 0);
	EXPECT_EQ(px, 33);
	EXPECT_EQ(p_ptr->energy, 200 + 40 - 60);

	// A grid with a monster on it fails.
	int m = monster_at(py, px + 2);
	ASSERT_TRUE(m);
	p_ptr->energy = 200;
	feed("66 ");
	cast_spirit_spell(7, 0);
	EXPECT_TRUE(said("間隙を正しく抜け出せなかった!"));
	EXPECT_EQ(p_ptr->energy, 200 + 40 - 60 - 100);
}

TEST_F(Spirit, AnUnknownNumberSaysSo)
{
	cast_spirit_spell(32, 0);
	EXPECT_TRUE(said("未知の精神呪文を唱えた: 32."));
}

} // namespace
