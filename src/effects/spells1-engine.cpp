// The projection engine: paths (straight and along mana), the walk of a
// bolt or beam with its animation, the rings of the blast, and the stages
// that hand every affected grid to the terrain, object, monster and player
// handlers in that order.
#include "effects/spells1.h"

#include "core/z-rand.h"
#include "core/z-term.h"
#include "core/option.h"
#include "map/cave.h"
#include "monster/monster2.h"
#include "player/player.h"
#include "player/target.h"
#include "player/xtra1.h"

s16b project_m_n;
s16b project_m_y;
s16b project_m_x;

// A grid paths and bolts pass: open floor, or the monster-trap grid.
static bool project_open(int y, int x)
{
	const cave_grid *c_ptr = &cave[y][x];
	return cave_floor_grid(c_ptr) || c_ptr->feat == FEAT_MON_TRAP;
}

// The wall and monster tests that end a straight or diagonal path at the
// grid just added. The level's border always ends it, PROJECT_WALL or not.
static bool path_blocked(int y, int x, int flg)
{
	if (!project_open(y, x) && (!(flg & PROJECT_WALL) || !in_bounds_inner(y, x))) return TRUE;
	if ((flg & PROJECT_STOP) && cave[y][x].m_idx) return TRUE;
	return FALSE;
}

int yx_to_dir(int y, int x, int oy, int ox)
{
	static const int dirs[3][3] = { { 7, 8, 9 }, { 4, 5, 6 }, { 1, 2, 3 } };
	int dy = y - oy, dx = x - ox;
	if (dy < -1 || dy > 1 || dx < -1 || dx > 1) return 5;
	return dirs[dy + 1][dx + 1];
}

int invert_dir(int d)
{
	if (d < 1 || d > 9) return 5;
	return 10 - d;
}

int get_mana_path_dir(int y, int x, int oy, int ox, int dir, int mana)
{
	static const int orth[4] = { 8, 2, 4, 6 };
	int cand[4];
	int c = 0;

	for (int d : orth) {
		int ny = y + ddy[d], nx = x + ddx[d];
		if (!in_bounds_full(ny, nx)) continue;
		if (cave[ny][nx].mana == mana) cand[c++] = d;
	}

	int came = yx_to_dir(y, x, oy, ox);
	if (c == 2) {
		int back = invert_dir(came);
		if (cand[0] != back) return cand[0];
		if (cand[1] != back) return cand[1];
		return 5;
	}

	for (int i = 0; i < c; i++) {
		if (y + ddy[cand[i]] == oy && x + ddx[cand[i]] == ox) cand[i] = invert_dir(cand[i]);
	}
	for (int i = 0; i < c; i++) {
		if (cand[i] != dir) continue;
		int ny = y + ddy[dir], nx = x + ddx[dir];
		if (in_bounds_full(ny, nx) && cave[ny][nx].mana == mana) return dir;
	}
	if (c < 3) return 5;

	int pick = 5;
	for (int tries = 0; tries < 200; tries++) {
		pick = cand[Rand_div(c)];
		if (pick != 5 && pick != came) break;
	}
	return pick;
}

static int project_path_mana(u16b *gp, int range, int y1, int x1, int y2, int x2, int flg)
{
	int dir = yx_to_dir(y2, x2, y1, x1);
	int mana = cave[y1][x1].mana;
	int y = y1, x = x1, n = 0;
	int d = get_mana_path_dir(y1, x1, y1, x1, dir, mana);

	while (n < PROJECT_PATH_MAX) {
		int oy = y, ox = x;
		y += ddy[d];
		x += ddx[d];
		gp[n++] = GRID(y, x);
		if (n >= range + 10) break;
		if (!project_open(y, x)) break;
		if ((flg & PROJECT_STOP) && cave[y][x].m_idx) break;
		d = get_mana_path_dir(y, x, oy, ox, dir, mana);
		if (d == 5) break;
	}
	return n;
}

