// A body that cannot walk: what the walk key does instead, and the special
// moves with their price.
#include "use_fixture.h"

#include "game/cmd2.h"
#include "map/wild.h"

namespace {

// Drives a player who cannot walk through the walk key, the town border, vertical travel and the
// special-move menu. The walk key picks its outcome from what lies in the next grid: a monster is
// struck, stairs are stepped on, and a wall or open floor leads to a short jump. Special moves are
// priced from immov_cntr, which starts at 0 here and grows with each completed move. The tests
// share the global player and level, so they clear leaving between steps to see whether the next
// one sets it.
struct Immovable : public UseWorld {
	void SetUp() override
	{
		UseWorld::SetUp();
		p_ptr->immovable = TRUE;
		p_ptr->wild_mode = FALSE;
		p_ptr->in_arena = 0;
		p_ptr->inside_quest = 0;
		p_ptr->leaving = FALSE;
		p_ptr->immov_cntr = 0;
		p_ptr->chp = p_ptr->mhp = 200;
		p_ptr->csp = p_ptr->msp = 100;
		dun_level = 5;
		dungeon_type = 1;
		// Stairs as the shipped features have them: remembered, not floor.
		feats[FEAT_LESS].flags1 = FF1_REMEMBER;
	}

	static void walk(cptr keys)
	{
		run_keys([] { do_cmd_walk(always_pickup); }, keys);
	}

	static void remember(int y, int x, int feat)
	{
		// Sets the feature and marks the grid as known to the player.
		cave[y][x].feat = (byte)feat;
		cave[y][x].info |= CAVE_MEMORISED;
	}

