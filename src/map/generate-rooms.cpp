// Room builders: the rectangular rooms, the circle, nests and pits, vaults
// from templates, and the placement helpers the inner rooms share.
#include "map/generate.h"

#include "core/hooks.h"
#include "core/message.h"
#include "core/z-rand.h"
#include "data/init2.h"
#include "data/limits.h"
#include "core/option.h"
#include "map/cave.h"
#include "map/traps.h"
#include "monster/monster2.h"
#include "object/object2.h"
#include "object/make.h"
#include "player/player.h"

#include <cstring>

// Carves rooms into the shared cave grid. room_build checks a type against the depth and calls its
// builder; the builders here get a centre from room_alloc, then lay floor, walls over it, doors
// into the walls and last the contents. Nests and pits draw their races through a filter hook that
// reads template_race or vault_aux_dragon_mask4, so those must be set before the draw. Template
// vaults are read twice, once for the shape and once for what it holds. Globals such as
// monster_level, the race hook and Rand_quick are changed for a moment and must be put back on
// every path.
s16b template_race;
// The exact breath flags a dragon pit wants. The filter compares the whole of flags4 with it, so a
// race with one flag more or less is refused. build_type6 sets it before the races are drawn.
u32b vault_aux_dragon_mask4;

// The shallowest level of each room type; entry 0 has no room.
static constexpr s16b roomdep[GEN_ROOM_TYPES] = { 0, 1, 1, 3, 3, 5, 5, 5, 10, 1, 3, 10, 10 };

// Drawn anew for each grid: the table has 100 slots, so every slot a feature fills gives it one
// percent of the floor.
static inline int rand_floor() { return floor_type[rand_int(100)]; }

int room_building;

static inline bool cheat_or_precog() { return cheat_room || p_ptr->precognition; }

// TRUE means the type was allowed and its builder was called, not that a room now stands: the
// builders return nothing and may give up when room_alloc finds no space.
bool room_build(int by0, int bx0, int typ)
{
	if (typ < 1 || typ >= GEN_ROOM_TYPES) return FALSE;
	// Type 8 has 10 in the table, so it is refused on level 9 and allowed from level 10 on;
	// ironman_rooms lifts the limit for all types.
	if (dun_level < roomdep[typ] && !ironman_rooms) return FALSE;
	if (dun && dun->crowded && (typ == ROOM_NEST || typ == ROOM_PIT)) return FALSE;

	room_building = typ;
	switch (typ) {
	case ROOM_NORMAL: build_type1(by0, bx0); break;
	case ROOM_OVERLAPPING: build_type2(by0, bx0); break;
	case ROOM_CROSS: build_type3(by0, bx0); break;
	case ROOM_INNER: build_type4(by0, bx0); break;
	case ROOM_NEST: build_type5(by0, bx0); break;
	case ROOM_PIT: build_type6(by0, bx0); break;
	case ROOM_LESSER_VAULT: build_type7(by0, bx0); break;
	case ROOM_GREATER_VAULT: build_type8(by0, bx0); break;
	case ROOM_CIRCULAR: build_type9(by0, bx0); break;
	case ROOM_FRACTAL_CAVE: build_type10(by0, bx0); break;
	case ROOM_RANDOM_VAULT: build_type11(by0, bx0); break;
	case ROOM_BLOB: build_type12(by0, bx0); break;
	}
	room_building = 0;
	return TRUE;
}

// Draws the outline only, both ends inclusive, and leaves the inside alone. The feature is
// replaced but the info bits are added to those already set. Parts outside the level are dropped
// grid by grid, so a rectangle may hang over the edge.
void build_rectangle(int y1, int x1, int y2, int x2, int feat, int info)
{
	auto put = [&](int y, int x) {
		if (!in_bounds_full(y, x)) return;
		cave[y][x].feat = (byte)feat;
		cave[y][x].info |= (u16b)info;
	};
	for (int x = x1; x <= x2; x++) {
		put(y1, x);
		put(y2, x);
	}
	for (int y = y1; y <= y2; y++) {
		put(y, x1);
		put(y, x2);
	}
}

// Floors the rectangle and its one-grid border, marking it as room.
static void floor_with_border(int y1, int x1, int y2, int x2, u16b info)
{
	// The extra ring gets the room flags here, and its floor is only a stopgap: each caller then
	// draws its outer wall over it with build_rectangle. Called after the walls, this would erase
	// them.
	for (int y = y1 - 1; y <= y2 + 1; y++) {
		for (int x = x1 - 1; x <= x2 + 1; x++) {
			if (!in_bounds_inner(y, x)) continue;
			cave[y][x].feat = (byte)rand_floor();
			cave[y][x].info |= info;
		}
	}
}

// Floors the rectangle only (removing walls that cut into a joined room).
static void floor_inside(int y1, int x1, int y2, int x2)
{
	// Leaves info alone, since floor_with_border has already flagged the same grids.
	for (int y = y1; y <= y2; y++)
		for (int x = x1; x <= x2; x++)
			if (in_bounds_inner(y, x)) cave[y][x].feat = (byte)rand_floor();
}

static void set_wall(int y, int x, int feat, u16b info)
{
	if (!in_bounds_full(y, x)) return;
	cave[y][x].feat = (byte)feat;
	cave[y][x].info |= info;
}

// Solid, unlike build_rectangle, and inclusive at both ends.
static void fill_rect(int y1, int x1, int y2, int x2, int feat, u16b info)
{
	for (int y = y1; y <= y2; y++)
		for (int x = x1; x <= x2; x++) set_wall(y, x, feat, info);
}

