#include "map/traps.h"

#include "core/z-rand.h"
#include "trap_fixture.h"

#include <set>

// Places traps on the grid many times and collects the kinds chosen (a
// placement may find nothing in its draws; that is not collected).
static std::set<int> kinds_placed(int y, int x, int rounds = 400)
{
	std::set<int> seen;
	for (int i = 0; i < rounds; i++) {
		cave[y][x].t_idx = 0;
		place_trap(y, x);
		if (cave[y][x].t_idx) seen.insert(cave[y][x].t_idx);
	}
	return seen;
}

TEST_F(TrapTables, NoTrapOnTheFirstLevels)
{
	trap(3, FTRAP_FLOOR);
	cave[5][5].feat = FEAT_FLOOR;
	for (int lev : { 0, 1 }) {
		dun_level = (s16b)lev;
		EXPECT_EQ(kinds_placed(5, 5), std::set<int>{}) << "level " << lev;
	}
	dun_level = 2;
	EXPECT_EQ(kinds_placed(5, 5), (std::set<int>{ 3 }));
}

TEST_F(TrapTables, WallsAndMonsterTrapsHoldNoTrap)
{
	trap(3, FTRAP_FLOOR | FTRAP_DOOR);
	cave[5][5].feat = WALL;
	cave[6][6].feat = FEAT_MON_TRAP;
	EXPECT_EQ(kinds_placed(5, 5), std::set<int>{});
	EXPECT_EQ(kinds_placed(6, 6), std::set<int>{});
	wiz_place_trap(5, 5, 3);
	wiz_place_trap(6, 6, 3);
	EXPECT_EQ(cave[5][5].t_idx, 0);
	EXPECT_EQ(cave[6][6].t_idx, 0);
	cave[7][7].feat = FEAT_FLOOR;
	wiz_place_trap(7, 7, 3);
	EXPECT_EQ(cave[7][7].t_idx, 3);
	// A kind past the table is refused.
	wiz_place_trap(7, 7, max_t_idx);
	EXPECT_EQ(cave[7][7].t_idx, 3);
}

TEST_F(TrapTables, DoorsAndFloorsTakeTheirOwnKinds)
{
	trap(2, FTRAP_FLOOR);
	trap(4, FTRAP_DOOR);
	trap(6, FTRAP_CHEST);
	trap(7, FTRAP_FLOOR, 30); // too deep for level 10
	cave[3][3].feat = FEAT_FLOOR;
	cave[4][4].feat = DOOR;
	EXPECT_EQ(kinds_placed(3, 3), (std::set<int>{ 2 }));
	EXPECT_EQ(kinds_placed(4, 4), (std::set<int>{ 4 }));
}

TEST_F(TrapTables, NoTrapDoorOnTheBottomOrOnFlatDungeons)
{
	trap(TRAP_OF_TRAPDOOR, FTRAP_FLOOR);
	cave[3][3].feat = FEAT_FLOOR;
	EXPECT_EQ(kinds_placed(3, 3), (std::set<int>{ TRAP_OF_TRAPDOOR }));
	dun_level = dungeons[1].maxdepth;
	EXPECT_EQ(kinds_placed(3, 3), std::set<int>{});
	dun_level = 10;
	dungeons[1].flags1 |= DF1_FLAT;
	EXPECT_EQ(kinds_placed(3, 3), std::set<int>{});
	// Chests may still hold one.
	object_type chest{};
	place_trap_object(&chest);
	EXPECT_EQ(chest.pval, 0);
	trap(TRAP_OF_TRAPDOOR, FTRAP_CHEST);
	place_trap_object(&chest);
	EXPECT_EQ(chest.pval, TRAP_OF_TRAPDOOR);
}

TEST_F(TrapTables, FailedDrawsKeepTheOldTrapAndSuccessReplacesIt)
{
	trap(2, FTRAP_FLOOR, 0, 0); // never accepted
	cave[3][3].feat = FEAT_FLOOR;
	cave[3][3].t_idx = 5;
	// Exactly the bounded number of draws is made, two numbers each (kind
	// and acceptance), and nothing changes.
	bool old_quick = Rand_quick;
	Rand_value = 1234;
	Rand_quick = TRUE;
	place_trap(3, 3);
	u32b after_place = Rand_value;
	Rand_value = 1234;
	for (int i = 0; i < TRAP_PLACE_TRIES; i++) {
		int t = randint(max_t_idx - 1);
		if (t == 2) (void)rand_int(100);
	}
	EXPECT_EQ(Rand_value, after_place);
	EXPECT_EQ(cave[3][3].t_idx, 5);
	// With few kinds a fitting one is all but certain to be drawn.
	traps.resize(3);
	install();
	trap(2, FTRAP_FLOOR, 0, 100);
	place_trap(3, 3);
	Rand_quick = old_quick;
	EXPECT_EQ(cave[3][3].t_idx, 2);
}
