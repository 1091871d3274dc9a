// The options menu and its screens: one page of switches, the cheat and
// autosave screens, the sub-window contents, the delay and hit-point
// warning prompts, writing the settings to a preference file, loading one,
// and applying a single typed preference line.
#include "game/cmd4.h"

#include "core/message.h"
#include "core/util.h"
#include "core/z-file.h"
#include "core/z-form.h"
#include "core/z-term.h"
#include "data/limits.h"
#include "data/paths.h"
#include "data/prefs.h"
#include "data/init2.h"
#include "core/option.h"
#include "object/object1.h"
#include "object/object2.h"
#include "object/squeltch.h"
#include "persist/loadsave.h"
#include "player/player.h"
#include "player/target.h"
#include "town/help.h"

#include <cstring>

// Lets the player view and change the game's settings, and writes them to or reads them from
// preference files. A table-driven menu, run by run_screen_menu, maps one key to one action. The
// pages of switches share one path: option_screen_fill picks rows from a table, option_screen_draw
// shows them, and option_screen_key moves the cursor or writes straight into the variable behind
// the row. Edits therefore take effect at once, and Escape leaves a screen without undoing
// anything. option_dump turns the same variables, with the window flags and squelch values, into
// preference lines.
#define ESCAPE 27

// The longest list of rows one screen shows.
#define OPTION_SCREEN_ROWS 24

// One screen of switches: its rows and what happens beside the toggles.
struct option_screen {
	// Only the first n pointers are set; the rest hold no usable value. They point into the
	// caller's table, so toggling a row changes the real option.
	option_row *rows[OPTION_SCREEN_ROWS];
	int n = 0;
	bool read_only = false;
	bool cheat = false; // setting a row marks the game as cheated
};

// The rows of a table with a variable, of one page or (page below 0) all.
static void option_screen_fill(option_screen &s, option_row *table, int page)
{
	// The table ends at the row with a null desc. Rows past the 24th are dropped silently, so a
	// longer page needs a larger OPTION_SCREEN_ROWS.
	for (int i = 0; table[i].desc && s.n < OPTION_SCREEN_ROWS; i++)
		if (table[i].var && (page < 0 || table[i].page == page)) s.rows[s.n++] = &table[i];
}

static void option_screen_draw(const option_screen &s, int k)
{
	for (int i = 0; i < s.n; i++) {
		const option_row *o = s.rows[i];
		c_prt(i == k ? TERM_L_BLUE : TERM_WHITE, format("%-48s: %s  (%s)", o->desc, *o->var ? "はい  " : "いいえ", o->key),
		    i + 2, 0);
	}
}

// The keys every screen of switches shares. FALSE when the key was none
// of them (the caller decides); *k is the current row.
static bool option_screen_key(option_screen &s, int *k, char c)
{
	switch (c) {
	case '\r':
	case '\n':
	case ' ':
	// Wraps at both ends: with five rows, down from row 4 gives 0, and up from row 0 gives (0 + 5
	// - 1) % 5 = 4. An empty screen would divide by zero, which is why the callers return first
	// when n is 0.
	case '2': *k = (*k + 1) % s.n; return TRUE;
	case '-':
	case '8': *k = (*k + s.n - 1) % s.n; return TRUE;
	case 'y':
	case 'Y':
	case '6':
	case 'n':
	case 'N':
	case '4': {
		// The key still counts as handled, so a read-only page ignores y and n without a bell
		// while the cursor keys go on working.
		if (s.read_only) return TRUE;
		bool on = (c == 'y' || c == 'Y' || c == '6');
		option_row *o = s.rows[*k];
		*o->var = on;
		// A cheat once used stays on the record, even when turned off.
		if (s.cheat && on) noscore |= (u16b)(0x0100 << (o->bit & 7));
		*k = (*k + 1) % s.n;
		return TRUE;
	}
	default: return FALSE;
	}
}

