// Package object: the object records, the object tables and the object
// routines scripts see.
#include <cstring>

extern "C" {
#include <lua.h>
}

#include "core/defines.h"
#include "core/list-object-flags.h"
#include "core/list-tvals.h"
#include "core/types.h"
#include "data/init2.h"
#include "data/limits.h"
#include "object/make.h"
#include "object/object1.h"
#include "object/object2.h"
#include "map/cave.h"
#include "object/pack.h"
#include "script/lua_bind.h"
#include "script/packages.h"
#include "script/pkg_checks.h"

// ---- Record types ----

static const lb_field obj_theme_fields[] = {
	LB_FIELD(obj_theme, treasure),
	LB_FIELD(obj_theme, combat),
	LB_FIELD(obj_theme, magic),
	LB_FIELD(obj_theme, tools),
};
// Declared extern in packages.h, since package monster uses it for the drops field of a race and
// registers it as well. In this file it also types theme_forge and the last argument of
// make_object.
const lb_type lbt_obj_theme = { "obj_theme", sizeof(obj_theme), obj_theme_fields, (int)N_ELEMENTS(obj_theme_fields) };

// No field here has a range check. The name and text fields are offsets into k_name and k_text,
// not strings, so a script has to add them to those buffers to get at the words.
static const lb_field object_kind_fields[] = {
	LB_FIELD(object_kind, name),
	LB_FIELD(object_kind, text),
	LB_FIELD(object_kind, tval),
	LB_FIELD(object_kind, sval),
	LB_FIELD(object_kind, pval),
	LB_FIELD(object_kind, pval2),
	LB_FIELD(object_kind, to_h),
	LB_FIELD(object_kind, to_d),
	LB_FIELD(object_kind, to_a),
	LB_FIELD(object_kind, ac),
	LB_FIELD(object_kind, dd),
	LB_FIELD(object_kind, ds),
	LB_FIELD(object_kind, weight),
	LB_FIELD(object_kind, cost),
	LB_FIELD(object_kind, flags1),
	LB_FIELD(object_kind, flags2),
	LB_FIELD(object_kind, flags3),
	LB_FIELD(object_kind, flags4),
	LB_FIELD(object_kind, flags5),
	LB_FIELD(object_kind, locale),
	LB_FIELD(object_kind, chance),
	LB_FIELD(object_kind, level),
	LB_FIELD(object_kind, extra),
	LB_FIELD(object_kind, d_attr),
	LB_FIELD(object_kind, d_char),
	LB_FIELD(object_kind, x_attr),
	LB_FIELD(object_kind, x_char),
	LB_FIELD(object_kind, flavor),
	LB_FIELD(object_kind, easy_know),
	LB_FIELD(object_kind, aware),
	LB_FIELD(object_kind, tried),
	LB_FIELD(object_kind, know),
	LB_FIELD(object_kind, squeltch),
	LB_FIELD(object_kind, esp),
	LB_FIELD(object_kind, btval),
	LB_FIELD(object_kind, bsval),
	LB_FIELD(object_kind, artifact),
	LB_FIELD(object_kind, power),
};
const lb_type lbt_object_kind = { "object_kind", sizeof(object_kind), object_kind_fields,
	(int)N_ELEMENTS(object_kind_fields) };

// As with the object kinds, name and text are offsets, here into a_name and a_text, and the fields
// carry no range check.
static const lb_field artifact_type_fields[] = {
	LB_FIELD(artifact_type, name),
	LB_FIELD(artifact_type, text),
	LB_FIELD(artifact_type, tval),
	LB_FIELD(artifact_type, sval),
	LB_FIELD(artifact_type, pval),
	LB_FIELD(artifact_type, to_h),
	LB_FIELD(artifact_type, to_d),
	LB_FIELD(artifact_type, to_a),
	LB_FIELD(artifact_type, ac),
	LB_FIELD(artifact_type, dd),
	LB_FIELD(artifact_type, ds),
	LB_FIELD(artifact_type, weight),
	LB_FIELD(artifact_type, cost),
	LB_FIELD(artifact_type, flags1),
	LB_FIELD(artifact_type, flags2),
	LB_FIELD(artifact_type, flags3),
	LB_FIELD(artifact_type, flags4),
	LB_FIELD(artifact_type, flags5),
	LB_FIELD(artifact_type, level),
	LB_FIELD(artifact_type, rarity),
	LB_FIELD(artifact_type, cur_num),
	LB_FIELD(artifact_type, max_num),
	LB_FIELD(artifact_type, esp),
	LB_FIELD(artifact_type, power),
};
static const lb_type lbt_artifact_type = { "artifact_type", sizeof(artifact_type), artifact_type_fields,
	(int)N_ELEMENTS(artifact_type_fields) };

