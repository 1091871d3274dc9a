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
#include "support/monster_check.h"

namespace {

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
			for (int i = 1; i < m_max; i++) sleepers += (m_list[i].r_idx && m_list[i].csleep);
			std::string faults = monster_list_faults(TRUE);
			if (!faults.empty()) bad += "depth " + std::to_string(depth) + " seed " + std::to_string(seed) + ":\n" + faults;
			EXPECT_GT(m_cnt, 5) << "depth " << depth << " seed " << seed;
		}
	}
	EXPECT_EQ(bad, "");
	EXPECT_GT(sleepers, monsters / 4) << "the level's monsters start mostly asleep";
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
	EXPECT_GE(found, 3);
}

} // namespace
