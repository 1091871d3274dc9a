// The command line of the '#' key: which typed words run what, Tab
// completion from its table, its help screen, and the chat words reaching
// the chat client through the core's hooks.
#include "support/world_fixture.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/message.h"
#include "core/util.h"
#include "game/cmd3.h"
#include "game/dungeon.h"
#include "platform/headless/main-hdl.h"
#include "platform/irc.h"

namespace {

std::string calls;

class CommandLine : public WorldTest {
  protected:
	void SetUp() override
	{
		WorldTest::SetUp();
		calls.clear();
		chat_connect_hook = [] { calls += "connect "; };
		chat_say_hook = [] { calls += "say "; };
		chat_disconnect_hook = [] { calls += "disconnect "; };
	}

	void TearDown() override
	{
		chat_connect_hook = chat_say_hook = chat_disconnect_hook = nullptr;
		WorldTest::TearDown();
	}

	// Whether any wait for a key showed the text on the top row.
	static bool prompted(cptr text)
	{
		for (const auto &w : hdl_waits())
			if (!w.empty() && w[0].find(text) != std::string::npos) return true;
		return false;
	}
};

TEST_F(CommandLine, EachWordRunsItsRowAndNothingElseMatches)
{
	const struct {
		cptr typed;
		cptr calls;
		cptr says; // the newest message, or none
	} cases[] = {
		{ "C", "connect ", nullptr },
		{ "irc_on", "connect ", nullptr },
		{ ":", "say ", nullptr },
		{ "irc_say", "say ", nullptr },
		// "D" stands twice: the first row wins.
		{ "D", "disconnect ", nullptr },
		{ "irc_off", "disconnect ", nullptr },
		{ "d", "", "そのようなコマンドはありません: d" },
		{ "Time", "", "そのようなコマンドはありません: Time" },
		{ "help ", "", "そのようなコマンドはありません: help " },
		{ "", "", "そのようなコマンドはありません: " },
		{ "%s%n", "", "そのようなコマンドはありません: %s%n" },
	};
	for (const auto &c : cases) {
		SCOPED_TRACE(c.typed);
		reset_messages();
		calls.clear();
		feed((std::string(c.typed) + "\r").c_str());
		energy_use = 0;
		do_cmd_cli();
		EXPECT_EQ(calls, c.calls);
		EXPECT_EQ(energy_use, 0);
		if (c.says) {
			EXPECT_STREQ(message_str(0), c.says);
		} else {
			EXPECT_EQ(message_num(), 0);
		}
	}
}

TEST_F(CommandLine, EscapeDoesNothingAndShowsNothing)
{
	feed("irc\033");
	do_cmd_cli();
	EXPECT_EQ(calls, "");
	EXPECT_EQ(message_num(), 0);
	EXPECT_EQ(row(0), "");
	EXPECT_FALSE(askfor_aux_complete);
}

TEST_F(CommandLine, TimeAndTheHtmlDumpAnswerToTheirWords)
{
	for (cptr word : { "T", "time" }) {
		reset_messages();
		feed((std::string(word) + "\r").c_str());
		do_cmd_cli();
		ASSERT_GE(message_num(), 2);
		bool dated = false;
		for (const std::string &m : messages()) dated |= m.rfind("現在、第三紀の 2890 年、", 0) == 0;
		EXPECT_TRUE(dated) << word;
	}
	// The dump asks for its file; Escape there saves nothing.
	feed("html-dump\r");
	hdl_feed_pause(1);
	feed("\033");
	do_cmd_cli();
	EXPECT_TRUE(prompted("ファイル: "));
}

TEST_F(CommandLine, TabCompletesFromTheTable)
{
	const struct {
		cptr keys;
		cptr calls;
	} cases[] = {
		{ "ir\t\r", "connect " }, // the first row after row 0 that fits
		{ "irc_s\t\r", "say " },
		{ "irc_of\t\r", "disconnect " },
		{ "irc_on\t\r", "connect " }, // a whole word completes to itself
	};
	for (const auto &c : cases) {
		SCOPED_TRACE(c.keys);
		calls.clear();
		for (const char *k = c.keys; *k; k++) {
			hdl_feed_key((byte)*k);
			hdl_feed_pause(1);
		}
		do_cmd_cli();
		EXPECT_EQ(calls, c.calls);
		EXPECT_FALSE(askfor_aux_complete);
	}
}

TEST_F(CommandLine, TheHelpListsEveryRowInGreen)
{
	feed("?\r");
	hdl_feed_pause(1);
	feed("\033");
	do_cmd_cli();
	const auto &w = hdl_waits();
	std::string screen;
	bool titled = false;
	for (const auto &wait : w)
		for (const std::string &r : wait) {
			screen += r + "\n";
			titled |= r.find("コマンドライン・ヘルプ") != std::string::npos;
		}
	EXPECT_TRUE(titled);
	for (cptr line : { "?/help   このヘルプを表示する", "C/irc_on   IRCに接続する。", ":/irc_say   IRCで話す。",
	         "D/irc_off   IRCから切断する。", "T/time   ゲーム内の時間を表示する",
	         "D/html-dump   現在の画面をhtml形式で保存する" })
		EXPECT_NE(screen.find(line), std::string::npos) << line;
	EXPECT_EQ(character_icky, 0);
}

// With TMPDIR naming a folder that is not there the help still shows.
TEST_F(CommandLine, TheHelpShowsWithAMissingTemporaryFolder)
{
	cptr old = std::getenv("TMPDIR");
	std::string keep = old ? old : "";
	setenv("TMPDIR", "/nonexistent-durnvel-folder", 1);
	feed("?\r");
	hdl_feed_pause(1);
	feed("\033");
	do_cmd_cli();
	if (old) setenv("TMPDIR", keep.c_str(), 1);
	else unsetenv("TMPDIR");
	std::string screen;
	for (const auto &wait : hdl_waits())
		for (const std::string &r : wait) screen += r + "\n";
	EXPECT_NE(screen.find("コマンドライン・ヘルプ"), std::string::npos);
	EXPECT_NE(screen.find("?/help   このヘルプを表示する"), std::string::npos);
}

// The chat words with the real chat client over one end of a socket pair.
TEST_F(CommandLine, TheChatWordsReachTheChatClient)
{
	irc_install_hooks();
	int sv[2];
	ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, sv), 0);
	vosk_irc = new zsock{ sv[0] };
	irc_connected = TRUE;

	feed(":\rhello %s there\r");
	do_cmd_cli();
	std::string got;
	char b[512];
	struct pollfd p = { sv[1], POLLIN, 0 };
	while (poll(&p, 1, 100) > 0) {
		ssize_t k = read(sv[1], b, sizeof(b));
		if (k <= 0) break;
		got.append(b, (size_t)k);
	}
	EXPECT_NE(got.find(std::string("PRIVMSG ") + irc_channel + " :hello %s there\r\n"), std::string::npos) << got;

	feed("D\r");
	do_cmd_cli();
	EXPECT_FALSE(irc_connected);
	EXPECT_EQ(vosk_irc, nullptr);
	close(sv[1]);
}

} // namespace