// The name offset goes with e_name. The text offset has no real buffer behind it: e_text, defined
// below for scripts, is a single empty byte.
static const lb_field ego_item_type_fields[] = {
	LB_FIELD(ego_item_type, name),
	LB_FIELD(ego_item_type, text),
	LB_FIELD(ego_item_type, before),
	LB_FIELD(ego_item_type, tval),
	LB_FIELD(ego_item_type, min_sval),
	LB_FIELD(ego_item_type, max_sval),
	LB_FIELD(ego_item_type, rating),
	LB_FIELD(ego_item_type, level),
	LB_FIELD(ego_item_type, rarity),
	LB_FIELD(ego_item_type, mrarity),
	LB_FIELD(ego_item_type, max_to_h),
	LB_FIELD(ego_item_type, max_to_d),
	LB_FIELD(ego_item_type, max_to_a),
	LB_FIELD(ego_item_type, max_pval),
	LB_FIELD(ego_item_type, cost),
	LB_FIELD(ego_item_type, rar),
	LB_FIELD(ego_item_type, flags1),
	LB_FIELD(ego_item_type, flags2),
	LB_FIELD(ego_item_type, flags3),
	LB_FIELD(ego_item_type, flags4),
	LB_FIELD(ego_item_type, flags5),
	LB_FIELD(ego_item_type, esp),
	LB_FIELD(ego_item_type, fego),
	LB_FIELD(ego_item_type, power),
};
static const lb_type lbt_ego_item_type = { "ego_item_type", sizeof(ego_item_type), ego_item_type_fields,
	(int)N_ELEMENTS(ego_item_type_fields) };

// Numbers the game uses to index its tables and the level take only what
// lies inside them.
static bool kind_fits(s32b v) { return v >= 0 && v < max_k_idx; }
// Accepts 0 to max_a_idx - 1: with 200 artifacts in the table, 199 fits and 200 does not. Zero has
// to pass so that name1 can be cleared again.
static bool artifact_fits(s32b v) { return v >= 0 && v < max_a_idx; }
// Serves both ego fields of an object, name2 and name2b.
static bool ego_fits(s32b v) { return v >= 0 && v < max_e_idx; }
// Zero passes here, though LBC_O_IDX refuses it as an argument, so next_o_idx can be set back to
// 0.
static bool object_fits(s32b v) { return v >= 0 && v < max_o_idx; }
// The same rule for held_m_idx: 0 can be stored, while LBC_M_IDX starts at 1.
static bool monster_fits(s32b v) { return v >= 0 && v < max_m_idx; }
// Bounds the row by MAX_HGT alone and asks for no level, so it also works on a record prepared
// before a level exists.
static bool row_fits(s32b v) { return v >= 0 && v < MAX_HGT; }
static bool column_fits(s32b v) { return v >= 0 && v < MAX_WID; }

