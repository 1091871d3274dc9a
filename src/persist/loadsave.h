// Savefiles and kept-level files: the savefile's name, loading and saving.
#pragma once

#include "core/h-basic.h"

extern bool character_loaded;
extern char died_from[80];

// Derives player_base from the name placed in it (with sf, also the
// savefile path).
void process_player_name(bool sf);

bool load_player(void);
void do_cmd_save_game(void);
// Writes the level to its kept-level file when the level is kept.
void save_dungeon(void);
