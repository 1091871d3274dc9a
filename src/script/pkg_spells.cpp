// Package spells: the effect routines, the direction prompt, the projection
// constants, and the powers scripts make.
extern "C" {
#include <lua.h>
}

#include "core/defines.h"
#include "core/types.h"
#include "effects/spells1.h"
#include "effects/spells2.h"
#include "magic/cmd7.h"
#include "magic/tables.h"
#include "map/cave.h"
#include "object/randart.h"
#include "player/target.h"
#include "script/lua_bind.h"
#include "script/packages.h"
#include "script/pkg_checks.h"

// ---- Record types ----

static const lb_field magic_power_fields[] = {
	LB_FIELD(magic_power, min_lev),
	LB_FIELD(magic_power, mana_cost),
	LB_FIELD(magic_power, fail),
	LB_FIELD(magic_power, name),
	LB_FIELD(magic_power, desc),
};
// The address of this description is the type tag for powers: the argument checks, lb_get_rec and
// lb_push_rec below all name it. A whole list and a single power therefore travel as the same
// record type, and only the length lookup in spells_arg_list tells a list apart.
static const lb_type lbt_magic_power = { "magic_power", sizeof(magic_power), magic_power_fields,
	(int)N_ELEMENTS(magic_power_fields) };

// ---- Variables ----

static const lb_field spells_variables[] = {
	LB_VAR(hack_no_detect_message),
	// The size of the power table: only add_new_power grows it.
	LB_RO(LB_VAR(power_max)),
};

// ---- Functions ----

LB_LEVEL_NUMBERS(spells, teleport_player_directed, teleport_player_directed, LBC_RAD, LBC_DIR)
LB_NUMBERS(spells, teleport_away, teleport_away, LBC_M_IDX, LBC_DIST)
LB_LEVEL_NUMBERS(spells, teleport_player, teleport_player, LBC_DIST)
LB_NUMBERS(spells, teleport_player_to, teleport_player_to, LBC_Y, LBC_X)
LB_NUMBERS(spells, teleport_monster_to, teleport_monster_to, LBC_M_IDX, LBC_Y, LBC_X)
LB_NUMBERS(spells, teleport_player_level, teleport_player_level)
LB_NUMBERS(spells, recall_player, recall_player)

static int toluaI_spells_take_hit00(lua_State *L)
{
	// The checks give no result that is tested. The code after them relies on their not coming
	// back when something does not fit, so they must stay ahead of the reads and of the call.
	lb_check_args(L, "take_hit", { { LB_ARG_NUM, nullptr }, { LB_ARG_STR, nullptr } });
	lb_need_level(L, "take_hit");
	// The 1 is the argument's position in the script's call, not an amount. The damage stands
	// there and is checked before take_hit sees it; the text in position 2 has no value class and
	// is fetched through lb_arg_text.
	lb_check_value(L, "take_hit", 1, LBC_DAM);
	take_hit(lb_get_num(L, 1), lb_arg_text(L, 2));
	return 0;
}

static int toluaI_spells_take_sanity_hit00(lua_State *L)
{
	// Follows the same order as take_hit: the kinds of the arguments, then the level, then the
	// damage in position 1. The name is repeated in each check, so a copy of this handler has to
	// change all of them.
	lb_check_args(L, "take_sanity_hit", { { LB_ARG_NUM, nullptr }, { LB_ARG_STR, nullptr } });
	lb_need_level(L, "take_sanity_hit");
	lb_check_value(L, "take_sanity_hit", 1, LBC_DAM);
	take_sanity_hit(lb_get_num(L, 1), lb_arg_text(L, 2));
	return 0;
}

// Both registrations of project make the same call; the second hands a
// misfit to the first, which reports it.
LB_NUMBERS(spells, project, project, LBC_WHO, LBC_RAD, LBC_Y, LBC_X, LBC_DAM, LBC_GF)

