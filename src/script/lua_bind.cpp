// The binding runtime: references to records, array proxies, variables
// behind the global table, and the checks of function arguments.
//
// Script errors unwind with a long jump through these routines, so nothing
// here holds a value that needs a destructor while it may raise one.
#include "script/lua_bind.h"

#include <cmath>
#include <cstring>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include "core/japanese.h"
#include "core/z-virt.h"
#include "script/script_ref.h"

// Marks the game's own userdata, so that a foreign userdata dressed in one
// of our metatables (the debug library can do that) is never taken for ours.
static const u32b LB_REF_MAGIC = 0x52454643;
static const u32b LB_ARRAY_MAGIC = 0x41525259;

struct lb_ref {
	u32b magic;
	const lb_type *type;
	void *ptr;
	// An element of a table the game may move (one that grows): the table's
	// descriptor and the element's place, from which ptr is found again.
	const lb_field *table;
	size_t index;
};

struct lb_array {
	u32b magic;
	const lb_field *field;
	void *base; // the first element, or for an indirect array the pointer's place
};

// Registry keys.
static char lb_array_key;
static char lb_vars_key;

// Error texts.
static const char *const LB_ERR_ASSIGN = "invalid type in variable assignment.";
static const char *const LB_ERR_INDEX_TYPE = "invalid type in array indexing.";
static const char *const LB_ERR_RANGE = "array indexing out of range.";
static const char *const LB_ERR_SELF = "invalid 'self'";

// Scripts may read but not write the field or variable f.
[[noreturn]] static void lb_readonly_error(lua_State *L, const lb_field *f)
{
	lua_pushfstring(L, "'%s' is read-only.", f->name);
	lua_error(L);
	__builtin_unreachable();
}

void lb_error(lua_State *L, cptr text)
{
	lua_pushstring(L, text);
	lua_error(L);
	__builtin_unreachable();
}

static s32b lb_length(const lb_field *f);
static size_t lb_stride(const lb_field *f);

// The reference at idx when it is one of ours (of any type), else none. A
// reference to an element of a table that may move reaches the table where
// it is now, and is none once the table no longer holds the element.
static lb_ref *lb_to_ref(lua_State *L, int idx)
{
	if (lua_type(L, idx) != LUA_TUSERDATA) return nullptr;
	if (lua_rawlen(L, idx) != sizeof(lb_ref)) return nullptr;
	lb_ref *r = (lb_ref *)lua_touserdata(L, idx);
	if (!r || r->magic != LB_REF_MAGIC || !r->type) return nullptr;
	if (r->table) {
		char *first = *(char **)r->table->addr;
		if (!first || r->index >= (size_t)lb_length(r->table)) return nullptr;
		r->ptr = first + r->index * lb_stride(r->table);
	}
	return r;
}

static lb_array *lb_to_array(lua_State *L, int idx)
{
	if (lua_type(L, idx) != LUA_TUSERDATA) return nullptr;
	if (lua_rawlen(L, idx) != sizeof(lb_array)) return nullptr;
	lb_array *a = (lb_array *)lua_touserdata(L, idx);
	if (!a || a->magic != LB_ARRAY_MAGIC || !a->field) return nullptr;
	return a;
}

cptr lb_kind_name(lua_State *L, int idx)
{
	lb_ref *r = lb_to_ref(L, idx);
	if (r) return r->type->name;
	int t = lua_type(L, idx);
	if (t == LUA_TNONE) t = LUA_TNIL;
	return lua_typename(L, t);
}

s32b lb_tonum(lua_State *L, int idx)
{
	if (lua_isinteger(L, idx)) return (s32b)(u32b)(lua_Unsigned)lua_tointeger(L, idx);
	double d = lua_tonumber(L, idx);
	if (!std::isfinite(d)) return 0;
	d = std::fmod(std::trunc(d), 4294967296.0);
	if (d < 0) d += 4294967296.0;
	return (s32b)(u32b)d;
}

// Numbers in the game's memory, of any width and signedness.
static s32b lb_read_num(const void *p, int width, bool is_signed)
{
	switch (width) {
	case 1: return is_signed ? (s32b) * (const s8b *)p : (s32b) * (const byte *)p;
	case 2: return is_signed ? (s32b) * (const s16b *)p : (s32b) * (const u16b *)p;
	default: return *(const s32b *)p;
	}
}

