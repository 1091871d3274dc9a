// Package util: truth values, colours, hook numbers and the hook registry,
// the game turn, the message line, prompts and screen text, the
// whole-number helpers, savefile parts, map files and rooms.
#include <cstring>

extern "C" {
#include <lua.h>
}

#include "core/clock.h"
#include "core/hooks.h"
#include "core/util.h"
#include "core/z-file.h"
#include "core/z-util.h"
#include "game/dungeon.h"
#include "map/cave.h"
#include "data/limits.h"
#include "persist/loadsave.h"
#include "player/xtra2.h"
#include "script/lua_bind.h"
#include "script/packages.h"
#include "script/script.h"
#include "script/script_msg.h"

// Lends scripts the game's general helpers, from prompts and screen text to hooks, bit arithmetic
// and map files. The handlers share one path: check the kinds of the arguments, take them out,
// call the game routine, push what it gives and return the number of results. Routines that write
// through pointers or into a buffer work on locals here, and the final contents go back as extra
// results. Where a null text or an outsize number matters, it is settled before the call. The
// opener registers constants, variables and functions in turn.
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
// The sum is 2 truth values, 16 colours and one row for each hook. It ties HOOK_LIST to MAX_HOOKS,
// so a change to only one of them stops the build.
static_assert(N_ELEMENTS(util_constants) == 2 + 16 + MAX_HOOKS);

// None of these is marked read-only, unlike the counts in the quest and spells packages, so a
// script that assigns to one of them changes the game's own variable.
static const lb_field util_variables[] = {
	LB_VAR(turn),
	LB_VAR(old_turn),
	LB_VAR(inkey_scan),
	LB_VAR(process_hooks_restart),
};

// Rows and columns a script passes reach no further than this (the
// terminal refuses what lies outside it).
#define UTIL_ROW_MAX 255

static int toluaI_util_bst00(lua_State *L)
{
	lb_check_args(L, "bst", { { LB_ARG_NUM, nullptr }, { LB_ARG_NUM, nullptr } });
	lb_push_num(L, bst(lb_get_num(L, 1), lb_get_num(L, 2)));
	return 1;
}

// path_build (buffer, size, directory, file) -> 0, the path
static int toluaI_util_path_build00(lua_State *L)
{
	lb_check_args(L, "path_build",
	    { { LB_ARG_STR, nullptr }, { LB_ARG_NUM, nullptr }, { LB_ARG_STR, nullptr }, { LB_ARG_STR, nullptr } });
	char buf[1024];
	// The room is worked out from the size the script asks for and the 1024 bytes of buf. Since
	// buf is pushed below even when the room is 0, lb_get_buffer has to leave a closed string in
	// it in either case.
	size_t room = lb_get_buffer(L, 1, lb_get_num(L, 2), buf, sizeof(buf));
	cptr dir = lb_get_str(L, 3);
	cptr file = lb_get_str(L, 4);
	// With no room path_build is skipped, and what lb_get_buffer left in buf goes back. A null
	// directory or file name counts as empty text.
	if (room) path_build(buf, room, dir ? dir : "", file ? file : "");
	// The first result is a fixed 0 and says nothing about success; the path is the second result.
	lb_push_num(L, 0);
	lb_push_str(L, buf);
	return 2;
}

static int toluaI_util_move_cursor00(lua_State *L)
{
	lb_check_args(L, "move_cursor", { { LB_ARG_NUM, nullptr }, { LB_ARG_NUM, nullptr } });
	move_cursor(lb_get_num(L, 1), lb_get_num(L, 2));
	return 0;
}

static int toluaI_util_inkey00(lua_State *L)
{
	lb_check_args(L, "inkey", {});
	// The cast gives the same number whether plain char is signed or not. Codes from 128 up reach
	// the script as negative numbers: 200 becomes -56, while 97 stays 97.
	lb_push_num(L, (s8b)inkey());
	return 1;
}

static int toluaI_util_cmsg_print00(lua_State *L)
{
	lb_check_args(L, "cmsg_print", { { LB_ARG_NUM, nullptr }, { LB_ARG_STR, nullptr } });
	// The cast to byte keeps the low eight bits of the colour, so 257 would print as colour 1.
	cmsg_print((byte)lb_get_num(L, 1), lb_get_str(L, 2));
	return 0;
}

static int toluaI_util_msg_print00(lua_State *L)
{
	lb_check_args(L, "msg_print", { { LB_ARG_STR, nullptr } });
	msg_print(lb_get_str(L, 1));
	return 0;
}

static int toluaI_util_screen_save00(lua_State *L)
{
	lb_check_args(L, "screen_save", {});
	screen_save();
	return 0;
}

