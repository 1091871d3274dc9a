// Savefiles and kept-level files.
#pragma once

#include "core/h-basic.h"

// What killed the character.
extern char died_from[80];

// Saves the game with an on-screen report.
void do_cmd_save_game(void);
