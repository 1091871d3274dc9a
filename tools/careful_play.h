// A careful new player on the first levels, shared by the test that plays a
// few seeds of every class and the tool that plays many (carefulplay).
//
// The game must be started (tables loaded, a headless main window). One run
// makes a new character of a class through the quick start of the creation
// (the previous character's answers with the class changed), puts it on
// level 1 of the first dungeon and plays it with a simple policy, one
// action each time the character may act:
//   - fight what it can: a seen monster of a level not above the
//     character's plus one is walked up to and struck (one that never moves
//     is walked round instead);
//   - walk away from what it cannot: with such a monster within five grids,
//     the step that leaves it farthest;
//   - rest when hurt and nothing is in sight;
//   - leave a swarm (five or more in sight) by the stairs;
//   - explore towards the nearest unknown grid, and when nothing is left to
//     explore (or the level has lasted long enough) take the stairs: down on
//     levels 1 and 2, up again from level 3; a level without a way on that
//     can be reached is left as a scroll of teleport level would leave it.
// The run ends at character level 5, at death, or when its actions are spent.
#pragma once

#include "core/defines.h"
#include "core/message.h"
#include "core/option.h"
#include "core/util.h"
#include "core/z-rand.h"
#include "data/init2.h"
#include "data/limits.h"
#include "game/cmd1.h"
#include "game/cmd2.h"
#include "game/cmd3.h"
#include "game/dungeon.h"
#include "map/cave.h"
#include "map/generate.h"
#include "monster/melee2.h"
#include "monster/monster2.h"
#include "object/object1.h"
#include "object/object2.h"
#include "platform/headless/main-hdl.h"
#include "player/birth.h"
#include "player/player.h"
#include "player/tables.h"
#include "player/target.h"
#include "player/xtra1.h"
#include "monster/monster3.h"
#include "persist/loadsave.h"

#include <algorithm>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace careful {

struct result {
	bool reached; // character level 5
	bool died;
	int level; // the character level at the end
	int actions; // the actions taken
	std::string killer; // what killed it
};

// Whether a class can be made: it has a name.
inline bool class_playable(int c)
{
	return c >= 0 && c < max_c_idx && class_info[c].title;
}

// The lowest realm of a choice word pair, 0 for none.
inline s16b first_realm(const u32b *w)
{
	for (int i = 0; i < 64; i++)
		if (w[i / 32] & (1u << (i % 32))) return (s16b)(i + 1);
	return 0;
}

// Makes a new character of class c with the generator at seed: a first
// character through the screens (a human warrior), then the quick start
// with the class changed. FALSE when no character came out.
inline bool make_character(int c, u32b seed)
{
	Rand_state_init(seed);
	Rand_quick = FALSE;
	autoroll = FALSE;
	hdl_feed("baaaaan0\r\x1b\rHero\r\x1b");
	player_birth();
	if (!previous_char.quick_ok) return FALSE;
	previous_char.pclass = (s16b)c;
	const player_class *k = &class_info[c];
	previous_char.realm1 = first_realm(k->Mrealm_choices);
	if (!previous_char.realm1) previous_char.realm1 = first_realm(k->mrealm_choices);
	previous_char.realm2 = 0;
	hdl_feed("y\r\r\x1b");
	player_birth();
	return p_ptr->pclass == c && p_ptr->lev == 1;
}

inline bool open_grid(int y, int x)
{
	if (!in_bounds_inner(y, x)) return FALSE;
	const cave_grid *c = &cave[y][x];
	int f = c->mimic ? c->mimic : c->feat;
	// Closed doors open when walked into.
	if (f >= FEAT_DOOR_HEAD && f <= FEAT_DOOR_TAIL) return TRUE;
	return player_can_enter((byte)f) && (f_info[f].flags1 & FF1_FLOOR);
}

// The grids the player has seen on this level: dark floors are not
// remembered by the game, but a player knows where it has been.
inline std::vector<char> &seen_grids(void)
{
	static std::vector<char> seen;
	return seen;
}

