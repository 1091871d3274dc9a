// The Unicode characters of Shift-JIS codes, for the front ends that draw
// the game's text with the system's fonts.
#pragma once

#include "core/h-basic.h"

// The character of one double-byte code (0 when the code has none); the
// table is made with iconv on first use.
u32b sjis_kanji(byte lead, byte trail);
