// The windowed front end's platform layer over SDL2 (see win-sdl.h).
#include "platform/windows/win-sdl.h"

#include <fontconfig/fontconfig.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/japanese.h"
#include "platform/sjis.h"

// The file of the Japanese face used when fontconfig cannot tell of any.
#define WS_FALLBACK_FILE "/usr/share/fonts/truetype/vlgothic/VL-Gothic-Regular.ttf"

// Characters of every kind the game's text holds (kanji, both kana, the
// full-width forms, punctuation and plain letters): a face that lacks one
// of them cannot draw the game.
static const u32b ws_japanese_test[] = { 0x65E5, 0x672C, 0x8A9E, 0x306E, 0x3042, 0x30A2, 0x30F3, 0x3001, 0x3002,
	0xFF21, 0xFF11, 'A', 'z', '0' };

// The text of the last failure, written by ws_init and ws_window_open. A later success does not
// clear it, so it means something only right after one of them has failed. The pointer ws_error
// gives out holds until the next failure is stored.
static std::string ws_err;
static bool ws_started = FALSE;
// Each open window, in order of opening. ws_window_open adds to it and ws_window_close removes
// from it; ws_present_all walks it and ws_quit empties it from the back.
static std::vector<ws_window *> ws_windows;

// When set, ws_box hands its title and text here, still unconverted, and shows no box.
void (*ws_box_hook)(cptr title, cptr text) = nullptr;

cptr ws_error(void)
{
	return ws_err.c_str();
}

// ---------------------------------------------------------------------------
// Text conversion.

u32b ws_sjis_char(const byte *s, int len)
{
	// A result of 0 means there is nothing to draw: an empty string, a control code, or the first
	// byte of a kanji without its second.
	if (len <= 0) return 0;
	byte b = s[0];
	if (iskanji(b)) return len >= 2 ? sjis_kanji(b, s[1]) : 0;
	if (b >= 0x20 && b < 0x7F) return b;
	// The half-width kana lie in the same order in both codes, so one offset converts them: 0xB1
	// becomes 0xFF61 + 0x10 = 0xFF71.
	if (b >= 0xA1 && b <= 0xDF) return 0xFF61 + (b - 0xA1); // half-width kana
	return 0;
}

std::string ws_utf8(cptr sjis)
{
	return sjis_to_utf8(sjis);
}

std::string ws_sjis(cptr utf8)
{
	return utf8_to_sjis(utf8);
}

// ---------------------------------------------------------------------------
// Start and end.

bool ws_init(void)
{
	if (ws_started) return TRUE;
	SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
	if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) {
		ws_err = SDL_GetError();
		return FALSE;
	}
	// Without a display SDL falls back on windows nobody sees; the game
	// would wait there for ever. Only a driver asked for by name may do that.
	cptr driver = SDL_GetCurrentVideoDriver();
	if (!std::getenv("SDL_VIDEODRIVER") && driver && (!std::strcmp(driver, "offscreen") || !std::strcmp(driver, "dummy"))) {
		ws_err = "no display (DISPLAY or WAYLAND_DISPLAY is not set)";
		SDL_Quit();
		return FALSE;
	}
	if (TTF_Init() != 0) {
		// The message is copied before SDL_Quit, since SDL owns the text behind the pointer.
		ws_err = TTF_GetError();
		SDL_Quit();
		return FALSE;
	}
	// SDL sends typed characters as text events only while text input is on.
	SDL_StartTextInput();
	ws_started = TRUE;
	return TRUE;
}

void ws_quit(void)
{
	if (!ws_started) return;
	while (!ws_windows.empty()) ws_window_close(ws_windows.back());
	// Windows go before the libraries they depend on. Fonts are not listed anywhere in this layer,
	// so whoever opened one must close it before ws_quit shuts SDL_ttf down.
	TTF_Quit();
	SDL_Quit();
	ws_started = FALSE;
}

// ---------------------------------------------------------------------------
// Fonts.

