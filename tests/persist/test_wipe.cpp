// The wipe of the world: a game's worth of state in every subsystem, then
// world_wipe, and each is back where a program that has only loaded its
// tables has it.
#include "support/world_fixture.h"

#include <cstring>
#include <vector>

#include "core/message.h"
#include "core/option.h"
#include "core/util.h"
#include "core/z-form.h"
#include "core/z-rand.h"
#include "data/init2.h"
#include "data/limits.h"
#include "data/towns.h"
#include "game/cmd2.h"
#include "game/dungeon.h"
#include "magic/cmd5.h"
#include "magic/cmd7.h"
#include "map/cave.h"
#include "map/generate.h"
#include "monster/monster2.h"
#include "object/make.h"
#include "object/object2.h"
#include "persist/files.h"
#include "persist/loadsave.h"
#include "player/birth.h"
#include "player/player.h"
#include "player/target.h"
#include "player/xtra2.h"
#include "town/bldg.h"
#include "town/quest.h"
#include "town/store.h"

namespace {

class WorldWipe : public LevelTest {};

TEST_F(WorldWipe, PutsEverySubsystemBackToItsStart)
{
	// A game in progress: the level, its monsters and objects, the pack, the
	// character and what it knows, the quests, a store, the turn and the
	// messages, each away from its start.
	int r = find_race(0, 0, 0, RF1_UNIQUE);
	ASSERT_GT(r, 0);
	int m_idx = place_monster_one(py, px + 1, r, 0, FALSE, MSTATUS_ENEMY);
	ASSERT_GT(m_idx, 0);
	km_list[1] = m_list[m_idx];
	r_info[r].r_sights = 3;
	r_info[r].r_flags1 = RF1_UNIQUE;
	health_who = m_idx;
	target_who = m_idx;
	int k = 1;
	while (k < max_k_idx && !k_info[k].name) k++;
	ASSERT_GT(place_test_object(py, px, k), 0);
	k_info[k].aware = k_info[k].tried = TRUE;
	object_type carried{};
	object_prep(&carried, k);
	inventory[0] = carried;
	inven_cnt = 1;
	if (max_a_idx > 1) a_info[1].cur_num = 1;
	random_artifacts[0].generated = TRUE;
	cave[py][px].info |= CAVE_MEMORISED;
	dun_level = 7;
	feeling = 3;
	wild_map[0][0].known = TRUE;

	p_ptr->au = 12345;
	p_ptr->exp = 999;
	strnfmt(history[0], sizeof(history[0]), "dirty");
	player_hp[1] = 20;
	spell_learned[1][0] = 0x5;
	spell_num = 2;
	fates[0].fate = 1;
	total_winner = TRUE;
	noscore = 0x0002;
	wizard = TRUE;
	previous_char.age = 40;
	strnfmt(died_from, sizeof(died_from), "a troll");

	quest[1].status = QUEST_STATUS_TAKEN;
	plots[0] = 4;
	bounties[0][0] = 9;
	ASSERT_TRUE(store_select(1, 0));
	st_ptr->items[0] = carried;
	st_ptr->item_count = 1;
	st_ptr->insults = 2;

	turn = 5000;
	resting = 10;
	running = 3;
	energy_use = 100;
	death = TRUE;
	character_dungeon = TRUE;
	always_pickup = !always_pickup;
	msg_print("a message of the old game");

	world_wipe();

	EXPECT_EQ(m_max, 1);
	EXPECT_EQ(m_cnt, 0);
	EXPECT_EQ(m_list[m_idx].r_idx, 0);
	EXPECT_EQ(km_list[1].r_idx, 0);
	EXPECT_EQ(cave[py][px + 1].m_idx, 0);
	EXPECT_EQ(r_info[r].cur_num, 0);
	EXPECT_EQ(r_info[r].r_sights, 0);
	EXPECT_EQ(r_info[r].r_flags1, 0u);
	EXPECT_EQ(health_who, 0);
	EXPECT_EQ(target_who, 0);

	EXPECT_EQ(o_max, 1);
	EXPECT_EQ(o_cnt, 0);
	EXPECT_EQ(o_list[1].k_idx, 0);
	EXPECT_FALSE(k_info[k].aware);
	EXPECT_FALSE(k_info[k].tried);
	EXPECT_EQ(inventory[0].k_idx, 0);
	EXPECT_EQ(inven_cnt, 0);
	if (max_a_idx > 1) {
		EXPECT_EQ(a_info[1].cur_num, 0);
	}
	EXPECT_FALSE(random_artifacts[0].generated);

	EXPECT_EQ(cave[py][px].info, 0);
	EXPECT_EQ(cave[py][px].o_idx, 0);
	EXPECT_EQ(cur_hgt, MAX_HGT);
	EXPECT_EQ(cur_wid, MAX_WID);
	EXPECT_EQ(dun_level, 0);
	EXPECT_EQ(feeling, 0);
	EXPECT_FALSE(wild_map[0][0].known);

	EXPECT_EQ(p_ptr->au, 0);
	EXPECT_EQ(p_ptr->exp, 0);
	EXPECT_EQ(p_ptr->lev, 0);
	EXPECT_EQ(std::string(history[0]).find_first_not_of(' '), std::string::npos);
	EXPECT_EQ(player_hp[1], 0);
	EXPECT_EQ(spell_learned[1][0], 0u);
	EXPECT_EQ(spell_num, 0);
	EXPECT_EQ(fates[0].fate, 0);
	EXPECT_FALSE(total_winner);
	EXPECT_EQ(noscore, 0);
	EXPECT_FALSE(wizard);
	EXPECT_EQ(previous_char.age, 0);
	EXPECT_STREQ(died_from, "");

	EXPECT_EQ(quest[1].status, QUEST_STATUS_UNTAKEN);
	EXPECT_EQ(plots[0], 0);
	EXPECT_EQ(bounties[0][0], 0);
	EXPECT_EQ(town[1].stores[0].item_count, 0);
	EXPECT_EQ(town[1].stores[0].items[0].k_idx, 0);
	EXPECT_EQ(town[1].stores[0].insults, 0);
	EXPECT_EQ(st_ptr, nullptr);

	EXPECT_EQ(turn, 0);
	EXPECT_EQ(resting, 0);
	EXPECT_EQ(running, 0);
	EXPECT_EQ(energy_use, 0);
	EXPECT_FALSE(death);
	EXPECT_FALSE(alive);
	EXPECT_FALSE(character_dungeon);
	EXPECT_FALSE(character_generated);
	const option_row *pickup = option_find("always_pickup");
	ASSERT_NE(pickup, nullptr);
	EXPECT_EQ(always_pickup, pickup->norm != 0);
	EXPECT_EQ(message_num(), 0);
}

// The wipe reads no file, draws no random number and touches no handler:
// a load that begins with it sees the start-up's scripts and the seed it
// was given.
TEST_F(WorldWipe, LeavesTheRandomStateAndTheHandlersAlone)
{
	add_hook(HOOK_END_TURN, [](cptr) { return FALSE; }, "wipe-test");
	Rand_state_init(77);
	u32b state[RAND_DEG];
	std::memcpy(state, Rand_state, sizeof(state));
	u16b place = Rand_place;
	world_wipe();
	EXPECT_EQ(std::memcmp(state, Rand_state, sizeof(state)), 0);
	EXPECT_EQ(Rand_place, place);
	EXPECT_TRUE(check_hook(HOOK_END_TURN));
}

// The object draw rolls a kind table for its theme and keeps it while the
// kind table stands: after the wipe it is rolled again, so that a game
// begun or loaded in a program that already played draws its objects as
// in a fresh one.
TEST_F(WorldWipe, ObjectsAreDrawnAfterItAsAfterTheFirst)
{
	auto draws = [] {
		world_wipe();
		dun_level = 10;
		object_level = 10;
		Rand_quick = FALSE;
		Rand_place = 0;
		Rand_state_init(31);
		std::vector<int> kinds;
		for (int i = 0; i < 20; i++) {
			object_type o;
			object_wipe(&o);
			kinds.push_back(make_object(&o, FALSE, FALSE, obj_theme{ 10, 40, 40, 10 }) ? o.k_idx : -1);
		}
		kinds.push_back(Rand_place);
		return kinds;
	};
	std::vector<int> first = draws();
	EXPECT_EQ(draws(), first);
}

} // namespace
