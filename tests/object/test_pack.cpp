// The pack: carrying into a full pack, the pack's order, merging and sorting
// with the stack limit, counts and removal, taking off and dropping.
#include "pack_fixture.h"

#include "object/sets.h"

namespace {

struct Pack : public PackWorld {
	// Daggers nobody has identified never stack with each other.
	void fill_with_daggers(int n)
	{
		for (int i = 0; i < n; i++) put(i, K_DAGGER);
	}
	std::vector<int> kinds_in_pack()
	{
		std::vector<int> out;
		for (int i = 0; i <= INVEN_PACK; i++) out.push_back(inventory[i].k_idx);
		return out;
	}
};

TEST_F(Pack, FullPackStillMergesAndUsesTheOverflowSlot)
{
	fill_with_daggers(22);
	put(22, K_POTION, 2);
	object_type p = world.make(K_POTION, 3);
	EXPECT_TRUE(inven_carry_okay(&p));
	EXPECT_EQ(inven_carry(&p, FALSE), 22);
	EXPECT_EQ(inventory[22].number, 5);
	EXPECT_EQ(inven_cnt, 23);

	object_type d = world.make(K_DAGGER);
	EXPECT_FALSE(inven_carry_okay(&d));
	s16b slot = inven_carry(&d, FALSE);
	EXPECT_EQ(slot, 23);
	EXPECT_EQ(inven_cnt, 24);
	EXPECT_EQ(inventory[23].k_idx, K_DAGGER);

	object_type e = world.make(K_DAGGER);
	EXPECT_EQ(inven_carry(&e, FALSE), -1);
	EXPECT_EQ(inven_cnt, 24);
}

TEST_F(Pack, CarriedObjectsGoToTheirPlaceInOrder)
{
	// Realm 2's books (tval 112) and then the realm-1 class come first; then
	// classes from the highest; unaware kinds after their class; lower sval.
	p_ptr->realm1 = 2;
	world.kinds[K_WATER].aware = false;
	const int arrivals[] = { K_SPIKE, K_WATER, K_POTION, K_DAGGER, K_BOOK, K_RATION };
	for (int k : arrivals) {
		object_type o = world.make(k);
		ASSERT_GE(inven_carry(&o, FALSE), 0) << k;
	}
	std::vector<int> want = { K_BOOK, K_RATION, K_POTION, K_WATER, K_DAGGER, K_SPIKE };
	want.resize(INVEN_PACK + 1, 0);
	EXPECT_EQ(kinds_in_pack(), want);
	EXPECT_TRUE(p_ptr->notice & PN_REORDER);

	// With no realm nothing is a realm book: the book sorts by its class.
	p_ptr->realm1 = 0;
	reset_messages();
	reorder_pack();
	EXPECT_EQ(inventory[0].k_idx, K_BOOK); // tval 112 is the highest class here
	EXPECT_EQ(message_num(), 0);

	// Final carries skip merging and sorting.
	object_type s = world.make(K_SPIKE);
	EXPECT_EQ(inven_carry(&s, TRUE), 6);
}

TEST_F(Pack, UnawareKindsKeepTheirArrivalOrder)
{
	world.kinds[K_POTION].aware = false;
	world.kinds[K_WATER].aware = false;
	object_type w = world.make(K_WATER), p = world.make(K_POTION);
	EXPECT_EQ(inven_carry(&w, FALSE), 0);
	EXPECT_EQ(inven_carry(&p, FALSE), 1);
	reorder_pack();
	EXPECT_EQ(inventory[0].k_idx, K_WATER);
	EXPECT_EQ(inventory[1].k_idx, K_POTION);
}

TEST_F(Pack, CombineMergesDownwardAndClosesGapsUpToTheStackLimit)
{
	for (int i = 0; i <= INVEN_PACK; i++) put(i, K_DAGGER);
	inventory[0] = world.make(K_POTION, 40);
	inventory[5] = world.make(K_POTION, 59);
	inventory[23].sval = 77; // a marker for the shift
	reset_messages();
	combine_pack();
	EXPECT_EQ(inventory[0].number, 99);
	EXPECT_EQ(inventory[5].k_idx, K_DAGGER);
	EXPECT_EQ(inventory[22].sval, 77);
	EXPECT_EQ(inventory[23].k_idx, 0);
	EXPECT_EQ(inven_cnt, 23);
	EXPECT_STREQ(message_str(0), "ザックの中のアイテムをまとめ直した。");

	// One more would pass 99: the stacks stay apart and nothing is said.
	object_wipe(&inventory[5]);
	inventory[5] = world.make(K_POTION, 1);
	reset_messages();
	combine_pack();
	EXPECT_EQ(inventory[0].number, 99);
	EXPECT_EQ(inventory[5].number, 1);
	EXPECT_EQ(message_num(), 0);
}

TEST_F(Pack, ReorderMovesObjectsUpButNeverTheOverflowSlot)
{
	put(0, K_SPIKE);
	put(1, K_POTION);
	put(23, K_BOOK);
	reset_messages();
	reorder_pack();
	EXPECT_EQ(inventory[0].k_idx, K_POTION);
	EXPECT_EQ(inventory[1].k_idx, K_SPIKE);
	EXPECT_EQ(inventory[23].k_idx, K_BOOK);
	EXPECT_STREQ(message_str(0), "ザックの中のアイテムを並べ直した。");
}

TEST_F(Pack, CountsClampAndUsedUpItemsLeave)
{
	put(0, K_POTION, 3);
	put(1, K_SPIKE, 250);
	put(2, K_RATION);
	struct {
		int item, num, left;
	} cases[] = { { 1, 10, 255 }, { 1, -300, 0 }, { 0, 0, 3 }, { 0, -1, 2 } };
	for (auto &c : cases) {
		inven_item_increase(c.item, c.num);
		EXPECT_EQ(inventory[c.item].number, c.left) << c.item << " " << c.num;
	}
	EXPECT_TRUE(p_ptr->notice & PN_COMBINE);
	EXPECT_FALSE(inven_item_optimize(0));
	EXPECT_TRUE(inven_item_optimize(1));
	EXPECT_EQ(inventory[1].k_idx, K_RATION);
	EXPECT_EQ(inven_cnt, 2);
	EXPECT_FALSE(inven_item_optimize(5));
	EXPECT_FALSE(inven_item_optimize(-1));
	EXPECT_FALSE(inven_item_optimize(INVEN_TOTAL));

	inven_item_describe(0);
	EXPECT_STREQ(message_str(0), ("まだ " + name_of(&inventory[0]) + "を持っている。").c_str());

	// A worn set piece that is used up is no longer counted in its set.
	std::vector<artifact_set> sets(1);
	std::string names = std::string(1, '\0') + "Pair" + std::string(1, '\0');
	artifact_set *old_set = set_info;
	char *old_name = set_name;
	u16b old_max = max_set_idx;
	sets[0].num = 2;
	sets[0].name = sets[0].jname = 1;
	sets[0].arts[0].a_idx = A_ORSEL;
	set_info = sets.data();
	set_name = names.data();
	max_set_idx = 1;
	world.arts[A_ORSEL].set = 0;
	object_type *amulet = put(INVEN_NECK, K_AMULET_ART);
	amulet->name1 = A_ORSEL;
	EXPECT_TRUE(wield_set(A_ORSEL, 0, TRUE));
	inven_item_increase(INVEN_NECK, -1);
	EXPECT_TRUE(inven_item_optimize(INVEN_NECK));
	EXPECT_EQ(sets[0].num_use, 0);
	EXPECT_EQ(equip_cnt, 0);
	EXPECT_TRUE(p_ptr->update & PU_TORCH);
	set_info = old_set;
	set_name = old_name;
	max_set_idx = old_max;
	world.arts[A_ORSEL].set = -1;
}

TEST_F(Pack, DroppingPartOfAWandStackSharesTheCharges)
{
	object_type *w = put(0, K_WAND, 5);
	w->pval = 10;
	inven_drop(0, 2, py, px, FALSE);
	EXPECT_EQ(inventory[0].number, 3);
	EXPECT_EQ(inventory[0].pval, 6);
	s16b o = cave[py][px].o_idx;
	ASSERT_GT(o, 0);
	EXPECT_EQ(o_list[o].number, 2);
	EXPECT_EQ(o_list[o].pval, 4);
	EXPECT_TRUE(said(("まだ " + name_of(&inventory[0]) + "を持っている。").c_str(), 1));

	// Dropping the rest leaves nothing behind in the pack.
	inven_drop(0, 10, py, px, TRUE);
	EXPECT_EQ(inventory[0].k_idx, 0);
	EXPECT_EQ(inven_cnt, 0);
}

TEST_F(Pack, TakingOffTellsWhatAndWhere)
{
	put(0, K_POTION);
	struct {
		int slot, k;
		const char *act;
	} cases[] = {
		{ INVEN_WIELD, K_DAGGER, "を装備からはずした。" },
		{ INVEN_LITE, K_TORCH, "を光源からはずした。" },
		{ INVEN_AMMO, K_ARROW, "を矢筒からはずした。" },
		{ INVEN_TOOL, K_SPIKE, "を道具として使うのをやめた。。" },
		{ INVEN_BODY, K_ROBE, "を装備からはずした。" },
	};
	for (auto &c : cases) {
		put(c.slot, c.k);
		std::string name = name_of(&inventory[c.slot]);
		s16b slot = inven_takeoff(c.slot, 1, FALSE);
		ASSERT_GE(slot, 0) << c.slot;
		EXPECT_EQ(inventory[c.slot].k_idx, 0);
		EXPECT_EQ(inventory[slot].k_idx, c.k);
		std::string want = name + "(" + std::string(1, index_to_label(slot)) + ")" + c.act;
		EXPECT_STREQ(message_str(0), want.c_str()) << c.slot;
		inven_item_increase(slot, -1);
		inven_item_optimize(slot);
	}

	// Forced to the floor, the copy is dropped and no pack slot is named.
	put(INVEN_BODY, K_ROBE);
	EXPECT_EQ(inven_takeoff(INVEN_BODY, 1, TRUE), -1);
	EXPECT_EQ(inventory[INVEN_BODY].k_idx, 0);
	EXPECT_NE(cave[py][px].o_idx, 0);
	EXPECT_EQ(inven_takeoff(INVEN_BODY, 1, FALSE), -1); // nothing there
	EXPECT_EQ(inven_takeoff(INVEN_WIELD, 0, FALSE), -1);
}

TEST_F(Pack, TakingOffIntoAFullPackDropsInsteadOfLosing)
{
	fill_with_daggers(24);
	put(INVEN_NECK, K_AMULET_ART)->name1 = A_ORSEL;
	world.arts[A_ORSEL].cur_num = 1;
	EXPECT_EQ(inven_takeoff(INVEN_NECK, 1, FALSE), -1);
	EXPECT_EQ(inventory[INVEN_NECK].k_idx, 0);
	s16b o = cave[py][px].o_idx;
	ASSERT_GT(o, 0);
	EXPECT_EQ(o_list[o].name1, A_ORSEL);
}

TEST_F(Pack, FloorItemsAndChargesAreTold)
{
	object_type w = world.make(K_WAND, 2);
	w.pval = 3;
	w.ident |= IDENT_KNOWN;
	s16b o = floor_carry(py, px, &w);
	ASSERT_GT(o, 0);
	struct {
		s16b pval;
		const char *said;
	} charges[] = {
		{ 3, "この床上のアイテムは、あと 3 回分の魔力が残っている。" },
		{ 0, "この床上のアイテムは、もう魔力が残っていない。" },
	};
	for (auto &c : charges) {
		o_list[o].pval = c.pval;
		floor_item_charges(o);
		EXPECT_STREQ(message_str(0), c.said);
	}
	floor_item_increase(o, 300);
	EXPECT_EQ(o_list[o].number, 255);
	floor_item_optimize(o);
	EXPECT_EQ(o_list[o].k_idx, K_WAND);
	floor_item_increase(o, -300);
	floor_item_describe(o);
	EXPECT_STREQ(message_str(0), ("床上には、もう" + name_of(&o_list[o]) + "はない。").c_str());
	floor_item_optimize(o);
	EXPECT_EQ(cave[py][px].o_idx, 0);
	EXPECT_EQ(o_cnt, 0);

	// Pack wands tell their charges once known; other items say nothing.
	object_type *pw = put(0, K_WAND);
	pw->pval = 2;
	reset_messages();
	inven_item_charges(0);
	EXPECT_EQ(message_num(), 0);
	pw->ident |= IDENT_KNOWN;
	inven_item_charges(0);
	EXPECT_STREQ(message_str(0), "あと 2 回分の魔力が残っている。");
	put(1, K_POTION);
	inven_item_charges(1);
	EXPECT_EQ(message_num(), 1);
}

} // namespace
