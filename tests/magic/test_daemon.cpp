// The Daemon realm: its texts and the draws made before them, the haste
// Fire Blade sets, the price of the kiss, hellfire both ways, pets that
// explode and the demon form.
#include "realm_cast_fixture.h"

#include "core/z-rand.h"
#include "effects/spells2.h"

namespace {

class Daemon : public RealmCast {
  protected:
	// Hit points a ball of hellfire takes at the centre from a monster of
	// the plain race, measured on a monster of its own.
	static int hellfire_at_centre(int y, int x, int dam)
	{
		int m = monster_at(y, x);
		m_list[m].hp = m_list[m].maxhp = 30000;
		target_who = -1;
		target_row = (s16b)y;
		target_col = (s16b)x;
		(void)fire_ball(GF_HELL_FIRE, DIR_TARGET, dam, 1);
		int lost = 30000 - m_list[m].hp;
		delete_monster_idx(m);
		target_who = 0;
		return lost;
	}
};

TEST_F(Daemon, InfoTextsShowTheNumbersTheirCastsUse)
{
	const struct {
		int spell, P;
		cptr want;
	} cases[] = {
		{ 1, 10, " 範囲:20" },
		{ 2, 10, " 期間:59+d10" },
		{ 3, 10, " 期間:48+d8" },
		{ 4, 10, " 損傷:18d5" },
		{ 5, 10, " 期間:54+d14" },
		{ 12, 10, " 期間:40+d20" },
		{ 14, 10, " 期間:30+d25" },
		{ 15, 10, " 損傷:3*100" },
		{ 16, 10, "" },
		{ 19, 10, " 効果:26d18" },
		{ 23, 10, " 損傷:720" },
		{ 27, 10, " 期間:65+d15" },
		{ 28, 10, " 回復:2000" },
		{ 31, 10, " 期間:30+d10" },
	};
	for (auto &k : cases) EXPECT_EQ(info(REALM_DAEMON, k.spell, 30, k.P), k.want) << "spell " << k.spell;
}

// Demon Eyes, Demoncloak and Fire Blade draw their durations before their
// texts; the others draw nothing for a text.
TEST_F(Daemon, ThreeTextsDrawTheirDurationsFirst)
{
	for (int spell : { 3, 5, 12, 14, 27 }) {
		u16b place = Rand_place;
		(void)info(REALM_DAEMON, spell, 30, 0);
		bool draws = spell == 5 || spell == 12 || spell == 14;
		EXPECT_EQ(Rand_place != place, draws) << "spell " << spell;
	}
}

TEST_F(Daemon, FireBladeSetsTheHasteToItsDuration)
{
	p_ptr->fast = 500;
	cast_daemon_spell(14, 0);
	EXPECT_GE(p_ptr->fast, 16);
	EXPECT_LE(p_ptr->fast, 40);
	EXPECT_EQ(p_ptr->fast, p_ptr->tim_fire_aura);
}

TEST_F(Daemon, TheKissCostsFiftyHitPointsUnlessCancelled)
{
	int chp = p_ptr->chp;
	feed("\033");
	cast_daemon_spell(23, 0);
	EXPECT_EQ(p_ptr->chp, chp);
	command_dir = 6;
	cast_daemon_spell(23, 0);
	EXPECT_EQ(p_ptr->chp, chp - 50);
}

TEST_F(Daemon, HellfireStrikesBothWaysAndATargetTwice)
{
	int north = monster_at(py - 4, px), south = monster_at(py + 4, px);
	ASSERT_TRUE(north && south);
	int hn = m_list[north].hp = 30000, hs = m_list[south].hp = 30000;
	command_dir = 8;
	cast_daemon_spell(29, 0);
	EXPECT_LT(m_list[north].hp, hn);
	EXPECT_LT(m_list[south].hp, hs);
	delete_monster_idx(north);
	delete_monster_idx(south);

	int once = hellfire_at_centre(py, px + 5, 250);
	ASSERT_GT(once, 0);
	int m = monster_at(py, px + 5);
	m_list[m].hp = m_list[m].maxhp = 30000;
	target_who = -1;
	target_row = py;
	target_col = (s16b)(px + 5);
	command_dir = DIR_TARGET;
	cast_daemon_spell(29, 0);
	EXPECT_EQ(30000 - m_list[m].hp, 2 * once);
	target_who = 0;
}

TEST_F(Daemon, DischargeMinionsExplodesEveryPetAndSparesCompanions)
{
	int pet = monster_at(py, px + 5, MSTATUS_PET);
	int enemy = monster_at(py, px + 6);
	int companion = monster_at(py + 8, px - 20, MSTATUS_COMPANION);
	ASSERT_TRUE(pet && enemy && companion);
	m_list[pet].hp = 100;
	m_list[enemy].hp = m_list[enemy].maxhp = 30000;
	cast_daemon_spell(20, 0);
	EXPECT_EQ(m_list[pet].r_idx, 0);
	EXPECT_NE(m_list[companion].r_idx, 0);
	// The blast bursts where the pet stood, with half its hit points.
	EXPECT_LT(m_list[enemy].hp, 30000);
	EXPECT_GE(m_list[enemy].hp, 30000 - 50);
}

TEST_F(Daemon, ManesComeOneForEveryFiveLevels)
{
	p_ptr->lev = 14;
	cast_daemon_spell(11, 0);
	EXPECT_EQ(m_cnt, 2);
	for (int i = 1; i < m_max; i++) {
		if (!m_list[i].r_idx) continue;
		EXPECT_EQ(m_list[i].status, MSTATUS_NEUTRAL_P);
	}
}

TEST_F(Daemon, DemonformExtendsTheFormAlreadyWorn)
{
	p_ptr->mimic_form = 2;
	p_ptr->tim_mimic = 100;
	cast_daemon_spell(27, 0);
	EXPECT_GE(p_ptr->tim_mimic, 100 + 16);
	EXPECT_LE(p_ptr->tim_mimic, 100 + 30);
}

TEST_F(Daemon, AnUnknownNumberSaysSo)
{
	cast_daemon_spell(40, 0);
	EXPECT_TRUE(said("未知の悪魔の呪文を唱えた: 40."));
}

} // namespace
