// Where a monster goes: its target among its enemies, its goal grid (the
// player, its target, the doppelganger, a corpse, a scripted goal), packs
// that ambush or surround, fleeing to safety, and the five directions
// toward the goal.
//
// Deltas passed between these routines are monster minus goal: a positive
// row delta means the goal lies up, a positive column delta left.
#include "monster/melee2.h"
#include "monster/melee2-turn.h"

#include "core/defines.h"
#include "core/hooks.h"
#include "core/z-rand.h"
#include "data/init2.h"
#include "core/option.h"
#include "map/cave.h"
#include "monster/monster2.h"
#include "monster/monster3.h"
#include "object/object2.h"
#include "player/player.h"
#include "player/target.h"

#include <vector>

s16b hack_y2, hack_x2;

// How far a fleeing or hiding monster looks for a grid.
#define SAFETY_RADIUS 9

static bool live_monster(int i)
{
	return i > 0 && i < m_max && m_list[i].r_idx;
}

// The target found so far: i 0 while none was, d the distance to beat (a
// monster as near as the one found wins when in a later slot).
struct target_best {
	int i, d;
};

// Monster i, an enemy d away, takes the place when it is nearer (or as
// near and later), not to be targeted and in sight; the nearness, the
// cheap test, is asked first and the line of sight, the dear one, last.
static inline void judge_target(const monster_type *m_ptr, int i, int d, target_best *best)
{
	if (d > best->d || (d == best->d && (!best->i || i < best->i))) return;
	const monster_type *t_ptr = &m_list[i];
	if (race_info_idx(t_ptr->r_idx, t_ptr->ego)->flags7 & RF7_NO_TARGET) return;
	if (!los(m_ptr->fy, m_ptr->fx, t_ptr->fy, t_ptr->fx)) return;
	best->i = i;
	best->d = d;
}

// Which monsters a monster seeks among: while the breeders are not
// overgrown the sides alone tell, and the statuses of the other side are a
// range (those from lo to hi); a neutral monster seeks none.
struct target_sides {
	const monster_type *m_ptr;
	bool by_side;
	int lo, hi;
};

static inline bool target_enemy(const target_sides &s, const monster_type *t_ptr)
{
	if (!s.by_side) return is_enemy(s.m_ptr, t_ptr);
	return (unsigned)(t_ptr->status - s.lo) <= (unsigned)(s.hi - s.lo);
}

void get_target(int m_idx)
{
	monster_type *m_ptr = &m_list[m_idx];
	int fy = m_ptr->fy, fx = m_ptr->fx;
	s32b side = is_friend(m_ptr);
	target_sides sides{ m_ptr, num_repro < OVERGROWN_BREEDERS, MSTATUS_NEUTRAL_P, MSTATUS_COMPANION };
	if (side > 0) sides.lo = MSTATUS_ENEMY, sides.hi = MSTATUS_NEUTRAL_M;
	// A hostile monster that sees the player hunts it unless an enemy
	// stands no farther.
	bool player = side < 0 && los(fy, fx, py, px);
	// Until a monster is found, one nearer than the distance to beat is
	// taken: one past the player's, so that an enemy as near as the player
	// wins.
	target_best best{ 0, player ? distance(fy, fx, py, px) + 1 : 9999 };

	// Every monster that near lies in the square reaching one short of that
	// distance around the monster: when the square holds fewer grids than
	// the list has slots, its grids are looked at instead of every slot.
	// Which monster wins does not depend on the order they are judged in;
	// the side, the cheapest test, is asked before the distance.
	int r = best.d - 1;
	if (sides.by_side && !side) {
		// Neutral among sides: no enemy to seek.
	} else if (player && (2 * r + 1) * (2 * r + 1) < m_max) {
		for (int y = MAX(0, fy - r); y <= MIN(cur_hgt - 1, fy + r); y++)
			for (int x = MAX(0, fx - r); x <= MIN(cur_wid - 1, fx + r); x++) {
				int i = cave[y][x].m_idx;
				if (i > 0 && i < m_max && i != m_idx && m_list[i].r_idx && target_enemy(sides, &m_list[i]))
					judge_target(m_ptr, i, distance(fy, fx, y, x), &best);
			}
	} else {
		for (int i = m_max - 1; i >= 1; i--) {
			const monster_type *t_ptr = &m_list[i];
			if (!target_enemy(sides, t_ptr) || !t_ptr->r_idx || i == m_idx) continue;
			judge_target(m_ptr, i, distance(fy, fx, t_ptr->fy, t_ptr->fx), &best);
		}
	}

	m_ptr->target = (s16b)(best.i ? best.i : player ? 0 : -1);
}

