// The stores of every town: setting one up, the owner's attitude, putting
// objects into the stock in order and taking them out, what a store buys,
// a new owner, and the black market's share of stolen goods.
#include "town/store.h"

#include <cstring>

#include "core/message.h"
#include "core/z-rand.h"
#include "core/z-util.h"
#include "data/init2.h"
#include "data/limits.h"
#include "data/towns.h"
#include "object/object1.h"
#include "object/object2.h"
#include "player/player.h"

// Keeps one current store (its number, record and owner) as shared state that the stock functions
// here work on, so store_select or store_init has to run before anything is carried, counted or
// tested. Objects enter through store_carry or home_carry, which first try to merge with an entry
// that stacks and otherwise insert at a sorted position. Removal takes two steps:
// store_item_increase lowers the count, then store_item_optimize closes the gap. store_shuffle
// leaves its store current, while move_to_black_market puts the earlier one back.
int cur_store_num;
town_store *st_ptr;
const store_owner *ot_ptr;
int store_top;
int store_tval, store_level;
bool leave_store;

// The range test comes before the table read, so a number outside st_info answers FALSE.
static bool is_museum(int store_num)
{
	return store_num >= 0 && store_num < max_st_idx && (st_info[store_num].flags1 & SF1_MUSEUM);
}

// The owner record of a store, the first one when the index is bad.
static const store_owner *owner_of(const town_store *st)
{
	return &ow_info[st->owner < max_ow_idx ? st->owner : 0];
}

bool store_select(int town_num, int store_num)
{
	// Towns count from 1, so 0 is refused. On FALSE the three globals still name the earlier
	// store.
	if (town_num <= 0 || town_num >= max_towns || store_num < 0 || store_num >= max_st_idx) return FALSE;
	create_stores_stock(town_num);
	cur_store_num = store_num;
	st_ptr = &town[town_num].stores[store_num];
	ot_ptr = owner_of(st_ptr);
	return TRUE;
}

void store_init(int town_num, int store_num)
{
	if (!store_select(town_num, store_num)) return;
	const store_kind *k = &st_info[store_num];
	// The draw is over the kind's owner slots, so an owner listed in several slots comes up more
	// often.
	st_ptr->owner = (u16b)k->owners[Rand_div(STORE_OWNERS)];
	// store_select looked up the owner before the draw, so the pointer has to be taken again.
	ot_ptr = owner_of(st_ptr);
	st_ptr->item_count = 0;
	st_ptr->insults = 0;
	st_ptr->good_deals = st_ptr->bad_deals = 0;
	st_ptr->closed_until = 0;
	st_ptr->visited_turn = -100000;
	// Runs over the capacity, because item_count is already 0 here and would wipe nothing.
	for (int i = 0; i < st_ptr->capacity; i++) object_wipe(&st_ptr->items[i]);
}

// Bit (index mod 32) of word (index / 32) of a pair of words.
static bool has_bit(const u32b words[2], int index)
{
	if (index < 0 || index >= 64) return FALSE;
	return (words[index / 32] & (1UL << (index % 32))) != 0;
}

// One match of race, class or realm is enough. A player on both lists gets TRUE for liked and for
// hated, and FALSE for normal.
bool is_state(const town_store *st, int state)
{
	if (state == STORE_NORMAL) return !is_state(st, STORE_LIKED) && !is_state(st, STORE_HATED);
	if (state != STORE_HATED && state != STORE_LIKED) return FALSE;
	const store_owner *ow = owner_of(st);
	if (has_bit(ow->races[state], p_ptr->prace)) return TRUE;
	if (has_bit(ow->classes[state], p_ptr->pclass)) return TRUE;
	// Realms count from 1 with 0 for none, so realm 1 is bit 0 of the first word and realm 33 bit
	// 0 of the second.
	if (p_ptr->realm1 && has_bit(ow->realms[state], p_ptr->realm1 - 1)) return TRUE;
	if (p_ptr->realm2 && has_bit(ow->realms[state], p_ptr->realm2 - 1)) return TRUE;
	return FALSE;
}

