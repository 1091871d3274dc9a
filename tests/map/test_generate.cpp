// Ordinary dungeon levels made from the shipped tables through the level
// maker the developer tool uses: seeded runs repeat whole, kept levels keep
// their layout, every dungeon type makes sound levels, and the dungeon flags
// change what they promise.
#include "core/hooks.h"
#include "core/z-rand.h"
#include "data/init2.h"
#include "data/limits.h"
#include "data/paths.h"
#include "core/option.h"
#include "map/cave.h"
#include "map/generate.h"
#include "object/object2.h"
#include "platform/headless/main-hdl.h"
#include "player/player.h"
#include "player/xtra2.h"

#include "levelgen_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Shared reading helpers for the tests below. levelgen_make leaves its level in globals (cave,
// o_list, cur_hgt, cur_wid, py, px), so a test must copy what it wants to compare before it makes
// the next level. Changes to d_info, fates, hooks or dun are undone by the tests by hand.
class Generate : public LevelgenSuite {
  protected:
	static std::string text()
	{
		// One buffer serves every call. Returning a std::string copies it, so a text taken earlier
		// survives the next call.
		static char buf[MAX_HGT_TEXT];
		levelgen_text(buf, sizeof(buf));
		return buf;
	}

	// Everything a grid holds after generation, for whole comparisons.
	static std::vector<cave_grid> grids()
	{
		std::vector<cave_grid> v;
		// Runs over the full array and not only cur_hgt by cur_wid, so grid (y, x) is always
		// element y * MAX_WID + x. Several tests index the copy that way, and two copies always
		// have the same size.
		for (int y = 0; y < MAX_HGT; y++)
			for (int x = 0; x < MAX_WID; x++) v.push_back(cave[y][x]);
		return v;
	}

	// The objects of the level, in list order.
	static std::vector<std::vector<int>> objects()
	{
		std::vector<std::vector<int>> v;
		// List slot 0 is left out. The comparison is by slot, so the same objects made in another
		// order count as different.
		for (int i = 1; i < o_max; i++) {
			const object_type *o = &o_list[i];
			v.push_back({ o->k_idx, o->iy, o->ix, o->name1, o->name2, o->number, (int)o->pval, o->to_h, o->to_d, o->to_a });
		}
		return v;
	}

	// Features whose special fields mean something; elsewhere they keep
	// whatever an earlier level left.
	static bool special_kept(int feat)
	{
		return feat == FEAT_LESS || feat == FEAT_MORE || feat == FEAT_SHAFT_UP || feat == FEAT_SHAFT_DOWN ||
		    feat == FEAT_WAY_LESS || feat == FEAT_WAY_MORE || feat == FEAT_FOUNTAIN ||
		    feat == FEAT_EMPTY_FOUNTAIN || feat == FEAT_BETWEEN;
	}

	static bool same(const std::vector<cave_grid> &a, const std::vector<cave_grid> &b)
	{
		// Takes its bound from a alone, so b must be at least as long; copies from grids() are.
		// Object and monster indices are not compared here; the seed test compares objects apart
		// through objects().
		for (size_t i = 0; i < a.size(); i++) {
			const cave_grid &p = a[i], &q = b[i];
			if (p.info != q.info || p.feat != q.feat || p.t_idx != q.t_idx || p.mimic != q.mimic) return false;
			// The features were found equal on the line above, so asking about p.feat settles it
			// for both grids.
			if (special_kept(p.feat) && (p.special != q.special || p.special2 != q.special2)) return false;
		}
		return true;
	}

	// Placed after the player, from the main generator, so not part of a
	// kept level's layout.
	static bool placed_late(int feat)
	{
		return feat == FEAT_RUBBLE || feat == FEAT_FOUNTAIN || feat == FEAT_EMPTY_FOUNTAIN || feat == FEAT_BETWEEN ||
		    (feat >= FEAT_ALTAR_HEAD && feat <= FEAT_ALTAR_TAIL);
	}

	// Every dungeon of the shipped table, mazes and cellular levels too.
	static std::vector<int> every_dungeon()
	{
		std::vector<int> v;
		// Entry 0 is skipped, and so is a slot without a name, so the numbers returned may have
		// gaps.
		for (int d = 1; d < max_d_idx; d++)
			if (d_info[d].name) v.push_back(d);
		return v;
	}
};

TEST_F(Generate, SameSeedGivesTheSameLevel)
{
	struct Case {
		int dungeon, depth;
		u32b seed;
	} cases[] = { { 1, 1, 7 }, { 4, 20, 1234 }, { 4, 50, 99 }, { 4, 90, 5 }, { 20, 45, 31 }, { 27, 12, 8 }, { 5, 10, 77 }, { 13, 30, 17 } };
	// Each case is made, then another level, then the case again. For the first case that is
	// dungeon 1 depth 1 seed 7, then dungeon 2 depth 3 seed 8, then the first once more. State
	// left over from the middle level would show as a difference.
	for (const Case &c : cases) {
		levelgen_result r1, r2, other;
		ASSERT_TRUE(levelgen_make(c.dungeon, c.depth, c.seed, 0, &r1));
		std::string t1 = text();
		auto g1 = grids();
		auto o1 = objects();
		int py1 = py, px1 = px, h1 = cur_hgt, w1 = cur_wid;

		// Something else in between must not leak into the next level.
		ASSERT_TRUE(levelgen_make(c.dungeon == 1 ? 2 : 1, 3, c.seed + 1, 0, &other));
		ASSERT_TRUE(levelgen_make(c.dungeon, c.depth, c.seed, 0, &r2));
		EXPECT_EQ(r1.attempts, r2.attempts);
		EXPECT_EQ(t1, text()) << "dungeon " << c.dungeon << " depth " << c.depth;
		EXPECT_TRUE(same(g1, grids())) << "dungeon " << c.dungeon << " depth " << c.depth;
		EXPECT_EQ(o1, objects()) << "dungeon " << c.dungeon << " depth " << c.depth;
		EXPECT_EQ(py1, py);
		EXPECT_EQ(px1, px);
		EXPECT_EQ(h1, cur_hgt);
		EXPECT_EQ(w1, cur_wid);
	}

	// A control for the loop above: were the seed ignored, every comparison there would still
	// pass.
	levelgen_result r;
	ASSERT_TRUE(levelgen_make(4, 20, 1234, 0, &r));
	std::string a = text();
	ASSERT_TRUE(levelgen_make(4, 20, 1235, 0, &r));
	EXPECT_NE(a, text()) << "another seed, another level";
}

