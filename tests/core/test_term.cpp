#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "support/term_fixture.h"

namespace {

// Refreshes once so the pending total erase is out of the way, then forgets
// the calls it made.
void settle()
{
	Term_fresh();
	hdl_clear_calls();
}

std::vector<hdl_call> drawing_calls()
{
	std::vector<hdl_call> out;
	for (const hdl_call &c : hdl_calls())
		if (c.kind == HDL_TEXT || c.kind == HDL_WIPE || c.kind == HDL_PICT) out.push_back(c);
	return out;
}

// Every lead cell (0x10) is followed by its trail (0x20) and every trail
// follows a lead: no half character anywhere on the screen.
void expect_pairs_whole()
{
	for (int y = 0; y < Term->hgt; y++) {
		for (int x = 0; x < Term->wid; x++) {
			byte a = Term->screen->a[y][x];
			if (a & TERM_ATTR_PICT) continue;
			if (a & TERM_ATTR_KANJI1) {
				ASSERT_LT(x + 1, Term->wid) << "lead in last column, row " << y;
				EXPECT_TRUE(Term->screen->a[y][x + 1] & TERM_ATTR_KANJI2)
				    << "lead without trail at " << x << "," << y;
			}
			if (a & TERM_ATTR_KANJI2) {
				ASSERT_GT(x, 0);
				EXPECT_TRUE(Term->screen->a[y][x - 1] & TERM_ATTR_KANJI1)
				    << "trail without lead at " << x << "," << y;
			}
		}
	}
}

} // namespace

TEST_F(TermTest, SameTextTwiceMarksNothingTheSecondTime)
{
	Term_putstr(0, 0, -1, TERM_RED, "Hello");
	settle();
	Term_putstr(0, 0, -1, TERM_RED, "Hello");
	EXPECT_EQ(Term_fresh(), 1);
	EXPECT_TRUE(hdl_calls().empty());
}

TEST_F(TermTest, ChangedCellsGoOutInRunsOfOneColour)
{
	settle();
	Term_putstr(2, 3, -1, TERM_RED, "ab");
	Term_putstr(4, 3, -1, TERM_BLUE, "cd");
	Term_putstr(10, 3, -1, TERM_BLUE, "日本");
	ASSERT_EQ(Term_fresh(), 0);
	auto calls = drawing_calls();
	ASSERT_EQ(calls.size(), 3u);
	EXPECT_EQ(calls[0].x, 2);
	EXPECT_EQ(calls[0].text, "ab");
	EXPECT_EQ(calls[0].a, TERM_RED);
	EXPECT_EQ(calls[1].x, 4);
	EXPECT_EQ(calls[1].text, "cd");
	EXPECT_EQ(calls[1].a, TERM_BLUE);
	EXPECT_EQ(calls[2].x, 10);
	EXPECT_EQ(calls[2].text, "日本");
	EXPECT_EQ(shown(3), "  abcd    日本");
	// The row is announced once, and the refresh ends with FRESH.
	int frosh = 0;
	for (const hdl_call &c : hdl_calls())
		if (c.kind == HDL_XTRA && c.request == TERM_XTRA_FROSH) frosh++;
	EXPECT_EQ(frosh, 1);
	EXPECT_EQ(hdl_calls().back().request, TERM_XTRA_FRESH);
}

TEST_F(TermTest, FirstRefreshClearsThenDrawsOnlyWhatIsNotBlank)
{
	Term_clear();
	Term_putstr(0, 5, -1, TERM_WHITE, "x");
	ASSERT_EQ(Term_fresh(), 0);
	ASSERT_GE(hdl_calls().size(), 1u);
	EXPECT_EQ(hdl_calls()[0].kind, HDL_XTRA);
	EXPECT_EQ(hdl_calls()[0].request, TERM_XTRA_CLEAR);
	auto calls = drawing_calls();
	ASSERT_EQ(calls.size(), 1u);
	EXPECT_EQ(calls[0].y, 5);
}

TEST_F(TermTest, UnmappedTermDoesNothing)
{
	Term->mapped = FALSE;
	Term_putstr(0, 0, -1, TERM_WHITE, "x");
	EXPECT_EQ(Term_fresh(), 1);
	EXPECT_TRUE(hdl_calls().empty());
}

