// The chase level: a level made by hand on which the game turn runs without
// the level generator or the placement rules, so that a test, a benchmark
// or a tool sees the monster turn and its bookkeeping on their own.
#include "game/dungeon.h"

#include <vector>

#include "core/defines.h"
#include "core/option.h"
#include "core/z-rand.h"
#include "data/init2.h"
#include "data/limits.h"
#include "map/cave.h"
#include "monster/monster2.h"
#include "object/make.h"
#include "object/object2.h"
#include "persist/loadsave.h"
#include "player/panel.h"
#include "player/player.h"
#include "player/xtra1.h"
#include "player/xtra2.h"

int place_awake_monster(int y, int x, int r_idx, int status)
{
	if (!in_bounds_inner(y, x) || cave[y][x].m_idx || (y == py && x == px)) return 0;
	if (r_idx <= 0 || r_idx >= max_r_idx || m_max >= max_m_idx) return 0;
	int i = m_max++;
	m_cnt++;
	monster_race *r_ptr = &r_info[r_idx];
	monster_type *m_ptr = &m_list[i];
	*m_ptr = monster_type{};
	m_ptr->r_idx = (s16b)r_idx;
	m_ptr->fy = (byte)y;
	m_ptr->fx = (byte)x;
	m_ptr->hp = m_ptr->maxhp = MAX(1, maxroll(r_ptr->hdice, r_ptr->hside));
	m_ptr->speed = m_ptr->mspeed = r_ptr->speed;
	m_ptr->level = r_ptr->level;
	m_ptr->ac = r_ptr->ac;
	m_ptr->status = (s16b)status;
	m_ptr->target = -1;
	m_ptr->energy = (byte)Rand_div(100);
	for (int b = 0; b < MONSTER_BLOWS; b++) m_ptr->blow[b] = r_ptr->blow[b];
	r_ptr->cur_num++;
	// Counted as the game's placement counts them: breeders stop
	// multiplying at a hundred on the level, those placed among them.
	if (r_ptr->flags4 & RF4_MULTIPLY) num_repro++;
	if (r_ptr->flags1 & RF1_ATTR_MULTI) shimmer_monsters = TRUE;
	cave[y][x].m_idx = (s16b)i;
	update_mon(i, TRUE);
	return i;
}

// How far from the player the hunters start.
#define CHASE_REACH 20

// Races that walk and fight like most: not unique, able to move, not
// deeper than level 40.
static std::vector<int> ordinary_races(void)
{
	std::vector<int> v;
	for (int r = 1; r < max_r_idx; r++) {
		const monster_race *r_ptr = &r_info[r];
		if (!r_ptr->name || r_ptr->speed < 100 || r_ptr->level > 40) continue;
		if (r_ptr->flags1 & (RF1_UNIQUE | RF1_NEVER_MOVE)) continue;
		v.push_back(r);
	}
	return v;
}

void open_level_make(int hgt, int wid, int y, int x)
{
	wipe_cave();
	cur_hgt = (s16b)hgt;
	cur_wid = (s16b)wid;
	for (int j = 0; j < hgt; j++) {
		for (int i = 0; i < wid; i++) {
			cave_grid *c_ptr = &cave[j][i];
			bool edge = (j == 0 || i == 0 || j == hgt - 1 || i == wid - 1);
			c_ptr->feat = edge ? FEAT_PERM_SOLID : FEAT_FLOOR;
			c_ptr->info = CAVE_LIT | CAVE_MEMORISED | CAVE_IN_ROOM;
		}
	}
	py = (s16b)y;
	px = (s16b)x;
	max_panel_rows = (s16b)MAX(0, (hgt / SCREEN_HGT) * 2 - 2);
	max_panel_cols = (s16b)MAX(0, (wid / SCREEN_WID) * 2 - 2);
	panel_row_min = panel_col_min = 0;
	panel_bounds();
	verify_panel();
	character_dungeon = TRUE;
	p_ptr->update |= PU_VIEW | PU_LITE | PU_FLOW | PU_DISTANCE;
	update_stuff();
}

// Pillars with a door in each, for monsters to go round or through.
static void raise_pillars(void)
{
	for (int y = 6; y < cur_hgt - 6; y += 12) {
		for (int x = 10; x < cur_wid - 10; x += 20) {
			for (int k = -2; k <= 2; k++) cave[y + k][x].feat = FEAT_WALL_EXTRA;
			cave[y][x].feat = (byte)(FEAT_DOOR_HEAD + Rand_div(8));
		}
	}
}

