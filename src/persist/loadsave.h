// Savefiles and kept-level files.
#pragma once

#include "core/h-basic.h"

// Reads the kept level of the save name into the level grid, keeping
// dun_level and dungeon_type: FALSE when there is none to read.
bool load_dungeon(char *s);

// Saves the level and the character, with its report on the top line.
void do_cmd_save_game(void);
