// A body that cannot walk: the walk key attacks, climbs stairs, leaves the
// town map at its border or jumps a short way instead of stepping; the
// special command teleports to a chosen grid, pulls an object, or rises or
// sinks one level, paid for with mana or hit points once used often.
#include "game/cmd2.h"

#include <algorithm>

#include "core/defines.h"
#include "core/message.h"
#include "core/util.h"
#include "core/z-form.h"
#include "core/z-rand.h"
#include "core/z-term.h"
#include "data/init2.h"
#include "effects/spells2.h"
#include "game/cmd1.h"
#include "game/dungeon.h"
#include "core/option.h"
#include "magic/cmd5.h"
#include "map/cave.h"
#include "map/wild.h"
#include "player/player.h"
#include "player/target.h"

// The features after open floor that such a body may still step onto:
// staircases, quest gates and ramps.
#define FEAT_STEP_FIRST 6
#define FEAT_STEP_LAST 11
// A walk on the overland map costs a day's trudge.
#define OVERLAND_ENERGY 66000
// The deepest level a body may sink to.
#define DEPTH_DEEPEST 127
#define ESCAPE 27
// Keys the special menu reads before it gives up.
#define SPECIAL_KEYS_MAX 1000

namespace {

// Leaving the town map at its border onto the next overland area.
void leave_town_area(int y, int x)
{
	if (!player_can_enter(cave[y][x].mimic)) return;
	bool top = y == 0, bottom = y == cur_hgt - 1, left = x == 0, right = x == cur_wid - 1;
	int oy = py, ox = px;
	if (top) p_ptr->wilderness_y--, oy = cur_hgt - 2;
	if (bottom) p_ptr->wilderness_y++, oy = 1;
	if (left) p_ptr->wilderness_x--, ox = cur_wid - 2;
	if (right) p_ptr->wilderness_x++, ox = 1;
	// A side keeps the coordinate along it; a corner changes both.
	if (!left && !right) ox = x;
	if (!top && !bottom) oy = y;
	p_ptr->oldpy = (s16b)oy;
	p_ptr->oldpx = (s16b)ox;
	ambush_flag = FALSE;
	p_ptr->leaving = TRUE;
}

bool on_border(int y, int x) { return y == 0 || y == cur_hgt - 1 || x == 0 || x == cur_wid - 1; }

int random_step_dir(void)
{
	int d = 5;
	// Eight of the nine draws are a direction; a few more never fail.
	for (int i = 0; i < 100 && d == 5; i++) d = (int)Rand_div(9) + 1;
	return d == 5 ? 2 : d;
}

// The four special moves; TRUE when one was made (and is to be paid for).
bool special_move(char c)
{
	switch (c) {
	case 'a': {
		int x, y;
		if (!tgt_pt(&x, &y)) return FALSE;
		teleport_player_to(y, x);
		return TRUE;
	}
	case 'b': {
		int dir;
		if (!get_aim_dir(&dir)) return FALSE;
		fetch(dir, p_ptr->lev * 15, FALSE);
		return TRUE;
	}
	case 'c': return tport_vertically(FALSE);
	case 'd': return tport_vertically(TRUE);
	}
	return FALSE;
}

// The menu on a saved screen: the key chosen, ESCAPE when left.
char special_menu(void)
{
	character_icky++;
	Term_save();
	Term_clear();
	prt("どの特殊行動を行いますか:", 2, 0);
	prt("(a) 特定の場所へテレポート。", 4, 5);
	prt("(b) アイテムを引き寄せる。", 5, 5);
	prt("(c) 50フィート上昇", 6, 5);
	prt("(d) 50フィート下降", 7, 5);
	prt("コマンド: ", 9, 0);
	char c = ESCAPE;
	for (int keys = 0; keys < SPECIAL_KEYS_MAX; keys++) {
		char k = inkey();
		if (k == ESCAPE || (k >= 'a' && k <= 'd')) {
			c = k;
			break;
		}
		bell();
	}
	Term_load();
	character_icky--;
	return c;
}

} // namespace

void do_cmd_unwalk(void)
{
	take_repeat_count();
	int dir;
	if (!get_rep_dir(&dir)) return;
	int y = py + ddy[dir], x = px + ddx[dir];
	if (!in_bounds_full(y, x)) return;
	const cave_grid *c_ptr = &cave[y][x];
	int feat = (c_ptr->info & CAVE_MEMORISED) ? c_ptr->feat : 0;
	energy_use = p_ptr->wild_mode ? OVERLAND_ENERGY : 100;

	if (c_ptr->m_idx) {
		py_attack(y, x, -1);
	} else if (!dun_level && !p_ptr->wild_mode && on_border(y, x)) {
		leave_town_area(y, x);
	} else if (feat >= FEAT_STEP_FIRST && feat <= FEAT_STEP_LAST) {
		// Stairs come before the test for floor: they are not floor, and
		// climbing them is what such a body may still do.
		move_player(dir, always_pickup);
	} else if (!(f_info[feat].flags1 & FF1_FLOOR) || feat == FEAT_MON_TRAP) {
		teleport_player(10);
	} else if (p_ptr->wild_mode) {
		if (Rand_div(100) < 15) dir = random_step_dir();
		move_player(dir, always_pickup);
	} else {
		teleport_player_directed(10, dir);
	}
	disturb(0, 0);
}

bool tport_vertically(bool down)
{
	if (p_ptr->in_arena || is_quest(dun_level)) {
		msg_print("効果がなかった。");
		return FALSE;
	}
	// There is nothing above the surface, nor below the deepest level.
	if ((!down && dun_level <= 0) || (down && dun_level >= DEPTH_DEEPEST)) {
		msg_print("効果がなかった。");
		return FALSE;
	}
	if (down) {
		msg_print("あなたは床を突き破って沈んでいく。");
		dun_level++;
	} else {
		msg_print("あなたは天井を突き破って宙へ浮いていく。");
		dun_level--;
	}
	p_ptr->leaving = TRUE;
	return TRUE;
}

void do_cmd_immovable_special(void)
{
	int cost = 0;
	bool from_mana = FALSE;
	if (p_ptr->immov_cntr >= 2) {
		cost = p_ptr->immov_cntr / 2;
		if (p_ptr->csp > cost) {
			msg_format("%d点のMPが失われます！", cost);
			from_mana = TRUE;
		} else if (cost >= p_ptr->chp) {
			msg_print("まだ、パワーが使えません。");
			return;
		} else {
			msg_format("警告:%d点のHPが失われます！", cost);
		}
		if (!get_check("実行しますか? ")) return;
	}

	char c = special_menu();
	if (c == ESCAPE || !special_move(c)) return;

	p_ptr->immov_cntr = (s16b)std::min(32767, p_ptr->immov_cntr + 101 - p_ptr->lev * 2);
	if (!cost) return;
	if (from_mana) {
		p_ptr->csp = (s16b)(p_ptr->csp - cost);
		p_ptr->redraw |= PR_MANA;
	} else {
		p_ptr->chp = (s16b)(p_ptr->chp - cost);
		p_ptr->redraw |= PR_HP;
	}
}
