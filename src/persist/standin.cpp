// Stand-ins for savefile services not built yet: character_saved,
// player_base, add_note, total_winner.
#include "core/h-basic.h"
#include "persist/files.h"
#include "persist/notes.h"

// stand-in: a savefile write succeeded since the program started
bool character_saved = false;

// stand-in: the character's base name
char player_base[32] = "PLAYER";

// stand-in: the notes file is not kept yet
void add_note(cptr, char) {}

bool total_winner; // stand-in

#include "game/dungeon.h"
#include "persist/cmovie.h"
#include "persist/loadsave.h"

bool character_loaded; // stand-in
char died_from[80]; // stand-in

void process_player_name(bool) {} // stand-in: every name is kept as it is
// stand-in: there is no savefile yet, so a new character is made
bool load_player(void)
{
	character_loaded = FALSE;
	return TRUE;
}
// stand-in: nothing is kept between levels yet
void save_dungeon(void) {}
void add_note_type(int) {} // stand-in

void do_cmd_save_game(void) { cmd_not_available(); } // stand-in
void do_cmd_suicide(void) { cmd_not_available(); } // stand-in
void do_cmd_help(void) { cmd_not_available(); } // stand-in
void do_start_cmovie(void) { cmd_not_available(); } // stand-in
void do_stop_cmovie(void) { cmd_not_available(); } // stand-in
void close_game(void) {} // stand-in: nothing is saved yet
