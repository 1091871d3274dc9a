// Ordinary dungeon levels made from the shipped tables through the level
// maker the developer tool uses: seeded runs repeat whole, kept levels keep
// their layout, every dungeon type makes sound levels, and the dungeon flags
// change what they promise.
#include "core/hooks.h"
#include "core/z-rand.h"
#include "data/init2.h"
#include "data/limits.h"
#include "data/paths.h"
#include "game/options.h"
#include "map/cave.h"
#include "map/generate.h"
#include "object/object2.h"
#include "platform/headless/main-hdl.h"
#include "player/player.h"
#include "player/xtra2.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

class Generate : public ::testing::Test {
protected:
	static inline std::string scratch;
	static inline std::string failure;
	static inline cptr kept_data;

	static void SetUpTestSuite()
	{
		char tmpl[] = "/tmp/durnvel-generate-XXXXXX";
		ASSERT_NE(mkdtemp(tmpl), nullptr);
		scratch = tmpl;
		init_hdl(80, 24);
		auto_more = TRUE;
		init_file_paths("lib/");
		// The caches go to a scratch directory, not the shared tree.
		kept_data = DURNVEL_DIR_DATA;
		DURNVEL_DIR_DATA = scratch.c_str();
		cptr what = nullptr;
		if (levelgen_init(&what)) failure = std::string(what ? what : "a table") + " did not load";
	}

	static void TearDownTestSuite()
	{
		nuke_hdl();
		DURNVEL_DIR_DATA = kept_data;
		std::string cmd = "rm -rf '" + scratch + "'";
		(void)!system(cmd.c_str());
	}

	void SetUp() override { ASSERT_TRUE(failure.empty()) << failure; }

	static std::string text()
	{
		static char buf[MAX_HGT_TEXT];
		levelgen_text(buf, sizeof(buf));
		return buf;
	}

	// Everything a grid holds after generation, for whole comparisons.
	static std::vector<cave_grid> grids()
	{
		std::vector<cave_grid> v;
		for (int y = 0; y < MAX_HGT; y++)
			for (int x = 0; x < MAX_WID; x++) v.push_back(cave[y][x]);
		return v;
	}

