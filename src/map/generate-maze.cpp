// Whole-level shapes that replace rooms and tunnels: the perfect maze and the
// cave grown by a cellular automaton, whose step also keeps evolving levels
// changing during play.
#include "map/generate.h"

#include "core/z-rand.h"
#include "data/init2.h"
#include "map/cave.h"
#include "player/player.h"

static inline int rand_floor() { return floor_type[rand_int(100)]; }
static inline int rand_fill() { return fill_type[rand_int(100)]; }

// ---- The maze ----

// Open sides of a cell; 255 marks a cell outside the maze.
#define MAZE_EAST 1
#define MAZE_NORTH 2
#define MAZE_WEST 4
#define MAZE_SOUTH 8
#define MAZE_OUTSIDE 255

byte maze[MAZE_COLS][MAZE_ROWS];

// By walk direction 0 east, 1 north, 2 west, 3 south: the step, the side a
// cell is left through and the side the next one is entered through.
static constexpr int walk_dx[4] = { 1, 0, -1, 0 };
static constexpr int walk_dy[4] = { 0, -1, 0, 1 };
static constexpr byte side_out[4] = { MAZE_EAST, MAZE_NORTH, MAZE_WEST, MAZE_SOUTH };
static constexpr byte side_in[4] = { MAZE_WEST, MAZE_SOUTH, MAZE_EAST, MAZE_NORTH };

// The walk goes one cell deeper per cell carved, over three thousand deep on
// the largest level, so it keeps its own stack. Each frame is a cell still
// trying its remaining directions; the order of visits and of random draws
// is that of the plain recursive walk.
struct dig_frame {
	byte cx, cy;
	byte dir, tried;
};
static dig_frame dig_stack[MAZE_COLS * MAZE_ROWS + 1];

static bool dig_enter(int *top, int cx, int cy, int dir)
{
	maze[cx][cy] |= side_in[dir];
	if (randint(100) < 50) dir = rand_int(4);
	// Every cell is entered once, so the stack never outgrows the maze.
	if (*top >= (int)(sizeof(dig_stack) / sizeof(dig_stack[0]))) return FALSE;
	dig_stack[(*top)++] = { (byte)cx, (byte)cy, (byte)dir, 0 };
	return TRUE;
}

void dig(int cx, int cy, int dir)
{
	if (cx < 0 || cx >= MAZE_COLS || cy < 0 || cy >= MAZE_ROWS || dir < 0 || dir > 3) return;
	int top = 0;
	if (!dig_enter(&top, cx, cy, dir)) return;
	while (top > 0) {
		dig_frame *f = &dig_stack[top - 1];
		if (f->tried == 4) {
			top--;
			continue;
		}
		int d = f->dir;
		int nx = f->cx + walk_dx[d], ny = f->cy + walk_dy[d];
		f->dir = (byte)((d + 1) % 4);
		f->tried++;
		if (nx < 0 || nx >= MAZE_COLS || ny < 0 || ny >= MAZE_ROWS || maze[nx][ny] != 0) continue;
		maze[f->cx][f->cy] |= side_out[d];
		if (!dig_enter(&top, nx, ny, d)) return;
	}
}

