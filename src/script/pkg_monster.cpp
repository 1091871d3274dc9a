// Package monster: the monster records, the level's monster list and the
// monster routines scripts see.
extern "C" {
#include <lua.h>
}

#include "core/defines.h"
#include "core/list-monster-flags.h"
#include "core/types.h"
#include "data/limits.h"
#include "map/cave.h"
#include "monster/monster2.h"
#include "monster/monster3.h"
#include "script/lua_bind.h"
#include "script/packages.h"
#include "script/pkg_checks.h"

// ---- Record types ----

static const lb_field monster_blow_fields[] = {
	LB_FIELD(monster_blow, method),
	LB_FIELD(monster_blow, effect),
	LB_FIELD(monster_blow, d_dice),
	LB_FIELD(monster_blow, d_side),
};
// Ties the script's name for the record to its size and field table. It has to stand before the
// race and monster tables, which take its address for their blow fields.
static const lb_type lbt_monster_blow = { "monster_blow", sizeof(monster_blow), monster_blow_fields,
	(int)N_ELEMENTS(monster_blow_fields) };

// None of these fields has a value check, so what a script writes is not held to a range here. The
// blow and drops fields are records themselves and carry their own type; drops uses the type
// defined in package object, and just its address is needed here.
static const lb_field monster_race_fields[] = {
	LB_FIELD(monster_race, name),
	LB_FIELD(monster_race, text),
	LB_FIELD(monster_race, hdice),
	LB_FIELD(monster_race, hside),
	LB_FIELD(monster_race, ac),
	LB_FIELD(monster_race, sleep),
	LB_FIELD(monster_race, aaf),
	LB_FIELD(monster_race, speed),
	LB_FIELD(monster_race, mexp),
	LB_FIELD(monster_race, weight),
	LB_FIELD(monster_race, freq_inate),
	LB_FIELD(monster_race, freq_spell),
	LB_FIELD(monster_race, flags1),
	LB_FIELD(monster_race, flags2),
	LB_FIELD(monster_race, flags3),
	LB_FIELD(monster_race, flags4),
	LB_FIELD(monster_race, flags5),
	LB_FIELD(monster_race, flags6),
	LB_FIELD(monster_race, flags7),
	LB_FIELD(monster_race, flags8),
	LB_FIELD(monster_race, flags9),
	LB_FIELD_REC(monster_race, blow, &lbt_monster_blow),
	LB_FIELD(monster_race, body_parts),
	LB_FIELD(monster_race, level),
	LB_FIELD(monster_race, rarity),
	LB_FIELD(monster_race, d_attr),
	LB_FIELD(monster_race, d_char),
	LB_FIELD(monster_race, x_attr),
	LB_FIELD(monster_race, x_char),
	LB_FIELD(monster_race, max_num),
	LB_FIELD(monster_race, cur_num),
	LB_FIELD(monster_race, r_sights),
	LB_FIELD(monster_race, r_deaths),
	LB_FIELD(monster_race, r_pkills),
	LB_FIELD(monster_race, r_tkills),
	LB_FIELD(monster_race, r_wake),
	LB_FIELD(monster_race, r_ignore),
	LB_FIELD(monster_race, r_xtra1),
	LB_FIELD(monster_race, r_xtra2),
	LB_FIELD(monster_race, r_drop_gold),
	LB_FIELD(monster_race, r_drop_item),
	LB_FIELD(monster_race, r_cast_inate),
	LB_FIELD(monster_race, r_cast_spell),
	LB_FIELD(monster_race, r_blows),
	LB_FIELD(monster_race, r_flags1),
	LB_FIELD(monster_race, r_flags2),
	LB_FIELD(monster_race, r_flags3),
	LB_FIELD(monster_race, r_flags4),
	LB_FIELD(monster_race, r_flags5),
	LB_FIELD(monster_race, r_flags6),
	LB_FIELD(monster_race, r_flags7),
	LB_FIELD(monster_race, r_flags8),
	LB_FIELD(monster_race, r_flags9),
	LB_FIELD(monster_race, on_saved),
	LB_FIELD(monster_race, total_visible),
	LB_FIELD_REC(monster_race, drops, &lbt_obj_theme),
};
// Used for the records race_info_idx returns; no variable of this package has this type.
static const lb_type lbt_monster_race = { "monster_race", sizeof(monster_race), monster_race_fields,
	(int)N_ELEMENTS(monster_race_fields) };

