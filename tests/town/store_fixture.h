// The shipped store kinds and owners over a small level with a pack of the
// test's own: the stores of town 1 set up and empty, the player standing in
// town 1 with gold to spend, and a fixture owner whose numbers the tests set.
#pragma once

#include <cstdlib>
#include <cstring>
#include <vector>

#include "support/world_fixture.h"

#include "core/util.h"
#include "data/init2.h"
#include "data/limits.h"
#include "data/paths.h"
#include "data/towns.h"
#include "game/dungeon.h"
#include "core/option.h"
#include "map/cave.h"
#include "object/object1.h"
#include "object/object2.h"
#include "object/pack.h"
#include "player/player.h"
#include "player/tables.h"
#include "town/store.h"

class StoreTest : public LevelTest {
  protected:
	std::vector<object_type> inv;
	object_type *old_inv = nullptr;
	store_owner old_owner{};
	std::vector<object_kind> old_kinds;

	static void SetUpTestSuite()
	{
		LevelTest::SetUpTestSuite();
		static bool loaded = false;
		if (loaded) return;
		loaded = true;
		static char scratch[] = "/tmp/durnvel-store-XXXXXX";
		if (!mkdtemp(scratch)) return;
		cptr kept = DURNVEL_DIR_DATA;
		DURNVEL_DIR_DATA = scratch;
		errr code = 0;
		(void)init_info_quiet(&ow_info_table, &code);
		(void)init_info_quiet(&ba_info_table, &code);
		DURNVEL_DIR_DATA = kept;
		std::atexit([] { (void)!system((std::string("rm -rf '") + scratch + "'").c_str()); });
	}

	void SetUp() override
	{
		LevelTest::SetUp();
		ASSERT_NE(ow_info, nullptr);
		ASSERT_NE(ba_info, nullptr);
		old_kinds.assign(k_info, k_info + max_k_idx);
		old_owner = ow_info[0];
		old_inv = inventory;
		inv.assign(INVEN_TOTAL, object_type{});
		inventory = inv.data();
		inven_cnt = equip_cnt = 0;
		auto_haggle = FALSE;
		store_top = 0;
		p_ptr->town_num = 1;
		p_ptr->au = 100000;
		p_ptr->stat_ind[A_CHR] = 15; // no charisma adjustment
		p_ptr->stat_ind[A_DEX] = 10;
		for (int k = 1; k < max_k_idx; k++) k_info[k].aware = TRUE;
		stores_afresh();
		fixture_owner(130, 110, 10, 30, 100);
		ASSERT_TRUE(store_select(1, STORE_GENERAL));
	}

	void TearDown() override
	{
		for (int j = 0; j < max_st_idx; j++) store_init(1, j);
		ow_info[0] = old_owner;
		std::copy(old_kinds.begin(), old_kinds.end(), k_info);
		inventory = old_inv;
		inven_cnt = equip_cnt = 0;
		LevelTest::TearDown();
	}

	// The stores of town 1 set up and empty, every one kept by the fixture
	// owner.
	static void stores_afresh()
	{
		create_stores_stock(1);
		for (int j = 0; j < max_st_idx; j++) store_init(1, j);
		for (int j = 0; j < max_st_idx; j++) town[1].stores[j].owner = 0;
	}

	// The fixture owner: greed of the opening and final price, step, patience,
	// and the adjustment of every attitude (charisma adds 100 more).
	static void fixture_owner(int greed_max, int greed_min, int step, int limit, int cost)
	{
		store_owner *ow = &ow_info[0];
		std::memset(ow->races, 0, sizeof(ow->races));
		std::memset(ow->classes, 0, sizeof(ow->classes));
		std::memset(ow->realms, 0, sizeof(ow->realms));
		ow->max_cost = 30000;
		ow->inflate_first = (byte)greed_max;
		ow->inflate_last = (byte)greed_min;
		ow->haggle_step = (byte)step;
		ow->insult_limit = (byte)limit;
		ow->costs[STORE_HATED] = ow->costs[STORE_LIKED] = ow->costs[STORE_NORMAL] = (s16b)cost;
		ot_ptr = ow;
	}

	// The first kind of the class with no flavour and no pval, for objects
	// whose value the test sets.
	static int plain_kind(int tval)
	{
		for (int k = 1; k < max_k_idx; k++) {
			const object_kind *kp = &k_info[k];
			if (kp->tval == tval && !kp->flavor && kp->name) return k;
		}
		return 0;
	}

	// A known object of the kind whose value (per item) is value.
	static object_type valued(int k_idx, s32b value, int number = 1)
	{
		k_info[k_idx].cost = value;
		object_type o{};
		object_prep(&o, k_idx);
		o.to_h = o.to_d = o.to_a = 0;
		o.pval = 0;
		object_known(&o);
		o.number = (byte)number;
		return o;
	}

	// Puts the store's shop entrance under the player.
	static void stand_in_shop(int which)
	{
		cave[py][px].feat = FEAT_SHOP;
		cave[py][px].special = (s16b)which;
	}
};
