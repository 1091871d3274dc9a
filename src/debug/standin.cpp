// Stand-ins for debug services not built yet: the spoiler files.
#include "debug/wizard1.h"
#include "game/dungeon.h"

void do_cmd_spoilers(void) { cmd_not_available(); } // stand-in: no spoiler files yet