	// Message 0 is read only when there is one.
	static std::string newest() { return message_num() ? message_str(0) : ""; }
};

TEST_F(Immovable, TheWalkKeyAttacksClimbsOrJumps)
{
	// With 30000 hit points the orc survives the blow, so its sleep falling from 50 to 0 can show
	// that it was struck.
	int m = place(R_ORC, 10, 11, 30000);
	m_list[m].csleep = 50;
	walk("6");
	EXPECT_EQ(m_list[m].csleep, 0); // struck, not walked into
	EXPECT_EQ(py, 10);
	EXPECT_EQ(px, 10);
	EXPECT_EQ(energy_use, 100);

	reset_case();
	remember(10, 11, FEAT_LESS);
	walk("6");
	EXPECT_EQ(py, 10);
	EXPECT_EQ(px, 11); // stepped onto the stairs

	// Into a wall, or onto open floor: a short jump instead of a step.
	reset_case();
	remember(10, 11, TF_GRANITE);
	walk("6");
	EXPECT_FALSE(py == 10 && px == 10);
	EXPECT_LE(distance(10, 10, py, px), 10);

	reset_case();
	remember(10, 11, TF_FLOOR);
	walk("6");
	// Neither the step east nor staying put counts as a jump.
	EXPECT_FALSE(py == 10 && px == 11);
	EXPECT_FALSE(py == 10 && px == 10);
}

TEST_F(Immovable, TheTownBorderLeadsOnOnlyWhereTheNextAreaCanBeEntered)
{
	dun_level = 0;
	for (int y = 8; y <= 12; y++)
		for (int x = 0; x <= 3; x++) cave[y][x].feat = TF_FLOOR;
	place_player(10, 1);
	p_ptr->wilderness_x = 20;
	p_ptr->wilderness_y = 30;

	// The border grid's mimic stands for the terrain of the next area. Granite keeps the player
	// here, though the turn is still spent.
	cave[10][0].mimic = TF_GRANITE;
	walk("4");
	EXPECT_FALSE(p_ptr->leaving);
	EXPECT_EQ(px, 1);
	EXPECT_EQ(energy_use, 100);
	EXPECT_EQ(p_ptr->wilderness_x, 20);

	cave[10][0].mimic = TF_FLOOR;
	ambush_flag = TRUE;
	walk("4");
	EXPECT_TRUE(p_ptr->leaving);
	EXPECT_FALSE(ambush_flag);
	EXPECT_EQ(p_ptr->wilderness_x, 19);
	EXPECT_EQ(p_ptr->wilderness_y, 30);
	// Going west means arriving at the east side of the next area, one grid inside its border, in
	// the same row.
	EXPECT_EQ(p_ptr->oldpx, cur_wid - 2);
	EXPECT_EQ(p_ptr->oldpy, 10);

	// A corner moves both ways, to the opposite corner of the next area.
	p_ptr->leaving = FALSE;
	// The position carries on from the step before, so the corner takes (19, 30) to (18, 29), and
	// both arrival coordinates flip to the far side.
	cave[0][0].feat = TF_FLOOR;
	cave[0][0].mimic = TF_FLOOR;
	for (int y = 0; y <= 2; y++)
		for (int x = 0; x <= 2; x++) cave[y][x].feat = TF_FLOOR;
	place_player(1, 1);
	walk("7");
	EXPECT_TRUE(p_ptr->leaving);
	EXPECT_EQ(p_ptr->wilderness_x, 18);
	EXPECT_EQ(p_ptr->wilderness_y, 29);
	EXPECT_EQ(p_ptr->oldpx, cur_wid - 2);
	EXPECT_EQ(p_ptr->oldpy, cur_hgt - 2);
}

TEST_F(Immovable, RisingAndSinkingStayWithinTheDungeon)
{
	EXPECT_TRUE(tport_vertically(TRUE));
	EXPECT_EQ(dun_level, 6);
	EXPECT_TRUE(p_ptr->leaving);
	EXPECT_EQ(newest(), "あなたは床を突き破って沈んでいく。");

	p_ptr->leaving = FALSE;
	EXPECT_TRUE(tport_vertically(FALSE));
	EXPECT_EQ(dun_level, 5);
	EXPECT_EQ(newest(), "あなたは天井を突き破って宙へ浮いていく。");

	// Cleared so that the check after the refusal can tell that leaving was not set again; there
	// is nothing above depth 0.
	p_ptr->leaving = FALSE;
	dun_level = 0;
	EXPECT_FALSE(tport_vertically(FALSE));
	EXPECT_EQ(dun_level, 0);
	EXPECT_FALSE(p_ptr->leaving);

	dun_level = 5;
	p_ptr->in_arena = 1;
	reset_messages();
	EXPECT_FALSE(tport_vertically(TRUE));
	EXPECT_EQ(newest(), "効果がなかった。");
	EXPECT_EQ(dun_level, 5);
}

// The price is half the counter in whole numbers: 40 costs 20, while 1 costs 0 and asks nothing,
// hence the lone "d". Mana must exceed the price, so exactly 20 turns to hit points, 200 to 180.
// Hit points must exceed it too, so 20 of each is refused. Saying n, or escaping from the menu
// after y, costs nothing.
TEST_F(Immovable, SpecialMovesArePaidWithManaThenHitPoints)
{
	const struct {
		s16b cntr, csp, chp;
		cptr keys;
		cptr said;
		s16b csp_after, chp_after;
		int depth_after;
	} cases[] = {
		{ 1, 100, 200, "d", nullptr, 100, 200, 6 },
		{ 40, 100, 200, "yd", "20点のMPが失われます！", 80, 200, 6 },
		{ 40, 20, 200, "yc", "警告:20点のHPが失われます！", 20, 180, 4 },
		{ 40, 20, 20, "", "まだ、パワーが使えません。", 20, 20, 5 },
		{ 40, 100, 200, "n", "20点のMPが失われます！", 100, 200, 5 },
		{ 40, 100, 200, "yx\033", "20点のMPが失われます！", 100, 200, 5 },
	};
	for (const auto &c : cases) {
		reset_messages();
		dun_level = 5;
		p_ptr->leaving = FALSE;
		p_ptr->immov_cntr = c.cntr;
		p_ptr->csp = c.csp;
		p_ptr->chp = c.chp;
		// The rows start at depth 5, so another depth after the command means that the move took
		// place.
		bool moved = c.depth_after != 5;
		run(do_cmd_immovable_special, c.keys);
		if (c.said) {
			EXPECT_TRUE(heard(c.said)) << c.keys << " " << c.cntr;
		}
		EXPECT_EQ(p_ptr->csp, c.csp_after) << c.keys;
		EXPECT_EQ(p_ptr->chp, c.chp_after) << c.keys;
		EXPECT_EQ(dun_level, c.depth_after) << c.keys;
		// At level 10, for example, a move adds 101 - 20 = 81. A row without a move keeps its
		// counter.
		EXPECT_EQ(p_ptr->immov_cntr, moved ? c.cntr + 101 - p_ptr->lev * 2 : c.cntr) << c.keys;
		EXPECT_EQ(energy_use, 0) << c.keys;
	}
}

TEST_F(Immovable, ARefusedLevelChangeCostsNothing)
{
	p_ptr->immov_cntr = 40;
	p_ptr->in_arena = 1;
	// The price is confirmed with y, yet nothing is taken, so payment has to wait for the level
	// change to succeed.
	run(do_cmd_immovable_special, "yd");
	EXPECT_EQ(newest(), "効果がなかった。");
	EXPECT_EQ(p_ptr->csp, 100);
	EXPECT_EQ(p_ptr->immov_cntr, 40);
}

TEST_F(Immovable, TheSpecialMenu)
{
	// Earlier screens stay in the list, so the first one of this menu is found at the old size.
	size_t base = hdl_waits().size();
	hdl_feed_pause(10);
	// Not a choice in the menu: it makes one noise and the menu stays open until the escape.
	hdl_feed_key('q');
	hdl_feed_pause(10);
	hdl_feed_key(27);
	hdl_noise = 0;
	run(do_cmd_immovable_special, "");
	EXPECT_EQ(hdl_noise, 1);
	const auto &w = hdl_waits();
	ASSERT_GE(w.size(), base + 1);
	EXPECT_EQ(rtrim_cells(w[base][2]), "どの特殊行動を行いますか:");
	EXPECT_EQ(rtrim_cells(w[base][4]), "     (a) 特定の場所へテレポート。");
	EXPECT_EQ(rtrim_cells(w[base][7]), "     (d) 50フィート下降");
	EXPECT_EQ(rtrim_cells(w[base][9]), "コマンド:");
	// Back to 0, so leaving the menu balanced whatever opening it had raised.
	EXPECT_EQ(character_icky, 0);

	// A jump to a chosen grid.
	run(do_cmd_immovable_special, "a666 ");
	EXPECT_LE(distance(py, px, 10, 13), 2);
}

} // namespace
