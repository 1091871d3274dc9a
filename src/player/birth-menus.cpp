// The creation questions: sex, race, race modifier, class, deity, realms and
// the number of random quests, each a full-screen menu; and the history
// editor of the accepted character.
#include "player/birth.h"

#include <cstdlib>
#include <cstring>

#include "core/clock.h"
#include "core/defines.h"
#include "core/japanese.h"
#include "core/util.h"
#include "core/z-form.h"
#include "core/z-rand.h"
#include "core/z-term.h"
#include "core/z-util.h"
#include "data/init2.h"
#include "data/limits.h"
#include "game/cmd4.h"
#include "core/option.h"
#include "magic/tables.h"
#include "map/cave.h"
#include "map/generate.h"
#include "monster/monster2.h"
#include "persist/files.h"
#include "player/player.h"
#include "player/xtra1.h"
#include "player/xtra2.h"
#include "town/quest.h"

// The deity menu: no deity and the eleven deities.
#define GOD_MENU_ENTRIES 12
// Realms a class can be offered.
#define REALM_MAX 16

// What a menu key asks for besides picking an entry.
#define MENU_RESTART -1 // 'S': creation starts again
#define MENU_NONE -2 // the key picked nothing

// The label letter of a menu entry.
static char menu_label(int i)
{
	if (i < 26) return (char)('a' + i);
	return (char)('0' + (i - 26) % 10);
}

// Keys every question shares: Q leaves the program, = opens the birth
// options, ? the help. TRUE when the key was one of them.
static bool common_menu_key(char c)
{
	if (c == 'Q') quit(nullptr);
	if (c == '?') {
		do_cmd_help();
		return TRUE;
	}
	if (c == '=') {
		screen_save();
		do_cmd_options_aux(6, "初期オプション", FALSE);
		screen_load();
		return TRUE;
	}
	return FALSE;
}

// The description of the entry under the cursor, from row 12.
static void print_desc(cptr text)
{
	int row = 12;
	for (int y = 12; y < 15; y++) Term_erase(0, y, 255);
	char line[160];
	while (text && *text && row < 24) {
		cptr nl = strchr(text, '\n');
		size_t n = nl ? (size_t)(nl - text) : strlen(text);
		if (n >= sizeof(line)) n = sizeof(line) - 1;
		memcpy(line, text, n);
		line[n] = '\0';
		c_put_str(TERM_YELLOW, line, row++, 1);
		if (!nl) break;
		text = nl + 1;
	}
}

// ---------------------------------------------------------------------------
// Grid menus: race, race modifier, deity and realm

struct grid_menu {
	int count;
	int row; // the first row of the grid
	int prompt_row;
	cptr prompt;
	cptr entry_fmt; // marks, letter, name
	bool rmod_moves; // the race-modifier menu's own up and down
	bool can_restart; // 'S' starts creation again
	cptr (*name)(int i);
	cptr (*desc)(int i);
	byte (*color)(int i); // colour off the cursor, or none for white
	int (*pick_random)(int count); // '*', or none for any entry
	int clear_row; // cleared before the grid is drawn, or -1
};

// A prompt that fits the screen with a cell left for the cursor: at its
// column when there is room, from the left edge when that is enough, and
// otherwise broken after its last comma that fits, the head on the row above.
static void put_prompt(cptr text, int row, int col)
{
	int wid = Term ? Term->wid : 80;
	int len = (int)strlen(text);
	if (col + len < wid) {
		put_str(text, row, col);
		return;
	}
	if (len < wid || row == 0) {
		put_str(text, row, 0);
		return;
	}
	int cut = 0;
	for (int i = 0; text[i] && i < wid - 1; i += jchar_len(text + i)) {
		if (text[i] == ',') cut = i + 1;
		else if ((byte)text[i] == 0x81 && (byte)text[i + 1] == 0x41) cut = i + 2; // "、"
	}
	if (!cut) {
		put_str(text, row, 0);
		return;
	}
	while (text[cut] == ' ') cut++;
	char head[160];
	strnfmt(head, sizeof(head), "%.*s", cut, text);
	put_str(head, row - 1, 0);
	put_str(text + cut, row, 0);
}

