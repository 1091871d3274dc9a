// Tunnels between room centres, and doors at the junctions they make.
#include "map/generate.h"

#include "core/z-rand.h"
#include "data/init2.h"
#include "map/cave.h"

// South, north, east, west: the order of the door tests and of rand_dir.
static constexpr int ddy_ddd4[4] = { 1, -1, 0, 0 };
static constexpr int ddx_ddd4[4] = { 0, 0, 1, -1 };

static inline int sign(int v) { return (v > 0) - (v < 0); }

// Sets one orthogonal step towards the second point. When both axes differ a coin flip zeroes one
// of them, so a tunnel never moves diagonally: from (10,10) to (5,20) it gives (-1,0) or (0,1).
// Equal points give (0,0).
void correct_dir(int *rdir, int *cdir, int y1, int x1, int y2, int x2)
{
	*rdir = sign(y2 - y1);
	*cdir = sign(x2 - x1);
	if (*rdir && *cdir) {
		if (rand_int(100) < 50) *rdir = 0;
		else *cdir = 0;
	}
}

void rand_dir(int *rdir, int *cdir)
{
	int i = rand_int(4);
	*rdir = ddy_ddd4[i];
	*cdir = ddx_ddd4[i];
}

static inline bool is_dungeon_fill(int feat)
{
	const dungeon_kind *d_ptr = &d_info[dungeon_type];
	return feat == d_ptr->fill1 || feat == d_ptr->fill2 || feat == d_ptr->fill3;
}

// Covers walls that build_tunnel itself hardens to FEAT_WALL_SOLID; connect_rooms turns those back
// into fill once all tunnels are dug.
static inline bool is_pierce_stop(int feat)
{
	return feat == FEAT_WALL_SOLID || feat == FEAT_PERM_OUTER || feat == FEAT_PERM_SOLID;
}

// Walks from the first point towards the second, only recording grids on the way, and carves them
// after the walk. Carving at once would make the tunnel take its own floor for an existing
// passage.
void build_tunnel(int row1, int col1, int row2, int col2, bool water)
{
	int row_dir, col_dir;
	int start_row = row1, start_col = col1;
	bool door_flag = FALSE;
	int main_loop_count = 0;

	// These two lists belong to one tunnel. door_n is left alone because door spots add up over
	// all tunnels until connect_rooms tries them.
	dun->tunn_n = 0;
	dun->wall_n = 0;

	correct_dir(&row_dir, &col_dir, row1, col1, row2, col2);

	while ((row1 != row2 || col1 != col2) && main_loop_count <= 2000) {
		if (rand_int(100) < 30) {
			correct_dir(&row_dir, &col_dir, row1, col1, row2, col2);
			if (rand_int(100) < 10) rand_dir(&row_dir, &col_dir);
		}

		int tmp_row = row1 + row_dir;
		int tmp_col = col1 + col_dir;
		// Bounded: correct_dir always points back inside from the edge, and
		// the target lies inside.
		for (int guard = 0; !in_bounds_inner(tmp_row, tmp_col) && guard < 1000; guard++) {
			correct_dir(&row_dir, &col_dir, row1, col1, row2, col2);
			if (rand_int(100) < 10) rand_dir(&row_dir, &col_dir);
			tmp_row = row1 + row_dir;
			tmp_col = col1 + col_dir;
		}
		main_loop_count++;
		if (!in_bounds_inner(tmp_row, tmp_col)) continue;

		cave_grid *c_ptr = &cave[tmp_row][tmp_col];
		// A refused step still counts towards the limit; the walker stays put and keeps its
		// direction until the 30% roll turns it.
		if (is_pierce_stop(c_ptr->feat)) continue;

		if (c_ptr->feat == feat_wall_outer) {
			int y = tmp_row + row_dir;
			int x = tmp_col + col_dir;
			if (in_bounds_full(y, x)) {
				const cave_grid *b_ptr = &cave[y][x];
				if (is_pierce_stop(b_ptr->feat)) continue;
				// Going on would lead into more room wall, as at a corner, instead of through it.
				if (b_ptr->feat == feat_wall_outer && (b_ptr->info & CAVE_IN_ROOM)) continue;
			}

			row1 = tmp_row;
			col1 = tmp_col;
			if (dun->wall_n < WALL_MAX) {
				dun->wall[dun->wall_n].y = (byte)row1;
				dun->wall[dun->wall_n].x = (byte)col1;
				dun->wall_n++;
			}
			// No other tunnel pierces this wall right beside the new entrance.
			for (int yy = row1 - 1; yy <= row1 + 1; yy++) {
				for (int xx = col1 - 1; xx <= col1 + 1; xx++) {
					if (!in_bounds_full(yy, xx)) continue;
					cave_grid *n_ptr = &cave[yy][xx];
					// This includes the pierced grid itself, which becomes floor when the wall
					// list is worked off below.
					if (n_ptr->feat == feat_wall_outer && (n_ptr->info & CAVE_IN_ROOM)) n_ptr->feat = FEAT_WALL_SOLID;
				}
			}
		} else if (c_ptr->info & CAVE_IN_ROOM) {
			row1 = tmp_row;
			col1 = tmp_col;
		} else if (is_dungeon_fill(c_ptr->feat)) {
			row1 = tmp_row;
			col1 = tmp_col;
			if (dun->tunn_n < TUNN_MAX) {
				dun->tunn[dun->tunn_n].y = (byte)row1;
				dun->tunn[dun->tunn_n].x = (byte)col1;
				dun->tunn_n++;
			}
			door_flag = FALSE;
		} else {
			row1 = tmp_row;
			col1 = tmp_col;
			// One door spot per stretch of open grids; the flag is cleared only by digging fill
			// again.
			if (!door_flag) {
				if (dun->door_n < DOOR_MAX) {
					dun->door[dun->door_n].y = (byte)row1;
					dun->door[dun->door_n].x = (byte)col1;
					dun->door_n++;
				}
				door_flag = TRUE;
			}
			if (rand_int(100) >= 15) {
				int dy = row1 - start_row, dx = col1 - start_col;
				if (dy < 0) dy = -dy;
				if (dx < 0) dx = -dx;
				// It has joined an existing passage.
				if (dy > 10 || dx > 10) break;
			}
		}
	}

	// Counts only walks that ran out of steps, not those ended early by joining a passage.
	if ((row1 != row2 || col1 != col2) && main_loop_count > 2000) gen_count.tunnels_unfinished++;

	for (int i = 0; i < dun->tunn_n; i++) {
		cave_grid *c_ptr = &cave[dun->tunn[i].y][dun->tunn[i].x];
		c_ptr->feat = (byte)(water ? FEAT_SHAL_WATER : floor_type[rand_int(100)]);
	}

	bool no_doors = (d_info[dungeon_type].flags1 & DF1_NO_DOORS) != 0;
	for (int i = 0; i < dun->wall_n; i++) {
		int y = dun->wall[i].y, x = dun->wall[i].x;
		cave[y][x].feat = (byte)floor_type[rand_int(100)];
		if (rand_int(100) < 25 && !no_doors) place_random_door(y, x);
	}
}

