// Stand-ins for town and quest services not built yet: is_randhero,
// leaving_quest, the quest chains and the random quests' handlers.
#include "core/h-basic.h"
#include "town/quest.h"

// stand-in: no random quest is a hero quest yet
bool is_randhero(void) { return FALSE; }

s16b leaving_quest; // stand-in

#include "core/message.h"

// stand-in: no quest can be entered yet
void enter_quest(void)
{
	msg_print("ここにはクエストの入口はない。");
}

s16b plots[MAX_PLOTS]; // stand-in

// stand-in: the random quests register no handlers yet
bool quest_random_init_hook(int) { return FALSE; }
