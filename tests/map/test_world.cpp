// The surface from the shipped tables: towns and wilderness areas repeat
// whole from their seeds, their edges show the real land beyond, entrances,
// roads, light and the overland map follow the world's records, and a new
// character starts in the first town. Towns inside dungeon levels too.
#include "levelgen_fixture.h"

#include "core/hooks.h"
#include "core/message.h"
#include "core/util.h"
#include "core/z-term.h"
#include "core/z-rand.h"
#include "data/init2.h"
#include "data/limits.h"
#include "data/towns.h"
#include "game/cmd1.h"
#include "game/dungeon.h"
#include "core/option.h"
#include "map/cave.h"
#include "map/wild.h"
#include "monster/monster2.h"
#include "object/object2.h"
#include "player/player.h"
#include "player/xtra1.h"
#include "town/quest.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

class World : public LevelgenSuite {
  protected:
	static levelgen_request surface(int kind, int wy, int wx, u32b seed) { return request(kind, 0, 0, seed, wy, wx); }

	// Everything the level holds, for whole comparisons: every grid's
	// fields, the objects, the monsters and where the player stands.
	static std::string level_state()
	{
		std::string s;
		auto add = [&](long v) {
			s += std::to_string(v);
			s += ',';
		};
		add(cur_hgt);
		add(cur_wid);
		add(py);
		add(px);
		add(p_ptr->town_num);
		for (int y = 0; y < MAX_HGT; y++) {
			for (int x = 0; x < MAX_WID; x++) {
				const cave_grid &g = cave[y][x];
				add(g.info);
				add(g.feat);
				add(g.mimic);
				add(g.special);
				add(g.o_idx);
				add(g.m_idx);
				add(g.mana);
			}
		}
		for (int i = 1; i < o_max; i++) {
			const object_type *o = &o_list[i];
			add(o->k_idx);
			add(o->iy);
			add(o->ix);
			add(o->pval);
		}
		for (int i = 1; i < m_max; i++) {
			const monster_type *m = &m_list[i];
			add(m->r_idx);
			add(m->fy);
			add(m->fx);
			add(m->hp);
		}
		return s;
	}

	static bool walkable(int y, int x)
	{
		return !(f_info[cave[y][x].feat].flags1 & FF1_WALL);
	}
};

TEST_F(World, SameSeedGivesTheSameSurfaceLevelWhole)
{
	struct Case {
		int kind, wy, wx;
		u32b seed;
	} cases[] = { { LEVELGEN_TOWN, 0, 0, 3 }, { LEVELGEN_WILD, 30, 20, 7 }, { LEVELGEN_WILD, 0, 3, 11 },
		{ LEVELGEN_WILD, 63, 69, 5 }, { LEVELGEN_OVERLAND, 20, 35, 9 }, { LEVELGEN_DUNGEON_TOWN, 0, 0, 21 } };
	for (const Case &c : cases) {
		levelgen_request req = surface(c.kind, c.wy, c.wx, c.seed);
		req.dungeon = 4;
		req.depth = 12;
		levelgen_result r1, r2, other;
		ASSERT_TRUE(levelgen_make_kind(&req, &r1)) << levelgen_kind_names[c.kind];
		std::string first = level_state();
		// Another level in between leaks nothing into the next.
		levelgen_request between = surface(LEVELGEN_WILD, 40, 40, c.seed + 1);
		ASSERT_TRUE(levelgen_make_kind(&between, &other));
		ASSERT_TRUE(levelgen_make_kind(&req, &r2));
		EXPECT_EQ(first, level_state()) << levelgen_kind_names[c.kind];
		EXPECT_TRUE(r1.way_on && r1.boundary_ok && r1.reach.player_ok) << levelgen_kind_names[c.kind];
	}

	// The area's land comes from its cell's seed, whatever the main
	// generator does.
	levelgen_request req = surface(LEVELGEN_WILD, 30, 20, 7);
	levelgen_result r;
	ASSERT_TRUE(levelgen_make_kind(&req, &r));
	std::vector<byte> land;
	for (int y = 0; y < MAX_HGT; y++)
		for (int x = 0; x < MAX_WID; x++) land.push_back(cave[y][x].feat);
	u32b cell_seed = wild_map[30][20].seed;
	Rand_state_init(999);
	wipe_o_list();
	ASSERT_GE(generate_cave(), 0);
	EXPECT_EQ(wild_map[30][20].seed, cell_seed);
	std::vector<byte> again;
	for (int y = 0; y < MAX_HGT; y++)
		for (int x = 0; x < MAX_WID; x++) again.push_back(cave[y][x].feat);
	EXPECT_EQ(land, again);
}

