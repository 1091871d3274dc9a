// The portable hole: the class magic that opens a private home, the home of
// the hole's own town, wherever the character stands; the hole weighs half
// as much again as what it holds.
#include "game/cmd3.h"

#include "core/defines.h"
#include "core/message.h"
#include "data/init2.h"
#include "data/limits.h"
#include "data/towns.h"
#include "map/cave.h"
#include "object/object2.h"
#include "player/player.h"
#include "town/store.h"

// The town whose home the hole opens into (its own record of the town
// table; the first dungeon town shares the number, and with it the home).
#define HOLE_TOWN 20
// The class magic that carries things in the hole.
#define HOLE_MAGIC_KEY 12
#define HOLE_SVAL 1

namespace {

bool is_portable_hole(const object_type *o_ptr)
{
	return o_ptr->k_idx && o_ptr->tval == TV_TOOL && o_ptr->sval == HOLE_SVAL;
}

// The stock of the hole, or none when the town table has no hole town or
// its stores were never made.
const town_store *hole_store(void)
{
	if (!town || HOLE_TOWN >= max_towns || STORE_HOME >= max_st_idx) return nullptr;
	const town_record *t = &town[HOLE_TOWN];
	if (!t->stocked || !t->stores) return nullptr;
	return &t->stores[STORE_HOME];
}

// The hole's town keeps its stores through saves only while it is marked
// real. The first opening of a character's hole marks it, after emptying
// the home of whatever an earlier character of this run left in memory.
void ready_hole_town(void)
{
	if (!town || HOLE_TOWN >= max_towns) return;
	town_record *t = &town[HOLE_TOWN];
	if (t->real) return;
	create_stores_stock(HOLE_TOWN);
	store_init(HOLE_TOWN, STORE_HOME);
	t->real = TRUE;
}

void set_weight_of_holes(object_type *list, int n, s32b w)
{
	for (int i = 0; list && i < n; i++)
		if (is_portable_hole(&list[i])) list[i].weight = w;
}

} // namespace

s32b portable_hole_weight(void)
{
	s64b sum = 0;
	const town_store *st = hole_store();
	if (st) {
		int n = st->item_count;
		if (n > st->capacity) n = st->capacity;
		for (int i = 0; i < n; i++) sum += (s64b)st->items[i].number * st->items[i].weight;
	}
	// No object is heavier than an object may be, the hole neither.
	return (s32b)MIN(sum * 3 / 2 + 2, (s64b)OBJECT_WEIGHT_MAX);
}

void set_portable_hole_weight(void)
{
	s32b w = portable_hole_weight();
	for (int t = 1; town && t < max_towns; t++) {
		town_record *tp = &town[t];
		if (!tp->stocked || !tp->stores) continue;
		for (int j = 0; j < max_st_idx; j++) {
			town_store *st = &tp->stores[j];
			set_weight_of_holes(st->items, st->item_count < st->capacity ? st->item_count : st->capacity, w);
		}
	}
	if (o_list) set_weight_of_holes(o_list + 1, o_max - 1, w);
	set_weight_of_holes(inventory, INVEN_TOTAL, w);
}

void do_cmd_portable_hole(void)
{
	if (!cp_ptr || cp_ptr->magic_key != HOLE_MAGIC_KEY) return;
	if (!is_portable_hole(&inventory[INVEN_TOOL])) {
		msg_print("ポータブルホールを身につけていなければ能力は使えません。");
		return;
	}
	ready_hole_town();

	// The grid underfoot is the hole's door for as long as the visit lasts.
	cave_grid *c_ptr = &cave[py][px];
	byte feat = c_ptr->feat;
	s16b special = c_ptr->special;
	s16b town_num = p_ptr->town_num;
	c_ptr->feat = FEAT_SHOP;
	c_ptr->special = STORE_HOME;
	p_ptr->town_num = HOLE_TOWN;

	do_cmd_store();

	c_ptr->feat = feat;
	c_ptr->special = special;
	p_ptr->town_num = town_num;

	set_portable_hole_weight();
	p_ptr->window |= PW_INVEN | PW_EQUIP | PW_PLAYER;
	p_ptr->update |= PU_BONUS;
}