// Five columns of 15 cells, as long as every entry fits its cell; fewer and
// wider ones when an entry would run into the next.
static int grid_cols(const grid_menu *m, int *cell)
{
	int longest = 0;
	for (int i = 0; i < m->count; i++) {
		char buf[80];
		strnfmt(buf, sizeof(buf), m->entry_fmt, ' ', menu_label(i), ')', m->name(i));
		longest = MAX(longest, (int)strlen(buf));
	}
	int wid = (Term ? Term->wid : 80) - 1;
	// Each entry begins with its mark, which keeps it apart from the one before.
	*cell = MAX(15, longest);
	int cols = MIN(5, wid / *cell);
	if (cols < 1) {
		cols = 1;
		*cell = wid;
	}
	return cols;
}

static void draw_grid(const grid_menu *m, int cursor)
{
	if (m->clear_row >= 0) clear_from(m->clear_row);
	int cell;
	int cols = grid_cols(m, &cell);
	for (int i = 0; i < m->count; i++) {
		bool cur = (i == cursor);
		byte attr = cur ? TERM_L_BLUE : (m->color ? m->color(i) : TERM_WHITE);
		char buf[80];
		strnfmt(buf, sizeof(buf), m->entry_fmt, cur ? '[' : ' ', menu_label(i), cur ? ']' : ')', m->name(i));
		buf[find_break(buf, cell, FALSE)] = '\0';
		c_put_str(attr, buf, m->row + i / cols, (i % cols) * cell + 1);
		if (cur && m->desc) print_desc(m->desc(i));
	}
	put_prompt(m->prompt, m->prompt_row, 2);
}

static int grid_move(const grid_menu *m, int c, char key)
{
	int n = m->count;
	int cell;
	int w = grid_cols(m, &cell);
	switch (key) {
	case '2':
		if (c + w < n) return c + w;
		return m->rmod_moves ? c + w + 1 - n : c % w;
	case '8':
		if (c - w >= 0) return c - w;
		return m->rmod_moves ? c - w - 1 + n : n - 1 - ((w - c) % w);
	case '6': return (c + 1) % n;
	case '4': return (c + n - 1) % n;
	}
	return c;
}

// The chosen entry, or MENU_RESTART.
static int run_grid_menu(const grid_menu *m, int cursor)
{
	for (;;) {
		draw_grid(m, cursor);
		char c = inkey();
		if (common_menu_key(c)) continue;
		if (c == 'S' && m->can_restart) return MENU_RESTART;
		if (c == '*') return m->pick_random ? m->pick_random(m->count) : rand_int(m->count);
		if (c >= 'a' && c <= 'z' && c - 'a' < m->count) return c - 'a';
		if (c == '\r' || c == '\n') return cursor;
		if (c == '2' || c == '4' || c == '6' || c == '8') {
			int moved = grid_move(m, cursor, c);
			if (moved >= 0 && moved < m->count) cursor = moved;
			continue;
		}
		bell();
	}
}

// ---------------------------------------------------------------------------
// The answers shown beside the labels

static cptr class_name(int c)
{
	return english_others ? c_name + class_info[c].title : c_name + class_info[c].jname;
}

static cptr realm_name(int r)
{
	if (r <= 0 || r >= REALM_ROWS) return "";
	return english_object ? realm_names[r][0] : J_realm_names[r][0];
}

static void show_answer(cptr text, int row)
{
	c_put_str(TERM_L_BLUE, format("%-20s", text), row, 9);
}

static void show_realms(void)
{
	if (!p_ptr->realm1) return;
	put_str("魔法  :", 6, 1);
	show_answer(realm_name(p_ptr->realm1), 6);
	if (p_ptr->realm2) show_answer(realm_name(p_ptr->realm2), 7);
}

// ---------------------------------------------------------------------------
// Sex

static bool ask_sex(void)
{
	clear_from(15);
	put_str("《性別》の違いはゲーム上特に影響を及ぼしません。", 15, 9);
	for (int i = 0; i < MAX_SEXES; i++) {
		cptr t = english_others ? sex_info[i].etitle : sex_info[i].title;
		put_str(format("%c%c%s", menu_label(i), ')', t), 21 + i / 5, (i % 5) * 15 + 2);
	}
	for (;;) {
		put_str(format("性別を選んで下さい (%c-%c) '*'でランダム, '='で初期オプション設定: ", 'a', 'c'), 20, 2);
		char c = inkey();
		if (common_menu_key(c)) continue;
		if (c == 'S') return FALSE;
		int k = -1;
		if (c == '*') k = rand_int(MAX_SEXES);
		else if (c >= 'a' && c < 'a' + MAX_SEXES) k = c - 'a';
		if (k < 0) {
			bell();
			continue;
		}
		p_ptr->psex = (byte)k;
		sp_ptr = &sex_info[k];
		show_answer(english_others ? sp_ptr->etitle : sp_ptr->title, 3);
		return TRUE;
	}
}