TEST_F(TermTest, DoubleByteNeverSplitByEdgeOrCount)
{
	struct Case {
		int x, n;
		cptr text;
		cptr want; // the row afterwards
		errr res; // Term_putstr result
	} cases[] = {
		{ 79, -1, "日", "", 1 }, // lead would fall in the last column
		{ 78, -1, "日", "日", 2 }, // fits exactly, reaching the edge
		{ 0, 1, "日", "", 0 }, // the count allows only the lead byte
		{ 0, 3, "日本", "日", 0 }, // the second lead is the last byte allowed
		{ 0, -1, "a日b", "a日b", 0 },
	};
	for (const Case &c : cases) {
		Term_clear();
		errr res = Term_putstr(c.x, 0, c.n, TERM_WHITE, c.text);
		EXPECT_EQ(res, c.res) << c.text << " at " << c.x;
		EXPECT_EQ(row(0), c.want[0] ? std::string(c.x, ' ') + c.want : std::string())
		    << c.text;
		expect_pairs_whole();
	}
}

TEST_F(TermTest, OverwritingHalfAPairLeavesABlankOfItsColour)
{
	struct Case {
		int x;
		cptr text;
		cptr want;
	} cases[] = {
		{ 11, "x", " x本" }, // second half of 日: its first half becomes a blank
		{ 10, "x", "x 本" }, // first half of 日: its second half becomes a blank
		{ 11, "語", " 語" }, // a pair straddling two pairs
		{ 12, "ab", "日ab" }, // exactly over the second pair
		{ 13, "z", "日 z" },
	};
	for (const Case &c : cases) {
		Term_clear();
		Term_putstr(10, 0, -1, TERM_GREEN, "日本");
		Term_putstr(c.x, 0, -1, TERM_RED, c.text);
		EXPECT_EQ(row(0), std::string(10, ' ') + c.want) << c.text << " at " << c.x;
		expect_pairs_whole();
		// A blank left behind keeps the colour of the character it was.
		for (int x = 10; x < 14; x++) {
			if (chr(x, 0) == ' ') {
				EXPECT_EQ(attr(x, 0), TERM_GREEN);
			}
		}
		// The front end is never sent half a character.
		Term_fresh();
		EXPECT_EQ(shown(0), row(0));
	}
}

TEST_F(TermTest, SingleCellWritesKeepPairsWhole)
{
	Term_putstr(10, 0, -1, TERM_GREEN, "日本");
	Term_draw(11, 0, TERM_RED, '#');
	Term_queue_char(12, 0, TERM_RED, '@', 0, 0, 0, 0);
	EXPECT_EQ(row(0), std::string(10, ' ') + " #@");
	expect_pairs_whole();

	// A pair written cell by cell (lead then trail) stands as written.
	Term_gotoxy(20, 0);
	const char *k = "語";
	Term_addch(TERM_WHITE | TERM_ATTR_KANJI1, k[0]);
	Term_addch(TERM_WHITE | TERM_ATTR_KANJI2, k[1]);
	EXPECT_EQ(row(0).substr(20), "語");
	expect_pairs_whole();
}

TEST_F(TermTest, EraseTakesWholePairs)
{
	struct Case {
		int x, n;
		cptr want;
	} cases[] = {
		{ 11, 1, "  本" }, // from the second half: its first half goes too
		{ 10, 3, "" }, // ends on the first half of 本: its second half goes too
		{ 12, 2, "日" },
		{ 0, 200, "" }, // cut at the right edge
	};
	for (const Case &c : cases) {
		Term_clear();
		Term_putstr(10, 0, -1, TERM_GREEN, "日本");
		EXPECT_EQ(Term_erase(c.x, 0, c.n), 0);
		EXPECT_EQ(row(0), c.want[0] ? std::string(10, ' ') + c.want : std::string())
		    << c.x << "+" << c.n;
		expect_pairs_whole();
	}
	EXPECT_EQ(Term_erase(80, 0, 1), -1);
}

TEST_F(TermTest, ColourZeroIsWipedUnlessTextBlank)
{
	for (bool text_blank : { false, true }) {
		Term->text_blank = text_blank;
		Term_clear();
		settle();
		Term_putstr(0, 1, -1, TERM_DARK, "abc");
		Term_fresh();
		auto calls = drawing_calls();
		ASSERT_EQ(calls.size(), 1u);
		EXPECT_EQ(calls[0].kind, text_blank ? HDL_TEXT : HDL_WIPE);
		EXPECT_EQ(calls[0].n, 3);
	}
}

