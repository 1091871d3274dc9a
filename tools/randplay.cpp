// Plays the game with random keys, to find what only a long game finds: a
// crash, a hang, a sanitizer report, a broken list or a savefile that does
// not give back the game it saved.
//
//   randplay [-s seed] [-n seeds] [-t turns] [-k keys] [-c every] [-H keys]
//            [-T seconds] [-o dir] [-l 0|1] [-v 0|1] [-C class]
//
// For each of the seeds seed .. seed + seeds - 1, games are played one after
// another (each in a process of its own, from an empty data directory) until
// the seed has had -t game turns or -k keys (the defaults: 20000 turns, no
// key limit). A game makes its character through the real creation screens
// with random answers (the class -C, an index of the class table, when
// given), then gets random keys weighted toward the command keys, with
// answers for the prompts. It uses its class's magic and powers often (at
// a foe in sight among them) and walks to the nearest way down and takes
// it, nearly always on the first levels, so that the dungeon's deeper
// levels are played and not only the town; badly hurt it drinks a healing
// potion or leaves by the staircase underfoot. A character that dies is
// followed by a new game. Every -c game turns (default 5000; 0
// never) it saves, and a fresh process loads the savefile through the start
// screen, checks that it shows the same world (turn, generator, map,
// monsters, objects, the character and the pack) and plays on a while.
//
// A run stops at the first fault: the program ended by a signal or a
// sanitizer, the game stopped with an error, no game turn for -H keys
// (default 20000) while keys are read, nothing at all for -T seconds
// (default 300), a broken list (map, monsters and objects), or a load that
// differs. It then prints the fault, the seed, the game and the key count,
// and the replay command that plays the game again to its last key; the key
// files are kept in -o (by default a scratch directory removed after a
// clean run). With -l 1 each game's check lines are written beside its keys;
// -v 1 prints a line for each game.
//
// The last line sums the run: seeds, games, deaths, keys, game turns, load
// checks and faults.
#include "headless_play.h"

#include "core/defines.h"
#include "core/message.h"
#include "data/init2.h"
#include "data/towns.h"
#include "map/wild.h"
#include "debug/tool-args.h"
#include "object/object2.h"
#include "persist/loadsave.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdint>
#include <ctime>
#include <sys/mman.h>
#include <sys/wait.h>
#include <vector>

#define ESC 27
#define KTRL(X) ((X)&0x1F)

// ---------------------------------------------------------------------------
// What a game tells the run, in memory both processes see.

enum game_end {
	GAME_RUNNING,
	GAME_BUDGET, // the seed's turns or keys are used up
	GAME_OVER, // died, or the game ended itself without an error
	GAME_FAULT, // a fault was found (what says which)
};

struct game_report {
	long keys, passes; // of this game
	long turn; // the game's turn counter
	int depth, max_depth;
	int pclass; // the character's class
	int checks; // load checks passed
	int ended;
	bool died;
	int clev; // the character's level
	char killer[80]; // what killed it
	char what[1024];
};

static game_report *report;

// ---------------------------------------------------------------------------
// The key generator: its own generator, so that the game's is untouched.

static u64b key_state;

static u32b key_rand(u32b n)
{
	key_state += 0x9E3779B97F4A7C15ULL;
	u64b z = key_state;
	z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
	z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
	z ^= z >> 31;
	return n ? (u32b)(z % n) : 0;
}

struct weighted_key {
	int key;
	int weight;
};

// clang-format off
// At the command prompt: mostly moving, then the commands that act on the
// world; the ones that end or cheat the game (suicide, save and quit, the
// debug and wizard modes) are never sent.
static const weighted_key command_keys[] = {
	{ '1', 40 }, { '2', 40 }, { '3', 40 }, { '4', 40 }, { '6', 40 }, { '7', 40 }, { '8', 40 }, { '9', 40 },
	{ '5', 8 }, { ';', 10 }, { '.', 15 }, { 'R', 6 }, { '<', 2 }, { '>', 15 }, { ',', 5 }, { 'g', 8 },
	{ 'o', 5 }, { 'c', 4 }, { 'D', 3 }, { 'T', 5 }, { '+', 3 }, { 'B', 3 }, { 'j', 2 }, { 's', 4 }, { 'S', 2 },
	{ 'i', 4 }, { 'e', 4 }, { 'w', 8 }, { 't', 4 }, { 'd', 5 }, { 'k', 3 }, { 'E', 6 }, { 'q', 8 }, { 'r', 8 },
	{ 'a', 5 }, { 'u', 5 }, { 'z', 5 }, { 'A', 5 }, { 'F', 3 }, { 'f', 5 }, { 'v', 5 }, { 'x', 2 }, { 'y', 2 },
	{ 'h', 2 }, { 'K', 2 }, { 'I', 3 }, { 'O', 2 }, { 'P', 3 }, { 'G', 2 }, { 'b', 3 }, { 'm', 30 }, { 'p', 8 },
	{ 'U', 15 }, { 'Y', 2 }, { 'Z', 2 }, { '_', 2 }, { 'H', 2 }, { 'l', 4 }, { 'L', 2 }, { 'M', 3 }, { '*', 3 },
	{ '/', 2 }, { 'C', 2 }, { 'V', 1 }, { '~', 3 }, { '{', 2 }, { '}', 2 }, { ':', 1 }, { '?', 2 },
	{ KTRL('F'), 2 }, { KTRL('I'), 2 }, { KTRL('O'), 1 }, { KTRL('P'), 2 }, { KTRL('Q'), 2 }, { KTRL('R'), 2 },
	{ KTRL('T'), 2 }, { KTRL('S'), 2 }, { '=', 1 }, { '@', 1 }, { '"', 1 }, { '%', 1 }, { '&', 1 }, { '#', 1 },
	{ '|', 1 }, { ESC, 4 }, { '\r', 3 }, { ' ', 2 }, { 'n', 4 }, { '0', 1 }, { '^', 1 }, { '\\', 1 },
};

