// The terminal package: cells in three layers, the key queue and refresh by
// difference through the front end's hooks.
#include "core/z-term.h"

#include <cstring>

#include "core/japanese.h"
#include "core/z-virt.h"

// Keeps each window's cells in memory and sends the front end only what differs from what it
// already shows. Drawing calls write into the current window's screen image and widen its dirty
// ranges; nothing appears until Term_fresh compares those ranges with the shown image, calls the
// drawing hooks and brings shown up to date. Keys come the other way: the front end queues them in
// a ring, usually while Term_inkey asks it for events. The drawing and key calls act on the global
// Term, so a window must first pass through term_init and then Term_activate.
term *Term = nullptr;
// Entry 0 is the only window whose output goes into a recording, see term_recording.
term *durnvel_term[DURNVEL_TERM_MAX];
// Indexed by the low four bits of an attribute, so colour 4 is written as r; clean80 relies on
// there being sixteen letters before the NUL.
const char conv_color[17] = "dwsorgbuDWvyRGBU";
cptr const color_names[16] = { "黒", "白", "灰色", "橙色", "赤", "緑", "青", "琥珀色", "暗い灰色", "明るい灰色", "紫",
	"黄", "明るい赤", "明るい緑", "明るい青", "明るい琥珀色" };

int do_movies = 0;
FILE *movfile = nullptr;
// True once a pause has been recorded with no row written since; it stops Term_inkey from
// recording a second pause for the same picture.
bool last_paused = FALSE;

// Asked by clean80 only for rows 1..22 and columns 13..78. Returning true replaces the recorded
// cell, so the hook must then have set both outputs.
bool (*clean80_map_hook)(int row, int col, byte *ap, char *cp) = nullptr;

// ---------------------------------------------------------------------------
// Memory: cleared blocks; running out ends the program through ralloc.

static void term_free(void *p, size_t size)
{
	// Null is let through so that a second term_nuke, which finds its pointers already cleared,
	// does no harm.
	if (p) rnfree(p, size);
}

// ---------------------------------------------------------------------------
// Double-byte cells.

// The first cell of a pair: a lead byte marked as such, not a tile.
static inline bool cell_first_half(const term_win *s, int x, int y)
{
	byte a = s->a[y][x];
	// The width comes from Term, so s has to be an image of the current window. A tile is ruled
	// out first, since its character byte may look like a lead byte.
	return !(a & TERM_ATTR_PICT) && (a & TERM_ATTR_KANJI1) && iskanji(s->c[y][x]) &&
	    x + 1 < Term->wid;
}

// The second cell of a pair.
static inline bool cell_second_half(const term_win *s, int x, int y)
{
	byte a = s->a[y][x];
	return x > 0 && !(a & TERM_ATTR_PICT) && (a & TERM_ATTR_KANJI2);
}

// Where the refresh starts a pair: a lead byte that is not a tile and not
// itself the trail of the pair before it.
static inline bool cell_starts_pair(const term_win *s, int x, int y, int w)
{
	// Unlike cell_first_half this needs no TERM_ATTR_KANJI1 mark, so a lead byte stored with a
	// plain colour still pairs with the next cell. The TERM_ATTR_KANJI2 test matters because a
	// trail byte can have the value of a lead byte.
	byte a = s->a[y][x];
	return !(a & TERM_ATTR_PICT) && !(a & TERM_ATTR_KANJI2) && iskanji(s->c[y][x]) &&
	    x + 1 < w;
}

// ---------------------------------------------------------------------------
// Screen images.

static void term_win_alloc_grid(byte ***rows, byte **block, int w, int h)
{
	*block = (byte *)ralloc_zero((size_t)w * h);
	*rows = (byte **)ralloc_zero(sizeof(byte *) * h);
	// The rows are slices of one block: at width 80, row 2 starts at offset 160. Cells of a row
	// are therefore contiguous, which lets the hooks take a pointer and a count.
	for (int y = 0; y < h; y++) (*rows)[y] = *block + (size_t)w * y;
}

static void term_win_alloc_grid(char ***rows, char **block, int w, int h)
{
	*block = (char *)ralloc_zero((size_t)w * h);
	*rows = (char **)ralloc_zero(sizeof(char *) * h);
	for (int y = 0; y < h; y++) (*rows)[y] = *block + (size_t)w * y;
}

// A new image: every byte of every layer zero, cursor fields zero.
static term_win *term_win_make(int w, int h)
{
	term_win *s = (term_win *)ralloc_zero(sizeof(term_win));
	term_win_alloc_grid(&s->a, &s->va, w, h);
	term_win_alloc_grid(&s->c, &s->vc, w, h);
	term_win_alloc_grid(&s->ta, &s->vta, w, h);
	term_win_alloc_grid(&s->tc, &s->vtc, w, h);
	term_win_alloc_grid(&s->oa, &s->voa, w, h);
	term_win_alloc_grid(&s->oc, &s->voc, w, h);
	return s;
}