TEST_F(TermTest, MixedModeTileInterruptsTextRun)
{
	settle();
	Term_putstr(0, 2, -1, TERM_WHITE, "abcde");
	Term_queue_char(2, 2, 0x81, 0x85, 0, 0, 0, 0);
	Term_fresh();
	auto calls = drawing_calls();
	ASSERT_EQ(calls.size(), 3u);
	EXPECT_EQ(calls[0].kind, HDL_TEXT);
	EXPECT_EQ(calls[0].text, "ab");
	EXPECT_EQ(calls[1].kind, HDL_PICT);
	EXPECT_EQ(calls[1].x, 2);
	EXPECT_EQ(calls[1].n, 1);
	EXPECT_EQ(calls[2].kind, HDL_TEXT);
	EXPECT_EQ(calls[2].text, "de");
}

TEST_F(TermTest, PictureModeSendsRunsRegardlessOfColour)
{
	Term->pict_all = TRUE;
	settle();
	Term_putstr(0, 2, -1, TERM_WHITE, "ab");
	Term_putstr(2, 2, -1, TERM_RED, "cd");
	Term_fresh();
	auto calls = drawing_calls();
	ASSERT_EQ(calls.size(), 1u);
	EXPECT_EQ(calls[0].kind, HDL_PICT);
	EXPECT_EQ(calls[0].n, 4);
}

TEST_F(TermTest, AvoidCornerNeverDrawsTheLastCell)
{
	Term->avoid_corner = TRUE;
	settle();
	Term_putstr(76, 23, -1, TERM_WHITE, "wxyz");
	Term_fresh();
	auto calls = drawing_calls();
	ASSERT_EQ(calls.size(), 1u);
	EXPECT_EQ(calls[0].text, "wxy");
}

TEST_F(TermTest, CursorTextAndOutsideWrites)
{
	EXPECT_EQ(Term_gotoxy(80, 0), -1);
	EXPECT_EQ(Term_gotoxy(0, 24), -1);
	EXPECT_EQ(Term_draw(-1, 0, TERM_WHITE, 'x'), -1);
	EXPECT_EQ(Term_draw(0, 0, TERM_WHITE, 0), -2);
	EXPECT_EQ(Term_what(0, 99, nullptr, nullptr), -1);

	Term_gotoxy(78, 0);
	EXPECT_EQ(Term_addch(TERM_WHITE, 'a'), 0);
	EXPECT_EQ(Term_addch(TERM_WHITE, 'b'), 1); // ran off the edge
	EXPECT_EQ(Term_addch(TERM_WHITE, 'c'), -1); // refused until placed again
	int x, y;
	EXPECT_EQ(Term_locate(&x, &y), 1);
	EXPECT_EQ(Term_addstr(-1, TERM_WHITE, "zz"), -1);
	EXPECT_EQ(row(0).substr(78), "ab");

	Term_gotoxy(0, 1);
	EXPECT_EQ(Term_addstr(-1, TERM_WHITE, "hi"), 0);
	EXPECT_EQ(Term_locate(&x, &y), 0);
	EXPECT_EQ(x, 2);
	EXPECT_EQ(Term_set_cursor(TRUE), 0);
	EXPECT_EQ(Term_set_cursor(TRUE), 1);
}

TEST_F(TermTest, CursorAloneTriggersARefresh)
{
	settle();
	Term_gotoxy(5, 5);
	Term_set_cursor(TRUE);
	EXPECT_EQ(Term_fresh(), 0);
	int x, y;
	hdl_cursor(0, &x, &y);
	EXPECT_EQ(x, 5);
	EXPECT_EQ(y, 5);
}

TEST_F(TermTest, HookCursorRedrawsTheCellUnderTheOldCursor)
{
	Term->hook_cursor = TRUE;
	Term_putstr(3, 4, -1, TERM_YELLOW, "q");
	Term_gotoxy(3, 4);
	Term_set_cursor(TRUE);
	settle();
	Term_gotoxy(10, 10);
	Term_fresh();
	auto calls = drawing_calls();
	ASSERT_EQ(calls.size(), 1u);
	EXPECT_EQ(calls[0].kind, HDL_TEXT);
	EXPECT_EQ(calls[0].x, 3);
	EXPECT_EQ(calls[0].text, "q");
	EXPECT_EQ(hdl_calls().rbegin()[1].kind, HDL_CURS);
}

TEST_F(TermTest, KeyQueueRefusesWhenFullAndKeepsItsKeys)
{
	for (int i = 0; i < 1023; i++) ASSERT_EQ(Term_keypress('a' + i % 26), 0) << i;
	EXPECT_EQ(Term_keypress('!'), 1);
	EXPECT_EQ(Term_key_push('!'), 1);
	EXPECT_EQ(Term_keypress(0), -1);
	char ch;
	for (int i = 0; i < 1023; i++) {
		ASSERT_EQ(Term_inkey(&ch, FALSE, TRUE), 0) << i;
		ASSERT_EQ(ch, 'a' + i % 26);
	}
	EXPECT_EQ(Term_inkey(&ch, FALSE, TRUE), 1);
	EXPECT_EQ(ch, 0);
}

