// Object generation and dropping that the map files and other callers
// reach before the object generator exists; each is a stand-in in
// standin.cpp until its own code replaces it.
#pragma once

#include "core/h-basic.h"
#include "core/types.h"

// The level random objects are made for.
extern s16b object_level;

void apply_magic(object_type *o_ptr, int lev, bool okay, bool good, bool great);
void place_object(int y, int x, bool good, bool great);
void place_gold(int y, int x);
s16b drop_near(object_type *o_ptr, int chance, int y, int x);
void random_artifact_resistance(object_type *o_ptr);

// Letter statistics of random artifact names: previous-but-one letter,
// previous letter, next letter; 26 is the start (context) or end (next).
extern u16b lprobs[27][27][27];
extern u16b ltotal[27][27];
// The built-in word list the statistics are trained on.
extern cptr artifact_names_list;
// Adds the words of the text to the letter statistics.
void build_prob(cptr learn);
