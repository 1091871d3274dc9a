// The windowed front end: program start, the eight window records, the
// terminal hooks and the windows' event handling.
//
// What it holds, in order: the records and their defaults, sizes, the
// terminal hooks (text, wipe, cursor, requests), the event handling of the
// main window and the sub-windows, the warning and fatal hooks, opening the
// windows, and main_win.
#include "platform/windows/main-win.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include "core/japanese.h"
#include "core/message.h"
#include "core/util.h"
#include "core/z-form.h"
#include "core/z-util.h"
#include "data/paths.h"
#include "data/startup.h"
#include "game/dungeon.h"
#include "core/option.h"
#include "persist/loadsave.h"
#include "core/z-term.h"
#include "platform/irc.h"
#include "player/player.h"
#include "player/xtra1.h"

term_data data[MAX_TERM_DATA];

std::string ini_file;
std::string ini_old_file;
bool initialized = FALSE;
bool game_in_progress = FALSE;
u32b win_clr[256];
int win_menu_bar = 0;

// The text drawn for the byte 127: a solid block in a wall's brick pattern.
static const byte win_wall_pattern[8] = { 0xFF, 0x80, 0x80, 0x80, 0xFF, 0x08, 0x08, 0x08 };

// ---------------------------------------------------------------------------
// Records.

// The windows' titles, as the menus name them.
static cptr const win_term_title[MAX_TERM_DATA] = { "日本語版 Kestrune", "サブウィンドウ 1", "サブウィンドウ 2",
	"サブウィンドウ 3", "サブウィンドウ 4", "サブウィンドウ 5", "サブウィンドウ 6", "サブウィンドウ 7" };

static void term_data_defaults(term_data *td, int i)
{
	td->s = win_term_title[i];
	td->w = nullptr;
	td->keys = i ? 16 : 1024;
	td->rows = 24;
	td->cols = 80;
	// Sub-windows are placed beside the main window once its size is known.
	td->pos_x = i ? 0 : 210;
	td->pos_y = i ? 0 : 140;
	td->placed = FALSE;
	td->size_ow1 = td->size_oh1 = td->size_ow2 = td->size_oh2 = i ? 1 : 2;
	td->size_hack = FALSE;
	td->visible = (i == 0);
	td->bizarre = TRUE;
	td->minimised = FALSE;
	td->hint_shown = FALSE;
	td->font_want.clear(); // the default face
	td->font_wid = 0;
	td->font_hgt = 15;
	td->font_wgt = 0;
	td->font_id = nullptr;
	td->font_wid_cell = 8;
	td->font_hgt_cell = 15;
	td->tile_wid = 8;
	td->tile_hgt = 15;
	td->map_tile_wid = td->map_tile_hgt = 0;
	td->map_active = FALSE;
}

term_data *term_data_of(ws_window *w)
{
	for (term_data &td : data)
		if (td.w && td.w == w) return &td;
	return nullptr;
}

static int term_index(const term_data *td)
{
	return (int)(td - data);
}

// ---------------------------------------------------------------------------
// Sizes.

void term_getsize(term_data *td)
{
	if (td == &data[0]) {
		// The main window never shows less than the game's 80x24.
		td->cols = MAX(td->cols, 80);
		td->rows = MAX(td->rows, 24);
	} else {
		td->cols = (byte)MAX(1, MIN((int)td->cols, 80));
		td->rows = (byte)MAX(1, MIN((int)td->rows, 24));
	}
	td->tile_wid = MAX(td->tile_wid, 1);
	td->tile_hgt = MAX(td->tile_hgt, 1);
	td->size_wid = td->cols * td->tile_wid + td->size_ow1 + td->size_ow2;
	td->size_hgt = td->rows * td->tile_hgt + td->size_oh1 + td->size_oh2;
	if (td->w) ws_window_pos(td->w, &td->pos_x, &td->pos_y);
}

void term_window_resize(term_data *td)
{
	if (!td->w) return;
	td->size_hack = TRUE;
	ws_window_size(td->w, td->size_wid, td->size_hgt);
	td->size_hack = FALSE;
	term_data_redraw(td);
}

void term_data_redraw(term_data *td)
{
	term *old = Term;
	Term_activate(&td->t);
	Term_redraw();
	Term_activate(old);
}

// ---------------------------------------------------------------------------
// The terminal hooks.

