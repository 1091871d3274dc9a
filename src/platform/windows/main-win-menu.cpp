// The main window's menu bar (drawn by the front end itself), its commands,
// the special keys, the help files and the map view.
#include <cstring>
#include <sys/stat.h>

#include "core/util.h"
#include "core/z-file.h"
#include "core/z-form.h"
#include "core/z-term.h"
#include "core/z-util.h"
#include "data/paths.h"
#include "map/cave.h"
#include "core/message.h"
#include "persist/files.h"
#include "persist/loadsave.h"
#include "platform/windows/main-win.h"
#include "player/player.h"

// ---------------------------------------------------------------------------
// The menu.

// A row of a menu: a command, a popup (sub >= 0) or a separator (both 0).
struct menu_row {
	int cmd;
	cptr label;
	int sub; // index into win_menus of the popup it opens, else -1
};

struct menu_list {
	cptr title;
	const menu_row *rows;
	int n;
};

#define MENU_SEP \
	{ \
		0, nullptr, -1 \
	}
#define WIN_ROWS(base) \
	{ base + 0, "メインウィンドウ", -1 }, { base + 1, "サブウィンドウ 1", -1 }, { base + 2, "サブウィンドウ 2", -1 }, \
	    { base + 3, "サブウィンドウ 3", -1 }, { base + 4, "サブウィンドウ 4", -1 }, { base + 5, "サブウィンドウ 5", -1 }, \
	    { base + 6, "サブウィンドウ 6", -1 }, { base + 7, "サブウィンドウ 7", -1 }

static const menu_row menu_file[] = { { 110, "保存(&S)", -1 }, MENU_SEP, { 130, "中断(&A)", -1 }, { 131, "終了(&X)", -1 } };
static const menu_row menu_win[] = { { 0, "表示(&V)", 5 }, { 0, "フォント(&F)", 6 }, MENU_SEP,
	{ 0, "文字を升目の中央に描く", 7 }, { 0, "タイルの幅を広げる", 8 }, { 0, "タイルの幅を縮める", 9 },
	{ 0, "タイルの高さを広げる", 10 }, { 0, "タイルの高さを縮める", 11 } };
static const menu_row menu_opt[] = { { 0, "グラフィック(&G)", 12 }, { 410, "効果音(&S)", -1 }, MENU_SEP,
	{ 420, "スクリーンセーバーを起動", -1 }, { 430, "地図(&M)", -1 }, MENU_SEP, { 440, "壁紙を使う(&B)", -1 },
	{ 441, "壁紙を選択(&O)...", -1 } };
static const menu_row menu_help[] = { { 901, "一般(&G)", -1 }, { 902, "スポイラー(&S)", -1 } };
static const menu_row menu_show[] = { WIN_ROWS(200) };
static const menu_row menu_fonts[] = { WIN_ROWS(210) };
static const menu_row menu_bizarre[] = { WIN_ROWS(230) };
static const menu_row menu_wid_up[] = { WIN_ROWS(240) };
static const menu_row menu_wid_down[] = { WIN_ROWS(250) };
static const menu_row menu_hgt_up[] = { WIN_ROWS(260) };
static const menu_row menu_hgt_down[] = { WIN_ROWS(270) };
static const menu_row menu_graf[] = { { 400, "なし(&N)", -1 }, { 401, "旧タイル(&O)", -1 }, { 402, "新タイル(&T)", -1 } };

#define MENU_LIST(t, r) \
	{ \
		t, r, (int)N_ELEMENTS(r) \
	}
// Entries 0 to 3 are the bar's popups, the others the popups inside them.
static const menu_list win_menus[] = { MENU_LIST("ファイル(&F)", menu_file), MENU_LIST("ウィンドウ(&W)", menu_win),
	MENU_LIST("オプション(&O)", menu_opt), MENU_LIST("ヘルプ(&H)", menu_help), MENU_LIST("", menu_file),
	MENU_LIST("表示(&V)", menu_show), MENU_LIST("フォント(&F)", menu_fonts), MENU_LIST("文字を升目の中央に描く", menu_bizarre),
	MENU_LIST("タイルの幅を広げる", menu_wid_up), MENU_LIST("タイルの幅を縮める", menu_wid_down),
	MENU_LIST("タイルの高さを広げる", menu_hgt_up), MENU_LIST("タイルの高さを縮める", menu_hgt_down),
	MENU_LIST("グラフィック(&G)", menu_graf) };
