// The level maker behind the developer tool, its tests and benchmarks:
// loads what generation reads, makes one level of any kind from a seed,
// checks it and writes it out as text.
#include "map/generate.h"

#include "core/z-rand.h"
#include "data/init2.h"
#include "data/limits.h"
#include "data/mapfile.h"
#include "data/levels.h"
#include "data/towns.h"
#include "game/dungeon.h"
#include "core/option.h"
#include "map/cave.h"
#include "map/wild.h"
#include "monster/monster2.h"
#include "object/object2.h"
#include "player/birth.h"
#include "player/player.h"
#include "town/bldg.h"

#include <cstring>

cptr const levelgen_kind_names[LEVELGEN_KINDS] = { "dungeon", "town", "wilderness", "overland", "special", "arena",
	"dungeon town" };

errr levelgen_init(cptr *what)
{
	*what = "misc.txt";
	if (init_misc()) return -1;

	const info_table *tables[] = { &f_info_table, &k_info_table, &a_info_table, &set_info_table, &e_info_table,
		&ra_info_table, &r_info_table, &re_info_table, &d_info_table, &st_info_table, &wf_info_table, &t_info_table,
		&v_info_table };
	for (const info_table *t : tables) {
		errr code = 0;
		*what = t->txt;
		info_result r = init_info_quiet(t, &code);
		if (r != INFO_FROM_CACHE && r != INFO_REBUILT && r != INFO_PARSED_ONLY) return -1;
	}
	init_sets_aux();
	*what = "arrays";
	if (init_other()) return -1;
	*what = "allocation tables";
	if (init_alloc()) return -1;
	*what = "the overland map";
	if (init_wilderness() || init_towns()) return -1;

	auto_scum = FALSE;
	*what = nullptr;
	return 0;
}

static bool boundary_permanent(void)
{
	for (int y = 0; y < cur_hgt; y++)
		for (int x = 0; x < cur_wid; x++)
			if ((y == 0 || x == 0 || y == cur_hgt - 1 || x == cur_wid - 1) &&
			    !(f_info[cave[y][x].feat].flags1 & FF1_PERMANENT))
				return FALSE;
	return TRUE;
}

// The areas of the overland map and the towns get their seeds from the
// request's seed, drawn aside from the main generator.
static void seed_world(u32b seed)
{
	Rand_quick = TRUE;
	Rand_value = seed;
	for (int y = 0; y < max_wild_y; y++) {
		for (int x = 0; x < max_wild_x; x++) {
			wild_map[y][x].seed = (u32b)Rand_div(0x10000000);
			wild_map[y][x].known = FALSE;
		}
	}
	for (int i = 1; i < max_towns; i++) town[i].seed = (u32b)Rand_div(0x10000000);
	Rand_quick = FALSE;
}

// The overland cell of a town: the first, by column and then by row, whose
// terrain leads into it.
static bool find_town(int t, int *wy, int *wx)
{
	int y = 0, x = 0;
	if (process_dungeon_file("w_info.txt", &y, &x, MAX_HGT, MAX_WID, TRUE)) return FALSE;
	for (x = 0; x < max_wild_x; x++) {
		for (y = 0; y < max_wild_y; y++) {
			int f = wild_map[y][x].feat;
			if (f >= 0 && f < max_wf_idx && wf_info[f].entrance == t) {
				*wy = y;
				*wx = x;
				return TRUE;
			}
		}
	}
	return FALSE;
}

// Where the request puts the player, and what it asks of the world.
static bool place_request(const levelgen_request *req)
{
	bool surface = (req->kind == LEVELGEN_TOWN || req->kind == LEVELGEN_WILD || req->kind == LEVELGEN_OVERLAND);
	int dungeon = surface ? 0 : req->dungeon;
	if (dungeon < 0 || dungeon >= max_d_idx || !d_info || (!surface && !d_info[dungeon].name)) return FALSE;

	dungeon_type = (byte)dungeon;
	dun_level = (s16b)(surface || req->kind == LEVELGEN_ARENA ? 0 : req->depth);
	old_dun_level = (s16b)(dun_level - 1);
	p_ptr->inside_quest = 0;
	p_ptr->in_arena = (req->kind == LEVELGEN_ARENA);
	p_ptr->arena_wins = (s16b)(req->seed % ARENA_MONSTERS);
	p_ptr->wild_mode = p_ptr->old_wild_mode = (req->kind == LEVELGEN_OVERLAND);
	p_ptr->oldpy = p_ptr->oldpx = 0;
	p_ptr->town_num = 0;
	p_ptr->wilderness_y = req->wy;
	p_ptr->wilderness_x = req->wx;
	generate_encounter = FALSE;
	if (req->kind == LEVELGEN_TOWN) {
		int wy, wx;
		if (!find_town(req->town, &wy, &wx)) return FALSE;
		p_ptr->wilderness_y = wy;
		p_ptr->wilderness_x = wx;
	}
	if (surface && (p_ptr->wilderness_y < 0 || p_ptr->wilderness_y >= max_wild_y || p_ptr->wilderness_x < 0 || p_ptr->wilderness_x >= max_wild_x))
		return FALSE;

	// A special level not yet built, so that it is built now.
	if (req->kind == LEVELGEN_SPECIAL) {
		int lev = dun_level - d_info[dungeon].mindepth;
		if (lev >= 0 && lev < MAX_SPECIAL_DEPTH) special_lvl[lev][dungeon] = 0;
	}
	return TRUE;
}

