// Level generation: the ordinary dungeon level (rooms, tunnels, doors,
// stairs, features, nests and pits, vaults, caves and caverns, random vaults
// and blobs) and the entry that retries a level until it is acceptable.
//
// Several routines take the column before the row (x, y): room_alloc,
// check_room_boundary, get_is_floor, set_floor and the random-vault helpers.
// Their declarations below say so in their parameter names.
#pragma once

#include "core/h-basic.h"

#include <cstdio>

// The generator's bookkeeping for one ordinary level. It lives in cave_gen's
// frame; builders reach it through dun while cave_gen runs.
#define CENT_MAX 100
#define DOOR_MAX 200
#define WALL_MAX 500
#define TUNN_MAX 900
#define BLOCK_HGT 11
#define BLOCK_WID 11
#define MAX_ROOMS_ROW (66 / BLOCK_HGT)
#define MAX_ROOMS_COL (198 / BLOCK_WID)

struct coord {
	byte y, x;
};

struct dun_plan {
	s32b cent_n;
	coord cent[CENT_MAX];
	s32b door_n;
	coord door[DOOR_MAX];
	s32b wall_n;
	coord wall[WALL_MAX];
	s32b tunn_n;
	coord tunn[TUNN_MAX];
	s32b row_rooms;
	s32b col_rooms;
	bool room_map[MAX_ROOMS_ROW][MAX_ROOMS_COL];
	bool crowded;
};

extern dun_plan *dun;

// The floor and wall mixes of this level and its room walls.
extern s16b floor_type[100];
extern s16b fill_type[100];
extern s16b feat_wall_outer;
extern s16b feat_wall_inner;

// Level bookkeeping of the generation entry.
extern s16b rating;
extern bool good_item_flag;
extern s16b feeling;
extern u32b seed_dungeon;
extern s16b old_dun_level;
extern bool fate_flag;
// The level holds a special map (its feeling says so).
extern bool generate_special_feeling;

// Door features by kind: 33-39 locked, 40-47 stuck (the rest are in
// core/defines.h).
#define FEAT_LOCKED_HEAD 33
#define FEAT_STUCK_HEAD 40

// Where alloc_object looks, and what it places.
#define ALLOC_SET_CORR 1
#define ALLOC_SET_ROOM 2
#define ALLOC_SET_BOTH 3
#define ALLOC_TYP_RUBBLE 1
#define ALLOC_TYP_TRAP 3
#define ALLOC_TYP_GOLD 4
#define ALLOC_TYP_OBJECT 5
#define ALLOC_TYP_ALTAR 6
#define ALLOC_TYP_BETWEEN 7
#define ALLOC_TYP_FOUNTAIN 8

// The ordinary level.
bool cave_gen(void);
bool room_alloc(int x_size, int y_size, bool crowded, int by0, int bx0, int *x_cen, int *y_cen);
void check_room_boundary(int x1, int y1, int x2, int y2);
bool get_is_floor(int x, int y);
void set_floor(int x, int y);

// Rooms. The room types, the typ of room_build; a vault template's type is
// one of the two vault types.
#define ROOM_NORMAL 1
#define ROOM_OVERLAPPING 2
#define ROOM_CROSS 3
#define ROOM_INNER 4 // a room with an inner room
#define ROOM_NEST 5
#define ROOM_PIT 6
#define ROOM_LESSER_VAULT 7
#define ROOM_GREATER_VAULT 8
#define ROOM_CIRCULAR 9
#define ROOM_FRACTAL_CAVE 10
#define ROOM_RANDOM_VAULT 11
#define ROOM_BLOB 12
bool room_build(int by0, int bx0, int typ);
// The type of the room being built, 0 between rooms, so room_alloc can count it.
extern int room_building;
void build_type1(int by0, int bx0);
void build_type2(int by0, int bx0);
void build_type3(int by0, int bx0);
void build_type4(int by0, int bx0);
void build_type5(int by0, int bx0);
void build_type6(int by0, int bx0);
void build_type7(int by0, int bx0);
void build_type8(int by0, int bx0);
void build_type9(int by0, int bx0);
void build_type10(int by0, int bx0);
void build_type11(int by0, int bx0);
void build_type12(int by0, int bx0);
void build_rectangle(int y1, int x1, int y2, int x2, int feat, int info);
void vault_objects(int y, int x, int num);
void vault_traps(int y, int x, int yd, int xd, int num);
void vault_monsters(int y1, int x1, int num);