#define MENU_BAR_N 4

// Command states, by command number.
static bool menu_enabled[1000];
static bool menu_checked[1000];

bool win_menu_enabled(int cmd)
{
	return cmd >= 0 && cmd < 1000 && menu_enabled[cmd];
}

bool win_menu_checked(int cmd)
{
	return cmd >= 0 && cmd < 1000 && menu_checked[cmd];
}

static void menu_set(int cmd, bool enabled, bool checked)
{
	menu_enabled[cmd] = enabled;
	menu_checked[cmd] = checked;
}

void setup_menus(void)
{
	std::memset(menu_enabled, 0, sizeof(menu_enabled));
	std::memset(menu_checked, 0, sizeof(menu_checked));
	menu_set(110, character_generated, FALSE);
	menu_set(130, FALSE, FALSE);
	menu_set(131, TRUE, FALSE);
	for (int i = 0; i < MAX_TERM_DATA; i++) {
		bool vis = data[i].visible;
		menu_set(200 + i, TRUE, vis);
		menu_set(210 + i, vis, FALSE);
		menu_set(230 + i, vis, data[i].bizarre);
		for (int base = 240; base <= 270; base += 10) menu_set(base + i, vis, FALSE);
	}
	for (int m = 0; m <= 2; m++) menu_set(400 + m, TRUE, arg_graphics == m);
	menu_set(410, TRUE, arg_sound);
	menu_set(420, FALSE, FALSE);
	menu_set(430, use_graphics, FALSE);
	menu_set(440, TRUE, use_background);
	menu_set(441, TRUE, FALSE);
	menu_set(901, TRUE, FALSE);
	menu_set(902, TRUE, FALSE);
}

// ---------------------------------------------------------------------------
// Commands.

static bool menu_waiting(void)
{
	return inkey_flag;
}

// A settings change: applied, then the screen redrawn by the game.
static void menu_apply(void)
{
	Term_xtra_win_react();
	Term_key_push(18); // Ctrl-R
}

static void menu_resize(term_data *td)
{
	term_getsize(td);
	term_window_resize(td);
}

static void menu_save(void)
{
	msg_flag = FALSE;
	do_cmd_save_game();
}

static void menu_switch_tiles(int mode, cptr refusal)
{
	if (!menu_waiting()) {
		plog(refusal);
		return;
	}
	if (arg_graphics == mode) return;
	arg_graphics = mode;
	menu_apply();
}

static void menu_window_command(int cmd)
{
	int i = cmd % 10;
	term_data *td = &data[i];
	switch (cmd / 10) {
	case 20:
		if (i == 0) plog("メインウィンドウは非表示にできません！");
		else win_show_term(i, !td->visible);
		return;
	case 21: term_change_font(td); return;
	case 23:
		td->bizarre = !td->bizarre;
		menu_resize(td);
		return;
	// Cells are never made narrower or lower than one pixel.
	case 24: td->tile_wid += 1; break;
	case 25: td->tile_wid = MAX(td->tile_wid - 1, 1); break;
	case 26: td->tile_hgt += 1; break;
	case 27: td->tile_hgt = MAX(td->tile_hgt - 1, 1); break;
	}
	menu_resize(td);
}

