// The shipped uniques in play: placed as the level's monsters are, each comes
// with what its record promises, and the bearers of chosen artifacts leave
// them when killed (in debug mode, where the chance always holds).
#include "support/world_fixture.h"

#include "core/clock.h"
#include "data/init2.h"
#include "game/dungeon.h"
#include "core/option.h"
#include "map/cave.h"
#include "monster/melee1.h"
#include "monster/monster2.h"
#include "object/object2.h"
#include "player/player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

class UniqueDrops : public LevelTest {};

// The artifact on the floor with this index, or 0.
int floor_artifact(int a_idx)
{
	for (int i = 1; i < o_max; i++)
		if (o_list[i].k_idx && !o_list[i].held_m_idx && o_list[i].name1 == a_idx) return i;
	return 0;
}

std::string rname_of(int r_idx)
{
	return r_info[r_idx].name ? r_name + r_info[r_idx].name : "";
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

// Each unique placed as the level's monsters are, at its own depth: it comes,
// with escorts when it calls for them, carrying what its drop flags say.
TEST_F(UniqueDrops, EachComesAtItsDepthWithItsEscortAndItsGoods)
{
	int y = py, x = px + 4;
	for (int u = 1; u < max_r_idx - 1; u++) {
		monster_race &r = r_info[u];
		if (!r.name || !(r.flags1 & RF1_UNIQUE)) continue;
		dun_level = std::max<int>(1, r.level);
		r.max_num = 1;
		if (m_allow_special) m_allow_special[u] = 1;
		byte feat = cave[y][x].feat;
		if (r.flags7 & RF7_AQUATIC) cave[y][x].feat = FEAT_DEEP_WATER;

		int carried = 0, gold = 0, escorts = 0;
		// Escorts and goods are drawn: a few tries for each race.
		for (int t = 0; t < 5; t++) {
			wipe_m_list();
			wipe_o_list();
			r.cur_num = 0;
			ASSERT_TRUE(place_monster_aux(y, x, u, FALSE, TRUE, MSTATUS_ENEMY)) << rname_of(u);
			int m_idx = cave[y][x].m_idx;
			ASSERT_GT(m_idx, 0);
			if (r.flags1 & RF1_FORCE_MAXHP) {
				EXPECT_EQ(m_list[m_idx].hp, r.hdice * r.hside) << rname_of(u);
			}
			for (s16b o = m_list[m_idx].hold_o_idx; o; o = o_list[o].next_o_idx) {
				carried++;
				if (o_list[o].tval == TV_GOLD) gold++;
			}
			escorts += m_cnt - 1;
		}
		if (m_allow_special) m_allow_special[u] = 0;
		cave[y][x].feat = feat;

		if (r.flags1 & RF1_ESCORT) {
			EXPECT_GT(escorts, 0) << rname_of(u) << " came alone";
		}
		if (r.flags1 & (RF1_DROP_1D2 | RF1_DROP_2D2 | RF1_DROP_3D2 | RF1_DROP_4D2)) {
			EXPECT_GT(carried, 0) << rname_of(u);
		}
		if (r.flags1 & RF1_ONLY_GOLD) {
			EXPECT_EQ(gold, carried) << rname_of(u);
		}
		if (r.flags1 & RF1_ONLY_ITEM) {
			EXPECT_EQ(gold, 0) << rname_of(u);
		}
	}
	wipe_m_list();
	wipe_o_list();
}
