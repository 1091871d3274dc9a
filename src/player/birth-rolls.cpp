// The rolls of a new character: the six stats (rolled, auto-rolled against
// minimums, or bought with points), the level-1 values with the hit points
// of every level, age, height and weight, the history text with the social
// class, the starting gold, and the previous roll kept for swapping back.
#include "player/birth.h"

#include <cstdlib>
#include <cstring>

#include "core/defines.h"
#include "core/japanese.h"
#include "core/util.h"
#include "core/z-form.h"
#include "core/z-rand.h"
#include "core/z-term.h"
#include "core/z-util.h"
#include "data/init2.h"
#include "data/limits.h"
#include "core/option.h"
#include "core/clock.h"
#include "core/message.h"
#include "persist/files.h"
#include "player/player.h"
#include "player/xtra1.h"

const s16b birth_stat_costs[9] = { 0, 1, 2, 4, 7, 11, 16, 22, 30 };

// The current roll after race, modifier and class adjustments: what the
// roller compares and shows and what the gold roll reads.
static s16b stat_use[6];
// The auto-roller's minimums, how many rolls met each, and its roll counts.
static s16b stat_limit[6];
static s32b stat_match[6];
static s32b auto_round;
static s32b last_round;

birther previous_char;

s32b autoroll_max_rounds = 1000000;

// A roll of the eighteen stat dice is kept only when their total lies here.
#define STAT_DICE_MIN 43
#define STAT_DICE_MAX 56
// Rolls of the dice (or of the hit points) before a fixed middle value is used.
#define ROLL_TRIES 10000

// The starting gold a bought character may keep at most.
#define POINT_BUY_POINTS 48
#define POINT_BUY_GOLD_MAX 600

u32b birth_flags1(void)
{
	return (rp_ptr ? rp_ptr->flags1 : 0) | (rmp_ptr ? rmp_ptr->flags1 : 0) | (cp_ptr ? cp_ptr->flags1 : 0);
}

u32b birth_flags2(void)
{
	return (rp_ptr ? rp_ptr->flags2 : 0) | (rmp_ptr ? rmp_ptr->flags2 : 0) | (cp_ptr ? cp_ptr->flags2 : 0);
}

// The adjustment of stat i from race, modifier and class together.
static int stat_adjustment(int i)
{
	return rp_ptr->r_adj[i] + rmp_ptr->r_adj[i] + cp_ptr->c_adj[i];
}

s16b adjust_stat(int value, int amount, bool auto_roll)
{
	if (amount < 0) {
		for (int i = 0; i < -amount; i++) {
			if (value >= 18 + 10) value -= 10;
			else if (value > 18) value = 18;
			else if (value > 3) value--;
		}
	} else {
		for (int i = 0; i < amount; i++) {
			if (value < 18) value++;
			else if (p_ptr->maximize) value += 10;
			else if (value < 18 + 70) value += auto_roll ? 20 : rand_int(15) + 6;
			else if (value < 18 + 90) value += auto_roll ? 8 : rand_int(6) + 3;
			else if (value < 18 + 100) value++;
		}
	}
	return (s16b)value;
}

// The luck of a new character: 0..10 around the race's and modifier's luck.
static void roll_luck(void)
{
	p_ptr->luck_base = p_ptr->luck_max = (s16b)(rand_int(11) + rp_ptr->r_luck + rmp_ptr->r_luck - 5);
}

void get_stats(void)
{
	int dice[18];
	bool kept = false;
	for (int tries = 0; tries < ROLL_TRIES && !kept; tries++) {
		int total = 0;
		for (int i = 0; i < 18; i++) {
			dice[i] = randint(3 + i % 3);
			total += dice[i];
		}
		kept = (total >= STAT_DICE_MIN && total <= STAT_DICE_MAX);
	}
	// A generator that never gives a fitting total gets the middle of each die.
	if (!kept)
		for (int i = 0; i < 18; i++) dice[i] = 2 + (i % 3 == 2);

	for (int i = 0; i < 6; i++) {
		int rolled = 5 + dice[3 * i] + dice[3 * i + 1] + dice[3 * i + 2];
		int adj = stat_adjustment(i);
		p_ptr->stat_max[i] = (s16b)rolled;
		if (p_ptr->maximize) {
			p_ptr->stat_cur[i] = (s16b)rolled;
			stat_use[i] = modify_stat_value(rolled, adj);
		} else {
			s16b v = adjust_stat(rolled, adj, false);
			stat_use[i] = p_ptr->stat_max[i] = p_ptr->stat_cur[i] = v;
		}
		p_ptr->stat_cnt[i] = 0;
		p_ptr->stat_los[i] = 0;
	}
	roll_luck();
}