void do_cmd_options_aux(int page, cptr info, bool read_only)
{
	option_screen s;
	s.read_only = read_only;
	option_screen_fill(s, option_info, page);
	if (!s.n) return;

	int k = 0;
	for (;;) {
		Term_clear();
		prt(format("%s ( リターンで次へ, y/n でセット, ESC で決定 ) ", info), 0, 0);
		option_screen_draw(s, k);
		// Column 50 is the first cell of the yes/no text: 48 for the padded description plus 2 for
		// the colon and blank. Switches start on screen row 2.
		move_cursor(k + 2, 50);
		char c = inkey();
		if (c == ESCAPE) return;
		if (!option_screen_key(s, &k, c)) bell();
	}
}

void do_cmd_options_cheat(cptr info)
{
	option_screen s;
	s.cheat = true;
	// Page -1 takes the whole table, whatever page its rows carry.
	option_screen_fill(s, cheat_info, -1);
	if (!s.n) return;

	int k = 0;
	for (;;) {
		Term_clear();
		prt(format("%s ( リターンで次へ, y/n でセット, ESC で決定 )", info), 0, 0);
		option_screen_draw(s, k);
		// The warning fills rows 11 to 14 and is drawn after the switches, so it leaves room for
		// nine of them, on rows 2 to 10.
		prt("                                 <<  注意  >>", 11, 0);
		prt("      詐欺オプションを一度でも設定すると、スコア記録が残らなくなります！", 12, 0);
		prt("      後に解除してもダメですので、勝利者を目指す方はここのオプションはい", 13, 0);
		prt("      じらないようにして下さい。", 14, 0);
		move_cursor(k + 2, 50);
		char c = inkey();
		if (c == ESCAPE) return;
		if (!option_screen_key(s, &k, c)) bell();
	}
}

// Gives the step after the current one, so 250 becomes 500 and 25000 wraps to 0. A value that is
// not in the list, such as one set elsewhere, restarts at 0.
s16b toggle_frequency(s16b current)
{
	static const s16b cycle[] = { 0, 50, 100, 250, 500, 1000, 2500, 5000, 10000, 25000 };
	const int n = (int)(sizeof(cycle) / sizeof(cycle[0]));
	for (int i = 0; i < n; i++)
		if (cycle[i] == current) return cycle[(i + 1) % n];
	return 0;
}

void do_cmd_options_autosave(cptr info)
{
	option_screen s;
	option_screen_fill(s, autosave_info, -1);
	if (!s.n) return;

	int k = 0;
	for (;;) {
		Term_clear();
		prt(format("%s ( リターンで次へ, y/n でセット, F で頻度を入力, ESC で決定 ) ", info), 0, 0);
		option_screen_draw(s, k);
		// Row 5 lies just below three switches; a fourth would be overwritten by this line.
		prt(format("自動セーブの頻度： %d ターン毎", autosave_freq), 5, 0);
		move_cursor(k + 2, 50);
		char c = inkey();
		if (c == ESCAPE) return;
		// Taken before the shared keys, which do not know F and would make the bell ring.
		if (c == 'F' || c == 'f') {
			autosave_freq = toggle_frequency(autosave_freq);
			continue;
		}
		if (!option_screen_key(s, &k, c)) bell();
	}
}

// ---- Sub-window contents ----

#define WINDOW_SCREEN_FLAGS 16

