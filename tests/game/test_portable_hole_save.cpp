// What goes into the portable hole comes back with the savefile, and the
// hole still weighs it.
#include "../persist/persist_fixture.h"

#include "game/cmd3.h"
#include "town/store.h"

namespace {

// Puts an item into the worn hole through the store screen, saves, wipes the world and loads
// again. The home in town 20 must still hold the item, and the hole's weight must follow it in and
// out.
class PortableHoleSave : public PersistWorld {};

TEST_F(PortableHoleSave, TheContentsComeBackWithTheSavefile)
{
	fill_world();
	int merchant = -1;
	for (int c = 0; c < max_c_idx; c++)
		if (class_info[c].magic_key == 12) merchant = c;
	ASSERT_GE(merchant, 0);
	p_ptr->pclass = (byte)merchant;
	cp_ptr = &class_info[merchant];
	p_ptr->town_num = 1;
	int hole_kind = lookup_kind(TV_TOOL, 1);
	ASSERT_GT(hole_kind, 0);
	object_prep(&inventory[INVEN_TOOL], hole_kind);
	equip_cnt++;
	// Copied before the deposit, which empties the slot; the copy later gives the expected kind
	// and weight. The count must be 1 because the keys below answer no quantity question.
	object_type food = inventory[0];
	ASSERT_EQ(food.number, 1);

	feed("da\033");
	do_cmd_portable_hole();
	town_store *home = &town[20].stores[STORE_HOME];
	ASSERT_EQ(home->item_count, 1);
	// Integer division rounds down: a weight of 5 gives 15 / 2 + 2 = 9.
	s32b w = food.weight * 3 / 2 + 2;
	EXPECT_EQ(inventory[INVEN_TOOL].weight, w);

	ASSERT_TRUE(save_player());
	wipe_world();
	EXPECT_EQ(town[20].stores[STORE_HOME].item_count, 0);
	strnfmt(player_base, sizeof(player_base), "Tester");
	process_player_name(TRUE);
	ASSERT_TRUE(load_player());

	EXPECT_TRUE(town[20].real);
	ASSERT_EQ(home->item_count, 1);
	EXPECT_EQ(home->items[0].k_idx, food.k_idx);
	EXPECT_EQ(home->items[0].number, 1);
	EXPECT_EQ(inventory[INVEN_TOOL].k_idx, hole_kind);
	EXPECT_EQ(inventory[INVEN_TOOL].weight, w);
	EXPECT_EQ(portable_hole_weight(), w);

	// And out again after the load.
	feed("ga\033");
	do_cmd_portable_hole();
	EXPECT_EQ(home->item_count, 0);
	EXPECT_EQ(inventory[INVEN_TOOL].weight, 2);
}

} // namespace
