// Single features put on a finished layout: stairs and ways, doors, rubble,
// altars, fountains, gates, scattered objects and traps, and the player.
#include "map/generate.h"

#include "core/message.h"
#include "core/z-rand.h"
#include "data/init2.h"
#include "data/levels.h"
#include "data/limits.h"
#include "core/option.h"
#include "map/cave.h"
#include "map/traps.h"
#include "object/object2.h"
#include "object/make.h"
#include "player/player.h"

// The rarity tier of each deity an altar may honour, by deity number 0..10.
static constexpr byte deity_rarity_tier[11] = { 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1 };

// Bounds on searches the level may not be able to satisfy.
#define ALTAR_DRAWS 1000
#define GATE_DRAWS 10000
#define WAY_STARTS 1000
// The tunnel from a way runs straight along one axis, so the height plus the width of the largest
// map covers any run, with room for the extra grid of a sidestep at the end.
#define WAY_STEPS (MAX_HGT + MAX_WID)
#define STAIR_SERIES 20

// Flat dungeons join levels by ways on the map edge instead of stairs; alloc_stairs and
// new_player_spot both branch on this.
static inline bool flat_dungeon()
{
	return (d_info[dungeon_type].flags1 & DF1_FLAT) != 0;
}

// Open floor that is not permanent, with nothing on it.
static bool empty_grid(int y, int x)
{
	// The coordinates are used unchecked, so callers must pass a grid on the map. A grid holding a
	// monster or an object counts as occupied.
	const cave_grid *c_ptr = &cave[y][x];
	if (!cave_floor_grid(c_ptr)) return FALSE;
	if (f_info[c_ptr->feat].flags1 & FF1_PERMANENT) return FALSE;
	return !c_ptr->o_idx && !c_ptr->m_idx;
}

// Sets only these two fields; info, mimic and whatever lies on the grid stay as they were. The
// special value is always overwritten, so an old one cannot survive under a new staircase or gate.
static void set_feat_special(int y, int x, int feat, int special)
{
	cave[y][x].feat = (byte)feat;
	cave[y][x].special = (s16b)special;
}

void place_up_stairs(int y, int x)
{
	set_feat_special(y, x, (rand_int(3) == 1) ? FEAT_SHAFT_UP : FEAT_LESS, 0);
}

void place_down_stairs(int y, int x)
{
	// A shaft needs four levels of room below as well as the one in three roll: with a maxdepth of
	// 50, level 46 can still get one and level 47 cannot.
	bool shaft = (rand_int(3) == 1) && dun_level + 4 <= d_info[dungeon_type].maxdepth;
	set_feat_special(y, x, shaft ? FEAT_SHAFT_DOWN : FEAT_MORE, 0);
}

// The dungeon number is kept in special, which is 0 for the stairs made by place_up_stairs and
// place_down_stairs.
void place_magical_stairs(int y, int x, int dungeon)
{
	set_feat_special(y, x, FEAT_MORE, dungeon);
}

void place_random_stairs(int y, int x)
{
	const cave_grid *c_ptr = &cave[y][x];
	// Unlike empty_grid, this accepts a grid with a monster on it. On a refused grid nothing
	// changes and the caller is not told.
	if (c_ptr->o_idx || !cave_floor_grid(c_ptr) || (f_info[c_ptr->feat].flags1 & FF1_PERMANENT)) return;

	const dungeon_kind *d_ptr = &d_info[dungeon_type];
	if (!dun_level) {
		// The order of the cases matters: the surface only leads down, a quest level past the
		// first only leads up even at the bottom, and the last level leads on to the next dungeon
		// if there is one. Only other levels get the even roll.
		place_down_stairs(y, x);
	} else if (is_quest(dun_level) && dun_level > 1) {
		place_up_stairs(y, x);
	} else if (dun_level >= d_ptr->maxdepth) {
		if (d_ptr->next) place_magical_stairs(y, x, d_ptr->next);
		else place_up_stairs(y, x);
	} else if (rand_int(100) < 50) {
		place_down_stairs(y, x);
	} else {
		place_up_stairs(y, x);
	}
}

void place_rubble(int y, int x)
{
	cave[y][x].feat = FEAT_RUBBLE;
}