// Numbers the game uses to index its tables and the level take only what
// lies inside them.
static bool race_fits(s32b v) { return v >= 0 && v < max_r_idx; }
// Ego 0 passes, as it does for LBC_RE_IDX. With max_re_idx at 10, the numbers 0 to 9 fit and -1
// and 10 do not.
static bool ego_fits(s32b v) { return v >= 0 && v < max_re_idx; }
// Accepts 0, which LBC_O_IDX refuses as an argument, so a script can set the link back to 0.
static bool object_fits(s32b v) { return v >= 0 && v < max_o_idx; }
// Unlike the LBC_Y check of an argument, this needs no level, so the position in a record can be
// set before one exists.
static bool row_fits(s32b v) { return v >= 0 && v < MAX_HGT; }
static bool column_fits(s32b v) { return v >= 0 && v < MAX_WID; }

// The index fields refuse a bad number when it is written, and lb_arg_monster looks at race, ego
// and carried object again when the record is passed to a routine. Race 0 may be stored here
// although LBC_R_IDX starts at 1. A new field that indexes a table needs its own LB_CHECKED
// predicate; the plain ones take any number their type holds.
static const lb_field monster_type_fields[] = {
	LB_CHECKED(LB_FIELD(monster_type, r_idx), race_fits),
	LB_CHECKED(LB_FIELD(monster_type, ego), ego_fits),
	LB_CHECKED(LB_FIELD(monster_type, fy), row_fits),
	LB_CHECKED(LB_FIELD(monster_type, fx), column_fits),
	LB_FIELD(monster_type, hp),
	LB_FIELD(monster_type, maxhp),
	LB_FIELD_REC(monster_type, blow, &lbt_monster_blow),
	LB_FIELD(monster_type, speed),
	LB_FIELD(monster_type, level),
	LB_FIELD(monster_type, ac),
	LB_FIELD(monster_type, exp),
	LB_FIELD(monster_type, csleep),
	LB_FIELD(monster_type, mspeed),
	LB_FIELD(monster_type, energy),
	LB_FIELD(monster_type, stunned),
	LB_FIELD(monster_type, confused),
	LB_FIELD(monster_type, monfear),
	LB_FIELD(monster_type, bleeding),
	LB_FIELD(monster_type, poisoned),
	LB_FIELD(monster_type, cdis),
	LB_FIELD(monster_type, mflag),
	LB_FIELD(monster_type, ml),
	LB_CHECKED(LB_FIELD(monster_type, hold_o_idx), object_fits),
	LB_FIELD(monster_type, smart),
	LB_FIELD(monster_type, status),
	LB_FIELD(monster_type, target),
	LB_FIELD(monster_type, possessor),
};
// A const at namespace scope is local to its file unless declared extern first, so the declaration
// in packages.h must be seen before this line or the other packages would fail to link.
const lb_type lbt_monster_type = { "monster_type", sizeof(monster_type), monster_type_fields,
	(int)N_ELEMENTS(monster_type_fields) };

// ---- Variables ----

// A monster record kept for scripts alone; no code of the game reads it.
monster_type lua_monster_forge;

// The script's name monster_forge differs from the C++ name, so that row is spelled out with
// lb_describe. The extent of m_list is max_m_idx, the same limit LBC_M_IDX uses.
static const lb_field monster_variables[] = {
	lb_describe<monster_type>("monster_forge", 0, &lua_monster_forge, &lbt_monster_type),
	LB_ARRAY_PTR(m_list, &lbt_monster_type, max_m_idx),
};

// ---- Functions ----

