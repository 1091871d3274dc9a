// The parser frame shared by every data file: version lines, record order,
// names and texts, flag lists, number fields, and what is refused.
#include "data_fixture.h"

#include "magic/tables.h"

#include <cstring>

TEST(InfoFrame, ColourLetters)
{
	// A letter's place in this string is its colour number, from d for 0 to U for 15.
	const char *letters = "dwsorgbuDWvyRGBU";
	for (int i = 0; i < 16; i++) EXPECT_EQ(color_char_to_attr(letters[i]), i);
	EXPECT_EQ(color_char_to_attr('x'), -1);
	// A plain strchr would find the terminator and report it as a match, so the zero byte is
	// checked on its own.
	EXPECT_EQ(color_char_to_attr('\0'), -1);
}

TEST(InfoFrame, StrchrSkipsSecondBytes)
{
	// 0x83 0x3A is one double-byte character whose second byte is ':'.
	const char s[] = "\x83:a:b";
	// The colon at s + 1 belongs to the double-byte character, so the first real one is at s + 3.
	EXPECT_EQ(_strchr(s, ':'), s + 3);
	EXPECT_EQ(_strchr(s, 'a'), s + 2);
	// Unlike strchr, a search for zero finds nothing instead of the terminator.
	EXPECT_EQ(_strchr(s, 0), nullptr);
	// A lead byte at the very end does not run past the terminator.
	const char t[] = "ab\x83";
	EXPECT_EQ(_strchr(t, 'z'), nullptr);
	// A lead byte is found when it is the byte searched for.
	EXPECT_EQ(_strchr(s, 0x83), s);
}

TEST(InfoFrame, ScanPatterns)
{
	s32b v[6];
	// The result is the number of fields stored. Blanks and a plus sign before a number are
	// accepted, and %c stores the character's code.
	EXPECT_EQ(info_scan(" 3d-4: +5:x", "%dd%d:%d:%c", v, 6), 4);
	EXPECT_EQ(v[0], 3);
	EXPECT_EQ(v[1], -4);
	EXPECT_EQ(v[2], 5);
	EXPECT_EQ(v[3], 'x');
	EXPECT_EQ(info_scan("1:2", "%d:%d:%d", v, 6), 2);
	// Text after the last field is ignored, but a wrong separator, as in the next case, ends the
	// scan with the fields read so far.
	EXPECT_EQ(info_scan("1:2junk", "%d:%d", v, 6), 2);
	EXPECT_EQ(info_scan("1;2", "%d:%d", v, 6), 1);
	EXPECT_EQ(info_scan("2147483647:-2147483648", "%d:%d", v, 6), 2);
	EXPECT_EQ(v[1], INT32_MIN);
	// Past the 32-bit range the scan ends: the field counts as missing.
	EXPECT_EQ(info_scan("1:2147483648", "%d:%d", v, 6), 1);
	EXPECT_EQ(info_scan("99999999999999999999", "%d", v, 6), 0);
}

TEST(InfoFrame, FlagListsSplitTheSameWay)
{
	const char *lists[] = { "STR INT", "STR | INT", "STR|INT|", "STR  |  INT   " };
	for (const char *l : lists) {
		char buf[64];
		// The list is handed over in a writable buffer, so each literal is copied first.
		strcpy(buf, l);
		u32b f = 0;
		errr e = info_flag_list(buf, [&](cptr s) { return grab_one_flag(&f, k_info_flags1, s) ? 0 : 1; });
		EXPECT_EQ(e, 0) << l;
		EXPECT_EQ(f, TR1_STR | TR1_INT) << l;
	}
	char buf[] = " STR";
	u32b f = 0;
	// The callback returns just 0 or 1, so 5 is the list's own code for a name it refuses; here
	// the leading blank is the cause.
	EXPECT_EQ(info_flag_list(buf, [&](cptr s) { return grab_one_flag(&f, k_info_flags1, s) ? 0 : 1; }), 5);
}

TEST(InfoFrame, PlaceholderNamesTakeTheLowestBit)
{
	u32b f = 0;
	EXPECT_TRUE(grab_one_flag(&f, k_info_flags5, "XXX8X22"));
	// The same placeholder may stand at several bits of a table. The lowest one wins, here bit 11,
	// and no other bit is set.
	EXPECT_EQ(f, 1u << 11);
	f = 0;
	EXPECT_TRUE(grab_one_flag(&f, esp_flags, "XXX8X02"));
	EXPECT_EQ(f, 1u << 13);
}

// A whole file text with the code the parser must return and the value it must leave in
// error_line. Lines count from 0, so the version line is 0, and -1 means that no line was read.
struct bad_file {
	const info_table *table;
	const char *text;
	errr code;
	int line;
};

class Refused : public DataDir, public ::testing::WithParamInterface<bad_file> {
  protected:
	void SetUp() override
	{
		DataDir::SetUp();
		init_misc();
		// With each limit at 20 the highest record number is 19, which is why N:20 in the table
		// below is refused.
		max_f_idx = max_k_idx = max_a_idx = max_set_idx = max_e_idx = max_ra_idx = 20;
	}
};

