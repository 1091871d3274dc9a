// The projection engine: paths, where bolts, beams and balls stop, the
// rings of the blast and their falloff, and the animation's pace.
#include "effects_fixture.h"

#include <set>
#include <utility>

namespace {

using grid_set = std::set<std::pair<int, int>>;

struct Engine : public EffectsWorld {
	void SetUp() override
	{
		EffectsWorld::SetUp();
		place_player(10, 10);
		for (int y = 0; y < cur_hgt; y++)
			for (int x = 0; x < cur_wid; x++) cave[y][x].info = 0;
	}

	// The grids a weak light projection reached (it lights what it touches).
	static grid_set lit()
	{
		grid_set s;
		for (int y = 0; y < cur_hgt; y++)
			for (int x = 0; x < cur_wid; x++)
				if (cave[y][x].info & CAVE_LIT) s.insert({ y, x });
		return s;
	}
	static void unlight()
	{
		for (int y = 0; y < cur_hgt; y++)
			for (int x = 0; x < cur_wid; x++) cave[y][x].info &= ~CAVE_LIT;
	}
	static void light(int who, int rad, int y, int x, int flg)
	{
		project(who, rad, y, x, 0, GF_LITE_WEAK, flg | PROJECT_GRID);
	}
	static void see_all()
	{
		for (int y = 0; y < cur_hgt; y++)
			for (int x = 0; x < cur_wid; x++) cave[y][x].info |= CAVE_IN_VIEW;
	}
};

} // namespace

TEST_F(Engine, PathsRunToTheTargetOrTheirRange)
{
	cave[30][14].feat = TF_GRANITE;
	cave[40][40].m_idx = 1;
	struct row {
		int y1, x1, y2, x2, flg;
		int n; // grids in the path
		int ly, lx; // its last grid
	};
	const row rows[] = {
		{ 10, 10, 10, 15, 0, 5, 10, 15 },
		{ 10, 10, 10, 15, PROJECT_THRU, 18, 10, 28 },
		{ 10, 10, 13, 13, 0, 3, 13, 13 },
		{ 10, 10, 13, 13, PROJECT_THRU, 12, 22, 22 }, // n + n / 2 reaches 18
		{ 10, 10, 11, 30, PROJECT_THRU, 18, 11, 28 },
		{ 10, 10, 30, 12, PROJECT_THRU, 17, 27, 12 }, // n + k / 2 reaches 18 first
		{ 30, 10, 30, 20, 0, 4, 30, 14 }, // the wall ends it
		{ 30, 10, 30, 20, PROJECT_WALL, 10, 30, 20 }, // unless it may pass walls
		{ 40, 35, 40, 50, PROJECT_STOP, 5, 40, 40 }, // the first monster
		{ 40, 35, 40, 50, 0, 15, 40, 50 },
		{ 10, 10, 10, 10, 0, 0, 0, 0 },
		{ 3, 5, -20, 5, PROJECT_WALL, 3, 0, 5 }, // the level's edge ends even a wall path
		{ 3, 5, -20, 5, 0, 3, 0, 5 },
	};
	u16b path[PROJECT_PATH_MAX];
	for (const row &r : rows) {
		int n = project_path(path, MAX_RANGE, r.y1, r.x1, r.y2, r.x2, r.flg);
		EXPECT_EQ(n, r.n) << r.y2 << "," << r.x2 << " flags " << r.flg;
		if (n > 0 && n == r.n) {
			EXPECT_EQ(GRID_Y(path[n - 1]), r.ly);
			EXPECT_EQ(GRID_X(path[n - 1]), r.lx);
		}
	}
	cave[40][40].m_idx = 0;
}

TEST_F(Engine, BoltsEnterWallsAndBallsBurstInFrontOfThem)
{
	cave[10][12].feat = TF_GRANITE;
	light(WHO_PLAYER, 0, 10, 12, PROJECT_STOP);
	EXPECT_EQ(lit(), (grid_set{ { 10, 12 } }));

	unlight();
	light(WHO_PLAYER, 1, 10, 12, PROJECT_STOP);
	grid_set ball = lit();
	EXPECT_TRUE(ball.count({ 10, 11 })); // the centre, in front of the wall
	EXPECT_TRUE(ball.count({ 10, 12 })); // the wall face is in sight of it
	EXPECT_TRUE(ball.count({ 10, 10 }));
	EXPECT_FALSE(ball.count({ 10, 13 })); // nothing behind the wall
	EXPECT_EQ(ball.size(), 9u);
}