static void term_win_free(term_win *s, int w, int h)
{
	if (!s) return;
	// Blocks are given back with their sizes, so w and h must be those the image was made with,
	// not the window's new ones.
	size_t cells = (size_t)w * h, rows = sizeof(void *) * h;
	term_free(s->va, cells);
	term_free(s->a, rows);
	term_free(s->vc, cells);
	term_free(s->c, rows);
	term_free(s->vta, cells);
	term_free(s->ta, rows);
	term_free(s->vtc, cells);
	term_free(s->tc, rows);
	term_free(s->voa, cells);
	term_free(s->oa, rows);
	term_free(s->voc, cells);
	term_free(s->oc, rows);
	term_free(s, sizeof(term_win));
}

// Copies the top-left w x h cells of every layer, and the cursor.
static void term_win_copy(term_win *s, const term_win *f, int w, int h)
{
	// Goes row by row because the two images may have different widths during a resize; both must
	// hold at least w x h cells.
	for (int y = 0; y < h; y++) {
		std::memcpy(s->a[y], f->a[y], w);
		std::memcpy(s->c[y], f->c[y], w);
		std::memcpy(s->ta[y], f->ta[y], w);
		std::memcpy(s->tc[y], f->tc[y], w);
		std::memcpy(s->oa[y], f->oa[y], w);
		std::memcpy(s->oc[y], f->oc[y], w);
	}
	s->cursor_useless = f->cursor_useless;
	s->cursor_visible = f->cursor_visible;
	s->cursor_x = f->cursor_x;
	s->cursor_y = f->cursor_y;
}

// A blank image: the top layer holds (a, c), the lower layers zero, as an
// erased cell does.
static void term_win_blank(term_win *s, int w, int h, byte a, char c)
{
	// The cursor fields are left alone; callers that want it reset do so themselves.
	for (int y = 0; y < h; y++) {
		std::memset(s->a[y], a, w);
		std::memset(s->c[y], c, w);
		std::memset(s->ta[y], 0, w);
		std::memset(s->tc[y], 0, w);
		std::memset(s->oa[y], 0, w);
		std::memset(s->oc[y], 0, w);
	}
}

// ---------------------------------------------------------------------------
// Dirty ranges.

static void term_mark(int x, int y)
{
	// Widening works from the inverted empty range that term_clean_all leaves. With 80 x 24 clean
	// cells, marking (5, 3) turns rows 24..0 into 3..3 and columns 80..0 into 5..5.
	if (y < Term->dirty_top) Term->dirty_top = (byte)y;
	if (y > Term->dirty_bottom) Term->dirty_bottom = (byte)y;
	if (x < Term->dirty_left[y]) Term->dirty_left[y] = (byte)x;
	if (x > Term->dirty_right[y]) Term->dirty_right[y] = (byte)x;
}

// Takes the window as an argument because term_init marks one that is not yet current.
static void term_mark_all(term *t)
{
	for (int y = 0; y < t->hgt; y++) {
		t->dirty_left[y] = 0;
		t->dirty_right[y] = (byte)(t->wid - 1);
	}
	t->dirty_top = 0;
	t->dirty_bottom = (byte)(t->hgt - 1);
}

static void term_clean_all(term *t)
{
	for (int y = 0; y < t->hgt; y++) {
		// Left beyond right means nothing to draw in the row, and top beyond bottom means nothing
		// in the window; Term_fresh tests for both.
		t->dirty_left[y] = t->wid;
		t->dirty_right[y] = 0;
	}
	t->dirty_top = t->hgt;
	t->dirty_bottom = 0;
}

// ---------------------------------------------------------------------------
// Queueing.

// Writes one cell of all three layers unless it is already exactly so.
static void term_put_cell(int x, int y, byte a, char c, byte ta, char tc, byte oa, char oc)
{
	term_win *s = Term->screen;
	// The comparison is with the pending image, not with shown. A cell changed and then changed
	// back stays marked, but the refresh finds it equal to shown and draws nothing. Coordinates
	// are not checked here.
	if (s->a[y][x] == a && s->c[y][x] == c && s->ta[y][x] == ta && s->tc[y][x] == tc &&
	    s->oa[y][x] == oa && s->oc[y][x] == oc)
		return;
	s->a[y][x] = a;
	s->c[y][x] = c;
	s->ta[y][x] = ta;
	s->tc[y][x] = tc;
	s->oa[y][x] = oa;
	s->oc[y][x] = oc;
	term_mark(x, y);
}

// A cell left as half of a pair becomes a blank of its colour.
static void term_blank_half(int x, int y)
{
	// Masking keeps the colour and drops the pair marks, otherwise the blank would still count as
	// half of a character.
	term_put_cell(x, y, (byte)(Term->screen->a[y][x] & 0x0F), ' ', 0, 0, 0, 0);
}

// After cells x1..x2 of row y were written, no pair may be left cut in two
// at either edge: a first half whose second half was overwritten, or a
// second half whose first half was, becomes a blank.
static void term_fix_edges(int x1, int x2, int y)
{
	// For example, writing a letter at column 5 over the pair in columns 4 and 5 leaves a first
	// half at 4 without its partner, so 4 becomes a blank.
	term_win *s = Term->screen;
	if (x1 > 0 && cell_first_half(s, x1 - 1, y) && !cell_second_half(s, x1, y))
		term_blank_half(x1 - 1, y);
	if (x2 + 1 < Term->wid && cell_second_half(s, x2 + 1, y) && !cell_first_half(s, x2, y))
		term_blank_half(x2 + 1, y);
}