TEST_F(World, ANewCharacterStartsInTheFirstTown)
{
	levelgen_request req = surface(LEVELGEN_WILD, 0, 0, 17);
	levelgen_result r;
	ASSERT_TRUE(levelgen_make_kind(&req, &r));
	// The overland map's start is the area of town 1, and its middle the
	// road through the market.
	EXPECT_EQ(p_ptr->wilderness_x, 35);
	EXPECT_EQ(p_ptr->wilderness_y, 21);
	EXPECT_EQ(p_ptr->town_num, 1);
	EXPECT_EQ(py, MAX_HGT / 2);
	EXPECT_EQ(px, MAX_WID / 2);
	EXPECT_TRUE(walkable(py, px));
	int shops = 0;
	for (int y = 0; y < MAX_HGT; y++)
		for (int x = 0; x < MAX_WID; x++) shops += cave[y][x].feat == FEAT_SHOP;
	EXPECT_GE(shops, 8) << "the town map is drawn";
	EXPECT_EQ(feeling, 0) << "the surface has no feeling";
	EXPECT_TRUE(r.way_on);
}

TEST_F(World, TheEdgesShowTheNeighbouringLand)
{
	struct Pos {
		int wy, wx;
	} positions[] = { { 30, 20 }, { 21, 35 }, { 10, 50 }, { 0, 5 }, { 63, 69 }, { 45, 0 } };
	for (const Pos &p : positions) {
		for (u32b seed : { 1u, 2u }) {
			levelgen_request req = surface(LEVELGEN_WILD, p.wy, p.wx, seed);
			levelgen_result r;
			ASSERT_TRUE(levelgen_make_kind(&req, &r));
			border_type seen = border;
			std::vector<byte> ring;
			for (int x = 0; x < MAX_WID; x++) ring.push_back(cave[0][x].mimic);

			// Each neighbour made whole gives the same edge (outside the
			// map the nearest cell stands in).
			auto at = [](int y, int x) {
				if (y < 0) y = 0;
				if (y >= max_wild_y) y = max_wild_y - 1;
				if (x < 0) x = 0;
				if (x >= max_wild_x) x = max_wild_x - 1;
				return std::pair{ y, x };
			};
			auto [ny, nx] = at(p.wy - 1, p.wx);
			generate_area(ny, nx, FALSE);
			for (int x = 1; x < MAX_WID - 1; x++) ASSERT_EQ(seen.north[x], cave[MAX_HGT - 2][x].feat) << "north " << x << " of " << p.wy << "," << p.wx << " seed " << seed;
			auto [sy, sx] = at(p.wy + 1, p.wx);
			generate_area(sy, sx, FALSE);
			for (int x = 1; x < MAX_WID - 1; x++) ASSERT_EQ(seen.south[x], cave[1][x].feat) << "south " << x;
			auto [wy, wx] = at(p.wy, p.wx - 1);
			generate_area(wy, wx, FALSE);
			for (int y = 1; y < MAX_HGT - 1; y++) ASSERT_EQ(seen.west[y], cave[y][MAX_WID - 2].feat) << "west " << y;
			auto [ey, ex] = at(p.wy, p.wx + 1);
			generate_area(ey, ex, FALSE);
			for (int y = 1; y < MAX_HGT - 1; y++) ASSERT_EQ(seen.east[y], cave[y][1].feat) << "east " << y;
			auto [cy, cx] = at(p.wy - 1, p.wx - 1);
			generate_area(cy, cx, FALSE);
			EXPECT_EQ(seen.north_west, cave[MAX_HGT - 2][MAX_WID - 2].feat);

			EXPECT_EQ(ring[0], seen.north_west);
			for (int x = 1; x < MAX_WID - 1; x++) EXPECT_EQ(ring[x], seen.north[x]);
		}
	}
}