static int toluaI_monster_race_info_idx00(lua_State *L)
{
	// Kinds come before values because lb_check_value expects an argument already known to be a
	// number. Race 0 is then refused while ego 0 is accepted.
	lb_check_args(L, "race_info_idx", { { LB_ARG_NUM, nullptr }, { LB_ARG_NUM, nullptr } });
	lb_check_value(L, "race_info_idx", 1, LBC_R_IDX);
	lb_check_value(L, "race_info_idx", 2, LBC_RE_IDX);
	lb_push_rec(L, race_info_idx(lb_get_num(L, 1), lb_get_num(L, 2)), &lbt_monster_race);
	return 1;
}

// The macro makes the routine toluaI_monster_delete_monster_idx00 that the function table names,
// and the checks after the function apply to its arguments in order. Index 0 is refused here. A
// line without checks still has the kinds and number of its arguments tested, but takes any value.
LB_NUMBERS(monster, delete_monster_idx, delete_monster_idx, LBC_M_IDX)
LB_NUMBERS(monster, m_pop, m_pop)
LB_NUMBERS(monster, get_mon_num_prep, get_mon_num_prep)
LB_NUMBERS(monster, get_mon_num, get_mon_num, LBC_LEVEL)

// The description cannot be written into the script's own string: it comes
// back as a result.
static int toluaI_monster_monster_desc00(lua_State *L)
{
	// The first argument stands where the C++ routine takes its buffer. Its kind is checked, but
	// its text is never read; it keeps the places of the other arguments.
	lb_check_args(L, "monster_desc", { { LB_ARG_STR, nullptr }, { LB_ARG_RECORD, &lbt_monster_type }, { LB_ARG_NUM, nullptr } });
	// Refuses nil and a record with indices outside the tables before monster_desc gets to see it.
	monster_type *m_ptr = lb_arg_monster(L, "monster_desc", 2);
	char desc[MONSTER_DESC_MAX];
	// The buffer starts as an empty text, so the push below has a terminated string even if
	// nothing is written to it.
	desc[0] = '\0';
	monster_desc(desc, m_ptr, lb_get_num(L, 3));
	lb_push_str(L, desc);
	return 1;
}

static int toluaI_monster_monster_race_desc00(lua_State *L)
{
	// As in monster_desc, the first argument only holds the buffer's place, so the race is
	// argument 2 and the ego argument 3.
	lb_check_args(L, "monster_race_desc", { { LB_ARG_STR, nullptr }, { LB_ARG_NUM, nullptr }, { LB_ARG_NUM, nullptr } });
	lb_check_value(L, "monster_race_desc", 2, LBC_R_IDX);
	lb_check_value(L, "monster_race_desc", 3, LBC_RE_IDX);
	char desc[MONSTER_DESC_MAX];
	desc[0] = '\0';
	monster_race_desc(desc, lb_get_num(L, 2), lb_get_num(L, 3));
	lb_push_str(L, desc);
	return 1;
}

// Each check applies to the argument at its own place. LBC_Y already covers the row and the column
// after it, but LBC_X must still be listed: without it the race check would fall on the column.
// The two LBC_NUM entries likewise keep LBC_STATUS on argument 6.
LB_NUMBERS(monster, place_monster_aux, place_monster_aux, LBC_Y, LBC_X, LBC_R_IDX, LBC_NUM, LBC_NUM, LBC_STATUS)
LB_NUMBERS(monster, place_monster, place_monster, LBC_Y, LBC_X)
LB_NUMBERS(monster, place_monster_one, place_monster_one, LBC_Y, LBC_X, LBC_R_IDX, LBC_RE_IDX, LBC_NUM, LBC_STATUS)

static int toluaI_monster_is_friend00(lua_State *L)
{
	lb_check_args(L, "is_friend", { { LB_ARG_RECORD, &lbt_monster_type } });
	// The result is pushed as a number, not as a truth value like those of is_enemy and
	// change_side. Lua counts 0 as true in a condition, so a script has to compare it.
	lb_push_num(L, is_friend(lb_arg_monster(L, "is_friend", 1)));
	return 1;
}

