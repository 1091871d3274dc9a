// The player's view and light, kept as grid sets with matching bits in the
// grids and recomputed after every step; magic mapping, enlightenment and
// forgetting.
//
// The view must be recomputed before the light: the light's outer ring only
// takes grids already in view.
#include "map/cave.h"

#include "core/z-rand.h"
#include "data/init2.h"
#include "data/limits.h"
#include "core/option.h"
#include "monster/monster2.h"
#include "object/object2.h"
#include "player/panel.h"
#include "player/player.h"
#include "player/target.h"

static inline bool grid_no_vision(int y, int x)
{
	return (f_info[cave[y][x].feat].flags1 & FF1_NO_VISION) != 0;
}

// Coordinates are stored as bytes, so they must stay below 256. A full list takes no more grids.
static inline void view_add(int y, int x)
{
	if (view_n < VIEW_MAX) {
		view_y[view_n] = (byte)y;
		view_x[view_n] = (byte)x;
		view_n++;
	}
}

static inline void temp_add(int y, int x)
{
	if (temp_n < TEMP_MAX) {
		temp_y[temp_n] = (byte)y;
		temp_x[temp_n] = (byte)x;
		temp_n++;
	}
}

// Whether a grid of an octant strip blocks the strip; adds it to the view
// when its inner neighbours let it be seen.
static bool update_view_aux(int y, int x, int y1, int x1, int y2, int x2)
{
	cave_grid *g1 = &cave[y1][x1];
	cave_grid *g2 = &cave[y2][x2];

	bool f1 = !grid_no_vision(y1, x1);
	bool f2 = !grid_no_vision(y2, x2);
	// Two sight-blocking neighbours hide whatever lies behind them.
	if (!f1 && !f2) return TRUE;

	// A neighbour counts only when it can be seen and seen through.
	bool v1 = f1 && (g1->info & CAVE_IN_VIEW);
	bool v2 = f2 && (g2->info & CAVE_IN_VIEW);
	if (!v1 && !v2) return TRUE;

	cave_grid *c_ptr = &cave[y][x];
	bool wall = (f_info[c_ptr->feat].flags1 & FF1_WALL) != 0;

	bool z1 = v1 && (g1->info & CAVE_VIEW_DIRECT);
	bool z2 = v2 && (g2->info & CAVE_VIEW_DIRECT);

	// Direct view passes outward only when both neighbours have it; this saves the los test for
	// open areas.
	if (z1 && z2) {
		c_ptr->info |= (CAVE_IN_VIEW | CAVE_VIEW_DIRECT);
		view_add(y, x);
		return wall;
	}
	// One direct neighbour, or two that are merely in view, is enough to see the grid but not to
	// make it direct. A wall needs only one visible neighbour.
	if (z1 || (v1 && v2) || wall) {
		c_ptr->info |= CAVE_IN_VIEW;
		view_add(y, x);
		return wall;
	}
	// What remains is an open grid with a single, indirectly seen neighbour; only this doubtful
	// case pays for a full line of sight.
	if (los(py, px, y, x)) {
		c_ptr->info |= CAVE_IN_VIEW;
		view_add(y, x);
		return FALSE;
	}
	return TRUE;
}

// Marks a grid seen directly by a straight walk from the player.
static inline bool view_walk_grid(int y, int x)
{
	cave_grid *c_ptr = &cave[y][x];
	c_ptr->info |= (CAVE_IN_VIEW | CAVE_VIEW_DIRECT);
	view_add(y, x);
	// The blocking grid itself was added first, so the player sees the wall that ends the walk.
	return grid_no_vision(y, x);
}