bool mon_will_run(int m_idx)
{
	monster_type *m_ptr = &m_list[m_idx];
	if (m_ptr->cdis > 25 || is_friend(m_ptr) >= 0) return FALSE;
	if (m_ptr->monfear) return TRUE;
	if (m_ptr->cdis <= 5) return FALSE;

	u32b p_lev = (u32b)p_ptr->lev;
	u32b m_lev = m_ptr->level + (m_idx & 8) + 25;
	if (m_lev > p_lev + 4) return FALSE;
	if (m_lev + 4 <= p_lev) return TRUE;

	u32b p_mhp = (u32b)p_ptr->mhp, m_mhp = (u32b)m_ptr->maxhp;
	u32b p_val = p_lev * p_mhp + 4 * (u32b)p_ptr->chp;
	u32b m_val = m_lev * m_mhp + 4 * (u32b)m_ptr->hp;
	return p_val * m_mhp > m_val * p_mhp;
}

// The offsets at each distance from 1 to SAFETY_RADIUS, row by row from the
// top and left to right in a row: the order the grids are judged in, which
// breaks ties between equally good grids.
struct ring_offset {
	s8b dy, dx;
};
struct ring_table {
	ring_offset at[(2 * SAFETY_RADIUS + 1) * (2 * SAFETY_RADIUS + 1)];
	int start[SAFETY_RADIUS + 2]; // ring d is at[start[d]] to at[start[d + 1]]
};

static const ring_table &safety_rings(void)
{
	static const ring_table rings = [] {
		ring_table t{};
		int n = 0;
		for (int d = 1; d <= SAFETY_RADIUS; d++) {
			t.start[d] = n;
			for (int dy = -d; dy <= d; dy++)
				for (int dx = -d; dx <= d; dx++)
					if (distance(0, 0, dy, dx) == d) t.at[n++] = ring_offset{ (s8b)dy, (s8b)dx };
		}
		t.start[SAFETY_RADIUS + 1] = n;
		return t;
	}();
	return rings;
}

// The grids at distance d around the monster that a fleeing or hiding
// monster may make for: inside the border and open floor.
template <class Visit>
static void for_ring_grids(const monster_type *m_ptr, int d, Visit visit)
{
	const ring_table &rings = safety_rings();
	int fy = m_ptr->fy, fx = m_ptr->fx;
	for (int i = rings.start[d]; i < rings.start[d + 1]; i++) {
		int y = fy + rings.at[i].dy, x = fx + rings.at[i].dx;
		if (!in_bounds_inner(y, x)) continue;
		if (!cave_floor_grid(&cave[y][x])) continue;
		visit(y, x);
	}
}

// The safe grid of one ring: the farthest from the player (the first in
// the ring's order among equals) that the player cannot project to. The
// grids are judged farthest first, so the projection test, the dear one,
// stops at the first grid out of the player's reach.
struct ring_grid {
	int y, x, dis;
};

// The distances from any grid to those of one ring differ by less than
// this (at most 19 apart for rings up to 9 away).
#define RING_SPAN (4 * SAFETY_RADIUS + 4)

// Projections from the player to the grids around a fleeing monster. A
// projection's path stays inside the rectangle its two ends span, so when
// that rectangle holds no grid a projection stops at (and the ends are no
// farther apart than a projection reaches), it passes without its path
// being walked. Once a search has asked often, the grids that stop
// projections are counted over the region it looks at, running sums by
// row and column, and each rectangle is asked in four reads.
#define PROJECT_ASKED_BEFORE_COUNT 16
#define PROJECT_REGION_MOST 2500

