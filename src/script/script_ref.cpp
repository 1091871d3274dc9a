// The reference of the scripts' interface: each package is opened alone in a
// fresh interpreter and what it registered is read back and listed.
#include "script/script_ref.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include "script/packages.h"

// Builds one text that lists the record types, variables, functions and constants scripts can use.
// script_reference goes through the package table and ref_package appends a section for each,
// sharing a map of the types already listed. Argument lists come from the bindings themselves:
// ref_args calls one with lb_describing set, lb_describe_args raises the list as a Lua error, and
// the caught message is the text. The flag is global, so it must be false again before any binding
// is called for real work.
bool lb_describing = false;

// The packages in the order the host opens them.
const script_package script_ref_packages[] = {
	{ "player", tolua_player_open },
	{ "util", tolua_util_open },
	{ "z_pack", tolua_z_pack_open },
	{ "object", tolua_object_open },
	{ "monster", tolua_monster_open },
	{ "spells", tolua_spells_open },
	{ "quest", tolua_quest_open },
	{ "jp", tolua_jp_open },
};
// init_lua in script.cpp opens the packages by its own list of calls, so a new package has to be
// added there as well as in the table.
const int script_ref_package_count = (int)N_ELEMENTS(script_ref_packages);

// Leaves by lua_error and does not return. A number and a string give "(num, str)", no arguments
// give "()". Keep objects with destructors out of here: a Lua built as C leaves by longjmp, which
// would skip them.
void lb_describe_args(lua_State *L, std::initializer_list<lb_arg> args)
{
	luaL_Buffer b;
	luaL_buffinit(L, &b);
	luaL_addchar(&b, '(');
	bool first = true;
	for (const lb_arg &a : args) {
		if (!first) luaL_addstring(&b, ", ");
		first = false;
		switch (a.kind) {
		case LB_ARG_NUM: luaL_addstring(&b, "num"); break;
		case LB_ARG_STR: luaL_addstring(&b, "str"); break;
		case LB_ARG_OPT: luaL_addstring(&b, "[num]"); break;
		case LB_ARG_REC:
			luaL_addstring(&b, a.type ? a.type->name : "?");
			// The question mark tells this kind apart from LB_ARG_RECORD, which prints the bare
			// type name.
			luaL_addchar(&b, '?');
			break;
		case LB_ARG_RECORD: luaL_addstring(&b, a.type ? a.type->name : "?"); break;
		}
	}
	luaL_addchar(&b, ')');
	luaL_pushresult(&b);
	lua_error(L);
	// lua_error is declared to return int, so the compiler has to be told that control ends here.
	__builtin_unreachable();
}

static std::string ref_width(const lb_field *f)
{
	switch (f->kind) {
	case LB_NUM:
		if (f->width == 1) return f->is_signed ? "s8" : "byte";
		if (f->width == 2) return f->is_signed ? "s16" : "u16";
		// Any width other than 1 or 2 is shown as "32", signed or not.
		return "32";
	case LB_BOOL: return "truth (byte)";
	case LB_TEXT: return "text[" + std::to_string(f->width) + "]";
	case LB_STRING: return "string";
	case LB_REC: return f->type ? f->type->name : "?";
	case LB_REC_PTR: return std::string("reference to ") + (f->type ? f->type->name : "?");
	}
	return "?";
}

static std::string ref_field(const lb_field *f)
{
	std::string s = ref_width(f);
	// A fixed length without a count is printed: "s16" with len 6 becomes "s16 [6]". With a count
	// the length is left out and the text is "array of s16".
	if (f->len > 0 && !f->count) s += " [" + std::to_string(f->len) + "]";
	else if (f->count || f->indirect) s = "array of " + s;
	if (f->fits) s += ", index";
	if (f->readonly) s += ", read-only";
	return s;
}

static void ref_line(std::string &out, cptr indent, const std::string &name, const std::string &what)
{
	std::string line = indent + name;
	if (!what.empty()) {
		// One blank is added before the padding, so a name that already fills the 28 columns still
		// stands apart from its description.
		line += ' ';
		while (line.size() < 28) line += ' ';
		line += what;
	}
	out += line + "\n";
}

// The argument list of the function on top of the stack, as its binding
// checks it; the binding is stopped before it reaches the game.
static std::string ref_args(lua_State *S)
{
	// The call takes the function off the stack and the message is popped below, so the stack ends
	// one lower than it began. A binding that returns normally gives "(?)".
	lb_describing = true;
	int status = lua_pcall(S, 0, 0, 0);
	lb_describing = false;
	std::string s = "(?)";
	// Copied into a std::string before the pop, after which Lua may free the message.
	if (status != LUA_OK && lua_type(S, -1) == LUA_TSTRING) s = lua_tostring(S, -1);
	if (status != LUA_OK) lua_pop(S, 1);
	return s;
}

