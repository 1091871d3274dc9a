// Stand-ins for town and quest services not built yet: is_randhero,
// leaving_quest, arena_monsters.
#include "core/h-basic.h"
#include "town/quest.h"

// stand-in: no random quest is a hero quest yet
bool is_randhero(void) { return FALSE; }

s16b leaving_quest; // stand-in

#include "town/bldg.h"

// stand-in: the arena's opponents
const s16b arena_monsters[ARENA_MONSTERS + 1] = { 30, 43, 102, 118, 126, 149, 173, 183, 188, 191, 216, 230, 238, 244,
	255, 262, 293, 297, 321, 349, 372, 401, 415, 454, 464, 485, 538, 631, 641, 0 };