static int toluaI_spells_project01(lua_State *L)
{
	// lb_args_fit answers yes or no where lb_check_args would raise an error, and that leaves room
	// to fall back. A call with six numbers, for example, fails this test of seven and goes on to
	// toluaI_spells_project00.
	if (!lb_args_fit(L, { { LB_ARG_NUM, nullptr }, { LB_ARG_NUM, nullptr }, { LB_ARG_NUM, nullptr },
	                        { LB_ARG_NUM, nullptr }, { LB_ARG_NUM, nullptr }, { LB_ARG_NUM, nullptr },
	                        { LB_ARG_NUM, nullptr } }))
		return toluaI_spells_project00(L);
	// Six value classes stand against seven numbers. They belong to the leading positions in
	// order, so the seventh number reaches project without a class of its own. The list has to
	// match the one in the LB_NUMBERS line above, or the two registrations would accept different
	// calls.
	return lb_bind_numbers(L, "project", project, { LBC_WHO, LBC_RAD, LBC_Y, LBC_X, LBC_DAM, LBC_GF });
}

// Each of these lines produces a handler whose name is toluaI_spells_, the routine's name and 00,
// which is the name the function table refers to. The entries after the second name are value
// classes for the leading arguments; a line that ends without any, like this one, asks for no
// range check.
LB_NUMBERS(spells, corrupt_player, corrupt_player)
LB_LEVEL_NUMBERS(spells, grow_trees, grow_trees, LBC_RAD)
LB_LEVEL_NUMBERS(spells, hp_player, hp_player, LBC_DAM)
LB_LEVEL_NUMBERS(spells, heal_insanity, heal_insanity, LBC_DAM)
LB_LEVEL_NUMBERS(spells, warding_glyph, warding_glyph)
LB_LEVEL_NUMBERS(spells, explosive_rune, explosive_rune)
LB_NUMBERS(spells, do_dec_stat, do_dec_stat, LBC_STAT)
LB_NUMBERS(spells, do_res_stat, do_res_stat, LBC_STAT)
LB_NUMBERS(spells, do_inc_stat, do_inc_stat, LBC_STAT)
LB_NUMBERS(spells, identify_pack, identify_pack)
LB_NUMBERS(spells, remove_curse, remove_curse)
LB_NUMBERS(spells, remove_all_curse, remove_all_curse)
LB_NUMBERS(spells, restore_level, restore_level)

static int toluaI_spells_self_knowledge00(lua_State *L)
{
	// The file handle arrives as a record of type lbt_FILE. The same description serves for the
	// check and for taking the pointer out, and the two must agree because the cast to FILE *
	// trusts the tag. The routine's output has no result to push, hence the return of 0.
	lb_check_args(L, "self_knowledge", { { LB_ARG_REC, &lbt_FILE } });
	self_knowledge((FILE *)lb_get_rec(L, 1, &lbt_FILE));
	return 0;
}

LB_NUMBERS(spells, lose_all_info, lose_all_info)
LB_NUMBERS(spells, detect_traps, detect_traps)
LB_NUMBERS(spells, detect_doors, detect_doors)
LB_NUMBERS(spells, detect_stairs, detect_stairs)
LB_NUMBERS(spells, detect_treasure, detect_treasure)
LB_NUMBERS(spells, detect_objects_gold, detect_objects_gold)
LB_NUMBERS(spells, detect_objects_normal, detect_objects_normal)
LB_NUMBERS(spells, detect_objects_magic, detect_objects_magic)
LB_NUMBERS(spells, detect_monsters_normal, detect_monsters_normal)
LB_NUMBERS(spells, detect_monsters_invis, detect_monsters_invis)
LB_NUMBERS(spells, detect_monsters_evil, detect_monsters_evil)
LB_NUMBERS(spells, detect_monsters_good, detect_monsters_good)
LB_NUMBERS(spells, detect_monsters_xxx, detect_monsters_xxx)

static int toluaI_spells_detect_monsters_string00(lua_State *L)
{
	// Written out by hand because the argument is text, while the macro lines around it bind
	// routines that take numbers.
	lb_check_args(L, "detect_monsters_string", { { LB_ARG_STR, nullptr } });
	lb_push_bool(L, detect_monsters_string(lb_arg_text(L, 1)));
	return 1;
}

