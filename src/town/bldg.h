// Town buildings and their services.
#pragma once

#include "core/h-basic.h"

// Picks the bounty office's monster and the monster bounties.
void select_bounties(void);
// Bounty corpses sold.
extern s16b total_bounties;

// The races fought in the arena, in order, ending with 0; arena_wins
// indexes it.
#define ARENA_MONSTERS 29
extern const s16b arena_monsters[ARENA_MONSTERS + 1];
