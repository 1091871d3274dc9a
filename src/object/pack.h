// Changes to the pack, the equipment and floor items: counts and what is
// left, removal of used-up items, carrying in the pack's order, taking off
// and dropping. combine_pack and reorder_pack are in object2.h.
#pragma once

#include "core/h-basic.h"
#include "core/types.h"

// Pack and equipment items (0..51).
void inven_item_charges(int item);
void inven_item_describe(int item);
void inven_item_increase(int item, int num);
bool inven_item_optimize(int item);

// Floor items (o_list indices).
void floor_item_charges(int o_idx);
void floor_item_describe(int o_idx);
void floor_item_increase(int o_idx, int num);
void floor_item_optimize(int o_idx);

// Whether the pack can take the object (a free slot or a stack it joins).
bool inven_carry_okay(const object_type *o_ptr);
// Puts the object into the pack, merged and in order unless final (then the
// first free slot); the slot that holds it, -1 when the pack is full.
s16b inven_carry(object_type *o_ptr, bool final);
// Takes amt off an equipment item into the pack (or onto the floor when
// force_drop); the pack slot, or -1 when nothing went into the pack.
s16b inven_takeoff(int item, int amt, bool force_drop);
// Drops amt of a pack or equipment item near the grid.
void inven_drop(int item, int amt, int y, int x, bool silent);

// What lies under the player after a step: gold is always taken, other
// objects only with pickup (else they are named).
void py_pickup_floor(int pickup);