static term_data *win_current(void)
{
	return Term ? (term_data *)Term->front_ptr : nullptr;
}

// The pixel rectangle of n cells from (x, y), in map cells while the map is
// shown.
static void win_cells(const term_data *td, int x, int y, int n, SDL_Rect *r)
{
	int tw = td->map_active ? td->map_tile_wid : td->tile_wid;
	int th = td->map_active ? td->map_tile_hgt : td->tile_hgt;
	r->x = x * tw + td->size_ow1;
	r->y = y * th + td->size_oh1;
	r->w = n * tw;
	r->h = th;
}

// Black, or the background bitmap when it is in use.
static void win_erase_rect(term_data *td, const SDL_Rect *r)
{
	if (use_background && infBackground.bitmap) ws_tile_bitmap(td->w, infBackground.bitmap, r->x, r->y, r->w, r->h);
	else ws_fill(td->w, r->x, r->y, r->w, r->h, 0);
}

static errr Term_wipe_win(int x, int y, int n)
{
	term_data *td = win_current();
	if (!td || !td->w) return -1;
	SDL_Rect r;
	win_cells(td, x, y, n, &r);
	win_erase_rect(td, &r);
	return 0;
}

static errr Term_curs_win(int x, int y)
{
	term_data *td = win_current();
	if (!td || !td->w) return -1;
	SDL_Rect r;
	win_cells(td, x, y, 1, &r);
	ws_frame(td->w, r.x, r.y, r.w, r.h, win_clr[TERM_YELLOW]);
	return 0;
}

// The byte 127: a block in the colour, in the wall pattern.
static void win_wall_block(term_data *td, int x, int y, u32b rgb)
{
	for (int j = 0; j < td->tile_hgt; j++) {
		byte row = win_wall_pattern[j % 8];
		for (int i = 0; i < td->tile_wid; i++)
			if (row & (0x80 >> (i % 8))) ws_fill(td->w, x + i, y, 1, 1, rgb);
		y++;
	}
}

static errr Term_text_win(int x, int y, int n, byte a, cptr s)
{
	term_data *td = win_current();
	if (!td || !td->w) return -1;
	u32b rgb = win_clr[a & 0x0F];
	SDL_Rect r;
	win_cells(td, x, y, n, &r);
	win_erase_rect(td, &r);
	bool centred = td->bizarre || td->font_wid_cell != td->tile_wid || td->font_hgt_cell != td->tile_hgt;
	const byte *b = (const byte *)s;
	for (int i = 0; i < n;) {
		int cells = (iskanji(b[i]) && i + 1 < n) ? 2 : 1;
		int px = r.x + i * td->tile_wid;
		if (b[i] == 127) win_wall_block(td, px, r.y, rgb);
		else ws_char(td->w, td->font_id, px, r.y, cells * td->tile_wid, td->tile_hgt, b + i, cells, rgb, centred);
		i += cells;
	}
	return 0;
}

static errr Term_user_win(int)
{
	return 0;
}

// What an empty sub-window shows until it is given content: drawn over
// its blank cells, never into the term, and taken away as soon as the game
// gives the window something to show.
static cptr const win_empty_hint = "このウィンドウに表示する内容は、オプション(=)の「(W) ウインドウフラグ」で選べます。";

static void win_draw_hint(term_data *td)
{
	int cols = td->t.wid, rows = td->t.hgt;
	const byte *s = (const byte *)win_empty_hint;
	int n = (int)std::strlen(win_empty_hint);
	// Wrapped at the window's width, never inside a double-byte character.
	for (int y = 0, i = 0; y < rows && i < n; y++) {
		int len = 0;
		while (i + len < n) {
			int c = iskanji(s[i + len]) && i + len + 1 < n ? 2 : 1;
			if (len + c > cols) break;
			len += c;
		}
		if (!len) break;
		Term_text_win(0, y, len, TERM_L_WHITE, (cptr)s + i);
		i += len;
	}
}

// After each refresh of a sub-window: the hint shown while it has nothing
// to show, and the window drawn whole again once it has.
static void win_fresh_hint(term_data *td)
{
	int i = term_index(td);
	if (i <= 0 || i >= OPT_WINDOW_MAX || !td->w) return;
	bool empty = !window_flag[i];
	if (empty && !td->hint_shown) {
		win_draw_hint(td);
		td->hint_shown = TRUE;
	} else if (!empty && td->hint_shown) {
		td->hint_shown = FALSE;
		Term_redraw();
	}
}

