// The windowed front end's own small platform layer over SDL2, SDL2_ttf,
// SDL2_mixer and fontconfig: windows with a drawing surface each, fixed-pitch
// fonts that draw Shift-JIS text, bitmaps, message boxes, one repeating timer
// and the wait for events. Only src/platform/windows uses it.
//
// Drawing goes into each window's own surface, which keeps what was drawn
// (as a window's device context does); ws_present_all shows every window
// that changed. Colours are 0xRRGGBB.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>
#include <unordered_map>

#include "core/h-basic.h"

// ---------------------------------------------------------------------------
// Start and end.

// Starts video and fonts; FALSE with ws_error() set when there is no display.
bool ws_init(void);
void ws_quit(void);
cptr ws_error(void);

// ---------------------------------------------------------------------------
// Text.

// The Unicode character of one Shift-JIS character (one or two bytes), or 0.
u32b ws_sjis_char(const byte *s, int len);
// A Shift-JIS text as UTF-8 (invalid bytes become '?'), and back.
std::string ws_utf8(cptr sjis);
std::string ws_sjis(cptr utf8);

// ---------------------------------------------------------------------------
// Fonts.

struct ws_font {
	TTF_Font *ttf;
	std::string face; // the face asked for
	std::string family; // the face it is (Shift-JIS; empty when fontconfig had none)
	std::string path; // the file it came from
	bool substituted; // the face asked for is not installed: this is the default one
	bool japanese; // it holds every kind of character the game's text has
	int wid, hgt; // the cell of one single-width character
	int ascent;
	// One cached glyph per character, drawn in colour 1 of its palette.
	std::unordered_map<u32b, SDL_Surface *> glyphs;
};

// The face the game's text is drawn in unless another is chosen: the
// system's fixed-pitch face for Japanese (a Shift-JIS name; empty when no
// installed face holds the game's characters).
std::string ws_default_face(void);
// The file of a face (a Shift-JIS name) and the family it is, through
// fontconfig; the default face's when the face is not installed (then
// *substituted is set). Empty when no font can be found at all.
std::string ws_font_file(cptr face, std::string *family, bool *substituted);
// Opens a face whose line is at most hgt pixels high (weight 700 or more is
// bold); none on failure.
ws_font *ws_font_open(cptr face, int wid, int hgt, int weight);
void ws_font_close(ws_font *f);
// The installed faces that hold every kind of character the game's text
// has (UTF-8 names, sorted, at most max).
int ws_font_faces(std::string *out, int max);

// ---------------------------------------------------------------------------
// Windows.

struct ws_window {
	SDL_Window *win;
	SDL_Surface *surf; // the client area: what the window shows below its bar
	int bar; // pixels above the client area kept for the menu bar
	bool dirty;
	bool shown;
	int x, y; // where it was put or last moved to
	void *user;
	// Draws the menu bar into the window's own surface when it is shown.
	void (*draw_bar)(ws_window *w, SDL_Surface *dst);
};

// A window of a client area w x h (plus the bar) at x, y, hidden or shown.
ws_window *ws_window_open(cptr title, int x, int y, int w, int h, int bar, bool resizable, bool shown, void *user);
void ws_window_close(ws_window *w);
// Gives the client area a new size; what was drawn is kept where it fits.
void ws_window_size(ws_window *w, int cw, int ch);
void ws_window_show(ws_window *w, bool shown);
void ws_window_raise(ws_window *w);
void ws_window_move(ws_window *w, int x, int y);
// The window's position on the screen (its client area's top-left corner
// less the bar).
void ws_window_pos(ws_window *w, int *x, int *y);
// Notes where a window was moved to (its moved event).
void ws_window_moved(ws_window *w, int x, int y);
// The window an event belongs to, by SDL's window number.
ws_window *ws_window_find(u32b id);

// Fills a rectangle of the client area.
void ws_fill(ws_window *w, int x, int y, int cw, int ch, u32b rgb);
// Outlines a rectangle of the client area, one pixel thick.
void ws_frame(ws_window *w, int x, int y, int cw, int ch, u32b rgb);
// Draws one character (a Shift-JIS character of one or two bytes) in the
// rectangle, clipped to it: centred when asked, else from its left edge.
void ws_char(ws_window *w, ws_font *f, int x, int y, int cw, int ch, const byte *s, int len, u32b rgb, bool centred);
// Draws a Shift-JIS text left to right onto any surface (a menu, a dialog),
// a cell per single-byte character and two per double-byte one; the width
// drawn in pixels.
int ws_text_on(SDL_Surface *dst, ws_font *f, int x, int y, cptr sjis, u32b rgb);
// Copies a rectangle of a bitmap into the client area, stretched to dw x dh.
void ws_blit(ws_window *w, SDL_Surface *src, int sx, int sy, int sw, int sh, int dx, int dy, int dw, int dh);
// Draws a tile through its mask: where the mask is black the tile shows,
// where it is white what was there stays.
void ws_blit_masked(ws_window *w, SDL_Surface *src, SDL_Surface *mask, int sx, int sy, int sw, int sh, int dx,
    int dy, int dw, int dh);
// Tiles a bitmap over a rectangle, each copy aligned to the client's origin.
void ws_tile_bitmap(ws_window *w, SDL_Surface *bmp, int x, int y, int cw, int ch);

// Shows every window drawn into since the last time.
void ws_present_all(void);

// ---------------------------------------------------------------------------
// Messages, time and events.

// A message box with one button; waits until it is closed. While
// ws_box_hook is set the text goes there instead (tests).
void ws_box(cptr title, cptr text);
extern void (*ws_box_hook)(cptr title, cptr text);

// The one repeating timer: its event (SDL_USEREVENT with code 1) is queued
// every period milliseconds from the event wait; 0 stops it.
void ws_timer(int period_ms);
// Takes the next event: waiting for one when asked (the timer's still come),
// else only when one is pending. FALSE when none came.
bool ws_next_event(SDL_Event *ev, bool wait);
void ws_sleep(int ms);
