// Levels made from the shipped tables carry monsters: random ones away from
// the player, groups, escorts, nest and pit dwellers and the bottom
// guardian, and every monster's grid, race count and carried objects agree
// with the monster list.
#include "core/z-rand.h"
#include "data/init2.h"
#include "data/limits.h"
#include "data/paths.h"
#include "game/options.h"
#include "map/cave.h"
#include "map/generate.h"
#include "monster/monster2.h"
#include "object/object2.h"
#include "platform/headless/main-hdl.h"
#include "player/player.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

namespace {

class Populate : public ::testing::Test {
  protected:
	static inline std::string scratch;
	static inline std::string failure;
	static inline cptr kept_data;

	static void SetUpTestSuite()
	{
		char tmpl[] = "/tmp/durnvel-populate-XXXXXX";
		ASSERT_NE(mkdtemp(tmpl), nullptr);
		scratch = tmpl;
		init_hdl(80, 24);
		auto_more = TRUE;
		init_file_paths("lib/");
		kept_data = DURNVEL_DIR_DATA;
		DURNVEL_DIR_DATA = scratch.c_str();
		cptr what = nullptr;
		if (levelgen_init(&what)) failure = std::string(what ? what : "a table") + " did not load";
	}

	static void TearDownTestSuite()
	{
		wipe_m_list();
		nuke_hdl();
		DURNVEL_DIR_DATA = kept_data;
		std::string cmd = "rm -rf '" + scratch + "'";
		(void)!system(cmd.c_str());
	}

	void SetUp() override { ASSERT_TRUE(failure.empty()) << failure; }

	// What is wrong between the monster list, the grid and the race counts.
	static std::string list_faults()
	{
		std::string bad;
		std::map<int, int> alive;
		int live = 0;
		for (int i = 1; i < m_max; i++) {
			const monster_type *m = &m_list[i];
			if (!m->r_idx) continue;
			live++;
			alive[m->r_idx]++;
			std::string who = "monster " + std::to_string(i);
			if (!in_bounds_inner(m->fy, m->fx)) bad += who + " outside the level\n";
			else if (cave[m->fy][m->fx].m_idx != i) bad += who + " not on its grid\n";
			if (m->fy == py && m->fx == px) bad += who + " on the player\n";
			for (int o = m->hold_o_idx, n = 0; o; o = o_list[o].next_o_idx, n++) {
				if (o >= o_max || n > max_o_idx || o_list[o].held_m_idx != i) {
					bad += who + " carries a stray object\n";
					break;
				}
			}
		}
		if (live != m_cnt) bad += "m_cnt " + std::to_string(m_cnt) + " for " + std::to_string(live) + " live\n";
		for (int y = 0; y < cur_hgt; y++)
			for (int x = 0; x < cur_wid; x++) {
				int i = cave[y][x].m_idx;
				if (i && (i >= m_max || m_list[i].fy != y || m_list[i].fx != x || !m_list[i].r_idx))
					bad += "grid " + std::to_string(y) + "," + std::to_string(x) + " names a stray monster\n";
			}
		for (auto [r, n] : alive)
			if (r_info[r].cur_num != n) bad += "race " + std::to_string(r) + " counted wrong\n";
		return bad;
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
			std::string faults = list_faults();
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
			EXPECT_EQ(list_faults(), "") << "dungeon " << d;
		}
		found++;
	}
	EXPECT_GE(found, 3);
}

} // namespace
