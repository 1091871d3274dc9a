// A store's stock: new objects drawn from the store kind's table, how many
// of them and at what discount, the black market's junk, removing stock,
// and the turnover of one store.
#include "town/store.h"

#include "core/message.h"
#include "core/z-rand.h"
#include "data/init2.h"
#include "data/limits.h"
#include "data/towns.h"
#include "core/option.h"
#include "map/cave.h"
#include "map/generate.h"
#include "object/make.h"
#include "object/object1.h"
#include "object/object2.h"
#include "player/player.h"

// Turns over the stock of one store: a visit trims some entries at random, then refills the
// shelves one object at a time. A new object is picked as a kind, enchanted, checked for value,
// given a pile size and discount, and put on the shelf. Everything here works on the store held in
// cur_store_num and st_ptr, so store_select must come first; store_maint does this itself. The
// wanted type and level floor reach the kind filter through store_tval and store_level, which must
// be set before the draw.
static const store_kind *cur_kind(void) { return &st_info[cur_store_num]; }

// The level of a new stock object of the current store.
static int return_level(void)
{
	u32b f = cur_kind()->flags1;
	// The bands below add to this base of 1 to 5, or 0 with SF1_RANDOM: a shallow store without
	// other flags gets 1..5 plus 5..9, so 6 to 14.
	int level = (f & SF1_RANDOM) ? 0 : 1 + Rand_div(5);
	if (f & SF1_DEPEND_LEVEL) level += dun_level;
	if (f & SF1_SHALLOW_LEVEL) level += 5 + Rand_div(5);
	if (f & SF1_MEDIUM_LEVEL) level += 25 + Rand_div(25);
	if (f & SF1_DEEP_LEVEL) level += 45 + Rand_div(45);
	if (f & SF1_ALL_ITEM) level += p_ptr->lev;
	return level;
}

static bool kind_is_storeok(int k_idx)
{
	const object_kind *k = &k_info[k_idx];
	if (k->flags3 & (TR3_NORM_ART | TR3_INSTA_ART)) return FALSE;
	if (!kind_is_legal(k_idx)) return FALSE;
	if (k->tval != store_tval) return FALSE;
	// Half the level is the floor, rounded down: 9 admits kinds from level 4 up, and 0 lifts the
	// floor.
	return k->level >= store_level / 2;
}

// A kind drawn at the level through the kind filter, with every theme open.
static int draw_kind(bool (*hook)(int), int level)
{
	obj_theme all = { 100, 100, 100, 100 };
	init_match_theme(all);
	get_obj_num_hook = hook;
	(void)get_obj_num_prep();
	int k_idx = get_obj_num(level);
	get_obj_num_hook = nullptr;
	// The table was prepared under this filter, so it is marked stale for the next draw to build
	// its own.
	alloc_kind_table_valid = FALSE;
	return k_idx;
}

// Adds num rolls of 0 to max - 1, so (5, 5) gives 0 to 20.
static int mass_roll(int num, int max)
{
	int t = 0;
	for (int i = 0; i < num; i++) t += Rand_div(max);
	return t;
}

void mass_produce(object_type *o_ptr)
{
	int size = 1;
	s32b cost = object_value(o_ptr);
	int t = o_ptr->tval;
	if (t == TV_SPIKE || tval_is_missile(t)) {
		// The price brackets add up: a missile worth 5 or less passes all three tests and ends
		// with 1 to 61 pieces.
		if (cost <= 5) size += mass_roll(5, 5);
		if (cost <= 50) size += mass_roll(5, 5);
		if (cost <= 500) size += mass_roll(5, 5);
	} else if ((t >= TV_BOW && t <= TV_AXE) || (t >= TV_BOOTS && t <= TV_HARD_ARMOR)) {
		if (!o_ptr->name2) {
			if (cost <= 10) size += mass_roll(3, 5);
			if (cost <= 100) size += mass_roll(3, 5);
		}
	} else if (t == TV_LITE || t == TV_FLASK || t == TV_FOOD) {
		if (cost <= 5) size += mass_roll(3, 5);
		if (cost <= 20) size += mass_roll(3, 5);
	} else if (t == TV_STAFF || t == TV_WAND || t == TV_ROD) {
		if (cost <= 1600) size += mass_roll(1, 5);
		else if (cost <= 3200) size += mass_roll(1, 3);
	} else if (t == TV_SCROLL || t == TV_POTION || t == TV_POTION2) {
		if (cost <= 60) size += mass_roll(3, 5);
		if (cost <= 240) size += mass_roll(1, 5);
	} else if (t >= TV_VALARIN_BOOK && t <= TV_DAEMON_BOOK) {
		if (cost <= 50) size += mass_roll(2, 3);
		if (cost <= 500) size += mass_roll(1, 3);
	}

	int discount = 0;
	// Each rarer discount is rolled only when the one before it missed.
	if (cost <= 4) discount = 0;
	else if (!Rand_div(25)) discount = 25;
	else if (!Rand_div(150)) discount = 50;
	else if (!Rand_div(300)) discount = 75;
	else if (!Rand_div(500)) discount = 90;
	if (o_ptr->art_name) {
		if (cheat_peek && discount) msg_print("ランダムアーティファクトは値引きなし。");
		discount = 0;
	}
	o_ptr->discount = (byte)discount;
	// The discount also shrinks the pile, rounded in its favour: 7 pieces at 25% lose 1 and leave
	// 6. A single piece at 90% loses 0, so the pile can't become empty.
	int n = size - size * discount / 100;
	o_ptr->number = (byte)(n > 255 ? 255 : n);
}

