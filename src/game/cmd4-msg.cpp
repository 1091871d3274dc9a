// Small commands around the screen and the history: redrawing, the
// character sheet, the last message and the message browser with its
// search, notes, the version, the level feeling, and the screen dump
// ("dump.txt": the characters of the 24 rows, then their colour letters)
// with its reloading and the HTML dump.
#include "game/cmd4.h"

#include "core/hooks.h"
#include "core/japanese.h"
#include "core/message.h"
#include "core/util.h"
#include "core/z-file.h"
#include "core/z-form.h"
#include "core/z-term.h"
#include "data/init2.h"
#include "data/levels.h"
#include "data/limits.h"
#include "data/paths.h"
#include "game/dungeon.h"
#include "core/option.h"
#include "map/cave.h"
#include "map/generate.h"
#include "persist/files.h"
#include "persist/loadsave.h"
#include "persist/notes.h"
#include "player/player.h"
#include "player/xtra1.h"

#include <cstring>
#include <string>

#define ESCAPE 27
#define KTRL(X) ((X)&0x1F)

// The screen dump: the main screen's rows, each one cell short of its width;
// never less than 24 rows of 79 cells.
#define DUMP_ROWS 24
#define DUMP_COLS 79

static int dump_rows(void) { return MAX(DUMP_ROWS, Term->hgt); }
static int dump_cols(void) { return MAX(DUMP_COLS, Term->wid - 1); }

void do_cmd_redraw(void)
{
	Term_xtra(TERM_XTRA_REACT, 0);
	p_ptr->notice |= PN_COMBINE | PN_REORDER;
	p_ptr->update |= PU_BONUS | PU_TORCH | PU_BODY | PU_SANITY | PU_HP | PU_MANA | PU_SPELLS | PU_POWERS;
	p_ptr->update |= PU_UN_VIEW | PU_UN_LITE | PU_VIEW | PU_LITE | PU_MONSTERS;
	p_ptr->redraw |= PR_EXTRA | PR_BASIC | PR_MAP | PR_WIPE;
	p_ptr->window |= 0x3FF; // every content kind of the sub-windows but the chat
	handle_stuff();

	term *old = Term;
	for (term *t : durnvel_term) {
		if (!t) continue;
		Term_activate(t);
		Term_redraw();
		Term_fresh();
	}
	Term_activate(old);
}

// ---- Tactic and movement, changed from the character sheet ----

// Steps a nine-step scale by delta, wrapping at both ends.
static byte step_scale(byte value, int delta)
{
	int v = (s8b)(byte)(value + delta);
	if (v > 8) v = 0;
	if (v < 0) v = 8;
	return (byte)v;
}

void do_cmd_change_tactic(int delta)
{
	p_ptr->tactic = step_scale(p_ptr->tactic, delta);
	p_ptr->update |= PU_BONUS;
	update_stuff();
	prt("", 0, 0);
}

void do_cmd_change_movement(int delta)
{
	p_ptr->movement = step_scale(p_ptr->movement, delta);
	p_ptr->update |= PU_BONUS;
	update_stuff();
	prt("", 0, 0);
}

// The sheet mode that shows the corruptions, after which it wraps.
#define SHEET_CORRUPTION_MODE 7

void do_cmd_change_name(void)
{
	screen_save();
	int mode = 0;
	for (;;) {
		display_player(mode);
		// The last mode is the corruptions in the viewer; the sheet comes
		// back at its first mode.
		if (mode == SHEET_CORRUPTION_MODE) {
			mode = 0;
			display_player(mode);
		}
		if (mode == 0) {
			Term_putstr(6, 22, -1, TERM_WHITE, "['c'で名前変更, 'f'でファイルへ書出, 'h'でモード変更, ESCで終了]");
			Term_putstr(16, 23, -1, TERM_WHITE, "['t/T'で戦術変更, 'e/E'で移動方法変更]");
		} else {
			Term_putstr(6, 23, -1, TERM_WHITE, "['c'で名前変更, 'f'でファイルへ書出, 'h'でモード変更, ESCで終了]");
		}

		char c = inkey();
		if (c == ESCAPE) break;
		if (c == 'c') {
			get_name();
		} else if (c == 'f') {
			char tmp[81];
			strnfmt(tmp, sizeof(tmp), "%s.txt", player_base);
			if (get_string("ファイル名: ", tmp, sizeof(tmp)) && tmp[0] && tmp[0] != ' ') (void)file_character(tmp, FALSE);
		} else if (c == 'h') {
			mode++;
		} else if (mode == 0 && (c == 't' || c == 'T')) {
			do_cmd_change_tactic(c == 't' ? -1 : 1);
		} else if (mode == 0 && (c == 'e' || c == 'E')) {
			do_cmd_change_movement(c == 'e' ? -1 : 1);
		} else {
			bell();
		}
		msg_print(nullptr);
	}
	screen_load();
	p_ptr->redraw |= PR_EXTRA | PR_BASIC | PR_MAP | PR_WIPE;
	handle_stuff();
}

