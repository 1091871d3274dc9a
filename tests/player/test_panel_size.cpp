// The map panel follows the main window's size: the 80x24 window shows one
// screen of the level, a larger one shows more and moves in larger steps.
#include "support/term_fixture.h"

#include "map/cave.h"
#include "player/panel.h"
#include "player/player.h"

namespace {

class PanelSize : public TermTest {
  protected:
	void SetUp() override
	{
		TermTest::SetUp();
		cur_hgt = 66;
		cur_wid = 198;
		max_panel_rows = 4;
		max_panel_cols = 4;
		panel_row_min = panel_col_min = 0;
	}
	void TearDown() override
	{
		Term_resize(80, 24);
		TermTest::TearDown();
	}
	// Where the panel settles with the character at (y, x), from the top left.
	static std::pair<int, int> settle(int y, int x)
	{
		panel_row_min = panel_col_min = 0;
		panel_bounds();
		py = (s16b)y;
		px = (s16b)x;
		for (int i = 0; i < 20; i++) verify_panel();
		return { panel_row_min, panel_col_min };
	}
};

TEST_F(PanelSize, AStandardWindowShowsOneScreen)
{
	EXPECT_EQ(panel_hgt(), SCREEN_HGT);
	EXPECT_EQ(panel_wid(), SCREEN_WID);
	EXPECT_EQ(row_bottom(), 23);
	EXPECT_EQ(settle(30, 100), std::make_pair(22, 66));
	EXPECT_EQ(settle(65, 197), std::make_pair(44, 132)); // the last panel
}

TEST_F(PanelSize, ALargerWindowShowsMoreOfTheLevel)
{
	ASSERT_EQ(Term_resize(120, 40), 0);
	EXPECT_EQ(panel_hgt(), 38);
	EXPECT_EQ(panel_wid(), 106);
	EXPECT_EQ(row_bottom(), 39);
	panel_row_min = panel_col_min = 0;
	panel_bounds();
	EXPECT_EQ(panel_row_max, 37);
	EXPECT_EQ(panel_col_max, 105);
	// The last panel still ends at the level's edge.
	auto last = settle(65, 197);
	EXPECT_EQ(last.first + panel_hgt(), 66);
	EXPECT_EQ(last.second + panel_wid(), 198);
	// Grown again while on the last panel of the 80x24 window, the panel
	// comes back so that the whole window is filled by the level.
	ASSERT_EQ(Term_resize(80, 24), 0);
	EXPECT_EQ(settle(65, 197), std::make_pair(44, 132));
	ASSERT_EQ(Term_resize(120, 70), 0);
	verify_panel();
	EXPECT_EQ(panel_row_min, 0) << "the whole level's height fits";
	EXPECT_EQ(panel_col_min + panel_wid(), 198);
	EXPECT_GE(py, panel_row_min);
	EXPECT_LE(py, panel_row_max);
	// A window smaller than a screen is never used for less than one.
	ASSERT_EQ(Term_resize(80, 24), 0);
	EXPECT_EQ(panel_hgt(), SCREEN_HGT);
}

} // namespace
