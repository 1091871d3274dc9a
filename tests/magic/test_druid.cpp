// The Druidic realm: its texts, the ongoing actions the world update runs
// (mana path, absorbing, winds), the drained level, the land shaping, the
// tunnel, the dive and the flooded level.
#include "realm_cast_fixture.h"

#include "core/clock.h"
#include "game/dungeon-world.h"
#include "map/generate.h"

namespace {

class Druid : public RealmCast {
  protected:
	void SetUp() override
	{
		RealmCast::SetUp();
		p_ptr->realm1 = REALM_DRUID;
		set_mana(0);
		realm_info[REALM_DRUID][0].mana = 5;
	}

	void TearDown() override
	{
		realm_info[REALM_DRUID][0] = {};
		RealmCast::TearDown();
	}

	static void set_mana(int m)
	{
		for (int y = 0; y < cur_hgt; y++)
			for (int x = 0; x < cur_wid; x++) cave[y][x].mana = (byte)m;
	}

	static s32b &special() { return p_ptr->class_extra[CLASS_EXTRA_SUSTAINED]; }
	static s32b &word() { return p_ptr->class_extra[CLASS_EXTRA_SUSTAINED_ARG]; }
	static s32b &drained() { return p_ptr->class_extra[CLASS_EXTRA_LEVEL_MANA]; }

