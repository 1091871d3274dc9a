// Stand-ins for debug services not built yet: the debug commands and the
// cure-all.
#include "debug/wizard2.h"
#include "game/dungeon.h"

void do_cmd_debug(void) { cmd_not_available(); } // stand-in
void do_cmd_wiz_cure_all(void) {} // stand-in: cures nothing yet