// ---------------------------------------------------------------------------
// Race

static cptr race_entry_name(int i)
{
	return english_others ? rp_name + race_info[i].title : rp_name + race_info[i].jname;
}

static cptr race_entry_desc(int i)
{
	return rp_text + race_info[i].desc;
}

// The races the data file defines: the table leaves room above them.
static int race_count(void)
{
	int n = 0;
	for (int i = 0; i < max_rp_idx; i++)
		if (race_info[i].title) n = i + 1;
	return n;
}

static bool ask_race(void)
{
	int n = race_count();
	clear_from(15);
	put_str("《種族》によってキャラクターの先天的な資質やボーナスが変化します。", 16, 5);
	char prompt[160];
	strnfmt(prompt, sizeof(prompt), "種族を選んで下さい (%c-%c) '*'でランダム, '='でオプション, 8/2/4/6で移動: ", 'a', menu_label(n - 1));
	grid_menu m = { n, 18, 17, prompt, "%c%c%c%s", FALSE, TRUE, race_entry_name, race_entry_desc, nullptr, nullptr, -1 };
	int k = run_grid_menu(&m, 0);
	if (k == MENU_RESTART) return FALSE;
	p_ptr->prace = (byte)k;
	rp_ptr = &race_info[k];
	show_answer(race_entry_name(k), 4);
	return TRUE;
}

// ---------------------------------------------------------------------------
// Race modifier

static int rmod_candidates[256];
static int rmod_count;

static cptr rmod_entry_name(int i)
{
	if (i == 0) return "普通";
	const player_race_mod *m = &race_mod_info[rmod_candidates[i]];
	return english_others ? rmp_name + m->title : rmp_name + m->jname;
}

static cptr rmod_entry_desc(int i)
{
	return rmp_text + race_mod_info[rmod_candidates[i]].desc;
}

static bool ask_race_mod(void)
{
	rmod_count = 0;
	int race = p_ptr->prace;
	for (int i = 0; i < max_rmp_idx && rmod_count < (int)N_ELEMENTS(rmod_candidates); i++)
		if (race_mod_info[i].title && race_mod_info[i].choice[race / 32] & (1UL << (race % 32))) rmod_candidates[rmod_count++] = i;

	int k = 0;
	if (rmod_count == 0) {
		p_ptr->pracem = 0;
	} else if (rmod_count == 1) {
		p_ptr->pracem = (byte)rmod_candidates[0];
	} else {
		clear_from(15);
		put_str("《亜種族》によってキャラクターの先天的な資質やボーナスが変化します。", 15, 5);
		char prompt[160];
		strnfmt(prompt, sizeof(prompt), "亜種族を選んで下さい (%c-%c) '*'でランダム, '='でオプション, 8/2/4/6で移動: ", 'a', menu_label(rmod_count - 1));
		grid_menu m = { rmod_count, 18, 17, prompt, "%c%c%c%s", TRUE, TRUE, rmod_entry_name, rmod_entry_desc, nullptr, nullptr, -1 };
		k = run_grid_menu(&m, 0);
		if (k == MENU_RESTART) return FALSE;
		p_ptr->pracem = (byte)rmod_candidates[k];
	}
	rmp_ptr = &race_mod_info[p_ptr->pracem];
	show_answer(get_player_race_name(p_ptr->prace, p_ptr->pracem), 4);
	return TRUE;
}

// ---------------------------------------------------------------------------
// Class

// The classes of one meta class and the mask of the allowed ones.
static int class_list[64];
static int class_count;
static u32b class_allowed[2];

static bool class_is_allowed(int c)
{
	return (class_allowed[c / 32] & (1UL << (c % 32))) != 0;
}

