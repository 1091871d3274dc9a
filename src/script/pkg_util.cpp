// Package util: truth values, colours, hook numbers and the hook registry,
// the message line and the whole-number helpers.
#include <cstring>

extern "C" {
#include <lua.h>
}

#include "core/hooks.h"
#include "script/lua_bind.h"
#include "script/packages.h"
#include "script/script.h"
#include "script/script_msg.h"

static const lb_const util_constants[] = {
	{ "TRUE", 1 },
	{ "FALSE", 0 },
	{ "TERM_DARK", 0 },
	{ "TERM_WHITE", 1 },
	{ "TERM_SLATE", 2 },
	{ "TERM_ORANGE", 3 },
	{ "TERM_RED", 4 },
	{ "TERM_GREEN", 5 },
	{ "TERM_BLUE", 6 },
	{ "TERM_UMBER", 7 },
	{ "TERM_L_DARK", 8 },
	{ "TERM_L_WHITE", 9 },
	{ "TERM_VIOLET", 10 },
	{ "TERM_YELLOW", 11 },
	{ "TERM_L_RED", 12 },
	{ "TERM_L_GREEN", 13 },
	{ "TERM_L_BLUE", 14 },
	{ "TERM_L_UMBER", 15 },
	HOOK_LIST(HOOK_SCRIPT_CONSTANT)
};
static_assert(N_ELEMENTS(util_constants) == 2 + 16 + MAX_HOOKS);

static const lb_field util_variables[] = {
	LB_VAR(process_hooks_restart),
};

static int toluaI_util_msg_print00(lua_State *L)
{
	lb_check_args(L, "msg_print", { { LB_ARG_STR, nullptr } });
	msg_print(lb_get_str(L, 1));
	return 0;
}

static int toluaI_util_dump_hooks00(lua_State *L)
{
	lb_check_args(L, "dump_hooks", {});
	dump_hooks();
	return 0;
}

static int toluaI_util_add_hook_script00(lua_State *L)
{
	lb_check_args(L, "add_hook_script", { { LB_ARG_NUM, nullptr }, { LB_ARG_STR, nullptr }, { LB_ARG_STR, nullptr } });
	add_hook_script(lb_get_num(L, 1), lb_get_str(L, 2), lb_get_str(L, 3));
	return 0;
}

static int toluaI_util_del_hook_name00(lua_State *L)
{
	lb_check_args(L, "del_hook_name", { { LB_ARG_NUM, nullptr }, { LB_ARG_STR, nullptr } });
	del_hook_name(lb_get_num(L, 1), lb_get_str(L, 2));
	return 0;
}

static int toluaI_util_vosk_dofile00(lua_State *L)
{
	lb_check_args(L, "vosk_dofile", { { LB_ARG_STR, nullptr } });
	lb_push_num(L, vosk_dofile(lb_get_str(L, 1)));
	return 1;
}

// The whole-number helpers all take numbers and give one.
template <s32b (*op)(s32b, s32b)>
static int util_binary(lua_State *L, cptr name)
{
	lb_check_args(L, name, { { LB_ARG_NUM, nullptr }, { LB_ARG_NUM, nullptr } });
	lb_push_num(L, op(lb_get_num(L, 1), lb_get_num(L, 2)));
	return 1;
}

static int toluaI_util_mod00(lua_State *L) { return util_binary<intMod>(L, "mod"); }
static int toluaI_util_band00(lua_State *L) { return util_binary<intAnd>(L, "band"); }
static int toluaI_util_bor00(lua_State *L) { return util_binary<intOr>(L, "bor"); }
static int toluaI_util_bxor00(lua_State *L) { return util_binary<intXor>(L, "bxor"); }
static int toluaI_util_bshl00(lua_State *L) { return util_binary<intShiftl>(L, "bshl"); }
static int toluaI_util_bshr00(lua_State *L) { return util_binary<intShiftr>(L, "bshr"); }

static int toluaI_util_bnot00(lua_State *L)
{
	lb_check_args(L, "bnot", { { LB_ARG_NUM, nullptr } });
	lb_push_num(L, intBitNot(lb_get_num(L, 1)));
	return 1;
}

static const lb_func util_functions[] = {
	{ "msg_print", toluaI_util_msg_print00 },
	{ "dump_hooks", toluaI_util_dump_hooks00 },
	{ "add_hook_script", toluaI_util_add_hook_script00 },
	{ "del_hook_name", toluaI_util_del_hook_name00 },
	{ "vosk_dofile", toluaI_util_vosk_dofile00 },
	{ "mod", toluaI_util_mod00 },
	{ "band", toluaI_util_band00 },
	{ "bor", toluaI_util_bor00 },
	{ "bxor", toluaI_util_bxor00 },
	{ "bshl", toluaI_util_bshl00 },
	{ "bshr", toluaI_util_bshr00 },
	{ "bnot", toluaI_util_bnot00 },
};

int tolua_util_open(lua_State *L)
{
	lb_register_constants(L, util_constants, (int)N_ELEMENTS(util_constants));
	lb_register_variables(L, util_variables, (int)N_ELEMENTS(util_variables));
	lb_register_functions(L, util_functions, (int)N_ELEMENTS(util_functions));
	lb_register_type(L, &lbt_object_type);
	return 1;
}