// Any other question: cancel, accept, yes and no, directions, item letters.
static const weighted_key prompt_keys[] = {
	{ ESC, 14 }, { '\r', 10 }, { ' ', 4 }, { 'y', 10 }, { 'n', 4 },
	{ '1', 3 }, { '2', 3 }, { '3', 3 }, { '4', 3 }, { '5', 2 }, { '6', 3 }, { '7', 3 }, { '8', 3 }, { '9', 3 },
	{ '0', 1 }, { '*', 4 }, { '-', 2 }, { '/', 2 }, { '+', 1 }, { '\'', 1 }, { '.', 1 }, { '=', 1 }, { '$', 1 },
	{ 'a', 4 }, { 'b', 4 }, { 'c', 4 }, { 'd', 4 }, { 'e', 4 }, { 'f', 4 }, { 'g', 4 }, { 'h', 4 },
	{ 'i', 2 }, { 'j', 2 }, { 'k', 2 }, { 'l', 2 }, { 'm', 2 }, { 'o', 2 }, { 'p', 2 }, { 'q', 2 }, { 'r', 2 },
	{ 's', 2 }, { 't', 2 }, { 'u', 2 }, { 'v', 2 }, { 'w', 2 }, { 'x', 2 }, { 'z', 2 },
	{ 'R', 1 }, { 'T', 1 }, { 'S', 1 }, { 'I', 1 }, { 'E', 1 }, { '\b', 2 },
};

// Creation: menu letters, the random pick, accepting; never 'Q' (which
// ends the program), rarely 'S' (which starts again).
static const weighted_key birth_keys[] = {
	{ '*', 20 }, { '\r', 15 }, { 'a', 8 }, { 'b', 6 }, { 'c', 5 }, { 'd', 4 }, { 'e', 3 }, { 'f', 3 },
	{ ESC, 6 }, { 'y', 5 }, { 'n', 5 }, { '1', 2 }, { '2', 2 }, { '5', 2 }, { '8', 2 }, { '0', 2 },
	{ 'S', 1 }, { 'r', 3 }, { 'p', 2 }, { '=', 1 }, { '\b', 2 }, { ' ', 2 },
};

// Late in a creation that has not ended: only what moves it on.
static const weighted_key birth_end_keys[] = { { ESC, 5 }, { '\r', 5 }, { '*', 5 }, { 'n', 2 }, { 'a', 2 } };
// clang-format on

template <size_t N>
static int pick(const weighted_key (&table)[N])
{
	u32b total = 0;
	for (const weighted_key &w : table) total += (u32b)w.weight;
	u32b r = key_rand(total);
	for (const weighted_key &w : table) {
		if (r < (u32b)w.weight) return w.key;
		r -= (u32b)w.weight;
	}
	return ESC;
}

static bool screen_shows(cptr text)
{
	for (int y = 0; y < 24; y++) {
		if (hdl_shown_row(0, y).find(text) != std::string::npos) return TRUE;
	}
	return FALSE;
}

// The game waits for a command on the map (not in a store or a menu).
static bool at_command_prompt(void)
{
	return inkey_flag && character_generated && !character_icky;
}

static long birth_keys_sent = 0;

// The class the character is made with (an index of class_info), or -1 for
// whatever the random answers give.
static int wanted_class = -1;

// The classes the creation screen lists under a meta class, in its order.
static int meta_class_list(int meta, int *out, int max)
{
	int n = 0;
	const s16b *list = meta_class_info[meta].classes;
	for (int i = 0; list && i < max_c_idx && list[i] >= 0 && n < max; i++)
		if (list[i] < max_c_idx && class_info[list[i]].title) out[n++] = list[i];
	return n;
}

// The menu label of entry i of a creation list.
static int menu_key(int i)
{
	return i < 26 ? 'a' + i : '0' + (i - 26);
}

// The key that picks the wanted class on the two class screens, or 0.
static int class_key(void)
{
	if (wanted_class < 0 || !meta_class_info) return 0;
	bool metas = screen_shows("職業の種類を選んで下さい");
	bool classes = screen_shows("職業を選択してください");
	for (int m = 0; m < max_mc_idx && (metas || classes); m++) {
		int list[64];
		int n = meta_class_list(m, list, 64);
		for (int i = 0; i < n; i++) {
			if (list[i] != wanted_class) continue;
			return metas ? menu_key(m) : menu_key(i);
		}
	}
	return 0;
}

// Whether the player can walk onto the grid: a floor, or a door it opens
// by walking into it.
static bool walkable(int y, int x)
{
	const cave_grid *c = &cave[y][x];
	return cave_floor_grid(c) || (c->feat >= FEAT_DOOR_HEAD && c->feat < FEAT_DOOR_HEAD + 16);
}

static bool way_down_feat(int feat)
{
	return feat == FEAT_MORE || feat == FEAT_SHAFT_DOWN || feat == FEAT_WAY_MORE;
}

// A way down at the grid: stairs on a level, a dungeon's entrance on the
// overland map (a town's entrance there leads only back to the surface).
static bool way_down(int y, int x)
{
	if (!p_ptr->wild_mode) return way_down_feat(cave[y][x].feat);
	if (!wild_map || y >= max_wild_y || x >= max_wild_x) return FALSE;
	const wilderness_cell *w = &wild_map[y][x];
	return wf_info[w->feat].entrance >= WILD_DUNGEON_ENTRANCE || w->entrance > WILD_DUNGEON_ENTRANCE;
}

// Whether the player can dig through the grid: rubble, or with a digging
// tool wielded a wall that is not permanent (without one the game refuses
// at once, and no time passes).
static bool diggable(int y, int x)
{
	const cave_grid *c = &cave[y][x];
	if ((f_info[c->feat].flags1 & (FF1_PERMANENT | FF1_TUNNELABLE)) != FF1_TUNNELABLE || cave_floor_grid(c)) return FALSE;
	return c->feat == FEAT_RUBBLE || inventory[INVEN_TOOL].tval == TV_DIGGING;
}

