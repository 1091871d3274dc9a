// The headless front end: the terminal's hooks over a screen held in memory
// and keys fed from a queue. Tests, tools and benchmarks draw through it; it
// records every hook call so that a test can check what a refresh sent.
#pragma once

#include <string>
#include <vector>

#include "core/z-term.h"

// What a hook was asked to do.
enum hdl_call_kind {
	HDL_CURS, // curs_hook: x, y
	HDL_WIPE, // wipe_hook: x, y, n
	HDL_TEXT, // text_hook: x, y, n, a, text
	HDL_PICT, // pict_hook: x, y, n, text = the top characters
	HDL_XTRA, // xtra_hook: request, value
};

struct hdl_call {
	int term_idx; // which entry of durnvel_term
	int kind;
	int x, y, n;
	byte a;
	std::string text;
	int request, value;
};

// Opens eight terms of w x h (entry 0 the main window, made active and
// mapped; the others created but never shown) with the headless hooks.
errr init_hdl(int w, int h);
// Frees every term and forgets all fed keys and recorded calls.
void nuke_hdl(void);

// Keys the front end will deliver, one per event, in order.
void hdl_feed(cptr keys);
void hdl_feed_key(int k);
// A pause of this many milliseconds before the next fed key: it passes only
// through delay requests (or a wait for a key), as real typing would.
void hdl_feed_pause(int ms);
// Fed keys not yet delivered to a term.
int hdl_pending(void);

// Set to make a flush request drop the fed keys too, as a real window drops
// keys typed ahead; off by default so scripted keys survive.
extern bool hdl_flush_drops;
// How often a wait for a key found nothing fed and was given Escape instead.
extern int hdl_starved;
// The sum of all delay requests, in milliseconds.
extern long hdl_delay_total;
// How many times the bell rang.
extern int hdl_noise;

// The recorded hook calls, oldest first.
const std::vector<hdl_call> &hdl_calls(void);
void hdl_clear_calls(void);
// Whether to record xtra requests too (on by default).
extern bool hdl_record_xtra;

// What the main window showed each time the game waited for a key, one
// entry of rows per wait, oldest first.
const std::vector<std::vector<std::string>> &hdl_waits(void);

// What the front end shows: row y of term i as bytes, and one cell.
std::string hdl_shown_row(int i, int y);
byte hdl_shown_attr(int i, int x, int y);
char hdl_shown_char(int i, int x, int y);
// Where the front end last put its cursor.
void hdl_cursor(int i, int *x, int *y);