// An object never stacks with itself. Wands may differ in pval because store_object_absorb adds
// the two together.
bool store_object_similar(const object_type *a, const object_type *b)
{
	if (a == b || a->k_idx != b->k_idx) return FALSE;
	if (a->pval != b->pval && a->tval != TV_WAND) return FALSE;
	if (a->pval2 != b->pval2 || a->pval3 != b->pval3) return FALSE;
	if (a->to_h != b->to_h || a->to_d != b->to_d || a->to_a != b->to_a) return FALSE;
	if (a->name1 != b->name1 || a->name2 != b->name2 || a->name2b != b->name2b) return FALSE;
	if (a->art_name || b->art_name) return FALSE;
	if (a->art_flags1 != b->art_flags1 || a->art_flags2 != b->art_flags2 || a->art_flags3 != b->art_flags3)
		return FALSE;
	if (a->xtra1 || b->xtra1) return FALSE;
	// Lights stack when their timeouts are equal; for other classes a timeout on either side
	// forbids it.
	if (a->tval == TV_LITE) {
		if (a->timeout != b->timeout) return FALSE;
	} else if (a->timeout || b->timeout)
		return FALSE;
	if (a->ac != b->ac || a->dd != b->dd || a->ds != b->ds) return FALSE;
	if (a->discount != b->discount) return FALSE;
	return a->tval != TV_CHEST;
}

static void store_object_absorb(object_type *a, const object_type *b)
{
	int total = a->number + b->number;
	// The pile stops at 99: 60 and 50 make 99, not 110.
	a->number = (byte)(total > 99 ? 99 : total);
	if (a->tval == TV_WAND) a->pval += b->pval;
}

// Opens a gap at entry slot and puts the object there.
static int insert_at(int slot, const object_type *o_ptr)
{
	// Copies from the end downwards, so no entry is overwritten before it has moved. It writes one
	// slot past the last entry, so callers must have checked the capacity first.
	for (int i = st_ptr->item_count; i > slot; i--) object_copy(&st_ptr->items[i], &st_ptr->items[i - 1]);
	object_copy(&st_ptr->items[slot], o_ptr);
	st_ptr->item_count++;
	return slot;
}

// Whether the new object sorts before the stock entry in a selling store.
static bool store_sorts_before(const object_type *o, const object_type *e)
{
	// Higher classes come first but lower sub-kinds do. A full tie gives FALSE, which puts the
	// newcomer behind its equals.
	if (o->tval != e->tval) return o->tval > e->tval;
	if (o->sval != e->sval) return o->sval < e->sval;
	if (o->tval == TV_ROD_MAIN && o->timeout != e->timeout) return o->timeout < e->timeout;
	return object_value(o) > object_value(e);
}

// Marks the caller's own object before looking for a place, so note and ident are changed even
// when -1 is returned for a full store.
int store_carry(object_type *o_ptr)
{
	if (object_value(o_ptr) <= 0) return -1;
	o_ptr->note = 0;
	o_ptr->ident |= IDENT_MENTAL;
	// Merging is tried before the capacity test, so a full store still takes what stacks.
	for (int i = 0; i < st_ptr->item_count; i++) {
		if (store_object_similar(&st_ptr->items[i], o_ptr)) {
			store_object_absorb(&st_ptr->items[i], o_ptr);
			return i;
		}
	}
	if (st_ptr->item_count >= st_ptr->capacity) return -1;
	int slot = 0;
	while (slot < st_ptr->item_count && !store_sorts_before(o_ptr, &st_ptr->items[slot])) slot++;
	return insert_at(slot, o_ptr);
}

static bool kind_aware(const object_type *o) { return k_info[o->k_idx].aware; }

static bool known(const object_type *o) { return (o->ident & IDENT_KNOWN) || k_info[o->k_idx].easy_know; }

