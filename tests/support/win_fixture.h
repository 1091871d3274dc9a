// A fixture over the windowed front end on a virtual display of the test's
// own: the library of the build with its caches in a scratch folder, a
// settings file there, message boxes recorded instead of shown.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/windows/main-win.h"
#include "support/xvfb.h"

class WinFixture : public ::testing::Test {
  public:
	// The texts of the message boxes shown, in order (Shift-JIS).
	static std::vector<std::string> boxes;
	// The keys the front end's dialogs take, one per key they wait for;
	// Escape once they run out. When a title (Shift-JIS) is given, what the
	// dialog window of that title shows when it first waits is kept.
	static std::vector<int> dialog_keys;
	static std::string dialog_title;
	static x_shot dialog_shot;

	// Opens and closes the windows; what the display libraries keep for
	// the program's life is kept out of the leak checker's sight.
	static bool open_windows(void);
	static void close_windows(void);
	// Takes events until the X server has delivered what was sent.
	static void settle(void);
	// The window's number on the X server.
	static unsigned long xid(const term_data *td);
	// What the window shows now, without taking any event first (for a
	// hook inside the front end's own event loops).
	static x_shot shot_now(const term_data *td);
	// Brings in what the X server sent without handling any of it.
	static void pump_only(void);

  protected:
	std::string scratch;
	static char *data_dir; // the caches' folder while a test runs

	void SetUp() override;
	void TearDown() override;

	// Writes the settings file the windows will read.
	void settings(const std::string &text);
	// What the window shows, read back from the X server (and written as a
	// PNG file into $DURNVEL_SHOT_DIR when that is set).
	static x_shot shot_of(const term_data *td);
	// Sends the window an event as the window system would.
	static void push_window_event(const term_data *td, Uint8 what);
	// Every cell of the term against the screenshot (the cells start bar
	// pixels down): a blank cell shows only black, any other cell some
	// pixels of its colour and no other colour; a double-byte character is
	// checked over its two cells; the cursor's cell is left out. The number of cells that differ, the
	// first described.
	static int cells_differing(const term_data *td, const x_shot &s, int bar, std::string *first);
	// Row y of what the term holds, without its trailing blanks.
	static std::string term_row(const term_data *td, int y);
};
