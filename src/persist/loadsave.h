// Savefiles and kept-level files: the savefile's name, loading and saving.
#pragma once

#include "core/h-basic.h"

extern char player_base[32];
extern char savefile[1024];
extern u16b panic_save;

// Derives player_base from the name placed in it (with sf, also the
// savefile path).
void process_player_name(bool sf);
// savefile = the save directory joined with player_base.
void process_player_base(void);
// Why a typed name cannot be a character's name, or none when it can.
cptr player_name_refusal(cptr name);
// Edits the character's name on the creation screen.
void get_name(void);

bool load_player(void);
// Deletes the kept-level files of the character.
void wipe_saved(void);

// Reads the kept level of the save name into the level grid, keeping
// dun_level and dungeon_type: FALSE when there is none to read.
bool load_dungeon(char *s);

// What killed the character.
extern char died_from[80];

// Saves the game with an on-screen report.
void do_cmd_save_game(void);