// The hit-point series of every level, rolled until the last level lies in
// the band the hit die allows.
void roll_player_hp(void)
{
	int hd = p_ptr->hitdie;
	int min_value = 50 + (150 * (hd - 1)) / 8;
	int max_value = 50 + (250 * (hd - 1)) / 8;
	for (int tries = 0; tries < ROLL_TRIES; tries++) {
		player_hp[0] = (s16b)hd;
		for (int i = 1; i < PY_MAX_LEVEL; i++) player_hp[i] = (s16b)(player_hp[i - 1] + randint(hd));
		if (player_hp[PY_MAX_LEVEL - 1] >= min_value && player_hp[PY_MAX_LEVEL - 1] <= max_value) return;
	}
	// Never in the band: an even climb to its middle.
	int target = (min_value + max_value) / 2;
	for (int i = 0; i < PY_MAX_LEVEL; i++) player_hp[i] = (s16b)(hd + (target - hd) * i / (PY_MAX_LEVEL - 1));
}

void get_extra(void)
{
	p_ptr->lev = p_ptr->max_plv = 1;
	p_ptr->expfact = (u16b)(rp_ptr->r_exp + rmp_ptr->r_exp + cp_ptr->c_exp);
	p_ptr->exit_bldg = TRUE;
	p_ptr->arena_wins = 0;
	p_ptr->in_arena = 0;
	p_ptr->inside_quest = 0;
	for (s16b &used : p_ptr->service_used) used = 0;

	// A hit die of nothing (or more than a byte holds) would make the band
	// below empty: it is kept within 1..255.
	int hd = rp_ptr->r_mhp + rmp_ptr->r_mhp + cp_ptr->c_mhp;
	p_ptr->hitdie = (byte)MAX(1, MIN(255, hd));
	p_ptr->mhp = p_ptr->hitdie;
	roll_player_hp();

	p_ptr->tactic = 4;
	p_ptr->movement = 4;
}

// A height or weight: the male values, the female ones, or half of both.
static s16b body_roll(int male_base, int male_mod, int female_base, int female_mod)
{
	int v;
	if (p_ptr->psex == 1) v = randnor(male_base, male_mod);
	else if (p_ptr->psex == 0) v = randnor(female_base, female_mod);
	else v = randnor((male_base + female_base) / 2, (male_mod + female_mod) / 2);
	return (s16b)MAX(1, v);
}

void get_ahw(void)
{
	const player_race *r = rp_ptr;
	const player_race_mod *m = rmp_ptr;
	p_ptr->age = (s16b)(r->age_base + (s8b)m->age_base + 1 + rand_int(r->age_mod + (s8b)m->age_mod));
	p_ptr->ht = body_roll(r->male_height_base + (s8b)m->male_height_base, r->male_height_mod + (s8b)m->male_height_mod,
	    r->female_height_base + (s8b)m->female_height_base, r->female_height_mod + (s8b)m->female_height_mod);
	p_ptr->wt = body_roll(r->male_weight_base + (s8b)m->male_weight_base, r->male_weight_mod + (s8b)m->male_weight_mod,
	    r->female_weight_base + (s8b)m->female_weight_base, r->female_weight_mod + (s8b)m->female_weight_mod);
}

void birth_split_history(cptr text)
{
	for (auto &line : history) line[0] = '\0';
	cptr s = text;
	while (*s == ' ') s++;
	int i = 0;
	while (i < HISTORY_LINES - 1 && (int)strlen(s) > HISTORY_LEN - 1) {
		int n = find_break(s, HISTORY_LEN - 2, TRUE);
		if (n <= 0) n = jchar_len(s);
		strnfmt(history[i++], (size_t)n + 1, "%s", s);
		s += n;
		while (*s == ' ') s++;
	}
	// The last line takes what fits of the rest, whole characters only.
	int n = 0;
	while (s[n] && n + jchar_len(s + n) <= HISTORY_LEN - 1) n += jchar_len(s + n);
	strnfmt(history[i], (size_t)n + 1, "%s", s);
}

