// The pack, the equipment and floor items change through these routines:
// counts, removal of used-up items, the pack's order, carrying, taking off,
// dropping, and re-merging and re-sorting the pack.
#include "object/pack.h"

#include "core/defines.h"
#include "core/message.h"
#include "core/z-util.h"
#include "core/util-deps.h"
#include "data/init2.h"
#include "data/limits.h"
#include "core/option.h"
#include "map/cave.h"
#include "object/make.h"
#include "object/object1.h"
#include "object/object2.h"
#include "object/sets.h"
#include "player/player.h"

// Changes item counts and moves objects between pack, equipment and floor, keeping inven_cnt,
// equip_cnt and the redraw flags in p_ptr in step. Using up an item takes three steps in order:
// increase with a negative number, describe what is left, then optimize, which frees the record
// once its count is zero. Taking off and dropping copy the object to a local record first, because
// that last step may wipe the slot. goes_before gives the single sort order that both inven_carry
// and reorder_pack use.
static bool valid_item(int item)
{
	return inventory && item >= 0 && item < INVEN_TOTAL;
}

static bool valid_floor(int o_idx)
{
	// Index 0 stands for no object, and o_max is one past the last slot in use.
	return o_list && o_idx > 0 && o_idx < o_max;
}

static bool is_charged_device(const object_type *o_ptr)
{
	// The device must be known, so that the messages do not give away its charges early.
	return (o_ptr->tval == TV_STAFF || o_ptr->tval == TV_WAND) && object_known_p(o_ptr);
}

static int clamp_count(int n)
{
	// Counts are stored in a byte: 300 becomes 255 and -3 becomes 0 instead of wrapping round.
	return n < 0 ? 0 : (n > 255 ? 255 : n);
}

void inven_item_charges(int item)
{
	if (!valid_item(item)) return;
	const object_type *o_ptr = &inventory[item];
	if (!is_charged_device(o_ptr)) return;
	if (o_ptr->pval > 0) msg_format("あと %d 回分の魔力が残っている。", o_ptr->pval);
	else msg_print("もう魔力が残っていない。");
}

void inven_item_describe(int item)
{
	if (!valid_item(item)) return;
	const object_type *o_ptr = &inventory[item];
	char name[160];
	object_desc(name, o_ptr, TRUE, 3);
	if (!o_ptr->number) msg_format("もう%sを持っていない。", name);
	else if (english_object) msg_format("まだ%sを持っている。", name);
	else msg_format("まだ %sを持っている。", name);
}

// Changes the count only. A slot that reaches zero keeps its object, so it can still be described,
// until inven_item_optimize removes it.
void inven_item_increase(int item, int num)
{
	if (!valid_item(item)) return;
	object_type *o_ptr = &inventory[item];
	int n = clamp_count(o_ptr->number + num);
	// Nothing changed, for instance when adding to a full 255, so no recalculation is asked for.
	if (n == o_ptr->number) return;
	o_ptr->number = (byte)n;
	p_ptr->update |= PU_BONUS | PU_MANA;
	p_ptr->notice |= PN_COMBINE;
	p_ptr->window |= PW_INVEN | PW_EQUIP;
}

// Closes the gap at a pack slot: the slots above move down one.
static void close_pack_gap(int item)
{
	for (int i = item; i < INVEN_PACK; i++) object_copy(&inventory[i], &inventory[i + 1]);
	object_wipe(&inventory[INVEN_PACK]);
}

// Frees a slot whose count has reached zero and returns TRUE if it did. Pack slots above it move
// down, so indexes and pointers to later pack items are stale afterwards; equipment slots stay
// where they are.
bool inven_item_optimize(int item)
{
	if (!valid_item(item)) return FALSE;
	object_type *o_ptr = &inventory[item];
	if (!o_ptr->k_idx || o_ptr->number) return FALSE;
	if (item <= INVEN_PACK) {
		inven_cnt--;
		close_pack_gap(item);
		p_ptr->window |= PW_INVEN;
	} else {
		equip_cnt--;
		// The set must be told before the wipe below, which clears name1.
		if (o_ptr->name1 && a_info && o_ptr->name1 < max_a_idx)
			takeoff_set(o_ptr->name1, a_info[o_ptr->name1].set);
		object_wipe(o_ptr);
		p_ptr->update |= PU_BONUS | PU_TORCH | PU_MANA;
		p_ptr->window |= PW_EQUIP;
	}
	p_ptr->window |= PW_SPELL;
	return TRUE;
}

