// The visuals and colour menus: the colour and symbol in use of monster
// races, object kinds and terrain features, the 256-entry colour table and
// the gamma value, each editable on the screen and written to a preference
// file as "R:", "K:", "F:" and "V:" lines.
#include "game/cmd4.h"

#include "core/message.h"
#include "core/util.h"
#include "core/util-deps.h"
#include "core/z-file.h"
#include "core/z-form.h"
#include "core/z-term.h"
#include "data/init2.h"
#include "data/limits.h"
#include "data/paths.h"
#include "data/prefs.h"
#include "core/option.h"
#include "object/object1.h"

#include <cstdio>

#define ESCAPE 27

// Where each change screen and the colour editor were left, for the run.
static int visual_r_idx, visual_k_idx, visual_f_idx;
static byte color_idx;

// Asks for the name of a file in the user directory (its path in path) and
// opens a new copy of it to append to (named temp; both max bytes); null on
// Escape or when it cannot be made (which is said).
static FILE *visual_open_file(int row, char *path, char *temp, size_t max)
{
	prt("ファイル: ", row, 0);
	char tmp[80];
	strnfmt(tmp, sizeof(tmp), "user-%s.prf", DURNVEL_SYS);
	if (!askfor_aux(tmp, 70)) return nullptr;
	path_build(path, max, DURNVEL_DIR_USER, tmp);
	FILE *fff = my_fopen_replace(path, TRUE, temp, max);
	if (!fff) msg_print("ファイルに書き込めませんでした！");
	return fff;
}

// Puts the finished file in place; FALSE (said) when it could not be.
static bool visual_close_file(FILE *fff, cptr path, cptr temp)
{
	if (!my_fclose_replace(fff, temp, path)) return TRUE;
	msg_print("ファイルに書き込めませんでした！");
	return FALSE;
}

// The four visual bytes of one table entry and its name.
struct visual_entry {
	byte *d_attr;
	char *d_char;
	byte *x_attr;
	char *x_char;
	cptr name;
};

// One of the three tables the visuals menu edits.
struct visual_table {
	cptr title; // "モンスター", "アイテム", "地形"
	char letter; // of its preference lines
	int (*count)(void);
	bool (*entry)(int i, visual_entry *e); // FALSE for an entry without a name
	cptr fmt_default, fmt_current, keys;
	bool can_reset; // the "d" key puts the defaults back
};

static int count_races(void) { return max_r_idx; }
static int count_kinds(void) { return max_k_idx; }
static int count_features(void) { return max_f_idx; }

static bool race_entry(int i, visual_entry *e)
{
	monster_race *r = &r_info[i];
	*e = { &r->d_attr, &r->d_char, &r->x_attr, &r->x_char, r_name + (english_monster ? r->name : r->jname) };
	return r->name != 0;
}

static bool kind_entry(int i, visual_entry *e)
{
	object_kind *k = &k_info[i];
	*e = { &k->d_attr, &k->d_char, &k->x_attr, &k->x_char, k_name + (english_object ? k->name : k->jname) };
	return k->name != 0;
}

static bool feature_entry(int i, visual_entry *e)
{
	feature_kind *f = &f_info[i];
	*e = { &f->d_attr, &f->d_char, &f->x_attr, &f->x_char, f_name + (english_others ? f->name : f->jname) };
	return f->name != 0;
}

static const visual_table visual_tables[3] = {
	{ "モンスター", 'R', count_races, race_entry, "初期値  色 / 文字 = %3u / %3u", "現在値  色 / 文字 = %3u / %3u",
	    "コマンド (n/N/a/A/c/C): ", false },
	{ "アイテム", 'K', count_kinds, kind_entry, "初期値  色 / 文字 = %3d / %3d", "現在値  色 / 文字 = %3d / %3d",
	    "コマンド (n/N/a/A/c/C): ", false },
	{ "地形", 'F', count_features, feature_entry, "初期値  色 / 文字 = %3d / %3d", "現在値  色 / 文字 = %3d / %3d",
	    "コマンド (n/N/a/A/c/C/d): ", true },
};

