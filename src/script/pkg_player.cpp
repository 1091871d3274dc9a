// Package player: the player record, the race, race-modifier, class and
// deity tables, the player's grid, and the timed-effect setters and
// experience routines of the character.
extern "C" {
#include <lua.h>
}

#include "core/defines.h"
#include "data/init2.h"
#include "data/limits.h"
#include "game/dungeon.h"
#include "magic/tables.h"
#include "map/cave.h"
#include "monster/monster2.h"
#include "object/levelling.h"
#include "player/birth.h"
#include "player/player.h"
#include "player/tables.h"
#include "player/xtra2.h"
#include "town/quest.h"
#include "script/lua_bind.h"
#include "script/packages.h"
#include "script/pkg_checks.h"

// Numbers the game uses to index its tables take only the table's rows.
static bool sex_fits(s32b v) { return v >= 0 && v < MAX_SEXES; }
// The bound is the count that also limits race_info in player_variables, so an accepted prace is a
// valid row there. While the count is 0, even 0 is refused.
static bool race_fits(s32b v) { return v >= 0 && v < max_rp_idx; }
// Uses the same count as race_mod_info. With max_rmp_idx at 10, rows 0 to 9 pass and 10 is
// refused.
static bool race_mod_fits(s32b v) { return v >= 0 && v < max_rmp_idx; }
// max_c_idx also bounds class_info, so the range accepted for pclass and the range open to scripts
// stay in step.
static bool class_fits(s32b v) { return v >= 0 && v < max_c_idx; }
// Serves both realm1 and realm2. Each is tested alone, so nothing here compares the two.
static bool realm_fits(s32b v) { return v >= 0 && v < MAX_REALM; }
// Guards pgod. The lower test matters as much as the upper, since a negative number would index
// ahead of the table.
static bool deity_fits(s32b v) { return v >= 0 && v < MAX_GODS; }
static bool town_fits(s32b v) { return v >= 0 && v < max_towns; }
// Row 0 passes, so a script can set inside_quest back to 0.
static bool quest_fits(s32b v) { return v >= 0 && v < max_q_idx; }
static bool patron_fits(s32b v) { return v >= 0 && v < MAX_PATRON; }
static bool dungeon_fits(s32b v) { return v >= 0 && v < max_d_idx; }
// Shared by parasite_r_idx and body_monster. It starts at 0, whereas the LBC_R_IDX argument check
// starts at 1, so a field can hold 0 where an argument of that kind cannot.
static bool monster_race_fits(s32b v) { return v >= 0 && v < max_r_idx; }
// Guards stat_ind, with STAT_IND_MAX itself already out of range.
static bool stat_ind_fits(s32b v) { return v >= 0 && v < STAT_IND_MAX; }