// Always lit on level 1, 16 times in 25 on level 10, once in 25 on level 25 and never below that.
static bool room_lit() { return dun_level <= randint(25); }

void build_type1(int by0, int bx0)
{
	// A hook that returns true has taken over the room, so nothing else is drawn or reserved here.
	if (process_hooks(HOOK_BUILD_ROOM1, "(d,d)", by0, bx0)) return;

	bool light = room_lit();
	int h1 = randint(4);
	int w1 = randint(11);
	int h2 = randint(3);
	int w2 = randint(11);
	int h = h1 + h2, w = w1 + w2;

	int xval, yval;
	if (!room_alloc(w + 3, h + 3, FALSE, by0, bx0, &xval, &yval)) return;

	u16b info = CAVE_IN_ROOM | (light ? CAVE_LIT : 0);
	// The halves round differently so that the floor always has h + 2 rows: h = 5 gives yval - 3
	// to yval + 3, seven rows, and h = 4 gives yval - 2 to yval + 3, six. The columns follow the
	// same rule, and the walls go one grid further out.
	int y1 = yval - (h + 1) / 2, y2 = yval + (h + 2) / 2;
	int x1 = xval - (w + 1) / 2, x2 = xval + (w + 2) / 2;

	floor_with_border(y1, x1, y2, x2, info);
	build_rectangle(y1 - 1, x1 - 1, y2 + 1, x2 + 1, feat_wall_outer, info);

	// One room in 20 gets pillars on every second grid of every second row. The rows and columns
	// between them stay open, so no part of the room is cut off.
	if (!rand_int(20)) {
		for (int y = y1; y <= y2; y += 2)
			for (int x = x1; x <= x2; x += 2) set_wall(y, x, feat_wall_inner, info);
	} else if (!rand_int(50)) {
		// Pillars along the edges of the floor only, starting two grids from the corners. With
		// just four rows, y1 + 2 is already past y2 - 2 and the side columns get none.
		for (int y = y1 + 2; y <= y2 - 2; y += 2) {
			set_wall(y, x1, feat_wall_inner, info);
			set_wall(y, x2, feat_wall_inner, info);
		}
		for (int x = x1 + 2; x <= x2 - 2; x += 2) {
			set_wall(y1, x, feat_wall_inner, info);
			set_wall(y2, x, feat_wall_inner, info);
		}
	}
}

void build_type2(int by0, int bx0)
{
	int xval, yval;
	// room_alloc takes the width before the height and returns x before y. The 25 by 11 block is
	// the largest reach of the two rectangles: 11 columns and 4 rows of floor each way, plus a
	// wall, make 12 and 5 on either side of the centre.
	if (!room_alloc(25, 11, FALSE, by0, bx0, &xval, &yval)) return;

	bool light = room_lit();
	u16b info = CAVE_IN_ROOM | (light ? CAVE_LIT : 0);

	// Each offset is at least 1, so both rectangles contain the 3 by 3 block around the centre and
	// always overlap.
	int ay1 = yval - randint(4);
	int ay2 = yval + randint(3);
	int ax1 = xval - randint(11);
	int ax2 = xval + randint(10);
	int by1 = yval - randint(3);
	int by2 = yval + randint(4);
	int bx1 = xval - randint(10);
	int bx2 = xval + randint(11);

	floor_with_border(ay1, ax1, ay2, ax2, info);
	floor_with_border(by1, bx1, by2, bx2, info);
	build_rectangle(ay1 - 1, ax1 - 1, ay2 + 1, ax2 + 1, feat_wall_outer, info);
	build_rectangle(by1 - 1, bx1 - 1, by2 + 1, bx2 + 1, feat_wall_outer, info);
	// Each outline may have run through the other rectangle's floor. Flooring both insides again,
	// after both outlines are drawn, opens the join; done any earlier, the second outline would
	// cut the room in two.
	floor_inside(ay1, ax1, ay2, ax2);
	floor_inside(by1, bx1, by2, bx2);
}