void place_locked_door(int y, int x)
{
	cave[y][x].feat = (byte)(FEAT_LOCKED_HEAD + rand_int(7));
}

void place_secret_door(int y, int x)
{
	cave_grid *c_ptr = &cave[y][x];
	c_ptr->feat = FEAT_SECRET;
	// The door is drawn as its mimic, so this has to match the wall around it: inner wall in a
	// vault, random filler outside rooms.
	if (c_ptr->info & CAVE_VAULT) {
		c_ptr->mimic = FEAT_WALL_INNER;
	} else if (!(c_ptr->info & CAVE_IN_ROOM)) {
		c_ptr->mimic = (byte)fill_type[rand_int(100)];
	} else {
		// In a room the door passes for inner wall only if all four orthogonal neighbours belong
		// to the room. One neighbour off the map or outside the room means the door sits in the
		// outer wall.
		bool inner = TRUE;
		static constexpr int dy[4] = { 1, -1, 0, 0 }, dx[4] = { 0, 0, 1, -1 };
		for (int i = 0; i < 4; i++) {
			int yy = y + dy[i], xx = x + dx[i];
			if (!in_bounds_full(yy, xx) || !(cave[yy][xx].info & CAVE_IN_ROOM)) inner = FALSE;
		}
		c_ptr->mimic = (byte)(inner ? feat_wall_inner : feat_wall_outer);
	}
}

void place_random_door(int y, int x)
{
	cave_grid *c_ptr = &cave[y][x];
	// Out of 1000: 300 open, 100 broken, 200 secret, 300 plain closed, 99 locked and 1 stuck. The
	// secret ones take filler as their mimic without looking at the room or vault flags, unlike
	// place_secret_door.
	int tmp = rand_int(1000);
	if (tmp < 300) {
		c_ptr->feat = FEAT_OPEN;
	} else if (tmp < 400) {
		c_ptr->feat = FEAT_BROKEN;
	} else if (tmp < 600) {
		c_ptr->feat = FEAT_SECRET;
		c_ptr->mimic = (byte)fill_type[rand_int(100)];
	} else if (tmp < 900) {
		c_ptr->feat = FEAT_DOOR_HEAD;
	} else if (tmp < 999) {
		c_ptr->feat = (byte)(FEAT_LOCKED_HEAD + rand_int(7));
	} else {
		c_ptr->feat = (byte)(FEAT_STUCK_HEAD + rand_int(8));
	}
}

void place_altar(int y, int x)
{
	int d = rand_int(11);
	// Bounded: a shallow level keeps the last deity drawn.
	for (int tries = 0; tries < ALTAR_DRAWS; tries++) {
		// The tier sets the depth wanted: tier 0 compares the level with a normal draw around 0,
		// tier 1 with one around 10, both with deviation 3. At level 10 a tier 1 deity therefore
		// passes about half the time.
		int r = deity_rarity_tier[d];
		if (randnor(10 * r, 3) <= dun_level && rand_int(r) <= 0) break;
		d = rand_int(11);
	}
	cave[y][x].feat = (byte)(FEAT_ALTAR_HEAD + d);
}

void place_fountain(int y, int x)
{
	int svals[256];
	int n = 0;
	for (int k = 1; k < max_k_idx && n < 256; k++) {
		const object_kind *k_ptr = &k_info[k];
		if (k_ptr->tval != TV_POTION && k_ptr->tval != TV_POTION2) continue;
		if (k_ptr->level > dun_level) continue;
		if (!(k_ptr->flags4 & TR4_FOUNTAIN)) continue;
		// Both potion types share one number in special, the second type shifted by 63: its sval 5
		// is stored as 68. Code reading the fountain must undo the same shift.
		svals[n++] = (k_ptr->tval == TV_POTION2) ? 63 + k_ptr->sval : k_ptr->sval;
	}
	// With no suitable potion at this depth the grid is left untouched.
	if (!n) return;

	cave_grid *c_ptr = &cave[y][x];
	// 71 in 100 fountains hold 3 to 12 uses in special2. A dry one has 0 but still records its
	// potion below.
	if (randint(100) > 29) {
		c_ptr->feat = FEAT_FOUNTAIN;
		c_ptr->special2 = damroll(3, 4);
	} else {
		c_ptr->feat = FEAT_EMPTY_FOUNTAIN;
		c_ptr->special2 = 0;
	}
	c_ptr->special = (s16b)svals[rand_int(n)];
}

