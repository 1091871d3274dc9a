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
