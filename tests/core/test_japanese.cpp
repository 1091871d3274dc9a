/*
 * Checks the Shift-JIS helpers: telling lead bytes from trail bytes, searching and breaking lines
 * without splitting a character, and rewriting names, verbs and counters. The recurring danger is
 * a trail byte that looks like ASCII, so many cases place such bytes where a bytewise routine
 * would go wrong. The tests are independent of each other; roff and verb only wrap routines that
 * fill a caller's buffer, so that results can be compared as values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/defines.h"
#include "core/japanese.h"
#include "core/types.h"

namespace {

std::vector<std::string> roff(cptr text, int width)
{
	// Twice the text plus two leaves room for a terminator after each byte and one at the end. The
	// filler is not zero, so a missing terminator cannot pass unseen.
	std::string out(std::string(text).size() * 2 + 2, '\x7f');
	roff_to_buf(text, width, out.data());
	std::vector<std::string> lines;
	// Lines lie one after another, each with its own terminator, and an empty one ends the list.
	for (cptr s = out.data(); *s; s += std::string(s).size() + 1) lines.push_back(s);
	return lines;
}

std::string verb(cptr phrase, int kind)
{
	// The preset text shows when jverb wrote nothing.
	char out[128] = "untouched";
	jverb(phrase, out, kind);
	return out;
}

} // namespace

TEST(Japanese, LeadBytes)
{
	for (int c = 0; c < 256; c++) {
		bool want = (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
		EXPECT_EQ(iskanji(c), want) << c;
		// Where char is signed, bytes from 0x80 up arrive negative and must still be recognised.
		EXPECT_EQ(iskanji(static_cast<char>(c)), want) << c;
	}
	// A lead byte takes its partner, unless the text ends after it.
	struct {
		cptr s;
		int len;
	} cases[] = { { "アx", 2 }, { "ｱx", 1 }, { "ax", 1 }, { "\x83", 1 }, { "", 1 } };
	for (auto &c : cases) EXPECT_EQ(jchar_len(c.s), c.len) << c.s;
}

TEST(Japanese, PairsAreCheckedAsPairs)
{
	EXPECT_TRUE(sjis_pairs_ok(""));
	EXPECT_TRUE(sjis_pairs_ok("ab\x83\x5C\x82\xA0\xB1"));
	for (int b = 0; b < 256; b++) {
		char text[4] = { '\x82', (char)b, 'x', '\0' };
		// 0x7F is the gap in the partner range. With b at 0 the text ends right after its lead
		// byte, which is refused too.
		bool partner = (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC);
		EXPECT_EQ(sjis_pairs_ok(text), partner) << b;
		EXPECT_EQ(iskanji_trail(b), partner) << b;
	}
	// A lead byte's partner is never taken for a lead byte of its own.
	EXPECT_TRUE(sjis_pairs_ok("\x82\x82\x41"));
	// The first two bytes form a pair, so the third is a lead byte, and "/" (0x2F) lies below the
	// partner range.
	EXPECT_FALSE(sjis_pairs_ok("\x82\x82\x82/"));
}

TEST(Japanese, SearchKeepsPairsWhole)
{
	// "ア" is 0x83 0x41: its trail byte is an "A".
	cptr text = "アA";
	// The bytes are 83 41 41; the match at offset 1 is half a character and must be passed over.
	EXPECT_EQ(jstrstr(text, "A"), text + 2);
	EXPECT_EQ(jstrstr("ア", "A"), nullptr);
	cptr t1 = "剣の剣";
	EXPECT_EQ(jstrstr(t1, "剣"), t1);
	cptr t2 = "xの剣";
	EXPECT_EQ(jstrstr(t2, "剣"), t2 + 3);
	EXPECT_EQ(jstrstr("ab", "abc"), nullptr);

	EXPECT_TRUE(iskanji2("aア", 1));
	// Offset 1 is the trail byte of the first character, while offset 2 starts the second.
	EXPECT_FALSE(iskanji2("アア", 1));
	EXPECT_TRUE(iskanji2("アア", 2));
	EXPECT_FALSE(iskanji2("ab", 5));
}

TEST(Japanese, Kinsoku)
{
	for (cptr c : { "、", "。", "っ", "ョ", "～", "』", "ー" }) EXPECT_TRUE(iskinsoku(c)) << c;
	for (cptr c : { "あ", "剣", "（", "a" }) EXPECT_FALSE(iskinsoku(c)) << c;
}

TEST(Japanese, FindBreak)
{
	std::string twenty;
	for (int i = 0; i < 20; i++) twenty += "剣";
	EXPECT_EQ(find_break(twenty.c_str(), 10, true), 10);
	// Byte 11 lies inside the sixth character, so the break falls back to 10.
	EXPECT_EQ(find_break(twenty.c_str(), 11, false), 10);
	EXPECT_EQ(find_break("abcdef", 4, false), 4);

	// A kinsoku character never starts the next line: the break moves back before it.
	const struct {
		cptr text;
		int width;
		int want;
	} rows[] = {
		{ "あいうえ。おか", 9, 6 },
		{ "あいうえっおか", 9, 6 },
		{ "あいうえおか", 9, 8 },
		{ "あいうえ。おか", 10, 10 },
		{ "abc def", 6, 3 },
		{ "ab\ncd", 80, 2 },
	};
	// At width 9 the break would come at 8, right before "。", so it moves back one character to 6.
	// At width 10 the mark still fits and ends the line. A space or a newline gives the break at
	// its own offset.
	for (auto &r : rows) EXPECT_EQ(find_break(r.text, r.width, true), r.want) << r.text;
}

TEST(Japanese, WordWrap)
{
	EXPECT_TRUE(roff("", 10).empty());
	// The space at the break belongs to neither line.
	EXPECT_EQ(roff("abc def ghi", 6), (std::vector<std::string>{ "abc", "def", "ghi" }));
	EXPECT_EQ(roff("あいうえ。おかきくけこ", 9),
	    (std::vector<std::string>{ "あいう", "え。おか", "きくけこ" }));
	// Too narrow for a double-byte character still ends, without splitting it.
	EXPECT_EQ(roff("あい", 1), (std::vector<std::string>{ "あ", "い" }));
}

TEST(Japanese, NamesToKatakana)
{
	const struct {
		cptr name;
		cptr kana;
	} rows[] = {
		{ "galadriel", "ガラドリエル" },
		{ "gondor", "ゴンドール" },
		{ "elbereth", "エルベレス" },
		{ "Illuin", "イルルイン" },
		{ "illuin", "イルルイン" },
	};
	for (auto &r : rows) EXPECT_STREQ(sindarin_to_kana(r.name), r.kana) << r.name;

	std::string longname(600, 'x');
	std::string kana = sindarin_to_kana(longname.c_str());
	// Each "x" becomes four bytes, so the result is far longer than the name.
	EXPECT_EQ(kana.size(), 600u * 4);
}

TEST(Japanese, Verbs)
{
	const struct {
		cptr phrase;
		// Results for kinds 1, 2 and 3: the joining form, the "て" form and the past.
		cptr f1, f2, f3;
	} rows[] = {
		{ "パンを食べる", "パンを食べ", "パンを食べて", "パンを食べた" },
		{ "剣を振る", "剣を振り", "剣を振って", "剣を振った" },
		{ "扉を開ける", "扉を開け", "扉を開けて", "扉を開けた" },
		{ "本を読む", "本を読み", "本を読んで", "本を読んだ" },
		{ "手紙を書く", "手紙を書き", "手紙を書いて", "手紙を書いた" },
		{ "勉強する", "勉強し", "勉強して", "勉強した" },
		{ "怒る", "怒り", "怒って", "怒った" },
		{ "炎の剣", "炎の剣そして", "炎の剣ことにより", "炎の剣ことや" },
	};
	// The same final "る" is treated in two ways: "食べる" just drops it, while "振る" turns it into "り"
	// or "って". A phrase that is no verb gets a fixed tail.
	for (auto &r : rows) {
		EXPECT_EQ(verb(r.phrase, 1), r.f1) << r.phrase;
		EXPECT_EQ(verb(r.phrase, 2), r.f2) << r.phrase;
		EXPECT_EQ(verb(r.phrase, 3), r.f3) << r.phrase;
	}
	EXPECT_EQ(verb("食べる", 4), "untouched");
}

TEST(Japanese, EucToShiftJis)
{
	// "あア漢" in EUC-JP, then in Shift-JIS.
	char euc[] = "\xA4\xA2\xA5\xA2\xB4\xC1x";
	// Works in place, which is possible because these characters take two bytes in both encodings.
	codeconv(euc);
	EXPECT_STREQ(euc, "あア漢x");

	// Plain ASCII, text already in Shift-JIS, half-width kana and sequences broken off in
	// mid-character must come back byte for byte.
	const std::string untouched[] = { "plain ascii", "あア漢x", "ｱｲｳ\x81", "ｱｲｳ", "\xA4\xA2\xA4" };
	for (auto &s : untouched) {
		std::string copy = s;
		codeconv(copy.data());
		EXPECT_EQ(copy, s);
	}
}

TEST(Japanese, FragmentOrder)
{
	EXPECT_STREQ(e_to_j("of Fire"), "Fireの");
	EXPECT_STREQ(e_to_j("'Ringil'"), "『Ringil』");
	EXPECT_STREQ(e_to_j("Blue"), "Blue");
	// A lone quote has nothing to enclose and stays as it is.
	EXPECT_STREQ(e_to_j("'"), "'");
}

TEST(Japanese, CounterWords)
{
	const struct {
		// The count matters as well as the kind: nine of food 1 take "つ", ten take "個".
		byte tval, sval, number;
		cptr want;
	} rows[] = {
		{ TV_SWORD, 1, 1, "振" },
		{ TV_DAEMON_BOOK, 0, 1, "振" },
		{ TV_SCROLL, 3, 2, "巻" },
		{ TV_CORPSE, 1, 1, "体" },
		{ TV_CORPSE, 5, 1, "切れ" },
		{ TV_CORPSE, 3, 12, "個" },
		{ TV_ARROW, 0, 40, "本" },
		{ TV_ROD_MAIN, 0, 1, "本" },
		{ TV_BOOTS, 2, 1, "足" },
		{ TV_GLOVES, 2, 1, "組" },
		{ TV_DRAG_ARMOR, 1, 1, "着" },
		{ TV_POTION, 1, 3, "服" },
		{ TV_POTION2, 1, 3, "服" },
		{ TV_FOOD, 33, 2, "切れ" },
		{ TV_FOOD, 40, 2, "枚" },
		{ TV_FOOD, 1, 9, "つ" },
		{ TV_FOOD, 1, 10, "個" },
		{ TV_HYPNOS, 0, 1, "体" },
		{ TV_VALARIN_BOOK, 0, 1, "冊" },
		{ TV_DRUID_BOOK, 0, 1, "冊" },
		{ TV_SPIRIT_BOOK, 0, 1, "冊" },
		{ TV_RING, 0, 1, "つ" },
	};
	for (auto &r : rows) {
		object_type o{};
		o.tval = r.tval;
		o.sval = r.sval;
		o.number = r.number;
		// A byte would print as a character, so both numbers are cast for the failure message.
		EXPECT_STREQ(jnumsuffix(&o), r.want) << int(r.tval) << "/" << int(r.sval);
	}
}