void place_between(int y, int x)
{
	int gy = y, gx = x;
	bool found = FALSE;
	for (int tries = 0; tries < GATE_DRAWS; tries++) {
		gy = rand_int(cur_hgt);
		gx = rand_int(cur_wid);
		if (empty_grid(gy, gx)) {
			found = TRUE;
			break;
		}
	}
	// With no free grid anywhere the gate leads to itself.
	if (!found) {
		gy = y;
		gx = x;
	}
	// Each gate stores the other's position as y * 256 + x, so x must stay below 256. A gate at
	// row 10, column 20 paired with one at row 3, column 5 holds 773, and its partner holds 2580.
	set_feat_special(gy, gx, FEAT_BETWEEN, y * 256 + x);
	set_feat_special(y, x, FEAT_BETWEEN, gy * 256 + gx);
}

// Counts walls among the four orthogonal neighbours, giving 0 to 4. Diagonals are ignored and
// neighbours off the map do not count.
int next_to_walls(int y, int x)
{
	int k = 0;
	if (in_bounds_full(y + 1, x) && (f_info[cave[y + 1][x].feat].flags1 & FF1_WALL)) k++;
	if (in_bounds_full(y - 1, x) && (f_info[cave[y - 1][x].feat].flags1 & FF1_WALL)) k++;
	if (in_bounds_full(y, x + 1) && (f_info[cave[y][x + 1].feat].flags1 & FF1_WALL)) k++;
	if (in_bounds_full(y, x - 1) && (f_info[cave[y][x - 1].feat].flags1 & FF1_WALL)) k++;
	return k;
}

void alloc_stairs(int feat, int num, int walls, int branch)
{
	bool flat = flat_dungeon();
	for (int i = 0; i < num; i++) {
		bool placed = FALSE;
		// Each series of tries asks for fewer walls around the staircase.
		// A level with no empty grid at all gets fewer stairs, never a hang.
		for (int series = 0; !placed && series < STAIR_SERIES; series++) {
			for (int j = 0; !placed && j <= 3000; j++) {
				int y, x;
				if (flat) {
					// This digs a tunnel and always hands back a grid, so on a flat level the
					// first try succeeds and neither the wall count nor empty_grid is consulted.
					place_new_way(&y, &x);
				} else {
					y = rand_int(cur_hgt);
					x = rand_int(cur_wid);
					if (!empty_grid(y, x)) continue;
					if (next_to_walls(y, x) < walls) continue;
				}

				int f;
				// The feature asked for is used only on ordinary levels; the surface and quest
				// levels override it so that every exit leads down or up respectively.
				if (!dun_level) {
					f = flat ? FEAT_WAY_MORE : (rand_int(3) == 0) ? FEAT_SHAFT_DOWN
					                                              : FEAT_MORE;
				} else if (is_quest(dun_level)) {
					f = flat ? FEAT_WAY_LESS : (rand_int(3) == 0) ? FEAT_SHAFT_UP
					                                              : FEAT_LESS;
				} else {
					f = feat;
				}
				set_feat_special(y, x, f, branch);
				placed = TRUE;
			}
			// Asking for 3 walls gives a series each at 3, 2 and 1, and the remaining series
			// accept any empty grid.
			if (walls) walls--;
		}
	}
}

// A grid alloc_object may use: empty, and in a room or a corridor as asked.
static bool alloc_grid_fits(int set, int y, int x)
{
	if (!empty_grid(y, x)) return FALSE;
	bool room = (cave[y][x].info & CAVE_IN_ROOM) != 0;
	if (set == ALLOC_SET_CORR && room) return FALSE;
	if (set == ALLOC_SET_ROOM && !room) return FALSE;
	return TRUE;
}

// Random grids tried for each thing before choosing among the fitting grids:
// on most levels most grids fit, but a maze has no corridor grid and a cave
// may have no room grid.
#define ALLOC_OBJECT_DRAWS 100

