// The town in tmux: walking a new character to a store or building
// entrance on the map, and the gold the store screen shows.
#pragma once

#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/tmux_map.h"
#include "support/tmux_session.h"

class TownTmux : public TmuxGame {
  protected:
	explicit TownTmux(const char *kind) : TmuxGame(kind) {}

	// Walks to the shop entrance shown as the digit, one step at a time
	// along a shortest open path of the map on screen: TRUE once the store
	// screen is up.
	bool walk_to_shop(char digit)
	{
		const std::string entrance(1, digit);
		// The digits on the map while the player is drawn as '@': the shop
		// entrances. Once hurt, the player is drawn as the digit of its
		// health instead, the one digit that is no entrance.
		std::vector<spot> shops;
		bool mapped = false;
		for (int step = 0; step < 300; step++) {
			std::string s = screen();
			if (s.find(UTF8("手持ちのお金")) != std::string::npos) return true;
			if (s.find(UTF8("-続く-")) != std::string::npos) {
				keys("Enter");
				continue;
			}
			auto rows = rows_of(s);
			spot me = find_glyph(rows, "@");
			for (int y = MAP_ROW_FIRST; y <= MAP_ROW_LAST && y < (int)rows.size(); y++)
				for (int x = MAP_COL_FIRST; x < (int)rows[y].size(); x++) {
					if (rows[y][x].size() != 1 || !isdigit((unsigned char)rows[y][x][0])) continue;
					bool known = false;
					for (const spot &e : shops) known = known || (e.y == y && e.x == x);
					if (me.found() && !mapped) shops.push_back({ y, x });
					else if (!me.found() && !known && mapped) me = { y, x };
				}
			mapped = mapped || me.found();
			char k = path_key_to(
			    rows, me, [&](int y, int x) { return rows[y][x] == entrance; },
			    [&](int y, int x) { return walkable_glyph(rows[y][x]); });
			if (!k) return false;
			type(k);
		}
		return false;
	}

	// The gold the store screen shows, or -1.
	long gold_shown() const
	{
		std::string s = screen();
		size_t at = s.find(UTF8("手持ちのお金:"));
		if (at == std::string::npos) return -1;
		return std::strtol(s.c_str() + at + UTF8("手持ちのお金:").size(), nullptr, 10);
	}
};
