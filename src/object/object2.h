// The object list of the level.
//
// Stand-in until the object subsystem is built: only the list globals.
#pragma once

#include "core/h-basic.h"
#include "core/types.h"
#include "data/limits.h"

extern object_type *o_list;
extern s16b o_max, o_cnt;

// Pack upkeep requested through the notice word.
void combine_pack(void);
void reorder_pack(void);

// The look mode of the map: 0 text, 1 other, 2 the IBM symbol set, 3 old
// tiles, 4 new tiles.
extern byte graphics_mode;

// Objects and gold for the floor, as level generation places them.
extern s16b object_level;
void place_object(int y, int x, bool good, bool great);
void place_gold(int y, int x);
void wipe_o_list(void);