// The home's order: -1 insert before the entry, 1 pass it.
static int home_order(const object_type *o, const object_type *e)
{
	// Without a class record or a spell book the preference for the player's own books is skipped.
	int book = cp_ptr ? cp_ptr->spell_book : 0;
	if (book) {
		if (o->tval == book && e->tval != book) return -1;
		if (e->tval == book && o->tval != book) return 1;
	}
	if (o->tval != e->tval) return o->tval > e->tval ? -1 : 1;
	// An object of unknown kind goes behind every entry of its class; sub-kinds are compared only
	// when both kinds are known.
	if (!kind_aware(o)) return 1;
	if (!kind_aware(e)) return -1;
	if (o->sval != e->sval) return o->sval < e->sval ? -1 : 1;
	if (!known(o)) return 1;
	if (!known(e)) return -1;
	if (o->tval == TV_ROD_MAIN && o->timeout != e->timeout) return o->timeout < e->timeout ? -1 : 1;
	return object_value(o) > object_value(e) ? -1 : 1;
}

// Unlike store_carry it has no value test and leaves note and ident alone, so worthless things can
// be kept.
int home_carry(object_type *o_ptr)
{
	for (int i = 0; i < st_ptr->item_count; i++) {
		if (object_similar(&st_ptr->items[i], o_ptr)) {
			object_absorb(&st_ptr->items[i], o_ptr);
			return i;
		}
	}
	if (st_ptr->item_count >= st_ptr->capacity) return -1;
	int slot = 0;
	while (slot < st_ptr->item_count && home_order(o_ptr, &st_ptr->items[slot]) > 0) slot++;
	return insert_at(slot, o_ptr);
}

void store_item_increase(int item, int num)
{
	if (item < 0 || item >= st_ptr->item_count) return;
	object_type *o = &st_ptr->items[item];
	// Summed as int and then clamped, since number is a byte: 250 + 10 gives 255, and 3 - 5 gives
	// 0. An entry at 0 stays in the list until store_item_optimize runs.
	int cnt = o->number + num;
	if (cnt > 255) cnt = 255;
	if (cnt < 0) cnt = 0;
	o->number = (byte)cnt;
}

void store_item_optimize(int item)
{
	if (item < 0 || item >= st_ptr->item_count) return;
	if (!st_ptr->items[item].k_idx || st_ptr->items[item].number) return;
	// With 5 entries and item 2 the count drops to 4, entries 3 and 4 move to 2 and 3, and the
	// leftover slot 4 is wiped.
	st_ptr->item_count--;
	for (int j = item; j < st_ptr->item_count; j++) object_copy(&st_ptr->items[j], &st_ptr->items[j + 1]);
	object_wipe(&st_ptr->items[st_ptr->item_count]);
}

bool store_check_num(const object_type *o_ptr)
{
	if (st_ptr->item_count < st_ptr->capacity) return TRUE;
	// Uses the same stacking test as the carry function of that store, or a full stock would
	// promise room that is not there.
	bool home = cur_store_num == STORE_HOME || is_museum(cur_store_num);
	for (int i = 0; i < st_ptr->item_count; i++) {
		const object_type *j = &st_ptr->items[i];
		if (home ? object_similar(j, o_ptr) : store_object_similar(j, o_ptr)) return TRUE;
	}
	return FALSE;
}

static bool is_blessed(const object_type *o_ptr)
{
	u32b f1, f2, f3, f4, f5, esp;
	object_flags_known(o_ptr, &f1, &f2, &f3, &f4, &f5, &esp);
	return (f3 & TR3_BLESSED) != 0;
}

