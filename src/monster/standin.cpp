// Stand-ins for monster services of later work: the blows of the carried
// monster.
#include "monster/melee1.h"
#include "monster/monster2.h"
