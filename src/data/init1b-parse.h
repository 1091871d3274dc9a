// Small helpers of the race, monster and place parsers, on top of the
// common frame of data/init1.h.
#pragma once

#include "core/h-basic.h"
#include "core/message.h"
#include "core/types.h"
#include "data/init1.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <type_traits>

// Stores v in a field of any integer width. A field keeps the low bits of
// its number, so -1 in an unsigned byte reads 255 and adds like -1 in byte
// arithmetic (the race modifiers rely on that); a number that no reading of
// the width can hold is refused.
template <class T>
inline bool put_num(T &field, s64b v)
{
	if constexpr (std::is_same_v<T, bool>) {
		field = (v != 0);
		return true;
	} else {
		using S = std::make_signed_t<T>;
		using U = std::make_unsigned_t<T>;
		if (v < (s64b)std::numeric_limits<S>::min() || v > (s64b)std::numeric_limits<U>::max()) return false;
		field = (T)(U)v;
		return true;
	}
}

// Stores v, making the caller return PARSE_ERROR_GENERIC when it does not fit.
#define PUT_NUM(field, v) \
	do { \
		if (!put_num((field), (s64b)(v))) return PARSE_ERROR_GENERIC; \
	} while (0)

// A decimal number as N: indices and dice are read: leading blanks and a
// sign, no digits reads 0, and a number too large for 32 bits saturates.
inline s32b read_number(cptr s)
{
	char *e;
	errno = 0;
	long v = strtol(s, &e, 10);
	if (v > INT_MAX) v = INT_MAX;
	if (v < INT_MIN) v = INT_MIN;
	return (s32b)v;
}

// An S: list of the race and ego files: "1_IN_n" sets both frequencies to
// 100 / n; any other name is a spell (grab returns 0 when it knows it), and
// a spell given while the spell frequency is still 0 makes both 5. A divisor
// below 1 is refused with PARSE_ERROR_GENERIC rather than divided by.
template <class F>
inline errr spell_list(char *s, byte *freq_inate, byte *freq_spell, F &&grab)
{
	return info_name_list(s, [&](cptr what) -> errr {
		if (!strncmp(what, "1_IN_", 5)) {
			s32b n;
			if (info_scan(what + 5, "%d", &n, 1) == 1) {
				if (n < 1) return PARSE_ERROR_GENERIC;
				*freq_inate = *freq_spell = (byte)(100 / n);
				return 0;
			}
		}
		if (grab(what)) return PARSE_ERROR_INVALID_FLAG;
		if (!*freq_spell) *freq_inate = *freq_spell = 5;
		return 0;
	});
}

// An O: line of the monster and dungeon files: the shares of treasure,
// combat, magic and tool objects.
inline errr read_theme(cptr s, obj_theme *t)
{
	s32b n[4];
	if (info_scan(s, "%d:%d:%d:%d", n, 4) != 4) return PARSE_ERROR_GENERIC;
	PUT_NUM(t->treasure, n[0]);
	PUT_NUM(t->combat, n[1]);
	PUT_NUM(t->magic, n[2]);
	PUT_NUM(t->tools, n[3]);
	return 0;
}

// 0 when a monster flag name was found, else 1 after the message naming it.
inline errr monster_flag_found(bool found, cptr what)
{
	if (found) return 0;
	msg_format("未知のモンスター・フラグ '%s'。", what);
	return 1;
}

// Finds a blow method or effect name in a table ended by a null entry; -1 when none.
inline int find_name_in(cptr const *table, cptr what)
{
	for (int i = 0; table[i]; i++) {
		if (!strcmp(what, table[i])) return i;
	}
	return -1;
}