void generate_maze(void)
{
	// Cells whose grids would touch the level's last column or row are
	// outside the maze, so that every carved cell is also laid out and the
	// whole maze stays one connected tree.
	int cols = cur_wid / 2 - 2, rows = cur_hgt / 2 - 2;
	if (cols + 1 >= MAZE_COLS) cols = MAZE_COLS - 2;
	if (rows + 1 >= MAZE_ROWS) rows = MAZE_ROWS - 2;
	if (cols < 1 || rows < 1) return;

	for (int cx = 0; cx < MAZE_COLS; cx++)
		for (int cy = 0; cy < MAZE_ROWS; cy++) maze[cx][cy] = MAZE_OUTSIDE;
	for (int cx = 1; cx <= cols; cx++)
		for (int cy = 1; cy <= rows; cy++) maze[cx][cy] = 0;

	int dir = rand_int(4);
	int sx = rand_int(cols) + 1;
	int sy = rand_int(rows) + 1;
	dig(sx, sy, dir);

	// The start was entered from nowhere: its sides are those its
	// neighbours opened towards it.
	byte v = 0;
	if (maze[sx + 1][sy] != MAZE_OUTSIDE && (maze[sx + 1][sy] & MAZE_WEST)) v |= MAZE_EAST;
	if (maze[sx][sy - 1] != MAZE_OUTSIDE && (maze[sx][sy - 1] & MAZE_SOUTH)) v |= MAZE_NORTH;
	if (maze[sx - 1][sy] != MAZE_OUTSIDE && (maze[sx - 1][sy] & MAZE_EAST)) v |= MAZE_WEST;
	if (maze[sx][sy + 1] != MAZE_OUTSIDE && (maze[sx][sy + 1] & MAZE_NORTH)) v |= MAZE_SOUTH;
	maze[sx][sy] = v;

	for (int cx = 1; cx <= cols; cx++) {
		for (int cy = 1; cy <= rows; cy++) {
			byte c = maze[cx][cy];
			if (!c) continue;
			cave[2 * cy][2 * cx].feat = (byte)rand_floor();
			if (c & MAZE_EAST) cave[2 * cy][2 * cx + 1].feat = (byte)rand_floor();
			if (c & MAZE_SOUTH) cave[2 * cy + 1][2 * cx].feat = (byte)rand_floor();
		}
	}
}

// ---- Cellular levels ----

static inline bool feat_is_wall(int feat)
{
	return (f_info[feat].flags1 & FF1_WALL) != 0;
}

static inline bool is_stair(int feat)
{
	return feat == FEAT_LESS || feat == FEAT_MORE;
}

// Whether a grid may be walled in: nothing lies or stands on it, and during
// play the player is not there (he would be buried in the rock).
static bool may_wall_in(int y, int x)
{
	const cave_grid *c_ptr = &cave[y][x];
	if (c_ptr->o_idx || c_ptr->m_idx) return FALSE;
	if (character_dungeon && y == py && x == px) return FALSE;
	return TRUE;
}

static void show_change(int y, int x)
{
	note_spot(y, x);
	lite_spot(y, x);
}

void evolve_level(bool noise)
{
	if (noise) {
		int floors = 0, walls = 0;
		for (int x = 1; x < cur_wid - 1; x++) {
			for (int y = 1; y < cur_hgt - 1; y++) {
				u32b ff = f_info[cave[y][x].feat].flags1;
				if (ff & FF1_FLOOR) floors++;
				if (ff & FF1_WALL) walls++;
			}
		}
		for (int x = 1; x < cur_wid - 1; x++) {
			for (int y = 1; y < cur_hgt - 1; y++) {
				if (rand_int(100) > 6) continue;
				if (!may_wall_in(y, x) || is_stair(cave[y][x].feat)) continue;
				cave[y][x].feat = (byte)((walls > floors) ? rand_floor() : rand_fill());
				show_change(y, x);
			}
		}
	}

	for (int x = 1; x < cur_wid - 1; x++) {
		for (int y = 1; y < cur_hgt - 1; y++) {
			int n = 0;
			for (int dy = -1; dy <= 1; dy++)
				for (int dx = -1; dx <= 1; dx++)
					if ((dy || dx) && feat_is_wall(cave[y + dy][x + dx].feat)) n++;

			cave_grid *c_ptr = &cave[y][x];
			if (feat_is_wall(c_ptr->feat)) {
				if (n > 3) continue;
				c_ptr->feat = (byte)rand_floor();
			} else if (is_stair(c_ptr->feat)) {
				continue;
			} else if (n >= 6) {
				c_ptr->feat = (byte)rand_floor();
			} else if (n == 5 && may_wall_in(y, x)) {
				c_ptr->feat = (byte)rand_fill();
			} else {
				continue;
			}
			show_change(y, x);
		}
	}

	p_ptr->update |= PU_VIEW | PU_LITE | PU_MONSTERS | PU_FLOW;
}

void gen_life_level(void)
{
	for (int x = 1; x < cur_wid - 1; x++) {
		for (int y = 1; y < cur_hgt - 1; y++) {
			cave_grid *c_ptr = &cave[y][x];
			c_ptr->feat = (byte)((rand_int(100) <= 44) ? rand_floor() : rand_fill());
			c_ptr->info = CAVE_LIT | CAVE_IN_ROOM;
		}
	}
	for (int i = 0; i < 3; i++) evolve_level(FALSE);
}