static void draw_class_list(int cursor)
{
	clear_from(12);
	put_str("《職業》によってキャラクターの先天的な能力やボーナスが変化します。", 13, 5);
	bool unsuited = false;
	for (int i = 0; i < class_count; i++) {
		int c = class_list[i];
		bool cur = (i == cursor);
		char buf[80];
		if (!class_is_allowed(c)) unsuited = true;
		cptr fmt = class_is_allowed(c) ? "%c%c%c%s%s" : "%c%c%c(%s)%s";
		strnfmt(buf, sizeof(buf), fmt, cur ? '[' : ' ', menu_label(i), cur ? ']' : ')', class_name(c), "");
		c_put_str(cur ? TERM_L_BLUE : TERM_WHITE, buf, 16 + i, 1);
		if (cur) print_desc(c_text + class_info[c].desc);
	}
	// What the parentheses mean, beside the list, whenever one shows.
	if (unsuited) {
		put_str("( )内の職業はこの種族には向いていませんが、", 16, 26);
		put_str("選ぶこともできます。", 17, 26);
	}
	put_prompt(format("職業を選択してください (%c-%c), '*'でランダム, '='でオプション, 8/2/4で上/下/戻る: ", 'a', menu_label(class_count - 1)), 15, 2);
}

// The class picked in the meta class's list: its index, MENU_RESTART, or
// MENU_NONE to go back to the meta classes.
static int ask_class_in(int meta)
{
	class_count = 0;
	const s16b *list = meta_class_info[meta].classes;
	for (int i = 0; list && i < max_c_idx && list[i] >= 0 && class_count < (int)N_ELEMENTS(class_list); i++)
		if (list[i] < max_c_idx && class_info[list[i]].title) class_list[class_count++] = list[i];
	if (!class_count) return MENU_NONE;

	int cursor = 0;
	for (;;) {
		draw_class_list(cursor);
		char c = inkey();
		if (common_menu_key(c)) continue;
		if (c == 'S') return MENU_RESTART;
		if (c == '4') return MENU_NONE;
		if (c == '2') cursor = (cursor + 1) % class_count;
		else if (c == '8') cursor = (cursor + class_count - 1) % class_count;
		else if (c == '\r' || c == '\n') return class_list[cursor];
		else if (c == '*') return class_list[rand_int(class_count)];
		else if (c >= 'a' && c <= 'z' && c - 'a' < class_count) return class_list[c - 'a'];
		else if (c >= '0' && c <= '9' && 26 + c - '0' < class_count) return class_list[26 + c - '0'];
		else bell();
	}
}

// The meta classes the data file defines.
static int meta_class_count(void)
{
	int n = 0;
	for (int i = 0; i < max_mc_idx; i++)
		if (meta_class_info[i].name[0]) n = i + 1;
	return n;
}

static bool ask_class(void)
{
	int metas = meta_class_count();
	for (int w = 0; w < 2; w++) class_allowed[w] = (rp_ptr->choice[w] | rmp_ptr->pclass[w]) & ~rmp_ptr->mclass[w];

	for (;;) {
		clear_from(12);
		put_str("《職業》によってキャラクターの先天的な能力やボーナスが変化します。", 13, 5);
		for (int i = 0; i < metas; i++)
			c_put_str(meta_class_info[i].color < 16 ? meta_class_info[i].color : (byte)TERM_WHITE, format("%c) %s", menu_label(i), meta_class_info[i].name), 16 + i, 2);
		put_str(format("職業の種類を選んで下さい (a-%c) '*'でランダム、'='で初期オプション設定: ", menu_label(metas - 1)), 15, 2);

		char c = inkey();
		if (common_menu_key(c)) continue;
		if (c == 'S') return FALSE;
		int meta = -1;
		if (c == '*') meta = rand_int(metas);
		else if (c >= 'a' && c <= 'z' && c - 'a' < metas) meta = c - 'a';
		if (meta < 0) {
			bell();
			continue;
		}

		int k = ask_class_in(meta);
		if (k == MENU_RESTART) return FALSE;
		if (k == MENU_NONE) continue;
		p_ptr->pclass = (byte)k;
		cp_ptr = &class_info[k];
		show_answer(class_name(k), 5);
		clear_from(12);
		return TRUE;
	}
}

// ---------------------------------------------------------------------------
// Deity

