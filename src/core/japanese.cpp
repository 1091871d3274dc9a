/*
 * Handles Shift-JIS text byte by byte: searches, checks and breaks it at character boundaries,
 * turns names into katakana, conjugates verbs, picks counter words and converts EUC-JP. The second
 * byte of a pair can equal an ASCII letter or a lead byte, so the walkers start at the front of
 * the text and step over whole characters. roff_to_buf cuts its lines with find_break, which asks
 * iskinsoku what may start a line, and jverb asks iskanji2 whether an ending sits on a boundary.
 * The Japanese literals must compile to Shift-JIS too, because tables are compared with the text
 * as bytes.
 */
#include "core/japanese.h"

#include <cctype>
#include <cstring>
#include <string>

#include "core/defines.h"
#include "core/types.h"
#include "core/z-util.h"

// An empty key matches at once and gives back text itself, even when text is empty.
cptr jstrstr(cptr text, cptr key)
{
	size_t tlen = std::strlen(text);
	size_t klen = std::strlen(key);
	// The lengths are unsigned, so without this test tlen - klen would wrap to a huge bound and
	// the loop would run past the text.
	if (klen > tlen) return nullptr;

	for (size_t i = 0; i <= tlen - klen;) {
		if (std::strncmp(text + i, key, klen) == 0) return text + i;
		// Stepping by characters keeps a key such as "A" from matching the second byte of ア (0x83
		// 0x41).
		i += jchar_len(text + i);
	}
	return nullptr;
}

bool sjis_pairs_ok(cptr text)
{
	for (cptr s = text; *s; s++) {
		if (!iskanji(*s)) continue;
		// A NUL is no trail byte, so a lead byte at the very end fails here and the extra step
		// below cannot jump over the terminator.
		if (!iskanji_trail(s[1])) return false;
		s++;
	}
	return true;
}

// The byte at pos alone cannot tell, so the walk starts at 0. For ャ (0x83 0x83) and pos 1, i goes
// from 0 to 2, misses pos and the answer is false, although 0x83 could be a lead byte.
bool iskanji2(cptr text, int pos)
{
	if (pos < 0) return false;
	int i = 0;
	while (i < pos) {
		if (!text[i]) return false;
		i += jchar_len(text + i);
	}
	return i == pos && iskanji(text[pos]) && text[pos + 1];
}

// No line may begin with one of these.
static const char kinsoku_chars[] =
    "、。，．・？！ヽヾゝゞ々ー～）］｝」』ぁぃぅぇぉっゃゅょァィゥェォッャュョ";

bool iskinsoku(cptr ch)
{
	if (!iskanji(ch[0]) || !ch[1]) return false;
	// The step of two keeps k on pairs, which holds only while the table contains nothing but
	// double-byte characters.
	for (cptr k = kinsoku_chars; *k; k += 2) {
		if (k[0] == ch[0] && k[1] == ch[1]) return true;
	}
	return false;
}

// pos is the end of what fits so far and brk the last end after which a new line may start. With
// kinsoku, "ab cd" in width 4 reaches pos 4, but brk stayed at 2, before the space, so the line is
// "ab". A width of 0 gives 0.
int find_break(cptr text, int width, bool kinsoku)
{
	int pos = 0;
	int brk = -1;

	while (text[pos]) {
		bool dbl = iskanji(text[pos]) && text[pos + 1];
		bool newline = false;

		if (dbl) {
			// Both bytes must fit, so a pair is refused when only one column is left.
			if (pos >= width - 1) break;
			pos += 2;
		} else {
			if (pos >= width) break;
			newline = (text[pos] == '\n');
			pos++;
		}

		if (kinsoku) {
			// pos has already moved on, so this is the character that would open the next line. A
			// single-byte one may do so after a double-byte character, or if it is a space,
			// newline or "(", which keeps ASCII words whole.
			char c = text[pos];
			bool allowed;
			if (!c) allowed = true;
			else if (iskanji(c) && text[pos + 1]) allowed = !iskinsoku(text + pos);
			else allowed = dbl || c == ' ' || c == '\n' || c == '(';
			if (allowed) brk = pos;
		}

		if (newline) break;
	}

	// Without any allowed break, as in a word longer than the line, the text is cut at the width.
	return (kinsoku && brk >= 0) ? brk : pos;
}