static void scatter_objects(int n)
{
	std::vector<int> kinds;
	for (int k = 1; k < max_k_idx; k++)
		if (k_info[k].name && k_info[k].tval >= TV_SHOT && k_info[k].tval <= TV_SWORD) kinds.push_back(k);
	if (kinds.empty()) return;
	for (int i = 0; i < n; i++) {
		int y = 1 + Rand_div(cur_hgt - 2), x = 1 + Rand_div(cur_wid - 2);
		if (!cave_floor_grid(&cave[y][x])) continue;
		object_type obj;
		object_prep(&obj, kinds[Rand_div((int)kinds.size())]);
		if (!floor_carry(y, x, &obj)) return;
	}
}

int chase_level_make(int hgt, int wid, int n, u32b seed)
{
	// The seeding stirs from wherever the generator's place stands, which
	// the game before left: from the first place, a seed is one level.
	Rand_quick = FALSE;
	Rand_place = 0;
	Rand_state_init(seed);
	wipe_m_list();
	wipe_o_list();
	open_level_make(hgt, wid, hgt / 2, wid / 2);
	raise_pillars();
	scatter_objects(n / 2);

	std::vector<int> races = ordinary_races();
	int placed = 0;
	// Near enough to the player to be aware of it at once.
	for (int tries = 0; placed < n && tries < 100 * n && !races.empty(); tries++) {
		int y = py - CHASE_REACH + Rand_div(2 * CHASE_REACH + 1), x = px - CHASE_REACH + Rand_div(2 * CHASE_REACH + 1);
		if (!in_bounds_inner(y, x) || !cave_floor_grid(&cave[y][x])) continue;
		if (distance(y, x, py, px) > CHASE_REACH) continue;
		int status = (placed % 5 == 4) ? MSTATUS_PET : MSTATUS_ENEMY;
		if (place_awake_monster(y, x, races[Rand_div((int)races.size())], status)) placed++;
	}
	p_ptr->update |= PU_VIEW | PU_LITE | PU_FLOW | PU_DISTANCE;
	update_stuff();
	return placed;
}

int chase_turns_start(int hgt, int wid, int n, u32b seed)
{
	// The world as a new game finds it: nothing of the seed before (its
	// game turn, lore, messages, pack, slain uniques or counters) runs on
	// into this one, which plays the same whatever ran before it.
	world_wipe();
	reset_race_numbers();
	auto_more = TRUE;
	// The first race, mode and class: the benchmark's character has no
	// powers of its own to draw on.
	rp_ptr = &race_info[0];
	rmp_ptr = &race_mod_info[0];
	cp_ptr = &class_info[0];
	int placed = chase_level_make(hgt, wid, n, seed);
	// Each seed's player starts as a new character of the first level
	// who gains levels at the ordinary rate (with no rate at all every
	// level is reached at once, and the monsters flee from a character
	// of the fiftieth instead of hunting it): no vision, blindness or
	// other ailment of the seed before runs on into this one, nor the
	// experience its pets won.
	cure_every_ailment();
	p_ptr->expfact = 100;
	p_ptr->exp = p_ptr->max_exp = 0;
	p_ptr->exp_frac = 0;
	p_ptr->lev = 1;
	// Hit points the bonus recalculation keeps, at any level the pets'
	// kills may bring.
	for (int i = 0; i < PY_MAX_LEVEL; i++) player_hp[i] = 30000;
	p_ptr->mhp = p_ptr->chp = 30000;
	p_ptr->pspeed = 110;
	// The player stands and takes every blow, and stays: no blow of a
	// monster here reaches the invulnerable's limit.
	p_ptr->paralyzed = 10000;
	p_ptr->invuln = 10000;
	p_ptr->leaving = FALSE;
	alive = TRUE;
	death = FALSE;
	return placed;
}

int chase_turns_play(int turns, long *revived)
{
	s32b first_turn = turn;
	// A monster's teleport of the level ends the pass early, and a blow
	// to the mind can still kill: the player stays and comes back whole,
	// and the passes go on until the turns were played.
	for (int pass = 0; turn - first_turn < turns && pass < 2 * turns; pass++) {
		(void)dungeon_turn();
		p_ptr->leaving = FALSE;
		if (death) {
			death = FALSE;
			p_ptr->chp = p_ptr->mhp;
			p_ptr->csane = p_ptr->msane;
			(*revived)++;
		}
	}
	return (int)(turn - first_turn);
}
