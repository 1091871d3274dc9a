// The turn benchmark's seeds: a seed played after another plays the same
// as that seed alone. The generator's place, the object draw's kept theme
// tables and the world (turn, lore, messages, slain uniques) that the seed
// before leaves behind made it play otherwise.
#include "support/world_fixture.h"

#include "core/message.h"
#include "core/z-rand.h"
#include "game/dungeon.h"
#include "map/cave.h"
#include "monster/monster2.h"
#include "object/object2.h"
#include "player/player.h"

#include <functional>
#include <string>
#include <vector>

namespace {

class ChaseSeeds : public WorldTest {};

// What a seed's turns left: the random state, the monsters, the objects,
// the player's place and health, and the messages.
std::vector<long long> seed_outcome(u32b seed, int turns)
{
	std::vector<long long> v;
	v.push_back(chase_turns_start(66, 198, 100, seed));
	long revived = 0;
	v.push_back(chase_turns_play(turns, &revived));
	v.push_back(revived);
	v.push_back(Rand_place);
	for (u32b w : Rand_state) v.push_back(w);
	v.push_back(turn);
	v.push_back(m_max);
	for (int i = 1; i < m_max; i++) {
		const monster_type *m = &m_list[i];
		for (long long x : { (long long)m->r_idx, (long long)m->fy, (long long)m->fx, (long long)m->hp,
		         (long long)m->status, (long long)m->target, (long long)m->energy })
			v.push_back(x);
	}
	v.push_back(o_max);
	for (int i = 1; i < o_max; i++) {
		v.push_back(o_list[i].k_idx);
		v.push_back(o_list[i].held_m_idx);
	}
	for (long long x : { (long long)py, (long long)px, (long long)p_ptr->chp, (long long)p_ptr->lev,
	         (long long)p_ptr->exp, (long long)num_repro, (long long)message_num() })
		v.push_back(x);
	std::string text;
	for (int i = 0; i < message_num(); i++) text += message_str(i);
	v.push_back((long long)std::hash<std::string>{}(text));
	return v;
}

TEST_F(ChaseSeeds, ASeedPlaysTheSameAfterOthersAsAlone)
{
	reset_world();
	std::vector<long long> alone = seed_outcome(7, 1000);
	for (u32b before : { 1u, 5u, 6u }) (void)seed_outcome(before, 1000);
	EXPECT_EQ(seed_outcome(7, 1000), alone);
	// The turns were real: the game turn advanced and monsters stand.
	EXPECT_EQ(alone[1], 1000);
	EXPECT_GT(m_cnt, 0);
}

} // namespace