static int toluaI_monster_is_enemy00(lua_State *L)
{
	lb_check_args(L, "is_enemy", { { LB_ARG_RECORD, &lbt_monster_type }, { LB_ARG_RECORD, &lbt_monster_type } });
	// Fetched in its own statement so that argument 1 is checked before argument 2. C++ leaves the
	// order of evaluation within one call's arguments open, and with it which error a script would
	// see.
	monster_type *m_ptr = lb_arg_monster(L, "is_enemy", 1);
	lb_push_bool(L, is_enemy(m_ptr, lb_arg_monster(L, "is_enemy", 2)));
	return 1;
}

static int toluaI_monster_change_side00(lua_State *L)
{
	lb_check_args(L, "change_side", { { LB_ARG_RECORD, &lbt_monster_type } });
	lb_push_bool(L, change_side(lb_arg_monster(L, "change_side", 1)));
	return 1;
}

static int toluaI_monster_find_position00(lua_State *L)
{
	lb_check_args(L, "find_position",
	    { { LB_ARG_NUM, nullptr }, { LB_ARG_NUM, nullptr }, { LB_ARG_OPT, nullptr }, { LB_ARG_OPT, nullptr } });
	// Covers arguments 1 and 2 together, and raises the error about a missing level if there is
	// none.
	lb_check_value(L, "find_position", 1, LBC_Y);
	// The two optional numbers are starting values for the results and count as 0 when left out.
	// If find_position leaves ny and nx alone, the script gets these back.
	int ny = lb_get_opt(L, 3, 0), nx = lb_get_opt(L, 4, 0);
	find_position(lb_get_num(L, 1), lb_get_num(L, 2), &ny, &nx);
	lb_push_num(L, ny);
	lb_push_num(L, nx);
	// Two results, row first and then column; the count must match the pushes above.
	return 2;
}

static int toluaI_monster_summon_monster00(lua_State *L)
{
	lb_check_args(L, "summon_monster",
	    { { LB_ARG_NUM, nullptr }, { LB_ARG_NUM, nullptr }, { LB_ARG_NUM, nullptr }, { LB_ARG_NUM, nullptr },
	        { LB_ARG_STR, nullptr } });
	// The row check also covers the column in argument 2, so the next check goes straight to
	// argument 3, the level, which may be 0 to 255.
	lb_check_value(L, "summon_monster", 1, LBC_Y);
	lb_check_value(L, "summon_monster", 3, LBC_LEVEL);
	// Argument 4 becomes a bool by its low byte: 1 and -1 give true, 0 and 256 give false. A nil
	// text is passed as an empty one.
	lb_push_bool(L, lua_summon_monster(lb_get_num(L, 1), lb_get_num(L, 2), lb_get_num(L, 3),
	                    lb_cut<bool>(lb_get_num(L, 4)), lb_arg_text(L, 5)));
	return 1;
}

// No values are checked here, just the number and kinds of the arguments.
LB_NUMBERS(monster, can_create_companion, can_create_companion)

static const lb_func monster_functions[] = {
	{ "race_info_idx", toluaI_monster_race_info_idx00 },
	{ "delete_monster_idx", toluaI_monster_delete_monster_idx00 },
	{ "m_pop", toluaI_monster_m_pop00 },
	{ "get_mon_num_prep", toluaI_monster_get_mon_num_prep00 },
	{ "get_mon_num", toluaI_monster_get_mon_num00 },
	{ "monster_desc", toluaI_monster_monster_desc00 },
	{ "monster_race_desc", toluaI_monster_monster_race_desc00 },
	{ "place_monster_aux", toluaI_monster_place_monster_aux00 },
	{ "place_monster", toluaI_monster_place_monster00 },
	{ "place_monster_one", toluaI_monster_place_monster_one00 },
	{ "is_friend", toluaI_monster_is_friend00 },
	{ "is_enemy", toluaI_monster_is_enemy00 },
	{ "change_side", toluaI_monster_change_side00 },
	{ "find_position", toluaI_monster_find_position00 },
	{ "summon_monster", toluaI_monster_summon_monster00 },
	{ "can_create_companion", toluaI_monster_can_create_companion00 },
};

