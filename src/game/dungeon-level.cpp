// One level: the arrival, the game-turn loop and the rules for leaving the
// level at the top or bottom of its dungeon; and the integrity check of the
// level's monsters and objects that the loop can run every pass.
//
// A pass of the loop is callable on its own (dungeon_turn), so tests and
// tools can run a level turn by turn with fed keys.
#include "game/dungeon.h"

#include <vector>

#include "core/hooks.h"
#include "core/message.h"
#include "core/util.h"
#include "core/z-form.h"
#include "core/z-term.h"
#include "data/init2.h"
#include "data/levels.h"
#include "data/limits.h"
#include "game/cmd4.h"
#include "core/option.h"
#include "map/cave.h"
#include "map/generate.h"
#include "map/wild.h"
#include "monster/melee2.h"
#include "monster/monster2.h"
#include "object/make.h"
#include "object/object2.h"
#include "player/panel.h"
#include "player/player.h"
#include "player/target.h"
#include "player/xtra1.h"

#ifdef NDEBUG
bool debug_integrity = FALSE;
#else
bool debug_integrity = TRUE;
#endif

// ---------------------------------------------------------------------------
// Arrival.

// On a quest level the way down is the quest's own; without the connected
// stairs option, on the surface and on levels that forbid stairs, none is
// made. Otherwise the stair the player came by waits underfoot.
static void connect_stairs(void)
{
	if (is_quest(dun_level) && !p_ptr->astral) create_down_stair = create_down_shaft = FALSE;
	if (!dun_level || !dungeon_stair || (dungeon_flags1 & LF1_NO_STAIR))
		create_up_stair = create_down_stair = create_up_shaft = create_down_shaft = FALSE;

	if ((create_up_stair || create_down_stair || create_up_shaft || create_down_shaft) && !get_fbranch() &&
	    cave_valid_bold(py, px)) {
		bool flat = (d_info[dungeon_type].flags1 & DF1_FLAT) != 0;
		int feat;
		if (create_down_stair) feat = flat ? FEAT_WAY_MORE : FEAT_MORE;
		else if (create_down_shaft) feat = flat ? FEAT_WAY_MORE : FEAT_SHAFT_DOWN;
		else if (create_up_shaft) feat = flat ? FEAT_WAY_LESS : FEAT_SHAFT_UP;
		else feat = flat ? FEAT_WAY_LESS : FEAT_LESS;
		delete_object(py, px);
		cave_set_feat(py, px, feat);
	}
	create_up_stair = create_down_stair = create_up_shaft = create_down_shaft = FALSE;
}

// The panel the level opens on: centred on the player, or the screen the
// player stands in, within the level.
static void place_panel(void)
{
	int hgt = panel_hgt(), wid = panel_wid();
	int row, col;
	if (center_player) {
		row = py - hgt / 2;
		col = px - wid / 2;
	} else {
		row = (py / hgt) * hgt;
		col = (px / wid) * wid;
	}
	int row_max = MAX(0, max_panel_rows * PANEL_HGT - (hgt - SCREEN_HGT));
	int col_max = MAX(0, max_panel_cols * PANEL_WID - (wid - SCREEN_WID));
	panel_row_min = (s16b)MAX(0, MIN(row, row_max));
	panel_col_min = (s16b)MAX(0, MIN(col, col_max));
	panel_bounds();
	verify_panel();
}

// Everything about the player and the map drawn and worked out afresh.
static void arrival_redraw(void)
{
	msg_print(nullptr);
	character_xtra = TRUE;
	p_ptr->window |= PW_INVEN | PW_EQUIP | PW_SPELL | PW_PLAYER | PW_OVERHEAD | PW_MONSTER;
	p_ptr->redraw |= PR_WIPE | PR_BASIC | PR_EXTRA | PR_MAP;
	p_ptr->update |= PU_BONUS | PU_TORCH | PU_BODY | PU_SANITY | PU_HP | PU_MANA | PU_SPELLS | PU_POWERS;
	update_stuff();
	redraw_stuff();
	window_stuff();
	p_ptr->update |= PU_VIEW | PU_LITE | PU_DISTANCE | PU_FLOW;
	update_stuff();
	redraw_stuff();
	character_xtra = FALSE;
	p_ptr->update |= PU_BONUS | PU_BODY | PU_HP | PU_MANA | PU_SPELLS | PU_POWERS;
	p_ptr->notice |= PN_COMBINE | PN_REORDER;
	notice_stuff();
	update_stuff();
	redraw_stuff();
	window_stuff();
	Term_fresh();
}