// Lists the members of the player record that scripts can reach by name. Plain entries carry no
// range test of their own; those wrapped in LB_CHECKED name one of the predicates above. A new
// member that the game uses as a table index belongs in the second group. The powers entry differs
// from the rest, because it goes through a pointer and takes its length from power_max.
static const lb_field player_type_fields[] = {
	LB_FIELD(player_type, oldpy),
	LB_FIELD(player_type, oldpx),
	LB_CHECKED(LB_FIELD(player_type, psex), sex_fits),
	LB_CHECKED(LB_FIELD(player_type, prace), race_fits),
	LB_CHECKED(LB_FIELD(player_type, pracem), race_mod_fits),
	LB_CHECKED(LB_FIELD(player_type, pclass), class_fits),
	LB_CHECKED(LB_FIELD(player_type, realm1), realm_fits),
	LB_CHECKED(LB_FIELD(player_type, realm2), realm_fits),
	LB_FIELD(player_type, mimic_form),
	LB_FIELD(player_type, oops),
	LB_FIELD(player_type, hitdie),
	LB_FIELD(player_type, expfact),
	LB_FIELD(player_type, allow_one_death),
	LB_FIELD(player_type, age),
	LB_FIELD(player_type, ht),
	LB_FIELD(player_type, wt),
	LB_FIELD(player_type, sc),
	LB_FIELD(player_type, au),
	LB_FIELD(player_type, max_exp),
	LB_FIELD(player_type, exp),
	LB_FIELD(player_type, exp_frac),
	LB_FIELD(player_type, lev),
	LB_CHECKED(LB_FIELD(player_type, town_num), town_fits),
	LB_CHECKED(LB_FIELD(player_type, inside_quest), quest_fits),
	LB_FIELD(player_type, exit_bldg),
	LB_FIELD(player_type, wilderness_x),
	LB_FIELD(player_type, wilderness_y),
	LB_FIELD(player_type, wild_mode),
	LB_FIELD(player_type, old_wild_mode),
	LB_FIELD(player_type, mhp),
	LB_FIELD(player_type, chp),
	LB_FIELD(player_type, chp_frac),
	LB_FIELD(player_type, hp_mod),
	LB_FIELD(player_type, msp),
	LB_FIELD(player_type, csp),
	LB_FIELD(player_type, csp_frac),
	LB_FIELD(player_type, msane),
	LB_FIELD(player_type, csane),
	LB_FIELD(player_type, csane_frac),
	LB_FIELD(player_type, mtp),
	LB_FIELD(player_type, ctp),
	LB_FIELD(player_type, tp_aux1),
	LB_FIELD(player_type, tp_aux2),
	LB_FIELD(player_type, grace),
	LB_FIELD(player_type, god_favor),
	LB_CHECKED(LB_FIELD(player_type, pgod), deity_fits),
	LB_FIELD(player_type, max_plv),
	LB_FIELD(player_type, stat_max),
	LB_FIELD(player_type, stat_cur),
	LB_FIELD(player_type, luck_cur),
	LB_FIELD(player_type, luck_max),
	LB_FIELD(player_type, luck_base),
	LB_FIELD(player_type, fast),
	LB_FIELD(player_type, lightspeed),
	LB_FIELD(player_type, slow),
	LB_FIELD(player_type, blind),
	LB_FIELD(player_type, paralyzed),
	LB_FIELD(player_type, confused),
	LB_FIELD(player_type, afraid),
	LB_FIELD(player_type, image),
	LB_FIELD(player_type, poisoned),
	LB_FIELD(player_type, cut),
	LB_FIELD(player_type, stun),
	LB_FIELD(player_type, protevil),
	LB_FIELD(player_type, protgood),
	LB_FIELD(player_type, protundead),
	LB_FIELD(player_type, invuln),
	LB_FIELD(player_type, hero),
	LB_FIELD(player_type, shero),
	LB_FIELD(player_type, shield),
	LB_FIELD(player_type, shield_power),
	LB_FIELD(player_type, shield_opt),
	LB_FIELD(player_type, blessed),
	LB_FIELD(player_type, tim_invis),
	LB_FIELD(player_type, tim_infra),
	LB_FIELD(player_type, oppose_acid),
	LB_FIELD(player_type, oppose_elec),
	LB_FIELD(player_type, oppose_fire),
	LB_FIELD(player_type, oppose_cold),
	LB_FIELD(player_type, oppose_pois),
	LB_FIELD(player_type, oppose_ld),
	LB_FIELD(player_type, oppose_cc),
	LB_FIELD(player_type, oppose_ss),
	LB_FIELD(player_type, oppose_nex),
	LB_FIELD(player_type, tim_esp),
	LB_FIELD(player_type, tim_wraith),
	LB_FIELD(player_type, tim_ffall),
	LB_FIELD(player_type, tim_fire_aura),
	LB_FIELD(player_type, resist_magic),
	LB_FIELD(player_type, tim_invisible),
	LB_FIELD(player_type, tim_inv_pow),
	LB_FIELD(player_type, tim_mimic),
	LB_FIELD(player_type, tim_lite),
	LB_FIELD(player_type, holy),
	LB_FIELD(player_type, walk_water),
	LB_FIELD(player_type, tim_mental_barrier),
	LB_FIELD(player_type, strike),
	LB_FIELD(player_type, meditation),
	LB_FIELD(player_type, tim_reflect),
	LB_FIELD(player_type, tim_res_time),
	LB_FIELD(player_type, tim_deadly),
	LB_FIELD(player_type, prob_travel),
	LB_FIELD(player_type, disrupt_shield),
	LB_FIELD(player_type, parasite),
	LB_CHECKED(LB_FIELD(player_type, parasite_r_idx), monster_race_fits),
	LB_FIELD(player_type, loan),
	LB_FIELD(player_type, loan_time),
	LB_FIELD(player_type, immov_cntr),
	LB_CHECKED(LB_FIELD(player_type, chaos_patron), patron_fits),
	LB_FIELD(player_type, muta1),
	LB_FIELD(player_type, muta2),
	LB_FIELD(player_type, muta3),
	LB_CHECKED(LB_FIELD(player_type, recall_dungeon), dungeon_fits),
	LB_FIELD(player_type, word_recall),
	LB_FIELD(player_type, energy),
	LB_FIELD(player_type, food),
	LB_FIELD(player_type, confusing),
	LB_FIELD(player_type, searching),
	LB_FIELD(player_type, new_spells),
	LB_FIELD(player_type, old_spells),
	LB_FIELD(player_type, xtra_spells),
	LB_FIELD(player_type, cur_lite),
	LB_FIELD(player_type, notice),
	LB_FIELD(player_type, update),
	LB_FIELD(player_type, redraw),
	LB_FIELD(player_type, window),
	LB_FIELD(player_type, stat_use),
	LB_FIELD(player_type, stat_top),
	LB_FIELD(player_type, stat_add),
	LB_CHECKED(LB_FIELD(player_type, stat_ind), stat_ind_fits),
	LB_FIELD(player_type, stat_cnt),
	LB_FIELD(player_type, stat_los),
	LB_FIELD(player_type, immune_acid),
	LB_FIELD(player_type, immune_elec),
	LB_FIELD(player_type, immune_fire),
	LB_FIELD(player_type, immune_cold),
	LB_FIELD(player_type, immune_neth),
	LB_FIELD(player_type, resist_acid),
	LB_FIELD(player_type, resist_elec),
	LB_FIELD(player_type, resist_fire),
	LB_FIELD(player_type, resist_cold),
	LB_FIELD(player_type, resist_pois),
	LB_FIELD(player_type, resist_conf),
	LB_FIELD(player_type, resist_sound),
	LB_FIELD(player_type, resist_lite),
	LB_FIELD(player_type, resist_dark),
	LB_FIELD(player_type, resist_chaos),
	LB_FIELD(player_type, resist_disen),
	LB_FIELD(player_type, resist_shard),
	LB_FIELD(player_type, resist_nexus),
	LB_FIELD(player_type, resist_blind),
	LB_FIELD(player_type, resist_neth),
	LB_FIELD(player_type, resist_fear),
	LB_FIELD(player_type, resist_continuum),
	LB_FIELD(player_type, sensible_fire),
	LB_FIELD(player_type, reflect),
	LB_FIELD(player_type, sh_fire),
	LB_FIELD(player_type, sh_elec),
	LB_FIELD(player_type, wraith_form),
	LB_FIELD(player_type, anti_magic),
	LB_FIELD(player_type, anti_tele),
	LB_FIELD(player_type, sustain_str),
	LB_FIELD(player_type, sustain_int),
	LB_FIELD(player_type, sustain_wis),
	LB_FIELD(player_type, sustain_dex),
	LB_FIELD(player_type, sustain_con),
	LB_FIELD(player_type, sustain_chr),
	LB_FIELD(player_type, aggravate),
	LB_FIELD(player_type, teleport),
	LB_FIELD(player_type, exp_drain),
	LB_FIELD(player_type, drain_mana),
	LB_FIELD(player_type, drain_life),
	LB_FIELD(player_type, climb),
	LB_FIELD(player_type, fly),
	LB_FIELD(player_type, ffall),
	LB_FIELD(player_type, lite),
	LB_FIELD(player_type, free_act),
	LB_FIELD(player_type, see_inv),
	LB_FIELD(player_type, regenerate),
	LB_FIELD(player_type, hold_life),
	LB_FIELD(player_type, telepathy),
	LB_FIELD(player_type, slow_digest),
	LB_FIELD(player_type, bless_blade),
	LB_FIELD(player_type, xtra_might),
	LB_FIELD(player_type, impact),
	LB_FIELD(player_type, auto_id),
	LB_FIELD(player_type, dis_to_h),
	LB_FIELD(player_type, dis_to_d),
	LB_FIELD(player_type, dis_to_a),
	LB_FIELD(player_type, dis_ac),
	LB_FIELD(player_type, to_m),
	LB_FIELD(player_type, to_s),
	LB_FIELD(player_type, to_h),
	LB_FIELD(player_type, to_d),
	LB_FIELD(player_type, to_a),
	LB_FIELD(player_type, ac),
	LB_FIELD(player_type, antimagic),
	LB_FIELD(player_type, antimagic_dis),
	LB_FIELD(player_type, see_infra),
	LB_FIELD(player_type, skill_dis),
	LB_FIELD(player_type, skill_dev),
	LB_FIELD(player_type, skill_sav),
	LB_FIELD(player_type, skill_stl),
	LB_FIELD(player_type, skill_srh),
	LB_FIELD(player_type, skill_fos),
	LB_FIELD(player_type, skill_thn),
	LB_FIELD(player_type, skill_thb),
	LB_FIELD(player_type, skill_tht),
	LB_FIELD(player_type, skill_dig),
	LB_FIELD(player_type, companion_killed),
	LB_FIELD(player_type, black_breath),
	LB_CHECKED(LB_FIELD(player_type, body_monster), monster_race_fits),
	LB_FIELD(player_type, powers_mod),
	LB_FIELD_ARRAY_PTR(player_type, powers, nullptr, power_max),
	LB_FIELD(player_type, leaving),
};
// Ties the script-side type name to the size and field list of the C struct. The count is computed
// from the array, so adding a field needs no second edit. The "player" variable and
// tolua_player_open both refer to this descriptor.
const lb_type lbt_player_type = { "player_type", sizeof(player_type), player_type_fields,
	(int)N_ELEMENTS(player_type_fields) };

