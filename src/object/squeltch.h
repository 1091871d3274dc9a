// Automatic destruction of unwanted objects, by a level kept on each object
// kind, and the rotting of corpses.
#pragma once

#include "core/h-basic.h"
#include "core/types.h"

// Destruction levels (object_kind::squeltch).
#define SQUELTCH_NONE 0 // keep
#define SQUELTCH_CURSED 1 // destroy when cursed
#define SQUELTCH_AVERAGE 2 // destroy when average or worse
#define SQUELTCH_GOOD 3 // destroy when good or worse
#define SQUELTCH_ALL 4 // destroy everything

// Item categories of the options screen (1..MAX_SQ_CAT-1, 0 none).
#define MAX_SQ_CAT 43
extern cptr categories[MAX_SQ_CAT];
extern cptr J_categories[MAX_SQ_CAT];
// The category of an object class.
int squeltch_category(int tval);

// Whether the object's kind level destroys it.
bool destroy_it(const object_type *o_ptr);
// Destroys what the kind levels say in the pile under the character.
void squeltch_grid(void);
// Destroys what the kind levels say in the pack.
void squeltch_inventory(void);
// The screen where the player sets the levels.
void do_cmd_squeltch_options(void);
// The kind's name as the options screen lists it (plural, no article);
// buf holds at least 80 bytes.
void get_plural_name(char *buf, int k_idx);
// The kind's name without its article and its '~' marks, the English plural
// ending put in when plural is TRUE; buf holds at least 80 bytes.
void kind_plain_name(char *buf, int k_idx, bool plural);

// A rotted corpse in pack slot item, or o_list entry o_idx, falls apart;
// some leave lesser remains of the same race.
void pack_decay(int item);
void floor_decay(int o_idx);