struct player_projections {
	int fy, fx; // the monster the search is for
	int asked;
	int y0, x0, h, w; // the region counted: h 0 until counted, -1 never
	const int *sums; // (h + 1) by (w + 1), sums[(y + 1) * (w + 1) + x + 1] below and left of (y, x)
};

static void count_stopping_grids(player_projections *pp)
{
	static std::vector<int> sums;
	int y0 = MAX(0, MIN((int)py, pp->fy - SAFETY_RADIUS)), y1 = MIN(cur_hgt - 1, MAX((int)py, pp->fy + SAFETY_RADIUS));
	int x0 = MAX(0, MIN((int)px, pp->fx - SAFETY_RADIUS)), x1 = MIN(cur_wid - 1, MAX((int)px, pp->fx + SAFETY_RADIUS));
	int h = y1 - y0 + 1, w = x1 - x0 + 1;
	if (h <= 0 || w <= 0 || h * w > PROJECT_REGION_MOST) {
		pp->h = -1;
		return;
	}
	sums.assign((size_t)(h + 1) * (w + 1), 0);
	for (int i = 0; i < h; i++)
		for (int j = 0; j < w; j++)
			sums[(size_t)(i + 1) * (w + 1) + j + 1] = !cave_project_grid(&cave[y0 + i][x0 + j]) +
			    sums[(size_t)i * (w + 1) + j + 1] + sums[(size_t)(i + 1) * (w + 1) + j] - sums[(size_t)i * (w + 1) + j];
	pp->y0 = y0;
	pp->x0 = x0;
	pp->h = h;
	pp->w = w;
	pp->sums = sums.data();
}

// projectable(py, px, y, x) for a grid (y, x) of the monster's rings.
static bool projectable_from_player(player_projections *pp, int y, int x)
{
	if (!pp->h && ++pp->asked > PROJECT_ASKED_BEFORE_COUNT) count_stopping_grids(pp);
	if (pp->h > 0 && MAX(ABS(y - py), ABS(x - px)) <= MAX_RANGE) {
		int ya = MIN(y, (int)py) - pp->y0, yb = MAX(y, (int)py) - pp->y0 + 1;
		int xa = MIN(x, (int)px) - pp->x0, xb = MAX(x, (int)px) - pp->x0 + 1;
		if (ya >= 0 && xa >= 0 && yb <= pp->h && xb <= pp->w) {
			int w1 = pp->w + 1;
			const int *s = pp->sums;
			if (!(s[yb * w1 + xb] - s[ya * w1 + xb] - s[yb * w1 + xa] + s[ya * w1 + xa])) return TRUE;
		}
	}
	return projectable(py, px, y, x);
}

bool find_safety(int m_idx, int *yp, int *xp)
{
	monster_type *m_ptr = &m_list[m_idx];
	int fy = m_ptr->fy, fx = m_ptr->fx;
	const cave_grid *here = &cave[fy][fx];
	const cave_grid *player_grid = &cave[py][px];
	player_projections projections{ fy, fx, 0, 0, 0, 0, 0, nullptr };

	for (int d = 1; d <= SAFETY_RADIUS; d++) {
		ring_grid grids[8 * SAFETY_RADIUS + 8]; // more than any ring holds
		int n = 0, far = 0;
		for_ring_grids(m_ptr, d, [&](int y, int x) {
			const cave_grid *c_ptr = &cave[y][x];
			if (flow_by_sound) {
				if (c_ptr->flow_stamp < player_grid->flow_stamp) return;
				if (c_ptr->flow_cost > here->flow_cost + 2 * d) return;
			}
			int dis = distance(y, x, py, px);
			if (dis <= 0 || n >= (int)N_ELEMENTS(grids)) return;
			grids[n++] = ring_grid{ y, x, dis };
			far = MAX(far, dis);
		});
		if (!n) continue;

		// Farthest first, in the ring's order among equals: counted by how
		// much nearer than the farthest each grid is.
		int start[RING_SPAN + 1] = {};
		for (int i = 0; i < n; i++) start[MIN(far - grids[i].dis, RING_SPAN - 1) + 1]++;
		for (int k = 1; k <= RING_SPAN; k++) start[k] += start[k - 1];
		ring_grid order[N_ELEMENTS(grids)];
		for (int i = 0; i < n; i++) order[start[MIN(far - grids[i].dis, RING_SPAN - 1)]++] = grids[i];

		for (int i = 0; i < n; i++) {
			if (projectable_from_player(&projections, order[i].y, order[i].x)) continue;
			*yp = fy - order[i].y;
			*xp = fx - order[i].x;
			return TRUE;
		}
	}
	return FALSE;
}