TEST_F(World, PlasmaEdgeMatchesTheWholeFill)
{
	struct Rect {
		int x1, y1, x2, y2, depth_max, rough;
	} rects[] = { { 1, 1, 196, 64, 17, 1 }, { 0, 0, 64, 64, 12, 3 }, { 5, 7, 40, 9, 17, 1 }, { 3, 3, 33, 50, 255, 2 } };
	for (const Rect &r : rects) {
		for (u32b seed = 1; seed <= 12; seed++) {
			for (int edge = PLASMA_EDGE_TOP; edge <= PLASMA_EDGE_RIGHT; edge++) {
				auto corners = [&]() {
					for (int y = 0; y < MAX_HGT; y++)
						for (int x = 0; x < MAX_WID; x++) cave[y][x].feat = 9;
					cave[r.y1][r.x1].feat = (byte)(seed % 18);
					cave[r.y2][r.x1].feat = (byte)((seed * 7) % 18);
					cave[r.y1][r.x2].feat = (byte)((seed * 3) % 18);
					cave[r.y2][r.x2].feat = (byte)((seed * 5) % 18);
				};
				Rand_quick = TRUE;
				corners();
				Rand_value = seed * 2654435761u;
				plasma_recursive(r.x1, r.y1, r.x2, r.y2, r.depth_max, r.rough);
				u32b after = Rand_value;
				std::vector<byte> whole;
				for (int y = r.y1; y <= r.y2; y++)
					for (int x = r.x1; x <= r.x2; x++) whole.push_back(cave[y][x].feat);

				corners();
				Rand_value = seed * 2654435761u;
				plasma_edge(r.x1, r.y1, r.x2, r.y2, edge, r.depth_max, r.rough);
				EXPECT_EQ(Rand_value, after) << "the generator ends where the whole fill leaves it";
				int w = r.x2 - r.x1 + 1;
				for (int y = r.y1; y <= r.y2; y++) {
					for (int x = r.x1; x <= r.x2; x++) {
						bool on = (edge == PLASMA_EDGE_TOP && y == r.y1) || (edge == PLASMA_EDGE_BOTTOM && y == r.y2) ||
						    (edge == PLASMA_EDGE_LEFT && x == r.x1) || (edge == PLASMA_EDGE_RIGHT && x == r.x2);
						if (!on) continue;
						ASSERT_EQ(cave[y][x].feat, whole[(y - r.y1) * w + (x - r.x1)])
						    << "edge " << edge << " seed " << seed << " at " << y << "," << x;
					}
				}
				Rand_quick = FALSE;
			}
		}
	}

	// A run that meets a refused draw is filled whole, and still agrees.
	u32b mul, add;
	Rand_quick_jump(0xFFFFFFFFu - 499, &mul, &add);
	u32b start = 0xFFFFFFF3u * mul + add;
	ASSERT_FALSE(Rand_quick_clean(start, 100000, 3));
	for (int y = 0; y < MAX_HGT; y++)
		for (int x = 0; x < MAX_WID; x++) cave[y][x].feat = 4;
	Rand_quick = TRUE;
	Rand_value = start;
	plasma_recursive(1, 1, 196, 64, 17, 1);
	std::vector<byte> whole;
	for (int x = 1; x <= 196; x++) whole.push_back(cave[64][x].feat);
	for (int y = 0; y < MAX_HGT; y++)
		for (int x = 0; x < MAX_WID; x++) cave[y][x].feat = 4;
	Rand_value = start;
	plasma_edge(1, 1, 196, 64, PLASMA_EDGE_BOTTOM, 17, 1);
	Rand_quick = FALSE;
	for (int x = 1; x <= 196; x++) EXPECT_EQ(cave[64][x].feat, whole[x - 1]) << x;
}

