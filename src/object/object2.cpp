// The object list, its piles and compaction; the record operations; the pick
// of a kind by level; value, similarity and stacking.
#include "object/object2.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/defines.h"
#include "core/message.h"
#include "core/z-rand.h"
#include "core/z-util.h"
#include "data/init2.h"
#include "core/option.h"
#include "map/cave.h"
#include "monster/monster2.h"
#include "object/object1.h"
#include "player/player.h"
#include "player/tables.h"
#include "player/birth.h"

// Stores objects in one array, o_list, and links them into piles by index through next_o_idx, each
// pile starting at a cave grid or at a monster. A slot with k_idx 0 is free; o_pop hands out
// slots, deletion leaves holes, and compact_objects closes them by moving objects. Kinds are drawn
// by level from alloc_kind_table, using running sums cached under a serial that must change
// whenever the allowed chances do. Pricing and the similarity test read the same records and
// decide what an object is worth and what may share a stack.
object_type *o_list;
// One past the highest slot in use. It starts at 1 because index 0 means no object in every link.
s16b o_max = 1;
// Counts the objects in use, while o_max also spans the holes between them.
s16b o_cnt;

object_type *inventory;
s16b inven_cnt, equip_cnt;

// ---- Records ----

void object_wipe(object_type *o_ptr)
{
	*o_ptr = object_type{};
}

void object_copy(object_type *dst, const object_type *src)
{
	*dst = *src;
}

// Gives an all-zero kind for an empty or out-of-range k_idx, so callers can read its fields
// without a null test.
static const object_kind *kind_of(const object_type *o_ptr)
{
	static const object_kind none{};
	if (!k_info || o_ptr->k_idx <= 0 || o_ptr->k_idx >= max_k_idx) return &none;
	return &k_info[o_ptr->k_idx];
}

void object_prep(object_type *o_ptr, int k_idx)
{
	// The wipe comes before the test, so a bad k_idx leaves an empty record and not the old
	// contents.
	object_wipe(o_ptr);
	if (!k_info || k_idx <= 0 || k_idx >= max_k_idx) return;
	const object_kind *k_ptr = &k_info[k_idx];

	o_ptr->k_idx = (s16b)k_idx;
	o_ptr->tval = k_ptr->tval;
	o_ptr->sval = k_ptr->sval;
	object_take_numbers(o_ptr, k_ptr);
	o_ptr->number = 1;

	if (k_ptr->flags3 & TR3_CURSED) o_ptr->ident |= IDENT_CURSED;
	if (k_ptr->flags4 & TR4_LEVELS) {
		// A kind of level 35 starts at elevel 35 / 10 + 1 = 4 and takes player_exp[3], the entry
		// for that level.
		o_ptr->elevel = (byte)(k_ptr->level / 10 + 1);
		o_ptr->exp = player_exp[o_ptr->elevel - 1];
		o_ptr->pval2 = 1;
		o_ptr->pval3 = 0;
	}
}

// Returns the first kind with this tval and sval, or 0, which is no kind; callers must test for
// it.
s16b lookup_kind(int tval, int sval)
{
	if (k_info) {
		for (int k = 1; k < max_k_idx; k++) {
			if (k_info[k].tval == tval && k_info[k].sval == sval) return (s16b)k;
		}
	}
	if (wizard) msg_format("アイテムがない (%d,%d)", tval, sval);
	return 0;
}

void object_known(object_type *o_ptr)
{
	o_ptr->sense = 0;
	o_ptr->ident &= ~(IDENT_SENSE | IDENT_EMPTY);
	o_ptr->ident |= IDENT_KNOWN;
}

void object_aware(const object_type *o_ptr)
{
	if (k_info && o_ptr->k_idx > 0 && o_ptr->k_idx < max_k_idx) k_info[o_ptr->k_idx].aware = TRUE;
}

void object_tried(const object_type *o_ptr)
{
	if (k_info && o_ptr->k_idx > 0 && o_ptr->k_idx < max_k_idx) k_info[o_ptr->k_idx].tried = TRUE;
}

// A negative item is a floor object: -7 means o_list[7]. Zero and up are inventory slots. No range
// is checked, so the caller must pass a valid index.
object_type *get_object(int item)
{
	if (item < 0) return &o_list[-item];
	return &inventory[item];
}

s32b calc_total_weight(void)
{
	// Summed in 64 bits and capped at PACK_WEIGHT_MAX, so the cast to s32b works on the limited
	// total.
	s64b total = 0;
	if (!inventory) return 0;
	for (int i = 0; i < INVEN_TOTAL; i++) {
		const object_type *o_ptr = &inventory[i];
		if (o_ptr->k_idx) total += (s64b)o_ptr->number * o_ptr->weight;
	}
	return (s32b)MIN(total, (s64b)PACK_WEIGHT_MAX);
}

bool object_known_p(const object_type *o_ptr)
{
	if (o_ptr->ident & IDENT_KNOWN) return TRUE;
	const object_kind *k_ptr = kind_of(o_ptr);
	// A kind that is easy to know needs no identifying of its own once the player is aware of the
	// kind.
	return k_ptr->easy_know && k_ptr->aware;
}

bool artifact_p(const object_type *o_ptr)
{
	return o_ptr->tval == TV_RANDART || o_ptr->name1 || o_ptr->art_name ||
	    (kind_of(o_ptr)->flags3 & TR3_NORM_ART);
}

// ---- The object list ----