static bool ws_charset_japanese(FcCharSet *cs)
{
	if (!cs) return FALSE;
	for (u32b c : ws_japanese_test)
		if (!FcCharSetHasChar(cs, c)) return FALSE;
	return TRUE;
}

// The file and family fontconfig gives for a face: only a face of the asked
// family (or one it names as its alias) counts, as fontconfig always answers
// with some face.
static std::string ws_match_family(cptr family, std::string *found)
{
	std::string path;
	FcPattern *pat = FcPatternCreate();
	if (!pat) return path;
	FcPatternAddString(pat, FC_FAMILY, (const FcChar8 *)family);
	// Fontconfig expects both substitutions before a match; the first also brings in the aliases
	// of the user's and the system's configuration.
	FcConfigSubstitute(nullptr, pat, FcMatchPattern);
	FcDefaultSubstitute(pat);
	FcResult res;
	FcPattern *m = FcFontMatch(nullptr, pat, &res);
	FcPatternDestroy(pat);
	if (!m) return path;
	FcChar8 *file = nullptr, *fam = nullptr;
	bool same = FALSE;
	// A face can carry several family names, for example one for each language, so each is
	// compared, ignoring the case of plain letters.
	for (int i = 0; FcPatternGetString(m, FC_FAMILY, i, &fam) == FcResultMatch; i++)
		if (!strcasecmp((cptr)fam, family)) same = TRUE;
	if (same && FcPatternGetString(m, FC_FILE, 0, &file) == FcResultMatch) {
		// The strings belong to the matched pattern and are copied before it is destroyed. The
		// name handed back is the face's first family name, which may differ from the one asked
		// for.
		path = (cptr)file;
		if (found && FcPatternGetString(m, FC_FAMILY, 0, &fam) == FcResultMatch) *found = (cptr)fam;
	}
	FcPatternDestroy(m);
	return path;
}

std::string ws_default_face(void)
{
	// The search is slow and its answer is kept for the whole run. An empty answer is not kept, so
	// a failed search is tried again at the next call. The name is in Shift-JIS.
	static std::string face;
	if (!face.empty()) return face;
	// The first of the system's fixed-pitch faces for Japanese, in its own
	// order of preference, that holds the game's characters; else the first
	// installed face that does.
	FcPattern *pat = FcNameParse((const FcChar8 *)"monospace:lang=ja");
	if (pat) {
		FcConfigSubstitute(nullptr, pat, FcMatchPattern);
		FcDefaultSubstitute(pat);
		FcResult res;
		// The set comes sorted with the best match first, so the first face that passes the checks
		// below is the preferred one.
		FcFontSet *set = FcFontSort(nullptr, pat, FcFalse, nullptr, &res);
		for (int i = 0; set && i < set->nfont && face.empty(); i++) {
			FcChar8 *fam = nullptr;
			FcCharSet *cs = nullptr;
			if (FcPatternGetCharSet(set->fonts[i], FC_CHARSET, 0, &cs) != FcResultMatch || !ws_charset_japanese(cs))
				continue;
			if (FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &fam) == FcResultMatch && fam[0] != '@')
				face = ws_sjis((cptr)fam);
		}
		if (set) FcFontSetDestroy(set);
		FcPatternDestroy(pat);
	}
	if (face.empty()) {
		// One slot is enough: ws_font_faces fills it with the first suitable name in sorted order.
		std::string faces[1];
		if (ws_font_faces(faces, 1)) face = ws_sjis(faces[0].c_str());
	}
	return face;
}

std::string ws_font_file(cptr face, std::string *family, bool *substituted)
{
	// Three sources are tried in turn: the face asked for, the default face, then the fallback
	// file. An empty path comes back only when all three fail.
	std::string utf8 = face ? ws_utf8(face) : std::string();
	std::string path, found;
	if (!utf8.empty()) path = ws_match_family(utf8.c_str(), &found);
	// Asking for no face at all does not count as a substitution; only a name that could not be
	// matched does.
	if (substituted) *substituted = path.empty() && !utf8.empty();
	if (path.empty()) {
		std::string def = ws_utf8(ws_default_face().c_str());
		if (!def.empty()) path = ws_match_family(def.c_str(), &found);
	}
	if (path.empty() && access(WS_FALLBACK_FILE, R_OK) == 0) {
		path = WS_FALLBACK_FILE;
		// The fallback file is used by its path alone, so no family name is reported for it.
		found.clear();
	}
	if (family) *family = ws_sjis(found.c_str());
	return path;
}

