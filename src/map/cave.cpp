// The level grid and the small predicates over it; sound flow; stepping
// paths, projectability and scatter; disturbance and tracking.
#include "map/cave.h"

#include "core/util.h"
#include "core/z-rand.h"
#include "data/init2.h"
#include "data/limits.h"
#include "core/option.h"
#include "monster/monster2.h"
#include "object/object2.h"
#include "player/player.h"
#include "player/target.h"
#include "player/xtra1.h"
#include "game/dungeon.h"
#include "town/quest.h"

// The rows live in static storage for the whole run; a new level
// overwrites them in place.
static cave_grid cave_rows[MAX_HGT][MAX_WID];
static cave_grid *cave_row_ptrs_init()
{
	for (int y = 0; y < MAX_HGT; y++) cave[y] = cave_rows[y];
	return cave_rows[0];
}
cave_grid *cave[MAX_HGT];
static cave_grid *const cave_rows_ready = cave_row_ptrs_init();

s16b cur_hgt = MAX_HGT, cur_wid = MAX_WID;
s16b py, px;
s16b dun_level;
byte dungeon_type;

byte view_y[VIEW_MAX], view_x[VIEW_MAX];
s16b view_n;
s16b lite_y[LITE_MAX], lite_x[LITE_MAX];
s16b lite_n;
byte temp_y[TEMP_MAX], temp_x[TEMP_MAX];
s16b temp_n;

int flow_n;
static int flow_head, flow_tail;

bool hack_map_info_default;

s16b health_who;
s16b monster_race_idx;
s16b monster_ego_idx;
s16b object_kind_idx;

static inline const feature_kind &feat_of(int feat)
{
	return f_info[feat];
}

bool cave_feat_flag(int y, int x, u32b flag)
{
	return (feat_of(cave[y][x].feat).flags1 & flag) != 0;
}

bool cave_plain_floor_grid(const cave_grid *c_ptr)
{
	u32b f = feat_of(c_ptr->feat).flags1;
	return (f & FF1_FLOOR) && !(f & FF1_REMEMBER);
}

void wipe_cave(void)
{
	(void)cave_rows_ready;
	for (int y = 0; y < MAX_HGT; y++)
		for (int x = 0; x < MAX_WID; x++) cave[y][x] = cave_grid{};
}

// A grid blocks sight by its own feature, never by what it mimics.
static inline bool blocks_sight(int y, int x)
{
	return (feat_of(cave[y][x].feat).flags1 & FF1_NO_VISION) != 0;
}

bool los(int y1, int x1, int y2, int x2)
{
	int dy = y2 - y1, dx = x2 - x1;
	int ay = ABS(dy), ax = ABS(dx);

	if (ax < 2 && ay < 2) return TRUE;

	if (!dx) {
		if (dy > 0) {
			for (int ty = y1 + 1; ty < y2; ty++)
				if (blocks_sight(ty, x1)) return FALSE;
		} else {
			for (int ty = y1 - 1; ty > y2; ty--)
				if (blocks_sight(ty, x1)) return FALSE;
		}
		return TRUE;
	}
	if (!dy) {
		if (dx > 0) {
			for (int tx = x1 + 1; tx < x2; tx++)
				if (blocks_sight(y1, tx)) return FALSE;
		} else {
			for (int tx = x1 - 1; tx > x2; tx--)
				if (blocks_sight(y1, tx)) return FALSE;
		}
		return TRUE;
	}

	int sx = (dx < 0) ? -1 : 1;
	int sy = (dy < 0) ? -1 : 1;

	if (ax == 1 && ay == 2) {
		if (!blocks_sight(y1 + sy, x1)) return TRUE;
	} else if (ay == 1 && ax == 2) {
		if (!blocks_sight(y1, x1 + sx)) return TRUE;
	}

	int f2 = ax * ay;
	int f1 = f2 << 1;

	if (ax >= ay) {
		int qy = ay * ay;
		int m = qy << 1;
		int tx = x1 + sx, ty;
		if (qy == f2) {
			ty = y1 + sy;
			qy -= f1;
		} else {
			ty = y1;
		}
		while (x2 - tx) {
			if (blocks_sight(ty, tx)) return FALSE;
			qy += m;
			if (qy < f2) {
				tx += sx;
			} else if (qy > f2) {
				ty += sy;
				if (blocks_sight(ty, tx)) return FALSE;
				qy -= f1;
				tx += sx;
			} else {
				ty += sy;
				qy -= f1;
				tx += sx;
			}
		}
	} else {
		int qx = ax * ax;
		int m = qx << 1;
		int ty = y1 + sy, tx;
		if (qx == f2) {
			tx = x1 + sx;
			qx -= f1;
		} else {
			tx = x1;
		}
		while (y2 - ty) {
			if (blocks_sight(ty, tx)) return FALSE;
			qx += m;
			if (qx < f2) {
				ty += sy;
			} else if (qx > f2) {
				tx += sx;
				if (blocks_sight(ty, tx)) return FALSE;
				qx -= f1;
				ty += sy;
			} else {
				tx += sx;
				qx -= f1;
				ty += sy;
			}
		}
	}
	return TRUE;
}

