// Screens over the map in the windowed front end: the help, a knowledge list
// and the character sheet opened over a level with monsters in view cover
// the map cell by cell as the X server shows it, and the map comes back
// whole when they close.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/defines.h"
#include "core/util.h"
#include "core/z-term.h"
#include "game/cmd4.h"
#include "game/dungeon.h"
#include "map/cave.h"
#include "monster/monster2.h"
#include "persist/files.h"
#include "player/player.h"
#include "player/xtra1.h"
#include "support/win_fixture.h"
#include "support/world_fixture.h"

namespace {

// While a screen waits for a key: what the window shows against what the
// term holds, then Escape.
struct screen_seen {
	int waits = 0, differing = 0;
	std::string first;
	std::vector<std::string> rows;
};

screen_seen seen;
errr (*window_xtra)(int, int) = nullptr;

class WinScreens : public WinFixture {
  protected:
	void SetUp() override
	{
		std::string why = world_tables();
		ASSERT_TRUE(why.empty()) << why;
		WinFixture::SetUp();
	}

	static errr look_then_escape(int n, int v)
	{
		if (n != TERM_XTRA_EVENT || !v) return window_xtra(n, v);
		term_data *td = &data[0];
		Term_fresh();
		x_shot s = shot_of(td);
		std::string first;
		int bad = cells_differing(td, s, win_menu_bar, &first);
		if (bad && !seen.differing) seen.first = first;
		seen.differing += bad;
		if (!seen.waits++)
			for (int y = 0; y < td->t.hgt; y++) seen.rows.push_back(term_row(td, y));
		Term_keypress(27); // Escape
		return 0;
	}

	static std::vector<std::string> all_rows(const term_data *td)
	{
		std::vector<std::string> r;
		for (int y = 0; y < td->t.hgt; y++) r.push_back(term_row(td, y));
		return r;
	}
};

TEST_F(WinScreens, HelpKnowledgeAndTheSheetCoverTheMapAndGiveItBack)
{
	ASSERT_TRUE(open_windows());
	term_data *td = &data[0];
	reset_world();
	open_level_make(22, 66, 10, 30);
	for (int y = 0; y < cur_hgt; y++)
		for (int x = 0; x < cur_wid; x++) cave[y][x].info |= CAVE_MEMORISED | CAVE_LIT;
	int r = find_race(0, 0, 0, RF1_UNIQUE);
	ASSERT_GT(r, 0);
	for (int i = 0; i < 6; i++) place_awake_monster(8 + i % 3, 34 + i, r, MSTATUS_ENEMY);
	character_generated = TRUE;
	msg_print("セーブ中... 終了");
	p_ptr->update |= PU_VIEW | PU_LITE | PU_MONSTERS;
	p_ptr->redraw |= PR_WIPE | PR_BASIC | PR_EXTRA | PR_MAP;
	handle_stuff();
	Term_fresh();
	std::vector<std::string> map_rows = all_rows(td);
	std::string first;
	ASSERT_EQ(cells_differing(td, shot_of(td), win_menu_bar, &first), 0) << first;

	struct Screen {
		cptr what;
		void (*open)(void);
	} screens[] = {
		{ "the help", do_cmd_help },
		{ "a knowledge list", do_cmd_knowledge },
		{ "the character sheet", do_cmd_change_name },
	};
	window_xtra = td->t.xtra_hook;
	for (const Screen &sc : screens) {
		seen = screen_seen{};
		td->t.xtra_hook = look_then_escape;
		sc.open();
		td->t.xtra_hook = window_xtra;
		EXPECT_GT(seen.waits, 0) << sc.what;
		EXPECT_EQ(seen.differing, 0) << sc.what << ": " << seen.first;
		// The screen is not the map with something over it.
		int map_like = 0;
		for (size_t y = 1; y < seen.rows.size() && y < map_rows.size(); y++)
			if (!map_rows[y].empty() && seen.rows[y] == map_rows[y]) map_like++;
		EXPECT_LT(map_like, 3) << sc.what;
		Term_fresh();
		EXPECT_EQ(cells_differing(td, shot_of(td), win_menu_bar, &first), 0) << sc.what << " closed: " << first;
		std::vector<std::string> back = all_rows(td);
		for (size_t y = 1; y < back.size(); y++) EXPECT_EQ(back[y], map_rows[y]) << sc.what << " row " << y;
	}
}

TEST_F(WinScreens, TheHelpInALargeWindowUsesItsRows)
{
	ASSERT_TRUE(open_windows());
	term_data *td = &data[0];
	// A window of 1100x700 pixels, as a player would drag it to.
	SDL_SetWindowSize(td->w->win, 1100, 700);
	settle();
	int rows = td->t.hgt;
	ASSERT_GT(rows, 30);
	window_xtra = td->t.xtra_hook;
	seen = screen_seen{};
	td->t.xtra_hook = look_then_escape;
	do_cmd_help();
	td->t.xtra_hook = window_xtra;
	ASSERT_EQ((int)seen.rows.size(), rows);
	EXPECT_EQ(seen.differing, 0) << seen.first;
	// The index runs on below the game's 24 rows, and the keys sit on the
	// window's last row.
	int below = 0;
	for (int y = 24; y < rows - 2; y++)
		if (!seen.rows[y].empty()) below++;
	EXPECT_GT(below, 0);
	EXPECT_NE(seen.rows[rows - 1].find("ESC"), std::string::npos) << seen.rows[rows - 1];
}

} // namespace
