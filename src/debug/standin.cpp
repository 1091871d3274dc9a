// Stand-ins for debug services not built yet: the debug commands, the
// cure-all and the hit-point re-roll.
#include "debug/wizard2.h"
#include "game/dungeon.h"

void do_cmd_debug(void) { cmd_not_available(); } // stand-in
void do_cmd_wiz_cure_all(void) {} // stand-in: cures nothing yet
void do_cmd_rerate(void) {} // stand-in: the hit points stay as rolled
void do_cmd_wiz_named_friendly(int, bool) {} // stand-in: no pet is placed yet