// A byte that shows something: ASCII graphics, half-width katakana or a double-byte lead.
static bool roff_visible(char c)
{
	// Where char is signed, bytes from 0x80 up are negative and would fail the comparisons without
	// the cast.
	byte b = static_cast<byte>(c);
	return (b > ' ' && b < 0x7F) || (b >= 0xA1 && b <= 0xDF) || iskanji(c);
}

// Blanks and newlines before a line are dropped, so no empty line is written that would end the
// list early. "ab cd" in width 4 becomes "ab", NUL, "cd", NUL, NUL.
void roff_to_buf(cptr text, int width, char *out)
{
	while (*text) {
		while (*text && !roff_visible(*text)) text++;
		if (!*text) break;

		int n = find_break(text, width, true);

		// A width too narrow for even one character still makes progress.
		if (n <= 0) n = jchar_len(text);

		std::memcpy(out, text, static_cast<size_t>(n));
		out[n] = '\0';
		out += n + 1;
		text += n;
	}
	*out = '\0';
}

// Sound rules from spelling to katakana, applied in order, each over the whole name.
// "^" and "$" mark the ends of the name, "-" a long vowel.
static const char *const s2j_table[][2] = {
	{ "mb", "nb" },
	{ "mp", "np" },
	{ "mv", "nv" },
	{ "mm", "nm" },
	{ "x", "ks" },
	{ "f$", "v$" },
	{ "ph", "f" },
	{ "^ia", "ya" },
	{ "^ii", "i" },
	{ "^iu", "yu" },
	{ "^ie", "ye" },
	{ "^io", "yo" },
	{ "ach$", "aッハ$" },
	{ "uch$", "uッフ$" },
	{ "och$", "oッホ$" },
	{ "ar$", "a-ru$" },
	{ "ir$", "ia$" },
	{ "or$", "o-ru$" },
	{ "rha", "ra" },
	{ "rhi", "ri" },
	{ "rhu", "ru" },
	{ "rhe", "re" },
	{ "rho", "ro" },
	{ "rh", "r" },
	{ "ra", "ラ" },
	{ "ri", "リ" },
	{ "ru", "ル" },
	{ "re", "レ" },
	{ "ro", "ロ" },
	{ "ir", "ia" },
	{ "ur", "ua" },
	{ "er", "ea" },
	{ "ar", "aル" },
	{ "qu", "kw" },
	{ "tya", "チャ" },
	{ "tyi", "チィ" },
	{ "tyu", "チュ" },
	{ "tye", "チェ" },
	{ "tyo", "チョ" },
	{ "sha", "シャ" },
	{ "shi", "シ" },
	{ "shu", "シュ" },
	{ "she", "シェ" },
	{ "sho", "ショ" },
	{ "tha", "サ" },
	{ "thi", "シ" },
	{ "thu", "ス" },
	{ "the", "セ" },
	{ "tho", "ソ" },
	{ "th", "ス" },
	{ "cha", "ハ" },
	{ "chi", "ヒ" },
	{ "chu", "フ" },
	{ "che", "ヘ" },
	{ "cho", "ホ" },
	{ "ch", "ヒ" },
	{ "dha", "ザ" },
	{ "dhi", "ジ" },
	{ "dhu", "ズ" },
	{ "dhe", "ゼ" },
	{ "dho", "ゾ" },
	{ "dh", "ズ" },
	{ "lha", "ラ" },
	{ "lhi", "リ" },
	{ "lhu", "ル" },
	{ "lhe", "レ" },
	{ "lho", "ロ" },
	{ "hwa", "ホワ" },
	{ "hwi", "フイ" },
	{ "hwu", "フウ" },
	{ "hwe", "フエ" },
	{ "hwo", "フオ" },
	{ "hya", "ヒャ" },
	{ "hyi", "ヒィ" },
	{ "hyu", "ヒュ" },
	{ "hye", "ヒェ" },
	{ "hyo", "ヒョ" },
	{ "ba", "バ" },
	{ "bi", "ビ" },
	{ "bu", "ブ" },
	{ "be", "ベ" },
	{ "bo", "ボ" },
	{ "ca", "カ" },
	{ "ci", "キ" },
	{ "cu", "ク" },
	{ "ce", "ケ" },
	{ "co", "コ" },
	{ "da", "ダ" },
	{ "di", "ディ" },
	{ "du", "ドゥ" },
	{ "de", "デ" },
	{ "do", "ド" },
	{ "fa", "ファ" },
	{ "fi", "フィ" },
	{ "fu", "フ" },
	{ "fe", "フェ" },
	{ "fo", "フォ" },
	{ "ga", "ガ" },
	{ "gi", "ギ" },
	{ "gu", "グ" },
	{ "ge", "ゲ" },
	{ "go", "ゴ" },
	{ "ha", "ハ" },
	{ "hi", "ヒ" },
	{ "hu", "フ" },
	{ "he", "ヘ" },
	{ "ho", "ホ" },
	{ "ja", "ジャ" },
	{ "ji", "ジ" },
	{ "ju", "ジュ" },
	{ "je", "ジェ" },
	{ "jo", "ジョ" },
	{ "ka", "カ" },
	{ "ki", "キ" },
	{ "ku", "ク" },
	{ "ke", "ケ" },
	{ "ko", "コ" },
	{ "la", "ラ" },
	{ "li", "リ" },
	{ "lu", "ル" },
	{ "le", "レ" },
	{ "lo", "ロ" },
	{ "ma", "マ" },
	{ "mi", "ミ" },
	{ "mu", "ム" },
	{ "me", "メ" },
	{ "mo", "モ" },
	{ "na", "ナ" },
	{ "ni", "ニ" },
	{ "nu", "ヌ" },
	{ "ne", "ネ" },
	{ "no", "ノ" },
	{ "pa", "パ" },
	{ "pi", "ピ" },
	{ "pu", "プ" },
	{ "pe", "ペ" },
	{ "po", "ポ" },
	{ "qu", "ク" },
	{ "sa", "サ" },
	{ "si", "シ" },
	{ "su", "ス" },
	{ "se", "セ" },
	{ "so", "ソ" },
	{ "ta", "タ" },
	{ "ti", "ティ" },
	{ "tu", "トゥ" },
	{ "te", "テ" },
	{ "to", "ト" },
	{ "va", "ヴァ" },
	{ "vi", "ヴィ" },
	{ "vu", "ヴ" },
	{ "ve", "ヴェ" },
	{ "vo", "ヴォ" },
	{ "wa", "ワ" },
	{ "wi", "ウィ" },
	{ "wu", "ウ" },
	{ "we", "ウェ" },
	{ "wo", "ウォ" },
	{ "ya", "ヤ" },
	{ "yu", "ユ" },
	{ "yo", "ヨ" },
	{ "za", "ザ" },
	{ "zi", "ジ" },
	{ "zu", "ズ" },
	{ "ze", "ゼ" },
	{ "zo", "ゾ" },
	{ "b", "ブ" },
	{ "c", "ク" },
	{ "d", "ド" },
	{ "f", "フ" },
	{ "g", "グ" },
	{ "h", "フ" },
	{ "j", "ジュ" },
	{ "k", "ク" },
	{ "l", "ル" },
	{ "m", "ム" },
	{ "n", "ン" },
	{ "p", "プ" },
	{ "q", "ク" },
	{ "r", "ル" },
	{ "s", "ス" },
	{ "t", "ト" },
	{ "v", "ヴ" },
	{ "w", "ウ" },
	{ "y", "イ" },
	{ "z", "ズ" },
	{ "a", "ア" },
	{ "i", "イ" },
	{ "u", "ウ" },
	{ "e", "エ" },
	{ "o", "オ" },
	{ "-", "ー" },
	{ "^", "" },
};

