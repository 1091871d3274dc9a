// Spell lists, browsing and study: the spell prompt the cast, browse and
// study commands share, the spell table of a book, the browse and study
// commands, and the two sub-window views (the character's spells and a book
// kind's spells in the object recall).
#include "magic/cmd5.h"

#include <cstring>

#include "core/defines.h"
#include "core/japanese.h"
#include "core/message.h"
#include "core/util.h"
#include "core/z-form.h"
#include "core/z-term.h"
#include "game/dungeon.h"
#include "core/option.h"
#include "magic/cmd5-spell.h"
#include "magic/cmd7.h"
#include "map/cave.h"
#include "object/object1.h"
#include "object/object2.h"
#include "player/player.h"
#include "player/xtra1.h"

// Turns a spell book into a lettered list and a typed letter back into a spell number. A book
// gives its realm and a row of spell numbers; the position in that row is the letter, both in the
// table and in the prompt, so the two must use the same row. Study writes the realm's learned set
// and spell levels, which the tables then read to colour their rows. Browsing sets
// get_spell_all_hack around its prompt loop, which makes each spell of the book choosable, and
// must clear it before it returns.
bool get_spell_all_hack;

static bool spell_choosable(int spell, bool known, int realm)
{
	return get_spell_all_hack || spell_okay(spell, known, realm);
}

// Returns the row of the blank line under the table, or y unchanged for a bad realm. With y = 1
// and eight spells the heading is on row 1, the spells on rows 2 to 9, and 10 is returned;
// browsing writes its description there.
int print_spells(const byte *spells, int num, int y, int x, int realm)
{
	if (realm <= REALM_NONE || realm >= MAX_REALM) {
		if (wizard) msg_print("警告！ print_spell が領域なしに呼ばれた");
		return y;
	}
	bool innate = (race_class_flags1() & PR1_INNATE_SPELLS) != 0;

	prt("", y, x);
	put_str("名前", y, x + 5);
	put_str("Lv   MP 失率 効果", y, x + 35);

	int i;
	for (i = 0; i < num; i++) {
		int spell = spells[i];
		const realm_spell_stats *s_ptr = &realm_info[realm][spell];
		char out[160];
		// Level 99 marks an illegible spell. It still takes its row and letter, so the letters
		// below it keep matching the prompt.
		if (s_ptr->level >= 99) {
			strnfmt(out, sizeof(out), "  %c) %-30s", (char)('a' + i), "(判読不能)");
			c_prt(TERM_WHITE, out, y + i + 1, x);
			continue;
		}

		char name[80];
		strnfmt(name, sizeof(name), "%s(%d)", spell_text(realm, spell, 0), get_spell_level(realm, spell) + p_ptr->to_s);
		char info[SPELL_TXT_LEN];
		spell_info(info, spell, realm, 0);

		cptr comment = info;
		byte attr = TERM_L_GREEN;
		// The first match wins: a spell both forgotten and learned shows as forgotten. Races with
		// innate spells skip all three states and keep the effect text.
		if (!innate && spell_set_has(spell_forgotten[realm], spell)) {
			comment = " 忘却";
			attr = TERM_L_RED;
		} else if (!innate && !spell_set_has(spell_learned[realm], spell)) {
			comment = " 未知";
			attr = TERM_SLATE;
		} else if (!innate && !spell_set_has(spell_worked[realm], spell)) {
			comment = " 未経験";
			attr = TERM_YELLOW;
		}
		strnfmt(out, sizeof(out), "  %c) %-30s%2d %4d %3d%%%s", (char)('a' + i), name, s_ptr->level, s_ptr->mana,
		    spell_chance(spell, realm), comment);
		c_prt(attr, out, y + i + 1, x);
	}
	prt("", y + i + 1, x);
	return y + i + 1;
}

// The spell list of the prompt, drawn over the map or taken away again.
static void spell_list_toggle(bool *shown, const byte *spells, int num, int realm)
{
	// Each screen_save here needs its screen_load, so the flag must follow what is on the screen;
	// get_spell reads it at the end to restore a list still open.
	if (!*shown) {
		*shown = TRUE;
		screen_save();
		(void)print_spells(spells, num, 1, 13, realm);
	} else {
		*shown = FALSE;
		screen_load();
	}
}

