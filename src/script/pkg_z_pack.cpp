// Package z_pack: the terminal's low-level calls and the random numbers.
#include <cstring>

extern "C" {
#include <lua.h>
}

#include "core/z-rand.h"
#include "core/z-term.h"
#include "script/lua_bind.h"
#include "script/packages.h"

// Binds terminal drawing and random-number routines to Lua through static tables that
// tolua_z_pack_open hands to the lb_register routines. A binding checks its arguments, reads them
// by position, calls the game routine, pushes the number it gives and returns 1, the count of Lua
// results. The lua_ wrappers bring the random, dice and some terminal routines to a common
// signature, so that templates or z_pack_dice can serve several of them. Nothing may reach the
// game before the argument check, because script_ref.cpp calls the bindings without arguments and
// counts on being stopped there.
static const lb_const z_pack_constants[] = {
	{ "TERM_XTRA_EVENT", TERM_XTRA_EVENT },
	{ "TERM_XTRA_FLUSH", TERM_XTRA_FLUSH },
	{ "TERM_XTRA_CLEAR", TERM_XTRA_CLEAR },
	{ "TERM_XTRA_SHAPE", TERM_XTRA_SHAPE },
	{ "TERM_XTRA_FROSH", TERM_XTRA_FROSH },
	{ "TERM_XTRA_FRESH", TERM_XTRA_FRESH },
	{ "TERM_XTRA_NOISE", TERM_XTRA_NOISE },
	{ "TERM_XTRA_SOUND", TERM_XTRA_SOUND },
	{ "TERM_XTRA_BORED", TERM_XTRA_BORED },
	{ "TERM_XTRA_REACT", TERM_XTRA_REACT },
	{ "TERM_XTRA_ALIVE", TERM_XTRA_ALIVE },
	{ "TERM_XTRA_LEVEL", TERM_XTRA_LEVEL },
	{ "TERM_XTRA_DELAY", TERM_XTRA_DELAY },
};

// Variables are found through pointers to their lb_field descriptors, which script_ref.cpp still
// reads after closing its interpreter, so this table needs static storage.
static const lb_field z_pack_variables[] = {
	LB_VAR(Rand_quick),
	LB_VAR(Rand_value),
};

// Dice rolled one by one: more than this many is no roll a script needs.
#define Z_PACK_DICE_MAX 10000

// A bound of 1 or less answers 0 without calling Rand_div, so no random number is drawn for it.
static int lua_rand_int(s32b n) { return n <= 1 ? 0 : Rand_div(n); }
static int lua_rand_range(s32b a, s32b b) { return rand_range(a, b); }
static int lua_rand_spread(s32b a, s32b d) { return rand_spread(a, d); }
static int lua_randint(s32b n) { return Rand_div(n) + 1; }
// The answer is the number 1 or 0, and Lua counts 0 as true, so a script must compare it with 0.
// With p at 42, a draw of 41 gives 1 and a draw of 42 gives 0.
static int lua_magik(s32b p) { return Rand_div(100) < p; }
static int lua_damroll(s32b d, s32b s) { return damroll(d, s); }
static int lua_maxroll(s32b d, s32b s) { return maxroll(d, s); }
static int lua_term_xtra(s32b n, s32b v) { return Term_xtra(n, v); }
static int lua_term_gotoxy(s32b x, s32b y) { return Term_gotoxy(x, y); }

// The routine is a template argument, so each use becomes a separate function that fits Lua's
// binding signature once the name is supplied; fn must therefore be known at compile time.
template <int (*fn)(s32b)>
static int z_pack_unary(lua_State *L, cptr name)
{
	lb_check_args(L, name, { { LB_ARG_NUM, nullptr } });
	lb_push_num(L, fn(lb_get_num(L, 1)));
	return 1;
}

template <int (*fn)(s32b, s32b)>
static int z_pack_binary(lua_State *L, cptr name)
{
	lb_check_args(L, name, { { LB_ARG_NUM, nullptr }, { LB_ARG_NUM, nullptr } });
	lb_push_num(L, fn(lb_get_num(L, 1), lb_get_num(L, 2)));
	return 1;
}

static int toluaI_z_pack_Term_xtra00(lua_State *L) { return z_pack_binary<lua_term_xtra>(L, "Term_xtra"); }

static int toluaI_z_pack_Term_set_cursor00(lua_State *L)
{
	lb_check_args(L, "Term_set_cursor", { { LB_ARG_NUM, nullptr } });
	// Negative numbers also pass as true; only 0 passes as false.
	lb_push_num(L, Term_set_cursor(lb_get_num(L, 1) != 0));
	return 1;
}

static int toluaI_z_pack_Term_gotoxy00(lua_State *L) { return z_pack_binary<lua_term_gotoxy>(L, "Term_gotoxy"); }

static int toluaI_z_pack_Term_putch00(lua_State *L)
{
	lb_check_args(L, "Term_putch", { { LB_ARG_NUM, nullptr }, { LB_ARG_NUM, nullptr }, { LB_ARG_NUM, nullptr }, { LB_ARG_NUM, nullptr } });
	// The casts keep the low 8 bits of the last two arguments, so 261 as the third argument
	// arrives as 5.
	lb_push_num(L, Term_putch(lb_get_num(L, 1), lb_get_num(L, 2), (byte)lb_get_num(L, 3), (char)lb_get_num(L, 4)));
	return 1;
}

