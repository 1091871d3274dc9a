// The overland map and the towns on it.
#pragma once

#include "core/h-basic.h"

// The birth option that plays without the overland map.
extern bool vanilla_town;

// The last overland area made was a random encounter.
extern bool ambush_flag;

// Marks overland cells known: with h 0 the cells closer than w to (y, x),
// else the h by w rectangle from (y, x).
void reveal_wilderness_around_player(int y, int x, int h, int w);

// Switches between the local area and the overland map (the level is made
// again in the new mode).
void change_wild_mode(void);