static bool way_up(int y, int x)
{
	int feat = cave[y][x].feat;
	return feat == FEAT_LESS || feat == FEAT_SHAFT_UP || feat == FEAT_WAY_LESS;
}

// A monster the player sees that never moves (a mold, an eye): it is left
// alone, never fought and never walked into, as a player would.
static bool fixed_monster_at(int y, int x)
{
	int m = cave[y][x].m_idx;
	if (m <= 0 || m >= m_max || !m_list[m].ml) return FALSE;
	return (r_info[m_list[m].r_idx].flags1 & RF1_NEVER_MOVE) != 0;
}

// A key the player sends at the next prompt: the direction of a dig.
static int pending_key = 0;

// The direction key of the first step of a shortest walk to the nearest way
// down on the level, or 0 when none can be reached. With dig set the walk
// may go through what can be dug, and a first step into it digs.
static int step_toward(bool dig, bool (*goal)(int y, int x));

// Toward the nearest way down; on a level with none in reach, toward the
// nearest way up, as going up puts a way down under the player on a new
// level.
static int step_toward_way_down(void)
{
	int k = step_toward(FALSE, way_down);
	if (k || p_ptr->wild_mode || !dun_level) return k;
	k = step_toward(TRUE, way_down);
	if (k) return k;
	return way_up(py, px) ? '<' : step_toward(FALSE, way_up);
}

static int step_toward(bool dig, bool (*goal)(int y, int x))
{
	static const int dy[8] = { 1, 1, 1, 0, 0, -1, -1, -1 }, dx[8] = { -1, 0, 1, -1, 1, -1, 0, 1 };
	static const char keys[8] = { '1', '2', '3', '4', '6', '7', '8', '9' };
	static std::vector<int> first;
	static std::vector<int> queue;
	int w = cur_wid, h = cur_hgt;
	if (w <= 0 || h <= 0 || !in_bounds_full(py, px)) return 0;
	first.assign((size_t)w * h, -1);
	queue.clear();
	first[(size_t)py * w + px] = 8;
	queue.push_back(py * w + px);
	for (size_t at = 0; at < queue.size(); at++) {
		int y = queue[at] / w, x = queue[at] % w;
		if (at && goal(y, x)) {
			int d = first[queue[at]];
			int sy = py + dy[d], sx = px + dx[d];
			if (walkable(sy, sx) || goal(sy, sx)) return keys[d];
			pending_key = keys[d];
			return 'T';
		}
		for (int d = 0; d < 8; d++) {
			int ny = y + dy[d], nx = x + dx[d];
			if (!in_bounds_full(ny, nx) || first[(size_t)ny * w + nx] >= 0) continue;
			if (!walkable(ny, nx) && !goal(ny, nx) && !(dig && diggable(ny, nx))) continue;
			if (fixed_monster_at(ny, nx)) continue;
			first[(size_t)ny * w + nx] = at ? first[queue[at]] : d;
			queue.push_back(ny * w + nx);
		}
	}
	return 0;
}

// The direction key of a hostile monster the player sees beside it, or 0.
static int adjacent_foe(void)
{
	static const int dy[8] = { 1, 1, 1, 0, 0, -1, -1, -1 }, dx[8] = { -1, 0, 1, -1, 1, -1, 0, 1 };
	static const char keys[8] = { '1', '2', '3', '4', '6', '7', '8', '9' };
	if (p_ptr->wild_mode) return 0;
	for (int d = 0; d < 8; d++) {
		int y = py + dy[d], x = px + dx[d];
		if (!in_bounds_full(y, x)) continue;
		int m = cave[y][x].m_idx;
		if (m <= 0 || m >= m_max) continue;
		const monster_type *m_ptr = &m_list[m];
		// A breeder is walked away from: fighting one only breeds more.
		if (r_info[m_ptr->r_idx].flags4 & RF4_MULTIPLY) continue;
		if (m_ptr->ml && m_ptr->status < MSTATUS_NEUTRAL && !fixed_monster_at(y, x)) return keys[d];
	}
	return 0;
}

// Whether the player sees a hostile monster near it (not one beside it).
static bool foe_in_view(void)
{
	if (p_ptr->wild_mode) return FALSE;
	for (int i = 1; i < m_max; i++) {
		const monster_type *m_ptr = &m_list[i];
		if (!m_ptr->r_idx || !m_ptr->ml || m_ptr->status >= MSTATUS_NEUTRAL) continue;
		int d = MAX(ABS(m_ptr->fy - py), ABS(m_ptr->fx - px));
		if (d > 1 && d <= 10) return TRUE;
	}
	return FALSE;
}

// The pack slot of a potion that heals wounds, or -1.
static int healing_potion(void)
{
	for (int i = 0; i < INVEN_PACK; i++) {
		const object_type *o = &inventory[i];
		if (o->k_idx && o->tval == TV_POTION && o->sval >= 34 && o->sval <= 38) return i;
	}
	return -1;
}

// The key of the staircase underfoot, up or down, or 0.
static int stair_key(void)
{
	if (p_ptr->wild_mode || !dun_level) return 0;
	int feat = cave[py][px].feat;
	if (way_down_feat(feat)) return '>';
	if (way_up(py, px)) return '<';
	return 0;
}

// Whether the walk to the way down goes back and forth between two grids
// (a step the game turns into something else): it then leaves the walk to
// the random keys for a while.
static bool walk_stuck(void)
{
	static int seen[2][2] = { { -1, -1 }, { -1, -1 } };
	static int swings = 0;
	static long rest_until = 0;
	if (hplay::keys_given < rest_until) return TRUE;
	if (seen[0][0] == py && seen[0][1] == px) swings++;
	else swings = 0;
	seen[0][0] = seen[1][0];
	seen[0][1] = seen[1][1];
	seen[1][0] = py;
	seen[1][1] = px;
	if (swings < 8) return FALSE;
	swings = 0;
	rest_until = hplay::keys_given + 300;
	return TRUE;
}

