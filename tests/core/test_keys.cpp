#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/util.h"
#include "core/z-virt.h"
#include "core/option.h"
#include "support/term_fixture.h"

namespace {

class KeysTest : public TermTest {
  protected:
	void SetUp() override
	{
		TermTest::SetUp();
		reset_input();
		clear_keymaps();
		hdl_noise = 0;
		hdl_delay_total = 0;
		hdl_starved = 0;
	}
	void TearDown() override
	{
		reset_input();
		TermTest::TearDown();
	}

	// Reads n keys with inkey.
	static std::string read_keys(int n)
	{
		std::string s;
		for (int i = 0; i < n; i++) s.push_back(inkey());
		return s;
	}
};

} // namespace

TEST_F(KeysTest, KeyTextDecodes)
{
	struct {
		cptr text;
		std::string keys;
	} cases[] = {
		{ "\\e\\s\\b\\t\\n\\r", std::string("\x1b \b\t\n\r") },
		{ "\\^\\\\", "^\\" },
		{ "\\x41\\x7a\\xFf", "Az\xff" },
		{ "\\101\\060", "A0" },
		{ "^a^[", std::string("\x01\x1b") },
		{ "a\\qb", "ab" }, // an unknown escape is dropped with its character
		{ "\\xg1", std::string("\x01") }, // a non-hex digit counts as 0
		{ "ab\\", "ab" }, // a backslash at the end
		{ "\\x4", std::string("\x40") }, // digits missing at the end count as 0
		{ "ソ\\e", std::string("ソ") + "\x1b" }, // the trail byte 0x5C is no escape
	};
	for (auto &c : cases) {
		char buf[64];
		text_to_ascii(buf, c.text);
		EXPECT_EQ(std::string(buf), c.keys) << c.text;
	}
}

TEST_F(KeysTest, KeyTextEncodesAndRoundTrips)
{
	struct {
		std::string keys;
		cptr text;
	} cases[] = {
		{ "\x1b \b\t\n\r", "\\e\\s\\b\\t\\n\\r" },
		{ "^\\", "\\^\\\\" },
		{ std::string("\x01\x1f"), "^A^_" },
		{ "az~!", "az~!" },
		{ "\x7f\x80\xfe", "\\x7F\\x80\\xFE" },
	};
	for (auto &c : cases) {
		char buf[64];
		ascii_to_text(buf, c.keys.c_str());
		EXPECT_STREQ(buf, c.text);
		char back[64];
		text_to_ascii(back, buf);
		EXPECT_EQ(std::string(back), c.keys) << c.text;
	}
	// Every byte survives the trip.
	char all[256];
	for (int i = 1; i < 256; i++) all[i - 1] = (char)i;
	all[255] = '\0';
	char text[1100], back[300];
	ascii_to_text(text, all);
	text_to_ascii(back, text);
	EXPECT_STREQ(back, all);
}

TEST_F(KeysTest, MacroFinders)
{
	ASSERT_EQ(macro_add("ab", "1"), 0);
	ASSERT_EQ(macro_add("abc", "2"), 0);
	ASSERT_EQ(macro_add("x", "3"), 0);
	EXPECT_EQ(macro_find_exact("ab"), 0);
	EXPECT_EQ(macro_find_exact("a"), -1);
	EXPECT_EQ(macro_find_check("a"), 0);
	EXPECT_EQ(macro_find_check("abc"), 1);
	EXPECT_EQ(macro_find_check("abd"), -1);
	EXPECT_EQ(macro_find_maybe("ab"), 1);
	EXPECT_EQ(macro_find_maybe("abc"), -1);
	EXPECT_EQ(macro_find_ready("abcd"), 1);
	EXPECT_EQ(macro_find_ready("abd"), 0);
	EXPECT_EQ(macro_find_ready("q"), -1);
	// Replacing keeps the entry.
	ASSERT_EQ(macro_add("ab", "9"), 0);
	EXPECT_EQ(macro__num, 3);
	EXPECT_STREQ(macro__act[0], "9");
	EXPECT_EQ(macro_add(nullptr, "a"), -1);
	EXPECT_EQ(macro_add("a", nullptr), -1);
	EXPECT_EQ(macro_add("", "a"), -1);
}

TEST_F(KeysTest, MacroTableFullRefusesWithBell)
{
	ring_bell = true;
	char pat[8];
	for (int i = 0; i < MACRO_MAX; i++) {
		std::snprintf(pat, sizeof(pat), "m%03d", i);
		ASSERT_EQ(macro_add(pat, "x"), 0);
	}
	EXPECT_EQ(macro_add("zz", "y"), -1);
	EXPECT_EQ(hdl_noise, 1);
	EXPECT_EQ(macro__num, MACRO_MAX);
	EXPECT_EQ(macro_find_exact("zz"), -1);
	// An existing trigger can still get a new action.
	EXPECT_EQ(macro_add("m000", "y"), 0);
	EXPECT_STREQ(macro__act[0], "y");

	std::string big(MACRO_BUF_SIZE, 'q');
	macro_init();
	EXPECT_EQ(macro_add(big.c_str(), "x"), -1);
}

TEST_F(KeysTest, MacroExpandsWithoutShowingTheMarker)
{
	macro_add("ab", "xyz");
	feed("abq");
	EXPECT_EQ(read_keys(4), "xyzq");
	EXPECT_FALSE(parse_macro);
}

TEST_F(KeysTest, MacroTimingPicksShortOrLongTrigger)
{
	macro_add("ab", "1");
	macro_add("abc", "2");

	// A pause longer than the wait after a, b ends the sequence.
	feed("ab");
	hdl_feed_pause(500);
	feed("c");
	EXPECT_EQ(read_keys(2), "1c");

	// Typed quickly, the longer trigger wins.
	feed("abc");
	EXPECT_EQ(read_keys(1), "2");

	// A pause shorter than the wait still joins the sequence.
	feed("ab");
	hdl_feed_pause(300);
	feed("c");
	EXPECT_EQ(read_keys(1), "2");
}

