// A script run by the script host, with the game's packages open. A script
// that runs too long is stopped after a bounded number of instructions.
#include "fuzz_support.h"

#include <lauxlib.h>
#include <lua.h>

#include "script/script.h"

static void too_long(lua_State *l, lua_Debug *)
{
	luaL_error(l, "too long");
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
	fuzz_start();
	// No fuzzed script reaches the terminal or the file system, or ends the
	// program.
	static bool closed = false;
	if (!closed) {
		for (cptr name : { "io", "os", "dofile", "loadfile", "require", "print", "quit" }) {
			lua_pushnil(L);
			lua_setglobal(L, name);
		}
		closed = true;
	}
	std::string text = fuzz_text(data, size);
	lua_sethook(L, too_long, LUA_MASKCOUNT, 200000);
	(void)exec_lua(text.c_str());
	lua_sethook(L, nullptr, 0, 0);
	lua_settop(L, 0);
	return 0;
}