// Handles every event that is waiting, or one (waiting for it when asked).
static void win_pump(bool wait, bool all)
{
	SDL_Event ev;
	// A flood of events is handled in bounded batches; the rest wait for
	// the next request.
	for (int n = 0; n < 4096; n++) {
		if (!ws_next_event(&ev, wait && n == 0)) break;
		win_handle_event(&ev);
		if (!all) break;
	}
}

static errr Term_xtra_win(int n, int v)
{
	switch (n) {
	case TERM_XTRA_EVENT:
		if (v) {
			win_pump(TRUE, FALSE);
		} else {
			irc_poll(vosk_irc);
			win_pump(FALSE, FALSE);
		}
		return 0;
	case TERM_XTRA_FLUSH:
		win_pump(FALSE, TRUE);
		return 0;
	case TERM_XTRA_CLEAR: {
		term_data *td = win_current();
		if (td && td->w) {
			SDL_Rect r;
			win_cells(td, 0, 0, td->t.wid, &r);
			r.h *= td->t.hgt;
			win_erase_rect(td, &r);
			td->hint_shown = FALSE;
		}
		return 0;
	}
	case TERM_XTRA_NOISE:
		// SDL has no bell of its own: the terminal the game was started from
		// rings it.
		std::fputc('\a', stderr);
		return 0;
	case TERM_XTRA_SOUND:
		Term_xtra_win_sound(v);
		return 0;
	case TERM_XTRA_BORED:
		irc_poll(vosk_irc);
		win_pump(FALSE, FALSE);
		return 0;
	case TERM_XTRA_REACT:
		Term_xtra_win_react();
		return 0;
	case TERM_XTRA_DELAY:
		irc_poll(vosk_irc);
		if (v > 0) ws_sleep(v);
		return 0;
	case TERM_XTRA_FRESH:
		// Our windows draw into surfaces of their own: a finished refresh
		// is the moment to show them.
		if (term_data *td = win_current()) win_fresh_hint(td);
		ws_present_all();
		return 0;
	}
	return 1;
}

static void term_data_link(term_data *td)
{
	term *t = &td->t;
	term_init(t, td->cols, td->rows, td->keys);
	t->hook_cursor = TRUE;
	t->pict_high = TRUE;
	t->blank_attr = TERM_WHITE;
	t->blank_char = ' ';
	t->xtra_hook = Term_xtra_win;
	t->curs_hook = Term_curs_win;
	t->wipe_hook = Term_wipe_win;
	t->text_hook = Term_text_win;
	t->pict_hook = Term_pict_win;
	t->user_hook = Term_user_win;
	t->front_ptr = td;
	t->user_ptr = td;
}

// ---------------------------------------------------------------------------
// Events: what the windows' message procedures did.

// Cells from a window's new client size; a tile size of 0 counts as 1.
static void win_cells_of_size(term_data *td, int w, int h, int *cols, int *rows)
{
	*cols = (w - td->size_ow1) / MAX(td->tile_wid, 1);
	*rows = (h - td->size_oh1) / MAX(td->tile_hgt, 1);
}

static void win_show_subwindows(bool shown)
{
	for (int i = 1; i < MAX_TERM_DATA; i++) {
		term_data *td = &data[i];
		if (!td->w || !td->visible) continue;
		td->size_hack = TRUE;
		ws_window_show(td->w, shown);
		td->size_hack = FALSE;
	}
}

// Gives a term the record's size and draws it again.
static void win_term_resize(term_data *td)
{
	term *old = Term;
	Term_activate(&td->t);
	Term_resize(td->cols, td->rows);
	Term_redraw();
	Term_activate(old);
}

// The record takes the cells; TRUE when they changed (the window and its
// term then follow).
static bool win_take_cells(term_data *td, int cols, int rows)
{
	if (cols == td->cols && rows == td->rows) return FALSE;
	td->cols = (byte)cols;
	td->rows = (byte)rows;
	term_getsize(td);
	ws_window_size(td->w, td->size_wid, td->size_hgt);
	win_term_resize(td);
	return TRUE;
}

