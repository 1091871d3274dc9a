// The direction dialogs. The direction actually chosen is kept in
// command_dir and in the repeat buffer before confusion twists it, so a
// repeated command replays what the player asked for, not where they stumbled.
#include "player/target.h"

#include "core/message.h"
#include "core/util.h"
#include "core/z-rand.h"
#include "core/z-term.h"
#include "core/option.h"
#include "map/cave.h"
#include "monster/monster2.h"
#include "player/panel.h"
#include "player/player.h"

#define ESCAPE 27

const s16b ddx[10] = { 0, -1, 0, 1, -1, 0, 1, -1, 0, 1 };
const s16b ddy[10] = { 0, 1, 1, 1, 0, 0, 0, -1, -1, -1 };
const s16b ddd[9] = { 2, 8, 6, 4, 3, 1, 9, 7, 5 };
const s16b ddx_ddd[9] = { 0, 0, 1, -1, 1, -1, 1, -1, 0 };
const s16b ddy_ddd[9] = { 1, -1, 0, 0, 1, 1, -1, -1, 0 };

s16b target_who;
s16b target_row;
s16b target_col;

bool target_able(int m_idx)
{
	// The index may come from a savefile or a script.
	if (m_idx <= 0 || m_idx >= m_max || !m_list) return FALSE;
	monster_type *m_ptr = &m_list[m_idx];
	if (!m_ptr->r_idx || !m_ptr->ml) return FALSE;
	if (!projectable(py, px, m_ptr->fy, m_ptr->fx)) return FALSE;
	if (p_ptr->image) return FALSE;
	if (is_friend(m_ptr) > 0) return FALSE;
	return TRUE;
}

bool target_okay(void)
{
	if (target_who < 0) return TRUE;
	if (target_who > 0 && target_able(target_who)) {
		target_row = m_list[target_who].fy;
		target_col = m_list[target_who].fx;
		return TRUE;
	}
	return FALSE;
}

static cptr aim_prompt(void)
{
	if (target_okay()) return "方向 ('5'でターゲットへ, '*'でターゲット再選択, ESCで中断)? ";
	return "方向 ('*'でターゲット選択, ESCで中断)? ";
}

// Asks until a direction (or 5 with a valid target) is given; 0 on Escape.
static int ask_aim(void)
{
	// A player who keeps pressing keys that are no direction must still be
	// able to get out; the bound is far beyond any real dialog.
	for (int tries = 0; tries < 10000; tries++) {
		char ch;
		if (!get_com(aim_prompt(), &ch)) return 0;

		int d;
		if (ch == '*') {
			d = target_set(TARGET_KILL) ? DIR_TARGET : 0;
		} else if (ch == '.' || ch == '0' || ch == '5' || ch == 'T' || ch == 't') {
			d = DIR_TARGET;
		} else {
			d = get_keymap_dir(ch);
		}
		if (d == DIR_TARGET && !target_okay()) d = 0;
		if (d) return d;
		bell();
	}
	return 0;
}

// Records the chosen direction, lets confusion twist it and tells the
// player when it did.
static int confuse_dir(int d, bool always)
{
	command_dir = (s16b)d;
	if (p_ptr->confused && (always || Rand_div(100) < 75)) d = ddd[Rand_div(8)];
	if (d != command_dir) msg_print("あなたは混乱している。");
	return d;
}

bool get_aim_dir(int *dp)
{
	int d;
	if (repeat_pull(&d)) {
		if (d != DIR_TARGET || target_okay()) {
			*dp = d;
			return TRUE;
		}
	}

	*dp = 0;
	d = command_dir;
	if (use_old_target && target_okay()) d = DIR_TARGET;
	if (!d) d = ask_aim();
	if (!d) return FALSE;

	d = confuse_dir(d, true);
	*dp = d;
	repeat_push(d);
	return TRUE;
}

bool get_rep_dir(int *dp)
{
	int d;
	if (repeat_pull(&d)) {
		*dp = d;
		return TRUE;
	}

	*dp = 0;
	d = command_dir;
	for (int tries = 0; !d && tries < 10000; tries++) {
		char ch;
		if (!get_com("方向 (ESCで中断)? ", &ch)) break;
		d = get_keymap_dir(ch);
		if (!d) bell();
	}
	if (d == DIR_TARGET) d = 0;
	if (!d) return FALSE;

	d = confuse_dir(d, false);
	*dp = d;
	repeat_push(d);
	return TRUE;
}

bool get_hack_dir(int *dp)
{
	*dp = 0;
	int d = ask_aim();
	if (!d) return FALSE;
	*dp = confuse_dir(d, true);
	return TRUE;
}

bool tgt_pt(int *x, int *y)
{
	*x = px;
	*y = py;

	term_win *scr = Term->screen;
	bool old_useless = scr->cursor_useless;
	bool old_visible = scr->cursor_visible;
	scr->cursor_useless = false;
	scr->cursor_visible = true;

	msg_print("場所を選んでスペースキーを押して下さい。");

	bool result = FALSE;
	for (;;) {
		move_cursor_relative(*y, *x);
		char ch = inkey();
		if (ch == ESCAPE) break;
		if (ch == ' ') {
			result = TRUE;
			break;
		}
		int d = get_keymap_dir(ch);
		if (!d) continue;

		*x += ddx[d];
		*y += ddy[d];
		if (*x >= cur_wid - 1 || *x > panel_col_max) (*x)--;
		else if (*x <= 0 || *x < panel_col_min) (*x)++;
		if (*y >= cur_hgt - 1 || *y > panel_row_max) (*y)--;
		else if (*y <= 0 || *y < panel_row_min) (*y)++;
	}

	scr->cursor_useless = old_useless;
	scr->cursor_visible = old_visible;
	Term_fresh();
	return result;
}
