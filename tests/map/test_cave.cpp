#include "map/map_fixture.h"

#include "core/z-rand.h"
#include "core/util.h"
#include "player/xtra1.h"
#include "game/dungeon.h"


namespace {

using CaveTest = MapFixture;

TEST_F(CaveTest, Distance)
{
	struct {
		int y1, x1, y2, x2, d;
	} cases[] = {
		{ 0, 0, 3, 4, 5 },
		{ 0, 0, 1, 1, 1 },
		{ 0, 0, 0, 0, 0 },
		{ 10, 10, 0, 0, 15 },
		{ 0, 0, 65, 197, 229 },
	};
	for (auto &c : cases) EXPECT_EQ(distance(c.y1, c.x1, c.y2, c.x2), c.d) << c.y2 << "," << c.x2;
}

TEST_F(CaveTest, LineOfSight)
{
	// A wall pillar at (10, 12); the ends may be walls themselves.
	cave[10][12].feat = TF_GRANITE;
	cave[20][20].feat = TF_GRANITE;
	struct {
		int y1, x1, y2, x2;
		bool seen;
	} cases[] = {
		{ 10, 10, 10, 11, true }, // adjacent
		{ 10, 10, 10, 10, true }, // itself
		{ 10, 10, 10, 14, false }, // straight through the pillar
		{ 10, 14, 10, 10, false }, // and back
		{ 10, 10, 10, 12, true }, // the blocking grid is an end
		{ 20, 20, 20, 25, true }, // a wall at the start does not block
		{ 9, 10, 11, 14, false }, // diagonal through the pillar
		{ 5, 5, 15, 25, true }, // open floor
	};
	for (auto &c : cases) EXPECT_EQ(los(c.y1, c.x1, c.y2, c.x2), c.seen) << c.y1 << "," << c.x1 << " -> " << c.y2 << "," << c.x2;
}

TEST_F(CaveTest, KnightsMoveSeenPastABlockedWalk)
{
	// From (10,10) to (12,11): the first orthogonal step (11,10) is clear,
	// while the general walk would pass (11,11).
	cave[11][11].feat = TF_GRANITE;
	EXPECT_TRUE(los(10, 10, 12, 11));
	cave[11][10].feat = TF_GRANITE;
	EXPECT_FALSE(los(10, 10, 12, 11));
}

TEST_F(CaveTest, PlayerCanSee)
{
	place_player(10, 10);
	cave[10][15].info = CAVE_IN_VIEW | CAVE_LIT;
	cave[10][16].info = CAVE_IN_VIEW;
	cave[10][17].info = CAVE_PLAYER_LIT;
	EXPECT_TRUE(player_can_see_bold(10, 15));
	EXPECT_FALSE(player_can_see_bold(10, 16));
	EXPECT_TRUE(player_can_see_bold(10, 17));

	// A lit wall is seen only from its lit side.
	cave[12][10].feat = TF_GRANITE;
	cave[12][10].info = CAVE_IN_VIEW | CAVE_LIT;
	EXPECT_FALSE(player_can_see_bold(12, 10));
	cave[11][10].info = CAVE_LIT;
	EXPECT_TRUE(player_can_see_bold(12, 10));

	p_ptr->blind = 5;
	EXPECT_FALSE(player_can_see_bold(10, 17));
	EXPECT_TRUE(no_lite());
}

TEST_F(CaveTest, IsWallByNumber)
{
	struct {
		int feat;
		bool wall;
	} cases[] = { { TF_FLOOR, false }, { 47, false }, { TF_GRANITE, true }, { 188, false }, { 189, true }, { 100, false } };
	feats[47].flags1 = FF1_WALL;
	feats[188].flags1 = FF1_WALL;
	for (auto &c : cases) {
		cave_grid g{};
		g.feat = (byte)c.feat;
		EXPECT_EQ(is_wall(&g), c.wall) << c.feat;
	}
}

TEST_F(CaveTest, PlaceFloorByDepth)
{
	dungeons[2].floor1 = 1;
	dungeons[2].floor2 = 2;
	dungeons[2].floor3 = 3;
	dungeons[2].floor_percent1[0] = 100;
	dungeons[2].floor_percent1[1] = 0;
	dungeons[2].mindepth = 10;
	dungeons[2].maxdepth = 20;
	dungeon_type = 2;

	dun_level = 10; // the start percentages: always floor 1
	for (int i = 0; i < 50; i++) {
		place_floor(5, 5);
		EXPECT_EQ(cave[5][5].feat, 1);
	}
	dungeons[2].floor_percent2[0] = dungeons[2].floor_percent2[1] = 100;
	dun_level = 20; // the end: floor 1 never, floor 2 always
	for (int i = 0; i < 50; i++) {
		place_floor(5, 5);
		EXPECT_EQ(cave[5][5].feat, 2);
	}
	// Equal depths use the unscaled terms: p1 = 100 + (0 - 100) * 0.
	dungeons[2].maxdepth = 10;
	dun_level = 10;
	place_floor(5, 5);
	EXPECT_EQ(cave[5][5].feat, 1);
	dungeon_type = 0;
	dun_level = 0;
}

TEST_F(CaveTest, QuestOfTheLevel)
{
	p_ptr->inside_quest = 7;
	EXPECT_EQ(is_quest(0), 7);
	p_ptr->inside_quest = 0;
	dungeons[1].flags1 = DF1_PRINCIPAL;
	dungeon_type = 1;
	dun_level = 12;
	random_quests[12].type = 1;
	EXPECT_EQ(random_quest_number(0), 12);
	EXPECT_EQ(is_quest(0), 5);
	random_quests[12].type = 0;
	EXPECT_EQ(is_quest(0), 0);
	dungeon_type = 0;
	dun_level = 0;
}

TEST_F(CaveTest, SteppingPath)
{
	// Slope 1/3 from (0,0) towards (1,3) and on past it.
	int y = 0, x = 0;
	const int want[][2] = { { 0, 1 }, { 1, 2 }, { 1, 3 }, { 1, 4 }, { 2, 5 } };
	for (auto &w : want) {
		mmove2(&y, &x, 0, 0, 1, 3);
		EXPECT_EQ(y, w[0]);
		EXPECT_EQ(x, w[1]);
	}
	y = 4, x = 4;
	mmove2(&y, &x, 4, 4, 4, 4);
	EXPECT_EQ(y, 4);
	EXPECT_EQ(x, 4);
}

TEST_F(CaveTest, Projectable)
{
	EXPECT_TRUE(projectable(10, 10, 10, 11));
	EXPECT_TRUE(projectable(10, 10, 10, 28)); // 18 steps
	EXPECT_FALSE(projectable(10, 10, 10, 29)); // 19 steps
	cave[10][20].feat = TF_GRANITE; // the end may be a wall
	EXPECT_TRUE(projectable(10, 10, 10, 20));
	EXPECT_FALSE(projectable(10, 10, 10, 22)); // but not a wall between
	cave[10][20].feat = 175; // nor a monster trap
	EXPECT_FALSE(projectable(10, 10, 10, 22));
	cave[10][20].feat = 64; // features 64-73 let bolts through
	EXPECT_TRUE(projectable(10, 10, 10, 22));
}

// The path walked by mmove2, one step at a time: what projectable must
// agree with wherever the ends lie, on the level, at its edge or off it.
static bool projectable_by_steps(int y1, int x1, int y2, int x2)
{
	int y = y1, x = x1;
	for (int dist = 0; dist <= MAX_RANGE; dist++) {
		if (y == y2 && x == x2) return TRUE;
		if (dist) {
			if (!in_bounds_full(y, x)) return FALSE;
			const cave_grid *c_ptr = &cave[y][x];
			if (!cave_floor_grid(c_ptr) && !(c_ptr->feat >= 64 && c_ptr->feat <= 73)) return FALSE;
		}
		mmove2(&y, &x, y1, x1, y2, x2);
	}
	return FALSE;
}

TEST_F(CaveTest, ProjectableFollowsTheSteppingPath)
{
	Rand_state_init(77);
	Rand_quick = FALSE;
	for (int y = 1; y < cur_hgt - 1; y++)
		for (int x = 1; x < cur_wid - 1; x++) {
			int roll = (int)Rand_div(100);
			cave[y][x].feat = roll < 15 ? TF_GRANITE : roll < 18 ? 175 : roll < 21 ? 64 + Rand_div(10) : TF_FLOOR;
		}
	int clear = 0;
	for (int i = 0; i < 20000; i++) {
		// Ends anywhere from just off the level to well inside, up to a
		// little past the range apart.
		int y1 = (int)Rand_div(cur_hgt + 2) - 1, x1 = (int)Rand_div(cur_wid + 2) - 1;
		int y2 = y1 + (int)Rand_div(2 * MAX_RANGE + 5) - MAX_RANGE - 2;
		int x2 = x1 + (int)Rand_div(2 * MAX_RANGE + 5) - MAX_RANGE - 2;
		bool want = projectable_by_steps(y1, x1, y2, x2);
		ASSERT_EQ(projectable(y1, x1, y2, x2), want) << "(" << y1 << "," << x1 << ") to (" << y2 << "," << x2 << ")";
		if (want) clear++;
	}
	EXPECT_GT(clear, 2000) << "enough clear paths to compare";
	EXPECT_LT(clear, 18000) << "and enough blocked ones";
}

TEST_F(CaveTest, Scatter)
{
	int y = -1, x = -1;
	scatter(&y, &x, 10, 10, 0, 0);
	EXPECT_EQ(y, 10);
	EXPECT_EQ(x, 10);

	// With d 1 all nine grids come up: the distance test is skipped.
	bool seen[3][3] = {};
	Rand_state_init(42);
	for (int i = 0; i < 500; i++) {
		scatter(&y, &x, 10, 10, 1, 0);
		seen[y - 9][x - 9] = true;
	}
	for (auto &r : seen)
		for (bool s : r) EXPECT_TRUE(s);

	// Every try rejected (the centre is on the border): nothing is written.
	y = 77, x = 88;
	scatter(&y, &x, 0, 0, 0, 0);
	EXPECT_EQ(y, 77);
	EXPECT_EQ(x, 88);
}

TEST_F(CaveTest, SoundFlow)
{
	place_player(10, 10);
	flow_by_sound = FALSE;
	update_flow();
	EXPECT_EQ(flow_n, 0);

	flow_by_sound = TRUE;
	// A wall across the level at column 20 with one gap; feature 49 (above
	// the sound limit) in the gap cuts the far side off whatever its flags.
	fill(1, 20, cur_hgt - 2, 20, TF_GRANITE);
	cave[10][20].feat = TF_FLOOR;
	update_flow();
	EXPECT_EQ(cave[10][10].flow_cost, 0);
	EXPECT_EQ(cave[10][15].flow_cost, 5);
	EXPECT_EQ(cave[10][21].flow_cost, 11);
	EXPECT_EQ(cave[10][21].flow_stamp, flow_n);
	// 33 steps away is not reached.
	EXPECT_NE(cave[10][43].flow_stamp, flow_n);
	EXPECT_EQ(cave[10][42].flow_cost, 32);

	cave[10][20].feat = TF_RUBBLE;
	feats[TF_RUBBLE].flags1 = FF1_FLOOR; // flags are not consulted
	update_flow();
	EXPECT_NE(cave[10][21].flow_stamp, flow_n);

	// Renumbering after pass 255 keeps the current pass current.
	flow_n = 255;
	update_flow();
	EXPECT_EQ(flow_n, 128);
	EXPECT_EQ(cave[10][15].flow_stamp, 128);
	EXPECT_EQ(cave[10][15].flow_cost, 5);

	forget_flow();
	EXPECT_EQ(flow_n, 0);
	EXPECT_EQ(cave[10][15].flow_stamp, 0);
	flow_by_sound = FALSE;
}

TEST_F(CaveTest, Disturb)
{
	p_ptr->searching = TRUE;
	disturb(0, 0);
	EXPECT_TRUE(p_ptr->searching);
	EXPECT_EQ(p_ptr->redraw, 0u);
	EXPECT_EQ(p_ptr->update, 0u);

	command_rep = 3;
	running = 5;
	disturb(1, 0);
	EXPECT_FALSE(p_ptr->searching);
	EXPECT_EQ(command_rep, 0);
	EXPECT_EQ(running, 0);
	EXPECT_TRUE(p_ptr->update & PU_TORCH);
	EXPECT_TRUE(p_ptr->update & PU_BONUS);
	EXPECT_TRUE(p_ptr->redraw & PR_STATE);

	health_track(0);
	EXPECT_EQ(health_who, 0);
	EXPECT_TRUE(p_ptr->redraw & PR_HEALTH);
	monster_race_track(3, 1);
	EXPECT_TRUE(p_ptr->window & PW_MONSTER);
}

TEST_F(CaveTest, PanelFollowsThePlayer)
{
	struct {
		int row_min, col_min, y, x, want_row, want_col;
	} cases[] = {
		{ 0, 0, 30, 10, 22, 0 }, // 30 / 11 * 11
		{ 0, 0, 20, 10, 11, 0 },
		{ 44, 0, 45, 10, 33, 0 }, // (45 - 2) / 11 * 11
		{ 0, 0, 10, 197, 0, 132 }, // clamped to 4 * 33
		{ 11, 33, 20, 50, 11, 33 }, // well inside: no move
	};
	disturb_panel = FALSE;
	for (auto &c : cases) {
		panel_row_min = (s16b)c.row_min;
		panel_col_min = (s16b)c.col_min;
		panel_bounds();
		py = (s16b)c.y;
		px = (s16b)c.x;
		p_ptr->redraw = 0;
		verify_panel();
		EXPECT_EQ(panel_row_min, c.want_row) << c.y << "," << c.x;
		EXPECT_EQ(panel_col_min, c.want_col) << c.y << "," << c.x;
		EXPECT_EQ((p_ptr->redraw & PR_MAP) != 0, c.want_row != c.row_min || c.want_col != c.col_min);
	}
	EXPECT_EQ(panel_row_max, panel_row_min + 21);
	EXPECT_EQ(panel_col_prt, panel_col_min - 13);

	center_player = TRUE;
	disturb_panel = TRUE;
	running = 3;
	for (int x = 1; x < cur_wid - 1; x += 7) {
		py = 2;
		px = (s16b)x;
		verify_panel();
		EXPECT_GE(panel_col_min, 0);
		EXPECT_LE(panel_col_min, 132);
		EXPECT_EQ(panel_row_min, 0);
	}
	EXPECT_EQ(running, 3); // centring never disturbs
	running = 0;
	center_player = FALSE;
	disturb_panel = TRUE;
}

TEST_F(CaveTest, DeferredWorkWaitsWhileTheScreenIsBorrowed)
{
	place_player(10, 10);
	p_ptr->update = p_ptr->redraw = p_ptr->window = 0;
	handle_stuff();

	p_ptr->update = PU_VIEW | PU_BONUS | PU_MONSTERS | PU_DISTANCE;
	p_ptr->redraw = PR_MAP;
	character_icky++;
	handle_stuff();
	// The pure calculations ran; the map work and the redraw wait.
	EXPECT_FALSE(p_ptr->update & PU_BONUS);
	EXPECT_TRUE(p_ptr->update & PU_VIEW);
	EXPECT_TRUE(p_ptr->redraw & PR_MAP);
	character_icky--;
	handle_stuff();
	EXPECT_EQ(p_ptr->update, 0u);
	EXPECT_EQ(p_ptr->redraw, 0u);
	EXPECT_TRUE(cave[10][10].info & CAVE_IN_VIEW);

	// A window request no open window shows is dropped.
	p_ptr->window = PW_OBJECT;
	handle_stuff();
	EXPECT_EQ(p_ptr->window, 0u);
}

} // namespace