static void options_win_draw(const u32b *flags, int y, int x)
{
	prt("ウィンドウ・フラグ (<方向>で移動, tでチェンジ, y/n でセット, ESC)", 0, 0);
	for (int j = 0; j < OPT_WINDOW_MAX; j++) {
		byte a = (use_color && j == x) ? TERM_L_BLUE : TERM_WHITE;
		cptr s = durnvel_term_name[j] ? durnvel_term_name[j] : "";
		int len = (int)std::strlen(s);
		// Names are centred on their window's column and alternate between rows 2 and 3, since
		// columns only five cells apart would let neighbours overlap. Window 2 with a six-byte
		// name starts at 35 + 10 - 3 = 42.
		c_prt(a, s, 2 + (j % 2), 35 + 5 * j - len / 2);
	}
	for (int i = 0; i < WINDOW_SCREEN_FLAGS; i++) {
		byte a = (use_color && i == y) ? TERM_L_BLUE : TERM_WHITE;
		cptr str = window_flag_desc[i] ? window_flag_desc[i] : "(未使用)";
		c_prt(a, str, i + 5, 0);
		for (int j = 0; j < OPT_WINDOW_MAX; j++) {
			byte ca = (use_color && i == y && j == x) ? TERM_L_BLUE : TERM_WHITE;
			Term_putch(35 + j * 5, i + 5, ca, (flags[j] & (1UL << i)) ? 'X' : '.');
		}
	}
	// Puts the cursor on the selected cell, the only mark of the selection when colour is off.
	Term_gotoxy(35 + x * 5, y + 5);
}

void do_cmd_options_win(void)
{
	// Kept only to find the windows that changed; the edits below go directly into window_flag.
	u32b old_flag[OPT_WINDOW_MAX];
	for (int j = 0; j < OPT_WINDOW_MAX; j++) old_flag[j] = window_flag[j];

	Term_clear();
	int y = 0, x = 0;
	for (;;) {
		options_win_draw(window_flag, y, x);
		char ch = inkey();
		if (ch == ESCAPE) break;
		u32b bit = 1UL << y;
		switch (ch) {
		case 'y':
		case 'Y':
			// The main window always shows the map.
			if (x > 0) window_flag[x] |= bit;
			break;
		case 'n':
		case 'N': window_flag[x] &= ~bit; break;
		case 't':
		case 'T':
			// Makes the pairing exclusive: this content leaves every window, then window x loses
			// its 16 listed contents (mask 0xFFFF), and the bit is set again for x alone. On the
			// main window the last step is skipped, so the content ends up shown nowhere.
			for (int j = 0; j < OPT_WINDOW_MAX; j++) window_flag[j] &= ~bit;
			window_flag[x] &= ~((1UL << WINDOW_SCREEN_FLAGS) - 1);
			if (x > 0) window_flag[x] |= bit;
			break;
		default: {
			int d = get_keymap_dir(ch);
			if (!d) {
				bell();
				break;
			}
			// Adding the size first keeps the remainder from going negative: a step of -1 from row
			// 0 gives (0 - 1 + 16) % 16 = 15.
			x = (x + ddx[d] + OPT_WINDOW_MAX) % OPT_WINDOW_MAX;
			y = (y + ddy[d] + WINDOW_SCREEN_FLAGS) % WINDOW_SCREEN_FLAGS;
		}
		}
	}

	term *old = Term;
	for (int j = 0; j < OPT_WINDOW_MAX; j++) {
		// Wipes what a changed window showed under its old flags; unchanged windows keep their
		// picture.
		if (!durnvel_term[j] || window_flag[j] == old_flag[j]) continue;
		Term_activate(durnvel_term[j]);
		Term_clear();
		Term_fresh();
	}
	Term_activate(old);
}

// ---- Writing and reading the settings ----