TEST_F(KeysTest, UnmatchedSequenceComesBackAsTyped)
{
	macro_add("ab", "1");
	feed("adz");
	EXPECT_EQ(read_keys(3), "adz");
}

TEST_F(KeysTest, KeyStartingNoTriggerHasNoDelay)
{
	macro_add("ab", "1");
	feed("q");
	EXPECT_EQ(inkey(), 'q');
	EXPECT_EQ(hdl_delay_total, 0);
}

TEST_F(KeysTest, SpecialInputCodes)
{
	// An unmatched special-key sequence is swallowed up to its terminator.
	feed("\x1f"
	     "F12"
	     "\r"
	     "q");
	EXPECT_EQ(inkey(), 'q');
	// A matched one gives its action.
	char pat[8];
	text_to_ascii(pat, "^_F1\\r");
	macro_add(pat, "h");
	feed("\x1f"
	     "F1"
	     "\r"
	     "q");
	EXPECT_EQ(read_keys(2), "hq");
	// The grave accent is Escape; code 29 is ignored.
	feed("`\x1d"
	     "a");
	EXPECT_EQ(read_keys(2), "\x1b"
	                        "a");
}

TEST_F(KeysTest, FlushDropsTypedKeysAndPendingAction)
{
	Term_keypress('a');
	Term_keypress('b');
	static char action[] = "xyz";
	inkey_next = action;
	flush();
	feed("q");
	EXPECT_EQ(inkey(), 'q');
	EXPECT_EQ(inkey_next, nullptr);
	EXPECT_FALSE(inkey_xtra);
}

TEST_F(KeysTest, KeymapActionIsHandedOutFirst)
{
	static char action[] = "xy";
	inkey_next = action;
	feed("q");
	EXPECT_EQ(read_keys(3), "xyq");
}

TEST_F(KeysTest, ScanReturnsZeroAtOnceWithoutRefreshing)
{
	put_str("hello", 5, 0);
	inkey_scan = true;
	EXPECT_EQ(inkey(), 0);
	EXPECT_EQ(shown(5), "");
	EXPECT_FALSE(inkey_scan);
	// A key already typed is returned.
	Term_keypress('k');
	inkey_scan = true;
	EXPECT_EQ(inkey(), 'k');
	// A wait brings the screen up to date first.
	hdl_feed_pause(10);
	feed("z");
	EXPECT_EQ(inkey(), 'z');
	EXPECT_EQ(shown(5), "hello");
}

TEST_F(KeysTest, BaseReadsRawKeys)
{
	macro_add("a", "b");
	feed("a`");
	inkey_base = true;
	EXPECT_EQ(inkey(), 'a');
	inkey_base = true;
	EXPECT_EQ(inkey(), '`');
	inkey_base = true;
	inkey_scan = true;
	EXPECT_EQ(inkey(), 0);
}

TEST_F(KeysTest, MacroTooBigForTheQueueIsRefusedWithBell)
{
	ring_bell = true;
	std::string act(2000, 'x');
	macro_add("a", act.c_str());
	feed("a");
	hdl_feed_pause(10);
	feed("q");
	EXPECT_EQ(inkey(), 'q');
	EXPECT_EQ(hdl_noise, 1);
	EXPECT_FALSE(parse_macro);

	// One that just fits is expanded whole.
	std::string fits(Term->key_size - 2, 'y');
	macro_add("b", fits.c_str());
	feed("b");
	EXPECT_EQ(read_keys((int)fits.size()), fits);
	feed("q");
	EXPECT_EQ(inkey(), 'q');
}

TEST_F(KeysTest, BellRingsOnlyWithTheOption)
{
	bell();
	EXPECT_EQ(hdl_noise, 0);
	EXPECT_TRUE(inkey_xtra);
	ring_bell = true;
	bell();
	EXPECT_EQ(hdl_noise, 1);
}

TEST(KeysNoTerm, InkeyWithoutATerminalCancels)
{
	ASSERT_EQ(durnvel_term[0], nullptr);
	EXPECT_EQ(inkey(), 27);
	inkey_scan = true;
	EXPECT_EQ(inkey(), 0);
	EXPECT_FALSE(inkey_scan);
}

namespace {

// Whether the front end was told to show its cursor while the game waited.
bool cursor_shown_at_wait()
{
	bool shown = false;
	for (const hdl_call &c : hdl_calls())
		if (c.kind == HDL_XTRA && c.request == TERM_XTRA_SHAPE) shown = (c.value == 1);
	return shown;
}

} // namespace

TEST_F(KeysTest, CommandWaitHidesTheCursor)
{
	struct {
		bool flag;
		bool hilite;
		byte icky;
		bool shown;
	} cases[] = {
		{ false, false, 0, true },
		{ true, false, 0, false },
		{ true, true, 0, true },
		{ true, false, 1, true },
	};
	for (auto &c : cases) {
		Term_set_cursor(false);
		Term_fresh();
		hdl_clear_calls();
		inkey_flag = c.flag;
		hilite_player = c.hilite;
		character_icky = c.icky;
		hdl_feed_pause(1);
		feed("k");
		EXPECT_EQ(inkey(), 'k');
		EXPECT_EQ(cursor_shown_at_wait(), c.shown) << c.flag << c.hilite << (int)c.icky;
		EXPECT_FALSE(inkey_flag);
		// The visibility from before the call comes back.
		bool v = true;
		Term_get_cursor(&v);
		EXPECT_FALSE(v);
	}
}