// Later rules see what earlier ones wrote, so the table order matters. "Gandalf" becomes
// "^gandalf$", then "^gandalv$" by the "f$" rule; "ga" and "da" give "^ガnダlv$", the single letters
// follow, and the result is ガンダルヴ.
cptr sindarin_to_kana(cptr name)
{
	// Grows with the name, so no name is too long for it.
	static std::string result;

	std::string text = "^";
	text += name;
	text += "$";
	strlower(text.data());

	for (auto &rule : s2j_table) {
		cptr pat = rule[0];
		size_t plen = std::strlen(pat);
		std::string next;
		next.reserve(text.size() * 2);
		for (size_t i = 0; i < text.size();) {
			if (text.compare(i, plen, pat) == 0) {
				next += rule[1];
				// The replacement goes to next and is not scanned again by the same rule.
				i += plen;
			} else if (iskanji(text[i]) && i + 1 < text.size()) {
				// Kana already made are copied whole. ト is 0x83 0x67, and its second byte is "g",
				// which the later "g" rule would otherwise rewrite.
				next.append(text, i, 2);
				i += 2;
			} else {
				next += text[i++];
			}
		}
		text.swap(next);
	}

	// Rules that match "$" put it back, so it still marks the end here. It is below 0x40 and so
	// cannot be a trail byte, which makes a plain byte search enough.
	size_t end = text.find('$');
	if (end != std::string::npos) text.resize(end);
	result = text;
	return result.c_str();
}