// The deities are a table of the program's read-only memory.
static const lb_field deity_fields[] = {
	LB_RO(LB_FIELD(deity, name)),
	LB_RO(LB_FIELD(deity, god_of)),
	LB_RO(LB_FIELD(deity, grace_deduction)),
	LB_RO(LB_FIELD(deity, rarity)),
	LB_RO(LB_FIELD(deity, race1)),
	LB_RO(LB_FIELD(deity, race2)),
	LB_RO(LB_FIELD(deity, desc)),
};
// Describes the records behind deity_info. That variable is registered read-only as well, so
// scripts can change neither the variable nor the fields.
static const lb_type lbt_deity = { "deity", sizeof(deity), deity_fields, (int)N_ELEMENTS(deity_fields) };

// The names and texts are positions in the name buffers: a script that moved
// one would send every reader of the name out of the buffer.
static const lb_field player_race_fields[] = {
	LB_RO(LB_FIELD(player_race, title)),
	LB_RO(LB_FIELD(player_race, desc)),
};
// Both fields it lists are read-only, so a script can look up a race's title and text positions
// but cannot alter the record through this type.
static const lb_type lbt_player_race = { "player_race", sizeof(player_race), player_race_fields,
	(int)N_ELEMENTS(player_race_fields) };

// title and desc are buffer positions, as in the race records, and are locked for the same reason.
// place is not wrapped in LB_RO and stays open to scripts.
static const lb_field player_race_mod_fields[] = {
	LB_RO(LB_FIELD(player_race_mod, title)),
	LB_RO(LB_FIELD(player_race_mod, desc)),
	LB_FIELD(player_race_mod, place),
};
// Element type of race_mod_info, whose length is max_rmp_idx. The name is also the type name that
// scripts see, so it has to stay the same for them.
static const lb_type lbt_player_race_mod = { "player_race_mod", sizeof(player_race_mod), player_race_mod_fields,
	(int)N_ELEMENTS(player_race_mod_fields) };


