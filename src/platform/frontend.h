// What the front end provides to the rest of the game besides the terminal
// hooks: the graphics settings read by the map display and the visuals, and
// the installation of its warning and fatal-error handlers.
#pragma once

#include "core/h-basic.h"

// Tiles are in use.
extern bool use_graphics;
// The system name, used in preference-file names ("pref-%s.prf") and
// conditions. Each front end sets its own: "gcu" for the terminal front end,
// "hdl" for the headless one.
extern cptr DURNVEL_SYS;
// The tile set: "old" or "new".
extern cptr DURNVEL_GRAF;
// The names of the eight windows (entry 0 the main window).
extern cptr durnvel_term_name[8];
// The gamma correction of the colours: 0 none, else 2560 / (gamma x 10);
// the colour screen sets it, the windowed front end applies it.
extern int gamma_val;