// Endings of two characters (ending in る) first, then of one; each with its three forms.
static const char *const jverb_table[][4] = {
	{ "する", "し", "して", "した" },
	{ "いる", "いて", "いて", "いた" },
	{ "える", "え", "えて", "えた" },
	{ "ける", "け", "けて", "けた" },
	{ "げる", "げ", "げて", "げた" },
	{ "せる", "せ", "せて", "せた" },
	{ "ぜる", "ぜ", "ぜて", "ぜた" },
	{ "てる", "て", "てって", "てった" },
	{ "でる", "で", "でて", "でた" },
	{ "ねる", "ね", "ねて", "ねた" },
	{ "へる", "へ", "へて", "へた" },
	{ "べる", "べ", "べて", "べた" },
	{ "める", "め", "めて", "めた" },
	{ "れる", "れ", "れて", "れた" },
	{ "う", "い", "って", "った" },
	{ "く", "き", "いて", "いた" },
	{ "ぐ", "ぎ", "いで", "いだ" },
	{ "す", "し", "して", "した" },
	{ "ず", "じ", "じて", "じた" },
	{ "つ", "ち", "って", "った" },
	{ "づ", "ぢ", "って", "った" },
	{ "ぬ", "に", "ねて", "ねた" },
	{ "ふ", "ひ", "へて", "へた" },
	{ "ぶ", "び", "んで", "んだ" },
	{ "む", "み", "んで", "んだ" },
	{ "る", "り", "って", "った" },
};

// Appended to the whole phrase when no ending matches. The longest takes 10 bytes, which with the
// NUL gives the 11 extra bytes out must have.
static const char *const jverb_fallback[3] = { "そして", "ことにより", "ことや" };

// The first matching row wins, so the longer endings must stay ahead of the lone る. 食べる matches べる
// and gives 食べて for kind 2; the る row would make it 食べって. phrase and out must not overlap.
void jverb(cptr phrase, char *out, int kind)
{
	if (kind < 1 || kind > 3) return;

	size_t len = std::strlen(phrase);
	for (auto &row : jverb_table) {
		size_t elen = std::strlen(row[0]);
		if (len < elen) continue;
		size_t at = len - elen;
		// The ending must start on a character of the phrase, not inside one.
		if (!iskanji2(phrase, static_cast<int>(at))) continue;
		if (std::strcmp(phrase + at, row[0]) != 0) continue;
		std::memcpy(out, phrase, at);
		std::strcpy(out + at, row[kind]);
		return;
	}

	std::strcpy(out, phrase);
	std::strcat(out, jverb_fallback[kind - 1]);
}

void jverb1(cptr phrase, char *out) { jverb(phrase, out, 1); }
void jverb2(cptr phrase, char *out) { jverb(phrase, out, 2); }
void jverb3(cptr phrase, char *out) { jverb(phrase, out, 3); }