// The player record is the program's one; the name buffers are what the
// tables' positions point into, and the counts bound the tables.
static const lb_field player_variables[] = {
	LB_RO(LB_VAR_REC(deity_info, &lbt_deity)),
	LB_VAR(energy_use),
	// The program's player reference is fixed: there is one player record.
	LB_RO(LB_VAR_AS("player", p_ptr, &lbt_player_type)),
	LB_RO(LB_VAR(max_rp_idx)),
	LB_ARRAY_PTR(race_info, &lbt_player_race, max_rp_idx),
	LB_RO(LB_VAR(rp_name)),
	LB_RO(LB_VAR(rp_text)),
	LB_RO(LB_VAR(max_rmp_idx)),
	LB_ARRAY_PTR(race_mod_info, &lbt_player_race_mod, max_rmp_idx),
	LB_RO(LB_VAR(rmp_name)),
	LB_RO(LB_VAR(rmp_text)),
	LB_ARRAY_PTR(class_info, &lbt_player_class, max_c_idx),
	LB_RO(LB_VAR(c_name)),
	LB_RO(LB_VAR(c_text)),
	LB_VAR(py),
	LB_VAR(px),
};

// Gives scripts the numeric values under the same names the C code uses. Most entries take their
// value from the headers and follow any change there. The three SEX_ entries are written as 0, 1
// and 2, so they must be kept in step by hand with the rows that psex selects. MAX_SEXES is the
// first value sex_fits refuses, not a usable sex.
static const lb_const player_constants[] = {
	{ "A_STR", A_STR },
	{ "A_INT", A_INT },
	{ "A_WIS", A_WIS },
	{ "A_DEX", A_DEX },
	{ "A_CON", A_CON },
	{ "A_CHR", A_CHR },
	{ "SEX_FEMALE", 0 },
	{ "SEX_MALE", 1 },
	{ "SEX_NEUTER", 2 },
	{ "MAX_SEXES", MAX_SEXES },
	{ "PN_COMBINE", PN_COMBINE },
	{ "PN_REORDER", PN_REORDER },
	{ "PU_BONUS", PU_BONUS },
	{ "PU_TORCH", PU_TORCH },
	{ "PU_BODY", PU_BODY },
	{ "PU_SANITY", PU_SANITY },
	{ "PU_HP", PU_HP },
	{ "PU_MANA", PU_MANA },
	{ "PU_SPELLS", PU_SPELLS },
	{ "PU_POWERS", PU_POWERS },
	{ "PU_UN_VIEW", PU_UN_VIEW },
	{ "PU_UN_LITE", PU_UN_LITE },
	{ "PU_VIEW", PU_VIEW },
	{ "PU_LITE", PU_LITE },
	{ "PU_MONSTERS", PU_MONSTERS },
	{ "PU_DISTANCE", PU_DISTANCE },
	{ "PU_FLOW", PU_FLOW },
	{ "PR_MISC", PR_MISC },
	{ "PR_TITLE", PR_TITLE },
	{ "PR_LEV", PR_LEV },
	{ "PR_EXP", PR_EXP },
	{ "PR_STATS", PR_STATS },
	{ "PR_ARMOR", PR_ARMOR },
	{ "PR_HP", PR_HP },
	{ "PR_MANA", PR_MANA },
	{ "PR_GOLD", PR_GOLD },
	{ "PR_DEPTH", PR_DEPTH },
	{ "PR_HEALTH", PR_HEALTH },
	{ "PR_CUT", PR_CUT },
	{ "PR_STUN", PR_STUN },
	{ "PR_HUNGER", PR_HUNGER },
	{ "PR_TANK", PR_TANK },
	{ "PR_BLIND", PR_BLIND },
	{ "PR_CONFUSED", PR_CONFUSED },
	{ "PR_AFRAID", PR_AFRAID },
	{ "PR_POISONED", PR_POISONED },
	{ "PR_STATE", PR_STATE },
	{ "PR_SPEED", PR_SPEED },
	{ "PR_STUDY", PR_STUDY },
	{ "PR_SANITY", PR_SANITY },
	{ "PR_EXTRA", PR_EXTRA },
	{ "PR_BASIC", PR_BASIC },
	{ "PR_MAP", PR_MAP },
	{ "PR_WIPE", PR_WIPE },
	{ "PR_MH", PR_MH },
	{ "PW_INVEN", PW_INVEN },
	{ "PW_EQUIP", PW_EQUIP },
	{ "PW_SPELL", PW_SPELL },
	{ "PW_PLAYER", PW_PLAYER },
	{ "PW_M_LIST", PW_M_LIST },
	{ "PW_MESSAGE", PW_MESSAGE },
	{ "PW_OVERHEAD", PW_OVERHEAD },
	{ "PW_MONSTER", PW_MONSTER },
	{ "PW_OBJECT", PW_OBJECT },
	{ "PW_SNAPSHOT", PW_SNAPSHOT },
	{ "PW_GOLVAR_1", PW_GOLVAR_1 },
	{ "PW_GOLVAR_2", PW_GOLVAR_2 },
};
// Stops the build when an entry is added or dropped without changing this number, so the set of
// names offered to scripts cannot shift unnoticed.
static_assert(N_ELEMENTS(player_constants) == 67);

