// The windowed front end on a virtual display of the test's own: what its
// windows show (read back from the X server), keys typed into them, the
// sub-windows and the settings file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>

#include "core/message.h"
#include "core/util.h"
#include "core/z-term.h"
#include "core/z-virt.h"
#include "data/paths.h"
#include "data/startup.h"
#include "core/option.h"
#include "platform/windows/main-win.h"
#include "player/player.h"
#include "player/xtra1.h"
#include "support/win_fixture.h"

namespace {

class WinTest : public WinFixture {};

TEST_F(WinTest, TheStartScreenShowsWhatTheTermHolds)
{
	ASSERT_TRUE(open_windows());
	init_durnvel();
	Term_erase(0, FIRST_KEY_ROW, 255);
	Term_putstr(FIRST_KEY_COL, FIRST_KEY_ROW, -1, TERM_WHITE, "[何かキーを押してください]");
	Term_fresh();
	term_data *td = &data[0];
	EXPECT_EQ(term_row(td, FIRST_KEY_ROW).find("[何かキーを押してください]"), (size_t)FIRST_KEY_COL);
	x_shot s = shot_of(td);
	ASSERT_GE(s.w, td->size_wid);
	ASSERT_GE(s.h, td->size_hgt + win_menu_bar);
	std::string first;
	EXPECT_EQ(cells_differing(td, s, win_menu_bar, &first), 0) << first;
	// Something was drawn at all: the news screen has text on many rows.
	int inked_rows = 0;
	for (int y = 0; y < 24; y++)
		if (!term_row(td, y).empty()) inked_rows++;
	EXPECT_GT(inked_rows, 5);
	// The menu bar is drawn above the cells.
	EXPECT_NE(s.at(2, 2), 0u);
	EXPECT_TRUE(boxes.empty()) << boxes[0];
}

TEST_F(WinTest, KeysTypedIntoTheWindowReachTheGame)
{
	ASSERT_TRUE(open_windows());
	init_durnvel();
	term_data *td = &data[0];
	settle();
	x_focus(xid(td));
	x_type("aZ5");
	x_key("Escape", false, false);
	x_key("r", false, true);
	x_key("Return", false, false);
	// A special key arrives as its trigger: Ctrl-_, the held keys, "x", the
	// scan code in hexadecimal and Enter.
	x_key("F1", true, false);
	std::string got;
	for (int i = 0; i < 12; i++) {
		inkey_base = TRUE;
		got += (char)inkey();
	}
	EXPECT_EQ(got, std::string("aZ5\x1b\x12\r\x1fSx3B\r"));
}

TEST_F(WinTest, ASubWindowShowsTheMessageHistory)
{
	// The sub-window away from the main one, shown, with the history.
	settings("[Term-1]\nVisible=1\nPositionX=900\nPositionY=600\nNumCols=40\nNumRows=8\n"
	         "[Term-0]\nPositionX=0\nPositionY=0\n");
	ASSERT_TRUE(open_windows());
	term_data *sub = &data[1];
	ASSERT_TRUE(sub->visible);
	EXPECT_EQ(sub->t.wid, 40);
	EXPECT_EQ(sub->t.hgt, 8);
	window_flag[1] = PW_MESSAGE;
	message_add(MESSAGE_GAME, "扉を開けた。", TERM_WHITE);
	message_add(MESSAGE_GAME, "The orc hits you.", TERM_L_RED);
	p_ptr->window |= PW_MESSAGE;
	window_stuff();
	Term_activate(&sub->t);
	Term_fresh();
	Term_activate(&data[0].t);
	EXPECT_EQ(term_row(sub, 7), "The orc hits you.");
	EXPECT_EQ(term_row(sub, 6), "扉を開けた。");
	x_shot s = shot_of(sub);
	std::string first;
	EXPECT_EQ(cells_differing(sub, s, 0, &first), 0) << first;
	// The red line is drawn in red.
	bool red = false;
	for (u32b p : s.px) red = red || p == win_clr[TERM_L_RED];
	EXPECT_TRUE(red);
	window_flag[1] = 0;
}

TEST_F(WinTest, TheSettingsFileRoundTrips)
{
	ASSERT_TRUE(open_windows());
	data[0].tile_wid = 9;
	data[0].bizarre = FALSE;
	data[2].visible = TRUE;
	data[2].cols = 33;
	data[2].rows = 11;
	data[2].font_hgt = 13;
	data[2].font_want = "VL Gothic";
	arg_sound = TRUE;
	use_background = TRUE;
	save_prefs();

	for (int i = 0; i < MAX_TERM_DATA; i++) {
		data[i].visible = (i == 0);
		data[i].cols = 80;
		data[i].rows = 24;
	}
	arg_sound = FALSE;
	use_background = FALSE;
	load_prefs();
	EXPECT_EQ(data[0].tile_wid, 9);
	EXPECT_FALSE(data[0].bizarre);
	EXPECT_TRUE(data[2].visible);
	EXPECT_EQ(data[2].cols, 33);
	EXPECT_EQ(data[2].rows, 11);
	EXPECT_EQ(data[2].font_hgt, 13);
	EXPECT_EQ(data[2].font_want, "VL Gothic");
	EXPECT_TRUE(arg_sound);
	EXPECT_TRUE(use_background);
	// A window without its section keeps its defaults.
	EXPECT_FALSE(data[3].visible);
	EXPECT_EQ(data[3].cols, 80);
	EXPECT_EQ(data[3].tile_wid, 8);
	EXPECT_EQ(data[3].tile_hgt, 15);

	// Closing writes the file; the next start opens the windows as they were.
	data[2].pos_x = 700;
	data[2].pos_y = 500;
	ws_window_show(data[2].w, TRUE);
	ws_window_move(data[2].w, 700, 500);
	settle();

	close_windows();
	arg_sound = FALSE;
	ASSERT_TRUE(open_windows());
	EXPECT_TRUE(data[2].visible);
	EXPECT_EQ(data[2].t.wid, 33);
	EXPECT_EQ(data[2].t.hgt, 11);
	int x, y;
	ws_window_pos(data[2].w, &x, &y);
	EXPECT_EQ(x, 700);
	EXPECT_EQ(y, 500);
	EXPECT_EQ(data[0].tile_wid, 9);
}

TEST_F(WinTest, ADamagedSettingsLineIsNamedAndTheRestRead)
{
	settings("[Term-0]\nTileWid=10\nthis is no setting\nTileHgt=99999\n");
	ASSERT_TRUE(open_windows());
	EXPECT_EQ(data[0].tile_wid, 10);
	// Out of range values are held within their bounds.
	EXPECT_EQ(data[0].tile_hgt, 128);
	ASSERT_EQ(boxes.size(), 1u);
	EXPECT_NE(boxes[0].find("3 行目"), std::string::npos) << boxes[0];
}

} // namespace
