// A thousand game turns on a full-size level with a hundred awake monsters
// hunting a player who cannot act and is healed after every pass: nothing
// breaks, and after every pass the monster list, the grid's monster indices
// and the carried-object chains agree.
#include "support/world_fixture.h"

#include "core/hooks.h"
#include "game/dungeon.h"
#include "map/cave.h"
#include "monster/monster2.h"
#include "object/object2.h"
#include "player/player.h"

namespace {

class GameTurns : public WorldTest {};

int deaths;

// Objects lying on the floor, not carried by a monster.
int floor_objects(void)
{
	int n = 0;
	for (int i = 1; i < o_max; i++)
		if (o_list[i].k_idx && !o_list[i].held_m_idx) n++;
	return n;
}

bool count_death(cptr)
{
	deaths++;
	return FALSE;
}

TEST_F(GameTurns, AThousandTurnsKeepTheLevelConsistent)
{
	for (u32b seed : { 1u, 2u, 3u }) {
		reset_world();
		ASSERT_EQ(chase_level_make(66, 198, 100, seed), 100);
		ASSERT_EQ(level_integrity_fault(), nullptr);
		p_ptr->paralyzed = 10000;
		p_ptr->mhp = p_ptr->chp = 30000;
		// A monster killed by the player's side can raise its level, which
		// works the hit points out again: they stay that high.
		p_ptr->hp_mod = 30000;
		// The blows land and drain; the player is made whole after each pass,
		// and has nothing a thief could carry off into the object list.
		for (int i = 0; i < INVEN_TOTAL; i++) object_wipe(&inventory[i]);
		inven_cnt = equip_cnt = 0;

		int start_y[1024], start_x[1024];
		for (int i = 1; i < m_max; i++) {
			start_y[i] = m_list[i].fy;
			start_x[i] = m_list[i].fx;
		}
		int objects_before = floor_objects();
		deaths = 0;
		wipe_hooks();
		add_hook(HOOK_MONSTER_DEATH, count_death, "test_count_death");

		// The most monsters near the player after any pass: a blow of nexus
		// may throw the player far away, and the pack must come again.
		int most_near = 0;
		s16b level = dun_level;
		for (int t = 0; t < 1000; t++) {
			p_ptr->mhp = p_ptr->chp = 30000;
			// A blast at the mind wears the sanity down as the blows wear the
			// hit points: a level-1 mind would break at the first one.
			p_ptr->msane = p_ptr->csane = 30000;
			bool left = dungeon_turn();
			// A monster's magic may send the player through the floor: the
			// player is kept on this level, which must still hold together.
			if (left && p_ptr->leaving && !death) {
				p_ptr->leaving = FALSE;
				dun_level = level;
				left = FALSE;
			}
			ASSERT_FALSE(left) << "seed " << seed << " turn " << t;
			cptr fault = level_integrity_fault();
			ASSERT_EQ(fault, nullptr) << "seed " << seed << " turn " << t << ": " << fault;
			int near = 0;
			for (int i = 1; i < m_max; i++)
				if (m_list[i].r_idx && distance(py, px, m_list[i].fy, m_list[i].fx) <= 10) near++;
			if (near > most_near) most_near = near;
		}

		// The monsters came: most moved, and the pack of them closed in.
		int moved = 0;
		for (int i = 1; i < m_max; i++) {
			const monster_type *m_ptr = &m_list[i];
			if (!m_ptr->r_idx) continue;
			if (m_ptr->fy != start_y[i] || m_ptr->fx != start_x[i]) moved++;
		}
		EXPECT_GT(moved, m_cnt / 2) << "seed " << seed;
		EXPECT_GT(most_near, 10) << "seed " << seed;
		// Monsters pick objects up; only a death (an exploding blow) leaves new
		// ones on the floor, a corpse or a drop. Newborn monsters may carry
		// objects of their own.
		wipe_hooks();
		EXPECT_LE(floor_objects(), objects_before + 2 * deaths) << "seed " << seed;
	}
}

} // namespace
