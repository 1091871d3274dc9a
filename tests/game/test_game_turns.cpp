// A thousand game turns on a full-size level with a hundred awake monsters
// hunting a player who cannot act: nothing breaks, and after every pass the
// monster list, the grid's monster indices and the carried-object chains
// agree.
#include "support/world_fixture.h"

#include "game/dungeon.h"
#include "map/cave.h"
#include "monster/monster2.h"
#include "object/object2.h"
#include "player/player.h"

namespace {

class GameTurns : public WorldTest {};

TEST_F(GameTurns, AThousandTurnsKeepTheLevelConsistent)
{
	for (u32b seed : { 1u, 2u, 3u }) {
		reset_world();
		ASSERT_EQ(chase_level_make(66, 198, 100, seed), 100);
		ASSERT_EQ(level_integrity_fault(), nullptr);
		p_ptr->paralyzed = 10000;
		p_ptr->mhp = p_ptr->chp = 30000;

		int start_y[1024], start_x[1024];
		for (int i = 1; i < m_max; i++) {
			start_y[i] = m_list[i].fy;
			start_x[i] = m_list[i].fx;
		}
		int objects_before = o_cnt;

		for (int t = 0; t < 1000; t++) {
			ASSERT_FALSE(dungeon_turn()) << "seed " << seed << " turn " << t;
			cptr fault = level_integrity_fault();
			ASSERT_EQ(fault, nullptr) << "seed " << seed << " turn " << t << ": " << fault;
		}

		// The monsters came: most moved, and the pack of them closed in.
		int moved = 0, near = 0;
		for (int i = 1; i < m_max; i++) {
			const monster_type *m_ptr = &m_list[i];
			if (!m_ptr->r_idx) continue;
			if (m_ptr->fy != start_y[i] || m_ptr->fx != start_x[i]) moved++;
			if (distance(py, px, m_ptr->fy, m_ptr->fx) <= 10) near++;
		}
		EXPECT_GT(moved, m_cnt / 2) << "seed " << seed;
		EXPECT_GT(near, 10) << "seed " << seed;
		EXPECT_LE(o_cnt, objects_before) << "seed " << seed;
	}
}

} // namespace