// The checked fields are those the game uses as indices: kind, grid, artifact, both egos and the
// two links. They are tested when a script writes them, and lb_arg_object tests kind, artifact,
// egos and links again when the record is passed on. The other fields take whatever number their
// type holds, and no field's check compares it with another field.
static const lb_field object_type_fields[] = {
	LB_CHECKED(LB_FIELD(object_type, k_idx), kind_fits),
	LB_CHECKED(LB_FIELD(object_type, iy), row_fits),
	LB_CHECKED(LB_FIELD(object_type, ix), column_fits),
	LB_FIELD(object_type, tval),
	LB_FIELD(object_type, sval),
	LB_FIELD(object_type, pval),
	LB_FIELD(object_type, pval2),
	LB_FIELD(object_type, pval3),
	LB_FIELD(object_type, discount),
	LB_FIELD(object_type, number),
	LB_FIELD(object_type, weight),
	LB_FIELD(object_type, elevel),
	LB_FIELD(object_type, exp),
	LB_CHECKED(LB_FIELD(object_type, name1), artifact_fits),
	LB_CHECKED(LB_FIELD(object_type, name2), ego_fits),
	LB_CHECKED(LB_FIELD(object_type, name2b), ego_fits),
	LB_FIELD(object_type, xtra1),
	LB_FIELD(object_type, xtra2),
	LB_FIELD(object_type, to_h),
	LB_FIELD(object_type, to_d),
	LB_FIELD(object_type, to_a),
	LB_FIELD(object_type, ac),
	LB_FIELD(object_type, dd),
	LB_FIELD(object_type, ds),
	LB_FIELD(object_type, timeout),
	LB_FIELD(object_type, ident),
	LB_FIELD(object_type, marked),
	LB_FIELD(object_type, note),
	LB_FIELD(object_type, art_name),
	LB_FIELD(object_type, art_flags1),
	LB_FIELD(object_type, art_flags2),
	LB_FIELD(object_type, art_flags3),
	LB_FIELD(object_type, art_flags4),
	LB_FIELD(object_type, art_flags5),
	LB_FIELD(object_type, art_esp),
	LB_CHECKED(LB_FIELD(object_type, next_o_idx), object_fits),
	LB_CHECKED(LB_FIELD(object_type, held_m_idx), monster_fits),
	LB_FIELD(object_type, sense),
};
// Hook handlers receive objects as references of this type.
const lb_type lbt_object_type = { "object_type", sizeof(object_type), object_type_fields,
	(int)N_ELEMENTS(object_type_fields) };

// Handles without fields: scripts only hold and pass them.
const lb_type lbt_header = { "header", sizeof(header), nullptr, 0 };
// The size is 0 because scripts never look inside; the type only marks the pointer, so that
// identify_fully_aux can tell it from other records.
const lb_type lbt_FILE = { "FILE", 0, nullptr, 0 };

// ---- Variables ----

// Records kept for scripts alone; no code of the game reads them.
object_type lua_obj_forge;
// Scripts know this record as theme_forge. It has static storage and so starts zeroed, until a
// script fills it to pass to make_object.
obj_theme lua_obj_theme;

// The pack and the equipment, always this many slots.
static const u16b inventory_slots = INVEN_TOTAL;
// Egos have no description: their text buffer is empty.
static char ego_text_none[1];
// A pointer variable of this name is what LB_VAR(e_text) in the table below describes, so scripts
// find e_text beside k_text and a_text.
static char *e_text = ego_text_none;

// The two forge rows are spelled out because their script names differ from the C++ ones. Each
// array is given with the variable that holds its count, and o_list, k_info, a_info and e_info
// share theirs with the field checks above.
static const lb_field object_variables[] = {
	lb_describe<object_type>("obj_forge", 0, &lua_obj_forge, &lbt_object_type),
	lb_describe<obj_theme>("theme_forge", 0, &lua_obj_theme, &lbt_obj_theme),
	LB_ARRAY_PTR(o_list, &lbt_object_type, max_o_idx),
	LB_ARRAY_PTR(inventory, &lbt_object_type, inventory_slots),
	LB_ARRAY_PTR(k_info, &lbt_object_kind, max_k_idx),
	// The records' name and text offsets point into these buffers and the
	// ego table needs its header: scripts read them only.
	LB_RO(LB_VAR(k_name)),
	LB_RO(LB_VAR(k_text)),
	LB_ARRAY_PTR(a_info, &lbt_artifact_type, max_a_idx),
	LB_RO(LB_VAR(a_name)),
	LB_RO(LB_VAR(a_text)),
	LB_RO(LB_VAR_REC(e_head, &lbt_header)),
	LB_ARRAY_PTR(e_info, &lbt_ego_item_type, max_e_idx),
	LB_RO(LB_VAR(e_name)),
	LB_RO(LB_VAR(e_text)),
};

// ---- Functions ----