// One octant strip: grids (ys + t*dy, xs + t*dx) for t = 1..k, each with its
// two inner neighbours one step back, offset by (ny1, nx1) and (ny2, nx2).
static void view_strip(int n, int k, int *limit, int ys, int xs, int dy, int dx, int ny1, int nx1, int ny2, int nx2)
{
	// The farthest open grid of this strip, counted as n + t. It becomes the limit for the next
	// strip; with none open the limit is n + 1, and the callers' n < limit test then closes the
	// octant.
	int last = n;
	for (int t = 1; t <= k; t++) {
		int y = ys + t * dy, x = xs + t * dx;
		int by = y - dy, bx = x - dx;
		if (update_view_aux(y, x, by + ny1, bx + nx1, by + ny2, bx + nx2)) {
			// A blocked grid ends the strip only at or past the limit of the strip before. With n
			// = 2 and a limit of 6, a block at t = 2 is passed over, one at t = 4 stops.
			if (n + t >= *limit) break;
		} else {
			last = n + t;
		}
	}
	*limit = last + 1;
}

// Ends a recomputation of the view or the light: grids new to the set are
// memorised and drawn, grids that left it (still in the scratch list) are
// drawn again, and the scratch list is emptied.
template <typename T>
static void finish_spot_set(const T *ys, const T *xs, int n, u16b set_bit)
{
	for (int i = 0; i < n; i++) {
		int y = ys[i], x = xs[i];
		cave_grid *c_ptr = &cave[y][x];
		// Direct view is needed only while the view is being built, so it is dropped before the
		// next recomputation.
		c_ptr->info &= ~CAVE_VIEW_DIRECT;
		// The mark means the grid was in the old set as well, so nothing changed for it.
		if (c_ptr->info & CAVE_TEMP_MARK) continue;
		note_spot(y, x);
		lite_spot(y, x);
	}
	for (int i = 0; i < temp_n; i++) {
		int y = temp_y[i], x = temp_x[i];
		cave_grid *c_ptr = &cave[y][x];
		c_ptr->info &= ~CAVE_TEMP_MARK;
		// Drawn after its bit is gone, so that map_info shows it as out of view or unlit.
		if (!(c_ptr->info & set_bit)) lite_spot(y, x);
	}
	temp_n = 0;
}