LB_NUMBERS(spells, detect_monsters_nonliving, detect_monsters_nonliving)
LB_NUMBERS(spells, detect_all, detect_all)
LB_LEVEL_NUMBERS(spells, stair_creation, stair_creation)
LB_LEVEL_NUMBERS(spells, wall_stone, wall_stone)

static int toluaI_spells_create_artifact00(lua_State *L)
{
	lb_check_args(L, "create_artifact", { { LB_ARG_RECORD, &lbt_object_type }, { LB_ARG_NUM, nullptr }, { LB_ARG_NUM, nullptr } });
	// The object is fetched through lb_arg_object, which is given the function's name and the
	// position so that it can report a misfit. That happens before create_artifact is called, so
	// o_ptr is settled by then.
	object_type *o_ptr = lb_arg_object(L, "create_artifact", 1);
	// The two switches come in as script numbers and are brought to bool by lb_cut at the call.
	// Only the truth value is pushed; the object is not handed back, since the script already
	// holds the record it passed.
	lb_push_bool(L, create_artifact(o_ptr, lb_cut<bool>(lb_get_num(L, 2)), lb_cut<bool>(lb_get_num(L, 3))));
	return 1;
}

LB_NUMBERS(spells, ident_spell, ident_spell)
LB_NUMBERS(spells, identify_fully, identify_fully)
LB_NUMBERS(spells, recharge, recharge)
LB_NUMBERS(spells, aggravate_monsters, aggravate_monsters, LBC_WHO)
LB_NUMBERS(spells, genocide, genocide)
LB_NUMBERS(spells, mass_genocide, mass_genocide)
LB_NUMBERS(spells, probing, probing)
LB_NUMBERS(spells, banish_evil, banish_evil)
LB_NUMBERS(spells, dispel_evil, dispel_evil, LBC_DAM)
LB_NUMBERS(spells, dispel_good, dispel_good, LBC_DAM)
LB_NUMBERS(spells, dispel_undead, dispel_undead, LBC_DAM)
LB_NUMBERS(spells, dispel_monsters, dispel_monsters, LBC_DAM)
LB_NUMBERS(spells, dispel_living, dispel_living, LBC_DAM)
LB_NUMBERS(spells, dispel_demons, dispel_demons, LBC_DAM)
LB_NUMBERS(spells, turn_undead, turn_undead)
LB_NUMBERS(spells, wipe, wipe, LBC_Y, LBC_X, LBC_RAD)
LB_NUMBERS(spells, destroy_area, destroy_area, LBC_Y, LBC_X, LBC_RAD)
LB_NUMBERS(spells, earthquake, earthquake, LBC_Y, LBC_X, LBC_RAD)
LB_LEVEL_NUMBERS(spells, map_area, map_area)
LB_NUMBERS(spells, wiz_lite, wiz_lite)
LB_NUMBERS(spells, wiz_lite_extra, wiz_lite_extra)
LB_NUMBERS(spells, wiz_dark, wiz_dark)
LB_NUMBERS(spells, lite_room, lite_room, LBC_Y, LBC_X)
LB_NUMBERS(spells, unlite_room, unlite_room, LBC_Y, LBC_X)
LB_LEVEL_NUMBERS(spells, lite_area, lite_area, LBC_DAM, LBC_RAD)
LB_LEVEL_NUMBERS(spells, unlite_area, unlite_area, LBC_DAM, LBC_RAD)
LB_LEVEL_NUMBERS(spells, fire_ball_beam, fire_ball_beam, LBC_GF, LBC_DIR, LBC_DAM, LBC_RAD)
LB_LEVEL_NUMBERS(spells, fire_ball, fire_ball, LBC_GF, LBC_DIR, LBC_DAM, LBC_RAD)
LB_LEVEL_NUMBERS(spells, fire_bolt, fire_bolt, LBC_GF, LBC_DIR, LBC_DAM)
LB_LEVEL_NUMBERS(spells, fire_beam, fire_beam, LBC_GF, LBC_DIR, LBC_DAM)
LB_LEVEL_NUMBERS(spells, fire_druid_ball, fire_druid_ball, LBC_GF, LBC_DIR, LBC_DAM, LBC_RAD)
LB_LEVEL_NUMBERS(spells, fire_druid_bolt, fire_druid_bolt, LBC_GF, LBC_DIR, LBC_DAM)
LB_LEVEL_NUMBERS(spells, fire_druid_beam, fire_druid_beam, LBC_GF, LBC_DIR, LBC_DAM)
LB_LEVEL_NUMBERS(spells, fire_bolt_or_beam, fire_bolt_or_beam, LBC_NUM, LBC_GF, LBC_DIR, LBC_DAM)
LB_NUMBERS(spells, alchemy, alchemy)
LB_NUMBERS(spells, alter_reality, alter_reality)
LB_NUMBERS(spells, teleport_swap, teleport_swap, LBC_DIR)
LB_LEVEL_NUMBERS(spells, project_meteor, project_meteor, LBC_RAD, LBC_GF, LBC_DAM)
LB_LEVEL_NUMBERS(spells, passwall, passwall, LBC_DIR)
LB_LEVEL_NUMBERS(spells, project_hook, project_hook, LBC_GF, LBC_DIR, LBC_DAM)
LB_NUMBERS(spells, reset_recall, reset_recall)