TEST_F(Engine, BeamsTakeEveryGridFromTheirSource)
{
	int m = place(R_ORC, 10, 20);
	light(m, 0, 10, 14, PROJECT_BEAM);
	EXPECT_EQ(lit(), (grid_set{ { 10, 20 }, { 10, 19 }, { 10, 18 }, { 10, 17 }, { 10, 16 }, { 10, 15 }, { 10, 14 } }));

	unlight();
	light(WHO_PLAYER, 0, 10, 12, PROJECT_BEAM | PROJECT_THRU);
	EXPECT_EQ(lit().size(), 19u); // the player's grid and eighteen more
}

TEST_F(Engine, JumpsAndTheDungeonBurstAtTheTarget)
{
	cave[20][20].feat = TF_GRANITE; // a wall between the player and the target does not matter
	light(WHO_PLAYER, 0, 30, 30, PROJECT_JUMP);
	EXPECT_EQ(lit(), (grid_set{ { 30, 30 } }));

	unlight();
	light(WHO_DUNGEON, 1, 30, 30, 0);
	EXPECT_EQ(lit().size(), 9u);
	EXPECT_TRUE(lit().count({ 30, 30 }));

	unlight();
	light(WHO_PLAYER, 0, 10, 10, 0); // aimed at the source: bursts there
	EXPECT_EQ(lit(), (grid_set{ { 10, 10 } }));
}

TEST_F(Engine, NothingOutsideTheLevelIsTouched)
{
	place_player(1, 1);
	EXPECT_FALSE(project(WHO_PLAYER, 0, -5, 1, 0, GF_LITE_WEAK, PROJECT_GRID));
	EXPECT_TRUE(lit().empty());

	light(WHO_PLAYER, 3, -5, 1, 0);
	for (auto g : lit()) EXPECT_TRUE(in_bounds_inner(g.first, g.second)) << g.first << "," << g.second;
	EXPECT_FALSE(lit().empty());

	// A jump to a grid off the level does nothing at all.
	unlight();
	EXPECT_FALSE(project(WHO_PLAYER, 2, -3, -3, 0, GF_LITE_WEAK, PROJECT_GRID | PROJECT_JUMP));
	EXPECT_TRUE(lit().empty());
	// Neither does a source that names no monster.
	EXPECT_FALSE(project(50, 2, 5, 5, 0, GF_LITE_WEAK, PROJECT_GRID));
}

TEST_F(Engine, BlastDamageFallsOffByRing)
{
	// Monsters at rings 0 to 3 of a radius-3 ball from the player.
	int ms[4] = { place(R_ORC, 20, 20, 500), place(R_ORC, 20, 21, 500), place(R_ORC, 20, 22, 500),
		place(R_ORC, 20, 23, 500) };
	project(WHO_PLAYER, 3, 20, 20, 100, GF_MISSILE, PROJECT_JUMP | PROJECT_KILL);
	const int expect[4] = { 100, 50, 34, 25 };
	for (int d = 0; d < 4; d++) EXPECT_EQ(500 - m_list[ms[d]].hp, expect[d]) << "ring " << d;
	EXPECT_EQ(project_m_n, 4);
	EXPECT_EQ(project_m_y, 20);
}

TEST_F(Engine, AnEmptyRingLeavesTheNextRingsTheirOwnFalloff)
{
	// A strictly diagonal passage: its grids lie at distances 1, 3 and 4.
	fill(15, 15, 30, 30, TF_GRANITE);
	for (int i = 0; i < 4; i++) cave[20 + i][20 + i].feat = TF_FLOOR;
	int m = place(R_ORC, 22, 22, 500);
	project(WHO_PLAYER, 3, 20, 20, 100, GF_MISSILE, PROJECT_JUMP | PROJECT_KILL);
	EXPECT_EQ(500 - m_list[m].hp, 25);
}

