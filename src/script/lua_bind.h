// The binding runtime under the script packages: how numbers, texts and
// records of the game cross into scripts and back.
//
// Records are described by tables of fields (name, place, kind, width,
// signedness, array length or count variable); each record type gets one
// metatable, and a script holds a checked reference to the live record.
// Arrays count from 1 for scripts and every index is checked against the
// array's length before it reaches the game's memory. The same tables mark
// what scripts may only read (LB_RO) and the numbers that index the game's
// tables (LB_CHECKED), so that a reference of the interface can be written
// from them.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <type_traits>

#include "core/h-basic.h"

struct lua_State;

enum lb_kind : byte {
	LB_NUM, // a whole number of `width` bytes (1, 2 or 4)
	LB_BOOL, // a one-byte truth value, 1 or 0 to scripts
	LB_TEXT, // a text kept inside the record: char[width]
	LB_STRING, // a text the record points to, owned by the program
	LB_REC, // a record of type `type` kept inside the record
	LB_REC_PTR, // a pointer to a record of type `type`
};

struct lb_type;

struct lb_field {
	cptr name;
	size_t offset; // place within the record (fields)
	void *addr; // place in memory (variables and global arrays)
	lb_kind kind;
	byte width; // bytes of a number; size of a text buffer
	bool is_signed;
	bool (*fits)(s32b v); // for a number that indexes a table: whether v may be stored
	int len; // elements of a fixed array; 0 when not a fixed array
	const void *count; // the count variable that gives an array's length
	byte count_width; // its width: 1, 2 or 4 bytes
	bool count_signed;
	bool indirect; // addr holds a pointer to the array's first element
	const lb_type *type; // the record type of LB_REC and LB_REC_PTR
	bool readonly; // scripts read it but never write it (an array: nor its elements)
};

struct lb_type {
	cptr name; // the C type name, which scripts see
	size_t size; // bytes of one record
	const lb_field *fields;
	int nfields;
};

// Builds the descriptor of a field or variable of C type M.
template <typename M>
lb_field lb_describe(cptr name, size_t offset, void *addr, const lb_type *type)
{
	lb_field f{};
	f.name = name;
	f.offset = offset;
	f.addr = addr;
	f.type = type;
	using E0 = std::remove_all_extents_t<M>;
	if constexpr (std::is_array_v<M> && std::is_same_v<E0, char>) {
		// A text, or an array of texts when it has two extents.
		f.kind = LB_TEXT;
		if constexpr (std::rank_v<M> == 2) {
			f.width = (byte)std::extent_v<M, 1>;
			f.len = (int)std::extent_v<M, 0>;
		} else {
			static_assert(std::rank_v<M> == 1, "texts have at most one array extent");
			f.width = (byte)std::extent_v<M, 0>;
		}
	} else {
		static_assert(std::rank_v<M> <= 1, "fields have at most one array extent");
		using E = std::remove_extent_t<M>;
		if constexpr (std::is_array_v<M>) f.len = (int)std::extent_v<M, 0>;
		if constexpr (std::is_same_v<E, bool>) {
			f.kind = LB_BOOL;
			f.width = 1;
		} else if constexpr (std::is_integral_v<E> || std::is_enum_v<E>) {
			static_assert(sizeof(E) == 1 || sizeof(E) == 2 || sizeof(E) == 4, "numbers are 8, 16 or 32 bits");
			f.kind = LB_NUM;
			f.width = (byte)sizeof(E);
			if constexpr (std::is_enum_v<E>) f.is_signed = std::is_signed_v<std::underlying_type_t<E>>;
			else f.is_signed = std::is_signed_v<E>;
		} else if constexpr (std::is_same_v<E, char *> || std::is_same_v<E, const char *>) {
			f.kind = LB_STRING;
		} else if constexpr (std::is_pointer_v<E>) {
			static_assert(std::is_class_v<std::remove_pointer_t<E>>, "only pointers to records are bound");
			f.kind = LB_REC_PTR;
		} else {
			static_assert(std::is_class_v<E>, "a field is a number, a text or a record");
			f.kind = LB_REC;
		}
	}
	return f;
}