inline void note_seen(void)
{
	std::vector<char> &seen = seen_grids();
	seen.resize((size_t)MAX_HGT * MAX_WID, 0);
	for (int y = MAX(0, py - 3); y <= MIN(cur_hgt - 1, py + 3); y++)
		for (int x = MAX(0, px - 3); x <= MIN(cur_wid - 1, px + 3); x++)
			if (cave[y][x].info & (CAVE_MEMORISED | CAVE_PLAYER_LIT)) seen[(size_t)y * MAX_WID + x] = 1;
}

inline bool known(int y, int x)
{
	std::vector<char> &seen = seen_grids();
	if (cave[y][x].info & CAVE_MEMORISED) return TRUE;
	return !seen.empty() && seen[(size_t)y * MAX_WID + x];
}

// A grid next to a seen monster that never moves (it strikes what passes).
inline bool near_rooted(int y, int x)
{
	for (int i = 0; i < 8; i++) {
		int ny = y + ddy_ddd[i], nx = x + ddx_ddd[i];
		if (!in_bounds_full(ny, nx)) continue;
		int m = cave[ny][nx].m_idx;
		if (m > 0 && m_list[m].ml && (race_info_idx(m_list[m].r_idx, m_list[m].ego)->flags1 & RF1_NEVER_MOVE)) return TRUE;
	}
	return FALSE;
}

// The first step of the shortest path over known open grids to a grid that
// want accepts; 0 when none is reachable.
template <class F>
int step_towards(F want)
{
	static std::vector<int> from;
	from.assign((size_t)cur_hgt * cur_wid, -1);
	std::vector<int> queue;
	queue.reserve(4096);
	int start = py * cur_wid + px;
	from[start] = start;
	queue.push_back(start);
	for (size_t q = 0; q < queue.size(); q++) {
		int at = queue[q], y = at / cur_wid, x = at % cur_wid;
		if (at != start && want(y, x)) {
			while (from[at] != start) at = from[at];
			int ty = at / cur_wid, tx = at % cur_wid;
			for (int d = 1; d <= 9; d++)
				if (d != 5 && py + ddy[d] == ty && px + ddx[d] == tx) return d;
			return 0;
		}
		// An unknown grid is a goal, never a way on.
		if (at != start && !known(y, x)) continue;
		for (int i = 0; i < 8; i++) {
			int ny = y + ddy_ddd[i], nx = x + ddx_ddd[i];
			if (!in_bounds_inner(ny, nx)) continue;
			int n = ny * cur_wid + nx;
			if (from[n] >= 0 || (known(ny, nx) && !open_grid(ny, nx))) continue;
			if (cave[ny][nx].m_idx > 0 && !want(ny, nx)) continue;
			if (near_rooted(ny, nx) && !want(ny, nx)) continue;
			from[n] = at;
			queue.push_back(n);
		}
	}
	return 0;
}

// A new level at depth d of the first dungeon.
inline void new_level(int d)
{
	dungeon_type = DUNGEON_GLOAMDEEP;
	dun_level = (s16b)d;
	p_ptr->wild_mode = FALSE;
	p_ptr->inside_quest = 0;
	p_ptr->leaving = FALSE;
	wipe_o_list();
	wipe_m_list();
	(void)generate_cave();
	seen_grids().assign((size_t)MAX_HGT * MAX_WID, 0);
	p_ptr->update |= PU_VIEW | PU_LITE | PU_MONSTERS | PU_DISTANCE | PU_BONUS | PU_HP | PU_MANA;
	handle_stuff();
}

inline bool beatable(const monster_type *m)
{
	const monster_race *r = race_info_idx(m->r_idx, m->ego);
	return r->level <= p_ptr->lev + 1;
}

// A monster that never moves is left alone: it is walked round, never fought.
inline bool rooted(const monster_type *m)
{
	return (race_info_idx(m->r_idx, m->ego)->flags1 & RF1_NEVER_MOVE) != 0;
}