TEST_F(Generate, KeptLevelKeepsItsLayoutWhateverTheMainGenerator)
{
	// The third argument of levelgen_make seeds the main generator and the fourth is the stored
	// seed of a kept level, 0 meaning none. The first two runs share the stored seed 424242 and
	// differ in the main one, 1 against 987654, so whatever repeats comes from the stored seed.
	for (int depth : { 5, 30, 60 }) {
		levelgen_result r;
		ASSERT_TRUE(levelgen_make(4, depth, 1, 424242, &r));
		auto g1 = grids();
		int py1 = py, px1 = px;
		EXPECT_EQ(seed_dungeon, 424242u) << "the stored seed is given back";
		EXPECT_FALSE(Rand_quick) << "the main generator is on again";

		ASSERT_TRUE(levelgen_make(4, depth, 987654, 424242, &r));
		auto g2 = grids();
		EXPECT_EQ(py1, py);
		EXPECT_EQ(px1, px);
		int differ = 0;
		for (size_t i = 0; i < g1.size(); i++) {
			// Vault contents are drawn from the main generator: only their
			// walls and floors repeat.
			if (placed_late(g1[i].feat) || placed_late(g2[i].feat)) continue;
			// The vault mark is read from the first level only. Inside a vault two different
			// features still agree when both are floors or both are not.
			if (g1[i].info & CAVE_VAULT) {
				bool f1 = f_info[g1[i].feat].flags1 & FF1_FLOOR, f2 = f_info[g2[i].feat].flags1 & FF1_FLOOR;
				if (f1 != f2) differ++;
			} else if (g1[i].feat != g2[i].feat) {
				differ++;
			}
		}
		EXPECT_EQ(differ, 0) << "depth " << depth;

		// Same main seed as the run before but no stored seed, so the layout has to change. This
		// also shows that the comparison can fail at all.
		ASSERT_TRUE(levelgen_make(4, depth, 987654, 0, &r));
		EXPECT_FALSE(same(g2, grids())) << "without the stored seed the main generator decides";
	}
}

TEST_F(Generate, EveryDungeonTypeMakesSoundLevels)
{
	std::vector<int> dungeons = every_dungeon();
	ASSERT_GE(dungeons.size(), 20u);
	int mazes = 0;
	for (int d : dungeons) mazes += (d_info[d].flags1 & DF1_MAZE) != 0;
	EXPECT_GT(mazes, 0) << "the sweep takes in the maze dungeons";

	int levels = 0, stray_levels = 0;
	long open = 0, reached = 0;
	// Broken rules are gathered as text and checked once at the end, so a single run names every
	// bad level with its dungeon, depth and seed.
	std::string bad;
	u32b seed = 1000;
	for (int d : dungeons) {
		const dungeon_kind *d_ptr = &d_info[d];
		// Depths are held to at least 1, and hi to at least lo, so a table entry starting at 0 or
		// with its depths reversed still gives a usable range.
		int lo = d_ptr->mindepth < 1 ? 1 : d_ptr->mindepth;
		int hi = d_ptr->maxdepth < lo ? lo : d_ptr->maxdepth;
		std::vector<int> depths = { lo, hi };
		// Twelve depths between the ends, by whole division: with lo 1 and hi 14 they are 2 to 13.
		// In a shallow dungeon some depths repeat, but the seed moves on with every level, so the
		// repeats are still different runs.
		for (int i = 1; i <= 12; i++) depths.push_back(lo + (hi - lo) * i / 13);
		for (int depth : depths) {
			levelgen_result r;
			bool ok = levelgen_make(d, depth, seed++, 0, &r);
			levels++;
			std::string where = "dungeon " + std::to_string(d) + " depth " + std::to_string(depth) + " seed " +
			    std::to_string(seed - 1);
			if (!ok || r.attempts) bad += where + ": rejected " + std::to_string(r.attempts) + "\n";
			if (!r.boundary_ok) bad += where + ": boundary not permanent\n";
			if (!r.reach.player_ok) bad += where + ": player outside\n";
			// Above its last depth a dungeon must have a way down, at the last depth only with
			// DF1_FORCE_DOWN. A way up may be missing only at the first depth of a dungeon with
			// DF1_NO_UP. A way down at the bottom is an error unless the dungeon is flat.
			bool down_wanted = depth < d_ptr->maxdepth || (d_ptr->flags1 & DF1_FORCE_DOWN);
			bool up_wanted = depth > d_ptr->mindepth || !(d_ptr->flags1 & DF1_NO_UP);
			if (down_wanted && r.reach.down < 1) bad += where + ": no way down\n";
			if (up_wanted && r.reach.up < 1) bad += where + ": no way up\n";
			if (!down_wanted && r.reach.down > 0 && !(d_ptr->flags1 & DF1_FLAT)) bad += where + ": a way down below the bottom\n";
			// Mazes are held to the strict rule, with no grid or staircase cut off, and then leave
			// the loop, so their full reach does not raise the averages kept for ordinary levels.
			if (d_ptr->flags1 & DF1_MAZE) {
				// One tree of passages: everything open is one walk away.
				if (r.reach.open_reached != r.reach.open || r.reach.stairs_unreached) bad += where + ": maze not connected\n";
				continue;
			}
			// A grown cave falls apart into pockets as it likes.
			if (d_ptr->flags1 & DF1_LIFE_LEVEL) continue;
			// Counts levels, not staircases, and only those where a staircase outside the vaults
			// is cut off. Vault stairs alone do not make a level stray.
			if (r.reach.stairs_unreached > r.reach.stairs_unreached_vault) stray_levels++;
			open += r.reach.open;
			reached += r.reach.open_reached;
		}
	}
	EXPECT_EQ(bad, "");
	// Each dungeon gives 14 levels, its two ends and twelve between, so 300 takes at least 22
	// dungeons (22 * 14 = 308). That asks more than the size check at the top.
	EXPECT_GE(levels, 300);
	// Tunnels that run out of steps or pass through sealed vaults can leave a
	// part of a level apart, and streams cutting through mixed rock and the
	// ruin of destroyed levels leave open pockets a staircase may land in
	// (the player digs his way there); that stays uncommon.
	EXPECT_LE(stray_levels * 10, levels) << stray_levels << " of " << levels << " levels with stairs cut off";
	// At least nine tenths of the open grids, summed over all counted levels, so large open levels
	// weigh more than small ones.
	EXPECT_GE(reached * 10, open * 9) << reached << " of " << open << " open grids reachable";
}

