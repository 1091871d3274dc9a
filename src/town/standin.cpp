// Stand-ins for town and quest services not built yet: is_randhero,
// leaving_quest.
#include "core/h-basic.h"
#include "town/quest.h"

// stand-in: no random quest is a hero quest yet
bool is_randhero(void) { return FALSE; }

s16b leaving_quest; // stand-in

#include "game/dungeon.h"
#include "town/help.h"
#include "town/store.h"

void do_cmd_store(void)
{
	cmd_not_available();
} // stand-in
void ingame_help(bool) {} // stand-in: no hints yet
