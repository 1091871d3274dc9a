// Stand-ins for savefile services not built yet: add_note, total_winner,
// the birth note, retirement, screen recordings and the end of the game.
#include "core/h-basic.h"
#include "persist/files.h"
#include "persist/notes.h"

// stand-in: the notes file is not kept yet
void add_note(cptr, char) {}

bool total_winner; // stand-in

void add_note_type(int) {} // stand-in

#include "game/dungeon.h"
#include "persist/cmovie.h"
#include "persist/loadsave.h"

// stand-in
void do_cmd_suicide(void) { cmd_not_available(); }
void do_start_cmovie(void) { cmd_not_available(); } // stand-in
void do_stop_cmovie(void) { cmd_not_available(); } // stand-in

// stand-in: a living character is saved; the dead get no tombstone yet
void close_game(void)
{
	if (!death) (void)save_player();
}
