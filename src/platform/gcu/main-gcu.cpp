// The terminal front end (ncursesw): the game in any UTF-8 terminal of at
// least 80x24.
//
// The game's text is Shift-JIS; each cell run is converted to wide
// characters here, a double-byte character taking its two cells. Keys typed
// as wide characters are converted back to Shift-JIS before they are queued.
#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <ncursesw/curses.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <iconv.h>
#include <langinfo.h>

#include "core/japanese.h"
#include "core/z-form.h"
#include "core/z-term.h"
#include "core/z-util.h"
#include "platform/gcu/main-gcu.h"
#include "platform/irc.h"
#include "platform/sjis.h"
#include "data/startup.h"
#include "game/dungeon.h"

// The main window's size; a smaller terminal cannot show the game.
#define GCU_COLS 80
#define GCU_ROWS 24

struct gcu_data {
	term t;
	WINDOW *win; // none for the sub-windows, which are not shown
	int idx;
};

static gcu_data gcu_terms[DURNVEL_TERM_MAX];
static bool gcu_active = FALSE; // curses owns the terminal

// ---------------------------------------------------------------------------
// Text conversion.

static iconv_t gcu_to_sjis = (iconv_t)-1;

static void gcu_init_kanji(void)
{
	gcu_to_sjis = iconv_open("CP932", "WCHAR_T");
}

static wchar_t gcu_wide_single(byte b)
{
	if (b >= 0x20 && b < 0x7F) return b;
	if (b >= 0xA1 && b <= 0xDF) return (wchar_t)(0xFF61 + (b - 0xA1)); // half-width kana
	return L'?';
}

// A Shift-JIS text as UTF-8 for the standard error stream (kept until the
// next call).
static cptr gcu_utf8(cptr s)
{
	static std::string buf;
	if (!s) return "";
	buf = sjis_to_utf8(s);
	return buf.c_str();
}

// ---------------------------------------------------------------------------
// Colours.

static int gcu_pair_attr[16];

static void gcu_init_colours(void)
{
	for (int i = 0; i < 16; i++) gcu_pair_attr[i] = A_NORMAL;
	if (!has_colors()) {
		// Without colour the bright colours are at least bold.
		static const bool bright[16] = { 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1 };
		for (int i = 0; i < 16; i++) gcu_pair_attr[i] = bright[i] ? A_BOLD : A_NORMAL;
		return;
	}
	start_color();

	static const short c256[16] = { 0, 231, 244, 208, 160, 34, 27, 130,
		240, 250, 129, 226, 203, 82, 45, 179 };
	static const short c16[16] = { 0, 15, 7, 3, 1, 2, 4, 3, 8, 7, 5, 11, 9, 10, 12, 11 };
	static const short c8[16] = { COLOR_BLACK, COLOR_WHITE, COLOR_WHITE, COLOR_YELLOW,
		COLOR_RED, COLOR_GREEN, COLOR_BLUE, COLOR_YELLOW,
		COLOR_BLACK, COLOR_WHITE, COLOR_MAGENTA, COLOR_YELLOW,
		COLOR_RED, COLOR_GREEN, COLOR_CYAN, COLOR_YELLOW };
	static const bool b8[16] = { 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 1, 1, 1, 0 };

	for (int i = 0; i < 16; i++) {
		short fg;
		int extra = A_NORMAL;
		if (COLORS >= 256) fg = c256[i];
		else if (COLORS >= 16) fg = c16[i];
		else {
			fg = c8[i];
			if (b8[i]) extra = A_BOLD;
		}
		if (i + 1 < COLOR_PAIRS) init_pair((short)(i + 1), fg, COLOR_BLACK);
		gcu_pair_attr[i] = (i + 1 < COLOR_PAIRS ? COLOR_PAIR(i + 1) : 0) | extra;
	}
}

// ---------------------------------------------------------------------------
// Warnings and fatal messages: a box over the screen while curses runs,
// else the standard error stream.

