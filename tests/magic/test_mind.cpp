// The class power menu and the mind powers: the menu cell by cell with its
// descriptions, the failure chance, paying with mana not there, cancelled
// prompts, the information texts, the effects, the displacement gate, the
// backlash, and the rows of the spell sub-window.
#include "power_fixture.h"

#include "core/z-rand.h"
#include "core/z-term.h"
#include "data/levels.h"
#include "core/option.h"

namespace {

class Mind : public PowerTest {
  public:
	void SetUp() override
	{
		PowerTest::SetUp();
		mentalist();
	}

	// A mentalist whose wisdom makes every roll (index 37: no failure at
	// all), or the index given.
	static void mentalist(int ind = 37)
	{
		cp_ptr = class_named("Mentalist");
		ASSERT_NE(cp_ptr, nullptr);
		ASSERT_EQ(cp_ptr->magic_key, 2);
		ASSERT_EQ(cp_ptr->spell_stat, A_WIS);
		p_ptr->stat_ind[A_WIS] = (s16b)ind;
	}

	static void feed_waiting(cptr keys)
	{
		for (cptr k = keys; *k; k++) {
			hdl_feed_pause(1);
			hdl_feed_key((byte)*k);
		}
	}

	static std::string waits_row(size_t wait, int y)
	{
		auto &w = hdl_waits();
		if (wait >= w.size() || y >= (int)w[wait].size()) return "";
		return rtrim_cells(w[wait][y]);
	}

	static std::string pad(int n) { return std::string(n, ' '); }

	static std::string info(int power, int lev)
	{
		p_ptr->lev = (s16b)lev;
		char buf[MAGIC_POWER_INFO_LEN];
		mindcraft_info(buf, power);
		return buf;
	}