bool dungeon_arrive(void)
{
	hack_mind = FALSE;
	p_ptr->leaving = FALSE;
	command_cmd = command_new = command_rep = command_arg = command_dir = 0;
	target_who = 0;
	health_track(0);

	shimmer_monsters = shimmer_objects = repair_monsters = repair_objects = TRUE;
	disturb(1, 0);

	if (p_ptr->max_plv < p_ptr->lev) p_ptr->max_plv = p_ptr->lev;
	if (!p_ptr->inside_quest && max_dlv && max_dlv[dungeon_type] < dun_level) max_dlv[dungeon_type] = dun_level;

	connect_stairs();
	place_panel();
	arrival_redraw();

	if (dun_level) do_cmd_feeling();

	if (!alive || death) return FALSE;

	hack_mind = TRUE;
	monster_level = object_level = dun_level;

	// The death-fate dungeon has no way out but through its monsters.
	if (dungeon_type == DUNGEON_ROAD_OF_DOOM) {
		for (int y = 0; y < cur_hgt; y++) {
			for (int x = 0; x < cur_wid; x++) {
				int feat = cave[y][x].feat;
				if (feat == FEAT_LESS || feat == FEAT_MORE || feat == FEAT_SHAFT_DOWN || feat == FEAT_SHAFT_UP)
					cave_set_feat(y, x, FEAT_FLOOR);
			}
		}
		monster_level = 127;
		object_level = 0;
	}
	return TRUE;
}

// ---------------------------------------------------------------------------
// The game-turn loop.

static void compact_lists(void)
{
	if (m_cnt + 32 > max_m_idx) compact_monsters(64);
	if (m_cnt + 32 < m_max) compact_monsters(0);
	if (o_cnt + 32 > max_o_idx) compact_objects(64);
	if (o_cnt + 32 < o_max) compact_objects(0);
}

void deferred_work(void)
{
	if (p_ptr->notice) notice_stuff();
	if (p_ptr->update) update_stuff();
	if (p_ptr->redraw) redraw_stuff();
	if (p_ptr->window) window_stuff();
}

// The deferred work after a phase; TRUE when the level ends at once (the
// player died or quit).
static bool after_phase(void)
{
	deferred_work();
	move_cursor_relative(py, px);
	if (fresh_after) Term_fresh();

	if (debug_integrity) {
		cptr fault = level_integrity_fault();
		if (fault) msg_format("内部の整合性が崩れた: %s", fault);
	}
	return !alive || death;
}

static void player_phase(void)
{
	process_player();
}

static void monster_phase(void)
{
	total_friends = 0;
	total_friend_levels = 0;
	process_monsters();
}

static void world_phase(void)
{
	process_world();
	(void)process_hooks(HOOK_END_TURN, "(d)", is_quest(dun_level));
	if ((d_info[dungeon_type].flags1 & DF1_EVOLVE) && dun_level && !(turn % 10)) evolve_level(TRUE);
}

bool dungeon_turn(void)
{
	compact_lists();

	player_phase();
	if (after_phase()) return TRUE;

	monster_phase();
	if (after_phase()) return TRUE;

	world_phase();
	if (after_phase()) return TRUE;

	// Leaving waits for the end of the pass: the monsters and the world
	// still act, and the turn is not counted.
	if (p_ptr->leaving) return TRUE;

	turn++;
	return FALSE;
}

// Out of a dungeon onto the overland cell (wy, wx) of one of its entrances:
// the character comes out on that area's staircase.
static void leave_by_entrance(int wy, int wx)
{
	p_ptr->wilderness_x = wx;
	p_ptr->wilderness_y = wy;
	int y, x;
	if (!area_entrance_grid(wy, wx, &y, &x)) return;
	p_ptr->oldpy = (s16b)y;
	p_ptr->oldpx = (s16b)x;
}

void dungeon_leave(void)
{
	// Only a character leaving a dungeon level comes out on an entrance: a
	// town and the overland map lie at depth 0 under the dungeon they lead to.
	bool from_dungeon = old_dun_level > 0;
	const dungeon_kind *d_ptr = &d_info[dungeon_type];
	if (dun_level < d_ptr->mindepth && !is_recall) {
		dun_level = 0;
		if (from_dungeon && d_ptr->wild_x_min != -1) leave_by_entrance(d_ptr->wild_y_min, d_ptr->wild_x_min);
		dungeon_type = DUNGEON_WILDERNESS;
	}
	// The type is read again: the rule above may have left the dungeon.
	d_ptr = &d_info[dungeon_type];
	if (dun_level > d_ptr->maxdepth) {
		dun_level = 0;
		if (from_dungeon && d_ptr->wild_x_max != -1) leave_by_entrance(d_ptr->wild_y_max, d_ptr->wild_x_max);
		dungeon_type = DUNGEON_WILDERNESS;
	}
	is_recall = FALSE;
}