static void spell_window_refresh(void)
{
	if (!show_choices) return;
	p_ptr->window |= PW_SPELL;
	window_stuff();
}

// On TRUE, *sn is the spell. On FALSE it tells why: -2 when the book has nothing to choose, -1
// when the player cancelled. Callers test for -2 to give their own message.
bool get_spell(int *sn, cptr prompt, int sval, bool known, object_type *o_ptr, bool allow_list)
{
	int realm = book_realm(o_ptr);

	int repeated;
	// A repeated number skips the prompt only if it is in range and still choosable in this book's
	// realm; otherwise the player is asked as usual.
	if (repeat_pull(&repeated) && realm && repeated >= 0 && repeated < MAX_REALM_SPELLS &&
	    spell_choosable(repeated, known, realm)) {
		*sn = repeated;
		return TRUE;
	}

	byte spells[MAX_REALM_SPELLS];
	int num = book_spells(realm, sval, spells);

	*sn = -2;
	bool any = FALSE;
	for (int i = 0; i < num; i++)
		if (spell_choosable(spells[i], known, realm)) any = TRUE;
	if (!any) return FALSE;

	*sn = -1;
	spell_window_refresh();

	cptr noun = realm_spell_noun(realm);
	char stem[80];
	// The ending ますか needs the verb's joining form, 読み for 読む. The refusal further down uses the
	// plain form, since ことはできません follows that.
	jverb(prompt, stem, 1);
	char out_val[160];
	strnfmt(out_val, sizeof(out_val), "(%^s %c-%c, '*'で一覧, ESCで中断) どの%sを%^sますか? ", noun, 'a', (char)('a' + num - 1),
	    noun, stem);

	bool shown = FALSE;
	if (always_show_list && allow_list) spell_list_toggle(&shown, spells, num, realm);

	bool chosen = FALSE;
	int spell = -1;
	char choice;
	while (!chosen && get_com(out_val, &choice)) {
		// Without allow_list these keys fall through, give i = -1 and ring the bell. Browsing
		// relies on this, as its table is already drawn.
		if ((choice == ' ' || choice == '*' || choice == '?') && allow_list) {
			spell_list_toggle(&shown, spells, num, realm);
			continue;
		}

		// An upper-case letter asks before casting.
		bool ask = (choice >= 'A' && choice <= 'Z');
		if (ask) choice = (char)(choice - 'A' + 'a');

		int i = (choice >= 'a' && choice <= 'z') ? choice - 'a' : -1;
		if (i < 0 || i >= num) {
			bell();
			continue;
		}
		spell = spells[i];
		if (!spell_choosable(spell, known, realm)) {
			bell();
			msg_format("その%sを%sことはできません。", noun, prompt);
			continue;
		}

		// A refusal goes back to the letter prompt and does not cancel the whole choice.
		if (ask) {
			char tmp[160];
			strnfmt(tmp, sizeof(tmp), "%s(LV%d. MP%d, 失敗率%d%%)を%sますか? ", spell_text(realm, spell, 0),
			    get_spell_level(realm, spell), realm_info[realm][spell].mana, spell_chance(spell, realm), stem);
			if (!get_check(tmp)) continue;
		}
		chosen = TRUE;
	}

	if (shown) screen_load();
	spell_window_refresh();
	if (!chosen) return FALSE;

	*sn = spell;
	// Reached only with an accepted spell, so a cancelled prompt leaves nothing to repeat.
	repeat_push(spell);
	return TRUE;
}

// The description under the browsed table, whole: at column 13, or ending
// at the right edge when longer, or from column 0 wrapped onto the rows
// below (on a character, never inside one).
static void browse_describe(int realm, int spell, int row)
{
	cptr desc = spell_text(realm, spell, 1);
	int w, h;
	Term_get_size(&w, &h);
	// The last column is never written, as c_roff leaves it.
	int room = w - 1;
	int len = (int)std::strlen(desc);
	// On an 80-column screen room is 79: a length of 60 starts at column 13, 70 starts at 79 - 70
	// = 9, and 85 starts at 0 and wraps.
	int col = 13;
	if (len > room) col = 0;
	else if (len > room - 13) col = room - len;
	// Wipes the previous description, which may have covered more rows than the next one.
	clear_from(row);
	move_cursor(row, col);
	c_roff(TERM_L_BLUE, desc);
}

