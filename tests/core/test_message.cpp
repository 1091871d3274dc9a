#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "core/message.h"
#include "core/defines.h"
#include "core/option.h"
#include "player/player.h"
#include "support/term_fixture.h"


namespace {

class MessageTest : public TermTest {
  protected:
	void SetUp() override
	{
		TermTest::SetUp();
		reset_messages();
		character_generated = TRUE;
		auto_more = FALSE;
		quick_messages = FALSE;
		Term_clear();
	}
	void TearDown() override
	{
		character_generated = FALSE;
		TermTest::TearDown();
	}

	// Keys the player types only once the game waits for each, so that the
	// screen is brought up to date before every one.
	static void feed_after_waits(cptr keys)
	{
		for (cptr k = keys; *k; k++) {
			hdl_feed_pause(1);
			hdl_feed_key((byte)*k);
		}
	}

	// Row 0 as the player saw it at each wait for a key.
	static std::vector<std::string> top_lines_at_waits()
	{
		std::vector<std::string> out;
		for (const auto &rows : hdl_waits()) out.push_back(rtrim_cells(rows[0]));
		return out;
	}
};

} // namespace

TEST_F(MessageTest, ImmediateRepeatsAreCounted)
{
	message_add(MESSAGE_GAME, "扉を開けた。", TERM_WHITE);
	for (int i = 0; i < 3; i++) message_add(MESSAGE_GAME, "You hit it.", TERM_RED);
	EXPECT_EQ(message_num(), 2);
	EXPECT_STREQ(message_str(0), "You hit it. <3x>");
	EXPECT_STREQ(message_str(1), "扉を開けた。");
	EXPECT_EQ(message_color(0), TERM_RED);
	EXPECT_EQ(message_type(0), MESSAGE_GAME);
	// Ages out of range.
	EXPECT_STREQ(message_str(2), "");
	EXPECT_STREQ(message_str(-1), "");
	EXPECT_EQ(message_color(5), TERM_WHITE);
	EXPECT_EQ(message_type(5), 0);
}

TEST_F(MessageTest, RecentIdenticalTextIsShared)
{
	for (int i = 0; i < 8; i++) message_add(MESSAGE_GAME, i % 2 ? "odd" : "even", TERM_WHITE);
	EXPECT_EQ(message_num(), 8);
	u16b head = message__head;
	message_add(MESSAGE_CHAT, "even", TERM_GREEN);
	EXPECT_EQ(message__head, head); // no new text written
	EXPECT_STREQ(message_str(0), "even");
	EXPECT_EQ(message_type(0), MESSAGE_CHAT);
	EXPECT_EQ(message_color(0), TERM_GREEN);
}

TEST_F(MessageTest, LengthLimits)
{
	std::string keep(8191, 'k'), drop(8192, 'd');
	message_add(MESSAGE_GAME, drop.c_str(), TERM_WHITE);
	message_add(MESSAGE_GAME, nullptr, TERM_WHITE);
	EXPECT_EQ(message_num(), 0);
	message_add(MESSAGE_GAME, keep.c_str(), TERM_WHITE);
	EXPECT_EQ(message_num(), 1);

	// cmsg_print neither shows nor keeps more than 1000 bytes.
	std::string big(1001, 'b');
	msg_print(big.c_str());
	EXPECT_EQ(message_num(), 1);
	EXPECT_EQ(row(0), "");
	EXPECT_TRUE(hdl_waits().empty());
}

TEST_F(MessageTest, FullRingDropsTheOldest)
{
	char buf[32];
	for (int i = 0; i < 2048; i++) {
		std::snprintf(buf, sizeof(buf), "m%d", i);
		message_add(MESSAGE_GAME, buf, TERM_WHITE);
	}
	EXPECT_EQ(message_num(), 2047);
	EXPECT_STREQ(message_str(0), "m2047");
	EXPECT_STREQ(message_str(2046), "m1");
}

// Texts of many lengths, passing the end of the text store many times: every
// message still in the history reads back exactly as it was added, newest
// first, and nothing older than what the store can hold survives.
TEST_F(MessageTest, TextStoreWrapsWithoutCorruption)
{
	std::deque<std::string> model;
	u32b seed = 12345;
	for (int i = 0; i < 4000; i++) {
		seed = seed * 1103515245u + 12345u;
		int len = 1 + (int)((seed >> 8) % (i % 7 == 0 ? 8000 : 300));
		std::string s(len, (char)('a' + i % 26));
		s += std::to_string(i);
		if (s.size() >= 8192) s.resize(8191);
		message_add(MESSAGE_GAME, s.c_str(), TERM_WHITE);
		model.push_front(s);
		int n = message_num();
		ASSERT_LE(n, 2047);
		ASSERT_GE(n, 1);
		for (int age = 0; age < n; age += (age < 4 ? 1 : 97))
			ASSERT_EQ(message_str(age), model[age]) << "after " << i << " age " << age;
	}
}

// A screen's own top row (a viewer's title) does not show past a message
// that starts the line.
TEST_F(MessageTest, AFreshMessageClearsTheTopLine)
{
	feed_after_waits(" ");
	Term_putstr(0, 0, -1, TERM_WHITE, "[Kestrune help 'commands.txt', Line 50/183]");
	msg_print("'x.txt'をオープンできません。");
	msg_print(nullptr);
	ASSERT_EQ(top_lines_at_waits().size(), 1u);
	EXPECT_EQ(top_lines_at_waits()[0], "'x.txt'をオープンできません。-続く-");
}

