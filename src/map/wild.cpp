// Wilderness areas, the overland map and travel between them.
//
// An area's terrain comes from a height field drawn with the quick
// generator seeded by its cell, so walking back into an area shows the same
// land; the monsters are drawn anew from the main generator.
#include "map/wild.h"

#include "core/hooks.h"
#include "core/message.h"
#include "core/z-rand.h"
#include "data/init2.h"
#include "data/limits.h"
#include "data/mapfile.h"
#include "data/towns.h"
#include "core/option.h"
#include "game/dungeon.h"
#include "map/generate.h"
#include "monster/monster2.h"
#include "object/make.h"
#include "persist/loadsave.h"
#include "player/player.h"
#include "town/quest.h"

border_type border;
bool ambush_flag;

// The inner rectangle an area's terrain covers.
#define AREA_BOTTOM (MAX_HGT - 2)
#define AREA_RIGHT (MAX_WID - 2)

// Heights run from 0 to this; each picks a feature of the terrain's table.
#define AREA_HEIGHT_MAX (MAX_WILD_TERRAIN - 1)

// Turns in a day, and the first turn of the night within it.
#define DAY_TURNS 115200L
#define NIGHT_START 57600L

bool surface_daylight(void)
{
	return (turn % DAY_TURNS) < NIGHT_START;
}

// An overland position taken to the nearest cell of the map (neighbours
// beyond its edge, a damaged position).
static void clamp_cell(int *y, int *x)
{
	if (*y >= max_wild_y) *y = max_wild_y - 1;
	if (*y < 0) *y = 0;
	if (*x >= max_wild_x) *x = max_wild_x - 1;
	if (*x < 0) *x = 0;
}

static wilderness_cell *wild_cell(int y, int x)
{
	clamp_cell(&y, &x);
	return &wild_map[y][x];
}

static const wilderness_terrain *cell_terrain(const wilderness_cell *w_ptr)
{
	int f = w_ptr->feat;
	if (f < 0 || f >= max_wf_idx) f = 0;
	return &wf_info[f];
}

const wilderness_terrain *player_overland_terrain(void)
{
	if (dun_level || !wild_map || !wf_info) return nullptr;
	int y = p_ptr->wild_mode ? py : p_ptr->wilderness_y, x = p_ptr->wild_mode ? px : p_ptr->wilderness_x;
	if (y < 0 || y >= max_wild_y || x < 0 || x >= max_wild_x) return nullptr;
	int f = wild_map[y][x].feat;
	return f >= 0 && f < max_wf_idx ? &wf_info[f] : nullptr;
}

// What an area leads into: its terrain's entrance, else the cell's own.
static int cell_entrance(const wilderness_cell *w_ptr)
{
	int e = cell_terrain(w_ptr)->entrance;
	return e ? e : w_ptr->entrance;
}

static byte terrain_of(const wilderness_terrain *wf, int height)
{
	if (height > AREA_HEIGHT_MAX) height = AREA_HEIGHT_MAX;
	return wf->terrain[height];
}

// The town map of town_num over the whole level.
static void draw_town_map(void)
{
	int y = 0, x = 0;
	init_flags = INIT_CREATE_DUNGEON;
	(void)process_dungeon_file("t_info.txt", &y, &x, cur_hgt, cur_wid, TRUE);
}

// Where the staircase into a dungeon lies in an area: drawn from the cell's
// seed over the whole area, so it is the same grid at every visit.
static bool entrance_grid(const wilderness_cell *w_ptr, int *y, int *x)
{
	if (cell_entrance(w_ptr) < 1000) return FALSE;
	Rand_quick = TRUE;
	Rand_value = w_ptr->seed;
	*y = 6 + Rand_div(MAX_HGT - 11);
	*x = 6 + Rand_div(MAX_WID - 11);
	Rand_quick = FALSE;
	return TRUE;
}

bool area_entrance_grid(int wy, int wx, int *y, int *x)
{
	if (!wild_map) return FALSE;
	return entrance_grid(wild_cell(wy, wx), y, x);
}

// The staircase of an area that leads into a dungeon.
static void place_area_entrance(const wilderness_cell *w_ptr)
{
	int y, x;
	if (!entrance_grid(w_ptr, &y, &x)) return;
	cave_grid *c_ptr = &cave[y][x];
	c_ptr->feat = FEAT_MORE;
	c_ptr->special = (s16b)(cell_entrance(w_ptr) - 1000);
	c_ptr->info |= (CAVE_MEMORISED | CAVE_LIT);
}