static void gcu_box(cptr title, cptr text)
{
	if (!text) text = "";
	// Wrap the text without splitting a double-byte character.
	char lines[6][80];
	int nl = 0;
	cptr s = text;
	while (*s && nl < 6) {
		int k = find_break(s, 70, FALSE);
		if (k <= 0) k = 1;
		int m = MIN(k, 79);
		std::memcpy(lines[nl], s, m);
		lines[nl][m] = '\0';
		nl++;
		s += k;
		while (*s == ' ') s++;
	}
	if (!nl) {
		lines[0][0] = '\0';
		nl = 1;
	}
	int h = nl + 4, w = 76;
	int y = MAX(0, (LINES - h) / 2), x = MAX(0, (COLS - w) / 2);
	WINDOW *bw = newwin(h, w, y, x);
	if (!bw) return;
	wbkgd(bw, ' ' | gcu_pair_attr[TERM_WHITE]);
	werase(bw);
	box(bw, 0, 0);
	mvwaddstr(bw, 0, 2, gcu_utf8(title));
	for (int i = 0; i < nl; i++) mvwaddstr(bw, 2 + i, 2, gcu_utf8(lines[i]));
	wrefresh(bw);
	flushinp();
	wint_t ch;
	wget_wch(bw, &ch);
	delwin(bw);
	if (gcu_terms[0].win) {
		touchwin(gcu_terms[0].win);
		wrefresh(gcu_terms[0].win);
	}
}

static void gcu_plog(cptr str)
{
	if (gcu_active) {
		gcu_box("警告！", str);
		return;
	}
	std::fprintf(stderr, "%s: %s\n", argv0 ? argv0 : "???", gcu_utf8(str));
}

static void gcu_shutdown(void)
{
	if (!gcu_active) return;
	gcu_active = FALSE;
	curs_set(1);
	endwin();
}

// A quit text of "+n" or "-n" is an exit code, not a message.
static bool gcu_is_exit_code(cptr str)
{
	return str && (str[0] == '+' || str[0] == '-');
}

static void gcu_quit(cptr str)
{
	if (gcu_active && str && *str && !gcu_is_exit_code(str)) gcu_box("エラー！", str);
	gcu_shutdown();
	for (int i = 0; i < DURNVEL_TERM_MAX; i++) {
		if (durnvel_term[i] == &gcu_terms[i].t) {
			term_nuke(&gcu_terms[i].t);
			durnvel_term[i] = nullptr;
		}
	}
}

static void gcu_core(cptr str)
{
	if (gcu_active && str && *str) gcu_box("エラー！", str);
	gcu_shutdown();
}

// ---------------------------------------------------------------------------
// Size.

// A term side is a byte: a larger terminal shows its top-left corner.
static int gcu_fit(int n)
{
	return MIN(n, 255);
}

static bool gcu_too_small(void)
{
	return LINES < GCU_ROWS || COLS < GCU_COLS;
}

// After the terminal changed size: shows what is wrong while it is too
// small, waiting for it to be made larger again; then gives the main window
// the new size and redraws it.
static void gcu_wait_for_size(void)
{
	while (gcu_too_small()) {
		erase();
		mvaddstr(0, 0, gcu_utf8(format("端末が小さすぎます。%dx%d 以上に広げてください (今は %dx%d)。", GCU_COLS, GCU_ROWS, COLS, LINES)));
		refresh();
		wint_t ch;
		wget_wch(stdscr, &ch); // a resize arrives as a key
	}
	erase();
	refresh();
	gcu_data *d = &gcu_terms[0];
	int cols = gcu_fit(COLS), rows = gcu_fit(LINES);
	if (d->win) {
		wresize(d->win, rows, cols);
		mvwin(d->win, 0, 0);
	}
	term *old = Term;
	Term_activate(&d->t);
	// The main window takes the terminal's size, so the map shows more of
	// the level; the game redraws it when the size changed.
	(void)Term_resize(cols, rows);
	Term_redraw();
	Term_activate(old);
}

// ---------------------------------------------------------------------------
// Keys.

static void gcu_queue_wide(wchar_t wc)
{
	if (wc > 0 && wc < 0x80) {
		Term_keypress((int)wc);
		return;
	}
	if (gcu_to_sjis == (iconv_t)-1) return;
	wchar_t in[1] = { wc };
	char out[8];
	char *ip = (char *)in, *op = out;
	size_t il = sizeof(in), ol = sizeof(out);
	iconv(gcu_to_sjis, nullptr, nullptr, nullptr, nullptr);
	if (iconv(gcu_to_sjis, &ip, &il, &op, &ol) == (size_t)-1) return;
	for (char *p = out; p < op; p++) Term_keypress((byte)*p);
}

