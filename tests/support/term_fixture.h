// A GoogleTest fixture over the headless front end: an 80x24 main window,
// keys fed from a script, cells and rows read back as text. The world is
// wiped before every test (support/each_test.cpp).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/z-term.h"
#include "platform/headless/main-hdl.h"

class TermTest : public ::testing::Test {
  protected:
	void SetUp() override;
	void TearDown() override;

	// Keys the game will read, in order (Shift-JIS bytes are fed one by one).
	static void feed(cptr keys) { hdl_feed(keys); }

	// Row y of what the game wants shown (the term's screen), trailing blanks
	// cut; double-byte characters come back as their two bytes.
	static std::string row(int y);
	// Row y of what the front end shows after the last refresh, likewise.
	static std::string shown(int y);
	// The top-layer attribute of one cell of the screen.
	static byte attr(int x, int y);
	// The top-layer character of one cell of the screen.
	static char chr(int x, int y);

  public:
	// Key input as at start-up: default options, no macros, no keys left of
	// a keymap action, the one-call input flags off, the screen not saved,
	// no command count and nothing to repeat.
	static void reset_input();
	// No keymap in any mode.
	static void clear_keymaps();

  protected:

	// An empty message history (made on first use) and a clear message line.
	static void reset_messages();
	// The message history, oldest first.
	static std::vector<std::string> messages();
};

// Trailing blanks and NULs cut.
std::string rtrim_cells(std::string s);