void build_type3(int by0, int bx0)
{
	int xval, yval;
	if (!room_alloc(25, 11, FALSE, by0, bx0, &xval, &yval)) return;

	bool light = room_lit();
	u16b info = CAVE_IN_ROOM | (light ? CAVE_LIT : 0);

	// The upright arm reaches 3 or 4 rows from the centre and the level arm 3 to 11 columns. Both
	// are three grids wide and cross in the 3 by 3 centre that the features below work on.
	int dy = rand_int(2) + 3;
	int dx = rand_int(9) + 3;

	int vy1 = yval - dy, vy2 = yval + dy, vx1 = xval - 1, vx2 = xval + 1;
	int hy1 = yval - 1, hy2 = yval + 1, hx1 = xval - dx, hx2 = xval + dx;

	floor_with_border(vy1, vx1, vy2, vx2, info);
	floor_with_border(hy1, hx1, hy2, hx2, info);
	build_rectangle(vy1 - 1, vx1 - 1, vy2 + 1, vx2 + 1, feat_wall_outer, info);
	build_rectangle(hy1 - 1, hx1 - 1, hy2 + 1, hx2 + 1, feat_wall_outer, info);
	floor_inside(vy1, vx1, vy2, vx2);
	floor_inside(hy1, hx1, hy2, hx2);

	switch (rand_int(4)) {
	case 1:
		// Fills the whole crossing, so the four arms now meet only corner to corner, as at (yval -
		// 2, xval - 1) and (yval - 1, xval - 2).
		fill_rect(yval - 1, xval - 1, yval + 1, xval + 1, feat_wall_inner, info);
		break;
	case 2: {
		// A closed cell with one floor grid. The door must come after the walls, which would
		// otherwise overwrite it.
		build_rectangle(yval - 1, xval - 1, yval + 1, xval + 1, feat_wall_inner, info);
		switch (rand_int(4)) {
		case 0: place_secret_door(yval - 1, xval); break;
		case 1: place_secret_door(yval + 1, xval); break;
		case 2: place_secret_door(yval, xval - 1); break;
		case 3: place_secret_door(yval, xval + 1); break;
		}
		place_object(yval, xval, FALSE, FALSE);
		vault_monsters(yval, xval, rand_int(2) + 3);
		vault_traps(yval, xval, 4, 4, rand_int(3) + 2);
		break;
	}
	case 3:
		// Each test runs only when the one before it failed: out of 27 such rooms, 9 are pinched,
		// 6 get a plus, 4 a single pillar and 8 stay bare.
		if (!rand_int(3)) {
			// Walls on both sides of each arm's middle line leave a gap one grid wide into the
			// crossing. The secret doors below, when they come, fill exactly those four gaps.
			for (int x = xval - 1; x <= xval + 1; x++) {
				if (x == xval) continue;
				set_wall(yval - 2, x, feat_wall_inner, info);
				set_wall(yval + 2, x, feat_wall_inner, info);
			}
			for (int y = yval - 1; y <= yval + 1; y++) {
				if (y == yval) continue;
				set_wall(y, xval - 2, feat_wall_inner, info);
				set_wall(y, xval + 2, feat_wall_inner, info);
			}
			if (!rand_int(3)) {
				place_secret_door(yval - 2, xval);
				place_secret_door(yval + 2, xval);
				place_secret_door(yval, xval - 2);
				place_secret_door(yval, xval + 2);
			}
		} else if (!rand_int(3)) {
			set_wall(yval, xval, feat_wall_inner, info);
			set_wall(yval - 1, xval, feat_wall_inner, info);
			set_wall(yval + 1, xval, feat_wall_inner, info);
			set_wall(yval, xval - 1, feat_wall_inner, info);
			set_wall(yval, xval + 1, feat_wall_inner, info);
		} else if (!rand_int(3)) {
			set_wall(yval, xval, feat_wall_inner, info);
		}
		break;
	default:
		break;
	}
}

// A secret door on a random side of the inner room of a type 4 room.
static void inner_room_door(int yval, int xval)
{
	// The offsets 3 and 10 are those of the inner wall in build_type4, so the door replaces the
	// middle grid of one side. Change them together, and call this only after that wall is drawn.
	switch (randint(4)) {
	case 1: place_secret_door(yval - 3, xval); break;
	case 2: place_secret_door(yval + 3, xval); break;
	case 3: place_secret_door(yval, xval - 10); break;
	case 4: place_secret_door(yval, xval + 10); break;
	}
}

