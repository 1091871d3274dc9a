// A game played as a person plays it: the built game runs in tmux from a
// scratch copy of the build tree; a warrior is made, walks the town, hunts
// down the nearest monster until one falls, rests, goes out onto the
// overland map, walks to the nearest dungeon and takes its staircase down,
// and walks on the first level. The screen is read back after every key.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "support/tmux_map.h"
#include "support/tmux_session.h"

namespace {

// Grids the hunt found barred (terrain drawn like a monster, a wall not
// yet seen): their screen places.
std::vector<std::pair<int, int>> not_monsters;

bool ignored(int y, int x)
{
	for (auto &p : not_monsters)
		if (p.first == y && p.second == x) return true;
	return false;
}

spot find_on_map(const std::vector<screen_row> &rows, bool (*want)(const std::string &))
{
	spot best, player;
	for (int y = MAP_ROW_FIRST; y <= MAP_ROW_LAST && y < (int)rows.size(); y++)
		for (int x = MAP_COL_FIRST; x < (int)rows[y].size(); x++)
			if (rows[y][x] == "@") player = { y, x };
	if (!player.found()) return best;
	int best_d = 1 << 30;
	for (int y = MAP_ROW_FIRST; y <= MAP_ROW_LAST && y < (int)rows.size(); y++)
		for (int x = MAP_COL_FIRST; x < (int)rows[y].size(); x++) {
			if (!want(rows[y][x]) || ignored(y, x)) continue;
			int d = std::max(std::abs(y - player.y), std::abs(x - player.x));
			if (d < best_d) {
				best_d = d;
				best = { y, x };
			}
		}
	return best;
}

// The player: '@', or the digit of its health while the option to show it
// is on and it is hurt.
spot find_player(const std::vector<screen_row> &rows)
{
	spot digit;
	for (int y = MAP_ROW_FIRST; y <= MAP_ROW_LAST && y < (int)rows.size(); y++)
		for (int x = MAP_COL_FIRST; x < (int)rows[y].size(); x++) {
			if (rows[y][x] == "@") return { y, x };
			if (rows[y][x].size() == 1 && isdigit((unsigned char)rows[y][x][0])) digit = { y, x };
		}
	return digit;
}

// The hit points on the status area: current and most, or -1.
std::pair<int, int> hit_points(const std::string &screen)
{
	size_t at = screen.find("\nHP ");
	if (at == std::string::npos) return { -1, -1 };
	int cur = -1, max = -1;
	if (sscanf(screen.c_str() + at + 4, "%d/%d", &cur, &max) != 2) return { -1, -1 };
	return { cur, max };
}

// A monster worth hunting: a letter, but not the molds, jellies, eyes and
// vortices that stand and bite back.
bool monster_glyph(const std::string &c)
{
	if (c.size() != 1 || !isalpha((unsigned char)c[0])) return false;
	return !strchr("mjeEvQ", c[0]);
}

// The first step of a shortest way to the goal over what is known to be
// walkable and not found barred, or 0.
template <class Goal>
char walk_key_to(const std::vector<screen_row> &rows, spot a, Goal goal)
{
	return path_key_to(rows, a, goal, [&](int y, int x) { return walkable_glyph(rows[y][x]) && !ignored(y, x); });
}

char path_key(const std::vector<screen_row> &rows, spot a, spot b)
{
	return walk_key_to(rows, a, [b](int y, int x) { return y == b.y && x == b.x; });
}

// The first step toward the nearest unexplored edge of what is known.
char explore_key(const std::vector<screen_row> &rows, spot a)
{
	// Beyond the edge of the map area counts as not known: the map scrolls
	// on when the player nears it.
	auto unknown = [&rows](int y, int x) {
		if (y < MAP_ROW_FIRST || y > MAP_ROW_LAST || x < MAP_COL_FIRST || x >= 80) return true;
		return x >= (int)rows[y].size() || rows[y][x] == " ";
	};
	// Standing on the edge already: step into the unknown.
	for (int dy = -1; dy <= 1; dy++)
		for (int dx = -1; dx <= 1; dx++)
			if ((dy || dx) && unknown(a.y + dy, a.x + dx) && !ignored(a.y + dy, a.x + dx))
				return step_key(a, spot{ a.y + dy, a.x + dx });
	return walk_key_to(rows, a, [&](int y, int x) {
		if (!walkable_glyph(rows[y][x]) || ignored(y, x)) return false;
		for (int dy = -1; dy <= 1; dy++)
			for (int dx = -1; dx <= 1; dx++)
				if (unknown(y + dy, x + dx)) return true;
		return false;
	});
}


// A death: its message (unless last words took its place), the tomb or
// the offer of a character record that follows it.
bool dead(const std::string &s)
{
	for (const std::string &text : { UTF8("あなたは死にました"), UTF8("階で殺された"), UTF8("町で殺された"), UTF8("キャラクターの記録をファイルに") })
		if (s.find(text) != std::string::npos) return true;
	return false;
}

class PlayTmux : public TmuxGame {
  protected:
	PlayTmux() : TmuxGame("play") {}

