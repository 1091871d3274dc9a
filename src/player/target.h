// Directions and the current target: the keypad direction tables, the
// target globals, and the dialogs that turn keys into a direction or a grid.
#pragma once

#include "core/h-basic.h"

// Row and column step of each keypad direction 0..9 (5 and 0 do not move).
extern const s16b ddx[10];
extern const s16b ddy[10];
// The eight real directions in the order 2, 8, 6, 4, 3, 1, 9, 7, then 5.
extern const s16b ddd[9];
// The steps of ddd's entries, so loops over neighbours need one index.
extern const s16b ddx_ddd[9];
extern const s16b ddy_ddd[9];

// Keypad direction that means "at the current target".
#define DIR_TARGET 5

// Modes of target_set.
#define TARGET_KILL 1
#define TARGET_LOOK 2

// The current target: 0 none, a monster index, or -1 for the grid
// (target_row, target_col).
extern s16b target_who;
extern s16b target_row;
extern s16b target_col;

// Whether the monster can be aimed at: alive, seen, in line of fire, not
// on the character's side, and the character sees true.
bool target_able(int m_idx);
// Whether the current target can be aimed at; a monster target refreshes the
// target grid from the monster.
bool target_okay(void);
// The interactive look and target loop; TRUE when a target is set on return.
// Kill mode collects only grids with a monster that can be aimed at; look
// mode lets a blank go on within a grid's description.
bool target_set(int mode);

// Whether a grid is worth stepping to: the character's own, a seen monster,
// a marked object, a found trap or a remembered noticeable feature.
bool target_set_accept(int y, int x);
// Fills temp_y/temp_x with the interesting grids of the panel, nearest first.
void target_set_prepare(int mode);
// The list entry nearest to (y1, x1) in direction (dy, dx), or -1.
int target_pick(int y1, int x1, int dy, int dx);
// The monster's state of health in a word.
cptr look_mon_desc(int m_idx);
// Describes everything at one grid, one line per key; returns the key that
// ended the description.
int target_set_aux(int y, int x, int mode, cptr info);
// Describes one object of a grid: FALSE when the key goes on with the grid
// (the words then name the object as the subject), TRUE when it ends it.
struct object_type;
bool target_object(int y, int x, int mode, cptr info, bool *boring, object_type *o_ptr, char *out_val, cptr *s1,
    cptr *s2, cptr *s3, int *query);
// The sort hooks ordering temp_x/temp_y by distance from the character.
bool durn_sort_comp_distance(void *u, void *v, int a, int b);
void durn_sort_swap_distance(void *u, void *v, int a, int b);

// A direction for a bolt, ball or missile, or 5 for the target. FALSE when
// the player escapes (dir then 0).
bool get_aim_dir(int *dp);
// A direction for a command on an adjacent grid; never 5. FALSE when none.
bool get_rep_dir(int *dp);
// As get_aim_dir, but never replayed and never taken from the command keys.
bool get_hack_dir(int *dp);
// A grid of the visible panel chosen with a cursor: TRUE with its column and
// row on a blank, FALSE on Escape (x, y then where the cursor was).
bool tgt_pt(int *x, int *y);
