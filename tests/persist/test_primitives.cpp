// The field primitives: byte order and widths, texts and their cut, EUC-JP
// conversion, version gates and sentinels.
#include "persist/loadsave.h"

#include "../support/term_fixture.h"

#include <cstdio>
#include <string>
#include <vector>

class Primitives : public TermTest {
  protected:
	FILE *old = nullptr;

	void SetUp() override
	{
		TermTest::SetUp();
		old = fff;
		fff = std::tmpfile();
		ASSERT_NE(fff, nullptr);
		sf_eof = false;
		vernum = SAVEFILE_VERSION;
	}

	void TearDown() override
	{
		std::fclose(fff);
		fff = old;
		sf_eof = false;
		vernum = 0;
		TermTest::TearDown();
	}

	// What was written so far; the file is then read from its start.
	std::vector<byte> bytes()
	{
		std::fflush(fff);
		long n = std::ftell(fff);
		std::rewind(fff);
		std::vector<byte> out((size_t)n);
		if (n) {
			EXPECT_EQ(std::fread(out.data(), 1, (size_t)n, fff), (size_t)n);
		}
		std::rewind(fff);
		return out;
	}

	void put(const std::vector<byte> &b)
	{
		std::rewind(fff);
		std::fwrite(b.data(), 1, b.size(), fff);
		std::fflush(fff);
		std::rewind(fff);
	}
};

TEST_F(Primitives, NumbersAreLittleEndian)
{
	u16b a = 0x1234;
	s32b b = -1;
	u32b c = 0x01020304;
	s16b d = -2;
	byte e = 0xAB;
	do_u16b(&a, LS_SAVE);
	do_s32b(&b, LS_SAVE);
	do_u32b(&c, LS_SAVE);
	do_s16b(&d, LS_SAVE);
	do_byte(&e, LS_SAVE);
	EXPECT_EQ(bytes(), (std::vector<byte>{ 0x34, 0x12, 0xFF, 0xFF, 0xFF, 0xFF, 4, 3, 2, 1, 0xFE, 0xFF, 0xAB }));

	u16b a2 = 0;
	s32b b2 = 0;
	u32b c2 = 0;
	s16b d2 = 0;
	byte e2 = 0;
	do_u16b(&a2, LS_LOAD);
	do_s32b(&b2, LS_LOAD);
	do_u32b(&c2, LS_LOAD);
	do_s16b(&d2, LS_LOAD);
	do_byte(&e2, LS_LOAD);
	EXPECT_EQ(a2, 0x1234);
	EXPECT_EQ(b2, -1);
	EXPECT_EQ(c2, 0x01020304u);
	EXPECT_EQ(d2, -2);
	EXPECT_EQ(e2, 0xAB);
	EXPECT_FALSE(sf_eof);

	// Past the end every byte is 255, and the end is noticed.
	do_byte(&e2, LS_LOAD);
	EXPECT_EQ(e2, 0xFF);
	EXPECT_TRUE(sf_eof);
}

TEST_F(Primitives, TextsAreCutAndTheRestConsumed)
{
	char text[] = "abcdefghij";
	do_string(text, 0, LS_SAVE);
	u16b after = 0x4242;
	do_u16b(&after, LS_SAVE);
	EXPECT_EQ(bytes().size(), 11u + 2u);

	char small[5];
	do_string(small, sizeof(small), LS_LOAD);
	EXPECT_STREQ(small, "abcd");
	u16b next = 0;
	do_u16b(&next, LS_LOAD);
	EXPECT_EQ(next, 0x4242);
}

TEST_F(Primitives, TextCutNeverSplitsACharacter)
{
	// "あい" in Shift-JIS: 82 A0 82 A2; four bytes fit in a buffer of 4 only
	// as three, which would end on a lead byte.
	put({ 'x', 0x82, 0xA0, 0x82, 0xA2, 0 });
	char buf[5];
	do_string(buf, 5, LS_LOAD);
	EXPECT_STREQ(buf, "x\x82\xA0");
}