	// Uses a mind power with the keys; the menu's letter comes first.
	static void mind(int power, cptr keys = "")
	{
		std::string k(1, (char)('a' + power));
		k += keys;
		run(do_cmd_mindcraft, k.c_str());
	}
};

TEST_F(Mind, AtLevelOneTheMenuOffersOneRowAndItsDescription)
{
	// adj_mag_stat 3, adj_mag_fail 5.
	mentalist(18);
	p_ptr->lev = 1;
	always_show_list = FALSE;
	ring_bell = TRUE;
	int bells = hdl_noise;
	feed_waiting("bA\x1b*\x1b");
	int sn = 7;
	EXPECT_FALSE(get_magic_power(&sn, mindcraft_powers, MINDCRAFT_POWERS, mindcraft_info));
	EXPECT_EQ(sn, -1);
	cptr prompt = "(能力 a-a, '*'で一覧, ESC, A-A=情報) どの能力を使いますか？";
	EXPECT_EQ(waits_row(0, 0), prompt);
	EXPECT_EQ(hdl_noise, bells + 1) << "b is past the one row";
	// "A" shows the description in light blue, then the prompt comes back.
	EXPECT_EQ(waits_row(2, 1), "モンスター、罠、周囲の地形を感知する。高レベルでは周囲を明るくする。");
	EXPECT_EQ(waits_row(3, 0), prompt);
	EXPECT_EQ(waits_row(3, 1), "");
}

TEST_F(Mind, TheListShowsNameLevelManaChanceAndInformation)
{
	// adj_mag_stat 3, adj_mag_fail 5.
	mentalist(18);
	p_ptr->lev = 3;
	always_show_list = TRUE;
	feed_waiting("\x1b");
	int sn;
	EXPECT_FALSE(get_magic_power(&sn, mindcraft_powers, MINDCRAFT_POWERS, mindcraft_info));
	EXPECT_EQ(waits_row(0, 0), "(能力 a-c, '*'で一覧, ESC, A-C=情報) どの能力を使いますか？");
	EXPECT_EQ(waits_row(0, 1), "");
	EXPECT_EQ(waits_row(0, 2), pad(25) + "名前" + pad(26) + "Lv   MP 失率 効果");
	// Chance 15 - 3 x 2 levels - 3 x (3 - 1) = 5.
	EXPECT_EQ(waits_row(0, 3), pad(20) + "  a) 霊視" + pad(26) + " 1    1   5%");
	EXPECT_EQ(waits_row(0, 4), pad(20) + "  b) 神経攻撃" + pad(22) + " 2    1  11% 損傷:3d3");
	EXPECT_EQ(waits_row(0, 5), pad(20) + "  c) 小転移" + pad(24) + " 3    2  19% 範囲:10");
	EXPECT_EQ(waits_row(0, 6), "");
	EXPECT_EQ(character_icky, 0);
}

TEST_F(Mind, TheChanceHasAFloorByTheStatAndStunAddsToIt)
{
	// adj_mag_stat 3, adj_mag_fail 5.
	mentalist(18);
	const magic_power *mimic0 = &mimic_powers[0];
	p_ptr->lev = 30;
	EXPECT_EQ(magic_power_chance(mimic0), 5);
	p_ptr->stun = 10;
	EXPECT_EQ(magic_power_chance(mimic0), 20);
	p_ptr->stun = 51;
	EXPECT_EQ(magic_power_chance(mimic0), 30);
	// Mana short adds 5 a point, up to 95.
	p_ptr->stun = 0;
	p_ptr->lev = 28;
	p_ptr->csp = 10;
	EXPECT_EQ(magic_power_chance(&mindcraft_powers[11]), 45 - 6 + 50);
	p_ptr->csp = 0;
	EXPECT_EQ(magic_power_chance(&mindcraft_powers[11]), 95);
}

TEST_F(Mind, PowerWithoutTheManaKnocksTheCasterOut)
{
	for (int i = 0; i < 20; i++) {
		fresh();
		mentalist();
		p_ptr->csp = 3;
		p_ptr->paralyzed = 0;
		// Mind Wave costs 10 mana.
		mind(8, "y");
		EXPECT_EQ(p_ptr->csp, 0);
		EXPECT_GE(p_ptr->paralyzed, 1);
		EXPECT_LE(p_ptr->paralyzed, 36);
		EXPECT_EQ(energy_use, 100);
		EXPECT_TRUE(said("精神を集中しすぎて気を失ってしまった！"));
	}
	// Refusing to try costs nothing.
	fresh();
	mentalist();
	p_ptr->csp = 3;
	mind(8, "n");
	EXPECT_EQ(p_ptr->csp, 3);
	EXPECT_EQ(energy_use, 0);
	EXPECT_TRUE(said("ＭＰが足りません。"));
}

TEST_F(Mind, RefusalsAndACancelledDirectionCostNothing)
{
	mind(1, "\x1b");
	EXPECT_EQ(p_ptr->csp, 100);
	EXPECT_EQ(energy_use, 0);
	p_ptr->confused = 5;
	run(do_cmd_mindcraft);
	EXPECT_EQ(last_message(), "混乱していて魔法が使えない。");
	p_ptr->confused = 0;
	p_ptr->antimagic = 1;
	run(do_cmd_mindcraft);
	EXPECT_EQ(last_message(), "反魔法フィールドの中ではあらゆる魔法が使えない。");
	EXPECT_EQ(p_ptr->csp, 100);
}

TEST_F(Mind, InformationTextsFollowTheLevel)
{
	const struct {
		int power, lev;
		cptr want;
	} cases[] = {
		{ 0, 30, "" },
		{ 1, 30, " 損傷:10d5" },
		{ 2, 24, " 範囲:10" },
		{ 2, 25, " 範囲:27" },
		{ 3, 30, " 範囲:150" },
		{ 4, 30, "" },
		{ 5, 30, " 損傷:14d8" },
		{ 6, 30, " 期間:30" },
		{ 7, 30, "" },
		{ 8, 30, " 損傷:90" },
		{ 9, 30, " 期間:11-45" },
		{ 10, 30, " 損傷:15d6" },
		{ 11, 39, " 損傷:117" },
		{ 11, 40, " 損傷:160" },
	};
	for (auto &k : cases) EXPECT_EQ(info(k.power, k.lev), k.want) << k.power << " at " << k.lev;
}

TEST_F(Mind, PrecognitionSeesAllAndListensAtThirtyButNotAtForty)
{
	mind(0);
	EXPECT_EQ(p_ptr->tim_esp, 30);
	EXPECT_EQ(energy_use, 100);
	EXPECT_EQ(p_ptr->csp, 99);
	fresh();
	mentalist();
	p_ptr->lev = 40;
	mind(0);
	EXPECT_EQ(p_ptr->tim_esp, 0);
	EXPECT_TRUE(said("安全な気がする。"));
}

TEST_F(Mind, NeuralBlastAtFiftyIsAlwaysABeam)
{
	for (int i = 0; i < 100; i++) {
		fresh();
		Rand_state_init((u32b)i + 1);
		mentalist();
		p_ptr->lev = 50;
		int near = monster_at(10, 32), far = monster_at(10, 34);
		mind(1, "6");
		EXPECT_TRUE(hurt(near));
		EXPECT_TRUE(hurt(far)) << "a ball would stop at the first";
	}
}

TEST_F(Mind, PsychicDrainBelowThirtyFiveBurstsOnTheTargetAlone)
{
	p_ptr->lev = 34;
	int target = monster_at(10, 34), beside = monster_at(11, 35);
	mind(10, "6");
	EXPECT_TRUE(hurt(target));
	EXPECT_FALSE(hurt(beside));
}

TEST_F(Mind, TheDisplacementGateLinksTheChosenGridOrANearOneWhenOutOfReach)
{
	// In reach (3 x 0 + 2 + 30 = 32): the gate links the two grids.
	mind(2, "66666 ");
	EXPECT_EQ(cave[10][30].feat, FEAT_BETWEEN);
	EXPECT_EQ(cave[10][35].feat, FEAT_BETWEEN);
	EXPECT_EQ(cave[10][30].special, 10 * 256 + 35);
	EXPECT_EQ(cave[10][35].special, 10 * 256 + 30);
	EXPECT_EQ(p_ptr->energy, -30);
	EXPECT_TRUE(py == 10 && px == 30) << "the player is not moved";

	// Out of reach: a random grid near the player instead.
	fresh();
	mentalist();
	mind(2, (std::string(34, '6') + " ").c_str());
	EXPECT_TRUE(said("間隙を正しく抜け出せなかった!"));
	EXPECT_EQ(p_ptr->energy, -130);
	EXPECT_NE(cave[10][64].feat, FEAT_BETWEEN);
	int s = cave[10][30].special;
	int y = s / 256, x = s % 256;
	EXPECT_EQ(cave[10][30].feat, FEAT_BETWEEN);
	EXPECT_EQ(cave[y][x].feat, FEAT_BETWEEN);
	EXPECT_LE(distance(y, x, 10, 30), 20);
	EXPECT_EQ(cave[y][x].special, 10 * 256 + 30);

	// Not on a level that forbids it, which still takes the mana and the turn.
	fresh();
	mentalist();
	dungeon_flags1 = LF1_NO_TELEPORT;
	mind(2);
	dungeon_flags1 = 0;
	EXPECT_EQ(last_message(), "特別な階では不可能です！");
	EXPECT_EQ(p_ptr->csp, 98);
	EXPECT_EQ(energy_use, 100);
	// Below level 25 it is a short teleport.
	fresh();
	mentalist();
	p_ptr->lev = 24;
	mind(2);
	EXPECT_TRUE(px != 30 || py != 10);
	EXPECT_EQ(cave[10][30].feat, FEAT_FLOOR);
}

TEST_F(Mind, TheReleasedPowerHurtsThePlayerAndEveryMonsterNearIncludingTheFirstSlot)
{
	// Failures are made likely: the row's level, a stun, no wisdom.
	bool released = false;
	for (int i = 0; i < 600 && !released; i++) {
		fresh();
		mentalist(0);
		p_ptr->lev = 28;
		p_ptr->stun = 60;
		int first = monster_at(10, 31);
		ASSERT_EQ(first, 1);
		mind(11);
		if (!said("精神の力が制御できない氾流となって解放された！")) continue;
		released = true;
		EXPECT_LT(p_ptr->chp, 500) << "the player is hit";
		EXPECT_TRUE(hurt(first)) << "the monster in the first slot is no source, and is hit too";
		// 100 - 28 x 2, then the row's 20.
		EXPECT_EQ(p_ptr->csp, 100 - 56 - 20);
	}
	EXPECT_TRUE(released);
}

TEST_F(Mind, TheSpellWindowListsTheRowsOpenAtThisLevel)
{
	// adj_mag_stat 3, adj_mag_fail 5.
	mentalist(18);
	p_ptr->lev = 2;
	p_ptr->csp = 0;
	Term_clear();
	display_mind_powers();
	EXPECT_EQ(row(1), pad(6) + "名前" + pad(26) + "Lv   MP 失率 効果");
	// Chance 15 - 3 - 6 + 5 for the missing mana point: 11, the row orange.
	EXPECT_EQ(row(2), std::string("   a) 霊視") + pad(26) + " 1    1  11%");
	EXPECT_EQ(attr(1, 2), TERM_ORANGE);
	EXPECT_EQ(row(3), std::string("   b) 神経攻撃") + pad(22) + " 2    1  19% 損傷:3d3");
	EXPECT_EQ(row(4), "");
	english_others = TRUE;
	p_ptr->csp = 5;
	Term_clear();
	display_mind_powers();
	EXPECT_EQ(row(2), std::string("   a) Precognition") + pad(18) + " 1    1   6%");
	EXPECT_EQ(attr(1, 2), TERM_WHITE);
	english_others = FALSE;
}

} // namespace
