// The text viewer over fixture files: pages and footers, comments, colour
// lines, inline colours and hidden text, anchors and links, hot keys,
// searching and highlighting.
#include "persist/files.h"

#include "core/defines.h"
#include "data/paths.h"
#include "core/option.h"
#include "core/z-term.h"
#include "platform/headless/main-hdl.h"

#include "../support/term_fixture.h"

#include <climits>
#include <cstdlib>
#include <fstream>
#include <string>

class Viewer : public TermTest {
  protected:
	std::string dir;
	cptr old_help = nullptr, old_info = nullptr, old_file = nullptr;

	void SetUp() override
	{
		TermTest::SetUp();
		reset_input();
		reset_messages();
		char tmpl[] = "/tmp/durnvel-viewer-XXXXXX";
		ASSERT_NE(mkdtemp(tmpl), nullptr);
		dir = tmpl;
		old_help = DURNVEL_DIR_HELP;
		old_info = DURNVEL_DIR_INFO;
		old_file = DURNVEL_DIR_FILE;
		DURNVEL_DIR_HELP = dir.c_str();
		DURNVEL_DIR_INFO = dir.c_str();
		DURNVEL_DIR_FILE = dir.c_str();
	}

	void TearDown() override
	{
		DURNVEL_DIR_HELP = old_help;
		DURNVEL_DIR_INFO = old_info;
		DURNVEL_DIR_FILE = old_file;
		std::system(("rm -rf '" + dir + "'").c_str());
		TermTest::TearDown();
	}

	void write(cptr name, const std::string &text)
	{
		std::ofstream out(dir + "/" + name, std::ios::binary);
		out << text;
	}

	// Keys, each one after a wait, so that every screen it answers is seen.
	static void keys(const std::string &k)
	{
		for (char c : k) {
			hdl_feed_pause(1);
			hdl_feed_key((byte)c);
		}
	}

	static std::string numbered(int from, int to)
	{
		std::string s;
		for (int i = from; i < to; i++) s += "line " + std::to_string(i) + "\n";
		return s;
	}

	// The screen each time the viewer waited for a key.
	static const std::vector<std::string> &screen(int wait)
	{
		static std::vector<std::string> none;
		const auto &w = hdl_waits();
		return wait < (int)w.size() ? w[wait] : none;
	}
	static int last() { return (int)hdl_waits().size() - 1; }
	static std::string at(int wait, int y)
	{
		const std::vector<std::string> &s = screen(wait);
		return y < (int)s.size() ? rtrim_cells(s[y]) : "";
	}
};

TEST_F(Viewer, ShortAndLongFilesHaveTheirFooters)
{
	write("twenty.txt", numbered(0, 20));
	write("more.txt", numbered(0, 21));
	keys("\x1b");
	EXPECT_FALSE(show_file("twenty.txt", nullptr, 0, 0));
	EXPECT_EQ(at(0, 23), "[ ESC で終了 ]");
	EXPECT_EQ(at(0, 0), "[Kestrune 1.0.0, ヘルプ・ファイル 'twenty.txt', 0/20 行]");
	EXPECT_EQ(at(0, 2), "line 0");
	EXPECT_EQ(at(0, 21), "line 19");

	keys("?");
	EXPECT_TRUE(show_file("more.txt", nullptr, 0, 0));
	EXPECT_EQ(at(1, 23), " [キー: (2,8,4,6)移動 (/)検索 (=)単語強調 (ESC)終了]");
}

