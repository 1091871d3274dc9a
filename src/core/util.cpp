// Key input: the macro table, keymaps, the text form of keys, inkey.
#include "core/util.h"

#include <cstring>

#include "core/japanese.h"
#include "core/option.h"
#include "core/util-deps.h"
#include "core/z-term.h"
#include "core/z-util.h"
#include "core/z-virt.h"

char *macro__pat[MACRO_MAX];
char *macro__act[MACRO_MAX];
byte macro__cmd[MACRO_MAX];
s16b macro__num;
bool macro__use[256];
char macro__buf[MACRO_BUF_SIZE];

char *keymap_act[KEYMAP_MODES][256];

char *inkey_next;
bool inkey_base;
bool inkey_scan;
bool inkey_xtra;
bool inkey_flag;
bool parse_macro;
bool parse_under;

// Signals seen since the key reader last waited for a key.
s16b signal_count;

#define ESCAPE 27

// ---------------------------------------------------------------------------
// The text form of keys

static int hex_value(char c)
{
	if (c >= '0' && c <= '9') return c - '0';
	if (c >= 'a' && c <= 'f') return c - 'a' + 10;
	if (c >= 'A' && c <= 'F') return c - 'A' + 10;
	return 0;
}

static int oct_value(char c)
{
	if (c >= '0' && c <= '9') return c - '0';
	return 0;
}

// Takes the next digit of an escape without ever stepping past the text's end.
static char take_digit(cptr *str)
{
	char c = **str;
	if (c) (*str)++;
	return c;
}

void text_to_ascii(char *buf, cptr str)
{
	char *s = buf;
	while (*str) {
		if (iskanji(*str) && str[1]) {
			// A trail byte may be 0x5C or 0x5E: it is never an escape.
			*s++ = *str++;
			*s++ = *str++;
			continue;
		}
		if (*str == '\\') {
			str++;
			char c = *str;
			if (!c) break;
			str++;
			switch (c) {
			case 'e': *s++ = ESCAPE; break;
			case 's': *s++ = ' '; break;
			case 'b': *s++ = '\b'; break;
			case 't': *s++ = '\t'; break;
			case 'n': *s++ = '\n'; break;
			case 'r': *s++ = '\r'; break;
			case '^': *s++ = '^'; break;
			case '\\': *s++ = '\\'; break;
			case 'x': {
				int hi = hex_value(take_digit(&str));
				int lo = hex_value(take_digit(&str));
				*s++ = (char)(hi * 16 + lo);
				break;
			}
			case '0':
			case '1':
			case '2':
			case '3': {
				int hi = oct_value(take_digit(&str));
				int lo = oct_value(take_digit(&str));
				*s++ = (char)((c - '0') * 64 + hi * 8 + lo);
				break;
			}
			default:
				break; // an unknown escape is dropped with its character
			}
		} else if (*str == '^') {
			str++;
			if (!*str) break;
			*s++ = (char)(*str++ & 0x1F);
		} else {
			*s++ = *str++;
		}
	}
	*s = '\0';
}

void ascii_to_text(char *buf, cptr str)
{
	static const char hexsym[] = "0123456789ABCDEF";
	char *s = buf;
	for (; *str; str++) {
		byte i = (byte)*str;
		switch (i) {
		case ESCAPE:
			*s++ = '\\';
			*s++ = 'e';
			continue;
		case ' ':
			*s++ = '\\';
			*s++ = 's';
			continue;
		case '\b':
			*s++ = '\\';
			*s++ = 'b';
			continue;
		case '\t':
			*s++ = '\\';
			*s++ = 't';
			continue;
		case '\n':
			*s++ = '\\';
			*s++ = 'n';
			continue;
		case '\r':
			*s++ = '\\';
			*s++ = 'r';
			continue;
		case '^':
			*s++ = '\\';
			*s++ = '^';
			continue;
		case '\\':
			*s++ = '\\';
			*s++ = '\\';
			continue;
		default: break;
		}
		if (i < 32) {
			*s++ = '^';
			*s++ = (char)(i + 64);
		} else if (i < 127) {
			*s++ = (char)i;
		} else {
			*s++ = '\\';
			*s++ = 'x';
			*s++ = hexsym[i / 16];
			*s++ = hexsym[i % 16];
		}
	}
	*s = '\0';
}