static cptr god_entry_name(int i)
{
	if (i == 0) return "無信仰";
	const deity *d = &deity_info[i - 1];
	return english_monster ? d->name : d->jname;
}

static cptr god_entry_desc(int i)
{
	if (i == 0) return "無信仰でゲームを始め、後から信仰する神を選ぶことができます。";
	return deity_info[i - 1].desc;
}

static bool god_likes_race(int g)
{
	const deity *d = &deity_info[g - 1];
	return d->race1 == p_ptr->prace || d->race2 == p_ptr->prace;
}

static byte god_entry_color(int i)
{
	return (i > 0 && god_likes_race(i)) ? TERM_L_GREEN : TERM_WHITE;
}

static int god_pick_random(int)
{
	return rand_int(GOD_MENU_ENTRIES - 1) + 1;
}

static bool ask_god(void)
{
	u32b f1 = birth_flags1();
	if (f1 & PR1_NO_GOD) {
		p_ptr->pgod = 0;
		return TRUE;
	}

	clear_from(15);
	put_str("信仰する神を選ぶことができます。一部の職業は神の選択が必須です。", 17, 5);
	put_str("神があなたの種族を気に入っている場合、緑の文字で表示されます。", 18, 5);
	char prompt[160];
	strnfmt(prompt, sizeof(prompt), "神を選択してください。 (%c-%c) '*'でランダム、'='で初期オプション 8/2/4/6で移動: ", 'a', menu_label(GOD_MENU_ENTRIES - 1));
	grid_menu m = { GOD_MENU_ENTRIES, 20, 19, prompt, "%c%c%c%s", FALSE, TRUE, god_entry_name, god_entry_desc, god_entry_color, god_pick_random, -1 };
	int k = run_grid_menu(&m, 0);
	if (k == MENU_RESTART) return FALSE;
	p_ptr->pgod = (byte)k;

	p_ptr->grace = p_ptr->god_favor = 0;
	if (!p_ptr->pgod && (f1 & PR1_GOD_FRIEND)) p_ptr->pgod = (byte)(rand_int(GOD_MENU_ENTRIES - 1) + 1);

	if (p_ptr->pgod && god_likes_race(p_ptr->pgod)) {
		set_grace(50000);
		p_ptr->god_favor = -60000;
	} else if (f1 & PR1_GOD_FRIEND) {
		set_grace(40000);
		p_ptr->god_favor = -40000;
	} else {
		set_grace(8000);
		p_ptr->god_favor = -20000;
	}
	clear_from(12);
	return TRUE;
}

// ---------------------------------------------------------------------------
// Realms

static bool realm_in(const u32b *mask, int r)
{
	return (mask[(r - 1) / 32] & (1UL << ((r - 1) % 32))) != 0;
}

static void realm_remove(u32b *mask, int r)
{
	mask[(r - 1) / 32] &= ~(1UL << ((r - 1) % 32));
}

static int realm_count(const u32b *mask, int *only)
{
	int n = 0;
	for (int r = 1; r <= REALM_MAX; r++)
		if (realm_in(mask, r)) {
			n++;
			if (only) *only = r;
		}
	return n;
}

static int realm_choices[REALM_MAX];

static cptr realm_entry_name(int i)
{
	return realm_name(realm_choices[i]);
}

// What the realm under the cursor is, in the language of its name.
static cptr realm_entry_desc(int i)
{
	int r = realm_choices[i];
	if (r <= 0 || r > REALM_MAX) return "";
	cptr d = english_object ? realm_names[r][1] : J_realm_names[r][1];
	return d ? d : "";
}

// The realms of the mask into realm_choices; their number.
static int list_realms(const u32b *mask)
{
	int n = 0;
	for (int r = 1; r <= REALM_MAX; r++)
		if (realm_in(mask, r)) realm_choices[n++] = r;
	return n;
}

