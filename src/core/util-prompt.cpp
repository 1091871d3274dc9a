// Screen text, word wrap, screen saves and the top-line prompts.
#include "core/util.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "core/japanese.h"
#include "core/message.h"
#include "core/option.h"
#include "core/util-deps.h"
#include "core/z-form.h"
#include "core/z-term.h"

int screen_depth;
byte character_icky;
bool askfor_aux_complete;
void (*chat_connect_hook)(void) = nullptr;
void (*chat_say_hook)(void) = nullptr;
void (*chat_disconnect_hook)(void) = nullptr;
void (*chat_quit_hook)(cptr reason) = nullptr;
int complete_where;

#define ESCAPE 27

// The line editor's field never reaches past this column.
#define EDIT_COLUMNS 80

void move_cursor(int row, int col)
{
	Term_gotoxy(col, row);
}

void c_put_str(byte attr, cptr str, int row, int col)
{
	Term_putstr(col, row, -1, use_color ? attr : (byte)TERM_WHITE, str);
}

void put_str(cptr str, int row, int col)
{
	Term_putstr(col, row, -1, TERM_WHITE, str);
}

void c_prt(byte attr, cptr str, int row, int col)
{
	Term_erase(col, row, 255);
	Term_addstr(-1, use_color ? attr : (byte)TERM_WHITE, str);
}

void prt(cptr str, int row, int col)
{
	c_prt(TERM_WHITE, str, row, col);
}

static bool is_single_printable(byte c)
{
	return (c >= 0x20 && c < 0x7F) || (c >= 0xA0 && c <= 0xDF);
}

void c_roff(byte a, cptr str)
{
	int w, h;
	int x, y;
	Term_get_size(&w, &h);
	(void)Term_locate(&x, &y);

	for (cptr s = str; *s; s++) {
		// Text that flows off the bottom of the term has nowhere to go.
		if (y >= h) return;

		bool k_flag = iskanji(*s) && s[1];
		char ch;

		if (*s == '\n') {
			x = 0;
			y++;
			if (y >= h) return;
			Term_erase(x, y, 255);
			ch = ' ';
		} else if (k_flag || is_single_printable((byte)*s)) {
			ch = *s;
		} else {
			ch = ' ';
		}

		bool fits = k_flag ? (x < w - 2) : (x < w - 1);
		if (!fits && !(ch == ' ' && !k_flag)) {
			int k = w;
			if (x < w) {
				if (!k_flag) {
					for (int i = w - 2; i >= 0; i--) {
						byte ta;
						char tc;
						Term_what(i, y, &ta, &tc);
						if (tc == ' ') {
							k = i + 1;
							break;
						}
						if (tc == '(') {
							k = i;
							break;
						}
					}
				} else if ((!std::strncmp(s, "。", 2) || !std::strncmp(s, "、", 2)) && x >= 2) {
					// These never begin a line: the character before them goes down too.
					k = x - 2;
				}
			}

			byte av[256];
			char cv[256];
			int n = 0;
			// Only cells holding text move: a double-byte character stops
			// short of the last usable column and leaves a blank there.
			int end = (x < w - 1) ? x : w - 1;
			for (int i = k; i < end; i++, n++) Term_what(i, y, &av[n], &cv[n]);

			if (k < w) Term_erase(k, y, 255);
			x = 0;
			y++;
			if (y >= h) return;
			Term_erase(0, y, 255);
			Term_gotoxy(0, y);
			for (int i = 0; i < n && x < w - 1; i++) {
				Term_addch(av[i], cv[i]);
				x++;
			}
		}

		if (x >= w) {
			if (k_flag) s++;
			continue;
		}
		Term_gotoxy(x, y);
		if (k_flag) {
			Term_addch((byte)(a | 0x10), s[0]);
			Term_addch((byte)(a | 0x20), s[1]);
			s++;
			x += 2;
		} else {
			Term_addch(a, ch);
			x++;
		}
		if (x > w) x = w;
	}
}

void roff(cptr str)
{
	c_roff(TERM_WHITE, str);
}

void clear_from(int row)
{
	int w, h;
	Term_get_size(&w, &h);
	for (int y = row; y < h; y++) Term_erase(0, y, 255);
}

void screen_save()
{
	msg_print(nullptr);
	if (screen_depth++ == 0) Term_save();
	character_icky++;
}

void screen_load()
{
	msg_print(nullptr);
	// An unmatched load must not take the depth below zero.
	if (screen_depth > 0 && --screen_depth == 0) Term_load();
	if (character_icky) character_icky--;
}

// ---------------------------------------------------------------------------
// The line editor

static int cli_rows()
{
	int n = 0;
	if (!cli_info) return 0;
	while (cli_info[n].comm) n++;
	return n;
}

// Lists the command words that begin with the typed text and puts the next
// matching one in its place; returns one past the new text's end.
static int complete_command(char *buf, int k, int len)
{
	int rows = cli_rows();
	int w, h;
	Term_get_size(&w, &h);

	int row = 1;
	for (int i = 0; i < rows && row < h; i++) {
		cptr words[2] = { cli_info[i].comm, cli_info[i].alias };
		for (cptr word : words) {
			if (!word || std::strncmp(word, buf, k)) continue;
			if (row >= h) break;
			Term_erase(0, row, EDIT_COLUMNS);
			put_str(word, row, 0);
			row++;
		}
	}

	for (int step = 1; step <= rows; step++) {
		int i = (complete_where + step) % rows;
		cptr pick = nullptr;
		if (cli_info[i].alias && !std::strncmp(cli_info[i].alias, buf, k)) pick = cli_info[i].alias;
		else if (cli_info[i].comm && !std::strncmp(cli_info[i].comm, buf, k)) pick = cli_info[i].comm;
		if (!pick) continue;
		int n = 0;
		while (pick[n] && n < len) n++;
		std::memcpy(buf, pick, n);
		buf[n] = '\0';
		complete_where = i;
		break;
	}
	return (int)std::strlen(buf) + 1;
}

