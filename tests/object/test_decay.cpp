// Rotting corpses: the stack goes with a message, and some corpses leave a
// stack of remains of the same race.
#include "pack_fixture.h"

#include "data/init2.h"
#include "object/squeltch.h"

namespace {

// These go on from the shared numbers, 24 to 26, so the shared table has no rows for them until
// SetUp makes room.
enum { K_CORPSE_2 = K_COUNT,
	K_CORPSE_3,
	K_CORPSE_4,
	K_DECAY_COUNT };

struct Decay : public PackWorld {
	void SetUp() override
	{
		PackWorld::SetUp();
		world.kinds.resize(K_DECAY_COUNT);
		world.kind(K_CORPSE_2, TV_CORPSE, 2, "Bones", "骨", 0);
		world.kind(K_CORPSE_3, TV_CORPSE, 3, "Carcass", "屍", 0);
		world.kind(K_CORPSE_4, TV_CORPSE, 4, "Skeleton", "骸骨", 0);
		// Growing the table and adding names may both have moved their storage, so the pointers
		// and the count are installed afresh.
		k_info = world.kinds.data();
		k_name = world.kn.text.data();
		max_k_idx = K_DECAY_COUNT;
		// PackWorld marked its kinds aware before the new rows existed, so the loop is run again
		// to reach them.
		for (auto &k : world.kinds) k.aware = true;
		world.races[R_JACKAL].weight = 1200;
		world.races[R_GRIP].weight = 4000;
		// The troll flag decides the second case below: a plain corpse of this race leaves bones,
		// a jackal's leaves nothing.
		world.races[R_GRIP].flags3 = RF3_TROLL;
	}

	// A corpse carries its race number in pval2, and remains are expected to keep it.
	object_type corpse(int k, int race, int number)
	{
		object_type o = world.make(k, number);
		o.pval2 = (s16b)race;
		return o;
	}
};

struct RemainsCase {
	const char *what;
	int kind, race, number;
	int left; // kind left behind, 0 for nothing
	int wmin, wmax; // its weight range
};

// Weights follow from the race by integer division. A jackal of 1200 gives 1200 / 60 = 20 up to 20
// + 1199 / 600 = 21; the troll of 4000 gives 1000 up to 1000 + 3999 / 40 = 1099.
const RemainsCase remains_cases[] = {
	{ "carcass leaves skeletons", K_CORPSE_3, R_JACKAL, 3, K_CORPSE_4, 1200 / 60, 1200 / 60 + 1199 / 600 },
	{ "troll corpse leaves bones", K_CORPSE, R_GRIP, 2, K_CORPSE_2, 4000 / 4, 4000 / 4 + 3999 / 40 },
	{ "other corpse leaves nothing", K_CORPSE, R_JACKAL, 1, 0, 0, 0 },
	{ "skeleton leaves nothing", K_CORPSE_4, R_JACKAL, 1, 0, 0, 0 },
	{ "a non-corpse just goes", K_RATION, R_GRIP, 4, 0, 0, 0 },
};

TEST_F(Decay, PackCorpsesRotIntoRemains)
{
	for (const auto &c : remains_cases) {
		SCOPED_TRACE(c.what);
		// The size stays the same, so the inventory pointer into this vector remains good between
		// cases.
		inv.assign(INVEN_TOTAL, object_type{});
		inven_cnt = 0;
		put(0, K_POTION);
		inventory[1] = corpse(c.kind, c.race, c.number);
		// The corpse was written straight into the slot without put(), so the pack count is raised
		// by hand.
		inven_cnt++;
		// The name is taken first, since decay replaces or empties the slot.
		std::string name = name_of(&inventory[1]);
		pack_decay(1);
		EXPECT_TRUE(said((name + "が腐ってバラバラになるのを感じた。").c_str()));
		EXPECT_EQ(K_POTION, inventory[0].k_idx);
		if (!c.left) {
			// The potion in slot 0 is all that remains of the two.
			EXPECT_EQ(1, inven_cnt);
			EXPECT_EQ(0, inventory[1].k_idx);
			continue;
		}
		ASSERT_EQ(2, inven_cnt);
		const object_type &r = inventory[1];
		EXPECT_EQ(c.left, r.k_idx);
		EXPECT_EQ(c.number, r.number);
		EXPECT_EQ(c.race, r.pval2);
		EXPECT_GE(r.weight, c.wmin);
		EXPECT_LE(r.weight, c.wmax);
		EXPECT_EQ(0, r.name1);
	}
}

TEST_F(Decay, NamedCorpseLeavesKnownNamedRemains)
{
	// Cleared so that only the decay itself can make the kind aware again.
	world.kinds[K_CORPSE_4].aware = false;
	put(0, K_CORPSE_3)->pval2 = R_JACKAL;
	inventory[0].name1 = 1;
	pack_decay(0);
	ASSERT_EQ(K_CORPSE_4, inventory[0].k_idx);
	// A corpse with name1 set gives remains with name1 201, where the unnamed ones above give 0.
	EXPECT_EQ(201, inventory[0].name1);
	EXPECT_TRUE(world.kinds[K_CORPSE_4].aware);
}

TEST_F(Decay, FloorCorpsesRotWhereTheyLie)
{
	const int y = py, x = px + 1;
	for (const auto &c : remains_cases) {
		SCOPED_TRACE(c.what);
		// All cases share one grid, so the last one's remains are removed before the pile is
		// counted.
		delete_object(y, x);
		cave[y][x].info |= CAVE_PLAYER_LIT;
		object_type o = corpse(c.kind, c.race, c.number);
		std::string name = name_of(&o);
		s16b at = floor_carry(y, x, &o);
		ASSERT_TRUE(at);
		floor_decay(at);
		// On the floor the message says the rotting was seen, in the pack that it was felt.
		EXPECT_TRUE(said((name + "が腐ってバラバラになるのが見えた。").c_str()));
		if (!c.left) {
			EXPECT_EQ(0, pile_size(y, x));
			continue;
		}
		ASSERT_EQ(1, pile_size(y, x));
		// The remains are looked up through the grid, as they need not have the corpse's old
		// index.
		const object_type &r = o_list[cave[y][x].o_idx];
		EXPECT_EQ(c.left, r.k_idx);
		EXPECT_EQ(c.number, r.number);
		EXPECT_EQ(c.race, r.pval2);
		EXPECT_GE(r.weight, c.wmin);
		EXPECT_LE(r.weight, c.wmax);
	}
}

TEST_F(Decay, UnseenFloorCorpseRotsSilently)
{
	const int y = py, x = px + 1;
	// With all three flags cleared the grid beside the player counts as unseen, yet the corpse
	// must still turn into a skeleton.
	cave[y][x].info &= ~(CAVE_PLAYER_LIT | CAVE_LIT | CAVE_IN_VIEW);
	object_type o = corpse(K_CORPSE_3, R_JACKAL, 1);
	s16b at = floor_carry(y, x, &o);
	ASSERT_TRUE(at);
	int before = message_num();
	floor_decay(at);
	EXPECT_EQ(before, message_num());
	EXPECT_FALSE(last_ends("が腐ってバラバラになるのが見えた。"));
	ASSERT_EQ(1, pile_size(y, x));
	EXPECT_EQ(K_CORPSE_4, o_list[cave[y][x].o_idx].k_idx);
}

} // namespace
