// The Magery spells: their information texts at a few powers, info mode
// acting on nothing, the beam chance, and the casts whose numbers and
// refusals matter.
#include "test_valarin_fixture.h"

#include "core/clock.h"
#include "core/defines.h"
#include "player/player.h"
#include "player/xtra1.h"

namespace {

// Runs the Magery spells through a real test world: each test sets level, power and monsters,
// feeds the keys that the prompts will read, casts by spell number and then checks hit points,
// timers, messages or grids. The tests on information texts go through info() instead and cast
// nothing. Keys must be queued before the cast that reads them, and state that one cast leaves
// behind is reset by hand before the next one is measured.
class Magery : public RealmTest {
  protected:
	// Casts the spell n times at the monster east of the caster and counts
	// the casts that reached the one behind it.
	int beams_past(int spell, int n)
	{
		// Clears earlier monsters, so a second call in the same test finds both grids free.
		wipe_m_list();
		int r = race_with(0);
		int front = enemy(py, px + 2, r, 30000);
		int back = enemy(py, px + 4, r, 30000);
		int through = 0;
		for (int i = 0; i < n; i++) {
			int before = m_list[back].hp;
			// Refilled before each cast so the front monster never dies; once it was gone, a plain
			// bolt would reach the back one and count as a beam.
			m_list[front].hp = 30000;
			feed("6");
			cast_magery_spell(spell, 0);
			if (m_list[back].hp < before) through++;
			m_list[back].hp = 30000;
		}
		return through;
	}
};

TEST_F(Magery, InfoTextsShowTheNumbersOfTheCast)
{
	struct {
		int spell, L, P;
		cptr text;
	} cases[] = {
		{ 0, 1, 0, " 損傷:3d4" },
		{ 0, 30, 2, " 損傷:8d6" },
		{ 1, 1, 5, " 範囲:15" },
		{ 4, 10, 0, "" },
		{ 6, 10, 2, " 効果:18" },
		{ 8, 10, 1, " 損傷:19" },
		{ 9, 10, 2, " 範囲:70" },
		// (L - 5) / 4 truncates toward zero: -1 at level 1, 0 up to level 8.
		{ 12, 1, 0, " 損傷:4d8" },
		{ 12, 8, 0, " 損傷:5d8" },
		{ 12, 13, 0, " 損傷:7d8" },
		{ 14, 9, 1, " 損傷:7d9" },
		{ 15, 10, 0, "" },
		{ 16, 11, 3, " 期間:38+d20" },
		{ 17, 21, 0, " 損傷:13d8" },
		{ 19, 13, 1, " 効果:60" },
		{ 21, 16, 2, " 期間:26+d36" },
		{ 22, 17, 0, " 損傷:8d8" },
		{ 25, 22, 0, " 期間:20+d20" },
		{ 26, 23, 2, " 損傷:48" },
		{ 28, 25, 1, " 損傷:120" },
		{ 29, 25, 1, " 期間:40+d20" }, // a duration under the damage label
		{ 30, 27, 0, " 効果:100" },
		{ 31, 27, 2, " 半径:7" },
		{ 32, 24, 1, " 損傷:28" },
		{ 34, 33, 1, " 損傷:8*117" },
		{ 35, 35, 0, " 損傷:100" },
		{ 36, 35, 3, " 期間:38+d20" },
		{ 37, 36, 2, " 期間:16+d10" },
		{ 38, 40, 0, " 損傷:240" },
		{ 39, 40, 1, " 損傷:8*4*14d11" },
		{ 40, 16, 0, " 半径:5" },
		{ 43, 24, 0, " 損傷:60" },
		{ 44, 30, 0, " 損傷:130" },
		{ 45, 35, 3, "" },
		{ 46, 38, 0, " 損傷:600" },
		{ 48, 10, 1, " 効果:36" },
		{ 50, 18, 2, " 効果:82" },
		{ 56, 32, 1, " 損傷:2*15d8" },
		{ 57, 36, 0, " 損傷:400" },
		{ 58, 39, 0, " 損傷:500" },
		{ 60, 44, 0, " 損傷:8*3*10d10" },
		{ 61, 45, 0, " 損傷:450" },
		{ 62, 47, 1, " 損傷:5*275" },
		{ 63, 49, 0, " 損傷:1200" },
	};
	for (auto &k : cases)
		EXPECT_EQ(info(REALM_MAGERY, k.spell, k.L, k.P), k.text) << "spell " << k.spell << " L " << k.L;
}

TEST_F(Magery, InfoModeNeitherActsNorAsks)
{
	int m = enemy(py, px + 3, race_with(0));
	ASSERT_GT(m, 0);
	p_ptr->chp = 50;
	// No key is fed, so a spell that asked for a direction would have nothing to read. Level 50
	// with power 5 runs over all 64 numbers, 0 to 63.
	for (int s = 0; s < 64; s++) (void)info(REALM_MAGERY, s, 50, 5);
	EXPECT_EQ(hdl_starved, 0);
	EXPECT_TRUE(messages().empty());
	EXPECT_EQ(p_ptr->chp, 50);
	EXPECT_EQ(p_ptr->fast, 0);
	EXPECT_EQ(p_ptr->shield, 0);
	EXPECT_EQ(m_list[m].hp, 20000);
	EXPECT_EQ(m_cnt, 1);
}

TEST_F(Magery, BeamChanceFollowsTheBeamFlag)
{
	// The flag is set on a local copy, which leaves the shared race table unchanged for the last
	// part of the test.
	player_race beam = race_info[0];
	beam.flags1 |= PR1_BEAM;
	spell_ctx c{ REALM_MAGERY, 0, 30, 0, false };
	// Half the level without the flag, 30 / 2 = 15; with it, the level plus 10, so 40.
	EXPECT_EQ(spell_beam_chance(c), 15);
	rp_ptr = &beam;
	EXPECT_EQ(spell_beam_chance(c), 40);

	// With the flag at level 30 Magic Missile beams 30 times in 100 and
	// Fire Bolt, with the full chance, 40.
	p_ptr->lev = 30;
	int missile = beams_past(0, 400);
	int fire = beams_past(17, 400);
	// The expected counts are 120 and 160 of 400. The margin of 40 either way is about four
	// standard deviations, so chance alone rarely fails the test.
	EXPECT_GT(missile, 80);
	EXPECT_LT(missile, 160);
	EXPECT_GT(fire, 120);
	EXPECT_LT(fire, 200);
	// rp_ptr must stop pointing at the local copy before the test returns.
	rp_ptr = &race_info[0];

	// Without it a level-1 caster's bolts never beam.
	p_ptr->lev = 1;
	EXPECT_EQ(beams_past(0, 50), 0);
}

TEST_F(Magery, HasteOnTopOfAHasteAddsSixToTen)
{
	p_ptr->lev = 16;
	cast_magery_spell(21, 0);
	// Power 0 at level 16 gives 20+d36, hence 21 to 56.
	EXPECT_GE(p_ptr->fast, 21);
	EXPECT_LE(p_ptr->fast, 56);
	for (int i = 0; i < 8; i++) {
		// Set back to 10 each round, or the additions would pile up. Power 10 shows that power
		// does not lengthen the extension: 10 + 6 to 10 + 10.
		p_ptr->fast = 10;
		cast_magery_spell(21, 10);
		EXPECT_GE(p_ptr->fast, 16);
		EXPECT_LE(p_ptr->fast, 20);
	}
}

TEST_F(Magery, ElementalShieldRaisesAllFiveResistances)
{
	cast_magery_spell(36, 0);
	for (s16b v : { p_ptr->oppose_acid, p_ptr->oppose_elec, p_ptr->oppose_fire, p_ptr->oppose_cold, p_ptr->oppose_pois }) {
		// At power 0 the duration is 20+d20, so 21 to 40.
		EXPECT_GE(v, 21);
		EXPECT_LE(v, 40);
	}
}

TEST_F(Magery, PyrrhicBlastAlwaysCostsTwoHundred)
{
	p_ptr->mhp = p_ptr->chp = 500;
	p_ptr->lev = 38;
	cast_magery_spell(46, 3);
	EXPECT_EQ(p_ptr->chp, 300);
}

TEST_F(Magery, VolleysGoOutInTheEightDirectionsOnly)
{
	int r = race_with(0);
	int lined[8];
	// The index i moves only when a monster is placed, so skipping 5, the caster's own grid, still
	// fills lined[0] to lined[7].
	for (int d = 1, i = 0; d <= 9; d++)
		if (d != 5) lined[i++] = enemy(py + 3 * ddy[d], px + 3 * ddx[d], r);
	// One down and three across lies on none of the eight lines, so this monster is hurt only if a
	// volley follows the target.
	int target = enemy(py + 1, px + 3, r);
	ASSERT_GT(target, 0);
	target_who = (s16b)target;
	p_ptr->lev = 44;
	for (int spell : { 34, 60 }) {
		cast_magery_spell(spell, 0);
		for (int m : lined) EXPECT_LT(m_list[m].hp, 20000) << spell;
		EXPECT_EQ(m_list[target].hp, 20000) << spell;
		// Healed so that the second spell's damage is not confused with the first's.
		for (int m : lined) m_list[m].hp = 20000;
	}
}

TEST_F(Magery, DoppelgangerRefusesTheCastersGridAndStandsOnFloor)
{
	int r = test_monster_name("Doppleganger");
	ASSERT_GT(r, 0);
	// The space accepts the cursor where it starts, on the caster.
	feed(" ");
	cast_magery_spell(27, 0);
	EXPECT_TRUE(said("ここにはドッペルゲンガーを配置できない！"));
	EXPECT_EQ(m_cnt, 0);

	// A permanent wall to the east makes that grid unfit for the second try.
	cave_set_feat(py, px + 1, FEAT_PERM_SOLID);
	feed("6 ");
	cast_magery_spell(27, 0);
	EXPECT_EQ(m_cnt, 0);

	// The earlier refusal is still logged and would make the check below fail.
	reset_messages();
	feed("4 ");
	cast_magery_spell(27, 0);
	EXPECT_FALSE(said("ここにはドッペルゲンガーを配置できない！"));
	ASSERT_GT(cave[py][px - 1].m_idx, 0);
	EXPECT_EQ(m_list[cave[py][px - 1].m_idx].r_idx, r);
	EXPECT_EQ(m_list[cave[py][px - 1].m_idx].status, MSTATUS_NEUTRAL_P);
}

TEST_F(Magery, ScanMonsterTeachesTheRaceEvenOfAnEgoMonster)
{
	ASSERT_GT(max_re_idx, 1);
	int r = race_with(0);
	int m = enemy(py, px + 1, r);
	m_list[m].ego = 1;
	monster_race *r_ptr = &r_info[r];
	// Wiped first, so the values checked later can only come from the cast.
	r_ptr->r_wake = r_ptr->r_cast_spell = 0;
	r_ptr->r_flags1 = r_ptr->r_flags6 = 0;
	for (byte &b : r_ptr->r_blows) b = 0;

	// An empty grid teaches nothing and says nothing more.
	feed("4");
	cast_magery_spell(24, 0);
	EXPECT_TRUE(said("世界の幾多の生物の伝説を思い出した．．．"));
	EXPECT_FALSE(said("このモンスターに関する知識が深まった。"));
	EXPECT_EQ(r_ptr->r_wake, 0);

	// Drops the direction left by the first cast, so the second takes its own from the fed key.
	command_dir = 0;
	feed("6");
	cast_magery_spell(24, 0);
	EXPECT_TRUE(said("このモンスターに関する知識が深まった。"));
	EXPECT_EQ(r_ptr->r_wake, 255);
	EXPECT_EQ(r_ptr->r_cast_spell, 255);
	EXPECT_EQ(r_ptr->r_flags1, r_ptr->flags1);
	EXPECT_EQ(r_ptr->r_flags6, r_ptr->flags6);
	// Blow slots with neither method nor effect must stay at 0; the used ones go to 255.
	for (int i = 0; i < MONSTER_BLOWS; i++)
		EXPECT_EQ(r_ptr->r_blows[i], r_ptr->blow[i].method || r_ptr->blow[i].effect ? 255 : 0) << i;
}

TEST_F(Magery, AnUnknownNumberIsReported)
{
	cast_magery_spell(70, 0);
	EXPECT_TRUE(said("あなたは不明な魔道の呪文 70 を唱えた。"));
}

} // namespace
