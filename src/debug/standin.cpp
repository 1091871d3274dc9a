// Stand-ins for debug services not built yet: do_cmd_debug.
#include "debug/wizard2.h"
#include "game/dungeon.h"

void do_cmd_debug(void) { cmd_not_available(); } // stand-in