// One of the fitting grids, each as likely (FALSE when none fits).
static bool alloc_grid_choose(int set, int *y, int *x)
{
	// Static because an array covering the largest map is big for the stack. Its contents matter
	// only within one call.
	static coord fits[MAX_HGT * MAX_WID];
	int n = 0;
	for (int gy = 0; gy < cur_hgt; gy++)
		for (int gx = 0; gx < cur_wid; gx++)
			if (alloc_grid_fits(set, gy, gx)) fits[n++] = { (byte)gy, (byte)gx };
	if (!n) return FALSE;
	coord c = fits[rand_int(n)];
	*y = c.y;
	*x = c.x;
	return TRUE;
}

void alloc_object(int set, int typ, int num)
{
	for (int k = 0; k < num; k++) {
		int y = 0, x = 0;
		bool found = FALSE;
		for (int tries = 0; !found && tries < ALLOC_OBJECT_DRAWS; tries++) {
			y = rand_int(cur_hgt);
			x = rand_int(cur_wid);
			found = alloc_grid_fits(set, y, x);
		}
		// The full scan runs only after the random draws fail. If it finds nothing, the remaining
		// things would fail too, so the whole call ends.
		if (!found && !alloc_grid_choose(set, &y, &x)) {
			if (cheat_room) msg_format("警告！アイテム(タイプ:%d)を配置できません！", typ);
			return;
		}

		switch (typ) {
		case ALLOC_TYP_RUBBLE: place_rubble(y, x); break;
		case ALLOC_TYP_TRAP: place_trap(y, x); break;
		case ALLOC_TYP_GOLD: place_gold(y, x); break;
		case ALLOC_TYP_OBJECT: place_object(y, x, FALSE, FALSE); break;
		case ALLOC_TYP_ALTAR: place_altar(y, x); break;
		case ALLOC_TYP_BETWEEN: place_between(y, x); break;
		case ALLOC_TYP_FOUNTAIN: place_fountain(y, x); break;
		default: break;
		}
	}
}

static inline bool is_way(int y, int x)
{
	return in_bounds_full(y, x) && (cave[y][x].feat == FEAT_WAY_MORE || cave[y][x].feat == FEAT_WAY_LESS);
}

static inline bool open_floor_at(int y, int x)
{
	return in_bounds_full(y, x) && cave_floor_grid(&cave[y][x]);
}