// A kind the artifact fixtures can be made from.
#define KIND "V:2.8.1\nN:1:Dagger\nG:|:W\nI:23:4:0\n"

static const bad_file bad_files[] = {
	// Version lines.
	{ &k_info_table, "V:2.8.0\nN:1:x\n", 2, 0 },
	{ &k_info_table, "", 2, -1 },
	{ &k_info_table, "# only a comment\n", 2, 0 },
	{ &k_info_table, "N:1:x\nV:2.8.1\n", 2, 0 },
	{ &k_info_table, "V:2.8\n", 2, 0 },
	// Line shape and record headers.
	{ &k_info_table, "V:2.8.1\nN1:x\n", 1, 1 },
	{ &k_info_table, "V:2.8.1\nN:1\n", 1, 1 },
	{ &k_info_table, "V:2.8.1\nN:1:\n", 1, 1 },
	{ &k_info_table, "V:2.8.1\nG:|:W\n", 3, 1 },
	{ &k_info_table, "x\n", 1, 0 },
	{ &k_info_table, "V:2.8.1\nN:1:a\nQ:1\n", 6, 2 },
	// Record order and bounds.
	{ &k_info_table, KIND "N:1:again\n", 4, 4 },
	{ &k_info_table, KIND "N:0:lower\n", 4, 4 },
	{ &k_info_table, "V:2.8.1\nN:-1:neg\n", 4, 1 },
	{ &k_info_table, "V:2.8.1\nN:20:past\n", 2, 1 },
	{ &a_info_table, KIND, 0, 0 },
	// Kinds: numbers, flags, allocation pairs, required lines.
	{ &k_info_table, "V:2.8.1\nN:1:a\nG:|:W\nI:23:4\n", 1, 3 },
	{ &k_info_table, "V:2.8.1\nN:1:a\nG:|:W\nI:256:4:0\n", 1, 3 },
	{ &k_info_table, "V:2.8.1\nN:1:a\nG:|:W\nI:0:4:0\n", 1, 3 },
	{ &k_info_table, "V:2.8.1\nN:1:a\nG:|:x\n", 1, 2 },
	{ &k_info_table, "V:2.8.1\nN:1:a\nG:|\n", 1, 2 },
	{ &k_info_table, KIND "F:STR | NOPE\n", 5, 4 },
	{ &k_info_table, KIND "F: STR\n", 5, 4 },
	{ &k_info_table, KIND "A:5/2:10:20:30:40\n", 1, 4 },
	{ &k_info_table, KIND "A:128\n", 1, 4 },
	{ &k_info_table, KIND "A:x\n", 1, 4 },
	{ &k_info_table, KIND "P:0:1d300:0:0:0\n", 1, 4 },
	{ &k_info_table, KIND "P:0:1d4:0:0\n", 1, 4 },
	{ &k_info_table, KIND "W:5:0:-1:10\n", 1, 4 },
	{ &k_info_table, KIND "Z:no such power\n", 6, 4 },
	{ &k_info_table, "V:2.8.1\nN:1:a\nG:|:W\nN:2:b\n", 1, 3 },
	{ &k_info_table, "V:2.8.1\nN:1:a\nI:23:4:0\n", 1, 2 },
	// Features.
	{ &f_info_table, "V:2.8.1\nN:1:a\nG:.:w\nD:3:x\n", 6, 3 },
	{ &f_info_table, "V:2.8.1\nN:1:a\nG:.:w\nD:0\n", 1, 3 },
	{ &f_info_table, "V:2.8.1\nN:1:a\nG:.:w\nM:20\n", 1, 3 },
	{ &f_info_table, "V:2.8.1\nN:1:a\nG:.:w\nS:r:o\n", 1, 3 },
	{ &f_info_table, "V:2.8.1\nN:1:a\nG:.:w\nE:1d1:1:FIRE\nE:1d1:1:5\nE:1d1:1:5\nE:1d1:1:5\nE:1d1:1:5\n", 1, 7 },
	{ &f_info_table, "V:2.8.1\nN:1:a\nG:.:w\nE:1d1:1:BLAZE\n", 1, 3 },
	{ &f_info_table, "V:2.8.1\nN:1:a\nG:.:w\nE:1d1:1:200\n", 1, 3 },
	{ &f_info_table, "V:2.8.1\nN:1:a\nG:.:w\nE:1d1\n", 1, 3 },
	{ &f_info_table, "V:2.8.1\nN:1:a\nG:.:w\nF:FLOOR|WALLS\n", 5, 3 },
	{ &f_info_table, "V:2.8.1\nN:1:a\nN:1:b\n", 4, 2 },
	// Artifacts.
	{ &a_info_table, "V:2.8.1\nN:1:a\nI:23:5:0\n", 6, 2 },
	{ &a_info_table, "V:2.8.1\nN:1:a\nW:1:1:1\n", 1, 2 },
	{ &a_info_table, "V:2.8.1\nN:1:a\nN:2:b\n", 1, 2 },
	{ &a_info_table, "V:2.8.1\nN:1:a\nF:FLY NOT_A_FLAG\n", 5, 2 },
	// Sets.
	{ &set_info_table, "V:2.8.1\nN:1:a\nF:STR\n", 1, 2 },
	{ &set_info_table, "V:2.8.1\nN:1:a\nP:20:1:1\n", 1, 2 },
	{ &set_info_table, "V:2.8.1\nN:1:a\nP:3:7:1\n", 1, 2 },
	{ &set_info_table, "V:2.8.1\nN:1:a\nP:3:0:1\n", 1, 2 },
	{ &set_info_table,
	    "V:2.8.1\nN:1:a\nP:1:1:1\nP:2:1:1\nP:3:1:1\nP:4:1:1\nP:5:1:1\nP:6:1:1\nP:7:1:1\n", 1, 8 },
	// Egos.
	{ &e_info_table, "V:2.8.1\nN:1:a\nF:STR\n", 6, 2 },
	{ &e_info_table, "V:2.8.1\nN:1:a\nD:text\n", 6, 2 },
	{ &e_info_table, "V:2.8.1\nN:1:a\nR:1\nR:1\nR:1\nR:1\nR:1\nR:1\n", 1, 7 },
	{ &e_info_table, "V:2.8.1\nN:1:a\nR:101\n", 1, 2 },
	{ &e_info_table, "V:2.8.1\nN:1:a\nT:1:1:1\nT:1:1:1\nT:1:1:1\nT:1:1:1\nT:1:1:1\nT:1:1:1\nT:1:1:1\n", 1, 8 },
	{ &e_info_table, "V:2.8.1\nN:1:a\nR:10\nF:STR|NOPE\n", 5, 3 },
	{ &e_info_table, "V:2.8.1\nN:1:a\nX:B:0\n", 1, 2 },
	// Random-artifact parts.
	{ &ra_info_table, "V:2.8.1\nN:1\nA:R_HIGH\n", 5, 2 },
	{ &ra_info_table, "V:2.8.1\nN:1\nF:R_HIGH\nG:1:1d\n", 1, 3 },
	{ &ra_info_table, "V:2.8.1\nX:1:1\n", 3, 1 },
};