TEST_F(TermTest, PushedKeyIsReadFirstAndPeekDoesNotTake)
{
	Term_keypress('a');
	Term_keypress('b');
	EXPECT_EQ(Term_key_push('z'), 0);
	char ch;
	Term_inkey(&ch, FALSE, FALSE);
	EXPECT_EQ(ch, 'z');
	Term_inkey(&ch, FALSE, TRUE);
	EXPECT_EQ(ch, 'z');
	Term_inkey(&ch, FALSE, TRUE);
	EXPECT_EQ(ch, 'a');
	Term_flush();
	EXPECT_EQ(Term_inkey(&ch, FALSE, TRUE), 1);
}

TEST_F(TermTest, InkeyTakesFedKeysAndWaitsThroughPauses)
{
	feed("x");
	hdl_feed_pause(100);
	feed("y");
	char ch;
	EXPECT_EQ(Term_inkey(&ch, FALSE, TRUE), 0);
	EXPECT_EQ(ch, 'x');
	EXPECT_EQ(Term_inkey(&ch, FALSE, TRUE), 1); // still pausing
	Term_xtra(TERM_XTRA_DELAY, 60);
	EXPECT_EQ(Term_inkey(&ch, FALSE, TRUE), 1);
	Term_xtra(TERM_XTRA_DELAY, 60);
	EXPECT_EQ(Term_inkey(&ch, FALSE, TRUE), 0);
	EXPECT_EQ(ch, 'y');
	// Waiting with nothing fed gives Escape and is counted.
	EXPECT_EQ(Term_inkey(&ch, TRUE, TRUE), 0);
	EXPECT_EQ(ch, 27);
	EXPECT_EQ(hdl_starved, 1);
}

TEST_F(TermTest, InkeyWithoutEventsDoesNotHang)
{
	Term->xtra_hook = nullptr;
	char ch = 'q';
	EXPECT_EQ(Term_inkey(&ch, TRUE, TRUE), 1);
	EXPECT_EQ(ch, 0);
}

TEST_F(TermTest, SaveLoadAndExchange)
{
	Term_putstr(0, 0, -1, TERM_WHITE, "first");
	Term_gotoxy(7, 7);
	Term_save();
	Term_clear();
	Term_putstr(0, 0, -1, TERM_WHITE, "second");
	settle();
	Term_load();
	EXPECT_EQ(row(0), "first");
	int x, y;
	Term_locate(&x, &y);
	EXPECT_EQ(x, 7);
	Term_fresh();
	EXPECT_EQ(shown(0), "first");

	Term_exchange();
	EXPECT_EQ(row(0), "");
	Term_exchange();
	EXPECT_EQ(row(0), "first");
}

TEST_F(TermTest, ResizeKeepsTheOverlapAndMakesAnOutsideCursorUseless)
{
	Term_putstr(0, 0, -1, TERM_WHITE, "abcdef");
	Term_gotoxy(50, 10);
	Term_save();
	EXPECT_EQ(Term_resize(80, 24), 1);
	EXPECT_EQ(Term_resize(0, 24), -1);
	EXPECT_EQ(Term_resize(40, 5), 0);
	int w, h, x, y;
	Term_get_size(&w, &h);
	EXPECT_EQ(w, 40);
	EXPECT_EQ(h, 5);
	EXPECT_EQ(row(0), "abcdef");
	EXPECT_EQ(Term_locate(&x, &y), 1);
	Term_load();
	EXPECT_EQ(row(0), "abcdef");
	EXPECT_EQ(Term_fresh(), 0);
	EXPECT_EQ(hdl_shown_row(0, 0).size(), 40u);
	Term->fixed_size = TRUE;
	EXPECT_EQ(Term_resize(80, 24), -1);
}

TEST_F(TermTest, RedrawSectionIsClampedAndResendsTheRectangle)
{
	Term_clear();
	Term_putstr(70, 20, -1, TERM_WHITE, "0123456789");
	settle();
	EXPECT_EQ(Term_redraw_section(75, 20, 200, 200), 0);
	auto calls = drawing_calls();
	ASSERT_EQ(calls.size(), 4u); // rows 20..23; the three blank rows are wiped
	EXPECT_EQ(calls[0].x, 75);
	EXPECT_EQ(calls[0].text, "56789");
	// A rectangle starting on the second half of a pair takes the whole pair.
	Term_putstr(0, 0, -1, TERM_WHITE, "日本");
	settle();
	Term_redraw_section(1, 0, 1, 0);
	calls = drawing_calls();
	ASSERT_EQ(calls.size(), 1u);
	EXPECT_EQ(calls[0].x, 0);
	EXPECT_EQ(calls[0].text, "日");
}

