// Stand-ins for monster services of later work: the blows of the carried
// monster.
#include "monster/melee1.h"
#include "monster/monster2.h"

bool carried_make_attack_normal(int) { return FALSE; } // stand-in: the carried monster strikes no blow yet