errr option_dump(cptr fname)
{
	char buf[1024], temp[1024];
	path_build(buf, sizeof(buf), DURNVEL_DIR_USER, fname);
	FILE *fff = my_fopen_replace(buf, TRUE, temp, sizeof(temp));
	if (!fff) return -1;

	std::fprintf(fff, "\n\n# Automatic option dump\n\n");
	for (const option_row *o = option_info; o->desc; o++) {
		// Page 6 is left out, the one the menu opens as read-only.
		if (!o->key || !o->var || o->page == 6) continue;
		std::fprintf(fff, "# Option '%s'\n", o->desc);
		std::fprintf(fff, "%s:%s\n\n", *o->var ? "Y" : "X", o->key);
	}

	// Starts at 1 because the main window takes no contents. Cleared flags are written too, as 0:
	// flag 3 off in window 2 gives "W:2:3:0".
	for (int i = 1; i < OPT_WINDOW_MAX; i++) {
		if (!durnvel_term[i]) continue;
		for (int j = 0; j < 32; j++) {
			if (!window_flag_desc[j]) continue;
			std::fprintf(fff, "# Window '%s', Flag '%s'\n", durnvel_term_name[i], window_flag_desc[j]);
			std::fprintf(fff, "W:%d:%d:%d\n\n", i, j, (window_flag[i] & (1UL << j)) ? 1 : 0);
		}
	}

	std::fprintf(fff, "\n\n# Object squelch settings\n\n");
	for (int k = 0; k < max_k_idx; k++) {
		if (!k_info[k].name) continue;
		object_type forge{};
		object_prep(&forge, k);
		// The temporary object exists only to give the comment line a readable name; the Q line
		// itself needs just the kind's index and its squelch value.
		forge.ident |= IDENT_STORE;
		char name[160];
		object_desc_store(name, &forge, FALSE, 0);
		std::fprintf(fff, "# %s\n", name);
		std::fprintf(fff, "Q:%d:%d\n\n", k, k_info[k].squeltch);
	}
	// The text goes to the temporary file until this call puts it in place, so a failure here
	// means the settings were not saved.
	return my_fclose_replace(fff, temp, buf) ? -1 : 0;
}

void do_cmd_pref_file_hack(int row)
{
	// Uses row and row + 2; the options menu passes 21, which puts the prompt on row 23, the last
	// of a 24-row screen.
	prt("コマンド: ユーザー設定ファイルのロード", row, 0);
	prt("ファイル: ", row + 2, 0);
	char tmp[81];
	strnfmt(tmp, sizeof(tmp), "%s.prf", player_base);
	if (!askfor_aux(tmp, sizeof(tmp))) return;
	if (process_pref_file(tmp) == 0) msg_format("'%s'をロードした。", tmp);
	else msg_format("'%s'のロードに失敗した！", tmp);
}

void do_cmd_pref(void)
{
	char buf[81] = "";
	if (!get_string("設定変更コマンド: ", buf, sizeof(buf))) return;
	(void)process_pref_file_aux(buf);
}

// ---- The menu ----

// Reads digits into one setting: the delay or the hit-point warning.
static void options_digit_prompt(cptr title, cptr now_fmt, cptr prompt, byte *value, bool cube)
{
	// Each digit is stored at once and the loop shows the new value, so Escape keeps the last
	// digit typed. With cube set, now_fmt must take two numbers: a delay of 3 shows 3 and 27
	// milliseconds. Without it, it takes one, and the warning's format adds a zero, so 3 reads as
	// 30%.
	prt(title, 18, 0);
	for (;;) {
		if (cube) prt(format(now_fmt, *value, *value * *value * *value), 22, 0);
		else prt(format(now_fmt, *value), 22, 0);
		prt(prompt, 20, 0);
		char k = inkey();
		if (k == ESCAPE) return;
		if (k >= '0' && k <= '9') *value = (byte)(k - '0');
		else bell();
	}
}

static void options_dump_prompt(void)
{
	prt("ファイル: ", 21, 0);
	char tmp[81];
	strnfmt(tmp, sizeof(tmp), "%s.prf", player_base);
	if (!askfor_aux(tmp, sizeof(tmp))) return;
	if (option_dump(tmp)) msg_print("失敗！");
	else msg_print("完了。");
}