void build_type4(int by0, int bx0)
{
	int xval, yval;
	if (!room_alloc(25, 11, FALSE, by0, bx0, &xval, &yval)) return;

	bool light = room_lit();
	u16b info = CAVE_IN_ROOM | (light ? CAVE_LIT : 0);

	int y1 = yval - 4, y2 = yval + 4, x1 = xval - 11, x2 = xval + 11;
	floor_with_border(y1, x1, y2, x2, info);
	build_rectangle(y1 - 1, x1 - 1, y2 + 1, x2 + 1, feat_wall_outer, info);

	// Leaves a corridor one grid wide between the two walls and a chamber of 5 rows by 19 columns
	// inside. Every layout below keeps within yval - 2 to yval + 2 and xval - 9 to xval + 9, apart
	// from doors set in this wall.
	build_rectangle(yval - 3, xval - 10, yval + 3, xval + 10, feat_wall_inner, info);

	switch (rand_int(5)) {
	case 0:
		inner_room_door(yval, xval);
		vault_monsters(yval, xval, 1);
		break;

	case 1:
		inner_room_door(yval, xval);
		build_rectangle(yval - 1, xval - 1, yval + 1, xval + 1, feat_wall_inner, info);
		switch (randint(4)) {
		case 1: place_locked_door(yval - 1, xval); break;
		case 2: place_locked_door(yval + 1, xval); break;
		case 3: place_locked_door(yval, xval - 1); break;
		case 4: place_locked_door(yval, xval + 1); break;
		}
		vault_monsters(yval, xval, rand_int(3) + 3);
		if (rand_int(100) < 80) place_object(yval, xval, FALSE, FALSE);
		else place_random_stairs(yval, xval);
		vault_traps(yval, xval, 4, 10, rand_int(3) + 3);
		break;

	case 2:
		inner_room_door(yval, xval);
		fill_rect(yval - 1, xval - 1, yval + 1, xval + 1, feat_wall_inner, info);
		// Two more blocks, mirrored about the centre. With t = 1 the left one covers xval - 6 to
		// xval - 4, with t = 2 xval - 7 to xval - 5.
		if (!rand_int(2)) {
			int t = randint(2);
			fill_rect(yval - 1, xval - 5 - t, yval + 1, xval - 3 - t, feat_wall_inner, info);
			fill_rect(yval - 1, xval + 3 + t, yval + 1, xval + 5 + t, feat_wall_inner, info);
		}
		// Walls above and below the middle row turn the space on either side of the central block
		// into a small cell. The doors at xval - 3 and xval + 3 always open on a free grid,
		// because even with t = 1 a side block stops at xval - 4.
		if (!rand_int(3)) {
			for (int x = xval - 5; x <= xval + 5; x++) {
				set_wall(yval - 1, x, feat_wall_inner, info);
				set_wall(yval + 1, x, feat_wall_inner, info);
			}
			set_wall(yval, xval - 5, feat_wall_inner, info);
			set_wall(yval, xval + 5, feat_wall_inner, info);
			int s = rand_int(2) ? 1 : -1;
			place_secret_door(yval + s, xval - 3);
			s = rand_int(2) ? 1 : -1;
			place_secret_door(yval + s, xval + 3);
			vault_monsters(yval, xval - 2, randint(2));
			vault_monsters(yval, xval + 2, randint(2));
			if (!rand_int(3)) place_object(yval, xval - 2, FALSE, FALSE);
			if (!rand_int(3)) place_object(yval, xval + 2, FALSE, FALSE);
		}
		break;

	case 3:
		inner_room_door(yval, xval);
		// A chequerboard: the open grids touch each other only diagonally. If the grid straight
		// behind the door is wall, its two neighbours along that side are open, so the door still
		// leads in.
		for (int y = yval - 2; y <= yval + 2; y++)
			for (int x = xval - 9; x <= xval + 9; x++)
				if ((x + y) & 1) set_wall(y, x, feat_wall_inner, info);
		vault_monsters(yval, xval - 5, randint(3));
		vault_monsters(yval, xval + 5, randint(3));
		vault_traps(yval, xval - 3, 2, 8, randint(3));
		vault_traps(yval, xval + 3, 2, 8, randint(3));
		vault_objects(yval, xval, 3);
		break;

	case 4: {
		// The cross splits the chamber into four closed quarters of 2 rows by 9 columns. One door
		// would reach only one of them, so this layout skips inner_room_door and makes four doors,
		// one for each quarter.
		for (int y = yval - 2; y <= yval + 2; y++) set_wall(y, xval, feat_wall_inner, info);
		for (int x = xval - 9; x <= xval + 9; x++) set_wall(yval, x, feat_wall_inner, info);
		if (rand_int(100) >= 50) {
			int i = randint(3);
			place_secret_door(yval + i, xval - 10);
			place_secret_door(yval - i, xval - 10);
			place_secret_door(yval + i, xval + 10);
			place_secret_door(yval - i, xval + 10);
		} else {
			// With i = 10 here, or i = 3 above, the doors fall on the corners of the inner wall
			// and lead into their quarters diagonally.
			int i = randint(10);
			place_secret_door(yval - 3, xval - i);
			place_secret_door(yval - 3, xval + i);
			place_secret_door(yval + 3, xval - i);
			place_secret_door(yval + 3, xval + i);
		}
		vault_objects(yval, xval, rand_int(2) + 3);
		vault_monsters(yval + 1, xval - 4, randint(4));
		vault_monsters(yval + 1, xval + 4, randint(4));
		vault_monsters(yval - 1, xval - 4, randint(4));
		vault_monsters(yval - 1, xval + 4, randint(4));
		break;
	}
	}
}

void build_type9(int by0, int bx0)
{
	// Not the rule of room_lit: levels 1 to 5 are always lit, and deeper ones still are 5 times in
	// dun_level, such as one in four on level 20.
	bool light = randint(dun_level) <= 5;
	int rad = rand_int(10);

	int x0, y0;
	if (!room_alloc(rad * 2 + 1, rad * 2 + 1, FALSE, by0, bx0, &x0, &y0)) return;

	u16b info = CAVE_IN_ROOM | (light ? CAVE_LIT : 0);
	for (int x = x0 - rad; x <= x0 + rad; x++) {
		for (int y = y0 - rad; y <= y0 + rad; y++) {
			if (!in_bounds_full(y, x)) continue;
			// Grids at exactly the radius become wall and nearer ones floor, while the corners of
			// the square stay untouched. A radius of 0 gives one wall grid and no floor.
			int d = distance(y0, x0, y, x);
			if (d > rad) continue;
			cave[y][x].info |= info;
			cave[y][x].feat = (byte)((d == rad) ? feat_wall_outer : rand_floor());
		}
	}
}

// A grid that takes an object, a trap or a monster: open floor, nothing on it.
static bool vault_spot_ok(int y, int x)
{
	// Checks floor, objects and permanent features, but not monsters: a caller that needs the grid
	// free of them must test m_idx itself, as vault_trap_aux does. An object may thus land under a
	// monster.
	const cave_grid *c_ptr = &cave[y][x];
	if (!cave_floor_grid(c_ptr)) return FALSE;
	if (c_ptr->o_idx) return FALSE;
	return !(f_info[c_ptr->feat].flags1 & FF1_PERMANENT);
}