static int choose_realm(const u32b *choices)
{
	u32b mask[2] = { choices[0], choices[1] };
	if (p_ptr->realm1) realm_remove(mask, p_ptr->realm1);
	int n = list_realms(mask);
	if (!n) return 0;

	// The second realm's menu says it is the second, beside the first.
	char prompt[160];
	if (p_ptr->realm1) {
		put_str(format("二つ目の領域を選びます。%sに加えて、その領域の呪文も習得できます。", realm_name(p_ptr->realm1)), 19, 5);
		strnfmt(prompt, sizeof(prompt), "第二の領域を選んで下さい(%c-%c) '*'でランダム、'='でオプション、8/2/4/6で移動: ", 'a', menu_label(n - 1));
	} else {
		put_str("魔法の領域の選択によりあなたが習得する呪文のタイプが決まります。", 19, 5);
		strnfmt(prompt, sizeof(prompt), "領域を選んで下さい(%c-%c) '*'でランダム、'='でオプション、8/2/4/6で移動: ", 'a', menu_label(n - 1));
	}
	grid_menu m = { n, 21, 20, prompt, "%c%c%c %s", FALSE, FALSE, realm_entry_name, realm_entry_desc, nullptr, nullptr, -1 };
	int k = run_grid_menu(&m, 0);
	clear_from(12);
	return realm_choices[k];
}

// A realm from the mask: the only one, one the player picks, or none.
static int pick_realm(const u32b *mask)
{
	u32b m[2] = { mask[0], mask[1] };
	if (p_ptr->realm1) realm_remove(m, p_ptr->realm1);
	int only = 0;
	int n = realm_count(m, &only);
	if (n > 1) return choose_realm(m);
	return n == 1 ? only : 0;
}

void get_realms(void)
{
	p_ptr->realm1 = p_ptr->realm2 = 0;
	u32b f1 = birth_flags1();
	if (f1 & PR1_INNATE_SPELLS) {
		p_ptr->realm1 = 2;
		p_ptr->realm2 = 7;
		return;
	}
	const u32b *major = cp_ptr->Mrealm_choices;
	const u32b *minor = cp_ptr->mrealm_choices;
	if (!(major[0] | major[1] | minor[0] | minor[1])) return;

	p_ptr->realm1 = (u16b)pick_realm((major[0] | major[1]) ? major : minor);

	u32b second[2] = { minor[0], minor[1] };
	if (f1 & PR1_ANTAGONIC_REALMS) {
		switch (p_ptr->realm1) {
		case 1:
			realm_remove(second, 7);
			realm_remove(second, 12);
			break;
		case 2:
			realm_remove(second, 12);
			realm_remove(second, 16);
			break;
		case 3:
			realm_remove(second, 6);
			realm_remove(second, 7);
			break;
		case 5:
			realm_remove(second, 6);
			realm_remove(second, 16);
			break;
		case 10:
		case 11: return;
		}
	}
	p_ptr->realm2 = (u16b)pick_realm(second);
}

// ---------------------------------------------------------------------------
// Random quests

// The number of random quests: 0..98.
static int ask_quest_count(void)
{
	clear_from(15);
	put_str("追加のクエストの数を入力してください。", 15, 5);
	put_str("追加のクエストが不要なら'0'を入力してください。", 16, 5);
	for (;;) {
		put_str(format("追加クエストの数 (%u未満, '*'でランダム): ", MAX_RANDOM_QUEST), 20, 2);
		char inp[3] = "20";
		move_cursor(20, 44);
		if (!askfor_aux(inp, sizeof(inp))) return 0;
		if (inp[0] == '*') return rand_int(MAX_RANDOM_QUEST);
		int v = atoi(inp);
		if (v >= 0 && v < MAX_RANDOM_QUEST) return v;
	}
}

static void setup_random_quests(int n)
{
	get_mon_num_hook = monster_quest;
	get_mon_num_prep();
	for (random_quest &q : random_quests) q.type = 0;
	if (n > 0) gen_random_quests(n);
	max_quests = (byte)n;
}

// ---------------------------------------------------------------------------
// The questions

static void draw_question_frame(void)
{
	Term_clear();
	put_str("名前  :", 2, 1);
	put_str("性別  :", 3, 1);
	put_str("種族  :", 4, 1);
	put_str("職業  :", 5, 1);
	c_put_str(TERM_L_BLUE, player_name, 2, 9);
	put_str("以下の質問に答えて下さい。回答は表示されている選択肢の中から", 8, 5);
	put_str("選んで下さい。回答選択時に 'Q' を押すとゲームを終了、'S' を", 9, 5);
	put_str("押すと初めからやり直し、'?' を押すとヘルプが表示されます。", 10, 5);
	put_str("'Q' と 'S' は大文字で入力して下さい。                       ", 11, 5);
}