static void visual_dump(const visual_table &t, int row)
{
	char path[1024], temp[1024];
	FILE *fff = visual_open_file(row, path, temp, sizeof(path));
	if (!fff) return;
	std::fprintf(fff, "\n\n# %sの[色/文字]の設定\n\n", t.title);
	int n = t.count();
	for (int i = 0; i < n; i++) {
		visual_entry e;
		if (!t.entry(i, &e)) continue;
		std::fprintf(fff, "# %s\n", e.name);
		std::fprintf(fff, "%c:%d:0x%02X:0x%02X\n\n", t.letter, i, (byte)*e.x_attr, (byte)*e.x_char);
	}
	std::fprintf(fff, "\n\n\n\n");
	if (visual_close_file(fff, path, temp)) msg_format("%sの[色/文字]をファイルに書き出しました。", t.title);
}

// Browses and changes one table, an entry at a time.
static void visual_change(const visual_table &t, int *pos)
{
	int n = t.count();
	if (n <= 0) return;
	if (*pos < 0 || *pos >= n) *pos = 0;
	for (;;) {
		visual_entry e;
		(void)t.entry(*pos, &e);
		byte da = *e.d_attr, ca = *e.x_attr;
		byte dc = (byte)*e.d_char, cc = (byte)*e.x_char;

		Term_putstr(5, 17, -1, TERM_WHITE, format("%s = %d, 名前 = %-40.40s", t.title, *pos, e.name));
		Term_putstr(10, 19, -1, TERM_WHITE, format(t.fmt_default, da, dc));
		Term_putstr(40, 19, -1, TERM_WHITE, "<< ? >>");
		Term_putch(43, 19, da, (char)dc);
		Term_putstr(10, 20, -1, TERM_WHITE, format(t.fmt_current, ca, cc));
		Term_putstr(40, 20, -1, TERM_WHITE, "<< ? >>");
		Term_putch(43, 20, ca, (char)cc);
		Term_putstr(0, 22, -1, TERM_WHITE, t.keys);

		char i = inkey();
		if (i == ESCAPE) return;
		switch (i) {
		case 'n': *pos = (*pos + 1) % n; break;
		case 'N': *pos = (*pos + n - 1) % n; break;
		case 'a': *e.x_attr = (byte)(ca + 1); break;
		case 'A': *e.x_attr = (byte)(ca - 1); break;
		case 'c': *e.x_char = (char)(byte)(cc + 1); break;
		case 'C': *e.x_char = (char)(byte)(cc - 1); break;
		case 'd':
			if (t.can_reset) {
				*e.x_attr = da;
				*e.x_char = (char)dc;
			}
			break;
		default: break;
		}
	}
}

static void visual_menu_draw(void)
{
	Term_clear();
	prt("画面表示の設定", 2, 0);
	static cptr const rows[] = {
		"(1) ユーザー設定ファイルのロード",
		"(2) モンスターの 色/文字 をファイルに書き出す",
		"(3) アイテムの   色/文字 をファイルに書き出す",
		"(4) 地形の       色/文字 をファイルに書き出す",
		"(5) (未使用)",
		"(6) モンスターの 色/文字 を変更する",
		"(7) アイテムの   色/文字 を変更する",
		"(8) 地形の       色/文字 を変更する",
		"(9) (未使用)",
		"(0) 画面表示方法の初期化",
	};
	for (int i = 0; i < 10; i++) prt(rows[i], 4 + i, 5);
	prt("コマンド:", 18, 0);
}

static bool visual_menu_key(char i)
{
	static int *const positions[3] = { &visual_r_idx, &visual_k_idx, &visual_f_idx };
	switch (i) {
	case '1': {
		prt("コマンド: ユーザー設定ファイルのロード", 15, 0);
		prt("ファイル: ", 18, 0);
		char tmp[80];
		strnfmt(tmp, sizeof(tmp), "user-%s.prf", DURNVEL_SYS);
		if (askfor_aux(tmp, 70)) (void)process_pref_file(tmp);
		return TRUE;
	}
	case '2':
	case '3':
	case '4': {
		const visual_table &t = visual_tables[i - '2'];
		prt(format("コマンド: %sの[色/文字]をファイルに書き出します", t.title), 15, 0);
		visual_dump(t, 17);
		return TRUE;
	}
	case '6':
	case '7':
	case '8': {
		const visual_table &t = visual_tables[i - '6'];
		prt(format("コマンド: %sの[色/文字]を変更します", t.title), 15, 0);
		visual_change(t, positions[i - '6']);
		return TRUE;
	}
	case '0':
		reset_visuals();
		msg_print("画面上の[色/文字]を初期値にリセットしました。");
		return TRUE;
	default: return FALSE;
	}
}

void do_cmd_visuals(void)
{
	run_screen_menu(visual_menu_draw, visual_menu_key);
}

// ---- Colours ----

