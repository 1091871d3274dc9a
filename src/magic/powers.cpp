// The power command: the menu of the powers the character holds, the
// success roll paid in mana, hit points or tank points, and the way from a
// power's number to its effect (powers-effects.cpp) or to the script that
// added it.
#include "magic/powers.h"
#include "magic/powers-effects.h"

#include <vector>

#include "core/defines.h"
#include "core/hooks.h"
#include "core/message.h"
#include "core/util.h"
#include "core/z-form.h"
#include "core/z-rand.h"
#include "effects/spells1.h"
#include "game/dungeon.h"
#include "core/option.h"
#include "magic/tables.h"
#include "player/player.h"
#include "player/tables.h"

#define ESCAPE 27

cptr power_name(const power_type *p)
{
	cptr name = english_others ? p->name : p->jname;
	if (!name) name = p->name;
	return name ? name : "";
}

power_type *select_power(int *out)
{
	*out = -1;
	std::vector<int> list;
	for (int j = 0; j < power_max && p_ptr->powers; j++)
		if (p_ptr->powers[j]) list.push_back(j);
	int count = (int)list.size();
	if (!count) return nullptr;

	bool show = always_show_list;
	int start = 0;
	// At most one key in a hundred thousand ends nothing: a key source that
	// never runs dry of useless keys cannot hold the menu for ever.
	for (int keys = 0; keys < 100000; keys++) {
		screen_save();
		print_power_batch(list.data(), start, count, show);
		char c = inkey();
		screen_load();

		if (c == ESCAPE) return nullptr;
		if (c == ' ' || c == '*' || c == '?') {
			show = !show;
			continue;
		}
		if (c == '+') {
			if (start + POWER_BATCH < count) start += POWER_BATCH;
			continue;
		}
		if (c == '-') {
			if (start - POWER_BATCH >= 0) start -= POWER_BATCH;
			continue;
		}
		if (c >= 'A' && c <= 'Z') c = (char)(c - 'A' + 'a');
		int i = (c >= 'a' && c <= 'z') ? c - 'a' + start : -1;
		if (i < 0 || i >= count) {
			bell();
			continue;
		}
		*out = list[i];
		return &powers_type[list[i]];
	}
	return nullptr;
}

// The difficulty of the roll: the stun adds to it, levels above the
// power's take up to 10 off; never below 5.
static int power_difficulty(const power_type *p)
{
	int d = p->diff;
	if (p_ptr->stun) d += p_ptr->stun;
	else if (p_ptr->lev > p->level) d -= MIN((p_ptr->lev - p->level) / 3, 10);
	return d <= 4 ? 5 : d;
}

// The roll against the stat. A stat number no table has (a script's) rolls
// with nothing and fails.
static bool power_roll(const power_type *p, int d)
{
	int have = (p->stat < 6) ? p_ptr->stat_cur[p->stat] : 0;
	if (Rand_div(have) + 1 >= Rand_div(d / 2) + d / 2 + 1) return TRUE;
	msg_print("充分に集中できなかった。");
	return FALSE;
}

// The chance in a hundred that the roll fails, rounded up so that a
// failure that can happen never shows as none: the roll succeeds when a
// draw below the stat, plus one, reaches a draw below half the difficulty
// plus that half plus one. A free power never fails.
int power_fail_chance(const power_type *p)
{
	if (!p->cost) return 0;
	int have = (p->stat < 6) ? p_ptr->stat_cur[p->stat] : 0;
	if (have < 1) have = 1; // a draw below nothing is always 0
	int half = power_difficulty(p) / 2;
	long total = (long)have * half, won = 0;
	for (int b = 0; b < half; b++) won += MAX(0, have - b - half);
	return (int)((100 * (total - won) + total - 1) / total);
}

