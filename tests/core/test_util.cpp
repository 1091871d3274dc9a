/*
 * Checks the low-level helpers: allocation, text interning, string comparison, bit counting,
 * program exit, report hooks and the sort. The helpers are steered through global function
 * pointers, so a hook set in the test process itself is put back to null once used where later
 * allocations or reports would run into it. Cases that end the program or fill the quark table run
 * inside EXPECT_EXIT, whose child process takes its changed globals with it and reports back
 * through exit status and stderr.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/z-util.h"
#include "core/z-virt.h"

TEST(Virt, StringCopies)
{
	EXPECT_EQ(string_make(nullptr), nullptr);
	string_free(nullptr);
	char *s = string_make("巻物abc");
	EXPECT_STREQ(s, "巻物abc");
	string_free(s);
	EXPECT_EQ(ralloc(0), nullptr);
	EXPECT_EQ(ralloc_zero(0), nullptr);
	// Cleared even where the allocator hands back used bytes.
	ralloc_aux = [](size_t n) -> void * { return memset(malloc(n), 0xAB, n); };
	byte *z = static_cast<byte *>(ralloc_zero(64));
	// Reset before anything else allocates, since the hook is global and my_strdup or gtest itself
	// may follow.
	ralloc_aux = nullptr;
	for (int i = 0; i < 64; i++) EXPECT_EQ(z[i], 0) << i;
	rnfree(z, 64);
	char *d = my_strdup("menu");
	EXPECT_STREQ(d, "menu");
	free(d);
}

TEST(Virt, OutOfMemoryEndsTheProgram)
{
	EXPECT_EXIT(
	    {
		    ralloc_aux = [](size_t) -> void * { return nullptr; };
		    ralloc(16);
	    },
	    testing::ExitedWithCode(255), "Out of Memory!");
}

// A gtest failure inside the child would not reach the parent, so each check leaves through quit
// with a code of its own, and the parent accepts status 7 from the last quit alone.
TEST(Quark, InternsAndFills)
{
	// Death test so the filled table does not leak into other tests.
	EXPECT_EXIT(
	    {
		    quark_wipe();
		    s16b a = quark_add("呪われている");
		    if (a != 1) quit("-10");
		    if (quark_add("呪われている") != a) quit("-11");
		    if (quark_add("壊れている") != 2) quit("-12");
		    if (quark_str(a) == nullptr || std::strcmp(quark_str(a), "呪われている")) quit("-13");
		    if (quark_str(0) || quark_str(9999) || quark_str(-1) || quark_str(3)) quit("-14");
		    // Indexes 1..767 exist: the 768th distinct text finds the table full.
		    for (int i = 3; i < QUARK_MAX; i++) {
			    // Two texts are already in, so the text "3" must get index 3, and so on without
			    // gaps.
			    if (quark_add(std::to_string(i).c_str()) != i) quit("-15");
		    }
		    if (quark_add("one too many") != 0) quit("-16");
		    if (quark_add("壊れている") != 2) quit("-17");
		    quit("+7");
	    },
	    testing::ExitedWithCode(7), "");
}

TEST(Util, Comparisons)
{
	EXPECT_TRUE(prefix("anything", ""));
	EXPECT_TRUE(prefix("f_info.txt", "f_"));
	EXPECT_FALSE(prefix("f", "f_info"));
	// A suffix longer than the text must fail; stepping back by its length would start before the
	// text.
	EXPECT_FALSE(suffix("abc", "xabc"));
	EXPECT_TRUE(suffix("abc", "bc"));
	EXPECT_TRUE(suffix("abc", ""));
	EXPECT_TRUE(streq("剣", "剣"));

	const struct {
		cptr a, b;
		int want;
	} rows[] = {
		{ "Orc", "oRC", 0 }, { "abc", "abd", -1 }, { "b", "A", 1 }, { "ab", "abc", -1 },
		{ "", "", 0 }, { "\x82\xa0", "a", -1 }, // signed bytes: a double-byte text sorts first
	};
	for (auto &r : rows) EXPECT_EQ(stricmp(r.a, r.b), r.want) << r.a << " " << r.b;
}

TEST(Util, StrlowerLeavesDoubleByteWhole)
{
	// The trail byte of "ＡＢ" (0x82 0x60) lies in the ASCII upper-case range.
	char buf[32] = "AbC\x82\x60Z";
	strlower(buf);
	EXPECT_STREQ(buf, "abc\x82\x60z");
	std::string big(5000, 'Q');
	std::vector<char> b(big.begin(), big.end());
	// The vector copied the letters without a terminator, which strlower needs to find the end.
	b.push_back(0);
	strlower(b.data());
	EXPECT_EQ(std::string(b.data()), std::string(5000, 'q'));
}

TEST(Util, CountBits)
{
	EXPECT_EQ(count_bits(0xFFFFFFFFu), 32);
	EXPECT_EQ(count_bits(0), 0);
	EXPECT_EQ(count_bits(0x80000001u), 2);
}

TEST(Util, QuitCodes)
{
	// A text starting with a plus sign gives its number as the status, null gives 0, and other
	// text is printed and gives 255.
	EXPECT_EXIT(quit("+3"), testing::ExitedWithCode(3), "");
	EXPECT_EXIT(quit(nullptr), testing::ExitedWithCode(0), "");
	EXPECT_EXIT(quit("dungeon collapsed"), testing::ExitedWithCode(255), "dungeon collapsed");
	EXPECT_EXIT(core("bad state"), testing::ExitedWithCode(255), "bad state(.|\n)*core\\(\\) failed");
}

TEST(Util, ReportsGoThroughHooks)
{
	// Static because a lambda turned into a plain function pointer cannot capture a local.
	static std::string seen;
	plog_aux = [](cptr s) { seen = s; };
	plog("careful");
	plog_aux = nullptr;
	EXPECT_EQ(seen, "careful");

	EXPECT_EXIT(
	    {
		    quit_aux = [](cptr s) { std::fprintf(stderr, "front end saw %s\n", s); };
		    quit("+4");
	    },
	    testing::ExitedWithCode(4), "front end saw \\+4");
}

namespace {
std::vector<int> sort_keys;
std::vector<int> sort_tags;
}

TEST(Util, SortParallelArrays)
{
	// Equal keys count as already in order, which the all-equal case { 3, 3, 3 } depends on.
	durn_sort_comp = [](void *u, void *, int a, int b) {
		auto &k = *static_cast<std::vector<int> *>(u);
		return k[a] <= k[b];
	};
	durn_sort_swap = [](void *u, void *v, int a, int b) {
		auto &k = *static_cast<std::vector<int> *>(u);
		auto &t = *static_cast<std::vector<int> *>(v);
		std::swap(k[a], k[b]);
		std::swap(t[a], t[b]);
	};
	const std::vector<std::vector<int>> cases = {
		{},
		{ 5 },
		{ 2, 1 },
		{ 3, 3, 3 },
		{ 9, 1, 8, 2, 7, 3, 6, 4, 5 },
		{ 1, 2, 3, 4 },
		{ 4, 3, 2, 1, 0 },
		{ 5, 1, 5, 1, 5, 1, 0 },
	};
	for (auto &c : cases) {
		sort_keys = c;
		sort_tags.clear();
		// Each tag starts as its key's original position. { 2, 1 } must end as keys { 1, 2 } with
		// tags { 1, 0 }, so c[tags[0]] is c[1], the 1 now in front.
		for (size_t i = 0; i < c.size(); i++) sort_tags.push_back(static_cast<int>(i));
		durn_sort(&sort_keys, &sort_tags, static_cast<int>(c.size()));
		for (size_t i = 1; i < c.size(); i++) ASSERT_LE(sort_keys[i - 1], sort_keys[i]);
		// The second array travelled with the first.
		for (size_t i = 0; i < c.size(); i++) ASSERT_EQ(c[sort_tags[i]], sort_keys[i]);
	}
}