static int toluaI_object_object_flags00(lua_State *L)
{
	// Arguments 2 to 7 stand where the C++ routine takes its six pointers. Their kinds are checked
	// but their values are not used; the flags come back as results instead.
	lb_check_args(L, "object_flags",
	    { { LB_ARG_RECORD, &lbt_object_type }, { LB_ARG_NUM, nullptr }, { LB_ARG_NUM, nullptr },
	        { LB_ARG_NUM, nullptr }, { LB_ARG_NUM, nullptr }, { LB_ARG_NUM, nullptr }, { LB_ARG_NUM, nullptr } });
	object_type *o_ptr = lb_arg_object(L, "object_flags", 1);
	// Zeroed first, so that a word object_flags does not set reaches the script as 0.
	u32b f[6] = {};
	object_flags(o_ptr, &f[0], &f[1], &f[2], &f[3], &f[4], &f[5]);
	// The words go out in order as signed numbers with the same bits: 0x80000000 arrives as
	// -2147483648. The script constants are cast to s32b in the same way, so the two agree.
	for (u32b w : f) lb_push_num(L, (s32b)w);
	return 6;
}

static int toluaI_object_object_desc00(lua_State *L)
{
	lb_check_args(L, "object_desc", { { LB_ARG_RECORD, &lbt_object_type }, { LB_ARG_NUM, nullptr }, { LB_ARG_NUM, nullptr } });
	object_type *o_ptr = lb_arg_object(L, "object_desc", 1);
	// Arguments 2 and 3 are passed on without a range check.
	lb_push_str(L, lua_object_desc(o_ptr, lb_get_num(L, 2), lb_get_num(L, 3)));
	return 1;
}

static int toluaI_object_identify_fully_aux00(lua_State *L)
{
	lb_check_args(L, "identify_fully_aux", { { LB_ARG_RECORD, &lbt_object_type }, { LB_ARG_REC, &lbt_FILE } });
	object_type *o_ptr = lb_arg_object(L, "identify_fully_aux", 1);
	// The cast relies on the lbt_FILE tag alone, so the type named here must be the one given to
	// lb_check_args above.
	lb_push_bool(L, identify_fully_aux(o_ptr, (FILE *)lb_get_rec(L, 2, &lbt_FILE)));
	return 1;
}

// In this group a slot runs from 0 to INVEN_TOTAL - 1, an object index from 1 to max_o_idx - 1,
// and an amount from -255 to 255: taking one away with -1 passes, 256 is refused. The lines
// without checks take any number.
LB_NUMBERS(object, inven_item_describe, inven_item_describe, LBC_SLOT)
LB_NUMBERS(object, inven_item_increase, inven_item_increase, LBC_SLOT, LBC_AMOUNT)
LB_NUMBERS(object, inven_item_optimize, inven_item_optimize, LBC_SLOT)
LB_NUMBERS(object, floor_item_describe, floor_item_describe, LBC_O_IDX)
LB_NUMBERS(object, floor_item_increase, floor_item_increase, LBC_O_IDX, LBC_AMOUNT)
LB_NUMBERS(object, floor_item_optimize, floor_item_optimize, LBC_O_IDX)
LB_NUMBERS(object, delete_object_idx, delete_object_idx, LBC_O_IDX)
LB_NUMBERS(object, o_pop, o_pop)
LB_NUMBERS(object, get_obj_num_prep, get_obj_num_prep)
LB_NUMBERS(object, get_obj_num, get_obj_num, LBC_LEVEL)
LB_NUMBERS(object, lookup_kind, lookup_kind)

static int toluaI_object_object_wipe00(lua_State *L)
{
	lb_check_args(L, "object_wipe", { { LB_ARG_RECORD, &lbt_object_type } });
	// Fetched without the index checks of lb_arg_object, as the old contents are about to be
	// cleared. A record with bad indices can therefore still be wiped.
	object_wipe((object_type *)lb_get_rec(L, 1, &lbt_object_type));
	return 0;
}

static int toluaI_object_object_prep00(lua_State *L)
{
	lb_check_args(L, "object_prep", { { LB_ARG_RECORD, &lbt_object_type }, { LB_ARG_NUM, nullptr } });
	// The kind is checked here, while the record's old contents are not, for the same reason as in
	// object_wipe.
	lb_check_value(L, "object_prep", 2, LBC_K_IDX);
	object_prep((object_type *)lb_get_rec(L, 1, &lbt_object_type), lb_get_num(L, 2));
	return 0;
}