// Scatters up to num items within 2 rows and 3 columns of the centre, three in four objects and
// the rest gold. Each item has 11 candidate grids and is dropped without notice if none will do.
void vault_objects(int y, int x, int num)
{
	// Counted over the whole call, not for each item, so the search for grids in bounds stays
	// bounded however large num is.
	int tries = 0;
	for (; num > 0; num--) {
		for (int i = 0; i < 11; i++) {
			int j = 0, k = 0;
			while (tries <= 5000) {
				tries++;
				j = rand_spread(y, 2);
				k = rand_spread(x, 3);
				if (in_bounds_inner(j, k)) break;
			}
			if (tries > 4999) {
				if (cheat_room) msg_print("警告！地下室を配置できません！");
				if (!in_bounds_inner(j, k)) return;
			}
			if (!vault_spot_ok(j, k)) continue;
			if (rand_int(100) < 75) place_object(j, k, FALSE, FALSE);
			else place_gold(j, k);
			break;
		}
	}
}

// Tries six grids and gives up quietly, so vault_traps lays at most num traps and fewer in a
// crowded spot.
static void vault_trap_aux(int y, int x, int yd, int xd)
{
	int tries = 0;
	for (int count = 0; count <= 5; count++) {
		int y1 = 0, x1 = 0;
		while (tries <= 5000) {
			tries++;
			y1 = rand_spread(y, yd);
			x1 = rand_spread(x, xd);
			if (in_bounds_inner(y1, x1)) break;
		}
		if (tries > 4999) {
			if (cheat_room) msg_print("警告！地下室の罠を配置できません！");
			if (!in_bounds_inner(y1, x1)) return;
		}
		if (!vault_spot_ok(y1, x1) || cave[y1][x1].m_idx) continue;
		place_trap(y1, x1);
		break;
	}
}

void vault_traps(int y, int x, int yd, int xd, int num)
{
	for (int i = 0; i < num; i++) vault_trap_aux(y, x, yd, xd);
}

// Here num counts rounds, not monsters. A round makes nine tries around the centre and goes on
// after a success, so even num = 1 may place several.
void vault_monsters(int y1, int x1, int num)
{
	for (int k = 0; k < num; k++) {
		for (int i = 0; i < 9; i++) {
			int y = y1, x = x1;
			scatter(&y, &x, y1, x1, 1, 0);
			const cave_grid *c_ptr = &cave[y][x];
			if (!cave_floor_grid(c_ptr) || c_ptr->m_idx) continue;
			if (y == py && x == px) continue;
			// place_monster chooses by this global, so on level 10 it picks as if for level 12.
			// The old value must return at once, or later choices would be too deep.
			s16b old = monster_level;
			monster_level = (s16b)(dun_level + 2);
			(void)place_monster(y, x, TRUE, TRUE);
			monster_level = old;
		}
	}
}

// ---- Nests and pits ----

static const monster_race *race_of(int r_idx)
{
	return (r_idx > 0 && r_idx < max_r_idx) ? &r_info[r_idx] : nullptr;
}

// Builds a function of the shape get_mon_num_hook expects. Bad indices and uniques are refused
// before the test runs, so the test may use r_ptr freely.
#define NEST_FILTER(name, test) \
	bool name(int r_idx) \
	{ \
		const monster_race *r_ptr = race_of(r_idx); \
		if (!r_ptr || (r_ptr->flags1 & RF1_UNIQUE)) return FALSE; \
		return (test); \
	}

static bool sym_in(char c, cptr set)
{
	// strchr also finds the terminating null, so without the first check a race whose symbol is 0
	// would match every set.
	return c && strchr(set, c) != nullptr;
}

// The chapel test looks for "riest" so that both "Priest" and "priest" pass. The symbol test first
// checks template_race itself, so the 0 that pick_template_race leaves for a tiny table matches
// nothing.
NEST_FILTER(vault_aux_jelly, sym_in(r_ptr->d_char, "ijm,") && !(r_ptr->flags3 & RF3_EVIL))
NEST_FILTER(vault_aux_animal, (r_ptr->flags3 & RF3_ANIMAL) != 0)
NEST_FILTER(vault_aux_undead, (r_ptr->flags3 & RF3_UNDEAD) != 0)
NEST_FILTER(vault_aux_chapel, r_ptr->d_char == 'A' || (r_ptr->name && strstr(r_name + r_ptr->name, "riest")))
NEST_FILTER(vault_aux_kennel, sym_in(r_ptr->d_char, "ZC"))
NEST_FILTER(vault_aux_treasure, sym_in(r_ptr->d_char, "!$=?|"))
NEST_FILTER(vault_aux_symbol, race_of(template_race) && r_ptr->d_char == r_info[template_race].d_char)
NEST_FILTER(vault_aux_orc, r_ptr->d_char == 'o')
NEST_FILTER(vault_aux_troll, r_ptr->d_char == 'T')
NEST_FILTER(vault_aux_giant, r_ptr->d_char == 'P')
NEST_FILTER(vault_aux_dragon, sym_in(r_ptr->d_char, "Dd") && r_ptr->flags4 == vault_aux_dragon_mask4)
NEST_FILTER(vault_aux_demon, r_ptr->d_char == 'U')

bool vault_aux_clone(int r_idx)
{
	// Makes no check of its own for range or uniques; it relies on pick_template_race having run
	// just before.
	return r_idx == template_race;
}

// A race of a depth near this level for the clone and symbol themes; never a
// unique. Bounded: with no such race in the table the last draw is kept.
static void pick_template_race(void)
{
	// The draw below is from 1 to max_r_idx - 2, which needs a table of at least three entries.
	if (max_r_idx < 3) {
		template_race = 0;
		return;
	}
	for (int tries = 0; tries < 10000; tries++) {
		template_race = (s16b)randint(max_r_idx - 2);
		const monster_race *r_ptr = &r_info[template_race];
		if (r_ptr->flags1 & RF1_UNIQUE) continue;
		int a = rand_int(5);
		int b = rand_int(5);
		// Two draws of 0 to 4 blur the limit. On level 10 a race of level 6 or less always passes,
		// one of level 14 passes once in 25 (b = 4, a = 0), and one of level 15 never does.
		if (dun_level + b + 1 < r_ptr->level + a + 1) continue;
		break;
	}
}

