// The shared effect routines.
//
// Stand-ins until the effects subsystem is built (see standin.cpp).
#pragma once

#include "core/h-basic.h"

extern bool hack_no_detect_message;
bool detect_objects_normal(void);
bool detect_objects_gold(void);

struct object_type;
// One resistance or immunity into the object's own flags; specific 0
// follows artifact_bias, else it picks entry specific - 1.
void random_resistance(object_type *o_ptr, bool is_scroll, int specific);
// Curses a freshly made random artifact.
void curse_artifact(object_type *o_ptr);
// The objects the artifact-creation scroll works on.
bool item_tester_hook_artifactable(object_type *o_ptr);

// A free floor grid near the player, within the distance: the out values
// are left as they were when none is found.
void get_pos_player(int dis, int *y, int *x);

// Lowers a stat (A_STR..A_CHR): mode 1 with a timed recovery, 2 the current
// value only, 3 the maximum too. TRUE when the player notices.
bool do_dec_stat(int stat, int mode);

// Lowers a stat (A_STR..A_CHR) by an amount; with permanent set the maximum
// falls too. TRUE when the stat changed.
bool dec_stat(int stat, int amount, int permanent);
// Forgets what the character knows of the pack and the map; TRUE when
// anything was forgotten.
bool lose_all_info(void);