TEST_F(World, EntrancesRoadsAndLight)
{
	// The entrance to dungeon 5 stands on the same grid at every visit.
	auto entrances = []() {
		std::vector<std::pair<int, int>> v;
		for (int y = 0; y < MAX_HGT; y++) {
			for (int x = 0; x < MAX_WID; x++) {
				if (cave[y][x].feat != FEAT_MORE) continue;
				v.push_back({ y, x });
				EXPECT_EQ(cave[y][x].special, 5);
				EXPECT_TRUE(cave[y][x].info & CAVE_MEMORISED);
			}
		}
		return v;
	};
	{
		levelgen_request req = surface(LEVELGEN_WILD, 24, 22, 4);
		levelgen_result r;
		ASSERT_TRUE(levelgen_make_kind(&req, &r));
		ASSERT_EQ(wild_map[24][22].entrance, 1005);
		auto first = entrances();
		EXPECT_EQ(first.size(), 1u);
		EXPECT_TRUE(r.way_on);
		Rand_state_init(77);
		wipe_o_list();
		ASSERT_GE(generate_cave(), 0);
		EXPECT_EQ(entrances(), first);
	}

	// Roads north and west from the middle of a grass area.
	levelgen_request req = surface(LEVELGEN_WILD, 30, 60, 2);
	levelgen_result r;
	ASSERT_TRUE(levelgen_make_kind(&req, &r));
	int f = wild_map[30][60].feat;
	ASSERT_EQ(wf_info[f].entrance, 0);
	byte road = wf_info[f].road;
	wf_info[f].road = 1 | 8;
	wipe_o_list();
	ASSERT_GE(generate_cave(), 0);
	wf_info[f].road = road;
	for (int y = 1; y <= 32; y++) EXPECT_EQ(cave[y][99].feat, FEAT_FLOOR) << y;
	for (int x = 1; x <= 98; x++) EXPECT_EQ(cave[33][x].feat, FEAT_FLOOR) << x;

	// Day and night turn on the hour of the day.
	s32b kept_turn = turn;
	struct Light {
		s32b turn;
		bool lit;
	} light[] = { { 57599, true }, { 57600, false }, { 115200 + 10, true }, { 115199, false } };
	for (const Light &l : light) {
		turn = l.turn;
		wipe_o_list();
		ASSERT_GE(generate_cave(), 0);
		int lit = 0, remembered_plain = 0;
		for (int y = 1; y < MAX_HGT - 1; y++) {
			for (int x = 1; x < MAX_WID - 1; x++) {
				lit += (cave[y][x].info & CAVE_LIT) != 0;
				if (!(f_info[cave[y][x].feat].flags1 & FF1_REMEMBER) && (cave[y][x].info & CAVE_MEMORISED))
					remembered_plain++;
			}
		}
		if (l.lit)
			EXPECT_EQ(lit, (MAX_HGT - 2) * (MAX_WID - 2)) << l.turn;
		else
			EXPECT_EQ(remembered_plain, 0) << l.turn;
	}
	turn = kept_turn;
}

TEST_F(World, TheOverlandMapShowsTheWorld)
{
	levelgen_request req = surface(LEVELGEN_OVERLAND, 21, 35, 6);
	wild_map[21][35].known = TRUE;
	levelgen_result r;
	ASSERT_TRUE(levelgen_make_kind(&req, &r));
	EXPECT_EQ(level_kind, LEVEL_KIND_OVERLAND);
	EXPECT_EQ(py, 21);
	EXPECT_EQ(px, 35);
	for (int y = 0; y < max_wild_y; y++) {
		for (int x = 0; x < max_wild_x; x++) {
			const wilderness_cell &c = wild_map[y][x];
			int feat = cave[y][x].feat;
			if (c.entrance) {
				EXPECT_EQ(feat, FEAT_MORE) << y << "," << x;
				EXPECT_EQ(cave[y][x].special, c.entrance - 1000);
			} else {
				EXPECT_EQ(feat, wf_info[c.feat].feat) << y << "," << x;
			}
		}
	}
	EXPECT_EQ(cave[MAX_HGT - 1][MAX_WID - 1].feat, FEAT_WORLD_BORDER);

	// Revealing a disc of radius 3 marks the cells closer than 3.
	for (int y = 0; y < max_wild_y; y++)
		for (int x = 0; x < max_wild_x; x++) wild_map[y][x].known = FALSE;
	reveal_wilderness_around_player(30, 30, 0, 3);
	for (int y = 25; y <= 35; y++)
		for (int x = 25; x <= 35; x++)
			EXPECT_EQ(wild_map[y][x].known, distance(30, 30, y, x) < 3) << y << "," << x;
	EXPECT_TRUE(cave[30][32].info & CAVE_MEMORISED) << "on the overland map the grid shows";
	// A rectangle, cut at the map's own edge.
	reveal_wilderness_around_player(max_wild_y - 2, max_wild_x - 2, 10, 10);
	EXPECT_TRUE(wild_map[max_wild_y - 2][max_wild_x - 2].known);
}