static void win_main_resized(term_data *td, int w, int h)
{
	int cols, rows;
	win_cells_of_size(td, w, h - win_menu_bar, &cols, &rows);
	// The game follows through its resize hook (the map takes the room).
	win_take_cells(td, MAX(80, MIN(cols, 255)), MAX(24, MIN(rows, 255)));
	win_show_subwindows(TRUE);
}

static void win_sub_resized(term_data *td, int w, int h)
{
	int cols, rows;
	win_cells_of_size(td, w, h, &cols, &rows);
	if (!win_take_cells(td, MAX(1, MIN(cols, 80)), MAX(1, MIN(rows, 24)))) return;
	// Every kind of content may be drawn again at the new size.
	p_ptr->window |= 0xFFFFFFFF;
	window_stuff();
}

static void win_main_close(void)
{
	if (game_in_progress && character_generated) {
		if (!inkey_flag) {
			plog("キー入力待ちのときに終了することは出来ません。");
			return;
		}
		msg_flag = FALSE;
		do_cmd_save_game();
	}
	quit(nullptr);
}

void win_show_term(int i, bool shown)
{
	term_data *td = &data[i];
	if (!td->w) return;
	td->visible = shown;
	td->t.mapped = shown;
	ws_window_show(td->w, shown);
	if (shown) {
		term_data_redraw(td);
		ws_window_raise(data[0].w);
	}
}

// A typed key goes to the main window's queue, whichever window had it.
static void win_queue_key(int k)
{
	term *old = Term;
	Term_activate(&data[0].t);
	Term_keypress(k);
	Term_activate(old);
}

static bool win_key_taken = FALSE; // the last key-down was taken whole

static void win_window_event(const SDL_WindowEvent *e)
{
	ws_window *w = ws_window_find(e->windowID);
	term_data *td = term_data_of(w);
	if (!td) return;
	bool main_window = (td == &data[0]);
	switch (e->event) {
	case SDL_WINDOWEVENT_SIZE_CHANGED:
		if (td->size_hack) break;
		if (main_window) win_main_resized(td, e->data1, e->data2);
		else win_sub_resized(td, e->data1, e->data2);
		break;
	case SDL_WINDOWEVENT_MOVED:
		ws_window_moved(w, e->data1, e->data2);
		break;
	case SDL_WINDOWEVENT_MINIMIZED:
		if (main_window) win_show_subwindows(FALSE);
		break;
	case SDL_WINDOWEVENT_RESTORED:
	case SDL_WINDOWEVENT_MAXIMIZED:
		if (main_window) win_show_subwindows(TRUE);
		break;
	case SDL_WINDOWEVENT_EXPOSED:
		w->dirty = TRUE;
		if (td->map_active) windows_map();
		break;
	case SDL_WINDOWEVENT_CLOSE:
		if (main_window) win_main_close();
		else if (td->visible) win_show_term(term_index(td), FALSE);
		break;
	}
}

void win_handle_event(const SDL_Event *ev)
{
	switch (ev->type) {
	case SDL_WINDOWEVENT:
		win_window_event(&ev->window);
		break;
	case SDL_KEYDOWN:
		win_key_taken = win_key_down(&ev->key);
		break;
	case SDL_TEXTINPUT:
		if (win_key_taken) {
			win_key_taken = FALSE;
			break;
		}
		{
			std::string s = ws_sjis(ev->text.text);
			for (char c : s) win_queue_key((byte)c);
		}
		break;
	case SDL_MOUSEBUTTONDOWN:
		if (data[0].w && ev->button.windowID == SDL_GetWindowID(data[0].w->win)) win_menu_click(ev->button.x, ev->button.y);
		break;
	case SDL_QUIT:
		win_main_close();
		break;
	case SDL_USEREVENT:
		if (ev->user.code == 1) irc_poll(vosk_irc);
		break;
	}
}

