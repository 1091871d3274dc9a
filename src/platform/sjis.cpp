/*
 * Turns Shift-JIS into Unicode in two ways, both through iconv's CP932. Single double-byte codes
 * are looked up in a table filled once, on the first lookup that needs it, while whole texts open
 * a converter of their own on each call and never touch the table.
 */
#include "platform/sjis.h"

#include <iconv.h>

#include <cstring>
#include <vector>

#include "core/japanese.h"

// Lead bytes 0x81-0x9F and 0xE0-0xFC, trail bytes 0x40-0xFC.
static u32b sjis_table[60][256];
static bool sjis_made = FALSE;

// Closes the gap between the two lead ranges: 0x9F gives 30, 0xE0 gives 31 and 0xFC gives 59, the
// last of the 60 rows.
static int sjis_lead_index(byte b)
{
	return b <= 0x9F ? b - 0x81 : b - 0xE0 + 31;
}

static void sjis_make(void)
{
	// Set before iconv_open, so a failure is not retried and every lookup then gives 0.
	sjis_made = TRUE;
	iconv_t cd = iconv_open("UTF-32LE", "CP932");
	if (cd == (iconv_t)-1) return;
	for (int lead = 0x81; lead <= 0xFC; lead++) {
		if (!iskanji(lead)) continue;
		for (int trail = 0x40; trail <= 0xFC; trail++) {
			char in[2] = { (char)lead, (char)trail };
			u32b out[2] = { 0, 0 };
			char *ip = in, *op = (char *)out;
			size_t il = 2, ol = sizeof(out);
			// Resets the converter, so a pair that failed leaves no state behind for the next.
			iconv(cd, nullptr, nullptr, nullptr, nullptr);
			if (iconv(cd, &ip, &il, &op, &ol) != (size_t)-1 && il == 0)
				sjis_table[sjis_lead_index((byte)lead)][trail] = out[0];
		}
	}
	iconv_close(cd);
}

u32b sjis_kanji(byte lead, byte trail)
{
	if (!iskanji(lead)) return 0;
	if (!sjis_made) sjis_make();
	return sjis_table[sjis_lead_index(lead)][trail];
}

static std::string sjis_convert(cptr to, cptr from, cptr text)
{
	std::string out;
	if (!text) return out;
	iconv_t cd = iconv_open(to, from);
	if (cd == (iconv_t)-1) return text;
	size_t il = std::strlen(text);
	std::vector<char> buf(il * 4 + 8);
	char *ip = (char *)text, *op = buf.data();
	size_t ol = buf.size() - 1;
	// Each pass converts what it can; a byte it cannot is shown as '?'.
	while (il > 0 && iconv(cd, &ip, &il, &op, &ol) == (size_t)-1) {
		if (ol < 2) break;
		*op++ = '?';
		ol--;
		// Skips one byte, not one character: a three-byte UTF-8 character without a CP932 code
		// comes out as three '?'.
		ip++;
		il--;
	}
	out.assign(buf.data(), op - buf.data());
	iconv_close(cd);
	return out;
}

std::string sjis_to_utf8(cptr sjis)
{
	return sjis_convert("UTF-8", "CP932", sjis);
}

std::string utf8_to_sjis(cptr utf8)
{
	return sjis_convert("CP932", "UTF-8", utf8);
}