// Open floor grids inside the area; the middle becomes a felled tree when
// there are none, so that something stands to be walked on.
static int count_area_floor(void)
{
	int n = 0;
	for (int y = 1; y < cur_hgt - 1; y++)
		for (int x = 1; x < cur_wid - 1; x++) n += cave_floor_grid(&cave[y][x]);
	if (n) return n;
	cave_grid *c_ptr = &cave[cur_hgt / 2][cur_wid / 2];
	c_ptr->feat = FEAT_FELLED_TREE;
	c_ptr->special = 0;
	return 1;
}

// The terrain of an area: heights drawn from its seed, turned into its
// features, and its roads. A corner area draws only its four corner grids;
// with an edge, only that edge of the heights is worked out and the rest of
// the grid holds nothing worth reading.
static void area_terrain(const wilderness_cell *w_ptr, bool corner, int edge)
{
	const wilderness_terrain *wf = cell_terrain(w_ptr);

	Rand_quick = TRUE;
	Rand_value = w_ptr->seed;

	if (!corner)
		for (int yy = 0; yy < MAX_HGT; yy++)
			for (int xx = 0; xx < MAX_WID; xx++) cave[yy][xx].feat = FEAT_QUEST_EXIT;

	cave[1][1].feat = (byte)Rand_div(MAX_WILD_TERRAIN);
	cave[AREA_BOTTOM][1].feat = (byte)Rand_div(MAX_WILD_TERRAIN);
	cave[1][AREA_RIGHT].feat = (byte)Rand_div(MAX_WILD_TERRAIN);
	cave[AREA_BOTTOM][AREA_RIGHT].feat = (byte)Rand_div(MAX_WILD_TERRAIN);

	if (!corner && edge < 0) plasma_recursive(1, 1, AREA_RIGHT, AREA_BOTTOM, AREA_HEIGHT_MAX, 1);
	if (!corner && edge >= 0) plasma_edge(1, 1, AREA_RIGHT, AREA_BOTTOM, edge, AREA_HEIGHT_MAX, 1);

	Rand_quick = FALSE;

	if (corner) {
		// Only the corner grids hold heights; the rest still holds the
		// last area's features, which nothing reads.
		static const int rows[2] = { 1, AREA_BOTTOM }, cols[2] = { 1, AREA_RIGHT };
		for (int yy : rows)
			for (int xx : cols) cave[yy][xx].feat = terrain_of(wf, cave[yy][xx].feat);
		return;
	}
	for (int yy = 1; yy <= AREA_BOTTOM; yy++)
		for (int xx = 1; xx <= AREA_RIGHT; xx++) cave[yy][xx].feat = terrain_of(wf, cave[yy][xx].feat);
}

// Roads from the middle of the area to the sides its terrain names.
static void area_roads(const wilderness_cell *w_ptr)
{
	const wilderness_terrain *wf = cell_terrain(w_ptr);
	int mid_y = MAX_HGT / 2, mid_x = MAX_WID / 2;
	if (wf->road & 1)
		for (int yy = 1; yy < mid_y; yy++) cave[yy][mid_x].feat = FEAT_FLOOR;
	if (wf->road & 2)
		for (int yy = mid_y; yy <= AREA_BOTTOM; yy++) cave[yy][mid_x].feat = FEAT_FLOOR;
	if (wf->road & 4)
		for (int xx = mid_x; xx <= AREA_RIGHT; xx++) cave[mid_y][xx].feat = FEAT_FLOOR;
	if (wf->road & 8)
		for (int xx = 1; xx < mid_x; xx++) cave[mid_y][xx].feat = FEAT_FLOOR;
}

int generate_area(int y, int x, bool corner)
{
	wilderness_cell *w_ptr = wild_cell(y, x);
	const wilderness_terrain *wf = cell_terrain(w_ptr);

	p_ptr->town_num = (s16b)cell_entrance(w_ptr);
	if (!p_ptr->oldpx) p_ptr->oldpx = MAX_WID / 2;
	if (!p_ptr->oldpy) p_ptr->oldpy = MAX_HGT / 2;

	area_terrain(w_ptr, corner, -1);

	if (p_ptr->town_num > 0 && p_ptr->town_num < 1000)
		draw_town_map();
	else
		p_ptr->town_num = 0;
	if (!corner) area_roads(w_ptr);

	place_area_entrance(w_ptr);
	int count = count_area_floor();

	monster_level = (s16b)wf->level;
	object_level = (s16b)wf->level;
	return count;
}

