// The player's phase of a game turn: energy by speed, the rest and abort
// checks, then one action after another while the energy lasts (a lost
// turn, a rest turn, a running step, a repeated or a new command); the
// dispatch of a command key through the command table; and the
// confirmations in front of wizard mode and the debug commands.
#include "game/dungeon.h"

#include "core/hooks.h"
#include "core/message.h"
#include "core/util.h"
#include "core/z-rand.h"
#include "core/z-term.h"
#include "data/init2.h"
#include "data/randline.h"
#include "game/cmd1.h"
#include "core/option.h"
#include "map/cave.h"
#include "monster/monster2.h"
#include "object/make.h"
#include "object/object1.h"
#include "object/object2.h"
#include "object/pack.h"
#include "player/panel.h"
#include "player/player.h"
#include "player/tables.h"
#include "player/xtra1.h"
#include "player/xtra2.h"

s32b energy_use;
s16b resting;

// Every 16th turn of a counted rest looks at the keyboard.
#define REST_POLL_EVERY 16

// Set while a rest goes on from one player turn to the next: a rest found
// stopped that did not end by itself nor by a key was cut short by
// something else, and says so.
static bool rest_going = FALSE;

void wipe_turn_state(void)
{
	resting = 0;
	rest_going = FALSE;
	running = 0;
	command_rep = 0;
	command_cmd = command_arg = command_dir = command_new = 0;
	command_see = command_wrk = 0;
	energy_use = 0;
}

// ---------------------------------------------------------------------------
// Before the actions.

static bool carried_monster_whole(void)
{
	const object_type *o_ptr = &inventory[INVEN_CARRY];
	if (!o_ptr->k_idx) return TRUE;
	if (o_ptr->pval <= 0 || o_ptr->pval >= max_r_idx) return TRUE;
	const monster_race *r_ptr = &r_info[o_ptr->pval];
	return o_ptr->pval2 == maxroll(r_ptr->hdice, r_ptr->hside);
}

static bool nothing_to_rest_off(void)
{
	if (p_ptr->chp != p_ptr->mhp || p_ptr->csp != p_ptr->msp || !carried_monster_whole()) return FALSE;
	if (p_ptr->blind || p_ptr->confused || p_ptr->poisoned || p_ptr->afraid || p_ptr->cut || p_ptr->stun ||
	    p_ptr->slow || p_ptr->paralyzed || p_ptr->image || p_ptr->word_recall || p_ptr->immov_cntr)
		return FALSE;
	for (int i = 0; i < 6; i++)
		if (p_ptr->stat_cnt[i] > 0) return FALSE;
	return TRUE;
}

bool rest_over_at_once(int mode)
{
	if (mode == -1) return p_ptr->chp == p_ptr->mhp && p_ptr->csp >= p_ptr->msp;
	if (mode == -2) return nothing_to_rest_off();
	return FALSE;
}

// Resting until whole, or as long as needed, ends by itself.
static void check_rest(void)
{
	if (rest_going && !resting) msg_print("休憩を中断した。");
	rest_going = FALSE;
	if (resting == -1 || resting == -2) {
		if (rest_over_at_once(resting)) disturb(0, 0);
		if (resting == -2) p_ptr->redraw |= PR_STATE;
	}
}

// A key pressed during a run, a repetition or a counted rest stops it.
static void check_abort(void)
{
	if (avoid_abort) return;
	bool poll = running || command_rep || (resting > 0 && !(resting % REST_POLL_EVERY));
	if (!poll) return;
	inkey_scan = TRUE;
	if (inkey()) {
		flush();
		disturb(0, 0);
		msg_print("中断しました。");
	}
}

// What overflows the pack falls at the player's feet.
static void drop_overflow(void)
{
	object_type *o_ptr = &inventory[INVEN_PACK];
	if (!o_ptr->k_idx) return;
	char o_name[160];
	disturb(0, 0);
	msg_print("ザックからアイテムがあふれた！");
	object_desc(o_name, o_ptr, TRUE, 3);
	msg_format("%s(%c)を落とした。", o_name, index_to_label(INVEN_PACK));
	(void)drop_near(o_ptr, -1, py, px);
	inven_item_increase(INVEN_PACK, -255);
	inven_item_describe(INVEN_PACK);
	inven_item_optimize(INVEN_PACK);
	deferred_work();
}

// ---------------------------------------------------------------------------
// After an action: the map's colour shimmer and the detection marks.

static void shimmer_monster_grids(void)
{
	if (use_graphics || !shimmer_monsters) return;
	shimmer_monsters = FALSE;
	for (int i = 1; i < m_max; i++) {
		const monster_type *m_ptr = &m_list[i];
		if (!m_ptr->r_idx) continue;
		if (!(race_info_idx(m_ptr->r_idx, m_ptr->ego)->flags1 & RF1_ATTR_MULTI)) continue;
		shimmer_monsters = TRUE;
		lite_spot(m_ptr->fy, m_ptr->fx);
	}
}

static void shimmer_object_grids(void)
{
	if (use_graphics || !shimmer_objects) return;
	shimmer_objects = FALSE;
	for (int i = 1; i < o_max; i++) {
		const object_type *o_ptr = &o_list[i];
		if (!o_ptr->k_idx || !o_ptr->ix || o_ptr->held_m_idx) continue;
		if (!(k_info[o_ptr->k_idx].flags5 & TR5_ATTR_MULTI)) continue;
		shimmer_objects = TRUE;
		lite_spot(o_ptr->iy, o_ptr->ix);
	}
}