void floor_item_charges(int o_idx)
{
	if (!valid_floor(o_idx)) return;
	const object_type *o_ptr = &o_list[o_idx];
	if (!is_charged_device(o_ptr)) return;
	if (o_ptr->pval > 0) msg_format("この床上のアイテムは、あと %d 回分の魔力が残っている。", o_ptr->pval);
	else msg_print("この床上のアイテムは、もう魔力が残っていない。");
}

void floor_item_describe(int o_idx)
{
	if (!valid_floor(o_idx)) return;
	const object_type *o_ptr = &o_list[o_idx];
	char name[160];
	object_desc(name, o_ptr, TRUE, 3);
	if (!o_ptr->number) msg_format("床上には、もう%sはない。", name);
	else msg_format("床上には、まだ%sがある。", name);
}

void floor_item_increase(int o_idx, int num)
{
	if (!valid_floor(o_idx)) return;
	object_type *o_ptr = &o_list[o_idx];
	o_ptr->number = (byte)clamp_count(o_ptr->number + num);
}

void floor_item_optimize(int o_idx)
{
	if (!valid_floor(o_idx)) return;
	object_type *o_ptr = &o_list[o_idx];
	if (!o_ptr->k_idx || o_ptr->number) return;
	// This also unlinks the object from its pile, so the index is free for another object
	// afterwards.
	delete_object_idx(o_idx);
}

// The pack's order: whether o goes before the pack object j.
static bool goes_before(const object_type *o, const object_type *j)
{
	// A spell book's tval is its realm plus 110, so realm 1 gives 111. Books of the first realm
	// lead the pack, then those of the second, then the rest by falling tval.
	int book1 = p_ptr->realm1 + 110;
	int book2 = p_ptr->realm2 + 110;
	if (o->tval == book1 && j->tval != book1) return TRUE;
	if (j->tval == book1 && o->tval != book1) return FALSE;
	if (o->tval == book2 && j->tval != book2) return TRUE;
	if (j->tval == book2 && o->tval != book2) return FALSE;

	if (o->tval != j->tval) return o->tval > j->tval;

	// Unaware kinds go after everything of their class.
	if (!k_info[o->k_idx].aware) return FALSE;
	if (!k_info[j->k_idx].aware) return TRUE;

	if (o->sval != j->sval) return o->sval < j->sval;

	bool ok = (o->ident & IDENT_KNOWN) || k_info[o->k_idx].easy_know;
	bool jk = (j->ident & IDENT_KNOWN) || k_info[j->k_idx].easy_know;
	// Within one kind, identified objects come before unidentified ones.
	if (ok != jk) return ok;

	if (o->tval == TV_ROD_MAIN && o->timeout != j->timeout) return o->timeout > j->timeout;

	// Strictly greater, so equal objects do not go before each other and reorder_pack leaves them
	// in place.
	return object_value(o) > object_value(j);
}

bool inven_carry_okay(const object_type *o_ptr)
{
	if (!inventory) return FALSE;
	// With a free ordinary slot anything fits; a full pack takes only what merges into a stack.
	if (inven_cnt < INVEN_PACK) return TRUE;
	for (int j = 0; j < INVEN_PACK; j++)
		if (inventory[j].k_idx && object_similar(&inventory[j], o_ptr)) return TRUE;
	return FALSE;
}

