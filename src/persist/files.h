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

// The text viewer: the file under the title from the line; TRUE when left
// to go back a level, FALSE when left with Escape.
bool show_file(cptr name, cptr what, int line, int mode);
