// The character's notes file.
#pragma once

#include "core/h-basic.h"

// Appends one line of the given type letter to the character's notes file.
void add_note(cptr note, char code);

// The note of one kind of event (4: the game starts).
void add_note_type(int note_number);
