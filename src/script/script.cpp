// The script host: one Lua interpreter for the whole run.
#include "script/script.h"

#include <cstring>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>
}

#include "core/japanese.h"
#include "core/z-file.h"
#include "data/paths.h"
#include "script/lua_bind.h"
#include "script/packages.h"
#include "script/script_msg.h"

lua_State *L;

// The error sink prints each line of a report through a buffer of this size.
#define SCRIPT_LINE_BUF 208

// At most this many active functions are listed in a traceback.
#define SCRIPT_TRACE_MAX 20

static void script_print_line(cptr line)
{
	cmsg_format(TERM_VIOLET, "LUA: %s", line);
}

void vosk_errormessage(cptr text)
{
	char buf[SCRIPT_LINE_BUF];
	size_t n = 0;
	if (!text) text = "";
	for (cptr p = text; *p; p++) {
		if (*p == '\n') {
			buf[n] = '\0';
			script_print_line(buf);
			n = 0;
			continue;
		}
		// A line longer than the buffer goes out in pieces, never splitting
		// a double-byte character.
		size_t w = (iskanji(*p) && p[1] && p[1] != '\n') ? 2 : 1;
		if (n + w > SCRIPT_LINE_BUF - 1) {
			buf[n] = '\0';
			script_print_line(buf);
			n = 0;
		}
		buf[n++] = *p;
		if (w == 2) buf[n++] = *++p;
	}
	buf[n] = '\0';
	script_print_line(buf);
}

// The global name of the function on top of the stack, or none. A function
// the program called (a hook handler) has no name of its own in a traceback.
static cptr script_global_name(lua_State *L)
{
	int fn = lua_gettop(L);
	cptr found = nullptr;
	lua_pushglobaltable(L);
	lua_pushnil(L);
	while (lua_next(L, -2)) {
		if (lua_type(L, -2) == LUA_TSTRING && lua_rawequal(L, -1, fn)) {
			found = lua_tostring(L, -2);
			lua_pop(L, 2);
			break;
		}
		lua_pop(L, 1);
	}
	// The name stays alive as a key of the global table.
	lua_settop(L, fn);
	return found;
}

// The message handler of every protected call: turns an error into the
// report the sink prints, "error: " and the message, then the active
// functions when a script function is among them.
static int script_msgh(lua_State *L)
{
	cptr msg = lua_tostring(L, 1);
	if (!msg) {
		if (luaL_callmeta(L, 1, "__tostring") && lua_type(L, -1) == LUA_TSTRING) msg = lua_tostring(L, -1);
		else msg = lua_pushfstring(L, "(error object is a %s value)", luaL_typename(L, 1));
	}

	luaL_Buffer b;
	luaL_buffinit(L, &b);
	luaL_addstring(&b, "error: ");
	luaL_addstring(&b, msg);
	luaL_addchar(&b, '\n');

	// Only the levels the report lists are looked at: each lua_getstack walks
	// the stack from its top, so visiting every level of a deep recursion
	// would cost the square of its depth.
	lua_Debug ar;
	bool script_active = false;
	for (int level = 1; level <= SCRIPT_TRACE_MAX && lua_getstack(L, level, &ar); level++) {
		lua_getinfo(L, "S", &ar);
		if (ar.what && std::strcmp(ar.what, "C")) script_active = true;
	}
	if (script_active) {
		luaL_addstring(&b, "stack traceback:\n");
		int level = 1;
		for (; lua_getstack(L, level, &ar) && level <= SCRIPT_TRACE_MAX; level++) {
			lua_getinfo(L, "Slnf", &ar);
			cptr name = ar.name;
			if (!name) name = script_global_name(L);
			if (!name) name = (ar.what && !std::strcmp(ar.what, "main")) ? "main chunk" : "?";
			// The buffer wants its own stack place just below each value it takes.
			lua_pop(L, 1);
			if (ar.currentline > 0) {
				lua_pushfstring(L, "   %s:%d: in function '%s'\n", ar.short_src, ar.currentline, name);
			} else {
				lua_pushfstring(L, "   %s: in function '%s'\n", ar.short_src, name);
			}
			luaL_addvalue(&b);
		}
		if (lua_getstack(L, level, &ar)) luaL_addstring(&b, "   ...\n");
	}
	luaL_pushresult(&b);
	return 1;
}