static int toluaI_spells_get_aim_dir00(lua_State *L)
{
	lb_check_args(L, "get_aim_dir", { { LB_ARG_OPT, nullptr } });
	// The argument is optional and stands for 0 when left out, so dir has a definite value before
	// its address goes to get_aim_dir.
	int dir = lb_get_opt(L, 1, 0);
	// The call has to come before dir is pushed, because the routine can change dir through the
	// pointer. The script receives the truth value first and the direction second. The number is
	// pushed even when the answer is false, so a script has to look at the first result before
	// using the second.
	lb_push_bool(L, get_aim_dir(&dir));
	lb_push_num(L, dir);
	return 2;
}

LB_LEVEL_NUMBERS(spells, project_hack, project_hack, LBC_GF, LBC_DAM)

static int toluaI_spells_new_magic_power00(lua_State *L)
{
	lb_check_args(L, "new_magic_power", { { LB_ARG_NUM, nullptr } });
	// The length is settled before a list is asked for: 1 up to and including LUA_POWER_LIST_MAX
	// pass, while 0 and negative lengths are refused. Later checks depend on this, since a list
	// with a length of 0 would not count as a list in spells_arg_list.
	if (!lb_in_range(lb_get_num(L, 1), 1, LUA_POWER_LIST_MAX)) lb_arg_range_error(L, "new_magic_power", 1);
	magic_power *list = new_magic_power(lb_get_num(L, 1));
	// The length has already been accepted at this point, so a null here is reported as having too
	// many lists, not as a bad argument.
	if (!list) lb_error(L, "error in function 'new_magic_power'.\n     too many power lists.");
	// What the script holds from now on is this pointer under the magic_power tag. Passing the
	// same pointer back is how get_magic_power and select_magic_power find the list and its length
	// again.
	lb_push_rec(L, list, &lbt_magic_power);
	return 1;
}

// The list a script passes must be one that new_magic_power made.
static magic_power *spells_arg_list(lua_State *L, cptr fname, int idx)
{
	// The type check alone is not enough, because a single power from get_magic_power carries the
	// same tag as a list. The length lookup decides: a result of 0 or less refuses the argument.
	// Null is tested first, so magic_power_list_len is not asked about it.
	magic_power *list = (magic_power *)lb_get_rec(L, idx, &lbt_magic_power);
	if (!list || magic_power_list_len(list) <= 0) lb_arg_range_error(L, fname, idx);
	return list;
}

static int toluaI_spells_get_magic_power00(lua_State *L)
{
	// The list must be settled before the index is, because the upper bound of the index comes
	// from the list's length.
	lb_check_args(L, "get_magic_power", { { LB_ARG_RECORD, &lbt_magic_power }, { LB_ARG_NUM, nullptr } });
	magic_power *list = spells_arg_list(L, "get_magic_power", 1);
	// Both ends of the range are allowed and the index counts from 0. For a list of 3 the bounds
	// are 0 and 2, so 0, 1 and 2 pass while 3 and -1 are refused.
	if (!lb_in_range(lb_get_num(L, 2), 0, magic_power_list_len(list) - 1)) lb_arg_range_error(L, "get_magic_power", 2);
	// The element goes out under the same tag as the list, and its fields are not marked
	// read-only. This is how a script fills a new list: it takes one element after another and
	// sets the fields on each.
	lb_push_rec(L, grab_magic_power(list, lb_get_num(L, 2)), &lbt_magic_power);
	return 1;
}

