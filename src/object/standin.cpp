// Stand-ins for object services not built yet: tval_to_attr, lookup_kind, inventory.
#include "core/util-deps.h"
#include "data/init1.h"
#include "data/init2.h"

// stand-in: colour of each tval in item lists
byte tval_to_attr[128];

// stand-in: the kind of a class and sub-kind (no debug-mode message yet)
s16b lookup_kind(int tval, int sval)
{
	for (int k = 1; k < ((k_head && k_info) ? k_head->record_count : 0); k++) {
		if (k_info[k].tval == tval && k_info[k].sval == sval) return (s16b)k;
	}
	return 0;
}

// Stand-ins for the object list until the object subsystem is built.
#include "object/object2.h"
object_type *o_list;                      // stand-in
s16b o_max = 1, o_cnt;                    // stand-in
void combine_pack(void) {}                // stand-in
void reorder_pack(void) {}                // stand-in
byte graphics_mode;                       // stand-in

// stand-in: the pack and equipment, 52 records
object_type *inventory;

// Stand-ins for floor objects until object generation is built: object_level,
// place_object, place_gold, wipe_o_list.
s16b object_level;                        // stand-in
void place_object(int, int, bool, bool) {}  // stand-in: places nothing
void place_gold(int, int) {}              // stand-in: places nothing
void wipe_o_list(void) {}                 // stand-in