// The setters of one number of turns.
template <bool (*fn)(int)>
static int player_set1(lua_State *L, cptr name)
{
	// Checks the argument before it is read: exactly one entry is listed, a number with no record
	// type, hence the nullptr. The name passed in is the one that shows up in an error message.
	lb_check_args(L, name, { { LB_ARG_NUM, nullptr } });
	// fn is a template argument, so each setter gets its own instance with the call fixed at
	// compile time. It must have the type bool(int); a setter with more parameters or no result
	// needs a wrapper written out by hand.
	lb_push_bool(L, fn(lb_get_num(L, 1)));
	return 1;
}

// Lua calls a C function with nothing but the state, so each setter needs a separate function that
// supplies its name. PLAYER_SET1(set_blind) defines toluaI_player_set_blind00, which calls
// player_set1<set_blind>(L, "set_blind"). The #n text keeps the error name equal to the C name.
#define PLAYER_SET1(n) \
	static int toluaI_player_##n##00(lua_State *L) { return player_set1<n>(L, #n); }

// A line here only defines the wrapper. Scripts can call it once it also has a row in
// player_functions, and the count asserted after that table has to grow with it.
PLAYER_SET1(set_disrupt_shield)
PLAYER_SET1(set_prob_travel)
PLAYER_SET1(set_tim_deadly)
PLAYER_SET1(set_tim_res_time)
PLAYER_SET1(set_tim_reflect)
PLAYER_SET1(set_meditation)
PLAYER_SET1(set_strike)
PLAYER_SET1(set_walk_water)
PLAYER_SET1(set_tim_ffall)
PLAYER_SET1(set_tim_fire_aura)
PLAYER_SET1(set_holy)
PLAYER_SET1(set_no_breeders)
PLAYER_SET1(set_lite)
PLAYER_SET1(set_blind)
PLAYER_SET1(set_confused)
PLAYER_SET1(set_poisoned)
PLAYER_SET1(set_afraid)
PLAYER_SET1(set_paralyzed)
PLAYER_SET1(set_image)
PLAYER_SET1(set_fast)
PLAYER_SET1(set_light_speed)
PLAYER_SET1(set_slow)
PLAYER_SET1(set_blessed)
PLAYER_SET1(set_hero)
PLAYER_SET1(set_shero)
PLAYER_SET1(set_protevil)
PLAYER_SET1(set_protgood)
PLAYER_SET1(set_protundead)
PLAYER_SET1(set_invuln)
PLAYER_SET1(set_tim_invis)
PLAYER_SET1(set_tim_infra)
PLAYER_SET1(set_mental_barrier)
PLAYER_SET1(set_oppose_acid)
PLAYER_SET1(set_oppose_elec)
PLAYER_SET1(set_oppose_fire)
PLAYER_SET1(set_oppose_cold)
PLAYER_SET1(set_oppose_pois)
PLAYER_SET1(set_oppose_ld)
PLAYER_SET1(set_oppose_cc)
PLAYER_SET1(set_oppose_ss)
PLAYER_SET1(set_oppose_nex)
PLAYER_SET1(set_stun)
PLAYER_SET1(set_cut)
PLAYER_SET1(set_food)

