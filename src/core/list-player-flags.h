// The race and class ability words (PR1_, PR2_: the G: lines of the race and
// class file), written once. Each list expands into the constants and the
// flag names of the race and class file (data/init1-player).
//
//   PR(word, bit, name, data name) -> PR<word>_<name>
//
// The shape of a list is in core/list-flags.h.
#pragma once

#include "core/list-flags.h"

// clang-format off
#define PR1_FLAG_LIST(PR, SPARE) \
	PR(1, 0, TP, "TP") \
	PR(1, 1, PASS_TREE, "PASS_TREE") \
	PR(1, 2, RESIST_BLACK_BREATH, "RESIST_BLACK_BREATH") \
	PR(1, 3, NO_STUN, "NO_STUN") \
	PR(1, 4, XTRA_MIGHT_BOW, "XTRA_MIGHT_BOW") \
	PR(1, 5, XTRA_MIGHT_XBOW, "XTRA_MIGHT_XBOW") \
	PR(1, 6, XTRA_MIGHT_SLING, "XTRA_MIGHT_SLING") \
	PR(1, 7, AC_LEVEL, "AC_LEVEL") \
	PR(1, 8, HURT_LITE, "HURT_LITE") \
	PR(1, 9, VAMPIRE, "VAMPIRE") \
	PR(1, 10, UNDEAD, "UNDEAD") \
	PR(1, 11, NO_CUT, "NO_CUT") \
	PR(1, 12, CORRUPT, "CORRUPT") \
	PR(1, 13, NO_FOOD, "NO_FOOD") \
	PR(1, 14, NO_GOD, "NO_GOD") \
	PR(1, 15, ZERO_FAIL, "ZERO_FAIL") \
	PR(1, 16, NO_GLOVES, "NO_GLOVES") \
	PR(1, 17, BLESS_WEAPON, "BLESS_WEAPON") \
	PR(1, 18, BEAM, "BEAM") \
	PR(1, 19, MONK_SPECIAL, "MONK_SPECIAL") \
	PR(1, 20, ANTIMAGIC, "ANTIMAGIC") \
	PR(1, 21, MOLD_FRIEND, "MOLD_FRIEND") \
	PR(1, 22, GOD_FRIEND, "GOD_FRIEND") \
	PR(1, 23, HACK_MIMIC, "HACK_MIMIC") \
	PR(1, 24, INNATE_SPELLS, "INNATE_SPELLS") \
	PR(1, 25, ANTAGONIC_REALMS, "ANTAGONIC_REALMS") \
	PR(1, 26, HACK_WEAPON, "HACK_WEAPON") \
	PR(1, 27, BACKSTAB, "BACKSTAB") \
	PR(1, 28, SPREAD_BLOWS, "SPREAD_BLOWS") \
	PR(1, 29, CHAOS_GOD, "CHAOS_GOD") \
	PR(1, 30, FULL_ILLUSION, "FULL_ILLUSION") \
	PR(1, 31, HAS_MANA, "HAS_MANA")

#define PR2_FLAG_LIST(PR, SPARE) \
	PR(2, 0, PET_EXP, "PET_EXP") \
	PR(2, 1, ASTRAL, "ASTRAL") \
	PR(2, 2, BLADE_SPECIAL, "BLADE_SPECIAL") \
	SPARE(2, 3, "XXX1") SPARE(2, 4, "XXX1") SPARE(2, 5, "XXX1") SPARE(2, 6, "XXX1") \
	SPARE(2, 7, "XXX1") SPARE(2, 8, "XXX1") SPARE(2, 9, "XXX1") SPARE(2, 10, "XXX1") \
	SPARE(2, 11, "XXX1") SPARE(2, 12, "XXX1") SPARE(2, 13, "XXX1") SPARE(2, 14, "XXX1") \
	SPARE(2, 15, "XXX1") SPARE(2, 16, "XXX1") SPARE(2, 17, "XXX1") SPARE(2, 18, "XXX1") \
	SPARE(2, 19, "XXX1") SPARE(2, 20, "XXX1") SPARE(2, 21, "XXX1") SPARE(2, 22, "XXX1") \
	SPARE(2, 23, "XXX1") SPARE(2, 24, "XXX1") SPARE(2, 25, "XXX1") SPARE(2, 26, "XXX1") \
	SPARE(2, 27, "XXX1") SPARE(2, 28, "XXX1") SPARE(2, 29, "XXX1") SPARE(2, 30, "XXX1") \
	SPARE(2, 31, "XXX1")
// clang-format on

#define PR_CONSTANT(word, bit, name, data) inline constexpr long PR##word##_##name = 1L << (bit);
PR1_FLAG_LIST(PR_CONSTANT, LIST_NO_ROW)
PR2_FLAG_LIST(PR_CONSTANT, LIST_NO_ROW)
#undef PR_CONSTANT
static_assert(flag_word_in_order(1, { PR1_FLAG_LIST(LIST_WORD_POSITION, LIST_WORD_POSITION) }));
static_assert(flag_word_in_order(2, { PR2_FLAG_LIST(LIST_WORD_POSITION, LIST_WORD_POSITION) }));
