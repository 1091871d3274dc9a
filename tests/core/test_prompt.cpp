#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/message.h"
#include "core/util.h"
#include "core/option.h"
#include "support/term_fixture.h"

namespace {

class PromptTest : public TermTest {
  protected:
	void SetUp() override
	{
		TermTest::SetUp();
		reset_input();
		msg_flag = false;
		ring_bell = true;
		hdl_noise = 0;
		Term_clear();
	}
	void TearDown() override
	{
		option_reset_defaults();
		TermTest::TearDown();
	}
};

// The text typed into the line editor at (0, 5) with a default.
std::string edit(cptr def, cptr keys, int len, bool *ok = nullptr)
{
	char buf[128];
	std::strcpy(buf, def);
	hdl_feed(keys);
	Term_gotoxy(0, 5);
	bool r = askfor_aux(buf, len);
	if (ok) *ok = r;
	return buf;
}

} // namespace

TEST_F(PromptTest, PrtClearsTheRowFromItsColumn)
{
	put_str("0123456789", 3, 0);
	prt("ab", 3, 4);
	EXPECT_EQ(row(3), "0123ab");
	prt("", 3, 0);
	EXPECT_EQ(row(3), "");
	use_color = false;
	c_put_str(TERM_RED, "x", 4, 2);
	EXPECT_EQ(attr(2, 4), TERM_WHITE);
	use_color = true;
	c_put_str(TERM_RED, "x", 4, 2);
	EXPECT_EQ(attr(2, 4), TERM_RED);
}

TEST_F(PromptTest, NestedScreenSavesRestoreAtTheOutermostLoad)
{
	put_str("map", 5, 0);
	screen_save();
	prt("menu", 5, 0);
	screen_save();
	EXPECT_EQ(character_icky, 2);
	prt("sub", 5, 0);
	screen_load();
	EXPECT_EQ(row(5), "sub");
	EXPECT_EQ(character_icky, 1);
	screen_load();
	EXPECT_EQ(row(5), "map");
	EXPECT_EQ(character_icky, 0);
	EXPECT_EQ(screen_depth, 0);
	// An unmatched load leaves the depth at zero.
	screen_load();
	EXPECT_EQ(screen_depth, 0);
	EXPECT_EQ(character_icky, 0);
}

TEST_F(PromptTest, RoffWrapsBeforeTheWordThatWouldReachTheEdge)
{
	Term_gotoxy(0, 2);
	// 70 letters, a blank, then a 12-letter word that cannot fit in column 79.
	std::string first(70, 'a');
	std::string text = first + " bbbbbbbbbbbb cc";
	roff(text.c_str());
	EXPECT_EQ(row(2), first);
	EXPECT_EQ(row(3), "bbbbbbbbbbbb cc");

	// A word with no blank fills the row to w - 1 and goes on below.
	Term_clear();
	Term_gotoxy(0, 2);
	std::string word(100, 'z');
	roff(word.c_str());
	EXPECT_EQ(row(2), std::string(79, 'z'));
	EXPECT_EQ(row(3), std::string(21, 'z'));

	// A parenthesis moves down with its word.
	Term_clear();
	Term_gotoxy(0, 2);
	text = std::string(75, 'a') + " (bcdef)";
	roff(text.c_str());
	EXPECT_EQ(row(2), std::string(75, 'a'));
	EXPECT_EQ(row(3), "(bcdef)");
}

TEST_F(PromptTest, RoffNewlineAndColours)
{
	Term_gotoxy(0, 2);
	c_roff(TERM_RED, "ab\ncd");
	EXPECT_EQ(row(2), "ab");
	EXPECT_EQ(row(3), " cd"); // the newline itself is drawn as a blank
	EXPECT_EQ(attr(1, 3), TERM_RED);
	// Text passing the bottom row is dropped, never drawn over the last row.
	Term_gotoxy(0, 23);
	roff("last\nlost");
	EXPECT_EQ(row(23), "last");
}