// Whether a single written cell claims to be half of a pair itself; the
// caller then writes the other half, and the edges are left alone.
static inline bool attr_is_half(byte a)
{
	return !(a & TERM_ATTR_PICT) && (a & (TERM_ATTR_KANJI1 | TERM_ATTR_KANJI2));
}

void Term_queue_char(int x, int y, byte a, char c, byte ta, char tc, byte oa, char oc)
{
	if (!Term || x < 0 || y < 0 || x >= Term->wid || y >= Term->hgt) return;
	term_put_cell(x, y, a, c, ta, tc, oa, oc);
	if (!attr_is_half(a)) term_fix_edges(x, x, y);
}

void Term_queue_line(int x, int y, int n, const byte *a, const char *c,
    const byte *ta, const char *tc, const byte *oa, const char *oc)
{
	if (!Term || x < 0 || y < 0 || x >= Term->wid || y >= Term->hgt || n <= 0) return;
	// Cells beyond the right edge are dropped: at width 80, five cells from column 78 become two.
	if (n > Term->wid - x) n = Term->wid - x;
	for (int i = 0; i < n; i++)
		term_put_cell(x + i, y, a[i], c[i], ta[i], tc[i], oa[i], oc[i]);
	// The edges are checked once, after the whole run, because halfway through it a pair would
	// look cut. Pairs inside the run are taken as given.
	term_fix_edges(x, x + n - 1, y);
}

void Term_queue_chars(int x, int y, int n, byte a, cptr s)
{
	// The count rules here: a NUL among single bytes does not end the loop, so n must not exceed
	// the length of the text. Term_addstr measures it first.
	if (!Term || x < 0 || y < 0 || x >= Term->wid || y >= Term->hgt || n <= 0 || !s) return;
	int w = Term->wid;
	int x0 = x;

	for (int i = 0; i < n && x < w;) {
		char ch = s[i];
		// With a tile attribute each byte is a cell of its own, even one that looks like a lead
		// byte.
		if (!(a & TERM_ATTR_PICT) && iskanji(ch)) {
			// The pair must be whole, in the text and on the row.
			if (i + 1 >= n || !s[i + 1] || x + 1 >= w) break;
			term_put_cell(x, y, (byte)(a | TERM_ATTR_KANJI1), ch, 0, 0, 0, 0);
			term_put_cell(x + 1, y, (byte)(a | TERM_ATTR_KANJI2), s[i + 1], 0, 0, 0, 0);
			x += 2;
			i += 2;
		} else {
			term_put_cell(x, y, a, ch, 0, 0, 0, 0);
			x++;
			i++;
		}
	}
	// When not even the first character fitted, nothing was written and there are no edges to
	// mend.
	if (x > x0) term_fix_edges(x0, x - 1, y);
}

// ---------------------------------------------------------------------------
// Refresh.

static errr default_curs(int, int) { return -1; }
// These refuse everything. Term_fresh installs them in place of missing hooks so that the drawing
// code can call without testing for null.
static errr default_wipe(int, int, int) { return -1; }
static errr default_text(int, int, int, byte, cptr) { return -1; }
static errr default_pict(int, int, int, const byte *, const char *, const byte *,
    const char *, const byte *, const char *)
{
	return -1;
}

static bool term_recording(void)
{
	return do_movies == 1 && movfile && Term == durnvel_term[0];
}

cptr clean80(int row, const byte *cells, bool is_attr)
{
	// One static buffer serves every call, so the result must be used before the next one;
	// Term_fresh prints the attribute line before asking for the character line.
	static char buf[81];
	int w = Term ? Term->wid : 80;
	for (int x = 0; x < 80; x++) {
		byte v = x < w ? cells[x] : (is_attr ? (byte)TERM_WHITE : (byte)' ');
		if (clean80_map_hook && x >= 13 && x <= 78 && row >= 1 && row <= 22) {
			byte ma;
			char mc;
			if (clean80_map_hook(row, x, &ma, &mc)) v = is_attr ? ma : (byte)mc;
		}
		// Attributes lose their flag bits and become colour letters. A zero character becomes a
		// space, since a NUL would end the recorded line early.
		if (is_attr) buf[x] = conv_color[v & 0x0F];
		else buf[x] = v ? (char)v : ' ';
	}
	buf[80] = '\0';
	return buf;
}

// Draws a run of n cells of one colour from x in text mode.
static void term_text_run(int x, int y, int n, byte colour)
{
	// Colour 0 is invisible on a dark background, so such a run is wiped rather than drawn unless
	// text_blank asks for text. The text passed on is a slice of the row with no NUL at its end;
	// the hook must go by n.
	if (colour == 0 && !Term->text_blank) Term->wipe_hook(x, y, n);
	else Term->text_hook(x, y, n, colour, Term->screen->c[y] + x);
}

static void term_pict_run(int x, int y, int n)
{
	term_win *s = Term->screen;
	Term->pict_hook(x, y, n, s->a[y] + x, s->c[y] + x, s->ta[y] + x, s->tc[y] + x,
	    s->oa[y] + x, s->oc[y] + x);
}

static inline bool cell_same_top(const term_win *s, const term_win *o, int x, int y)
{
	return s->a[y][x] == o->a[y][x] && s->c[y][x] == o->c[y][x];
}