TEST_F(World, TheDepthLineNamesTheAreaUnderThePlayerOnTheOverland)
{
	levelgen_request req = surface(LEVELGEN_OVERLAND, 21, 35, 6);
	levelgen_result r;
	ASSERT_TRUE(levelgen_make_kind(&req, &r));
	ASSERT_TRUE(p_ptr->wild_mode);
	// The depth line, the last 13 columns of the bottom row.
	auto depth_line = [] {
		prt_depth();
		int w = 0, h = 0;
		Term_get_size(&w, &h);
		std::string s;
		for (int x = 66; x < w; x++) {
			byte a;
			char c;
			if (Term_what(x, h - 1, &a, &c)) break;
			s.push_back(c ? c : ' ');
		}
		return s;
	};
	auto terrain = [](int y, int x) { return std::string(wf_name + wf_info[wild_map[y][x].feat].jname); };
	EXPECT_NE(depth_line().find(terrain(21, 35)), std::string::npos) << depth_line();
	// A step east onto the road: the line follows and is drawn again.
	p_ptr->redraw = 0;
	move_player(6, FALSE);
	ASSERT_EQ(px, 36);
	EXPECT_TRUE(p_ptr->redraw & PR_DEPTH);
	EXPECT_NE(terrain(21, 36), terrain(21, 35));
	EXPECT_NE(depth_line().find(terrain(21, 36)), std::string::npos) << depth_line();
	p_ptr->wild_mode = FALSE;
}

TEST_F(World, SwitchingModesWaitsForARecall)
{
	levelgen_request req = surface(LEVELGEN_WILD, 30, 20, 3);
	levelgen_result r;
	ASSERT_TRUE(levelgen_make_kind(&req, &r));
	p_ptr->leaving = FALSE;
	bool kept_autosave = autosave_l;
	autosave_l = FALSE;
	p_ptr->word_recall = 5;
	change_wild_mode();
	EXPECT_FALSE(p_ptr->wild_mode);
	EXPECT_FALSE(p_ptr->leaving);
	p_ptr->word_recall = 0;
	change_wild_mode();
	EXPECT_TRUE(p_ptr->wild_mode);
	EXPECT_TRUE(p_ptr->leaving);

	// Dropping from the overland map puts the player in the area under him.
	p_ptr->old_wild_mode = TRUE;
	py = 12;
	px = 40;
	p_ptr->energy = 0;
	drop_from_wild();
	EXPECT_EQ(p_ptr->wilderness_y, 12);
	EXPECT_EQ(p_ptr->wilderness_x, 40);
	EXPECT_FALSE(p_ptr->wild_mode);
	EXPECT_EQ(p_ptr->energy, 100);
	p_ptr->old_wild_mode = p_ptr->wild_mode = FALSE;
	p_ptr->leaving = FALSE;
	autosave_l = kept_autosave;
}