s16b o_pop(void)
{
	// Appends while there is room and searches for holes only when the array has been used to its
	// end.
	if (o_max < max_o_idx) {
		s16b i = o_max;
		o_max++;
		// The slot is counted now but still looks free until the caller sets k_idx. A caller that
		// gives up on it would leave o_cnt too high.
		o_cnt++;
		return i;
	}
	for (s16b i = 1; i < o_max; i++) {
		if (o_list[i].k_idx) continue;
		o_cnt++;
		return i;
	}
	if (character_dungeon) msg_print("アイテムが多すぎる！");
	return 0;
}

static monster_type *holder_of(const object_type *o_ptr)
{
	if (!m_list || o_ptr->held_m_idx <= 0 || o_ptr->held_m_idx >= max_m_idx) return nullptr;
	return &m_list[o_ptr->held_m_idx];
}

static cave_grid *grid_of(const object_type *o_ptr)
{
	int y = o_ptr->iy, x = o_ptr->ix;
	if (y >= MAX_HGT || !cave[y] || x >= MAX_WID) return nullptr;
	return &cave[y][x];
}

// The head of the pile that holds the object, or none.
static s16b *pile_head(const object_type *o_ptr)
{
	// held_m_idx decides which pile it is. With a holder out of range the answer is none; the grid
	// is not tried instead.
	if (o_ptr->held_m_idx) {
		monster_type *m_ptr = holder_of(o_ptr);
		return m_ptr ? &m_ptr->hold_o_idx : nullptr;
	}
	cave_grid *c_ptr = grid_of(o_ptr);
	return c_ptr ? &c_ptr->o_idx : nullptr;
}

// Unlinks the object from its pile but leaves the record, its position and its holder, which
// delete_object_idx still reads. The list is singly linked, so the walk starts at the head to find
// the predecessor.
void excise_object_idx(int o_idx)
{
	object_type *j_ptr = &o_list[o_idx];
	s16b *head = pile_head(j_ptr);
	if (!head) return;

	s16b prev = 0;
	// A pile never holds more objects than the list has slots.
	for (int guard = 0, i = *head; i > 0 && i < o_max && guard < o_max; guard++) {
		s16b next = o_list[i].next_o_idx;
		if (i == o_idx) {
			// Without a predecessor the object was the head, so the grid or monster itself must
			// point to the next one.
			if (!prev) *head = next;
			else o_list[prev].next_o_idx = next;
			j_ptr->next_o_idx = 0;
			return;
		}
		prev = (s16b)i;
		i = next;
	}
}

void delete_object_idx(int o_idx)
{
	object_type *j_ptr = &o_list[o_idx];
	excise_object_idx(o_idx);
	// The position has to be read before the wipe; a carried object has no spot on the map to
	// redraw.
	if (!j_ptr->held_m_idx) lite_spot(j_ptr->iy, j_ptr->ix);
	object_wipe(j_ptr);
	o_cnt--;
}

// Removes the whole pile on a grid. Positions on the level's border or outside it are ignored.
void delete_object(int y, int x)
{
	if (y <= 0 || y >= cur_hgt - 1 || x <= 0 || x >= cur_wid - 1) return;
	cave_grid *c_ptr = &cave[y][x];
	for (int guard = 0, i = c_ptr->o_idx; i > 0 && i < o_max && guard < o_max; guard++) {
		// The link is saved first because the wipe clears it. The objects need no unlinking one by
		// one, as the head is set to 0 at the end.
		s16b next = o_list[i].next_o_idx;
		object_wipe(&o_list[i]);
		o_cnt--;
		i = next;
	}
	c_ptr->o_idx = 0;
	lite_spot(y, x);
}

// Moves object i1 to the free slot i2, carrying every link to it along.
static void compact_objects_aux(int i1, int i2)
{
	if (i1 == i2) return;

	// The pile may run through i1 at any point, so every object's link is checked, not only the
	// head.
	for (int i = 1; i < o_max; i++) {
		object_type *o_ptr = &o_list[i];
		if (o_ptr->k_idx && o_ptr->next_o_idx == i1) o_ptr->next_o_idx = (s16b)i2;
	}

	object_type *o_ptr = &o_list[i1];
	// The head is found from the old record's position or holder, so this comes before that record
	// is wiped.
	s16b *head = pile_head(o_ptr);
	if (head && *head == i1) *head = (s16b)i2;

	object_copy(&o_list[i2], o_ptr);
	object_wipe(o_ptr);
}

// Enough passes for the keep chances to let every object go; the list
// always empties long before.
#define COMPACT_MAX_PASSES 2000

// Deletes objects until at least size are gone, then closes the holes. A size of 0 only closes
// holes. Objects can change index here, so an index kept from before the call may name another
// object afterwards.
void compact_objects(int size)
{
	if (size) {
		msg_print("アイテム情報を圧縮しています...");
		p_ptr->redraw |= PR_MAP;
		p_ptr->window |= PW_OVERHEAD;
	}

	int deleted = 0;
	for (int pass = 1; deleted < size && pass <= COMPACT_MAX_PASSES; pass++) {
		// Each pass is less strict: pass 1 takes kinds up to level 5 at distance 95 or more, pass
		// 10 up to level 50 at distance 50 or more. From pass 20 on, distance no longer protects
		// anything.
		int level_limit = 5 * pass;
		int dist_limit = 5 * (20 - pass);
		bool any = false;

		for (int i = 1; i < o_max; i++) {
			object_type *o_ptr = &o_list[i];
			if (!o_ptr->k_idx) continue;
			any = true;
			if (kind_of(o_ptr)->level > level_limit) continue;

			int y, x;
			if (o_ptr->held_m_idx) {
				monster_type *m_ptr = holder_of(o_ptr);
				// A carried object passes this test one time in ten and the keep chance below one
				// in ten again, so about 1% go per pass.
				if (rand_int(100) < 90) continue;
				y = m_ptr ? m_ptr->fy : 0;
				x = m_ptr ? m_ptr->fx : 0;
			} else {
				y = o_ptr->iy;
				x = o_ptr->ix;
			}
			if (dist_limit > 0 && distance(py, px, y, x) < dist_limit) continue;

			int keep = 90;
			// A keep of 100 cannot fail, so artifacts are spared until pass 1000.
			if (artifact_p(o_ptr) && pass < 1000) keep = 100;
			if (rand_int(100) < keep) continue;

			delete_object_idx(i);
			// The goal is tested only between passes, so one pass may remove more than size.
			deleted++;
		}
		// Nothing left to remove: more passes cannot reach the size.
		if (!any) break;
	}

	// Going down, all slots above i are filled, so the last one can be moved into the hole. With 3
	// and 5 empty among slots 1 to 5, slot 5 is cut off, then object 4 moves to 3 and o_max ends
	// at 4.
	for (int i = o_max - 1; i >= 1; i--) {
		if (o_list[i].k_idx) continue;
		compact_objects_aux(o_max - 1, i);
		o_max--;
	}
}