// Keys that are not text: Enter, Escape and the control keys.
bool win_queue_control_key(const SDL_KeyboardEvent *k)
{
	SDL_Keycode sym = k->keysym.sym;
	bool ctrl = (k->keysym.mod & KMOD_CTRL) != 0;
	int code = 0;
	switch (sym) {
	case SDLK_RETURN:
	case SDLK_KP_ENTER: code = 13; break;
	case SDLK_ESCAPE: code = 27; break;
	case SDLK_BACKSPACE: code = 8; break;
	case SDLK_TAB: code = 9; break;
	default:
		if (ctrl && sym >= SDLK_a && sym <= SDLK_z) code = sym - SDLK_a + 1;
		else if (ctrl && sym == SDLK_LEFTBRACKET) code = 27;
		else if (ctrl && sym == SDLK_BACKSLASH) code = 28;
		else if (ctrl && sym == SDLK_RIGHTBRACKET) code = 29;
		else if (ctrl && sym == SDLK_6) code = 30;
		else if (ctrl && sym == SDLK_MINUS) code = 31;
	}
	if (!code) return FALSE;
	win_queue_key(code);
	return TRUE;
}

// ---------------------------------------------------------------------------
// Warnings and fatal messages.

static void hook_plog(cptr str)
{
	if (str && *str) ws_box("警告！", str);
}

static void win_plog_stderr(cptr str)
{
	std::fprintf(stderr, "%s\n", ws_utf8(str).c_str());
}

void win_close_all(void)
{
	if (data[0].w) save_prefs();
	for (int i = MAX_TERM_DATA - 1; i >= 0; i--) {
		term_data *td = &data[i];
		if (durnvel_term[i] == &td->t) {
			term_nuke(&td->t);
			durnvel_term[i] = nullptr;
		}
		if (td->font_id) ws_font_close(td->font_id);
		td->font_id = nullptr;
		if (td->w) ws_window_close(td->w);
		td->w = nullptr;
	}
	if (Term && Term->front_ptr >= (void *)data && Term->front_ptr < (void *)(data + MAX_TERM_DATA)) Term = nullptr;
	FreeDIB(&infGraph);
	FreeDIB(&infMask);
	delete_background();
	ws_quit();
}

// A quit text of "+n" or "-n" is an exit code, not a message.
static void win_plog_none(cptr) {}

static void hook_quit(cptr str)
{
	bool shown = str && *str && str[0] != '+' && str[0] != '-';
	if (shown) ws_box("エラー！", str);
	irc_disconnect_aux("Kestrune", FALSE);
	win_close_all();
	// The text was shown once already (or said on the error stream when no
	// box could be shown).
	plog_aux = shown ? win_plog_none : win_plog_stderr;
}

static void hook_core(cptr str)
{
	if (str && *str) ws_box("エラー！", str);
	win_close_all();
	plog_aux = win_plog_stderr;
}

void win_install_hooks(void)
{
	plog_aux = hook_plog;
	quit_aux = hook_quit;
	core_aux = hook_core;
}

// ---------------------------------------------------------------------------
// Opening the windows.

static void win_init_colours(void)
{
	for (int i = 0; i < 256; i++) {
		const byte *c = durnvel_color_table[i];
		win_clr[i] = ((u32b)c[1] << 16) | ((u32b)c[2] << 8) | c[3];
	}
}

// Sub-windows the settings file does not place open beside the main
// window, a little apart from each other; every window is kept inside the
// screen.
static void win_place_windows(void)
{
	SDL_Rect scr;
	if (SDL_GetDisplayUsableBounds(0, &scr) != 0) return;
	term_data *m = &data[0];
	int mw = m->size_wid, mh = m->size_hgt + win_menu_bar;
	for (int i = 0; i < MAX_TERM_DATA; i++) {
		term_data *td = &data[i];
		int w = td->size_wid, h = td->size_hgt + (i ? 0 : win_menu_bar);
		if (i && !td->placed) {
			int step = 24 * (i - 1);
			// Right of the main window, else below, left or above it.
			const int spots[4][2] = { { m->pos_x + mw + 8, m->pos_y }, { m->pos_x, m->pos_y + mh + 8 },
				{ m->pos_x - w - 8, m->pos_y }, { m->pos_x, m->pos_y - h - 8 } };
			td->pos_x = spots[0][0] + step;
			td->pos_y = spots[0][1] + step;
			for (const auto &p : spots) {
				int x = p[0] + step, y = p[1] + step;
				if (x >= scr.x && y >= scr.y && x + w <= scr.x + scr.w && y + h <= scr.y + scr.h) {
					td->pos_x = x;
					td->pos_y = y;
					break;
				}
			}
		}
		td->pos_x = MAX(scr.x, MIN(td->pos_x, scr.x + scr.w - MIN(w, scr.w)));
		td->pos_y = MAX(scr.y, MIN(td->pos_y, scr.y + scr.h - MIN(h, scr.h)));
	}
}