// A line that moves one step along the major axis each grid and one along
// the minor axis when the error term says so. (my, mx) are the major and
// minor coordinates' roles: row-major when rows_major.
static int project_path_line(u16b *gp, int range, int y1, int x1, int y2, int x2, int flg, bool rows_major)
{
	int ay = ABS(y2 - y1), ax = ABS(x2 - x1);
	int sy = (y2 < y1) ? -1 : 1, sx = (x2 < x1) ? -1 : 1;
	int half = ay * ax, full = half * 2;
	int minor = rows_major ? ax : ay;
	int frac = minor * minor, m = frac * 2;
	int y = y1, x = x1, n = 0, k = 0;

	if (rows_major)
		y += sy;
	else
		x += sx;
	gp[n++] = GRID(y, x);
	if (range <= 1 || (!(flg & PROJECT_THRU) && y == y2 && x == x2)) return n;

	while (n < PROJECT_PATH_MAX) {
		if (path_blocked(y, x, flg)) return n;
		if (m) {
			frac += m;
			if (frac >= half) {
				if (rows_major)
					x += sx;
				else
					y += sy;
				frac -= full;
				k++;
			}
		}
		if (rows_major)
			y += sy;
		else
			x += sx;
		gp[n++] = GRID(y, x);
		if (n + k / 2 >= range) return n;
		if (!(flg & PROJECT_THRU) && y == y2 && x == x2) return n;
	}
	return n;
}

static int project_path_diagonal(u16b *gp, int range, int y1, int x1, int y2, int x2, int flg)
{
	int sy = (y2 < y1) ? -1 : 1, sx = (x2 < x1) ? -1 : 1;
	int y = y1 + sy, x = x1 + sx, n = 0;

	gp[n++] = GRID(y, x);
	if (range <= 1) return n;
	while (n < PROJECT_PATH_MAX) {
		if (!(flg & PROJECT_THRU) && y == y2 && x == x2) return n;
		if (path_blocked(y, x, flg)) return n;
		y += sy;
		x += sx;
		gp[n++] = GRID(y, x);
		if (n + n / 2 >= range) break;
	}
	return n;
}

int project_path(u16b *gp, int range, int y1, int x1, int y2, int x2, int flg)
{
	if (y1 == y2 && x1 == x2) return 0;
	if (!in_bounds_full(y1, x1)) return 0;
	if (range > PROJECT_PATH_MAX - 10) range = PROJECT_PATH_MAX - 10;
	if (flg & PROJECT_MANA_PATH) return project_path_mana(gp, range, y1, x1, y2, x2, flg);

	int ay = ABS(y2 - y1), ax = ABS(x2 - x1);
	if (ay > ax) return project_path_line(gp, range, y1, x1, y2, x2, flg, TRUE);
	if (ax > ay) return project_path_line(gp, range, y1, x1, y2, x2, flg, FALSE);
	return project_path_diagonal(gp, range, y1, x1, y2, x2, flg);
}

// ---- project ----

namespace {

// One projection's working state: the affected grids in order and the ring
// table (entry t + 1 counts the grids once ring t is in).
struct blast_list {
	byte gy[PROJECT_GRIDS_MAX];
	byte gx[PROJECT_GRIDS_MAX];
	int n;
	int gm[PROJECT_RINGS];
	int rad;

	void add(int y, int x)
	{
		if (n >= PROJECT_GRIDS_MAX) return;
		gy[n] = (byte)y;
		gx[n] = (byte)x;
		n++;
	}
};

struct project_anim {
	bool on; // the player can see and the projection is not hidden
	int msec;
	bool drawn; // something was drawn so far

