// What the character sees when its sight comes back: the monsters beside it
// in the dark, by its own light, at once.
#include "support/world_fixture.h"

#include "data/init2.h"
#include "game/dungeon.h"
#include "map/cave.h"
#include "monster/monster2.h"
#include "player/player.h"
#include "player/xtra1.h"
#include "player/xtra2.h"

namespace {

class Sight : public LevelTest {};

TEST_F(Sight, MonstersBesideTheCharacterAreSeenAsBlindnessEnds)
{
	for (int y = 0; y < cur_hgt; y++)
		for (int x = 0; x < cur_wid; x++) cave[y][x].info &= ~(CAVE_LIT | CAVE_MEMORISED);
	int r = find_race(0, 0, 0, RF1_UNIQUE | RF1_CHAR_CLEAR | RF1_ATTR_CLEAR);
	ASSERT_GT(r, 0);
	r_info[r].flags2 &= ~RF2_INVISIBLE;
	s16b m = place_monster_one(py, px + 1, r, 0, FALSE, MSTATUS_ENEMY);
	ASSERT_GT(m, 0);
	p_ptr->lite = TRUE; // a light of radius 1, whatever is worn
	p_ptr->see_infra = 0;
	p_ptr->update |= PU_TORCH | PU_VIEW | PU_LITE | PU_MONSTERS;
	update_stuff();
	ASSERT_TRUE(m_list[m].ml);

	set_blind(10);
	EXPECT_FALSE(m_list[m].ml);
	set_blind(0);
	EXPECT_TRUE(m_list[m].ml);
	EXPECT_TRUE(cave[py][px + 1].info & CAVE_PLAYER_LIT);

	// Worn off in the world's update, in the middle of a pass.
	set_blind(1);
	ASSERT_FALSE(m_list[m].ml);
	m_list[m].csleep = 1000;
	p_ptr->paralyzed = 1000;
	for (int i = 0; i < 40 && p_ptr->blind; i++) dungeon_turn();
	ASSERT_EQ(p_ptr->blind, 0);
	EXPECT_TRUE(m_list[m].ml);
}

} // namespace