static void color_react(void)
{
	Term_xtra(TERM_XTRA_REACT, 0);
	Term_redraw();
}

// The sixteen colour numbers, each in its colour, on row 22.
static void color_numbers(void)
{
	for (int j = 0; j < 16; j++) Term_putstr(j * 4, 22, -1, (byte)j, format("%3d", j));
}

static void color_dump(void)
{
	char path[1024], temp[1024];
	FILE *fff = visual_open_file(10, path, temp, sizeof(path));
	if (!fff) return;
	std::fprintf(fff, "\n\n# カラーの設定\n\n");
	for (int i = 0; i < 256; i++) {
		const byte *c = durnvel_color_table[i];
		if (!c[0] && !c[1] && !c[2] && !c[3]) continue;
		std::fprintf(fff, "# カラー '%s'\n", i < 16 ? color_names[i] : "未知");
		std::fprintf(fff, "V:%d:0x%02X:0x%02X:0x%02X:0x%02X\n\n", i, c[0], c[1], c[2], c[3]);
	}
	std::fprintf(fff, "\n\n\n\n");
	if (visual_close_file(fff, path, temp)) msg_print("カラーの設定をファイルに書き出しました。");
}

static void color_edit(void)
{
	static const char keys[] = "kKrRgGbB";
	for (;;) {
		byte a = color_idx;
		clear_from(10);
		for (int j = 0; j < 16; j++) Term_putstr(j * 4, 20, -1, a, "###");
		color_numbers();
		Term_putstr(5, 10, -1, TERM_WHITE, format("カラー = %d, 名前 = %s", a, a < 16 ? color_names[a] : "未定義"));
		byte *c = durnvel_color_table[a];
		Term_putstr(5, 12, -1, TERM_WHITE, format("K = 0x%02x / R,G,B = 0x%02x,0x%02x,0x%02x", c[0], c[1], c[2], c[3]));
		Term_putstr(0, 14, -1, TERM_WHITE, "コマンド (n/N/k/K/r/R/g/G/b/B): ");

		char i = inkey();
		if (i == ESCAPE) return;
		if (i == 'n') color_idx = (byte)(a + 1);
		if (i == 'N') color_idx = (byte)(a - 1);
		for (int b = 0; b < 8; b++)
			if (i == keys[b]) c[b / 2] = (byte)(c[b / 2] + ((b % 2) ? -1 : 1));
		color_react();
	}
}

static void gamma_edit(void)
{
	for (;;) {
		int g = gamma_val ? 2560 / gamma_val : 10;
		clear_from(10);
		color_numbers();
		Term_putstr(5, 10, -1, TERM_WHITE, format("ガンマ値 = %d.%d", g / 10, g % 10));
		Term_putstr(0, 12, -1, TERM_WHITE, "コマンド (g/G): ");

		char i = inkey();
		if (i == ESCAPE) return;
		if (i != 'g' && i != 'G') continue;
		g += (i == 'g') ? 1 : -1;
		g = MAX(10, MIN(g, 25));
		gamma_val = (g == 10) ? 0 : 2560 / g;
		color_react();
	}
}

static void color_menu_draw(void)
{
	Term_clear();
	prt("[ カラーの設定 ]", 2, 0);
	prt("(1) ユーザー設定ファイルのロード", 4, 5);
	prt("(2) カラーの設定をファイルに書き出す", 5, 5);
	prt("(3) カラーの設定を変更する", 6, 5);
	prt("(4) ガンマ補正", 7, 5);
	prt("コマンド: ", 8, 0);
}

static bool color_menu_key(char i)
{
	switch (i) {
	case '1': {
		prt("コマンド: ユーザー設定ファイルをロードします", 8, 0);
		prt("ファイル: ", 10, 0);
		char tmp[80];
		strnfmt(tmp, sizeof(tmp), "user-%s.prf", DURNVEL_SYS);
		if (!askfor_aux(tmp, 70)) return TRUE;
		(void)process_pref_file(tmp);
		color_react();
		return TRUE;
	}
	case '2':
		prt("コマンド: カラーの設定をファイルに書き出します", 8, 0);
		color_dump();
		return TRUE;
	case '3':
		prt("コマンド: カラーの設定を変更します", 8, 0);
		color_edit();
		return TRUE;
	case '4':
		prt("コマンド: ガンマ補正", 8, 0);
		gamma_edit();
		return TRUE;
	default: return FALSE;
	}
}

void do_cmd_colors(void)
{
	run_screen_menu(color_menu_draw, color_menu_key);
}