TEST_F(PromptTest, RoffDoubleByteWrapAndKinsoku)
{
	// 39 double-byte characters fill columns 0-77; the 40th cannot start at 78.
	std::string text;
	for (int i = 0; i < 40; i++) text += "あ";
	Term_gotoxy(0, 2);
	c_roff(TERM_GREEN, text.c_str());
	EXPECT_EQ(row(2).size(), 78u);
	EXPECT_EQ(row(3), "あ");
	EXPECT_EQ(attr(0, 3), TERM_GREEN | 0x10);
	EXPECT_EQ(attr(1, 3), TERM_GREEN | 0x20);

	// "。" at the edge takes the character before it down with it.
	Term_clear();
	text.clear();
	for (int i = 0; i < 38; i++) text += "あ";
	text += "い。";
	Term_gotoxy(0, 2);
	roff(text.c_str());
	EXPECT_EQ(row(2).size(), 76u);
	EXPECT_EQ(row(3), "い。");
}

TEST_F(PromptTest, AskforEditsAndKeepsTheDefault)
{
	struct {
		cptr def;
		cptr keys;
		int len;
		cptr want;
		bool ok;
	} cases[] = {
		{ "abc", "x\r", 10, "x", true }, // the first key replaces the default
		{ "abc", "\r", 10, "abc", true }, // Enter keeps it
		{ "abc", "\x1b", 10, "", false }, // Escape empties it
		{ "abc", "de\bf\r", 10, "df", true },
		{ "", "日本\b\r", 10, "日", true }, // Backspace takes both bytes
		{ "", "a日\x7f\x7f"
		      "b\r",
		    10, "b", true },
		{ "", "abcd\r", 4, "abc", true }, // no room: the bell rings
		{ "", "ab日\r", 4, "ab", true }, // half a character never goes in
		{ "", "\xb1\xb2\r", 5, "\xb1\xb2", true }, // half-width katakana are single bytes
		{ "abcdef", "\r", 4, "abc", true }, // the default is cut to the field
		{ "ab日", "\r", 4, "ab", true }, // ... never inside a character
	};
	for (auto &c : cases) {
		bool ok = false;
		EXPECT_EQ(edit(c.def, c.keys, c.len, &ok), c.want) << c.keys;
		EXPECT_EQ(ok, c.ok) << c.keys;
	}
	hdl_noise = 0;
	edit("", "abcd\r", 4);
	EXPECT_EQ(hdl_noise, 1);
}

TEST_F(PromptTest, AskforShowsTheText)
{
	edit("", "日本x\r", 20);
	EXPECT_EQ(row(5), "日本x");
	EXPECT_EQ(attr(0, 5) & 0x0F, TERM_WHITE);
	Term_gotoxy(0, 6);
	char buf[16] = "dflt";
	hdl_feed("\r");
	askfor_aux(buf, 8);
	EXPECT_EQ(row(6), "dflt");
}

// The length is the buffer's size: a full field leaves room for the
// terminator, at column 0 and where the row's end cuts the field.
TEST_F(PromptTest, AskforKeepsTheTextInsideItsBuffer)
{
	struct {
		int col, size;
		size_t want;
	} cases[] = {
		{ 0, 81, 80 }, // the whole row
		{ 0, 33, 32 },
		{ 0, 2, 1 },
		{ 70, 33, 10 }, // the row ends first
		{ 79, 81, 1 },
	};
	for (auto &c : cases) {
		// A buffer of exactly the size, so the sanitizer sees any byte past it.
		std::vector<char> buf(c.size, '\0');
		hdl_feed(std::string(100, 'a').c_str());
		hdl_feed("\r");
		Term_gotoxy(c.col, 5);
		EXPECT_TRUE(askfor_aux(buf.data(), c.size));
		EXPECT_EQ(std::strlen(buf.data()), c.want) << c.col << " " << c.size;
	}
	// A size with no room for any text edits nothing.
	char one[1] = { 'x' };
	EXPECT_FALSE(askfor_aux(one, 1));
	EXPECT_EQ(one[0], '\0');
}

TEST_F(PromptTest, GetCheckAcceptsOnlyItsKeys)
{
	struct {
		cptr keys;
		bool quick;
		bool want;
		int bells;
	} cases[] = {
		{ "y", false, true, 0 },
		{ "Y", false, true, 0 },
		{ "n", false, false, 0 },
		{ "N", false, false, 0 },
		{ "\x1b", false, false, 0 },
		{ "qy", false, true, 1 }, // other keys ring the bell
		// Quick messages hurry messages, not answers: a stray key still
		// rings and waits for one.
		{ "qy", true, true, 1 },
		{ "\ry", true, true, 1 },
		{ " n", true, false, 1 },
	};
	for (auto &c : cases) {
		quick_messages = c.quick;
		hdl_noise = 0;
		hdl_feed(c.keys);
		EXPECT_EQ(get_check("Sure? "), c.want) << c.keys;
		EXPECT_EQ(hdl_noise, c.bells) << c.keys;
		EXPECT_EQ(row(0), "");
	}
}