bool player_can_see_bold(int y, int x)
{
	if (p_ptr->blind) return FALSE;

	const cave_grid *c_ptr = &cave[y][x];
	if (c_ptr->info & CAVE_PLAYER_LIT) return TRUE;
	if (!(c_ptr->info & CAVE_IN_VIEW) || !(c_ptr->info & CAVE_LIT)) return FALSE;
	if (!blocks_sight(y, x)) return TRUE;

	// A lit wall is seen as lit only from its lit side.
	int yy = (y < py) ? (y + 1) : (y > py) ? (y - 1)
	                                       : y;
	int xx = (x < px) ? (x + 1) : (x > px) ? (x - 1)
	                                       : x;
	return (cave[yy][xx].info & CAVE_LIT) != 0;
}

bool no_lite(void)
{
	return !player_can_see_bold(py, px);
}

bool cave_valid_bold(int y, int x)
{
	const cave_grid *c_ptr = &cave[y][x];
	if (feat_of(c_ptr->feat).flags1 & FF1_PERMANENT) return FALSE;

	// Bounded by the list size so a damaged pile link cannot loop forever.
	int guard = 0;
	for (s16b o = c_ptr->o_idx; o > 0 && o < o_max && guard < max_o_idx; guard++) {
		const object_type *o_ptr = &o_list[o];
		if (o_ptr->name1 || o_ptr->tval == TV_RANDART || o_ptr->art_name) return FALSE;
		if (o_ptr->k_idx > 0 && o_ptr->k_idx < max_k_idx && (k_info[o_ptr->k_idx].flags3 & TR3_NORM_ART))
			return FALSE;
		o = o_ptr->next_o_idx;
	}
	return TRUE;
}

bool is_wall(const cave_grid *c_ptr)
{
	int feat = c_ptr->feat;
	if (feat >= max_f_idx) return FALSE;
	if (feat <= 47) return FALSE;
	if (feat == 188) return FALSE;
	if (feat == 189) return TRUE;
	return (feat_of(feat).flags1 & FF1_WALL) != 0;
}

void cave_set_feat(int y, int x, int feat)
{
	cave[y][x].feat = (byte)feat;
	note_spot(y, x);
	lite_spot(y, x);
}

void place_floor(int y, int x)
{
	const dungeon_kind *d_ptr = &d_info[dungeon_type];
	const dungeon_kind *pct = dungeon_type ? d_ptr : &d_info[DUNGEON_UNDERCROFT];

	int r = rand_int(100);
	int lev = dun_level - pct->mindepth;
	int span = pct->maxdepth - pct->mindepth;

	int p1, p2;
	if (span) {
		p1 = pct->floor_percent1[0] + (pct->floor_percent1[1] - pct->floor_percent1[0]) * lev / span;
		p2 = p1 + pct->floor_percent2[0] + (pct->floor_percent2[1] - pct->floor_percent2[0]) * lev / span;
	} else {
		p1 = pct->floor_percent1[0] + (pct->floor_percent1[1] - pct->floor_percent1[0]) * lev;
		p2 = p1 + pct->floor_percent2[0] + (pct->floor_percent2[1] - pct->floor_percent2[0]) * lev;
	}

	if (r < p1) cave_set_feat(y, x, d_ptr->floor1);
	else if (r < p2) cave_set_feat(y, x, d_ptr->floor2);
	else cave_set_feat(y, x, d_ptr->floor3);
}

int random_quest_number(int)
{
	if (dun_level < 1 || dun_level > 98) return 0;
	if (!(d_info[dungeon_type].flags1 & DF1_PRINCIPAL)) return 0;
	if (!random_quests[dun_level].type) return 0;
	if (is_randhero()) return 0;
	return dun_level;
}

int is_quest(int level)
{
	if (p_ptr->inside_quest) return p_ptr->inside_quest;
	if (random_quest_number(level)) return 5;
	return 0;
}

// Sound flow.

static void update_flow_aux(int y, int x, int n)
{
	cave_grid *c_ptr = &cave[y][x];
	if (c_ptr->flow_stamp == flow_n) return;
	if (c_ptr->feat > FLOW_MAX_FEAT) return;

	c_ptr->flow_stamp = (byte)flow_n;
	c_ptr->flow_cost = (byte)n;
	if (n == FLOW_MAX_COST) return;

	int old_head = flow_head;
	temp_y[flow_head] = (byte)y;
	temp_x[flow_head] = (byte)x;
	if (++flow_head == TEMP_MAX) flow_head = 0;
	if (flow_head == flow_tail) flow_head = old_head;
}

