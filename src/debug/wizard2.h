// Debug commands.
#pragma once

#include "core/h-basic.h"

// The debug command menu.
void do_cmd_debug(void);
// Places one monster of the race next to the player as a pet; nothing for a
// race outside the table.
void do_cmd_wiz_named_friendly(int r_idx, bool slp);
// Lifts curses, restores stats and level, fills hit points, mana and
// sanity and cures every ailment.
void do_cmd_wiz_cure_all(void);
// Rolls the character's hit points per level again and tells the new rank.
void do_cmd_rerate(void);
