// The headless front end.
#include "platform/headless/main-hdl.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <deque>

bool hdl_flush_drops = FALSE;
int hdl_starved = 0;
long hdl_delay_total = 0;
int hdl_noise = 0;
bool hdl_record_xtra = TRUE;

// A wait that finds nothing fed this many times in a row is a script that
// ran out of keys; stop rather than spin for ever.
#define HDL_STARVE_MAX 10000

// One term with the screen it shows. Both cell arrays are row-major and w * h long, so cell (x, y)
// is at y * w + x.
struct hdl_data {
	term t;
	int idx;
	int w, h;
	std::vector<byte> a;
	std::vector<char> c;
	int cx, cy;
};

struct hdl_feed_item {
	int key; // 0 for a pause
	int pause_ms;
};

// Owns the data of each open term under the same index as durnvel_term; a null entry means that
// term is not open.
static hdl_data *hdl_terms[DURNVEL_TERM_MAX];
static std::deque<hdl_feed_item> hdl_keys;
static std::vector<hdl_call> hdl_log;
static std::vector<std::vector<std::string>> hdl_wait_log;
// Starved waits since the last delivered key; unlike hdl_starved it falls back to 0, so only an
// unbroken run reaches the limit.
static int hdl_starved_run = 0;

// The hooks get no term argument, so they find their screen through the active term's front_ptr,
// which init_hdl sets. Null when no term is active.
static hdl_data *hdl_current(void)
{
	return Term ? (hdl_data *)Term->front_ptr : nullptr;
}

// Appends one call to the log. The text is copied by its length tn, so it need not end in NUL and
// outlives the caller's buffer.
static void hdl_record(int kind, int x, int y, int n, byte a, cptr text, int tn,
    int request, int value)
{
	hdl_data *d = hdl_current();
	hdl_call call;
	call.term_idx = d ? d->idx : -1;
	call.kind = kind;
	call.x = x;
	call.y = y;
	call.n = n;
	call.a = a;
	if (text) call.text.assign(text, tn);
	call.request = request;
	call.value = value;
	hdl_log.push_back(call);
}

static void hdl_resize_display(hdl_data *d, int w, int h)
{
	d->w = w;
	d->h = h;
	d->a.assign((size_t)w * h, 0);
	d->c.assign((size_t)w * h, ' ');
}

// Delivers the next fed key to the active term; pauses hold it back unless
// the game is waiting.
static bool hdl_deliver(bool wait)
{
	// With a 50 ms pause before 'a', a mere check returns FALSE until delay requests have used up
	// the 50 ms, while a wait discards the pause and delivers 'a' at once.
	while (!hdl_keys.empty()) {
		hdl_feed_item &it = hdl_keys.front();
		if (it.key) {
			Term_keypress(it.key);
			hdl_keys.pop_front();
			return TRUE;
		}
		if (!wait && it.pause_ms > 0) return FALSE;
		hdl_keys.pop_front();
	}
	return FALSE;
}