TEST_F(TermTest, ActivateSendsLevelAndRunsInitOnce)
{
	term *sub = durnvel_term[1];
	EXPECT_FALSE(sub->active);
	EXPECT_EQ(Term_activate(durnvel_term[0]), 1);
	EXPECT_EQ(Term_activate(sub), 0);
	EXPECT_TRUE(sub->active);
	EXPECT_TRUE(sub->mapped);
	auto &calls = hdl_calls();
	ASSERT_EQ(calls.size(), 2u);
	EXPECT_EQ(calls[0].term_idx, 0);
	EXPECT_EQ(calls[0].request, TERM_XTRA_LEVEL);
	EXPECT_EQ(calls[0].value, 0);
	EXPECT_EQ(calls[1].term_idx, 1);
	EXPECT_EQ(calls[1].value, 1);
	Term_activate(durnvel_term[0]);
}

TEST_F(TermTest, RecordingWritesRowsAndPauses)
{
	FILE *f = std::tmpfile();
	ASSERT_NE(f, nullptr);
	movfile = f;
	do_movies = 1;
	Term_clear();
	Term_putstr(0, 0, 5, TERM_RED, "Hi日x");
	Term_fresh();
	char ch;
	Term_inkey(&ch, FALSE, TRUE);
	Term_inkey(&ch, FALSE, TRUE); // no second pause line
	Term_redraw_section(0, 0, 1, 0);
	do_movies = 0;
	movfile = nullptr;

	std::rewind(f);
	std::string all;
	char buf[256];
	while (std::fgets(buf, sizeof(buf), f)) all += buf;
	std::fclose(f);

	std::string e0 = "E:0:rrrrr" + std::string(75, 'w') + "\n";
	std::string l0 = std::string("L:0:Hi日x") + std::string(75, ' ') + "\n";
	std::string want = "S:1:\nC:\n" + e0 + l0;
	ASSERT_GE(all.size(), want.size());
	EXPECT_EQ(all.substr(0, want.size()), want);
	size_t after_rows = all.find("S:1:\n", want.size());
	EXPECT_NE(after_rows, std::string::npos);
	EXPECT_EQ(all.find("S:1:\n", after_rows + 1), std::string::npos);
	EXPECT_NE(all.find("W:1:\n"), std::string::npos);
}

TEST_F(TermTest, RecordedRowsTakeTheMapAreaFromTheMapLook)
{
	Term_clear();
	Term_putstr(0, 5, -1, TERM_RED, "abcdefghijklmnop");
	// The map display's own look is put back afterwards.
	bool (*kept)(int, int, byte *, char *) = clean80_map_hook;
	clean80_map_hook = [](int, int col, byte *ap, char *cp) {
		if (col > 14) return false; // only columns 13 and 14 have a look
		*ap = TERM_GREEN;
		*cp = '#';
		return true;
	};
	std::string chars = clean80(5, (const byte *)Term->screen->c[5], FALSE);
	std::string attrs = clean80(5, Term->screen->a[5], TRUE);
	std::string top = clean80(0, (const byte *)Term->screen->c[0], FALSE);
	clean80_map_hook = kept;
	EXPECT_EQ(chars.substr(0, 16), "abcdefghijklm##p");
	EXPECT_EQ(attrs.substr(12, 4), "rggr");
	EXPECT_EQ(top, std::string(80, ' ')); // row 0 is not map
}

// A pair whose trail alone changed is sent whole, from its lead, in text and
// in mixed mode.
TEST_F(TermTest, PairChangedInItsTrailIsSentWhole)
{
	for (bool mixed : { false, true }) {
		Term->pict_high = mixed;
		Term_clear();
		Term_putstr(10, 0, -1, TERM_GREEN, "日本");
		settle();
		cptr other = "肉"; // same lead byte as 日, another trail
		ASSERT_EQ(other[0], "日"[0]);
		Term_queue_char(11, 0, TERM_GREEN | TERM_ATTR_KANJI2, other[1], 0, 0, 0, 0);
		Term_fresh();
		auto calls = drawing_calls();
		ASSERT_EQ(calls.size(), 1u) << mixed;
		EXPECT_EQ(calls[0].x, 10);
		EXPECT_EQ(calls[0].text, "肉");
		EXPECT_EQ(shown(0), std::string(10, ' ') + "肉本");
	}
}
