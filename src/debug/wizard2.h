// Debug commands.
#pragma once

#include "core/h-basic.h"

// Lifts curses, restores stats and level, fills hit points, mana and
// sanity and cures every ailment.
void do_cmd_wiz_cure_all(void);