// The history text buffer: the chart texts appended in order.
#define HISTORY_BUF 240

void get_history(void)
{
	char buf[HISTORY_BUF];
	buf[0] = '\0';
	size_t used = 0;
	int social_class = randint(4);

	// Each chart leads to the next; a chain that returns to an earlier chart
	// still ends after as many steps as there are history lines.
	int chart = rp_ptr->chart;
	for (s32b steps = 0; chart && steps <= max_bg_idx; steps++) {
		int roll = randint(100);
		int i = 0;
		while (i < max_bg_idx && (bg[i].chart != chart || roll > bg[i].roll)) i++;
		if (i >= max_bg_idx) break;

		// A text that no longer fits the buffer is cut at a character boundary.
		cptr t = rp_text + bg[i].text;
		for (size_t k = 0; t[k];) {
			size_t len = (size_t)jchar_len(t + k);
			if (used + len >= sizeof(buf)) break;
			memcpy(buf + used, t + k, len);
			used += len;
			k += len;
		}
		buf[used] = '\0';

		social_class += bg[i].bonus - 50;
		chart = bg[i].next;
	}

	p_ptr->sc = (s16b)MAX(1, MIN(100, social_class));
	birth_split_history(buf);
}

void get_money(void)
{
	int gold = p_ptr->sc * 6 + randint(100) + 300;
	for (s16b v : stat_use) {
		if (v >= 18 + 50) gold -= 300;
		else if (v >= 18 + 20) gold -= 200;
		else if (v > 18) gold -= 150;
		else gold -= (v - 8) * 10;
	}
	p_ptr->au = MAX(100, gold);
}

void birth_put_stats(void)
{
	for (int i = 0; i < 6; i++) {
		char buf[32];
		cnv_stat(stat_use[i], buf);
		c_put_str(TERM_L_GREEN, buf, 2 + i, 66);
		if (stat_match[i]) {
			int p = auto_round ? (int)(1000L * stat_match[i] / auto_round) : 0;
			c_put_str(p < 100 ? TERM_YELLOW : TERM_L_GREEN, format("%3d.%d%%", p / 10, p % 10), 2 + i, 73);
		} else {
			c_put_str(TERM_RED, "(なし)", 2 + i, 73);
		}
	}
}

void save_prev_data(void)
{
	birther *b = &previous_char;
	b->psex = p_ptr->psex;
	b->prace = p_ptr->prace;
	b->pracem = p_ptr->pracem;
	b->pclass = p_ptr->pclass;
	b->quests = (byte)max_quests;
	b->realm1 = (s16b)p_ptr->realm1;
	b->realm2 = (s16b)p_ptr->realm2;
	b->pgod = p_ptr->pgod;
	b->grace = p_ptr->grace;
	b->god_favor = p_ptr->god_favor;
	b->age = p_ptr->age;
	b->wt = p_ptr->wt;
	b->ht = p_ptr->ht;
	b->sc = p_ptr->sc;
	b->au = p_ptr->au;
	for (int i = 0; i < 6; i++) b->stat[i] = p_ptr->stat_max[i];
	b->luck = p_ptr->luck_base;
	b->chaos_patron = p_ptr->chaos_patron;
	b->class_extra = p_ptr->class_extra[0];
	memcpy(b->history, history, sizeof(b->history));
}

void load_prev_data(bool swap)
{
	birther temp = previous_char;
	if (swap) save_prev_data();

	p_ptr->age = temp.age;
	p_ptr->wt = temp.wt;
	p_ptr->ht = temp.ht;
	p_ptr->sc = temp.sc;
	p_ptr->au = temp.au;
	for (int i = 0; i < 6; i++) p_ptr->stat_max[i] = p_ptr->stat_cur[i] = temp.stat[i];
	p_ptr->luck_base = p_ptr->luck_max = temp.luck;
	p_ptr->chaos_patron = temp.chaos_patron;
	p_ptr->class_extra[0] = temp.class_extra;
	memcpy(history, temp.history, sizeof(history));
	// The record swapped out keeps its own quick-start mark.
	if (swap) previous_char.quick_ok = temp.quick_ok;
}

// What every finished roll gets besides the stats: the chosen weapon kind of
// a weapon-master class, the chaos patron and no corruption yet.
static void roll_specials(void)
{
	p_ptr->chaos_patron = (s16b)rand_int(16);
	if (birth_flags1() & PR1_HACK_WEAPON) p_ptr->class_extra[0] = 21 + rand_int(4);
	p_ptr->muta1 = p_ptr->muta2 = p_ptr->muta3 = 0;
}