// Clears the made marks of all three sorts: named artifacts, kinds that are artifacts themselves,
// and random artifacts. They can then be generated again.
void forget_made_artifacts(void)
{
	for (int i = 0; a_info && i < max_a_idx; i++) a_info[i].cur_num = 0;
	for (int k = 0; k_info && k < max_k_idx; k++) k_info[k].artifact = FALSE;
	for (int i = 0; i < MAX_RANDARTS; i++) random_artifacts[i].generated = FALSE;
}

void wipe_o_list(void)
{
	for (int i = 1; i < o_max; i++) {
		object_type *o_ptr = &o_list[i];
		if (!o_ptr->k_idx) continue;

		// An artifact lost unidentified may turn up again, so its made mark is cleared. This holds
		// with preserve on or before the dungeon exists; identified ones stay marked.
		if ((!character_dungeon || p_ptr->preserve) && artifact_p(o_ptr) && !object_known_p(o_ptr)) {
			if (o_ptr->tval == TV_RANDART) {
				if (o_ptr->sval < MAX_RANDARTS) random_artifacts[o_ptr->sval].generated = FALSE;
			} else if (kind_of(o_ptr)->flags3 & TR3_NORM_ART) {
				k_info[o_ptr->k_idx].artifact = FALSE;
			} else if (a_info && o_ptr->name1 < max_a_idx) {
				a_info[o_ptr->name1].cur_num = 0;
			}
		}

		// Every object goes, so it is enough to clear the pile heads instead of unlinking each
		// object.
		if (o_ptr->held_m_idx) {
			monster_type *m_ptr = holder_of(o_ptr);
			if (m_ptr) m_ptr->hold_o_idx = 0;
		} else {
			cave_grid *c_ptr = grid_of(o_ptr);
			if (c_ptr) c_ptr->o_idx = 0;
		}
		object_wipe(o_ptr);
	}
	o_max = 1;
	o_cnt = 0;
}

// ---- Kind allocation ----

bool (*get_obj_num_hook)(int k_idx);
bool alloc_kind_table_valid;
// While set, alloc_kind_sums gives chests a chance of 0, so opening a chest cannot yield another
// chest.
bool opening_chest;

// Running sums of the rows' final chances, so that a draw is a binary search
// instead of a walk over the table. Each is made for one table, chest rule
// and name of the allowed chances (alloc_kind_serial); the last few are
// kept, as a good object and the themes put kept chances back in turn.
#define KIND_SUMS_KEPT 8

static struct kind_sums {
	const alloc_row *table;
	int size;
	bool chest;
	u32b serial;
	std::vector<s32b> cum;
	bool valid;
} kind_sums_kept[KIND_SUMS_KEPT];
// The entry to be replaced next. It goes round in turn, and using a kept entry does not delay its
// replacement.
static int kind_sums_next;
// Points into the vector of one kept entry and is valid until that entry is rebuilt, so
// get_obj_num sets it afresh before each draw.
static const s32b *alloc_kind_cum;
// The last name handed out.
static u32b kind_names;

// Filters the base chances through the hook. It must run again after the hook or what it tests has
// changed, since draws do not call the hook.
errr get_obj_num_prep(void)
{
	for (int i = 0; i < alloc_kind_size; i++) {
		alloc_row *row = &alloc_kind_table[i];
		row->prob_allowed = (!get_obj_num_hook || get_obj_num_hook(row->index)) ? row->prob_base : 0;
	}
	// Without a new serial the next draw would find the sums of the old chances and use them.
	alloc_kind_changed();
	return 0;
}

void alloc_kind_changed(void)
{
	// The new name lies above every name given before, even after alloc_kind_back. With kind_names
	// at 7 and the serial put back to 4, the next name is 8, because 5 may already stand for other
	// chances.
	kind_names = MAX(kind_names, alloc_kind_serial) + 1;
	alloc_kind_serial = kind_names;
}

// Changes the name only. The prob_allowed values must match that serial, or sums rebuilt later
// would be stored under the wrong name.
void alloc_kind_back(u32b serial)
{
	alloc_kind_serial = serial;
}

bool alloc_kind_sums_kept(u32b serial)
{
	// All five parts must match. A table of another size or the other chest rule needs its own
	// sums even under the same serial.
	for (const kind_sums &k : kind_sums_kept)
		if (k.valid && k.table == alloc_kind_table && k.size == alloc_kind_size && k.chest == opening_chest && k.serial == serial)
			return TRUE;
	return FALSE;
}