bool find_hiding(int m_idx, int *yp, int *xp)
{
	monster_type *m_ptr = &m_list[m_idx];
	int fy = m_ptr->fy, fx = m_ptr->fx;
	int min = 3 * distance(py, px, fy, fx) / 4 + 2;

	for (int d = 1; d <= SAFETY_RADIUS; d++) {
		int gy = 0, gx = 0, gdis = 999;
		for_ring_grids(m_ptr, d, [&](int y, int x) {
			int dis = distance(y, x, py, px);
			if (dis >= gdis || dis < min) return;
			if (player_can_see_bold(y, x) || !clean_shot(fy, fx, y, x)) return;
			gy = y;
			gx = x;
			gdis = dis;
		});
		if (gdis < 999) {
			*yp = fy - gy;
			*xp = fx - gx;
			return TRUE;
		}
	}
	return FALSE;
}

bool get_fear_moves_aux(int m_idx, int *yp, int *xp)
{
	if (!flow_by_sound) return FALSE;
	monster_type *m_ptr = &m_list[m_idx];
	int fy = m_ptr->fy, fx = m_ptr->fx;
	const cave_grid *here = &cave[fy][fx];
	const monster_race *r_ptr = race_info_idx(m_ptr->r_idx, m_ptr->ego);

	if (cave[py][px].flow_stamp > here->flow_stamp) return FALSE;
	if (here->flow_cost >= 33 || here->flow_cost > r_ptr->aaf) return FALSE;

	int gy = fy - *yp, gx = fx - *xp;
	int best_when = 0, best_score = 0, by = 0, bx = 0;
	bool found = FALSE;
	for (int i = 7; i >= 0; i--) {
		int y = fy + ddy_ddd[i], x = fx + ddx_ddd[i];
		if (!in_bounds_full(y, x)) continue;
		const cave_grid *c_ptr = &cave[y][x];
		int when = c_ptr->flow_stamp;
		if (!when || when < best_when) continue;
		int score = 5000 / (distance(y, x, gy, gx) + 3) - 500 / (c_ptr->flow_cost + 1);
		if (score < 0) score = 0;
		if (score < best_score) continue;
		best_when = when;
		best_score = score;
		by = y;
		bx = x;
		found = TRUE;
	}
	if (!found) return FALSE;
	*yp = fy - by;
	*xp = fx - bx;
	return TRUE;
}

void find_corpse(const monster_type *m_ptr, int *yp, int *xp)
{
	int best_level = -1;
	for (int i = 1; i < o_max; i++) {
		const object_type *o_ptr = &o_list[i];
		if (!o_ptr->k_idx || o_ptr->tval != TV_CORPSE || o_ptr->held_m_idx) continue;
		int r_idx = o_ptr->pval2;
		if (r_idx <= 0 || r_idx >= max_r_idx) continue;
		int level = r_info[r_idx].level;
		if (level > m_ptr->level) continue;
		if (!in_bounds_full(o_ptr->iy, o_ptr->ix) || !los(m_ptr->fy, m_ptr->fx, o_ptr->iy, o_ptr->ix)) continue;
		if (level > best_level) {
			best_level = level;
			*yp = o_ptr->iy;
			*xp = o_ptr->ix;
		}
	}
}