// Hands the report on top of the stack to the global "_ALERT" (the sink,
// unless a script put its own there) and pops it.
static void script_report(lua_State *L)
{
	int report = lua_gettop(L);
	if (lua_getglobal(L, "_ALERT") == LUA_TFUNCTION) {
		lua_pushvalue(L, report);
		if (lua_pcall(L, 1, 0, 0) != LUA_OK) {
			lua_pop(L, 1);
			vosk_errormessage(lua_tostring(L, report));
		}
	} else {
		lua_pop(L, 1);
		vosk_errormessage(lua_tostring(L, report));
	}
	lua_settop(L, report - 1);
}

// Reports a chunk that did not load (its message is on top of the stack).
static void script_report_load(lua_State *L)
{
	cptr msg = lua_tostring(L, -1);
	lua_pushfstring(L, "error: %s\n", msg ? msg : "?");
	lua_remove(L, -2);
	script_report(L);
}

long script_instruction_max = SCRIPT_INSTRUCTION_MAX;

// The instructions the outermost call into the scripts may still run, and
// how many calls into them are under way.
static long script_instructions_left;
static int script_calls;

// The count hook runs every SCRIPT_HOOK_STEP instructions.
#define SCRIPT_HOOK_STEP 1000

static void script_count_hook(lua_State *L, lua_Debug *);

// Counts in steps while instructions are left, and once they are spent
// raises at every instruction: a script that catches the error is stopped
// at its next instruction outside the catching call.
static void script_arm_hook(lua_State *L)
{
	lua_sethook(L, script_count_hook, LUA_MASKCOUNT, script_instructions_left > 0 ? SCRIPT_HOOK_STEP : 1);
}

static void script_count_hook(lua_State *L, lua_Debug *)
{
	if (script_instructions_left > 0) {
		script_instructions_left -= SCRIPT_HOOK_STEP;
		if (script_instructions_left > 0) return;
		script_arm_hook(L);
	}
	// In a hook, level 0 is the script function that was running: the error
	// names its file and line.
	luaL_where(L, 0);
	lua_pushfstring(L, "the script ran past %d instructions.", (int)script_instruction_max);
	lua_concat(L, 2);
	lua_error(L);
}

// Calls the function below the nargs arguments on top of the stack; an error
// is reported and leaves nothing on the stack. The outermost call gets the
// whole bound of instructions; calls made from inside it share what is left.
static int script_pcall(lua_State *L, int nargs, int nres)
{
	if (script_calls++ == 0) {
		script_instructions_left = script_instruction_max;
		script_arm_hook(L);
	}
	int func = lua_gettop(L) - nargs;
	lua_pushcfunction(L, script_msgh);
	lua_insert(L, func);
	int status = lua_pcall(L, nargs, nres, func);
	lua_remove(L, func);
	if (status != LUA_OK) {
		// The report has a bound of its own (_ALERT may be a script), and
		// the call it interrupted goes on with what it had left.
		long left = script_instructions_left;
		script_instructions_left = script_instruction_max;
		script_arm_hook(L);
		script_report(L);
		script_instructions_left = left;
		script_arm_hook(L);
	}
	if (--script_calls == 0) lua_sethook(L, nullptr, 0, 0);
	return status;
}

// Loading is for text only: a precompiled chunk could break the
// interpreter's own memory safety. Calls the library's loader (the upvalue)
// with its mode argument, at position mode, made "t"; one argument follows it.
static int script_text_only(lua_State *L, int mode)
{
	lua_settop(L, MAX(lua_gettop(L), mode + 1));
	lua_pushliteral(L, "t");
	lua_replace(L, mode);
	lua_pushvalue(L, lua_upvalueindex(1));
	lua_insert(L, 1);
	lua_call(L, mode + 1, LUA_MULTRET);
	return lua_gettop(L);
}