// Counts the orthogonal neighbours, 0 to 4, that are the dungeon's own floor outside rooms; water
// or a door does not count.
int next_to_corr(int y1, int x1)
{
	const dungeon_kind *d_ptr = &d_info[dungeon_type];
	int k = 0;
	for (int i = 0; i < 4; i++) {
		int y = y1 + ddy_ddd4[i];
		int x = x1 + ddx_ddd4[i];
		if (!in_bounds_full(y, x)) continue;
		const cave_grid *c_ptr = &cave[y][x];
		if (!cave_floor_grid(c_ptr)) continue;
		if (c_ptr->feat != d_ptr->floor1 && c_ptr->feat != d_ptr->floor2 && c_ptr->feat != d_ptr->floor3) continue;
		if (c_ptr->info & CAVE_IN_ROOM) continue;
		k++;
	}
	return k;
}

static inline bool wall_at(int y, int x)
{
	return in_bounds_full(y, x) && (f_info[cave[y][x].feat].flags1 & FF1_WALL);
}

// A doorway needs at least two corridor neighbours and walls on two opposite sides, so an open
// crossing gets no door.
bool possible_doorway(int y, int x)
{
	if (next_to_corr(y, x) < 2) return FALSE;
	if (wall_at(y - 1, x) && wall_at(y + 1, x)) return TRUE;
	if (wall_at(y, x - 1) && wall_at(y, x + 1)) return TRUE;
	return FALSE;
}

void try_door(int y, int x)
{
	if (!in_bounds_inner(y, x)) return;
	if (f_info[cave[y][x].feat].flags1 & FF1_WALL) return;
	if (cave[y][x].info & CAVE_IN_ROOM) return;
	// Rolled before the doorway and flag tests, so their outcome does not change how many numbers
	// are drawn here.
	if (rand_int(100) >= 90) return;
	if (!possible_doorway(y, x)) return;
	if (d_info[dungeon_type].flags1 & DF1_NO_DOORS) return;
	place_random_door(y, x);
}