TEST_F(World, UpTheFirstStairsOfADungeonComesOutOnItsEntrance)
{
	bool kept_autosave = autosave_l, kept_confirm = confirm_stairs;
	s16b kept_lev = p_ptr->lev;
	autosave_l = confirm_stairs = FALSE;
	p_ptr->lev = 50;
	// One command key, then the level it leads to, as the level loop
	// makes it.
	auto run = [](int key) {
		p_ptr->leaving = FALSE;
		energy_use = 0;
		old_dun_level = dun_level;
		command_cmd = (s16b)key;
		process_command();
		ASSERT_TRUE(p_ptr->leaving) << (char)key;
		dungeon_leave();
		wipe_o_list();
		wipe_m_list();
		ASSERT_GE(generate_cave(), 0) << (char)key;
	};

	// Down from the overland map into dungeon 5 at (24, 22), then up its
	// first staircase.
	levelgen_request req = surface(LEVELGEN_OVERLAND, 24, 22, 5);
	levelgen_result r;
	ASSERT_TRUE(levelgen_make_kind(&req, &r));
	ASSERT_EQ(cave[24][22].feat, FEAT_MORE);
	run('>');
	EXPECT_EQ(dungeon_type, 5);
	EXPECT_EQ(dun_level, d_info[5].mindepth);
	cave[py][px].feat = FEAT_LESS;
	cave[py][px].special = 0;
	run('<');
	EXPECT_EQ(dun_level, 0);
	EXPECT_FALSE(p_ptr->wild_mode);
	EXPECT_EQ(p_ptr->wilderness_y, 24);
	EXPECT_EQ(p_ptr->wilderness_x, 22);
	EXPECT_EQ(cave[py][px].feat, FEAT_MORE) << py << "," << px;
	EXPECT_EQ(cave[py][px].special, 5);

	p_ptr->leaving = FALSE;
	p_ptr->lev = kept_lev;
	autosave_l = kept_autosave;
	confirm_stairs = kept_confirm;
}

// A new character still names its first dungeon while it stands in the
// town; climbing onto the overland map puts it on the town's cell, inside the
// disc just revealed, not on that dungeon's entrance.
TEST_F(World, UpFromTheFirstTownStandsInTheRevealedDisc)
{
	bool kept_autosave = autosave_l;
	autosave_l = FALSE;
	levelgen_request req = surface(LEVELGEN_WILD, 21, 35, 7);
	levelgen_result r;
	ASSERT_TRUE(levelgen_make_kind(&req, &r));
	dungeon_type = 4;
	dun_level = old_dun_level = 0;
	p_ptr->leaving = FALSE;
	command_cmd = '<';
	process_command();
	ASSERT_TRUE(p_ptr->leaving);
	dungeon_leave();
	wipe_o_list();
	wipe_m_list();
	ASSERT_GE(generate_cave(), 0);
	EXPECT_TRUE(p_ptr->wild_mode);
	EXPECT_EQ(py, 21);
	EXPECT_EQ(px, 35);
	for (int y = 17; y <= 25; y++)
		for (int x = 31; x <= 39; x++) {
			bool near = distance(21, 35, y, x) < 3;
			EXPECT_EQ(wild_map[y][x].known, near) << y << "," << x;
			EXPECT_EQ((cave[y][x].info & CAVE_MEMORISED) != 0, near) << y << "," << x;
		}
	p_ptr->wild_mode = FALSE;
	p_ptr->leaving = FALSE;
	autosave_l = kept_autosave;
}

TEST_F(World, RewardedQuestsAreFinishedOnTheSurface)
{
	quest[3].status = QUEST_STATUS_REWARDED;
	quest[4].status = QUEST_STATUS_TAKEN;
	levelgen_request req = surface(LEVELGEN_WILD, 30, 20, 3);
	levelgen_result r;
	ASSERT_TRUE(levelgen_make_kind(&req, &r));
	EXPECT_EQ(quest[3].status, QUEST_STATUS_FINISHED);
	EXPECT_EQ(quest[4].status, QUEST_STATUS_TAKEN);
	quest[3].status = quest[4].status = QUEST_STATUS_UNTAKEN;
}

// ---- Towns inside dungeon levels ----