static void alloc_kind_sums(void)
{
	for (kind_sums &k : kind_sums_kept) {
		if (k.valid && k.table == alloc_kind_table && k.size == alloc_kind_size && k.chest == opening_chest &&
		    k.serial == alloc_kind_serial) {
			// On a hit prob_final is not refreshed and may belong to another set of chances; the
			// draws read only the sums.
			alloc_kind_cum = k.cum.data();
			return;
		}
	}
	kind_sums *k = &kind_sums_kept[kind_sums_next];
	kind_sums_next = (kind_sums_next + 1) % KIND_SUMS_KEPT;
	k->cum.resize((size_t)MAX(alloc_kind_size, 0));
	s32b total = 0;
	for (int i = 0; i < alloc_kind_size; i++) {
		alloc_row *row = &alloc_kind_table[i];
		// Only a chest being opened looks at the kinds themselves.
		bool chest = opening_chest && k_info && row->index > 0 && row->index < max_k_idx &&
		    k_info[row->index].tval == TV_CHEST;
		row->prob_final = chest ? 0 : row->prob_allowed;
		total += row->prob_final;
		k->cum[(size_t)i] = total;
	}
	k->table = alloc_kind_table;
	k->size = alloc_kind_size;
	k->chest = opening_chest;
	k->serial = alloc_kind_serial;
	k->valid = true;
	// Taken after the resize above, which may have moved the vector's storage.
	alloc_kind_cum = k->cum.data();
}

// One weighted pick among the rows [0, rows) by their prob_final: the first
// row whose running sum passes the drawn value.
static int pick_row(int rows, s32b total)
{
	// Chances 3, 0 and 5 give sums 3, 3 and 8. Values 0 to 2 pick row 0 and 3 to 7 pick row 2; a
	// row with chance 0 adds nothing to the sum and is not picked.
	s32b value = rand_int(total);
	int i = (int)(std::upper_bound(alloc_kind_cum, alloc_kind_cum + rows, value) - alloc_kind_cum);
	return MIN(i, rows - 1);
}

s16b get_obj_num(int level)
{
	// One call in twenty raises the level. At level 10 the result runs from 1 + 1280 / 128 = 11 to
	// 1 + 1280 / 1 = 1281. Level 0 is not raised.
	if (level > 0 && rand_int(20) == 0) level = 1 + (level * 128) / (rand_int(128) + 1);

	alloc_kind_sums();
	// The table is sorted by level: the rows allowed are a prefix.
	const alloc_row *first = alloc_kind_table, *last = alloc_kind_table + MAX(alloc_kind_size, 0);
	int rows = (int)(std::upper_bound(first, last, level, [](int lev, const alloc_row &r) { return lev < r.level; }) - first);
	s32b total = rows ? alloc_kind_cum[(size_t)rows - 1] : 0;
	// No row at this level has a chance. The caller gets 0, which is no kind.
	if (total <= 0) return 0;

	int i = pick_row(rows, total);
	int p = rand_int(100);
	// Six times in ten a second row is drawn, and one time in ten a third as well, since a p below
	// 10 passes both tests. The row of higher level wins, which favours deeper kinds.
	if (p < 60) {
		int j = pick_row(rows, total);
		if (alloc_kind_table[j].level >= alloc_kind_table[i].level) i = j;
	}
	if (p < 10) {
		int j = pick_row(rows, total);
		if (alloc_kind_table[j].level >= alloc_kind_table[i].level) i = j;
	}
	return alloc_kind_table[i].index;
}

// ---- Value ----

static const monster_race *race_of(int r_idx)
{
	static const monster_race none{};
	if (!r_info || r_idx < 0 || r_idx >= max_r_idx) return &none;
	return &r_info[r_idx];
}

// The price as far as the player can tell: the kind's cost once aware, otherwise one flat price
// for the class, which gives no hint of the kind. Eggs go by their race: level 12 gives 1300.
s32b object_value_base(const object_type *o_ptr)
{
	const object_kind *k_ptr = kind_of(o_ptr);
	if (k_ptr->aware && o_ptr->tval != TV_EGG) return k_ptr->cost;

	switch (o_ptr->tval) {
	case TV_EGG: return race_of(o_ptr->pval2)->level * 100 + 100;
	case TV_AMULET:
	case TV_RING: return 45;
	case TV_STAFF: return 70;
	case TV_WAND: return 50;
	case TV_ROD: return 90;
	case TV_SCROLL:
	case TV_POTION:
	case TV_POTION2: return 20;
	case TV_FOOD: return 5;
	}
	return 0;
}

// Price of a random artifact's activation; -1 for the one that replaces the
// flag prices with a fixed 1000.
static s32b activation_cost(int act)
{
	switch (act) {
	case 1:
	case 2:
	case 4:
	case 5:
	case 6:
	case 7: return 250;
	case 3: return 300;
	case 10:
	case 51:
	case 81:
	case 112: return 500;
	case 53: return 600;
	case 8:
	case 13:
	case 52:
	case 82: return 750;
	case 92: return 800;
	case 9:
	case 15:
	case 113:
	case 121:
	case 122: return 1000;
	case 11:
	case 116: return 1250;
	case 12:
	case 91: return 1500;
	case 16: return 1750;
	case 55:
	case 119:
	case 125: return 2000;
	case 17:
	case 18:
	case 20:
	case 54: return 2500;
	case 25: return 3500;
	case 23:
	case 117: return 4000;
	case 21:
	case 22:
	case 24:
	case 93:
	case 94: return 5000;
	case 19:
	case 65:
	case 84:
	case 126: return 7500;
	case 57:
	case 58:
	case 66:
	case 67:
	case 70:
	case 86:
	case 115:
	case 118:
	case 123:
	case 124: return 10000;
	case 71: return 12000;
	case 68:
	case 114: return 12500;
	case 72:
	case 85:
	case 87:
	case 95: return 15000;
	case 69: return 17500;
	case 73:
	case 74: return 20000;
	case 96:
	case 97:
	case 98: return 25000;
	case 111: return 150;
	case 120: return 100;
	case 14: return -1;
	}
	// Activations not listed add nothing to the price.
	return 0;
}

