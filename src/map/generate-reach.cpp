// Where the player can walk from his grid on a freshly made level: which
// staircases, exits and edges he can get to. The generation entry rejects an
// ordinary level on which he can reach no way up and no way down; the level
// tool counts the rest.
#include "map/generate.h"

#include "data/init2.h"
#include "data/limits.h"
#include "map/cave.h"
#include "player/player.h"

// What the reach looks at in a grid's feature, worked out once per feature:
// doors open, rubble clears and secret doors are found, walls of any kind
// stop the player.
enum {
	GRID_WALK = 0x01,
	GRID_UP = 0x02,
	GRID_DOWN = 0x04,
	GRID_EXIT = 0x08,
	GRID_OPEN = 0x10,
	GRID_GATE = 0x20,
	GRID_REACHED = 0x80,
};

static byte feat_class[256];

static void classify_feats(void)
{
	for (int f = 0; f < 256; f++) {
		byte c = 0;
		if (f < max_f_idx) {
			u32b f1 = f_info[f].flags1;
			if (f == FEAT_SECRET || !(f1 & FF1_WALL)) c |= GRID_WALK;
			if ((f1 & FF1_FLOOR) && f != FEAT_MON_TRAP) c |= GRID_OPEN;
		}
		if (f == FEAT_LESS || f == FEAT_SHAFT_UP || f == FEAT_WAY_LESS) c |= GRID_UP;
		if (f == FEAT_MORE || f == FEAT_SHAFT_DOWN || f == FEAT_WAY_MORE) c |= GRID_DOWN;
		if (f == FEAT_SHOP || f == FEAT_QUEST_EXIT) c |= GRID_EXIT;
		if (f == FEAT_BETWEEN) c |= GRID_GATE;
		feat_class[f] = c;
	}
}

// Each grid's class, with the mark of the grids the flood has reached, and
// the flood's work list; the open grids it reached, counted as it marks them;
// the grids of staircases and exits, row by row, looked at once it is over.
static byte grid_class[MAX_HGT][MAX_WID];
static coord pending[MAX_HGT * MAX_WID];
static int pending_n;
static int open_marked;
static coord ways[MAX_HGT * MAX_WID];
static int ways_n;

static inline bool open_to_flood(byte c)
{
	return (c & (GRID_WALK | GRID_REACHED)) == GRID_WALK;
}

static inline void flood_mark(byte *c)
{
	open_marked += (*c & GRID_OPEN) != 0;
	*c |= GRID_REACHED;
}

static inline void flood_push(int y, int x)
{
	flood_mark(&grid_class[y][x]);
	pending[pending_n++] = { (byte)y, (byte)x };
}

// Marks the first grid of every run of open grids in row y between x0 and
// x1 as the start of a run still to be walked.
static void flood_row(int y, int x0, int x1)
{
	const byte *row = grid_class[y];
	bool in_run = FALSE;
	for (int x = x0; x <= x1; x++) {
		bool open = open_to_flood(row[x]);
		if (open && !in_run) flood_push(y, x);
		in_run = open;
	}
}

// The flood goes along rows: from each grid taken, the run of open grids
// it stands in, then the runs beside that run in the rows above and below,
// whose first grids are taken in turn. The grids reached are those an
// eight-way walk from the player reaches.
static void flood_from_player(level_reach *r)
{
	int open = 0;
	ways_n = 0;
	for (int y = 0; y < cur_hgt; y++) {
		const cave_grid *row = cave[y];
		byte *out = grid_class[y];
		for (int x = 0; x < cur_wid; x++) {
			byte c = feat_class[row[x].feat];
			out[x] = c;
			open += (c & GRID_OPEN) != 0;
			if (c & (GRID_UP | GRID_DOWN | GRID_EXIT)) ways[ways_n++] = { (byte)y, (byte)x };
		}
	}
	r->open = open;
	open_marked = 0;
	if (!in_bounds_full(py, px)) return;

	pending_n = 0;
	flood_push(py, px);
	while (pending_n > 0) {
		coord c = pending[--pending_n];
		byte *row = grid_class[c.y];
		int xl = c.x, xr = c.x;
		while (xl > 0 && open_to_flood(row[xl - 1])) flood_mark(&row[--xl]);
		while (xr < cur_wid - 1 && open_to_flood(row[xr + 1])) flood_mark(&row[++xr]);
		// A gate takes the player to its partner.
		for (int x = xl; x <= xr; x++) {
			if (!(row[x] & GRID_GATE)) continue;
			const cave_grid *g = &cave[c.y][x];
			int ty = (g->special >> 8) & 0xFF, tx = g->special & 0xFF;
			if (in_bounds_full(ty, tx) && !(grid_class[ty][tx] & GRID_REACHED)) flood_push(ty, tx);
		}
		int x0 = MAX(xl - 1, 0), x1 = MIN(xr + 1, cur_wid - 1);
		if (c.y > 0) flood_row(c.y - 1, x0, x1);
		if (c.y < cur_hgt - 1) flood_row(c.y + 1, x0, x1);
	}
}