static int random_key(void)
{
	if (!character_generated) {
		birth_keys_sent++;
		// Escape on the start screen ends the program.
		if (screen_shows("ようこそ、Kestruneへ")) return key_rand(4) ? '\r' : 'a';
		int k = class_key();
		if (k) return k;
		return birth_keys_sent < 3000 ? pick(birth_keys) : pick(birth_end_keys);
	}
	if (hdl_shown_row(0, 0).find("-続く-") != std::string::npos && key_rand(10) < 7) {
		static const int more[] = { '\r', ' ', ESC };
		return more[key_rand(3)];
	}
	// A macro or keymap is only ever made on a key this player never
	// sends: one on Escape or Enter would leave it typing the macro's
	// action into every question, for ever.
	const std::string ask = hdl_shown_row(0, 18);
	int cx = 0, cy = 0;
	(void)Term_locate(&cx, &cy);
	if (cy == 18 && (!ask.compare(0, std::strlen("トリガーキー: "), "トリガーキー: ") || !ask.compare(0, std::strlen("押すキー: "), "押すキー: ")))
		return "JNWX"[key_rand(4)];
	// A rest of thousands of turns would spend the run on one key: short
	// counts, or as long as needed.
	const std::string top = hdl_shown_row(0, 0);
	cptr rest = std::strstr(top.c_str(), "休憩 (0-9999");
	if (rest) {
		cptr typed = std::strstr(rest, "): ");
		int digits = 0;
		for (cptr c = typed ? typed + 3 : ""; *c && *c != ' '; c++) digits++;
		if (digits >= 2 || key_rand(2)) return key_rand(8) ? '\r' : ESC;
		if (!digits && p_ptr->chp < p_ptr->mhp * 6 / 10) return '&';
		return "123456789&*"[key_rand(11)];
	}
	if (pending_key && !at_command_prompt()) {
		int k = pending_key;
		pending_key = 0;
		return k;
	}
	pending_key = 0;
	if (at_command_prompt()) {
		// Down whenever a way down is underfoot, more often than not, so
		// that the dungeons are played and not only the surface.
		// A monster beside the player is fought more often than not: a
		// character that wanders off from every fight dies young.
		int fight = adjacent_foe();
		if (fight && key_rand(10) < 6) return fight;
		// Below the surface it carries a light (without one it sees nothing
		// it fights) and a digging tool it has (without one the ways down
		// behind a wall are out of reach).
		static const int wear[2][2] = { { INVEN_LITE, TV_LITE }, { INVEN_TOOL, TV_DIGGING } };
		for (int w = 0; w < 2 && dun_level; w++) {
			if (inventory[wear[w][0]].k_idx || key_rand(10) >= 5) continue;
			for (int i = 0; i < INVEN_PACK; i++) {
				if (inventory[i].k_idx && inventory[i].tval == wear[w][1]) {
					pending_key = 'a' + i;
					return 'w';
				}
			}
		}
		// Badly hurt, it drinks a healing potion, or leaves the level by
		// the staircase it stands on: a new level leaves its foes behind.
		bool hurt = p_ptr->chp < p_ptr->mhp * 6 / 10;
		bool low = p_ptr->chp < p_ptr->mhp * 35 / 100;
		if (low && key_rand(10) < 8) {
			int potion = healing_potion();
			if (potion >= 0) {
				pending_key = 'a' + potion;
				return 'q';
			}
			int stair = stair_key();
			if (stair) return stair;
		}
		if (hurt && !fight && key_rand(10) < 6) return 'R';
		// A foe in sight is met with the class's magic and powers now and
		// then: that is what the player is for, more than the walk.
		if (!fight && foe_in_view() && key_rand(10) < 3) return key_rand(3) ? 'm' : 'U';
		// It goes down as fast as it can, unless badly hurt: a random player
		// rarely gains a level, and the deeper levels are what it is for.
		bool ready = !dun_level || !low;
		if (!low && way_down(py, px) && key_rand(10) < 9) return '>';
		// Walk toward the nearest way down: nearly always on the first
		// levels, where a new character dies young, so that its runs reach
		// the deeper ones; about half the time below them, the rest being
		// random play on the way. A town has none: its way out is up, onto
		// the overland map.
		// On the overland map each step costs a long while: no time is
		// spent there on anything else.
		u32b walk = p_ptr->wild_mode || dun_level < 5 ? 9 : 5;
		if (ready && key_rand(10) < walk && !walk_stuck()) {
			int k = step_toward_way_down();
			if (k) return k;
			if (!dun_level && !p_ptr->wild_mode && !p_ptr->inside_quest && key_rand(10) < 3) return '<';
		}
		return pick(command_keys);
	}
	return pick(prompt_keys);
}

// ---------------------------------------------------------------------------
// The world a savefile keeps, as lines "part digest", so that two of them
// name the part that differs.

static void fp_mix(u32b *h, s64b v)
{
	for (int i = 0; i < 8; i++) {
		*h ^= (u32b)((v >> (8 * i)) & 0xFF);
		*h *= 16777619u;
	}
}

static u32b object_print(const object_type *o)
{
	u32b h = 2166136261u;
	for (s64b v : { (s64b)o->k_idx, (s64b)o->iy, (s64b)o->ix, (s64b)o->number, (s64b)o->pval, (s64b)o->name1,
	         (s64b)o->name2, (s64b)o->to_h, (s64b)o->to_d, (s64b)o->to_a, (s64b)o->ident, (s64b)o->timeout })
		fp_mix(&h, v);
	return h;
}