	void pause() const
	{
		Term_xtra(TERM_XTRA_DELAY, msec);
	}
};

bool grid_shown(int y, int x)
{
	return panel_contains(y, x) && (cave[y][x].info & CAVE_IN_VIEW);
}

void draw_pict(int y, int x, u16b p)
{
	print_rel((char)(p & 0xFF), (byte)(p >> 8), y, x);
}

// Walks the path; the last grid reached becomes the centre.
void project_walk(blast_list &bl, project_anim &anim, const u16b *path, int path_n, int y1, int x1, int rad, int typ,
    int flg, int *cy, int *cx)
{
	int oy = y1, ox = x1;
	*cy = y1;
	*cx = x1;

	for (int i = 0; i < path_n; i++) {
		int y = GRID_Y(path[i]), x = GRID_X(path[i]);

		// A ball bursts in front of a wall; a bolt or beam walks into it.
		if (!project_open(y, x) && rad > 0) break;
		if (flg & PROJECT_BEAM) bl.add(y, x);

		if (anim.on) {
			if (grid_shown(y, x)) {
				draw_pict(y, x, bolt_pict(oy, ox, y, x, typ));
				move_cursor_relative(y, x);
				if (fresh_before) Term_fresh();
				anim.pause();
				lite_spot(y, x);
				if (fresh_before) Term_fresh();
				if (flg & PROJECT_BEAM) draw_pict(y, x, bolt_pict(y, x, y, x, typ));
				anim.drawn = TRUE;
			} else if (anim.drawn) {
				anim.pause();
			}
		}
		oy = y;
		ox = x;
		*cy = y;
		*cx = x;
	}
}

// Adds the rings 0..rad around the centre.
void project_rings(blast_list &bl, int cy, int cx, int typ)
{
	for (int t = 0; t <= bl.rad; t++) {
		for (int y = cy - t; y <= cy + t; y++) {
			for (int x = cx - t; x <= cx + t; x++) {
				if (!in_bounds_inner(y, x)) continue;
				if (distance(cy, cx, y, x) != t) continue;
				if (typ == GF_DISINTEGRATE) {
					int feat = cave[y][x].feat;
					if (cave_valid_bold(y, x) && !(feat >= FEAT_PATTERN_START && feat <= FEAT_PATTERN_XTRA2)) {
						cave_set_feat(y, x, FEAT_FLOOR);
						p_ptr->update |= PU_VIEW | PU_LITE | PU_MONSTERS | PU_FLOW;
					}
				} else if (!los(cy, cx, y, x)) {
					continue;
				}
				bl.add(y, x);
			}
		}
		bl.gm[t + 1] = bl.n;
	}
}

void project_draw_blast(const blast_list &bl, project_anim &anim, int cy, int cx, int typ)
{
	bool drawn = FALSE;

	for (int t = 0; t <= bl.rad; t++) {
		for (int i = bl.gm[t]; i < bl.gm[t + 1]; i++) {
			int y = bl.gy[i], x = bl.gx[i];
			if (!grid_shown(y, x)) continue;
			drawn = TRUE;
			draw_pict(y, x, bolt_pict(y, x, y, x, typ));
		}
		move_cursor_relative(cy, cx);
		if (fresh_before) Term_fresh();
		if (anim.drawn || drawn) anim.pause();
	}
	if (!drawn) return;

	for (int i = 0; i < bl.n; i++) {
		int y = bl.gy[i], x = bl.gx[i];
		if (grid_shown(y, x)) lite_spot(y, x);
	}
	move_cursor_relative(cy, cx);
	if (fresh_before) Term_fresh();
}

// The ring of list entry i; beam grids count with ring 0.
int ring_of(const blast_list &bl, int i, int *t)
{
	while (*t < bl.rad && i >= bl.gm[*t + 1]) (*t)++;
	return *t;
}

bool project_stage_grids(const blast_list &bl, int who, int dam, int typ)
{
	bool notice = FALSE;
	int t = 0;
	for (int i = 0; i < bl.n; i++) {
		int r = ring_of(bl, i, &t);
		if (project_f(who, r, bl.gy[i], bl.gx[i], dam, typ)) notice = TRUE;
	}
	return notice;
}

bool project_stage_objects(const blast_list &bl, int who, int dam, int typ)
{
	bool notice = FALSE;
	int t = 0;
	for (int i = 0; i < bl.n; i++) {
		int r = ring_of(bl, i, &t);
		if (project_o(who, r, bl.gy[i], bl.gx[i], dam, typ)) notice = TRUE;
	}
	return notice;
}

bool project_stage_monsters(const blast_list &bl, int who, int dam, int typ)
{
	bool notice = FALSE;
	int t = 0;

	project_m_n = 0;
	project_m_y = 0;
	project_m_x = 0;
	for (int i = 0; i < bl.n; i++) {
		int r = ring_of(bl, i, &t);
		if (project_m(who, r, bl.gy[i], bl.gx[i], dam, typ)) notice = TRUE;
	}

	// A lone monster hit by a trap or the dungeon is the one the player
	// wants to read about.
	if (who < 0 && project_m_n == 1 && in_bounds_full(project_m_y, project_m_x)) {
		int m_idx = cave[project_m_y][project_m_x].m_idx;
		if (m_idx > 0 && m_idx < m_max && m_list[m_idx].r_idx && m_list[m_idx].ml) {
			monster_race_track(m_list[m_idx].r_idx, m_list[m_idx].ego);
			health_track(m_idx);
		}
	}
	return notice;
}

bool project_stage_player(const blast_list &bl, int who, int dam, int typ)
{
	bool notice = FALSE;
	int t = 0;
	for (int i = 0; i < bl.n; i++) {
		int r = ring_of(bl, i, &t);
		if (project_p(who, r, bl.gy[i], bl.gx[i], dam, typ, bl.rad)) notice = TRUE;
	}
	return notice;
}

// Where the projection starts; FALSE for a source that names no monster.
bool project_start(int who, int y, int x, int flg, int *y1, int *x1)
{
	if (flg & PROJECT_JUMP) {
		*y1 = y;
		*x1 = x;
	} else if (who > 0) {
		if (who >= m_max || !m_list[who].r_idx) return FALSE;
		*y1 = m_list[who].fy;
		*x1 = m_list[who].fx;
	} else if (who == WHO_DUNGEON || who == WHO_FEATURE) {
		*y1 = y;
		*x1 = x;
	} else {
		*y1 = py;
		*x1 = px;
	}
	return in_bounds_full(*y1, *x1);
}

} // namespace