// The derived state of the roll with full hit points and mana.
static void birth_update_pools(u32b extra)
{
	p_ptr->update |= PU_BONUS | PU_HP | extra;
	update_stuff();
	p_ptr->chp = p_ptr->mhp;
	p_ptr->csp = p_ptr->msp;
}

// ---------------------------------------------------------------------------
// Point buy

static int point_buy_cost(const int *bought)
{
	int cost = 0;
	for (int i = 0; i < 6; i++) cost += birth_stat_costs[bought[i] - 10];
	return cost;
}

bool player_birth_aux_point(void)
{
	int bought[6] = { 10, 10, 10, 10, 10, 10 };
	int cursor = 0;

	get_extra();
	get_ahw();
	get_history();
	roll_specials();
	roll_luck();

	for (;;) {
		int cost;
		for (;;) {
			for (int i = 0; i < 6; i++) {
				s16b v = p_ptr->maximize ? (s16b)bought[i] : modify_stat_value(bought[i], rp_ptr->r_adj[i] + cp_ptr->c_adj[i]);
				p_ptr->stat_max[i] = p_ptr->stat_cur[i] = v;
			}
			cost = point_buy_cost(bought);
			if (cost <= POINT_BUY_POINTS) break;
			bell();
			bought[cursor]--;
		}

		p_ptr->au = MIN(POINT_BUY_GOLD_MAX, 100 * (POINT_BUY_POINTS - cost) + 100);
		birth_update_pools(0);
		display_player(0);

		c_put_str(TERM_WHITE, "費用", 1, 74);
		for (int i = 0; i < 6; i++) put_str(format("%4d", birth_stat_costs[bought[i] - 10]), 2 + i, 74);
		prt(format("合計費用 %2d/%d。 2/8で移動、4/6で増減、ESCで決定。", cost, POINT_BUY_POINTS), 0, 0);
		move_cursor(2 + cursor, 78);

		char c = inkey();
		if (c == 'Q') quit(nullptr);
		if (c == 'S') return FALSE;
		if (c == ESCAPE) return TRUE;
		if (c == '8') cursor = (cursor + 5) % 6;
		if (c == '2') cursor = (cursor + 1) % 6;
		if (c == '4' && bought[cursor] > 10) bought[cursor]--;
		if (c == '6' && bought[cursor] < 18) bought[cursor]++;
	}
}

// ---------------------------------------------------------------------------
// The roller

// The highest value the auto-roller can reach for stat i.
static int stat_reachable(int i)
{
	return adjust_stat(17, stat_adjustment(i), true);
}

// The cap of stat i as the minimum screen writes it: "13" or "18/20".
static void stat_cap_text(int i, char *buf, size_t size)
{
	int m = stat_reachable(i);
	if (m > 18) strnfmt(buf, size, "18/%02d", m - 18);
	else strnfmt(buf, size, "%d", m);
}

// Asks the auto-roller's minimums, stat by stat: the stat asked is marked,
// and a value above what the stat can reach is refused with a word and
// asked again.
static void ask_minimums(void)
{
	auto_round = last_round = 0;
	clear_from(10);
	put_str("最小値を入力して下さい (リターンで指定なし): ", 15, 2);
	for (int i = 0; i < 6; i++) {
		stat_match[i] = 0;
		char cap[16], label[32];
		stat_cap_text(i, cap, sizeof(cap));
		strnfmt(label, sizeof(label), "(最大値 %s):", cap);
		put_str(format("%-5s: %-20s", J_stat_names[i], label), 16 + i, 5);
	}
	for (int i = 0; i < 6; i++) {
		int v;
		// The stat asked now stands out until it is answered.
		c_put_str(TERM_YELLOW, J_stat_names[i], 16 + i, 5);
		for (int tries = 0;; tries++) {
			char inp[9] = "";
			move_cursor(16 + i, 30);
			if (!askfor_aux(inp, sizeof(inp))) inp[0] = '\0';
			char *slash = strchr(inp, '/');
			v = atoi(inp);
			if (slash) v += atoi(slash + 1);
			if (v <= stat_reachable(i) || tries >= 100) break;
			char cap[16], name[16];
			stat_cap_text(i, cap, sizeof(cap));
			strnfmt(name, sizeof(name), "%s", J_stat_names[i]);
			for (size_t n = strlen(name); n > 0 && name[n - 1] == ' '; n--) name[n - 1] = '\0';
			bell();
			c_prt(TERM_L_RED, format("%sの最大値 %s を超えています。もう一度入力して下さい。", name, cap), 23, 2);
		}
		prt("", 23, 0);
		put_str(J_stat_names[i], 16 + i, 5);
		stat_limit[i] = (s16b)MAX(0, MIN(v, stat_reachable(i)));
	}
}