void update_flow(void)
{
	if (!flow_by_sound) return;
	if (temp_n) return;

	if (flow_n == 255) {
		for (int y = 0; y < cur_hgt; y++) {
			for (int x = 0; x < cur_wid; x++) {
				cave_grid *c_ptr = &cave[y][x];
				c_ptr->flow_stamp = (c_ptr->flow_stamp > 128) ? (byte)(c_ptr->flow_stamp - 128) : 0;
			}
		}
		flow_n = 127;
	}

	flow_n++;
	flow_head = flow_tail = 0;

	update_flow_aux(py, px, 0);

	// Down, up, right, left, then the diagonals.
	while (flow_head != flow_tail) {
		int y = temp_y[flow_tail];
		int x = temp_x[flow_tail];
		if (++flow_tail == TEMP_MAX) flow_tail = 0;

		int n = cave[y][x].flow_cost + 1;
		for (int d = 0; d < 8; d++) update_flow_aux(y + ddy_ddd[d], x + ddx_ddd[d], n);
	}

	flow_head = flow_tail = 0;
}

void forget_flow(void)
{
	if (!flow_n) return;
	for (int y = 0; y < cur_hgt; y++) {
		for (int x = 0; x < cur_wid; x++) {
			cave[y][x].flow_cost = 0;
			cave[y][x].flow_stamp = 0;
		}
	}
	flow_n = 0;
}

// Stepping paths, projectability and scatter.

void mmove2(int *y, int *x, int y1, int x1, int y2, int x2)
{
	int dy = ABS(*y - y1);
	int dx = ABS(*x - x1);
	int dist = MAX(dy, dx) + 1;

	dy = ABS(y2 - y1);
	dx = ABS(x2 - x1);
	if (!dy && !dx) return;

	if (dy > dx) {
		int shift = (dist * dx + (dy - 1) / 2) / dy;
		*x = (x2 < x1) ? (x1 - shift) : (x1 + shift);
		*y = (y2 < y1) ? (y1 - dist) : (y1 + dist);
	} else {
		int shift = (dist * dy + (dx - 1) / 2) / dx;
		*y = (y2 < y1) ? (y1 - shift) : (y1 + shift);
		*x = (x2 < x1) ? (x1 - dist) : (x1 + dist);
	}
}

// The grids of the path are mmove2's steps from the start: the k-th lies k
// along the longer side and (k * shorter + (longer - 1) / 2) / longer
// along the shorter, so the path reaches the target at its longer side's
// length and is walked here with a running remainder instead of a division
// per step.
bool projectable(int y1, int x1, int y2, int x2)
{
	int ay = ABS(y2 - y1), ax = ABS(x2 - x1);
	int sy = (y2 < y1) ? -1 : 1, sx = (x2 < x1) ? -1 : 1;
	bool rows = ay > ax; // the longer side runs along the rows
	int major = rows ? ay : ax, minor = rows ? ax : ay;
	if (major > MAX_RANGE) return FALSE;

	// Each step goes one along the longer side, and one along the shorter
	// when the remainder runs over.
	int long_y = rows ? sy : 0, long_x = rows ? 0 : sx;
	int short_y = rows ? 0 : sy, short_x = rows ? sx : 0;
	// Between two ends on the level the whole path is on it.
	bool inside = in_bounds_full(y1, x1) && in_bounds_full(y2, x2);
	int y = y1, x = x1, rem = (major - 1) / 2;
	for (int k = 1; k < major; k++) {
		y += long_y;
		x += long_x;
		rem += minor;
		if (rem >= major) {
			rem -= major;
			y += short_y;
			x += short_x;
		}
		// The line may run past the level when the target sits at its
		// edge; nothing beyond the live level is passable.
		if (!inside && !in_bounds_full(y, x)) return FALSE;
		if (!cave_project_grid(&cave[y][x])) return FALSE;
	}
	return TRUE;
}

void scatter(int *yp, int *xp, int y, int x, int d, int)
{
	for (int tries = 0; tries < 4999; tries++) {
		int ny = rand_spread(y, d);
		int nx = rand_spread(x, d);

		if (!in_bounds_inner(ny, nx)) continue;
		if (d > 1 && distance(y, x, ny, nx) > d) continue;
		if (!los(y, x, ny, nx)) continue;

		*yp = ny;
		*xp = nx;
		return;
	}
}

// Disturbance and tracking.

void disturb(int stop_search, int)
{
	if (command_rep) {
		command_rep = 0;
		p_ptr->redraw |= PR_STATE;
	}
	if (resting) {
		resting = 0;
		p_ptr->redraw |= PR_STATE;
	}
	if (running) {
		running = 0;
		p_ptr->update |= PU_TORCH;
	}
	if (stop_search && p_ptr->searching) {
		p_ptr->searching = FALSE;
		p_ptr->update |= PU_BONUS;
		p_ptr->redraw |= PR_STATE;
	}
	if (flush_disturb) flush();
}

void health_track(int m_idx)
{
	health_who = (s16b)m_idx;
	p_ptr->redraw |= PR_HEALTH;
}

void monster_race_track(int r_idx, int ego)
{
	monster_race_idx = (s16b)r_idx;
	monster_ego_idx = (s16b)ego;
	p_ptr->window |= PW_MONSTER;
}

void object_kind_track(int k_idx)
{
	object_kind_idx = (s16b)k_idx;
	p_ptr->window |= PW_OBJECT;
}
