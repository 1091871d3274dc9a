// The containers of the overland world made at start-up: the wilderness
// map, the town table with one store slot per store kind, and the stock
// arrays a town's stores get when the town is first needed.
#pragma once

#include "core/h-basic.h"
#include "core/types.h"

// The overland map: max_wild_y rows of max_wild_x cells, row y at wild_map[y].
extern wilderness_cell **wild_map;

// The towns: entry 0 is never a town, 1 to max_real_towns are the real ones.
extern town_record *town;

// The next wilderness level is a random encounter.
extern bool generate_encounter;

// Allocates the zeroed overland map and its row table.
errr init_wilderness(void);

// Allocates the town table and every town's store slots, store j of kind j.
errr init_towns(void);

// Gives each store of the town its stock array, once.
void create_stores_stock(int t);
