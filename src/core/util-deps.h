// What the core library needs of the game above it: the services and
// settings it calls upward, declared here so that core includes no header of
// another subsystem. The game defines them; the owners' headers include this
// one, so each is declared once.
#pragma once

#include "core/h-basic.h"

#include "core/hooks.h"
#include "core/message.h"

extern bool character_saved;

extern byte misc_to_attr[256];
extern char misc_to_char[256];
extern char player_base[32];

// A character exists: messages go into the history from then on.
extern bool character_generated;

// What the command reader reads of the pack, the player and the map panel.
// The inscription of the item in an equipment slot, or none.
cptr equipment_inscription(int slot);
int player_class_number(void);
// 1 on the overland map, 2 on any other surface level, 3 in a dungeon, the
// arena or a quest level.
int player_place_kind(void);
int player_rows_below_panel_top(void);
void move_cursor_to_player(void);

// The message sub-window: ask for its redraw, and redraw the sub-windows
// that asked.
void request_message_window(void);
void window_stuff(void);

// Runs the init routine of each built-in quest, which registers its hooks.
void init_quest_hooks(void);

// Calls the global script function `fn` as a hook handler with the `nargs`
// arguments of `fmt` and stores the extra results named by `ret` (may be
// none) in process_hooks_return. TRUE when its first result is a non-zero
// number; a failing call is reported and answers FALSE.
bool script_call_hook(cptr fn, cptr fmt, const hook_cell *args, int nargs, cptr ret);