static int script_load(lua_State *L)
{
	return script_text_only(L, 3);
}

static int script_loadfile(lua_State *L)
{
	return script_text_only(L, 2);
}

static int script_dofile(lua_State *L)
{
	// Unlike the library's own, this one never reads the terminal.
	cptr name = luaL_checkstring(L, 1);
	lua_settop(L, 1);
	if (luaL_loadfilex(L, name, "t") != LUA_OK) return lua_error(L);
	lua_call(L, 0, LUA_MULTRET);
	return lua_gettop(L) - 1;
}

static void script_wrap_loader(lua_State *L, cptr name, lua_CFunction fn)
{
	lua_pushglobaltable(L);
	lua_getfield(L, -1, name);
	lua_pushcclosure(L, fn, 1);
	lua_setfield(L, -2, name);
	lua_pop(L, 1);
}

// Removes one routine of a library table.
static void script_remove(lua_State *L, cptr lib, cptr name)
{
	lua_pushglobaltable(L);
	if (lua_getfield(L, -1, lib) == LUA_TTABLE) {
		lua_pushnil(L);
		lua_setfield(L, -2, name);
	}
	lua_pop(L, 2);
}

// Replaces a library table by one that holds only the routine name.
static void script_keep_only(lua_State *L, cptr lib, cptr name)
{
	lua_pushglobaltable(L);
	lua_createtable(L, 0, 1);
	if (lua_getfield(L, -2, lib) == LUA_TTABLE) lua_getfield(L, -1, name);
	else lua_pushnil(L);
	lua_setfield(L, -3, name);
	lua_pop(L, 1);
	lua_setfield(L, -2, lib);
	lua_pop(L, 1);
}

static int script_alert(lua_State *L)
{
	cptr s = lua_tostring(L, 1);
	vosk_errormessage(s ? s : "");
	return 0;
}

int vosk_dofile(cptr name)
{
	if (!L || !name) return 0;
	int top = lua_gettop(L);
	char path[1024];
	path_build(path, sizeof(path), DURNVEL_DIR_SCPT ? DURNVEL_DIR_SCPT : "", name);

	int status = luaL_loadfilex(L, path, "t");
	if (status == LUA_ERRFILE) {
		// A script that is not there is simply not run.
		lua_settop(L, top);
		return 0;
	}
	if (status != LUA_OK) script_report_load(L);
	else script_pcall(L, 0, LUA_MULTRET);
	lua_settop(L, top);
	return 0;
}

int exec_lua(cptr text)
{
	if (!L || !text) return 0;
	int top = lua_gettop(L);
	if (luaL_loadbufferx(L, text, std::strlen(text), text, "t") != LUA_OK) script_report_load(L);
	else script_pcall(L, 0, LUA_MULTRET);
	lua_settop(L, top);
	return 0;
}

int init_lua()
{
	// A second start-up begins with a fresh interpreter.
	if (L) lua_close(L);
	script_calls = 0;
	L = luaL_newstate();
	if (!L) return 0;

	static const luaL_Reg libs[] = {
		{ LUA_GNAME, luaopen_base },
		{ LUA_STRLIBNAME, luaopen_string },
		{ LUA_IOLIBNAME, luaopen_io },
		{ LUA_TABLIBNAME, luaopen_table },
		{ LUA_OSLIBNAME, luaopen_os },
		{ LUA_DBLIBNAME, luaopen_debug },
	};
	for (const luaL_Reg &lib : libs) {
		luaL_requiref(L, lib.name, lib.func, 1);
		lua_pop(L, 1);
	}

	// Of the debug library scripts keep only the traceback: the rest reaches
	// the registry, metatables and upvalues, where the bindings keep the
	// descriptors that point into the game's memory.
	script_keep_only(L, LUA_DBLIBNAME, "traceback");

	// Scripts neither end the program nor run commands of the system.
	script_remove(L, LUA_OSLIBNAME, "exit");
	script_remove(L, LUA_OSLIBNAME, "execute");
	script_remove(L, LUA_IOLIBNAME, "popen");
	script_wrap_loader(L, "load", script_load);
	script_wrap_loader(L, "loadfile", script_loadfile);
	lua_register(L, "dofile", script_dofile);

	lb_open(L);
	lua_register(L, "_ALERT", script_alert);

	tolua_player_open(L);
	tolua_util_open(L);
	tolua_z_pack_open(L);
	tolua_object_open(L);
	tolua_monster_open(L);
	tolua_spells_open(L);
	tolua_quest_open(L);
	tolua_jp_open(L);

	vosk_dofile("init.lua");
	return 0;
}