void dungeon(void)
{
	if (dungeon_arrive()) {
		while (!dungeon_turn()) {
		}
	}
	// A game that closes here stays where it is: it is saved as it stands
	// and goes on from the same grid when it is loaded.
	if (alive || death) dungeon_leave();
}

// ---------------------------------------------------------------------------
// The integrity check.

static char integrity_text[160];

static cptr integrity_fail(cptr fmt, int a, int b)
{
	strnfmt(integrity_text, sizeof(integrity_text), fmt, a, b);
	return integrity_text;
}

static cptr check_monster_list(void)
{
	if (m_max < 1 || m_max > max_m_idx) return integrity_fail("m_max %d (limit %d)", m_max, max_m_idx);
	int live = 0;
	for (int i = 1; i < m_max; i++) {
		const monster_type *m_ptr = &m_list[i];
		if (!m_ptr->r_idx) continue;
		live++;
		if (m_ptr->r_idx < 0 || m_ptr->r_idx >= max_r_idx) return integrity_fail("monster %d race %d", i, m_ptr->r_idx);
		if (!in_bounds_full(m_ptr->fy, m_ptr->fx)) return integrity_fail("monster %d off the level at row %d", i, m_ptr->fy);
		if (cave[m_ptr->fy][m_ptr->fx].m_idx != i)
			return integrity_fail("monster %d: its grid holds %d", i, cave[m_ptr->fy][m_ptr->fx].m_idx);
		if (m_ptr->fy == py && m_ptr->fx == px) return integrity_fail("monster %d stands on the player", i, 0);
		if (m_ptr->target < -1 || m_ptr->target >= m_max || (m_ptr->target > 0 && !m_list[m_ptr->target].r_idx))
			return integrity_fail("monster %d targets %d", i, m_ptr->target);
	}
	if (live != m_cnt) return integrity_fail("m_cnt %d but %d live monsters", m_cnt, live);
	return nullptr;
}

static cptr check_grids(void)
{
	for (int y = 0; y < cur_hgt; y++) {
		for (int x = 0; x < cur_wid; x++) {
			int m = cave[y][x].m_idx;
			if (!m) continue;
			if (m < 0 || m >= m_max || !m_list[m].r_idx) return integrity_fail("grid row %d holds monster %d", y, m);
			if (m_list[m].fy != y || m_list[m].fx != x) return integrity_fail("monster %d is not where grid row %d says", m, y);
		}
	}
	return nullptr;
}

// Each carried chain is walked once; an object reached twice, or held by
// another monster, is a broken chain.
static cptr check_carried(void)
{
	static std::vector<s16b> owner;
	owner.assign(max_o_idx, 0);
	for (int i = 1; i < m_max; i++) {
		const monster_type *m_ptr = &m_list[i];
		if (!m_ptr->r_idx) continue;
		int steps = 0;
		for (s16b o = m_ptr->hold_o_idx; o; o = o_list[o].next_o_idx) {
			if (o < 0 || o >= o_max) return integrity_fail("monster %d carries object %d", i, o);
			if (owner[o]) return integrity_fail("object %d is in two chains (monster %d)", o, i);
			owner[o] = (s16b)i;
			const object_type *o_ptr = &o_list[o];
			if (!o_ptr->k_idx) return integrity_fail("monster %d carries the free object %d", i, o);
			if (o_ptr->held_m_idx != i) return integrity_fail("object %d names holder %d", o, o_ptr->held_m_idx);
			if (++steps > o_max) return integrity_fail("monster %d's chain loops", i, 0);
		}
	}
	for (int o = 1; o < o_max; o++) {
		const object_type *o_ptr = &o_list[o];
		if (o_ptr->k_idx && o_ptr->held_m_idx && owner[o] != o_ptr->held_m_idx)
			return integrity_fail("object %d names holder %d but no chain has it", o, o_ptr->held_m_idx);
	}
	return nullptr;
}

cptr level_integrity_fault(void)
{
	if (!m_list || !o_list || !cave[0]) return nullptr;
	cptr fault = check_monster_list();
	if (!fault) fault = check_grids();
	if (!fault) fault = check_carried();
	return fault;
}