// An inner grid next to the outer ring that the player stands on or can
// reach, beside a ring grid that looks like land he could walk into.
static bool edge_reached(void)
{
	for (int y = 1; y < cur_hgt - 1; y++) {
		bool whole_row = (y == 1 || y == cur_hgt - 2);
		int step = whole_row ? 1 : MAX(cur_wid - 3, 1);
		for (int x = 1; x < cur_wid - 1; x += step) {
			if (!(grid_class[y][x] & GRID_REACHED)) continue;
			for (int dy = -1; dy <= 1; dy++) {
				for (int dx = -1; dx <= 1; dx++) {
					int ry = y + dy, rx = x + dx;
					if (in_bounds_inner(ry, rx) || !in_bounds_full(ry, rx)) continue;
					const cave_grid *g = &cave[ry][rx];
					if (feat_class[g->mimic ? g->mimic : g->feat] & GRID_WALK) return TRUE;
				}
			}
		}
	}
	return FALSE;
}

void level_reach_of(level_reach *r)
{
	*r = level_reach{};
	r->player_ok = in_bounds_inner(py, px);
	classify_feats();
	flood_from_player(r);
	r->open_reached = open_marked;

	for (int i = 0; i < ways_n; i++) {
		int y = ways[i].y, x = ways[i].x;
		byte c = grid_class[y][x];
		bool reached = (c & GRID_REACHED) != 0;
		if (c & GRID_UP) r->up++;
		if (c & GRID_DOWN) r->down++;
		if ((c & GRID_UP) && reached) r->up_reached++;
		if ((c & GRID_DOWN) && reached) r->down_reached++;
		if ((c & (GRID_UP | GRID_DOWN)) && !reached) {
			if (r->stairs_unreached < LEVEL_REACH_SHOWN) r->unreached[r->stairs_unreached] = { (byte)y, (byte)x };
			r->stairs_unreached++;
			if (cave[y][x].info & CAVE_VAULT) r->stairs_unreached_vault++;
		}
		if ((c & GRID_EXIT) && reached) r->exits_reached++;
	}
	r->edge_reached = edge_reached();
}

bool dungeon_wants_ways(void)
{
	const dungeon_kind *d_ptr = &d_info[dungeon_type];
	u32b f1 = d_ptr->flags1;
	bool down = dun_level < d_ptr->maxdepth || (dun_level == d_ptr->maxdepth && (f1 & DF1_FORCE_DOWN));
	bool up = dun_level > d_ptr->mindepth || (dun_level == d_ptr->mindepth && !(f1 & DF1_NO_UP));
	return up || down;
}

bool level_way_on(const level_reach *r, int kind)
{
	switch (kind) {
	case LEVEL_KIND_OVERLAND:
		// Any grid of the overland map leads down into its area.
		return TRUE;
	case LEVEL_KIND_SURFACE:
		return r->edge_reached || r->up_reached || r->down_reached;
	case LEVEL_KIND_ARENA:
	case LEVEL_KIND_QUEST:
		return r->exits_reached || r->up_reached || r->down_reached;
	default:
		if (r->up_reached || r->down_reached) return TRUE;
		return !r->up && !r->down && !dungeon_wants_ways();
	}
}
