// Package jp: the Japanese text helpers.
#include <cstring>

extern "C" {
#include <lua.h>
}

#include "core/japanese.h"
#include "script/lua_bind.h"
#include "script/packages.h"

// Whether byte n (from 1) of the text begins a double-byte character.
static bool lua_str_iskanji(cptr s, s32b n)
{
	// A missing text or a position before the first byte gives false. Scripts count from 1 and
	// iskanji2 from 0, so n = 1 asks about offset 0.
	if (!s || n < 1) return FALSE;
	return iskanji2(s, n - 1);
}

static bool lua_iskanji(s32b c)
{
	// Just the low byte counts: 0x182 is tested as 0x82.
	return iskanji(c & 0xFF);
}

static int toluaI_jp_sindarin_to_kana00(lua_State *L)
{
	lb_check_args(L, "sindarin_to_kana", { { LB_ARG_STR, nullptr } });
	cptr s = lb_get_str(L, 1);
	// sindarin_to_kana is handed an empty text when the script's text comes through as null, so it
	// never gets a null pointer from here.
	lb_push_str(L, sindarin_to_kana(s ? s : ""));
	return 1;
}

static int toluaI_jp_str_iskanji00(lua_State *L)
{
	lb_check_args(L, "str_iskanji", { { LB_ARG_STR, nullptr }, { LB_ARG_NUM, nullptr } });
	lb_push_bool(L, lua_str_iskanji(lb_get_str(L, 1), lb_get_num(L, 2)));
	return 1;
}

static int toluaI_jp_iskanji00(lua_State *L)
{
	lb_check_args(L, "iskanji", { { LB_ARG_NUM, nullptr } });
	lb_push_bool(L, lua_iskanji(lb_get_num(L, 1)));
	return 1;
}

static const lb_func jp_functions[] = {
	{ "sindarin_to_kana", toluaI_jp_sindarin_to_kana00 },
	{ "str_iskanji", toluaI_jp_str_iskanji00 },
	{ "iskanji", toluaI_jp_iskanji00 },
};

int tolua_jp_open(lua_State *L)
{
	// The names in the table are what scripts call; a binding without a row stays unreachable.
	lb_register_functions(L, jp_functions, (int)N_ELEMENTS(jp_functions));
	return 1;
}