static int toluaI_spells_select_magic_power00(lua_State *L)
{
	// The list is in position 2 here, not in position 1 as for get_magic_power, so the positions
	// given to the checks below differ as well.
	lb_check_args(L, "select_magic_power",
	    { { LB_ARG_NUM, nullptr }, { LB_ARG_RECORD, &lbt_magic_power }, { LB_ARG_NUM, nullptr },
	        { LB_ARG_STR, nullptr } });
	magic_power *list = spells_arg_list(L, "select_magic_power", 2);
	// Position 3 is a count and not an index, so it runs from 1 to the full length. For a list of
	// 3, the counts 1, 2 and 3 pass, while 0 and 4 are refused. A count below the length is
	// allowed.
	if (!lb_in_range(lb_get_num(L, 3), 1, magic_power_list_len(list))) lb_arg_range_error(L, "select_magic_power", 3);
	// The routine needs an address to write to, so the script's number is copied into sn. The
	// script's own variable does not change, which is why the value goes back as a second result.
	int sn = lb_get_num(L, 1);
	// The result is kept in chosen and both pushes follow the call, so the second one sends the
	// value that the call left in sn. The script gets the truth value first, then the number.
	bool chosen = get_magic_power_lua(&sn, list, lb_get_num(L, 3), lb_arg_text(L, 4));
	lb_push_bool(L, chosen);
	lb_push_num(L, sn);
	return 2;
}

static int toluaI_spells_magic_power_sucess00(lua_State *L)
{
	// The name is spelt here as it is in the function table, and scripts call it by that spelling;
	// a change to one needs the same change in the other and in the scripts.
	lb_check_args(L, "magic_power_sucess", { { LB_ARG_RECORD, &lbt_magic_power }, { LB_ARG_STR, nullptr } });
	// The power is taken out as a plain record and not through spells_arg_list, because an element
	// from the middle of a list is a proper argument here and has no list length of its own.
	lb_push_bool(L, lua_spell_success((magic_power *)lb_get_rec(L, 1, &lbt_magic_power), lb_get_str(L, 2)));
	return 1;
}

static int toluaI_spells_add_new_power00(lua_State *L)
{
	lb_check_args(L, "add_new_power",
	    { { LB_ARG_STR, nullptr }, { LB_ARG_STR, nullptr }, { LB_ARG_STR, nullptr }, { LB_ARG_STR, nullptr },
	        { LB_ARG_NUM, nullptr }, { LB_ARG_NUM, nullptr }, { LB_ARG_NUM, nullptr }, { LB_ARG_NUM, nullptr } });
	// Of the four numbers only the one in position 7 has a value class. The check runs on the
	// script's whole number, before lb_cut narrows it to a byte; after the cut an outsize number
	// could no longer be told from a small one.
	lb_check_value(L, "add_new_power", 7, LBC_STAT);
	// The script's order is kept: four texts in positions 1 to 4, then four numbers in 5 to 8,
	// each brought to a byte. The result is held as s16b so that a negative answer can be told
	// from a power number.
	s16b n = add_new_power(lb_arg_text(L, 1), lb_arg_text(L, 2), lb_arg_text(L, 3), lb_arg_text(L, 4),
	    lb_cut<byte>(lb_get_num(L, 5)), lb_cut<byte>(lb_get_num(L, 6)), lb_cut<byte>(lb_get_num(L, 7)),
	    lb_cut<byte>(lb_get_num(L, 8)));
	// A negative number means that nothing was added, and the script gets an error. Otherwise the
	// number goes back to the script.
	if (n < 0) lb_error(L, "error in function 'add_new_power'.\n     the power table is full.");
	lb_push_num(L, n);
	return 1;
}