	// The objects of the level, in list order.
	static std::vector<std::vector<int>> objects()
	{
		std::vector<std::vector<int>> v;
		for (int i = 1; i < o_max; i++) {
			const object_type *o = &o_list[i];
			v.push_back({o->k_idx, o->iy, o->ix, o->name1, o->name2, o->number, (int)o->pval, o->to_h, o->to_d, o->to_a});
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
		for (size_t i = 0; i < a.size(); i++) {
			const cave_grid &p = a[i], &q = b[i];
			if (p.info != q.info || p.feat != q.feat || p.t_idx != q.t_idx || p.mimic != q.mimic) return false;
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

	// Dungeons whose levels this generator makes (mazes and cellular levels
	// are another generator's).
	static std::vector<int> ordinary_dungeons()
	{
		std::vector<int> v;
		for (int d = 1; d < max_d_idx; d++)
			if (d_info[d].name && !(d_info[d].flags1 & (DF1_MAZE | DF1_LIFE_LEVEL))) v.push_back(d);
		return v;
	}
};

TEST_F(Generate, SameSeedGivesTheSameLevel)
{
	struct Case {
		int dungeon, depth;
		u32b seed;
	} cases[] = {{1, 1, 7}, {4, 20, 1234}, {4, 50, 99}, {4, 90, 5}, {20, 45, 31}, {27, 12, 8}, {5, 10, 77}};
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

	levelgen_result r;
	ASSERT_TRUE(levelgen_make(4, 20, 1234, 0, &r));
	std::string a = text();
	ASSERT_TRUE(levelgen_make(4, 20, 1235, 0, &r));
	EXPECT_NE(a, text()) << "another seed, another level";
}

TEST_F(Generate, KeptLevelKeepsItsLayoutWhateverTheMainGenerator)
{
	for (int depth : {5, 30, 60}) {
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
			if (g1[i].info & CAVE_VAULT) {
				bool f1 = f_info[g1[i].feat].flags1 & FF1_FLOOR, f2 = f_info[g2[i].feat].flags1 & FF1_FLOOR;
				if (f1 != f2) differ++;
			} else if (g1[i].feat != g2[i].feat) {
				differ++;
			}
		}
		EXPECT_EQ(differ, 0) << "depth " << depth;

		ASSERT_TRUE(levelgen_make(4, depth, 987654, 0, &r));
		EXPECT_FALSE(same(g2, grids())) << "without the stored seed the main generator decides";
	}
}

TEST_F(Generate, EveryDungeonTypeMakesSoundLevels)
{
	std::vector<int> dungeons = ordinary_dungeons();
	ASSERT_GE(dungeons.size(), 20u);

	int levels = 0, stray_levels = 0;
	long open = 0, reached = 0;
	std::string bad;
	u32b seed = 1000;
	for (int d : dungeons) {
		const dungeon_kind *d_ptr = &d_info[d];
		int lo = d_ptr->mindepth < 1 ? 1 : d_ptr->mindepth;
		int hi = d_ptr->maxdepth < lo ? lo : d_ptr->maxdepth;
		std::vector<int> depths = {lo, hi};
		for (int i = 1; i <= 12; i++) depths.push_back(lo + (hi - lo) * i / 13);
		for (int depth : depths) {
			levelgen_result r;
			bool ok = levelgen_make(d, depth, seed++, 0, &r);
			levels++;
			std::string where = "dungeon " + std::to_string(d) + " depth " + std::to_string(depth) + " seed " +
			                    std::to_string(seed - 1);
			if (!ok || r.attempts) bad += where + ": rejected " + std::to_string(r.attempts) + "\n";
			if (!r.boundary_ok) bad += where + ": boundary not permanent\n";
			if (!r.player_ok) bad += where + ": player outside\n";
			bool down_wanted = depth < d_ptr->maxdepth || (d_ptr->flags1 & DF1_FORCE_DOWN);
			bool up_wanted = depth > d_ptr->mindepth || !(d_ptr->flags1 & DF1_NO_UP);
			if (down_wanted && r.down < 1) bad += where + ": no way down\n";
			if (up_wanted && r.up < 1) bad += where + ": no way up\n";
			if (!down_wanted && r.down > 0 && !(d_ptr->flags1 & DF1_FLAT)) bad += where + ": a way down below the bottom\n";
			if (r.stairs_unreached > r.stairs_unreached_vault) stray_levels++;
			open += r.open;
			reached += r.open_reached;
		}
	}
	EXPECT_EQ(bad, "");
	EXPECT_GE(levels, 300);
	// Tunnels that run out of steps or pass through sealed vaults can leave a
	// part of a level apart; that stays rare.
	EXPECT_LE(stray_levels * 50, levels) << stray_levels << " of " << levels << " levels with stairs cut off";
	EXPECT_GE(reached * 10, open * 9) << reached << " of " << open << " open grids reachable";
}

TEST_F(Generate, DungeonFlagsShapeTheLevel)
{
	const int d = 4;
	const u32b saved = d_info[d].flags1;
	struct Case {
		u32b flags;
		int depth;
		cptr what;
	} cases[] = {
		{DF1_SMALLEST, 30, "smallest"}, {DF1_DOUBLE, 30, "double"}, {DF1_NO_DOORS, 10, "no doors"},
		{DF1_CAVE, 10, "caves"},        {DF1_EMPTY, 10, "empty"},   {DF1_FLAT, 10, "flat"},
		{DF1_BIG | DF1_SMALL, 10, "big and small"},
	};
	for (const Case &c : cases) {
		d_info[d].flags1 = (saved & ~(DF1_SMALL | DF1_BIG)) | c.flags;
		gen_count = gen_stats{};
		for (u32b seed = 1; seed <= 6; seed++) {
			levelgen_result r;
			ASSERT_TRUE(levelgen_make(d, c.depth, seed, 0, &r)) << c.what;
			EXPECT_TRUE(r.boundary_ok && r.player_ok) << c.what;
			// Tunnels and junctions make the open, broken, closed and stuck
			// doors; rooms and vaults only secret and locked ones.
			int tunnel_doors = 0, ways = 0;
			for (int y = 0; y < cur_hgt; y++) {
				for (int x = 0; x < cur_wid; x++) {
					int f = cave[y][x].feat;
					if (f == FEAT_OPEN || f == FEAT_BROKEN || f == FEAT_DOOR_HEAD || (f >= FEAT_STUCK_HEAD && f <= FEAT_DOOR_TAIL))
						tunnel_doors++;
					if (f == FEAT_WAY_MORE || f == FEAT_WAY_LESS) ways++;
				}
			}
			switch (c.flags) {
			case DF1_SMALLEST:
				EXPECT_EQ(cur_hgt, 22);
				EXPECT_EQ(cur_wid, 66);
				break;
			case DF1_DOUBLE: {
				EXPECT_EQ(py % 2, 0);
				EXPECT_EQ(px % 2, 0);
				int split = 0;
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
				EXPECT_GT(gen_count.rooms[10], 0);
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
			EXPECT_EQ(gen_count.rooms[7] + gen_count.rooms[8], 0) << "no vault fits the smallest level";
		}
	}
	d_info[d].flags1 = saved;
}

TEST_F(Generate, RoomTypesNeedTheirDepth)
{
	dun_plan plan{};  // no blocks: every builder finds no space
	dun = &plan;
	struct Case {
		int type, depth;
		bool ironman, crowded, built;
	} cases[] = {
		{8, 9, false, false, false}, {8, 10, false, false, true}, {11, 9, false, false, false},
		{3, 2, false, false, false}, {3, 3, false, false, true},  {9, 1, false, false, true},
		{8, 1, true, false, true},   {5, 20, false, true, false}, {6, 20, false, true, false},
		{7, 20, false, true, true},  {0, 20, false, false, false}, {13, 20, false, false, false},
	};
	dungeon_type = 4;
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
	build_tunnel(10, 10, 10, 10, FALSE);
	EXPECT_EQ(plan.tunn_n, 0);
	EXPECT_EQ(plan.wall_n, 0);
	EXPECT_EQ(plan.door_n, 0);
	EXPECT_TRUE(same(before, grids()));
	dun = nullptr;
}

TEST_F(Generate, DistortedDistance)
{
	struct Case {
		int y1, x1, y2, x2, h1, h2, h3, h4, want;
	} cases[] = {
		{5, 5, 5, 5, 1, 1, 1, 1, 0},         // no difference at all
		{0, 0, 6, 0, 3, 2, 1, 1, 6},         // straight down: a + 0
		{0, 0, 8, 3, 4, 2, 1, 1, 14},        // a >= 2b: 8 + 3 * 4 / 2
		{0, 0, 2, 9, -15, 4, 1, 1, 9 - 7},   // b >= 2a: 9 + 2 * -15 / 4
		{0, 0, 3, 4, 0, 1, 2, 1, (7 * 128) / 181 + (16 / 6 + 9 / 8)},
	};
	for (const Case &c : cases)
		EXPECT_EQ(dist2(c.y1, c.x1, c.y2, c.x2, c.h1, c.h2, c.h3, c.h4), c.want)
		    << c.y1 << "," << c.x1 << " to " << c.y2 << "," << c.x2;
}

TEST_F(Generate, AllocatingNothingDrawsNothing)
{
	levelgen_result r;
	ASSERT_TRUE(levelgen_make(1, 5, 3, 0, &r));
	u16b place = Rand_place;
	u32b state[RAND_DEG];
	for (int i = 0; i < RAND_DEG; i++) state[i] = Rand_state[i];
	for (int typ = ALLOC_TYP_RUBBLE; typ <= ALLOC_TYP_FOUNTAIN; typ++) alloc_object(ALLOC_SET_BOTH, typ, 0);
	EXPECT_EQ(place, Rand_place);
	for (int i = 0; i < RAND_DEG; i++) EXPECT_EQ(state[i], Rand_state[i]);
}

}  // namespace

namespace {

TEST_F(Generate, FatesOfTheDepthComeTrue)
{
	int k_idx = 0;
	for (int k = 1; k < max_k_idx && !k_idx; k++)
		if (k_info[k].tval == TV_POTION && k_info[k].level <= 5) k_idx = k;
	ASSERT_GT(k_idx, 0);

	fates[0] = fate_record{};
	fates[0].fate = FATE_FIND_O;
	fates[0].level = 5;
	fates[0].serious = 1;
	fates[0].o_idx = (s16b)k_idx;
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
	fates[0] = fates[1] = fate_record{};
}

}  // namespace

namespace {

int room1_calls;
s32b room1_args[2];
bool room1_handled(cptr fmt)
{
	room1_args[0] = get_next_arg(fmt);
	room1_args[1] = get_next_arg(fmt);
	room1_calls++;
	return TRUE;
}

TEST_F(Generate, NormalRoomLeftToItsHookIsNotBuilt)
{
	levelgen_result r;
	ASSERT_TRUE(levelgen_make(1, 5, 3, 0, &r));
	dun_plan plan{};
	plan.row_rooms = 6;
	plan.col_rooms = 18;
	dun = &plan;

	build_type1(2, 7);
	EXPECT_EQ(plan.cent_n, 1) << "without a handler the room is built";

	add_hook(HOOK_BUILD_ROOM1, room1_handled, "test_room1");
	dun_plan fresh = plan;
	build_type1(4, 12);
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
	auto open_inside = [&](int x1, int y1, int x2, int y2) {
		int n = 0;
		for (int y = y1; y <= y2; y++)
			for (int x = x1; x <= x2; x++) n += get_is_floor(x, y);
		return n;
	};

	// One corridor running into the ring: two changes, left alone.
	solid();
	for (int x = 1; x <= 10; x++) cave[10][x].feat = FEAT_FLOOR;
	check_room_boundary(11, 8, 15, 12);
	EXPECT_EQ(open_inside(11, 8, 15, 12), 0);

	// Two corridors meeting the ring: four changes, the space is opened.
	for (int x = 16; x <= 30; x++) cave[10][x].feat = FEAT_FLOOR;
	check_room_boundary(11, 8, 15, 12);
	EXPECT_EQ(open_inside(11, 8, 15, 12), 5 * 5);
}

}  // namespace