static int toluaI_util_screen_load00(lua_State *L)
{
	lb_check_args(L, "screen_load", {});
	screen_load();
	return 0;
}

// The text put on the screen; none puts nothing.
static int util_put(lua_State *L, cptr name, void (*put)(byte, cptr, int, int))
{
	// Shared by c_put_str and c_prt, which differ only in the routine passed as put; name is there
	// for the argument check. The order in the script's call is the order of put's own parameters.
	lb_check_args(L, name, { { LB_ARG_NUM, nullptr }, { LB_ARG_STR, nullptr }, { LB_ARG_NUM, nullptr }, { LB_ARG_NUM, nullptr } });
	cptr s = lb_get_str(L, 2);
	put((byte)lb_get_num(L, 1), s ? s : "", lb_get_num(L, 3), lb_get_num(L, 4));
	return 0;
}

static int toluaI_util_c_put_str00(lua_State *L) { return util_put(L, "c_put_str", c_put_str); }
static int toluaI_util_c_prt00(lua_State *L) { return util_put(L, "c_prt", c_prt); }

static int toluaI_util_clear_from00(lua_State *L)
{
	lb_check_args(L, "clear_from", { { LB_ARG_NUM, nullptr } });
	s32b row = lb_get_num(L, 1);
	// Rows 0 to 255 pass, and -1 or 256 is refused before clear_from runs.
	if (row < 0 || row > UTIL_ROW_MAX) lb_arg_range_error(L, "clear_from", 1);
	clear_from(row);
	return 0;
}

// askfor_aux (buffer, length) -> truth value, the text
static int toluaI_util_askfor_aux00(lua_State *L)
{
	lb_check_args(L, "askfor_aux", { { LB_ARG_STR, nullptr }, { LB_ARG_NUM, nullptr } });
	// The row limit doubles as the text limit here: 255 characters and the closing zero, 256 bytes
	// in all.
	char buf[UTIL_ROW_MAX + 1];
	size_t room = lb_get_buffer(L, 1, lb_get_num(L, 2), buf, sizeof(buf));
	// A room of 1 holds nothing but the closing zero, so the player is asked only from a room of 2
	// up. Below that the answer is false and the buffer goes back as lb_get_buffer left it.
	bool ok = room > 1 ? askfor_aux(buf, (int)room) : FALSE;
	lb_push_bool(L, ok);
	lb_push_str(L, buf);
	return 2;
}

// get_string (prompt, buffer, length) -> truth value, the text
static int toluaI_util_get_string00(lua_State *L)
{
	lb_check_args(L, "get_string", { { LB_ARG_STR, nullptr }, { LB_ARG_STR, nullptr }, { LB_ARG_NUM, nullptr } });
	char buf[UTIL_ROW_MAX + 1];
	size_t room = lb_get_buffer(L, 2, lb_get_num(L, 3), buf, sizeof(buf));
	cptr prompt = lb_get_str(L, 1);
	// Keeps the rule of askfor_aux about a room of 1 or less. The buffer is in position 2 and its
	// length in 3 here, because the prompt comes first.
	bool ok = room > 1 ? get_string(prompt ? prompt : "", buf, (int)room) : FALSE;
	lb_push_bool(L, ok);
	lb_push_str(L, buf);
	return 2;
}

static int toluaI_util_get_check00(lua_State *L)
{
	lb_check_args(L, "get_check", { { LB_ARG_STR, nullptr } });
	cptr prompt = lb_get_str(L, 1);
	lb_push_bool(L, get_check(prompt ? prompt : ""));
	return 1;
}

// get_com (prompt, key?) -> truth value, key
static int toluaI_util_get_com00(lua_State *L)
{
	lb_check_args(L, "get_com", { { LB_ARG_STR, nullptr }, { LB_ARG_OPT, nullptr } });
	// The key starts at the script's number, or at 0 when that is left out, so com is defined
	// before its address is passed on.
	int com = lb_get_opt(L, 2, 0);
	// The call comes before com is pushed, so the second result is the key as get_com_lua left it.
	lb_push_bool(L, get_com_lua(lb_get_str(L, 1), &com));
	lb_push_num(L, com);
	return 2;
}

static int toluaI_util_get_quantity00(lua_State *L)
{
	lb_check_args(L, "get_quantity", { { LB_ARG_STR, nullptr }, { LB_ARG_NUM, nullptr } });
	lb_push_num(L, get_quantity(lb_get_str(L, 1), lb_get_num(L, 2)));
	return 1;
}