// ---------------------------------------------------------------------------
// The macro table

void macro_init()
{
	for (int i = 0; i < macro__num; i++) {
		string_free(macro__pat[i]);
		string_free(macro__act[i]);
	}
	std::memset(macro__pat, 0, sizeof(macro__pat));
	std::memset(macro__act, 0, sizeof(macro__act));
	std::memset(macro__cmd, 0, sizeof(macro__cmd));
	std::memset(macro__use, 0, sizeof(macro__use));
	macro__num = 0;
}

int macro_find_exact(cptr pat)
{
	if (!macro__use[(byte)pat[0]]) return -1;
	for (int i = 0; i < macro__num; i++)
		if (streq(macro__pat[i], pat)) return i;
	return -1;
}

int macro_find_check(cptr pat)
{
	if (!macro__use[(byte)pat[0]]) return -1;
	for (int i = 0; i < macro__num; i++)
		if (prefix(macro__pat[i], pat)) return i;
	return -1;
}

int macro_find_maybe(cptr pat)
{
	if (!macro__use[(byte)pat[0]]) return -1;
	size_t n = std::strlen(pat);
	for (int i = 0; i < macro__num; i++)
		if (prefix(macro__pat[i], pat) && std::strlen(macro__pat[i]) > n) return i;
	return -1;
}

int macro_find_ready(cptr pat)
{
	if (!macro__use[(byte)pat[0]]) return -1;
	int best = -1;
	size_t best_len = 0;
	for (int i = 0; i < macro__num; i++) {
		if (!prefix(pat, macro__pat[i])) continue;
		size_t n = std::strlen(macro__pat[i]);
		if (best >= 0 && n <= best_len) continue;
		best = i;
		best_len = n;
	}
	return best;
}

errr macro_add(cptr pat, cptr act)
{
	if (!pat || !act) return -1;

	// An empty trigger would match inside every sequence, and one as long
	// as the sequence buffer could never be typed in full.
	if (!pat[0] || std::strlen(pat) >= MACRO_BUF_SIZE) return -1;

	int n = macro_find_exact(pat);
	if (n >= 0) {
		string_free(macro__act[n]);
	} else {
		if (macro__num >= MACRO_MAX) {
			bell();
			return -1;
		}
		n = macro__num++;
		macro__pat[n] = string_make(pat);
	}
	macro__act[n] = string_make(act);
	macro__use[(byte)pat[0]] = true;
	return 0;
}

// ---------------------------------------------------------------------------
// Bell, sound, flush

void flush()
{
	inkey_xtra = true;
}

void bell()
{
	if (Term) {
		Term_fresh();
		if (ring_bell) Term_xtra(TERM_XTRA_NOISE, 0);
	}
	flush();
}

void sound(int val)
{
	if (!use_sound || !Term) return;
	Term_xtra(TERM_XTRA_SOUND, val);
}

// ---------------------------------------------------------------------------
// Reading keys

// Free places in the active term's key queue (it holds key_size - 1 keys).
static int key_queue_room()
{
	int used = ((int)Term->key_head - (int)Term->key_tail + Term->key_size) % Term->key_size;
	return Term->key_size - 1 - used;
}