TEST_F(World, DungeonTownsRepeatAndKeepTheirStores)
{
	int made = 0, layouts_with_block = 0;
	for (u32b seed = 1; seed <= 24; seed++) {
		levelgen_request req{};
		req.kind = LEVELGEN_DUNGEON_TOWN;
		req.dungeon = 4;
		req.depth = 10 + (int)seed;
		req.seed = seed;
		levelgen_result r;
		ASSERT_TRUE(levelgen_make_kind(&req, &r)) << seed;
		EXPECT_EQ(p_ptr->town_num, max_real_towns + 1);
		EXPECT_TRUE(r.way_on && r.reach.player_ok) << seed;
		int shops = 0, outside_block = 0;
		for (int y = 0; y < cur_hgt; y++) {
			for (int x = 0; x < cur_wid; x++) {
				if (cave[y][x].feat != FEAT_SHOP) continue;
				shops++;
				// The block of a full-size level: rows 22 to 43, columns 66 to 131.
				if (y < (cur_hgt - 22) / 2 || y > (cur_hgt - 22) / 2 + 21 || x < (cur_wid - 66) / 2 ||
				    x > (cur_wid - 66) / 2 + 65)
					outside_block++;
				EXPECT_TRUE(cave[y][x].info & CAVE_FREE);
			}
		}
		if (shops == 8) {
			layouts_with_block++;
			EXPECT_EQ(outside_block, 0) << seed;
		}
		made++;

		// The town's layout repeats whatever the main generator does.
		std::vector<byte> feats;
		for (int y = 0; y < MAX_HGT; y++)
			for (int x = 0; x < MAX_WID; x++) feats.push_back(cave[y][x].feat);
		int y0 = py, x0 = px;
		req.seed = seed + 1000;
		// The world's seeds stay those of the first run.
		u32b town_seed = town[max_real_towns + 1].seed;
		levelgen_request same = req;
		same.seed = seed;
		ASSERT_TRUE(levelgen_make_kind(&same, &r));
		ASSERT_EQ(town[max_real_towns + 1].seed, town_seed);
		Rand_state_init(seed + 5000);
		wipe_o_list();
		d_info[4].t_idx[0] = (s16b)(max_real_towns + 1);
		d_info[4].t_level[0] = dun_level;
		ASSERT_GE(generate_cave(), 0);
		d_info[4].t_idx[0] = d_info[4].t_level[0] = 0;
		std::vector<byte> again;
		for (int y = 0; y < MAX_HGT; y++)
			for (int x = 0; x < MAX_WID; x++) again.push_back(cave[y][x].feat);
		int differ = 0;
		for (size_t i = 0; i < feats.size(); i++) {
			// Rubble, altars, fountains and gates come after the player,
			// from the main generator.
			int a = feats[i], b = again[i];
			auto late = [](int f) {
				return f == FEAT_RUBBLE || f == FEAT_FOUNTAIN || f == FEAT_EMPTY_FOUNTAIN || f == FEAT_BETWEEN ||
				    (f >= FEAT_ALTAR_HEAD && f <= FEAT_ALTAR_TAIL);
			};
			if (!late(a) && !late(b) && a != b) differ++;
		}
		EXPECT_EQ(differ, 0) << seed;
		EXPECT_EQ(py, y0);
		EXPECT_EQ(px, x0);
	}
	EXPECT_EQ(made, 24);
	EXPECT_GT(layouts_with_block, 0) << "some towns are a block of eight stores";
}

TEST_F(World, ADungeonTownIsKeptWhateverItHolds)
{
	// With room for only a few objects every ordinary level overflows, but
	// a dungeon town is kept on its first attempt.
	u16b kept_max = max_o_idx;
	int kept_attempts = gen_max_attempts;
	max_o_idx = 3;
	gen_max_attempts = 3;
	levelgen_request req = request(LEVELGEN_DUNGEON_TOWN, 4, 30, 8);
	levelgen_result r;
	bool town_made = levelgen_make_kind(&req, &r);
	int town_attempts = r.attempts;
	req.kind = LEVELGEN_DUNGEON;
	bool ordinary_made = levelgen_make_kind(&req, &r);
	max_o_idx = kept_max;
	gen_max_attempts = kept_attempts;
	wipe_o_list();
	EXPECT_TRUE(town_made);
	EXPECT_EQ(town_attempts, 0);
	EXPECT_FALSE(ordinary_made);
}

