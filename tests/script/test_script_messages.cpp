/*
 * Checks how script errors and script messages arrive in the player's message history. Reports are
 * either handed straight to `vosk_errormessage` or caused by failing chunks and hook handlers, and
 * the history is then compared line by line, oldest first. The history is shared, so a test clears
 * it before each new comparison.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/hooks.h"
#include "core/message.h"
#include "data/paths.h"
#include "core/option.h"
#include "script/script.h"
#include "support/term_fixture.h"
#include "player/player.h"

namespace {

// Script errors as the player sees them: lines in the message history.
class ScriptMessages : public TermTest {
  protected:
	void SetUp() override
	{
		TermTest::SetUp();
		reset_messages();
		character_generated = TRUE;
		auto_more = TRUE;
		init_file_paths("./lib/");
		// Hooks are process-wide, so those of an earlier test go first. `init_lua` comes last
		// because it needs the library path to find its start-up script.
		wipe_hooks();
		init_lua();
	}
	void TearDown() override
	{
		wipe_hooks();
		character_generated = FALSE;
		auto_more = FALSE;
		TermTest::TearDown();
	}
};

TEST_F(ScriptMessages, ErrorSinkPrintsLineByLine)
{
	std::string long_line = std::string(207, 'x') + std::string(207, 'w') + std::string(86, 'v');
	std::string kanji_line = std::string(206, 'y') + "日本";
	struct Case {
		std::string report;
		std::vector<std::string> lines;
	};
	// A report is split at newlines and a trailing newline gives one empty last line. Long lines
	// are cut at 207 bytes: 500 becomes 207 + 207 + 86. After 206 bytes of `y` the next character
	// needs two, so it moves whole to the next line.
	const Case cases[] = {
		{ "one line\n", { "LUA: one line", "LUA: " } },
		{ "", { "LUA: " } },
		{ "a\nb", { "LUA: a", "LUA: b" } },
		{ long_line + "\n",
		    { "LUA: " + std::string(207, 'x'), "LUA: " + std::string(207, 'w'), "LUA: " + std::string(86, 'v'),
		        "LUA: " } },
		// A piece never ends in half of a double-byte character.
		{ kanji_line, { "LUA: " + std::string(206, 'y'), "LUA: 日本" } },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.report.substr(0, 20));
		reset_messages();
		vosk_errormessage(c.report.c_str());
		EXPECT_EQ(messages(), c.lines);
		for (int age = 0; age < message_num(); age++) EXPECT_EQ(message_color(age), TERM_VIOLET);
	}
}

TEST_F(ScriptMessages, FailingScriptShowsItsErrorAndTheGameGoesOn)
{
	exec_lua("local t = nil\nx = t.field");
	auto m = messages();
	ASSERT_GE(m.size(), 3u);
	EXPECT_EQ(m[0].rfind("LUA: error: ", 0), 0u);
	EXPECT_NE(m[0].find("attempt to index a nil value"), std::string::npos);
	EXPECT_EQ(m[1], "LUA: stack traceback:");
	EXPECT_EQ(m.back(), "LUA: ");
	EXPECT_EQ(message_color(0), TERM_VIOLET);

	// Hook handlers that fail are shown the same way; the event goes on.
	reset_messages();
	exec_lua("function bad() return nil + 1 end add_hook_script(HOOK_END_TURN, 'bad', 'bad')");
	EXPECT_FALSE(process_hooks(HOOK_END_TURN, "(d)", 0));
	m = messages();
	ASSERT_GE(m.size(), 2u);
	EXPECT_NE(m[0].find("attempt to perform arithmetic on a nil value"), std::string::npos);
	EXPECT_NE(m[2].find("in function 'bad'"), std::string::npos);
}

TEST_F(ScriptMessages, MessagesFromScripts)
{
	// Long brackets take no escapes, so the bytes of the text pass unchanged. `dump_hooks` adds no
	// line while no hook is registered.
	exec_lua("msg_print([=[扉を開けた。]=]) msg_print(42) dump_hooks()");
	EXPECT_EQ(messages(), (std::vector<std::string>{ "扉を開けた。", "42" }));

	// A lambda without captures converts to the plain function pointer that `add_hook` takes.
	bool (*c_handler)(cptr) = [](cptr) { return false; };
	add_hook(HOOK_MOVE, c_handler, "walker");
	add_hook_script(HOOK_DROP, "on_drop", "dropper");
	reset_messages();
	dump_hooks();
	EXPECT_EQ(messages(), (std::vector<std::string>{ "dropper(Lua)", "walker(C)" }));

	// A record of no known kind is named and passed over.
	reset_messages();
	// `add_hook` returns the record, so its type can be overwritten. Being added last, it runs
	// before `dropper`, and its message is therefore the first.
	add_hook(HOOK_DROP, c_handler, "odd")->type = 7;
	EXPECT_FALSE(process_hooks(HOOK_DROP, "(d)", 1));
	EXPECT_EQ(messages()[0], "Unkown hook type 7, name odd");
}

} // namespace