static int toluaI_object_object_copy00(lua_State *L)
{
	lb_check_args(L, "object_copy", { { LB_ARG_RECORD, &lbt_object_type }, { LB_ARG_RECORD, &lbt_object_type } });
	// The source goes through the full check, so bad indices do not spread into another record.
	// The target is only fetched, as it is overwritten.
	object_type *src = lb_arg_object(L, "object_copy", 2);
	object_copy((object_type *)lb_get_rec(L, 1, &lbt_object_type), src);
	return 0;
}

static int toluaI_object_apply_magic00(lua_State *L)
{
	lb_check_args(L, "apply_magic",
	    { { LB_ARG_RECORD, &lbt_object_type }, { LB_ARG_NUM, nullptr }, { LB_ARG_NUM, nullptr },
	        { LB_ARG_NUM, nullptr }, { LB_ARG_NUM, nullptr } });
	object_type *o_ptr = lb_arg_object(L, "apply_magic", 1);
	// The level must be 0 to 255, since the choosers scale what they are given.
	lb_check_value(L, "apply_magic", 2, LBC_LEVEL);
	// The three switches count by their low byte: any number whose low byte is not 0 is true, so 2
	// is true and 256 is false.
	apply_magic(o_ptr, lb_get_num(L, 2), lb_cut<bool>(lb_get_num(L, 3)), lb_cut<bool>(lb_get_num(L, 4)),
	    lb_cut<bool>(lb_get_num(L, 5)));
	return 0;
}

static int toluaI_object_make_object00(lua_State *L)
{
	lb_check_args(L, "make_object",
	    { { LB_ARG_RECORD, &lbt_object_type }, { LB_ARG_NUM, nullptr }, { LB_ARG_NUM, nullptr },
	        { LB_ARG_RECORD, &lbt_obj_theme } });
	object_type *o_ptr = lb_arg_object(L, "make_object", 1);
	// The theme is copied out of the script's record, so make_object works on its own copy and the
	// record stays as the script set it.
	obj_theme theme = *(const obj_theme *)lb_get_rec(L, 4, &lbt_obj_theme);
	lb_push_bool(L, make_object(o_ptr, lb_cut<bool>(lb_get_num(L, 2)), lb_cut<bool>(lb_get_num(L, 3)), theme));
	return 1;
}

static int toluaI_object_drop_near00(lua_State *L)
{
	lb_check_args(L, "drop_near",
	    { { LB_ARG_RECORD, &lbt_object_type }, { LB_ARG_NUM, nullptr }, { LB_ARG_NUM, nullptr },
	        { LB_ARG_NUM, nullptr } });
	object_type *o_ptr = lb_arg_object(L, "drop_near", 1);
	// Covers the row in argument 3 and the column in argument 4, and needs a level to exist.
	// Argument 2 goes to drop_near unchecked.
	lb_check_value(L, "drop_near", 3, LBC_Y);
	lb_push_num(L, drop_near(o_ptr, lb_get_num(L, 2), lb_get_num(L, 3), lb_get_num(L, 4)));
	return 1;
}

static int toluaI_object_get_object00(lua_State *L)
{
	lb_check_args(L, "get_object", { { LB_ARG_NUM, nullptr } });
	// Zero and above name a pack or equipment slot, negative numbers an object of o_list: -5
	// stands for index 5. A number that fits neither raises an error, so get_object is not called
	// with it.
	lb_check_value(L, "get_object", 1, LBC_ITEM);
	lb_push_rec(L, get_object(lb_get_num(L, 1)), &lbt_object_type);
	return 1;
}

// Records made for scripts. A record a script ends is wiped and kept for
// the next new_object, never given back: a reference a script still holds
// to it then reaches a live record, as one to a reused slot of o_list does.
#define SCRIPT_OBJECTS_MAX 1024
// Entries 0 to script_objects_made - 1 hold records and keep them for good; the entries after that
// are unused.
static object_type *script_objects[SCRIPT_OBJECTS_MAX];
// True while a script owns the record at the same index, false once end_object has wiped it and it
// waits for reuse.
static bool script_object_live[SCRIPT_OBJECTS_MAX];
// Grows by one for each record really allocated and never goes down, since ended records stay in
// the table.
static int script_objects_made;

