// Leaving the level on foot: up and down staircases, shafts, ways, the
// quest exits, a trap door jumped into and the two kinds of gate. The
// commands choose the next depth and dungeon, ask, let the scripts refuse,
// save, ask the next level for a connected staircase and set leaving; the
// level loop then makes the next level.
#include "game/cmd2.h"

#include <algorithm>
#include <cstring>

#include "core/hooks.h"
#include "core/message.h"
#include "core/util.h"
#include "core/z-rand.h"
#include "data/init2.h"
#include "data/levels.h"
#include "data/limits.h"
#include "effects/spells1.h"
#include "effects/spells2.h"
#include "game/cmd1.h"
#include "game/dungeon.h"
#include "core/option.h"
#include "map/cave.h"
#include "map/traps.h"
#include "persist/loadsave.h"
#include "player/player.h"
#include "player/xtra1.h"
#include "town/quest.h"

between_exit between_exits[MAX_BETWEEN_EXITS] = {
	{ 0, 0, 49, 11, 119, 25, 0, 0 },
	{ 0, 0, 60, 56, 10, 35, 0, 0 },
};

namespace {

const dungeon_kind &this_dungeon(void)
{
	return d_info[dungeon_type];
}

// The level's own question before it is left for good: FALSE to stay.
bool may_leave_level(void)
{
	if (!(dungeon_flags1 & LF1_ASK_LEAVE)) return TRUE;
	prt("このユニーク・レベルを永遠に去りますか (y/n) ? ", 0, 0);
	flush();
	// Only y, n and Escape answer; the bound keeps a closed input from
	// holding the question.
	char c = 0;
	for (int keys = 0; keys < 1000; keys++) {
		c = inkey();
		if (c == 27 || (c && std::strchr("YyNn", c))) break; // 27: Escape
		bell();
	}
	prt("", 0, 0);
	return c == 'y' || c == 'Y';
}

bool confirm_leaving(void)
{
	return !confirm_stairs || get_check("本当にこの階を去りますか？");
}

void autosave_on_leaving(void)
{
	if (!autosave_l) return;
	is_autosave = TRUE;
	msg_print("自動セーブ中");
	do_cmd_save_game();
	is_autosave = FALSE;
}

// Travel anywhere between the levels of a dungeon that is not flat.
bool probability_travel(void)
{
	return !(this_dungeon().flags1 & DF1_FLAT) && p_ptr->prob_travel && !p_ptr->inside_quest;
}

} // namespace

void do_cmd_go_up(void)
{
	if (!may_leave_level()) return;
	if (process_hooks(HOOK_STAIR, "(d)", 0)) return;

	cave_grid *c_ptr = &cave[py][px];
	bool many = FALSE, prob = FALSE;
	switch (c_ptr->feat) {
	case FEAT_LESS:
	case FEAT_WAY_LESS:
		if (dun_level && !confirm_leaving()) return;
		break;
	case FEAT_SHAFT_UP:
		if (dun_level != 1) {
			if (!confirm_leaving()) return;
			many = TRUE;
		}
		break;
	case FEAT_QUEST_EXIT:
		leaving_quest = p_ptr->inside_quest;
		p_ptr->inside_quest = c_ptr->special;
		dun_level = 0;
		p_ptr->oldpy = p_ptr->oldpx = 0;
		p_ptr->leaving = TRUE;
		return;
	default:
		if (!probability_travel()) {
			msg_print("ここには上り階段が見当たらない。");
			return;
		}
		if (dun_level == this_dungeon().mindepth || !confirm_leaving()) return;
		prob = TRUE;
		break;
	}

	energy_use = 0;
	msg_print(c_ptr->feat == FEAT_WAY_LESS ? "以前の場所へ足を踏み入れた。" : "階段を上って新たなる迷宮へと足を踏み入れた。");
	autosave_on_leaving();
	if (p_ptr->inside_quest) {
		dun_level = 1;
		leaving_quest = p_ptr->inside_quest;
		p_ptr->inside_quest = c_ptr->special;
	}
	if (many) create_down_shaft = TRUE;
	else create_down_stair = TRUE;

	s16b before = dun_level;
	if (many) dun_level = (s16b)std::max(0, dun_level - 2 - (int)Rand_div(3));
	else if (dun_level > 0) dun_level--;
	if (c_ptr->special && !prob && c_ptr->special < max_d_idx) {
		dun_level = before;
		int lev = get_flevel();
		dungeon_type = (byte)c_ptr->special;
		dun_level = (s16b)(lev + this_dungeon().mindepth);
	}
	p_ptr->leaving = TRUE;
}

