// The current level: its grid, the grid predicates, line of sight, the map
// display, view and light, sound flow, stepping paths, disturbance and
// tracking.
#pragma once

#include "core/h-basic.h"
#include "core/defines.h"
#include "core/types.h"

#define MAX_HGT 66
#define MAX_WID 198

// Bits of cave_grid.info.
#define CAVE_MEMORISED 0x0001
#define CAVE_LIT 0x0002
#define CAVE_VAULT 0x0004
#define CAVE_IN_ROOM 0x0008
#define CAVE_PLAYER_LIT 0x0010
#define CAVE_IN_VIEW 0x0020
#define CAVE_TEMP_MARK 0x0040
#define CAVE_VIEW_DIRECT 0x0080
#define CAVE_TRAP_FOUND 0x0100
#define CAVE_FOUNTAIN_KNOWN 0x0200
#define CAVE_QUEST_MARK 0x0400
#define CAVE_FREE 0x0800

// Sound passes only through features numbered up to this.
#define FLOW_MAX_FEAT 48
#define FLOW_MAX_COST 32

#define VIEW_MAX 1536
#define LITE_MAX 128
#define TEMP_MAX 1536

// A projection path never goes farther than this.
#define MAX_RANGE 18

struct cave_grid {
	u16b info;
	byte feat;
	s16b o_idx;
	s16b m_idx;
	s16b t_idx;
	s16b special;
	s16b special2;
	s16b inscription;
	byte mana;
	byte mimic;
	byte flow_cost;
	byte flow_stamp;
};

extern cave_grid *cave[MAX_HGT];
extern s16b cur_hgt, cur_wid;
extern s16b py, px;
extern s16b dun_level;
extern byte dungeon_type;

// The view, the light and the shared scratch list (empty between uses).
extern byte view_y[VIEW_MAX], view_x[VIEW_MAX];
extern s16b view_n;
extern s16b lite_y[LITE_MAX], lite_x[LITE_MAX];
extern s16b lite_n;
extern byte temp_y[TEMP_MAX], temp_x[TEMP_MAX];
extern s16b temp_n;

extern int flow_n;

// Display state.
extern bool hack_map_info_default;

// Tracking.
extern s16b health_who;
extern s16b monster_race_idx;
extern s16b monster_ego_idx;
extern s16b object_kind_idx;

// Whether a grid lies on the live level, and strictly inside its border.
inline bool in_bounds_full(int y, int x)
{
	return y >= 0 && y < cur_hgt && x >= 0 && x < cur_wid;
}
inline bool in_bounds_inner(int y, int x)
{
	return y > 0 && y < cur_hgt - 1 && x > 0 && x < cur_wid - 1;
}

extern feature_kind *f_info;

// Feature flag tests on a grid's own feature.
bool cave_feat_flag(int y, int x, u32b flag);
// Open floor: FLOOR and not the monster-trap feature. Asked for many grids
// of every monster's turn, so it is inline.
inline bool cave_floor_grid(const cave_grid *c_ptr)
{
	return (f_info[c_ptr->feat].flags1 & FF1_FLOOR) && c_ptr->feat != FEAT_MON_TRAP;
}
// A grid a projection passes: open floor, or the features numbered 64 to 73.
inline bool cave_project_grid(const cave_grid *c_ptr)
{
	return cave_floor_grid(c_ptr) || (c_ptr->feat >= 64 && c_ptr->feat <= 73);
}
// Plain floor: FLOOR without REMEMBER.
bool cave_plain_floor_grid(const cave_grid *c_ptr);

// The level grid.
void wipe_cave(void);
// The game's distance: the longer side plus half the shorter. Inline, as
// the monsters' turns ask it for every monster and many grids.
inline int distance(int y1, int x1, int y2, int x2)
{
	int dy = (y1 > y2) ? (y1 - y2) : (y2 - y1);
	int dx = (x1 > x2) ? (x1 - x2) : (x2 - x1);
	return (dy > dx) ? (dy + (dx >> 1)) : (dx + (dy >> 1));
}
bool los(int y1, int x1, int y2, int x2);
bool player_can_see_bold(int y, int x);
bool no_lite(void);
bool cave_valid_bold(int y, int x);
bool is_wall(const cave_grid *c_ptr);
void cave_set_feat(int y, int x, int feat);
void place_floor(int y, int x);
int is_quest(int level);
int random_quest_number(int level);

// The map display.
void map_info(int y, int x, byte *ap, char *cp, byte *tap, char *tcp, byte *eap, char *ecp);
void note_spot(int y, int x);
void lite_spot(int y, int x);
void prt_map(void);
// Whether the grid lies inside the map panel the main window shows.
bool panel_contains(int y, int x);
void move_cursor_relative(int y, int x);
void print_rel(char c, byte a, int y, int x);
void display_map(int *cy, int *cx);
void do_cmd_view_map(void);
void image_monster(byte *ap, char *cp);
void image_object(byte *ap, char *cp);
void image_random(byte *ap, char *cp);
byte get_shimmer_color(void);
byte multi_hued_attr(const monster_race *r_ptr);

// View and light.
void update_view(void);
void forget_view(void);
void update_lite(void);
void forget_lite(void);
void map_area(void);
void wiz_lite(void);
void wiz_lite_extra(void);
void wiz_dark(void);

// Sound flow.
void update_flow(void);
void forget_flow(void);

// Stepping paths, projectability and scatter.
void mmove2(int *y, int *x, int y1, int x1, int y2, int x2);
bool projectable(int y1, int x1, int y2, int x2);
void scatter(int *yp, int *xp, int y, int x, int d, int m);

// Disturbance and tracking.
void disturb(int stop_search, int unused_flag);
void health_track(int m_idx);
void monster_race_track(int r_idx, int ego);
void object_kind_track(int k_idx);

// Overland travel: leaves the reduced surface map for the local area.
void drop_from_wild(void);
