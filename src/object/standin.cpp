// Stand-ins for object services not built yet: combine_pack, reorder_pack,
// apply_flags_set, identify_fully_aux, the item tester and get_item.
#include "object/object2.h"

#include "core/message.h"
#include "data/init2.h"
#include "data/limits.h"

void combine_pack(void) {}                // stand-in
void reorder_pack(void) {}                // stand-in

// stand-in: the set bonuses of a worn piece, until the artifact sets are built
bool apply_flags_set(s16b a_idx, s16b set_idx, u32b *f1, u32b *f2, u32b *f3, u32b *f4, u32b *f5, u32b *esp)
{
	if (set_idx < 0 || !set_info || set_idx >= max_set_idx) return FALSE;
	artifact_set *s_ptr = &set_info[set_idx];
	for (int i = 0; i < s_ptr->num && i < MAX_SET_PARTS; i++) {
		const set_part *part = &s_ptr->arts[i];
		if (part->a_idx != a_idx) continue;
		if (!part->present) return FALSE;
		for (int t = 0; t < s_ptr->num_use && t < MAX_SET_PARTS; t++) {
			*f1 |= part->flags1[t];
			*f2 |= part->flags2[t];
			*f3 |= part->flags3[t];
			*f4 |= part->flags4[t];
			*f5 |= part->flags5[t];
			*esp |= part->esp[t];
		}
		return TRUE;
	}
	return FALSE;
}

#include "object/standin.h"

// stand-in: nothing is shown until the full description is built
bool identify_fully_aux(object_type *, FILE *)
{
	return FALSE;
}

byte item_tester_tval;                            // stand-in
bool (*item_tester_hook)(object_type *o_ptr);     // stand-in

// stand-in: nothing can be chosen until item selection is built
bool get_item(int *, cptr, cptr str, int)
{
	item_tester_tval = 0;
	item_tester_hook = nullptr;
	if (str) msg_print(str);
	return FALSE;
}