TEST_F(Engine, DisintegrationClearsItsDiscButNotPermanentRock)
{
	fill(18, 18, 22, 22, TF_GRANITE);
	cave[20][21].feat = TF_PERM;
	cave[20][20].feat = TF_FLOOR;
	project(WHO_PLAYER, 2, 20, 20, 10, GF_DISINTEGRATE, PROJECT_JUMP | PROJECT_GRID);
	EXPECT_EQ(cave[20][21].feat, TF_PERM);
	EXPECT_NE(cave[20][22].feat, TF_GRANITE); // behind the permanent grid, out of sight
	EXPECT_NE(cave[18][20].feat, TF_GRANITE);
	EXPECT_EQ(cave[17][20].feat, TF_FLOOR); // outside the disc: untouched floor
	EXPECT_EQ(cave[20][23].feat, TF_FLOOR);
	EXPECT_EQ(cave[18][18].feat, TF_GRANITE); // distance 3
}

TEST_F(Engine, AnimationPacesEachShownStep)
{
	see_all();
	delay_factor = 2; // 8 ms a step
	int m = place(R_ORC, 10, 14, 500);
	hdl_delay_total = 0;
	project(WHO_PLAYER, 0, 10, 14, 1, GF_MISSILE, PROJECT_STOP | PROJECT_KILL);
	EXPECT_EQ(hdl_delay_total, 5 * 8); // four grids walked, one ring drawn
	EXPECT_EQ(m_list[m].hp, 499);

	// The map is as it was once the bolt has passed.
	std::string before = row(ROW_MAP + 10 - panel_row_prt);
	project(WHO_PLAYER, 0, 10, 14, 1, GF_MISSILE, PROJECT_STOP | PROJECT_KILL);
	EXPECT_EQ(row(ROW_MAP + 10 - panel_row_prt), before);

	hdl_delay_total = 0;
	project(WHO_PLAYER, 0, 10, 14, 1, GF_MISSILE, PROJECT_STOP | PROJECT_KILL | PROJECT_HIDE);
	EXPECT_EQ(hdl_delay_total, 0);
	p_ptr->blind = 5;
	project(WHO_PLAYER, 2, 10, 14, 1, GF_MISSILE, PROJECT_STOP | PROJECT_KILL);
	EXPECT_EQ(hdl_delay_total, 0);
	p_ptr->blind = 0;

	// Out of sight, nothing is drawn and no time passes.
	for (int y = 0; y < cur_hgt; y++)
		for (int x = 0; x < cur_wid; x++) cave[y][x].info &= ~CAVE_IN_VIEW;
	project(WHO_PLAYER, 2, 10, 14, 1, GF_MISSILE, PROJECT_STOP | PROJECT_KILL);
	EXPECT_EQ(hdl_delay_total, 0);
}

TEST_F(Engine, ManaPathsFollowOneManaValue)
{
	// A winding channel of mana 7 from the player.
	const int chan[][2] = { { 10, 11 }, { 10, 12 }, { 11, 12 }, { 12, 12 }, { 12, 13 } };
	cave[10][10].mana = 7;
	for (auto &g : chan) cave[g[0]][g[1]].mana = 7;
	u16b path[PROJECT_PATH_MAX];
	int n = project_path(path, MAX_RANGE, 10, 10, 10, 11, PROJECT_MANA_PATH);
	ASSERT_EQ(n, 5);
	for (int i = 0; i < n; i++) {
		EXPECT_EQ(GRID_Y(path[i]), chan[i][0]);
		EXPECT_EQ(GRID_X(path[i]), chan[i][1]);
	}

	EXPECT_EQ(yx_to_dir(9, 10, 10, 10), 8);
	EXPECT_EQ(yx_to_dir(11, 11, 10, 10), 3);
	EXPECT_EQ(yx_to_dir(12, 10, 10, 10), 5);
	EXPECT_EQ(yx_to_dir(10, 10, 10, 10), 5);
	const int inv[10] = { 5, 9, 8, 7, 6, 5, 4, 3, 2, 1 };
	for (int d = 0; d < 10; d++) EXPECT_EQ(invert_dir(d), inv[d]);
	EXPECT_EQ(invert_dir(12), 5);
}
