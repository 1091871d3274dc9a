// Levels made from the shipped tables carry monsters: random ones away from
// the player, groups, escorts, nest and pit dwellers and the bottom
// guardian, and every monster's grid, race count and carried objects agree
// with the monster list.
#include "../map/levelgen_fixture.h"

#include "data/init2.h"
#include "data/limits.h"
#include "map/cave.h"
#include "monster/monster2.h"
#include "object/object2.h"
#include "player/player.h"

#include <algorithm>
#include "support/monster_check.h"

namespace {

// Makes whole levels from fixed seeds, then inspects what levelgen_make leaves in the globals: the
// monster list m_list with its bounds, and the grids of cave. Each level replaces the one before,
// so a test takes its counts or snapshot before asking for the next. Sums gathered over several
// levels carry the checks that a single random level could miss by chance, and monster_list_faults
// supplies the text of any disagreement between list and map.
class Populate : public LevelgenSuite {
  protected:
	static void TearDownTestSuite()
	{
		wipe_m_list();
		LevelgenSuite::TearDownTestSuite();
	}
};

TEST_F(Populate, LevelsOfEveryDepthCarrySoundMonsters)
{
	int monsters = 0, levels = 0, sleepers = 0;
	std::string bad;
	for (int depth : { 1, 5, 15, 30, 45 }) {
		for (u32b seed = 1; seed <= 4; seed++) {
			levelgen_result r;
			ASSERT_TRUE(levelgen_make(DUNGEON_GLOAMDEEP, depth, seed, 0, &r));
			levels++;
			monsters += m_cnt;
			// Slot 0 is passed over, and a slot whose r_idx is 0 holds no monster, so a stale
			// csleep there does not count.
			for (int i = 1; i < m_max; i++) sleepers += (m_list[i].r_idx && m_list[i].csleep);
			std::string faults = monster_list_faults(TRUE);
			// Faults are gathered instead of asserted here, so one run names every bad depth and
			// seed.
			if (!faults.empty()) bad += "depth " + std::to_string(depth) + " seed " + std::to_string(seed) + ":\n" + faults;
			EXPECT_GT(m_cnt, 5) << "depth " << depth << " seed " << seed;
		}
	}
	EXPECT_EQ(bad, "");
	// The bound is a quarter, rounded down: of 203 monsters at least 51 must sleep.
	EXPECT_GT(sleepers, monsters / 4) << "the level's monsters start mostly asleep";
}

// The most monsters in any window of the pit's inner size, 5 rows by 19.
static int densest_pit_window(void)
{
	int best = 0;
	// The strict bounds keep the window off the map's outer edge: at a height of 66 the last
	// window covers rows 60 to 64.
	for (int y = 1; y + 5 < cur_hgt; y++)
		for (int x = 1; x + 19 < cur_wid; x++) {
			int n = 0;
			for (int dy = 0; dy < 5; dy++)
				for (int dx = 0; dx < 19; dx++) n += (cave[y + dy][x + dx].m_idx != 0);
			best = std::max(best, n);
		}
	return best;
}

TEST_F(Populate, NestsPitsAndVaultsAreFilled)
{
	int themed = 0, filled = 0, vaults = 0, vault_dwellers = 0;
	for (u32b seed = 1; seed <= 80 && (themed < 2 || vaults < 2); seed++) {
		// gen_count runs on from level to level, so only the difference from this copy tells
		// whether the new level got a nest or pit.
		gen_stats before = gen_count;
		levelgen_result r;
		ASSERT_TRUE(levelgen_make(DUNGEON_GLOAMDEEP, 35, seed, 0, &r));
		if (gen_count.rooms[ROOM_NEST] + gen_count.rooms[ROOM_PIT] > before.rooms[ROOM_NEST] + before.rooms[ROOM_PIT]) {
			themed++;
			// A filled nest or pit packs its chamber: most of 95 grids.
			if (densest_pit_window() >= 60) filled++;
		}
		bool vault = FALSE;
		int dwellers = 0;
		for (int y = 0; y < cur_hgt; y++)
			for (int x = 0; x < cur_wid; x++) {
				if (!(cave[y][x].info & CAVE_VAULT)) continue;
				vault = TRUE;
				dwellers += (cave[y][x].m_idx != 0);
			}
		if (vault) {
			vaults++;
			vault_dwellers += dwellers;
		}
		EXPECT_EQ(monster_list_faults(TRUE), "") << "seed " << seed;
	}
	ASSERT_GE(themed, 1);
	// At least half must be filled: of 3 themed levels, 2.
	EXPECT_GE(filled * 2, themed) << filled << " of " << themed << " nests and pits filled";
	ASSERT_GE(vaults, 1);
	EXPECT_GT(vault_dwellers, vaults) << "vaults hold their monsters";
}

TEST_F(Populate, SameSeedGivesTheSameMonsters)
{
	auto snapshot = [] {
		std::string s;
		for (int i = 1; i < m_max; i++) {
			const monster_type *m = &m_list[i];
			s += std::to_string(m->r_idx) + ":" + std::to_string(m->ego) + "@" + std::to_string(m->fy) + "," +
			    std::to_string(m->fx) + " hp" + std::to_string(m->hp) + " s" + std::to_string(m->mspeed) + "\n";
		}
		return s;
	};
	levelgen_result r;
	ASSERT_TRUE(levelgen_make(DUNGEON_GLOAMDEEP, 20, 77, 0, &r));
	std::string first = snapshot();
	// A different level in between would expose anything it leaves behind that changes the repeat.
	ASSERT_TRUE(levelgen_make(DUNGEON_GLOAMDEEP, 21, 78, 0, &r));
	ASSERT_TRUE(levelgen_make(DUNGEON_GLOAMDEEP, 20, 77, 0, &r));
	EXPECT_EQ(first, snapshot());
}

TEST_F(Populate, TheBottomGuardianWaitsOnTheLastLevel)
{
	int found = 0;
	for (int d = 1; d < max_d_idx; d++) {
		const dungeon_kind *d_ptr = &d_info[d];
		if (!d_ptr->name || d_ptr->final_guardian <= 0 || d_ptr->maxdepth < 1) continue;
		int g = d_ptr->final_guardian;
		// Lets the guardian exist again, whatever earlier levels left in its record.
		r_info[g].max_num = 1;
		// Levels of rivers and lakes too: the guardian never drowns.
		for (u32b seed = 1; seed <= 6; seed++) {
			levelgen_result r;
			ASSERT_TRUE(levelgen_make(d, d_ptr->maxdepth, seed, 0, &r));
			int n = 0;
			for (int i = 1; i < m_max; i++) n += (m_list[i].r_idx == g);
			EXPECT_EQ(n, 1) << "dungeon " << d << " guardian " << g << " seed " << seed;
			EXPECT_EQ(monster_list_faults(TRUE), "") << "dungeon " << d;
		}
		found++;
	}
	// Without this the test would pass if the filter above skipped every dungeon.
	EXPECT_GE(found, 3);
}

} // namespace
