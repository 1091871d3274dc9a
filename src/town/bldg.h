// Town buildings and their actions.
#pragma once

#include "core/h-basic.h"

// The races fought in the arena, in order, ending with 0; arena_wins
// indexes it.
#define ARENA_MONSTERS 29
extern const s16b arena_monsters[ARENA_MONSTERS + 1];