// Reads the overland map file: the cells' terrain, the entrances and, for a
// new character, the starting area.
static void read_overland_map(void)
{
	int y = 0, x = 0;
	(void)process_dungeon_file("w_info.txt", &y, &x, cur_hgt, cur_wid, TRUE);
}

// The terrain of a side neighbour as far as its edge toward the area.
static void side_edge(const wilderness_cell *w_ptr, int edge)
{
	area_terrain(w_ptr, FALSE, edge);
	area_roads(w_ptr);
}

// The eight neighbours, each drawn and one edge of it kept. Only the terrain
// is made: their towns and entrances lie away from the kept edges.
static void make_borders(int wy, int wx)
{
	side_edge(wild_cell(wy - 1, wx), PLASMA_EDGE_BOTTOM);
	for (int i = 1; i <= AREA_RIGHT; i++) border.north[i] = cave[AREA_BOTTOM][i].feat;
	side_edge(wild_cell(wy + 1, wx), PLASMA_EDGE_TOP);
	for (int i = 1; i <= AREA_RIGHT; i++) border.south[i] = cave[1][i].feat;
	side_edge(wild_cell(wy, wx - 1), PLASMA_EDGE_RIGHT);
	for (int i = 1; i <= AREA_BOTTOM; i++) border.west[i] = cave[i][AREA_RIGHT].feat;
	side_edge(wild_cell(wy, wx + 1), PLASMA_EDGE_LEFT);
	for (int i = 1; i <= AREA_BOTTOM; i++) border.east[i] = cave[i][1].feat;

	area_terrain(wild_cell(wy - 1, wx - 1), TRUE, -1);
	border.north_west = cave[AREA_BOTTOM][AREA_RIGHT].feat;
	area_terrain(wild_cell(wy - 1, wx + 1), TRUE, -1);
	border.north_east = cave[AREA_BOTTOM][1].feat;
	area_terrain(wild_cell(wy + 1, wx - 1), TRUE, -1);
	border.south_west = cave[1][AREA_RIGHT].feat;
	area_terrain(wild_cell(wy + 1, wx + 1), TRUE, -1);
	border.south_east = cave[1][1].feat;
}

// The outer ring: permanent wall that looks like the land beyond it.
static void close_area(void)
{
	for (int x = 0; x < MAX_WID; x++) {
		cave[0][x].feat = FEAT_PERM_SOLID;
		cave[0][x].mimic = border.north[x];
		cave[MAX_HGT - 1][x].feat = FEAT_PERM_SOLID;
		cave[MAX_HGT - 1][x].mimic = border.south[x];
	}
	for (int y = 0; y < MAX_HGT; y++) {
		cave[y][0].feat = FEAT_PERM_SOLID;
		cave[y][0].mimic = border.west[y];
		cave[y][MAX_WID - 1].feat = FEAT_PERM_SOLID;
		cave[y][MAX_WID - 1].mimic = border.east[y];
	}
	cave[0][0].mimic = border.north_west;
	cave[0][MAX_WID - 1].mimic = border.north_east;
	cave[MAX_HGT - 1][0].mimic = border.south_west;
	cave[MAX_HGT - 1][MAX_WID - 1].mimic = border.south_east;
}

// Daylight lights the whole area; at night only what is worth remembering
// stays remembered.
static void light_area(void)
{
	bool day = surface_daylight();
	for (int y = 0; y < MAX_HGT; y++) {
		for (int x = 0; x < MAX_WID; x++) {
			cave_grid *c_ptr = &cave[y][x];
			if (day) {
				c_ptr->info |= CAVE_LIT;
				if (view_perma_grids) c_ptr->info |= CAVE_MEMORISED;
			} else if (!(f_info[c_ptr->feat].flags1 & FF1_REMEMBER)) {
				c_ptr->info &= ~(CAVE_MEMORISED | CAVE_LIT);
			}
		}
	}
}

