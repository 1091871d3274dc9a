/*
 * Gives each test an 80 by 24 terminal and reads back what is on it. row, attr and chr ask the
 * current terminal for its cells, while shown asks the hdl layer, so they work only between SetUp
 * and TearDown. The reset functions put global input and message state back.
 */
#include "support/term_fixture.h"

#include <cstring>

#include "core/message.h"
#include "core/util.h"
#include "core/z-virt.h"
#include "core/option.h"

void TermTest::SetUp()
{
	ASSERT_EQ(init_hdl(80, 24), 0);
}

void TermTest::TearDown()
{
	nuke_hdl();
}

std::string rtrim_cells(std::string s)
{
	while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.pop_back();
	return s;
}

std::string TermTest::row(int y)
{
	std::string s;
	int w = 0, h = 0;
	Term_get_size(&w, &h);
	for (int x = 0; x < w; x++) {
		byte a;
		char c;
		if (Term_what(x, y, &a, &c)) break;
		// A zero cell becomes a space, so columns keep their places.
		s.push_back(c ? c : ' ');
	}
	return rtrim_cells(s);
}

std::string TermTest::shown(int y)
{
	return rtrim_cells(hdl_shown_row(0, y));
}

byte TermTest::attr(int x, int y)
{
	byte a = 0;
	char c = 0;
	Term_what(x, y, &a, &c);
	return a;
}

char TermTest::chr(int x, int y)
{
	byte a = 0;
	char c = 0;
	Term_what(x, y, &a, &c);
	return c;
}

void TermTest::reset_input()
{
	option_reset_defaults();
	macro_init();
	inkey_next = nullptr;
	inkey_base = inkey_scan = inkey_xtra = inkey_flag = false;
	parse_macro = parse_under = false;
	character_icky = 0;
	screen_depth = 0;
	command_arg = 0;
	repeat__cnt = repeat__idx = 0;
}

void TermTest::clear_keymaps()
{
	for (auto &mode : keymap_act)
		for (char *&act : mode) {
			string_free(act);
			// Cleared so that a second call does not free the same string again.
			act = nullptr;
		}
}

void TermTest::reset_messages()
{
	message_wipe();
	msg_flag = FALSE;
	message_column = 0;
}

std::vector<std::string> TermTest::messages()
{
	std::vector<std::string> out;
	// Age 0 is the newest message, so counting down gives oldest first.
	for (int age = message_num() - 1; age >= 0; age--) out.push_back(message_str(age));
	return out;
}