ws_font *ws_font_open(cptr face, int wid, int hgt, int weight)
{
	std::string family;
	bool substituted = FALSE;
	std::string path = ws_font_file(face, &family, &substituted);
	if (path.empty()) return nullptr;
	// A height of zero or less means the default of 15.
	if (hgt <= 0) hgt = 15;
	hgt = MIN(hgt, 200);
	TTF_Font *ttf = nullptr;
	// The largest size whose line fits the height asked for.
	for (int pt = hgt; pt >= 4; pt--) {
		// Each try closes the size before it, so one font at most is open. If even size 4 is too
		// tall it is used all the same, and ws_glyph_on clips it to the cell. A height of 1 to 3
		// never enters the loop and yields no font.
		if (ttf) TTF_CloseFont(ttf);
		ttf = TTF_OpenFont(path.c_str(), pt);
		if (!ttf) return nullptr;
		if (TTF_FontHeight(ttf) <= hgt) break;
	}
	if (!ttf) return nullptr;
	// 700 is the weight of bold on the Windows scale.
	if (weight >= 700) TTF_SetFontStyle(ttf, TTF_STYLE_BOLD);
	TTF_SetFontHinting(ttf, TTF_HINTING_MONO);
	ws_font *f = new ws_font;
	f->ttf = ttf;
	f->face = face ? face : "";
	f->family = family;
	f->substituted = substituted;
	f->path = path;
	// The opened file itself is tested here, not fontconfig's account of it. A face that fails is
	// still returned, and the caller decides by this flag.
	f->japanese = TRUE;
	for (u32b c : ws_japanese_test)
		if (!TTF_GlyphIsProvided32(ttf, c)) f->japanese = FALSE;
	int adv = 0;
	// The cell is as wide as the advance of the digit 0 unless the caller gave a width; half the
	// height stands in when the font gives no usable advance.
	if (TTF_GlyphMetrics32(ttf, '0', nullptr, nullptr, nullptr, nullptr, &adv) != 0 || adv <= 0) adv = hgt / 2;
	f->wid = wid > 0 ? wid : adv;
	f->hgt = hgt;
	f->ascent = TTF_FontAscent(ttf);
	return f;
}

void ws_font_close(ws_font *f)
{
	if (!f) return;
	// The glyph surfaces belong to the font. Characters the face lacks are stored as null entries.
	for (auto &g : f->glyphs)
		if (g.second) SDL_FreeSurface(g.second);
	TTF_CloseFont(f->ttf);
	delete f;
}

int ws_font_faces(std::string *out, int max)
{
	// The names are collected and returned in UTF-8, unlike the Shift-JIS names that ws_font_open
	// takes.
	std::vector<std::string> names;
	FcPattern *pat = FcNameParse((const FcChar8 *)":lang=ja");
	FcObjectSet *os = FcObjectSetBuild(FC_FAMILY, FC_CHARSET, nullptr);
	FcFontSet *set = (pat && os) ? FcFontList(nullptr, pat, os) : nullptr;
	for (int i = 0; set && i < set->nfont; i++) {
		FcChar8 *fam = nullptr;
		FcCharSet *cs = nullptr;
		if (FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &fam) != FcResultMatch) continue;
		// Faces for vertical writing are named with a leading '@'.
		if (fam[0] == '@') continue;
		if (FcPatternGetCharSet(set->fonts[i], FC_CHARSET, 0, &cs) != FcResultMatch || !ws_charset_japanese(cs))
			continue;
		names.push_back((cptr)fam);
	}
	if (set) FcFontSetDestroy(set);
	if (os) FcObjectSetDestroy(os);
	if (pat) FcPatternDestroy(pat);
	// A family is listed once for each of its styles. Sorting brings the repeats together, which
	// std::unique needs to drop them.
	std::sort(names.begin(), names.end());
	names.erase(std::unique(names.begin(), names.end()), names.end());
	int n = 0;
	for (const std::string &s : names) {
		if (n >= max) break;
		out[n++] = s;
	}
	return n;
}