// Walls, chamber and door of a nest or pit; FALSE when there is no space.
static bool nest_layout(int by0, int bx0, int inner_feat, int *yval, int *xval)
{
	if (!room_alloc(25, 11, TRUE, by0, bx0, xval, yval)) return FALSE;
	int y0 = *yval, x0 = *xval;

	// The same measures as the type 4 room, but CAVE_LIT is never added, so no nest or pit is lit
	// by its builder.
	for (int y = y0 - 5; y <= y0 + 5; y++) {
		for (int x = x0 - 12; x <= x0 + 12; x++) {
			if (!in_bounds_full(y, x)) continue;
			cave[y][x].feat = (byte)rand_floor();
			cave[y][x].info |= CAVE_IN_ROOM;
		}
	}
	build_rectangle(y0 - 5, x0 - 12, y0 + 5, x0 + 12, feat_wall_outer, CAVE_IN_ROOM);
	build_rectangle(y0 - 3, x0 - 10, y0 + 3, x0 + 10, inner_feat, CAVE_IN_ROOM);
	switch (rand_int(4)) {
	case 0: place_secret_door(y0 - 3, x0); break;
	case 1: place_secret_door(y0 + 3, x0); break;
	case 2: place_secret_door(y0, x0 - 10); break;
	case 3: place_secret_door(y0, x0 + 10); break;
	}
	return TRUE;
}

// Draws n races under the filter; FALSE when any draw came up empty.
static bool draw_theme_races(bool (*hook)(int), s16b *what, int n)
{
	// The hook takes effect through get_mon_num_prep, which is why it is called on both sides:
	// without the second call, later draws would still follow the theme. Whatever the filter reads
	// must be set before this function is entered.
	bool (*old)(int) = get_mon_num_hook;
	get_mon_num_hook = hook;
	get_mon_num_prep();
	bool empty = FALSE;
	for (int i = 0; i < n; i++) {
		what[i] = get_mon_num(dun_level + 10);
		if (!what[i]) empty = TRUE;
	}
	get_mon_num_hook = old;
	get_mon_num_prep();
	return !empty;
}

static void theme_rating(void)
{
	rating += 10;
	// Up to level 15 the flag is certain, since 15 * 15 + 50 = 275 is under 300. On level 40 the
	// chance is 299 in 1650, and deeper levels never set it here.
	if (dun_level <= 40 && randint(dun_level * dun_level + 50) < 300) good_item_flag = TRUE;
}

void build_type5(int by0, int bx0)
{
	int yval, xval;
	if (!nest_layout(by0, bx0, feat_wall_inner, &yval, &xval)) return;

	// Monster choice is never part of a kept level's layout.
	if (seed_dungeon) Rand_quick = FALSE;

	cptr name;
	bool (*hook)(int);
	// The depth caps the draw: level 30 gives 1 to 30, so treasure comes up 6 times in 30 and the
	// later themes cannot appear. The early ones stay possible at any depth.
	int t = randint(dun_level);
	if (t <= 24) {
		// Half of these are clones. The symbol theme takes half of the rest once the level passes
		// a threshold drawn from 26 to 40; jellies get what remains.
		if (!rand_int(2)) {
			name = "クローン";
			hook = vault_aux_clone;
			pick_template_race();
		} else if (rand_int(2) && dun_level >= rand_int(15) + 26) {
			name = "記号クローン";
			hook = vault_aux_symbol;
			pick_template_race();
		} else {
			name = "ゼリー";
			hook = vault_aux_jelly;
		}
	} else if (t <= 49) {
		name = "財宝";
		hook = vault_aux_treasure;
	} else if (t <= 64) {
		if (rand_int(3)) {
			name = "動物";
			hook = vault_aux_animal;
		} else {
			name = "犬小屋";
			hook = vault_aux_kennel;
		}
	} else {
		if (rand_int(3)) {
			name = "アンデッド";
			hook = vault_aux_undead;
		} else {
			name = "教会";
			hook = vault_aux_chapel;
		}
	}

	s16b what[64];
	// One failed draw cancels the whole theme: the chamber then stays empty and the level gets no
	// rating for it. Otherwise each of the 95 grids picks one of the 64 draws at random, so a race
	// drawn often fills more of the nest.
	if (draw_theme_races(hook, what, 64)) {
		if (cheat_or_precog()) msg_format("モンスター部屋(%s)", name);
		theme_rating();
		for (int y = yval - 2; y <= yval + 2; y++) {
			for (int x = xval - 9; x <= xval + 9; x++) {
				int r_idx = what[rand_int(64)];
				(void)place_monster_aux(y, x, r_idx, FALSE, FALSE, MSTATUS_ENEMY);
			}
		}
	}

	// Undoes the switch made after nest_layout succeeded. A return added between the two would
	// leave the generator in the wrong mode.
	if (seed_dungeon) Rand_quick = TRUE;
}

