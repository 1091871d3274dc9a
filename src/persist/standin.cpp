// Stand-ins for savefile services not built yet: add_note, total_winner, the
// help index and the birth note.
#include "core/h-basic.h"
#include "persist/files.h"
#include "persist/notes.h"

// stand-in: the notes file is not kept yet
void add_note(cptr, char) {}

bool total_winner; // stand-in

void do_cmd_help(void) {} // stand-in: no help viewer yet
void add_note_type(int) {} // stand-in

bool show_file(cptr, cptr, int, int) { return FALSE; } // stand-in: no viewer yet