void process_menus(int cmd)
{
	if (cmd >= 200 && cmd < 280 && cmd % 10 < MAX_TERM_DATA) {
		if (cmd / 10 != 22) menu_window_command(cmd);
		return;
	}
	switch (cmd) {
	case 110:
		if (game_in_progress && character_generated && menu_waiting()) menu_save();
		else plog("今、セーブすることは出来ません。");
		break;
	case 131:
		if (game_in_progress && character_generated) {
			if (!menu_waiting()) {
				plog("キー入力待ちのときにセーブすることは出来ません。");
				return;
			}
			menu_save();
		}
		quit(nullptr);
		break;
	case 400:
		if (!menu_waiting()) {
			plog("キー入力待ちのときに切り替ることは出来ません。");
			break;
		}
		if (arg_graphics) {
			arg_graphics = 0;
			menu_apply();
		}
		break;
	case 401: menu_switch_tiles(1, "キー入力待ちのときに切り替えることは出来ません。"); break;
	case 402: menu_switch_tiles(2, "キー入力待ちのときに切り替ることは出来ません。"); break;
	case 410:
		if (!menu_waiting()) {
			plog("キー入力待ちのときに切り替ることは出来ません。");
			break;
		}
		arg_sound = !arg_sound;
		menu_apply();
		break;
	case 430:
		if (menu_waiting() && initialized) windows_map();
		else plog("キー入力待ちのときに切り替えることは出来ません。");
		break;
	case 440:
		if (!menu_waiting()) {
			plog("キー入力待ちのときに切り替えることは出来ません。");
			break;
		}
		use_background = !use_background;
		init_background();
		menu_apply();
		break;
	case 441: {
		if (!menu_waiting()) {
			plog("キー入力待ちのときに切り替えることは出来ません。");
			break;
		}
		char path[1024];
		std::snprintf(path, sizeof(path), "%s", bg_bitmap_file.c_str());
		if (win_file_dialog("壁紙を選んでね。", path, 1023)) {
			bg_bitmap_file = path;
			use_background = TRUE;
			init_background();
		}
		menu_apply();
		break;
	}
	case 901: display_help("durnvel.hlp"); break;
	case 902: display_help("spoilers.hlp"); break;
	}
	for (term_data &td : data)
		if (td.w) term_data_redraw(&td);
}

// ---------------------------------------------------------------------------
// Help.

void display_help(cptr filename)
{
	char path[1024];
	path_build(path, sizeof(path), DURNVEL_DIR_XTRA_HELP, filename);
	struct stat st;
	if (stat(path, &st) == 0 && S_ISREG(st.st_mode)) {
		// The game's own viewer stands for the system's help program.
		show_file(path, filename, 0, 0);
		return;
	}
	plog(format("ヘルプファイル[%s]が見付かりません。", path));
	plog("代わりにオンラインヘルプを使用してください。");
}

// ---------------------------------------------------------------------------
// The map view.

void windows_map_draw(term_data *td)
{
	term *old = Term;
	Term_activate(&td->t);
	td->map_tile_wid = MAX(1, (td->t.wid * td->tile_wid) / MAX_WID);
	td->map_tile_hgt = MAX(1, (td->t.hgt * td->tile_hgt) / MAX_HGT);
	ws_fill(td->w, 0, 0, td->size_wid, td->size_hgt, 0);
	for (int y = 0; y < MAX_HGT && y < cur_hgt; y++) {
		if (!cave[y]) continue;
		for (int x = 0; x < MAX_WID && x < cur_wid; x++) {
			byte a, ta, ea;
			char c, tc, ec;
			map_info(y, x, &a, &c, &ta, &tc, &ea, &ec);
			if ((a & 0x80) && (c & 0x80)) Term_pict_win(x, y, 1, &a, &c, &ta, &tc, &ea, &ec);
		}
	}
	if (in_bounds_full(py, px)) {
		SDL_Rect r = { px * td->map_tile_wid + td->size_ow1, py * td->map_tile_hgt + td->size_oh1, td->map_tile_wid,
			td->map_tile_hgt };
		ws_frame(td->w, r.x, r.y, r.w, r.h, win_clr[TERM_YELLOW]);
	}
	Term_activate(old);
}

void windows_map(void)
{
	term_data *td = &data[0];
	if (!use_graphics || !td->w) return;
	// A repaint while the map is up draws it again.
	if (td->map_active) {
		windows_map_draw(td);
		return;
	}
	term *old = Term;
	Term_activate(&td->t);
	td->map_active = TRUE;
	windows_map_draw(td);
	char ch;
	Term_inkey(&ch, TRUE, TRUE);
	Term_flush();
	td->map_active = FALSE;
	Term_xtra(TERM_XTRA_CLEAR, 0);
	Term_redraw();
	Term_activate(old);
}

// ---------------------------------------------------------------------------
// Special keys.

// The keys that reach the game as trigger sequences, by the Windows key
// code they have there and the scan code that names them in the sequence.
struct special_key_row {
	SDL_Scancode sdl;
	int vk;
	int scan;
};