static int toluaI_util_test_monster_name00(lua_State *L)
{
	lb_check_args(L, "test_monster_name", { { LB_ARG_STR, nullptr } });
	cptr s = lb_get_str(L, 1);
	// A null name is not looked up and gives 0; test_item_name below keeps the same rule.
	lb_push_num(L, s ? test_monster_name(s) : 0);
	return 1;
}

static int toluaI_util_test_item_name00(lua_State *L)
{
	lb_check_args(L, "test_item_name", { { LB_ARG_STR, nullptr } });
	cptr s = lb_get_str(L, 1);
	lb_push_num(L, s ? test_item_name(s) : 0);
	return 1;
}

static int toluaI_util_luck00(lua_State *L)
{
	lb_check_args(L, "luck", { { LB_ARG_NUM, nullptr }, { LB_ARG_NUM, nullptr } });
	s32b lo = lb_get_num(L, 1), hi = lb_get_num(L, 2);
	// The scaled span must stay a whole number of the game's width.
	s64b span = ((s64b)hi - lo) * 60;
	// The difference is taken in 64 bits because hi - lo alone can exceed 32. A difference of
	// 35791394 gives 2147483640 and passes; 35791395 gives 2147483700 and is refused. The same
	// limit holds for a negative difference, when hi is below lo.
	if (span > 0x7FFFFFFF || span < -0x7FFFFFFFLL) lb_arg_range_error(L, "luck", 2);
	lb_push_num(L, luck(lo, hi));
	return 1;
}

static int toluaI_util_get_player_race_name00(lua_State *L)
{
	lb_check_args(L, "get_player_race_name", { { LB_ARG_NUM, nullptr }, { LB_ARG_NUM, nullptr } });
	s32b pr = lb_get_num(L, 1), ps = lb_get_num(L, 2);
	// The limits are counts, so the last valid number is one less: with a count of 10, 0 to 9
	// pass. Each number has its own limit and is reported under its own position.
	if (pr < 0 || pr >= max_rp_idx) lb_arg_range_error(L, "get_player_race_name", 1);
	if (ps < 0 || ps >= max_rmp_idx) lb_arg_range_error(L, "get_player_race_name", 2);
	lb_push_str(L, get_player_race_name(pr, ps));
	return 1;
}

static int toluaI_util_quit00(lua_State *L)
{
	lb_check_args(L, "quit", { { LB_ARG_STR, nullptr } });
	// No return follows, so this handler relies on quit not coming back.
	quit(lb_get_str(L, 1));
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
	// The operation is a template argument, so each helper below is an instance of its own and
	// needs only its name. The first argument stays on the left, which matters for mod and the
	// shifts: bshl(1, 4) calls intShiftl(1, 4).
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
	// With a single operand this one does not fit util_binary and is written out.
	lb_push_num(L, intBitNot(lb_get_num(L, 1)));
	return 1;
}

// More parts than this in all would be no savefile any more.
#define UTIL_SAVEFILE_PARTS_MAX 10000

static int toluaI_util_register_savefile00(lua_State *L)
{
	lb_check_args(L, "register_savefile", { { LB_ARG_NUM, nullptr } });
	s32b n = lb_get_num(L, 1);
	// The sum is taken in 64 bits, so a huge n cannot wrap round below the limit. With 9990 parts
	// registered, 10 more pass and 11 are refused. Zero and negative numbers skip the test and go
	// to register_savefile as they are.
	if (n > 0 && (s64b)extra_savefile_parts + n > UTIL_SAVEFILE_PARTS_MAX) lb_arg_range_error(L, "register_savefile", 1);
	register_savefile(n);
	return 0;
}

static int toluaI_util_save_number_key00(lua_State *L)
{
	lb_check_args(L, "save_number_key", { { LB_ARG_STR, nullptr }, { LB_ARG_NUM, nullptr } });
	// The routine takes its own copy of the key, never the script's string.
	char key[256];
	cptr s = lb_get_str(L, 1);
	// The copy is bounded by the 256 bytes of key. A null string becomes empty text of length 0,
	// and strlen is not called on it.
	lb_copy_text(key, sizeof(key), s ? s : "", s ? std::strlen(s) : 0);
	save_number_key(key, lb_get_num(L, 2));
	return 0;
}

// get_map_size (file, height? (0), width? (0)) -> height, width
static int toluaI_util_get_map_size00(lua_State *L)
{
	lb_check_args(L, "get_map_size", { { LB_ARG_STR, nullptr }, { LB_ARG_OPT, nullptr }, { LB_ARG_OPT, nullptr } });
	// Both numbers go in as starting values and come out as results, so they are pushed only after
	// the call.
	int h = lb_get_opt(L, 2, 0), w = lb_get_opt(L, 3, 0);
	get_map_size(lb_get_str(L, 1), &h, &w);
	lb_push_num(L, h);
	lb_push_num(L, w);
	return 2;
}