TEST_F(Viewer, PagesMoveAndWrapPastTheEnd)
{
	write("long.txt", numbered(0, 50));
	keys(" "
	     "2"
	     "8"
	     "8"
	     "-"
	     "  "
	     "\x1b");
	show_file("long.txt", nullptr, 0, 0);
	EXPECT_EQ(at(1, 2), "line 20");
	EXPECT_EQ(at(2, 2), "line 21");
	EXPECT_EQ(at(4, 2), "line 19");
	EXPECT_EQ(at(5, 2), "line 0");
	EXPECT_EQ(at(6, 2), "line 20");
	EXPECT_EQ(at(7, 2), "line 40");
	// 60 is past the end: the page starts again at the top.
	keys(" "
	     "\x1b");
	show_file("long.txt", nullptr, 40, 0);
	EXPECT_EQ(at(9, 2), "line 0");

	// A line asked for by number.
	keys("#"
	     "\x15"
	     "33\r"
	     "\x1b");
	show_file("long.txt", nullptr, 0, 0);
	EXPECT_EQ(at(last(), 2), "line 33");
}

TEST_F(Viewer, MarkupIsDrawnAndHidden)
{
	write("markup.txt",
	    "///// a comment nobody sees\n"
	    "#####rred words\n"
	    "plain [[[[[gGREEN] after {{{{{hidden}shown\n"
	    "~~~~~3\n"
	    "|||||Gv\n"
	    "*****other.txt*3[go there] and more\n"
	    "漢字のある行\n");
	keys("\x1b");
	show_file("markup.txt", nullptr, 0, 0);
	EXPECT_EQ(at(0, 0), "[Kestrune 1.0.0, ヘルプ・ファイル 'markup.txt', 0/6 行]");
	EXPECT_EQ(at(0, 2), "red words");
	EXPECT_EQ(at(0, 3), "plain GREEN after shown");
	EXPECT_EQ(at(0, 4), ""); // the anchor is an empty row
	EXPECT_EQ(at(0, 5), "go there and more"); // the link-colour line takes no row
	EXPECT_EQ(at(0, 6), "漢字のある行");
	EXPECT_EQ(attr(0, 2), TERM_RED);
	EXPECT_EQ(attr(6, 3), TERM_GREEN);
	EXPECT_EQ(attr(0, 3), TERM_WHITE);
	// The one link is the selected one, in the colour the line before set.
	EXPECT_EQ(attr(0, 5), TERM_VIOLET);
	EXPECT_EQ(attr(10, 5), TERM_WHITE);
}

TEST_F(Viewer, LinksOpenTheirFileAtTheAnchor)
{
	std::string target = numbered(0, 40) + "~~~~~7\n" + numbered(41, 80);
	write("target.txt", target);
	write("index.txt", "first\n*****target.txt*7[the target]\n*****/ztarget.txt*7[by key]\n");
	// Enter follows the selected (first) link; "?" comes back.
	keys("\r"
	     "?"
	     "\x1b");
	EXPECT_FALSE(show_file("index.txt", nullptr, 0, 0));
	EXPECT_EQ(at(1, 0), "[Kestrune 1.0.0, ヘルプ・ファイル 'target.txt', 41/80 行]");
	EXPECT_EQ(at(1, 2), "line 41");
	// Escape in the linked file leaves this one too.
	keys("\r"
	     "\x1b");
	EXPECT_FALSE(show_file("index.txt", nullptr, 0, 0));
	EXPECT_EQ(hdl_pending(), 0);
	// A hot key shows its link's file and comes back whatever the answer.
	keys("z"
	     "\x1b"
	     "?");
	EXPECT_TRUE(show_file("index.txt", nullptr, 0, 0));
	// Opened straight at an anchor.
	keys("\x1b");
	show_file("target.txt", nullptr, -7, 0);
	EXPECT_EQ(at(last(), 2), "line 41");
}