static const special_key_row special_keys[] = {
	{ SDL_SCANCODE_KP_5, 0x0C, 0x4C },
	{ SDL_SCANCODE_PAUSE, 0x13, 0x45 },
	{ SDL_SCANCODE_PAGEUP, 0x21, 0x49 },
	{ SDL_SCANCODE_KP_9, 0x21, 0x49 },
	{ SDL_SCANCODE_PAGEDOWN, 0x22, 0x51 },
	{ SDL_SCANCODE_KP_3, 0x22, 0x51 },
	{ SDL_SCANCODE_END, 0x23, 0x4F },
	{ SDL_SCANCODE_KP_1, 0x23, 0x4F },
	{ SDL_SCANCODE_HOME, 0x24, 0x47 },
	{ SDL_SCANCODE_KP_7, 0x24, 0x47 },
	{ SDL_SCANCODE_LEFT, 0x25, 0x4B },
	{ SDL_SCANCODE_KP_4, 0x25, 0x4B },
	{ SDL_SCANCODE_UP, 0x26, 0x48 },
	{ SDL_SCANCODE_KP_8, 0x26, 0x48 },
	{ SDL_SCANCODE_RIGHT, 0x27, 0x4D },
	{ SDL_SCANCODE_KP_6, 0x27, 0x4D },
	{ SDL_SCANCODE_DOWN, 0x28, 0x50 },
	{ SDL_SCANCODE_KP_2, 0x28, 0x50 },
	{ SDL_SCANCODE_SELECT, 0x29, 0x00 },
	{ SDL_SCANCODE_EXECUTE, 0x2B, 0x00 },
	{ SDL_SCANCODE_PRINTSCREEN, 0x2C, 0x37 },
	{ SDL_SCANCODE_INSERT, 0x2D, 0x52 },
	{ SDL_SCANCODE_KP_0, 0x2D, 0x52 },
	{ SDL_SCANCODE_DELETE, 0x2E, 0x53 },
	{ SDL_SCANCODE_KP_PERIOD, 0x2E, 0x53 },
	{ SDL_SCANCODE_HELP, 0x2F, 0x00 },
	{ SDL_SCANCODE_F1, 0x70, 0x3B },
	{ SDL_SCANCODE_F2, 0x71, 0x3C },
	{ SDL_SCANCODE_F3, 0x72, 0x3D },
	{ SDL_SCANCODE_F4, 0x73, 0x3E },
	{ SDL_SCANCODE_F5, 0x74, 0x3F },
	{ SDL_SCANCODE_F6, 0x75, 0x40 },
	{ SDL_SCANCODE_F7, 0x76, 0x41 },
	{ SDL_SCANCODE_F8, 0x77, 0x42 },
	{ SDL_SCANCODE_F9, 0x78, 0x43 },
	{ SDL_SCANCODE_F10, 0x79, 0x44 },
	{ SDL_SCANCODE_F11, 0x7A, 0x57 },
	{ SDL_SCANCODE_F12, 0x7B, 0x58 },
	{ SDL_SCANCODE_F13, 0x7C, 0x64 },
	{ SDL_SCANCODE_F14, 0x7D, 0x65 },
	{ SDL_SCANCODE_F15, 0x7E, 0x66 },
	{ SDL_SCANCODE_F16, 0x7F, 0x67 },
	{ SDL_SCANCODE_F17, 0x80, 0x68 },
	{ SDL_SCANCODE_F18, 0x81, 0x69 },
	{ SDL_SCANCODE_F19, 0x82, 0x6A },
	{ SDL_SCANCODE_F20, 0x83, 0x6B },
	{ SDL_SCANCODE_F21, 0x84, 0x6C },
	{ SDL_SCANCODE_F22, 0x85, 0x6D },
	{ SDL_SCANCODE_F23, 0x86, 0x6E },
	{ SDL_SCANCODE_F24, 0x87, 0x76 },
};

// One flag per Windows key code: the key is sent as a trigger sequence.
static bool special_key[256];

