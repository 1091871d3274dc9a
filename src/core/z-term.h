// The terminal package: the only way the game draws and reads keys.
//
// A term is a grid of cells (attribute byte, character byte) in three layers,
// a key queue and a set of hook slots that a front end fills. Game code
// writes into `screen`; Term_fresh sends the cells that differ from `shown`
// to the hooks, in runs.
//
// Cell rules shared by everything that draws:
// - text: the attribute's low four bits are one of the TERM_ colours;
// - a Shift-JIS double-byte character takes two cells, the lead byte with
//   colour | 0x10 and the trail byte with colour | 0x20;
// - an attribute with bit 0x80 is a tile (row attr & 0x7F, column char & 0x7F)
//   and never part of a double-byte character.
#pragma once

#include <cstdio>

#include "core/h-basic.h"

// The sixteen colours; the letters of conv_color name them in this order.
#define TERM_DARK 0
#define TERM_WHITE 1
#define TERM_SLATE 2
#define TERM_ORANGE 3
#define TERM_RED 4
#define TERM_GREEN 5
#define TERM_BLUE 6
#define TERM_UMBER 7
#define TERM_L_DARK 8
#define TERM_L_WHITE 9
#define TERM_VIOLET 10
#define TERM_YELLOW 11
#define TERM_L_RED 12
#define TERM_L_GREEN 13
#define TERM_L_BLUE 14
#define TERM_L_UMBER 15

// Attribute bits of the two cells of a double-byte character, and of a tile.
#define TERM_ATTR_KANJI1 0x10
#define TERM_ATTR_KANJI2 0x20
#define TERM_ATTR_PICT 0x80

// Requests a front end answers through its xtra hook (value in comments).
#define TERM_XTRA_EVENT 1 // 1 wait for an event, 0 only check
#define TERM_XTRA_FLUSH 2 // drop pending events
#define TERM_XTRA_CLEAR 3 // clear the whole window
#define TERM_XTRA_SHAPE 4 // 0 hide, 1 show the front end's cursor
#define TERM_XTRA_FROSH 5 // a row has been drawn (row number)
#define TERM_XTRA_FRESH 6 // a refresh has ended
#define TERM_XTRA_NOISE 7 // the bell
#define TERM_XTRA_SOUND 8 // play a sound (event number)
#define TERM_XTRA_BORED 9 // the game is idle for a moment
#define TERM_XTRA_REACT 10 // visual settings have changed
#define TERM_XTRA_ALIVE 11 // not sent by the game
#define TERM_XTRA_LEVEL 12 // 0 leaving, 1 becoming the active term
#define TERM_XTRA_DELAY 13 // pause for this many milliseconds

// How many terms exist: entry 0 is the main window.
#define DURNVEL_TERM_MAX 8

// One screen image: cursor and three layers of attribute and character
// grids, each grid a table of row pointers into one block.
struct term_win {
	bool cursor_useless; // ran past the right edge; text output refused
	bool cursor_visible;
	byte cursor_x;
	byte cursor_y;

	byte **a; // top layer: what the cell shows
	char **c;
	byte *va;
	char *vc;

	byte **ta; // terrain layer: the tile beneath a transparent top tile
	char **tc;
	byte *vta;
	char *vtc;

	byte **oa; // overlay layer: a tile drawn over the top tile
	char **oc;
	byte *voa;
	char *voc;
};

struct term;

typedef errr (*term_init_hook_fn)(term *t);
typedef errr (*term_nuke_hook_fn)(term *t);
typedef errr (*term_user_hook_fn)(int n);
typedef errr (*term_xtra_hook_fn)(int request, int value);
typedef errr (*term_curs_hook_fn)(int x, int y);
typedef errr (*term_wipe_hook_fn)(int x, int y, int n);
typedef errr (*term_text_hook_fn)(int x, int y, int n, byte a, cptr s);
typedef void (*term_resize_hook_fn)(void);
typedef errr (*term_pict_hook_fn)(int x, int y, int n,
    const byte *ap, const char *cp,
    const byte *tap, const char *tcp,
    const byte *oap, const char *ocp);

struct term {
	void *user_ptr; // free for the owner's use
	void *front_ptr; // the front end's own record for this window

	bool active; // the init hook has run
	bool mapped; // the window is shown; Term_fresh does nothing while false
	bool erase_all; // the next refresh first clears the whole window
	bool fixed_size; // Term_resize is refused
	bool avoid_corner; // the bottom-right cell is never drawn
	bool hook_cursor; // the cursor is drawn by curs_hook, not by the front end
	bool pict_all; // every changed cell goes through pict_hook
	bool pict_high; // tiles through pict_hook one at a time, text through text_hook
	bool text_blank; // colour 0 is drawn by text_hook instead of wipe_hook
	bool quiet_bored; // Term_inkey sends no TERM_XTRA_BORED
	bool quiet_rows; // Term_fresh sends no TERM_XTRA_FROSH

