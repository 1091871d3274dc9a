// Messages on the top line and the message history.
#include "core/message.h"

#include <cstdarg>
#include <cstring>

#include "core/defines.h"
#include "core/japanese.h"
#include "core/util.h"
#include "core/z-form.h"
#include "core/z-term.h"
#include "core/z-virt.h"
#include "core/option.h"
#include "core/util-deps.h"


u16b *message__ptr = nullptr;
byte *message__color = nullptr;
byte *message__type = nullptr;
u16b *message__count = nullptr;
char *message__buf = nullptr;
u16b message__next = 0;
u16b message__last = 0;
u16b message__head = 0;
u16b message__tail = MESSAGE_BUF;

bool msg_flag = FALSE;
int message_column = 0;

// The longest message kept, and the longest cmsg_print shows.
#define MESSAGE_KEEP_MAX 8192
#define MESSAGE_SHOW_MAX 1000

void message_init(void)
{
	if (message__buf) return;
	message__ptr = (u16b *)ralloc_zero(sizeof(u16b) * MESSAGE_MAX);
	message__color = (byte *)ralloc_zero(MESSAGE_MAX);
	message__type = (byte *)ralloc_zero(MESSAGE_MAX);
	message__count = (u16b *)ralloc_zero(sizeof(u16b) * MESSAGE_MAX);
	message__buf = (char *)ralloc_zero(MESSAGE_BUF);
	message__next = message__last = message__head = 0;
	message__tail = MESSAGE_BUF;
}

void message_wipe(void)
{
	message_init();
	std::memset(message__ptr, 0, sizeof(u16b) * MESSAGE_MAX);
	std::memset(message__color, 0, MESSAGE_MAX);
	std::memset(message__type, 0, MESSAGE_MAX);
	std::memset(message__count, 0, sizeof(u16b) * MESSAGE_MAX);
	std::memset(message__buf, 0, MESSAGE_BUF);
	message__next = message__last = message__head = 0;
	message__tail = MESSAGE_BUF;
}

s16b message_num(void)
{
	return (s16b)((message__next + MESSAGE_MAX - message__last) % MESSAGE_MAX);
}

static int message_slot(int age)
{
	return (message__next + MESSAGE_MAX - 1 - age) % MESSAGE_MAX;
}

cptr message_str(int age)
{
	static char buf[1024];
	if (!message__buf || age < 0 || age >= message_num()) return "";
	int x = message_slot(age);
	cptr s = message__buf + message__ptr[x];
	if (message__count[x] <= 1) return s;
	strnfmt(buf, sizeof(buf), "%s <%dx>", s, (int)message__count[x]);
	return buf;
}

byte message_color(int age)
{
	if (!message__buf || age < 0 || age >= message_num()) return TERM_WHITE;
	return message__color[message_slot(age)];
}

byte message_type(int age)
{
	if (!message__buf || age < 0 || age >= message_num()) return 0;
	return message__type[message_slot(age)];
}

// Drops the slots, oldest first, up to the last one whose text lies in
// [lo, hi): their text is about to be overwritten.
static void message_drop_range(u16b lo, u32b hi)
{
	for (u16b j = message__last; j != message__next; j = (u16b)((j + 1) % MESSAGE_MAX)) {
		if (message__ptr[j] >= lo && message__ptr[j] < hi)
			message__last = (u16b)((j + 1) % MESSAGE_MAX);
	}
}

static void message_take_slot(u16b pos, byte type, byte color)
{
	u16b x = message__next;
	message__next = (u16b)((message__next + 1) % MESSAGE_MAX);
	if (message__next == message__last)
		message__last = (u16b)((message__last + 1) % MESSAGE_MAX);
	message__ptr[x] = pos;
	message__color[x] = color;
	message__type[x] = type;
	message__count[x] = 1;
}

void message_add(byte type, cptr str, byte color)
{
	if (!str) return;
	size_t n = std::strlen(str);
	if (n >= MESSAGE_KEEP_MAX) return;
	message_init();

	// An immediate repeat is counted, not stored.
	if (message__next != message__last) {
		int x = message_slot(0);
		if (!std::strcmp(message__buf + message__ptr[x], str)) {
			if (message__count[x] < 0xFFFF) message__count[x]++;
			return;
		}
	}

	// A recent identical text is shared.
	int k = MIN(message_num() / 4, 64);
	for (u16b i = message__next; k > 0; k--) {
		i = (u16b)((i + MESSAGE_MAX - 1) % MESSAGE_MAX);
		if (i == message__last) break;
		int behind = (message__head + MESSAGE_BUF - message__ptr[i]) % MESSAGE_BUF;
		if (behind > MESSAGE_BUF / 2) continue;
		if (std::strcmp(message__buf + message__ptr[i], str)) continue;
		message_take_slot(message__ptr[i], type, color);
		return;
	}

	// Wrap to the start of the buffer, dropping what still lies beyond.
	if (message__head + n + 1 > MESSAGE_BUF - 1) {
		message_drop_range(message__head, MESSAGE_BUF);
		if (message__tail >= message__head) message__tail = 0;
		message__head = 0;
	}

	// Make room up to the end of the text that will be partly overwritten.
	if (message__head + n + 1 > message__tail) {
		u32b tail = message__head + (u32b)n + 1;
		while (tail < MESSAGE_BUF && message__buf[tail - 1]) tail++;
		message__tail = (u16b)MIN(tail, (u32b)MESSAGE_BUF);
		message_drop_range(message__head, tail);
	}

	message_take_slot(message__head, type, color);
	std::memcpy(message__buf + message__head, str, n + 1);
	message__head = (u16b)(message__head + n + 1);
}