void build_type6(int by0, int bx0)
{
	int yval, xval;
	if (!nest_layout(by0, bx0, feat_wall_outer, &yval, &xval)) return;

	if (seed_dungeon) Rand_quick = FALSE;

	cptr name;
	bool (*hook)(int);
	// As in the nest, depth caps the draw: down to level 19 every pit holds orcs, and the last
	// theme needs level 80.
	int t = randint(dun_level);
	if (t <= 19) {
		name = "オーク";
		hook = vault_aux_orc;
	} else if (t <= 39) {
		name = "トロル";
		hook = vault_aux_troll;
	} else if (t <= 54) {
		name = "ジャイアント";
		hook = vault_aux_giant;
	} else if (t <= 69) {
		if (rand_int(4)) {
			name = "秩序クローン";
			hook = vault_aux_symbol;
			pick_template_race();
		} else {
			name = "秩序・教会";
			hook = vault_aux_chapel;
		}
	} else if (t <= 79) {
		hook = vault_aux_dragon;
		switch (rand_int(6)) {
		case 0:
			name = "アシッド・ドラゴン";
			vault_aux_dragon_mask4 = RF4_BR_ACID;
			break;
		case 1:
			name = "エレクトリック・ドラゴン";
			vault_aux_dragon_mask4 = RF4_BR_ELEC;
			break;
		case 2:
			name = "ファイア・ドラゴン";
			vault_aux_dragon_mask4 = RF4_BR_FIRE;
			break;
		case 3:
			name = "コールド・ドラゴン";
			vault_aux_dragon_mask4 = RF4_BR_COLD;
			break;
		case 4:
			name = "ポイズン・ドラゴン";
			vault_aux_dragon_mask4 = RF4_BR_POIS;
			break;
		default:
			name = "万色ドラゴン";
			vault_aux_dragon_mask4 = RF4_BR_ACID | RF4_BR_ELEC | RF4_BR_FIRE | RF4_BR_COLD | RF4_BR_POIS;
			break;
		}
	} else {
		name = "デーモン";
		hook = vault_aux_demon;
	}

	s16b what[16];
	if (draw_theme_races(hook, what, 16)) {
		// Sorts by level, weakest first; the ring layout below depends on that order.
		for (int i = 0; i < 16 - 1; i++) {
			for (int j = 0; j < 16 - 1; j++) {
				if (r_info[what[j]].level > r_info[what[j + 1]].level) {
					s16b tmp = what[j];
					what[j] = what[j + 1];
					what[j + 1] = tmp;
				}
			}
		}
		// Keeps every second race, the old entries 0, 2, 4 up to 14. Reading from i * 2 never
		// meets an entry already overwritten, and the old entry 15 is dropped.
		for (int i = 0; i < 8; i++) what[i] = what[i * 2];

		if (cheat_or_precog()) {
			msg_format("%sの巣", name);
			if (cheat_hear || p_ptr->precognition) {
				for (int i = 0; i < 8; i++) {
					const monster_race *r_ptr = &r_info[what[i]];
					msg_print(english_monster ? r_name + r_ptr->name : r_name + r_ptr->jname);
				}
			}
		}
		theme_rating();

		auto put = [](int y, int x, int r_idx) { (void)place_monster_aux(y, x, r_idx, FALSE, FALSE, MSTATUS_ENEMY); };
		for (int x = xval - 9; x <= xval + 9; x++) {
			put(yval - 2, x, what[0]);
			put(yval + 2, x, what[0]);
		}
		for (int y = yval - 1; y <= yval + 1; y++) {
			// From each end inward, the columns 9 to 2 away from the centre hold races 0, 1, 1, 2,
			// 2, 3, 3, 4. The strongest follow in the middle: race 5 above and below, 6 on both
			// sides and 7 in the centre, so each chamber grid gets one try.
			for (int j = 0; j < 4; j++) {
				put(y, xval - 9 + 2 * j, what[j]);
				put(y, xval + 9 - 2 * j, what[j]);
				put(y, xval - 8 + 2 * j, what[j + 1]);
				put(y, xval + 8 - 2 * j, what[j + 1]);
			}
		}
		for (int x = xval - 1; x <= xval + 1; x++) {
			put(yval - 1, x, what[5]);
			put(yval + 1, x, what[5]);
		}
		put(yval, xval - 1, what[6]);
		put(yval, xval + 1, what[6]);
		put(yval, xval, what[7]);
	}

	if (seed_dungeon) Rand_quick = TRUE;
}

// ---- Vaults from templates ----

