// The portable hole: the merchant's class magic opens the home of the hole's
// own town through the store screen, everything that goes in stays there
// across levels, and every hole of the game weighs half as much again as
// what it holds.
#include "../town/store_fixture.h"

#include <algorithm>

#include "game/cmd3.h"

namespace {

#define HOLE_TOWN 20

bool said(const std::vector<std::string> &msgs, cptr text)
{
	return std::find(msgs.begin(), msgs.end(), text) != msgs.end();
}

class PortableHole : public StoreTest {
  protected:
	int hole_kind = 0;
	player_class merchant{};
	player_class *old_class = nullptr;

	void SetUp() override
	{
		StoreTest::SetUp();
		hole_kind = lookup_kind(TV_TOOL, 1);
		ASSERT_GT(hole_kind, 0);
		ASSERT_GT(max_towns, HOLE_TOWN);
		// The hole's town as a new character finds it: not yet in use.
		town[HOLE_TOWN].real = FALSE;
		create_stores_stock(HOLE_TOWN);
		store_init(HOLE_TOWN, STORE_HOME);
		old_class = cp_ptr;
		merchant = *cp_ptr;
		merchant.magic_key = 12;
		cp_ptr = &merchant;
	}

	void TearDown() override
	{
		cp_ptr = old_class;
		store_init(HOLE_TOWN, STORE_HOME);
		town[HOLE_TOWN].real = FALSE;
		StoreTest::TearDown();
	}

	object_type hole(void)
	{
		object_type o{};
		object_prep(&o, hole_kind);
		return o;
	}

	void wear_hole(void)
	{
		inventory[INVEN_TOOL] = hole();
		equip_cnt = 1;
	}

	town_store *home(void) { return &town[HOLE_TOWN].stores[STORE_HOME]; }

