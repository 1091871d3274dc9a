// Stores and the home.
#pragma once

#include "core/h-basic.h"

// Sets up one store of a town: an owner, counters, an empty stock.
void store_init(int town_num, int store_num);
// Enters the store or building whose entrance is underfoot.
void do_cmd_store(void);
