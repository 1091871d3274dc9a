/*
 * Drives the Lua interpreter and the hook dispatcher from C++, passing chunks of script text in
 * and checking what comes back. A test reads an answer as the text of the script global `result`,
 * and reads errors from the script table `reports`, which grows until it is reset. The hook tests
 * first define handlers in Lua, then register them by name, then fire the event from C++ and look
 * at `process_hooks_return`. Many cases end with `lua_gettop(L)` at 0, because a value left behind
 * by one call would shift the stack for the next.
 */
#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <cstring>
#include <ctime>
#include <string>

#include "script/lua_bind.h"
#include "script/packages.h"
#include "script_fixture.h"

namespace {

using Host = ScriptTest;

TEST_F(Host, StartUpRunsInitScript)
{
	// 6 is binary 110, so flag 2 is set and gives "1", while flag 1 is clear and gives "0".
	EXPECT_EQ(run("result = has_flag(6, 2)"), "1");
	EXPECT_EQ(run("result = has_flag(6, 1)"), "0");
	EXPECT_EQ(lua_gettop(L), 0);
	EXPECT_TRUE(reports().empty());
}

TEST_F(Host, MissingStartUpScriptIsSkipped)
{
	// With a wrong library path `has_flag` is nil but `TRUE` is still 1: the first comes from the
	// start-up script, the second is registered without it.
	init_file_paths("./no-such-library/");
	init_lua();
	// The path is global, so it is put back before the first ASSERT, which would leave the test at
	// once on failure.
	init_file_paths("./lib/");
	ASSERT_NE(L, nullptr);
	EXPECT_EQ(lua_gettop(L), 0);
	EXPECT_EQ(run("result = has_flag"), "nil");
	EXPECT_EQ(run("result = TRUE"), "1");
	EXPECT_EQ(vosk_dofile("no-such-file.lua"), 0);
	EXPECT_EQ(lua_gettop(L), 0);
}

TEST_F(Host, LibrariesOpenAndClosed)
{
	const char *present[] = { "string", "io", "table", "os", "debug", "print", "pairs", "io.open",
		"os.time", "string.format", "table.insert", "debug.traceback" };
	for (const char *name : present) {
		// `type` gives a text even for nil, so the comparison yields a plain true or false
		// whatever kind the library member is.
		EXPECT_EQ(run(std::string("result = type(") + name + ") ~= 'nil'"), "true") << name;
	}
	const char *absent[] = { "math", "package", "coroutine", "utf8", "require",
		"os.exit", "os.execute", "io.popen" };
	for (const char *name : absent) {
		// `os` and `io` themselves exist, so a missing member such as `os.exit` reads as nil
		// instead of raising an index error.
		EXPECT_EQ(run(std::string("result = ") + name), "nil") << name;
	}
	EXPECT_TRUE(reports().empty());
}

TEST_F(Host, OnlyTextChunksLoad)
{
	// load with an explicit binary mode still refuses a precompiled chunk.
	EXPECT_EQ(run("local f, e = load(string.dump(function() return 1 end), 'x', 'b') result = f"), "nil");
	EXPECT_EQ(run("result = load('return 7')()"), "7");

	// mkstemp writes the real name over the X characters, so this must be a writable array and not
	// a pointer to a literal.
	char path[] = "/tmp/durnvel_chunkXXXXXX";
	int fd = mkstemp(path);
	ASSERT_GE(fd, 0);
	close(fd);
	std::string dump = "local f = io.open('" + std::string(path) +
	    "', 'wb') f:write(string.dump(function() return 1 end)) f:close()";
	exec_lua(dump.c_str());
	// loadfile returns nil and a message instead of raising, and the assignment keeps only the
	// first value.
	EXPECT_EQ(run("result = loadfile('" + std::string(path) + "', 'b')"), "nil");
	// pcall catches the error here, so no report is made; the single report counted below
	// therefore belongs to `vosk_dofile`.
	EXPECT_EQ(run("result = pcall(dofile, '" + std::string(path) + "')"), "false");
	EXPECT_EQ(vosk_dofile(path), 0);
	ASSERT_EQ(reports().size(), 1u);
	EXPECT_NE(reports()[0].find("binary"), std::string::npos);
	std::remove(path);
}

TEST_F(Host, ErrorReportsAndStack)
{
	exec_lua("local function inner() error('boom') end\ninner()");
	auto r = reports();
	ASSERT_EQ(r.size(), 1u);
	// rfind with position 0 can match only at the very start, so a result of 0 means "begins
	// with".
	EXPECT_EQ(r[0].rfind("error: ", 0), 0u);
	EXPECT_NE(r[0].find("boom\nstack traceback:\n"), std::string::npos);
	EXPECT_NE(r[0].find("in function 'inner'"), std::string::npos);
	EXPECT_EQ(r[0].back(), '\n');
	EXPECT_EQ(lua_gettop(L), 0);

	// A syntax error ends only that chunk; the interpreter goes on.
	exec_lua("this is not code");
	// The reports add up over the test: one from `boom` and one from the syntax error.
	EXPECT_EQ(reports().size(), 2u);
	EXPECT_EQ(reports()[1].rfind("error: ", 0), 0u);
	EXPECT_EQ(run("result = 1 + 1"), "2");

	// Values returned from the top level stay off the stack.
	exec_lua("return 1, 2, 3");
	EXPECT_EQ(lua_gettop(L), 0);

	// An error object that is not a text is still reported.
	exec_lua("error({})");
	EXPECT_NE(reports().back().find("error object is a table value"), std::string::npos);
	EXPECT_EQ(lua_gettop(L), 0);
}

TEST_F(Host, ScriptRunningItselfEndsWithAnError)
{
	char path[] = "/tmp/durnvel_selfXXXXXX";
	int fd = mkstemp(path);
	ASSERT_GE(fd, 0);
	// Each level counts itself in `depth`, runs the same file again, and reaches `done` only if
	// the nested call returns. A failed nested run returns to its caller instead of raising, so
	// only the innermost level reports and `depth` equals `done` at the end.
	std::string body = "depth = (depth or 0) + 1 vosk_dofile('" + std::string(path) + "') done = (done or 0) + 1\n";
	ASSERT_EQ(write(fd, body.data(), body.size()), (ssize_t)body.size());
	close(fd);
	// The outermost run does reach its last statement and still gives 0, so 0 alone does not tell
	// a failed run from a finished one.
	EXPECT_EQ(vosk_dofile(path), 0);
	// The file may go only after the run, since every nested level opens it again by name.
	std::remove(path);
	EXPECT_EQ(lua_gettop(L), 0);
	EXPECT_EQ(reports().size(), 1u);
	EXPECT_NE(reports()[0].find("stack overflow"), std::string::npos);
	// Every level that started also finished.
	EXPECT_EQ(run("result = depth > 10 and depth == done"), "true");
}

// An error deep in a recursion is reported at once: the report looks only at
// the levels it lists, never at every level of the stack.
TEST_F(Host, DeepErrorsAreReportedQuickly)
{
	// Neither recursion is a tail call, as 1 is added after the inner call returns, so each level
	// keeps its frame. The first fails with 40000 levels standing.
	const char *scripts[] = {
		"local function f(n) if n == 0 then error('deep') end return f(n - 1) + 1 end f(40000)",
		"local function f() return 1 + f() end f()", // runs until the stack is full
	};
	for (cptr code : scripts) {
		SCOPED_TRACE(code);
		// std::clock measures processor time of this process, so time spent waiting on a busy
		// machine does not count towards the limit.
		std::clock_t start = std::clock();
		auto r = reports_of(code);
		double took = double(std::clock() - start) / CLOCKS_PER_SEC;
		ASSERT_EQ(r.size(), 1u);
		EXPECT_NE(r[0].find("stack traceback:"), std::string::npos);
		// The line of dots stands for the levels left out of the traceback.
		EXPECT_NE(r[0].find("   ...\n"), std::string::npos);
		EXPECT_LT(took, 1.0);
	}
}

// A script that never ends is stopped by the bound of instructions with an
// error naming where it was; catching that error does not keep it going.
TEST_F(Host, EndlessScriptsEndWithAnError)
{
	// The second script catches the error in an endless outer loop and the third catches it up to
	// ten times; both must still come to an end.
	const char *scripts[] = {
		"while true do end",
		"while true do pcall(function() while true do end end) end",
		"local function f() while true do end end for i = 1, 10 do pcall(f) end",
	};
	for (cptr code : scripts) {
		SCOPED_TRACE(code);
		auto r = reports_of(code);
		ASSERT_FALSE(r.empty());
		// Only the last report is checked, so a script may leave more than one.
		EXPECT_NE(r.back().find("the script ran past 20000000 instructions."), std::string::npos) << r.back();
	}
	// The scripts before this one used up their bound, so a loop of 100000 passes finishes only if
	// the count starts afresh for each run.
	EXPECT_EQ(run("local n = 0 for i = 1, 100000 do n = n + 1 end result = n"), "100000");
	EXPECT_EQ(lua_gettop(L), 0);
}

// The start-up script that never ends: the game goes on with an error that
// names the file and the line.
TEST_F(Host, AnEndlessStartUpScriptEndsWithAnErrorNamingIt)
{
	char tmpl[] = "/tmp/durnvel_startXXXXXX";
	ASSERT_NE(mkdtemp(tmpl), nullptr);
	std::string dir = tmpl;
	FILE *f = std::fopen((dir + "/init.lua").c_str(), "w");
	ASSERT_NE(f, nullptr);
	// The script keeps its own reports, as nothing else listens yet.
	std::fputs("reports = {} _ALERT = function(s) reports[#reports + 1] = s end\n"
	           "x = 1\n"
	           "while true do x = x + 1 end\n",
	    f);
	std::fclose(f);
	std::string scpt = dir + "/";
	cptr kept = DURNVEL_DIR_SCPT;
	// The global merely points into `scpt`, so `scpt` must outlive this use. The old pointer goes
	// back right after `init_lua`, before any assertion can leave the test.
	DURNVEL_DIR_SCPT = scpt.c_str();
	init_lua();
	DURNVEL_DIR_SCPT = kept;
	auto r = reports();
	ASSERT_EQ(r.size(), 1u);
	// The loop stands on the third line of the text written above, hence `init.lua:3`.
	EXPECT_NE(r[0].find("init.lua:3: the script ran past 20000000 instructions."), std::string::npos) << r[0];
	// Globals set before the stop survive it, so the interpreter stays usable with what the script
	// had done so far.
	EXPECT_EQ(run("result = x > 1000"), "true");
	EXPECT_EQ(std::system(("rm -rf '" + dir + "'").c_str()), 0);
}

TEST_F(Host, WholeNumberHelpers)
{
	// Arguments are cut to whole 32-bit numbers: 3.7 becomes 3, and 4294967295 becomes all ones.
	// Shift counts wrap at 32, so 33 shifts by 1, and right shifts keep the sign. `mod` takes the
	// sign of the dividend as C does, giving -1 for -7 and 3 where Lua's own % gives 2; a divisor
	// of 0 gives 0.
	const std::pair<const char *, const char *> cases[] = {
		{ "bshl(1, 31)", "-2147483648" },
		{ "bshr(-8, 1)", "-4" },
		{ "mod(-7, 3)", "-1" },
		{ "bnot(0)", "-1" },
		{ "bshl(1, 33)", "2" },
		{ "bshr(-8, 33)", "-4" },
		{ "mod(7, 0)", "0" },
		{ "mod(-2147483648, -1)", "0" },
		{ "band(12, 10)", "8" },
		{ "bor(12, 10)", "14" },
		{ "bxor(12, 10)", "6" },
		{ "band(4294967295, 1)", "1" },
		{ "bshl(3.7, 1)", "6" },
	};
	for (auto &c : cases) EXPECT_EQ(run(std::string("result = ") + c.first), c.second) << c.first;
	EXPECT_EQ(intShiftl(1, 31), INT32_MIN);
	EXPECT_EQ(intShiftr(-8, 1), -4);
	EXPECT_EQ(intMod(-7, 3), -1);
	EXPECT_EQ(intBitNot(0), -1);
}

TEST_F(Host, ConstantsAreScriptGlobals)
{
	EXPECT_EQ(run("result = TRUE + FALSE"), "1");
	EXPECT_EQ(run("result = TERM_VIOLET"), "10");
	EXPECT_EQ(run("result = HOOK_MONSTER_DEATH"), "0");
	EXPECT_EQ(run("result = HOOK_ITEM_NAME"), "39");
	EXPECT_EQ(run("result = HOOK_LEVEL_END_GEN"), "43");
	// Assigning to a constant changes only what scripts see.
	EXPECT_EQ(run("HOOK_MOVE = 5 result = HOOK_MOVE"), "5");
	// The script assigned its own global, so the C++ constant keeps its value.
	EXPECT_EQ(HOOK_MOVE, 17);
}

// Script handlers.
using ScriptHooks = ScriptTest;

// Only the address of this storage matters: the binding below compares pointers, and no field of
// the object is read in these tests.
alignas(16) char fake_object[64];
object_type *the_object = (object_type *)fake_object;

// A binding that tells whether it was handed the test's object.
int is_the_object(lua_State *L)
{
	lb_check_args(L, "is_the_object", { { LB_ARG_REC, &lbt_object_type } });
	// The answer reaches the script as the number 1 or 0, not as a Lua boolean, which is why the
	// tests expect "1".
	lb_push_bool(L, lb_get_rec(L, 1, &lbt_object_type) == (void *)the_object);
	return 1;
}

// A binding that fires another hook from inside a script call.
int fire_give(lua_State *L)
{
	lb_check_args(L, "fire_give", { { LB_ARG_NUM, nullptr } });
	// The second argument is fixed at 2, so the inner handler called with 9 sees 9 and 2.
	lb_push_bool(L, process_hooks(HOOK_GIVE, "(d,d)", lb_get_num(L, 1), 2));
	return 1;
}

TEST_F(ScriptHooks, HandlerReceivesNumbersStringsAndObjects)
{
	lua_register(L, "is_the_object", is_the_object);
	exec_lua(R"(
        function on_speak(m, text) seen = m .. ':' .. text return FALSE end
        function on_name(o, a, b)
            seen_obj = is_the_object(o)
            return TRUE, a .. '+', b
        end
        add_hook_script(HOOK_MON_SPEAK, "on_speak", "speak")
        add_hook_script(HOOK_ITEM_NAME, "on_name", "name")
    )");
	EXPECT_FALSE(process_hooks(HOOK_MON_SPEAK, "(d,s)", -12, "オーク"));
	EXPECT_EQ(run("result = seen"), std::string("-12:") + "オーク");

	// "ss" asks for two texts. The handler's first value is the handled answer and takes no slot,
	// so `a .. '+'` lands in slot 0 and `b` in slot 1.
	EXPECT_TRUE(process_hooks_ret(HOOK_ITEM_NAME, "ss", "(O,s,s)", the_object, "剣", "x"));
	EXPECT_EQ(run("result = seen_obj"), "1");
	EXPECT_STREQ((cptr)process_hooks_return[0], "剣+");
	EXPECT_STREQ((cptr)process_hooks_return[1], "x");
	EXPECT_TRUE(reports().empty());
	EXPECT_EQ(lua_gettop(L), 0);
}

TEST_F(ScriptHooks, ResultsReachTheCaller)
{
	struct Case {
		const char *body;
		bool answer;
		// Expected contents of slots 0 and 1; a null `s2` means slot 2 must hold 0.
		hook_cell n0, n1;
		const char *s2;
	};
	const Case cases[] = {
		{ "return TRUE, 5, -6, 'txt'", true, 5, -6, "txt" },
		{ "return 1, 5", true, 5, 0, nullptr },
		{ "return FALSE, 5, 6, 'a'", false, 5, 6, "a" }, // results are kept even when not handled
		{ "return 2.9, 'no', {}, 7", true, 0, 0, nullptr }, // wrong kinds give 0
		{ "return true, 1, 2, 'b'", false, 1, 2, "b" }, // a non-number answer is no
		{ "return nil", false, 0, 0, nullptr },
		{ "return 0.5", false, 0, 0, nullptr },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.body);
		exec_lua((std::string("function h() ") + c.body + " end").c_str());
		// The handler is registered by name, so each pass redefines `h` before the event is fired.
		add_hook_script(HOOK_PLAYER_FLAGS, "h", "flags");
		EXPECT_EQ(process_hooks_ret(HOOK_PLAYER_FLAGS, "dds", "(l,l,l,l,l,l)", 1, 2, 3, 4, 5, 6), c.answer);
		// Slots are cleared for each call: the second case returns no third value, and slot 1 must
		// be 0 although the case before left -6 there.
		EXPECT_EQ(process_hooks_return[0], c.n0);
		EXPECT_EQ(process_hooks_return[1], c.n1);
		if (c.s2) EXPECT_STREQ((cptr)process_hooks_return[2], c.s2);
		else EXPECT_EQ(process_hooks_return[2], 0);
		EXPECT_EQ(lua_gettop(L), 0);
	}
	EXPECT_TRUE(reports().empty());
}

