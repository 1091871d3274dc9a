// The level's object list: slots, piles, deletion, compaction and wiping.
#include "object_fixture.h"

#include "../map/map_fixture.h"
#include "monster/monster2.h"

namespace {

// Points the game's global object and monster lists at small vectors owned by the fixture. Index 0
// means no object, which leaves slots 1 to 15 for use.
struct ObjectList : public MapFixture {
	object_world world;
	std::vector<object_type> list;
	std::vector<monster_type> monsters;
	object_type *old_list = nullptr;
	monster_type *old_m = nullptr;
	u16b old_max_o = 0, old_max_m = 0;
	s16b old_m_max = 0;

	void SetUp() override
	{
		MapFixture::SetUp();
		world.setup();
		old_list = o_list;
		old_max_o = max_o_idx;
		old_m = m_list;
		old_max_m = max_m_idx;
		old_m_max = m_max;
		list.assign(16, object_type{});
		monsters.assign(8, monster_type{});
		o_list = list.data();
		max_o_idx = 16;
		// o_max is one past the highest slot in use, so an empty list has 1 here and not 0.
		o_max = 1;
		o_cnt = 0;
		m_list = monsters.data();
		max_m_idx = 8;
		m_max = 8;
		character_dungeon = TRUE;
		place_player(10, 10);
	}

	void TearDown() override
	{
		// The globals must leave the vectors before the fixture is destroyed, or they would point
		// to freed memory.
		o_list = old_list;
		max_o_idx = old_max_o;
		o_max = 1;
		o_cnt = 0;
		m_list = old_m;
		max_m_idx = old_max_m;
		m_max = old_m_max;
		character_dungeon = FALSE;
		world.teardown();
		MapFixture::TearDown();
	}

	// A new object of the kind on top of the pile of (y, x).
	s16b drop_at(int k_idx, int y, int x)
	{
		// Callers must leave a slot free, since o_pop gives 0 when the list is full and slot 0
		// stands for no object.
		s16b i = o_pop();
		object_prep(&o_list[i], k_idx);
		o_list[i].iy = (byte)y;
		o_list[i].ix = (byte)x;
		// The old head is linked before the grid takes the new one; the other way round the rest
		// of the pile would be lost.
		o_list[i].next_o_idx = cave[y][x].o_idx;
		cave[y][x].o_idx = i;
		return i;
	}

	s16b give_to(int k_idx, int m_idx)
	{
		s16b i = o_pop();
		object_prep(&o_list[i], k_idx);
		// The object records its holder, and the holder's list begins at hold_o_idx, so both
		// directions have to be set.
		o_list[i].held_m_idx = (s16b)m_idx;
		o_list[i].next_o_idx = m_list[m_idx].hold_o_idx;
		m_list[m_idx].hold_o_idx = i;
		return i;
	}

	// Every link of every grid and monster leads to a live object.
	void expect_links_live()
	{
		for (int y = 0; y < cur_hgt; y++)
			for (int x = 0; x < cur_wid; x++)
				for (s16b i = cave[y][x].o_idx; i; i = o_list[i].next_o_idx) {
					// The index is checked before the slot is read. A failed ASSERT leaves only
					// this helper, and the calling test goes on.
					ASSERT_LT(i, o_max);
					ASSERT_NE(o_list[i].k_idx, 0) << "grid " << y << "," << x;
				}
		for (int m = 1; m < max_m_idx; m++)
			for (s16b i = m_list[m].hold_o_idx; i; i = o_list[i].next_o_idx) {
				ASSERT_LT(i, o_max);
				ASSERT_NE(o_list[i].k_idx, 0) << "monster " << m;
			}
	}
};

} // namespace

TEST_F(ObjectList, SlotsAreHandedOutUpwardsThenFromHoles)
{
	EXPECT_EQ(o_pop(), 1);
	EXPECT_EQ(o_max, 2);
	EXPECT_EQ(o_cnt, 1);

	// A slot without a kind counts as a hole, so each one gets a kind as soon as it is taken.
	for (int i = 2; i < 16; i++) o_list[o_pop()].k_idx = K_SPIKE;
	o_list[1].k_idx = K_SPIKE;
	EXPECT_EQ(o_max, 16);
	// With o_max at the end of the list, o_pop has to search for a hole, and this is the only one.
	o_list[7] = object_type{};
	EXPECT_EQ(o_pop(), 7);
	o_list[7].k_idx = K_SPIKE;

	// Full while no level exists: no message, no slot.
	character_dungeon = FALSE;
	EXPECT_EQ(o_pop(), 0);
}

TEST_F(ObjectList, DeletingUnlinksFromTheMiddleOfAPile)
{
	s16b a = drop_at(K_SPIKE, 5, 5);
	s16b b = drop_at(K_DAGGER, 5, 5);
	s16b c = drop_at(K_ROBE, 5, 5);
	// From the top the pile is c, b, a, so the link of c must skip b and lead to a.
	delete_object_idx(b);
	EXPECT_EQ(cave[5][5].o_idx, c);
	EXPECT_EQ(o_list[c].next_o_idx, a);
	EXPECT_EQ(o_list[b].k_idx, 0);
	EXPECT_EQ(o_cnt, 2);

	s16b h = give_to(K_SPIKE, 3);
	delete_object_idx(h);
	EXPECT_EQ(m_list[3].hold_o_idx, 0);

	delete_object(0, 5); // the border: nothing happens
	EXPECT_EQ(o_cnt, 2);
	// This clears the whole pile of the grid, here the two objects left in it.
	delete_object(5, 5);
	EXPECT_EQ(cave[5][5].o_idx, 0);
	EXPECT_EQ(o_cnt, 0);
}