static inline bool cell_same_all(const term_win *s, const term_win *o, int x, int y)
{
	return cell_same_top(s, o, x, y) && s->ta[y][x] == o->ta[y][x] &&
	    s->tc[y][x] == o->tc[y][x] && s->oa[y][x] == o->oa[y][x] &&
	    s->oc[y][x] == o->oc[y][x];
}

static inline void cell_copy(term_win *o, const term_win *s, int x, int y)
{
	o->a[y][x] = s->a[y][x];
	o->c[y][x] = s->c[y][x];
	o->ta[y][x] = s->ta[y][x];
	o->tc[y][x] = s->tc[y][x];
	o->oa[y][x] = s->oa[y][x];
	o->oc[y][x] = s->oc[y][x];
}

// Refreshes cells x1..x2 of row y. mode 0 text, 1 mixed, 2 picture.
static void term_fresh_row(int y, int x1, int x2, int mode)
{
	term_win *s = Term->screen;
	term_win *o = Term->shown;
	int w = Term->wid;

	// Never start in the middle of a pair.
	if (x1 > 0 && cell_second_half(s, x1, y) && cell_starts_pair(s, x1 - 1, y, w)) x1--;

	// The run not yet sent: it starts at fx, has n cells and colour fa, and n is 0 when there is
	// none. Gathering neighbours keeps the number of hook calls low.
	int fx = 0, n = 0;
	byte fa = 0;

	for (int x = x1; x <= x2; x++) {
		bool pair = cell_starts_pair(s, x, y, w);
		int cells = pair ? 2 : 1;
		bool same;
		// Plain text mode draws only the top layer, so a difference in the lower ones alone causes
		// no drawing. A pair counts as unchanged only if both halves are.
		if (mode == 0) {
			same = cell_same_top(s, o, x, y) && (!pair || cell_same_top(s, o, x + 1, y));
		} else {
			same = cell_same_all(s, o, x, y) && (!pair || cell_same_all(s, o, x + 1, y));
		}
		if (same) {
			// An unchanged cell ends the run, because a run has to be contiguous.
			if (n) {
				if (mode == 2) term_pict_run(fx, y, n);
				else term_text_run(fx, y, n, fa);
				n = 0;
			}
			x += cells - 1;
			continue;
		}

		// Every layer is copied into shown, whatever the mode, as these cells are sent below.
		for (int i = 0; i < cells; i++) cell_copy(o, s, x + i, y);

		byte na = s->a[y][x];
		// In mixed mode a tile goes out alone, after the text gathered before it. It is never a
		// pair, so the loop's own step is enough.
		if (mode == 1 && (na & TERM_ATTR_PICT)) {
			if (n) {
				term_text_run(fx, y, n, fa);
				n = 0;
			}
			term_pict_run(x, y, 1);
			continue;
		}

		if (mode == 2) {
			if (!n) fx = x;
			n += cells;
		} else {
			byte colour = (byte)(na & 0x0F);
			// A text call carries a single colour: five changed white cells followed by two red
			// ones make two calls. Picture runs need no such split, since each cell's attribute is
			// passed along.
			if (n && colour != fa) {
				term_text_run(fx, y, n, fa);
				n = 0;
			}
			if (!n) {
				fx = x;
				fa = colour;
			}
			n += cells;
		}
		// Skips the second half, which went with the first. A pair starting at x2 thus reaches one
		// cell beyond the range.
		x += cells - 1;
	}
	if (n) {
		if (mode == 2) term_pict_run(fx, y, n);
		else term_text_run(fx, y, n, fa);
	}
}

// Redraws the cell (and its pair) under the old cursor from `shown`.
static void term_fresh_cursor_cell(int x, int y)
{
	// Uses shown, not screen, since the aim is to restore what the display held before the cursor
	// was painted; changed cells follow by the ordinary comparison.
	term_win *o = Term->shown;
	int n = 1;
	if (cell_second_half(o, x, y) && cell_starts_pair(o, x - 1, y, Term->wid)) x--, n = 2;
	else if (cell_starts_pair(o, x, y, Term->wid)) n = 2;
	byte a = o->a[y][x];
	if (Term->pict_all || (Term->pict_high && (a & TERM_ATTR_PICT))) {
		Term->pict_hook(x, y, n, o->a[y] + x, o->c[y] + x, o->ta[y] + x, o->tc[y] + x,
		    o->oa[y] + x, o->oc[y] + x);
	} else if (a || Term->text_blank) {
		Term->text_hook(x, y, n, (byte)(a & 0x0F), o->c[y] + x);
	} else {
		Term->wipe_hook(x, y, n);
	}
}

