// Rivers, streams, lakes, veins and destroyed levels: what an ordinary level
// gets after its rooms and tunnels are in place.
#include "map/generate.h"

#include "core/message.h"
#include "core/z-rand.h"
#include "data/init2.h"
#include "core/option.h"
#include "map/cave.h"
#include "monster/monster2.h"
#include "object/object2.h"
#include "player/player.h"

#include <cstdlib>

static inline int rand_floor() { return floor_type[rand_int(100)]; }

// The eight directions 2, 8, 6, 4, 3, 1, 9, 7 as row and column steps.
static constexpr int dir_y[8] = { 1, -1, 0, 0, 1, 1, -1, -1 };
static constexpr int dir_x[8] = { 0, 0, 1, -1, 1, -1, 1, -1 };

static inline bool is_staircase(int feat)
{
	return feat == FEAT_LESS || feat == FEAT_MORE || feat == FEAT_SHAFT_DOWN || feat == FEAT_SHAFT_UP;
}

static inline bool is_permanent(int feat)
{
	return (f_info[feat].flags1 & FF1_PERMANENT) != 0;
}

// ---- Rivers ----

// A river splits into halves a few dozen times at most; these only stop a
// pathological run of maximal bends from going on for ever.
#define RIVER_DEPTH_MAX 24
#define RIVER_SECTIONS_MAX 4000
static int river_sections;

static void draw_river_section(int x1, int y1, int x2, int y2, int feat1, int feat2, int width)
{
	int length = distance(y1, x1, y2, x2);
	for (int i = 0; i < length; i++) {
		int x = x1 + (x2 - x1) * i / length;
		int y = y1 + (y2 - y1) * i / length;
		for (int ty = y - width - 1; ty <= y + width + 1; ty++) {
			for (int tx = x - width - 1; tx <= x + width + 1; tx++) {
				if (!in_bounds_inner(ty, tx)) continue;
				cave_grid *c_ptr = &cave[ty][tx];
				if (c_ptr->feat == feat1 || c_ptr->feat == feat2) continue;
				int d = distance(ty, tx, y, x);
				if (d > rand_int(3) + width - 1) continue;
				if (is_permanent(c_ptr->feat)) continue;
				c_ptr->feat = (byte)((d > width) ? feat2 : feat1);
				// A river over a secret door must not keep its wall look.
				c_ptr->mimic = 0;
				if (feat1 == FEAT_DEEP_LAVA || feat1 == FEAT_SHAL_LAVA) c_ptr->info |= CAVE_LIT;
				c_ptr->info |= CAVE_VAULT;
			}
		}
	}
}

static void river_part(int x1, int y1, int x2, int y2, int feat1, int feat2, int width, int depth)
{
	if (distance(y1, x1, y2, x2) >= 5 && depth < RIVER_DEPTH_MAX && river_sections < RIVER_SECTIONS_MAX) {
		river_sections++;
		int dx = (x2 - x1) / 2;
		int dy = (y2 - y1) / 2;
		int ady = std::abs(dy), adx = std::abs(dx);
		int change_x = ady ? randint(ady) * 2 - ady : 0;
		int change_y = adx ? randint(adx) * 2 - adx : 0;
		int xm = x1 + dx + change_x;
		int ym = y1 + dy + change_y;
		river_part(x1, y1, xm, ym, feat1, feat2, width, depth + 1);
		river_part(xm, ym, x2, y2, feat1, feat2, width, depth + 1);
		if (!rand_int(50) && width > 0)
			river_part(xm, ym, x1 + 8 * (dx + change_x), y1 + 8 * (dy + change_y), feat1, feat2, width - 1,
			    depth + 1);
		return;
	}
	draw_river_section(x1, y1, x2, y2, feat1, feat2, width);
}

void recursive_river(int x1, int y1, int x2, int y2, int feat1, int feat2, int width)
{
	river_sections = 0;
	river_part(x1, y1, x2, y2, feat1, feat2, width, 0);
}

void add_river(int feat1, int feat2)
{
	int y2 = rand_int(cur_hgt / 2 - 2) + cur_hgt / 2 + 1;
	int x2 = rand_int(cur_wid / 2 - 2) + cur_wid / 2 + 1;
	int x1 = 0, y1 = 0;
	switch (rand_int(4)) {
	case 0:
		y1 = 1;
		x1 = rand_int(cur_wid - 2) + 2;
		break;
	case 1:
		x1 = 1;
		y1 = rand_int(cur_hgt - 2) + 2;
		break;
	case 2:
		x1 = cur_wid - 1;
		y1 = rand_int(cur_hgt - 2) + 2;
		break;
	default:
		y1 = cur_hgt - 1;
		x1 = rand_int(cur_wid - 2) + 2;
		break;
	}
	int width = rand_int(2) + 1;
	recursive_river(x1, y1, x2, y2, feat1, feat2, width);
}

// ---- Streams and lakes ----

// A stream turns and wanders; it leaves the level long before this.
#define STREAM_STEPS_MAX 10000
// Picks around a spot on the interior's edge land inside within a few tries.
#define PICK_TRIES_MAX 100