// Gives an array descriptor its length from a count variable.
template <typename C>
lb_field lb_counted(lb_field f, const C *count)
{
	static_assert(std::is_integral_v<C> && sizeof(C) <= 4, "a count is a whole number");
	f.count = count;
	f.count_width = (byte)sizeof(C);
	f.count_signed = std::is_signed_v<C>;
	return f;
}

// Marks a number that the game uses as an index (a race, a dungeon, a
// table row): a value for which fits is false is refused.
inline lb_field lb_checked(lb_field f, bool (*fits)(s32b v))
{
	f.fits = fits;
	return f;
}
#define LB_CHECKED(desc, fits) lb_checked(desc, fits)

// A field of record type T.
#define LB_FIELD(T, f) lb_describe<decltype(T::f)>(#f, offsetof(T, f), nullptr, nullptr)
// A field holding (or pointing to) a record of the described type.
#define LB_FIELD_REC(T, f, type) lb_describe<decltype(T::f)>(#f, offsetof(T, f), nullptr, type)
// A variable of the game.
#define LB_VAR(v) lb_describe<decltype(v)>(#v, 0, (void *)&(v), nullptr)
#define LB_VAR_REC(v, type) lb_describe<decltype(v)>(#v, 0, (void *)&(v), type)
// A variable that scripts know by another name.
#define LB_VAR_AS(name, v, type) lb_describe<decltype(v)>(name, 0, (void *)&(v), type)
// A global array that the game reaches through a pointer, `count` elements long.
#define LB_ARRAY_PTR(v, type, count) lb_array_ptr<decltype(v)>(#v, 0, (void *)&(v), type, &(count))

template <typename P, typename C>
lb_field lb_array_ptr(cptr name, size_t offset, void *addr, const lb_type *type, const C *count)
{
	static_assert(std::is_pointer_v<P>, "the array is reached through a pointer");
	lb_field f = lb_describe<std::remove_pointer_t<P>>(name, offset, addr, type);
	f.indirect = true;
	return lb_counted(f, count);
}

// A field of record type T that points to an array `count` elements long.
#define LB_FIELD_ARRAY_PTR(T, f, type, count) lb_array_ptr<decltype(T::f)>(#f, offsetof(T, f), nullptr, type, &(count))

// Marks a field, variable or array that scripts may only read: the counts
// that bound arrays, tables the program keeps in read-only memory, and
// buffers whose texts other records point into.
inline lb_field lb_readonly(lb_field f)
{
	f.readonly = true;
	return f;
}
#define LB_RO(desc) lb_readonly(desc)

// A function of a package.
struct lb_func {
	cptr name;
	int (*fn)(lua_State *L);
};

// A constant of a package.
struct lb_const {
	cptr name;
	s32b value;
};

// Registration: every name is a global of the interpreter.
void lb_open(lua_State *L);
void lb_register_type(lua_State *L, const lb_type *type);
// A type whose records scripts may hold but whose fields they do not see
// until a package registers it (lb_register_type) with them: the records
// held before and after are of the one type and show the same fields.
void lb_register_type_unnamed(lua_State *L, const lb_type *type);
void lb_register_functions(lua_State *L, const lb_func *funcs, int n);
void lb_register_constants(lua_State *L, const lb_const *consts, int n);
void lb_register_variables(lua_State *L, const lb_field *vars, int n);

// Arguments of a function binding.
enum lb_arg_kind : byte {
	LB_ARG_NUM, // a number
	LB_ARG_STR, // a text, or nil for none
	LB_ARG_REC, // a record of the given type, or nil for none
	LB_ARG_OPT, // an in/out number that may be left out at the end
	LB_ARG_RECORD, // a record of the given type; nil is refused
};

struct lb_arg {
	lb_arg_kind kind;
	const lb_type *type;
};

// Checks the arguments of the running binding against the list: raises the
// function error of `fname` at the first misfit, or when arguments follow the
// last one declared. Returns how many arguments were given.
int lb_check_args(lua_State *L, cptr fname, std::initializer_list<lb_arg> args);
// The same test without an error, for a variant that hands a misfit on.
bool lb_args_fit(lua_State *L, std::initializer_list<lb_arg> args);

// Values at a stack place, once checked.
s32b lb_get_num(lua_State *L, int idx); // low 32 bits; a float truncated
s32b lb_get_opt(lua_State *L, int idx, s32b def); // def when left out
cptr lb_get_str(lua_State *L, int idx); // none for nil
void *lb_get_rec(lua_State *L, int idx, const lb_type *type); // none for nil

