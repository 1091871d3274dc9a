// Searching and the traps underfoot: what a search finds and when it finds
// nothing, the search command's count, the traps the character sets off by
// stepping on them, named when their effect gave them away; chests, their
// locks, traps and contents; disarming, and the alter command.
#include <gtest/gtest.h>

#include "support/world_fixture.h"

#include "core/defines.h"
#include "core/option.h"
#include "core/util.h"
#include "core/z-form.h"
#include "core/z-rand.h"
#include "data/init2.h"
#include "data/limits.h"
#include "game/cmd1.h"
#include "game/cmd2.h"
#include "game/dungeon.h"
#include "map/cave.h"
#include "map/traps.h"
#include "object/object2.h"
#include "player/player.h"
#include "player/tables.h"
#include "player/xtra1.h"

#include <algorithm>
#include <vector>

namespace {

class Underfoot : public WorldTest {
  protected:
	std::vector<trap_kind> kept_traps;

	void SetUp() override
	{
		WorldTest::SetUp();
		kept_traps.assign(t_info, t_info + max_t_idx);
		fresh();
	}

	void TearDown() override
	{
		std::copy(kept_traps.begin(), kept_traps.end(), t_info);
		WorldTest::TearDown();
	}

	// A new open level with the character at (10, 30), lit, unhurt.
	static void fresh()
	{
		open_level_make(22, 66, 10, 30);
		energy_use = 0;
		p_ptr->mhp = p_ptr->chp = 30000;
		p_ptr->blind = p_ptr->confused = p_ptr->image = 0;
		p_ptr->resist_pois = p_ptr->free_act = 0;
		p_ptr->oppose_pois = 0;
		p_ptr->poisoned = p_ptr->paralyzed = 0;
		for (int y = 0; y < cur_hgt; y++)
			for (int x = 0; x < cur_wid; x++) cave[y][x].info |= CAVE_LIT;
	}

	static bool said(cptr text)
	{
		std::vector<std::string> m = messages();
		return std::find(m.begin(), m.end(), std::string(text)) != m.end();
	}

	// A trapped chest on the grid, its trap not known.
	static int trapped_chest(int y, int x)
	{
		int chest = 0;
		for (int k = 1; k < max_k_idx && !chest; k++)
			if (k_info[k].tval == TV_CHEST && !k_info[k].easy_know) chest = k;
		if (!chest) return 0;
		int o = place_test_object(y, x, chest);
		if (!o) return 0;
		o_list[o].pval = 1;
		o_list[o].ident &= ~IDENT_KNOWN;
		k_info[chest].aware = FALSE;
		return o;
	}

	static cptr trap_name(int kind) { return t_name + t_info[kind].jname; }

	// A command given afresh (nothing left to repeat) in the direction.
	static void command(void (*cmd)(), cptr dir)
	{
		reset_input();
		command_dir = 0;
		auto_more = TRUE;
		easy_disarm = FALSE;
		always_pickup = FALSE;
		feed(dir);
		cmd();
	}

