#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/message.h"
#include "core/types.h"
#include "core/util-deps.h"
#include "object/object2.h"
#include "core/z-util.h"
#include "core/util.h"
#include "core/z-virt.h"
#include "core/option.h"
#include "map/cave.h"
#include "player/player.h"
#include "support/term_fixture.h"

namespace {

class CommandTest : public TermTest {
  protected:
	void SetUp() override
	{
		TermTest::SetUp();
		reset_input();
		clear_keymaps();
		msg_flag = false;
		command_cmd = command_dir = command_new = 0;
		menu_wipe();
		ring_bell = true;
		hdl_noise = 0;
	}
	void TearDown() override
	{
		clear_keymaps();
		menu_wipe();
		option_reset_defaults();
		TermTest::TearDown();
	}
	// The labels are heap copies, as the menu file makes them.
	static void special_menu_set(int i, cptr label, byte kind, byte value)
	{
		std::free(special_menu_info[i].label);
		special_menu_info[i] = { my_strdup(label), 0, 0, kind, value };
	}
	static void keymap(int mode, char key, cptr act)
	{
		string_free(keymap_act[mode][(byte)key]);
		keymap_act[mode][(byte)key] = string_make(act);
	}
	static void menu_entry_set(int menu, int i, cptr label, byte key, byte is_command)
	{
		std::free(menu_info[menu][i].label);
		menu_info[menu][i].label = my_strdup(label);
		menu_info[menu][i].key = key;
		menu_info[menu][i].is_command = is_command;
	}
};

} // namespace

TEST_F(CommandTest, CountsPrefixesAndKeymaps)
{
	struct {
		cptr keys;
		s16b cmd;
		s16b arg;
		int bells;
	} cases[] = {
		{ "j", 'j', 0, 0 },
		{ "015j", 'j', 15, 0 },
		{ "0j", 'j', 99, 0 }, // no digits: 99
		{ "012\bj", 'j', 1, 0 }, // Backspace divides by ten
		{ "012345j", 'j', 9999, 1 }, // past 999 the bell rings and it sticks at 9999
		{ "0123456j", 'j', 9999, 2 },
		{ "07 j", 'j', 7, 0 }, // a blank asks for the command
		{ "07\rj", 'j', 7, 0 },
		{ "0 \x1bk", 'k', 0, 0 }, // Escape there drops the count
		{ "^a", 0x01, 0, 0 }, // caret: a control key
		{ "T", 'T', 99, 0 }, // always_repeat gives 99 to these
		{ "03T", 'T', 3, 0 },
	};
	for (auto &c : cases) {
		hdl_noise = 0;
		hdl_feed(c.keys);
		request_command(0);
		EXPECT_EQ(command_cmd, c.cmd) << c.keys;
		EXPECT_EQ(command_arg, c.arg) << c.keys;
		EXPECT_EQ(hdl_noise, c.bells) << c.keys;
		EXPECT_EQ(hdl_pending(), 0) << c.keys;
		EXPECT_EQ(row(0), "") << c.keys;
	}
}

TEST_F(CommandTest, KeymapsApplyOnceAndNotToRawKeys)
{
	keymap(0, 'h', "4");
	keymap(0, '4', ";4");
	hdl_feed("h");
	request_command(0);
	EXPECT_EQ(command_cmd, '4'); // keymaps never expand inside an action

	hdl_feed("\\h");
	request_command(0);
	EXPECT_EQ(command_cmd, 'h'); // a backslash takes the key raw

	keymap(0, 'z', "05s");
	hdl_feed("z");
	request_command(0);
	EXPECT_EQ(command_cmd, 's');
	EXPECT_EQ(command_arg, 5);

	// The roguelike keyset has keymaps of its own.
	rogue_like_commands = true;
	keymap(1, 'h', "a");
	hdl_feed("h");
	request_command(0);
	EXPECT_EQ(command_cmd, 'a');
}

TEST_F(CommandTest, ChainedCommandIsTakenWithoutReadingKeys)
{
	command_new = 'g';
	request_command(0);
	EXPECT_EQ(command_cmd, 'g');
	EXPECT_EQ(command_new, 0);
}