// The keypad and cursor keys stand for the direction digits.
static int gcu_special_key(int code)
{
	switch (code) {
	case KEY_UP: return '8';
	case KEY_DOWN: return '2';
	case KEY_LEFT: return '4';
	case KEY_RIGHT: return '6';
	case KEY_HOME:
	case KEY_A1: return '7';
	case KEY_PPAGE:
	case KEY_A3: return '9';
	case KEY_END:
	case KEY_C1: return '1';
	case KEY_NPAGE:
	case KEY_C3: return '3';
	case KEY_B2: return '5';
	case KEY_BACKSPACE: return 8;
	case KEY_DC: return 127;
	case KEY_ENTER: return 13;
	}
	return 0;
}

// A blocking read that fails this often in a row means the terminal is gone.
#define GCU_READ_FAIL_MAX 100

// Reads one key (waiting when asked) into the main window's queue; FALSE
// when none came.
static bool gcu_read_key(bool wait)
{
	static int failed = 0;
	WINDOW *w = gcu_terms[0].win ? gcu_terms[0].win : stdscr;
	nodelay(w, wait ? FALSE : TRUE);
	wint_t ch;
	int r = wget_wch(w, &ch);
	nodelay(w, FALSE);
	if (r == ERR) {
		if (wait && ++failed >= GCU_READ_FAIL_MAX) quit("端末からの入力が途絶えました。");
		return FALSE;
	}
	failed = 0;

	term *old = Term;
	Term_activate(&gcu_terms[0].t);
	bool got = TRUE;
	if (r == KEY_CODE_YES) {
		if (ch == KEY_RESIZE) {
			gcu_wait_for_size();
			got = FALSE;
		} else if (int k = gcu_special_key((int)ch)) {
			Term_keypress(k);
		} else {
			got = FALSE;
		}
	} else {
		gcu_queue_wide((wchar_t)ch);
	}
	Term_activate(old);
	return got;
}

// ---------------------------------------------------------------------------
// Hooks of the main window.

static gcu_data *gcu_current(void)
{
	return Term ? (gcu_data *)Term->front_ptr : nullptr;
}

static errr gcu_xtra(int n, int v)
{
	gcu_data *d = gcu_current();
	switch (n) {
	case TERM_XTRA_EVENT:
		if (v) {
			// Wait until something lands in the queue (a resize is no key).
			int head = Term->key_head;
			while (Term->key_head == head) gcu_read_key(TRUE);
		} else {
			irc_poll(vosk_irc);
			gcu_read_key(FALSE);
		}
		return 0;
	case TERM_XTRA_FLUSH:
		flushinp();
		return 0;
	case TERM_XTRA_CLEAR:
		if (d && d->win) werase(d->win);
		return 0;
	case TERM_XTRA_SHAPE:
		curs_set(v ? 1 : 0);
		return 0;
	case TERM_XTRA_FRESH:
		if (d && d->win) wrefresh(d->win);
		return 0;
	case TERM_XTRA_NOISE:
		beep();
		return 0;
	case TERM_XTRA_BORED:
		irc_poll(vosk_irc);
		gcu_read_key(FALSE);
		return 0;
	case TERM_XTRA_REACT:
		gcu_init_colours();
		return 0;
	case TERM_XTRA_DELAY:
		irc_poll(vosk_irc);
		if (v > 0) napms(v);
		return 0;
	case TERM_XTRA_FROSH:
	case TERM_XTRA_LEVEL:
		return 0;
	}
	return 1;
}

static errr gcu_curs(int x, int y)
{
	gcu_data *d = gcu_current();
	if (!d || !d->win) return -1;
	wmove(d->win, y, x);
	return 0;
}

static errr gcu_wipe(int x, int y, int n)
{
	gcu_data *d = gcu_current();
	if (!d || !d->win) return -1;
	wattrset(d->win, gcu_pair_attr[TERM_WHITE]);
	for (int i = 0; i < n; i++) mvwaddch(d->win, y, x + i, ' ');
	return 0;
}

// Dashes, bars and the horizontal box-drawing pieces: the double-byte
// characters that draw a line, which some terminals show one cell wide.
static bool gcu_line_piece(wchar_t wc)
{
	switch (wc) {
	case 0x2010: // hyphen
	case 0x2013: // en dash
	case 0x2014: // em dash
	case 0x2015: // horizontal bar
	case 0x2212: // minus
	case 0x2500: // light horizontal
	case 0x2501: // heavy horizontal
	case 0x2504: // dashed horizontals
	case 0x2505:
	case 0x2508:
	case 0x2509:
	case 0x2550: // double horizontal
		return true;
	default: return false;
	}
}