// Finds a start just inside the map edge and digs straight inward until it meets the level. Only
// the tunnel is changed here; the caller must put the way, or the player, on the grid returned.
void place_new_way(int *y, int *x)
{
	coord path[WAY_STEPS];
	for (int start = 0; start < WAY_STARTS; start++) {
		int sy, sx, dy, dx, s1y, s1x, s2y, s2x;
		// Picks a side in proportion to its length: on a map 66 high and 198 wide, 66 of 264 rolls
		// choose west or east. The d offsets then point inward, and s1 and s2 to the two grids
		// beside the line of travel.
		if (rand_int(cur_wid + cur_hgt) < cur_hgt) {
			sy = rand_int(cur_hgt - 2) + 1;
			bool west = rand_int(2) == 0;
			sx = west ? 1 : cur_wid - 2;
			dy = 0;
			dx = west ? 1 : -1;
			s1y = -1, s1x = 0, s2y = 1, s2x = 0;
		} else {
			sx = rand_int(cur_wid - 2) + 1;
			bool north = rand_int(2) == 0;
			sy = north ? 1 : cur_hgt - 2;
			dx = 0;
			dy = north ? 1 : -1;
			s1y = 0, s1x = -1, s2y = 0, s2x = 1;
		}

		const cave_grid *c_ptr = &cave[sy][sx];
		u32b ff = f_info[c_ptr->feat].flags1;
		if (c_ptr->info & CAVE_VAULT) continue;
		if ((ff & FF1_FLOOR) && (ff & FF1_PERMANENT)) continue;
		if ((c_ptr->info & CAVE_IN_ROOM) && c_ptr->feat == feat_wall_outer) continue;
		// Keeps ways from standing directly beside or in front of one another.
		if (is_way(sy + s1y, sx + s1x) || is_way(sy + s2y, sx + s2x) || is_way(sy + dy, sx + dx)) continue;

		int n = 0;
		int cy = sy, cx = sx;
		bool done = FALSE, restart = FALSE;
		// Grids are only noted here and dug once the run has succeeded, so an abandoned start
		// leaves the level unchanged.
		auto append = [&](int ay, int ax) {
			if (n < WAY_STEPS) {
				path[n].y = (byte)ay;
				path[n].x = (byte)ax;
				n++;
			}
		};
		for (int steps = 0; steps < WAY_STEPS && !done && !restart; steps++) {
			int ay = cy + dy, ax = cx + dx;
			if (!in_bounds_full(ay, ax)) {
				restart = TRUE;
				break;
			}
			// Floor ahead or on either side means the tunnel already connects, so no further grid
			// is needed.
			if (open_floor_at(ay, ax) || open_floor_at(cy + s1y, cx + s1x) || open_floor_at(cy + s2y, cx + s2x)) {
				done = TRUE;
			} else if (cave[ay][ax].feat == FEAT_PERM_OUTER) {
				done = TRUE;
			} else if (cave[ay][ax].feat == FEAT_PERM_SOLID) {
				restart = TRUE;
			} else if (cave[ay][ax].info & CAVE_IN_ROOM) {
				bool d1 = in_bounds_full(ay + s1y, ax + s1x) && (cave[ay + s1y][ax + s1x].info & CAVE_IN_ROOM);
				bool d2 = in_bounds_full(ay + s2y, ax + s2x) && (cave[ay + s2y][ax + s2x].info & CAVE_IN_ROOM);
				// Room on just one side of the grid ahead means the tunnel would strike a corner,
				// so it shifts to that side. Heading east from row 10, column 20 with the room
				// only to the north, it digs row 9 at columns 20 and 21 instead of row 10.
				if (d1 && !d2) {
					append(cy + s1y, cx + s1x);
					append(ay + s1y, ax + s1x);
				} else if (d2 && !d1) {
					append(cy + s2y, cx + s2x);
					append(ay + s2y, ax + s2x);
				} else {
					append(ay, ax);
				}
				done = TRUE;
			} else {
				append(ay, ax);
				cy = ay;
				cx = ax;
				if (!in_bounds_inner(cy, cx)) restart = TRUE;
			}
		}
		if (!done) continue;

		for (int i = 0; i < n; i++) cave[path[i].y][path[i].x].feat = (byte)floor_type[rand_int(100)];
		*y = sy;
		*x = sx;
		return;
	}
	// No edge could be joined: the way stands at the last start tried.
	*y = 1;
	*x = 1;
}

bool new_player_spot(int branch)
{
	int y = 0, x = 0;
	if (flat_dungeon()) {
		place_new_way(&y, &x);
	} else {
		int tries = 0;
		for (;;) {
			y = rand_int(cur_hgt - 2) + 1;
			x = rand_int(cur_wid - 2) + 1;
			tries++;
			// Gives up before testing the 5000th grid, leaving py and px as they were; the caller
			// must handle FALSE.
			if (tries >= 5000) return FALSE;
			if (!empty_grid(y, x)) continue;
			if (cave[y][x].info & CAVE_VAULT) continue;
			break;
		}
	}

	py = (s16b)y;
	px = (s16b)x;

	// A connecting stair needs the option on, a level that allows stairs, no branch, and a place
	// below the surface. A quest level gets one only when reached from a shallower level.
	if (dungeon_stair && !(dungeon_flags1 & LF1_NO_STAIR) && dun_level && !(is_quest(dun_level) && old_dun_level >= dun_level) &&
	    !branch) {
		bool came_down = old_dun_level < dun_level;
		// The stair points back to where the player came from: arriving at level 5 from 4 gives
		// one up, from 7 one down. An equal depth counts as not having come down.
		if (came_down) place_up_stairs(y, x);
		else place_down_stairs(y, x);
		// The calls above have already cleared special, so only the feature needs replacing with
		// the matching way.
		if (flat_dungeon()) cave[y][x].feat = (byte)(came_down ? FEAT_WAY_LESS : FEAT_WAY_MORE);
	}
	return TRUE;
}
