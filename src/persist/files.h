// The end of the game: death, retirement and the scores.
#pragma once

#include "core/h-basic.h"

// The character has won the game.
extern bool total_winner;

// The help index.
void do_cmd_help(void);
