// The Shadow spells: their information texts at a few powers, info mode
// acting on nothing, light absorption, the between gates, the tunnel, the
// ring forging and the spells that cost their caster.
#include "test_valarin_fixture.h"

#include "core/defines.h"
#include "data/levels.h"
#include "data/limits.h"
#include "object/object2.h"
#include "object/pack.h"
#include "player/player.h"
#include "town/quest.h"

namespace {

// Casts Shadow spells on a small level and compares what they leave behind: mana, hit points,
// energy, grids, pack and messages. A test first sets the caster's level and the ground, then
// queues the keys the spell will ask for, and casts last, since the prompts read that queue during
// the cast. The lighting helpers prepare and count lit grids for the light spells, while the ring
// and seed helpers put a known ring in the pack and a known roll in the generator. Player, level
// and generator are globals, so repeated casts inside one test reset what the previous cast
// changed.
class Shadow : public RealmTest {
  protected:
	void TearDown() override
	{
		// The between gate test leaves LF1_NO_TELEPORT set; without this, later tests would run on
		// a level that refuses gates.
		dungeon_flags1 = 0;
		RealmTest::TearDown();
	}
	// Darkens the whole level, then lights the given block of grids.
	static void light_only(int y1, int x1, int y2, int x2)
	{
		// The outer wall is darkened too, so a following lit_grids() counts exactly the block,
		// whose two corners are both included.
		for (int y = 0; y < cur_hgt; y++)
			for (int x = 0; x < cur_wid; x++) cave[y][x].info &= ~CAVE_LIT;
		for (int y = y1; y <= y2; y++)
			for (int x = x1; x <= x2; x++) cave[y][x].info |= CAVE_LIT;
	}
	static int lit_grids(void)
	{
		int n = 0;
		for (int y = 0; y < cur_hgt; y++)
			for (int x = 0; x < cur_wid; x++) n += (cave[y][x].info & CAVE_LIT) ? 1 : 0;
		return n;
	}
	// A seed whose first randint(100) gives the roll.
	static u32b seed_rolling(int roll)
	{
		// Seeds start at 1, which leaves 0 free to mean that none was found. The search uses up
		// the matching roll, so a caller must seed again with the result before casting.
		for (u32b s = 1; s < 100000; s++) {
			Rand_place = 0;
			Rand_state_init(s);
			if (randint(100) == roll) return s;
		}
		return 0;
	}
	static int carry_ring(int sval)
	{
		object_type ring;
		object_prep(&ring, lookup_kind(TV_RING, sval));
		return inven_carry(&ring, FALSE);
	}
};

TEST_F(Shadow, InfoTextsShowTheNumbersOfTheCast)
{
	struct {
		int spell, L, P;
		cptr text;
	} cases[] = {
		{ 0, 1, 0, " 損傷:3d4" },
		{ 1, 1, 0, "" },
		{ 3, 2, 2, " 期間:16+d5" },
		{ 4, 10, 1, " 効果:13" },
		{ 6, 10, 0, " 損傷:8*20" },
		{ 6, 10, 1, " 損傷:8*26" },
		{ 7, 5, 4, " 期間:25+d10" },
		{ 8, 7, 1, " 損傷:16" },
		{ 9, 9, 0, " 損傷:20" },
		{ 13, 20, 1, " 損傷:77" },
		{ 15, 19, 2, " 期間:20+d10" },
		{ 16, 21, 1, " 範囲:200" },
		{ 17, 23, 3, "" },
		{ 18, 25, 1, " 回復:10d9" },
		{ 19, 30, 1, " 損傷:135" },
		{ 20, 30, 2, " 損傷:7d20" },
		{ 23, 34, 3, " 損傷:183" },
		{ 25, 38, 1, " 損傷:245" },
		{ 26, 40, 0, " 損傷:240" },
		{ 28, 45, 0, " 損傷:500*50" },
		{ 28, 45, 1, " 損傷:550*55" },
		{ 29, 47, 3, " 期間:11+d10" },
		{ 30, 48, 2, " 損傷:170" },
		{ 36, 50, 4, " 期間:13+d5" },
		{ 37, 3, 0, " 範囲:10" },
		{ 38, 8, 1, " 損傷:220" },
		{ 40, 25, 0, " 損傷:100" },
		{ 43, 25, 2, " 損傷:120" },
		{ 45, 35, 0, " 損傷:155" },
		{ 47, 45, 0, " 損傷:225" },
		{ 49, 13, 5, " 効果:30" },
		{ 50, 20, 1, " 損傷:341" },
		{ 52, 29, 0, " 効果:40" },
		{ 54, 38, 2, " 期間:90+d20" },
		{ 55, 46, 0, "" },
		{ 57, 32, 0, " 効果:150" },
		{ 58, 34, 0, "" },
		{ 60, 42, 1, " 期間:40+d30" },
		{ 62, 47, 1, " 損傷:799" },
		{ 63, 50, 0, " 大ダメージ" },
	};
	// The comparison is exact, leading space included; an empty text means the spell shows no
	// number.
	for (auto &k : cases)
		EXPECT_EQ(info(REALM_SHADOW, k.spell, k.L, k.P), k.text) << "spell " << k.spell << " P " << k.P;
}

TEST_F(Shadow, InfoModeNeitherActsNorAsks)
{
	int m = enemy(py, px + 3, race_with(0));
	ASSERT_GT(m, 0);
	p_ptr->chp = 50;
	p_ptr->csp = 7;
	int lit = lit_grids();
	// No keys are queued here, so a spell that prompted in info mode would be caught by the
	// starved count below.
	for (int s = 0; s < 64; s++) (void)info(REALM_SHADOW, s, 50, 5);
	EXPECT_EQ(hdl_starved, 0);
	EXPECT_TRUE(messages().empty());
	EXPECT_EQ(p_ptr->chp, 50);
	EXPECT_EQ(p_ptr->csp, 7);
	EXPECT_EQ(lit_grids(), lit);
	EXPECT_FALSE(p_ptr->leaving);
	EXPECT_EQ(cave[py][px].feat, FEAT_FLOOR);
	EXPECT_EQ(m_list[m].hp, 20000);
	EXPECT_EQ(m_cnt, 1);

	// The ring forging draws its roll before the info test.
	Rand_place = 0;
	// Notes the draw that follows one randint(100), then replays the same seed with the info call
	// in its place. Equal draws mean that the call took exactly that one roll.
	Rand_state_init(3);
	(void)randint(100);
	s32b next = Rand_div(1000);
	Rand_place = 0;
	Rand_state_init(3);
	(void)info(REALM_SHADOW, 58, 34, 0);
	EXPECT_EQ(Rand_div(1000), next);
}

TEST_F(Shadow, AbsorbLightTurnsLitGridsIntoMana)
{
	p_ptr->msp = 1000;
	p_ptr->csp = 0;

	// Nothing lit within reach: no mana, and both messages all the same.
	light_only(1, 1, 2, 2);
	cast_shadow_spell(17, 5);
	EXPECT_EQ(p_ptr->csp, 0);
	EXPECT_TRUE(said("周囲の光を吸収した…。光は魔力へ変わった！"));
	EXPECT_TRUE(said("頭がはっきりした。"));
	EXPECT_EQ(lit_grids(), 4);

	// Forty lit grids at power 5 give 400, and the grids go dark.
	light_only(py - 2, px - 4, py + 1, px + 5);
	// A marker: the fraction survives while the mana stays below its maximum, and is cleared once
	// the maximum cuts it off, as the next cast checks.
	p_ptr->csp_frac = 7;
	p_ptr->redraw = 0;
	cast_shadow_spell(17, 5);
	// 4 rows by 10 columns are 40 grids, at 10 mana each for power 5.
	EXPECT_EQ(p_ptr->csp, 400);
	EXPECT_EQ(p_ptr->csp_frac, 7);
	EXPECT_TRUE(p_ptr->redraw & PR_MANA);
	EXPECT_EQ(lit_grids(), 0);

	// Above the maximum the mana stops there.
	p_ptr->msp = 300;
	p_ptr->csp = 0;
	light_only(py - 2, px - 4, py + 1, px + 5);
	cast_shadow_spell(17, 5);
	EXPECT_EQ(p_ptr->csp, 300);
	EXPECT_EQ(p_ptr->csp_frac, 0);

	// Grids at distance 7 and on the outer wall keep their light.
	py = 3;
	// Row 0 lies 3 rows from the caster, so its 13 grids stay lit for being outer wall, not for
	// distance. With the two grids added below 15 are lit, and only the one at distance 6 goes
	// dark, leaving 14.
	light_only(0, px - 6, 0, px + 6);
	cave[py][px + 6].info |= CAVE_LIT;
	cave[py][px + 7].info |= CAVE_LIT;
	cast_shadow_spell(17, 0);
	EXPECT_EQ(lit_grids(), 14);
	EXPECT_FALSE(cave[py][px + 6].info & CAVE_LIT);
}

TEST_F(Shadow, ConcentrateLightWastesTheLightWhenTheAimIsCancelled)
{
	int m = enemy(py, px + 8, race_with(0));
	p_ptr->lev = 34;
	light_only(py - 1, px - 1, py + 1, px + 1);
	feed("\x1b");
	cast_shadow_spell(53, 0);
	// The light is absorbed before the direction is asked for, so Escape loses it without a bolt.
	EXPECT_EQ(lit_grids(), 0);
	EXPECT_FALSE(said("周囲の光を吸収した…。光は強力な矢となって放たれた！"));

	light_only(py - 1, px - 1, py + 1, px + 1);
	// Clears any direction already set, so that the queued 6 does the aiming.
	command_dir = 0;
	feed("6");
	cast_shadow_spell(53, 0);
	EXPECT_TRUE(said("周囲の光を吸収した…。光は強力な矢となって放たれた！"));
	EXPECT_LT(m_list[m].hp, 20000);
}

TEST_F(Shadow, BetweenJumpLinksTwoGates)
{
	// At level 1 a jump always goes astray (Rand_div(0) is 0): the far gate
	// lands at random, and the jump costs 100 more energy.
	p_ptr->lev = 1;
	p_ptr->energy = 100;
	int y0 = py, x0 = px;
	// Three steps east and a space to accept: the target is px + 3.
	feed("666 ");
	cast_shadow_spell(41, 0);
	EXPECT_TRUE(said("間隙を正しく抜け出せなかった!"));
	// The level is added and 60 taken, then 100 more for going astray: 100 + 1 - 60 - 100 = -59.
	EXPECT_EQ(p_ptr->energy, 100 + 1 - 60 - 100);
	EXPECT_EQ(py, y0);
	EXPECT_EQ(px, x0);
	ASSERT_EQ(cave[py][px].feat, FEAT_BETWEEN);
	// A gate's special holds its partner's position as y * 256 + x.
	int gy = cave[py][px].special / 256, gx = cave[py][px].special % 256;
	EXPECT_FALSE(gy == py && gx == px);
	EXPECT_EQ(cave[gy][gx].feat, FEAT_BETWEEN);
	EXPECT_EQ(cave[gy][gx].special, py * 256 + px);

	// A strong caster's gate opens where it was asked for.
	cave_set_feat(py, px, FEAT_FLOOR);
	cave_set_feat(gy, gx, FEAT_FLOOR);
	p_ptr->lev = 50;
	p_ptr->energy = 100;
	reset_messages();
	feed("666 ");
	cast_shadow_spell(41, 0);
	EXPECT_FALSE(said("間隙を正しく抜け出せなかった!"));
	// 100 + 50 - 60, with no penalty.
	EXPECT_EQ(p_ptr->energy, 90);
	EXPECT_EQ(cave[py][px + 3].feat, FEAT_BETWEEN);
	EXPECT_EQ(cave[py][px].special, py * 256 + px + 3);

	// Levels that bar teleportation refuse the gates.
	cave_set_feat(py, px, FEAT_FLOOR);
	dungeon_flags1 = LF1_NO_TELEPORT;
	cast_shadow_spell(41, 0);
	EXPECT_TRUE(said("特別な階では不可能です！"));
	EXPECT_EQ(cave[py][px].feat, FEAT_FLOOR);
	// The refusal comes before any energy is charged.
	EXPECT_EQ(p_ptr->energy, 90);
}

TEST_F(Shadow, BetweenJumpWithNowhereToLandMakesNoGate)
{
	// Only the caster's grid stays open, so neither the chosen grid nor a random one can take the
	// far gate. The near gate must then not appear either, though the energy is still spent.
	for (int y = 1; y < cur_hgt - 1; y++)
		for (int x = 1; x < cur_wid - 1; x++)
			if (y != py || x != px) cave_set_feat(y, x, FEAT_PERM_SOLID);
	p_ptr->lev = 1;
	p_ptr->energy = 100;
	feed("666 ");
	cast_shadow_spell(41, 0);
	EXPECT_TRUE(said("間隙を正しく抜け出せなかった!"));
	EXPECT_EQ(p_ptr->energy, 100 + 1 - 60 - 100);
	EXPECT_EQ(cave[py][px].feat, FEAT_FLOOR);
	EXPECT_EQ(cave[py][px + 3].feat, FEAT_PERM_SOLID);
}

TEST_F(Shadow, TunnelKeepsToTheRangeItShows)
{
	const dungeon_kind *d_ptr = &d_info[dungeon_type];
	// Ten levels below the top, the lower bound is dun_level - 5 and not the dungeon's minimum;
	// the upper one may still be cut by maxdepth.
	dun_level = (s16b)(d_ptr->mindepth + 10);
	int low = MAX(dun_level - 5, d_ptr->mindepth);
	int high = MIN(dun_level + 5, d_ptr->maxdepth);

	feed("\x1b");
	cast_shadow_spell(55, 0);
	EXPECT_FALSE(p_ptr->leaving);

	// Too deep and too shallow answers are pulled to the nearest bound; a bare Return accepts the
	// default, the current level.
	struct {
		cptr keys;
		int depth;
	} cases[] = { { "999\r", high }, { "-3\r", low }, { "\r", dun_level } };
	s16b from = dun_level;
	for (auto &k : cases) {
		dun_level = from;
		p_ptr->leaving = FALSE;
		// Planted so the cast has something to clear: the quest number must move to leaving_quest,
		// and the arena flag must drop.
		p_ptr->inside_quest = 3;
		p_ptr->in_arena = 1;
		reset_messages();
		feed(k.keys);
		cast_shadow_spell(55, 0);
		EXPECT_TRUE(p_ptr->leaving) << k.keys;
		EXPECT_EQ(dun_level, k.depth) << k.keys;
		std::string opened = std::string("影のトンネルが ") + std::to_string(k.depth) + " 階へ開いた。";
		EXPECT_TRUE(said(opened.c_str())) << k.keys;
		EXPECT_EQ(leaving_quest, 3);
		EXPECT_EQ(p_ptr->inside_quest, 0);
		EXPECT_EQ(p_ptr->in_arena, 0);
	}
	p_ptr->leaving = FALSE;
}

TEST_F(Shadow, CreateMinorRingForgesAPlainBandByTheRoll)
{
	struct {
		int roll, sval;
	} cases[] = { { 1, 4 }, { 78, 49 }, { 79, 53 }, { 99, 51 }, { 100, 51 } };
	for (auto &k : cases) {
		// With an empty pack the ring lands in slot 0, which is the item the key "a" picks.
		inv.assign(INVEN_TOTAL, object_type{});
		inven_cnt = 0;
		ASSERT_EQ(carry_ring(50), 0);
		u32b s = seed_rolling(k.roll);
		ASSERT_NE(s, 0u);
		// seed_rolling() has already consumed the roll it tested, so the state is rebuilt to make
		// it the first draw of the cast.
		Rand_place = 0;
		Rand_state_init(s);
		command_see = command_wrk = 0;
		feed("a");
		cast_shadow_spell(58, 0);
		EXPECT_EQ(inventory[0].sval, k.sval) << k.roll;
		// The kind index has to follow the new sval, or the ring would keep the plain band's kind.
		EXPECT_EQ(inventory[0].k_idx, lookup_kind(TV_RING, k.sval)) << k.roll;
	}

	// Only a plain band will do.
	inv.assign(INVEN_TOTAL, object_type{});
	inven_cnt = 0;
	carry_ring(4);
	command_see = command_wrk = 0;
	feed("a");
	cast_shadow_spell(58, 0);
	EXPECT_TRUE(said("無の指輪を使わなければならない。"));
	EXPECT_EQ(inventory[0].sval, 4);
}

TEST_F(Shadow, SpellsThatCostTheirCaster)
{
	p_ptr->mhp = p_ptr->chp = 500;
	p_ptr->lev = 28;
	cast_shadow_spell(19, 0);
	// A flat cost of 60 hit points.
	EXPECT_EQ(p_ptr->chp, 440);

	p_ptr->lev = 47;
	// This cost is random, 51 to 100 hit points, so it is sampled six times from a full 500.
	for (int i = 0; i < 6; i++) {
		p_ptr->chp = 500;
		command_dir = 0;
		feed("6");
		cast_shadow_spell(62, 0);
		EXPECT_GE(p_ptr->chp, 400);
		EXPECT_LE(p_ptr->chp, 449);
	}
}

TEST_F(Shadow, RingSpellsNameTheRingsTheyNeed)
{
	// Set first to show that the refused spell 59 cures nothing; spell 60 then lifts it without
	// any ring.
	p_ptr->black_breath = TRUE;
	cast_shadow_spell(59, 0);
	EXPECT_TRUE(said("この呪文を使うには三つの力の指輪(ナルヤ,ネンヤ,ヴィルヤ)を身につけていなければならない。"));
	EXPECT_TRUE(p_ptr->black_breath);
	cast_shadow_spell(63, 0);
	EXPECT_TRUE(said("この呪文を使うには一つの指輪である力の指輪を身につけていなければならない。"));

	// The ward against the undead lifts the black breath.
	cast_shadow_spell(60, 0);
	EXPECT_TRUE(said("黒い息から癒された！"));
	EXPECT_FALSE(p_ptr->black_breath);
	EXPECT_GE(p_ptr->protundead, 21);
	EXPECT_LE(p_ptr->protundead, 50);
}

TEST_F(Shadow, ShadowRainFallsAllOverTheLevel)
{
	// Far off both axes, and no direction is queued: the rain must reach the monster without
	// aiming.
	int m = enemy(py + 5, px + 20, race_with(0));
	p_ptr->lev = 45;
	cast_shadow_spell(28, 0);
	EXPECT_LT(m_list[m].hp, 20000);
}

TEST_F(Shadow, AnUnknownNumberIsReported)
{
	// -1 lies outside the spell numbers 0 to 63 and is repeated in the message as given.
	cast_shadow_spell(-1, 0);
	EXPECT_TRUE(said("あなたは不明な影の呪文 -1 を唱えた。"));
}

} // namespace