void update_view(void)
{
	// A radius of 20 gives full = 30 and d = 13; the reduced one of 10, used on level 0, gives 15
	// and 6.
	int z = (view_reduce_view && !dun_level) ? 10 : 20;
	int full = z + z / 2;
	int d = 2 * z / 3;

	// The old view becomes the scratch list.
	for (int i = 0; i < view_n; i++) {
		// The in-view bit is exchanged for the mark, so that finish_spot_set can tell new, kept
		// and lost grids apart.
		int y = view_y[i], x = view_x[i];
		cave[y][x].info &= ~CAVE_IN_VIEW;
		cave[y][x].info |= CAVE_TEMP_MARK;
		temp_add(y, x);
	}
	view_n = 0;

	// The player's grid, the diagonals and the axes come before the strips, since each strip grid
	// is judged by neighbours nearer the player.
	cave[py][px].info |= (CAVE_IN_VIEW | CAVE_VIEW_DIRECT);
	view_add(py, px);

	static const int diag_dy[4] = { 1, 1, -1, -1 };
	static const int diag_dx[4] = { 1, -1, 1, -1 };
	for (int dir = 0; dir < 4; dir++) {
		for (int dist = 1; dist <= d; dist++) {
			int y = py + dist * diag_dy[dir], x = px + dist * diag_dx[dir];
			if (!in_bounds_full(y, x)) continue;
			if (view_walk_grid(y, x)) break;
		}
	}

	// Down, up, right, left; each stop starts the limits of the two octants
	// on its side.
	static const int axis_dy[4] = { 1, -1, 0, 0 };
	static const int axis_dx[4] = { 0, 0, 1, -1 };
	int stop[4];
	for (int dir = 0; dir < 4; dir++) {
		// Past the radius when nothing blocks. A wall at distance 4 gives 4, so both octants
		// beside it get strips for n = 1 to 3 only.
		stop[dir] = z + 1;
		for (int dist = 1; dist <= z; dist++) {
			int y = py + dist * axis_dy[dir], x = px + dist * axis_dx[dir];
			if (!in_bounds_full(y, x)) continue;
			if (view_walk_grid(y, x)) {
				stop[dir] = dist;
				break;
			}
		}
	}
	int se = stop[0], sw = stop[0];
	int ne = stop[1], nw = stop[1];
	int es = stop[2], en = stop[2];
	int ws = stop[3], wn = stop[3];

	// Must run outward: a grid of strip n looks at the grid before it in the same strip and at one
	// of strip n - 1.
	for (int n = 1; n <= full / 2; n++) {
		// The strip length, cut to round off the view. For z = 20 and n = 4 it starts at 16 and
		// shrinks to 14, where 4 + 14 + 2 reaches 20.
		int m = MIN(z - n, full - 2 * n);
		while (m >= 0 && n + m + n / 2 > z) m--;
		if (m < 0) m = 0;

		int ypn = py + n, ymn = py - n;
		int xpn = px + n, xmn = px - n;

		if (ypn < cur_hgt - 1) {
			// The strip stops at the level's edge, so view_strip needs no bounds test.
			int k = MIN(m, (cur_hgt - 1) - ypn);
			if (xpn <= cur_wid - 1 && n < se) view_strip(n, k, &se, ypn, xpn, 1, 0, 0, -1, 0, 0);
			if (xmn >= 0 && n < sw) view_strip(n, k, &sw, ypn, xmn, 1, 0, 0, 1, 0, 0);
		}
		if (ymn > 0) {
			int k = MIN(m, (int)ymn);
			if (xpn <= cur_wid - 1 && n < ne) view_strip(n, k, &ne, ymn, xpn, -1, 0, 0, -1, 0, 0);
			if (xmn >= 0 && n < nw) view_strip(n, k, &nw, ymn, xmn, -1, 0, 0, 1, 0, 0);
		}
		if (xpn < cur_wid - 1) {
			int k = MIN(m, (cur_wid - 1) - xpn);
			if (ypn <= cur_hgt - 1 && n < es) view_strip(n, k, &es, ypn, xpn, 0, 1, -1, 0, 0, 0);
			if (ymn >= 0 && n < en) view_strip(n, k, &en, ymn, xpn, 0, 1, 1, 0, 0, 0);
		}
		if (xmn > 0) {
			int k = MIN(m, (int)xmn);
			if (ypn <= cur_hgt - 1 && n < ws) view_strip(n, k, &ws, ypn, xmn, 0, -1, -1, 0, 0, 0);
			if (ymn >= 0 && n < wn) view_strip(n, k, &wn, ymn, xmn, 0, -1, 1, 0, 0, 0);
		}
	}

	finish_spot_set(view_y, view_x, view_n, CAVE_IN_VIEW);
}

void forget_view(void)
{
	for (int i = 0; i < view_n; i++) {
		int y = view_y[i], x = view_x[i];
		cave[y][x].info &= ~CAVE_IN_VIEW;
		lite_spot(y, x);
	}
	view_n = 0;
}

static inline void lite_add(int y, int x)
{
	if (!in_bounds_full(y, x)) return;
	cave_grid *c_ptr = &cave[y][x];
	// Grids already lit are refused, so the steps of update_lite may overlap without listing a
	// grid twice.
	if (c_ptr->info & CAVE_PLAYER_LIT) return;
	if (lite_n >= LITE_MAX) return;
	c_ptr->info |= CAVE_PLAYER_LIT;
	lite_y[lite_n] = (s16b)y;
	lite_x[lite_n] = (s16b)x;
	lite_n++;
}

static inline bool lite_passes(int y, int x)
{
	return in_bounds_full(y, x) && !grid_no_vision(y, x);
}

