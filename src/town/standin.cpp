// Stand-ins for town and quest services not built yet: is_randhero,
// leaving_quest, the quest chains, the random quests' handlers, store set-up,
// the bounties, the arena's opponents, entering a store and the in-game
// hints and the home opened from afar.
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

void store_init(int, int) {} // stand-in: stores are not kept yet
void move_to_black_market(object_type *) {} // stand-in: the object is lost
void store_shuffle(int) {} // stand-in
void select_bounties(void) {} // stand-in: no bounties yet
u32b total_bounties; // stand-in

// stand-in: the arena's opponents
const s16b arena_monsters[ARENA_MONSTERS + 1] = { 30, 43, 102, 118, 126, 149, 173, 183, 188, 191, 216, 230, 238, 244,
	255, 262, 293, 297, 321, 349, 372, 401, 415, 454, 464, 485, 538, 631, 641, 0 };

#include "game/dungeon.h"
#include "town/help.h"

// stand-in
void do_cmd_store(void) { cmd_not_available(); }
void ingame_help(bool) {} // stand-in: no hints yet
void do_cmd_home_trump(void) {} // stand-in: the home stays shut
