// Reading the game's map off a captured tmux screen: the cells of each row,
// where the player stands, and the first step of a shortest way to a goal.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

// One screen cell: its character as UTF-8 text ("" for the right half of a
// wide character).
using screen_row = std::vector<std::string>;

// The cells of a captured line: characters outside ASCII are drawn two cells
// wide by this game's terminal.
inline screen_row cells_of(const std::string &line)
{
	screen_row out;
	for (size_t i = 0; i < line.size();) {
		unsigned char c = (unsigned char)line[i];
		size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2
		    : c < 0xF0                     ? 3
		                                   : 4;
		out.push_back(line.substr(i, n));
		if (n > 1) out.push_back("");
		i += n;
	}
	return out;
}

inline std::vector<screen_row> rows_of(const std::string &screen)
{
	std::vector<screen_row> rows;
	size_t start = 0;
	while (start <= screen.size()) {
		size_t end = screen.find('\n', start);
		if (end == std::string::npos) end = screen.size();
		rows.push_back(cells_of(screen.substr(start, end - start)));
		start = end + 1;
	}
	return rows;
}

// The map is drawn from row 1, column 13 of an 80x24 screen; row 0 is the
// message line.
constexpr int MAP_ROW_FIRST = 1, MAP_ROW_LAST = 21, MAP_COL_FIRST = 13, MAP_COL_END = 80;

struct spot {
	int y = -1, x = -1;
	bool found() const { return y >= 0; }
};

// Where the glyph is first drawn on the map, or not found.
inline spot find_glyph(const std::vector<screen_row> &rows, const std::string &glyph)
{
	for (int y = MAP_ROW_FIRST; y <= MAP_ROW_LAST && y < (int)rows.size(); y++)
		for (int x = MAP_COL_FIRST; x < (int)rows[y].size(); x++)
			if (rows[y][x] == glyph) return { y, x };
	return {};
}

// Whether a walk may cross the cell: floors, doors, traps, stairs and what
// lies on the floor.
inline bool walkable_glyph(const std::string &c)
{
	static const std::string open = ".'<>+^;,:$~|?!=\"_-([{)]}/\\&";
	return c.size() == 1 && open.find(c[0]) != std::string::npos;
}

// The keypad key that steps from a toward b.
inline char step_key(spot a, spot b)
{
	int dy = (b.y > a.y) - (b.y < a.y), dx = (b.x > a.x) - (b.x < a.x);
	static const char keys[3][3] = { { '7', '8', '9' }, { '4', '5', '6' }, { '1', '2', '3' } };
	return keys[dy + 1][dx + 1];
}

// The keypad key of the first step of a shortest path from a, over cells
// the walk may cross, to the nearest cell the goal accepts (which need not
// be crossable itself), or 0 when there is none.
template <class Goal, class Open>
char path_key_to(const std::vector<screen_row> &rows, spot a, Goal goal, Open open)
{
	const int H = (int)rows.size(), W = MAP_COL_END;
	if (!a.found() || a.y >= H) return 0;
	std::vector<int> from(H * W, -1);
	std::vector<int> queue{ a.y * W + a.x };
	from[a.y * W + a.x] = a.y * W + a.x;
	int found = -1;
	for (size_t q = 0; q < queue.size() && found < 0; q++) {
		int y = queue[q] / W, x = queue[q] % W;
		for (int dy = -1; dy <= 1 && found < 0; dy++)
			for (int dx = -1; dx <= 1 && found < 0; dx++) {
				int ny = y + dy, nx = x + dx;
				if (ny < MAP_ROW_FIRST || ny > MAP_ROW_LAST || ny >= H || nx < MAP_COL_FIRST || nx >= W) continue;
				if (nx >= (int)rows[ny].size() || from[ny * W + nx] >= 0) continue;
				if (goal(ny, nx)) {
					from[ny * W + nx] = queue[q];
					found = ny * W + nx;
				} else if (open(ny, nx)) {
					from[ny * W + nx] = queue[q];
					queue.push_back(ny * W + nx);
				}
			}
	}
	if (found < 0) return 0;
	int at = found;
	while (from[at] != a.y * W + a.x) at = from[at];
	return step_key(a, spot{ at / W, at % W });
}