void update_lite(void)
{
	// No light, or the wilderness map: the old light goes and only the player's grid is drawn
	// again.
	if (p_ptr->cur_lite <= 0 || p_ptr->wild_mode) {
		forget_lite();
		lite_spot(py, px);
		return;
	}

	for (int i = 0; i < lite_n; i++) {
		int y = lite_y[i], x = lite_x[i];
		cave[y][x].info &= ~CAVE_PLAYER_LIT;
		cave[y][x].info |= CAVE_TEMP_MARK;
		temp_add(y, x);
	}
	lite_n = 0;

	lite_add(py, px);

	// The eight neighbours are lit without a test, walls included.
	if (p_ptr->cur_lite >= 1) {
		lite_add(py + 1, px);
		lite_add(py - 1, px);
		lite_add(py, px + 1);
		lite_add(py, px - 1);
		lite_add(py + 1, px + 1);
		lite_add(py + 1, px - 1);
		lite_add(py - 1, px + 1);
		lite_add(py - 1, px - 1);
	}

	if (p_ptr->cur_lite >= 2) {
		// Light reaches the second ring only through an open neighbour; a wall there is lit itself
		// but shades the three grids behind it.
		if (lite_passes(py + 1, px)) {
			lite_add(py + 2, px);
			lite_add(py + 2, px + 1);
			lite_add(py + 2, px - 1);
		}
		if (lite_passes(py - 1, px)) {
			lite_add(py - 2, px);
			lite_add(py - 2, px + 1);
			lite_add(py - 2, px - 1);
		}
		if (lite_passes(py, px + 1)) {
			lite_add(py, px + 2);
			lite_add(py + 1, px + 2);
			lite_add(py - 1, px + 2);
		}
		if (lite_passes(py, px - 1)) {
			lite_add(py, px - 2);
			lite_add(py + 1, px - 2);
			lite_add(py - 1, px - 2);
		}
	}

	if (p_ptr->cur_lite >= 3) {
		// The radius is capped: a light of 7 works as 5.
		int p = MIN((int)p_ptr->cur_lite, 5);

		if (lite_passes(py + 1, px + 1)) lite_add(py + 2, px + 2);
		if (lite_passes(py + 1, px - 1)) lite_add(py + 2, px - 2);
		if (lite_passes(py - 1, px + 1)) lite_add(py - 2, px + 2);
		if (lite_passes(py - 1, px - 1)) lite_add(py - 2, px - 2);

		int min_y = MAX(0, py - p), max_y = MIN(cur_hgt - 1, py + p);
		int min_x = MAX(0, px - p), max_x = MIN(cur_wid - 1, px + p);
		for (int y = min_y; y <= max_y; y++) {
			for (int x = min_x; x <= max_x; x++) {
				int dy = ABS(py - y), dx = ABS(px - x);
				// The inner 5x5 square was settled by the steps above; adding its grids here would
				// light ones that a wall shades.
				if (dy <= 2 && dx <= 2) continue;
				if (distance(py, px, y, x) > p) continue;
				if (cave[y][x].info & CAVE_IN_VIEW) lite_add(y, x);
			}
		}
	}

	finish_spot_set(lite_y, lite_x, lite_n, CAVE_PLAYER_LIT);
}

void forget_lite(void)
{
	for (int i = 0; i < lite_n; i++) {
		int y = lite_y[i], x = lite_x[i];
		cave[y][x].info &= ~CAVE_PLAYER_LIT;
		lite_spot(y, x);
	}
	lite_n = 0;
}

void map_area(void)
{
	// The area is the panel widened by 1 to 10 rows and 1 to 20 columns, with each side rolled
	// separately.
	int y1 = panel_row_min - 1 - rand_int(10);
	int y2 = panel_row_max + 1 + rand_int(10);
	int x1 = panel_col_min - 1 - rand_int(20);
	int x2 = panel_col_max + 1 + rand_int(20);

	// Kept off the outermost grids, so that the eight neighbours read below stay inside the level.
	if (y1 < 1) y1 = 1;
	if (y2 > cur_hgt - 2) y2 = cur_hgt - 2;
	if (x1 < 1) x1 = 1;
	if (x2 > cur_wid - 2) x2 = cur_wid - 2;

	for (int y = y1; y <= y2; y++) {
		for (int x = x1; x <= x2; x++) {
			cave_grid *c_ptr = &cave[y][x];
			// Walls are remembered only from an open grid beside them, so solid rock stays
			// unknown.
			if (is_wall(c_ptr)) continue;

			// Plain floor is left out; the map shows walls, doors and other features.
			if (!cave_plain_floor_grid(c_ptr)) c_ptr->info |= CAVE_MEMORISED;

			for (int i = 0; i < 8; i++) {
				cave_grid *n_ptr = &cave[y + ddy_ddd[i]][x + ddx_ddd[i]];
				if (is_wall(n_ptr)) n_ptr->info |= CAVE_MEMORISED;
			}
		}
	}

	p_ptr->redraw |= PR_MAP;
	p_ptr->window |= PW_OVERHEAD;
}

