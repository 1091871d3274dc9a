// The command-menu file ("menu.prf"): up to 13 menus of up to 12 entries,
// each a command key or a link to a sub-menu, and alternative labels shown
// while a condition on the character's class or place holds. The tables it
// fills are the command menu's (core/util.h).
#pragma once

#include "core/h-basic.h"

// Includes nest at most this deep; a deeper one is refused with a message.
#define MENU_INCLUDE_DEPTH 8

// Reads the file from the user directory, else the pref directory: -1 when
// it is in neither (nothing changes), otherwise 0, also when lines were
// refused.
s32b process_menu_file(cptr name);