// The number counts only for objects without a counter of their own: those leave the switch and
// get つ up to 9 and 個 from 10.
cptr jnumsuffix(const object_type *o_ptr)
{
	switch (o_ptr->tval) {
	case TV_MSTAFF:
	case TV_BOW:
	case TV_HAFTED:
	case TV_SWORD:
	case TV_DAEMON_BOOK:
		return "振";
	case TV_PARCHEMENT:
	case TV_SCROLL:
		return "巻";
	case TV_CORPSE:
		if (o_ptr->sval == 1 || o_ptr->sval == 2) return "体";
		if (o_ptr->sval == 5) return "切れ";
		break;
	case TV_ARROW:
	case TV_BOLT:
	case TV_DIGGING:
	case TV_POLEARM:
	case TV_STAFF:
	case TV_WAND:
	case TV_ROD_MAIN:
		return "本";
	case TV_BOOTS:
		return "足";
	case TV_GLOVES:
		return "組";
	case TV_CLOAK:
	case TV_SOFT_ARMOR:
	case TV_HARD_ARMOR:
	case TV_DRAG_ARMOR:
		return "着";
	case TV_POTION:
	case TV_POTION2:
		return "服";
	case TV_FOOD:
		if (o_ptr->sval == 33) return "切れ";
		if (o_ptr->sval == 40) return "枚";
		break;
	case TV_HYPNOS:
		return "体";
	case TV_SPIRIT_BOOK:
		return "冊";
	default:
		// The range ends before the daemon and spirit books, which have cases of their own above.
		if (o_ptr->tval >= TV_VALARIN_BOOK && o_ptr->tval <= TV_DRUID_BOOK) return "冊";
		break;
	}
	return (o_ptr->number <= 9) ? "つ" : "個";
}

void codeconv(char *str)
{
	// EUC-JP pairs two bytes of 0xA1-0xFE; anything else is taken as Shift-JIS already.
	// (A run of half-width katakana of even length cannot be told apart: it converts.)
	bool high = false;
	// This pass only reads, so a text that fails halfway is left wholly unchanged.
	for (cptr s = str; *s; s++) {
		byte b = static_cast<byte>(*s);
		if (b < 0x80) continue;
		if (b < 0xA1 || b > 0xFE) return;
		byte t = static_cast<byte>(s[1]);
		if (t < 0xA1 || t > 0xFE) return;
		high = true;
		s++;
	}
	if (!high) return;

	for (byte *s = reinterpret_cast<byte *>(str); *s; s++) {
		if (*s < 0x80) continue;
		byte c1 = s[0];
		byte c2 = s[1];
		// A high byte without a partner is left as it is.
		if (c2 < 0x80) continue;
		// Two EUC-JP lead bytes share one Shift-JIS lead: the odd one takes trail bytes 0x40-0x9E
		// without 0x7F, the even one 0x9F-0xFC. So 0xA5 0xA2 becomes 0x83 0x41 and 0xA4 0xA2
		// becomes 0x82 0xA0. Leads above 0xDE get 0x40 more, to jump over the half-width katakana.
		// The length stays the same, so the text can be rewritten in place.
		if (c1 & 1) {
			s[0] = static_cast<byte>(c1 / 2 + (c1 <= 0xDE ? 0x31 : 0x71));
			s[1] = static_cast<byte>(c2 - (c2 <= 0xDF ? 0x61 : 0x60));
		} else {
			s[0] = static_cast<byte>(c1 / 2 + (c1 <= 0xDE ? 0x30 : 0x70));
			s[1] = static_cast<byte>(c2 - 2);
		}
		s++;
	}
}

// "of Gondor" becomes "Gondorの" and "'Sting'" becomes "『Sting』"; other fragments come back
// unchanged. The length test keeps a lone quote from serving as both the opening and the closing
// one.
cptr e_to_j(cptr fragment)
{
	static std::string result;
	size_t len = std::strlen(fragment);

	if (prefix(fragment, "of ")) {
		result = std::string(fragment + 3) + "の";
	} else if (len >= 2 && fragment[0] == '\'' && fragment[len - 1] == '\'') {
		result = "『" + std::string(fragment + 1, len - 2) + "』";
	} else {
		result = fragment;
	}
	return result.c_str();
}