// A record type is listed with its fields under the first package that
// registers it; `shown` maps its name to that package.
static void ref_package(std::string &out, const script_package &pkg, std::map<std::string, cptr> &shown)
{
	lua_State *S = luaL_newstate();
	if (!S) return;
	lb_open(S);
	pkg.open(S);

	// Each type with whether the package lets scripts see its fields (its
	// table of field numbers is empty when not).
	std::map<std::string, std::pair<const lb_type *, bool>> types;
	// lua_next needs the previous key on top again at each round, so every path through the body
	// must leave just the key and value for the final pop.
	lua_pushnil(S);
	while (lua_next(S, LUA_REGISTRYINDEX)) {
		// A type's entry is recognised by its shape: the key is the address of its lb_type and the
		// value a metatable with an "__eq" function. Other registry entries are passed over.
		if (lua_type(S, -2) == LUA_TLIGHTUSERDATA && lua_type(S, -1) == LUA_TTABLE) {
			lua_getfield(S, -1, "__eq");
			bool is_type = lua_type(S, -1) == LUA_TFUNCTION;
			lua_pop(S, 1);
			if (is_type) {
				const lb_type *t = (const lb_type *)lua_touserdata(S, -2);
				bool named = false;
				lua_getfield(S, -1, "__index");
				// The second upvalue of "__index" is the table of field numbers; finding a single
				// pair in it is enough to call the type named.
				if (lua_getupvalue(S, -1, 2)) {
					lua_pushnil(S);
					if (lua_next(S, -2)) {
						named = true;
						lua_pop(S, 2);
					}
					lua_pop(S, 1);
				}
				lua_pop(S, 1);
				types[t->name] = { t, named };
			}
		}
		lua_pop(S, 1);
	}

	std::map<std::string, const lb_field *> vars;
	lua_pushglobaltable(S);
	// Variables are not plain globals: the first upvalue of the global metatable's "__index" maps
	// their names to descriptors. The global table itself stays on the stack for the walk further
	// down.
	if (lua_getmetatable(S, -1)) {
		lua_getfield(S, -1, "__index");
		if (lua_getupvalue(S, -1, 1)) {
			lua_pushnil(S);
			while (lua_next(S, -2)) {
				if (lua_type(S, -2) == LUA_TSTRING)
					vars[lua_tostring(S, -2)] = (const lb_field *)lua_touserdata(S, -1);
				lua_pop(S, 1);
			}
			lua_pop(S, 1);
		}
		lua_pop(S, 2);
	}

	std::map<std::string, std::string> funcs;
	std::map<std::string, lua_Integer> consts;
	lua_pushnil(S);
	while (lua_next(S, -2)) {
		// Tested before lua_tostring, which would turn a number key into a string in place and
		// upset lua_next.
		if (lua_type(S, -2) == LUA_TSTRING) {
			std::string name = lua_tostring(S, -2);
			if (lua_type(S, -1) == LUA_TFUNCTION) {
				// ref_args uses up the function it is given, so it gets a copy and the original
				// remains for the pop below.
				lua_pushvalue(S, -1);
				funcs[name] = ref_args(S);
			} else if (lua_isinteger(S, -1)) {
				consts[name] = lua_tointeger(S, -1);
			}
		}
		lua_pop(S, 1);
	}
	// The maps own their names and argument texts, but the type and field pointers are still
	// followed below, so descriptors must live outside the interpreter.
	lua_close(S);

	out += "\n== Package " + std::string(pkg.name) + " ==\n";
	if (!types.empty()) out += "\nRecord types\n";
	for (auto &[name, kind] : types) {
		auto [t, named] = kind;
		auto seen = shown.find(name);
		if (seen != shown.end()) {
			ref_line(out, "  ", name, std::string("(listed under package ") + seen->second + ")");
			continue;
		}
		shown[name] = pkg.name;
		// A type whose fields are hidden counts as having none, whatever its nfields says, and is
		// listed as a handle.
		int fields = named ? t->nfields : 0;
		ref_line(out, "  ", name, fields ? "" : "(a handle without fields)");
		for (int i = 0; i < fields; i++) ref_line(out, "    ", t->fields[i].name, ref_field(&t->fields[i]));
	}
	if (!vars.empty()) out += "\nVariables\n";
	for (auto &[name, f] : vars) ref_line(out, "  ", name, ref_field(f));
	if (!funcs.empty()) out += "\nFunctions\n";
	for (auto &[name, args] : funcs) out += "  " + name + args + "\n";
	if (!consts.empty()) out += "\nConstants\n";
	for (auto &[name, v] : consts) ref_line(out, "  ", name, std::to_string(v));
}

std::string script_reference()
{
	std::string out = SCRIPT_REF_MARK "\n";
	// Kept across all packages, so the table's order decides where a shared type is listed in
	// full.
	std::map<std::string, cptr> shown;
	for (int i = 0; i < script_ref_package_count; i++) ref_package(out, script_ref_packages[i], shown);
	return out;
}
