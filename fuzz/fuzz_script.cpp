// A script run by the script host, with the game's packages open. A script
// that runs too long is stopped after a bounded number of instructions, and
// one that waits for more keys than a player would type is stopped too: no
// one types them here.
#include "fuzz_support.h"

#include <lauxlib.h>
#include <lua.h>

#include "core/util.h"
#include "platform/headless/main-hdl.h"
#include "script/script.h"

// The routines that wait for a key, and how many waits an input may ask for.
static const char fuzz_key_guard[] = R"(
	local asked = 0
	function fuzz_keys_reset() asked = 0 end
	for _, n in ipairs({ "inkey", "get_com", "get_check", "get_string", "askfor_aux", "get_quantity" }) do
		local f = _G[n]
		_G[n] = function(...)
			asked = asked + 1
			if asked > 500 then error("too many keys") end
			return f(...)
		end
	end
)";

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
		(void)exec_lua(fuzz_key_guard);
		closed = true;
	}
	// One key read here ends the run of waits the last input left.
	hdl_feed("\033");
	(void)inkey();
	(void)exec_lua("fuzz_keys_reset()");
	std::string text = fuzz_text(data, size);
	// The host's own bound of instructions, made short for the fuzzer.
	script_instruction_max = 200000;
	(void)exec_lua(text.c_str());
	lua_settop(L, 0);
	return 0;
}