// A row here is what makes a handler reachable from scripts, so a new LB_NUMBERS line needs its
// row as well. The name project stands twice, early with project00 and near the end with
// project01; the second falls back on the first, and the first knows nothing of the second.
static const lb_func spells_functions[] = {
	{ "teleport_player_directed", toluaI_spells_teleport_player_directed00 },
	{ "teleport_away", toluaI_spells_teleport_away00 },
	{ "teleport_player", toluaI_spells_teleport_player00 },
	{ "teleport_player_to", toluaI_spells_teleport_player_to00 },
	{ "teleport_monster_to", toluaI_spells_teleport_monster_to00 },
	{ "teleport_player_level", toluaI_spells_teleport_player_level00 },
	{ "recall_player", toluaI_spells_recall_player00 },
	{ "take_hit", toluaI_spells_take_hit00 },
	{ "take_sanity_hit", toluaI_spells_take_sanity_hit00 },
	{ "project", toluaI_spells_project00 },
	{ "corrupt_player", toluaI_spells_corrupt_player00 },
	{ "grow_trees", toluaI_spells_grow_trees00 },
	{ "hp_player", toluaI_spells_hp_player00 },
	{ "heal_insanity", toluaI_spells_heal_insanity00 },
	{ "warding_glyph", toluaI_spells_warding_glyph00 },
	{ "explosive_rune", toluaI_spells_explosive_rune00 },
	{ "do_dec_stat", toluaI_spells_do_dec_stat00 },
	{ "do_res_stat", toluaI_spells_do_res_stat00 },
	{ "do_inc_stat", toluaI_spells_do_inc_stat00 },
	{ "identify_pack", toluaI_spells_identify_pack00 },
	{ "remove_curse", toluaI_spells_remove_curse00 },
	{ "remove_all_curse", toluaI_spells_remove_all_curse00 },
	{ "restore_level", toluaI_spells_restore_level00 },
	{ "self_knowledge", toluaI_spells_self_knowledge00 },
	{ "lose_all_info", toluaI_spells_lose_all_info00 },
	{ "detect_traps", toluaI_spells_detect_traps00 },
	{ "detect_doors", toluaI_spells_detect_doors00 },
	{ "detect_stairs", toluaI_spells_detect_stairs00 },
	{ "detect_treasure", toluaI_spells_detect_treasure00 },
	{ "detect_objects_gold", toluaI_spells_detect_objects_gold00 },
	{ "detect_objects_normal", toluaI_spells_detect_objects_normal00 },
	{ "detect_objects_magic", toluaI_spells_detect_objects_magic00 },
	{ "detect_monsters_normal", toluaI_spells_detect_monsters_normal00 },
	{ "detect_monsters_invis", toluaI_spells_detect_monsters_invis00 },
	{ "detect_monsters_evil", toluaI_spells_detect_monsters_evil00 },
	{ "detect_monsters_good", toluaI_spells_detect_monsters_good00 },
	{ "detect_monsters_xxx", toluaI_spells_detect_monsters_xxx00 },
	{ "detect_monsters_string", toluaI_spells_detect_monsters_string00 },
	{ "detect_monsters_nonliving", toluaI_spells_detect_monsters_nonliving00 },
	{ "detect_all", toluaI_spells_detect_all00 },
	{ "stair_creation", toluaI_spells_stair_creation00 },
	{ "wall_stone", toluaI_spells_wall_stone00 },
	{ "create_artifact", toluaI_spells_create_artifact00 },
	{ "ident_spell", toluaI_spells_ident_spell00 },
	{ "identify_fully", toluaI_spells_identify_fully00 },
	{ "recharge", toluaI_spells_recharge00 },
	{ "aggravate_monsters", toluaI_spells_aggravate_monsters00 },
	{ "genocide", toluaI_spells_genocide00 },
	{ "mass_genocide", toluaI_spells_mass_genocide00 },
	{ "probing", toluaI_spells_probing00 },
	{ "banish_evil", toluaI_spells_banish_evil00 },
	{ "dispel_evil", toluaI_spells_dispel_evil00 },
	{ "dispel_good", toluaI_spells_dispel_good00 },
	{ "dispel_undead", toluaI_spells_dispel_undead00 },
	{ "dispel_monsters", toluaI_spells_dispel_monsters00 },
	{ "dispel_living", toluaI_spells_dispel_living00 },
	{ "dispel_demons", toluaI_spells_dispel_demons00 },
	{ "turn_undead", toluaI_spells_turn_undead00 },
	{ "wipe", toluaI_spells_wipe00 },
	{ "destroy_area", toluaI_spells_destroy_area00 },
	{ "earthquake", toluaI_spells_earthquake00 },
	{ "map_area", toluaI_spells_map_area00 },
	{ "wiz_lite", toluaI_spells_wiz_lite00 },
	{ "wiz_lite_extra", toluaI_spells_wiz_lite_extra00 },
	{ "wiz_dark", toluaI_spells_wiz_dark00 },
	{ "lite_room", toluaI_spells_lite_room00 },
	{ "unlite_room", toluaI_spells_unlite_room00 },
	{ "lite_area", toluaI_spells_lite_area00 },
	{ "unlite_area", toluaI_spells_unlite_area00 },
	{ "fire_ball_beam", toluaI_spells_fire_ball_beam00 },
	{ "fire_ball", toluaI_spells_fire_ball00 },
	{ "fire_bolt", toluaI_spells_fire_bolt00 },
	{ "fire_beam", toluaI_spells_fire_beam00 },
	{ "fire_druid_ball", toluaI_spells_fire_druid_ball00 },
	{ "fire_druid_bolt", toluaI_spells_fire_druid_bolt00 },
	{ "fire_druid_beam", toluaI_spells_fire_druid_beam00 },
	{ "fire_bolt_or_beam", toluaI_spells_fire_bolt_or_beam00 },
	{ "alchemy", toluaI_spells_alchemy00 },
	{ "alter_reality", toluaI_spells_alter_reality00 },
	{ "teleport_swap", toluaI_spells_teleport_swap00 },
	{ "project_meteor", toluaI_spells_project_meteor00 },
	{ "passwall", toluaI_spells_passwall00 },
	{ "project_hook", toluaI_spells_project_hook00 },
	{ "reset_recall", toluaI_spells_reset_recall00 },
	{ "project", toluaI_spells_project01 },
	{ "get_aim_dir", toluaI_spells_get_aim_dir00 },
	{ "project_hack", toluaI_spells_project_hack00 },
	{ "new_magic_power", toluaI_spells_new_magic_power00 },
	{ "get_magic_power", toluaI_spells_get_magic_power00 },
	{ "select_magic_power", toluaI_spells_select_magic_power00 },
	{ "magic_power_sucess", toluaI_spells_magic_power_sucess00 },
	{ "add_new_power", toluaI_spells_add_new_power00 },
};