static bool in_octagon(int i, int j, int h)
{
	if (i < h && j < h) return i + j + 1 >= h;
	if (i < h) return j <= h + i;
	if (j < h) return i <= h + j;
	return i + j <= 3 * h - 1;
}

void build_streamer2(int feat, int killwall)
{
	int kind = randint(10);
	int y = cur_hgt / 2 - 10 + rand_int(21);
	int x = cur_wid / 2 - 15 + rand_int(31);
	int dir = rand_int(8);

	if (kind > 2) {
		int limit = killwall ? 60 : 50;
		for (int step = 0; step < STREAM_STEPS_MAX; step++) {
			for (int i = 0; i < 9; i++) {
				int ty = 0, tx = 0;
				bool found = FALSE;
				for (int t = 0; t < PICK_TRIES_MAX && !found; t++) {
					ty = y + rand_int(3) - 1;
					tx = x + rand_int(3) - 1;
					found = in_bounds_inner(ty, tx);
				}
				if (!found) continue;
				cave_grid *c_ptr = &cave[ty][tx];
				if (c_ptr->feat >= limit || is_staircase(c_ptr->feat)) continue;
				c_ptr->feat = (byte)feat;
				c_ptr->mimic = 0;
			}
			y += dir_y[dir];
			x += dir_x[dir];
			if (!rand_int(20)) dir = rand_int(8);
			if (!in_bounds_inner(y, x)) break;
		}
		return;
	}

	if (feat != FEAT_DEEP_WATER && feat != FEAT_DEEP_LAVA) return;

	int size = rand_int(10) + 6;
	int h = size / 2;
	for (int i = 0; i < size; i++) {
		for (int j = 0; j < size; j++) {
			int ty = y + i, tx = x + j;
			if (!in_bounds_inner(ty, tx) || !in_octagon(i, j, h)) continue;
			cave_grid *c_ptr = &cave[ty][tx];
			if (c_ptr->feat > FEAT_WALL_SOLID || is_staircase(c_ptr->feat)) continue;
			c_ptr->feat = (byte)feat;
			c_ptr->mimic = 0;
		}
	}
}

// ---- Veins ----

// A vein is a straight band through the rock: of the grids beside its line,
// density percent of those that are plain dungeon rock take the vein's
// feature. Room walls, vaults and anything open are left alone.
void build_streamer(int feat, int chance)
{
	const dungeon_kind *d_ptr = &d_info[dungeon_type];
	int y = cur_hgt / 2 - 10 + rand_int(21);
	int x = cur_wid / 2 - 15 + rand_int(31);
	int dir = rand_int(8);

	// A straight line leaves the level within its larger side.
	for (int step = 0; step < MAX_WID + MAX_HGT && in_bounds_inner(y, x); step++) {
		for (int ty = y - 1; ty <= y + 1; ty++) {
			for (int tx = x - 1; tx <= x + 1; tx++) {
				if (!in_bounds_inner(ty, tx)) continue;
				cave_grid *c_ptr = &cave[ty][tx];
				int f = c_ptr->feat;
				bool rock = f == d_ptr->fill1 || f == d_ptr->fill2 || f == d_ptr->fill3 || f == FEAT_WALL_EXTRA;
				if (!rock || is_permanent(f) || !(f_info[f].flags1 & FF1_WALL)) continue;
				if (c_ptr->info & (CAVE_VAULT | CAVE_IN_ROOM)) continue;
				if (rand_int(100) >= chance) continue;
				c_ptr->feat = (byte)feat;
				c_ptr->mimic = 0;
			}
		}
		y += dir_y[dir];
		x += dir_x[dir];
	}
}

// ---- Destroyed levels ----

void destroy_level(void)
{
	if (cheat_room || p_ptr->precognition) msg_print("破壊された階");

	// randint(5) never exceeds 5.
	for (int n = 0; n < randint(5); n++) {
		int x1 = rand_int(cur_wid - 10) + 5;
		int y1 = rand_int(cur_hgt - 10) + 5;
		for (int y = y1 - 15; y <= y1 + 15; y++) {
			for (int x = x1 - 15; x <= x1 + 15; x++) {
				if (!in_bounds_inner(y, x)) continue;
				if (distance(y1, x1, y, x) > 15) continue;
				delete_monster(y, x);
				if (!cave_valid_bold(y, x)) continue;
				delete_object(y, x);
				cave_grid *c_ptr = &cave[y][x];
				int t = rand_int(200);
				if (t < 20) c_ptr->feat = FEAT_WALL_EXTRA;
				else if (t < 60) c_ptr->feat = FEAT_QUARTZ;
				else if (t < 90) c_ptr->feat = FEAT_MAGMA;
				else if (t < 110) c_ptr->feat = FEAT_SANDWALL;
				else c_ptr->feat = (byte)rand_floor();
				// Ruin shows what it is, not the wall a secret door wore.
				c_ptr->mimic = 0;
				c_ptr->info &= ~(CAVE_MEMORISED | CAVE_LIT | CAVE_VAULT | CAVE_IN_ROOM);
			}
		}
	}
}