// The colour a letter of conv_color names, or -1.
static int message_color_letter(char c)
{
	if (!c) return -1;
	cptr p = std::strchr(conv_color, c);
	return p ? (int)(p - conv_color) : -1;
}

void display_message(int x, int y, int split, byte color, cptr t)
{
	for (int i = 0; i < split && t[i]; i++) {
		if (iskanji(t[i])) {
			if (i + 1 >= split || !t[i + 1]) break;
			Term_putstr(x, y, 2, color, t + i);
			x += 2;
			i++;
		} else if (t[i] == '#' && i + 1 < split && t[i + 1]) {
			i++;
			if (t[i] == '#') {
				Term_putstr(x, y, 1, color, "#");
				x++;
			} else {
				int c = message_color_letter(t[i]);
				if (c >= 0) color = (byte)c;
			}
		} else {
			Term_putstr(x, y, 1, color, t + i);
			x++;
		}
	}
}

void msg_flush(int x)
{
	byte a = use_color ? TERM_L_BLUE : TERM_WHITE;
	Term_putstr(x, 0, -1, a, "-続く-");
	while (TRUE) {
		int cmd = inkey();
		if (quick_messages) break;
		if (cmd == 27 || cmd == ' ' || cmd == '\n' || cmd == '\r') break;
		bell();
	}
	Term_erase(0, 0, 255);
}

// Where a piece of the top line ends: the last blank or the last start of a
// double-byte character among the first MESSAGE_LINE bytes. A candidate in
// the first two bytes would not move the text on (each continued piece
// starts one byte before its split), so it does not count.
static int message_split(cptr t, int n)
{
	int split = MESSAGE_LINE;
	for (int i = 0; i < MESSAGE_LINE && i < n; i++) {
		if (iskanji(t[i])) {
			if (i >= 2) split = i;
			i++;
		} else if (t[i] == ' ' && i >= 2) {
			split = i;
		}
	}
	return split;
}

void cmsg_print(byte color, cptr msg)
{
	static char buf[1024];

	if (!msg_flag) message_column = 0;
	int n = msg ? (int)std::strlen(msg) : 0;

	if (message_column && (!msg || message_column + n > MESSAGE_LINE)) {
		msg_flush(message_column);
		msg_flag = FALSE;
		message_column = 0;
	}

	if (!msg || n > MESSAGE_SHOW_MAX) return;

	if (character_generated) message_add(MESSAGE_GAME, msg, color);

	// The message window shows it; nothing waits on the top line.
	if (auto_more) {
		request_message_window();
		window_stuff();
		return;
	}

	// A fresh message owns the whole top line: whatever a screen kept there
	// (a viewer's title, an old prompt) must not show past its end.
	if (!message_column) Term_erase(0, 0, 255);
	std::memcpy(buf, msg, n + 1);
	char *t = buf;
	while (n > MESSAGE_LINE) {
		int split = message_split(t, n);
		display_message(0, 0, split, color, t);
		msg_flush(split + 1);
		t += split - 1;
		n -= split - 1;
		t[0] = ' ';
	}

	display_message(message_column, 0, n, color, t);
	request_message_window();
	msg_flag = TRUE;
	message_column += n;
	if (fresh_message) Term_fresh();
}

void msg_print(cptr msg)
{
	cmsg_print(TERM_WHITE, msg);
}

void msg_format(cptr fmt, ...)
{
	char buf[1024];
	va_list vp;
	va_start(vp, fmt);
	vstrnfmt(buf, sizeof(buf), fmt, vp);
	va_end(vp);
	cmsg_print(TERM_WHITE, buf);
}

void cmsg_format(byte color, cptr fmt, ...)
{
	char buf[1024];
	va_list vp;
	va_start(vp, fmt);
	vstrnfmt(buf, sizeof(buf), fmt, vp);
	va_end(vp);
	cmsg_print(color, buf);
}