// A set bit adds fixed + per_pval * plev. TR1_STR at plev 3 adds 3000, and TR1_STEALTH at plev -2
// takes off 500.
struct flag_price {
	u32b bit;
	s32b fixed; // price of the bit
	s32b per_pval; // plus this much per point of plev
};

// TR1_SPEED and TR1_BLOWS have no row here, since flag_cost adds them itself and only for a
// positive plev. A row for them would count them twice.
static const flag_price flags1_prices[] = {
	{ TR1_STR, 0, 1000 },
	{ TR1_INT, 0, 1000 },
	{ TR1_WIS, 0, 1000 },
	{ TR1_DEX, 0, 1000 },
	{ TR1_CON, 0, 1000 },
	{ TR1_CHR, 0, 250 },
	{ TR1_CHAOTIC, 10000, 0 },
	{ TR1_VAMPIRIC, 13000, 0 },
	{ TR1_STEALTH, 0, 250 },
	{ TR1_SEARCH, 0, 100 },
	{ TR1_INFRA, 0, 150 },
	{ TR1_TUNNEL, 0, 175 },
	{ TR1_MANA, 0, 1000 },
	{ TR1_SPELL, 0, 2000 },
	{ TR1_SLAY_ANIMAL, 3500, 0 },
	{ TR1_SLAY_EVIL, 4500, 0 },
	{ TR1_SLAY_UNDEAD, 3500, 0 },
	{ TR1_SLAY_DEMON, 3500, 0 },
	{ TR1_SLAY_ORC, 3000, 0 },
	{ TR1_SLAY_TROLL, 3500, 0 },
	{ TR1_SLAY_GIANT, 3500, 0 },
	{ TR1_SLAY_DRAGON, 3500, 0 },
	{ TR1_KILL_DRAGON, 5500, 0 },
	{ TR1_VORPAL, 5000, 0 },
	{ TR1_IMPACT, 5000, 0 },
	{ TR1_BRAND_POIS, 7500, 0 },
	{ TR1_BRAND_ACID, 7500, 0 },
	{ TR1_BRAND_ELEC, 7500, 0 },
	{ TR1_BRAND_FIRE, 5000, 0 },
	{ TR1_BRAND_COLD, 5000, 0 },
};

static const flag_price flags2_prices[] = {
	{ TR2_SUST_STR, 850, 0 },
	{ TR2_SUST_INT, 850, 0 },
	{ TR2_SUST_WIS, 850, 0 },
	{ TR2_SUST_DEX, 850, 0 },
	{ TR2_SUST_CON, 850, 0 },
	{ TR2_SUST_CHR, 250, 0 },
	{ TR2_INVIS, 3000, 0 },
	{ TR2_LIFE, 0, 5000 },
	{ TR2_IM_ACID, 10000, 0 },
	{ TR2_IM_ELEC, 10000, 0 },
	{ TR2_IM_FIRE, 10000, 0 },
	{ TR2_IM_COLD, 10000, 0 },
	{ TR2_SENS_FIRE, -100, 0 },
	{ TR2_REFLECT, 10000, 0 },
	{ TR2_FREE_ACT, 4500, 0 },
	{ TR2_HOLD_LIFE, 8500, 0 },
	{ TR2_RES_ACID, 1250, 0 },
	{ TR2_RES_ELEC, 1250, 0 },
	{ TR2_RES_FIRE, 1250, 0 },
	{ TR2_RES_COLD, 1250, 0 },
	{ TR2_RES_POIS, 2500, 0 },
	{ TR2_RES_FEAR, 2500, 0 },
	{ TR2_RES_LITE, 1750, 0 },
	{ TR2_RES_DARK, 1750, 0 },
	{ TR2_RES_BLIND, 2000, 0 },
	{ TR2_RES_CONF, 2000, 0 },
	{ TR2_RES_SOUND, 2000, 0 },
	{ TR2_RES_SHARDS, 2000, 0 },
	{ TR2_RES_NETHER, 2000, 0 },
	{ TR2_RES_NEXUS, 2000, 0 },
	{ TR2_RES_CHAOS, 2000, 0 },
	{ TR2_RES_DISEN, 10000, 0 },
};

// TR3_TELEPORT is left out because its price depends on the curse; flag_cost handles it.
static const flag_price flags3_prices[] = {
	{ TR3_SH_FIRE, 5000, 0 },
	{ TR3_SH_ELEC, 5000, 0 },
	{ TR3_NO_TELE, 2500, 0 },
	{ TR3_NO_MAGIC, 2500, 0 },
	{ TR3_WRAITH, 250000, 0 },
	{ TR3_TY_CURSE, -15000, 0 },
	{ TR3_LITE1, 750, 0 },
	{ TR3_SEE_INVIS, 2000, 0 },
	{ TR3_SLOW_DIGEST, 750, 0 },
	{ TR3_REGEN, 2500, 0 },
	{ TR3_XTRA_MIGHT, 2250, 0 },
	{ TR3_XTRA_SHOTS, 10000, 0 },
	{ TR3_IGNORE_ACID, 100, 0 },
	{ TR3_IGNORE_ELEC, 100, 0 },
	{ TR3_IGNORE_FIRE, 100, 0 },
	{ TR3_IGNORE_COLD, 100, 0 },
	{ TR3_ACTIVATE, 100, 0 },
	{ TR3_DRAIN_EXP, -12500, 0 },
	{ TR3_AGGRAVATE, -10000, 0 },
	{ TR3_BLESSED, 750, 0 },
	{ TR3_CURSED, -5000, 0 },
	{ TR3_HEAVY_CURSE, -12500, 0 },
	{ TR3_PERMA_CURSE, -15000, 0 },
	{ TR3_FEATHER, 1250, 0 },
};