static SDL_Surface *ws_glyph(ws_font *f, u32b ch)
{
	auto it = f->glyphs.find(ch);
	if (it != f->glyphs.end()) return it->second;
	// The colour does not matter, as ws_glyph_on sets the palette anew at each draw.
	SDL_Color white = { 255, 255, 255, 255 };
	SDL_Surface *s = TTF_GlyphIsProvided32(f->ttf, ch) ? TTF_RenderGlyph32_Solid(f->ttf, ch, white) : nullptr;
	// A null is stored too, so a missing character is looked up in the face only once. The surface
	// stays the font's and must not be freed by the caller.
	f->glyphs[ch] = s;
	return s;
}

// ---------------------------------------------------------------------------
// Windows.

static SDL_Surface *ws_new_surface(int w, int h)
{
	// Every window's picture has this one format, which lets the drawing code use 0xRRGGBB values
	// as pixels directly and read them as u32b.
	SDL_Surface *s = SDL_CreateRGBSurfaceWithFormat(0, MAX(w, 1), MAX(h, 1), 32, SDL_PIXELFORMAT_XRGB8888);
	if (s) SDL_FillRect(s, nullptr, 0);
	return s;
}

ws_window *ws_window_open(cptr title, int x, int y, int w, int h, int bar, bool resizable, bool shown, void *user)
{
	// The window starts hidden, so that its record is complete and listed before it can appear.
	Uint32 flags = SDL_WINDOW_HIDDEN;
	if (resizable) flags |= SDL_WINDOW_RESIZABLE;
	std::string t = ws_utf8(title);
	// w and h are the client area alone; the menu bar's height is added on top of them.
	SDL_Window *sw = SDL_CreateWindow(t.c_str(), x, y, MAX(w, 1), MAX(h + bar, 1), flags);
	if (!sw) {
		ws_err = SDL_GetError();
		return nullptr;
	}
	ws_window *win = new ws_window;
	win->win = sw;
	win->surf = ws_new_surface(w, h);
	win->bar = bar;
	win->dirty = TRUE;
	win->shown = FALSE;
	win->x = x;
	win->y = y;
	win->user = user;
	win->draw_bar = nullptr;
	// ws_window_find reads the record back under this same key.
	SDL_SetWindowData(sw, "ws", win);
	ws_windows.push_back(win);
	if (shown) ws_window_show(win, TRUE);
	return win;
}

void ws_window_close(ws_window *w)
{
	if (!w) return;
	// The record leaves the list first, so ws_present_all can't meet a freed window and the loop
	// in ws_quit comes to an end.
	ws_windows.erase(std::remove(ws_windows.begin(), ws_windows.end(), w), ws_windows.end());
	if (w->surf) SDL_FreeSurface(w->surf);
	SDL_DestroyWindow(w->win);
	delete w;
}

void ws_window_size(ws_window *w, int cw, int ch)
{
	cw = MAX(cw, 1);
	ch = MAX(ch, 1);
	if (!w->surf || w->surf->w != cw || w->surf->h != ch) {
		// The old picture is carried over to the top left corner and new room is black. If no
		// surface can be made, the old one stays and the window is unchanged.
		SDL_Surface *n = ws_new_surface(cw, ch);
		if (!n) return;
		if (w->surf) {
			SDL_BlitSurface(w->surf, nullptr, n, nullptr);
			SDL_FreeSurface(w->surf);
		}
		w->surf = n;
	}
	// For a client area of 640x480 under a bar of 20, a window from 640x500 up to 704x564 keeps
	// its size; one outside that range is set to 640x500.
	int ww, wh;
	SDL_GetWindowSize(w->win, &ww, &wh);
	// A size the player dragged to is kept; the cells fill what fits.
	if (ww < cw || wh < ch + w->bar || ww > cw + 64 || wh > ch + w->bar + 64) SDL_SetWindowSize(w->win, cw, ch + w->bar);
	w->dirty = TRUE;
}