	byte blank_attr; // what an erased cell holds
	char blank_char;

	byte *key_queue; // empty when head == tail: holds key_size - 1 keys
	u16b key_head; // where the next key is stored
	u16b key_tail; // where the next key is read
	u16b key_size;

	byte wid;
	byte hgt;

	byte dirty_top; // rows that may hold changes (none when top > bottom)
	byte dirty_bottom;
	byte *dirty_left; // per row: columns that may hold changes (none when left > right)
	byte *dirty_right;

	term_win *shown; // what the window shows now
	term_win *screen; // what the game wants shown
	term_win *spare; // the other screen of Term_exchange (made on first use)
	term_win *saved; // the copy kept by Term_save (made on first use)

	term_init_hook_fn init_hook;
	term_nuke_hook_fn nuke_hook;
	term_user_hook_fn user_hook;
	term_xtra_hook_fn xtra_hook;
	term_curs_hook_fn curs_hook;
	term_wipe_hook_fn wipe_hook;
	term_text_hook_fn text_hook;
	term_resize_hook_fn resize_hook;
	term_pict_hook_fn pict_hook;
};

// The active term; every operation below works on it.
extern term *Term;
// The windows, filled by the front end (entry 0 the main window).
extern term *durnvel_term[DURNVEL_TERM_MAX];
// The colour letters "dwsorgbuDWvyRGBU", colour 0 to 15.
extern const char conv_color[17];
// The names of the sixteen screen colours, as the colour screens show them.
extern cptr const color_names[16];

// The front end's settings, which the map display, the visuals and the
// preference files read.  Each front end sets its own before the start-up;
// the values here are those of a text-only one.
// Tiles are in use.
extern bool use_graphics;
// The system name, used in preference-file names ("pref-%s.prf") and
// conditions: "gcu" for the terminal front end, "hdl" for the headless one.
extern cptr DURNVEL_SYS;
// The tile set: "old" or "new".
extern cptr DURNVEL_GRAF;
// The names of the eight windows (entry 0 the main window).
extern cptr durnvel_term_name[DURNVEL_TERM_MAX];
// The gamma correction of the colours: 0 none, else 2560 / (gamma x 10);
// the colour screen sets it, the windowed front end applies it.
extern int gamma_val;
// The colours (16-colour index, red, green, blue): the game's sixteen first,
// the rest black until a preference file's V: line sets them.
extern byte durnvel_color_table[256][4];

// Screen recording: the recording commands open movfile and set do_movies;
// the terminal writes the rows it draws and keeps last_paused.
extern int do_movies;
extern FILE *movfile;
extern bool last_paused;

// While recording, cells of the map area are written as the map's plain
// text look rather than whatever tiles the window shows. The map display
// fills this slot; it answers FALSE when the cell is to be taken from the
// screen as it is (no level, or the screen is borrowed by a full display).
extern bool (*clean80_map_hook)(int row, int col, byte *ap, char *cp);

// Life.
errr term_init(term *t, int w, int h, int k);
errr term_nuke(term *t);
errr Term_activate(term *t);

// Output.
errr Term_gotoxy(int x, int y);
errr Term_set_cursor(bool v);
errr Term_draw(int x, int y, byte a, char c);
errr Term_addch(byte a, char c);
errr Term_addstr(int n, byte a, cptr s);
errr Term_putch(int x, int y, byte a, char c);
errr Term_putstr(int x, int y, int n, byte a, cptr s);
errr Term_erase(int x, int y, int n);
errr Term_clear(void);
void Term_queue_char(int x, int y, byte a, char c, byte ta, char tc, byte oa, char oc);
void Term_queue_line(int x, int y, int n, const byte *a, const char *c,
    const byte *ta, const char *tc, const byte *oa, const char *oc);
void Term_queue_chars(int x, int y, int n, byte a, cptr s);

// Refresh.
errr Term_fresh(void);
errr Term_redraw(void);
errr Term_redraw_section(int x1, int y1, int x2, int y2);

// Queries.
errr Term_get_cursor(bool *v);
errr Term_get_size(int *w, int *h);
errr Term_locate(int *x, int *y);
errr Term_what(int x, int y, byte *a, char *c);

// Screens.
errr Term_save(void);
errr Term_load(void);
errr Term_exchange(void);
errr Term_resize(int w, int h);
// The game's answer to a term that changed size, called by Term_resize after
// the front end's own resize_hook, with the resized term active.
extern void (*Term_resized_hook)(void);

// Keys.
errr Term_keypress(int k);
errr Term_key_push(int k);
errr Term_inkey(char *ch, bool wait, bool take);
errr Term_flush(void);

// Front end.
errr Term_user(int n);
errr Term_xtra(int n, int v);

// An 80-character printable copy of a screen row (a static buffer).
cptr clean80(int row, const byte *cells, bool is_attr);