static void lb_write_num(void *p, int width, s32b v)
{
	// Only the low bits the field holds are kept.
	switch (width) {
	case 1: *(byte *)p = (byte)(u32b)v; break;
	case 2: *(u16b *)p = (u16b)(u32b)v; break;
	default: *(s32b *)p = v; break;
	}
}

void lb_copy_text(char *dst, size_t size, cptr src, size_t len)
{
	if (!size) return;
	size_t n = 0;
	while (n < len && src[n]) {
		size_t w = (iskanji(src[n]) && n + 1 < len && src[n + 1]) ? 2 : 1;
		if (n + w > size - 1) break;
		n += w;
	}
	std::memmove(dst, src, n);
	dst[n] = '\0';
}

static size_t lb_stride(const lb_field *f)
{
	switch (f->kind) {
	case LB_NUM: return f->width;
	case LB_BOOL: return 1;
	case LB_TEXT: return f->width;
	case LB_STRING: return sizeof(char *);
	case LB_REC: return f->type ? f->type->size : 0;
	case LB_REC_PTR: return sizeof(void *);
	}
	return 0;
}

static bool lb_is_array(const lb_field *f)
{
	return f->len > 0 || f->count || f->indirect;
}

// The number of elements an array has now.
static s32b lb_length(const lb_field *f)
{
	s32b n = f->len;
	if (f->count) n = lb_read_num(f->count, f->count_width, f->count_signed);
	return MAX(n, 0);
}

static cptr lb_expected(const lb_field *f)
{
	switch (f->kind) {
	case LB_NUM:
	case LB_BOOL: return "number";
	case LB_TEXT:
	case LB_STRING: return "string";
	default: return f->type ? f->type->name : "userdata";
	}
}

[[noreturn]] static void lb_assign_error(lua_State *L, int vidx, cptr expected)
{
	lua_pushfstring(L, "%s\n     value is '%s'; '%s' expected.", LB_ERR_ASSIGN, lb_kind_name(L, vidx),
	    expected);
	lua_error(L);
	__builtin_unreachable();
}

void lb_push_num(lua_State *L, s32b v)
{
	lua_pushinteger(L, v);
}

void lb_push_bool(lua_State *L, bool v)
{
	lua_pushinteger(L, v ? 1 : 0);
}

void lb_push_str(lua_State *L, cptr s)
{
	if (s) lua_pushstring(L, s);
	else lua_pushnil(L);
}

// The metatable of a record type, made on first use.
static void lb_push_type_meta(lua_State *L, const lb_type *type, bool named = TRUE);

void lb_push_rec(lua_State *L, void *rec, const lb_type *type)
{
	if (!rec || !type) {
		lua_pushnil(L);
		return;
	}
	lb_ref *r = (lb_ref *)lua_newuserdatauv(L, sizeof(lb_ref), 0);
	r->magic = LB_REF_MAGIC;
	r->type = type;
	r->ptr = rec;
	r->table = nullptr;
	r->index = 0;
	lb_push_type_meta(L, type);
	lua_setmetatable(L, -2);
}

void lb_push_element(lua_State *L, const lb_field *table, s32b index)
{
	char *first = *(char **)table->addr;
	if (!first || index < 0 || index >= lb_length(table)) {
		lua_pushnil(L);
		return;
	}
	lb_push_rec(L, first + (size_t)index * lb_stride(table), table->type);
	lb_ref *r = (lb_ref *)lua_touserdata(L, -1);
	r->table = table;
	r->index = (size_t)index;
}

static void lb_push_array(lua_State *L, const lb_field *f, void *base)
{
	lb_array *a = (lb_array *)lua_newuserdatauv(L, sizeof(lb_array), 0);
	a->magic = LB_ARRAY_MAGIC;
	a->field = f;
	a->base = base;
	lua_rawgetp(L, LUA_REGISTRYINDEX, &lb_array_key);
	lua_setmetatable(L, -2);
}

// Pushes one value (not an array) that lives at p.
static void lb_push_value(lua_State *L, const lb_field *f, void *p)
{
	switch (f->kind) {
	case LB_NUM: lb_push_num(L, lb_read_num(p, f->width, f->is_signed)); break;
	case LB_BOOL: lb_push_bool(L, *(const byte *)p != 0); break;
	case LB_TEXT: {
		const char *s = (const char *)p;
		lua_pushlstring(L, s, strnlen(s, f->width));
		break;
	}
	case LB_STRING: lb_push_str(L, *(char **)p); break;
	case LB_REC: lb_push_rec(L, p, f->type); break;
	case LB_REC_PTR: lb_push_rec(L, *(void **)p, f->type); break;
	}
}

