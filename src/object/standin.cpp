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

#include "object/standin.h"

s16b object_level;                        // stand-in

// stand-in: the kind's base values only
void object_prep(object_type *o_ptr, int k_idx)
{
	*o_ptr = object_type{};
	o_ptr->k_idx = (s16b)k_idx;
	if (!k_info || k_idx <= 0 || k_idx >= max_k_idx) return;
	const object_kind *k_ptr = &k_info[k_idx];
	o_ptr->tval = k_ptr->tval;
	o_ptr->sval = k_ptr->sval;
	o_ptr->pval = k_ptr->pval;
	o_ptr->weight = k_ptr->weight;
	o_ptr->to_h = k_ptr->to_h;
	o_ptr->to_d = k_ptr->to_d;
	o_ptr->to_a = k_ptr->to_a;
	o_ptr->ac = k_ptr->ac;
	o_ptr->dd = k_ptr->dd;
	o_ptr->ds = k_ptr->ds;
	o_ptr->number = 1;
}

void apply_magic(object_type *, int, bool, bool, bool) {}   // stand-in
void place_object(int, int, bool, bool) {}                 // stand-in
void random_artifact_resistance(object_type *) {}          // stand-in

// stand-in: the object vanishes until the floor code exists
s16b drop_near(object_type *, int, int, int)
{
	return 0;
}
