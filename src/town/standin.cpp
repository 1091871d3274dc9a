// Stand-ins for town and quest services not built yet: is_randhero,
// leaving_quest, the quest chains, the random quests' handlers, the
// bounties, the arena's opponents, the building actions and the in-game
// hints.
#include "core/h-basic.h"
#include "town/bldg.h"
#include "town/quest.h"
#include "town/store.h"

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
s16b bounties[MAX_BOUNTIES][2]; // stand-in

// stand-in: the random quests register no handlers yet
bool quest_random_init_hook(int) { return FALSE; }

void select_bounties(void) {} // stand-in: no bounties yet
u32b total_bounties; // stand-in

// stand-in: the arena's opponents
const s16b arena_monsters[ARENA_MONSTERS + 1] = { 30, 43, 102, 118, 126, 149, 173, 183, 188, 191, 216, 230, 238, 244,
	255, 262, 293, 297, 321, 349, 372, 401, 415, 454, 464, 485, 538, 631, 641, 0 };

#include "game/dungeon.h"
#include "town/help.h"

#include "core/util.h"
#include "core/z-form.h"
#include "data/init2.h"
#include "data/limits.h"

// stand-in: the actions' keys and names, without prices
void show_building(town_store *s_ptr)
{
	for (int i = 0; i < STORE_ACTIONS; i++) {
		int a = st_info[s_ptr->kind].actions[i];
		if (a < 0 || a >= max_ba_idx || ba_info[a].letter == '.') continue;
		c_put_str(1, format(" %c) %s", ba_info[a].letter, ba_name + ba_info[a].jname), 21 + i / 2, 17 + (i % 2) * 30);
	}
}

// stand-in: only the trading actions run
bool bldg_process_command(town_store *s_ptr, int i)
{
	int a = st_info[s_ptr->kind].actions[i];
	if (a < 0 || a >= max_ba_idx) return FALSE;
	switch (ba_info[a].action) {
	case 43: store_sell(); break;
	case 44: store_purchase(); break;
	case 45: store_examine(); break;
	case 46: store_stole(); break;
	case 51: store_request_item(); break;
	default: break;
	}
	return FALSE;
}
void ingame_help(bool) {} // stand-in: no hints yet
