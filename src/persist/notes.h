// The character's notes file.
#pragma once

#include "core/h-basic.h"

// Appends one line of the given type letter to the character's notes file.
void add_note(cptr note, char code);
// Writes a block note of the kind (1 the birth note).
void add_note_type(int note_number);
