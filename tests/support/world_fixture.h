// The shipped tables, for tests that run the game turn: one reset of the
// game's state (reset_world) that every such fixture calls before its own
// few lines, and objects and races to put on hand-made levels (the levels
// and their monsters come from game/dungeon.h's chase-level makers).
#pragma once

#include <string>

#include "core/h-basic.h"
#include "support/term_fixture.h"

// Loads the shipped tables once per program into a scratch cache; the
// reason when they did not load, else empty.
std::string world_tables(void);

// The game's state as a new character on a fresh level would find it: the
// world wiped (world_wipe) and no event handlers, then a plain first-level
// character at full health on dungeon level 1, messages that never wait.
void reset_world(void);

// An object of the kind on the grid's pile: its index, 0 when the list is full.
int place_test_object(int y, int x, int k_idx);

// The first race (from 1 up) with all the given flags of words 1, 2 and 7
// and none of the unwanted ones of word 1, or 0.
int find_race(unsigned f1, unsigned f2, unsigned f7, unsigned not_f1);

// Fixtures over the shipped tables and the headless front end.
class WorldTest : public TermTest {
  protected:
	static void SetUpTestSuite();
	void SetUp() override;
};

// The same on a small open level (22 by 66, the player at row 10, column
// 30) with no event handlers.
class LevelTest : public WorldTest {
  protected:
	void SetUp() override;
	void TearDown() override;
};