static int toluaI_object_new_object00(lua_State *L)
{
	lb_check_args(L, "new_object", {});
	// Takes the first record that is waiting for reuse. With three made and the second ended, i
	// stops at 1; with all three in use it ends at 3, which equals script_objects_made and asks
	// for a new record.
	int i = 0;
	while (i < script_objects_made && script_object_live[i]) i++;
	// Must come before the test below: with a full table i equals both the maximum and
	// script_objects_made, and storing another record would write past the array. lb_error does
	// not return.
	if (i == SCRIPT_OBJECTS_MAX) lb_error(L, "error in function 'new_object'.\n     too many objects.");
	if (i == script_objects_made) {
		// The game's own allocator, called just when no ended record can be reused. A null result
		// raises the error before anything is stored, so the table and its count stay as they
		// were.
		object_type *o_ptr = new_object();
		if (!o_ptr) lb_error(L, "error in function 'new_object'.\n     too many objects.");
		script_objects[script_objects_made++] = o_ptr;
	}
	// Clears a fresh record and a reused one alike, so scripts start from the same state either
	// way.
	object_wipe(script_objects[i]);
	script_object_live[i] = true;
	lb_push_rec(L, script_objects[i], &lbt_object_type);
	return 1;
}

static int toluaI_object_end_object00(lua_State *L)
{
	lb_check_args(L, "end_object", { { LB_ARG_RECORD, &lbt_object_type } });
	object_type *o_ptr = (object_type *)lb_get_rec(L, 1, &lbt_object_type);
	for (int i = 0; i < script_objects_made; i++) {
		// Matches by address and only among records still in use. The record behind obj_forge, an
		// object of o_list or a record already ended finds no match and falls through to the
		// error.
		if (script_objects[i] != o_ptr || !script_object_live[i]) continue;
		object_wipe(o_ptr);
		// Marks the entry for reuse; the pointer stays in the table, and the next new_object may
		// hand out the same record again.
		script_object_live[i] = false;
		return 0;
	}
	// Raises the error and does not come back, so no return is needed after it. Ending the same
	// record twice also ends here, unless new_object has handed it out again in between.
	lb_error(L, "error in function 'end_object'.\n     argument #1 was not made by new_object.");
}

static int toluaI_object_get_item_aux00(lua_State *L)
{
	lb_check_args(L, "get_item_aux",
	    { { LB_ARG_NUM, nullptr }, { LB_ARG_STR, nullptr }, { LB_ARG_STR, nullptr }, { LB_ARG_NUM, nullptr } });
	// Both input and output: get_item receives the script's number and may replace it through the
	// pointer.
	int item = lb_get_num(L, 1);
	// Runs before either result is pushed, so that the item read below is the one get_item left.
	// Nil texts are passed as empty ones.
	bool ok = get_item(&item, lb_arg_text(L, 2), lb_arg_text(L, 3), lb_get_num(L, 4));
	lb_push_bool(L, ok);
	// The item is pushed even when the first result is false; a script should test that result
	// before using the number.
	lb_push_num(L, item);
	return 2;
}

static int toluaI_object_lua_set_item_tester00(lua_State *L)
{
	lb_check_args(L, "lua_set_item_tester", { { LB_ARG_NUM, nullptr }, { LB_ARG_STR, nullptr } });
	// A nil text reaches the routine as an empty one, and the number is passed on without a range
	// check.
	lua_set_item_tester(lb_get_num(L, 1), lb_arg_text(L, 2));
	return 0;
}

// The left side is the name scripts call, the right side the binding. The names made by LB_NUMBERS
// follow the same toluaI_object_ pattern, so a renamed binding must be changed here as well.
static const lb_func object_functions[] = {
	{ "object_flags", toluaI_object_object_flags00 },
	{ "object_desc", toluaI_object_object_desc00 },
	{ "identify_fully_aux", toluaI_object_identify_fully_aux00 },
	{ "inven_item_describe", toluaI_object_inven_item_describe00 },
	{ "inven_item_increase", toluaI_object_inven_item_increase00 },
	{ "inven_item_optimize", toluaI_object_inven_item_optimize00 },
	{ "floor_item_describe", toluaI_object_floor_item_describe00 },
	{ "floor_item_increase", toluaI_object_floor_item_increase00 },
	{ "floor_item_optimize", toluaI_object_floor_item_optimize00 },
	{ "delete_object_idx", toluaI_object_delete_object_idx00 },
	{ "o_pop", toluaI_object_o_pop00 },
	{ "get_obj_num_prep", toluaI_object_get_obj_num_prep00 },
	{ "get_obj_num", toluaI_object_get_obj_num00 },
	{ "lookup_kind", toluaI_object_lookup_kind00 },
	{ "object_wipe", toluaI_object_object_wipe00 },
	{ "object_prep", toluaI_object_object_prep00 },
	{ "object_copy", toluaI_object_object_copy00 },
	{ "apply_magic", toluaI_object_apply_magic00 },
	{ "make_object", toluaI_object_make_object00 },
	{ "drop_near", toluaI_object_drop_near00 },
	{ "get_object", toluaI_object_get_object00 },
	{ "new_object", toluaI_object_new_object00 },
	{ "end_object", toluaI_object_end_object00 },
	{ "get_item_aux", toluaI_object_get_item_aux00 },
	{ "lua_set_item_tester", toluaI_object_lua_set_item_tester00 },
};