// While the chat is connected it is read every 50 ms, waiting or not.
static void win_chat_timer(bool on)
{
	ws_timer(on ? 50 : 0);
}

bool init_windows(void)
{
	if (!ws_init()) return FALSE;
	irc_timer_hook = win_chat_timer;
	win_init_special_keys();
	win_init_colours();
	for (int i = 0; i < MAX_TERM_DATA; i++) term_data_defaults(&data[i], i);
	load_prefs();
	for (int i = 0; i < MAX_TERM_DATA; i++) {
		term_force_font(&data[i]);
		term_getsize(&data[i]);
	}
	win_menu_bar = data[0].font_id ? data[0].font_id->hgt + 6 : 21;
	win_place_windows();

	for (int i = MAX_TERM_DATA - 1; i >= 1; i--) {
		term_data *td = &data[i];
		td->w = ws_window_open(td->s, td->pos_x, td->pos_y, td->size_wid, td->size_hgt, 0, TRUE, FALSE, td);
		if (!td->w) quit("サブウィンドウに作成に失敗しました");
		if (td->visible) {
			td->size_hack = TRUE;
			ws_window_show(td->w, TRUE);
			td->size_hack = FALSE;
		}
		term_data_link(td);
		td->t.mapped = td->visible;
		durnvel_term[i] = &td->t;
		Term_activate(&td->t);
		if (td->visible) Term_redraw();
	}

	term_data *td = &data[0];
	td->w = ws_window_open(td->s, td->pos_x, td->pos_y, td->size_wid, td->size_hgt, win_menu_bar, TRUE, TRUE, td);
	if (!td->w) quit("メインウィンドウの作成に失敗しました");
	td->w->draw_bar = win_draw_menu_bar;
	term_data_link(td);
	durnvel_term[0] = &td->t;
	Term_activate(&td->t);
	ws_window_raise(td->w);
	if (!new_palette()) quit("パレットを作成できません！");
	win_pump(FALSE, TRUE);
	return TRUE;
}

// ---------------------------------------------------------------------------
// The program.

// The settings file in the player's data directory, with the rest of the
// player's files; beside the program only when there is no home at all.
static std::string win_ini_path(cptr argv0)
{
	std::string home = data_home_dir();
	if (home.empty()) return init_program_dir(argv0) + "durnvel.INI";
	mkdir(home.c_str(), 0755);
	return home + "/window.ini";
}

// Where older builds kept it: beside the program, or in ~/.durnvel when the
// program's folder could not be written. The first one there is read while
// the data directory has none of its own yet.
static std::string win_old_ini_path(cptr argv0)
{
	std::string places[2] = { init_program_dir(argv0) + "durnvel.INI", std::string() };
	cptr home = std::getenv("HOME");
	if (home && *home) places[1] = std::string(home) + "/.durnvel/durnvel.INI";
	for (const std::string &p : places) {
		struct stat st;
		if (!p.empty() && p != ini_file && stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return p;
	}
	return std::string();
}

static void check_for_save_file(int argc, char **argv)
{
	if (argc > 1 && argv[1] && *argv[1]) {
		char word[1024];
		std::snprintf(word, sizeof(word), "%s", argv[1]);
		// The first word only.
		char *sp = std::strchr(word, ' ');
		if (sp) *sp = '\0';
		init_check_arg_file(word);
	}
	game_in_progress = TRUE;
	play_game(FALSE);
}

void main_win(int argc, char **argv)
{
	DURNVEL_SYS = "win";
	// Warnings before the windows exist are boxes without an owner.
	win_install_hooks();
	irc_install_hooks();
	init_stuff(argv[0]);
	init_xtra_paths();
	ini_file = win_ini_path(argv[0]);
	ini_old_file = win_old_ini_path(argv[0]);
	if (!init_windows()) quit_fmt("ウィンドウを開けません: %s", ws_error());
	init_background();
	use_graphics = FALSE;
	DURNVEL_GRAF = "old";
	Term_xtra_win_react();
	init_durnvel();
	init_wait_first_key();
	initialized = TRUE;
	check_for_save_file(argc, argv);
	quit(nullptr);
}