errr Term_fresh(void)
{
	if (!Term) return -1;
	term *t = Term;
	term_win *s = t->screen;
	term_win *o = t->shown;

	// An unmapped window keeps its dirty ranges, so its changes are still pending when it is
	// mapped. The return value 1 means nothing was drawn.
	if (!t->mapped) return 1;
	if (t->dirty_top > t->dirty_bottom && !t->erase_all &&
	    o->cursor_useless == s->cursor_useless && o->cursor_visible == s->cursor_visible &&
	    o->cursor_x == s->cursor_x && o->cursor_y == s->cursor_y)
		return 1;

	if (!t->curs_hook) t->curs_hook = default_curs;
	if (!t->wipe_hook) t->wipe_hook = default_wipe;
	if (!t->text_hook) t->text_hook = default_text;
	if (!t->pict_hook) t->pict_hook = default_pict;

	bool rec = term_recording();

	if (t->erase_all) {
		if (rec) {
			std::fputs("S:1:\n", movfile);
			std::fputs("C:\n", movfile);
			last_paused = FALSE;
		}
		// The display is cleared first and shown is then made to match it; if the two disagreed,
		// the comparison would skip cells that need drawing.
		Term_xtra(TERM_XTRA_CLEAR, 0);
		o->cursor_useless = FALSE;
		// The clearing removed the old cursor as well, so the cursor step below must not redraw
		// the cell under it.
		o->cursor_visible = FALSE;
		o->cursor_x = 0;
		o->cursor_y = 0;
		// Lower layers zero, as Term_erase leaves them, so that only the
		// cells that are not blank get drawn again.
		term_win_blank(o, t->wid, t->hgt, t->blank_attr, t->blank_char);
		term_mark_all(t);
		t->erase_all = FALSE;
	}

	// With hook_cursor the old cursor is painted over here and the new one drawn after the cells.
	// Otherwise the front end is told through TERM_XTRA_SHAPE to hide or show it.
	if (t->hook_cursor) {
		if (!o->cursor_useless && o->cursor_visible && o->cursor_x < t->wid &&
		    o->cursor_y < t->hgt)
			term_fresh_cursor_cell(o->cursor_x, o->cursor_y);
	} else {
		if (s->cursor_useless || !s->cursor_visible) Term_xtra(TERM_XTRA_SHAPE, 0);
	}

	if (t->dirty_top <= t->dirty_bottom) {
		// Keeps the last column of the bottom row out of the range: at width 80 the right end
		// becomes 78. If only that corner changed, left is then beyond right and the row is
		// skipped.
		if (t->avoid_corner && t->dirty_bottom == t->hgt - 1) {
			int lim = t->wid - 2;
			if (t->dirty_right[t->hgt - 1] > lim) t->dirty_right[t->hgt - 1] = (byte)MAX(lim, 0);
		}
		int mode = t->pict_all ? 2 : (t->pict_high ? 1 : 0);
		for (int y = t->dirty_top; y <= t->dirty_bottom; y++) {
			int x1 = t->dirty_left[y], x2 = t->dirty_right[y];
			// Rows between top and bottom that were never marked still hold the empty range.
			if (x1 > x2) continue;
			if (rec) {
				// The recording gets the whole row, colours first and then characters, even if one
				// cell changed.
				std::fprintf(movfile, "E:%d:%.80s\n", y, clean80(y, s->a[y], TRUE));
				std::fprintf(movfile, "L:%d:%.80s\n", y,
				    clean80(y, (const byte *)s->c[y], FALSE));
				last_paused = FALSE;
			}
			term_fresh_row(y, x1, x2, mode);
			t->dirty_left[y] = t->wid;
			t->dirty_right[y] = 0;
			if (!t->quiet_rows) Term_xtra(TERM_XTRA_FROSH, y);
		}
		term_clean_all(t);
	}

	if (t->hook_cursor) {
		if (!s->cursor_useless && s->cursor_visible) t->curs_hook(s->cursor_x, s->cursor_y);
	} else {
		if (s->cursor_useless) {
			t->curs_hook(t->wid - 1, s->cursor_y);
		} else {
			t->curs_hook(s->cursor_x, s->cursor_y);
			if (s->cursor_visible) Term_xtra(TERM_XTRA_SHAPE, 1);
		}
	}

	// Remembered for the next call, which needs the old cursor both to repaint its cell and to
	// tell whether there is anything to do.
	o->cursor_useless = s->cursor_useless;
	o->cursor_visible = s->cursor_visible;
	o->cursor_x = s->cursor_x;
	o->cursor_y = s->cursor_y;

	Term_xtra(TERM_XTRA_FRESH, 0);
	return 0;
}

errr Term_redraw(void)
{
	if (!Term) return -1;
	if (term_recording()) {
		std::fputs("S:1:\n", movfile);
		last_paused = TRUE;
	}
	Term->erase_all = TRUE;
	return Term_fresh();
}

errr Term_redraw_section(int x1, int y1, int x2, int y2)
{
	if (!Term) return -1;
	term *t = Term;
	if (term_recording()) std::fputs("W:1:\n", movfile);

	if (x2 > t->wid - 1) x2 = t->wid - 1;
	if (y2 > t->hgt - 1) y2 = t->hgt - 1;
	if (x1 < 0) x1 = 0;
	if (y1 < 0) y1 = 0;
	// A section wholly outside the window is no error; it becomes an ordinary refresh.
	if (x1 > x2 || y1 > y2) return Term_fresh();

	term_win *s = t->screen;
	t->dirty_top = (byte)y1;
	t->dirty_bottom = (byte)y2;
	for (int y = y1; y <= y2; y++) {
		int l = x1, r = x2;
		// Widens the range by a cell when its edge would fall inside a double-byte character.
		if (l > 0 && !(s->a[y][l - 1] & TERM_ATTR_PICT) && iskanji(s->c[y][l - 1])) l--;
		if (r < t->wid - 1 && !(s->a[y][r] & TERM_ATTR_PICT) && iskanji(s->c[y][r])) r++;
		t->dirty_left[y] = (byte)l;
		t->dirty_right[y] = (byte)r;
		// Zeroing the shown character makes a nonzero cell differ in the comparison, so it is sent
		// again although the screen has not changed.
		for (int x = x1; x <= x2; x++) t->shown->c[y][x] = 0;
	}
	return Term_fresh();
}