void ws_window_show(ws_window *w, bool shown)
{
	if (shown) {
		SDL_ShowWindow(w->win);
		// Drawing done while the window was hidden has not reached the screen, as ws_present_all
		// passes over hidden windows.
		w->dirty = TRUE;
	} else {
		SDL_HideWindow(w->win);
	}
	w->shown = shown;
}

void ws_window_raise(ws_window *w)
{
	if (w->shown) SDL_RaiseWindow(w->win);
}

void ws_window_move(ws_window *w, int x, int y)
{
	SDL_SetWindowPosition(w->win, x, y);
	// The new position is recorded at once, without waiting for SDL to report it.
	ws_window_moved(w, x, y);
}

void ws_window_moved(ws_window *w, int x, int y)
{
	w->x = x;
	w->y = y;
}

// SDL learns of a move only from the server's later answer, which may come
// after older news of the window; the position is kept here instead.
void ws_window_pos(ws_window *w, int *x, int *y)
{
	*x = w->x;
	*y = w->y;
}

ws_window *ws_window_find(u32b id)
{
	// The result is null for an id that no longer has a window, as with an event still queued when
	// its window closed.
	SDL_Window *sw = SDL_GetWindowFromID(id);
	return sw ? (ws_window *)SDL_GetWindowData(sw, "ws") : nullptr;
}

// ---------------------------------------------------------------------------
// Drawing.

void ws_fill(ws_window *w, int x, int y, int cw, int ch, u32b rgb)
{
	SDL_Rect r = { x, y, cw, ch };
	SDL_FillRect(w->surf, &r, rgb);
	w->dirty = TRUE;
}

void ws_frame(ws_window *w, int x, int y, int cw, int ch, u32b rgb)
{
	// The frame is one pixel thick and lies inside the rectangle: with x 10 and cw 5 its sides are
	// columns 10 and 14.
	ws_fill(w, x, y, cw, 1, rgb);
	ws_fill(w, x, y + ch - 1, cw, 1, rgb);
	ws_fill(w, x, y, 1, ch, rgb);
	ws_fill(w, x + cw - 1, y, 1, ch, rgb);
}

static void ws_glyph_on(SDL_Surface *dst, ws_font *f, SDL_Rect cell, u32b c, u32b rgb, bool centred)
{
	SDL_Surface *g = ws_glyph(f, c);
	if (!g || !g->format->palette) return;
	SDL_Color col = { (Uint8)(rgb >> 16), (Uint8)(rgb >> 8), (Uint8)rgb, 255 };
	// Solid glyphs have two palette entries, 0 for the transparent ground and 1 for the ink.
	// Changing entry 1 lets one cached glyph serve all colours.
	SDL_SetPaletteColors(g->format->palette, &col, 1, 1);
	SDL_Rect d = { cell.x, cell.y, g->w, g->h };
	if (centred) {
		// A glyph of 9 pixels in a cell of 16 starts 3 pixels in. One of 12 in a cell of 8 starts
		// at -2 and loses 2 pixels on each side to the clip.
		d.x = cell.x + (cell.w - g->w) / 2;
		d.y = cell.y + (cell.h - g->h) / 2;
	}
	SDL_Rect old;
	SDL_GetClipRect(dst, &old);
	SDL_SetClipRect(dst, &cell);
	SDL_BlitSurface(g, nullptr, dst, &d);
	SDL_SetClipRect(dst, &old);
}