// Puts a copy of the object in the pack and returns its slot, or -1 if there is no room. With
// final set it neither merges nor sorts, but takes the first empty slot.
s16b inven_carry(object_type *o_ptr, bool final)
{
	if (!inventory) return -1;
	int n = -1;
	if (!final) {
		for (int j = 0; j < INVEN_PACK; j++) {
			object_type *j_ptr = &inventory[j];
			if (!j_ptr->k_idx) continue;
			// After the loop n is the last occupied slot, or -1 for an empty pack; the shift below
			// starts from it.
			n = j;
			if (object_similar(j_ptr, o_ptr)) {
				object_absorb(j_ptr, o_ptr);
				p_ptr->update |= PU_BONUS;
				p_ptr->window |= PW_INVEN | PW_SPELL;
				return (s16b)j;
			}
		}
	}

	// Slot INVEN_PACK is one extra place beyond the ordinary ones, so a count equal to INVEN_PACK
	// still passes.
	if (inven_cnt > INVEN_PACK) return -1;

	int j;
	for (j = 0; j <= INVEN_PACK; j++)
		if (!inventory[j].k_idx) break;
	// A count that disagrees with the slots must not overwrite an object.
	if (j > INVEN_PACK) return -1;

	// Sort into place only when the shift has a free slot to move into.
	if (!final && j < INVEN_PACK && !inventory[n + 1].k_idx) {
		for (j = 0; j < INVEN_PACK; j++) {
			if (!inventory[j].k_idx) break;
			if (goes_before(o_ptr, &inventory[j])) break;
		}
		// Runs from the top down so that no object is overwritten before it has moved. With
		// objects in slots 0 to 4 and j at 2, slot 4 goes to 5, 3 to 4 and 2 to 3.
		for (int k = n; k >= j; k--) object_copy(&inventory[k + 1], &inventory[k]);
		object_wipe(&inventory[j]);
	}

	object_copy(&inventory[j], o_ptr);
	object_type *q_ptr = &inventory[j];
	// The record may come from the floor or a monster, so its position and pile links are cleared.
	q_ptr->iy = q_ptr->ix = 0;
	q_ptr->next_o_idx = 0;
	q_ptr->held_m_idx = 0;
	inven_cnt++;
	p_ptr->update |= PU_BONUS;
	p_ptr->notice |= PN_COMBINE | PN_REORDER;
	p_ptr->window |= PW_INVEN | PW_SPELL;
	return (s16b)j;
}

// Whether the race, race modifier or class carries monsters gently.
static bool mold_friend(void)
{
	if (rp_ptr && (rp_ptr->flags1 & PR1_MOLD_FRIEND)) return TRUE;
	if (rmp_ptr && (rmp_ptr->flags1 & PR1_MOLD_FRIEND)) return TRUE;
	if (cp_ptr && (cp_ptr->flags1 & PR1_MOLD_FRIEND)) return TRUE;
	return FALSE;
}

// Returns the pack slot the object went to, or -1 if nothing was taken off or it ended on the
// floor.
s16b inven_takeoff(int item, int amt, bool force_drop)
{
	if (!valid_item(item) || amt < 1) return -1;
	object_type *o_ptr = &inventory[item];
	if (!o_ptr->k_idx) return -1;
	if (amt > o_ptr->number) amt = o_ptr->number;
	if (amt < 1) return -1;

	object_type forge;
	object_type *q_ptr = &forge;
	// Works on a copy, as inven_item_optimize below may wipe the equipment slot.
	object_copy(q_ptr, o_ptr);
	q_ptr->number = (byte)amt;
	char name[160];
	object_desc(name, q_ptr, TRUE, 3);

	cptr act;
	switch (item) {
	case INVEN_LITE: act = "を光源からはずした"; break;
	case INVEN_AMMO: act = "を矢筒からはずした"; break;
	case INVEN_TOOL: act = "を道具として使うのをやめた。"; break;
	default: act = "を装備からはずした"; break;
	}

	bool carry = item == INVEN_CARRY && mold_friend();
	inven_item_increase(item, -amt);
	inven_item_optimize(item);

	s16b slot = -1;
	if (carry) {
		msg_print("モンスターをゆっくりと床におろした。");
		drop_near(q_ptr, 0, py, px);
	} else if (force_drop) {
		drop_near(q_ptr, 0, py, px);
	} else {
		slot = inven_carry(q_ptr, FALSE);
		// A full pack must not lose what was taken off: it goes to the floor.
		if (slot < 0) {
			msg_format("%s%s。", name, act);
			drop_near(q_ptr, 0, py, px);
			return -1;
		}
	}
	msg_format("%s(%c)%s。", name, index_to_label(slot), act);
	return slot;
}