// Quests rewarded since the last surface level are done with.
static void finish_rewarded_quests(void)
{
	for (int i = 0; quest && i < max_q_idx; i++)
		if (quest[i].status == QUEST_STATUS_REWARDED) quest[i].status = QUEST_STATUS_FINISHED;
}

void wilderness_gen(int refresh)
{
	read_overland_map();
	set_mon_num_hook();
	get_mon_num_prep();

	int wy = p_ptr->wilderness_y, wx = p_ptr->wilderness_x;
	make_borders(wy, wx);
	int count = generate_area(wy, wx, FALSE);
	close_area();
	light_area();

	(void)player_place(p_ptr->oldpy, p_ptr->oldpx);

	if (!refresh) {
		int n = generate_encounter ? 60 : 8;
		if (n > count - 1) n = count - 1;
		for (int i = 0; i < n; i++) {
			if (generate_encounter)
				(void)alloc_monster(0, FALSE);
			else
				(void)alloc_monster(3, TRUE);
		}
		if (generate_encounter) ambush_flag = TRUE;
		generate_encounter = FALSE;
	}

	finish_rewarded_quests();
	process_hooks(HOOK_WILD_GEN, "(d)", 0);
}

void wilderness_gen_small(void)
{
	for (int y = 0; y < MAX_HGT; y++)
		for (int x = 0; x < MAX_WID; x++) cave[y][x].feat = FEAT_WORLD_BORDER;

	read_overland_map();

	for (int y = 0; y < max_wild_y && y < MAX_HGT; y++) {
		for (int x = 0; x < max_wild_x && x < MAX_WID; x++) {
			const wilderness_cell *w_ptr = &wild_map[y][x];
			cave_grid *c_ptr = &cave[y][x];
			c_ptr->feat = cell_terrain(w_ptr)->feat;
			if (w_ptr->entrance) c_ptr->feat = FEAT_MORE;
			if (c_ptr->feat == FEAT_MORE && cell_entrance(w_ptr) >= 1000)
				c_ptr->special = (s16b)(cell_entrance(w_ptr) - 1000);
			if (w_ptr->known) c_ptr->info |= (CAVE_MEMORISED | CAVE_LIT);
		}
	}

	// The player's cell, kept on the map whatever the record says.
	int y = p_ptr->wilderness_y, x = p_ptr->wilderness_x;
	clamp_cell(&y, &x);
	py = (s16b)MIN(y, MAX_HGT - 1);
	px = (s16b)MIN(x, MAX_WID - 1);

	finish_rewarded_quests();
	process_hooks(HOOK_WILD_GEN, "(d)", 1);
}

// One overland cell becomes known; on the overland map its grid shows.
static void reveal_cell(int y, int x)
{
	if (y < 1 || y > cur_hgt - 2 || x < 1 || x > cur_wid - 2) return;
	if (y >= max_wild_y || x >= max_wild_x) return;
	wild_map[y][x].known = TRUE;
	if (!p_ptr->wild_mode) return;
	cave[y][x].info |= (CAVE_MEMORISED | CAVE_LIT);
	lite_spot(y, x);
}

void reveal_wilderness_around_player(int y, int x, int h, int w)
{
	if (!wild_map) return;
	if (!h) {
		for (int i = y - w; i < y + w; i++)
			for (int j = x - w; j < x + w; j++)
				if (distance(y, x, i, j) < w) reveal_cell(i, j);
		return;
	}
	for (int i = y; i < y + h; i++)
		for (int j = x; j < x + w; j++) reveal_cell(i, j);
}

void change_wild_mode(void)
{
	if (p_ptr->immovable && !p_ptr->wild_mode) msg_print("うーむ、飛び回って移動するのには時間がかかりそうだ。");
	if (p_ptr->word_recall && !p_ptr->wild_mode) {
		msg_print("帰還の発動はもうすぐだ。");
		return;
	}

	p_ptr->wild_mode = !p_ptr->wild_mode;

	if (autosave_l) {
		is_autosave = TRUE;
		msg_print("自動セーブ中");
		do_cmd_save_game();
		is_autosave = FALSE;
	}

	p_ptr->leaving = TRUE;
}

void drop_from_wild(void)
{
	if (!p_ptr->old_wild_mode || !p_ptr->wild_mode || dun_level) return;
	p_ptr->wilderness_x = px;
	p_ptr->wilderness_y = py;
	change_wild_mode();
	p_ptr->energy = 100;
	energy_use = 0;
}
