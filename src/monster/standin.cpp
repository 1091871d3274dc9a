// Stand-ins for monster services of later work: the recall text and the
// blows of the carried monster.
#include "monster/melee1.h"
#include "monster/monster2.h"

void display_roff(int, int) {} // stand-in

bool carried_make_attack_normal(int) { return FALSE; } // stand-in: the carried monster strikes no blow yet