TEST_F(CommandTest, RepeatBufferReplaysTheLastCommand)
{
	// A command records its key and its answers.
	command_cmd = 'q';
	repeat_check();
	repeat_push(7);
	repeat_push(3);
	EXPECT_EQ(repeat__cnt, 3);

	// Escape and the like leave the record alone.
	for (int k : { 27, (int)' ', (int)'\r', (int)'\n' }) {
		command_cmd = (s16b)k;
		repeat_check();
		EXPECT_EQ(repeat__cnt, 3);
	}

	// 'n' replays: the command, then the same answers.
	command_cmd = 'n';
	repeat_check();
	EXPECT_EQ(command_cmd, 'q');
	int v = 0;
	EXPECT_TRUE(repeat_pull(&v));
	EXPECT_EQ(v, 7);
	EXPECT_TRUE(repeat_pull(&v));
	EXPECT_EQ(v, 3);
	EXPECT_FALSE(repeat_pull(&v));

	// Any other command starts a new record.
	command_cmd = 'r';
	repeat_check();
	EXPECT_EQ(repeat__cnt, 1);
	EXPECT_EQ(repeat__key[0], 'r');

	// 'n' with nothing recorded does nothing.
	repeat__cnt = repeat__idx = 0;
	command_cmd = 'n';
	repeat_check();
	EXPECT_EQ(command_cmd, 'n');

	// The buffer holds twenty entries and ignores more.
	for (int i = 0; i < 30; i++) repeat_push(i);
	EXPECT_EQ(repeat__cnt, REPEAT_MAX);
}

TEST_F(CommandTest, QuantityAnswerIsReplayedByN)
{
	hdl_feed("d");
	request_command(0);
	repeat_check();
	hdl_feed("6\r");
	EXPECT_EQ(get_quantity(nullptr, 10), 6);

	hdl_feed("n");
	request_command(0);
	repeat_check();
	EXPECT_EQ(command_cmd, 'd');
	EXPECT_EQ(get_quantity(nullptr, 10), 6);
	EXPECT_EQ(hdl_pending(), 0);
}

TEST_F(CommandTest, KeymapDirections)
{
	keymap(0, 'h', "4");
	keymap(0, 'y', ";17");
	keymap(0, 'c', "5");
	struct {
		char key;
		int dir;
	} cases[] = {
		{ '3', 3 },
		{ '5', 0 },
		{ 'h', 4 },
		{ 'y', 7 },
		{ 'c', 0 },
		{ 'x', 0 },
	};
	for (auto &c : cases) EXPECT_EQ(get_keymap_dir(c.key), c.dir) << c.key;
}

TEST_F(CommandTest, GetNumberAndCount)
{
	char key = 0;
	struct {
		cptr keys;
		u32b start;
		u32b max;
		u32b want;
		int bells;
	} cases[] = {
		{ "5\r", 12, 100, 5, 0 }, // the first digit replaces the value
		{ "\r", 12, 100, 12, 0 },
		{ "12\b3\r", 0, 100, 13, 0 },
		{ "999\r", 0, 100, 100, 1 }, // past the maximum: the bell and the maximum
		{ "\x1b", 7, 100, 0, 0 },
	};
	for (auto &c : cases) {
		hdl_noise = 0;
		hdl_feed(c.keys);
		EXPECT_EQ(get_number(c.start, c.max, 0, 10, &key), c.want) << c.keys;
		EXPECT_EQ(hdl_noise, c.bells) << c.keys;
	}
	hdl_feed("42\r");
	get_count(1, 99);
	EXPECT_EQ(command_arg, 42);
	EXPECT_EQ(row(0), "");
}

TEST_F(CommandTest, MenuMovesWithinItsColumns)
{
	cptr labels[] = { "one", "two", "three", "four", "five" };
	for (int i = 0; i < 5; i++) menu_entry_set(0, i, labels[i], (byte)('a' + i), 1);
	max_menu[0] = 5;

	struct {
		cptr keys;
		char want;
	} cases[] = {
		{ "\r", 'a' },
		{ "222\r", 'a' }, // down from entry 4 wraps to entry 0
		{ "22"
		  "6\r",
		    'd' }, // right on the last entry goes one back
		{ "6\r", 'b' },
		{ "62\r", 'd' },
		{ "622\r", 'b' }, // the right column holds two places
		{ "8\r", 'e' },
		{ "\x1b", 27 },
		{ "q0", 27 }, // other keys do nothing
	};
	// One entry: left and right stay on it.
	max_menu[0] = 1;
	hdl_feed("64\r");
	EXPECT_EQ(inkey_from_menu(), 'a');
	max_menu[0] = 5;
	for (auto &c : cases) {
		hdl_feed(c.keys);
		EXPECT_EQ(inkey_from_menu(), c.want) << c.keys;
		EXPECT_EQ(hdl_pending(), 0) << c.keys;
		EXPECT_EQ(character_icky, 0);
	}
	max_menu[0] = 0;
}

