// Stand-ins for savefile services not built yet: add_note, total_winner and
// the birth note.
#include "core/h-basic.h"
#include "persist/files.h"
#include "persist/notes.h"

// stand-in: the notes file is not kept yet
void add_note(cptr, char) {}

bool total_winner; // stand-in

void add_note_type(int) {} // stand-in