// ---- Messages ----

void do_cmd_message_one(void)
{
	bool any = message_num() > 0;
	char buf[1024];
	strnfmt(buf, sizeof(buf), "> %s", any ? message_str(0) : "");
	display_message(0, 0, (int)std::strlen(buf), any ? message_color(0) : (byte)TERM_WHITE, buf);
}

// The part of a message from byte q on, never starting inside a
// double-byte character (a blank stands for its lost half).
static std::string message_from(cptr msg, int q)
{
	int len = (int)std::strlen(msg);
	if (q >= len) return "";
	int at = 0;
	while (at < q) at += jchar_len(msg + at);
	std::string s = (at > q) ? " " : "";
	if (at < len) s += msg + at;
	return s;
}

// Draws one message on a row with every occurrence of the highlight in
// yellow.
static void message_row(int row, cptr msg, byte color, int q, cptr shower)
{
	std::string s = message_from(msg, q);
	Term_putstr(0, row, -1, color, s.c_str());
	if (!shower[0]) return;
	size_t n = std::strlen(shower);
	for (cptr p = jstrstr(s.c_str(), shower); p; p = jstrstr(p + n, shower)) {
		int col = (int)(p - s.c_str());
		if (col >= 80) break;
		Term_putstr(col, row, -1, TERM_YELLOW, shower);
	}
}

// The first message older than age i that holds the text, or i.
static int message_search(int i, int n, cptr finder)
{
	for (int z = i + 1; z < n; z++)
		if (jstrstr(message_str(z), finder)) return z;
	return i;
}

// Moves the view by a key of the browser; the new age of the newest
// message shown.
static int message_move(char k, int i, int n)
{
	switch (k) {
	case '8':
	case '\n':
	case '\r': return (i + 1 < n) ? i + 1 : i;
	case '+': return (i + 10 < n) ? i + 10 : i;
	case 'p':
	case KTRL('P'):
	case ' ': return (i + 20 < n) ? i + 20 : i;
	case 'n':
	case KTRL('N'): return MAX(0, i - 20);
	case '-': return MAX(0, i - 10);
	case '2': return MAX(0, i - 1);
	default: return i;
	}
}

void do_cmd_messages(void)
{
	int n = message_num();
	int i = 0, q = 0;
	char shower[81] = "";
	char finder[81] = "";

	screen_save();
	for (;;) {
		Term_clear();
		int j;
		for (j = 0; j < 20 && i + j < n; j++)
			message_row(21 - j, message_str(i + j), message_color(i + j), q, shower);
		prt(format("以前のメッセージ %d-%d 全部で(%d) オフセット(%d)", i, i + j - 1, n, q), 0, 0);
		prt("[ 'p' で更に古いもの, 'n' で更に新しいもの, '/' で検索, ESC で中断 ]", 23, 0);

		char k = inkey();
		if (k == ESCAPE) break;
		int old_i = i;
		if (k == '4') {
			q = (q >= 40) ? q - 40 : 0;
			continue;
		}
		if (k == '6') {
			q += 40;
			continue;
		}
		if (k == '=') {
			prt("強調: ", 23, 0);
			(void)askfor_aux(shower, sizeof(shower));
			continue;
		}
		if (k == '/') {
			prt("検索: ", 23, 0);
			if (askfor_aux(finder, sizeof(finder))) {
				std::strcpy(shower, finder);
				if (finder[0]) i = message_search(i, n, finder);
			}
		} else {
			i = message_move(k, i, n);
		}
		if (i == old_i) bell();
	}
	screen_load();
}

void do_cmd_note(void)
{
	char buf[80] = "";
	if (!get_string("メモ: ", buf, 61)) return;
	if (!buf[0] || buf[0] == ' ') return;
	if (take_notes) add_note(buf, ' ');
	else msg_format("メモ: %s", buf);
}

void do_cmd_version(void)
{
	msg_format("日本語版Kestrune %d.%d.%d - %d.%d.%d", 1, 1, 1, 0, 5, 1);
}

// ---- The level feeling ----

cptr const do_cmd_feeling_text[11] = {
	"この階の雰囲気を感じとれなかった...",
	"この階には何か特別なものがあるような気がする。",
	"この階はこの上なく素晴らしい感じがする。",
	"素晴らしい感じがする...",
	"とても良い感じがする...",
	"良い感じがする...",
	"ちょっと幸運な感じがする...",
	"多少は運が向いてきたか...",
	"見た感じ悪くはない...",
	"全然駄目ということはないが...",
	"なんて退屈なところだ...",
};

// The town that lies on this level of the dungeon, 0 for none.
static int feeling_town_level(void)
{
	if (!d_info || dungeon_type >= max_d_idx) return 0;
	const dungeon_kind *d = &d_info[dungeon_type];
	int town = 0;
	for (int i = 0; i < d->t_num && i < MAX_DUNGEON_TOWNS; i++)
		if (d->t_level[i] == dun_level) town = d->t_idx[i];
	return town;
}