TEST_F(World, AreaMonstersAndEncounters)
{
	// An encounter fills the area with monsters awake and marks the ambush.
	levelgen_request req = surface(LEVELGEN_WILD, 30, 60, 5);
	levelgen_result r;
	generate_encounter = TRUE;
	ASSERT_TRUE(levelgen_make_kind(&req, &r));
	generate_encounter = TRUE;
	wipe_o_list();
	ASSERT_GE(generate_cave(), 0);
	EXPECT_FALSE(generate_encounter);
	EXPECT_TRUE(ambush_flag);
	int awake = 0, count = 0;
	for (int i = 1; i < m_max; i++) {
		if (!m_list[i].r_idx) continue;
		count++;
		awake += !m_list[i].csleep;
	}
	EXPECT_GT(count, 8);
	EXPECT_GT(awake, 0);

	// An area of nothing but rock keeps one felled tree in its middle, and
	// no monster comes.
	int f = wild_map[30][60].feat;
	byte kept[MAX_WILD_TERRAIN];
	memcpy(kept, wf_info[f].terrain, sizeof(kept));
	memset(wf_info[f].terrain, FEAT_MOUNTAIN, sizeof(kept));
	wipe_o_list();
	ASSERT_GE(generate_cave(), 0);
	memcpy(wf_info[f].terrain, kept, sizeof(kept));
	EXPECT_FALSE(ambush_flag);
	EXPECT_EQ(cave[MAX_HGT / 2][MAX_WID / 2].feat, FEAT_FELLED_TREE);
	count = 0;
	for (int i = 1; i < m_max; i++) count += m_list[i].r_idx != 0;
	EXPECT_EQ(count, 0);
}

TEST_F(World, StoreKindsOfATown)
{
	levelgen_request req{};
	req.kind = LEVELGEN_DUNGEON_TOWN;
	req.dungeon = 4;
	req.depth = 20;
	req.seed = 3;
	levelgen_result r;
	ASSERT_TRUE(levelgen_make_kind(&req, &r));

	// Without a kind marked RANDOM no store is a candidate.
	std::vector<u32b> kept;
	for (int j = 0; j < max_st_idx; j++) {
		kept.push_back(st_info[j].flags1);
		st_info[j].flags1 &= ~SF1_RANDOM;
	}
	std::vector<int> shops(max_st_idx);
	EXPECT_EQ(get_shops(shops.data()), 0);
	// Then a walled town has eight stores of kind 0 and a hidden one none.
	int layouts[2] = { 0, 0 };
	for (u32b seed = 1; seed <= 12; seed++) {
		for (int y = 0; y < MAX_HGT; y++)
			for (int x = 0; x < MAX_WID; x++) {
				cave[y][x] = cave_grid{};
				cave[y][x].feat = in_bounds_inner(y, x) ? FEAT_FLOOR : FEAT_PERM_SOLID;
			}
		Rand_quick = TRUE;
		Rand_value = seed;
		town_gen(max_real_towns + 1);
		Rand_quick = FALSE;
		int n = 0;
		for (int y = 0; y < MAX_HGT; y++)
			for (int x = 0; x < MAX_WID; x++)
				if (cave[y][x].feat == FEAT_SHOP) {
					n++;
					EXPECT_EQ(cave[y][x].special, 0);
				}
		EXPECT_TRUE(n == 8 || n == 0) << n;
		layouts[n == 8]++;
	}
	EXPECT_GT(layouts[0], 0);
	EXPECT_GT(layouts[1], 0);
	// With every kind random and common, most are.
	for (int j = 0; j < max_st_idx; j++) st_info[j].flags1 = SF1_RANDOM | SF1_COMMON;
	int n = get_shops(shops.data());
	EXPECT_GT(n, max_st_idx / 2);
	for (int i = 1; i < n; i++) EXPECT_LT(shops[i - 1], shops[i]) << "in kind order";
	for (int j = 0; j < max_st_idx; j++) st_info[j].flags1 = kept[j];

	EXPECT_TRUE(create_townpeople_hook(0) == (r_info[0].d_char == 't'));
	int people = 0;
	for (int i = 1; i < max_r_idx; i++) people += create_townpeople_hook(i);
	EXPECT_GT(people, 0);
}

} // namespace
