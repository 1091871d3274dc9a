// Choosing trap kinds for the floor, doors and chests.
//
// A trap on the map is the index of its kind (t_info) in a grid's t_idx; a
// trap on a chest is that index in the chest's pval. Kind 0 is "no trap".
#pragma once

#include "core/h-basic.h"
#include "core/types.h"

// The trap door: it drops the player, so it never goes where there is no
// level below.
#define TRAP_OF_TRAPDOOR 39

// Up to this many draws before a placement gives up.
#define TRAP_PLACE_TRIES 100

// Whether the grid's feature can hold a trap: open floor or a door.
bool cave_trappable_bold(int y, int x);

// May give the floor or door grid a random kind fit for the depth.
void place_trap(int y, int x);

// May give the chest a random chest kind fit for the depth.
void place_trap_object(object_type *o_ptr);

// Sets the grid's trap to the kind when the grid can hold one.
void wiz_place_trap(int y, int x, int trap);

// A monster on a player-set monster trap: TRUE when it died.
bool mon_hit_trap(int m_idx);
