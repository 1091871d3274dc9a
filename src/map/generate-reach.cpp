// Where the player can walk from his grid on a freshly made level: which
// staircases, exits and edges he can get to. The generation entry rejects an
// ordinary level on which he can reach no way up and no way down; the level
// tool counts the rest.
#include "map/generate.h"

#include "data/init2.h"
#include "map/cave.h"
#include "player/player.h"

// Doors open, rubble clears and secret doors are found; walls of any kind
// stop the player.
static bool walkable_feat(int feat)
{
	if (feat == FEAT_SECRET) return TRUE;
	return !(f_info[feat].flags1 & FF1_WALL);
}

static bool is_way_up(int feat)
{
	return feat == FEAT_LESS || feat == FEAT_SHAFT_UP || feat == FEAT_WAY_LESS;
}

static bool is_way_down(int feat)
{
	return feat == FEAT_MORE || feat == FEAT_SHAFT_DOWN || feat == FEAT_WAY_MORE;
}

// The grids the flood has reached, and its work list.
static bool reached[MAX_HGT][MAX_WID];
static coord pending[MAX_HGT * MAX_WID];

static void flood_from_player(void)
{
	for (auto &row : reached)
		for (bool &b : row) b = FALSE;
	if (!in_bounds_full(py, px)) return;

	int n = 0;
	pending[n++] = { (byte)py, (byte)px };
	reached[py][px] = TRUE;
	while (n > 0) {
		coord c = pending[--n];
		// A gate takes the player to its partner.
		const cave_grid *g = &cave[c.y][c.x];
		if (g->feat == FEAT_BETWEEN) {
			int ty = (g->special >> 8) & 0xFF, tx = g->special & 0xFF;
			if (in_bounds_full(ty, tx) && !reached[ty][tx]) {
				reached[ty][tx] = TRUE;
				pending[n++] = { (byte)ty, (byte)tx };
			}
		}
		for (int dy = -1; dy <= 1; dy++) {
			for (int dx = -1; dx <= 1; dx++) {
				int y = c.y + dy, x = c.x + dx;
				if (!in_bounds_full(y, x) || reached[y][x] || !walkable_feat(cave[y][x].feat)) continue;
				reached[y][x] = TRUE;
				pending[n++] = { (byte)y, (byte)x };
			}
		}
	}
}

// An inner grid next to the outer ring that the player stands on or can
// reach, beside a ring grid that looks like land he could walk into.
static bool edge_reached(void)
{
	for (int y = 1; y < cur_hgt - 1; y++) {
		for (int x = 1; x < cur_wid - 1; x++) {
			if (!reached[y][x] || (y > 1 && y < cur_hgt - 2 && x > 1 && x < cur_wid - 2)) continue;
			for (int dy = -1; dy <= 1; dy++) {
				for (int dx = -1; dx <= 1; dx++) {
					int ry = y + dy, rx = x + dx;
					if (in_bounds_inner(ry, rx) || !in_bounds_full(ry, rx)) continue;
					const cave_grid *g = &cave[ry][rx];
					if (walkable_feat(g->mimic ? g->mimic : g->feat)) return TRUE;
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
	flood_from_player();

	for (int y = 0; y < cur_hgt; y++) {
		for (int x = 0; x < cur_wid; x++) {
			const cave_grid *g = &cave[y][x];
			bool up = is_way_up(g->feat), down = is_way_down(g->feat);
			if (up) r->up++;
			if (down) r->down++;
			if (up && reached[y][x]) r->up_reached++;
			if (down && reached[y][x]) r->down_reached++;
			if ((up || down) && !reached[y][x]) {
				if (r->stairs_unreached < LEVEL_REACH_SHOWN) r->unreached[r->stairs_unreached] = { (byte)y, (byte)x };
				r->stairs_unreached++;
				if (g->info & CAVE_VAULT) r->stairs_unreached_vault++;
			}
			if ((g->feat == FEAT_SHOP || g->feat == FEAT_QUEST_EXIT) && reached[y][x]) r->exits_reached++;
			if (cave_floor_grid(g)) {
				r->open++;
				if (reached[y][x]) r->open_reached++;
			}
		}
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