	void stock(std::initializer_list<std::pair<int, int>> entries)
	{
		int spike = plain_kind(TV_SPIKE);
		home()->item_count = 0;
		for (auto [number, weight] : entries) {
			object_type o = valued(spike, 10, number);
			o.weight = weight;
			home()->items[home()->item_count++] = o;
		}
	}
};

TEST_F(PortableHole, WeighsHalfAsMuchAgainAsItsContents)
{
	stock({});
	EXPECT_EQ(portable_hole_weight(), 2);
	stock({ { 1, 30 } });
	EXPECT_EQ(portable_hole_weight(), 47);
	stock({ { 2, 15 } });
	EXPECT_EQ(portable_hole_weight(), 47);
	stock({ { 3, 7 }, { 1, 1 } });
	EXPECT_EQ(portable_hole_weight(), 2 + 22 * 3 / 2);
}

TEST_F(PortableHole, OnlyAWornHoleOpensAndOnlyForItsClass)
{
	// None worn, then one in the pack only.
	for (bool in_pack : { false, true }) {
		reset_messages();
		if (in_pack) {
			inventory[0] = hole();
			inven_cnt = 1;
		}
		do_cmd_portable_hole();
		EXPECT_STREQ(message_str(0), "ポータブルホールを身につけていなければ能力は使えません。");
		EXPECT_EQ(p_ptr->town_num, 1);
	}

	// Another class gets nothing at all, worn hole or not.
	wear_hole();
	merchant.magic_key = 1;
	reset_messages();
	feed("da\033");
	do_cmd_portable_hole();
	EXPECT_EQ(message_num(), 0);
	EXPECT_EQ(home()->item_count, 0);
	EXPECT_EQ(inventory[0].k_idx, hole_kind);
}

TEST_F(PortableHole, WhatGoesInStaysAcrossLevelsAndEveryHoleWeighsIt)
{
	wear_hole();
	int spike = plain_kind(TV_SPIKE);
	inventory[0] = valued(spike, 10, 4);
	inventory[0].weight = 10;
	inventory[1] = hole();
	inven_cnt = 2;
	// A hole on the floor and one in another town's store.
	int floor_hole = place_test_object(py, px + 1, hole_kind);
	ASSERT_GT(floor_hole, 0);
	town_store *general = &town[1].stores[STORE_GENERAL];
	general->items[0] = hole();
	general->item_count = 1;
	byte feat = cave[py][px].feat;
	s16b special = cave[py][px].special;
	p_ptr->window = p_ptr->update = 0;

	feed("da4\r\033");
	do_cmd_portable_hole();

	ASSERT_EQ(home()->item_count, 1);
	EXPECT_EQ(home()->items[0].k_idx, spike);
	EXPECT_EQ(home()->items[0].number, 4);
	EXPECT_NE(inventory[0].k_idx, spike);
	EXPECT_TRUE(town[HOLE_TOWN].real);
	// The grid and the town are what they were.
	EXPECT_EQ(cave[py][px].feat, feat);
	EXPECT_EQ(cave[py][px].special, special);
	EXPECT_EQ(p_ptr->town_num, 1);
	EXPECT_EQ(p_ptr->window & 0x0B, 0x0Bu);
	EXPECT_TRUE(p_ptr->update & PU_BONUS);

	s32b w = 4 * 10 * 3 / 2 + 2;
	EXPECT_EQ(portable_hole_weight(), w);
	EXPECT_EQ(inventory[INVEN_TOOL].weight, w);
	EXPECT_EQ(o_list[floor_hole].weight, w);
	EXPECT_EQ(general->items[0].weight, w);
	int in_pack = -1;
	for (int i = 0; i < INVEN_PACK; i++)
		if (inventory[i].k_idx == hole_kind) in_pack = i;
	ASSERT_GE(in_pack, 0);
	EXPECT_EQ(inventory[in_pack].weight, w);

	// A new level: the old one's objects go, the hole's contents do not.
	wipe_o_list();
	open_level_make(22, 66, 5, 5);
	p_ptr->town_num = 3;
	feed("ga4\r\033");
	do_cmd_portable_hole();
	EXPECT_EQ(home()->item_count, 0);
	EXPECT_EQ(p_ptr->town_num, 3);
	bool back = false;
	for (int i = 0; i < INVEN_PACK; i++)
		if (inventory[i].k_idx == spike && inventory[i].number == 4) back = true;
	EXPECT_TRUE(back);
	EXPECT_EQ(inventory[INVEN_TOOL].weight, 2);
}

TEST_F(PortableHole, AFirstOpeningEmptiesWhatAnEarlierCharacterLeft)
{
	// A hole town not in use may still hold another character's things.
	stock({ { 1, 30 } });
	town[HOLE_TOWN].real = FALSE;
	wear_hole();
	feed("\033");
	do_cmd_portable_hole();
	EXPECT_EQ(home()->item_count, 0);
	EXPECT_TRUE(town[HOLE_TOWN].real);

	// Once in use the contents stay.
	stock({ { 1, 30 } });
	feed("\033");
	do_cmd_portable_hole();
	EXPECT_EQ(home()->item_count, 1);
}

TEST_F(PortableHole, TheHoleCannotGoIntoItself)
{
	wear_hole();
	inventory[0] = valued(plain_kind(TV_SPIKE), 10, 1);
	inven_cnt = 1;
	// The equipment list, then the worn hole's letter.
	p_ptr->body_parts[INVEN_TOOL - INVEN_WIELD] = INVEN_TOOL;
	char keys[8];
	std::snprintf(keys, sizeof(keys), "d/%c\033", 'a' + INVEN_TOOL - INVEN_WIELD);
	feed(keys);
	do_cmd_portable_hole();
	EXPECT_TRUE(said(messages(), "それを我が家に置くといくつもの次元に問題が起きます。")) << ::testing::PrintToString(messages());
	EXPECT_EQ(inventory[INVEN_TOOL].k_idx, hole_kind);
	EXPECT_EQ(home()->item_count, 0);
	EXPECT_EQ(inventory[0].number, 1);
}

} // namespace