TEST_F(CommandTest, MenuFrameSubMenuAndRequest)
{
	menu_entry_set(0, 0, "Items", 1, 0); // opens menu 1
	menu_entry_set(0, 1, "Rest", 'R', 1);
	max_menu[0] = 2;
	menu_entry_set(1, 0, "Quaff", 'q', 1);
	menu_entry_set(1, 1, "Read", 'r', 1);
	max_menu[1] = 2;

	hdl_feed_pause(1);
	hdl_feed("\r");
	hdl_feed_pause(1);
	hdl_feed("6\r");
	EXPECT_EQ(inkey_from_menu(), 'r');
	// The main menu at row 13, column 15; the sub-menu 2 rows down and 8 right.
	auto &waits = hdl_waits();
	ASSERT_GE(waits.size(), 2u);
	EXPECT_EQ(waits[0][13].substr(15, 6), "+-----");
	EXPECT_NE(waits[0][14].find("》"), std::string::npos);
	EXPECT_NE(waits[0][14].find("Items"), std::string::npos);
	EXPECT_NE(waits[1][16].find("Quaff"), std::string::npos);
	EXPECT_EQ(waits[1][15].substr(23, 6), "+-----");

	// Escape in a sub-menu goes back to the main menu with its selection.
	hdl_feed("\r\x1b"
	         "6\r");
	EXPECT_EQ(inkey_from_menu(), 'R');

	// Enter opens the menu from the command reader when it has no keymap.
	hdl_feed("\r6\r");
	request_command(0);
	EXPECT_EQ(command_cmd, 'R');
	// Not in a store, and not when the option is off.
	hdl_feed("\r");
	request_command(1);
	EXPECT_EQ(command_cmd, '\r');
	use_command_menu = false;
	hdl_feed("X");
	request_command(0);
	EXPECT_EQ(command_cmd, 'X');
	max_menu[0] = max_menu[1] = 0;
}

TEST_F(CommandTest, MenuNamesFollowConditions)
{
	menu_entry_set(0, 0, "plain", 'a', 1);
	max_menu[0] = 1;
	// A condition kind other than class or place never holds.
	special_menu_set(0, "never", 9, 5);
	special_menu_set(1, "never either", 9, 0);
	max_menu_sp = 2;
	EXPECT_STREQ(menu_name(0, 0), "plain");
	EXPECT_STREQ(menu_name(0, 1), "");

	// Class and place conditions; the first row that holds wins.
	special_menu_set(2, "mage", 1, 3);
	special_menu_set(3, "deep", 2, 3);
	special_menu_set(4, "town", 2, 2);
	max_menu_sp = 5;
	p_ptr->pclass = 3;
	EXPECT_STREQ(menu_name(0, 0), "mage");
	p_ptr->pclass = 0;
	dun_level = 4;
	EXPECT_STREQ(menu_name(0, 0), "deep");
	dun_level = 0;
	EXPECT_STREQ(menu_name(0, 0), "town");
	p_ptr->wild_mode = 1;
	EXPECT_STREQ(menu_name(0, 0), "plain");
	p_ptr->wild_mode = 0;
	max_menu[0] = 0;
	max_menu_sp = 0;
}

TEST_F(CommandTest, EmptyMenuGivesEnter)
{
	EXPECT_EQ(inkey_from_menu(), '\r');
	EXPECT_TRUE(is_a_vowel('E'));
	EXPECT_TRUE(is_a_vowel('u'));
	EXPECT_FALSE(is_a_vowel('y'));
}

TEST_F(CommandTest, WieldedInscriptionAsksBeforeTheCommand)
{
	std::vector<object_type> pack(52);
	object_type *old = inventory;
	inventory = pack.data();
	pack[24].k_idx = 1;
	pack[24].note = quark_add("@w1^d");
	pack[30].k_idx = 1;
	pack[30].note = quark_add("タq"); // the trail byte of タ is a caret

	struct {
		cptr keys;
		s16b cmd;
	} cases[] = {
		{ "dn", ' ' }, // no: the command does nothing
		{ "dy", 'd' },
		{ "q", 'q' }, // a caret inside a double-byte character asks nothing
		{ "e", 'e' },
	};
	for (auto &c : cases) {
		hdl_feed(c.keys);
		request_command(0);
		EXPECT_EQ(command_cmd, c.cmd) << c.keys;
		EXPECT_EQ(hdl_pending(), 0) << c.keys;
	}

	// The inscription names the key the player types, found through the keymap.
	pack[24].note = quark_add("^x");
	keymap(0, 'x', "d");
	hdl_feed("xn");
	request_command(0);
	EXPECT_EQ(command_cmd, ' ');

	// Every matching caret asks; one no is enough.
	pack[24].note = quark_add("^x^*");
	hdl_feed("dyn");
	request_command(0);
	EXPECT_EQ(command_cmd, ' ');
	EXPECT_EQ(hdl_pending(), 0);

	// "^*" asks before every command.
	pack[24].note = quark_add("^*");
	hdl_feed("gy");
	request_command(0);
	EXPECT_EQ(command_cmd, 'g');
	EXPECT_EQ(hdl_pending(), 0);

	inventory = old;
}