// A link's number is cut to the longest file before it is negated: the
// largest numbers of either sign open the file (at its top, for an anchor it
// does not have) instead of overflowing.
TEST_F(Viewer, HugeLinkNumbersAreCutToTheFile)
{
	write("target.txt", numbered(0, 40));
	write("index.txt", "*****target.txt*2147483648[up]\n*****target.txt*-2147483648[down]\n*****target.txt*99999999999999999999[far]\n");
	keys("\r"
	     "?"
	     "6\r"
	     "?"
	     "6\r"
	     "?"
	     "\x1b");
	EXPECT_FALSE(show_file("index.txt", nullptr, 0, 0));
	EXPECT_EQ(at(1, 0), "[Kestrune 1.0.0, ヘルプ・ファイル 'target.txt', 0/40 行]");
	EXPECT_EQ(at(4, 0), "[Kestrune 1.0.0, ヘルプ・ファイル 'target.txt', 0/40 行]");
	EXPECT_EQ(at(7, 0), "[Kestrune 1.0.0, ヘルプ・ファイル 'target.txt', 0/40 行]");
	keys("\x1b");
	show_file("target.txt", nullptr, INT_MIN, 0);
	EXPECT_EQ(at(last(), 2), "line 0");
}

TEST_F(Viewer, LinkKeysWithoutLinksGoToTheTop)
{
	write("long.txt", numbered(0, 50));
	keys(" "
	     "6"
	     " "
	     "4"
	     "\x1b");
	show_file("long.txt", nullptr, 0, 0);
	EXPECT_EQ(at(1, 2), "line 20");
	EXPECT_EQ(at(2, 2), "line 0");
	EXPECT_EQ(at(4, 2), "line 0");
}

TEST_F(Viewer, SearchFindsTheNextLineOrRingsAndStays)
{
	write("long.txt", numbered(0, 50) + "the needle here\n");
	keys("/"
	     "needle\r"
	     "\x1b");
	show_file("long.txt", nullptr, 0, 0);
	EXPECT_EQ(at(last(), 2), "the needle here");
	// The search text is highlighted too.
	EXPECT_EQ(attr(4, 2), TERM_YELLOW);
	EXPECT_EQ(attr(0, 2), TERM_WHITE);

	ring_bell = TRUE;
	int bells = hdl_noise;
	keys("/"
	     "nothing\r"
	     "\x1b");
	show_file("long.txt", nullptr, 5, 0);
	EXPECT_GT(hdl_noise, bells);
	EXPECT_EQ(at(last(), 2), "line 5");
}

TEST_F(Viewer, HighlightGoesByBytePositionAfterMarkup)
{
	write("hl.txt", "[[[[[rab] cd word\n");
	keys("="
	     "word\r"
	     "\x1b");
	show_file("hl.txt", nullptr, 0, 0);
	// "word" is at byte 13 of the line; the text shown has it at column 6.
	EXPECT_EQ(attr(13, 2), TERM_YELLOW);
	EXPECT_EQ(chr(13, 2), 'w');
}

TEST_F(Viewer, AMissingFileIsReported)
{
	EXPECT_TRUE(show_file("nowhere.txt", nullptr, 0, 0));
	bool said = false;
	for (const hdl_call &c : hdl_calls()) {
		if (c.kind == HDL_TEXT && c.text.find("'nowhere.txt'をオープンできません。") != std::string::npos) said = true;
	}
	EXPECT_TRUE(said);

	// A link cannot lead out of the help directories.
	write("escape.txt", "*****../../etc/passwd*0[out]\n");
	keys("\r"
	     "\x1b");
	EXPECT_FALSE(show_file("escape.txt", nullptr, 0, 0));
}

// A screen larger than the game's 80x24 (a large terminal or window) shows
// a page as tall as it is, the keys on its last row.
TEST_F(Viewer, APageTakesEveryRowOfALargerScreen)
{
	write("long.txt", numbered(0, 50));
	Term_resize(100, 30);
	keys(" "
	     "\x1b");
	show_file("long.txt", nullptr, 0, 0);
	Term_resize(80, 24);
	ASSERT_EQ(screen(0).size(), 30u);
	EXPECT_EQ(at(0, 2), "line 0");
	EXPECT_EQ(at(0, 27), "line 25");
	EXPECT_EQ(at(0, 28), "");
	EXPECT_EQ(at(0, 29), " [キー: (2,8,4,6)移動 (/)検索 (=)単語強調 (ESC)終了]");
	EXPECT_EQ(at(1, 2), "line 26");
}