static errr gcu_text(int x, int y, int n, byte a, cptr s)
{
	gcu_data *d = gcu_current();
	if (!d || !d->win) return -1;
	attr_t attr = (attr_t)(gcu_pair_attr[a & 0x0F] & ~A_COLOR);
	short pair = (short)PAIR_NUMBER(gcu_pair_attr[a & 0x0F]);
	for (int i = 0; i < n; i++) {
		byte b = (byte)s[i];
		wchar_t wc[2] = { 0, 0 };
		int cells = 1;
		if (iskanji(b) && i + 1 < n) {
			wc[0] = (wchar_t)sjis_kanji(b, (byte)s[i + 1]);
			if (!wc[0]) wc[0] = L'?';
			cells = 2;
		} else {
			wc[0] = gcu_wide_single(b);
		}
		int width = wcwidth(wc[0]);
		if (width <= 0 || width > cells) {
			wc[0] = L'?';
			width = 1;
		}
		cchar_t cc;
		setcchar(&cc, wc, attr, pair, nullptr);
		mvwadd_wch(d->win, y, x + i, &cc);
		// A character the terminal shows one cell wide still owns its two:
		// a line piece fills the second with itself, so that a run of them
		// joins, anything else with a blank.
		if (width < cells) {
			if (gcu_line_piece(wc[0])) mvwadd_wch(d->win, y, x + i + 1, &cc);
			else mvwaddch(d->win, y, x + i + 1, ' ' | attr | COLOR_PAIR(pair));
		}
		i += cells - 1;
	}
	return 0;
}

// The sub-windows keep their screens in memory only.
static errr gcu_sub_xtra(int n, int v)
{
	if (n == TERM_XTRA_DELAY && v > 0) napms(v);
	return 0;
}

// ---------------------------------------------------------------------------
// Opening and closing.

errr init_gcu(void)
{
	// Wide characters need a UTF-8 character type.
	std::setlocale(LC_ALL, "");
	if (std::strcmp(nl_langinfo(CODESET), "UTF-8")) std::setlocale(LC_CTYPE, "C.UTF-8");

	gcu_init_kanji();

	if (!initscr()) quit("端末を開けません。");
	gcu_active = TRUE;
	if (gcu_too_small()) {
		int cols = COLS, rows = LINES;
		gcu_shutdown();
		quit_fmt("端末が小さすぎます。%dx%d 以上が必要です (今は %dx%d)。", GCU_COLS, GCU_ROWS,
		    cols, rows);
	}
	raw();
	noecho();
	nonl();
	set_escdelay(50);
	gcu_init_colours();

	for (int i = 0; i < DURNVEL_TERM_MAX; i++) {
		gcu_data *d = &gcu_terms[i];
		d->idx = i;
		// The main window has the terminal's size from the start.
		if (i == 0) term_init(&d->t, gcu_fit(COLS), gcu_fit(LINES), 1024);
		else term_init(&d->t, GCU_COLS, GCU_ROWS, 16);
		d->t.front_ptr = d;
		d->t.blank_attr = TERM_WHITE;
		if (i == 0) {
			d->win = newwin(gcu_fit(LINES), gcu_fit(COLS), 0, 0);
			if (!d->win) quit("端末を開けません。");
			keypad(d->win, TRUE);
			wbkgdset(d->win, ' ' | gcu_pair_attr[TERM_WHITE]);
			d->t.xtra_hook = gcu_xtra;
			d->t.curs_hook = gcu_curs;
			d->t.wipe_hook = gcu_wipe;
			d->t.text_hook = gcu_text;
		} else {
			// Made and activated once so that they stay unmapped until a
			// windowed front end can show them.
			d->t.xtra_hook = gcu_sub_xtra;
			d->t.active = TRUE;
			d->t.mapped = FALSE;
		}
		durnvel_term[i] = &d->t;
	}
	Term_activate(durnvel_term[0]);
	return 0;
}

void gcu_install_hooks(void)
{
	plog_aux = gcu_plog;
	quit_aux = gcu_quit;
	core_aux = gcu_core;
}

void main_gcu(int argc, char **argv)
{
	DURNVEL_SYS = "gcu";
	DURNVEL_GRAF = "old";
	use_graphics = FALSE;
	gcu_install_hooks();
	irc_install_hooks();

	// The library is found and checked before the screen is taken, so that
	// a missing directory is reported on a plain terminal.
	init_stuff(argv[0]);
	init_gcu();
	init_durnvel();
	if (argc > 1) init_check_arg_file(argv[1]);
	init_wait_first_key();
	play_game(FALSE);
	quit(nullptr);
}