TEST_F(Generate, DungeonFlagsShapeTheLevel)
{
	const int d = 4;
	// The loop writes into the shared dungeon table. The old flags are kept here to build each
	// case from and to put back after the last one.
	const u32b saved = d_info[d].flags1;
	struct Case {
		u32b flags;
		int depth;
		cptr what;
	} cases[] = {
		{ DF1_SMALLEST, 30, "smallest" },
		{ DF1_DOUBLE, 30, "double" },
		{ DF1_NO_DOORS, 10, "no doors" },
		{ DF1_CAVE, 10, "caves" },
		{ DF1_EMPTY, 10, "empty" },
		{ DF1_FLAT, 10, "flat" },
		{ DF1_BIG | DF1_SMALL, 10, "big and small" },
	};
	for (const Case &c : cases) {
		// The size flags are cleared before the case's own are added, so what the table says about
		// size cannot mix with the case. Every other flag of the dungeon stays in force.
		d_info[d].flags1 = (saved & ~(DF1_SMALL | DF1_BIG)) | c.flags;
		// Zeroed once for each case, before its six seeds, so rooms built for an earlier case
		// cannot meet or spoil the counts read below.
		gen_count = gen_stats{};
		for (u32b seed = 1; seed <= 6; seed++) {
			levelgen_result r;
			ASSERT_TRUE(levelgen_make(d, c.depth, seed, 0, &r)) << c.what;
			EXPECT_TRUE(r.boundary_ok && r.reach.player_ok) << c.what;
			// Tunnels and junctions make the open, broken, closed and stuck
			// doors; rooms and vaults only secret and locked ones.
			int tunnel_doors = 0, ways = 0;
			for (int y = 0; y < cur_hgt; y++) {
				for (int x = 0; x < cur_wid; x++) {
					int f = cave[y][x].feat;
					// The closed doors are taken in two parts, the head alone and then everything
					// from FEAT_STUCK_HEAD to the tail. The numbers between are the locked doors,
					// which rooms and vaults may make even where tunnels make none.
					if (f == FEAT_OPEN || f == FEAT_BROKEN || f == FEAT_DOOR_HEAD || (f >= FEAT_STUCK_HEAD && f <= FEAT_DOOR_TAIL))
						tunnel_doors++;
					if (f == FEAT_WAY_MORE || f == FEAT_WAY_LESS) ways++;
				}
			}
			// Switches on the flags the case asked for, not on the flags in the table. DF1_EMPTY
			// has no check of its own and gets only the boundary and player checks above.
			switch (c.flags) {
			case DF1_SMALLEST:
				EXPECT_EQ(cur_hgt, 22);
				EXPECT_EQ(cur_wid, 66);
				break;
			case DF1_DOUBLE: {
				EXPECT_EQ(py % 2, 0);
				EXPECT_EQ(px % 2, 0);
				int split = 0;
				// Steps through the two by two blocks that start on even rows and columns,
				// comparing three grids with the top-left one. The y + 1 and x + 1 bounds keep a
				// last odd row or column from being read past the level.
				for (int y = 0; y + 1 < cur_hgt; y += 2)
					for (int x = 0; x + 1 < cur_wid; x += 2) {
						int f = cave[y][x].feat;
						if (cave[y][x + 1].feat != f || cave[y + 1][x].feat != f || cave[y + 1][x + 1].feat != f) split++;
					}
				EXPECT_EQ(split, 0) << "every grid made is four grids";
				break;
			}
			case DF1_NO_DOORS:
				EXPECT_EQ(tunnel_doors, 0);
				break;
			case DF1_CAVE:
				EXPECT_GT(gen_count.rooms[ROOM_FRACTAL_CAVE], 0);
				break;
			case DF1_FLAT:
				EXPECT_GT(ways, 0);
				break;
			case DF1_BIG | DF1_SMALL:
				EXPECT_EQ(cur_hgt, MAX_HGT);
				EXPECT_EQ(cur_wid, MAX_WID);
				break;
			default:
				break;
			}
		}
		if (c.flags == DF1_SMALLEST) {
			EXPECT_EQ(gen_count.rooms[ROOM_LESSER_VAULT] + gen_count.rooms[ROOM_GREATER_VAULT], 0) << "no vault fits the smallest level";
		}
	}
	d_info[d].flags1 = saved;
}

TEST_F(Generate, RoomTypesNeedTheirDepth)
{
	dun_plan plan{}; // no blocks: every builder finds no space
	// dun points at a local here, so it has to be set back to null before the test returns, or it
	// would be left pointing at a dead plan.
	dun = &plan;
	struct Case {
		int type, depth;
		bool ironman, crowded, built;
	} cases[] = {
		{ ROOM_GREATER_VAULT, 9, false, false, false },
		{ ROOM_GREATER_VAULT, 10, false, false, true },
		{ ROOM_RANDOM_VAULT, 9, false, false, false },
		{ ROOM_CROSS, 2, false, false, false },
		{ ROOM_CROSS, 3, false, false, true },
		{ ROOM_CIRCULAR, 1, false, false, true },
		{ ROOM_GREATER_VAULT, 1, true, false, true },
		{ ROOM_NEST, 20, false, true, false },
		{ ROOM_PIT, 20, false, true, false },
		{ ROOM_LESSER_VAULT, 20, false, true, true },
		{ 0, 20, false, false, false },
		{ GEN_ROOM_TYPES, 20, false, false, false },
	};
	dungeon_type = 4;
	// The result of room_build tells whether the type was allowed, not whether a room was dug,
	// since this plan has no space. Depth 9 refuses a greater vault and depth 10 takes it, ironman
	// rooms lift the limit, and a crowded plan refuses nests and pits but not a lesser vault. The
	// numbers 0 and GEN_ROOM_TYPES are refused.
	for (const Case &c : cases) {
		dun_level = (s16b)c.depth;
		ironman_rooms = c.ironman;
		plan.crowded = c.crowded;
		EXPECT_EQ(room_build(0, 0, c.type), c.built) << "type " << c.type << " depth " << c.depth;
	}
	ironman_rooms = FALSE;
	dun = nullptr;
}

TEST_F(Generate, TunnelToItselfDigsNothing)
{
	levelgen_result r;
	ASSERT_TRUE(levelgen_make(1, 5, 3, 0, &r));
	auto before = grids();
	dun_plan plan{};
	dun = &plan;
	// Start and end are the same grid. The plan's counters show that nothing was recorded for
	// later digging, and the copy of the level shows that nothing was dug directly.
	build_tunnel(10, 10, 10, 10, FALSE);
	EXPECT_EQ(plan.tunn_n, 0);
	EXPECT_EQ(plan.wall_n, 0);
	EXPECT_EQ(plan.door_n, 0);
	EXPECT_TRUE(same(before, grids()));
	dun = nullptr;
}

TEST_F(Generate, DistortedDistance)
{
	// Whole division, cutting towards zero, is part of the expected results. In the fourth case 2
	// * -15 / 4 is -7, not -8, giving 9 - 7 = 2. In the last, 896 / 181 is 4, 16 / 6 is 2 and 9 /
	// 8 is 1, giving 7.
	struct Case {
		int y1, x1, y2, x2, h1, h2, h3, h4, want;
	} cases[] = {
		{ 5, 5, 5, 5, 1, 1, 1, 1, 0 }, // no difference at all
		{ 0, 0, 6, 0, 3, 2, 1, 1, 6 }, // straight down: a + 0
		{ 0, 0, 8, 3, 4, 2, 1, 1, 14 }, // a >= 2b: 8 + 3 * 4 / 2
		{ 0, 0, 2, 9, -15, 4, 1, 1, 9 - 7 }, // b >= 2a: 9 + 2 * -15 / 4
		{ 0, 0, 3, 4, 0, 1, 2, 1, (7 * 128) / 181 + (16 / 6 + 9 / 8) },
	};
	for (const Case &c : cases)
		EXPECT_EQ(dist2(c.y1, c.x1, c.y2, c.x2, c.h1, c.h2, c.h3, c.h4), c.want)
		    << c.y1 << "," << c.x1 << " to " << c.y2 << "," << c.x2;
}