static std::string world_print(void)
{
	std::string out;
	auto part = [&](cptr name, u32b h) {
		char buf[80];
		std::snprintf(buf, sizeof(buf), "%s %08x\n", name, (unsigned)h);
		out += buf;
	};
	u32b h;

	h = 2166136261u;
	fp_mix(&h, turn);
	part("turn", h);
	part("generator", hplay::rand_digest());

	h = 2166136261u;
	for (s64b v : { (s64b)dun_level, (s64b)dungeon_type, (s64b)cur_hgt, (s64b)cur_wid, (s64b)p_ptr->wilderness_x,
	         (s64b)p_ptr->wilderness_y, (s64b)p_ptr->wild_mode, (s64b)p_ptr->town_num, (s64b)py, (s64b)px })
		fp_mix(&h, v);
	part("place", h);

	// Indices are not compared: loading packs the lists and links each
	// pile anew, so a pile or a monster's load is compared as a set.
	h = 2166136261u;
	for (int y = 0; y < cur_hgt; y++) {
		for (int x = 0; x < cur_wid; x++) {
			const cave_grid *c = &cave[y][x];
			for (s64b v : { (s64b)c->feat, (s64b)c->special, (s64b)c->mimic, (s64b)c->t_idx }) fp_mix(&h, v);
		}
	}
	part("map", h);

	h = 2166136261u;
	fp_mix(&h, m_cnt);
	for (int y = 0; y < cur_hgt; y++) {
		for (int x = 0; x < cur_wid; x++) {
			int i = cave[y][x].m_idx;
			if (i <= 0 || i >= m_max) continue;
			const monster_type *m = &m_list[i];
			for (s64b v : { (s64b)y, (s64b)x, (s64b)m->r_idx, (s64b)m->ego, (s64b)m->fy, (s64b)m->fx, (s64b)m->hp,
			         (s64b)m->maxhp, (s64b)m->csleep, (s64b)m->mspeed, (s64b)m->energy, (s64b)m->status })
				fp_mix(&h, v);
		}
	}
	part("monsters", h);

	h = 2166136261u;
	fp_mix(&h, o_cnt);
	for (int y = 0; y < cur_hgt; y++) {
		for (int x = 0; x < cur_wid; x++) {
			const cave_grid *c = &cave[y][x];
			s16b chains[2] = { c->o_idx, (c->m_idx > 0 && c->m_idx < m_max) ? m_list[c->m_idx].hold_o_idx : (s16b)0 };
			for (s16b first : chains) {
				std::vector<u32b> set;
				for (s16b o = first; o > 0 && o < o_max && set.size() < (size_t)o_max; o = o_list[o].next_o_idx)
					set.push_back(object_print(&o_list[o]));
				std::sort(set.begin(), set.end());
				fp_mix(&h, y * 1000 + x);
				for (u32b v : set) fp_mix(&h, v);
			}
		}
	}
	part("objects", h);

	h = 2166136261u;
	for (int i = 0; i < INVEN_TOTAL; i++) {
		const object_type *o = &inventory[i];
		for (s64b v : { (s64b)o->k_idx, (s64b)o->number, (s64b)o->pval, (s64b)o->name1, (s64b)o->name2, (s64b)o->to_h,
		         (s64b)o->to_d, (s64b)o->to_a, (s64b)o->ident, (s64b)o->timeout, (s64b)o->weight })
			fp_mix(&h, v);
	}
	part("pack", h);

	h = 2166136261u;
	const player_type *p = p_ptr;
	for (s64b v : { (s64b)p->lev, (s64b)p->max_plv, (s64b)p->exp, (s64b)p->max_exp, (s64b)p->au, (s64b)p->chp,
	         (s64b)p->mhp, (s64b)p->csp, (s64b)p->msp, (s64b)p->food, (s64b)p->prace, (s64b)p->pclass,
	         (s64b)p->blind, (s64b)p->confused, (s64b)p->poisoned, (s64b)p->afraid, (s64b)p->cut, (s64b)p->stun,
	         (s64b)p->fast, (s64b)p->slow, (s64b)p->word_recall })
		fp_mix(&h, v);
	for (int i = 0; i < 6; i++) {
		fp_mix(&h, p->stat_cur[i]);
		fp_mix(&h, p->stat_max[i]);
	}
	part("character", h);
	return out;
}

// ---------------------------------------------------------------------------
// Ending a game process.

static FILE *keys_out = nullptr;
static long keys_on_line = 0;

[[noreturn]] static void game_exit(int ended, cptr fmt = nullptr, ...)
{
	report->ended = ended;
	if (fmt) {
		va_list ap;
		va_start(ap, fmt);
		std::vsnprintf(report->what, sizeof(report->what), fmt, ap);
		va_end(ap);
	}
	if (keys_out) std::fflush(keys_out);
	if (hplay::check_out) std::fflush(hplay::check_out);
	_exit(ended == GAME_FAULT ? 3 : 0);
}

static void game_quit(cptr str)
{
	report->died = death;
	if (death) std::snprintf(report->killer, sizeof(report->killer), "%s", died_from);
	if (str && str[0] && str[0] != '-' && str[0] != '+') game_exit(GAME_FAULT, "the game stopped: %s", str);
	game_exit(GAME_OVER);
}

// ---------------------------------------------------------------------------
// One game of the run.

struct game_plan {
	std::string data; // its data directory
	std::string keys_path, checks_path;
	u32b seed;
	long turns_left, keys_left; // of the seed, when this game starts; -1 no limit
	long check_every; // game turns between load checks; 0 never
	long hang_keys;
	std::string self; // this program, for the load checks
	std::string work; // where the load checks copy the data directory
	bool write_checks;
};

static game_plan plan;
static long keys_since_turn = 0;
static long last_check = 0;
static int check_step = 0; // 0 playing, 1 the save key was sent
// The world as the savefile being written keeps it (empty when none was
// written since the save key). Drawing the map draws from the generator
// (shimmering features), so only the moment of the save itself will do.
static std::string saved_world;