// Quick start: FALSE on 'S'.
static bool ask_quick_start(void)
{
	do_quick_start = FALSE;
	if (!previous_char.quick_ok) return TRUE;
	put_str("クイックスタート機能(以前と同じキャラクターを使用する)を使用しますか。", 15, 1);
	put_str("クイックスタートを使用しますか (y/n)?", 20, 2);
	char c = inkey();
	if (c == 'Q') quit(nullptr);
	if (c == 'S') return FALSE;
	do_quick_start = (c == 'y' || c == 'Y');
	clear_from(15);
	return TRUE;
}

// The answers of the previous character, without asking.
static void answer_from_previous(void)
{
	const birther *b = &previous_char;
	p_ptr->psex = (byte)b->psex;
	sp_ptr = &sex_info[p_ptr->psex < MAX_SEXES ? p_ptr->psex : 0];
	p_ptr->prace = (byte)b->prace;
	rp_ptr = &race_info[p_ptr->prace];
	p_ptr->pracem = (byte)b->pracem;
	rmp_ptr = &race_mod_info[p_ptr->pracem];
	p_ptr->pclass = (byte)b->pclass;
	cp_ptr = &class_info[p_ptr->pclass];
	p_ptr->pgod = b->pgod;
	p_ptr->grace = b->grace;
	p_ptr->god_favor = b->god_favor;
	p_ptr->realm1 = (u16b)b->realm1;
	p_ptr->realm2 = (u16b)b->realm2;
	show_answer(english_others ? sp_ptr->etitle : sp_ptr->title, 3);
	show_answer(get_player_race_name(p_ptr->prace, p_ptr->pracem), 4);
	show_answer(class_name(p_ptr->pclass), 5);
}

// What the answers set up for the game: the copied options, the kept-level
// seed, the starting dungeon, random quests and the quest chains.
static void finish_answers(void)
{
	p_ptr->maximize = maximize;
	p_ptr->preserve = preserve;
	// The option table has no special-levels switch: that copy stays 0.
	p_ptr->astral = (birth_flags2() & PR2_ASTRAL) ? TRUE : FALSE;

	seed_dungeon = permanent_levels ? (u32b)(rand_int(0x10000000) + 1) : 0;

	if (p_ptr->astral) {
		dungeon_type = 8;
		p_ptr->recall_dungeon = 4;
		p_ptr->wilderness_x = 45;
		p_ptr->wilderness_y = 19;
	} else {
		dungeon_type = 4;
		p_ptr->recall_dungeon = 4;
	}
}

static void setup_quest_chains(void)
{
	p_ptr->inside_quest = 0;
	static const s16b chains[MAX_PLOTS] = { 1, 4, 10, 0, 13, 16 };
	for (int i = 0; i < MAX_PLOTS; i++) plots[i] = chains[i];
	if (quest && max_q_idx > 16) {
		quest[1].status = QUEST_STATUS_TAKEN;
		quest[4].status = quest[10].status = quest[13].status = quest[16].status = QUEST_STATUS_UNTAKEN;
	}
	quest_random_init_hook(5);
}

bool player_birth_aux_ask(void)
{
	draw_question_frame();
	if (!ask_quick_start()) return FALSE;

	int quests = previous_char.quests;
	if (do_quick_start) {
		answer_from_previous();
	} else {
		if (!ask_sex()) return FALSE;
		if (!ask_race()) return FALSE;
		if (!player_name[0]) {
			create_random_name(p_ptr->prace, player_name);
			show_player_name();
		}
		if (!ask_race_mod()) return FALSE;
		if (!ask_class()) return FALSE;
		if (!ask_god()) return FALSE;
		get_realms();
	}
	show_realms();

	if (!do_quick_start && get_check("オプションを変更しますか？")) {
		screen_save();
		do_cmd_options_aux(6, "初期オプション", FALSE);
		screen_load();
	}

	finish_answers();

	if (!ironman_rooms) {
		if (!do_quick_start) quests = ask_quest_count();
		setup_random_quests(MIN(quests, MAX_RANDOM_QUEST - 1));
	} else {
		max_quests = 0;
	}

	setup_quest_chains();
	return TRUE;
}