// Ego items and those with a positive bonus are never junk; a plain object is junk when a shop of
// the player's town stocks the same kind.
bool black_market_crap(const object_type *o_ptr)
{
	if (o_ptr->name2) return FALSE;
	if (o_ptr->to_a > 0 || o_ptr->to_h > 0 || o_ptr->to_d > 0) return FALSE;
	int t = p_ptr->town_num;
	if (t <= 0 || t >= max_towns || !town[t].stocked) return FALSE;
	for (int i = 0; i < max_st_idx; i++) {
		if (i == STORE_HOME || (st_info[i].flags1 & SF1_MUSEUM)) continue;
		const town_store *s = &town[t].stores[i];
		for (int j = 0; j < s->item_count; j++) {
			const object_type *j_ptr = &s->items[j];
			// The black market's own shelf is searched too, so an object already in stock must not
			// match itself.
			if (j_ptr != o_ptr && j_ptr->k_idx == o_ptr->k_idx) return TRUE;
		}
	}
	return FALSE;
}

// One try at a new stock object; FALSE when it yielded nothing.
static bool store_create_try(void)
{
	const store_kind *k = cur_kind();
	bool black = (k->flags1 & SF1_ALL_ITEM) != 0;
	int level, k_idx;
	if (black) {
		level = return_level();
		k_idx = draw_kind(kind_is_legal, level);
	} else {
		if (!k->table_num) return FALSE;
		const store_table_entry *e = &k->table[Rand_div(k->table_num)];
		// An entry up to STORE_ANY_TVAL is a kind index; above it, the excess is a tval from which
		// a kind is drawn.
		if (e->kind > 0 && e->kind <= STORE_ANY_TVAL && e->kind < max_k_idx &&
		    (k_info[e->kind].flags3 & TR3_NORM_ART))
			return FALSE;
		// The chance is a percentage: 30 passes on rolls 0 to 29.
		if (Rand_div(100) >= e->chance) return FALSE;
		level = return_level();
		if (e->kind > STORE_ANY_TVAL) {
			store_tval = e->kind - STORE_ANY_TVAL;
			store_level = (k->flags1 & SF1_FORCE_LEVEL) ? level : 0;
			k_idx = draw_kind(kind_is_storeok, level);
		} else
			k_idx = e->kind;
	}
	if (k_idx <= 0 || k_idx >= max_k_idx) return FALSE;
	if (k_info[k_idx].flags3 & (TR3_NORM_ART | TR3_INSTA_ART)) return FALSE;

	object_type forge;
	object_type *q = &forge;
	object_wipe(q);
	object_prep(q, k_idx);
	apply_magic(q, level, FALSE, FALSE, FALSE);
	if (q->tval == TV_LITE) {
		u32b f1, f2, f3, f4, f5, esp;
		object_flags(q, &f1, &f2, &f3, &f4, &f5, &esp);
		if (f4 & TR4_FUEL_LITE) q->timeout = (s16b)(k_info[k_idx].pval2 / 2);
	}
	object_known(q);
	q->ident |= IDENT_STORE;
	if (q->tval == TV_CHEST) return FALSE;
	if (black) {
		if (black_market_crap(q) || object_value(q) < 10) return FALSE;
	} else if (object_value(q) <= 0)
		return FALSE;
	mass_produce(q);
	(void)store_carry(q);
	return TRUE;
}

// May add nothing, when the shelves are full or all four tries fail.
void store_create(void)
{
	if (st_ptr->item_count >= st_ptr->capacity) return;
	for (int tries = 0; tries < 4; tries++)
		if (store_create_try()) return;
}

void store_delete(void)
{
	if (!st_ptr->item_count) return;
	int what = Rand_div(st_ptr->item_count);
	object_type *o = &st_ptr->items[what];
	int num = o->number;
	// The second roll overrides the first: half the time one piece goes, a quarter of the time
	// half the pile rounded up, otherwise all of it.
	if (Rand_div(100) < 50) num = (num + 1) / 2;
	if (Rand_div(100) < 50) num = 1;
	// Wands in a pile share pval, so the share leaves before the number drops: 2 of 5 wands with
	// 20 charges take 8.
	if (o->tval == TV_WAND && o->number) o->pval -= num * o->pval / o->number;
	store_item_increase(what, -num);
	store_item_optimize(what);
}

static int limit(int j, int lo, int hi) { return j > hi ? hi : (j < lo ? lo : j); }

// Leaves this store selected, so a caller working on another must select its own again.
void store_maint(int town_num, int store_num)
{
	cur_store_num = store_num;
	if (store_num == STORE_HOME) return;
	if (!store_select(town_num, store_num)) return;
	const store_kind *k = cur_kind();
	if (k->flags1 & SF1_MUSEUM) return;
	st_ptr->insults = 0;
	// Put back at the end, so that making stock leaves no mark on the rating.
	s16b old_rating = rating;

	if (k->flags1 & SF1_ALL_ITEM) {
		// Runs backwards because removing an entry moves the later ones down.
		for (int j = st_ptr->item_count - 1; j >= 0; j--) {
			object_type *o = &st_ptr->items[j];
			if (black_market_crap(o)) {
				store_item_increase(j, -o->number);
				store_item_optimize(j);
			}
		}
	}

	// With 20 entries the target is 11 to 18; with 6 or fewer nothing is removed. A deletion may
	// only thin a pile, hence the cap on tries.
	int j = limit(st_ptr->item_count - (1 + Rand_div(9)), 6, 18);
	for (int tries = 0; st_ptr->item_count > j && tries < 1000; tries++) store_delete();

	j = limit(st_ptr->item_count + 1 + Rand_div(9), 6, 18);
	// Keeps the refill one entry short of capacity.
	if (j > st_ptr->capacity - 1) j = st_ptr->capacity - 1;
	for (int tries = 0; st_ptr->item_count < j && tries < 100; tries++) store_create();

	rating = old_rating;
}
