// Small hand-made feature, trap and dungeon tables for the trap tests: the
// real tables are swapped out for the test's lifetime and put back after.
#pragma once

#include "core/defines.h"
#include "core/types.h"
#include "data/init2.h"
#include "data/limits.h"
#include "map/cave.h"
#include "map/traps.h"

#include <gtest/gtest.h>

#include <vector>

// Points the global feature, trap and dungeon tables at vectors owned by the fixture and sets up a
// blank 20 by 40 level in dungeon 1 at depth 10. SetUp saves the globals first and TearDown puts
// them back, so the two must list the same ones. The globals hold raw data() pointers, so a test
// that resizes a vector must call install() again before using them.
class TrapTables : public ::testing::Test {
  protected:
	std::vector<feature_kind> feats;
	std::vector<trap_kind> traps;
	std::vector<dungeon_kind> dungeons;
	feature_kind *old_f = nullptr;
	trap_kind *old_t = nullptr;
	dungeon_kind *old_d = nullptr;
	u16b old_max_f = 0, old_max_t = 0, old_max_d = 0;
	s16b old_level = 0, old_hgt = 0, old_wid = 0;
	byte old_type = 0;

	static constexpr int WALL = 2, DOOR = 5;

	void SetUp() override
	{
		feats.assign(256, feature_kind{});
		feats[FEAT_FLOOR].flags1 = FF1_FLOOR;
		feats[DOOR].flags1 = FF1_DOOR;
		feats[FEAT_MON_TRAP].flags1 = FF1_FLOOR;
		// The last index is TRAP_OF_TRAPDOOR + 1, so the trapdoor has a slot with one more after
		// it.
		traps.assign(TRAP_OF_TRAPDOOR + 2, trap_kind{});
		dungeons.assign(2, dungeon_kind{});
		dungeons[1].mindepth = 1;
		dungeons[1].maxdepth = 40;

		old_f = f_info;
		old_t = t_info;
		old_d = d_info;
		old_max_f = max_f_idx;
		old_max_t = max_t_idx;
		old_max_d = max_d_idx;
		old_level = dun_level;
		old_type = dungeon_type;
		old_hgt = cur_hgt;
		old_wid = cur_wid;
		install();
		dungeon_type = 1;
		dun_level = 10;
		cur_hgt = 20;
		cur_wid = 40;
		for (int y = 0; y < cur_hgt; y++)
			for (int x = 0; x < cur_wid; x++) cave[y][x] = cave_grid{};
	}

	void TearDown() override
	{
		// Runs before cur_hgt and cur_wid go back, so the loop clears the area the test used and
		// not one of the old level's size.
		for (int y = 0; y < cur_hgt; y++)
			for (int x = 0; x < cur_wid; x++) cave[y][x] = cave_grid{};
		f_info = old_f;
		t_info = old_t;
		d_info = old_d;
		max_f_idx = old_max_f;
		max_t_idx = old_max_t;
		max_d_idx = old_max_d;
		dun_level = old_level;
		dungeon_type = old_type;
		cur_hgt = old_hgt;
		cur_wid = old_wid;
	}

	void install()
	{
		f_info = feats.data();
		t_info = traps.data();
		d_info = dungeons.data();
		max_f_idx = (u16b)feats.size();
		max_t_idx = (u16b)traps.size();
		max_d_idx = (u16b)dungeons.size();
	}

	// A kind that is always taken where its flags fit.
	void trap(int t, u32b flags, int minlevel = 0, int prob = 100)
	{
		traps[t].flags = flags;
		traps[t].minlevel = (byte)minlevel;
		traps[t].probability = (s16b)prob;
	}
};
