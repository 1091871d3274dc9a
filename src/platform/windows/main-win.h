// The windowed front end: the main window and seven sub-windows, each a
// terminal of the terminal package drawn through the platform layer of
// win-sdl.h, with the settings file, tiles, sound, menus and the map view.
// Only src/platform uses this header.
#pragma once

#include <string>

#include "core/z-term.h"
#include "platform/windows/readdib.h"
#include "platform/windows/win-sdl.h"

// The front end's record of one window. The terminal comes first, so a
// terminal pointer is also a record pointer.
struct term_data {
	term t;
	cptr s; // the window's title
	ws_window *w; // none until created

	int keys; // key queue size
	byte rows, cols;
	int pos_x, pos_y;
	bool placed; // the settings file gave its position
	int size_wid, size_hgt; // the client area in pixels
	int size_ow1, size_oh1, size_ow2, size_oh2; // borders: left, top, right, bottom

	bool size_hack; // set while the front end itself resizes or shows it
	bool visible;
	bool bizarre; // characters drawn one by one, centred in their cells
	bool minimised; // hidden with the main window
	bool hint_shown; // the sub-window shows how to give it content

	std::string font_want; // the face asked for (Shift-JIS)
	int font_wid, font_hgt, font_wgt; // the font description
	ws_font *font_id;
	int font_wid_cell, font_hgt_cell; // the font's own cell

	int tile_wid, tile_hgt; // a cell on screen
	int map_tile_wid, map_tile_hgt; // a map cell while the map is shown
	bool map_active;
};

#define MAX_TERM_DATA DURNVEL_TERM_MAX
extern term_data data[MAX_TERM_DATA];

// The library's folders of tile sheets, sounds and help files.
extern cptr DURNVEL_DIR_XTRA_GRAF;
extern cptr DURNVEL_DIR_XTRA_SOUND;
extern cptr DURNVEL_DIR_XTRA_HELP;
// Builds them from the library tree; a missing tile or sound folder ends the
// program.
void init_xtra_paths(void);

// Settings of the whole front end (the settings file's "Durnvel" section).
extern std::string ini_file;
// The settings file of an older build, read instead while ini_file does not
// exist yet (empty when there is none); the next save writes ini_file.
extern std::string ini_old_file;
extern int arg_graphics; // tiles wanted: 0 none, 1 the 8x8 sheet, 2 the 16x16 sheet with its mask
extern bool arg_sound;
extern int gamma_val;
extern bool use_background;
extern std::string bg_bitmap_file;

extern bool initialized; // the start-up has finished
extern bool game_in_progress;

// The 256 colours of durnvel_color_table as 0xRRGGBB.
extern u32b win_clr[256];

// The tile sheet and mask in use, and the background.
extern dib_info infGraph, infMask, infBackground;

// The main window's menu bar height in pixels.
extern int win_menu_bar;

// Start-up and the end (main-win.cpp).
[[noreturn]] void main_win(int argc, char **argv);
// Opens every window; FALSE when no display could be opened.
bool init_windows(void);
// Routes warnings and fatal messages to message boxes.
void win_install_hooks(void);
// Writes the settings file, closes every window and frees what they held.
void win_close_all(void);
// Records and windows (main-win.cpp).
void term_getsize(term_data *td);
void term_window_resize(term_data *td);
void term_data_redraw(term_data *td);
term_data *term_data_of(ws_window *w);
// Enter, Escape, Backspace, Tab and the control keys, queued as their codes;
// FALSE for any other key.
bool win_queue_control_key(const SDL_KeyboardEvent *k);
// Handles one window event (the windows' message procedures).
void win_handle_event(const SDL_Event *ev);
// Shows or hides a sub-window from the menu.
void win_show_term(int i, bool shown);

// Settings, fonts, tiles, palette and sound (main-win-prefs.cpp).
void load_prefs(void);
void save_prefs(void);
void load_sound_prefs(void);
bool init_sound(void);
int init_graphics(void);
bool new_palette(void);
void init_background(void);
void delete_background(void);
void term_force_font(term_data *td);
// The font dialog, and the face it chose (a Shift-JIS name) at a height:
// a face that cannot draw the game's text is refused with a message and
// FALSE, and the window keeps the face it had.
void term_change_font(term_data *td);
bool term_choose_font(term_data *td, cptr face, int hgt);
void Term_xtra_win_react(void);
void Term_xtra_win_sound(int v);
errr Term_pict_win(int x, int y, int n, const byte *ap, const char *cp, const byte *tap, const char *tcp,
    const byte *eap, const char *ecp);
// The sound events by number, as "sound.cfg" names them (entry 0 is no
// event).
#define SOUND_MAX 64
extern cptr const durnvel_sound_name[SOUND_MAX + 1];
// The files of one sound event, as "sound.cfg" gave them.
cptr win_sound_file(int event, int slot);
// How many sounds were started since the program began.
extern int win_sounds_played;

// Menus, special keys, help and the map view (main-win-menu.cpp).
void setup_menus(void);
void process_menus(int cmd);
void display_help(cptr filename);
void windows_map(void);
// Draws the whole level in map cells into the main window.
void windows_map_draw(term_data *td);
void win_init_special_keys(void);
// A key press of the main window or a sub-window: TRUE when it was taken
// (a special key's trigger, a menu's letter).
bool win_key_down(const SDL_KeyboardEvent *k);
// A mouse click on the main window's bar or an open menu.
void win_menu_click(int x, int y);
void win_draw_menu_bar(ws_window *w, SDL_Surface *dst);
// The menu bar's entries: the middle of the i-th title in pixels (-1
// past the last).
int win_menu_bar_centre(int i);
// Every title and row label of the menus (Shift-JIS), at most max.
int win_menu_labels(cptr *out, int max);
// The list open at a depth of the menus (0 the bar's popup, then the
// popups inside it), -1 when none is; a test's hook sees each event the
// open menus take, before it is handled.
int win_menu_open(int depth);
extern void (*win_menu_event_hook)(const SDL_Event *ev);
// Whether a menu command is enabled and checked now (after setup_menus).
bool win_menu_enabled(int cmd);
bool win_menu_checked(int cmd);

// Dialogs drawn by the front end itself (main-win-dialog.cpp).
// Chooses a face that can draw the game's text (a UTF-8 name) and a height,
// in a dialog of that title (Shift-JIS); FALSE when cancelled.
bool win_font_dialog(cptr title, std::string *face, int *hgt);
// Chooses a bitmap file, starting from path (at most len bytes); FALSE when
// cancelled.
bool win_file_dialog(cptr title, char *path, int len);
// A dialog answers test keys through this when set, instead of waiting.
extern int (*win_dialog_key_hook)(void);
