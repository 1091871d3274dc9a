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
bool target_set(int mode);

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
