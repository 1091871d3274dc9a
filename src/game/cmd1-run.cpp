// Running: step after step in one direction, following a corridor round its
// bends, until something worth attention comes into view, the corridor forks
// or opens into a room, or a wall is reached. The run looks only at the
// grids next to the player and next to the grid ahead, through the player's
// memory of the map. Every run is bounded by its step count (running).
#include "game/cmd1.h"

#include "core/message.h"
#include "data/init2.h"
#include "game/dungeon.h"
#include "core/option.h"
#include "map/cave.h"
#include "monster/monster2.h"
#include "object/object2.h"
#include "player/player.h"
#include "player/target.h"

s16b running;

namespace {

// The eight directions going round twice, and where each stands in the
// middle: cycle[chome[d] + i] is the direction i steps round from d.
constexpr byte cycle[] = { 1, 2, 3, 6, 9, 8, 7, 4, 1, 2, 3, 6, 9, 8, 7, 4, 1 };
constexpr byte chome[] = { 0, 8, 9, 10, 7, 0, 11, 6, 5, 4 };

byte find_current; // direction of the next step
byte find_prevdir; // direction the run is facing
bool find_openarea; // the run started in an open area
bool find_breakright, find_breakleft;

int round_dir(int dir, int i)
{
	return cycle[chome[dir] + i];
}

bool unharmed_by_lava(void)
{
	return p_ptr->invuln || p_ptr->immune_fire;
}

bool see_wall_grid(const cave_grid *c_ptr)
{
	int feat = c_ptr->feat;
	if (c_ptr->info & CAVE_TRAP_FOUND) return TRUE;
	if ((feat == FEAT_DARK_PIT || feat == FEAT_ICE || feat == FEAT_DEEP_WATER) && (p_ptr->fly || p_ptr->ffall))
		return FALSE;
	if ((feat == FEAT_DEEP_LAVA || feat == FEAT_SHAL_LAVA) && unharmed_by_lava()) return FALSE;
	if (f_info[feat].flags1 & FF1_CAN_RUN) return FALSE;
	return (c_ptr->info & CAVE_MEMORISED) != 0;
}

bool see_wall(int dir, int y, int x)
{
	y += ddy[dir];
	x += ddx[dir];
	if (!in_bounds_full(y, x)) return FALSE;
	return see_wall_grid(&cave[y][x]);
}

bool see_nothing(int dir, int y, int x)
{
	y += ddy[dir];
	x += ddx[dir];
	if (!in_bounds_full(y, x)) return TRUE;
	const cave_grid *c_ptr = &cave[y][x];
	if (c_ptr->info & CAVE_MEMORISED) return FALSE;
	if (!cave_floor_grid(c_ptr) || !player_can_see_bold(y, x)) return TRUE;
	return FALSE;
}

void run_init(int dir)
{
	find_current = find_prevdir = (byte)dir;
	find_openarea = TRUE;
	find_breakright = find_breakleft = FALSE;
	bool shortleft = FALSE, shortright = FALSE, deepleft = FALSE, deepright = FALSE;
	int row = py + ddy[dir], col = px + ddx[dir];
	int i = chome[dir];

	if (see_wall(cycle[i + 1], py, px)) {
		find_breakleft = TRUE;
		shortleft = TRUE;
	} else if (see_wall(cycle[i + 1], row, col)) {
		find_breakleft = TRUE;
		deepleft = TRUE;
	}
	if (see_wall(cycle[i - 1], py, px)) {
		find_breakright = TRUE;
		shortright = TRUE;
	} else if (see_wall(cycle[i - 1], row, col)) {
		find_breakright = TRUE;
		deepright = TRUE;
	}
	if (!find_breakleft || !find_breakright) return;

	find_openarea = FALSE;
	if (dir & 1) {
		if (deepleft && !deepright) find_prevdir = cycle[i - 1];
		else if (deepright && !deepleft) find_prevdir = cycle[i + 1];
	} else if (see_wall(cycle[i], row, col)) {
		if (shortleft && !shortright) find_prevdir = cycle[i - 2];
		else if (shortright && !shortleft) find_prevdir = cycle[i + 2];
	}
}

// A memorised grid beside the run that is worth stopping for.
bool grid_noticed(const cave_grid *c_ptr)
{
	if (c_ptr->info & CAVE_TRAP_FOUND) return TRUE;
	int feat = c_ptr->feat;
	if ((feat == FEAT_OPEN || feat == FEAT_BROKEN) && find_ignore_doors) return FALSE;
	if ((feat == FEAT_LESS || feat == FEAT_MORE || feat == FEAT_WAY_MORE || feat == FEAT_WAY_LESS) && find_ignore_stairs)
		return FALSE;
	if ((feat == FEAT_DEEP_LAVA || feat == FEAT_SHAL_LAVA) && unharmed_by_lava()) return FALSE;
	if ((feat == FEAT_ICE || feat == FEAT_DEEP_WATER) && (p_ptr->fly || p_ptr->ffall)) return FALSE;
	return !(f_info[feat].flags1 & FF1_DONT_NOTICE_RUNNING);
}

bool pile_has_marked(const cave_grid *c_ptr)
{
	for (s16b o_idx = c_ptr->o_idx, guard = 0; o_idx > 0 && o_idx < o_max && guard < o_max; guard++) {
		if (o_list[o_idx].marked) return TRUE;
		o_idx = o_list[o_idx].next_o_idx;
	}
	return FALSE;
}

// The open-area rule: an opening where a wall was seen at the start, or a
// wall where there was none, ends the run.
bool open_area_breaks(int prev_dir, int max)
{
	for (int i = -max; i < 0; i++) {
		bool wall = see_wall(round_dir(prev_dir, i), py, px);
		if (!wall && find_breakright) return TRUE;
		if (wall && find_breakleft) return TRUE;
	}
	for (int i = max; i > 0; i--) {
		bool wall = see_wall(round_dir(prev_dir, i), py, px);
		if (!wall && find_breakleft) return TRUE;
		if (wall && find_breakright) return TRUE;
	}
	return FALSE;
}

// The corridor rule: follow the only opening, or take a bend, or stop at
// a fork.
bool corridor_breaks(int option, int option2, int check_dir)
{
	if (!option) return TRUE;
	if (!option2) {
		find_current = find_prevdir = (byte)option;
		return FALSE;
	}
	if (find_examine && !find_cut) {
		find_current = (byte)option;
		find_prevdir = (byte)option2;
		return FALSE;
	}
	int row = py + ddy[option], col = px + ddx[option];
	if (see_wall(option, row, col) && see_wall(check_dir, row, col)) {
		find_current = (byte)(find_cut ? option2 : option);
		find_prevdir = (byte)option2;
		return FALSE;
	}
	if (find_examine && see_nothing(option, row, col) && see_nothing(option2, row, col)) {
		find_current = (byte)option;
		find_prevdir = (byte)option2;
		return FALSE;
	}
	return TRUE;
}

bool run_test(void)
{
	int prev_dir = find_prevdir;
	int max = (prev_dir & 1) + 1;
	int option = 0, option2 = 0, check_dir = 0;

	for (int i = -max; i <= max; i++) {
		int new_dir = round_dir(prev_dir, i);
		int row = py + ddy[new_dir], col = px + ddx[new_dir];
		if (!in_bounds_full(row, col)) continue;
		const cave_grid *c_ptr = &cave[row][col];
		if (c_ptr->m_idx && m_list[c_ptr->m_idx].ml) return TRUE;
		if (pile_has_marked(c_ptr)) return TRUE;

		bool unknown = TRUE;
		if (c_ptr->info & CAVE_MEMORISED) {
			if (grid_noticed(c_ptr)) return TRUE;
			unknown = FALSE;
		} else if (c_ptr->info & CAVE_TRAP_FOUND) {
			return TRUE;
		}

		if (unknown || cave_floor_grid(c_ptr)) {
			if (find_openarea) continue;
			if (!option) {
				option = new_dir;
			} else if (option2) {
				return TRUE;
			} else if (option != round_dir(prev_dir, i - 1)) {
				return TRUE;
			} else if (new_dir & 1) {
				check_dir = round_dir(prev_dir, i - 2);
				option2 = new_dir;
			} else {
				check_dir = round_dir(prev_dir, i + 1);
				option2 = option;
				option = new_dir;
			}
		} else if (find_openarea) {
			if (i < 0) find_breakright = TRUE;
			else if (i > 0) find_breakleft = TRUE;
		}
	}

	if (find_openarea ? open_area_breaks(prev_dir, max) : corridor_breaks(option, option2, check_dir)) return TRUE;
	return see_wall(find_current, py, px);
}

} // namespace

void run_step(int dir)
{
	if (dir) {
		int y = py + ddy[dir], x = px + ddx[dir];
		bool trees = in_bounds_full(y, x) && cave[y][x].feat == FEAT_TREES;
		if (see_wall(dir, py, px) && !trees) {
			msg_print("その方向には走れません。");
			disturb(0, 0);
			return;
		}
		p_ptr->update |= PU_TORCH;
		run_init(dir);
	} else if (run_test()) {
		disturb(0, 0);
		return;
	}
	if (--running <= 0) {
		running = 0;
		return;
	}
	energy_use = 100;
	move_player_aux(find_current, always_pickup, TRUE, TRUE);
}
