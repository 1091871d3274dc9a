// Town buildings and their services: the action rows every store and
// building offers (bldg.cpp), the arena, the casino, the inn, the share of
// gold and the castle quests (bldg-games.cpp), and the workshops, bounties,
// fates and loans (bldg-works.cpp).
#pragma once

#include "core/h-basic.h"

struct town_store;
struct store_action;

// ---- The action rows ----

// Action codes run from 1 to this (ba_info's I: line gives one per action).
#define BLDG_MAX_CODE 53

// What one action is running with, and what it reports back.
struct bldg_ctx {
	town_store *s_ptr;
	const store_action *ba;
	int code;
	s32b price; // what the player pays when the handler reports it was carried out
	bool free; // the price is 0 for this player (free workshop uses are daily)
	bool recreate; // the level must be made anew (castle quests)
};

// A handler: TRUE when the action was carried out and its price is due.
typedef bool (*bldg_handler)(bldg_ctx *c);

// One action code: its handler, and whether it stays open while a loan is
// overdue.
struct bldg_row {
	s16b code;
	cptr name;
	bool overdue_ok;
	bldg_handler run;
};

// The row of an action code, or none for a code the game does not know.
const bldg_row *bldg_row_find(int code);
// Rows in the table (one per code).
int bldg_row_count(void);

// The key of the store's action i (0-5) as the screen lists it and reads
// it, or 0 for an action not listed.
char bldg_action_key(const town_store *s_ptr, int i);
// The action (0-5) the key runs in the store, or -1.
int bldg_action_of_key(const town_store *s_ptr, int key);
// Lists the store's six actions with their keys and prices (rows 21-23).
void show_building(town_store *s_ptr);
// Runs action i (0-5) of the store: TRUE when the level must be made anew.
bool bldg_process_command(town_store *s_ptr, int i);
// Clears the screen rows from first to last.
void clear_bldg(int min_row, int max_row);

// A message the player must read before going on.
void bldg_say(cptr text);
// Gold a building pays (or takes, when negative); the purse stays within
// 0 and BLDG_GOLD_MAX.
#define BLDG_GOLD_MAX 999999999L
void bldg_add_gold(s64b n);
// The race's name in the language of the monster names ("" for a race
// outside the table).
cptr bldg_race_name(int r_idx);

// Set when the player walks out of a building into the arena: the store
// screen closes.
extern bool leave_bldg;

// ---- Arena, casino, inn, share of gold, castle quests ----

// The races fought in the arena, in order, ending with 0; arena_wins
// indexes it.
#define ARENA_MONSTERS 29
extern const s16b arena_monsters[ARENA_MONSTERS + 1];

// Ends the timed effects that must not follow the player into the arena.
void reset_tim_flags(void);
// The store key in the arena: the gate lets a victor out, else says why
// not.
void arena_gate(void);
// The stair keys in the arena: why they lead nowhere.
void arena_no_stairs(void);
// Whether the player keeps a vampire's hours (race, class or shape).
bool bldg_is_vampire(void);
// The hour of the day (0-23) at the given turn.
int bldg_hour(s32b when);

// The castle office at the grid gives, rewards or closes the quest of its
// chain slot: TRUE when the level must be made anew.
bool castle_quest(int y, int x);
// The quest's title, depth and description from row 5.
void get_questinfo(int q_idx);

// Every building action handler of the games and quests (bldg-games.cpp).
bool bldg_share_gold(bldg_ctx *c);
bool bldg_castle_quest(bldg_ctx *c);
bool bldg_arena_next(bldg_ctx *c);
bool bldg_arena_rules(bldg_ctx *c);
bool bldg_arena_enter(bldg_ctx *c);
bool bldg_in_between(bldg_ctx *c);
bool bldg_casino_rules(bldg_ctx *c);
bool bldg_craps(bldg_ctx *c);
bool bldg_roulette(bldg_ctx *c);
bool bldg_dice_slots(bldg_ctx *c);
bool bldg_inn_rest(bldg_ctx *c);
bool bldg_inn_meal(bldg_ctx *c);
bool bldg_inn_rumour(bldg_ctx *c);

// ---- Workshops, bounties, fates and loans ----

// Row 0 the bounty office's quest monster (race, corpses still needed),
// rows 1 to 23 the bounties (race, reward in gold).
#define MAX_BOUNTIES 24
extern s16b bounties[MAX_BOUNTIES][2];
// Picks the bounty office's monster and the monster bounties.
void select_bounties(void);
// Picks the bounty office's monster and the corpses it wants.
void select_quest_monster(void);
// Bounty corpses sold.
extern u32b total_bounties;

// Improves the objects of slots first to last (of the tval, when above 0):
// to-AC with armour set, else to-hit and to-damage. TRUE when anything
// was improved; a free use is taken once a day.
bool fix_item(int first, int last, int tval, bool armour, int code, bool free);
// Shows two weapons side by side as the player would wield them: TRUE
// when shown.
bool compare_weapons(void);

bool bldg_compare_weapons(bldg_ctx *c);
bool bldg_hone_weapon(bldg_ctx *c);
bool bldg_mend_armour(bldg_ctx *c);
bool bldg_improve_arrows(bldg_ctx *c);
bool bldg_improve_bow(bldg_ctx *c);
// Firestones cost this much each, whatever the action's own price.
#define BLDG_FIRESTONE_PRICE 10
#define BLDG_FIRESTONES 35
bool bldg_firestones(bldg_ctx *c);
bool bldg_dragon_riders(bldg_ctx *c);
bool bldg_show_bounties(bldg_ctx *c);
bool bldg_sell_corpses(bldg_ctx *c);
bool bldg_show_quest_monster(bldg_ctx *c);
bool bldg_hand_in_corpses(bldg_ctx *c);
bool bldg_fate(bldg_ctx *c);
bool bldg_take_loan(bldg_ctx *c);
bool bldg_repay_loan(bldg_ctx *c);

// The largest loan the buildings give at once.
#define BLDG_LOAN_MAX 100000
// An overdue loan grows by a twelfth every this many player turns (world
// ticks; 5000 game turns).
#define LOAN_INTEREST_TURNS 500
