// The record routines every savefile, kept-level file and script part is
// written and read with: one routine per field width, each both reading and
// writing by its direction flag, so the layout is defined once for both ways.
#include "persist/loadsave.h"

#include "core/defines.h"
#include "core/japanese.h"
#include "core/z-form.h"
#include "core/z-term.h"
#include "core/z-util.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

FILE *fff = nullptr;
u32b vernum = 0;
byte sf_extra;
byte sf_major, sf_minor, sf_patch;
bool sf_eof = false;

// The row of the main window the next loading note goes to.
static int note_row = 2;

[[noreturn]] static void bad_flag(cptr what, int flag)
{
	std::printf("FATAL: %s passed %d\n", what, flag);
	std::fflush(stdout);
	std::exit(0);
}

byte sf_get(void)
{
	int c = fff ? getc_unlocked(fff) : EOF;
	if (c == EOF) {
		// Past the end every byte reads as 255; the loader notices the mark.
		sf_eof = true;
		return 0xFF;
	}
	return (byte)c;
}

void sf_put(byte v)
{
	if (fff) putc_unlocked(v, fff);
}

void do_byte(byte *v, int flag)
{
	if (flag == LS_LOAD) *v = sf_get();
	else if (flag == LS_SAVE) sf_put(*v);
	else bad_flag("do_byte", flag);
}

void do_u16b(u16b *v, int flag)
{
	if (flag == LS_LOAD) {
		u16b lo = sf_get();
		u16b hi = sf_get();
		*v = (u16b)(lo | (hi << 8));
	} else if (flag == LS_SAVE) {
		sf_put((byte)(*v & 0xFF));
		sf_put((byte)((*v >> 8) & 0xFF));
	} else bad_flag("do_u16b", flag);
}

void do_s16b(s16b *v, int flag)
{
	if (flag != LS_LOAD && flag != LS_SAVE) bad_flag("do_s16b", flag);
	u16b u = (u16b)*v;
	do_u16b(&u, flag);
	*v = (s16b)u;
}

void do_u32b(u32b *v, int flag)
{
	if (flag == LS_LOAD) {
		u32b r = 0;
		for (int i = 0; i < 4; i++) r |= (u32b)sf_get() << (8 * i);
		*v = r;
	} else if (flag == LS_SAVE) {
		for (int i = 0; i < 4; i++) sf_put((byte)((*v >> (8 * i)) & 0xFF));
	} else bad_flag("do_u32b", flag);
}

void do_s32b(s32b *v, int flag)
{
	if (flag != LS_LOAD && flag != LS_SAVE) bad_flag("do_s32b", flag);
	u32b u = (u32b)*v;
	do_u32b(&u, flag);
	*v = (s32b)u;
}

// A text from a file is shown, written into other files (the name into the
// list of characters) and joined into lines: control bytes and lead bytes
// without a partner are taken out of it, in place.
static void text_without_controls(char *buf)
{
	char *to = buf;
	for (cptr s = buf; *s; s++) {
		byte b = (byte)*s;
		if (iskanji(b)) {
			if (!iskanji_trail(s[1])) continue;
			*to++ = *s++;
			*to++ = *s;
			continue;
		}
		if (b < 0x20 || b == 0x7F) continue;
		*to++ = *s;
	}
	*to = '\0';
}

void do_string(char *buf, int max, int flag)
{
	if (flag == LS_SAVE) {
		for (cptr s = buf; *s; s++) sf_put((byte)*s);
		sf_put(0);
		return;
	}
	if (flag != LS_LOAD) {
		std::printf("FATAL: do_string passed flag %d\n", flag);
		std::fflush(stdout);
		std::exit(0);
	}
	// The whole stored text is consumed, so the next field starts where it
	// should; only what fits is kept. The end of the file ends the text too.
	int n = 0;
	for (;;) {
		byte c = sf_get();
		if (sf_eof || c == 0) break;
		if (n < max - 1) buf[n++] = (char)c;
	}
	if (max > 0) buf[n] = '\0';
	// A cut may have left half a double-byte character at the end.
	if (n > 0) {
		int i = 0;
		while (i < n) {
			if (iskanji(buf[i]) && i + 1 >= n) {
				buf[i] = '\0';
				break;
			}
			i += iskanji(buf[i]) ? 2 : 1;
		}
	}
	codeconv(buf);
	if (max > 0) text_without_controls(buf);
}

// A field that files of layout min and later carry.
template <class T>
static void do_ver_any(T *v, void (*prim)(T *, int), u32b min, T def, int flag)
{
	if (flag == LS_LOAD && vernum < min) *v = def;
	else prim(v, flag);
}

void do_ver_byte(byte *v, u32b min, byte def, int flag) { do_ver_any(v, do_byte, min, def, flag); }
void do_ver_u16b(u16b *v, u32b min, u16b def, int flag) { do_ver_any(v, do_u16b, min, def, flag); }
void do_ver_s16b(s16b *v, u32b min, s16b def, int flag) { do_ver_any(v, do_s16b, min, def, flag); }
void do_ver_u32b(u32b *v, u32b min, u32b def, int flag) { do_ver_any(v, do_u32b, min, def, flag); }
void do_ver_s32b(s32b *v, u32b min, s32b def, int flag) { do_ver_any(v, do_s32b, min, def, flag); }

void do_ver_string(char *buf, int max, u32b min, cptr def, int flag)
{
	if (flag == LS_LOAD && vernum < min) {
		if (max <= 0) return;
		std::strncpy(buf, def, (size_t)(max - 1));
		buf[max - 1] = '\0';
		return;
	}
	do_string(buf, max, flag);
}

// A field that files of layout last and earlier carry and later ones do not.
template <class T>
static void skip_ver_any(void (*prim)(T *, int), u32b last, int flag)
{
	if (flag != LS_LOAD || vernum > last) return;
	T dummy = 0;
	prim(&dummy, flag);
}

void skip_ver_byte(u32b last, int flag) { skip_ver_any(do_byte, last, flag); }
void skip_ver_u16b(u32b last, int flag) { skip_ver_any(do_u16b, last, flag); }
void skip_ver_s16b(u32b last, int flag) { skip_ver_any(do_s16b, last, flag); }
void skip_ver_u32b(u32b last, int flag) { skip_ver_any(do_u32b, last, flag); }
void skip_ver_s32b(u32b last, int flag) { skip_ver_any(do_s32b, last, flag); }

void skip_ver_string(u32b last, int flag)
{
	if (flag != LS_LOAD || vernum > last) return;
	char dummy[999];
	do_string(dummy, sizeof(dummy), flag);
}

void my_sentinel(cptr place, u16b value, int flag)
{
	if (flag == LS_SAVE) {
		do_u16b(&value, flag);
		return;
	}
	if (flag != LS_LOAD) quit("Impossible has occurred");
	u16b found = 0;
	do_u16b(&found, flag);
	if (found != value) sf_note(format("セーブファイルが壊れています: %s", place));
}

void sf_note(cptr text)
{
	term *old = Term;
	if (durnvel_term[0]) Term_activate(durnvel_term[0]);
	if (Term) {
		Term_erase(0, note_row, 255);
		Term_putstr(0, note_row, -1, TERM_WHITE, text);
		Term_fresh();
	}
	if (++note_row > 23) note_row = 2;
	if (old) Term_activate(old);
}

// The files are plain: nothing to set up or finish.
void bz_prep(int) {}
void bz_done(int) {}