void print_power_batch(int *list, int start, int count, bool show)
{
	int n = count - start;
	if (n > POWER_BATCH) n = POWER_BATCH;
	if (n < 0) n = 0;

	if (show) {
		char buf[160];
		strnfmt(buf, sizeof(buf), "     %-34s Lv    MP  失敗", "名前");
		prt(buf, 1, 20);
		int i;
		for (i = 0; i < n; i++) {
			const power_type *p = &powers_type[list[start + i]];
			strnfmt(buf, sizeof(buf), "  %c) %-34s %3d %5d %4d%%", (char)('a' + i), power_name(p), p->level, p->cost,
			    power_fail_chance(p));
			prt(buf, i + 2, 20);
		}
		prt("", i + 2, 20);
	}

	char prompt[80];
	strnfmt(prompt, sizeof(prompt), "特殊能力を選んでください (a-%c), +/-でスクロール:", (char)('a' + (n ? n - 1 : 0)));
	prt(prompt, 0, 0);
}

// The level and confusion gates both rolls share.
static bool power_gates(const power_type *p)
{
	if (p_ptr->lev < p->level) {
		msg_format("この能力を使用するにはレベル %d に達していなければなりません。", p->level);
		energy_use = 0;
		return FALSE;
	}
	if (p_ptr->confused) {
		msg_print("混乱していてその能力は使えない。");
		energy_use = 0;
		return FALSE;
	}
	return TRUE;
}

static int power_payment(int cost)
{
	return Rand_div(cost / 2) + cost / 2 + 1;
}

bool power_chance(power_type *p)
{
	if (!p->cost) return TRUE;
	bool short_mana = p_ptr->csp < p->cost;
	if (!power_gates(p)) return FALSE;
	if (short_mana && p_ptr->chp < p->cost) {
		if (!get_check("本当に今の衰弱した状態でこの能力を使いますか？")) {
			energy_use = 0;
			return FALSE;
		}
	}

	int d = power_difficulty(p);
	int c = power_payment(p->cost);
	if (short_mana) {
		// Said before the blow lands: it may be the last thing read.
		msg_format("魔力が足りず、体力を %d ポイント削って集中した。", c);
		take_hit(c, "過度の集中");
	}
	else p_ptr->csp -= c;

	energy_use = 100;
	p_ptr->redraw |= PR_HP | PR_MANA;
	p_ptr->window |= PW_SPELL | PW_PLAYER;
	return power_roll(p, d);
}

bool power_tank_roll(const power_type *p, int cost)
{
	if (p_ptr->ctp < cost) {
		energy_use = 0;
		return FALSE;
	}
	if (!power_gates(p)) return FALSE;

	int d = power_difficulty(p);
	energy_use = 100;
	p_ptr->ctp = (s16b)(p_ptr->ctp - power_payment(cost));
	p_ptr->redraw |= PR_TANK;
	p_ptr->window |= PW_SPELL | PW_PLAYER;
	return power_roll(p, d);
}

bool power_chance_tank(power_type *p)
{
	return power_tank_roll(p, p->cost);
}

void power_activate(int power)
{
	if (power < 0 || power >= power_max || !powers_type) return;
	if (!power_chance(&powers_type[power])) return;

	const power_effect_row *row = power_effect_find(power);
	if (!row) {
		if (!process_hooks(HOOK_ACTIVATE_POWER, "(d)", power)) {
			msg_format("Warning power_activate() called with invalid power(%d).", power);
			energy_use = 0;
		}
		return;
	}

	power_ctx c{ power, p_ptr->lev };
	if (!row->use(c)) return;
	p_ptr->redraw |= PR_HP | PR_MANA;
	p_ptr->window |= PW_SPELL | PW_PLAYER;
}

void do_cmd_power(void)
{
	int power;
	if (command_arg) {
		power = command_arg - 1;
		// The count named the power; it is no count for the power's own
		// prompts (how many items to turn to gold, and whether to ask).
		command_arg = 0;
		if (power < 0 || power >= power_max) return;
	} else if (!select_power(&power)) {
		return;
	}
	if (!p_ptr->powers || !p_ptr->powers[power]) {
		msg_print("あなたはこの能力を使うことはできない。");
		return;
	}
	power_activate(power);
}