static errr hdl_xtra(int n, int v)
{
	if (hdl_record_xtra) hdl_record(HDL_XTRA, 0, 0, 0, 0, nullptr, 0, n, v);
	hdl_data *d = hdl_current();
	switch (n) {
	case TERM_XTRA_EVENT:
		// Taken before any key is delivered, so the rows show what the game had drawn when it
		// began to wait.
		if (v && d && d->idx == 0) {
			std::vector<std::string> rows;
			for (int y = 0; y < d->h; y++) rows.push_back(hdl_shown_row(0, y));
			hdl_wait_log.push_back(rows);
		}
		if (hdl_deliver(v != 0)) {
			hdl_starved_run = 0;
			return 0;
		}
		if (v) {
			hdl_starved++;
			if (++hdl_starved_run > HDL_STARVE_MAX) {
				std::fputs("headless: the game waits for a key and none is fed\n", stderr);
				std::abort();
			}
			// Escape ends the wait, so a game short of keys can back out of its prompts until the
			// run of starved waits passes HDL_STARVE_MAX.
			Term_keypress(27);
		}
		return 0;
	case TERM_XTRA_FLUSH:
		if (hdl_flush_drops) hdl_keys.clear();
		return 0;
	case TERM_XTRA_CLEAR:
		if (d) {
			std::fill(d->a.begin(), d->a.end(), 0);
			std::fill(d->c.begin(), d->c.end(), ' ');
		}
		return 0;
	case TERM_XTRA_NOISE:
		hdl_noise++;
		return 0;
	case TERM_XTRA_DELAY:
		if (v > 0) {
			// Nothing sleeps: the time is only added up and spent on pauses at the head of the
			// queue.
			hdl_delay_total += v;
			int left = v;
			// A delay of 100 against pauses of 30 and 50 removes both and loses the last 20 at the
			// key behind them; against a pause of 200 it leaves 100.
			while (left > 0 && !hdl_keys.empty() && !hdl_keys.front().key) {
				hdl_feed_item &it = hdl_keys.front();
				int used = MIN(left, it.pause_ms);
				it.pause_ms -= used;
				left -= used;
				if (it.pause_ms <= 0) hdl_keys.pop_front();
				else break;
			}
		}
		return 0;
	case TERM_XTRA_SHAPE:
	case TERM_XTRA_FROSH:
	case TERM_XTRA_FRESH:
	case TERM_XTRA_BORED:
	case TERM_XTRA_REACT:
	case TERM_XTRA_LEVEL:
		return 0;
	}
	return 1;
}

static errr hdl_curs(int x, int y)
{
	hdl_record(HDL_CURS, x, y, 0, 0, nullptr, 0, 0, 0);
	if (hdl_data *d = hdl_current()) {
		d->cx = x;
		d->cy = y;
	}
	return 0;
}

static errr hdl_wipe(int x, int y, int n)
{
	hdl_record(HDL_WIPE, x, y, n, 0, nullptr, 0, 0, 0);
	hdl_data *d = hdl_current();
	if (!d || y < 0 || y >= d->h) return -1;
	// Clips to the row: x = -2 with n = 5 blanks columns 0 to 2. The log keeps the unclipped
	// request.
	for (int i = x; i < x + n && i < d->w; i++) {
		if (i < 0) continue;
		d->a[(size_t)y * d->w + i] = 0;
		d->c[(size_t)y * d->w + i] = ' ';
	}
	return 0;
}

static errr hdl_text(int x, int y, int n, byte a, cptr s)
{
	hdl_record(HDL_TEXT, x, y, n, a, s, n, 0, 0);
	hdl_data *d = hdl_current();
	if (!d || y < 0 || y >= d->h) return -1;
	for (int i = 0; i < n && x + i < d->w; i++) {
		if (x + i < 0) continue;
		d->a[(size_t)y * d->w + x + i] = a;
		d->c[(size_t)y * d->w + x + i] = s[i];
	}
	return 0;
}

static errr hdl_pict(int x, int y, int n, const byte *ap, const char *cp, const byte *,
    const char *, const byte *, const char *)
{
	// Only the first cell's attribute is logged, though every cell's own is stored below; the
	// remaining arrays are ignored.
	hdl_record(HDL_PICT, x, y, n, ap[0], cp, n, 0, 0);
	hdl_data *d = hdl_current();
	if (!d || y < 0 || y >= d->h) return -1;
	for (int i = 0; i < n && x + i < d->w; i++) {
		if (x + i < 0) continue;
		d->a[(size_t)y * d->w + x + i] = ap[i];
		d->c[(size_t)y * d->w + x + i] = cp[i];
	}
	return 0;
}

// Follows the active term's new size. The old contents are not kept: every cell becomes blank.
static void hdl_resize(void)
{
	hdl_data *d = hdl_current();
	if (d) hdl_resize_display(d, Term->wid, Term->hgt);
}