// The seen hostile monsters.
inline std::vector<int> seen_enemies(void)
{
	std::vector<int> v;
	for (int i = 1; i < m_max; i++) {
		const monster_type *m = &m_list[i];
		if (!m->r_idx || !m->ml || is_friend(m) > 0) continue;
		// A rooted one counts only when it can reach the player.
		if (rooted(m) && distance(py, px, m->fy, m->fx) > 1) continue;
		v.push_back(i);
	}
	return v;
}

// The step away from the threats that leaves the nearest farthest; 0 for
// none better than standing.
inline int step_away(const std::vector<int> &threats)
{
	auto nearest = [&](int y, int x) {
		int best = 999;
		for (int i : threats) best = std::min(best, (int)distance(y, x, m_list[i].fy, m_list[i].fx));
		return best;
	};
	int best_d = 0, best = nearest(py, px);
	for (int d = 1; d <= 9; d++) {
		if (d == 5) continue;
		int y = py + ddy[d], x = px + ddx[d];
		if (!open_grid(y, x) || cave[y][x].m_idx) continue;
		int n = nearest(y, x);
		if (n > best) best = n, best_d = d;
	}
	return best_d;
}

// A step; a closed door on the way is opened, and a stuck one bashed.
inline void walk(int dir)
{
	command_dir = (s16b)dir;
	int y = py + ddy[dir], x = px + ddx[dir];
	int f = cave[y][x].feat;
	if (f >= FEAT_DOOR_HEAD && f <= FEAT_DOOR_TAIL && !cave[y][x].m_idx) {
		if (f < FEAT_DOOR_HEAD + 8) do_cmd_open();
		else do_cmd_bash();
		return;
	}
	do_cmd_walk(FALSE);
}

// One action of the policy; sets energy_use.
inline void act(int &level_actions)
{
	energy_use = 0;
	note_seen();
	std::vector<int> enemies = seen_enemies();
	std::vector<int> threats, prey;
	for (int i : enemies) {
		if (!beatable(&m_list[i]) || rooted(&m_list[i])) {
			if (distance(py, px, m_list[i].fy, m_list[i].fx) <= 5) threats.push_back(i);
		} else {
			prey.push_back(i);
		}
	}
	if (!threats.empty()) {
		int d = step_away(threats);
		if (d) {
			walk(d);
			if (energy_use) return;
		}
	}
	bool hurt = p_ptr->chp * 10 < p_ptr->mhp * 6;
	// An adjacent monster is struck, whatever it is, when there is no way off.
	for (int i : enemies) {
		const monster_type *m = &m_list[i];
		if (distance(py, px, m->fy, m->fx) > 1) continue;
		// Running from one as fast only gives it free blows: it is fought.
		bool outrun = m->mspeed < p_ptr->pspeed;
		if (rooted(m) || ((!beatable(m) || (hurt && p_ptr->chp * 10 < p_ptr->mhp * 3)) && outrun)) {
			int d = step_away({ i });
			if (d) {
				walk(d);
				if (energy_use) return;
			}
		}
		for (int d = 1; d <= 9; d++)
			if (py + ddy[d] == m->fy && px + ddx[d] == m->fx) {
				walk(d);
				if (energy_use) return;
			}
	}
	// Rest before the next fight while nothing awake is close.
	bool awake_near = false;
	for (int i : enemies)
		if (!m_list[i].csleep && distance(py, px, m_list[i].fy, m_list[i].fx) <= 4) awake_near = true;
	if (p_ptr->chp * 10 < p_ptr->mhp * 8 && !awake_near) {
		resting = 1;
		energy_use = 100;
		return;
	}
	if (hurt && prey.empty()) {
		resting = 1;
		energy_use = 100;
		return;
	}
	if (!prey.empty() && enemies.size() < 5) {
		int d = step_towards([](int y, int x) {
			int m = cave[y][x].m_idx;
			return m > 0 && m_list[m].ml && beatable(&m_list[m]) && !rooted(&m_list[m]);
		});
		if (d) {
			walk(d);
			if (energy_use) return;
		}
	}
	// A swarm is not fought: the level is done.
	bool done = level_actions > 1500 || enemies.size() >= 5;
	if (!done) {
		int d = step_towards([](int y, int x) { return !known(y, x); });
		if (d) {
			walk(d);
			if (energy_use) return;
		}
	}
	// The level is done: its stairs.
	int want = dun_level < 3 ? FEAT_MORE : FEAT_LESS;
	if (cave[py][px].feat == want) {
		if (want == FEAT_MORE) do_cmd_go_down();
		else do_cmd_go_up();
		if (energy_use || p_ptr->leaving) return;
	}
	int d = step_towards([want](int y, int x) { return cave[y][x].feat == want; });
	if (!d) d = step_towards([](int y, int x) { return cave[y][x].feat == FEAT_MORE || cave[y][x].feat == FEAT_LESS; });
	if (d) {
		walk(d);
		if (energy_use) return;
	}
	if (cave[py][px].feat == FEAT_MORE || cave[py][px].feat == FEAT_LESS) {
		if (cave[py][px].feat == FEAT_MORE) do_cmd_go_down();
		else do_cmd_go_up();
		if (energy_use || p_ptr->leaving) return;
	}
	// No way on from what can be reached (rubble needs a digger): the level
	// is left as a scroll of teleport level would leave it.
	energy_use = 100;
	p_ptr->leaving = TRUE;
}

