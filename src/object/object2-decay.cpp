// Rotting corpses: the stack goes, and some corpses leave lesser remains of
// the same monster behind.
#include "object/squeltch.h"

#include "core/defines.h"
#include "core/message.h"
#include "core/z-rand.h"
#include "data/init2.h"
#include "map/cave.h"
#include "object/make.h"
#include "object/object1.h"
#include "object/object2.h"
#include "object/pack.h"

// Turns the copy of a rotted stack into its remains; FALSE when nothing is
// left. number, name1 and race are those of the stack before it went.
static bool make_remains(object_type *q_ptr, int number, int name1, int race)
{
	if (q_ptr->tval != TV_CORPSE) return FALSE;
	// A race number from a savefile or a script is checked before it is read.
	s32b w = (race > 0 && race < max_r_idx) ? r_info[race].weight : 0;
	u32b flags3 = (race > 0 && race < max_r_idx) ? r_info[race].flags3 : 0;
	s16b k_idx;
	s32b weight;
	if (q_ptr->sval == 3) {
		k_idx = lookup_kind(TV_CORPSE, 4);
		weight = w / 60 + (w > 0 ? rand_int(w) : 0) / 600;
	} else if (q_ptr->sval == 1 && (flags3 & RF3_TROLL)) {
		k_idx = lookup_kind(TV_CORPSE, 2);
		weight = w / 4 + (w > 0 ? rand_int(w) : 0) / 40;
	} else {
		return FALSE;
	}
	if (!k_idx) return FALSE;
	object_prep(q_ptr, k_idx);
	q_ptr->weight = (s16b)weight;
	q_ptr->number = (byte)number;
	q_ptr->pval2 = (s16b)race;
	if (name1) {
		object_aware(q_ptr);
		q_ptr->name1 = 201;
	}
	return TRUE;
}

void pack_decay(int item)
{
	if (item < 0 || item >= INVEN_TOTAL) return;
	object_type *o_ptr = &inventory[item];
	if (!o_ptr->k_idx) return;
	int number = o_ptr->number, name1 = o_ptr->name1, race = o_ptr->pval2;

	char o_name[160];
	object_desc(o_name, o_ptr, TRUE, 3);
	msg_format("%sが腐ってバラバラになるのを感じた。", o_name);

	object_type remains;
	object_copy(&remains, o_ptr);
	inven_item_increase(item, -number);
	inven_item_optimize(item);

	if (make_remains(&remains, number, name1, race)) inven_carry(&remains, TRUE);
}

void floor_decay(int o_idx)
{
	if (o_idx <= 0 || o_idx >= max_o_idx) return;
	object_type *o_ptr = &o_list[o_idx];
	if (!o_ptr->k_idx) return;
	int number = o_ptr->number, name1 = o_ptr->name1, race = o_ptr->pval2;
	int y = o_ptr->iy, x = o_ptr->ix;

	if (in_bounds_full(y, x) && player_can_see_bold(y, x)) {
		char o_name[160];
		object_desc(o_name, o_ptr, TRUE, 3);
		msg_format("%sが腐ってバラバラになるのが見えた。", o_name);
	}

	object_type remains;
	object_copy(&remains, o_ptr);
	floor_item_increase(o_idx, -number);
	floor_item_optimize(o_idx);

	if (make_remains(&remains, number, name1, race)) floor_carry(y, x, &remains);
}