void win_init_special_keys(void)
{
	std::memset(special_key, 0, sizeof(special_key));
	special_key[0x0C] = special_key[0x13] = TRUE;
	for (int k = 0x21; k <= 0x2F; k++) special_key[k] = TRUE;
	for (int k = 0x70; k <= 0x87; k++) special_key[k] = TRUE;
}

static const special_key_row *special_key_of(const SDL_Keysym *k)
{
	bool numlock = (k->mod & KMOD_NUM) != 0;
	for (const special_key_row &r : special_keys) {
		if (r.sdl != k->scancode) continue;
		// With Num Lock on the keypad types its digits instead.
		bool keypad = r.sdl >= SDL_SCANCODE_KP_1 && r.sdl <= SDL_SCANCODE_KP_PERIOD;
		if (keypad && numlock) return nullptr;
		return special_key[r.vk] ? &r : nullptr;
	}
	return nullptr;
}

static void win_push(int k)
{
	term *old = Term;
	Term_activate(&data[0].t);
	Term_keypress(k);
	Term_activate(old);
}

static void win_send_trigger(const special_key_row *r, Uint16 mod)
{
	static const char hex[] = "0123456789ABCDEF";
	win_push(31);
	if (mod & KMOD_CTRL) win_push('C');
	if (mod & KMOD_SHIFT) win_push('S');
	if (mod & KMOD_ALT) win_push('A');
	win_push('x');
	win_push(hex[(r->scan >> 4) & 0xF]);
	win_push(hex[r->scan & 0xF]);
	win_push(13);
}

static void win_menu_loop(int top);

bool win_key_down(const SDL_KeyboardEvent *k)
{
	const special_key_row *r = special_key_of(&k->keysym);
	if (r) {
		win_send_trigger(r, k->keysym.mod);
		return TRUE;
	}
	// Alt with a menu's letter opens that menu, as the system would.
	if ((k->keysym.mod & KMOD_ALT) && !(k->keysym.mod & KMOD_CTRL)) {
		static const SDL_Keycode letters[MENU_BAR_N] = { SDLK_f, SDLK_w, SDLK_o, SDLK_h };
		for (int i = 0; i < MENU_BAR_N; i++) {
			if (k->keysym.sym != letters[i]) continue;
			win_menu_loop(i);
			// The letter's text was dropped with the menu: nothing follows.
			return FALSE;
		}
	}
	return win_queue_control_key(k);
}

// ---------------------------------------------------------------------------
// Drawing the menus and choosing from them.

#define MENU_DEPTH 3

// What is open: the bar's popup, then a popup inside it, and the row
// highlighted in each (-1 none).
static int menu_open[MENU_DEPTH] = { -1, -1, -1 };
static int menu_hilite[MENU_DEPTH] = { -1, -1, -1 };
static SDL_Rect menu_box[MENU_DEPTH];

#define MENU_BG 0xD8D8D8
#define MENU_FG 0x000000
#define MENU_GREY 0x909090
#define MENU_HI 0x3060C0

// A label without its "&" (the letter is underlined instead).
static std::string menu_text(cptr label, int *under)
{
	std::string out;
	*under = -1;
	for (cptr s = label; *s; s++) {
		if (*s == '&' && s[1]) {
			*under = (int)out.size();
			continue;
		}
		out += *s;
	}
	return out;
}

static ws_font *menu_font(void)
{
	return data[0].font_id;
}

static int menu_text_width(cptr label)
{
	ws_font *f = menu_font();
	int under;
	std::string t = menu_text(label, &under);
	return f ? (int)t.size() * f->wid : 0;
}

static int menu_bar_x(int i)
{
	int x = 4;
	for (int j = 0; j < i; j++) x += menu_text_width(win_menus[j].title) + 16;
	return x;
}

int win_menu_bar_centre(int i)
{
	if (i < 0 || i >= MENU_BAR_N) return -1;
	return menu_bar_x(i) + menu_text_width(win_menus[i].title) / 2;
}

int win_menu_labels(cptr *out, int max)
{
	int n = 0;
	for (const menu_list &ml : win_menus) {
		if (n < max) out[n++] = ml.title;
		for (int i = 0; i < ml.n; i++)
			if (ml.rows[i].label && n < max) out[n++] = ml.rows[i].label;
	}
	return n;
}