TEST_F(Generate, AllocatingNothingDrawsNothing)
{
	levelgen_result r;
	ASSERT_TRUE(levelgen_make(1, 5, 3, 0, &r));
	// The main generator is its table of words and its place in the table. Both are compared,
	// because the place alone comes round to the same value after enough draws.
	u16b place = Rand_place;
	u32b state[RAND_DEG];
	for (int i = 0; i < RAND_DEG; i++) state[i] = Rand_state[i];
	for (int typ = ALLOC_TYP_RUBBLE; typ <= ALLOC_TYP_FOUNTAIN; typ++) alloc_object(ALLOC_SET_BOTH, typ, 0);
	EXPECT_EQ(place, Rand_place);
	for (int i = 0; i < RAND_DEG; i++) EXPECT_EQ(state[i], Rand_state[i]);
}

// A room object on a level whose only room grid is one: found among the
// fitting grids after the random tries miss; with none left, given up after
// the tries and one look, instead of drawing thousands of grids.
TEST_F(Generate, RoomObjectsFindTheOneRoomGridOrGiveUpSoon)
{
	levelgen_result r;
	ASSERT_TRUE(levelgen_make(1, 5, 3, 0, &r));
	int ry = -1, rx = -1;
	for (int y = 0; y < cur_hgt; y++)
		for (int x = 0; x < cur_wid; x++) {
			cave_grid *c = &cave[y][x];
			bool empty = cave_floor_grid(c) && !(f_info[c->feat].flags1 & FF1_PERMANENT) && !c->o_idx && !c->m_idx;
			// Takes the first empty grid, row by row, below the middle of the level. Every other
			// grid loses its room mark here, and the chosen one is given the mark after the loop
			// whether it had it or not.
			if (empty && ry < 0 && y > cur_hgt / 2) {
				ry = y;
				rx = x;
			} else {
				c->info &= ~CAVE_IN_ROOM;
			}
		}
	ASSERT_GE(ry, 0);
	cave[ry][rx].info |= CAVE_IN_ROOM;
	std::vector<cave_grid> before = grids();

	// In quick mode the whole state of the generator is the one number Rand_value, so the distance
	// between two of its values tells how many draws were made.
	Rand_quick = TRUE;
	Rand_value = 777;
	alloc_object(ALLOC_SET_ROOM, ALLOC_TYP_RUBBLE, 1);
	EXPECT_NE(cave[ry][rx].feat, before[ry * MAX_WID + rx].feat) << "the one room grid";
	std::vector<cave_grid> after = grids();
	int changed = 0;
	for (size_t i = 0; i < after.size(); i++) changed += after[i].feat != before[i].feat;
	EXPECT_EQ(changed, 1);

	u32b from = Rand_value;
	// The only room grid now holds rubble and no longer fits, so all five requests must fail, and
	// cheaply.
	alloc_object(ALLOC_SET_ROOM, ALLOC_TYP_RUBBLE, 5);
	EXPECT_LT(Rand_quick_distance(from, Rand_value), 1000u) << "no room grid left";
	after = grids();
	// Counted against the copy from before the first call, so the expected 1 is the rubble already
	// there.
	changed = 0;
	for (size_t i = 0; i < after.size(); i++) changed += after[i].feat != before[i].feat;
	EXPECT_EQ(changed, 1) << "nothing more placed";
	Rand_quick = FALSE;
}

} // namespace

namespace {

TEST_F(Generate, FatesOfTheDepthComeTrue)
{
	int k_idx = 0;
	// The test on k_idx in the loop condition stops at the first match, so this is the lowest
	// numbered potion of level 5 or less.
	for (int k = 1; k < max_k_idx && !k_idx; k++)
		if (k_info[k].tval == TV_POTION && k_info[k].level <= 5) k_idx = k;
	ASSERT_GT(k_idx, 0);

	fates[0] = fate_record{};
	fates[0].fate = FATE_FIND_O;
	fates[0].level = 5;
	fates[0].serious = 1;
	fates[0].o_idx = (s16b)k_idx;
	// A copy that differs only in its level, 6 against the 5 being made, so the depth alone
	// decides that it must wait.
	fates[1] = fates[0];
	fates[1].level = 6;

	levelgen_result r;
	ASSERT_TRUE(levelgen_make(1, 5, 11, 0, &r));
	bool found = false;
	for (int i = 1; i < o_max; i++)
		if (o_list[i].k_idx == k_idx && !o_list[i].held_m_idx && distance(py, px, o_list[i].iy, o_list[i].ix) <= 12)
			found = true;
	EXPECT_TRUE(found) << "the fated object lies near the player";
	EXPECT_EQ(fates[0].fate, 0) << "a fate that came true is used up";
	EXPECT_EQ(fates[1].fate, FATE_FIND_O) << "a fate of another depth waits";
	// Fates are global. The second is still waiting, and would act on a later test that makes a
	// level at depth 6.
	fates[0] = fates[1] = fate_record{};
}

} // namespace

namespace {

int room1_calls;
s32b room1_args[2];
bool room1_handled(cptr fmt)
{
	// Each call takes the next argument of the hook, so the order of these two statements decides
	// which number lands in which slot.
	room1_args[0] = get_next_arg(fmt);
	room1_args[1] = get_next_arg(fmt);
	room1_calls++;
	// TRUE reports the room as handled, which is what makes build_type1 leave it alone.
	return TRUE;
}

TEST_F(Generate, NormalRoomLeftToItsHookIsNotBuilt)
{
	levelgen_result r;
	ASSERT_TRUE(levelgen_make(1, 5, 3, 0, &r));
	dun_plan plan{};
	// With these counts left at zero the builder would find no space, as in
	// RoomTypesNeedTheirDepth, and a missing room would prove nothing about the hook.
	plan.row_rooms = 6;
	plan.col_rooms = 18;
	dun = &plan;

	build_type1(2, 7);
	EXPECT_EQ(plan.cent_n, 1) << "without a handler the room is built";

	add_hook(HOOK_BUILD_ROOM1, room1_handled, "test_room1");
	// Copied after the first room, so the plan must come through the second call unchanged, room
	// map and all.
	dun_plan fresh = plan;
	build_type1(4, 12);
	// Taken out before the checks, so the handler does not stay in place for rooms built by later
	// tests.
	del_hook(HOOK_BUILD_ROOM1, room1_handled);
	EXPECT_EQ(room1_calls, 1);
	EXPECT_EQ(room1_args[0], 4);
	EXPECT_EQ(room1_args[1], 12);
	EXPECT_EQ(plan.cent_n, fresh.cent_n) << "no centre recorded";
	for (int y = 0; y < MAX_ROOMS_ROW; y++)
		for (int x = 0; x < MAX_ROOMS_COL; x++) EXPECT_EQ(plan.room_map[y][x], fresh.room_map[y][x]);
	dun = nullptr;
}

TEST_F(Generate, RoomAcrossTwoOpenAreasOpensItsSpace)
{
	levelgen_result r;
	ASSERT_TRUE(levelgen_make(1, 5, 3, 0, &r));
	const dungeon_kind *d_ptr = &d_info[dungeon_type];
	auto solid = [&]() {
		for (int y = 1; y < cur_hgt - 1; y++)
			for (int x = 1; x < cur_wid - 1; x++) cave[y][x].feat = (byte)d_ptr->fill1;
	};
	// Takes x before y, like check_room_boundary and get_is_floor, while cave is indexed row
	// first.
	auto open_inside = [&](int x1, int y1, int x2, int y2) {
		int n = 0;
		for (int y = y1; y <= y2; y++)
			for (int x = x1; x <= x2; x++) n += get_is_floor(x, y);
		return n;
	};

	// One corridor running into the ring: two changes, left alone.
	solid();
	// Ends at column 10, next to the space that starts at column 11, so the corridor touches only
	// the ring around the space.
	for (int x = 1; x <= 10; x++) cave[10][x].feat = FEAT_FLOOR;
	check_room_boundary(11, 8, 15, 12);
	EXPECT_EQ(open_inside(11, 8, 15, 12), 0);

	// Two corridors meeting the ring: four changes, the space is opened.
	for (int x = 16; x <= 30; x++) cave[10][x].feat = FEAT_FLOOR;
	// The level is not filled again, so the left corridor is still there and the new one adds two
	// more changes. Columns 11 to 15 and rows 8 to 12 make the 25 grids expected.
	check_room_boundary(11, 8, 15, 12);
	EXPECT_EQ(open_inside(11, 8, 15, 12), 5 * 5);
}

} // namespace

