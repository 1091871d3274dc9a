// The end of the game: death, retirement and the scores.
#pragma once

#include "core/h-basic.h"

// The character has won the game.
extern bool total_winner;

// Ends the game: death records and scores for the dead, a save for the living.
void close_game(void);
void do_cmd_suicide(void);
// The help index.
void do_cmd_help(void);