// load_map (file, y? (2), x? (2)) -> y, x
static int toluaI_util_load_map00(lua_State *L)
{
	lb_check_args(L, "load_map", { { LB_ARG_STR, nullptr }, { LB_ARG_OPT, nullptr }, { LB_ARG_OPT, nullptr } });
	int y = lb_get_opt(L, 2, 2), x = lb_get_opt(L, 3, 2);
	// The starting point must lie on the map before load_map uses it. lua_gettop counts the
	// arguments passed: with two or more the error names position 2, even if x is the one outside.
	// With the file alone, both coordinates are the default 2 and the error names position 1.
	if (!in_bounds_full(y, x)) lb_arg_range_error(L, "load_map", lua_gettop(L) >= 2 ? 2 : 1);
	load_map(lb_get_str(L, 1), &y, &x);
	lb_push_num(L, y);
	lb_push_num(L, x);
	return 2;
}

// alloc_room (by, bx, height, width, y1?, x1?, y2?, x2?) -> truth value, y1, x1, y2, x2
static int toluaI_util_alloc_room00(lua_State *L)
{
	lb_check_args(L, "alloc_room",
	    { { LB_ARG_NUM, nullptr }, { LB_ARG_NUM, nullptr }, { LB_ARG_NUM, nullptr }, { LB_ARG_NUM, nullptr },
	        { LB_ARG_OPT, nullptr }, { LB_ARG_OPT, nullptr }, { LB_ARG_OPT, nullptr }, { LB_ARG_OPT, nullptr } });
	// The corners are optional and start at 0, so all four are defined before their addresses are
	// passed on.
	int y1 = lb_get_opt(L, 5, 0), x1 = lb_get_opt(L, 6, 0), y2 = lb_get_opt(L, 7, 0), x2 = lb_get_opt(L, 8, 0);
	// The truth value is kept while the corners are pushed after it in the order y1, x1, y2, x2.
	// They go back even when it is false, so a script has to look at the first result.
	bool ok = alloc_room(lb_get_num(L, 1), lb_get_num(L, 2), lb_get_num(L, 3), lb_get_num(L, 4), &y1, &x1, &y2, &x2);
	lb_push_bool(L, ok);
	lb_push_num(L, y1);
	lb_push_num(L, x1);
	lb_push_num(L, y2);
	lb_push_num(L, x2);
	return 5;
}

static const lb_func util_functions[] = {
	{ "bst", toluaI_util_bst00 },
	{ "path_build", toluaI_util_path_build00 },
	{ "move_cursor", toluaI_util_move_cursor00 },
	{ "inkey", toluaI_util_inkey00 },
	{ "cmsg_print", toluaI_util_cmsg_print00 },
	{ "msg_print", toluaI_util_msg_print00 },
	{ "screen_save", toluaI_util_screen_save00 },
	{ "screen_load", toluaI_util_screen_load00 },
	{ "c_put_str", toluaI_util_c_put_str00 },
	{ "c_prt", toluaI_util_c_prt00 },
	{ "clear_from", toluaI_util_clear_from00 },
	{ "askfor_aux", toluaI_util_askfor_aux00 },
	{ "get_string", toluaI_util_get_string00 },
	{ "get_check", toluaI_util_get_check00 },
	{ "get_com", toluaI_util_get_com00 },
	{ "get_quantity", toluaI_util_get_quantity00 },
	{ "test_monster_name", toluaI_util_test_monster_name00 },
	{ "test_item_name", toluaI_util_test_item_name00 },
	{ "luck", toluaI_util_luck00 },
	{ "get_player_race_name", toluaI_util_get_player_race_name00 },
	{ "quit", toluaI_util_quit00 },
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
	{ "register_savefile", toluaI_util_register_savefile00 },
	{ "save_number_key", toluaI_util_save_number_key00 },
	{ "get_map_size", toluaI_util_get_map_size00 },
	{ "load_map", toluaI_util_load_map00 },
	{ "alloc_room", toluaI_util_alloc_room00 },
};
// Adding or dropping a row stops the build until this count is changed to match.
static_assert(N_ELEMENTS(util_functions) == 37);

int tolua_util_open(lua_State *L)
{
	lb_register_constants(L, util_constants, (int)N_ELEMENTS(util_constants));
	lb_register_variables(L, util_variables, (int)N_ELEMENTS(util_variables));
	lb_register_functions(L, util_functions, (int)N_ELEMENTS(util_functions));
	return 1;
}
