// Object services other subsystems reach that stand in until their own code
// is built (definitions in standin.cpp); the generation and floor services
// themselves are in make.h.
#pragma once

#include "core/h-basic.h"
#include "core/types.h"
#include "object/make.h"

#include <cstdio>

// Lists what a fully known object does, on screen or into a file; TRUE
// when it showed or wrote a line.
bool identify_fully_aux(object_type *o_ptr, FILE *fff);

// Item prompts: where the item may come from, and the tester that limits the
// choice (get_item clears it).
#define USE_EQUIP 0x01
#define USE_INVEN 0x02
#define USE_FLOOR 0x04
extern byte item_tester_tval;
extern bool (*item_tester_hook)(object_type *o_ptr);
// Every slot passes, empty ones too (full inventory displays).
extern bool item_tester_full;
// Whether the object passes the tester.
bool item_tester_okay(const object_type *o_ptr);
// Asks for an item: TRUE with its item number in *cp, FALSE when there was
// no choice (str is then shown) or the player declined.
bool get_item(int *cp, cptr pmt, cptr str, int mode);
