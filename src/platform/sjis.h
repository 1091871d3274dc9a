// The Unicode characters of Shift-JIS codes, for the front ends that draw
// the game's text with the system's fonts.
#pragma once

#include <string>

#include "core/h-basic.h"

// The character of one double-byte code (0 when the code has none); the
// table is made with iconv on first use.
u32b sjis_kanji(byte lead, byte trail);
// A whole text from one encoding to the other; a byte that has no
// counterpart shows as '?'.
std::string sjis_to_utf8(cptr sjis);
std::string utf8_to_sjis(cptr utf8);