errr init_hdl(int w, int h)
{
	// Makes a second call start afresh. It also resets the flags, so hdl_flush_drops and
	// hdl_record_xtra must be set after init_hdl.
	nuke_hdl();
	for (int i = 0; i < DURNVEL_TERM_MAX; i++) {
		hdl_data *d = new hdl_data();
		d->idx = i;
		if (term_init(&d->t, w, h, 1024)) {
			// This term is not in hdl_terms yet, so it is freed here; nuke_hdl then frees those
			// opened before it.
			delete d;
			nuke_hdl();
			return -1;
		}
		hdl_resize_display(d, w, h);
		d->t.front_ptr = d;
		d->t.xtra_hook = hdl_xtra;
		d->t.curs_hook = hdl_curs;
		d->t.wipe_hook = hdl_wipe;
		d->t.text_hook = hdl_text;
		d->t.pict_hook = hdl_pict;
		d->t.resize_hook = hdl_resize;
		d->t.pict_high = TRUE;
		d->t.blank_attr = TERM_WHITE;
		hdl_terms[i] = d;
		durnvel_term[i] = &d->t;
	}
	Term_activate(durnvel_term[0]);
	// Drops whatever opening the terms recorded, so the log starts with the caller's own drawing.
	hdl_log.clear();
	return 0;
}

void nuke_hdl(void)
{
	// Must come before the loop, so that Term is not left pointing into freed data.
	Term_activate(nullptr);
	for (int i = 0; i < DURNVEL_TERM_MAX; i++) {
		if (!hdl_terms[i]) continue;
		term_nuke(&hdl_terms[i]->t);
		delete hdl_terms[i];
		hdl_terms[i] = nullptr;
		durnvel_term[i] = nullptr;
	}
	hdl_keys.clear();
	hdl_log.clear();
	hdl_wait_log.clear();
	hdl_starved = 0;
	hdl_starved_run = 0;
	hdl_delay_total = 0;
	hdl_noise = 0;
	hdl_flush_drops = FALSE;
	hdl_record_xtra = TRUE;
}

void hdl_feed(cptr keys)
{
	// The cast keeps bytes above 127 positive where char is signed: 0x83 is fed as 131, not -125.
	for (cptr s = keys; s && *s; s++) hdl_feed_key((byte)*s);
}

void hdl_feed_key(int k)
{
	// Key 0 marks a pause in the queue, so it cannot be fed as a key.
	if (k) hdl_keys.push_back({ k, 0 });
}

void hdl_feed_pause(int ms)
{
	if (ms > 0) hdl_keys.push_back({ 0, ms });
}

int hdl_pending(void)
{
	int n = 0;
	for (const hdl_feed_item &it : hdl_keys) n += it.key ? 1 : 0;
	return n;
}

// A reference to the live log: later hook calls add to it, and hdl_clear_calls or nuke_hdl empties
// it.
const std::vector<hdl_call> &hdl_calls(void)
{
	return hdl_log;
}

const std::vector<std::vector<std::string>> &hdl_waits(void)
{
	return hdl_wait_log;
}

void hdl_clear_calls(void)
{
	hdl_log.clear();
}

std::string hdl_shown_row(int i, int y)
{
	if (i < 0 || i >= DURNVEL_TERM_MAX || !hdl_terms[i]) return "";
	hdl_data *d = hdl_terms[i];
	if (y < 0 || y >= d->h) return "";
	return std::string(d->c.data() + (size_t)y * d->w, d->w);
}

byte hdl_shown_attr(int i, int x, int y)
{
	if (i < 0 || i >= DURNVEL_TERM_MAX || !hdl_terms[i]) return 0;
	hdl_data *d = hdl_terms[i];
	if (x < 0 || y < 0 || x >= d->w || y >= d->h) return 0;
	return d->a[(size_t)y * d->w + x];
}

char hdl_shown_char(int i, int x, int y)
{
	if (i < 0 || i >= DURNVEL_TERM_MAX || !hdl_terms[i]) return 0;
	hdl_data *d = hdl_terms[i];
	if (x < 0 || y < 0 || x >= d->w || y >= d->h) return 0;
	return d->c[(size_t)y * d->w + x];
}

// Gives -1, -1 for a term that is not open, and 0, 0 for an open one whose cursor was never
// placed.
void hdl_cursor(int i, int *x, int *y)
{
	*x = *y = -1;
	if (i < 0 || i >= DURNVEL_TERM_MAX || !hdl_terms[i]) return;
	*x = hdl_terms[i]->cx;
	*y = hdl_terms[i]->cy;
}