// ---- Constants ----

static const lb_const spells_constants[] = {
#define SPELLS_GF_ROW(name, number, ...) { "GF_" #name, GF_##name },
	GF_KIND_LIST(SPELLS_GF_ROW)
#undef SPELLS_GF_ROW
#define SPELLS_PROJECT_ROW(name, bit) { "PROJECT_" #name, (s32b)(bit) },
	PROJECT_FLAG_LIST(SPELLS_PROJECT_ROW)
#undef SPELLS_PROJECT_ROW
};
// The rows come from two lists defined elsewhere. A kind named X gives the pair "GF_X" and GF_X,
// and the number in its list row is not used; a flag named X gives "PROJECT_X" with its bit. An
// entry added to either list stops the build here until the count is raised as well.
static_assert(N_ELEMENTS(spells_constants) == 105, "package spells registers 105 constants");

int tolua_spells_open(lua_State *L)
{
	// The object and file types are registered along with the package's own, because
	// create_artifact takes an object and self_knowledge takes a file.
	lb_register_type(L, &lbt_magic_power);
	lb_register_type(L, &lbt_object_type);
	lb_register_type(L, &lbt_FILE);
	lb_register_variables(L, spells_variables, (int)N_ELEMENTS(spells_variables));
	lb_register_functions(L, spells_functions, (int)N_ELEMENTS(spells_functions));
	lb_register_constants(L, spells_constants, (int)N_ELEMENTS(spells_constants));
	return 1;
}
