// Class power menus: the failure chance of a class power row, the menu that
// picks a row with its information texts and descriptions, and the frame
// the mind powers, the necromancer's and the mimic's commands share.
#include "magic/cmd7-frame.h"

#include "core/defines.h"
#include "core/message.h"
#include "core/util.h"
#include "core/z-form.h"
#include "core/z-rand.h"
#include "core/z-term.h"
#include "effects/spells2.h"
#include "game/dungeon.h"
#include "core/option.h"
#include "magic/cmd5.h"
#include "player/player.h"
#include "player/tables.h"
#include "player/xtra1.h"
#include "player/xtra2.h"

int class_spell_ind(void)
{
	// A null cp_ptr or a stat outside A_STR..A_CHR falls back to A_INT, so the index into stat_ind
	// is in range before it is used.
	int stat = cp_ptr ? cp_ptr->spell_stat : A_INT;
	if (stat < A_STR || stat > A_CHR) stat = A_INT;
	return p_ptr->stat_ind[stat];
}

int magic_power_chance(const magic_power *spell)
{
	int ind = class_spell_ind();
	// Each level above min_lev takes off 3 points, and so does each point of adj_mag_stat above 1:
	// fail 50, ten levels above and a table value of 3 give 50 - 30 - 6 = 14.
	int c = spell->fail - 3 * (p_ptr->lev - spell->min_lev) - 3 * (adj_mag_stat[ind] - 1);
	if (p_ptr->csp < spell->mana_cost) c += 5 * (spell->mana_cost - p_ptr->csp);
	// The stat's floor goes in before the stun, so a stunned character can fail more often than
	// the floor; the cap of 95 comes last.
	if (c < adj_mag_fail[ind]) c = adj_mag_fail[ind];
	if (p_ptr->stun > 50) c += 25;
	else if (p_ptr->stun) c += 15;
	return c > 95 ? 95 : c;
}

// The rows open at this level: the leading ones the character's level
// reaches (a script's table need not run by level).
static int magic_power_open(const magic_power *table, int count)
{
	int n = 0;
	while (n < count && table[n].min_lev <= p_ptr->lev) n++;
	return n;
}

static void magic_power_list(const magic_power *table, int n, magic_power_info info)
{
	prt("", 1, 20);
	prt("", 2, 20);
	put_str("名前", 2, 25);
	put_str("Lv   MP 失率 効果", 2, 55);
	int i;
	for (i = 0; i < n; i++) {
		const magic_power *spell = &table[i];
		char comment[MAGIC_POWER_INFO_LEN] = "";
		if (info) info(comment, i);
		comment[MAGIC_POWER_INFO_LEN - 1] = '\0';
		// A script's row may have only its English name.
		cptr name = (english_others || !spell->jname) ? spell->name : spell->jname;
		char out[160];
		strnfmt(out, sizeof(out), "  %c) %-30s%2d %4d %3d%%%s", (char)('a' + i), name ? name : "",
		    (int)spell->min_lev, (int)spell->mana_cost, magic_power_chance(spell), comment);
		prt(out, 3 + i, 20);
	}
	prt("", 3 + i, 20);
}

static void magic_power_list_toggle(bool *shown, const magic_power *table, int n, magic_power_info info)
{
	// *shown is true exactly while a saved screen waits to be loaded, so each screen_save here is
	// matched by one screen_load.
	if (*shown) {
		screen_load();
		*shown = FALSE;
		return;
	}
	screen_save();
	*shown = TRUE;
	magic_power_list(table, n, info);
}