// Stores the value at vidx into one value at p, after checking its kind.
// Elements of number arrays take anything: what is not a number stores 0.
static void lb_store_value(lua_State *L, const lb_field *f, void *p, int vidx, bool element)
{
	switch (f->kind) {
	case LB_NUM:
	case LB_BOOL: {
		s32b v = 0;
		if (lua_type(L, vidx) == LUA_TNUMBER) v = lb_tonum(L, vidx);
		else if (!element) lb_assign_error(L, vidx, lb_expected(f));
		if (f->fits && !f->fits(v)) {
			lua_pushfstring(L, "'%s' out of range.", f->name);
			lua_error(L);
		}
		if (f->kind == LB_BOOL) *(bool *)p = ((u32b)v & 0xFF) != 0;
		else lb_write_num(p, f->width, v);
		break;
	}
	case LB_TEXT:
	case LB_STRING: {
		// A number is taken as its text, as scripts print counts.
		int t = lua_type(L, vidx);
		if (t != LUA_TSTRING && t != LUA_TNUMBER) lb_assign_error(L, vidx, "string");
		size_t len = 0;
		cptr s = lua_tolstring(L, vidx, &len);
		if (f->kind == LB_TEXT) {
			lb_copy_text((char *)p, f->width, s, len);
		} else {
			// The program keeps its own copy; the old text may be shared, so it stays.
			*(char **)p = string_make(s);
		}
		break;
	}
	case LB_REC:
	case LB_REC_PTR: {
		lb_ref *r = lb_to_ref(L, vidx);
		if (!r || r->type != f->type) lb_assign_error(L, vidx, lb_expected(f));
		if (f->kind == LB_REC) std::memmove(p, r->ptr, f->type->size);
		else *(void **)p = r->ptr;
		break;
	}
	}
}

// Pushes a field or variable whose first byte is at p.
static void lb_push_field(lua_State *L, const lb_field *f, void *p)
{
	if (lb_is_array(f)) lb_push_array(L, f, p);
	else lb_push_value(L, f, p);
}

static void lb_store_field(lua_State *L, const lb_field *f, void *p, int vidx)
{
	if (f->readonly) lb_readonly_error(L, f);
	// A whole array is never replaced by a script.
	if (lb_is_array(f)) lb_assign_error(L, vidx, lb_expected(f));
	lb_store_value(L, f, p, vidx, false);
}

// Array proxies.
static void *lb_element(lua_State *L, lb_array *a, int kidx)
{
	if (lua_type(L, kidx) != LUA_TNUMBER) lb_error(L, LB_ERR_INDEX_TYPE);
	// The index is checked whole, before any cut to 32 bits could wrap it
	// into the array.
	lua_Integer i = 0;
	if (lua_isinteger(L, kidx)) {
		i = lua_tointeger(L, kidx);
	} else {
		double d = std::trunc(lua_tonumber(L, kidx));
		if (!(d >= 1 && d <= 2147483647.0)) lb_error(L, LB_ERR_RANGE);
		i = (lua_Integer)d;
	}
	const lb_field *f = a->field;
	char *first = (char *)a->base;
	if (f->indirect) first = *(char **)a->base;
	if (i < 1 || i > lb_length(f) || !first) lb_error(L, LB_ERR_RANGE);
	return first + (size_t)(i - 1) * lb_stride(f);
}

static int lb_array_index(lua_State *L)
{
	lb_array *a = lb_to_array(L, 1);
	if (!a) lb_error(L, LB_ERR_SELF);
	void *p = lb_element(L, a, 2);
	const lb_field *f = a->field;
	if (f->kind == LB_REC && f->indirect && f->addr) {
		// A global table reached through a pointer may move as it grows.
		lb_push_element(L, f, (s32b)(((char *)p - *(char **)f->addr) / lb_stride(f)));
		return 1;
	}
	lb_push_value(L, f, p);
	return 1;
}