bool project(int who, int rad, int y, int x, int dam, int typ, int flg)
{
	static u16b path[PROJECT_PATH_MAX];
	blast_list bl;
	project_anim anim;
	int y1, x1, cy, cx;

	if (who == WHO_PLAYER) {
		// A kind that only changes terrain or objects has no strength a
		// player reads.
		if (gf_info(typ)->acts & GF_ON_M) effect_probe_note(PROBE_POWER, dam);
		effect_probe_note(PROBE_RAD, rad);
	}
	effect_probe_hush hush;

	anim.msec = delay_factor * delay_factor * delay_factor;
	anim.on = !p_ptr->blind && !(flg & PROJECT_HIDE);
	anim.drawn = FALSE;

	if (!project_start(who, y, x, flg, &y1, &x1)) return FALSE;
	flg &= ~PROJECT_JUMP;
	if ((flg & PROJECT_THRU) && y1 == y && x1 == x) flg &= ~PROJECT_THRU;

	bl.n = 0;
	bl.gm[0] = 0;
	bl.rad = MIN(rad, PROJECT_RAD_MAX);
	if (flg & PROJECT_BEAM) bl.add(y1, x1);

	int path_n = 0;
	if (who != WHO_DUNGEON && who != WHO_FEATURE) path_n = project_path(path, MAX_RANGE, y1, x1, y, x, flg);

	handle_stuff();

	project_walk(bl, anim, path, path_n, y1, x1, rad, typ, flg, &cy, &cx);

	bl.gm[1] = bl.n;
	if ((flg & PROJECT_BEAM) && bl.n > 0) bl.n--;

	if (bl.rad >= 0)
		project_rings(bl, cy, cx, typ);
	else
		bl.rad = 0;

	if (!bl.n) return FALSE;

	if (anim.on) project_draw_blast(bl, anim, cy, cx, typ);

	bool notice = FALSE;
	if ((flg & PROJECT_GRID) && project_stage_grids(bl, who, dam, typ)) notice = TRUE;
	if (p_ptr->update) update_stuff();
	if ((flg & PROJECT_ITEM) && project_stage_objects(bl, who, dam, typ)) notice = TRUE;
	if (flg & PROJECT_KILL) {
		if (project_stage_monsters(bl, who, dam, typ)) notice = TRUE;
		if (project_stage_player(bl, who, dam, typ)) notice = TRUE;
	}
	return notice;
}