static void menu_label(SDL_Surface *dst, int x, int y, cptr label, u32b rgb)
{
	ws_font *f = menu_font();
	int under;
	std::string t = menu_text(label, &under);
	ws_text_on(dst, f, x, y, t.c_str(), rgb);
	if (under >= 0 && f) {
		SDL_Rect r = { x + under * f->wid, y + f->hgt - 1, f->wid, 1 };
		SDL_FillRect(dst, &r, rgb);
	}
}

static int menu_row_height(void)
{
	return menu_font() ? menu_font()->hgt + 4 : 19;
}

// Where popup level d (list m) is drawn.
static void menu_place(int d)
{
	const menu_list &ml = win_menus[menu_open[d]];
	int w = 0;
	for (int i = 0; i < ml.n; i++)
		if (ml.rows[i].label) w = MAX(w, menu_text_width(ml.rows[i].label));
	SDL_Rect r;
	r.w = w + 48;
	r.h = ml.n * menu_row_height() + 4;
	if (d == 0) {
		r.x = menu_bar_x(menu_open[0]);
		r.y = win_menu_bar;
	} else {
		r.x = menu_box[d - 1].x + menu_box[d - 1].w - 4;
		r.y = menu_box[d - 1].y + 2 + menu_hilite[d - 1] * menu_row_height();
	}
	menu_box[d] = r;
}

static bool menu_row_enabled(const menu_row &r)
{
	if (!r.label) return FALSE;
	if (r.sub >= 0) return TRUE;
	return win_menu_enabled(r.cmd);
}

static void menu_draw_popup(SDL_Surface *dst, int d)
{
	const menu_list &ml = win_menus[menu_open[d]];
	const SDL_Rect &b = menu_box[d];
	SDL_Rect edge = { b.x, b.y, b.w, b.h };
	SDL_FillRect(dst, &edge, MENU_FG);
	SDL_Rect in = { b.x + 1, b.y + 1, b.w - 2, b.h - 2 };
	SDL_FillRect(dst, &in, MENU_BG);
	int rh = menu_row_height();
	for (int i = 0; i < ml.n; i++) {
		const menu_row &r = ml.rows[i];
		int y = b.y + 2 + i * rh;
		if (!r.label) {
			SDL_Rect sep = { b.x + 4, y + rh / 2, b.w - 8, 1 };
			SDL_FillRect(dst, &sep, MENU_GREY);
			continue;
		}
		u32b fg = menu_row_enabled(r) ? MENU_FG : MENU_GREY;
		if (i == menu_hilite[d]) {
			SDL_Rect hi = { b.x + 2, y, b.w - 4, rh };
			SDL_FillRect(dst, &hi, MENU_HI);
			fg = menu_row_enabled(r) ? 0xFFFFFF : MENU_GREY;
		}
		if (r.sub < 0 && win_menu_checked(r.cmd)) {
			SDL_Rect tick = { b.x + 6, y + rh / 2 - 3, 6, 6 };
			SDL_FillRect(dst, &tick, fg);
		}
		menu_label(dst, b.x + 20, y + 2, r.label, fg);
		if (r.sub >= 0) ws_text_on(dst, menu_font(), b.x + b.w - 16, y + 2, ">", fg);
	}
}

void win_draw_menu_bar(ws_window *w, SDL_Surface *dst)
{
	SDL_Rect bar = { 0, 0, dst->w, w->bar };
	SDL_FillRect(dst, &bar, MENU_BG);
	int ty = (w->bar - (menu_font() ? menu_font()->hgt : 15)) / 2;
	for (int i = 0; i < MENU_BAR_N; i++) {
		int x = menu_bar_x(i);
		u32b fg = MENU_FG;
		if (menu_open[0] == i) {
			SDL_Rect hi = { x - 4, 1, menu_text_width(win_menus[i].title) + 8, w->bar - 2 };
			SDL_FillRect(dst, &hi, MENU_HI);
			fg = 0xFFFFFF;
		}
		menu_label(dst, x, ty, win_menus[i].title, fg);
	}
	for (int d = 0; d < MENU_DEPTH && menu_open[d] >= 0; d++) menu_draw_popup(dst, d);
}

int win_menu_open(int depth)
{
	return depth >= 0 && depth < MENU_DEPTH ? menu_open[depth] : -1;
}