static int lb_array_newindex(lua_State *L)
{
	lb_array *a = lb_to_array(L, 1);
	if (!a) lb_error(L, LB_ERR_SELF);
	void *p = lb_element(L, a, 2);
	if (a->field->readonly) lb_readonly_error(L, a->field);
	lb_store_value(L, a->field, p, 3, true);
	return 0;
}

static int lb_array_len(lua_State *L)
{
	lb_array *a = lb_to_array(L, 1);
	if (!a) lb_error(L, LB_ERR_SELF);
	if (a->field->indirect && !*(void **)a->base) lua_pushinteger(L, 0);
	else lua_pushinteger(L, lb_length(a->field));
	return 1;
}

// Record references. Upvalue 1 is the type, upvalue 2 its table of field numbers.
static const lb_field *lb_find_field(lua_State *L, const lb_type *type, int kidx)
{
	if (lua_type(L, kidx) != LUA_TSTRING) return nullptr;
	lua_pushvalue(L, kidx);
	lua_rawget(L, lua_upvalueindex(2));
	int isnum = 0;
	lua_Integer n = lua_tointegerx(L, -1, &isnum);
	lua_pop(L, 1);
	if (!isnum || n < 0 || n >= type->nfields) return nullptr;
	return &type->fields[n];
}

static lb_ref *lb_self(lua_State *L)
{
	const lb_type *type = (const lb_type *)lua_touserdata(L, lua_upvalueindex(1));
	lb_ref *r = lb_to_ref(L, 1);
	if (!r || r->type != type) lb_error(L, LB_ERR_SELF);
	return r;
}

static int lb_rec_index(lua_State *L)
{
	lb_ref *r = lb_self(L);
	const lb_field *f = lb_find_field(L, r->type, 2);
	if (!f) {
		lua_pushnil(L);
		return 1;
	}
	lb_push_field(L, f, (char *)r->ptr + f->offset);
	return 1;
}

static int lb_rec_newindex(lua_State *L)
{
	lb_ref *r = lb_self(L);
	const lb_field *f = lb_find_field(L, r->type, 2);
	if (!f) {
		lua_pushfstring(L, "'%s' has no field '%s'.", r->type->name,
		    lua_type(L, 2) == LUA_TSTRING ? lua_tostring(L, 2) : "?");
		lua_error(L);
	}
	lb_store_field(L, f, (char *)r->ptr + f->offset, 3);
	return 0;
}

static int lb_rec_eq(lua_State *L)
{
	lb_ref *a = lb_to_ref(L, 1);
	lb_ref *b = lb_to_ref(L, 2);
	lua_pushboolean(L, a && b && a->type == b->type && a->ptr == b->ptr);
	return 1;
}

static int lb_rec_tostring(lua_State *L)
{
	lb_ref *r = lb_to_ref(L, 1);
	if (!r) lb_error(L, LB_ERR_SELF);
	lua_pushfstring(L, "%s: %p", r->type->name, r->ptr);
	return 1;
}

// The field numbers by name into the table at names.
static void lb_name_fields(lua_State *L, int names, const lb_type *type)
{
	for (int i = 0; i < type->nfields; i++) {
		lua_pushinteger(L, i);
		lua_setfield(L, names, type->fields[i].name);
	}
}

// With named FALSE the type's records show no field until the type is
// registered with its fields named (lb_register_type).
static void lb_push_type_meta(lua_State *L, const lb_type *type, bool named)
{
	if (lua_rawgetp(L, LUA_REGISTRYINDEX, type) == LUA_TTABLE) return;
	lua_pop(L, 1);

	lua_createtable(L, 0, 6);
	lua_createtable(L, 0, type->nfields);
	int names = lua_gettop(L);
	if (named) lb_name_fields(L, names, type);

	lua_pushlightuserdata(L, (void *)type);
	lua_pushvalue(L, names);
	lua_pushcclosure(L, lb_rec_index, 2);
	lua_setfield(L, -3, "__index");
	lua_pushlightuserdata(L, (void *)type);
	lua_pushvalue(L, names);
	lua_pushcclosure(L, lb_rec_newindex, 2);
	lua_setfield(L, -3, "__newindex");
	lua_pop(L, 1);

	lua_pushcfunction(L, lb_rec_eq);
	lua_setfield(L, -2, "__eq");
	lua_pushcfunction(L, lb_rec_tostring);
	lua_setfield(L, -2, "__tostring");
	// Scripts see the type name, never the metatable itself.
	lua_pushstring(L, type->name);
	lua_setfield(L, -2, "__metatable");

	lua_pushvalue(L, -1);
	lua_rawsetp(L, LUA_REGISTRYINDEX, type);
}