// ---- Constants ----

static const lb_const object_constants[] = {
	TR1_FLAG_LIST(TR_SCRIPT_CONSTANT, LIST_NO_ROW)
	{ "TR1_NULL_MASK", 0 },
	TR2_FLAG_LIST(TR_SCRIPT_CONSTANT, LIST_NO_ROW)
	{ "TR2_NULL_MASK", 0 },
	TR3_FLAG_LIST(TR_SCRIPT_CONSTANT, LIST_NO_ROW)
	{ "TR3_NULL_MASK", 0 },
	TR4_FLAG_LIST(TR_SCRIPT_CONSTANT, LIST_NO_ROW)
	{ "TR4_NULL_MASK", (s32b)0xFFFFFFFCu },
	TR5_FLAG_LIST(TR_SCRIPT_CONSTANT, LIST_NO_ROW)
	ESP_FLAG_LIST(ESP_SCRIPT_CONSTANT, LIST_NO_ROW)
	{ "USE_EQUIP", USE_EQUIP },
	{ "USE_INVEN", USE_INVEN },
	{ "USE_FLOOR", USE_FLOOR },
	{ "INVEN_WIELD", INVEN_WIELD },
	{ "INVEN_BOW", INVEN_BOW },
	{ "INVEN_RING", INVEN_RING },
	{ "INVEN_NECK", INVEN_NECK },
	{ "INVEN_LITE", INVEN_LITE },
	{ "INVEN_BODY", INVEN_BODY },
	{ "INVEN_OUTER", INVEN_OUTER },
	{ "INVEN_ARM", INVEN_ARM },
	{ "INVEN_HEAD", INVEN_HEAD },
	{ "INVEN_HANDS", INVEN_HANDS },
	{ "INVEN_FEET", INVEN_FEET },
	{ "INVEN_CARRY", INVEN_CARRY },
	{ "INVEN_AMMO", INVEN_AMMO },
	{ "INVEN_TOOL", INVEN_TOOL },
	{ "INVEN_TOTAL", INVEN_TOTAL },
	{ "INVEN_EQ", INVEN_RING },
	TVAL_LIST(TV_SCRIPT_CONSTANT)
};
// Guards the set of names scripts rely on against changes in the shared lists. Of the 241 rows, 23
// are written out, four of them masks, and the seven lists give the other 218. TR4_NULL_MASK
// reaches scripts as -4, the signed reading of 0xFFFFFFFC, and INVEN_EQ is a second name for the
// value of INVEN_RING.
static_assert(N_ELEMENTS(object_constants) == 241, "package object registers 241 constants");

int tolua_object_open(lua_State *L)
{
	// Registers each record type that the variables and functions of this package use, including
	// the two without fields. A new type needs a line here besides its table.
	lb_register_type(L, &lbt_object_type);
	lb_register_type(L, &lbt_ego_item_type);
	lb_register_type(L, &lbt_header);
	lb_register_type(L, &lbt_obj_theme);
	lb_register_type(L, &lbt_artifact_type);
	lb_register_type(L, &lbt_object_kind);
	lb_register_type(L, &lbt_FILE);
	lb_register_variables(L, object_variables, (int)N_ELEMENTS(object_variables));
	lb_register_functions(L, object_functions, (int)N_ELEMENTS(object_functions));
	lb_register_constants(L, object_constants, (int)N_ELEMENTS(object_constants));
	return 1;
}