static const flag_price flags4_prices[] = {
	{ TR4_LITE2, 1250, 0 },
	{ TR4_LITE3, 2750, 0 },
	{ TR4_FLY, 10000, 0 },
	{ TR4_NEVER_BLOW, -15000, 0 },
	{ TR4_PRECOGNITION, 250000, 0 },
	{ TR4_BLACK_BREATH, -12500, 0 },
	{ TR4_VAEL_CURSE, -25000, 0 },
	{ TR4_CLONE, -10000, 0 },
};

// The array's length is deduced from the table, so rows can be added without keeping a count.
template <size_t N>
static s32b sum_prices(const flag_price (&table)[N], u32b flags, int plev)
{
	s32b total = 0;
	for (const flag_price &p : table) {
		if (flags & p.bit) total += p.fixed + p.per_pval * plev;
	}
	return total;
}

// Sums the prices of all the object's flags. object_value_real passes the object's pval as plev,
// or 0 where that pval is no bonus.
s32b flag_cost(const object_type *o_ptr, int plev)
{
	u32b f1, f2, f3, f4, f5, esp;
	object_flags(o_ptr, &f1, &f2, &f3, &f4, &f5, &esp);
	if ((f5 & TR5_TEMPORARY) || (f4 & TR4_CURSE_NO_DROP)) return 0;

	s32b total = sum_prices(flags1_prices, f1, plev);
	if (plev > 0) {
		// A plev of 2 adds 10000 + 5000 = 15000; at zero or below nothing is added or taken off.
		if (f1 & TR1_SPEED) total += 10000 + 2500 * plev;
		if (f1 & TR1_BLOWS) total += 10000 + 2500 * plev;
	}
	if (f5 & TR5_KILL_DEMON) total += 5500;
	if (f5 & TR5_KILL_UNDEAD) total += 5500;
	total += sum_prices(flags2_prices, f2, plev);
	total += sum_prices(flags3_prices, f3, plev);
	if (f3 & TR3_TELEPORT) total += (o_ptr->ident & IDENT_CURSED) ? -7500 : 250;
	total += sum_prices(flags4_prices, f4, plev);
	if (f4 & TR4_LEVELS) total += 2000 * o_ptr->elevel;
	total += 12500 * count_bits(esp);

	if (o_ptr->art_name && (o_ptr->art_flags3 & TR3_ACTIVATE)) {
		s32b act = activation_cost(o_ptr->xtra2);
		// The marker -1 throws away everything summed so far, so this step has to come last.
		if (act < 0) total = 1000;
		else total += act;
	}
	return total;
}

static bool pval_priced_class(int tval)
{
	// The ranges rely on the numeric order of the TV_ constants; a class numbered between two ends
	// is included.
	return tval == TV_MSTAFF || (tval >= TV_BOW && tval <= TV_AXE) || (tval >= TV_BOOTS && tval <= TV_AMULET) ||
	    tval == TV_RING || tval == TV_TRAPKIT;
}

// The pval that prices an object as a bonus. A staff of runes packs its two
// rune kinds into pval, which is no bonus at all (priced as one it came to
// millions and overflowed).
static s32b priced_pval(const object_type *o_ptr)
{
	if (o_ptr->tval == TV_MSTAFF && (o_ptr->name2 == 4 || o_ptr->name2b == 4)) return 0;
	return o_ptr->pval;
}

