// A main window that changes size while the game waits: the map is drawn
// anew at the new size, and a prompt on the top line stays where the player
// reads it; a display drawn over the map keeps its picture until it closes.
#include "support/world_fixture.h"

#include "core/util.h"
#include "core/z-term.h"
#include "map/cave.h"
#include "player/panel.h"
#include "player/player.h"

namespace {

class ResizePrompt : public LevelTest {
  protected:
	void SetUp() override
	{
		LevelTest::SetUp();
		kept_main = durnvel_term[0];
		durnvel_term[0] = Term;
		Term_resized_hook = resize_map;
		character_generated = character_dungeon = TRUE;
	}
	void TearDown() override
	{
		Term_resize(80, 24);
		Term_resized_hook = nullptr;
		durnvel_term[0] = kept_main;
		character_generated = character_dungeon = FALSE;
		LevelTest::TearDown();
	}
	term *kept_main = nullptr;
};

TEST_F(ResizePrompt, APromptOnTheTopLineOutlivesTheRedraw)
{
	prt("方向 (ESCで中断)?", 0, 0);
	Term_gotoxy(18, 0);
	ASSERT_EQ(Term_resize(100, 30), 0);
	EXPECT_EQ(row(0), "方向 (ESCで中断)?");
	int x = -1, y = -1;
	Term_locate(&x, &y);
	EXPECT_EQ(x, 18);
	EXPECT_EQ(y, 0);
	// The panel is drawn anew for the new size: the place line moved to
	// the new bottom row.
	EXPECT_NE(row(29), "");
	EXPECT_EQ(row(23), "");
}

TEST_F(ResizePrompt, ADisplayOverTheMapIsLeftAsItIs)
{
	screen_save();
	prt("a) a list over the map", 1, 40);
	ASSERT_EQ(Term_resize(100, 30), 0);
	EXPECT_EQ(row(1).substr(40), "a) a list over the map");
	screen_load();
	EXPECT_TRUE(p_ptr->redraw & PR_MAP);
}

} // namespace
