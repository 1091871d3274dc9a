// Scrolling the map by whole panel steps, and sensing the mana of the grid
// the character stands on.
#include "../effects/effects_fixture.h"

#include "game/cmd4.h"
#include "player/panel.h"

namespace {

struct Locate : public EffectsWorld {
	size_t base = 0;

	void SetUp() override
	{
		EffectsWorld::SetUp();
		base = hdl_waits().size();
	}

	static void keys(cptr s)
	{
		for (; *s; s++) {
			hdl_feed_pause(10);
			hdl_feed_key((byte)*s);
		}
	}

	std::string top_at(size_t n) const
	{
		const auto &w = hdl_waits();
		if (base + n >= w.size()) return "(no wait)";
		return rtrim_cells(w[base + n][0]);
	}
};

TEST_F(Locate, StepsAreWholePanelsFromTheRoundedStart)
{
	ASSERT_GE(max_panel_rows, 2);
	ASSERT_GE(max_panel_cols, 1);
	panel_row_min = 15; // not a whole step: the start is row 11
	panel_col_min = 0;
	ring_bell = TRUE;
	int rung = hdl_noise;
	keys("2x886\033");
	do_cmd_locate();
	EXPECT_EQ(top_at(0), "マップ位置 [1,0] (プレイヤーの真上)  方向?");
	EXPECT_EQ(top_at(1), "マップ位置 [2,0] (プレイヤーの南)  方向?");
	// A key that is no direction rings and asks again.
	EXPECT_EQ(top_at(2), top_at(1));
	EXPECT_EQ(hdl_noise, rung + 1);
	EXPECT_EQ(top_at(3), "マップ位置 [1,0] (プレイヤーの真上)  方向?");
	EXPECT_EQ(top_at(4), "マップ位置 [0,0] (プレイヤーの北)  方向?");
	EXPECT_EQ(top_at(5), "マップ位置 [0,1] (プレイヤーの北東)  方向?");
	// Leaving brings the panel back around the character.
	EXPECT_LE(panel_row_min, py);
	EXPECT_GE(panel_row_max, py);
	EXPECT_LE(panel_col_min, px);
	EXPECT_GE(panel_col_max, px);
}

TEST_F(Locate, TheEdgesOfTheMapHoldThePanel)
{
	panel_row_min = 0;
	panel_col_min = 0;
	keys("7\033");
	do_cmd_locate();
	EXPECT_EQ(top_at(1), "マップ位置 [0,0] (プレイヤーの真上)  方向?");
}

struct GridMana : public Locate {
	// Successes of n tries.
	int senses(int n)
	{
		int got = 0;
		for (int i = 0; i < n; i++) {
			reset_messages();
			do_cmd_sense_grid_mana();
			EXPECT_EQ(energy_use, 200);
			if (messages().back() != "この場所の魔力を感じ取れなかった。") got++;
		}
		return got;
	}
	// Tries until the mana is sensed (a skilled character fails rarely).
	bool sensed()
	{
		for (int i = 0; i < 100; i++)
			if (senses(1)) return true;
		return false;
	}
};

TEST_F(GridMana, ConfusionHalvesTheSkillBeforeTheGridTakesItsShare)
{
	p_ptr->skill_dev = 20;
	cave[py][px].mana = 100;
	// Clear-headed: 20 - 10 leaves a chance of 10; confused: 10 - 10 leaves
	// none (halving after the subtraction would leave 5).
	EXPECT_GT(senses(40), 25);
	p_ptr->confused = 10;
	EXPECT_LT(senses(40), 10);
	p_ptr->confused = 0;
}

TEST_F(GridMana, WhoReadsTheExactValue)
{
	p_ptr->skill_dev = 81; // precision (101 - 81) / 2 = 10
	cave[py][px].mana = 137;
	p_ptr->realm1 = p_ptr->realm2 = 0;
	ASSERT_TRUE(sensed());
	EXPECT_EQ(messages().back(), "周囲の平均の魔力: 130");
	p_ptr->realm2 = 14; // the druids
	ASSERT_TRUE(sensed());
	EXPECT_EQ(messages().back(), "この場所の魔力: 137");
	wizard = TRUE;
	ASSERT_TRUE(sensed());
	wizard = FALSE;
	ASSERT_GE(messages().size(), 2u);
	EXPECT_EQ(messages()[messages().size() - 2], "この場所の魔力: 137  ");
	EXPECT_EQ(messages().back(), "周囲の平均の魔力: 130  ");
	p_ptr->realm2 = 0;
}

} // namespace
