// The shape every flag list shares, and the helpers that expand its rows.
//
// A flag list names the 32 bits of one flag word in order, one row a bit.
// A named row expands into the game's constant (1 << bit) and gives the name
// the data files write for the bit, which may differ from the constant's;
// where scripts see the word, its last column says whether scripts get the
// constant too (S) or not (N). A SPARE row is a bit nothing uses: the data
// files may still write its name, and a spare name that stands at several
// bits sets the lowest of them.
#pragma once

#include <initializer_list>

// Rows of a list of several words: NAME(word, bit, name, data name...) and
// SPARE(word, bit, data name).
#define LIST_WORD_POSITION(word, bit, ...) (word) * 32 + (bit),
#define LIST_WORD_DATA_NAME(word, bit, name, data, ...) data,
#define LIST_WORD_SPARE_NAME(word, bit, data) data,

// Rows of a one-word list: NAME(bit, name, data name) and SPARE(bit, data name).
#define LIST_BIT_POSITION(bit, ...) (bit),
#define LIST_BIT_DATA_NAME(bit, name, data) data,
#define LIST_BIT_SPARE_NAME(bit, data) data,

#define LIST_NO_ROW(...)

// A row of a script constant table (lb_const) for a row scripts see (S);
// nothing for one they do not (N). Values past 0x7FFFFFFF read as negative.
#define LIST_SCRIPT_S(text, value) { text, (s32b)(u32b)(value) },
#define LIST_SCRIPT_N(text, value)

// True when the rows of word `word` are bits 0 to 31, each once and in order:
// the data files' name tables are the rows in list order.
constexpr bool flag_word_in_order(int word, std::initializer_list<int> positions)
{
	if (positions.size() != 32) return false;
	int want = word * 32;
	for (int p : positions)
		if (p != want++) return false;
	return true;
}