static void options_menu_draw(void)
{
	Term_clear();
	prt("[ オプションの設定 ]", 2, 0);
	static cptr const rows[] = {
		"(1) インターフェイス オプション",
		"(2)   行動中止関係   オプション",
		"(3)   ゲームプレイ   オプション",
		"(4)      効率化      オプション",
		"(P/5)   ケストルーン オプション",
		"(6)       初期       オプション(参照のみ)",
		"(S)   アイテム結合   オプション",
		"(D)  基本ウェイト量",
		"(H) 低ヒットポイント警告",
		"(A)    自動セーブ    オプション",
		"(Q)   アイテム破壊   オプション",
		"(W) ウインドウフラグ",
		"(J)   日本語版特別   オプション",
		"(C)       詐欺       オプション",
	};
	// These 14 entries fill rows 4 to 17, directly above the prompts that start on row 18.
	for (int i = 0; i < (int)(sizeof(rows) / sizeof(rows[0])); i++) prt(rows[i], 4 + i, 5);
	prt("(U) オプション/自動破壊設定を保存", 19, 5);
	prt("(O) オプション/自動破壊設定を読み込む", 20, 5);
	prt("コマンド:", 21, 0);
}

// Runs the choice of one key; FALSE when the key is unknown.
static bool options_menu_key(char k)
{
	switch (k) {
	case '1': do_cmd_options_aux(1, "インターフェイス・オプション", FALSE); return TRUE;
	case '2': do_cmd_options_aux(2, "行動中止関係のオプション", FALSE); return TRUE;
	case '3': do_cmd_options_aux(3, "ゲームプレイ・オプション", FALSE); return TRUE;
	case '4': do_cmd_options_aux(4, "効率化オプション", FALSE); return TRUE;
	case '5':
	case 'P':
	case 'p': do_cmd_options_aux(5, "ケストルーン オプション", FALSE); return TRUE;
	case '6': do_cmd_options_aux(6, "初期オプション(参照のみ)", TRUE); return TRUE;
	case 'S':
	case 's':
	case 'T': do_cmd_options_aux(7, "アイテム結合オプション", FALSE); return TRUE;
	case 'J':
	case 'j': do_cmd_options_aux(0, "日本語版特別オプション", FALSE); return TRUE;
	// Upper case only, unlike most letters here; a small c is an unknown key.
	case 'C': do_cmd_options_cheat("詐欺師は決して勝利できない！"); return TRUE;
	case 'A':
	case 'a': do_cmd_options_autosave("自動セーブ"); return TRUE;
	case 'Q':
	case 'q': do_cmd_squeltch_options(); return TRUE;
	case 'W':
	case 'w': do_cmd_options_win(); return TRUE;
	case 'O':
	case 'o': do_cmd_pref_file_hack(21); return TRUE;
	case 'U':
	case 'u': options_dump_prompt(); return TRUE;
	case 'D':
	case 'd':
		options_digit_prompt("コマンド: 基本ウェイト量", "現在のウェイト: %d (%dミリ秒)", "ウェイト (0-9) ESCで決定: ",
		    &delay_factor, true);
		return TRUE;
	case 'H':
	case 'h':
		options_digit_prompt("コマンド: 低ヒットポイント警告", "現在の低ヒットポイント警告: %d0%%",
		    "低ヒットポイント警告 (0-9) ESCで決定: ", &hitpoint_warn, false);
		return TRUE;
	default: return FALSE;
	}
}

// Shared by the options, visuals and colour menus. The screen is saved once and draw runs again
// before each key, so choose may write over the menu freely. A FALSE from choose means an unknown
// key and rings the bell.
void run_screen_menu(void (*draw)(void), bool (*choose)(char key))
{
	screen_save();
	for (;;) {
		draw();
		char k = inkey();
		if (k == ESCAPE) break;
		if (!choose(k)) {
			bell();
			continue;
		}
		// Flushes any message the choice left, before the next draw clears the screen.
		msg_print(nullptr);
	}
	screen_load();
}

void do_cmd_options(void)
{
	run_screen_menu(options_menu_draw, options_menu_key);
	ingame_help(p_ptr->ingame_help);
}
