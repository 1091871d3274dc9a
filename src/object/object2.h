// Objects of the level and of the pack: the object list with its piles,
// allocation, deletion and compaction; the small record operations every
// other object routine uses; the random pick of a kind by level; value,
// similarity and stacking.
#pragma once

#include "core/h-basic.h"
#include "core/types.h"
#include "data/limits.h"

// Identification bits of object_type::ident.
#define IDENT_SENSE 0x01 // sensed; `sense` holds the feeling
#define IDENT_EMPTY 0x04 // a device known to be empty
#define IDENT_KNOWN 0x08 // identified
#define IDENT_STORE 0x10 // named as in a store
#define IDENT_MENTAL 0x20 // fully identified
#define IDENT_CURSED 0x40 // cursed

// Item numbers: pack slots 0..22, the overflow slot, then the equipment.
#define INVEN_PACK 23
#define INVEN_WIELD 24
#define INVEN_BOW 27
#define INVEN_RING 28
#define INVEN_NECK 34
#define INVEN_LITE 36
#define INVEN_BODY 37
#define INVEN_OUTER 38
#define INVEN_ARM 39
#define INVEN_HEAD 42
#define INVEN_HANDS 44
#define INVEN_FEET 47
#define INVEN_CARRY 49
#define INVEN_AMMO 50
#define INVEN_TOOL 51
#define INVEN_TOTAL 52

// Largest stack.
#define MAX_STACK_SIZE 99

// The heaviest one object may be (in tenths of a pound), far above every
// corpse the game makes; a portable hole never weighs more. A stack of such
// objects, even twenty times over (the kilograms shown), fits in 32 bits.
#define OBJECT_WEIGHT_MAX 1000000L
static_assert((long long)MAX_STACK_SIZE * OBJECT_WEIGHT_MAX * 20 < 0x7FFFFFFFLL, "a stack's weight fits in 32 bits");
// The heaviest burden counted: the pack's total is summed in 64 bits and
// cut here, so that a hundred times it (a share of the limit) and a stack
// more still fit in 32.
#define PACK_WEIGHT_MAX 20000000L

// The level's objects: max_o_idx records, entry 0 never used.
extern object_type *o_list;
extern s16b o_max, o_cnt;

// The pack and equipment (INVEN_TOTAL records) and their counts.
extern object_type *inventory;
extern s16b inven_cnt, equip_cnt;

// Pack upkeep requested through the notice word.
void combine_pack(void);
void reorder_pack(void);

// The look mode of the map: 0 text, 1 other, 2 the IBM symbol set, 3 old
// tiles, 4 new tiles.
extern byte graphics_mode;

// ---- Records ----
void object_wipe(object_type *o_ptr);
void object_copy(object_type *dst, const object_type *src);
void object_prep(object_type *o_ptr, int k_idx);
// The numbers an object takes from the kind or artifact it is made from.
template <class Record>
inline void object_take_numbers(object_type *o_ptr, const Record *r)
{
	o_ptr->pval = r->pval;
	o_ptr->weight = r->weight;
	o_ptr->to_h = r->to_h;
	o_ptr->to_d = r->to_d;
	o_ptr->to_a = r->to_a;
	o_ptr->ac = r->ac;
	o_ptr->dd = r->dd;
	o_ptr->ds = r->ds;
}
s16b lookup_kind(int tval, int sval);
void object_known(object_type *o_ptr);
void object_aware(const object_type *o_ptr);
void object_tried(const object_type *o_ptr);
object_type *get_object(int item);
// The weight of the pack and equipment, at most PACK_WEIGHT_MAX.
s32b calc_total_weight(void);

// Identified, or of a kind that is aware and known at sight.
bool object_known_p(const object_type *o_ptr);
// A fixed, random or kind-level artifact.
bool artifact_p(const object_type *o_ptr);

// ---- The object list ----
s16b o_pop(void);
void excise_object_idx(int o_idx);
void delete_object_idx(int o_idx);
void delete_object(int y, int x);
void compact_objects(int size);
void wipe_o_list(void);
// Every artifact, fixed or random, as not yet made (a new world's).
void forget_made_artifacts(void);

// ---- Kind allocation ----
extern bool (*get_obj_num_hook)(int k_idx);
extern bool alloc_kind_table_valid;
// Tells the draw that the allowed chances were changed by hand.
void alloc_kind_changed(void);
// Allowed chances kept under the name serial are back in the table.
void alloc_kind_back(u32b serial);
// TRUE when the draw still keeps its sums for the chances named serial (a
// draw under that name then reads the sums, not the table's chances).
bool alloc_kind_sums_kept(u32b serial);
extern bool opening_chest;
errr get_obj_num_prep(void);
s16b get_obj_num(int level);

// ---- Value, similarity, stacking ----
s32b object_value_base(const object_type *o_ptr);
s32b flag_cost(const object_type *o_ptr, int plev);
s32b object_value_real(const object_type *o_ptr);
s32b object_value(const object_type *o_ptr);
bool object_similar(const object_type *a, const object_type *b);
void object_absorb(object_type *a, object_type *b);
s16b m_bonus(int max, int level);
