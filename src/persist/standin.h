// Savefile and character-record services other subsystems reach before
// their own code is built (definitions in standin.cpp).
#pragma once

#include "core/h-basic.h"

// Appends one line of the given type letter to the character's notes file.
void add_note(cptr note, char code);
