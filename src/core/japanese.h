// Shift-JIS text: the lead-byte test every byte walker uses, searching and breaking text
// without splitting a double-byte character, and the Japanese word helpers.
#pragma once

#include "core/h-basic.h"

struct object_type;

// A byte that starts a double-byte character; the byte after it belongs to it.
// Half-width katakana (0xA0-0xDF) are single bytes.
constexpr bool iskanji(int c)
{
	byte b = static_cast<byte>(c);
	return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// A byte that can follow a lead byte as its partner: 0x40-0x7E or 0x80-0xFC.
// Any other byte after a lead byte ("/", a newline, a NUL) makes no
// character.
constexpr bool iskanji_trail(int c)
{
	byte b = static_cast<byte>(c);
	return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC);
}

// True when every lead byte of the text is followed by a byte that can be
// its partner. Names, savefile bases and paths are checked with it, each
// pair as a pair, so no byte hides behind a lead byte.
bool sjis_pairs_ok(cptr text);

// Bytes of the character at s: 2 for a lead byte with its partner, else 1
// (a lead byte the end of the text cut off counts alone).
constexpr int jchar_len(cptr s)
{
	return (iskanji(s[0]) && s[1]) ? 2 : 1;
}

// The first place at a character boundary where key occurs in text, or none.
cptr jstrstr(cptr text, cptr key);

// True when a double-byte character begins exactly at byte pos of text.
bool iskanji2(cptr text, int pos);

// True when the double-byte character at ch may not begin a line.
bool iskinsoku(cptr ch);

// Byte count of the longest first line of text that fits in width columns.
int find_break(cptr text, int width, bool kinsoku);

// Splits text into lines of at most width columns, each followed by a NUL, written one
// after another into out; an empty line ends the list. out must hold strlen (text) +
// (number of lines + 1) bytes: strlen (text) * 2 + 2 always suffices.
void roff_to_buf(cptr text, int width, char *out);

// Katakana for an English-looking fantasy name (a static buffer, overwritten next call).
cptr sindarin_to_kana(cptr name);

// Copies phrase into out with its final verb conjugated: kind 1 the connective form
// (食べ), 2 the te form (食べて), 3 the ta form (食べた); any other kind leaves out as it
// is. out must hold strlen (phrase) + 11 bytes.
void jverb(cptr phrase, char *out, int kind);
void jverb1(cptr phrase, char *out);
void jverb2(cptr phrase, char *out);
void jverb3(cptr phrase, char *out);

// The counter word used after a number of the object (本, 冊, つ ...).
cptr jnumsuffix(const object_type *o_ptr);

// Converts a text in place from EUC-JP to Shift-JIS when it is EUC-JP.
void codeconv(char *str);

// An English name fragment in Japanese word order (a static buffer, overwritten next call).
cptr e_to_j(cptr fragment);