// Whether the store's trade covers the object's class.
static bool store_takes_tval(int store_num, const object_type *o_ptr)
{
	int t = o_ptr->tval;
	switch (store_num) {
	case 0:
		return t == TV_BOTTLE || t == TV_SPIKE || t == TV_CORPSE || tval_is_missile(t) || t == TV_DIGGING || t == TV_CLOAK || t == TV_LITE || t == TV_FLASK || t == TV_FOOD;
	case 1:
		return tval_is_armour(t);
	case 2:
		return t == TV_MSTAFF || tval_is_weapon(t);
	case 3:
		// Edged weapons and polearms are taken only when blessed, hafted ones without that test.
		if (t == TV_POLEARM || t == TV_SWORD || t == TV_AXE) return is_blessed(o_ptr);
		return t == TV_HAFTED || t == TV_SCROLL || t == TV_POTION || t == TV_POTION2 || t == TV_VALARIN_BOOK ||
		    t == TV_PRAYER_BOOK;
	case 4:
		return t == TV_BOTTLE || t == TV_BATERIE || t == TV_SCROLL || t == TV_POTION || t == TV_POTION2;
	case 5:
		return t == TV_MSTAFF || t == TV_AMULET || t == TV_RING || t == TV_STAFF || t == TV_WAND || t == TV_ROD ||
		    t == TV_ROD_MAIN || t == TV_SCROLL || t == TV_POTION || t == TV_POTION2 || t == TV_RANDART ||
		    (t >= TV_MAGERY_BOOK && t <= TV_MAGIC_BOOK) || (t >= TV_ILLUSION_BOOK && t <= TV_SPIRIT_BOOK);
	case 8:
		return t >= TV_VALARIN_BOOK && t <= TV_SPIRIT_BOOK;
	case 9:
		return t == TV_EGG;
	default:
		return TRUE;
	}
}

bool store_will_buy(object_type *o_ptr)
{
	if (cur_store_num == STORE_HOME || is_museum(cur_store_num)) return TRUE;
	if (!store_takes_tval(cur_store_num, o_ptr)) return FALSE;
	return object_value(o_ptr) > 0;
}

bool retire_owner_p(void)
{
	// With the same owner in every slot there is no successor, so the answer is FALSE without a
	// random draw. Otherwise it is TRUE once in 21 calls.
	const store_kind *k = &st_info[cur_store_num];
	bool all_same = TRUE;
	for (int i = 1; i < STORE_OWNERS; i++)
		if (k->owners[i] != k->owners[0]) all_same = FALSE;
	if (all_same) return FALSE;
	return Rand_div(21) == 0;
}

void store_shuffle(int which)
{
	if (which == STORE_HOME || is_museum(which)) return;
	if (!store_select(p_ptr->town_num, which)) return;
	const store_kind *k = &st_info[which];
	// An owner who is the kind's only one stays.
	bool other = FALSE;
	for (int i = 0; i < STORE_OWNERS; i++)
		if (k->owners[i] != st_ptr->owner) other = TRUE;
	if (other) {
		u16b old = st_ptr->owner;
		// Redraws until the owner differs; the limit of 1000 tries guarantees an end.
		for (int tries = 0; tries < 1000 && st_ptr->owner == old; tries++)
			st_ptr->owner = (u16b)k->owners[Rand_div(STORE_OWNERS)];
		ot_ptr = owner_of(st_ptr);
	}
	st_ptr->insults = 0;
	st_ptr->closed_until = 0;
	st_ptr->good_deals = st_ptr->bad_deals = 0;
	for (int i = 0; i < st_ptr->item_count; i++) {
		object_type *o = &st_ptr->items[i];
		// The sale replaces any earlier discount with 50, except on objects that have an art_name.
		if (!o->art_name) o->discount = 50;
		o->ident &= ~IDENT_FIXED;
		o->note = (u16b)quark_add("売出中");
	}
}

// The caller's object is wiped whether or not the black market took it, so it must not be used
// afterwards.
void move_to_black_market(object_type *o_ptr)
{
	int old_num = cur_store_num;
	town_store *old_st = st_ptr;
	const store_owner *old_ot = ot_ptr;
	if (store_select(p_ptr->town_num, STORE_BLACK)) {
		o_ptr->ident |= IDENT_STORE;
		(void)store_carry(o_ptr);
	}
	object_wipe(o_ptr);
	cur_store_num = old_num;
	st_ptr = old_st;
	ot_ptr = old_ot;
}
