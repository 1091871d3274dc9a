// Stores and the home.
#pragma once

#include "core/h-basic.h"

struct object_type;

// Sets up one store of a town: an owner, counters, an empty stock.
void store_init(int town_num, int store_num);
// Enters the store or building whose entrance is underfoot.
void do_cmd_store(void);

// A copy of the object joins the black market of the player's town.
void move_to_black_market(object_type *o_ptr);
// The store gets a new owner and a sale.
void store_shuffle(int which);
// Opens the home of the player's town from anywhere.
void do_cmd_home_trump(void);