namespace {

// A bare level of h rows and w columns: permanent boundary, the interior all
// fill, no marks, nothing on it; every random floor is plain floor and every
// random wall granite.
void reseed(u32b seed)
{
	// The place is set back as well, so a seed gives the same sequence whatever was drawn before.
	Rand_place = 0;
	Rand_state_init(seed);
}

void bare_level(int h, int w, int fill)
{
	cur_hgt = (s16b)h;
	cur_wid = (s16b)w;
	// Clears the whole array, not just h by w, so nothing of a larger level remains outside. The
	// object list itself is not emptied; only the grids forget their objects.
	for (int y = 0; y < MAX_HGT; y++)
		for (int x = 0; x < MAX_WID; x++) cave[y][x] = cave_grid{};
	for (int y = 0; y < h; y++)
		for (int x = 0; x < w; x++)
			cave[y][x].feat = (byte)((in_bounds_inner(y, x)) ? fill : FEAT_PERM_SOLID);
	// With all entries alike, a random pick of floor or wall has one possible outcome, so tests
	// can expect exact features.
	for (int i = 0; i < 100; i++) {
		floor_type[i] = FEAT_FLOOR;
		fill_type[i] = FEAT_WALL_EXTRA;
	}
}

bool is_wall_feat(int y, int x)
{
	return (f_info[cave[y][x].feat].flags1 & FF1_WALL) != 0;
}

TEST_F(Generate, RiverLeavesPermanentGridsAndItsOwnFeatures)
{
	levelgen_result r;
	ASSERT_TRUE(levelgen_make(1, 5, 3, 0, &r));
	struct Case {
		int feat1, feat2, width;
		bool lit;
	} cases[] = { { FEAT_DEEP_WATER, FEAT_SHAL_WATER, 2, false },
		{ FEAT_DEEP_LAVA, FEAT_SHAL_LAVA, 1, true },
		{ FEAT_DEEP_WATER, FEAT_SHAL_WATER, 0, false } };
	for (const Case &c : cases) {
		bare_level(22, 66, FEAT_WALL_EXTRA);
		// A permanent column from top to bottom, which the first river has to cross at row 10.
		for (int y = 1; y < 21; y++) cave[y][30].feat = FEAT_PERM_INNER;
		cave[10][28].feat = (byte)c.feat2; // already the river's: left as it is
		reseed(5);
		// Short enough to be drawn straight: across the permanent column,
		// and into the level's right edge.
		recursive_river(27, 10, 31, 10, c.feat1, c.feat2, c.width);
		recursive_river(62, 15, 66, 15, c.feat1, c.feat2, c.width);

		int changed = 0;
		for (int y = 0; y < 22; y++) {
			for (int x = 0; x < 66; x++) {
				const cave_grid &g = cave[y][x];
				if (!in_bounds_inner(y, x)) {
					EXPECT_EQ(g.feat, FEAT_PERM_SOLID) << "boundary " << y << "," << x;
					continue;
				}
				if (x == 30) {
					EXPECT_EQ(g.feat, FEAT_PERM_INNER) << "permanent " << y;
					continue;
				}
				if (y == 10 && x == 28) {
					EXPECT_EQ(g.info, 0) << "a grid of the river's own is not touched";
					continue;
				}
				bool river = g.feat == c.feat1 || g.feat == c.feat2;
				EXPECT_EQ(river, (g.info & CAVE_VAULT) != 0) << y << "," << x;
				if (!river) continue;
				changed++;
				// Splits the level between the two rivers: row 12 is two from the line at 10, and
				// row 13 two from the line at 15. The second feature may lie one row further out
				// than the first, which keeps within the width.
				int line = y < 13 ? 10 : 15;
				EXPECT_LE(std::abs(y - line), c.width + 1) << "the river keeps to its band";
				if (g.feat == c.feat1) {
					EXPECT_LE(std::abs(y - line), c.width);
				}
				EXPECT_EQ((g.info & CAVE_LIT) != 0, c.lit);
			}
		}
		// Along the line every grid is river, of one kind or the other.
		if (c.width > 0) {
			// Column 28 was river before and column 30 is permanent, so both are left out; 65 is
			// the boundary. Width 0 is not held to this, only to drawing something.
			for (int x : { 27, 29, 62, 63, 64 }) {
				int f = cave[x < 40 ? 10 : 15][x].feat;
				EXPECT_TRUE(f == c.feat1 || f == c.feat2) << "the line is always drawn, at " << x;
			}
		}
		EXPECT_GT(changed, 0) << "a width-0 river still draws";
	}
}

TEST_F(Generate, StreamsAndLakesKeepToWhatTheyMayReplace)
{
	levelgen_result r;
	ASSERT_TRUE(levelgen_make(1, 5, 3, 0, &r));
	// A level striped with what streams meet: floors, doors, granite, the
	// pierced-wall mark, permanent walls and staircases.
	const int stripes[] = { FEAT_FLOOR, FEAT_DOOR_HEAD, FEAT_WALL_EXTRA, FEAT_WALL_SOLID,
		FEAT_PERM_INNER, FEAT_LESS, FEAT_SHAFT_DOWN, FEAT_FLOOR };
	auto striped = [&]() {
		bare_level(66, 198, FEAT_FLOOR);
		for (int y = 1; y < 65; y++)
			for (int x = 1; x < 197; x++) cave[y][x].feat = (byte)stripes[(x + y) % 8];
	};
	// limit is the first feature number the stream may not replace: 50 when walls are to be kept,
	// 60 with killwall.
	struct Case {
		int feat, killwall, limit;
	} cases[] = { { FEAT_SHAL_WATER, FALSE, 50 }, { FEAT_DEEP_WATER, TRUE, 60 }, { FEAT_TREES, TRUE, 60 } };
	for (const Case &c : cases) {
		// Summed over the twenty seeds, so a single stream is free to change nothing.
		int changed = 0;
		for (u32b seed = 1; seed <= 20; seed++) {
			striped();
			reseed(seed);
			build_streamer2(c.feat, c.killwall);
			for (int y = 1; y < 65; y++) {
				for (int x = 1; x < 197; x++) {
					int was = stripes[(x + y) % 8];
					if (cave[y][x].feat == was) continue;
					changed++;
					EXPECT_EQ(cave[y][x].feat, c.feat);
					EXPECT_LT(was, c.limit) << "feature " << was << " replaced";
					EXPECT_TRUE(was != FEAT_LESS && was != FEAT_SHAFT_DOWN) << "a staircase replaced";
				}
			}
		}
		EXPECT_GT(changed, 0) << "feature " << c.feat;
	}

	// A seed whose kind roll asks for a lake: only deep water and lava make
	// one, an octagon hanging from the start grid.
	u32b seed = 1;
	// Tries seeds until the first roll of ten is 1 or 2, the roll that asks for a lake.
	for (;; seed++) {
		reseed(seed);
		if (randint(10) <= 2) break;
	}
	for (int feat : { FEAT_DEEP_WATER, FEAT_DEEP_LAVA, FEAT_SHAL_WATER, FEAT_TREES, FEAT_SHAL_LAVA }) {
		bare_level(66, 198, FEAT_FLOOR);
		// Draws the same numbers as build_streamer2, in its order: kind, start row, start column,
		// one number not needed here, then size. If that function draws in another order, the
		// expected lake lands in the wrong place. Starts are rows 23 to 43 and columns 84 to 114
		// with a size of at most 15, so the lake always fits the level.
		reseed(seed);
		(void)randint(10);
		int y0 = 66 / 2 - 10 + rand_int(21), x0 = 198 / 2 - 15 + rand_int(31);
		(void)rand_int(8);
		int size = rand_int(10) + 6, h = size / 2;
		reseed(seed);
		build_streamer2(feat, TRUE);
		bool lake = feat == FEAT_DEEP_WATER || feat == FEAT_DEEP_LAVA;
		int wrong = 0, cells = 0;
		for (int y = 1; y < 65; y++) {
			for (int x = 1; x < 197; x++) {
				int i = y - y0, j = x - x0;
				// The square is cut at its corners, one condition to each quarter. With size 6 and
				// h 3 the rows are 2, 4, 6, 6, 4 and 2 grids wide, 24 in all, above the 18 asked
				// for below.
				bool inside = i >= 0 && j >= 0 && i < size && j < size &&
				    ((i < h && j < h) ? i + j + 1 >= h : (i < h) ? j <= h + i
				            : (j < h)                            ? i <= h + j
				                                                 : i + j <= 3 * h - 1);
				bool want = lake && inside;
				cells += want;
				// Counts missing grids and extra ones alike. For the features that make no lake
				// nothing is wanted, so a single grid of them is wrong.
				if ((cave[y][x].feat == feat) != want) wrong++;
			}
		}
		EXPECT_EQ(wrong, 0) << "feature " << feat;
		if (lake) {
			EXPECT_GE(cells, size * size / 2);
		}
	}
}

TEST_F(Generate, VeinsRunThroughPlainRockOnly)
{
	levelgen_result r;
	ASSERT_TRUE(levelgen_make(1, 5, 3, 0, &r));
	const int rock = d_info[dungeon_type].fill1;
	bare_level(66, 198, rock);
	for (int y = 20; y < 46; y++)
		for (int x = 70; x < 130; x++) {
			// Diagonal stripes across the middle of the level: floor, rock marked as vault, and
			// plain rock. Only the last may turn to magma, though the veins run over all three.
			if ((x + y) % 3 == 0) cave[y][x].feat = FEAT_FLOOR;
			else if ((x + y) % 3 == 1) cave[y][x].info |= CAVE_VAULT;
		}
	auto before = grids();
	for (u32b seed = 1; seed <= 10; seed++) {
		reseed(seed);
		build_streamer(FEAT_MAGMA, 100);
	}
	int veined = 0;
	for (int y = 0; y < 66; y++) {
		for (int x = 0; x < 198; x++) {
			const cave_grid &was = before[y * MAX_WID + x];
			if (cave[y][x].feat == was.feat) continue;
			veined++;
			EXPECT_EQ(cave[y][x].feat, FEAT_MAGMA);
			EXPECT_EQ(was.feat, rock);
			EXPECT_FALSE(was.info & CAVE_VAULT);
		}
	}
	EXPECT_GT(veined, 100);
}

TEST_F(Generate, DestroyedAreasSparePermanentGrids)
{
	levelgen_result r;
	ASSERT_TRUE(levelgen_make(1, 5, 3, 0, &r));
	bare_level(66, 198, FEAT_FLOOR);
	// The four marks that destruction takes away. CAVE_QUEST_MARK is set besides them as one that
	// must stay.
	const u16b marks = CAVE_MEMORISED | CAVE_LIT | CAVE_VAULT | CAVE_IN_ROOM;
	for (int y = 1; y < 65; y++)
		for (int x = 1; x < 197; x++) {
			cave[y][x].info = marks | CAVE_QUEST_MARK;
			if (x % 4 == 0) cave[y][x].feat = FEAT_PERM_INNER;
		}
	int ruined = 0;
	for (u32b seed = 1; seed <= 5; seed++) {
		reseed(seed);
		destroy_level();
	}
	for (int y = 1; y < 65; y++) {
		for (int x = 1; x < 197; x++) {
			const cave_grid &g = cave[y][x];
			EXPECT_TRUE(g.info & CAVE_QUEST_MARK) << "other marks stay";
			if (x % 4 == 0) {
				EXPECT_EQ(g.feat, FEAT_PERM_INNER);
				EXPECT_EQ(g.info & marks, marks) << "a spared grid keeps its marks";
				continue;
			}
			// A ruined grid can be floor again, so the marks and not the feature tell it from an
			// untouched one. All four must be there or all four gone.
			if ((g.info & marks) == marks) {
				EXPECT_EQ(g.feat, FEAT_FLOOR);
				continue;
			}
			ruined++;
			EXPECT_EQ(g.info & marks, 0);
			int f = g.feat;
			EXPECT_TRUE(f == FEAT_WALL_EXTRA || f == FEAT_QUARTZ || f == FEAT_MAGMA || f == FEAT_SANDWALL ||
			    f == FEAT_FLOOR)
			    << f;
		}
	}
	EXPECT_GT(ruined, 400);
}

TEST_F(Generate, MazeIsOneTreeOverItsCells)
{
	levelgen_result r;
	ASSERT_TRUE(levelgen_make(1, 5, 3, 0, &r));
	struct Case {
		int h, w;
		u32b seed;
	} cases[] = { { 22, 66, 1 }, { 33, 99, 2 }, { 66, 198, 3 }, { 44, 132, 4 }, { 21, 65, 5 } };
	for (const Case &c : cases) {
		bare_level(c.h, c.w, FEAT_WALL_EXTRA);
		reseed(c.seed);
		generate_maze();
		// Cells are numbered from 1 and lie two grids apart. A 22 by 66 level has 9 rows of 31,
		// 279 cells, so its open grids are 279 cells and 278 passages, 557 in all.
		int cols = c.w / 2 - 2, rows = c.h / 2 - 2;
		for (int cx = 1; cx <= cols; cx++)
			for (int cy = 1; cy <= rows; cy++) ASSERT_NE(maze[cx][cy], 0) << "every cell is reached";

		// A tree of n cells has n - 1 passages between them.
		int open = 0, first_y = -1, first_x = -1;
		for (int y = 0; y < c.h; y++)
			for (int x = 0; x < c.w; x++)
				if (cave[y][x].feat == FEAT_FLOOR) {
					open++;
					if (first_y < 0) first_y = y, first_x = x;
					EXPECT_TRUE(y >= 2 && x >= 2 && y <= 2 * rows + 1 && x <= 2 * cols + 1) << y << "," << x;
				} else {
					EXPECT_EQ(cave[y][x].feat, in_bounds_inner(y, x) ? FEAT_WALL_EXTRA : FEAT_PERM_SOLID);
				}
		EXPECT_EQ(open, 2 * cols * rows - 1) << c.h << "x" << c.w;

		// And every open grid is reached from any other, stepping straight.
		std::vector<std::pair<int, int>> stack = { { first_y, first_x } };
		// The count above and this walk prove the tree together: a connected maze with one passage
		// fewer than cells can have no loop. The boundary is not FEAT_FLOOR, so it stops the walk.
		std::vector<bool> seen(MAX_HGT * MAX_WID);
		seen[first_y * MAX_WID + first_x] = true;
		int reached = 1;
		while (!stack.empty()) {
			auto [y, x] = stack.back();
			stack.pop_back();
			const int dy[4] = { 1, -1, 0, 0 }, dx[4] = { 0, 0, 1, -1 };
			for (int k = 0; k < 4; k++) {
				int ny = y + dy[k], nx = x + dx[k];
				if (cave[ny][nx].feat != FEAT_FLOOR || seen[ny * MAX_WID + nx]) continue;
				seen[ny * MAX_WID + nx] = true;
				reached++;
				stack.push_back({ ny, nx });
			}
		}
		EXPECT_EQ(reached, open) << c.h << "x" << c.w;
	}
}

TEST_F(Generate, CellularStepWallsInOnlyAtExactlyFive)
{
	levelgen_result r;
	ASSERT_TRUE(levelgen_make(1, 5, 3, 0, &r));
	// Grids are given object index 1 below, so that slot has to exist in the object list.
	ASSERT_GT(o_max, 1);
	// A two by two hole in the rock at rows 5-6, columns 5-6. Its top-left
	// grid, looked at first, has five walls about it; once it is walled in,
	// the grid below it has six and stays open.
	struct Case {
		int feat;
		bool object, top_wall, below_wall;
	} cases[] = {
		{ FEAT_FLOOR, false, true, false }, // walled in at exactly five
		{ FEAT_FLOOR, true, false, true }, // an object keeps it open, so the next one has five
		{ FEAT_MORE, false, false, true }, // a staircase never changes
		{ FEAT_SHAFT_DOWN, false, true, false }, // a shaft is like any floor
	};
	for (const Case &c : cases) {
		bare_level(12, 12, FEAT_WALL_EXTRA);
		for (int y = 5; y <= 6; y++)
			for (int x = 5; x <= 6; x++) cave[y][x].feat = FEAT_FLOOR;
		cave[5][5].feat = (byte)c.feat;
		if (c.object) cave[5][5].o_idx = 1;
		p_ptr->update = 0;
		// The step changes the level in place, so a grid walled in early is already counted by its
		// neighbours. In the first case the top-left grid has five walls and closes, leaving the
		// other three with six. If it stays open, the one below closes instead.
		evolve_level(FALSE);
		cave[5][5].o_idx = 0;
		EXPECT_EQ(is_wall_feat(5, 5), c.top_wall) << "feature " << c.feat;
		EXPECT_EQ(is_wall_feat(6, 5), c.below_wall) << "feature " << c.feat;
		EXPECT_FALSE(is_wall_feat(5, 6));
		EXPECT_FALSE(is_wall_feat(6, 6));
		if (c.feat == FEAT_MORE) {
			EXPECT_EQ(cave[5][5].feat, FEAT_MORE);
		}
		for (int y = 1; y < 11; y++)
			for (int x = 1; x < 11; x++)
				if (y < 5 || y > 6 || x < 5 || x > 6) {
					EXPECT_TRUE(is_wall_feat(y, x)) << "the rock stays";
				}
		EXPECT_EQ(p_ptr->update & (PU_VIEW | PU_LITE | PU_MONSTERS | PU_FLOW),
		    (u32b)(PU_VIEW | PU_LITE | PU_MONSTERS | PU_FLOW));
	}

	// Walled all round, a floor stays open but takes a fresh floor feature;
	// a lone pillar opens.
	bare_level(12, 12, FEAT_WALL_EXTRA);
	// Shallow water, because plain floor replaced by plain floor would not show.
	cave[5][5].feat = FEAT_SHAL_WATER;
	evolve_level(FALSE);
	EXPECT_EQ(cave[5][5].feat, FEAT_FLOOR);
	bare_level(12, 12, FEAT_FLOOR);
	cave[5][5].feat = FEAT_WALL_EXTRA;
	evolve_level(FALSE);
	EXPECT_EQ(cave[5][5].feat, FEAT_FLOOR);
	p_ptr->update = 0;
}

TEST_F(Generate, EvolvingLevelsSpareStairsThingsAndThePlayer)
{
	levelgen_result r;
	ASSERT_TRUE(levelgen_make(1, 5, 3, 0, &r));
	ASSERT_GT(o_max, 1);
	bare_level(40, 120, FEAT_FLOOR);
	reseed(77);
	for (int y = 1; y < 39; y++)
		for (int x = 1; x < 119; x++) {
			int k = rand_int(100);
			// Of a hundred rolls, 9 give stairs and shafts, 46 floor and 45 granite. The floor
			// rolls divisible by five, 10 to 50, carry an object.
			cave[y][x].feat = (byte)(k < 3 ? FEAT_LESS : k < 6 ? FEAT_MORE
			        : k < 9                                    ? FEAT_SHAFT_UP
			        : k < 55                                   ? FEAT_FLOOR
			                                                   : FEAT_WALL_EXTRA);
			if (cave[y][x].feat == FEAT_FLOOR && k % 5 == 0) cave[y][x].o_idx = 1;
		}
	auto before = grids();
	// These are kept because the test plays a character standing on the level; all three are put
	// back at the end.
	const bool kept = character_dungeon;
	const s16b ky = py, kx = px;
	character_dungeon = TRUE;
	py = 20;
	px = 60;
	cave[py][px].feat = FEAT_FLOOR;
	cave[py][px].o_idx = 0;
	int shafts_changed = 0;
	for (int turn = 0; turn < 10; turn++) {
		evolve_level(TRUE);
		EXPECT_FALSE(is_wall_feat(py, px)) << "the player is not buried";
	}
	for (int y = 1; y < 39; y++) {
		for (int x = 1; x < 119; x++) {
			int was = before[y * MAX_WID + x].feat;
			if (was == FEAT_LESS || was == FEAT_MORE) {
				EXPECT_EQ(cave[y][x].feat, was) << "staircase at " << y << "," << x;
			}
			// Shafts up have no protection, and at least one must change, which also shows that
			// the steps did something.
			if (was == FEAT_SHAFT_UP && cave[y][x].feat != was) shafts_changed++;
			if (cave[y][x].o_idx) {
				EXPECT_FALSE(is_wall_feat(y, x)) << "a thing walled in at " << y << "," << x;
			}
		}
	}
	EXPECT_GT(shafts_changed, 0);
	// All these marks name the one object slot 1, which does not lie on these grids, so they are
	// taken off again.
	for (int y = 0; y < 40; y++)
		for (int x = 0; x < 120; x++) cave[y][x].o_idx = 0;
	character_dungeon = kept;
	py = ky;
	px = kx;
	p_ptr->update = 0;
}

TEST_F(Generate, CellularLevelsGrowCaves)
{
	const int d = 4;
	const u32b saved = d_info[d].flags1;
	d_info[d].flags1 = (saved & ~DF1_MAZE) | DF1_LIFE_LEVEL;
	for (u32b seed = 1; seed <= 5; seed++) {
		levelgen_result r;
		ASSERT_TRUE(levelgen_make(d, 20, seed, 0, &r));
		EXPECT_TRUE(r.boundary_ok && r.reach.player_ok);
		EXPECT_GT(r.reach.up, 0);
		EXPECT_GT(r.reach.down, 0);
		// Between one fifth and four fifths of the interior must be open. On a 66 by 198 level the
		// interior is 12544 grids, so 2509 to 10035 pass.
		int interior = (cur_hgt - 2) * (cur_wid - 2);
		EXPECT_GT(r.reach.open * 5, interior) << "seed " << seed;
		EXPECT_LT(r.reach.open * 5, interior * 4) << "seed " << seed;
		std::string t = text();
		ASSERT_TRUE(levelgen_make(d, 20, seed, 0, &r));
		EXPECT_EQ(t, text()) << "seed " << seed;
	}
	d_info[d].flags1 = saved;
}

TEST_F(Generate, PlasmaHeights)
{
	// Heights are kept in the feature field. With no roughness the middle point is the rounded
	// mean of four: 2 / 4 gives 1, 1 / 4 gives 0 and 11 / 4 gives 3. The end point rounds the mean
	// of three up, so 1 / 3 gives 1. Both stop at depth_max, as 40 becomes 10.
	struct Point {
		int h1, h2, h3, h4, depth_max, want; // h4 < 0: three heights
	} points[] = {
		{ 1, 1, 0, 0, 20, 1 },
		{ 1, 0, 0, 0, 20, 0 },
		{ 3, 3, 3, 2, 20, 3 },
		{ 40, 40, 40, 40, 10, 10 },
		{ 1, 0, 0, -1, 20, 1 },
		{ 3, 3, 3, -1, 20, 3 },
		{ 4, 4, 3, -1, 20, 4 },
		{ 0, 0, 0, -1, 20, 0 },
	};
	for (const Point &p : points) {
		// None of the wanted heights is 99, so a point that was never written shows.
		cave[3][4].feat = 99;
		if (p.h4 >= 0) perturb_point_mid(p.h1, p.h2, p.h3, p.h4, 4, 3, 0, p.depth_max);
		else perturb_point_end(p.h1, p.h2, p.h3, 4, 3, 0, p.depth_max);
		EXPECT_EQ(cave[3][4].feat, p.want) << p.h1 << " " << p.h2 << " " << p.h3 << " " << p.h4;
	}

	auto fill = [](int v) {
		for (int y = 0; y < MAX_HGT; y++)
			for (int x = 0; x < MAX_WID; x++) cave[y][x].feat = (byte)v;
	};
	// Equal corners and no roughness: the same height everywhere inside.
	fill(0);
	cave[0][0].feat = cave[0][32].feat = cave[32][0].feat = cave[32][32].feat = 7;
	plasma_recursive(0, 0, 32, 32, 20, 0);
	int off = 0;
	for (int y = 0; y <= 32; y++)
		for (int x = 0; x <= 32; x++) off += cave[y][x].feat != 7;
	EXPECT_EQ(off, 0);

	// Rough and high corners: every height within 0 .. depth_max.
	fill(0);
	cave[0][0].feat = 30;
	cave[0][64].feat = 0;
	cave[64][0].feat = 12;
	cave[64][64].feat = 30;
	reseed(9);
	plasma_recursive(0, 0, 64, 64, 12, 40);
	int lo = 255, hi = 0;
	for (int y = 0; y <= 64; y++)
		for (int x = 0; x <= 64; x++) {
			// The four corners are the input, two of them above the limit of 12 on purpose, so
			// they are not held to it.
			if (y % 64 == 0 && x % 64 == 0) continue;
			lo = std::min<int>(lo, cave[y][x].feat);
			hi = std::max<int>(hi, cave[y][x].feat);
		}
	EXPECT_GE(lo, 0);
	// A height below 0 stored in a byte would come out as a large number, so this limit catches
	// that too.
	EXPECT_LE(hi, 12);
	EXPECT_LT(lo, hi) << "rough heights vary";

	// One column wide, none wide or the wrong way round: nothing changes and
	// nothing is drawn.
	for (auto [x1, x2] : { std::pair{ 10, 11 }, std::pair{ 10, 10 }, std::pair{ 12, 3 } }) {
		fill(5);
		reseed(3);
		u16b place = Rand_place;
		plasma_recursive(x1, 2, x2, 40, 20, 5);
		EXPECT_EQ(place, Rand_place);
		int changed = 0;
		for (int y = 0; y < MAX_HGT; y++)
			for (int x = 0; x < MAX_WID; x++) changed += cave[y][x].feat != 5;
		EXPECT_EQ(changed, 0) << x1 << " to " << x2;
	}
	// Takes the heights out of the feature field, so they are not read as features afterwards.
	fill(0);
}

} // namespace