// Nests and pits: the race filters and what they read.
extern s16b template_race;
extern u32b vault_aux_dragon_mask4;
bool vault_aux_jelly(int r_idx);
bool vault_aux_animal(int r_idx);
bool vault_aux_undead(int r_idx);
bool vault_aux_chapel(int r_idx);
bool vault_aux_kennel(int r_idx);
bool vault_aux_treasure(int r_idx);
bool vault_aux_clone(int r_idx);
bool vault_aux_symbol(int r_idx);
bool vault_aux_orc(int r_idx);
bool vault_aux_troll(int r_idx);
bool vault_aux_giant(int r_idx);
bool vault_aux_dragon(int r_idx);
bool vault_aux_demon(int r_idx);

// Vaults from templates.
void build_vault(int yval, int xval, int ymax, int xmax, cptr data);

// Fractal caves.
void generate_hmap(int y0, int x0, int xsiz, int ysiz, int grd, int roug, int cutoff);
bool generate_fracave(int y0, int x0, int xsize, int ysize, int cutoff, bool light, bool room);
void build_cavern(void);

// Random vaults and their helpers (column first).
void build_bubble_vault(int x0, int y0, int xsize, int ysize);
void build_room_vault(int x0, int y0, int xsize, int ysize);
void build_cave_vault(int x0, int y0, int xsize, int ysize);
void build_maze_vault(int x0, int y0, int xsize, int ysize);
void build_mini_c_vault(int x0, int y0, int xsize, int ysize);
void build_castle_vault(int x0, int y0, int xsize, int ysize);
void build_target_vault(int x0, int y0, int xsize, int ysize);
void fill_treasure(int x1, int x2, int y1, int y2, int difficulty);
void add_door(int x, int y);
void add_outer_wall(int x, int y, int light, int x1, int y1, int x2, int y2);
int dist2(int y1, int x1, int y2, int x2, int h1, int h2, int h3, int h4);
void r_visit(int y1, int x1, int y2, int x2, int node, int dir, int *visited);
void build_room(int x1, int x2, int y1, int y2);
void convert_extra(int y1, int x1, int y2, int x2);
void build_small_room(int x0, int y0);
void build_recursive_room(int x1, int y1, int x2, int y2, int power);

// Tunnels and doors.
void correct_dir(int *rdir, int *cdir, int y1, int x1, int y2, int x2);
void rand_dir(int *rdir, int *cdir);
void build_tunnel(int row1, int col1, int row2, int col2, bool water);
int next_to_corr(int y1, int x1);
bool possible_doorway(int y, int x);
void try_door(int y, int x);

// Stairs, doors and features.
void place_up_stairs(int y, int x);
void place_down_stairs(int y, int x);
void place_magical_stairs(int y, int x, int dungeon);
void place_random_stairs(int y, int x);
void place_rubble(int y, int x);
void place_locked_door(int y, int x);
void place_secret_door(int y, int x);
void place_random_door(int y, int x);
void place_altar(int y, int x);
void place_fountain(int y, int x);
void place_between(int y, int x);
int next_to_walls(int y, int x);
void alloc_stairs(int feat, int num, int walls, int branch);
void alloc_object(int set, int typ, int num);
bool new_player_spot(int branch);
void place_new_way(int *y, int *x);

// Rivers, streams, veins and destroyed levels (column first where named x
// before y): called by cave_gen at their fixed places.
void build_streamer(int feat, int chance);
void build_streamer2(int feat, int killwall);
void add_river(int feat1, int feat2);
void recursive_river(int x1, int y1, int x2, int y2, int feat1, int feat2, int width);
void destroy_level(void);