void ws_char(ws_window *w, ws_font *f, int x, int y, int cw, int ch, const byte *s, int len, u32b rgb, bool centred)
{
	if (!f) return;
	u32b c = ws_sjis_char(s, len);
	// A blank or undrawable character leaves the cell as it was; the caller clears the ground
	// beforehand if it has to.
	if (!c || c == ' ') return;
	SDL_Rect cell = { x, y, cw, ch };
	ws_glyph_on(w->surf, f, cell, c, rgb, centred);
	w->dirty = TRUE;
}

int ws_text_on(SDL_Surface *dst, ws_font *f, int x, int y, cptr sjis, u32b rgb)
{
	if (!f || !sjis) return 0;
	// The result is the width covered in pixels, blanks included. This draws on a bare surface, so
	// no window is marked dirty.
	int x0 = x;
	const byte *s = (const byte *)sjis;
	for (size_t i = 0; s[i];) {
		// A kanji's first byte right before the end counts as a single byte, so the index never
		// steps over the terminator. It takes one cell and draws nothing.
		int len = (iskanji(s[i]) && s[i + 1]) ? 2 : 1;
		SDL_Rect cell = { x, y, f->wid * len, f->hgt };
		u32b c = ws_sjis_char(s + i, len);
		if (c && c != ' ') ws_glyph_on(dst, f, cell, c, rgb, TRUE);
		x += cell.w;
		i += len;
	}
	return x - x0;
}

void ws_blit(ws_window *w, SDL_Surface *src, int sx, int sy, int sw, int sh, int dx, int dy, int dw, int dh)
{
	if (!src) return;
	SDL_Rect s = { sx, sy, sw, sh };
	SDL_Rect d = { dx, dy, dw, dh };
	if (sw == dw && sh == dh) SDL_BlitSurface(src, &s, w->surf, &d);
	else SDL_BlitScaled(src, &s, w->surf, &d);
	w->dirty = TRUE;
}

static u32b ws_pixel(SDL_Surface *s, int x, int y)
{
	// Points outside the sheet read as 0. For both mask and tile this makes the target pixel
	// black.
	if (x < 0 || y < 0 || x >= s->w || y >= s->h) return 0;
	return ((const u32b *)((const byte *)s->pixels + (size_t)y * s->pitch))[x] & 0xFFFFFF;
}

void ws_blit_masked(ws_window *w, SDL_Surface *src, SDL_Surface *mask, int sx, int sy, int sw, int sh, int dx,
    int dy, int dw, int dh)
{
	if (!src || !mask || dw <= 0 || dh <= 0) return;
	SDL_Surface *d = w->surf;
	if (SDL_MUSTLOCK(d)) SDL_LockSurface(d);
	for (int j = 0; j < dh; j++) {
		int y = dy + j;
		if (y < 0 || y >= d->h) continue;
		u32b *row = (u32b *)((byte *)d->pixels + (size_t)y * d->pitch);
		// The nearest source row is taken: stretching 8 rows to 16 uses row 0 for j 0 and 1, and
		// row 7 for j 14 and 15. Columns work alike.
		int ty = sy + j * sh / dh;
		for (int i = 0; i < dw; i++) {
			int x = dx + i;
			if (x < 0 || x >= d->w) continue;
			int tx = sx + i * sw / dw;
			// A white mask pixel keeps the ground and a black one clears it, then the tile is
			// added by OR. The tile therefore has to be black wherever its mask is white, or its
			// colour mixes with the ground.
			row[x] = (row[x] & ws_pixel(mask, tx, ty)) | ws_pixel(src, tx, ty);
		}
	}
	if (SDL_MUSTLOCK(d)) SDL_UnlockSurface(d);
	w->dirty = TRUE;
}