static bool save_hook(cptr)
{
	saved_world = world_print();
	return FALSE;
}

static void record_key(int k)
{
	char buf[8];
	hplay::key_text(k, buf, sizeof(buf));
	std::fputs(buf, keys_out);
	if (++keys_on_line >= 64) {
		std::fputc('\n', keys_out);
		keys_on_line = 0;
	}
	// A crash must not lose the keys that led to it.
	std::fflush(keys_out);
}

// Every so many game turns: a full check costs a pass over the whole map,
// and the replay finds the very turn (replay -i).
#define LIST_CHECK_EVERY 16

static void check_the_lists(void)
{
	if (hplay::passes % LIST_CHECK_EVERY) return;
	cptr fault = level_integrity_fault();
	if (fault) game_exit(GAME_FAULT, "a broken list after turn %ld: %s", (long)turn, fault);
}

static void game_turn(void)
{
	keys_since_turn = 0;
	report->passes = hplay::passes;
	report->turn = turn;
	report->depth = dun_level;
	report->pclass = p_ptr->pclass;
	report->clev = p_ptr->lev;
	// A character begun on the astral plane starts at its depth: only the
	// levels walked down to are counted.
	if (dun_level > report->max_depth && !p_ptr->astral) report->max_depth = dun_level;
	check_the_lists();
	if (plan.turns_left >= 0 && hplay::passes >= plan.turns_left) game_exit(GAME_BUDGET);
}

static std::string shell_quote(const std::string &s)
{
	return "'" + s + "'";
}

// The savefile just written is loaded in a fresh process from a copy of the
// data directory; that process compares the world it loaded with ours.
static void load_check(void)
{
	std::string expect = saved_world;
	std::string dir = plan.work + "/load-" + std::to_string(report->checks + 1);
	std::string pristine = dir + "/as-saved", run = dir + "/run";
	if (!hplay::fresh_dir(dir) ||
	    std::system(("cp -a " + shell_quote(plan.data) + " " + shell_quote(pristine) + " && cp -a " + shell_quote(plan.data) + " " +
	                 shell_quote(run))
	                    .c_str()))
		game_exit(GAME_FAULT, "cannot copy the data directory for a load check");
	FILE *fp = std::fopen((dir + "/expect").c_str(), "w");
	if (!fp) game_exit(GAME_FAULT, "cannot write %s/expect", dir.c_str());
	std::fputs(expect.c_str(), fp);
	std::fclose(fp);

	std::fflush(nullptr);
	pid_t pid = fork();
	if (pid < 0) game_exit(GAME_FAULT, "cannot start a load check");
	if (!pid) {
		std::string seed = std::to_string(key_rand(0xFFFFFFF));
		execl(plan.self.c_str(), plan.self.c_str(), "--load-check", dir.c_str(), seed.c_str(), (char *)nullptr);
		_exit(127);
	}
	int status = 0;
	while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
	}
	if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
		report->checks++;
		(void)!std::system(("rm -rf " + shell_quote(dir)).c_str());
		return;
	}
	std::string why;
	FILE *in = std::fopen((dir + "/result").c_str(), "r");
	if (in) {
		char buf[1024];
		while (std::fgets(buf, sizeof(buf), in)) why += buf;
		std::fclose(in);
	}
	if (why.empty()) why = WIFSIGNALED(status) ? "killed by signal " + std::to_string(WTERMSIG(status)) : "exit " + std::to_string(WEXITSTATUS(status));
	game_exit(GAME_FAULT, "the load check after turn %ld failed: %s(data directory as saved: %s; its keys: %s/keys)", (long)turn,
	    why.c_str(), pristine.c_str(), dir.c_str());
}

static int game_key(void)
{
	if (plan.keys_left >= 0 && hplay::keys_given >= plan.keys_left) game_exit(GAME_BUDGET);
	if (character_generated && ++keys_since_turn > plan.hang_keys)
		game_exit(GAME_FAULT, "a hang: %ld keys read without a game turn (turn %ld)", keys_since_turn - 1, (long)turn);
	if (!character_generated && birth_keys_sent > 20000)
		game_exit(GAME_FAULT, "a hang: creation has not ended after %ld keys", birth_keys_sent);

	int k;
	if (check_step == 1 && at_command_prompt()) {
		check_step = 0;
		last_check = hplay::passes;
		if (!saved_world.empty()) load_check();
		k = random_key();
	} else if (check_step == 1) {
		// Whatever the save said is only read: nothing may change the world
		// before it is compared.
		k = ESC;
	} else if (plan.check_every && at_command_prompt() && hplay::passes - last_check >= plan.check_every) {
		check_step = 1;
		saved_world.clear();
		del_hook(HOOK_SAVE_GAME, save_hook);
		add_hook(HOOK_SAVE_GAME, save_hook, "randplay_save");
		k = KTRL('S');
	} else {
		k = random_key();
	}
	record_key(k);
	report->keys = hplay::keys_given + 1;
	return k;
}

[[noreturn]] static void run_game(cptr argv0)
{
	keys_out = std::fopen(plan.keys_path.c_str(), "w");
	if (!keys_out) game_exit(GAME_FAULT, "cannot write %s", plan.keys_path.c_str());
	FILE *checks = nullptr;
	if (plan.write_checks) {
		checks = std::fopen(plan.checks_path.c_str(), "w");
		if (!checks) game_exit(GAME_FAULT, "cannot write %s", plan.checks_path.c_str());
	}
	key_state = ((u64b)plan.seed << 32) ^ 0x5DEECE66DULL;
	quit_aux = game_quit;
	hplay::on_turn = game_turn;
	hplay::start(argv0, plan.data, game_key, plan.seed, checks);
	hplay::play();
}

// ---------------------------------------------------------------------------
// The load check, in a process of its own: the start screen, the saved
// character chosen, the world compared at the first command, then random
// keys for a while.