bool clean_shot(int y1, int x1, int y2, int x2)
{
	int y = y1, x = x1;
	for (int step = 0; step < MAX_RANGE; step++) {
		mmove2(&y, &x, y1, x1, y2, x2);
		if (!in_bounds_full(y, x)) return FALSE;
		const cave_grid *c_ptr = &cave[y][x];
		if (!cave_floor_grid(c_ptr)) return FALSE;
		if (c_ptr->m_idx && is_friend(&m_list[c_ptr->m_idx]) < 0) return FALSE;
		if (y == y2 && x == x2) return TRUE;
	}
	return FALSE;
}

// ---------------------------------------------------------------------------
// get_moves

// Packs of animals lure the player out of corridors: they hide while the
// player is strong and stands where fewer than eight room grids surround.
static bool pack_ambush(int m_idx, const monster_race *r, int y2, int x2, int *yp, int *xp)
{
	if (!(r->flags1 & RF1_FRIENDS) || !(r->flags3 & RF3_ANIMAL) || (r->flags2 & (RF2_PASS_WALL | RF2_KILL_WALL)))
		return FALSE;
	int room = 0;
	for (int i = 0; i < 8; i++) {
		int y = y2 + ddy_ddd[i], x = x2 + ddx_ddd[i];
		if (in_bounds_full(y, x) && (cave[y][x].info & CAVE_IN_ROOM)) room++;
	}
	if (room >= 8 || p_ptr->chp <= p_ptr->mhp * 3 / 4) return FALSE;
	return find_hiding(m_idx, yp, xp);
}

// Groups spread around the goal, each by its own slot number.
static bool pack_surround(int m_idx, const monster_race *r, int y2, int x2, int *yp, int *xp)
{
	if (!(r->flags1 & RF1_FRIENDS)) return FALSE;
	const monster_type *m_ptr = &m_list[m_idx];
	int ty = y2, tx = x2;
	for (int i = 0; i < 8; i++) {
		int k = (m_idx + i) % 8;
		ty = y2 + ddy_ddd[k];
		tx = x2 + ddx_ddd[k];
		if (m_ptr->fy == ty && m_ptr->fx == tx) {
			ty = y2;
			tx = x2;
			break;
		}
		if (!in_bounds_full(ty, tx)) continue;
		const cave_grid *c_ptr = &cave[ty][tx];
		if (cave_floor_grid(c_ptr) && !c_ptr->m_idx && !(ty == py && tx == px)) break;
	}
	*yp = m_ptr->fy - ty;
	*xp = m_ptr->fx - tx;
	return TRUE;
}

// The five directions toward a goal whose deltas are (dy, dx), by the
// selector: 8 when the goal is below, 4 when it is left, then 2 when it is
// mostly vertical or 1 when mostly horizontal. Rows whose order depends on
// a comparison give the order for when it holds first.
enum move_test { MT_AY_LE_AX,
	MT_DY_GE_0,
	MT_DX_GE_0,
	MT_AX_LT_AY };
struct move_row {
	byte test;
	int when[5];
	int otherwise[5];
};
static constexpr move_row move_rows[8] = {
	/* up-right */ { MT_AY_LE_AX, { 9, 6, 8, 3, 7 }, { 9, 8, 6, 7, 3 } },
	/* right */ { MT_DY_GE_0, { 6, 9, 3, 8, 2 }, { 6, 3, 9, 2, 8 } },
	/* up */ { MT_DX_GE_0, { 8, 7, 9, 4, 6 }, { 8, 9, 7, 6, 4 } },
	/* up-left */ { MT_AY_LE_AX, { 7, 4, 8, 1, 9 }, { 7, 8, 4, 9, 1 } },
	/* left */ { MT_DY_GE_0, { 4, 7, 1, 8, 2 }, { 4, 1, 7, 2, 8 } },
	/* down-right */ { MT_AX_LT_AY, { 3, 2, 6, 1, 9 }, { 3, 6, 2, 9, 1 } },
	/* down */ { MT_DX_GE_0, { 2, 1, 3, 4, 6 }, { 2, 3, 1, 6, 4 } },
	/* down-left */ { MT_AX_LT_AY, { 1, 2, 4, 3, 7 }, { 1, 4, 2, 7, 3 } },
};
// The row of each selector value (3, 7, 11 and 15 never occur).
static constexpr byte move_row_of[16] = { 0, 1, 2, 0, 3, 4, 2, 0, 5, 1, 6, 0, 7, 4, 6, 0 };