TEST_P(Refused, CodeAndLine)
{
	const bad_file &b = GetParam();
	if (b.table == &a_info_table) {
		// The artifacts need the kinds they are made from.
		ASSERT_EQ(parse(k_info_table, KIND), 0);
	}
	// The row with code 0 ends here, since parsing the kinds above was its check.
	if (b.table == &a_info_table && b.code == 0) return;
	EXPECT_EQ(parse(*b.table, b.text), b.code) << b.text;
	// Comparing the line as well keeps a text from passing because some other line of it was
	// refused with the same code.
	EXPECT_EQ(error_line, b.line) << b.text;
}

INSTANTIATE_TEST_SUITE_P(Files, Refused, ::testing::ValuesIn(bad_files));

TEST_F(Refused, TwentyNineGenLinesFitAndThirtyDoNot)
{
	std::string text = "V:2.8.1\n";
	// The G: lines need no N: line before them. One entry fewer than the array holds is accepted,
	// so the last entry stays inactive and marks the end.
	for (int i = 0; i < MAX_RA_GEN - 1; i++) text += "G:1:1d2:0\n";
	EXPECT_EQ(parse(ra_info_table, text), 0);
	EXPECT_EQ(ra_gen[MAX_RA_GEN - 1].active, 0);
	text += "G:1:1d2:0\n";
	// One more line would take that last entry, so the whole text is refused.
	EXPECT_EQ(parse(ra_info_table, text), 1);
}

TEST_F(Refused, OverlongLine)
{
	std::string text = "V:2.8.1\nN:1:" + std::string(1100, 'a') + "\n";
	// A line that is too long is an error and is not cut to fit.
	EXPECT_EQ(parse(k_info_table, text), 1);
	EXPECT_EQ(error_line, 1);
}

TEST_F(Refused, NameBufferOverflow)
{
	// The limit is raised so that the record numbers are not what fails. Each record is complete,
	// and 3999 names of 41 bytes with their terminators need 163959 bytes, so the name buffer runs
	// out first.
	max_k_idx = 4000;
	std::string text = "V:2.8.1\n";
	for (int i = 1; i < 4000; i++) text += "N:" + std::to_string(i) + ":" + std::string(40, 'n') + "\nG:|:W\nI:1:1:0\n";
	EXPECT_EQ(parse(k_info_table, text), 7);
	// The size goes back to 0 after a failed parse too, so the next one starts from an empty
	// buffer.
	EXPECT_EQ(fake_name_size, 0u);
}