TEST_F(MessageTest, ShortMessagesShareTheTopLine)
{
	feed_after_waits(" ");
	msg_print("Hello.");
	msg_print("扉が開いた。");
	EXPECT_EQ(row(0), "Hello.扉が開いた。");
	EXPECT_EQ(message_column, 18);
	std::string long_one(60, 'x');
	msg_print(long_one.c_str()); // 18 + 60 passes 72: the player acknowledges first
	ASSERT_EQ(hdl_waits().size(), 1u);
	EXPECT_EQ(top_lines_at_waits()[0], "Hello.扉が開いた。-続く-");
	EXPECT_EQ(row(0), long_one);
	EXPECT_EQ(hdl_pending(), 0);
	// The flush prompt is light blue.
	EXPECT_EQ(hdl_shown_attr(0, 18, 0) & 0x0F, TERM_L_BLUE);
}

TEST_F(MessageTest, LongMessageIsShownInPiecesLedByABlank)
{
	std::string msg;
	for (int i = 0; i < 150; i++) msg.push_back((char)('A' + i % 26));
	feed_after_waits("   ");
	msg_print(msg.c_str());
	auto tops = top_lines_at_waits();
	ASSERT_EQ(tops.size(), 2u);
	EXPECT_EQ(tops[0], msg.substr(0, 72) + " -続く-");
	EXPECT_EQ(tops[1], std::string(" ").append(msg.substr(72, 71)) + " -続く-");
	EXPECT_EQ(row(0), std::string(" ").append(msg.substr(143)));
	EXPECT_EQ(message_num(), 1);
}

TEST_F(MessageTest, SplitNeverCutsADoubleByteCharacter)
{
	// 1 byte, then 40 double-byte characters: pairs start at odd bytes.
	std::string msg = "x";
	for (int i = 0; i < 40; i++) msg += "漢";
	feed_after_waits("  ");
	msg_print(msg.c_str());
	auto tops = top_lines_at_waits();
	ASSERT_EQ(tops.size(), 1u);
	// The last pair starting within 72 bytes starts at 71 and is left for
	// the next piece.
	EXPECT_EQ(tops[0].substr(0, 71), msg.substr(0, 71));
	EXPECT_EQ(tops[0].substr(71), " -続く-");
	std::string rest = std::string(" ").append(msg.substr(71));
	EXPECT_EQ(row(0), rest);
}

TEST_F(MessageTest, FlushWaitsForAnAcknowledgingKey)
{
	struct Case {
		cptr keys;
		bool quick;
		int bells;
		int left;
	} cases[] = {
		{ "ab ", FALSE, 2, 0 },
		{ "\r", FALSE, 0, 0 },
		{ "\x1b", FALSE, 0, 0 },
		{ "a ", TRUE, 0, 1 }, // any key will do
	};
	for (const Case &c : cases) {
		nuke_hdl();
		init_hdl(80, 24);
		ring_bell = TRUE;
		quick_messages = c.quick;
		msg_flag = FALSE;
		feed(c.keys);
		msg_print("one");
		msg_print(std::string(70, 'z').c_str());
		EXPECT_EQ(hdl_noise, c.bells) << c.keys;
		EXPECT_EQ(hdl_pending(), c.left) << c.keys;
	}
	quick_messages = FALSE;
}

TEST_F(MessageTest, ColourCodesAndEscapedHash)
{
	display_message(0, 1, 11, TERM_WHITE, "a#rbc##d#Ge");
	EXPECT_EQ(row(1), "abc#de");
	EXPECT_EQ(attr(0, 1), TERM_WHITE);
	EXPECT_EQ(attr(1, 1), TERM_RED);
	EXPECT_EQ(attr(3, 1), TERM_RED);
	EXPECT_EQ(attr(5, 1), TERM_L_GREEN);
	// A double-byte character cut by the count is not drawn.
	display_message(0, 2, 2, TERM_WHITE, "a日");
	EXPECT_EQ(row(2), "a");
}

TEST_F(MessageTest, NothingKeptBeforeACharacterExists)
{
	character_generated = FALSE;
	msg_print("early");
	EXPECT_EQ(message_num(), 0);
	EXPECT_EQ(row(0), "early");
}

TEST_F(MessageTest, FormattedMessages)
{
	msg_format("%d匹の%s", 3, "オーク");
	cmsg_format(TERM_YELLOW, "%s!", "hit");
	EXPECT_STREQ(message_str(1), "3匹のオーク");
	EXPECT_STREQ(message_str(0), "hit!");
	EXPECT_EQ(message_color(0), TERM_YELLOW);
}

TEST_F(MessageTest, MessagesAskForTheMessageWindow)
{
	p_ptr->window = 0;
	msg_print("shown");
	EXPECT_TRUE(p_ptr->window & PW_MESSAGE);
	EXPECT_EQ(row(0), "shown");

	// With auto_more the message window alone shows it: no top line, no pause.
	msg_flag = FALSE;
	Term_clear();
	auto_more = TRUE;
	for (int i = 0; i < 5; i++) msg_print(std::string(60, (char)('a' + i)).c_str());
	auto_more = FALSE;
	EXPECT_EQ(row(0), "");
	EXPECT_TRUE(hdl_waits().empty());
	EXPECT_EQ(message_num(), 6);
}