static int toluaI_z_pack_Term_putstr00(lua_State *L)
{
	lb_check_args(L, "Term_putstr",
	    { { LB_ARG_NUM, nullptr }, { LB_ARG_NUM, nullptr }, { LB_ARG_NUM, nullptr }, { LB_ARG_NUM, nullptr }, { LB_ARG_STR, nullptr } });
	cptr s = lb_get_str(L, 5);
	// std::strlen below needs a real pointer.
	if (!s) s = "";
	// The count never reaches past the script's own text.
	s32b n = lb_get_num(L, 3);
	// Capped before the cast, since a longer length would not fit the signed 32-bit count.
	s32b len = (s32b)MIN(std::strlen(s), (size_t)0x7FFFFFFF);
	// A negative count stands for the whole text and one too large is cut to it: for a text of 3
	// bytes, -1 and 10 both become 3, while 2 stays 2.
	if (n < 0 || n > len) n = len;
	lb_push_num(L, Term_putstr(lb_get_num(L, 1), lb_get_num(L, 2), n, (byte)lb_get_num(L, 4), s));
	return 1;
}

static int toluaI_z_pack_Term_clear00(lua_State *L)
{
	// The empty list still matters: without this check, building the script reference would really
	// clear the screen.
	lb_check_args(L, "Term_clear", {});
	lb_push_num(L, Term_clear());
	return 1;
}

static int toluaI_z_pack_Term_redraw00(lua_State *L)
{
	lb_check_args(L, "Term_redraw", {});
	lb_push_num(L, Term_redraw());
	return 1;
}

static int toluaI_z_pack_Term_redraw_section00(lua_State *L)
{
	lb_check_args(L, "Term_redraw_section", { { LB_ARG_NUM, nullptr }, { LB_ARG_NUM, nullptr }, { LB_ARG_NUM, nullptr }, { LB_ARG_NUM, nullptr } });
	lb_push_num(L, Term_redraw_section(lb_get_num(L, 1), lb_get_num(L, 2), lb_get_num(L, 3), lb_get_num(L, 4)));
	return 1;
}

static int toluaI_z_pack_rand_int00(lua_State *L) { return z_pack_unary<lua_rand_int>(L, "rand_int"); }
static int toluaI_z_pack_rand_range00(lua_State *L) { return z_pack_binary<lua_rand_range>(L, "rand_range"); }
static int toluaI_z_pack_rand_spread00(lua_State *L) { return z_pack_binary<lua_rand_spread>(L, "rand_spread"); }
static int toluaI_z_pack_randint00(lua_State *L) { return z_pack_unary<lua_randint>(L, "randint"); }
static int toluaI_z_pack_magik00(lua_State *L) { return z_pack_unary<lua_magik>(L, "magik"); }

// Bounds the number of dice, not their sides: 10000 passes, 10001 is a range error on argument 1.
// The host's instruction limit cannot stand in for this bound, because its count hook does not run
// while a C++ loop is busy.
static int z_pack_dice(lua_State *L, cptr name, int (*fn)(s32b, s32b))
{
	lb_check_args(L, name, { { LB_ARG_NUM, nullptr }, { LB_ARG_NUM, nullptr } });
	s32b d = lb_get_num(L, 1);
	if (d > Z_PACK_DICE_MAX) lb_arg_range_error(L, name, 1);
	lb_push_num(L, fn(d, lb_get_num(L, 2)));
	return 1;
}

static int toluaI_z_pack_damroll00(lua_State *L) { return z_pack_dice(L, "damroll", lua_damroll); }
static int toluaI_z_pack_maxroll00(lua_State *L) { return z_pack_dice(L, "maxroll", lua_maxroll); }

static const lb_func z_pack_functions[] = {
	{ "Term_xtra", toluaI_z_pack_Term_xtra00 },
	{ "Term_set_cursor", toluaI_z_pack_Term_set_cursor00 },
	{ "Term_gotoxy", toluaI_z_pack_Term_gotoxy00 },
	{ "Term_putch", toluaI_z_pack_Term_putch00 },
	{ "Term_putstr", toluaI_z_pack_Term_putstr00 },
	{ "Term_clear", toluaI_z_pack_Term_clear00 },
	{ "Term_redraw", toluaI_z_pack_Term_redraw00 },
	{ "Term_redraw_section", toluaI_z_pack_Term_redraw_section00 },
	{ "rand_int", toluaI_z_pack_rand_int00 },
	{ "rand_range", toluaI_z_pack_rand_range00 },
	{ "rand_spread", toluaI_z_pack_rand_spread00 },
	{ "randint", toluaI_z_pack_randint00 },
	{ "magik", toluaI_z_pack_magik00 },
	{ "damroll", toluaI_z_pack_damroll00 },
	{ "maxroll", toluaI_z_pack_maxroll00 },
};

// Must run after lb_open, as both callers arrange; they call it directly and ignore the returned
// 1.
int tolua_z_pack_open(lua_State *L)
{
	// The sizes come from the arrays themselves, so the tables need no end marker and a new row is
	// picked up at once.
	lb_register_constants(L, z_pack_constants, (int)N_ELEMENTS(z_pack_constants));
	lb_register_variables(L, z_pack_variables, (int)N_ELEMENTS(z_pack_variables));
	lb_register_functions(L, z_pack_functions, (int)N_ELEMENTS(z_pack_functions));
	return 1;
}