bool between_effect(void)
{
	cave_grid *c_ptr = &cave[py][px];
	if (c_ptr->feat == FEAT_BETWEEN) {
		int y = (c_ptr->special >> 8) & 0xFF, x = c_ptr->special & 0xFF;
		// A gate into rock or off the level leads nowhere.
		if (!in_bounds_inner(y, x) || !player_can_enter(cave[y][x].feat)) return FALSE;
		msg_print("間隙へ落下した。");
		msg_print("ブルブル！死にそうなほど冷たい。");
		if (race_class_flags1() & PR1_TP)
			take_hit(distance(y, x, py, px) / ((1 + (p_ptr->ac + p_ptr->to_a) / 50) * 10), "間隙への進入");
		swap_position(y, x);
		energy_use = 0;
		return TRUE;
	}
	if (c_ptr->feat == FEAT_BETWEEN2) {
		if (c_ptr->special < 0 || c_ptr->special >= MAX_BETWEEN_EXITS) return FALSE;
		const between_exit &e = between_exits[c_ptr->special];
		p_ptr->wild_mode = FALSE;
		p_ptr->wilderness_x = e.wild_x;
		p_ptr->wilderness_y = e.wild_y;
		px = p_ptr->oldpx = e.px;
		py = p_ptr->oldpy = e.py;
		dungeon_type = e.d_idx;
		dun_level = e.level;
		p_ptr->leaving = TRUE;
		return TRUE;
	}
	return FALSE;
}

namespace {

enum descent { DESCENT_NONE,
	DESCENT_ONE,
	DESCENT_MANY,
	DESCENT_TRAPDOOR };

// Step 5 of going down: how the player leaves, or none.
descent choose_descent(const cave_grid *c_ptr, bool fall_trap, bool *prob)
{
	const dungeon_kind &d = this_dungeon();
	switch (c_ptr->feat) {
	case FEAT_SHAFT_DOWN:
		if (!dun_level) {
			p_ptr->oldpy = py;
			p_ptr->oldpx = px;
			return DESCENT_ONE;
		}
		return confirm_leaving() ? DESCENT_MANY : DESCENT_NONE;
	case FEAT_MORE:
	case FEAT_WAY_MORE:
		if (p_ptr->prob_travel && dun_level == d.maxdepth) return DESCENT_NONE;
		if (!dun_level) {
			p_ptr->oldpy = py;
			p_ptr->oldpx = px;
			return DESCENT_ONE;
		}
		return confirm_leaving() ? DESCENT_ONE : DESCENT_NONE;
	case FEAT_QUEST_ENTER: enter_quest(); return DESCENT_NONE;
	}
	if (probability_travel()) {
		if (dun_level == d.maxdepth || !confirm_leaving()) return DESCENT_NONE;
		*prob = TRUE;
		return DESCENT_ONE;
	}
	// A trap door at the bottom of the dungeon leads nowhere.
	if (fall_trap && ((d.flags1 & DF1_TOWER) || dun_level < d.maxdepth)) return DESCENT_TRAPDOOR;
	msg_print("ここには下り階段が見当たらない。");
	return DESCENT_NONE;
}

} // namespace

void do_cmd_go_down(void)
{
	if (between_effect()) return;
	if (p_ptr->astral && dun_level == 98) return;
	cave_grid *c_ptr = &cave[py][px];
	bool fall_trap = c_ptr->t_idx == TRAP_OF_TRAPDOOR;
	if (!may_leave_level()) return;
	if (process_hooks(HOOK_STAIR, "(d)", 1)) return;

	bool prob = FALSE;
	descent how = choose_descent(c_ptr, fall_trap, &prob);
	if (how == DESCENT_NONE) return;

	energy_use = 0;
	if (how == DESCENT_TRAPDOOR) msg_print("わざと落し戸に落ちた。");
	else if (c_ptr->feat == FEAT_WAY_MORE) msg_print("新しい場所へ足を踏み入れた。");
	else msg_print("階段を下りて新たなる迷宮へと足を踏み入れた。");
	autosave_on_leaving();

	const dungeon_kind &d = this_dungeon();
	s16b before = dun_level;
	if (how == DESCENT_MANY) {
		int n = 2 + Rand_div(3);
		for (int j = 1; j < n; j++) {
			dun_level++;
			if (is_quest(dun_level + n - 1) || dun_level >= d.maxdepth) break;
		}
	} else if (how == DESCENT_TRAPDOOR && (d.flags1 & DF1_TOWER)) {
		dun_level--;
	} else {
		dun_level++;
	}

	if (c_ptr->special && !prob && how != DESCENT_TRAPDOOR && c_ptr->special < max_d_idx) {
		const dungeon_kind &branch = d_info[c_ptr->special];
		if (branch.min_plev > p_ptr->lev) {
			msg_print("中へはいるには経験が足りないような気がする...");
			dun_level = before;
			return;
		}
		dungeon_type = (byte)c_ptr->special;
		bool second = p_ptr->wilderness_x == branch.wild_x_max && p_ptr->wilderness_y == branch.wild_y_max;
		bool first = p_ptr->wilderness_x == branch.wild_x_min && p_ptr->wilderness_y == branch.wild_y_min;
		dun_level = (second && !first) ? branch.maxdepth : branch.mindepth;
		msg_format("%sへ入った。", d_text + branch.text);
	}
	p_ptr->leaving = TRUE;
	if (how == DESCENT_MANY) create_up_shaft = TRUE;
	else if (how == DESCENT_ONE) create_up_stair = TRUE;
}