TEST_F(ScriptHooks, FailingHandlerIsReportedAndTheEventGoesOn)
{
	exec_lua(R"(
        count = 0
        function counter() count = count + 1 return FALSE end
        function broken(x) return x.field end
        add_hook_script(HOOK_MONSTER_DEATH, "counter", "a")
        add_hook_script(HOOK_MONSTER_DEATH, "broken", "b")
        add_hook_script(HOOK_MONSTER_DEATH, "no_such_function", "c")
    )");
	// The handler added last runs first, so the missing function fails, then `broken`, and
	// `counter` comes last. Its count of 1 shows that the event got past both failures, and a
	// failed handler counts as not handled.
	EXPECT_FALSE(process_hooks(HOOK_MONSTER_DEATH, "(d)", 3));
	EXPECT_EQ(run("result = count"), "1");
	auto r = reports();
	ASSERT_EQ(r.size(), 2u);
	EXPECT_EQ(r[0].rfind("error: ", 0), 0u);
	EXPECT_NE(r[0].find("attempt to call a nil value"), std::string::npos);
	EXPECT_NE(r[1].find("attempt to index a number value"), std::string::npos);
	EXPECT_EQ(lua_gettop(L), 0);
}

TEST_F(ScriptHooks, NestedScriptCallsReadTheirOwnResults)
{
	lua_register(L, "fire_give", fire_give);
	exec_lua(R"(
        function inner(a, b) inner_args = a .. ',' .. b return TRUE, 'inner' end
        function outer(k)
            local handled = fire_give(k)
            return TRUE, 'outer' .. handled
        end
        add_hook_script(HOOK_GIVE, "inner", "i")
        add_hook_script(HOOK_KEYPRESS, "outer", "o")
    )");
	// The path is `outer(9)`, `fire_give(9)`, `inner(9, 2)`. The inner event's 'inner' must not
	// replace the outer result, and its TRUE shows up as the 1 in "outer1".
	EXPECT_TRUE(process_hooks_ret(HOOK_KEYPRESS, "s", "(d)", 9));
	EXPECT_STREQ((cptr)process_hooks_return[0], "outer1");
	EXPECT_EQ(run("result = inner_args"), "9,2");
	EXPECT_EQ(lua_gettop(L), 0);
}