bool script_call_hook(cptr fn, cptr fmt, const hook_cell *args, int nargs, cptr ret)
{
	if (!L || !fn) return false;
	int nret = ret ? MIN((int)std::strlen(ret), MAX_HOOK_RETURN) : 0;
	if (!lua_checkstack(L, nargs + nret + 8)) return false;

	int top = lua_gettop(L);
	lua_getglobal(L, fn);
	int pushed = 0;
	for (cptr p = fmt; p && *p && pushed < nargs; p++) {
		hook_cell c = args[pushed];
		switch (*p) {
		case 'd':
		case 'l': lb_push_num(L, (s32b)c); break;
		case 's': lb_push_str(L, (cptr)c); break;
		case 'O': lb_push_rec(L, (void *)c, &lbt_object_type); break;
		default: continue;
		}
		pushed++;
	}

	if (script_pcall(L, pushed, 1 + nret) != LUA_OK) {
		lua_settop(L, top);
		return false;
	}

	// Results count from the height noted before the call, so a handler run
	// from inside another script call reads its own.
	bool answer = lua_type(L, top + 1) == LUA_TNUMBER && lb_tonum(L, top + 1) != 0;
	for (int j = 0; j < nret; j++) {
		int idx = top + 2 + j;
		process_hooks_return[j] = 0;
		switch (ret[j]) {
		case 'd':
		case 'l':
			if (lua_type(L, idx) == LUA_TNUMBER) process_hooks_return[j] = (hook_cell)lb_tonum(L, idx);
			break;
		case 's':
			if (lua_type(L, idx) == LUA_TSTRING) {
				size_t len = 0;
				cptr s = lua_tolstring(L, idx, &len);
				hook_return_text(j, s, len);
			}
			break;
		default: break;
		}
	}
	lua_settop(L, top);
	return answer;
}

bool script_call_text(cptr fn, s32b arg, char *buf, size_t size)
{
	if (!size) return false;
	buf[0] = '\0';
	if (!L || !fn || !lua_checkstack(L, 8)) return false;
	int top = lua_gettop(L);
	lua_getglobal(L, fn);
	lb_push_num(L, arg);
	bool got = false;
	if (script_pcall(L, 1, 1) == LUA_OK && lua_type(L, top + 1) == LUA_TSTRING) {
		size_t len = 0;
		cptr s = lua_tolstring(L, top + 1, &len);
		lb_copy_text(buf, size, s, len);
		got = true;
	}
	lua_settop(L, top);
	return got;
}

s32b intMod(s32b a, s32b b)
{
	// No divisor, no remainder; and the one quotient that overflows has none.
	if (b == 0 || b == -1) return 0;
	return a % b;
}

s32b intAnd(s32b a, s32b b) { return a & b; }
s32b intOr(s32b a, s32b b) { return a | b; }
s32b intXor(s32b a, s32b b) { return a ^ b; }

s32b intShiftl(s32b a, s32b n)
{
	return (s32b)((u32b)a << (n & 31));
}

s32b intShiftr(s32b a, s32b n)
{
	return a >> (n & 31);
}

s32b intBitNot(s32b a) { return ~a; }