// ---------------------------------------------------------------------------
// Cursor and output.

errr Term_gotoxy(int x, int y)
{
	if (!Term) return -1;
	if (x < 0 || y < 0 || x >= Term->wid || y >= Term->hgt) return -1;
	Term->screen->cursor_x = (byte)x;
	Term->screen->cursor_y = (byte)y;
	// Placing the cursor on the window is what makes output possible again after a line was filled
	// to its end.
	Term->screen->cursor_useless = FALSE;
	return 0;
}

errr Term_set_cursor(bool v)
{
	if (!Term) return -1;
	if (Term->screen->cursor_visible == v) return 1;
	Term->screen->cursor_visible = v;
	return 0;
}

errr Term_draw(int x, int y, byte a, char c)
{
	if (!Term) return -1;
	if (x < 0 || y < 0 || x >= Term->wid || y >= Term->hgt) return -1;
	// Refused because a NUL is no printable cell; unlike Term_addch, this call leaves the cursor
	// where it is.
	if (!c) return -2;
	term_put_cell(x, y, a, c, 0, 0, 0, 0);
	if (!attr_is_half(a)) term_fix_edges(x, x, y);
	return 0;
}

errr Term_addch(byte a, char c)
{
	if (!Term) return -1;
	term_win *s = Term->screen;
	if (s->cursor_useless) return -1;
	if (!c) return -2;
	int x = s->cursor_x, y = s->cursor_y;
	term_put_cell(x, y, a, c, 0, 0, 0, 0);
	if (!attr_is_half(a)) term_fix_edges(x, x, y);
	s->cursor_x++;
	if (s->cursor_x < Term->wid) return 0;
	// After the last column the cursor stands at wid, outside the row, and further output is
	// refused until Term_gotoxy. The character itself was written, so 1 is not a failure.
	s->cursor_useless = TRUE;
	return 1;
}

errr Term_addstr(int n, byte a, cptr s)
{
	if (!Term || !s) return -1;
	term_win *scr = Term->screen;
	if (scr->cursor_useless) return -1;

	int w = Term->wid;
	// A negative n means the whole text. Looking at one byte more than the width is enough to know
	// that it fills the row.
	int k = (int)strnlen(s, n < 0 ? (size_t)w + 1 : (size_t)n);
	errr res = 0;
	int room = w - scr->cursor_x;
	// An exact fit counts as full too. At width 80 with the cursor at 75, ten bytes are cut to 5,
	// 5 is returned and the cursor becomes useless.
	if (k >= room) {
		k = room;
		res = (errr)room;
	}
	Term_queue_chars(scr->cursor_x, scr->cursor_y, k, a, s);

	// The cursor advances by k even if Term_queue_chars left out a character cut in two at the
	// end.
	int nx = scr->cursor_x + k;
	scr->cursor_x = (byte)nx;
	if (nx >= w) scr->cursor_useless = TRUE;
	return res;
}

errr Term_putch(int x, int y, byte a, char c)
{
	errr res = Term_gotoxy(x, y);
	if (res) return res;
	return Term_addch(a, c);
}

errr Term_putstr(int x, int y, int n, byte a, cptr s)
{
	errr res = Term_gotoxy(x, y);
	if (res) return res;
	return Term_addstr(n, a, s);
}

errr Term_erase(int x, int y, int n)
{
	if (!Term) return -1;
	// The cursor moves to x, y as a side effect, and stays there even when the erased range is
	// widened below.
	if (Term_gotoxy(x, y)) return -1;
	int w = Term->wid;
	term_win *s = Term->screen;
	// A count larger than the rest of the row means up to its end.
	if (n > w - x) n = w - x;
	if (n <= 0) return 0;

	// Pairs at either end are erased whole: with pairs in 4-5 and 9-10, erasing columns 5..9
	// clears 4..10.
	if (x > 0 && cell_second_half(s, x, y)) {
		x--;
		n++;
	}
	int last = x + n - 1;
	if (last + 1 < w && cell_first_half(s, last, y)) last++;

	byte ba = Term->blank_attr;
	char bc = Term->blank_char;
	for (int i = x; i <= last; i++) term_put_cell(i, y, ba, bc, 0, 0, 0, 0);
	term_fix_edges(x, last, y);
	return 0;
}

errr Term_clear(void)
{
	if (!Term) return -1;
	term *t = Term;
	t->screen->cursor_x = 0;
	t->screen->cursor_y = 0;
	t->screen->cursor_useless = FALSE;
	term_win_blank(t->screen, t->wid, t->hgt, t->blank_attr, t->blank_char);
	term_mark_all(t);
	// Only the images change here; the display itself is cleared by the next Term_fresh.
	t->erase_all = TRUE;
	return 0;
}

// ---------------------------------------------------------------------------
// Queries.

errr Term_get_cursor(bool *v)
{
	if (!Term) return -1;
	*v = Term->screen->cursor_visible;
	return 0;
}