	void warrior_hunts(const std::string &name, bool *killed, bool *died);

	// Walks to the nearest up staircase in sight and takes it: TRUE once the
	// character has left the level.
	bool up_the_nearest_stairs()
	{
		spot stairs;
		for (int step = 0; step < 150; step++) {
			std::string s = screen();
			if (s.find(UTF8(" 階")) == std::string::npos) return true;
			if (s.find(UTF8("-続く-")) != std::string::npos) {
				keys("Escape");
				continue;
			}
			auto rows = rows_of(s);
			spot me = find_player(rows);
			if (me.found() && stairs.found() && me.y == stairs.y && me.x == stairs.x) {
				type('<');
				settle();
				continue;
			}
			stairs = find_on_map(rows, [](const std::string &c) { return c == "<"; });
			char k = walk_key_to(rows, me, [&](int y, int x) { return y == stairs.y && x == stairs.x; });
			if (!k) return false;
			type(k);
		}
		return false;
	}

	// Steps toward the nearest glyph of the kind until the test says stop;
	// FALSE when it never did.
	bool hunt(bool (*want)(const std::string &), bool (*done)(const std::string &), int tries)
	{
		int idle = 0; // steps since a monster was last in sight
		int stuck = 0; // steps that left the player where it stood
		for (int i = 0; i < tries; i++) {
			std::string s = screen();
			if (done(s)) return true;
			if (dead(s)) return false;
			if (s.find(UTF8("-続く-")) != std::string::npos) {
				keys("Escape");
				continue;
			}
			auto rows = rows_of(s);
			spot me = find_player(rows), there = find_on_map(rows, want);
			// Hurt: a few turns' rest first (a monster near cuts it short).
			auto hp = hit_points(s);
			if (hp.first >= 0 && hp.first * 5 < hp.second * 2) {
				type('R');
				if (!wait_for(UTF8("休憩"), 10).empty()) keys("Enter");
				continue;
			}
			char k;
			idle = there.found() ? 0 : idle + 1;
			if (me.found() && idle > 80) {
				// Long without a monster: a staircase down to a level anew.
				auto stairs = [&rows](int y, int x) { return rows[y][x] == ">"; };
				k = walk_key_to(rows, me, stairs);
				if (!k) {
					idle = 0; // none known yet: explore on
					continue;
				}
				type(k);
				spot now = find_player(rows_of(screen()));
				// Standing where a staircase was drawn: take it.
				if (now.found() && stairs(now.y, now.x)) {
					type(rows[now.y][now.x][0]);
					not_monsters.clear();
					idle = 0;
				}
				continue;
			}
			if (stuck > 12) {
				// Going nowhere: forget what seemed barred and try another way.
				not_monsters.clear();
				stuck = 0;
				k = "12346789"[i % 8];
			} else if (!there.found() || !me.found()) {
				// Nothing in sight: on to what is not known yet.
				k = me.found() ? explore_key(rows, me) : 0;
				if (!k) k = "26842684"[(i / 3) % 8];
			} else {
				// No known way to it: find one through what is not known yet.
				k = path_key(rows, me, there);
				if (!k) k = explore_key(rows, me);
				if (!k) k = step_key(me, there);
			}
			type(k);
			// A step that something stood in the way of: that grid is terrain
			// the path must go round (a well, a statue, a wall not yet seen).
			std::string after = screen();
			spot now = find_player(rows_of(after));
			bool stayed = me.found() && now.y == me.y && now.x == me.x;
			stuck = stayed ? stuck + 1 : 0;
			// The map scrolled or the level changed: what was barred has moved.
			if (me.found() && now.found() && (std::abs(now.y - me.y) > 1 || std::abs(now.x - me.x) > 1))
				not_monsters.clear();
			if (stayed && after.substr(0, after.find('\n')).find(UTF8("行く手")) != std::string::npos) {
				int ky = 0, kx = 0;
				for (int dy = -1; dy <= 1; dy++)
					for (int dx = -1; dx <= 1; dx++)
						if (step_key(spot{ 0, 0 }, spot{ dy, dx }) == k) ky = dy, kx = dx;
				not_monsters.push_back({ me.y + ky, me.x + kx });
			}
		}
		return done(screen());
	}
};

// The experience on the status area, or -1.
int experience(const std::string &screen)
{
	size_t at = screen.find(UTF8("\n経験"));
	int exp = -1;
	if (at == std::string::npos || sscanf(screen.c_str() + at + UTF8("\n経験").size(), "%d", &exp) != 1) return -1;
	return exp;
}

// A kill: its message, or experience gained (the message may have gone by
// under a -more- prompt).
bool a_kill(const std::string &s)
{
	return experience(s) > 0 || s.find(UTF8("を倒した。")) != std::string::npos || s.find(UTF8("を葬り去った。")) != std::string::npos ||
	    s.find(UTF8("を殺した。")) != std::string::npos;
}


// The pack letter of the first item drawn with the glyph in the item
// prompt on the screen, or 0.
char item_letter(const std::string &screen, const std::string &glyph)
{
	std::string mark = ") " + glyph;
	size_t at = screen.find(mark);
	if (at == std::string::npos || at == 0) return 0;
	return screen[at - 1];
}

// A new warrior is made, takes up its kit, walks out to the dungeon and
// hunts until a monster falls: *killed says whether one did, *died whether
// the warrior fell instead (a new character's bad luck, not the game's fault).
void PlayTmux::warrior_hunts(const std::string &name, bool *killed, bool *died)
{
	*killed = *died = false;
	ASSERT_NO_FATAL_FAILURE(new_character(name, false));

	// The starting kit: the weapon in hand and the torch lit.
	for (const char *glyph : { "|", "~" }) {
		std::string s;
		for (int tries = 0; tries < 5 && s.find(UTF8("どれを装備しますか")) == std::string::npos; tries++) {
			settle();
			type('w');
			s = wait_for(UTF8("どれを装備しますか"), 20);
		}
		char letter = item_letter(s, glyph);
		ASSERT_NE(letter, 0) << s;
		type(letter);
		settle();
	}

	// A walk about the town and back, then out onto the overland map.
	for (char k : std::string("4466")) type(k);
	settle();
	type('<');
	// The overland map opens on the town's own cell; the dungeon's entrance
	// lies three cells north and one west of it.
	settle();
	for (char k : std::string("788")) {
		type(k);
		settle();
	}
	type('>');
	ASSERT_TRUE(until(UTF8("1 階"), "Escape", 30)) << screen();

	// The hunt: a first level with a monster in sight on arrival is hunted
	// down; one without, or whose monster got away, is left by its up
	// staircase and entered again, anew. A death is looked for after every
	// step, before any key could take the game past its death screens.
	for (int visit = 0; visit < 25 && !*killed; visit++) {
		settle();
		if ((*died = dead(screen()))) return;
		if (find_on_map(rows_of(screen()), monster_glyph).found()) {
			*killed = hunt(monster_glyph, a_kill, 150);
			if ((*died = dead(screen()))) return;
			if (*killed || !up_the_nearest_stairs()) break;
			if ((*died = dead(screen()))) return;
		} else {
			// Still on the staircase it came down by.
			type('<');
			settle();
		}
		// Up again onto the overland map where the dungeon lies, and down.
		for (char k : { '<', '>' }) {
			type(k);
			settle();
			if ((*died = dead(screen()))) return;
		}
		ASSERT_TRUE(until(UTF8("1 階"), "Escape", 30)) << screen();
	}
	// Running about until one falls, when none was seen at once.
	if (!*killed) *killed = hunt(monster_glyph, a_kill, 500);
	*died = dead(screen());
}

TEST_F(PlayTmux, AWarriorGoesDownFightsAndRests)
{
	// A warrior that dies on its first level is followed by another, as a
	// player would make one; three in a row is no longer luck.
	bool killed = false, died = false;
	for (int life = 0; life < 3; life++) {
		if (life) {
			// A fresh start: the game gone and no savefile left behind.
			tmux("kill-server");
			(void)!system(("rm -rf '" + dir + "/data'").c_str());
			not_monsters.clear();
		}
		ASSERT_NO_FATAL_FAILURE(warrior_hunts("Fighter" + std::to_string(life + 1), &killed, &died));
		if (!died) break;
	}
	ASSERT_FALSE(died) << screen();
	ASSERT_TRUE(killed) << screen();

	// A rest as long as needed: the prompt's default.
	std::string s;
	for (int tries = 0; tries < 5 && s.find(UTF8("休憩")) == std::string::npos; tries++) {
		settle();
		type('R');
		s = wait_for(UTF8("休憩"), 20);
	}
	ASSERT_NE(s.find(UTF8("休憩")), std::string::npos) << s;
	keys("Enter");
	ASSERT_TRUE(until(UTF8("HP"), "Escape", 20)) << screen();
	EXPECT_TRUE(find_player(rows_of(screen())).found()) << screen();
	EXPECT_FALSE(dead(screen()));
}

} // namespace