static int toluaI_player_set_parasite00(lua_State *L)
{
	// Both arguments must be numbers: the first is passed on as the counter, the second is the
	// monster race.
	lb_check_args(L, "set_parasite", { { LB_ARG_NUM, nullptr }, { LB_ARG_NUM, nullptr } });
	// The race is read ahead of the call so it can be tested while nothing has changed yet. With
	// max_r_idx at 100, 0 to 99 go through, and 100 or -1 raises an error for argument 2. This is
	// the range monster_race_fits applies when a script writes parasite_r_idx directly, so both
	// ways in agree.
	s32b r = lb_get_num(L, 2);
	// The race is born from the player when the counter runs out.
	if (r < 0 || r >= max_r_idx) lb_arg_range_error(L, "set_parasite", 2);
	// Reached with a race inside the table, since the range error leaves the function. The
	// setter's bool becomes the script's result.
	lb_push_bool(L, set_parasite(lb_get_num(L, 1), r));
	return 1;
}

static int toluaI_player_set_grace00(lua_State *L)
{
	lb_check_args(L, "set_grace", { { LB_ARG_NUM, nullptr } });
	// No value is pushed, so the wrapper returns 0 results and cannot be built from player_set1,
	// which pushes a bool.
	set_grace(lb_get_num(L, 1));
	return 0;
}