void do_cmd_browse_aux(object_type *o_ptr)
{
	int realm = book_realm(o_ptr);
	if (!realm) return;
	object_kind_track(o_ptr->k_idx);
	handle_stuff();

	byte spells[MAX_REALM_SPELLS];
	int num = book_spells(realm, o_ptr->sval, spells);

	screen_save();
	int below = print_spells(spells, num, 1, 13, realm);
	prt("", 0, 0);

	get_spell_all_hack = TRUE;
	int spell;
	while (get_spell(&spell, "読む", o_ptr->sval, TRUE, o_ptr, FALSE)) browse_describe(realm, spell, below);
	// The loop also ends on escape, with -1, and then closes without a message.
	if (spell == -2) {
		c_prt(TERM_SLATE, "読める呪文がない        ", 0, 11);
		(void)inkey();
	}

	screen_load();
	get_spell_all_hack = FALSE;
}

void do_cmd_browse(void)
{
	if (cp_ptr->magic_key == 8) {
		random_spell_entry *s_ptr = select_spell(FALSE);
		if (s_ptr) msg_format("%s : %s", s_ptr->name, s_ptr->desc);
		return;
	}
	if (!p_ptr->realm1) {
		msg_print("本を読むことができない！");
		return;
	}
	int item;
	// Limits the item prompt to the kind of book this class reads.
	item_tester_tval = (byte)cp_ptr->spell_book;
	if (!get_item(&item, "どの本を読みますか? ", "読める本がない。", USE_INVEN | USE_EQUIP | USE_FLOOR)) return;
	do_cmd_browse_aux(get_object(item));
}

static cptr count_word(int n)
{
	// Japanese counts things with つ up to nine and 個 from ten: 9つ, 10個.
	return (n < 10) ? "つ" : "個";
}

// The first free slot of the study order takes the spell; with all 64
// taken it goes unrecorded.
static void study_order_add(int realm, int spell)
{
	for (int i = 0; i < MAX_REALM_SPELLS; i++) {
		// 99 marks a free slot. The two arrays run in parallel, so spell and realm go in at the
		// same index.
		if (spell_order[i] != 99) continue;
		spell_order[i] = (byte)spell;
		realm_order[i] = (byte)realm;
		return;
	}
}

// Spends one of new_spells on a spell from a chosen book. Each refusal or cancel returns before
// energy_use is set, so it costs neither a turn nor a study.
void do_cmd_study(void)
{
	cptr p = class_spell_noun();

	if (!p_ptr->realm1) {
		msg_print("本を読むことができない！");
		return;
	}
	if (p_ptr->blind || no_lite()) {
		msg_print("目が見えない！");
		return;
	}
	if (p_ptr->confused) {
		msg_print("混乱していて学べない！");
		return;
	}
	if (!p_ptr->new_spells) {
		msg_format("新しい%sを覚えることはできない！", p);
		return;
	}

	msg_format("あと %d %sの%sを学べる。", p_ptr->new_spells, count_word(p_ptr->new_spells), p);
	// Flushes the message line, so the count is seen before the book prompt covers it.
	msg_print(nullptr);

	int item;
	item_tester_tval = (byte)cp_ptr->spell_book;
	if (!get_item(&item, "どの本から学びますか? ", "読める本がない。", USE_INVEN | USE_EQUIP | USE_FLOOR)) return;
	object_type *o_ptr = get_object(item);
	int realm = book_realm(o_ptr);
	if (!realm) return;
	object_kind_track(o_ptr->k_idx);
	handle_stuff();

	int spell;
	if (!get_spell(&spell, "学ぶ", o_ptr->sval, FALSE, o_ptr, TRUE)) {
		if (spell == -2) msg_format("その本には学ぶべき%sがない。", realm_spell_noun(realm));
		return;
	}

	energy_use = 100;

	// Studying a known spell raises its level. Only a first study sets level 1 and takes a slot in
	// the study order, so further study adds no second entry.
	if (spell_set_has(spell_learned[realm], spell)) {
		spell_level[realm][spell]++;
		msg_format("%sの%sの知識が増した。", spell_text(realm, spell, 0), realm_spell_noun(realm));
	} else {
		spell_set_add(spell_learned[realm], spell);
		spell_level[realm][spell] = 1;
		study_order_add(realm, spell);
		msg_format("%sの%sを学んだ。", spell_text(realm, spell, 0), realm_spell_noun(realm));
	}

	sound(SOUND_STUDY);
	p_ptr->new_spells--;
	if (p_ptr->new_spells > 0)
		msg_format("あと %d %sの%sを学べる。", p_ptr->new_spells, count_word(p_ptr->new_spells), p);

	calc_magic_bonus();
	p_ptr->redraw |= PR_STUDY;
	p_ptr->old_spells = p_ptr->new_spells;
}

