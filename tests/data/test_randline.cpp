/*
 * Checks three ways of getting text from small files: random entries, speech lines chosen by race
 * and fear, and lines by number. SetUp points the game's paths at a temporary tree and fixes the
 * random state, so each test writes its files first and then calls the readers by bare file name.
 * The random draws are repeated hundreds of times and gathered in a set, so a test can compare all
 * the entries that came up with the ones expected. TearDown restores the paths and the random
 * state that other tests share.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <sys/stat.h>

#include "core/z-rand.h"
#include "data/paths.h"
#include "data/randline.h"
#include "monster/monster2.h"

namespace {

// A small library tree of its own, with the file directory the readers use; the
// previous tree is put back afterwards.
struct RandTree : testing::Test {
	std::string root;
	std::string old_root;
	// The initialisers save the random state when the fixture is constructed, before SetUp
	// overwrites it.
	bool quick = Rand_quick;
	u32b value = Rand_value;

	void SetUp() override
	{
		// A std::string must not be built from a null pointer; old_root then stays empty and
		// TearDown falls back to "./lib/".
		if (DURNVEL_DIR) old_root = DURNVEL_DIR;
		// mkdtemp fills in the X's in place, so this has to be a writable array.
		char tmpl[] = "/tmp/durnvel_randXXXXXX";
		root = std::string(mkdtemp(tmpl)) + "/";
		mkdir((root + "file").c_str(), 0755);
		mkdir((root + "file/jp").c_str(), 0755);
		init_file_paths(root.c_str());
		Rand_quick = true;
		Rand_value = 2024;
	}

	void TearDown() override
	{
		std::system(("rm -rf '" + root + "'").c_str());
		init_file_paths(old_root.empty() ? "./lib/" : old_root.c_str());
		Rand_quick = quick;
		Rand_value = value;
	}

	void write(cptr name, cptr body)
	{
		FILE *f = std::fopen((root + "file/jp/" + name).c_str(), "w");
		std::fputs(body, f);
		std::fclose(f);
	}

	// What 300 draws give: entries seen, and how many draws failed.
	std::pair<std::set<std::string>, int> draws(cptr name)
	{
		std::set<std::string> seen;
		int failed = 0;
		char out[1024];
		for (int i = 0; i < 300; i++) {
			if (get_rnd_line(name, out)) {
				// The buffer is not cleared between draws, so this also catches a failed draw that
				// leaves the previous entry in it.
				EXPECT_STREQ(out, "");
				failed++;
			} else {
				seen.insert(out);
			}
		}
		return { seen, failed };
	}
};

using Seen = std::set<std::string>;

} // namespace

TEST_F(RandTree, EveryEntryCanComeUp)
{
	write("one.txt", "1\nonly\n");
	write("three.txt", "# names\n3\nfirst\n# between\nsecond\nthird\n");
	write("short.txt", "3\nfirst\nsecond\n");
	write("zero.txt", "0\nnever\n");
	write("junk.txt", "many\nx\n");
	write("neg.txt", "-2\nx\n");

	EXPECT_EQ(draws("one.txt"), std::make_pair(Seen{ "only" }, 0));
	EXPECT_EQ(draws("three.txt"), std::make_pair(Seen{ "first", "second", "third" }, 0));

	auto [seen, failed] = draws("short.txt");
	EXPECT_EQ(seen, (Seen{ "first", "second" }));
	// The count line says 3 but only two entries follow, so about a third of the 300 draws, near
	// 100, should fail; 50 is a loose lower bound.
	EXPECT_GT(failed, 50);

	// The last name leads to a file that does exist, so it must be refused for its path.
	for (cptr bad : { "zero.txt", "junk.txt", "neg.txt", "missing.txt", "../file/jp/one.txt" }) {
		EXPECT_EQ(draws(bad).second, 300) << bad;
	}
}

TEST_F(RandTree, SpeechSections)
{
	// Each block gives a count and its calm lines, then a count and its afraid lines; races 5 and
	// 6 share one block.
	write("speech.txt",
	    "# speech of the town\n"
	    "N:3\n1\nthree speaks\n0\n"
	    "N:5\nN:6\n2\ncalm one\ncalm two\n1\nafraid one\n"
	    "N:7\n0\n0\n");

	char out[1024];
	const struct {
		s16b race;
		bool afraid;
		// 0 means a line was drawn, 1 that the race is listed but has no line for that mood, and
		// -1 that the race is not found.
		errr want;
		Seen lines;
	} rows[] = {
		{ 3, false, 0, { "three speaks" } },
		{ 3, true, 1, {} },
		{ 5, false, 0, { "calm one", "calm two" } },
		{ 6, false, 0, { "calm one", "calm two" } },
		{ 6, true, 0, { "afraid one" } },
		{ 7, false, 1, {} },
		{ 9, false, -1, {} },
	};
	for (auto &r : rows) {
		Seen seen;
		for (int i = 0; i < 100; i++) {
			errr err = get_xtra_line_race("speech.txt", r.race, r.afraid, out);
			ASSERT_EQ(err, r.want) << r.race << " " << r.afraid;
			if (!err) seen.insert(out);
		}
		EXPECT_EQ(seen, r.lines) << r.race << " " << r.afraid;
	}
	EXPECT_EQ(get_xtra_line_race("nothing.txt", 3, false, out), -1);

	// The monster's own race and fear choose the same way.
	monster_type m{};
	m.r_idx = 6;
	m.monfear = 3;
	ASSERT_EQ(get_xtra_line("speech.txt", &m, out), 0);
	EXPECT_STREQ(out, "afraid one");
	m.monfear = 0;
	m.r_idx = 9;
	EXPECT_EQ(get_xtra_line("speech.txt", &m, out), -1);
}

TEST_F(RandTree, NumberedLines)
{
	// Number -1 is the first line; the note is skipped without being counted, so "zero" is 0,
	// "one" is 1 and 2 is past the end.
	write("numbered.txt", "header\n# note\nzero\none\n");
	cptr dir = DURNVEL_DIR_FILE;
	const struct {
		int n;
		cptr want;
	} rows[] = {
		{ -1, "header" },
		{ 0, "zero" },
		{ 1, "one" },
		{ 2, nullptr },
		{ -5, nullptr },
	};
	for (auto &r : rows) {
		cptr got = get_line("numbered.txt", dir, r.n);
		if (r.want) EXPECT_STREQ(got, r.want) << r.n;
		else EXPECT_EQ(got, nullptr) << r.n;
	}
	EXPECT_EQ(get_line("absent.txt", dir, 0), nullptr);
}

namespace {

// Lines are read once and drawn from memory: a file written anew is read
// anew once the lines are forgotten, and a file gone then draws nothing.
TEST_F(RandTree, LinesAreReadOnceUntilForgotten)
{
	write("kept.txt", "2\nfirst\nsecond\n");
	EXPECT_EQ(draws("kept.txt").first, (std::set<std::string>{ "first", "second" }));
	write("kept.txt", "1\nthird and only\n");
	EXPECT_EQ(draws("kept.txt").first, (std::set<std::string>{ "first", "second" }));
	randline_forget();
	EXPECT_EQ(draws("kept.txt").first, (std::set<std::string>{ "third and only" }));
	std::remove((root + "file/jp/kept.txt").c_str());
	randline_forget();
	EXPECT_EQ(draws("kept.txt").second, 300);
}

} // namespace