TEST_F(ScriptHooks, HandlerChangingTheListRunsEachOnce)
{
	// `finish_quest` was added last and so runs first. It removes itself, adds a second
	// `kill_counter` and asks for a restart, all while the list is being walked.
	exec_lua(R"(
        kills = 0
        function kill_counter() kills = kills + 1 return FALSE end
        function finish_quest()
            del_hook_name(HOOK_MONSTER_DEATH, "finish")
            add_hook_script(HOOK_MONSTER_DEATH, "kill_counter", "next quest")
            process_hooks_restart = 1
            return FALSE
        end
        add_hook_script(HOOK_MONSTER_DEATH, "kill_counter", "counter")
        add_hook_script(HOOK_MONSTER_DEATH, "finish_quest", "finish")
    )");
	process_hooks(HOOK_MONSTER_DEATH, "(d)", 1);
	// One `kill_counter` runs in the first event although two are listed by its end; the second
	// event runs both, so 1 + 2 gives 3.
	EXPECT_EQ(run("result = kills"), "1");
	EXPECT_EQ(process_hooks_restart, 0);
	process_hooks(HOOK_MONSTER_DEATH, "(d)", 1);
	EXPECT_EQ(run("result = kills"), "3");
	EXPECT_TRUE(reports().empty());
}

TEST_F(ScriptHooks, RegistryCallsCheckTheirArguments)
{
	exec_lua("add_hook_script('x', 'f', 'n')");
	EXPECT_EQ(error_line(), "error: error in function 'add_hook_script'.");
	auto r = reports();
	ASSERT_EQ(r.size(), 1u);
	EXPECT_NE(r[0].find("\n     argument #1 is 'string'; 'number' expected.\n"), std::string::npos);

	// Hook numbers outside the table register nothing.
	exec_lua("add_hook_script(44, 'f', 'n') add_hook_script(-1, 'f', 'n')");
	// The table has 44 entries, 0 to 43, so 44 and -1 are the nearest numbers outside it. They are
	// passed over without a report.
	for (int i = 0; i < MAX_HOOKS; i++) EXPECT_FALSE(check_hook(i));
	EXPECT_EQ(reports().size(), 1u);
}

} // namespace