// ---- Constants ----

// Word 8 names two of its spare bits for scripts, in their places.
#define RF8_SPARE_ROW(word, bit, data) RF8_SPARE_ROW_##bit
// The bit number of a spare row is pasted onto the macro's name, so each spare bit of the list
// needs a macro here, empty if scripts are not to see it; a missing one stops the compile. This
// one gives the value 4.
#define RF8_SPARE_ROW_2 { "RF8_XXX8X02", 1 << 2 },
// Bit 8 gives the value 256. The comma belongs to the row, so the empty macros leave no stray
// comma in the table.
#define RF8_SPARE_ROW_8 { "RF8_XXX8X08", 1 << 8 },
#define RF8_SPARE_ROW_17
#define RF8_SPARE_ROW_18
#define RF8_SPARE_ROW_19
#define RF8_SPARE_ROW_20
#define RF8_SPARE_ROW_21
#define RF8_SPARE_ROW_22
#define RF8_SPARE_ROW_23
#define RF8_SPARE_ROW_24
#define RF8_SPARE_ROW_25
#define RF8_SPARE_ROW_26
#define RF8_SPARE_ROW_27
#define RF8_SPARE_ROW_28
#define RF8_SPARE_ROW_29

// The flag rows come from the shared lists, so a flag added there reaches scripts without an edit
// here. Spare bits pass through the second macro, and only word 8 uses one that can give rows.
static const lb_const monster_constants[] = {
	{ "MSTATUS_ENEMY", MSTATUS_ENEMY },
	{ "MSTATUS_NEUTRAL_M", MSTATUS_NEUTRAL_M },
	{ "MSTATUS_NEUTRAL", MSTATUS_NEUTRAL },
	{ "MSTATUS_NEUTRAL_P", MSTATUS_NEUTRAL_P },
	{ "MSTATUS_FRIEND", MSTATUS_FRIEND },
	{ "MSTATUS_PET", MSTATUS_PET },
	{ "MSTATUS_COMPANION", MSTATUS_COMPANION },
	RF1_FLAG_LIST(RF_SCRIPT_CONSTANT, LIST_NO_ROW)
	RF2_FLAG_LIST(RF_SCRIPT_CONSTANT, LIST_NO_ROW)
	RF3_FLAG_LIST(RF_SCRIPT_CONSTANT, LIST_NO_ROW)
	RF4_FLAG_LIST(RF_SCRIPT_CONSTANT, LIST_NO_ROW)
	RF5_FLAG_LIST(RF_SCRIPT_CONSTANT, LIST_NO_ROW)
	RF6_FLAG_LIST(RF_SCRIPT_CONSTANT, LIST_NO_ROW)
	RF7_FLAG_LIST(RF_SCRIPT_CONSTANT, LIST_NO_ROW)
	RF8_FLAG_LIST(RF_SCRIPT_CONSTANT, RF8_SPARE_ROW)
	RF9_FLAG_LIST(RF_SCRIPT_CONSTANT, LIST_NO_ROW)
};
// Catches a change in the shared lists that adds or drops a script constant unnoticed. Seven rows
// are written out above, so the nine lists supply 238; change the number only together with the
// set of names scripts may use.
static_assert(N_ELEMENTS(monster_constants) == 245, "package monster registers 245 constants");

int tolua_monster_open(lua_State *L)
{
	lb_register_type(L, &lbt_monster_type);
	lb_register_type(L, &lbt_monster_blow);
	// Package object registers this type too. It is needed here because the drops field of a race
	// is a record of this type.
	lb_register_type(L, &lbt_obj_theme);
	lb_register_type(L, &lbt_monster_race);
	lb_register_variables(L, monster_variables, (int)N_ELEMENTS(monster_variables));
	lb_register_functions(L, monster_functions, (int)N_ELEMENTS(monster_functions));
	lb_register_constants(L, monster_constants, (int)N_ELEMENTS(monster_constants));
	return 1;
}