TEST_F(ObjectList, ClosingHolesMovesTheTopObjectAndItsLinks)
{
	for (int i = 0; i < 5; i++) drop_at(K_SPIKE, 5, 5 + i);
	s16b carried = give_to(K_DAGGER, 2); // slot 6
	s16b under = drop_at(K_ROBE, 8, 8); // slot 7
	s16b top = drop_at(K_ROBE, 8, 8); // slot 8, on top of slot 7
	ASSERT_EQ(top, 8);
	// The spikes took slots 1 to 5 in order, so these are holes below the three live objects in 6
	// to 8.
	for (int i = 1; i <= 5; i++) delete_object_idx(i);
	(void)carried;
	(void)under;

	// With 0 nothing is asked to go: the live objects only move down into the holes, and o_max
	// falls from 9 to 4.
	compact_objects(0);
	EXPECT_EQ(o_max, 4);
	EXPECT_EQ(o_cnt, 3);
	expect_links_live();
	// Which hole an object lands in is left open, so the objects are looked up through their
	// links.
	EXPECT_EQ(o_list[m_list[2].hold_o_idx].k_idx, K_DAGGER);
	s16b head = cave[8][8].o_idx;
	ASSERT_NE(head, 0);
	EXPECT_EQ(o_list[o_list[head].next_o_idx].k_idx, K_ROBE);
}

TEST_F(ObjectList, CompactionEndsAndLeavesNoLinkToAFreedSlot)
{
	// More asked than there is: it must still end.
	for (int i = 0; i < 6; i++) drop_at(K_SPIKE, 10, 12 + i);
	give_to(K_DAGGER, 1);
	give_to(K_DAGGER, 1);
	// The holder stands one grid from the player, and even what it carries there must go in the
	// end.
	m_list[1].fy = 10;
	m_list[1].fx = 11;
	compact_objects(64);
	EXPECT_EQ(o_cnt, 0);
	EXPECT_EQ(o_max, 1);
	expect_links_live();

	// An empty list asked to shrink ends at once.
	compact_objects(10);
	EXPECT_EQ(o_max, 1);
}

TEST_F(ObjectList, ArtifactsOutliveTheEarlyPasses)
{
	// With the kind's flags cleared, only name1 marks the amulet as an artifact.
	world.kinds[K_AMULET_ART].flags3 = 0;
	s16b art = drop_at(K_AMULET_ART, 10, 11);
	o_list[art].name1 = A_ORSEL;
	for (int i = 0; i < 8; i++) drop_at(K_SPIKE, 10, 12);
	// Eight are asked for and there are eight spikes, so the request can be met without the
	// artifact, although it lies nearer to the player.
	compact_objects(8);
	EXPECT_EQ(o_cnt, 1);
	// Compaction may have moved the artifact to another slot, so it is read from the grid and not
	// through art.
	s16b left = cave[10][11].o_idx;
	ASSERT_NE(left, 0);
	EXPECT_EQ(o_list[left].name1, A_ORSEL);
	expect_links_live();
}

TEST_F(ObjectList, WipingReleasesUnknownArtifactsOnlyWhenAllowed)
{
	struct wipe_case {
		bool dungeon;
		byte preserve;
		bool known;
		byte cur_num_after;
	} wipe_cases[] = {
		{ true, 0, false, 1 }, // lost with the level
		{ true, 1, false, 0 }, // preserved: can be made again
		{ false, 0, false, 0 }, // no level yet
		{ true, 1, true, 1 }, // seen for what it is: kept as made
	};
	for (const wipe_case &c : wipe_cases) {
		character_dungeon = c.dungeon;
		p_ptr->preserve = c.preserve;
		// Each case starts from an artifact that counts as made; wiping may put this back to 0,
		// which lets it be generated again.
		world.arts[A_ORSEL].cur_num = 1;
		s16b i = drop_at(K_AMULET_ART, 4, 4);
		o_list[i].name1 = A_ORSEL;
		if (c.known) o_list[i].ident |= IDENT_KNOWN;
		// An object held by a monster is in the list too, so the monster's link must be cleared
		// along with the grid's.
		give_to(K_SPIKE, 2);
		wipe_o_list();
		EXPECT_EQ(world.arts[A_ORSEL].cur_num, c.cur_num_after) << c.dungeon << c.preserve << c.known;
		EXPECT_EQ(cave[4][4].o_idx, 0);
		EXPECT_EQ(m_list[2].hold_o_idx, 0);
		EXPECT_EQ(o_max, 1);
		EXPECT_EQ(o_cnt, 0);
	}
}

TEST_F(ObjectList, TotalWeightCountsPackEquipmentAndOverflow)
{
	std::vector<object_type> pack(INVEN_TOTAL);
	object_type *old = inventory;
	inventory = pack.data();
	// Four slots with two spikes of weight 10 each give 4 * 2 * 10 = 80, so the stack size counts
	// and the slots from INVEN_PACK on are included.
	for (int slot : { 0, INVEN_PACK, INVEN_WIELD, INVEN_TOOL }) {
		object_prep(&pack[slot], K_SPIKE);
		pack[slot].weight = 10;
		pack[slot].number = 2;
	}
	EXPECT_EQ(calc_total_weight(), 80);
	EXPECT_EQ(get_object(INVEN_TOOL), &pack[INVEN_TOOL]);
	// A negative number names an object on the floor by its slot: -3 is o_list[3].
	EXPECT_EQ(get_object(-3), &o_list[3]);
	// The pack is local to this test, so the global must be put back before it goes out of scope.
	inventory = old;
}