errr Term_get_size(int *w, int *h)
{
	if (!Term) return -1;
	*w = Term->wid;
	*h = Term->hgt;
	return 0;
}

errr Term_locate(int *x, int *y)
{
	if (!Term) return -1;
	*x = Term->screen->cursor_x;
	*y = Term->screen->cursor_y;
	// With result 1 the column may equal the width, so it must not be used as a cell index.
	return Term->screen->cursor_useless ? 1 : 0;
}

errr Term_what(int x, int y, byte *a, char *c)
{
	if (!Term) return -1;
	// Reads the pending image, which may be ahead of the display, and only its top layer.
	if (x < 0 || y < 0 || x >= Term->wid || y >= Term->hgt) return -1;
	*a = Term->screen->a[y][x];
	*c = Term->screen->c[y][x];
	return 0;
}

// ---------------------------------------------------------------------------
// Screens.

static term_win *term_blank_win(term *t)
{
	term_win *s = term_win_make(t->wid, t->hgt);
	term_win_blank(s, t->wid, t->hgt, t->blank_attr, t->blank_char);
	return s;
}

errr Term_save(void)
{
	if (!Term) return -1;
	// There is one saved image per window, so a second save replaces the first. It is made on
	// first use and kept until term_nuke.
	if (!Term->saved) Term->saved = term_blank_win(Term);
	term_win_copy(Term->saved, Term->screen, Term->wid, Term->hgt);
	return 0;
}

errr Term_load(void)
{
	if (!Term) return -1;
	// Loading without an earlier save gives a blank screen.
	if (!Term->saved) Term->saved = term_blank_win(Term);
	term_win_copy(Term->screen, Term->saved, Term->wid, Term->hgt);
	term_mark_all(Term);
	return 0;
}

errr Term_exchange(void)
{
	if (!Term) return -1;
	if (!Term->spare) Term->spare = term_blank_win(Term);
	// Only the pointers are swapped, so a pointer to the old screen now refers to the spare image.
	// Marking everything lets the refresh find the differences.
	term_win *tmp = Term->screen;
	Term->screen = Term->spare;
	Term->spare = tmp;
	term_mark_all(Term);
	return 0;
}

// A copy of an image at a new size: the overlapping part, and the cursor
// (made useless when it falls outside).
static term_win *term_win_resized(const term_win *old, int ow, int oh, int w, int h,
    byte ba, char bc)
{
	term_win *s = term_win_make(w, h);
	term_win_blank(s, w, h, ba, bc);
	// Going from 80 x 24 to 100 x 20 copies 80 x 20 cells; a cursor on row 23 is then outside and
	// becomes useless.
	int cw = MIN(ow, w), ch = MIN(oh, h);
	term_win_copy(s, old, cw, ch);
	if (s->cursor_x >= w || s->cursor_y >= h) s->cursor_useless = TRUE;
	return s;
}

void (*Term_resized_hook)(void);

errr Term_resize(int w, int h)
{
	if (!Term) return -1;
	term *t = Term;
	// Sizes stop at 255 because width, height, cursor and dirty ranges are kept in bytes, and the
	// width itself is stored as a column when a range is empty or the cursor has run off the row.
	if (t->fixed_size || w <= 0 || h <= 0 || w > 255 || h > 255) return -1;
	if (w == t->wid && h == t->hgt) return 1;

	int ow = t->wid, oh = t->hgt;
	// The new images are made while the old ones still exist, since they are copied from them; the
	// old are then freed with the old size.
	term_win *shown = term_win_resized(t->shown, ow, oh, w, h, t->blank_attr, t->blank_char);
	term_win *screen = term_win_resized(t->screen, ow, oh, w, h, t->blank_attr, t->blank_char);
	term_win *saved = t->saved ? term_win_resized(t->saved, ow, oh, w, h, t->blank_attr, t->blank_char) : nullptr;
	term_win *spare = t->spare ? term_win_resized(t->spare, ow, oh, w, h, t->blank_attr, t->blank_char) : nullptr;

	term_win_free(t->shown, ow, oh);
	term_win_free(t->screen, ow, oh);
	term_win_free(t->saved, ow, oh);
	term_win_free(t->spare, ow, oh);
	term_free(t->dirty_left, oh);
	term_free(t->dirty_right, oh);

	t->shown = shown;
	t->screen = screen;
	t->saved = saved;
	t->spare = spare;
	t->dirty_left = (byte *)ralloc_zero(h);
	t->dirty_right = (byte *)ralloc_zero(h);
	t->wid = (byte)w;
	t->hgt = (byte)h;

	t->erase_all = TRUE;
	// Must follow the new size and the new range arrays, which it fills.
	term_mark_all(t);
	// The hooks come last so that they find a consistent window and may draw in it.
	if (t->resize_hook) t->resize_hook();
	if (Term_resized_hook) Term_resized_hook();
	return 0;
}

// ---------------------------------------------------------------------------
// Keys.

errr Term_keypress(int k)
{
	// Key 0 is refused because Term_inkey reports it when there is no key.
	if (!Term || !k) return -1;
	term *t = Term;
	// The ring keeps one slot free, so that equal head and tail can only mean empty: a queue of
	// size 8 holds 7 keys.
	u16b next = (u16b)(t->key_head + 1);
	if (next >= t->key_size) next = 0;
	// A full queue refuses the key rather than wrapping onto the keys still
	// waiting to be read, which would silently lose all of them.
	if (next == t->key_tail) return 1;
	t->key_queue[t->key_head] = (byte)k;
	t->key_head = next;
	return 0;
}