// A fresh world: no objects or companions left from the last level, every
// artifact still to be found.
static void fresh_world(void)
{
	wipe_o_list();
	std::memset((void *)km_list, 0, sizeof(monster_type) * max_m_idx);
	forget_made_artifacts();
	reset_race_numbers();
	// The kind table filters by those marks: draw it up again.
	alloc_kind_table_valid = FALSE;
}

bool levelgen_make_kind(const levelgen_request *req, levelgen_result *res)
{
	*res = levelgen_result{};
	if (req->kind < 0 || req->kind >= LEVELGEN_KINDS || !d_info || !wild_map || !town) return FALSE;
	if (!place_request(req)) return FALSE;

	fresh_world();
	seed_world(req->seed);
	Rand_place = 0;
	Rand_state_init(req->seed);
	Rand_quick = FALSE;
	seed_dungeon = req->kept_seed;
	// The last level was left long enough ago for a feeling.
	old_turn = turn - 1000;

	// A dungeon town at the depth asked for, for this level only.
	dungeon_kind *d_ptr = &d_info[dungeon_type];
	s16b kept_idx[MAX_DUNGEON_TOWNS], kept_level[MAX_DUNGEON_TOWNS];
	std::memcpy(kept_idx, d_ptr->t_idx, sizeof(kept_idx));
	std::memcpy(kept_level, d_ptr->t_level, sizeof(kept_level));
	if (req->kind == LEVELGEN_DUNGEON_TOWN) {
		if (max_real_towns + 1 >= max_towns) return FALSE;
		std::memset(d_ptr->t_idx, 0, sizeof(kept_idx));
		std::memset(d_ptr->t_level, 0, sizeof(kept_level));
		d_ptr->t_idx[0] = (s16b)(max_real_towns + 1);
		d_ptr->t_level[0] = dun_level;
	}

	int attempts = generate_cave();

	std::memcpy(d_ptr->t_idx, kept_idx, sizeof(kept_idx));
	std::memcpy(d_ptr->t_level, kept_level, sizeof(kept_level));

	res->made = attempts >= 0;
	res->attempts = res->made ? attempts : gen_max_attempts;
	res->kind = level_kind;
	if (req->no_census) return res->made;
	level_reach_of(&res->reach);
	res->way_on = level_way_on(&res->reach, level_kind);
	res->boundary_ok = (level_kind == LEVEL_KIND_OVERLAND) || boundary_permanent();
	return res->made;
}

bool levelgen_make(int dungeon, int depth, u32b seed, u32b kept_seed, levelgen_result *res)
{
	levelgen_request req{};
	req.kind = LEVELGEN_DUNGEON;
	req.dungeon = dungeon;
	req.depth = depth;
	req.seed = seed;
	req.kept_seed = kept_seed;
	return levelgen_make_kind(&req, res);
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

bool levelgen_report_kind(FILE *fp, const levelgen_request *req)
{
	levelgen_result res;
	bool ok = levelgen_make_kind(req, &res);
	static char text[MAX_HGT_TEXT];
	levelgen_text(text, sizeof(text));
	fputs(text, fp);
	if (req->kind == LEVELGEN_DUNGEON)
		fprintf(fp, "dungeon %d level %d seed %lu: ", req->dungeon, req->depth, (unsigned long)req->seed);
	else
		fprintf(fp, "%s: dungeon %d level %d overland row %d column %d seed %lu: ", levelgen_kind_names[req->kind],
		    dungeon_type, dun_level, p_ptr->wilderness_y, p_ptr->wilderness_x, (unsigned long)req->seed);
	fprintf(fp, "%s after %d rejected; %d up, %d down, %d unreachable stairs; %d of %d open grids reachable\n",
	    ok ? "made" : "FAILED", res.attempts, res.reach.up, res.reach.down, res.reach.stairs_unreached,
	    res.reach.open_reached, res.reach.open);
	for (int i = 0; i < res.reach.stairs_unreached && i < LEVEL_REACH_SHOWN; i++)
		fprintf(fp, "unreachable staircase at row %d column %d\n", res.reach.unreached[i].y, res.reach.unreached[i].x);
	if (ok && !res.way_on) fprintf(fp, "no reachable way on\n");
	return ok;
}

bool levelgen_report(FILE *fp, int dungeon, int depth, unsigned long seed, u32b kept_seed)
{
	levelgen_request req{};
	req.kind = LEVELGEN_DUNGEON;
	req.dungeon = dungeon;
	req.depth = depth;
	req.seed = (u32b)seed;
	req.kept_seed = kept_seed;
	return levelgen_report_kind(fp, &req);
}
