#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <string>

#include "core/z-form.h"

namespace {

size_t shout(char *buf, size_t max, cptr, void *arg)
{
	return static_cast<size_t>(std::snprintf(buf, max, "[%s]", static_cast<cptr>(arg)));
}

std::string fmt(cptr f, ...)
{
	char buf[256];
	va_list vp;
	va_start(vp, f);
	vstrnfmt(buf, sizeof(buf), f, vp);
	va_end(vp);
	return buf;
}

} // namespace

TEST(Format, Directives)
{
	EXPECT_EQ(fmt("%^s", "orc"), "Orc");
	EXPECT_EQ(fmt("%^s", "  orc"), "  Orc");
	EXPECT_EQ(fmt("%^s", "orcの剣"), "orcの剣");
	EXPECT_EQ(fmt("%5.2f", 3.14159), " 3.14");
	EXPECT_EQ(fmt("%*d", 4, 7), "   7");
	EXPECT_EQ(fmt("%ld", 7L), "7");
	EXPECT_EQ(fmt("%-4s|", "ab"), "ab  |");
	EXPECT_EQ(fmt("%c%c", 'x', 'y'), "xy");
	EXPECT_EQ(fmt("%s", nullptr), "");
	EXPECT_EQ(fmt("100%%"), "100%");
	EXPECT_EQ(fmt("%+d/%x/%03u", 5, 255, 7u), "+5/ff/007");
}

TEST(Format, BadDirectivesGiveNothing)
{
	for (cptr f : { "abc%Ld", "abc%q", "abc%", "abc%5" }) {
		char buf[64] = "junk";
		EXPECT_EQ(strnfmt(buf, sizeof(buf), f, 1), 0u) << f;
		EXPECT_STREQ(buf, "") << f;
	}
	std::string longdir = "%" + std::string(120, '1') + "d";
	char buf[64] = "junk";
	EXPECT_EQ(strnfmt(buf, sizeof(buf), longdir.c_str(), 1), 0u);
}

TEST(Format, WidthsAreCutToOnePieceAndPositionsRefused)
{
	// A width no piece can hold is cut to one piece (1023 bytes) at once,
	// instead of padding for seconds; "$" positions are refused whole.
	static char big[4096];
	// The time the program itself spent, not the wall clock: a busy
	// machine that leaves the test waiting must not fail it.
	auto spent = []() {
		struct timespec ts;
		clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
		return ts.tv_sec + ts.tv_nsec / 1e9;
	};
	double start = spent();
	EXPECT_EQ(strnfmt(big, sizeof(big), "%900000000s", "x"), 1023u);
	EXPECT_EQ(strnfmt(big, sizeof(big), "%.900000000d", 7), 1023u);
	EXPECT_EQ(strnfmt(big, sizeof(big), "%*d", 900000000, 7), 1023u);
	EXPECT_LE(spent() - start, 1.0);
	for (cptr f : { "%666666666$66s", "%1$d", "%2$s" }) {
		char buf[64] = "junk";
		EXPECT_EQ(strnfmt(buf, sizeof(buf), f, 1, "a"), 0u) << f;
		EXPECT_STREQ(buf, "") << f;
	}
	// Ordinary widths and a negative "*" precision are as the C library has them.
	EXPECT_EQ(fmt("[%5d|%-4s|%05.1f|%.*s]", 42, "ab", 2.25, -1, "xyz"), "[   42|ab  |002.2|xyz]");
}

TEST(Format, BoundedOutput)
{
	char buf[16];
	EXPECT_EQ(strnfmt(buf, 5, "abcdefg"), 4u);
	EXPECT_STREQ(buf, "abcd");
	EXPECT_EQ(strnfmt(buf, 5, "%s", "abcdefg"), 4u);
	EXPECT_STREQ(buf, "abcd");
	// The pair that does not fit is left out whole, never cut in two.
	EXPECT_EQ(strnfmt(buf, 5, "abc剣"), 3u);
	EXPECT_STREQ(buf, "abc");
	EXPECT_EQ(strnfmt(buf, 5, "%s", "a剣剣"), 3u);
	EXPECT_STREQ(buf, "a剣");
	EXPECT_EQ(fmt("[%.4s]", "a剣剣"), "[a剣]");
	EXPECT_EQ(fmt("[%-6.4s]", "a剣剣"), "[a剣   ]");
	EXPECT_EQ(fmt("[%.3s]", "abcdef"), "[abc]");
	// One expansion holds 1023 bytes: an odd cut drops the lead byte of the last pair.
	std::string kanji;
	for (int i = 0; i < 600; i++) kanji += "剣";
	char big[2048];
	EXPECT_EQ(strnfmt(big, sizeof(big), "a%s", kanji.c_str()), 1u + 1022u);
}

TEST(Format, CountAndCustomRoutine)
{
	int n = -1;
	EXPECT_EQ(fmt("abc%nde", &n), "abcde");
	EXPECT_EQ(n, 3);

	char text[] = "dragon";
	std::string dflt = fmt("%v", static_cast<void *>(text));
	EXPECT_EQ(dflt.substr(0, 2), "<<");
	EXPECT_EQ(dflt.substr(dflt.size() - 2), ">>");

	EXPECT_EQ(fmt("%r%v!", shout, static_cast<void *>(text)), "[dragon]!");
	vstrnfmt_aux = vstrnfmt_aux_dflt;
}

TEST(Format, SharedBufferGrows)
{
	std::string big(3000, 'x');
	std::string got = format("<%s%s%s>", big.c_str() + 2000, big.c_str() + 2000, big.c_str() + 2000);
	EXPECT_EQ(got, "<" + std::string(3000, 'x') + ">");
	EXPECT_EQ(std::string(format(nullptr)), got);
	EXPECT_STREQ(format("%d匹", 3), "3匹");
}