static void shimmer_feature_grids(void)
{
	if (running || resting || use_graphics) return;
	for (int y = panel_row_min; y <= panel_row_max; y++) {
		for (int x = panel_col_min; x <= panel_col_max; x++) {
			if (!in_bounds_full(y, x)) continue;
			const cave_grid *c_ptr = &cave[y][x];
			int shown = c_ptr->mimic ? c_ptr->mimic : f_info[c_ptr->feat].mimic;
			if (f_info[shown].flags1 & FF1_ATTR_MULTI) lite_spot(y, x);
		}
	}
}

// A detection mark lasts one more player action once it has been shown.
static void repair_detection_marks(void)
{
	if (!repair_monsters) return;
	repair_monsters = FALSE;
	for (int i = 1; i < m_max; i++) {
		monster_type *m_ptr = &m_list[i];
		if (!m_ptr->r_idx) continue;
		m_ptr->mflag &= ~MFLAG_NO_SPELL;
		if (!(m_ptr->mflag & MFLAG_DETECT_MARK)) continue;
		if (m_ptr->mflag & MFLAG_DETECT_SHOW) {
			m_ptr->mflag &= ~MFLAG_DETECT_SHOW;
			repair_monsters = TRUE;
		} else {
			m_ptr->mflag &= ~MFLAG_DETECT_MARK;
			m_ptr->ml = FALSE;
			update_mon(i, FALSE);
			lite_spot(m_ptr->fy, m_ptr->fx);
		}
	}
}

static void after_action(void)
{
	p_ptr->energy -= energy_use;
	if (p_ptr->image) p_ptr->redraw |= PR_MAP;
	if (!avoid_other) {
		shimmer_monster_grids();
		shimmer_object_grids();
		shimmer_feature_grids();
	}
	repair_detection_marks();
}

// ---------------------------------------------------------------------------
// The actions.

static void choose_action(void)
{
	if (p_ptr->paralyzed || p_ptr->stun >= 100) {
		energy_use = 100;
	} else if (resting) {
		if (resting > 0) {
			resting--;
			p_ptr->redraw |= PR_STATE;
		}
		// The last counted turn ends the rest by itself.
		rest_going = resting != 0;
		energy_use = 100;
	} else if (running) {
		run_step(0);
	} else if (command_rep) {
		command_rep--;
		p_ptr->redraw |= PR_STATE;
		redraw_stuff();
		msg_flag = FALSE;
		prt("", 0, 0);
		process_command();
	} else {
		move_cursor_relative(py, px);
		request_command(FALSE);
		process_command();
	}
}

void process_player(void)
{
	if (hack_corruption) {
		msg_print("何か変わった気がする！");
		(void)gain_random_corruption(0);
		hack_corruption = FALSE;
	}

	int speed = MAX(0, MIN(p_ptr->pspeed, 199));
	p_ptr->energy += extract_energy[speed];
	if (p_ptr->energy < 100) return;

	check_rest();
	check_abort();

	while (p_ptr->energy >= 100) {
		deferred_work();
		move_cursor_relative(py, px);
		if (fresh_before) Term_fresh();

		drop_overflow();

		if (!command_new) command_see = FALSE;
		energy_use = 0;
		if (!p_ptr->paralyzed) p_ptr->paralysis_spent = FALSE; // the owed turn has come

		choose_action();

		if (energy_use) after_action();

		if (!alive || death || p_ptr->leaving) return;
	}
}

// ---------------------------------------------------------------------------
// Command dispatch.

static void unknown_command(void)
{
	if (Rand_div(2) == 0) {
		char line[1024] = "";
		if (get_rnd_line("error.txt", line) == 0) {
			sound(SOUND_ILLEGAL);
			msg_print(line);
		}
	} else {
		prt(" '?' でヘルプが表示されます。", 0, 0);
	}
}

// Whether a row's refusals stop the command here (with their messages).
static bool command_refused(const command_row *row)
{
	if ((row->refuse & CMD_TRAVEL) && p_ptr->wild_mode) return TRUE;
	if ((row->refuse & CMD_ARENA_MAGIC) && p_ptr->in_arena) {
		msg_print("アリーナが魔法を吸収した！");
		msg_print(nullptr);
		return TRUE;
	}
	if ((row->refuse & CMD_ARENA_MISSILE) && p_ptr->in_arena) {
		msg_print("アリーナでは真っ向勝負だ！");
		msg_print(nullptr);
		return TRUE;
	}
	if ((row->refuse & CMD_DEBUG) && !enter_debug_mode()) return TRUE;
	return FALSE;
}

void process_command(void)
{
	repeat_check();
	if (process_hooks(HOOK_KEYPRESS, "(d)", command_cmd)) return;

	const command_row *row = command_find(command_cmd);
	if (!row) {
		unknown_command();
		return;
	}
	if (command_refused(row)) return;
	row->handler();
}

// The warning, the question and the mark a yes leaves in noscore.
static bool confirm_scoreless(cptr warning, cptr consequence, cptr question, u16b mark)
{
	if (noscore) return TRUE;
	msg_print(warning);
	msg_print(consequence);
	msg_print(nullptr);
	if (!get_check(question)) return FALSE;
	noscore |= mark;
	return TRUE;
}

bool enter_wizard_mode(void)
{
	return confirm_scoreless("ウィザードモードはデバグと実験のためのモードです。 ",
	    "一度ウィザードモードに入るとスコアは記録されません。", "本当にウィザードモードに入りたいのですか? ",
	    0x0002);
}

bool enter_debug_mode(void)
{
	return confirm_scoreless("デバグ・コマンドはデバグと実験のためのコマンドです。 ",
	    "デバグ・コマンドを使うとスコアは記録されません。", "本当にデバグ・コマンドを使いますか? ", 0x0008);
}
