// The character's notes file: a diary appended one line per notable event,
// with blocks at birth, at the start and end of each game and at victory.
#pragma once

#include "core/h-basic.h"

// The notes file's path (a static buffer).
cptr notes_file(void);
// Appends the text unchanged; when that cannot be done whole it is said, and
// the file keeps what it held.
void output_note(cptr note);
// Appends one event line with the game time, the place and the kind letter.
void add_note(cptr note, char code);
// Writes a block: 1 birth, 2 victory, 3 end of play, 4 start of play.
void add_note_type(int note_number);
