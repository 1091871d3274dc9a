// Dropping objects near a grid: breakage, the search for a landing grid,
// merging, the messages, and artifacts that must not be lost silently.
#include "make_fixture.h"

namespace {

struct Floor : public MakeWorld {
	// Turns the whole level into grids that can be seen through but hold
	// nothing, then opens the given floor grids.
	void open_only(std::initializer_list<std::pair<int, int>> grids)
	{
		fill(1, 1, cur_hgt - 2, cur_wid - 2, TF_NONE);
		for (auto &g : grids) cave[g.first][g.second].feat = TF_FLOOR;
	}

	object_type artifact()
	{
		object_type o = world.make(K_AMULET_ART);
		o.name1 = A_ORSEL;
		world.arts[A_ORSEL].cur_num = 1;
		return o;
	}
};

TEST_F(Floor, BreakageSparesArtifacts)
{
	object_type o = world.make(K_POTION);
	EXPECT_EQ(drop_near(&o, 100, 20, 20), 0);
	EXPECT_STREQ(message_str(0), "青い薬は消えた。");
	EXPECT_EQ(o_cnt, 0);

	object_type a = artifact();
	s16b i = drop_near(&a, 100, 20, 20);
	EXPECT_NE(i, 0);
	EXPECT_EQ(o_list[i].name1, A_ORSEL);
	EXPECT_EQ(o_list[i].iy, 20);
}

TEST_F(Floor, ReachIsTenSquaredStepsInSight)
{
	struct {
		int dy, dx;
		bool lands;
	} cases[] = { { 3, 1, true }, { 1, 3, true }, { 3, 2, false }, { 0, 3, true }, { 3, 3, false } };
	for (auto &c : cases) {
		open_only({ { 20 + c.dy, 20 + c.dx } });
		object_type o = world.make(K_DAGGER);
		s16b i = drop_near(&o, 0, 20, 20);
		EXPECT_EQ(i != 0, c.lands) << c.dy << "," << c.dx;
		if (i) {
			EXPECT_EQ(o_list[i].iy, 20 + c.dy);
			EXPECT_EQ(o_list[i].ix, 20 + c.dx);
			delete_object_idx(i);
		}
	}
}

TEST_F(Floor, WallsAndTrapsAreNeverChosen)
{
	// The only floor lies behind a wall.
	open_only({ { 20, 22 } });
	cave[20][21].feat = TF_GRANITE;
	object_type o = world.make(K_DAGGER);
	EXPECT_EQ(drop_near(&o, 0, 20, 20), 0);
	EXPECT_EQ(cave[20][22].o_idx, 0);

	// The only floor holds a trap.
	open_only({ { 20, 21 } });
	cave[20][21].t_idx = 1;
	o = world.make(K_DAGGER);
	EXPECT_EQ(drop_near(&o, 0, 20, 20), 0);
	EXPECT_EQ(cave[20][21].o_idx, 0);
	cave[20][21].t_idx = 0;
}

TEST_F(Floor, FewestObjectsNearestTheCentreAndMerging)
{
	object_type p = world.make(K_POTION);
	ASSERT_NE(floor_carry(20, 20, &p), 0);

	// A dagger does not stack with the potion: it goes next to it.
	object_type d = world.make(K_DAGGER);
	s16b i = drop_near(&d, 0, 20, 20);
	ASSERT_NE(i, 0);
	EXPECT_EQ(distance(20, 20, o_list[i].iy, o_list[i].ix), 1);
	EXPECT_EQ(pile_size(20, 20), 1);

	// A second potion counts the pile one fewer and joins it.
	object_type q = world.make(K_POTION);
	EXPECT_EQ(drop_near(&q, 0, 20, 20), 0);
	EXPECT_EQ(pile_size(20, 20), 1);
	EXPECT_EQ(o_list[cave[20][20].o_idx].number, 2);

	// Without stacking an object never lands on an occupied grid.
	testing_stack = FALSE;
	open_only({ { 20, 20 } });
	object_type r = world.make(K_DAGGER);
	EXPECT_EQ(drop_near(&r, 0, 20, 20), 0);
	testing_stack = TRUE;
	r = world.make(K_DAGGER);
	EXPECT_NE(drop_near(&r, 0, 20, 20), 0);
	EXPECT_EQ(pile_size(20, 20), 2);
}

TEST_F(Floor, ARollAtTheFeetIsAnnouncedOnlyWithAChance)
{
	open_only({ { 10, 10 } });
	struct {
		int chance;
		bool said_it;
	} cases[] = { { 0, false }, { -1, true } };
	for (auto &c : cases) {
		msg_print("--");
		object_type o = world.make(K_DAGGER);
		ASSERT_NE(drop_near(&o, c.chance, 10, 10), 0);
		EXPECT_EQ(said("何かが足下に転がってきた。", 3), c.said_it) << "chance " << c.chance;
	}
}

TEST_F(Floor, AnArtifactWandersToAFreeFloor)
{
	// Nothing near the drop: the artifact wanders to the one floor there is.
	open_only({ { 40, 100 } });
	object_type a = artifact();
	s16b i = drop_near(&a, 0, 10, 10);
	ASSERT_NE(i, 0);
	EXPECT_EQ(o_list[i].iy, 40);
	EXPECT_EQ(o_list[i].ix, 100);
	EXPECT_EQ(world.arts[A_ORSEL].cur_num, 1);
}

TEST_F(Floor, AnArtifactWithNowhereToGoIsAnnouncedAndReleased)
{
	open_only({});
	object_type a = artifact();
	msg_print("--");
	EXPECT_EQ(drop_near(&a, 0, 10, 10), 0);
	EXPECT_TRUE(last_ends("は消えた。"));
	EXPECT_EQ(world.arts[A_ORSEL].cur_num, 0);
	EXPECT_EQ(o_cnt, 0);
}

TEST_F(Floor, AFullListLosesTheObjectWithAMessage)
{
	max_o_idx = 1;
	object_type a = artifact();
	msg_print("--");
	EXPECT_EQ(drop_near(&a, 0, 20, 20), 0);
	EXPECT_TRUE(last_ends("は消えた。"));
	EXPECT_EQ(world.arts[A_ORSEL].cur_num, 0);

	object_type p = world.make(K_POTION);
	EXPECT_EQ(floor_carry(20, 20, &p), 0);
	max_o_idx = 32;
}

TEST_F(Floor, FloorCarryStacksOrStartsAPile)
{
	object_type p = world.make(K_POTION);
	s16b first = floor_carry(5, 5, &p);
	ASSERT_NE(first, 0);
	object_type q = world.make(K_POTION, 3);
	EXPECT_EQ(floor_carry(5, 5, &q), first);
	EXPECT_EQ(o_list[first].number, 4);
	object_type d = world.make(K_DAGGER);
	s16b second = floor_carry(5, 5, &d);
	EXPECT_NE(second, first);
	EXPECT_EQ(cave[5][5].o_idx, second);
	EXPECT_EQ(o_list[second].next_o_idx, first);
}

} // namespace