	// The disarm skill, after the bonuses waiting to be worked out are.
	static void disarm_skill_of(int v)
	{
		update_stuff();
		p_ptr->skill_dis = (s16b)v;
	}
};

// A roll that succeeds on a grid finds everything hidden there at once.
TEST_F(Underfoot, ASearchFindsTrapsSecretDoorsAndChestTraps)
{
	p_ptr->skill_srh = 100;
	cave[10][31].t_idx = 1;
	cave[9][30].feat = FEAT_SECRET;
	cave[9][30].mimic = FEAT_WALL_EXTRA;
	int chest = trapped_chest(11, 29);
	ASSERT_GT(chest, 0);
	reset_messages();
	search();
	EXPECT_TRUE(cave[10][31].info & CAVE_TRAP_FOUND);
	EXPECT_EQ(cave[9][30].feat, FEAT_DOOR_HEAD);
	EXPECT_EQ(cave[9][30].mimic, 0);
	EXPECT_TRUE(o_list[chest].ident & IDENT_KNOWN);
	EXPECT_TRUE(said("トラップを発見した。"));
	EXPECT_TRUE(said("隠しドアを発見した。"));
	EXPECT_TRUE(said("箱に仕掛けられたトラップを発見した！"));

	// Found once, it is not found again.
	reset_messages();
	search();
	EXPECT_TRUE(messages().empty()) << messages()[0];
}

// Blind and confused, even the best searcher's chance is 99 / 10 / 10 = 0.
TEST_F(Underfoot, BlindAndConfusedNothingIsEverFound)
{
	p_ptr->skill_srh = 99;
	p_ptr->blind = 10;
	p_ptr->confused = 10;
	cave[10][31].t_idx = 1;
	cave[9][30].feat = FEAT_SECRET;
	for (int i = 0; i < 200; i++) search();
	EXPECT_FALSE(cave[10][31].info & CAVE_TRAP_FOUND);
	EXPECT_EQ(cave[9][30].feat, FEAT_SECRET);

	// Only blind, a tenth of the chance still finds them in time.
	p_ptr->confused = 0;
	for (int i = 0; i < 400 && cave[9][30].feat == FEAT_SECRET; i++) search();
	EXPECT_EQ(cave[9][30].feat, FEAT_DOOR_HEAD);
}

TEST_F(Underfoot, TheSearchCommandTakesATurnAndItsCountRepeats)
{
	p_ptr->skill_srh = 0;
	command_arg = 5;
	command_rep = 0;
	do_cmd_search();
	EXPECT_EQ(energy_use, 100);
	EXPECT_EQ(command_rep, 4);
	EXPECT_EQ(command_arg, 0);
	EXPECT_TRUE(p_ptr->redraw & PR_STATE);
	command_rep = 0;
}

// A trap whose effect is plain is named after it went off; one whose
// effect the character cannot tell from another's stays unnamed.
TEST_F(Underfoot, ATrapSetOffIsNamedWhenItsEffectGaveItAway)
{
	// The hidden explosive: damage, and its name.
	const int explosive = 29;
	ASSERT_GT(max_t_idx, explosive);
	bool kept = t_info[explosive].ident;
	t_info[explosive].ident = FALSE;
	cave[py][px].t_idx = explosive;
	s32b hp = p_ptr->chp;
	reset_messages();
	hit_trap();
	EXPECT_GE(hp - p_ptr->chp, 5);
	EXPECT_LE(hp - p_ptr->chp, 40);
	EXPECT_TRUE(said("隠されていた爆発装置が顔の前で爆発した。"));
	EXPECT_TRUE(t_info[explosive].ident);
	EXPECT_TRUE(said(format("トラップは%sだった。", trap_name(explosive))));
	t_info[explosive].ident = kept;

	// A poison needle on a character who resists poison: a prick, nothing
	// learned.
	const int needle = 23;
	kept = t_info[needle].ident;
	t_info[needle].ident = FALSE;
	cave[py][px].t_idx = needle;
	p_ptr->resist_pois = 1;
	reset_messages();
	hit_trap();
	EXPECT_TRUE(said("仕掛けられていた針が刺さった。"));
	EXPECT_EQ(p_ptr->poisoned, 0);
	EXPECT_FALSE(t_info[needle].ident);
	EXPECT_FALSE(said(format("トラップは%sだった。", trap_name(needle))));
	t_info[needle].ident = kept;

	// No trap: nothing but the disturbance.
	cave[py][px].t_idx = 0;
	reset_messages();
	hit_trap();
	EXPECT_TRUE(messages().empty());
}

// A few kinds by their table rows: what each does, and whether it gives
// itself away.
TEST_F(Underfoot, TrapKindsDoWhatTheirRowsSay)
{
	struct kind_case {
		int kind;
		void (*prepare)();
		cptr message;
		bool ident;
		bool (*check)();
	};
	static s16b start_y, start_x;
	const kind_case cases[] = {
		{ 23, [] {}, "仕掛けられていた毒針が刺さった。", true,
		  [] { return p_ptr->poisoned >= 10 && p_ptr->poisoned <= 24; } },
		{ 28, [] {}, "毒が塗られた部分にふれてしまい、動けなくなった。", true,
		  [] { return p_ptr->paralyzed >= 10 && p_ptr->paralyzed <= 19; } },
		{ 28, [] { p_ptr->free_act = 1; }, "仕掛けられていた針に刺された。", false, [] { return p_ptr->paralyzed == 0; } },
		{ 27, [] {}, "周りの世界が渦巻いた。", true, [] { return py != start_y || px != start_x; } },
		{ 1, [] { p_ptr->stat_cur[A_STR] = p_ptr->stat_max[A_STR] = 18; }, nullptr, true,
		  [] { return p_ptr->stat_cur[A_STR] < 18; } },
	};
	for (const kind_case &k : cases) {
		SCOPED_TRACE(k.kind);
		fresh();
		k.prepare();
		start_y = py;
		start_x = px;
		cave[py][px].t_idx = (s16b)k.kind;
		reset_messages();
		bool ident = player_activate_trap_type(py, px, nullptr, -1);
		EXPECT_EQ(ident, k.ident);
		if (k.message) {
			EXPECT_TRUE(said(k.message)) << ::testing::PrintToString(messages());
		}
		EXPECT_TRUE(k.check());
	}
}

// ---- Chests, disarming and altering ----

TEST_F(Underfoot, AChestTrapIsDisarmedOnlyWhenKnownAndThere)
{
	int o = trapped_chest(10, 31);
	ASSERT_GT(o, 0);
	easy_disarm = FALSE;
	disarm_skill_of(250);

	struct step {
		void (*set)(object_type *);
		cptr said;
		s16b pval_after;
	} steps[] = {
		{ [](object_type *) {}, "トラップが見あたらない。", 1 },
		{ [](object_type *c) { c->ident |= IDENT_KNOWN; }, "箱に仕掛けられていたトラップを解除した。", -1 },
		{ [](object_type *) {}, "箱にはトラップが仕掛けられていない。", -1 },
	};
	for (const step &k : steps) {
		k.set(&o_list[o]);
		reset_messages();
		energy_use = 0;
		command(do_cmd_disarm, "6");
		EXPECT_EQ(energy_use, 100) << k.said;
		EXPECT_TRUE(said(k.said)) << ::testing::PrintToString(messages());
		EXPECT_EQ(o_list[o].pval, k.pval_after) << k.said;
	}
}

// With a disarm skill of 5 or less no failure is safe: the trap goes off.
TEST_F(Underfoot, AnUnskilledHandSetsTheChestTrapOff)
{
	int o = trapped_chest(10, 31);
	ASSERT_GT(o, 0);
	o_list[o].ident |= IDENT_KNOWN;
	o_list[o].pval = 29; // the explosive
	disarm_skill_of(0);
	t_info[29].difficulty = 200;
	// The roll still succeeds 2 times in 100; every other try sets it off.
	int went_off = 0;
	for (int i = 0; i < 50; i++) {
		o_list[o].pval = 29;
		disarm_skill_of(0); // the blast's hurt works the bonuses out again
		reset_messages();
		EXPECT_FALSE(do_cmd_disarm_chest(10, 31, (s16b)o));
		EXPECT_FALSE(said("箱のトラップ解除に失敗した。"));
		if (o_list[o].pval < 0) continue;
		EXPECT_TRUE(said("トラップを作動させてしまった！"));
		EXPECT_TRUE(said("隠されていた爆発装置が顔の前で爆発した。"));
		went_off++;
	}
	EXPECT_GT(went_off, 40);
}

// A disarmed chest opens without a lock and spills what its size holds.
TEST_F(Underfoot, ADisarmedChestOpensAndSpillsItsContents)
{
	int o = trapped_chest(10, 31);
	ASSERT_GT(o, 0);
	o_list[o].sval = 7; // a large chest: (7 mod 4) * 2 objects
	o_list[o].pval = -5;
	int before = o_cnt;
	reset_messages();
	EXPECT_FALSE(do_cmd_open_chest(10, 31, (s16b)o));
	EXPECT_EQ(energy_use, 100);
	EXPECT_FALSE(said("鍵をはずした。"));
	EXPECT_FALSE(said("トラップだ！"));
	EXPECT_EQ(o_cnt - before, 6);
	EXPECT_EQ(o_list[o].pval, 0);
	EXPECT_TRUE(o_list[o].ident & IDENT_KNOWN);
}

// A found floor trap disarmed: it goes and the character steps onto its
// grid; fumbled by an unskilled hand, the character steps onto it anyway
// and sets it off.
TEST_F(Underfoot, AFloorTrapIsDisarmedOrSetOffStepping)
{
	easy_disarm = FALSE;
	always_pickup = FALSE;
	const int explosive = 29;
	cptr name = t_info[explosive].ident ? trap_name(explosive) : "未知のトラップ";
	cave[10][31].t_idx = explosive;
	reset_messages();
	command(do_cmd_disarm, "6");
	EXPECT_TRUE(said("そこには解除するものが見当たらない。")) << "not found yet";
	EXPECT_EQ(px, 30);

	cave[10][31].info |= CAVE_TRAP_FOUND;
	disarm_skill_of(250);
	reset_messages();
	command(do_cmd_disarm, "6");
	EXPECT_TRUE(said(format("%sを解除した。", name))) << ::testing::PrintToString(messages());
	EXPECT_EQ(cave[10][31].t_idx, 0);
	EXPECT_FALSE(cave[10][31].info & CAVE_TRAP_FOUND);
	EXPECT_EQ(px, 31);

	// Unskilled, the roll still succeeds 2 times in 100; a failure is
	// never safe, and the character steps onto the trap.
	bool went_off = false;
	for (int i = 0; i < 50 && !went_off; i++) {
		fresh();
		cave[10][31].t_idx = explosive;
		cave[10][31].info |= CAVE_TRAP_FOUND;
		disarm_skill_of(0);
		t_info[explosive].difficulty = 200;
		name = t_info[explosive].ident ? trap_name(explosive) : "未知のトラップ";
		s32b hp = p_ptr->chp;
		reset_messages();
		command(do_cmd_disarm, "6");
		EXPECT_FALSE(said(format("%sの解除に失敗した。", name)));
		if (!said(format("%sを作動させてしまった！", name))) continue;
		went_off = true;
		EXPECT_EQ(px, 31);
		EXPECT_LT(p_ptr->chp, hp);
	}
	EXPECT_TRUE(went_off);
}

// A monster trap the character set comes away at once, for no time.
TEST_F(Underfoot, AMonsterTrapIsTakenUpForNothing)
{
	cave[10][31].feat = FEAT_MON_TRAP;
	cave[10][31].special = 5;
	cave[10][31].special2 = 6;
	easy_disarm = FALSE;
	energy_use = 0;
	reset_messages();
	command(do_cmd_disarm, "6");
	EXPECT_TRUE(said("モンスターへの罠を解除した。"));
	EXPECT_EQ(cave[10][31].feat, FEAT_FLOOR);
	EXPECT_EQ(cave[10][31].special, 0);
	EXPECT_EQ(cave[10][31].special2, 0);
	EXPECT_EQ(energy_use, 0);
}

// Altering does the natural thing: open a door, disarm even an unfound
// trap, and strike the air over empty floor, each for a turn.
TEST_F(Underfoot, AlteringOpensDisarmsOrStrikesTheAir)
{
	easy_disarm = FALSE;
	always_pickup = FALSE;
	energy_use = 0;
	reset_messages();
	command(do_cmd_alter, "6");
	EXPECT_EQ(energy_use, 100);
	EXPECT_TRUE(said("何もない空中を攻撃した。"));

	cave[10][31].feat = FEAT_DOOR_HEAD;
	energy_use = 0;
	command(do_cmd_alter, "6");
	EXPECT_EQ(energy_use, 100);
	EXPECT_NE(cave[10][31].feat, FEAT_DOOR_HEAD);

	cave[10][29].t_idx = 29;
	disarm_skill_of(250);
	energy_use = 0;
	reset_messages();
	command(do_cmd_alter, "4");
	EXPECT_EQ(energy_use, 100);
	EXPECT_EQ(cave[10][29].t_idx, 0) << ::testing::PrintToString(messages());
	EXPECT_EQ(px, 29);
}

} // namespace