// Plays one character of class c at seed until level 5, death or the
// actions are spent.
inline result run(int c, u32b seed, int max_actions)
{
	result r{};
	bool kept_more = auto_more, kept_stairs = confirm_stairs;
	auto_more = TRUE;
	confirm_stairs = FALSE;
	if (!make_character(c, seed)) {
		r.killer = "(no character)";
		return r;
	}
	// A careful player wields its kit and lights a torch first.
	for (int tries = 0; tries < INVEN_PACK; tries++) {
		int pick = -1;
		for (int i = 0; i < INVEN_PACK && pick < 0; i++) {
			const object_type *o = &inventory[i];
			if (!o->k_idx || o->tval == TV_SHOT || o->tval == TV_ARROW || o->tval == TV_BOLT) continue;
			int slot = wield_slot(o);
			if (slot >= INVEN_WIELD && slot < INVEN_TOTAL && !inventory[slot].k_idx) pick = i;
		}
		if (pick < 0) break;
		char key[2] = { (char)('a' + pick), 0 };
		hdl_feed(key);
		do_cmd_wield();
		(void)hdl_pending();
	}
	character_generated = TRUE;
	character_dungeon = TRUE;
	alive = TRUE;
	death = FALSE;
	new_level(1);
	int level_actions = 0;
	for (long passes = 0; r.actions < max_actions && passes < 40L * max_actions; passes++) {
		int speed = MAX(0, MIN(p_ptr->pspeed, 199));
		p_ptr->energy += extract_energy[speed];
		while (p_ptr->energy >= 100 && !death && !p_ptr->leaving) {
			if (p_ptr->paralyzed || p_ptr->stun >= 100) {
				energy_use = 100;
			} else {
				p_ptr->paralysis_spent = FALSE;
				resting = 0;
				act(level_actions);
				r.actions++;
				level_actions++;
				if (!energy_use) energy_use = 100; // nothing taken: the turn passes
			}
			p_ptr->energy -= energy_use;
			handle_stuff();
		}
		if (death) break;
		if (!p_ptr->leaving) {
			process_monsters();
			handle_stuff();
		}
		if (death) break;
		if (!p_ptr->leaving) {
			process_world();
			handle_stuff();
		}
		if (death) break;
		if (p_ptr->leaving) {
			int d = dun_level;
			if (d < 1) d = 1;
			if (d > 3) d = 3;
			new_level(d);
			level_actions = 0;
		}
		turn++;
		if (p_ptr->lev >= 5) break;
	}
	r.level = p_ptr->lev;
	r.reached = p_ptr->lev >= 5;
	r.died = death;
	if (death) r.killer = died_from;
	character_generated = FALSE;
	auto_more = kept_more;
	confirm_stairs = kept_stairs;
	return r;
}

} // namespace careful
