// The level maker behind the developer tool, its tests and benchmarks:
// loads what generation reads, makes one level from a seed, checks it and
// writes it out as text.
#include "map/generate.h"

#include "core/z-rand.h"
#include "data/init2.h"
#include "data/limits.h"
#include "game/options.h"
#include "map/cave.h"
#include "object/object2.h"
#include "player/birth.h"
#include "player/player.h"

#include <vector>

errr levelgen_init(cptr *what)
{
	*what = "misc.txt";
	if (init_misc()) return -1;

	const info_table *tables[] = { &f_info_table, &k_info_table, &a_info_table, &set_info_table,
		&e_info_table, &ra_info_table, &r_info_table, &re_info_table,
		&d_info_table, &t_info_table };
	for (const info_table *t : tables) {
		errr code = 0;
		*what = t->txt;
		info_result r = init_info_quiet(t, &code);
		if (r != INFO_FROM_CACHE && r != INFO_REBUILT && r != INFO_PARSED_ONLY) return -1;
	}
	*what = v_info_table.txt;
	{
		errr code = 0;
		info_result r = init_info_quiet(&v_info_table, &code);
		if (r != INFO_FROM_CACHE && r != INFO_REBUILT && r != INFO_PARSED_ONLY) return -1;
	}
	init_sets_aux();
	*what = "arrays";
	if (init_other()) return -1;
	*what = "allocation tables";
	if (init_alloc()) return -1;

	auto_scum = FALSE;
	*what = nullptr;
	return 0;
}

// Whether the player can walk over a grid (doors open, rubble clears,
// secret doors are found; walls of any kind stop).
static bool walkable(int y, int x)
{
	int feat = cave[y][x].feat;
	if (feat == FEAT_SECRET) return TRUE;
	return !(f_info[feat].flags1 & FF1_WALL);
}

static void check_level(levelgen_result *res)
{
	res->up = res->down = res->stairs_unreached = res->stairs_unreached_vault = 0;
	res->open = res->open_reached = 0;

	res->boundary_ok = TRUE;
	for (int y = 0; y < cur_hgt; y++)
		for (int x = 0; x < cur_wid; x++)
			if ((y == 0 || x == 0 || y == cur_hgt - 1 || x == cur_wid - 1) &&
			    !(f_info[cave[y][x].feat].flags1 & FF1_PERMANENT))
				res->boundary_ok = FALSE;

	res->player_ok = in_bounds_inner(py, px);
	if (!res->player_ok) return;

	static bool seen[MAX_HGT][MAX_WID];
	for (auto &row : seen)
		for (bool &b : row) b = FALSE;
	std::vector<coord> stack;
	stack.push_back({ (byte)py, (byte)px });
	seen[py][px] = TRUE;
	while (!stack.empty()) {
		coord c = stack.back();
		stack.pop_back();
		// A gate takes the player to its partner.
		const cave_grid *g = &cave[c.y][c.x];
		if (g->feat == FEAT_BETWEEN) {
			int ty = (g->special >> 8) & 0xFF, tx = g->special & 0xFF;
			if (in_bounds_full(ty, tx) && !seen[ty][tx]) {
				seen[ty][tx] = TRUE;
				stack.push_back({ (byte)ty, (byte)tx });
			}
		}
		for (int dy = -1; dy <= 1; dy++) {
			for (int dx = -1; dx <= 1; dx++) {
				int y = c.y + dy, x = c.x + dx;
				if (!in_bounds_full(y, x) || seen[y][x] || !walkable(y, x)) continue;
				seen[y][x] = TRUE;
				stack.push_back({ (byte)y, (byte)x });
			}
		}
	}

	for (int y = 0; y < cur_hgt; y++) {
		for (int x = 0; x < cur_wid; x++) {
			int feat = cave[y][x].feat;
			bool up = (feat == FEAT_LESS || feat == FEAT_SHAFT_UP || feat == FEAT_WAY_LESS);
			bool down = (feat == FEAT_MORE || feat == FEAT_SHAFT_DOWN || feat == FEAT_WAY_MORE);
			if (up) res->up++;
			if (down) res->down++;
			if ((up || down) && !seen[y][x]) {
				if (res->stairs_unreached < LEVELGEN_SHOWN) res->unreached[res->stairs_unreached] = { (byte)y, (byte)x };
				res->stairs_unreached++;
				if (cave[y][x].info & CAVE_VAULT) res->stairs_unreached_vault++;
			}
			if (cave_floor_grid(&cave[y][x])) {
				res->open++;
				if (seen[y][x]) res->open_reached++;
			}
		}
	}
}

bool levelgen_make(int dungeon, int depth, u32b seed, u32b kept_seed, levelgen_result *res)
{
	*res = levelgen_result{};
	if (dungeon < 0 || dungeon >= max_d_idx || !d_info) return FALSE;

	dungeon_type = (byte)dungeon;
	dun_level = (s16b)depth;
	old_dun_level = (s16b)(depth - 1);
	p_ptr->inside_quest = 0;
	p_ptr->in_arena = 0;

	// The main generator's whole state comes from the seed.
	// A fresh world: no objects left from the last level, every artifact
	// still to be found.
	wipe_o_list();
	for (int i = 0; i < max_a_idx; i++) a_info[i].cur_num = 0;
	for (int i = 0; i < max_k_idx; i++) k_info[i].artifact = FALSE;
	for (int i = 0; i < MAX_RANDARTS; i++) random_artifacts[i].generated = FALSE;
	// The kind table filters by those marks: draw it up again.
	alloc_kind_table_valid = FALSE;

	Rand_place = 0;
	Rand_state_init(seed);
	Rand_quick = FALSE;
	seed_dungeon = kept_seed;

	int attempts = generate_cave();
	res->made = attempts >= 0;
	res->attempts = res->made ? attempts : gen_max_attempts;
	check_level(res);
	return res->made;
}

size_t levelgen_text(char *buf, size_t max)
{
	size_t n = 0;
	if (!max) return 0;
	for (int y = 0; y < cur_hgt; y++) {
		for (int x = 0; x < cur_wid && n + 2 < max; x++) {
			char c = f_info[cave[y][x].feat].d_char;
			if (y == py && x == px) c = '@';
			buf[n++] = c ? c : ' ';
		}
		if (n + 1 < max) buf[n++] = '\n';
	}
	buf[n] = '\0';
	return n;
}

bool levelgen_report(FILE *fp, int dungeon, int depth, unsigned long seed, u32b kept_seed)
{
	levelgen_result res;
	bool ok = levelgen_make(dungeon, depth, (u32b)seed, kept_seed, &res);
	static char text[MAX_HGT_TEXT];
	levelgen_text(text, sizeof(text));
	fputs(text, fp);
	fprintf(fp,
	    "dungeon %d level %d seed %lu: %s after %d rejected; %d up, %d down, %d unreachable stairs; "
	    "%d of %d open grids reachable\n",
	    dungeon, depth, seed, ok ? "made" : "FAILED", res.attempts, res.up, res.down, res.stairs_unreached,
	    res.open_reached, res.open);
	for (int i = 0; i < res.stairs_unreached && i < LEVELGEN_SHOWN; i++)
		fprintf(fp, "unreachable staircase at row %d column %d\n", res.unreached[i].y, res.unreached[i].x);
	return ok;
}