void do_cmd_feeling(void)
{
	int town_level = feeling_town_level();
	if (feeling < 0) feeling = 0;
	if (feeling > 10) feeling = 10;

	if (fate_flag && !(dungeon_flags1 & LF1_SPECIAL) && !p_ptr->inside_quest)
		msg_print("運命の時をむかえるような気がする。");

	if (process_hooks(HOOK_FEELING, "(d)", is_quest(dun_level))) return;

	if (town_level) {
		msg_print("遠くから市場の喧噪が聞こえてきた。");
		return;
	}

	char buf[LEVEL_TEXT_LEN];
	if (dungeon_flags1 & LF1_DESC) {
		bool kept = get_dungeon_save(buf);
		if (kept || generate_special_feeling) {
			if (get_level_desc(buf)) msg_print(buf);
			else msg_print("この階には説明が書かれていない！");
			return;
		}
	}

	if (p_ptr->inside_quest) msg_print("典型的なクエストのダンジョンのようだ。");
	else if (!dun_level) msg_print(p_ptr->town_num ? "典型的な町のようだ。" : "典型的な荒野のようだ。");
	else msg_print(do_cmd_feeling_text[feeling]);
}

// ---- Screen dumps ----

static FILE *dump_open(cptr mode)
{
	char buf[1024];
	path_build(buf, sizeof(buf), DURNVEL_DIR_USER, "dump.txt");
	return my_fopen(buf, mode);
}

void do_cmd_save_screen(void)
{
	FILE *fff = dump_open("w");
	if (!fff) return;

	term *old = Term;
	if (durnvel_term[0]) Term_activate(durnvel_term[0]);
	screen_save();

	int rows = dump_rows(), cols = dump_cols();
	std::string buf;
	for (int pass = 0; pass < 2; pass++) {
		for (int y = 0; y < rows; y++) {
			buf.assign((size_t)cols, ' ');
			for (int x = 0; x < cols; x++) {
				byte a = 0;
				char c = ' ';
				(void)Term_what(x, y, &a, &c);
				buf[(size_t)x] = pass ? conv_color[a & 0x0F] : (c ? c : ' ');
			}
			std::fprintf(fff, "%s\n", buf.c_str());
		}
		std::fprintf(fff, "\n");
	}
	my_fclose(fff);

	msg_print("画面(記念撮影)をファイルに書き出しました。");
	msg_print(nullptr);
	screen_load();
	Term_activate(old);
}

// The most rows a dump is read for: more than any screen has.
#define DUMP_ROWS_MAX 255

// Reads the colour rows of a dump onto the characters already drawn.
static void load_screen_colors(FILE *fff, int rows)
{
	char buf[1024];
	int cols = MIN(dump_cols(), Term->wid);
	for (int y = 0; y < rows; y++) {
		if (my_fgets(fff, buf, sizeof(buf))) return;
		int len = (int)std::strlen(buf);
		for (int x = 0; x < cols && x < len; x++) {
			byte a;
			char c;
			if (Term_what(x, y, &a, &c)) continue;
			cptr at = std::strchr(conv_color, buf[x]);
			byte color = (buf[x] && at) ? (byte)(at - conv_color) : (byte)(a & 0x0F);
			if (!use_color) color = TERM_WHITE;
			(void)Term_draw(x, y, (byte)((a & 0xF0) | color), c);
		}
	}
}

void do_cmd_load_screen(void)
{
	FILE *fff = dump_open("r");
	if (!fff) return;

	screen_save();
	Term_clear();

	// The first 24 lines are rows whatever they hold; a dump of a larger
	// screen has more, up to the empty line before its colours.
	char buf[1024];
	bool ended = false, parted = false;
	int rows = 0, cols = MIN(dump_cols(), Term->wid);
	while (rows < DUMP_ROWS_MAX) {
		if (my_fgets(fff, buf, sizeof(buf))) {
			ended = true;
			break;
		}
		if (rows >= DUMP_ROWS && !buf[0]) {
			parted = true;
			break;
		}
		// The row keeps what the screen has room for, never half a character.
		int n = 0;
		while (buf[n] && n + jchar_len(buf + n) <= cols) n += jchar_len(buf + n);
		buf[n] = '\0';
		if (rows < Term->hgt) Term_putstr(0, rows, -1, TERM_WHITE, buf);
		rows++;
	}
	if (!ended && (parted || !my_fgets(fff, buf, sizeof(buf)))) load_screen_colors(fff, MIN(rows, Term->hgt));
	my_fclose(fff);

	msg_print("ファイルに書き出された画面(記念撮影)をロードしました。");
	msg_print(nullptr);
	screen_load();
}

void do_cmd_html_dump(void)
{
	char tmp[81] = "dummy.htm";
	if (!get_string("ファイル: ", tmp, sizeof(tmp))) return;
	if (html_screenshot(tmp)) msg_print("ファイルに保存できませんでした。");
	else msg_print("ファイルに保存しました、");
}