// One realm's spells 0..31 of the spell sub-window, a row each.
static void display_realm_spells(int realm, int x)
{
	for (int i = 0; i < 32; i++) {
		const realm_spell_stats *s_ptr = &realm_info[realm][i];
		cptr name = spell_text(realm, i, 0);
		byte attr = TERM_WHITE;
		if (s_ptr->level >= 99) {
			name = "(判読不能)";
			attr = TERM_L_DARK;
		} else if (spell_set_has(spell_forgotten[realm], i)) {
			attr = TERM_ORANGE;
		} else if (!spell_set_has(spell_learned[realm], i)) {
			attr = TERM_RED;
		} else if (!spell_set_has(spell_worked[realm], i)) {
			attr = TERM_YELLOW;
		}
		char out[80];
		// The letters are the group of eight and the place in it: spell 19 gives 19 / 8 = 2 and 19
		// % 8 = 3, so c/d. Label and name fill 25 columns, inside the 27 each realm gets.
		strnfmt(out, sizeof(out), "%c/%c) %-20.20s", (char)('a' + i / 8), (char)('a' + i % 8), name);
		Term_putstr(x, i, -1, attr, out);
	}
}

void display_spell_list(void)
{
	// Cleared before the tests, so a class without a spell book leaves an empty window.
	Term_clear();
	if (!cp_ptr || !cp_ptr->spell_book) return;
	if (cp_ptr->magic_key == 2) {
		display_mind_powers();
		return;
	}
	int realms[2] = { p_ptr->realm1, p_ptr->realm2 };
	for (int m = 0; m < 2; m++) {
		// A missing realm is skipped but keeps its place; the second realm starts at column 27
		// either way.
		if (realms[m] <= REALM_NONE || realms[m] >= MAX_REALM) continue;
		display_realm_spells(realms[m], m * 27);
	}
}

void display_koff(int k_idx)
{
	for (int y = 0; y < Term->hgt; y++) Term_erase(0, y, 255);
	if (!k_idx) return;

	object_type forge;
	// A temporary object of this kind, made only to get its name, realm and book number.
	object_prep(&forge, k_idx);
	char o_name[160];
	object_desc_store(o_name, &forge, FALSE, 0);
	c_put_str(TERM_WHITE, o_name, 0, 0);

	int realm = book_realm(&forge);
	if (!realm || !p_ptr->realm1 || !cp_ptr) return;
	u32b choices = cp_ptr->Mrealm_choices[0] | cp_ptr->Mrealm_choices[1] | cp_ptr->mrealm_choices[0] |
	               cp_ptr->mrealm_choices[1];
	// Realms count from 1 and bits from 0, so realm 3 tests bit 2, value 4. A realm in any of the
	// class's four masks passes, even if this character did not take it.
	if (!(choices & (1UL << (realm - 1)))) return;

	byte spells[MAX_REALM_SPELLS];
	int num = book_spells(realm, forge.sval, spells);
	(void)print_spells(spells, num, 2, 0, realm);
}