static int toluaI_player_set_mimic00(lua_State *L)
{
	lb_check_args(L, "set_mimic", { { LB_ARG_NUM, nullptr }, { LB_ARG_NUM, nullptr } });
	// The second number is narrowed to a byte before the call, so only its low eight bits arrive:
	// 300 reaches set_mimic as 44. The first number is passed without a cast.
	lb_push_bool(L, set_mimic(lb_get_num(L, 1), (byte)lb_get_num(L, 2)));
	return 1;
}

static int toluaI_player_set_invis00(lua_State *L)
{
	lb_check_args(L, "set_invis", { { LB_ARG_NUM, nullptr }, { LB_ARG_NUM, nullptr } });
	// The second number is narrowed to s16b, so values from -32768 to 32767 arrive unchanged and
	// larger ones wrap. The first keeps its full width.
	lb_push_bool(L, set_invis(lb_get_num(L, 1), (s16b)lb_get_num(L, 2)));
	return 1;
}

static int toluaI_player_set_shield00(lua_State *L)
{
	lb_check_args(L, "set_shield", { { LB_ARG_NUM, nullptr }, { LB_ARG_NUM, nullptr }, { LB_ARG_NUM, nullptr } });
	// Only the second and third numbers are narrowed to s16b. The arguments are read by stack
	// position, so their order in a script must match the parameter order of set_shield.
	lb_push_bool(L, set_shield(lb_get_num(L, 1), (s16b)lb_get_num(L, 2), (s16b)lb_get_num(L, 3)));
	return 1;
}

static int toluaI_player_check_experience00(lua_State *L)
{
	// The empty list means the function is called with no arguments.
	lb_check_args(L, "check_experience", {});
	// lb_need_level raises a Lua error unless the tables are read and the player stands on a
	// level. lua_error does not return, so the routine below is never entered too early, for
	// instance from a script run during start-up.
	lb_need_level(L, "check_experience");
	check_experience();
	return 0;
}

static int toluaI_player_check_experience_obj00(lua_State *L)
{
	// Here the kind is a record, and the descriptor says which one. It must be the same descriptor
	// as in the fetch below, or the check would vouch for a different type than the one being
	// cast.
	lb_check_args(L, "check_experience_obj", { { LB_ARG_RECORD, &lbt_object_type } });
	// lb_get_rec gives an untyped pointer, and the cast relies on the descriptor naming
	// object_type. The record itself is handed over, not a copy made here.
	check_experience_obj((object_type *)lb_get_rec(L, 1, &lbt_object_type));
	return 0;
}

static int toluaI_player_gain_exp00(lua_State *L)
{
	lb_check_args(L, "gain_exp", { { LB_ARG_NUM, nullptr } });
	// The level test follows the argument check, so a call with a wrong argument reports that
	// first, even when there is no level either.
	lb_need_level(L, "gain_exp");
	// The amount goes through as given; no range is applied to it in this wrapper.
	gain_exp(lb_get_num(L, 1));
	return 0;
}

static int toluaI_player_lose_exp00(lua_State *L)
{
	lb_check_args(L, "lose_exp", { { LB_ARG_NUM, nullptr } });
	// Same guard as in gain_exp and check_experience: without a level the call ends in a Lua error
	// and the player's experience is left alone.
	lb_need_level(L, "lose_exp");
	lose_exp(lb_get_num(L, 1));
	return 0;
}