static std::string check_dir;
static std::string check_expect;
static FILE *check_result = nullptr;
static bool compared = false;
static long check_keys_left = 500;

static void check_turn(void)
{
	keys_since_turn = 0;
	check_the_lists();
}

[[noreturn]] static void check_exit(int code, cptr text)
{
	if (text && check_result) std::fputs(text, check_result);
	if (check_result) std::fclose(check_result);
	if (keys_out) std::fflush(keys_out);
	_exit(code);
}

static void check_quit(cptr str)
{
	if (str && str[0] && str[0] != '-' && str[0] != '+') check_exit(3, (std::string("the loaded game stopped: ") + str + "\n").c_str());
	check_exit(compared ? 0 : 3, compared ? nullptr : "the loaded game ended before its first command\n");
}

// The first request to the front end after the savefile was read: the
// start-up has drawn nothing yet.
static void check_loaded(void)
{
	if (!compared && character_loaded) {
		compared = true;
		std::string got = world_print();
		if (got != check_expect) {
			// Both list the same parts in the same order, one a line.
			std::string diff = "the loaded world differs:";
			cptr a = check_expect.c_str(), b = got.c_str();
			while (*a && *b) {
				size_t la = std::strcspn(a, "\n"), lb = std::strcspn(b, "\n");
				if (la != lb || std::strncmp(a, b, la)) {
					diff.push_back(' ');
					diff.append(a, std::strcspn(a, " \n"));
				}
				a += la + (a[la] ? 1 : 0);
				b += lb + (b[lb] ? 1 : 0);
			}
			diff.push_back('\n');
			check_exit(4, diff.c_str());
		}
	}
}

static int check_key(void)
{
	int k;
	if (compared && --check_keys_left <= 0) check_exit(0, nullptr);
	if (compared && ++keys_since_turn > plan.hang_keys) check_exit(3, "the loaded game hangs: no game turn for its keys\n");
	if (!compared && hplay::keys_given > 200) check_exit(3, "the saved character was never loaded\n");
	if (!compared) {
		// The start screen lists the character, the cursor on it.
		k = (hdl_shown_row(0, 0).find("-続く-") != std::string::npos) ? ESC : '\r';
	} else {
		k = random_key();
	}
	record_key(k);
	return k;
}

[[noreturn]] static void run_load_check(cptr argv0, cptr dir, u32b seed)
{
	check_dir = dir;
	check_result = std::fopen((check_dir + "/result").c_str(), "w");
	FILE *fp = std::fopen((check_dir + "/expect").c_str(), "r");
	if (!fp || !check_result) _exit(5);
	char buf[256];
	while (std::fgets(buf, sizeof(buf), fp)) check_expect += buf;
	std::fclose(fp);
	keys_out = std::fopen((check_dir + "/keys").c_str(), "w");
	if (!keys_out) _exit(5);
	key_state = ((u64b)seed << 32) ^ 0xC0FFEEULL;
	static game_report scratch;
	report = &scratch;
	plan.hang_keys = 20000;
	quit_aux = check_quit;
	hplay::on_turn = check_turn;
	hplay::on_xtra = check_loaded;
	hplay::start(argv0, check_dir + "/run", check_key, seed, nullptr);
	hplay::play();
}

// ---------------------------------------------------------------------------
// The run: games one after another, each watched from outside.

static u32b game_seed(u32b seed, int game)
{
	u64b z = ((u64b)seed << 20) + (u64b)game * 0x9E3779B97F4A7C15ULL;
	z = (z ^ (z >> 31)) * 0xBF58476D1CE4E5B9ULL;
	return (u32b)(z >> 32) ^ (u32b)z;
}

struct totals {
	int seeds = 0, games = 0, deaths = 0, faults = 0, max_depth = 0;
	long keys = 0, passes = 0, checks = 0;
};

static double now_seconds(void)
{
	struct timespec ts;
	clock_gettime(CLOCK_MONOTONIC, &ts);
	return ts.tv_sec + ts.tv_nsec / 1e9;
}

// Runs one game in a child and waits for it, killing it when it shows no
// progress for the timeout. FALSE on a fault (reported).
static bool watch_game(cptr argv0, int timeout, const std::string &replay)
{
	std::memset((void *)report, 0, sizeof(*report));
	std::fflush(nullptr);
	pid_t pid = fork();
	if (pid < 0) {
		std::perror("randplay: fork");
		std::exit(2);
	}
	if (!pid) run_game(argv0);

	long last_progress = -1;
	double since = now_seconds();
	int status = 0;
	for (;;) {
		pid_t r = waitpid(pid, &status, WNOHANG);
		if (r == pid) break;
		long progress = report->keys + report->passes;
		if (progress != last_progress) {
			last_progress = progress;
			since = now_seconds();
		} else if (now_seconds() - since > timeout) {
			kill(pid, SIGKILL);
			waitpid(pid, &status, 0);
			std::snprintf(report->what, sizeof(report->what), "a hang: nothing happened for %d seconds (turn %ld)", timeout,
			    report->turn);
			report->ended = GAME_FAULT;
			break;
		}
		usleep(20 * 1000);
	}
	if (report->ended != GAME_FAULT) {
		if (WIFSIGNALED(status)) {
			std::snprintf(report->what, sizeof(report->what), "a crash: signal %d", WTERMSIG(status));
			report->ended = GAME_FAULT;
		} else if (WIFEXITED(status) && WEXITSTATUS(status) != 0 && report->ended != GAME_BUDGET) {
			std::snprintf(report->what, sizeof(report->what), "the game ended with status %d (a sanitizer report is above)",
			    WEXITSTATUS(status));
			report->ended = GAME_FAULT;
		} else if (report->ended == GAME_RUNNING) {
			report->ended = GAME_OVER;
		}
	}
	if (report->ended != GAME_FAULT) return TRUE;
	std::printf("FAULT: %s\n  at key %ld, game turn %ld (turn %ld)\n  replay: %s\n", report->what, report->keys,
	    report->passes, report->turn, replay.c_str());
	return FALSE;
}

