// The world tick's work on objects, carried and on the floor: temporary
// objects vanishing, rod bodies and random artifacts recharging, food and
// corpses decaying, and eggs hatching.
#include "game/dungeon-world.h"

#include "core/message.h"
#include "core/z-rand.h"
#include "data/init2.h"
#include "data/limits.h"
#include "effects/spells2.h"
#include "map/cave.h"
#include "monster/monster2.h"
#include "monster/monster3.h"
#include "object/object1.h"
#include "object/object2.h"
#include "object/pack.h"
#include "object/squeltch.h"
#include "player/player.h"

namespace {

struct object_flags_set {
	u32b f1 = 0, f2 = 0, f3 = 0, f4 = 0, f5 = 0, esp = 0;
	explicit object_flags_set(const object_type *o_ptr)
	{
		object_flags(o_ptr, &f1, &f2, &f3, &f4, &f5, &esp);
	}
};

bool dungeon_flag(u32b flag)
{
	return d_info && dungeon_type < max_d_idx && (d_info[dungeon_type].flags1 & flag);
}

// A rod body gains back its mana; TRUE when it changed.
bool rod_recharges(object_type *o_ptr, bool charging, bool tell)
{
	if (o_ptr->tval != TV_ROD_MAIN || o_ptr->timeout >= o_ptr->pval2) return FALSE;
	o_ptr->timeout = (s16b)(o_ptr->timeout + (charging ? 2 : 1));
	if (o_ptr->timeout >= o_ptr->pval2) {
		o_ptr->timeout = o_ptr->pval2;
		if (tell) recharged_notice(o_ptr);
	}
	return TRUE;
}

// Food and corpses lose freshness; TRUE when it is all gone. f3 is the
// object's third flag word, which the caller has at hand.
bool decays_away(object_type *o_ptr, u32b f3)
{
	if (!(f3 & TR3_DECAY) || !o_ptr->pval) return FALSE;
	if (!o_ptr->timeout) {
		if (dungeon_flag(DF1_HOT)) o_ptr->pval -= 2;
		else if (dungeon_flag(DF1_COLD)) o_ptr->pval -= Rand_div(2);
		else o_ptr->pval--;
	}
	if (o_ptr->timeout > 0 && o_ptr->timeout < o_ptr->weight) o_ptr->timeout--;
	return o_ptr->pval <= 0;
}

// An egg grows: TRUE when it hatches now.
bool egg_hatches(object_type *o_ptr)
{
	if (o_ptr->tval != TV_EGG) return FALSE;
	if (!o_ptr->timeout) o_ptr->pval--;
	return o_ptr->pval <= 0;
}

void hatch_in_pack(const object_type *o_ptr)
{
	int y = py + 1, x = px;
	get_pos_player(5, &y, &x);
	msg_print("卵がかえった!");
	(void)place_monster_aux(y, x, o_ptr->pval2, FALSE, FALSE, MSTATUS_PET);
	if (!in_bounds_full(y, x) || !cave[y][x].m_idx) return;
	monster_type *m_ptr = &m_list[cave[y][x].m_idx];
	if ((race_info_idx(m_ptr->r_idx, m_ptr->ego)->flags9 & RF9_IMPRESED) && can_create_companion()) {
		msg_print("モンスターはあなたのことを親だと思っている!");
		m_ptr->status = MSTATUS_COMPANION;
	}
}

// One pack or equipment slot; TRUE when it changed (*gone when the slot
// lost its object).
bool carried_object_ages(int i, bool *gone)
{
	object_type *o_ptr = &inventory[i];
	object_flags_set f(o_ptr);
	if (f.f5 & TR5_TEMPORARY) {
		o_ptr->timeout--;
		if (o_ptr->timeout <= 0) {
			inven_item_increase(i, -99);
			inven_item_describe(i);
			*gone = inven_item_optimize(i);
			p_ptr->notice |= PN_COMBINE | PN_REORDER;
		}
		return FALSE;
	}
	if (rod_recharges(o_ptr, (f.f4 & TR4_CHARGING) != 0, TRUE)) return TRUE;
	if (o_ptr->tval == TV_RANDART && o_ptr->timeout) {
		o_ptr->timeout--;
		return !o_ptr->timeout;
	}
	if (decays_away(o_ptr, f.f3)) {
		// What decay leaves is looked at again next tick, not now.
		pack_decay(i);
		return TRUE;
	}
	if (egg_hatches(o_ptr)) {
		hatch_in_pack(o_ptr);
		inven_item_increase(i, -1);
		inven_item_describe(i);
		*gone = inven_item_optimize(i);
		return TRUE;
	}
	return FALSE;
}

void hatch_on_floor(const object_type *o_ptr)
{
	int y = o_ptr->iy, x = o_ptr->ix;
	msg_print("卵がかえった!");
	// The egg's grid, else a free grid next to it.
	for (int tries = 0; tries < 20 && !cave_empty_bold(y, x); tries++) {
		y = o_ptr->iy;
		x = o_ptr->ix;
		scatter(&y, &x, o_ptr->iy, o_ptr->ix, 1, 0);
	}
	(void)place_monster_one(y, x, o_ptr->pval2, 0, FALSE, MSTATUS_ENEMY);
}

void floor_object_ages(int i)
{
	object_type *o_ptr = &o_list[i];
	object_flags_set f(o_ptr);
	if (f.f5 & TR5_TEMPORARY) {
		o_ptr->timeout--;
		if (o_ptr->timeout <= 0) {
			floor_item_increase(i, -99);
			floor_item_optimize(i);
		}
		return;
	}
	if (rod_recharges(o_ptr, (f.f4 & TR4_CHARGING) != 0, FALSE)) return;
	if (decays_away(o_ptr, f.f3)) {
		floor_decay(i);
		return;
	}
	if (!o_ptr->held_m_idx && egg_hatches(o_ptr)) {
		hatch_on_floor(o_ptr);
		floor_item_increase(i, -1);
		floor_item_describe(i);
		floor_item_optimize(i);
	}
}

} // namespace

void process_carried_objects(void)
{
	bool changed = FALSE;
	for (int i = 0; i < INVEN_TOTAL; i++) {
		if (!inventory[i].k_idx) continue;
		bool gone = FALSE;
		if (carried_object_ages(i, &gone)) changed = TRUE;
		// A pack slot closes up over what went: look at it again.
		if (gone && i < INVEN_PACK && inventory[i].k_idx) i--;
	}
	if (changed) {
		p_ptr->notice |= PN_COMBINE;
		p_ptr->window |= PW_INVEN;
	}
}

void process_floor_objects(void)
{
	for (int i = 1; i < o_max; i++)
		if (o_list[i].k_idx) floor_object_ages(i);
}