// Maps the name a script calls to its wrapper. The string and the function are written separately,
// so a row copied from another must have both halves changed, or one name would quietly run
// another setter. The compiler cannot catch such a mix-up, because all the wrappers have the same
// type.
static const lb_func player_functions[] = {
	{ "set_parasite", toluaI_player_set_parasite00 },
	{ "set_disrupt_shield", toluaI_player_set_disrupt_shield00 },
	{ "set_prob_travel", toluaI_player_set_prob_travel00 },
	{ "set_tim_deadly", toluaI_player_set_tim_deadly00 },
	{ "set_tim_res_time", toluaI_player_set_tim_res_time00 },
	{ "set_tim_reflect", toluaI_player_set_tim_reflect00 },
	{ "set_meditation", toluaI_player_set_meditation00 },
	{ "set_strike", toluaI_player_set_strike00 },
	{ "set_walk_water", toluaI_player_set_walk_water00 },
	{ "set_tim_ffall", toluaI_player_set_tim_ffall00 },
	{ "set_tim_fire_aura", toluaI_player_set_tim_fire_aura00 },
	{ "set_holy", toluaI_player_set_holy00 },
	{ "set_grace", toluaI_player_set_grace00 },
	{ "set_mimic", toluaI_player_set_mimic00 },
	{ "set_no_breeders", toluaI_player_set_no_breeders00 },
	{ "set_invis", toluaI_player_set_invis00 },
	{ "set_lite", toluaI_player_set_lite00 },
	{ "set_blind", toluaI_player_set_blind00 },
	{ "set_confused", toluaI_player_set_confused00 },
	{ "set_poisoned", toluaI_player_set_poisoned00 },
	{ "set_afraid", toluaI_player_set_afraid00 },
	{ "set_paralyzed", toluaI_player_set_paralyzed00 },
	{ "set_image", toluaI_player_set_image00 },
	{ "set_fast", toluaI_player_set_fast00 },
	{ "set_light_speed", toluaI_player_set_light_speed00 },
	{ "set_slow", toluaI_player_set_slow00 },
	{ "set_shield", toluaI_player_set_shield00 },
	{ "set_blessed", toluaI_player_set_blessed00 },
	{ "set_hero", toluaI_player_set_hero00 },
	{ "set_shero", toluaI_player_set_shero00 },
	{ "set_protevil", toluaI_player_set_protevil00 },
	{ "set_protgood", toluaI_player_set_protgood00 },
	{ "set_protundead", toluaI_player_set_protundead00 },
	{ "set_invuln", toluaI_player_set_invuln00 },
	{ "set_tim_invis", toluaI_player_set_tim_invis00 },
	{ "set_tim_infra", toluaI_player_set_tim_infra00 },
	{ "set_mental_barrier", toluaI_player_set_mental_barrier00 },
	{ "set_oppose_acid", toluaI_player_set_oppose_acid00 },
	{ "set_oppose_elec", toluaI_player_set_oppose_elec00 },
	{ "set_oppose_fire", toluaI_player_set_oppose_fire00 },
	{ "set_oppose_cold", toluaI_player_set_oppose_cold00 },
	{ "set_oppose_pois", toluaI_player_set_oppose_pois00 },
	{ "set_oppose_ld", toluaI_player_set_oppose_ld00 },
	{ "set_oppose_cc", toluaI_player_set_oppose_cc00 },
	{ "set_oppose_ss", toluaI_player_set_oppose_ss00 },
	{ "set_oppose_nex", toluaI_player_set_oppose_nex00 },
	{ "set_stun", toluaI_player_set_stun00 },
	{ "set_cut", toluaI_player_set_cut00 },
	{ "set_food", toluaI_player_set_food00 },
	{ "check_experience", toluaI_player_check_experience00 },
	{ "check_experience_obj", toluaI_player_check_experience_obj00 },
	{ "gain_exp", toluaI_player_gain_exp00 },
	{ "lose_exp", toluaI_player_lose_exp00 },
};
// Counts the hand-written wrappers together with those made by PLAYER_SET1. It catches a forgotten
// or extra row, but not a duplicated name that replaces another.
static_assert(N_ELEMENTS(player_functions) == 53);

// Publishes the package to a Lua state: the record types first, then the constants, variables and
// functions. The variables refer to several of these types, which are therefore registered before
// them.
int tolua_player_open(lua_State *L)
{
	lb_register_type(L, &lbt_player_race_mod);
	lb_register_type(L, &lbt_player_race);
	// The class records show their fields once package player_c is open.
	lb_register_type_unnamed(L, &lbt_player_class);
	// Needed here because check_experience_obj takes such a record, although the fields of
	// object_type are described elsewhere.
	lb_register_type(L, &lbt_object_type);
	lb_register_type(L, &lbt_deity);
	// The type behind the "player" variable, which is registered two steps further down with this
	// same descriptor.
	lb_register_type(L, &lbt_player_type);
	// The lengths passed here and in the next two calls come from the arrays themselves, so new
	// rows are picked up without touching this function.
	lb_register_constants(L, player_constants, (int)N_ELEMENTS(player_constants));
	lb_register_variables(L, player_variables, (int)N_ELEMENTS(player_variables));
	lb_register_functions(L, player_functions, (int)N_ELEMENTS(player_functions));
	// Tells Lua that one result is returned, the value on top of the stack at this point.
	return 1;
}