static void usage(void)
{
	std::fputs("usage: randplay [-s seed] [-n seeds] [-t turns] [-k keys] [-c every] [-H keys] [-T seconds] [-o dir] [-l 0|1] [-v 0|1] [-C class]\n",
	    stderr);
	std::exit(2);
}

int main(int argc, char **argv)
{
	argv0 = argv[0];
	char self[4096];
	ssize_t n = readlink("/proc/self/exe", self, sizeof(self) - 1);
	if (n <= 0) return 2;
	self[n] = '\0';

	if (argc == 4 && !std::strcmp(argv[1], "--load-check")) run_load_check(argv[0], argv[2], (u32b)std::strtoul(argv[3], nullptr, 10));

	unsigned long seed = 1;
	int seeds = 1, every = 5000, hang = 20000, timeout = 300, lines = 0, turns = 20000, keys = -1, verbose = 0;
	int cls = -1;
	std::string out;
	const tool_option opts[] = {
		{ "-s", nullptr, nullptr, &seed },
		{ "-n", nullptr, &seeds, nullptr },
		{ "-t", nullptr, &turns, nullptr },
		{ "-k", nullptr, &keys, nullptr },
		{ "-c", nullptr, &every, nullptr },
		{ "-H", nullptr, &hang, nullptr },
		{ "-T", nullptr, &timeout, nullptr },
		{ "-o", &out, nullptr, nullptr },
		{ "-l", nullptr, &lines, nullptr },
		{ "-v", nullptr, &verbose, nullptr },
		{ "-C", nullptr, &cls, nullptr },
	};
	if (!tool_read_args(argc, argv, opts, (int)(sizeof(opts) / sizeof(opts[0])))) usage();
	if (seeds < 1 || hang < 1 || timeout < 1 || (turns < 0 && keys < 0)) usage();
	wanted_class = cls;

	bool scratch_out = out.empty();
	if (scratch_out) {
		char tmpl[] = "/tmp/randplay-XXXXXX";
		if (!mkdtemp(tmpl)) return 2;
		out = tmpl;
	} else if (std::system(("mkdir -p " + shell_quote(out)).c_str())) {
		return 2;
	}

	report = (game_report *)mmap(nullptr, sizeof(game_report), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
	if (report == MAP_FAILED) return 2;

	std::string replay_tool = std::string(self);
	replay_tool = replay_tool.substr(0, replay_tool.rfind('/') + 1) + "replay";

	totals all;
	bool clean = TRUE;
	double t0 = now_seconds();
	for (int s = 0; s < seeds && clean; s++) {
		u32b run_seed = (u32b)(seed + (unsigned long)s);
		long seed_keys = 0, seed_passes = 0;
		int seed_games = 0, seed_deaths = 0, seed_depth = 0;
		all.seeds++;
		for (int g = 0; clean; g++) {
			long turns_left = turns >= 0 ? turns - seed_passes : -1;
			long keys_left = keys >= 0 ? keys - seed_keys : -1;
			if (turns_left == 0 || keys_left == 0) break;
			plan = game_plan{};
			plan.seed = game_seed(run_seed, g);
			std::string name = out + "/seed" + std::to_string(run_seed) + "-game" + std::to_string(g);
			plan.data = name + ".data";
			plan.keys_path = name + ".keys";
			plan.checks_path = name + ".checks";
			plan.write_checks = lines != 0;
			plan.turns_left = turns_left;
			plan.keys_left = keys_left;
			plan.check_every = every;
			plan.hang_keys = hang;
			plan.self = self;
			plan.work = name + ".loads";
			if (!hplay::fresh_dir(plan.data)) return 2;
			std::string replay = replay_tool + " -s " + std::to_string(plan.seed) + " -k " + plan.keys_path;
			bool ok = watch_game(argv[0], timeout, replay);
			seed_games++;
			seed_keys += report->keys;
			seed_passes += report->passes;
			seed_deaths += report->died;
			seed_depth = MAX(seed_depth, report->max_depth);
			all.checks += report->checks;
			static cptr const endings[] = { "running", "budget", "over", "fault" };
			if (verbose)
				std::printf("  game %d (game seed %u): class %d, character level %d, %ld keys, %ld game turns, turn %ld, level %d (deepest %d), %s%s%s%s, %d load checks\n",
				    g, plan.seed, report->pclass, report->clev, report->keys, report->passes, report->turn, report->depth,
				    report->max_depth, endings[report->ended & 3], report->died ? " (died: " : "", report->died ? report->killer : "",
				    report->died ? ")" : "", report->checks);
			if (!ok) {
				clean = FALSE;
				all.faults++;
				std::printf("  seed %u, game %d (game seed %u); key file %s\n", run_seed, g, plan.seed, plan.keys_path.c_str());
				break;
			}
			(void)!std::system(("rm -rf " + shell_quote(plan.data) + " " + shell_quote(plan.work)).c_str());
			if (report->ended == GAME_BUDGET) break;
		}
		std::printf("seed %u: %d games, %d died, %ld keys, %ld game turns, deepest level %d\n", run_seed, seed_games, seed_deaths,
		    seed_keys, seed_passes, seed_depth);
		std::fflush(stdout);
		all.games += seed_games;
		all.deaths += seed_deaths;
		all.keys += seed_keys;
		all.passes += seed_passes;
		all.max_depth = MAX(all.max_depth, seed_depth);
	}
	std::printf("randplay: %d seeds, %d games, %d died, %ld keys, %ld game turns, %ld load checks, deepest level %d, %d faults, %.0f s\n",
	    all.seeds, all.games, all.deaths, all.keys, all.passes, all.checks, all.max_depth, all.faults, now_seconds() - t0);
	if (clean && scratch_out) (void)!std::system(("rm -rf " + shell_quote(out)).c_str());
	return clean ? 0 : 1;
}
