// The terminal front end's own entry points.
#pragma once

#include "core/h-basic.h"

// Opens curses and the eight terms (only the main window is shown); a
// terminal smaller than 80x24 ends the program with a message.
errr init_gcu(void);
// Sends warnings and fatal messages through the front end.
void gcu_install_hooks(void);
// Runs the game in the terminal; never returns. argv holds the program and
// at most a savefile name.
[[noreturn]] void main_gcu(int argc, char **argv);