errr Term_key_push(int k)
{
	if (!Term || !k) return -1;
	term *t = Term;
	// Steps the read end back, wrapping from 0 to the last slot, so this key is read before those
	// already waiting.
	u16b prev = t->key_tail ? (u16b)(t->key_tail - 1) : (u16b)(t->key_size - 1);
	if (prev == t->key_head) return 1;
	t->key_tail = prev;
	t->key_queue[prev] = (byte)k;
	return 0;
}

errr Term_inkey(char *ch, bool wait, bool take)
{
	if (!Term) return -1;
	term *t = Term;
	*ch = 0;
	if (!t->quiet_bored) Term_xtra(TERM_XTRA_BORED, 0);
	// Waiting for a key marks a point where the picture stands still; it is recorded once, until
	// another row is written.
	if (do_movies == 1 && movfile && !last_paused) {
		std::fputs("S:1:\n", movfile);
		last_paused = TRUE;
	}

	if (wait) {
		// A front end that cannot deliver events would leave us here for
		// ever; its refusal ends the wait with no key.
		while (t->key_head == t->key_tail) {
			if (Term_xtra(TERM_XTRA_EVENT, 1) < 0 && t->key_head == t->key_tail) return 1;
		}
	} else if (t->key_head == t->key_tail) {
		Term_xtra(TERM_XTRA_EVENT, 0);
		if (t->key_head == t->key_tail) return 1;
	}

	*ch = (char)t->key_queue[t->key_tail];
	// Without take the key stays queued and the next call returns it again.
	if (take) {
		t->key_tail++;
		if (t->key_tail >= t->key_size) t->key_tail = 0;
	}
	return 0;
}

errr Term_flush(void)
{
	if (!Term) return -1;
	Term_xtra(TERM_XTRA_FLUSH, 0);
	// Comes after the front end's own flush, so keys it queued meanwhile are dropped too.
	Term->key_tail = Term->key_head;
	return 0;
}

// ---------------------------------------------------------------------------
// Front end.

errr Term_user(int n)
{
	if (!Term || !Term->user_hook) return -1;
	return Term->user_hook(n);
}

errr Term_xtra(int n, int v)
{
	// The negative result without a hook also ends a waiting Term_inkey, which would otherwise
	// loop with nobody to supply keys.
	if (!Term || !Term->xtra_hook) return -1;
	return Term->xtra_hook(n, v);
}

// ---------------------------------------------------------------------------
// Life.

errr term_init(term *t, int w, int h, int k)
{
	// The queue needs at least two slots since one stays free, and its size has to fit in 16 bits.
	if (!t || w <= 0 || h <= 0 || w > 255 || h > 255 || k < 2 || k > 65535) return -1;
	// Wipes the hooks and flags as well, so a front end has to set its own after this call, and a
	// window already holding memory must go through term_nuke first.
	std::memset(t, 0, sizeof(term));
	t->key_size = (u16b)k;
	t->key_queue = (byte *)ralloc_zero((size_t)k);
	t->wid = (byte)w;
	t->hgt = (byte)h;
	t->dirty_left = (byte *)ralloc_zero(h);
	t->dirty_right = (byte *)ralloc_zero(h);
	t->blank_attr = 0;
	t->blank_char = ' ';
	t->shown = term_win_make(w, h);
	t->screen = term_win_make(w, h);
	term_mark_all(t);
	t->erase_all = TRUE;
	return 0;
}

errr term_nuke(term *t)
{
	if (!t) return -1;
	// The hook runs only for a window that was activated, and before its images are freed.
	if (t->active) {
		if (t->nuke_hook) t->nuke_hook(t);
		t->active = FALSE;
		t->mapped = FALSE;
	}
	term_win_free(t->shown, t->wid, t->hgt);
	term_win_free(t->screen, t->wid, t->hgt);
	term_win_free(t->saved, t->wid, t->hgt);
	term_win_free(t->spare, t->wid, t->hgt);
	t->shown = t->screen = t->saved = t->spare = nullptr;
	term_free(t->dirty_left, t->hgt);
	term_free(t->dirty_right, t->hgt);
	t->dirty_left = t->dirty_right = nullptr;
	term_free(t->key_queue, t->key_size);
	t->key_queue = nullptr;
	t->key_size = t->key_head = t->key_tail = 0;
	// Avoids leaving the current window pointing at freed images. The term structure itself stays
	// with the caller.
	if (Term == t) Term = nullptr;
	return 0;
}

errr Term_activate(term *t)
{
	if (Term == t) return 1;
	// Sent while Term is still the old window, so that its own hook hears of losing the focus; the
	// new window is told once Term has changed.
	if (Term) Term_xtra(TERM_XTRA_LEVEL, 0);
	if (t && !t->active) {
		// Runs on first activation only, with Term not yet set to t, so the hook must work through
		// its argument.
		if (t->init_hook) t->init_hook(t);
		t->active = TRUE;
		t->mapped = TRUE;
	}
	Term = t;
	if (Term) Term_xtra(TERM_XTRA_LEVEL, 1);
	return 0;
}