void ws_tile_bitmap(ws_window *w, SDL_Surface *bmp, int x, int y, int cw, int ch)
{
	if (!bmp || bmp->w <= 0 || bmp->h <= 0) return;
	SDL_Rect clip = { x, y, cw, ch };
	SDL_SetClipRect(w->surf, &clip);
	// The tiles are laid from the window's origin, not from the rectangle, so a part redrawn alone
	// still joins its surroundings. With x 100 and a bitmap 64 wide the first column starts at 64,
	// and the clip cuts off what lies left of 100.
	for (int ty = y - y % bmp->h; ty < y + ch; ty += bmp->h) {
		for (int tx = x - x % bmp->w; tx < x + cw; tx += bmp->w) {
			SDL_Rect d = { tx, ty, bmp->w, bmp->h };
			SDL_BlitSurface(bmp, nullptr, w->surf, &d);
		}
	}
	SDL_SetClipRect(w->surf, nullptr);
	w->dirty = TRUE;
}

void ws_present_all(void)
{
	for (ws_window *w : ws_windows) {
		if (!w->dirty || !w->shown) continue;
		// The surface is fetched anew each time, as SDL invalidates it when the window changes
		// size. On failure the window stays dirty and is tried again at the next call.
		SDL_Surface *ws = SDL_GetWindowSurface(w->win);
		if (!ws) continue;
		// This blackens the margin of a window larger than its cells. It also wipes the bar, which
		// is why the bar is drawn again after it.
		SDL_FillRect(ws, nullptr, 0);
		SDL_Rect d = { 0, w->bar, w->surf->w, w->surf->h };
		SDL_BlitSurface(w->surf, nullptr, ws, &d);
		if (w->bar && w->draw_bar) w->draw_bar(w, ws);
		SDL_UpdateWindowSurface(w->win);
		w->dirty = FALSE;
	}
}

// ---------------------------------------------------------------------------
// Messages, time and events.

void ws_box(cptr title, cptr text)
{
	if (ws_box_hook) {
		ws_box_hook(title, text);
		return;
	}
	std::string t = ws_utf8(title), m = ws_utf8(text);
	// When no box can be shown, the message goes to the standard error output instead.
	if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, t.c_str(), m.c_str(), nullptr) != 0)
		std::fprintf(stderr, "%s: %s\n", t.c_str(), m.c_str());
}

// A period of 0 means the timer is off.
static int ws_timer_period = 0;
static Uint32 ws_timer_due = 0;

void ws_timer(int period_ms)
{
	ws_timer_period = MAX(period_ms, 0);
	ws_timer_due = SDL_GetTicks() + (Uint32)ws_timer_period;
}

// The timer's event when it is due.
static bool ws_timer_event(SDL_Event *ev)
{
	if (!ws_timer_period) return FALSE;
	Uint32 now = SDL_GetTicks();
	// The signed difference stays right when the 32-bit tick count wraps: now 0xFFFFFFF0 against
	// due 0x10 gives -32, which is not yet due.
	if ((Sint32)(now - ws_timer_due) < 0) return FALSE;
	// Counting from now rather than from the missed moment means a long delay yields one event,
	// not a burst of them.
	ws_timer_due = now + (Uint32)ws_timer_period;
	SDL_zero(*ev);
	ev->type = SDL_USEREVENT;
	ev->user.code = 1;
	return TRUE;
}

bool ws_next_event(SDL_Event *ev, bool wait)
{
	// Finished drawing is put on the screen before the program may block, so callers need not
	// present it themselves.
	ws_present_all();
	if (ws_timer_event(ev)) return TRUE;
	if (!wait) return SDL_PollEvent(ev) != 0;
	while (TRUE) {
		// Without a timer nothing but an event can end the wait, so it may block without limit.
		if (!ws_timer_period) return SDL_WaitEvent(ev) != 0;
		Sint32 left = (Sint32)(ws_timer_due - SDL_GetTicks());
		// The time left can already be zero or negative here, and a negative timeout must not
		// reach SDL. If an event arrives first it is returned, and a due timer is served at the
		// next call.
		if (SDL_WaitEventTimeout(ev, MAX(left, 1))) return TRUE;
		if (ws_timer_event(ev)) return TRUE;
	}
}

void ws_sleep(int ms)
{
	// Drawing is shown before the pause, so each step of an animation is seen. Events are not
	// handled here and stay queued.
	ws_present_all();
	if (ms > 0) SDL_Delay((Uint32)ms);
}