// A loaded text never brings a control byte or a lead byte without its
// partner: a name holding a newline behind a lead byte split its line of
// the character list, and the start screen listed no character.
TEST_F(Primitives, TextsLoseControlBytesAndBrokenPairs)
{
	put({ 'a', 0x82, '\n', 'b', 0x1B, 0x7F, 0x82, 0xA0, 'c', 0x82, '/', 0x82, 0 });
	char buf[32];
	do_string(buf, sizeof(buf), LS_LOAD);
	EXPECT_STREQ(buf, "ab\x82\xA0" "c/");
}

TEST_F(Primitives, EucTextReadsBackAsShiftJis)
{
	// "あ" in EUC-JP (A4 A2) is "あ" in Shift-JIS (82 A0).
	put({ 0xA4, 0xA2, 0 });
	char buf[16];
	do_string(buf, sizeof(buf), LS_LOAD);
	EXPECT_STREQ(buf, "\x82\xA0");

	// Shift-JIS with a lead byte outside A1..FE stays as it is.
	put({ 0x82, 0xA0, 0 });
	do_string(buf, sizeof(buf), LS_LOAD);
	EXPECT_STREQ(buf, "\x82\xA0");
}

TEST_F(Primitives, AnUnendedTextStopsAtTheEndOfTheFile)
{
	put({ 'a', 'b', 'c' });
	char buf[16];
	do_string(buf, sizeof(buf), LS_LOAD);
	EXPECT_STREQ(buf, "abc");
	EXPECT_TRUE(sf_eof);
}

TEST_F(Primitives, VersionGatesGiveDefaultsAndDropRetiredFields)
{
	// A file of layout 20: present-from-21 fields get their defaults and read
	// nothing; fields retired after 20 or later are read and dropped.
	put({ 7, 0x11, 0x22, 'o', 'l', 'd', 0, 9 });
	vernum = 20;
	byte present = 0;
	s16b added = 5;
	char s[8] = "";
	do_ver_byte(&present, 20, 99, LS_LOAD);
	do_ver_s16b(&added, 21, -3, LS_LOAD);
	do_ver_string(s, sizeof(s), 30, "none", LS_LOAD);
	skip_ver_u16b(20, LS_LOAD); // retired after 20: still in this file
	skip_ver_string(25, LS_LOAD);
	skip_ver_u32b(19, LS_LOAD); // retired after 19: not in this file
	byte last = 0;
	do_byte(&last, LS_LOAD);
	EXPECT_EQ(present, 7);
	EXPECT_EQ(added, -3);
	EXPECT_STREQ(s, "none");
	EXPECT_EQ(last, 9);
	EXPECT_FALSE(sf_eof);

	// Saving writes the gated field and nothing for the retired ones.
	std::rewind(fff);
	vernum = 20;
	do_ver_s16b(&added, 21, 0, LS_SAVE);
	skip_ver_u32b(19, LS_SAVE);
	skip_ver_string(19, LS_SAVE);
	EXPECT_EQ(std::ftell(fff), 2);
}

TEST_F(Primitives, ASentinelMismatchNotesOnceAndGoesOn)
{
	my_sentinel("Before ghost data", 435, LS_SAVE);
	u16b wrong = 1;
	do_u16b(&wrong, LS_SAVE);
	byte after = 5;
	do_byte(&after, LS_SAVE);
	bytes();
	my_sentinel("Before ghost data", 435, LS_LOAD);
	my_sentinel("After ghost data", 320, LS_LOAD);
	byte got = 0;
	do_byte(&got, LS_LOAD);
	EXPECT_EQ(got, 5);
	int found = 0;
	for (int y = 0; y < 24; y++) {
		if (row(y).find("After ghost data") != std::string::npos) found++;
		EXPECT_EQ(row(y).find("Before ghost data"), std::string::npos);
	}
	EXPECT_EQ(found, 1);
}

TEST(PrimitivesDeath, AWrongFlagEndsTheProgram)
{
	EXPECT_EXIT(
	    {
		    byte b = 0;
		    do_byte(&b, 5);
	    },
	    ::testing::ExitedWithCode(0), "");
}