static void directions_toward(int dy, int dx, int *mm)
{
	int ay = ABS(dy), ax = ABS(dx);
	int s = 0;
	if (dy < 0) s += 8;
	if (dx > 0) s += 4;
	if (2 * ax < ay) s += 2;
	else if (2 * ay < ax) s += 1;

	const move_row &row = move_rows[move_row_of[s]];
	bool holds = FALSE;
	switch (row.test) {
	case MT_AY_LE_AX: holds = ay <= ax; break;
	case MT_DY_GE_0: holds = dy >= 0; break;
	case MT_DX_GE_0: holds = dx >= 0; break;
	case MT_AX_LT_AY: holds = ax < ay; break;
	}
	const int *order = holds ? row.when : row.otherwise;
	for (int i = 0; i < 5; i++) mm[i] = order[i];
}

// The goal grid before packs and fear: the player, the target the monster
// hunts, the doppelganger, a corpse, a scripted goal.
static void choose_goal(int m_idx, const monster_race *r, int *y2, int *x2)
{
	const monster_type *m_ptr = &m_list[m_idx];
	*y2 = py;
	*x2 = px;

	if ((is_friend(m_ptr) <= 0 || m_ptr->cdis <= p_ptr->pet_follow_distance) && m_ptr->target > 0 &&
	    live_monster(m_ptr->target)) {
		*y2 = m_list[m_ptr->target].fy;
		*x2 = m_list[m_ptr->target].fx;
	}

	if (doppleganger && live_monster(doppleganger) && Rand_div(100) < 70) {
		*y2 = m_list[doppleganger].fy;
		*x2 = m_list[doppleganger].fx;
	}

	if (r->flags7 & RF7_POSSESSOR) find_corpse(m_ptr, y2, x2);

	scripted_goal_m_idx = 0;
	if ((r->flags7 & RF7_AI_SPECIAL) && process_hooks(HOOK_MONSTER_AI, "(d)", m_idx)) {
		// A script's goal is used only when it lies on the level.
		if (in_bounds_full(hack_y2, hack_x2)) {
			*y2 = hack_y2;
			*x2 = hack_x2;
			scripted_goal_m_idx = m_idx;
			scripted_goal_y = hack_y2;
			scripted_goal_x = hack_x2;
		}
	}
}

bool get_moves(int m_idx, int *mm)
{
	monster_type *m_ptr = &m_list[m_idx];
	monster_race r = *race_info_idx(m_ptr->r_idx, m_ptr->ego);
	int y2, x2;
	choose_goal(m_idx, &r, &y2, &x2);

	int y = m_ptr->fy - y2, x = m_ptr->fx - x2;
	bool done = FALSE;

	if ((r.flags7 & RF7_AI_ANNOY) && distance(m_ptr->fy, m_ptr->fx, y2, x2) < 4) {
		y = -y;
		x = -x;
	}

	if ((r.flags2 & RF2_DEATH_ORB) && !los(m_ptr->fy, m_ptr->fx, y2, x2)) return FALSE;

	if (!stupid_monsters && is_friend(m_ptr) < 0) {
		if (pack_ambush(m_idx, &r, y2, x2, &y, &x)) done = TRUE;
		else if (pack_surround(m_idx, &r, y2, x2, &y, &x)) done = TRUE;
	}

	if (stupid_monsters || is_friend(m_ptr) > 0) {
		if (mon_will_run(m_idx)) {
			y = -y;
			x = -x;
		}
	} else if (!done && mon_will_run(m_idx)) {
		if (!find_safety(m_idx, &y, &x)) {
			y = -y;
			x = -x;
		} else {
			get_fear_moves_aux(m_idx, &y, &x);
		}
	}

	if (!stupid_monsters && !x && !y) return FALSE;

	directions_toward(y, x, mm);
	return TRUE;
}
