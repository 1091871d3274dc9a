// Town buildings and their services.
#pragma once

#include "core/h-basic.h"

// Row 0 the bounty office's quest monster (race, corpses still needed),
// rows 1 to 23 the bounties (race, reward in gold).
#define MAX_BOUNTIES 24
extern s16b bounties[MAX_BOUNTIES][2];
// Picks the bounty office's monster and the monster bounties.
void select_bounties(void);
// Bounty corpses sold.
extern u32b total_bounties;

// The races fought in the arena, in order, ending with 0; arena_wins
// indexes it.
#define ARENA_MONSTERS 29
extern const s16b arena_monsters[ARENA_MONSTERS + 1];

struct town_store;
// Lists the store's six actions with their keys and prices (rows 21-23).
void show_building(town_store *s_ptr);
// Runs action i (0-5) of the store: TRUE when the level must be made anew.
bool bldg_process_command(town_store *s_ptr, int i);
