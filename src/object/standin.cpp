// Stand-ins for object services not built yet: the item tester and
// get_item.
#include "object/object1.h"
#include "object/object2.h"

#include "core/message.h"
#include "data/init2.h"
#include "data/limits.h"

byte item_tester_tval; // stand-in
bool (*item_tester_hook)(object_type *o_ptr); // stand-in
bool item_tester_full; // stand-in

// stand-in: the tester without the book-realm rule, until item selection is built
bool item_tester_okay(const object_type *o_ptr)
{
	if (item_tester_full) return TRUE;
	if (!o_ptr->k_idx || o_ptr->tval == TV_GOLD) return FALSE;
	if (item_tester_tval && o_ptr->tval != item_tester_tval) return FALSE;
	if (item_tester_hook && !item_tester_hook(const_cast<object_type *>(o_ptr))) return FALSE;
	return TRUE;
}

// stand-in: nothing can be chosen until item selection is built
bool get_item(int *, cptr, cptr str, int)
{
	item_tester_tval = 0;
	item_tester_hook = nullptr;
	if (str) msg_print(str);
	return FALSE;
}

#include "core/z-form.h"
#include "map/cave.h"
#include "object/object1.h"
#include "object/pack.h"
#include "player/player.h"

// stand-in: gold is taken, other objects go into the pack one by one without
// the questions, the quiver or automatic destruction of the full pickup
void py_pickup_floor(int pickup)
{
	s16b next = 0;
	for (s16b o_idx = cave[py][px].o_idx, guard = 0; o_idx && guard < o_max; o_idx = next, guard++) {
		object_type *o_ptr = &o_list[o_idx];
		next = o_ptr->next_o_idx;
		char o_name[160];
		object_desc(o_name, o_ptr, TRUE, 3);
		if (o_ptr->tval == TV_GOLD) {
			msg_format("$%ld の価値がある%sを見つけた。", (long)o_ptr->pval, o_name);
			p_ptr->au += o_ptr->pval;
			p_ptr->redraw |= PR_GOLD;
			p_ptr->window |= PW_PLAYER;
			delete_object_idx(o_idx);
			continue;
		}
		if (!pickup || !inven_carry_okay(o_ptr)) {
			msg_format("%sがある。", o_name);
			continue;
		}
		s16b slot = inven_carry(o_ptr, FALSE);
		if (slot < 0) continue;
		object_desc(o_name, &inventory[slot], TRUE, 3);
		msg_format("%s(%c)を持っている。", o_name, index_to_label(slot));
		delete_object_idx(o_idx);
	}
}