void build_vault(int yval, int xval, int ymax, int xmax, cptr data)
{
	// A kept level repeats its vault's shape, not what it holds.
	if (seed_dungeon) Rand_quick = FALSE;

	int top = yval - ymax / 2, left = xval - xmax / 2;

	// The template is one run of ymax * xmax characters, row by row with no separators. The
	// pointer moves in the loop header, so skipped grids still use up their character.
	cptr t = data;
	for (int dy = 0; dy < ymax; dy++) {
		for (int dx = 0; dx < xmax; dx++, t++) {
			int y = top + dy, x = left + dx;
			// A blank keeps whatever the grid already held, which lets a vault have an outline
			// that is not a rectangle.
			if (*t == ' ' || !in_bounds_full(y, x)) continue;
			cave_grid *c_ptr = &cave[y][x];
			// Every other symbol starts as floor, including those that only the second pass
			// handles; the switch then replaces it where needed.
			c_ptr->feat = (byte)rand_floor();
			c_ptr->info |= (CAVE_IN_ROOM | CAVE_VAULT);
			switch (*t) {
			case '#': c_ptr->feat = FEAT_WALL_INNER; break;
			case '%': c_ptr->feat = FEAT_WALL_OUTER; break;
			case 'X': c_ptr->feat = FEAT_PERM_INNER; break;
			case '*':
				if (rand_int(100) < 75) place_object(y, x, FALSE, FALSE);
				else place_trap(y, x);
				break;
			case '^': place_trap(y, x); break;
			case '+': place_secret_door(y, x); break;
			case 'G': c_ptr->feat = FEAT_GLASS_WALL; break;
			case 'I': c_ptr->feat = FEAT_ILLUS_WALL; break;
			default: break;
			}
		}
	}

	int gate_y[8], gate_x[8];
	// Tells whether a digit has been met before; gate_y and gate_x hold nothing until its entry is
	// set.
	bool gate_set[8] = {};
	auto monster_at = [](int y, int x, int lev) {
		s16b old = monster_level;
		monster_level = (s16b)(dun_level + lev);
		(void)place_monster(y, x, TRUE, TRUE);
		monster_level = old;
	};
	auto object_at = [](int y, int x, int lev, bool good, bool great) {
		s16b old = object_level;
		object_level = (s16b)(dun_level + lev);
		place_object(y, x, good, great);
		object_level = old;
	};

	// The second pass waits until the whole shape stands. A monster group placed during the first
	// could spread onto grids that were about to become wall.
	t = data;
	for (int dy = 0; dy < ymax; dy++) {
		for (int dx = 0; dx < xmax; dx++, t++) {
			int y = top + dy, x = left + dx;
			if (*t == ' ' || !in_bounds_full(y, x)) continue;
			switch (*t) {
			case '&': monster_at(y, x, 5); break;
			case '@': monster_at(y, x, 11); break;
			case '9':
				monster_at(y, x, 9);
				object_at(y, x, 7, TRUE, FALSE);
				break;
			case '8':
				monster_at(y, x, 40);
				object_at(y, x, 20, TRUE, TRUE);
				break;
			case ',':
				if (rand_int(100) < 50) monster_at(y, x, 3);
				if (rand_int(100) < 50) object_at(y, x, 7, FALSE, FALSE);
				break;
			case 'A': object_at(y, x, 12, TRUE, FALSE); break;
			case 'p': cave[y][x].feat = 65; break;
			case 'a': cave[y][x].feat = 66; break;
			case 'b': cave[y][x].feat = 67; break;
			case 'c': cave[y][x].feat = 68; break;
			case 'd': cave[y][x].feat = 69; break;
			case 'P': cave[y][x].feat = 70; break;
			case 'B': cave[y][x].feat = 72; break;
			default:
				if (*t >= '0' && *t <= '7') {
					int g = *t - '0';
					cave[y][x].feat = FEAT_BETWEEN;
					if (!gate_set[g]) {
						gate_set[g] = TRUE;
						gate_y[g] = y;
						gate_x[g] = x;
					} else {
						// Each gate of a pair stores the other's place as y * 256 + x, so a
						// partner at row 10, column 30 is kept as 2590. A third grid with the same
						// digit would link to the first and take over its link.
						cave[y][x].special = (s16b)(gate_y[g] * 256 + gate_x[g]);
						cave[gate_y[g]][gate_x[g]].special = (s16b)(y * 256 + x);
					}
				}
				break;
			}
		}
	}

	if (seed_dungeon) Rand_quick = TRUE;
}

static void build_template_vault(int by0, int bx0, int typ)
{
	const vault_kind *v_ptr = nullptr;
	bool found = FALSE;
	// Draws at random until the type fits. With an empty table v_ptr stays null; after 5000 misses
	// it points at a vault of the wrong type, which the found test keeps from being built.
	for (int dummy = 0; dummy < 5000 && max_v_idx > 0 && v_info; dummy++) {
		v_ptr = &v_info[rand_int(max_v_idx)];
		if (v_ptr->type == typ) {
			found = dummy < 4999;
			break;
		}
	}
	if (!v_ptr) return;

	int xval, yval;
	if (!room_alloc(v_ptr->width, v_ptr->height, FALSE, by0, bx0, &xval, &yval)) {
		if (cheat_room) msg_print(typ == ROOM_LESSER_VAULT ? "地下室を配置できません" : "Could not allocate this vault here");
		return;
	}
	if (!found) {
		if (cheat_room) msg_print(typ == ROOM_LESSER_VAULT ? "警告！小さな地下室を配置できません！" : "警告！巨大な地下室を配置できません！");
		return;
	}

	if (cheat_or_precog()) msg_print(typ == ROOM_LESSER_VAULT ? "小さな地下室" : "巨大な地下室");
	rating += v_ptr->rating;
	// Certain down to level 58, where 18 * 18 + 50 = 374 is still under 400; on level 60 the
	// chance is 399 in 450.
	if (dun_level <= 50 || randint((dun_level - 40) * (dun_level - 40) + 50) < 400) good_item_flag = TRUE;

	// build_vault wants the height before the width, the reverse of room_alloc.
	build_vault(yval, xval, v_ptr->height, v_ptr->width, v_text + v_ptr->text);
}

void build_type7(int by0, int bx0)
{
	build_template_vault(by0, bx0, ROOM_LESSER_VAULT);
}

void build_type8(int by0, int bx0)
{
	build_template_vault(by0, bx0, ROOM_GREATER_VAULT);
}
