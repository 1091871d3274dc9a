// The checks the object, monster and spell packages make of the numbers and
// records a script passes, before any routine of the game sees them, and a
// binder for routines that take only numbers.
//
// A binding first checks the kinds of its arguments (lb_check_args), then
// their values: a pack slot, a list index, a table index, a grid of the
// level, a direction, a projection kind or a radius outside what the game
// can use raises "error in function 'name'." with the line
// "     argument #n is out of range." and nothing is called.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <type_traits>
#include <utility>

#include "core/h-basic.h"
#include "script/lua_bind.h"

struct lua_State;
struct object_type;
struct monster_type;

// The value checks a number argument gets.
enum lb_check : byte {
	LBC_NUM, // any number
	LBC_ITEM, // an item number: a pack or equipment slot, or -i an object of o_list
	LBC_SLOT, // a pack or equipment slot (0 to INVEN_TOTAL - 1)
	LBC_O_IDX, // an object of o_list (1 to max_o_idx - 1)
	LBC_M_IDX, // a monster of m_list (1 to max_m_idx - 1)
	LBC_WHO, // the source of a projection: a monster, the player (0) or a negative source
	LBC_K_IDX, // an object kind (0 to max_k_idx - 1)
	LBC_R_IDX, // a monster race (1 to max_r_idx - 1)
	LBC_RE_IDX, // a monster ego (0 to max_re_idx - 1)
	LBC_Y, // a grid row; the next argument is its column
	LBC_X, // the column of the row before it
	LBC_DIR, // a keypad direction 0 to 9
	LBC_GF, // a projection kind
	LBC_STAT, // a stat 0 to 5
	LBC_DIST, // a distance: 0 or more
	LBC_RAD, // a radius, distance or count 0 to LB_RADIUS_MAX
	LBC_STATUS, // a monster side (MSTATUS_)
	LBC_LEVEL, // a dungeon or object level 0 to LB_LEVEL_MAX
	LBC_DAM, // a damage or an amount healed, 0 to LB_DAMAGE_MAX
	LBC_AMOUNT, // a change of a stack's count, -LB_AMOUNT_MAX to LB_AMOUNT_MAX
};

// The largest radius, distance or count a script may pass where the game's
// routine would loop over it unbounded.
#define LB_RADIUS_MAX 255
// The deepest level a script may ask objects or monsters for; the choosers
// scale what they are given.
#define LB_LEVEL_MAX 255
// The largest damage: no creature holds more hit points, and the handlers'
// own sums and products of it stay well inside an int.
#define LB_DAMAGE_MAX 32767
// The largest change of a stack's count: no stack holds more.
#define LB_AMOUNT_MAX 255

inline bool lb_in_range(s32b v, s32b lo, s32b hi)
{
	return v >= lo && v <= hi;
}

// Checks argument idx (already known to be a number) as `check` says. A
// grid of the level (LBC_Y) needs a level, as lb_need_level says.
void lb_check_value(lua_State *L, cptr fname, int idx, lb_check check);

// Scripts run at start-up, before the data files are read and long before
// any level is made: a routine that works on the level or the player's
// record raises "error in function 'name'." with the line
// "     there is no level yet." until both exist.
bool lb_level_ready(void);
void lb_need_level(lua_State *L, cptr fname);

// A record argument the routine needs (nil is refused), with the indices it
// holds checked: an object's kind, artifact, egos and links; a monster's race,
// ego and carried object.
object_type *lb_arg_object(lua_State *L, cptr fname, int idx);
monster_type *lb_arg_monster(lua_State *L, cptr fname, int idx);

// A text argument: the script's text, or "" for nil.
cptr lb_arg_text(lua_State *L, int idx);

// A number cut to the width of a routine's parameter.
template <typename T>
T lb_cut(s32b v)
{
	if constexpr (std::is_same_v<T, bool>) return (byte)(u32b)v != 0;
	else return (T)v;
}

template <typename R>
int lb_push_result(lua_State *L, R r)
{
	if constexpr (std::is_same_v<R, bool>) lb_push_bool(L, r);
	else lb_push_num(L, (s32b)r);
	return 1;
}

template <typename R, typename... A, size_t... I>
int lb_call_numbers(lua_State *L, R (*fn)(A...), std::index_sequence<I...>)
{
	if constexpr (std::is_void_v<R>) {
		fn(lb_cut<A>(lb_get_num(L, (int)I + 1))...);
		return 0;
	} else {
		return lb_push_result(L, fn(lb_cut<A>(lb_get_num(L, (int)I + 1))...));
	}
}

// Binds a routine whose arguments are all numbers: checks their kinds, then
// each value by the check of its place (LBC_NUM for places not given), calls
// the routine and gives its result, if it has one.
template <typename R, typename... A>
int lb_bind_numbers(lua_State *L, cptr fname, R (*fn)(A...), std::initializer_list<lb_check> checks = {},
    bool on_level = false)
{
	lb_check_args(L, fname, { lb_arg{ (void(sizeof(A)), LB_ARG_NUM), nullptr }... });
	if (on_level) lb_need_level(L, fname);
	int i = 0;
	for (lb_check c : checks) lb_check_value(L, fname, ++i, c);
	return lb_call_numbers(L, fn, std::index_sequence_for<A...>{});
}

// A binding routine toluaI_<pkg>_<name>00 for a routine of numbers alone.
#define LB_NUMBERS(pkg, name, fn, ...) \
	static int toluaI_##pkg##_##name##00(lua_State *L) { return lb_bind_numbers(L, #name, fn, { __VA_ARGS__ }); }

// The same for a routine that works on the level.
#define LB_LEVEL_NUMBERS(pkg, name, fn, ...) \
	static int toluaI_##pkg##_##name##00(lua_State *L) \
	{ \
		return lb_bind_numbers(L, #name, fn, { __VA_ARGS__ }, true); \
	}