void inven_drop(int item, int amt, int y, int x, bool silent)
{
	if (!valid_item(item) || amt < 1) return;
	object_type *o_ptr = &inventory[item];
	if (!o_ptr->k_idx) return;
	if (amt > o_ptr->number) amt = o_ptr->number;
	if (amt < 1) return;

	if (item > INVEN_PACK) {
		// Worn items pass through the pack first. They may merge there with a stack, so item and
		// o_ptr are set again from the returned slot.
		item = inven_takeoff(item, amt, FALSE);
		// A negative slot means nothing is left to drop here: with a full pack, inven_takeoff has
		// already put the object on the floor.
		if (item < 0) return;
		o_ptr = &inventory[item];
		if (amt > o_ptr->number) amt = o_ptr->number;
	}

	object_type forge;
	object_type *q_ptr = &forge;
	object_copy(q_ptr, o_ptr);
	q_ptr->number = (byte)amt;
	// Charges of wands are shared out with the count.
	if (o_ptr->tval == TV_WAND && o_ptr->number) {
		// Dropping 3 of 5 wands with 12 charges gives 12 * 3 / 5 = 7 to the dropped ones and
		// leaves 5. When all go, the division gives the full pval.
		q_ptr->pval = (s16b)(o_ptr->pval * amt / o_ptr->number);
		if (amt < o_ptr->number) o_ptr->pval -= q_ptr->pval;
	}

	if (!silent) {
		char name[160];
		object_desc(name, q_ptr, TRUE, 3);
		msg_format("%s(%c)を落とした。", name, index_to_label(item));
	}

	drop_near(q_ptr, 0, y, x);
	inven_item_increase(item, -amt);
	inven_item_describe(item);
	inven_item_optimize(item);
}

void combine_pack(void)
{
	if (!inventory) return;
	bool flag = FALSE;
	// Goes from the end so that closing a gap moves only slots already handled. Each object merges
	// into the earliest similar stack before it.
	for (int i = INVEN_PACK; i > 0; i--) {
		object_type *o_ptr = &inventory[i];
		if (!o_ptr->k_idx) continue;
		for (int j = 0; j < i; j++) {
			object_type *j_ptr = &inventory[j];
			if (!j_ptr->k_idx || !object_similar(j_ptr, o_ptr)) continue;
			flag = TRUE;
			object_absorb(j_ptr, o_ptr);
			inven_cnt--;
			close_pack_gap(i);
			p_ptr->window |= PW_INVEN;
			break;
		}
	}
	if (flag) msg_print("ザックの中のアイテムをまとめ直した。");
}

void reorder_pack(void)
{
	if (!inventory) return;
	bool flag = FALSE;
	for (int i = 0; i < INVEN_PACK; i++) {
		object_type *o_ptr = &inventory[i];
		if (!o_ptr->k_idx) continue;
		int j;
		for (j = 0; j < INVEN_PACK; j++) {
			if (!inventory[j].k_idx) break;
			if (goes_before(o_ptr, &inventory[j])) break;
		}
		// The object already stands at or before its place; only moves towards the front are made.
		if (j >= i) continue;
		flag = TRUE;
		object_type temp;
		object_copy(&temp, o_ptr);
		for (int k = i; k > j; k--) object_copy(&inventory[k], &inventory[k - 1]);
		object_copy(&inventory[j], &temp);
		p_ptr->window |= PW_INVEN;
	}
	if (flag) msg_print("ザックの中のアイテムを並べ直した。");
}

// Returns nullptr for an empty slot or one without a note. The slot is used directly as an index,
// so it must lie within the inventory.
cptr equipment_inscription(int slot)
{
	if (!inventory) return nullptr;
	const object_type *o_ptr = &inventory[slot];
	if (!o_ptr->k_idx || !o_ptr->note) return nullptr;
	return quark_str(o_ptr->note);
}