// ---------------------------------------------------------------------------
// The history editor

#define HISTORY_COLS (HISTORY_LEN - 1)

// The start of the character that holds byte x of a history line.
static int history_align(const char *line, int x)
{
	int i = 0;
	while (i < HISTORY_COLS - 1 && i + jchar_len(line + i) <= x) i += jchar_len(line + i);
	return i;
}

// The start of the character before the cursor; from the start of the line,
// the last character of the line.
static int history_left(const char *line, int x)
{
	return history_align(line, (x > 0 ? x : HISTORY_COLS) - 1);
}

// Writes w bytes at x (a character boundary); the rest of a double-byte
// character the write cut in half becomes a blank.
static void history_put(char *line, int x, cptr bytes, int w)
{
	int end = x;
	while (end < x + w) end += jchar_len(line + end);
	for (int k = x + w; k < end && k < HISTORY_COLS; k++) line[k] = ' ';
	memcpy(line + x, bytes, (size_t)w);
}

// Each line padded with blanks to its full width, with no lead byte left
// without its partner.
static void history_pad(char *line)
{
	int n = (int)strlen(line);
	for (int i = n; i < HISTORY_COLS; i++) line[i] = ' ';
	line[HISTORY_COLS] = '\0';
	for (int i = 0; i < HISTORY_COLS; i += jchar_len(line + i))
		if (iskanji(line[i]) && jchar_len(line + i) == 1) line[i] = ' ';
}

static void history_draw(int y, int x)
{
	for (int i = 0; i < HISTORY_LINES; i++) {
		Term_erase(10, 16 + i, HISTORY_COLS);
		put_str(history[i], 16 + i, 10);
	}
	char c[3] = { history[y][x], 0, 0 };
	if (jchar_len(history[y] + x) == 2) c[1] = history[y][x + 1];
	c_put_str(TERM_L_BLUE, c, 16 + y, 10 + x);
}

// A key that writes text: a printable single byte.
static bool history_single(char c)
{
	byte b = (byte)c;
	return (b >= 0x20 && b < 0x7F) || (b >= 0xA1 && b <= 0xDF);
}

// A byte that can follow a lead byte.
static bool history_trail(char c)
{
	byte b = (byte)c;
	return b >= 0x40 && b <= 0xFC && b != 0x7F;
}

void edit_history(void)
{
	char old[HISTORY_LINES][HISTORY_LEN];
	memcpy(old, history, sizeof(old));
	for (auto &line : history) history_pad(line);

	display_player(1);
	c_put_str(TERM_L_GREEN, "(キャラクターの生い立ち - 編集モード)", 15, 20);
	put_str("[8/2/4/6で移動, 文字を打つと上書き, リターンで決定, ESCで編集を取り消す]", 21, 5);

	int y = 0, x = 0;
	for (;;) {
		x = history_align(history[y], x);
		history_draw(y, x);
		move_cursor(16 + y, 10 + x);
		char c = inkey();
		if (c == ESCAPE) {
			memcpy(history, old, sizeof(old));
			return;
		}
		if (c == '\r' || c == '\n') break;
		if (c == '8') y = (y + HISTORY_LINES - 1) % HISTORY_LINES;
		else if (c == '2') y = (y + 1) % HISTORY_LINES;
		else if (c == '4') x = history_left(history[y], x);
		else if (c == '6') {
			x += jchar_len(history[y] + x);
			if (x >= HISTORY_COLS) x = 0;
		} else if (iskanji(c)) {
			// A double-byte character: its trail byte is the next key.
			char pair[2] = { c, inkey() };
			if (!history_trail(pair[1])) continue;
			if (x + 2 > HISTORY_COLS) {
				// No room for both halves: it goes to the next line.
				x = 0;
				y = (y + 1) % HISTORY_LINES;
			}
			history_put(history[y], x, pair, 2);
			x += 2;
		} else if (history_single(c)) {
			history_put(history[y], x, &c, 1);
			x++;
		}
		if (x >= HISTORY_COLS) {
			x = 0;
			y = (y + 1) % HISTORY_LINES;
		}
	}

	// Trailing blanks are not part of the text.
	for (auto &line : history) {
		int n = (int)strlen(line);
		while (n > 0 && line[n - 1] == ' ') line[--n] = '\0';
	}
}