void wiz_lite(void)
{
	for (int i = 1; i < o_max; i++) {
		object_type *o_ptr = &o_list[i];
		if (!o_ptr->k_idx) continue;
		// What monsters carry stays hidden; the mimics' objects are the exception, marked in the
		// next loop.
		if (o_ptr->held_m_idx) continue;
		o_ptr->marked = TRUE;
	}

	for (int y = 1; y < cur_hgt - 1; y++) {
		for (int x = 1; x < cur_wid - 1; x++) {
			cave_grid *c_ptr = &cave[y][x];
			if (c_ptr->m_idx > 0 && c_ptr->m_idx < m_max) {
				const monster_type *m_ptr = &m_list[c_ptr->m_idx];
				if (m_ptr->r_idx > 0 && m_ptr->r_idx < max_r_idx &&
				    (race_info_idx(m_ptr->r_idx, m_ptr->ego)->flags9 & RF9_MIMIC) && m_ptr->hold_o_idx > 0 &&
				    m_ptr->hold_o_idx < o_max)
					o_list[m_ptr->hold_o_idx].marked = TRUE;
			}
		}
	}

	// Every grid next to an inner grid, which is every grid of a level of
	// three rows and columns or more, is lit and, unless plain floor,
	// remembered: once each.
	if (cur_hgt >= 3 && cur_wid >= 3) {
		// Plain floor is remembered too only if lit grids are to be kept and torch-lit ones are
		// not.
		bool remember_all = view_perma_grids && !view_torch_grids;
		for (int y = 0; y < cur_hgt; y++) {
			for (int x = 0; x < cur_wid; x++) {
				cave_grid *n_ptr = &cave[y][x];
				n_ptr->info |= CAVE_LIT;
				if (remember_all || !cave_plain_floor_grid(n_ptr)) n_ptr->info |= CAVE_MEMORISED;
			}
		}
	}

	p_ptr->update |= PU_MONSTERS;
	p_ptr->redraw |= PR_MAP;
	p_ptr->window |= PW_OVERHEAD;
}

void wiz_lite_extra(void)
{
	// Remembers plain floor as well, which wiz_lite may skip; the call then handles objects and
	// the redraw.
	for (int y = 0; y < cur_hgt; y++)
		for (int x = 0; x < cur_wid; x++) cave[y][x].info |= (CAVE_MEMORISED | CAVE_LIT);
	wiz_lite();
}

void wiz_dark(void)
{
	// Only the memory goes; the light of rooms stays.
	for (int y = 0; y < cur_hgt; y++)
		for (int x = 0; x < cur_wid; x++) cave[y][x].info &= ~CAVE_MEMORISED;

	for (int i = 1; i < o_max; i++) {
		object_type *o_ptr = &o_list[i];
		if (!o_ptr->k_idx) continue;
		if (o_ptr->held_m_idx) continue;
		o_ptr->marked = FALSE;
	}

	// The old view and light must be dropped as well as rebuilt: finish_spot_set passes over grids
	// that were in the old set, and those in sight would not be remembered again.
	p_ptr->update |= (PU_UN_VIEW | PU_UN_LITE | PU_VIEW | PU_LITE | PU_MONSTERS);
	p_ptr->redraw |= PR_MAP;
	p_ptr->window |= PW_OVERHEAD;
}
