// Screens over the map in the terminal: the help, a knowledge list and the
// character sheet opened over the town with its people in view replace the
// map cell by cell, and the map comes back whole on Escape.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/tmux_map.h"
#include "support/tmux_session.h"

namespace {

class ScreensTmux : public TmuxGame {
  protected:
	ScreensTmux() : TmuxGame("screens") {}

	// The map cells of the first screen that the second still shows.
	static int map_cells_shown(const std::vector<screen_row> &map, const std::vector<screen_row> &over, int *drawn)
	{
		int same = 0;
		*drawn = 0;
		for (int y = MAP_ROW_FIRST; y <= MAP_ROW_LAST && y < (int)map.size() && y < (int)over.size(); y++)
			for (int x = MAP_COL_FIRST; x < (int)map[y].size(); x++) {
				const std::string &c = map[y][x];
				if (c.empty() || c == " ") continue;
				(*drawn)++;
				if (x < (int)over[y].size() && over[y][x] == c) same++;
			}
		return same;
	}
};

TEST_F(ScreensTmux, HelpKnowledgeAndTheSheetReplaceTheMapAndGiveItBack)
{
	ASSERT_NO_FATAL_FAILURE(new_character("Screens", false));
	settle();
	std::string map_screen = screen();
	std::vector<screen_row> map = rows_of(map_screen);

	struct Screen {
		const char *what;
		char key;
		std::string shows;
	} screens[] = {
		{ "the help", '?', UTF8("ヘルプ") },
		{ "a knowledge list", '~', UTF8("知識") },
		{ "the character sheet", 'C', UTF8("年齢") },
	};
	for (const Screen &sc : screens) {
		type(sc.key);
		std::string s = wait_for(sc.shows);
		ASSERT_NE(s.find(sc.shows), std::string::npos) << sc.what << "\n" << s;
		idle();
		s = screen();
		int drawn = 0;
		int same = map_cells_shown(map, rows_of(s), &drawn);
		ASSERT_GT(drawn, 200) << map_screen;
		// A few cells may hold the same character by chance; the map itself
		// is gone.
		EXPECT_LT(same * 50, drawn) << sc.what << ": " << same << " of " << drawn << " map cells\n" << s;
		for (int i = 0; i < 5 && screen() != map_screen; i++) {
			keys("Escape");
			idle();
		}
		EXPECT_EQ(screen(), map_screen) << sc.what << " closed";
	}
}

// In a terminal larger than the game's screen the help's page takes every
// row, its keys on the last one.
TEST_F(ScreensTmux, TheHelpInALargeTerminalUsesItsRows)
{
	ASSERT_NO_FATAL_FAILURE(new_character_of("Tall", "a", UTF8("戦士"), 0, "a", 100, 30));
	settle();
	type('?');
	std::string s = wait_for(UTF8("ヘルプ"));
	idle();
	s = screen();
	std::vector<std::string> lines;
	std::stringstream in(s);
	for (std::string l; std::getline(in, l);) {
		while (!l.empty() && l.back() == ' ') l.pop_back();
		lines.push_back(l);
	}
	ASSERT_GE(lines.size(), 30u) << s;
	int below = 0;
	for (int y = 24; y < 28; y++)
		if (!lines[y].empty()) below++;
	EXPECT_GT(below, 0) << s;
	EXPECT_NE(lines[29].find("ESC"), std::string::npos) << s;
	keys("Escape");
}

} // namespace