static void lb_register(lua_State *L, const lb_type *type, bool named)
{
	lb_push_type_meta(L, type, named);
	// A type registered before without its names gets them now, for every
	// record of it a script holds: its table of field numbers is the one
	// both the reading and the writing closure carry.
	if (named) {
		lua_getfield(L, -1, "__index");
		if (lua_getupvalue(L, -1, 2)) {
			lb_name_fields(L, lua_gettop(L), type);
			lua_pop(L, 1);
		}
		lua_pop(L, 1);
	}
	lua_pop(L, 1);
	// The type's name is a global too; it holds nothing scripts need.
	lua_pushglobaltable(L);
	if (lua_getfield(L, -1, type->name) == LUA_TNIL) {
		lua_pop(L, 1);
		lua_newtable(L);
		lua_setfield(L, -2, type->name);
	} else {
		lua_pop(L, 1);
	}
	lua_pop(L, 1);
}

void lb_register_type(lua_State *L, const lb_type *type)
{
	lb_register(L, type, TRUE);
}

void lb_register_type_unnamed(lua_State *L, const lb_type *type)
{
	lb_register(L, type, FALSE);
}

// Variables live behind the global table: reading or writing one of their
// names reaches the game's memory at once.
static const lb_field *lb_find_var(lua_State *L, int kidx)
{
	if (lua_type(L, kidx) != LUA_TSTRING) return nullptr;
	lua_pushvalue(L, kidx);
	lua_rawget(L, lua_upvalueindex(1));
	const lb_field *f = (const lb_field *)lua_touserdata(L, -1);
	lua_pop(L, 1);
	return f;
}

static int lb_global_index(lua_State *L)
{
	const lb_field *f = lb_find_var(L, 2);
	if (!f) {
		lua_pushnil(L);
		return 1;
	}
	lb_push_field(L, f, f->addr);
	return 1;
}

static int lb_global_newindex(lua_State *L)
{
	const lb_field *f = lb_find_var(L, 2);
	if (!f) {
		lua_rawset(L, 1);
		return 0;
	}
	lb_store_field(L, f, f->addr, 3);
	return 0;
}

void lb_open(lua_State *L)
{
	lua_createtable(L, 0, 4);
	lua_pushcfunction(L, lb_array_index);
	lua_setfield(L, -2, "__index");
	lua_pushcfunction(L, lb_array_newindex);
	lua_setfield(L, -2, "__newindex");
	lua_pushcfunction(L, lb_array_len);
	lua_setfield(L, -2, "__len");
	lua_pushstring(L, "array");
	lua_setfield(L, -2, "__metatable");
	lua_rawsetp(L, LUA_REGISTRYINDEX, &lb_array_key);

	lua_newtable(L);
	lua_pushvalue(L, -1);
	lua_rawsetp(L, LUA_REGISTRYINDEX, &lb_vars_key);
	int vars = lua_gettop(L);

	lua_pushglobaltable(L);
	lua_createtable(L, 0, 3);
	lua_pushvalue(L, vars);
	lua_pushcclosure(L, lb_global_index, 1);
	lua_setfield(L, -2, "__index");
	lua_pushvalue(L, vars);
	lua_pushcclosure(L, lb_global_newindex, 1);
	lua_setfield(L, -2, "__newindex");
	lua_pushboolean(L, 0);
	lua_setfield(L, -2, "__metatable");
	lua_setmetatable(L, -2);
	lua_pop(L, 2);
}

void lb_register_functions(lua_State *L, const lb_func *funcs, int n)
{
	lua_pushglobaltable(L);
	for (int i = 0; i < n; i++) {
		lua_pushcfunction(L, funcs[i].fn);
		lua_setfield(L, -2, funcs[i].name);
	}
	lua_pop(L, 1);
}

void lb_register_constants(lua_State *L, const lb_const *consts, int n)
{
	lua_pushglobaltable(L);
	for (int i = 0; i < n; i++) {
		lua_pushinteger(L, consts[i].value);
		lua_setfield(L, -2, consts[i].name);
	}
	lua_pop(L, 1);
}