TEST_F(PromptTest, GetCheckShowsThePrompt)
{
	hdl_feed_pause(1);
	hdl_feed("y");
	get_check("本当ですか? ");
	bool seen = false;
	for (auto &rows : hdl_waits())
		if (rtrim_cells(rows[0]) == "本当ですか? [y/n]") seen = true;
	EXPECT_TRUE(seen);
}

TEST_F(PromptTest, GetComAndGetString)
{
	char k = 0;
	hdl_feed("k");
	EXPECT_TRUE(get_com("Command: ", &k));
	EXPECT_EQ(k, 'k');
	hdl_feed("\x1b");
	EXPECT_FALSE(get_com("Command: ", &k));
	EXPECT_EQ(k, 27);

	char buf[32] = "";
	hdl_feed("name\r");
	EXPECT_TRUE(get_string("Name: ", buf, 20));
	EXPECT_STREQ(buf, "name");
	EXPECT_EQ(row(0), "");
}

TEST_F(PromptTest, GetQuantity)
{
	// A count given to the command is taken without asking.
	command_arg = 20;
	EXPECT_EQ(get_quantity(nullptr, 5), 5);
	EXPECT_EQ(command_arg, 0);
	EXPECT_EQ(hdl_pending(), 0);

	struct {
		cptr keys;
		s32b max;
		s32b want;
	} cases[] = {
		{ "\r", 10, 1 }, // the default answer is 1
		{ "3\r", 10, 3 },
		{ "a\r", 10, 10 }, // a letter means all
		{ "99\r", 10, 10 },
		{ "\x1b", 10, 0 },
		{ "0\r", 10, 0 },
	};
	for (auto &c : cases) {
		repeat__cnt = repeat__idx = 0;
		hdl_feed(c.keys);
		EXPECT_EQ(get_quantity(nullptr, c.max), c.want) << c.keys;
	}

	// An answer is recorded for the repeat buffer and replayed.
	repeat__cnt = repeat__idx = 0;
	hdl_feed("4\r");
	EXPECT_EQ(get_quantity("How many? ", 9), 4);
	EXPECT_EQ(repeat__cnt, 1);
	repeat__idx = 0;
	EXPECT_EQ(get_quantity("How many? ", 3), 3); // cut to the new maximum
	EXPECT_EQ(hdl_pending(), 0);
}

TEST_F(PromptTest, PauseLine)
{
	hdl_feed_pause(1);
	hdl_feed("x");
	pause_line(23);
	bool seen = false;
	for (auto &rows : hdl_waits())
		if (rtrim_cells(rows[23]) == std::string(26, ' ') + "[ 何かキーを押して下さい ]") seen = true;
	EXPECT_TRUE(seen);
	EXPECT_EQ(row(23), "");
}

TEST_F(PromptTest, TabCompletesCommandWords)
{
	static cli_comm table[] = {
		{ "a", "apple", "", nullptr },
		{ "b", "banana", "", nullptr },
		{ "ap", "apricot", "", nullptr },
		{ nullptr, nullptr, nullptr, nullptr },
	};
	cli_comm *old = cli_info;
	cli_info = table;
	askfor_aux_complete = true;
	put_str("map", 2, 0);

	hdl_feed("ap");
	hdl_feed_pause(1);
	hdl_feed("\t");
	hdl_feed_pause(1);
	hdl_feed("\r");
	EXPECT_EQ(edit("", "", 20), "apricot");
	EXPECT_EQ(complete_where, 2);
	// The candidates were listed from row 1 while the player chose.
	auto &waits = hdl_waits();
	ASSERT_FALSE(waits.empty());
	auto &last = waits.back();
	EXPECT_EQ(rtrim_cells(last[1]), "apple");
	EXPECT_EQ(rtrim_cells(last[2]), "ap");
	EXPECT_EQ(rtrim_cells(last[3]), "apricot");
	// The screen comes back afterwards.
	EXPECT_EQ(row(2), "map");
	EXPECT_EQ(character_icky, 0);

	// Without completion a Tab rings the bell.
	askfor_aux_complete = false;
	hdl_noise = 0;
	EXPECT_EQ(edit("", "ab\t\r", 20), "a");
	EXPECT_EQ(hdl_noise, 1);
	cli_info = old;
}
