// Stores and the home: the stores of every town, their stock and its
// turnover, prices and haggling, and the store screen with its trading
// commands.
#pragma once

#include "core/h-basic.h"
#include "core/types.h"

struct object_type;

// Store numbers of every town (store k is of store kind k).
#define STORE_GENERAL 0
#define STORE_TEMPLE 3
#define STORE_BLACK 6
#define STORE_HOME 7
// Owner attitudes for is_state.
#define STORE_HATED 0
#define STORE_LIKED 1
#define STORE_NORMAL 2
// Stock entries shown on one page of the store screen.
#define STORE_PAGE 12
// Mark of an object's ident word: once bought at the owner's final price.
#define IDENT_FIXED 0x02

// ---- The current store ----
extern int cur_store_num; // 6 the black market, 7 the home
extern town_store *st_ptr;
extern const store_owner *ot_ptr;
extern int store_top; // first stock entry shown
extern int store_tval, store_level; // the filter of kind_is_storeok
extern bool leave_store;

// ---- Records and stock ----
// Sets up one store of a town: an owner, counters, an empty stock.
void store_init(int town_num, int store_num);
// Whether the owner of the store hates (0), likes (1) or neither (2) the player.
bool is_state(const town_store *st, int state);
// One turnover step of one store of a town.
void store_maint(int town_num, int store_num);
// The store of the player's town gets a new owner and a sale.
void store_shuffle(int which);
// At most one new stock entry for the current store.
void store_create(void);
// Part or all of one random entry of the current store goes.
void store_delete(void);
// Puts the object into the current store (selling stores) or the home and
// museums: the index of the entry that holds it, -1 when it has no place.
int store_carry(object_type *o_ptr);
int home_carry(object_type *o_ptr);
void store_item_increase(int item, int num);
void store_item_optimize(int item);
// Whether the current store has room for the object.
bool store_check_num(const object_type *o_ptr);
// The item filter of selling to the current store.
bool store_will_buy(object_type *o_ptr);
// Whether two stock objects stack in a selling store.
bool store_object_similar(const object_type *a, const object_type *b);
// The number made of a new stock object, and its discount.
void mass_produce(object_type *o_ptr);
// Whether the black market would call the object junk.
bool black_market_crap(const object_type *o_ptr);
// Whether the current store's owner retires when the stock runs out.
bool retire_owner_p(void);
// A copy of the object joins the black market of the player's town.
void move_to_black_market(object_type *o_ptr);
// Makes the store of the player's town (town 1 outside a town) current.
bool store_select(int town_num, int store_num);

// ---- Prices and haggling ----
// The price of one item of the object in the current store.
s32b price_item(object_type *o_ptr, int greed, bool flip);
// TRUE when the haggle was cancelled, else FALSE with the agreed total.
bool purchase_haggle(object_type *o_ptr, s32b *price);
bool sell_haggle(object_type *o_ptr, s32b *price);
bool noneedtobargain(s32b minprice);
void updatebargain(s32b price, s32b minprice);
bool increase_insults(void);
void decrease_insults(void);
void say_comment_1(void);
void say_comment_4(void);
// How long the current store stays shut, in hours or days.
void say_store_shut(void);
void purchase_analyze(s32b price, s32b value, s32b guess);
// Haggling state: relative offers allowed, and the last relative step.
extern bool allow_inc;
extern s32b last_inc;

// ---- The store screen ----
// Enters the store or building whose entrance is underfoot.
void do_cmd_store(void);
// One command inside a store: TRUE when the level must be made anew.
bool store_process_command(void);
// The store kind whose quests the castle office of the feature keeps, or -1
// for a feature that is no office: the office's grid opens that building.
int castle_office_store(int feat);
void display_store(void);
void display_inventory(void);
void store_prt_gold(void);
void store_purchase(void);
void store_sell(void);
void store_examine(void);
void store_stole(void);
// Orders an object into the black market (the fee is paid by the caller):
// TRUE when it was ordered.
bool store_request_item(s32b fee);
// Opens the home of the player's town from anywhere.
void do_cmd_home_trump(void);
