// Package player_c: the fields of the class records. The host does not open
// it, so the class records that package player hands out show no fields;
// opened, it names them for those records and for cp_ptr alike.
extern "C" {
#include <lua.h>
}

#include "core/types.h"
#include "player/player.h"
#include "script/lua_bind.h"
#include "script/packages.h"

// Positions in the name and text buffers are read-only, as for the races.
static const lb_field player_class_fields[] = {
	LB_RO(LB_FIELD(player_class, title)),
	LB_RO(LB_FIELD(player_class, desc)),
	LB_RO(LB_FIELD(player_class, titles)),
	LB_FIELD(player_class, c_adj),
	LB_FIELD(player_class, c_dis),
	LB_FIELD(player_class, c_dev),
	LB_FIELD(player_class, c_sav),
	LB_FIELD(player_class, c_stl),
	LB_FIELD(player_class, c_srh),
	LB_FIELD(player_class, c_fos),
	LB_FIELD(player_class, c_thn),
	LB_FIELD(player_class, c_thb),
	LB_FIELD(player_class, x_dis),
	LB_FIELD(player_class, x_dev),
	LB_FIELD(player_class, x_sav),
	LB_FIELD(player_class, x_stl),
	LB_FIELD(player_class, x_srh),
	LB_FIELD(player_class, x_fos),
	LB_FIELD(player_class, x_thn),
	LB_FIELD(player_class, x_thb),
	LB_FIELD(player_class, c_mhp),
	LB_FIELD(player_class, c_exp),
	LB_FIELD(player_class, powers),
	LB_FIELD(player_class, spell_book),
	LB_FIELD(player_class, spell_stat),
	LB_FIELD(player_class, spell_lev),
	LB_FIELD(player_class, spell_fail),
	LB_FIELD(player_class, spell_mana),
	LB_FIELD(player_class, spell_first),
	LB_FIELD(player_class, spell_weight),
	LB_FIELD(player_class, max_spell_level),
	LB_FIELD(player_class, magic_max_spell),
	LB_FIELD(player_class, flags1),
	LB_FIELD(player_class, mana),
	LB_FIELD(player_class, blow_num),
	LB_FIELD(player_class, blow_wgt),
	LB_FIELD(player_class, blow_mul),
	LB_FIELD(player_class, extra_blows),
	LB_FIELD(player_class, max_companion),
	LB_FIELD(player_class, max_companion_plus),
	LB_FIELD(player_class, Mrealm_choices),
	LB_FIELD(player_class, mrealm_choices),
	LB_FIELD(player_class, sense_base),
	LB_FIELD(player_class, sense_pl),
	LB_FIELD(player_class, sense_plus),
	LB_FIELD(player_class, sense_heavy),
	LB_FIELD(player_class, sense_heavy_magic),
	LB_FIELD(player_class, magic_key),
	LB_RO(LB_FIELD(player_class, magic_desc)),
	LB_FIELD(player_class, magic_disrupt),
};
static_assert(N_ELEMENTS(player_class_fields) == 50);
const lb_type lbt_player_class = { "player_class", sizeof(player_class), player_class_fields,
	(int)N_ELEMENTS(player_class_fields) };

static const lb_field player_c_variables[] = {
	LB_VAR_REC(cp_ptr, &lbt_player_class),
};

int tolua_player_c_open(lua_State *L)
{
	lb_register_type(L, &lbt_player_class);
	lb_register_variables(L, player_c_variables, (int)N_ELEMENTS(player_c_variables));
	return 1;
}