bool get_magic_power(int *sn, const magic_power *table, int count, magic_power_info info)
{
	*sn = -1;
	int n = magic_power_open(table, count);

	int repeated;
	// A repeated row is checked against n again, since the level or the table may differ by now;
	// one out of range drops through to the menu.
	if (repeat_pull(&repeated) && repeated >= 0 && repeated < n) {
		*sn = repeated;
		return TRUE;
	}
	if (!n) return FALSE;

	// The prompt takes at most 78 bytes.
	char prompt[79];
	strnfmt(prompt, sizeof(prompt), "(%^s %c-%c, '*'で一覧, ESC, %c-%c=情報) どの%sを使いますか？", "能力", 'a',
	    (char)('a' + n - 1), 'A', (char)('A' + n - 1), "能力");

	bool shown = FALSE;
	if (always_show_list) magic_power_list_toggle(&shown, table, n, info);

	int chosen = -1;
	char choice;
	// Keys that end nothing cannot hold the menu for ever.
	for (int keys = 0; keys < 100000 && chosen < 0 && get_com(prompt, &choice); keys++) {
		if (choice == ' ' || choice == '*' || choice == '?') {
			magic_power_list_toggle(&shown, table, n, info);
			continue;
		}
		if (choice >= 'A' && choice <= 'Z' && choice - 'A' < n) {
			const magic_power *spell = &table[choice - 'A'];
			prt("", 1, 0);
			c_put_str(TERM_L_BLUE, spell->desc ? spell->desc : "", 1, 0);
			(void)inkey();
			// The description has overwritten part of the screen, so the saved one is loaded,
			// saved anew and listed again; shown stays true and the final screen_load still has
			// its match.
			if (shown) {
				screen_load();
				screen_save();
				magic_power_list(table, n, info);
			} else {
				prt("", 1, 0);
			}
			continue;
		}
		if (choice >= 'a' && choice <= 'z' && choice - 'a' < n) {
			chosen = choice - 'a';
			continue;
		}
		bell();
	}

	if (shown) screen_load();
	if (show_choices) {
		p_ptr->window |= PW_SPELL;
		window_stuff();
	}
	if (chosen < 0) return FALSE;
	*sn = chosen;
	repeat_push(chosen);
	return TRUE;
}

// A roll up to 4 wipes knowledge, 5 to 14 adds to the image timer and 15 to 44 to the confusion; a
// higher one does nothing and gives FALSE, so the caller can tell that no backlash happened.
bool class_backlash_mind(int r)
{
	if (r <= 4) {
		msg_print("なんてこった！頭の中が真っ白になった！");
		lose_all_info();
	} else if (r <= 14) {
		msg_print("奇妙な光景が目の前で踊っている...");
		set_image(p_ptr->image + randint(10) + 5);
	} else if (r <= 44) {
		msg_print("あなたの頭は混乱した！");
		set_confused(p_ptr->confused + randint(8));
	} else {
		return FALSE;
	}
	return TRUE;
}

// Mana spent beyond what the character had knocks it out and may hurt the
// class's stat.
static void class_power_pay(const class_power_kind &k, int cost)
{
	if (p_ptr->csp >= cost) {
		p_ptr->csp -= cost;
		return;
	}
	int deficit = cost - p_ptr->csp;
	p_ptr->csp = 0;
	p_ptr->csp_frac = 0;
	msg_print("精神を集中しすぎて気を失ってしまった！");
	// Cost 12 with 5 mana left is a deficit of 7, which adds 1 to 36 to the paralysis.
	set_paralyzed(p_ptr->paralyzed + randint(5 * deficit + 1));
	if (Rand_div(100) < 50) {
		// Half of the overdrafts get here and a quarter of those are permanent, 12.5 percent in
		// all.
		bool perm = Rand_div(100) < 25;
		msg_print(k.stat_msg);
		dec_stat(k.stat, 15 + randint(10), perm);
	}
}

void class_power_command(const class_power_kind &k)
{
	if (p_ptr->antimagic) {
		msg_print("反魔法フィールドの中ではあらゆる魔法が使えない。");
		return;
	}
	if (p_ptr->confused) {
		msg_print(k.confused);
		return;
	}

	int n;
	if (!get_magic_power(&n, k.table, k.count, k.info)) return;
	const magic_power *spell = &k.table[n];
	if (p_ptr->csp < spell->mana_cost) {
		msg_print("ＭＰが足りません。");
		if (!get_check("それでも挑戦しますか? ")) return;
	}

	int chance = magic_power_chance(spell);
	if (Rand_div(100) < chance) {
		if (flush_failure) flush();
		msg_print("精神の集中に失敗した！");
		sound(SOUND_FAIL);
		// The comparison is strict: chance 30 asks for randint(100) < 15, so 14 failures in 100
		// backlash, and a chance below 4 never does.
		if (randint(100) < chance / 2) k.backlash();
	} else {
		sound(SOUND_ZAP);
		// An effect that gives FALSE returns before energy and mana are spent, while a failed cast
		// goes on to pay both.
		if (!k.effect(n)) return;
	}

	energy_use = (k.staff_quick && is_magestaff()) ? 80 : 100;
	class_power_pay(k, spell->mana_cost);
	p_ptr->redraw |= PR_MANA;
	p_ptr->window |= PW_PLAYER | PW_SPELL;
}