s32b object_value_real(const object_type *o_ptr)
{
	// A random artifact has its price in its own record, and its bonuses and flags are not looked
	// at.
	if (o_ptr->tval == TV_RANDART) {
		return (o_ptr->sval < MAX_RANDARTS) ? random_artifacts[o_ptr->sval].cost : 0;
	}

	const object_kind *k_ptr = kind_of(o_ptr);
	s32b value = k_ptr->cost;
	if (!value) return 0;

	u32b f1, f2, f3, f4, f5, esp;
	object_flags(o_ptr, &f1, &f2, &f3, &f4, &f5, &esp);
	if (f5 & TR5_TEMPORARY) return 0;

	// The first case that fits decides: own flags add their price, a named artifact replaces the
	// kind's cost, and an ego item adds to it. A cost of 0 in the artifact or ego entry makes the
	// object worthless.
	if (o_ptr->art_flags1 || o_ptr->art_flags2 || o_ptr->art_flags3) {
		value += flag_cost(o_ptr, priced_pval(o_ptr));
	} else if (o_ptr->name1) {
		if (!a_info || o_ptr->name1 >= max_a_idx) return 0;
		value = a_info[o_ptr->name1].cost;
		if (!value) return 0;
	} else if (o_ptr->name2) {
		if (!e_info || o_ptr->name2 >= max_e_idx || o_ptr->name2 < 0) return 0;
		if (!e_info[o_ptr->name2].cost) return 0;
		value += e_info[o_ptr->name2].cost;
		if (o_ptr->name2b) {
			if (o_ptr->name2b >= max_e_idx || o_ptr->name2b < 0) return 0;
			if (!e_info[o_ptr->name2b].cost) return 0;
			value += e_info[o_ptr->name2b].cost;
		}
	}

	if (pval_priced_class(o_ptr->tval) && priced_pval(o_ptr)) {
		s32b pv = priced_pval(o_ptr);
		static const u32b stats = TR1_STR | TR1_INT | TR1_WIS | TR1_DEX | TR1_CON | TR1_CHR;
		// A pval of 2 on strength and constitution adds 2 * 200 * 2 = 800. A negative pval lowers
		// the price in the same way.
		value += pv * 200 * count_bits(f1 & stats);
		if (f5 & TR5_CRIT) value += pv * 500;
		if (f1 & TR1_STEALTH) value += pv * 100;
		if (f1 & TR1_SEARCH) value += pv * 100;
		if (f1 & TR1_INFRA) value += pv * 50;
		if (f1 & TR1_TUNNEL) value += pv * 50;
		if (f1 & TR1_BLOWS) value += pv * 2000;
		if (f1 & TR1_SPEED) value += pv * 30000;
	}

	s32b dice_bonus = 0;
	// Counts extra dice only while their sides are unchanged: 3d6 on a 2d6 kind gives 6, worth 600
	// on a melee weapon and 30 on ammunition.
	if (o_ptr->dd > k_ptr->dd && o_ptr->ds == k_ptr->ds) dice_bonus = (o_ptr->dd - k_ptr->dd) * o_ptr->ds;

	switch (o_ptr->tval) {
	case TV_EGG:
		value += race_of(o_ptr->pval2)->level * 100;
		break;
	case TV_WAND:
		// A wand's pval is the total of the stack, so it is divided by the number to price one. At
		// value 200, 3 wands with 12 charges add 10 * 12 / 3 = 40.
		if (o_ptr->number) value += (value / 20 * o_ptr->pval) / o_ptr->number;
		break;
	case TV_STAFF:
		// A staff's pval is not shared out, since object_similar stacks only staffs with equal
		// charges.
		value += value / 20 * o_ptr->pval;
		break;
	case TV_ROD_MAIN:
		if (o_ptr->pval) {
			// A rod's pval holds the sval of the tip fitted to it, and that kind's cost is added.
			s16b tip = lookup_kind(TV_ROD, o_ptr->pval);
			if (tip) value += k_info[tip].cost;
		}
		break;
	case TV_AMULET:
	case TV_RING:
		if (o_ptr->to_a < 0 || o_ptr->to_h < 0 || o_ptr->to_d < 0) return 0;
		value += (o_ptr->to_h + o_ptr->to_d + o_ptr->to_a) * 100;
		break;
	case TV_BOOTS:
	case TV_GLOVES:
	case TV_HELM:
	case TV_CROWN:
	case TV_SHIELD:
	case TV_CLOAK:
	case TV_SOFT_ARMOR:
	case TV_HARD_ARMOR:
	case TV_DRAG_ARMOR:
		if (o_ptr->to_a < 0) return 0;
		value += (o_ptr->to_h + o_ptr->to_d + o_ptr->to_a) * 100;
		break;
	case TV_BOW:
	case TV_DIGGING:
	case TV_HAFTED:
	case TV_POLEARM:
	case TV_SWORD:
	case TV_AXE:
	case TV_TRAPKIT:
		// Here only the sum counts, so a weapon with +5 to hit and -3 to damage keeps its price.
		if (o_ptr->to_h + o_ptr->to_d < 0) return 0;
		value += (o_ptr->to_h + o_ptr->to_d + o_ptr->to_a) * 100;
		value += dice_bonus * 100;
		break;
	case TV_SHOT:
	case TV_ARROW:
	case TV_BOLT:
		if (o_ptr->to_h + o_ptr->to_d < 0) return 0;
		value += (o_ptr->to_h + o_ptr->to_d) * 5;
		value += dice_bonus * 5;
		if (o_ptr->pval2) value *= 14;
		break;
	}
	return value;
}

// The price for one object of the stack. An unidentified object is priced by object_value_base, so
// its hidden bonuses do not show in the price.
s32b object_value(const object_type *o_ptr)
{
	s32b value;
	if (object_known_p(o_ptr)) {
		if (o_ptr->ident & IDENT_CURSED) return 0;
		value = object_value_real(o_ptr);
	} else {
		// A curse that has been sensed but not identified already makes the object worthless.
		if ((o_ptr->ident & IDENT_SENSE) && (o_ptr->ident & IDENT_CURSED)) return 0;
		value = object_value_base(o_ptr);
	}
	// A value of 200 with a discount of 25 gives 200 - 50 = 150.
	if (o_ptr->discount) value -= value * o_ptr->discount / 100;
	return value;
}

// ---- Similarity and stacking ----

static bool device_state_known(const object_type *o_ptr)
{
	// Differs from object_known_p in that a device found to be empty counts too, even while
	// unidentified.
	if (o_ptr->ident & (IDENT_EMPTY | IDENT_KNOWN)) return TRUE;
	const object_kind *k_ptr = kind_of(o_ptr);
	return k_ptr->easy_know && k_ptr->aware;
}

static u32b flags4_of(const object_type *o_ptr)
{
	u32b f1, f2, f3, f4, f5, esp;
	object_flags(o_ptr, &f1, &f2, &f3, &f4, &f5, &esp);
	return f4;
}