// A text argument that a routine writes its answer into. Script strings
// cannot be written, so the script's text is copied into buf and the binding
// hands the answer back as an extra result. Gives the size the routine may
// write (terminator included): the size the script asked for, cut so that it
// stays within the script's own string and its terminator and within buf;
// 0 when nothing may be written.
size_t lb_get_buffer(lua_State *L, int idx, s32b size, char *buf, size_t bufsize);

void lb_push_num(lua_State *L, s32b v);
void lb_push_bool(lua_State *L, bool v);
void lb_push_str(lua_State *L, cptr s); // nil for none
void lb_push_rec(lua_State *L, void *rec, const lb_type *type); // nil for none
// A reference to element index (from 0) of a global table reached through a
// pointer (LB_ARRAY_PTR): it follows the table when the table moves, and
// stops being a record once the table no longer holds the element. nil
// outside the table.
void lb_push_element(lua_State *L, const lb_field *table, s32b index);

// Reading a number from a script: low 32 bits, a float truncated toward zero.
s32b lb_tonum(lua_State *L, int idx);

// The kind of the value at idx as the error texts name it.
cptr lb_kind_name(lua_State *L, int idx);

// Raises the function error of fname for an argument whose value is out of
// the range the routine accepts (an index, a grid, a kind number).
[[noreturn]] void lb_arg_range_error(lua_State *L, cptr fname, int arg);

// Raises a script error with exactly this text.
[[noreturn]] void lb_error(lua_State *L, cptr text);

// Copies at most size - 1 bytes of the len bytes of src into dst and ends
// it, never splitting a double-byte character.
void lb_copy_text(char *dst, size_t size, cptr src, size_t len);

// ---- Routines written for scripts (lua_helpers.cpp) ----
// The bindings of the packages reach them; each refuses what would touch
// memory outside its tables (a row outside a power list, a grid off the
// level, a line outside a quest's description), doing nothing then.
struct magic_power;
struct object_type;

#define LUA_FCT_NAME_LEN 80 // a call-back's function name, terminator included
#define LUA_POWER_LIST_MAX 256 // rows of one power list
#define LUA_POWER_LISTS 256 // power lists scripts may make in a run
#define LUA_POWER_MAX 2000 // the power table grows no further
#define LUA_QUEST_MAX 2000 // the quest table grows no further

// A new list of num cleared rows, or none when num is not 1..LUA_POWER_LIST_MAX.
magic_power *new_magic_power(int num);
// The rows of a list made by new_magic_power; 0 for anything else.
int magic_power_list_len(const magic_power *list);
// Row num (from 0) of a list, or none outside it.
magic_power *grab_magic_power(magic_power *list, int num);
// The power menu over the first max_powers rows of a list; info_fct names the
// script function that gives a row's information text.
bool get_magic_power_lua(int *sn, magic_power *powers, int max_powers, cptr info_fct);
void magic_power_info_lua(char *p, int power);
// The failure roll of a script power: TRUE on success; on failure the
// script function oups_fct (when given) is called with the chance.
bool lua_spell_success(const magic_power *spell, cptr oups_fct);

object_type *new_object();
void end_object(object_type *o_ptr);
// The object's name, in a buffer the next call overwrites.
cptr lua_object_desc(object_type *o_ptr, int pref, int mode);
bool lua_item_tester(object_type *o_ptr);
void lua_set_item_tester(int tval, cptr fct);

// A new row of the power table, or -1 once it holds LUA_POWER_MAX rows.
s16b add_new_power(cptr name, cptr desc, cptr gain, cptr lose, byte level, byte cost, byte stat, byte diff);
// A new quest of type 1, or -1 once the table holds LUA_QUEST_MAX quests.
s16b add_new_quest(cptr name);
void desc_quest(int q_idx, int d, cptr desc);

void find_position(int y, int x, int *yy, int *xx);
bool lua_summon_monster(int y, int x, int lev, bool ffriend, cptr fct);
bool get_com_lua(cptr prompt, int *com);
void get_map_size(cptr name, int *ysize, int *xsize);
void load_map(cptr name, int *y, int *x);
bool alloc_room(int by0, int bx0, int ysize, int xsize, int *y1, int *x1, int *y2, int *x2);