// Maze levels: cells of two grids each way, cell (cx, cy) standing for grid
// (2 cy, 2 cx); a cell holds the sides it is open to, 255 outside the maze.
#define MAZE_COLS 101
#define MAZE_ROWS 35
extern byte maze[MAZE_COLS][MAZE_ROWS];
void generate_maze(void);
void dig(int cx, int cy, int dir);

// Cellular levels, and the step that keeps evolving levels changing during
// play (noise TRUE first flips a few random grids).
void gen_life_level(void);
void evolve_level(bool noise);

// Dungeon towns.
void town_gen(int t_idx);

// Height fields in the feature bytes (column first): plasma_recursive fills
// the rectangle whose four corners already hold heights, keeping every
// height within 0 .. depth_max.
void plasma_recursive(int x1, int y1, int x2, int y2, int depth_max, int rough);
void perturb_point_mid(int h1, int h2, int h3, int h4, int x, int y, int rough, int depth_max);
void perturb_point_end(int h1, int h2, int h3, int x, int y, int rough, int depth_max);
// Fills only one edge of the rectangle with the heights plasma_recursive
// would give it, leaving the generator where plasma_recursive would; the
// other grids of the rectangle keep what they held.
#define PLASMA_EDGE_TOP 0
#define PLASMA_EDGE_BOTTOM 1
#define PLASMA_EDGE_LEFT 2
#define PLASMA_EDGE_RIGHT 3
void plasma_edge(int x1, int y1, int x2, int y2, int edge, int depth_max, int rough);

// The generation entry: makes the level the player is about to enter (the
// arena, a quest level, a special level, the surface or a dungeon level, or
// a kept level when one is stored), retrying until one is accepted, then
// brings the companions and works out the feeling. Returns the number of
// rejected attempts, or -1 when gen_max_attempts in a row were rejected (the
// level is then unusable).
int generate_cave(void);
extern int gen_max_attempts;

// The full 66 x 198 level with the panel limits that go with it.
void set_full_level_size(void);

// What kind of level the last attempt made.
#define LEVEL_KIND_DUNGEON 0
#define LEVEL_KIND_SURFACE 1 // a local wilderness area, or a town's
#define LEVEL_KIND_OVERLAND 2
#define LEVEL_KIND_SPECIAL 3
#define LEVEL_KIND_ARENA 4
#define LEVEL_KIND_QUEST 5
#define LEVEL_KIND_KEPT 6 // loaded from its kept-level file
#define LEVEL_KINDS 7
extern int level_kind;

// Special, quest and arena levels, and the mana of every made level's grids.
void arena_gen(void);
void build_arena(void);
bool quest_gen(void);
bool build_special_level(void);
// This depth has a special map that was built already (its mark is set).
bool special_level_marked(void);
void wipe_special_level(void);
void finalise_special_level(void);
void generate_grid_mana(void);
// The chances, out of 2^25, of each magic bonus m_bonus(255, level) gives.
#define GRID_MANA_BONUSES 256
void grid_mana_weights(int level, u32b weights[GRID_MANA_BONUSES]);
// For a druid whose Flood Level asked for it, the level about to be made gets
// water floors, a third of them deep; the request is then used up.
void druid_flood_floors(void);

// Companions across levels.
void save_all_friends(void);
void replace_all_friends(void);

// Where the player can walk from his grid on the level just made.
#define LEVEL_REACH_SHOWN 8
struct level_reach {
	int up, down; // staircases, shafts and ways of each sense
	int up_reached, down_reached; // of those, the ones he can walk to
	int stairs_unreached; // staircases he cannot walk to
	int stairs_unreached_vault; // of those, the ones inside vaults
	coord unreached[LEVEL_REACH_SHOWN]; // the first of them
	int open, open_reached; // open grids, and those he can walk to
	int exits_reached; // shop entrances and quest exits he can walk to
	bool edge_reached; // he can walk off the level's edge into the land beyond
	bool player_ok; // he stands inside the level
};
void level_reach_of(level_reach *r);
// The current dungeon puts a way up or down on this depth.
bool dungeon_wants_ways(void);
// A level of the kind on which the player can walk somewhere onwards.
bool level_way_on(const level_reach *r, int kind);