void lb_register_variables(lua_State *L, const lb_field *vars, int n)
{
	lua_rawgetp(L, LUA_REGISTRYINDEX, &lb_vars_key);
	lua_pushglobaltable(L);
	for (int i = 0; i < n; i++) {
		lua_pushlightuserdata(L, (void *)&vars[i]);
		lua_setfield(L, -3, vars[i].name);
		// A plain global of the same name would hide the variable.
		lua_pushstring(L, vars[i].name);
		lua_pushnil(L);
		lua_rawset(L, -3);
	}
	lua_pop(L, 2);
}

// Function arguments.
static cptr lb_arg_expected(const lb_arg &a)
{
	switch (a.kind) {
	case LB_ARG_STR: return "string";
	case LB_ARG_REC:
	case LB_ARG_RECORD: return a.type ? a.type->name : "userdata";
	default: return "number";
	}
}

// The position of the first argument that does not fit (0 when all fit).
static int lb_first_misfit(lua_State *L, std::initializer_list<lb_arg> args)
{
	int top = lua_gettop(L);
	int i = 0;
	for (const lb_arg &a : args) {
		int idx = ++i;
		int t = lua_type(L, idx);
		switch (a.kind) {
		case LB_ARG_NUM:
			if (t != LUA_TNUMBER) return idx;
			break;
		case LB_ARG_STR:
			if (t != LUA_TSTRING && t != LUA_TNUMBER && t != LUA_TNIL && t != LUA_TNONE) return idx;
			break;
		case LB_ARG_REC: {
			if (t == LUA_TNIL || t == LUA_TNONE) break;
			lb_ref *r = lb_to_ref(L, idx);
			if (!r || r->type != a.type) return idx;
			break;
		}
		case LB_ARG_RECORD: {
			lb_ref *r = lb_to_ref(L, idx);
			if (!r || r->type != a.type || !r->ptr) return idx;
			break;
		}
		case LB_ARG_OPT:
			if (t != LUA_TNONE && t != LUA_TNUMBER) return idx;
			break;
		}
	}
	if (top > i) return i + 1;
	return 0;
}

bool lb_args_fit(lua_State *L, std::initializer_list<lb_arg> args)
{
	if (lb_describing) return false;
	return lb_first_misfit(L, args) == 0;
}

int lb_check_args(lua_State *L, cptr fname, std::initializer_list<lb_arg> args)
{
	if (lb_describing) lb_describe_args(L, args);
	int bad = lb_first_misfit(L, args);
	if (bad) {
		cptr expected = "no value";
		if (bad <= (int)args.size()) expected = lb_arg_expected(args.begin()[bad - 1]);
		lua_pushfstring(L, "error in function '%s'.\n     argument #%d is '%s'; '%s' expected.", fname, bad,
		    lb_kind_name(L, bad), expected);
		lua_error(L);
	}
	return lua_gettop(L);
}

void lb_arg_range_error(lua_State *L, cptr fname, int arg)
{
	lua_pushfstring(L, "error in function '%s'.\n     argument #%d is out of range.", fname, arg);
	lua_error(L);
	__builtin_unreachable();
}

s32b lb_get_num(lua_State *L, int idx)
{
	return lb_tonum(L, idx);
}

s32b lb_get_opt(lua_State *L, int idx, s32b def)
{
	if (lua_type(L, idx) == LUA_TNONE) return def;
	return lb_tonum(L, idx);
}

cptr lb_get_str(lua_State *L, int idx)
{
	int t = lua_type(L, idx);
	if (t != LUA_TSTRING && t != LUA_TNUMBER) return nullptr;
	return lua_tostring(L, idx);
}

void *lb_get_rec(lua_State *L, int idx, const lb_type *type)
{
	lb_ref *r = lb_to_ref(L, idx);
	if (!r || r->type != type) return nullptr;
	return r->ptr;
}

size_t lb_get_buffer(lua_State *L, int idx, s32b size, char *buf, size_t bufsize)
{
	if (!bufsize) return 0;
	buf[0] = '\0';
	size_t len = 0;
	cptr s = nullptr;
	if (lua_type(L, idx) == LUA_TSTRING) s = lua_tolstring(L, idx, &len);
	if (!s || size <= 0) return 0;
	size_t room = MIN((size_t)size, len + 1);
	room = MIN(room, bufsize);
	lb_copy_text(buf, room, s, len);
	return room;
}
