// Stand-ins for script services not built yet: summon_lua_okay.
#include "script/script.h"

bool summon_lua_okay(int) { return FALSE; } // stand-in: no script filter admits any race yet