// What the generator made, for the developer tool, tests and benchmarks.
#define GEN_ROOM_TYPES (ROOM_BLOB + 1)
#define GEN_RVAULT_SHAPES 8
#define GEN_REASONS 5
#define GEN_REASON_NO_SPOT 1
#define GEN_REASON_OBJECTS 2
#define GEN_REASON_MONSTERS 3
#define GEN_REASON_NO_WAY 4
struct gen_stats {
	s32b rooms[GEN_ROOM_TYPES]; // rooms given space, by room type
	s32b rvaults[GEN_RVAULT_SHAPES]; // random vault shapes built
	s32b attempts; // rejected attempts of the last level
	s32b reasons[GEN_REASONS]; // rejections by reason
	s32b failures; // levels given up
	s32b caverns;
	s32b tunnels_unfinished; // tunnels that ran out of steps
};
extern gen_stats gen_count;

// ---- The developer tool's level maker (also what tests and benchmarks run) ----

// Loads the tables generation reads (limits, features, objects, artifacts,
// sets, egos, monsters, dungeons, stores, wilderness terrain, traps, vaults,
// allocation tables, the overland map and the towns) through the current
// library paths and sets the options to the game's defaults with the
// level-feeling rejection off (it would make every level several times
// over). 0 on success; on failure *what names the table that did not load.
errr levelgen_init(cptr *what);

// The kinds of level the tool makes.
#define LEVELGEN_DUNGEON 0 // an ordinary level of the dungeon at the depth
#define LEVELGEN_TOWN 1 // the area of a town of the surface
#define LEVELGEN_WILD 2 // the wilderness area at an overland position
#define LEVELGEN_OVERLAND 3 // the overland map
#define LEVELGEN_SPECIAL 4 // the special level of the dungeon at the depth
#define LEVELGEN_ARENA 5
#define LEVELGEN_DUNGEON_TOWN 6 // a level of the dungeon at the depth with a town in it
#define LEVELGEN_KINDS 7
extern cptr const levelgen_kind_names[LEVELGEN_KINDS];

struct levelgen_request {
	int kind;
	int dungeon, depth; // dungeon levels, special levels and dungeon towns
	int wy, wx; // wilderness areas and the overland map: the overland row and column
	int town; // towns of the surface: the town's number
	u32b seed; // the main generator's seed, which also seeds the world's areas and towns
	u32b kept_seed; // when not 0, the stored seed of a kept level
	bool no_census; // timing only: the result's reach and soundness are not looked at
};

// What one generated level holds, and whether it is sound.
struct levelgen_result {
	bool made; // the entry accepted a level
	int attempts; // rejected attempts before it
	int kind; // the LEVEL_KIND_ the entry made
	level_reach reach;
	bool way_on; // the player can walk somewhere onwards
	bool boundary_ok; // the outer ring is permanent wall
};

// A level of the kind the request names; FALSE when the entry gave up or
// the request names nothing the tables hold.
bool levelgen_make_kind(const levelgen_request *req, levelgen_result *res);

// Level depth of dungeon type dungeon from the main generator seeded with
// seed; kept_seed, when non-zero, is the stored seed of a kept level.
bool levelgen_make(int dungeon, int depth, u32b seed, u32b kept_seed, levelgen_result *res);

// The level as text: one character per grid (the feature's own symbol,
// '@' for the player), rows ended by '\n'. Returns the bytes written.
size_t levelgen_text(char *buf, size_t max);
#define MAX_HGT_TEXT (66 * 199 + 1)

// Makes the level as levelgen_make does and writes what the tool prints for
// it: the level as text, a summary line and the staircases the player cannot
// reach. TRUE when the level was made.
bool levelgen_report(FILE *fp, int dungeon, int depth, unsigned long seed, u32b kept_seed);
// The same for a level of any kind.
bool levelgen_report_kind(FILE *fp, const levelgen_request *req);