void (*win_menu_event_hook)(const SDL_Event *ev) = nullptr;

static int menu_depth(void)
{
	int d = 0;
	while (d < MENU_DEPTH && menu_open[d] >= 0) d++;
	return d;
}

static void menu_open_at(int d, int list)
{
	for (int k = d; k < MENU_DEPTH; k++) menu_open[k] = menu_hilite[k] = -1;
	if (d >= MENU_DEPTH || list < 0) return;
	menu_open[d] = list;
	menu_hilite[d] = -1;
	menu_place(d);
}

static void menu_redraw(void)
{
	if (data[0].w) data[0].w->dirty = TRUE;
	ws_present_all();
}

// What a press of a popup's row does: opens its popup or gives its command
// (0 when it cannot be chosen).
static int menu_choose(int d, int i)
{
	const menu_row &r = win_menus[menu_open[d]].rows[i];
	if (!r.label) return 0;
	if (r.sub >= 0) {
		menu_hilite[d] = i;
		menu_open_at(d + 1, r.sub);
		return 0;
	}
	return win_menu_enabled(r.cmd) ? r.cmd : 0;
}

// The popup row under a point: its level and row, FALSE when none.
static bool menu_hit(int x, int y, int *pd, int *pi)
{
	for (int d = menu_depth() - 1; d >= 0; d--) {
		const SDL_Rect &b = menu_box[d];
		if (x < b.x || x >= b.x + b.w || y < b.y + 2 || y >= b.y + b.h - 2) continue;
		*pd = d;
		*pi = (y - b.y - 2) / menu_row_height();
		return *pi < win_menus[menu_open[d]].n;
	}
	return FALSE;
}

static int menu_bar_hit(int x, int y)
{
	if (y < 0 || y >= win_menu_bar) return -1;
	for (int i = 0; i < MENU_BAR_N; i++) {
		int x0 = menu_bar_x(i) - 4;
		if (x >= x0 && x < x0 + menu_text_width(win_menus[i].title) + 8) return i;
	}
	return -1;
}

// Moves the highlight of the deepest popup by dir, over separators and
// disabled rows.
static void menu_step(int dir)
{
	int d = menu_depth() - 1;
	if (d < 0) return;
	const menu_list &ml = win_menus[menu_open[d]];
	int i = menu_hilite[d];
	for (int n = 0; n < ml.n; n++) {
		i = (i + dir + ml.n) % ml.n;
		if (menu_row_enabled(ml.rows[i])) break;
	}
	menu_hilite[d] = i;
	for (int k = d + 1; k < MENU_DEPTH; k++) menu_open[k] = menu_hilite[k] = -1;
}

// A row chosen by a key: a popup it opens starts on its first row, so
// that the keys go on inside it.
static int menu_key_choose(int d)
{
	int cmd = menu_choose(d, menu_hilite[d]);
	if (d + 1 < MENU_DEPTH && menu_open[d + 1] >= 0) menu_step(1);
	return cmd;
}

// A key inside the open menus: the command chosen, 0 to go on, -1 to close.
static int menu_key(const SDL_Keysym *k)
{
	int d = menu_depth() - 1;
	if (d < 0) return -1;
	switch (k->sym) {
	case SDLK_ESCAPE:
		if (d == 0) return -1;
		menu_open[d] = menu_hilite[d] = -1;
		return 0;
	case SDLK_UP: menu_step(-1); return 0;
	case SDLK_DOWN: menu_step(1); return 0;
	case SDLK_LEFT:
		if (d > 0) menu_open[d] = menu_hilite[d] = -1;
		else menu_open_at(0, (menu_open[0] + MENU_BAR_N - 1) % MENU_BAR_N);
		return 0;
	case SDLK_RIGHT:
		if (menu_hilite[d] >= 0 && win_menus[menu_open[d]].rows[menu_hilite[d]].sub >= 0) return menu_key_choose(d);
		menu_open_at(0, (menu_open[0] + 1) % MENU_BAR_N);
		return 0;
	case SDLK_RETURN:
	case SDLK_KP_ENTER:
		return menu_hilite[d] >= 0 ? menu_key_choose(d) : 0;
	}
	// A row's underlined letter chooses it.
	const menu_list &ml = win_menus[menu_open[d]];
	for (int i = 0; i < ml.n; i++) {
		cptr l = ml.rows[i].label;
		cptr amp = l ? std::strchr(l, '&') : nullptr;
		if (amp && amp[1] && (SDL_Keycode)(amp[1] | 0x20) == k->sym) return menu_choose(d, i);
	}
	return 0;
}