// Tells whether two objects may share a record. The switch tests what matters for the class;
// classes that break out of it must also pass the common tests at the end.
bool object_similar(const object_type *a, const object_type *b)
{
	if (a->k_idx != b->k_idx) return FALSE;

	bool known_a = object_known_p(a), known_b = object_known_p(b);

	switch (a->tval) {
	case TV_CHEST:
	case TV_CORPSE:
	case TV_EGG:
	case TV_INSTRUMENT:
	case TV_ROD_MAIN:
	case TV_HYPNOS:
	case TV_RANDART:
		return FALSE;

	case TV_RUNE1:
		return TRUE;

	case TV_RUNE2:
		return a->sval != 255 && b->sval != 255;

	case TV_TOTEM:
		return a->pval == b->pval && a->pval2 == b->pval2;

	case TV_SCROLL:
		if (a->pval != b->pval || a->pval2 != b->pval2) return FALSE;
		break;

	case TV_STAFF:
	case TV_WAND:
		if (!device_state_known(a) || !device_state_known(b)) return FALSE;
		// Staffs need equal charges because object_absorb adds up pval for wands only.
		if (a->tval == TV_STAFF && a->pval != b->pval) return FALSE;
		if ((flags4_of(a) & TR4_RECHARGED) != (flags4_of(b) & TR4_RECHARGED)) return FALSE;
		if (a->name1 != b->name1 || a->name2 != b->name2 || a->name2b != b->name2b) return FALSE;
		break;

	case TV_ROD:
	case TV_POTION:
	case TV_POTION2:
	case TV_FOOD:
		break;

	case TV_MSTAFF:
	case TV_BOOMERANG:
	case TV_BOW:
	case TV_DIGGING:
	case TV_HAFTED:
	case TV_POLEARM:
	case TV_SWORD:
	case TV_AXE:
	case TV_BOOTS:
	case TV_GLOVES:
	case TV_HELM:
	case TV_CROWN:
	case TV_SHIELD:
	case TV_CLOAK:
	case TV_SOFT_ARMOR:
	case TV_HARD_ARMOR:
	case TV_DRAG_ARMOR:
	case TV_TRAPKIT:
		if (!stack_allow_items) return FALSE;
		// Falls through on purpose: wearable gear has to pass the tests of rings and lights, and
		// then those of ammunition.
		[[fallthrough]];
	case TV_LITE:
	case TV_AMULET:
	case TV_RING:
		if (!known_a || !known_b) return FALSE;
		if (a->timeout != b->timeout) return FALSE;
		[[fallthrough]];
	case TV_SHOT:
	case TV_ARROW:
	case TV_BOLT:
		// Ammunition enters here, so two unidentified stacks may merge, but not a known one with
		// an unknown one.
		if (known_a != known_b) return FALSE;
		if (a->to_h != b->to_h || a->to_d != b->to_d || a->to_a != b->to_a) return FALSE;
		if (a->pval != b->pval || a->pval2 != b->pval2) return FALSE;
		if (a->name1 != b->name1) return FALSE;
		if (a->art_name || b->art_name) return FALSE;
		if (a->name2 != b->name2 || a->name2b != b->name2b) return FALSE;
		if (a->xtra1 || b->xtra1) return FALSE;
		// Anything still recharging stays apart. Lights may have a timeout, which the case above
		// has already found equal.
		if ((a->timeout || b->timeout) && a->tval != TV_LITE) return FALSE;
		if (a->ac != b->ac || a->dd != b->dd || a->ds != b->ds) return FALSE;
		break;

	default:
		if (!known_a || !known_b) return FALSE;
		break;
	}

	if (a->art_flags1 != b->art_flags1 || a->art_flags2 != b->art_flags2 || a->art_flags3 != b->art_flags3)
		return FALSE;
	if ((a->ident & IDENT_CURSED) != (b->ident & IDENT_CURSED)) return FALSE;
	// Two different notes keep the objects apart whatever the options say. If only one has a note,
	// stack_force_notes decides.
	if (a->note && b->note && a->note != b->note) return FALSE;
	if (!stack_force_notes && a->note != b->note) return FALSE;
	if (!stack_force_costs && a->discount != b->discount) return FALSE;
	if (a->number + b->number > MAX_STACK_SIZE) return FALSE;
	return TRUE;
}

// Merges b into a but does not remove b; the caller must do that, as combine_pack does by closing
// the gap.
void object_absorb(object_type *a, object_type *b)
{
	int total = a->number + b->number;
	a->number = (byte)((total < MAX_STACK_SIZE) ? total : MAX_STACK_SIZE);

	if (object_known_p(b)) object_known(a);
	// If only one of the two has the store mark, both lose it.
	if ((a->ident & IDENT_STORE) != (b->ident & IDENT_STORE)) {
		a->ident &= ~IDENT_STORE;
		b->ident &= ~IDENT_STORE;
	}
	if (b->ident & IDENT_MENTAL) a->ident |= IDENT_MENTAL;
	if (b->note) a->note = b->note;
	// The larger discount holds for the whole stack, so merging does not raise the price of
	// discounted goods.
	if (b->discount > a->discount) a->discount = b->discount;
	// The counterpart of the split in inven_drop: wands with 7 and 5 charges become a stack with
	// 12.
	if (a->tval == TV_WAND) a->pval += b->pval;
}

// Draws a bonus between 0 and max that grows with level, from a normal distribution around max *
// level / 128.
s16b m_bonus(int max, int level)
{
	if (level > 127) level = 127;

	int bonus = (max * level) / 128;
	int extra = (max * level) - bonus * 128;
	// Rounds at random so that the fraction is kept on average. For max 10 and level 50, 500 / 128
	// gives 3 with 116 left over, so the centre becomes 4 in 116 of 128 cases.
	if (rand_int(128) < extra) bonus++;

	int spread = max / 4;
	// The spread is rounded the same way: max 10 gives 2, and 3 half of the time.
	if (rand_int(4) < max % 4) spread++;

	s16b value = randnor(bonus, spread);
	if (value < 0) return 0;
	if (value > max) return (s16b)max;
	return value;
}
