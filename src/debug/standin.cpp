// Stand-ins for debug services not built yet: the cure-all.
#include "debug/wizard2.h"

void do_cmd_wiz_cure_all(void) {} // stand-in: cures nothing yet