// Whether a window event ends the menus: the window closing, going away or
// losing the keyboard. Others (a move, a new size, the window raised or
// shown again, as a window manager tells of them around a click) leave the
// menus open and are handled once they are closed.
static bool menu_window_event_ends(const SDL_WindowEvent *e)
{
	switch (e->event) {
	case SDL_WINDOWEVENT_CLOSE:
	case SDL_WINDOWEVENT_HIDDEN:
	case SDL_WINDOWEVENT_MINIMIZED:
	case SDL_WINDOWEVENT_FOCUS_LOST:
		return TRUE;
	}
	return FALSE;
}

#define MENU_HELD_MAX 64

// The menus open, their own event loop runs until a command is chosen or
// they are closed, then the command is carried out.
static void win_menu_loop(int top)
{
	setup_menus();
	// The text of the key that opened the menu is not for the game.
	SDL_FlushEvent(SDL_TEXTINPUT);
	menu_open_at(0, top);
	menu_redraw();
	int cmd = 0;
	SDL_Event ev;
	// Window events kept for after the menus, in order.
	SDL_Event held[MENU_HELD_MAX];
	int nheld = 0;
	u32b main_id = data[0].w ? SDL_GetWindowID(data[0].w->win) : 0;
	// Each pass waits for one event of the person at the window.
	for (int guard = 0; guard < 1000000 && !cmd; guard++) {
		if (!ws_next_event(&ev, TRUE)) break;
		if (win_menu_event_hook) win_menu_event_hook(&ev);
		if (ev.type == SDL_KEYDOWN) {
			SDL_FlushEvent(SDL_TEXTINPUT);
			cmd = menu_key(&ev.key.keysym);
		} else if (ev.type == SDL_MOUSEBUTTONDOWN) {
			int d, i;
			int bar = menu_bar_hit(ev.button.x, ev.button.y);
			// A click in another window closes the menus.
			if (ev.button.windowID != main_id) cmd = -1;
			else if (bar >= 0 && bar == menu_open[0]) cmd = -1;
			else if (bar >= 0) menu_open_at(0, bar);
			else if (menu_hit(ev.button.x, ev.button.y, &d, &i)) cmd = menu_choose(d, i);
			else cmd = -1;
		} else if (ev.type == SDL_MOUSEMOTION) {
			int d, i;
			if (ev.motion.windowID == main_id && menu_hit(ev.motion.x, ev.motion.y, &d, &i)) {
				menu_hilite[d] = i;
				for (int k = d + 1; k < MENU_DEPTH; k++) menu_open[k] = menu_hilite[k] = -1;
			}
		} else if (ev.type == SDL_WINDOWEVENT) {
			if (ev.window.event == SDL_WINDOWEVENT_MOVED) {
				// Where it went is noted now; nothing is drawn for it.
				if (ws_window *w = ws_window_find(ev.window.windowID)) ws_window_moved(w, ev.window.data1, ev.window.data2);
			} else if (ev.window.event != SDL_WINDOWEVENT_EXPOSED) {
				if (menu_window_event_ends(&ev.window)) cmd = -1;
				if (nheld < MENU_HELD_MAX) held[nheld++] = ev;
			}
		} else if (ev.type == SDL_QUIT) {
			cmd = -1;
			if (nheld < MENU_HELD_MAX) held[nheld++] = ev;
		} else if (ev.type == SDL_USEREVENT) {
			win_handle_event(&ev);
		}
		menu_redraw();
	}
	menu_open_at(0, -1);
	menu_redraw();
	for (int i = 0; i < nheld; i++) SDL_PushEvent(&held[i]);
	if (cmd > 0) process_menus(cmd);
}

void win_menu_click(int x, int y)
{
	int bar = menu_bar_hit(x, y);
	if (bar >= 0) win_menu_loop(bar);
}