	// A mana path or wind of the amount, the absorbing answered by yes_no.
	static void start(int spell, int amount, cptr yes_no)
	{
		command_arg = (s16b)amount;
		feed(yes_no);
		cast_druid_spell(spell, 0);
	}
};

TEST_F(Druid, InfoTextsShowTheNumbersTheirCastsUse)
{
	const struct {
		int spell, P;
		cptr want;
	} cases[] = {
		{ 0, 10, " 範囲:30" },
		{ 2, 10, " 損傷:9d14" },
		{ 3, 10, "" },
		{ 7, 10, " 期間:40+d10" },
		{ 8, 10, " 期間:60+d15" },
		{ 19, 10, " 損傷:110" },
		{ 22, 10, " 期間:10+d5" },
		{ 23, 10, " 損傷:16d16" },
		{ 28, 10, " 回復:900" },
		{ 33, 10, " 損傷:45d20+60" },
		{ 37, 10, " 損傷:5*16d18" },
		{ 38, 10, " 期間:80+d10" },
		{ 39, 10, " 損傷:0" }, // no grid holds 60 mana
	};
	for (auto &k : cases) EXPECT_EQ(info(REALM_DRUID, k.spell, 30, k.P), k.want) << "spell " << k.spell;

	// Each grid gives a sixtieth of its mana; the shot stops at 5000.
	set_mana(120);
	long total = 2L * cur_hgt * cur_wid;
	EXPECT_EQ(info(REALM_DRUID, 39, 30, 0), " 損傷:" + std::to_string(total));
	EXPECT_EQ(info(REALM_DRUID, 39, 30, 10), " 損傷:5000");
	EXPECT_EQ(drained(), 0);
}

TEST_F(Druid, TheManaPathLaysManaCapsTheSpeedAndStopsWhenManaRunsOut)
{
	start(3, 10, "n");
	EXPECT_EQ(special(), 1);
	EXPECT_EQ(word(), 10);
	EXPECT_TRUE(said("霊脈を敷き始めた。"));

	p_ptr->lightspeed = 50;
	p_ptr->update |= PU_BONUS;
	update_stuff();
	EXPECT_EQ(p_ptr->pspeed, 110);

	cave[py][px].mana = 250;
	gere_class_special();
	EXPECT_EQ(p_ptr->csp, 90);
	EXPECT_EQ(cave[py][px].mana, 255);

	// Absorbing first: a fiftieth of the grid comes back, the grid holds
	// the amount.
	special() = 0;
	start(3, 10, "y");
	EXPECT_EQ(word(), 10 + DRUID_ABSORB_FIRST);
	cave[py][px].mana = 200;
	gere_class_special();
	EXPECT_EQ(p_ptr->csp, 84);
	EXPECT_EQ(cave[py][px].mana, 10);

	p_ptr->csp = 9;
	word() |= DRUID_FLOOD;
	gere_class_special();
	EXPECT_EQ(special(), 0);
	EXPECT_EQ(word(), DRUID_FLOOD); // a flood asked for still comes
	EXPECT_TRUE(said("霊脈を敷くのを中止した。"));
	update_stuff();
	EXPECT_GT(p_ptr->pspeed, 110);

	// A cancelled amount changes nothing.
	start(3, 0, "");
	EXPECT_EQ(special(), 0);
}

// The amount has a byte of its own: an amount of 2 or 6 is no flood and no
// rune.
TEST_F(Druid, NoAmountReadsAsAFlag)
{
	start(3, 6, "n");
	EXPECT_EQ(word(), 6);
	druid_flood_floors();
	EXPECT_NE(floor_type[0], FEAT_DEEP_WATER);

	cast_druid_spell(1, 0); // absorbing takes over with the settings kept
	EXPECT_EQ(special(), 2);
	EXPECT_EQ(word(), 6);
	p_ptr->csp = 0;
	cave[py][px].mana = 200;
	gere_class_special();
	EXPECT_EQ(p_ptr->csp, 10); // a twentieth: the plain rate
	EXPECT_EQ(cave[py][px].mana, 0);
}

TEST_F(Druid, AbsorbingTogglesAndTheRuneDoublesTheRate)
{
	cast_druid_spell(1, 0);
	EXPECT_EQ(special(), 2);
	cast_druid_spell(1, 0);
	EXPECT_EQ(special(), 0);
	EXPECT_TRUE(said("大地の霊気を吸収するのを止めた。"));

	cast_druid_spell(36, 0);
	EXPECT_EQ(special(), 2);
	p_ptr->csp = 0;
	cave[py][px].mana = 200;
	gere_class_special();
	EXPECT_EQ(p_ptr->csp, 20);

	// Never past the maximum.
	p_ptr->csp = 99;
	cave[py][px].mana = 200;
	gere_class_special();
	EXPECT_EQ(p_ptr->csp, 100);
}

TEST_F(Druid, WindsBlowUntilTheManaRunsOut)
{
	// Taking over from a mana path lifts its cap on the speed.
	start(3, 10, "n");
	p_ptr->update = 0;
	start(16, 30, "n");
	EXPECT_EQ(special(), 3);
	EXPECT_TRUE(p_ptr->update & PU_BONUS);
	EXPECT_EQ(word(), 30);
	gere_class_special();
	EXPECT_EQ(p_ptr->csp, 70);
	p_ptr->csp = 20;
	gere_class_special();
	EXPECT_EQ(special(), 0);
	EXPECT_TRUE(said("吹き渡る魔力の風を止めた。"));
}

TEST_F(Druid, ADrainedLevelRefusesEverySpellThatNeedsItsMana)
{
	drained() = 1;
	const int refused[] = { 0, 3, 13, 14, 16, 34, 36, 39 };
	command_dir = 6;
	for (int spell : refused) {
		reset_messages();
		cast_druid_spell(spell, 0);
		EXPECT_TRUE(said("この階の魔力はすでに枯渇している!")) << spell;
		EXPECT_EQ(special(), 0) << spell;
	}
	reset_messages();
	feed("y");
	cast_druid_spell(23, 0); // along the path
	EXPECT_TRUE(said("この階の魔力はすでに枯渇している!"));

	// Absorbing does not need the level's mana.
	reset_messages();
	cast_druid_spell(1, 0);
	EXPECT_FALSE(said("この階の魔力はすでに枯渇している!"));
	EXPECT_EQ(special(), 2);
}

TEST_F(Druid, DrainLevelManaDrainsEvenWhenTheDirectionIsCancelled)
{
	feed("\033");
	cast_druid_spell(39, 0);
	EXPECT_EQ(drained(), 1);
}

TEST_F(Druid, LandShapingSparesThePlayerAndPoorGrids)
{
	set_mana(25);
	cave[py][px + 1].mana = 19;
	p_ptr->lev = 24;
	cast_druid_spell(4, 0); // radius 0 + 24/25 + 2
	EXPECT_EQ(cave[py][px].feat, FEAT_FLOOR);
	EXPECT_EQ(cave[py][px + 1].feat, FEAT_FLOOR);
	EXPECT_EQ(cave[py][px + 2].feat, FEAT_TREES);
	EXPECT_EQ(cave[py][px + 2].mana, 5);
	EXPECT_EQ(cave[py - 2][px - 1].feat, FEAT_TREES);
	EXPECT_EQ(cave[py][px + 3].feat, FEAT_FLOOR);
	EXPECT_EQ(cave[py - 2][px - 2].feat, FEAT_FLOOR); // distance 3
}

TEST_F(Druid, FloodLeavesShallowWaterOnTheRingOutside)
{
	set_mana(25);
	p_ptr->lev = 24;
	cast_druid_spell(26, 0); // radius 3
	EXPECT_EQ(cave[py][px + 3].feat, FEAT_DEEP_WATER);
	EXPECT_EQ(cave[py][px + 4].feat, FEAT_SHAL_WATER);
	EXPECT_EQ(cave[py][px + 5].feat, FEAT_FLOOR);
	EXPECT_EQ(cave[py][px].feat, FEAT_FLOOR);
}

TEST_F(Druid, TheTunnelTakesAnExactAmountAndCapsTheManaGained)
{
	// Only one grid holds no mana: asked for exactly 0, the tunnel opens there.
	set_mana(50);
	cave[py + 3][px + 4].mana = 0;
	// 0 typed: a quantity of 0 is not taken from command_arg. Each key
	// waits, so the screen of each question is kept.
	for (char k : std::string("\b0\ry")) {
		hdl_feed_pause(1);
		hdl_feed_key((byte)k);
	}
	reset_messages();
	cast_druid_spell(0, 0);
	EXPECT_EQ(py, 13);
	EXPECT_EQ(px, 34);
	EXPECT_TRUE(said("霊脈をたどって岩の中を抜け、離れた床に出た。"));
	// Each question had its meaning on the row below it.
	bool amount = false, exactly = false;
	for (const auto &w : hdl_waits()) {
		if (w.size() < 2) continue;
		std::string r = rtrim_cells(w[1]);
		amount |= r.find("出口の床に求める魔力の量(0で問わない)") != std::string::npos;
		exactly |= r.find("y: 魔力がちょうど0の床にだけ抜ける") != std::string::npos;
	}
	EXPECT_TRUE(amount);
	EXPECT_TRUE(exactly);

	// At least 30 asked: the exit gives the spell's cost, 5, and the caster
	// keeps no more than the maximum.
	p_ptr->csp = p_ptr->msp - 2;
	command_arg = 30;
	feed("n");
	cast_druid_spell(0, 0);
	EXPECT_FALSE(py == 13 && px == 34);
	EXPECT_EQ(cave[py][px].mana, 45);
	EXPECT_EQ(p_ptr->csp, p_ptr->msp);

	// No grid qualifies: the tunnel gives up and says so.
	int oy = py, ox = px;
	reset_messages();
	command_arg = 200;
	feed("n");
	cast_druid_spell(0, 0);
	EXPECT_EQ(py, oy);
	EXPECT_EQ(px, ox);
	EXPECT_TRUE(said("抜け出せる床が見つからなかった。"));
}

TEST_F(Druid, CallOfTheDeepNeedsRememberedWater)
{
	cave[py][px].feat = FEAT_SHAL_WATER;
	cave[py][px + 3].feat = FEAT_DEEP_WATER;
	cave[py][px + 3].info &= ~CAVE_MEMORISED;
	feed("666 ");
	cast_druid_spell(29, 0);
	EXPECT_TRUE(said("うまく潜れなかった！"));

	cave[py][px].feat = FEAT_SHAL_WATER;
	int ty = py, tx = px + 3;
	cave[ty][tx].feat = FEAT_DEEP_WATER;
	cave[ty][tx].info |= CAVE_MEMORISED;
	reset_messages();
	feed("666 ");
	cast_druid_spell(29, 0);
	EXPECT_FALSE(said("うまく潜れなかった！"));
	EXPECT_EQ(py, ty);
	EXPECT_EQ(px, tx);

	cave[py][px].feat = FEAT_FLOOR;
	reset_messages();
	cast_druid_spell(29, 0);
	EXPECT_TRUE(said("水のある場所にいる必要があります。"));
}

TEST_F(Druid, FloodLevelFloodsTheNextLevelOfADruidOnly)
{
	cast_druid_spell(31, 0);
	EXPECT_TRUE(word() & DRUID_FLOOD);
	EXPECT_TRUE(p_ptr->leaving);

	p_ptr->realm1 = REALM_MAGERY;
	druid_flood_floors();
	EXPECT_TRUE(word() & DRUID_FLOOD);

	p_ptr->realm2 = REALM_DRUID;
	druid_flood_floors();
	EXPECT_FALSE(word() & DRUID_FLOOD);
	EXPECT_EQ(floor_type[32], FEAT_DEEP_WATER);
	EXPECT_EQ(floor_type[33], FEAT_SHAL_WATER);
	EXPECT_EQ(floor_type[99], FEAT_SHAL_WATER);
}

TEST_F(Druid, ElementalsComeAwakeAndLeaningFriendly)
{
	cast_druid_spell(17, 0);
	EXPECT_TRUE(said("風のエレメンタルを召喚した。"));
	ASSERT_EQ(m_cnt, 1);
	const monster_type *m_ptr = &m_list[m_max - 1];
	EXPECT_EQ(m_ptr->r_idx, test_monster_name("Air elemental"));
	EXPECT_EQ(m_ptr->status, MSTATUS_NEUTRAL_P);
	EXPECT_EQ(m_ptr->csleep, 0);
	EXPECT_LE(distance(py, px, m_ptr->fy, m_ptr->fx), 6);
}

} // namespace