// The frame of the roll screen: identity at the left, stat labels at the right.
static void draw_roller_frame(void)
{
	Term_clear();
	put_str("名前 :", 2, 1);
	put_str("性別 :", 3, 1);
	put_str("種族 :", 4, 1);
	put_str("職業 :", 5, 1);
	c_put_str(TERM_L_BLUE, player_name, 2, 9);
	c_put_str(TERM_L_BLUE, english_others ? sp_ptr->etitle : sp_ptr->title, 3, 9);
	c_put_str(TERM_L_BLUE, get_player_race_name(p_ptr->prace, p_ptr->pracem), 4, 9);
	c_put_str(TERM_L_BLUE, (english_others ? c_name + cp_ptr->title : c_name + cp_ptr->jname), 5, 9);
	static cptr const labels[6] = { "腕力:", "知力:", "賢さ:", "器用:", "耐久:", "魅力:" };
	for (int i = 0; i < 6; i++) put_str(labels[i], 2 + i, 61);
	last_round = auto_round;
	put_str("(ESCで停止)", 11, 61);
	put_str("回数 :", 9, 61);
}

// Rolls until every minimum is met or a key is pressed; FALSE when the
// bound ran out first.
static bool autoroll_until_met(void)
{
	s32b rolls = 0;
	for (;;) {
		get_stats();
		if (++rolls > autoroll_max_rounds) return FALSE;
		auto_round++;
		if (auto_round > 999999) {
			auto_round = 1;
			for (s32b &m : stat_match) m = 0;
		}
		bool accept = true;
		for (int i = 0; i < 6; i++) {
			if (stat_use[i] >= stat_limit[i]) stat_match[i]++;
			else accept = false;
		}
		if (accept) return TRUE;

		if (auto_round % 25 == 0 || auto_round < last_round + 100) {
			birth_put_stats();
			put_str(format("%6ld", (long)auto_round), 9, 73);
			Term_fresh();
			inkey_scan = TRUE;
			if (inkey()) return TRUE;
		}
	}
}

// The prompt under the rolled character.
static void roller_prompt(bool prev, int mode)
{
	char buf[160];
	strnfmt(buf, sizeof(buf), "['r'で次の数値%s%s, ESCでこの数値に決定]", prev ? ", 'p'で前の数値" : "",
	    mode ? ", 'h' でその他の情報" : ", 'h' で生い立ちを表示");
	Term_putstr(2, 23, -1, TERM_WHITE, buf);
}

bool player_birth_aux_auto(void)
{
	bool prev = false;
	if (autoroll) ask_minimums();

	for (;;) {
		if (autoroll) draw_roller_frame();
		if (!autoroll) get_stats();
		else if (!autoroll_until_met()) {
			// No roll in the bound met every minimum: the player lowers them.
			msg_print("最小値を満たす能力値が出ませんでした。最小値を下げて下さい。");
			msg_print(nullptr);
			ask_minimums();
			continue;
		}

		flush();
		get_extra();
		get_ahw();
		get_history();
		get_money();
		roll_specials();

		int mode = 0;
		for (bool shown = true; shown;) {
			birth_update_pools(PU_BODY | PU_MANA);
			display_player(mode);
			roller_prompt(prev, mode);

			char c = inkey();
			if (c == 'Q') quit(nullptr);
			if (c == 'S') return FALSE;
			if (c == ESCAPE) {
				clear_from(23);
				return TRUE;
			}
			if (c == ' ' || c == 'r') {
				save_prev_data();
				prev = true;
				shown = false;
			} else if (c == 'p' && prev) {
				load_prev_data(TRUE);
			} else if (c == 'h' || c == 'H') {
				mode = !mode;
			} else if (c == '?') {
				do_cmd_help();
			} else {
				bell();
			}
		}
	}
}
