// Stand-ins for savefile services not built yet: character_saved,
// player_base, add_note, total_winner, load_dungeon, do_cmd_save_game.
#include "core/h-basic.h"
#include "persist/files.h"
#include "persist/loadsave.h"
#include "persist/notes.h"

// stand-in: a savefile write succeeded since the program started
bool character_saved = false;

// stand-in: the character's base name
char player_base[32] = "PLAYER";

// stand-in: the notes file is not kept yet
void add_note(cptr, char) {}

bool total_winner; // stand-in

bool load_dungeon(char *) { return FALSE; } // stand-in: no level is kept yet
void do_cmd_save_game(void) {} // stand-in: nothing is saved yet
