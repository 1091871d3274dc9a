// The artifacts some uniques carry: killed (in debug mode, where the chance
// always holds), each bearer leaves its own artifact on the floor.
#include "support/world_fixture.h"

#include "core/clock.h"
#include "data/init2.h"
#include "game/dungeon.h"
#include "game/options.h"
#include "map/cave.h"
#include "monster/melee1.h"
#include "monster/monster2.h"
#include "object/object2.h"
#include "player/player.h"

#include <gtest/gtest.h>

namespace {

class UniqueDrops : public LevelTest {};

// The artifact on the floor with this index, or 0.
int floor_artifact(int a_idx)
{
	for (int i = 1; i < o_max; i++)
		if (o_list[i].k_idx && !o_list[i].held_m_idx && o_list[i].name1 == a_idx) return i;
	return 0;
}

} // namespace

TEST_F(UniqueDrops, ChosenBearersLeaveTheirArtifacts)
{
	struct {
		cptr race;
		int a_idx;
	} rows[] = {
		{ "Eol, the Dark Elf", 84 },
		{ "Hagen, son of Alberich", 99 },
		{ "Saruman of Many Colours", 2 },
		{ "Muar, the Balrog", 71 },
		{ "Gothmog, the High Captain of Balrogs", 123 },
		{ "T'ron , the rebel DragonRider", 27 },
		{ "Mardra, rider of the Gold Loranth", 26 },
	};
	bool was_wizard = wizard;
	wizard = TRUE;
	for (auto &r : rows) {
		int r_idx = test_monster_name(r.race);
		ASSERT_GT(r_idx, 0) << r.race;
		ASSERT_LT(r.a_idx, max_a_idx) << r.race;
		a_info[r.a_idx].cur_num = 0;
		int m_idx = place_awake_monster(py, px + 2, r_idx, MSTATUS_ENEMY);
		ASSERT_GT(m_idx, 0) << r.race;
		monster_death(m_idx);
		delete_monster_idx(m_idx);
		EXPECT_GT(floor_artifact(r.a_idx), 0) << r.race << " left no artifact " << r.a_idx;
		EXPECT_EQ(a_info[r.a_idx].cur_num, 1) << r.race;
	}
	wizard = was_wizard;
}