// Whether byte k-1 of buf is the second byte of a double-byte character.
static bool ends_in_trail(cptr buf, int k)
{
	int i = 0;
	while (i < k) {
		if (iskanji(buf[i]) && i + 1 < k) {
			if (i + 1 == k - 1) return true;
			i += 2;
		} else {
			i++;
		}
	}
	return false;
}

// Cuts a text to at most n bytes without splitting a double-byte character.
static void cut_text(char *buf, int n)
{
	int i = 0;
	while (buf[i] && i < n) {
		if (iskanji(buf[i])) {
			if (!buf[i + 1] || i + 2 > n) break;
			i += 2;
		} else {
			i++;
		}
	}
	buf[i] = '\0';
}

// The length is the size of buf: the text is at most one byte shorter, so
// its terminator always fits.
bool askfor_aux(char *buf, int size)
{
	if (size < 1) return FALSE;
	if (size < 2) {
		buf[0] = '\0';
		return FALSE;
	}
	int x, y;
	(void)Term_locate(&x, &y);

	int len = size - 1;
	if (x < 0 || x >= EDIT_COLUMNS) x = 0;
	if (x + len > EDIT_COLUMNS) len = EDIT_COLUMNS - x;

	cut_text(buf, len);
	Term_erase(x, y, len);
	Term_putstr(x, y, -1, TERM_YELLOW, buf);

	bool saved = false;
	if (askfor_aux_complete) {
		screen_save();
		saved = true;
		complete_where = 0;
	}

	int k = 0;
	char i = 0;
	bool done = false;
	while (!done) {
		Term_gotoxy(x + k, y);
		i = inkey();

		bool backspace = false;
		switch (i) {
		case ESCAPE:
			k = 0;
			done = true;
			break;
		case '\n':
		case '\r':
			k = (int)std::strlen(buf);
			done = true;
			break;
		case '\t':
			if (askfor_aux_complete && k > 0) {
				screen_load();
				screen_save();
				buf[k] = '\0';
				k = complete_command(buf, k, len);
			} else {
				bell();
			}
			backspace = true;
			break;
		case 0x7F:
		case '\b':
			backspace = true;
			break;
		default:
			if (iskanji(i)) {
				inkey_base = true;
				char j = inkey();
				if (k + 1 < len) {
					buf[k++] = i;
					buf[k++] = j;
				} else {
					bell();
				}
			} else if (is_single_printable((byte)i) && k < len) {
				buf[k++] = i;
			} else {
				bell();
			}
			break;
		}

		if (backspace && k > 0) {
			bool trail = ends_in_trail(buf, k);
			k--;
			if (trail && k > 0) k--;
		}

		buf[k] = '\0';
		Term_erase(x, y, len);
		Term_putstr(x, y, -1, TERM_WHITE, buf);
	}

	if (saved) screen_load();
	return i != ESCAPE;
}

bool get_string(cptr prompt, char *buf, int len)
{
	msg_print(nullptr);
	prt(prompt, 0, 0);
	bool res = askfor_aux(buf, len);
	prt("", 0, 0);
	return res;
}

bool get_check(cptr prompt)
{
	char text[71];
	std::strncpy(text, prompt, 70);
	text[70] = '\0';
	cut_text(text, 70);

	char buf[78];
	strnfmt(buf, sizeof(buf), "%s[y/n] ", text);

	msg_print(nullptr);
	prt(buf, 0, 0);

	char i;
	while (true) {
		// Only the answers answer, whatever quick_messages says of
		// messages: a stray key must not decide a question.
		i = inkey();
		if (i == ESCAPE) break;
		if (i && std::strchr("YyNn", i)) break;
		bell();
	}
	prt("", 0, 0);
	return i == 'Y' || i == 'y';
}

bool get_com(cptr prompt, char *command)
{
	msg_print(nullptr);
	prt(prompt, 0, 0);
	*command = inkey();
	prt("", 0, 0);
	return *command != ESCAPE;
}

s32b get_quantity(cptr prompt, s32b max)
{
	s32b amt;

	if (command_arg) {
		amt = command_arg;
		command_arg = 0;
		if (amt > max) amt = max;
		return amt;
	}

	int rep;
	if (max != 1 && repeat_pull(&rep)) {
		amt = rep;
		if (amt > max) amt = max;
		if (amt < 0) amt = 0;
		return amt;
	}

	char tmp[80];
	if (!prompt) {
		strnfmt(tmp, sizeof(tmp), "いくつですか (1-%ld): ", (long)max);
		prompt = tmp;
	}

	char buf[10];
	strnfmt(buf, sizeof(buf), "%ld", 1L);
	if (!get_string(prompt, buf, sizeof(buf))) return 0;

	amt = std::atoi(buf);
	if (std::isalpha((byte)buf[0])) amt = max;
	if (amt > max) amt = max;
	if (amt < 0) amt = 0;
	if (amt) repeat_push(amt);
	return amt;
}

void pause_line(int row)
{
	prt("", row, 0);
	put_str("[ 何かキーを押して下さい ]", row, 26);
	(void)inkey();
	prt("", row, 0);
}