char inkey_aux()
{
	char ch;
	(void)Term_inkey(&ch, true, true);

	if (ch == KEY_MACRO_END) {
		parse_macro = false;
		return ch;
	}
	if (parse_macro || parse_under) return ch;

	char buf[MACRO_BUF_SIZE];
	int p = 0;
	buf[p++] = ch;
	buf[p] = '\0';

	if (macro_find_check(buf) < 0) return ch;

	// Wait a little for each further key while the sequence may still grow
	// into a longer trigger.
	int w = 0;
	while (macro_find_maybe(buf) >= 0) {
		char k;
		if (Term_inkey(&k, false, true) == 0) {
			if (p >= MACRO_BUF_SIZE - 1) {
				bell();
				break;
			}
			buf[p++] = k;
			buf[p] = '\0';
			w = 0;
		} else {
			w += 10;
			if (w >= 100) break;
			Term_xtra(TERM_XTRA_DELAY, w);
		}
	}

	int k = macro_find_ready(buf);
	if (k < 0) {
		// No trigger: give the keys back as typed.  They came out of the
		// queue, so they fit back in.
		while (p > 0) {
			if (Term_key_push((byte)buf[--p])) return 0;
		}
		(void)Term_inkey(&ch, true, true);
		return ch;
	}

	cptr act = macro__act[k];
	int n = (int)std::strlen(macro__pat[k]);
	int act_len = (int)std::strlen(act);

	// The action, its end marker and the keys typed after the trigger must
	// all fit in the queue; a macro that does not fit is refused whole.
	if ((p - n) + 1 + act_len > key_queue_room()) {
		bell();
		return 0;
	}

	while (p > n) {
		if (Term_key_push((byte)buf[--p])) return 0;
	}
	parse_macro = true;
	if (Term_key_push(KEY_MACRO_END)) return 0;
	while (act_len > 0) {
		if (Term_key_push((byte)act[--act_len])) return 0;
	}
	return 0;
}

char inkey()
{
	char ch = 0;

	if (inkey_next && *inkey_next && !inkey_xtra) {
		ch = *inkey_next++;
		inkey_base = inkey_xtra = inkey_flag = inkey_scan = false;
		return ch;
	}

	inkey_next = nullptr;

	// Without a terminal no key can ever come: answer as if cancelled (or
	// as if nothing is ready) rather than wait for ever.
	if (!durnvel_term[0]) {
		char none = inkey_scan ? 0 : ESCAPE;
		inkey_base = inkey_xtra = inkey_flag = inkey_scan = false;
		return none;
	}

	if (inkey_xtra) {
		Term_flush();
		parse_macro = false;
		parse_under = false;
	}

	term *old = Term;
	bool v = false;
	(void)Term_get_cursor(&v);

	if (!inkey_scan && (!inkey_flag || hilite_player || character_icky))
		(void)Term_set_cursor(true);

	(void)Term_activate(durnvel_term[0]);

	bool done = false;
	while (!ch) {
		char kk;

		if (!inkey_base && inkey_scan && Term_inkey(&kk, false, false) != 0) break;

		if (!done && Term_inkey(&kk, false, false) != 0) {
			// Bring the screen up to date before waiting.
			(void)Term_activate(old);
			(void)Term_fresh();
			(void)Term_activate(durnvel_term[0]);
			character_saved = 0;
			signal_count = 0;
			done = true;
		}

		if (inkey_base) {
			if (!inkey_scan) {
				if (Term_inkey(&kk, true, true) == 0) ch = kk;
				break;
			}
			int w = 0;
			while (true) {
				if (Term_inkey(&kk, false, true) == 0) {
					ch = kk;
					break;
				}
				w += 10;
				if (w >= 100) break;
				Term_xtra(TERM_XTRA_DELAY, w);
			}
			break;
		}

		ch = inkey_aux();

		if (ch == KEY_IGNORED) {
			ch = 0;
			continue;
		}
		if (ch == '`') ch = ESCAPE;
		if (parse_under && (signed char)ch <= 32) {
			ch = 0;
			parse_under = false;
			continue;
		}
		if (ch == KEY_MACRO_END) {
			ch = 0;
			continue;
		}
		if (ch == KEY_SPECIAL_OPEN) {
			parse_under = true;
			ch = 0;
			continue;
		}
		if (parse_under) ch = 0;
	}

	(void)Term_activate(old);
	(void)Term_set_cursor(v);
	inkey_base = inkey_xtra = inkey_flag = inkey_scan = false;
	return ch;
}
