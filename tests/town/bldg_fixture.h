// The store fixture with one action of the test's own: slot 0 of the
// general store runs the action code at the price and restriction the test
// gives (the other five slots do nothing), a quest table of the fixture's
// own, and empty fates and bounties.
#pragma once

#include "store_fixture.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/hooks.h"
#include "core/message.h"
#include "core/z-rand.h"
#include "player/xtra2.h"
#include "platform/headless/main-hdl.h"
#include "town/bldg.h"
#include "town/quest.h"

class BldgTest : public StoreTest {
  protected:
	store_action old_ba{};
	s16b old_actions[STORE_ACTIONS]{};
	quest_type *old_quest = nullptr;
	s16b old_max_q = 0;
	s16b old_plots[MAX_PLOTS]{};
	quest_type quests[MAX_Q_BUILTIN]{};

	void SetUp() override
	{
		StoreTest::SetUp();
		old_ba = ba_info[0];
		std::memcpy(old_actions, st_info[STORE_GENERAL].actions, sizeof(old_actions));
		for (s16b &a : st_info[STORE_GENERAL].actions) a = 0;
		old_quest = quest;
		old_max_q = max_q_idx;
		std::memcpy(old_plots, plots, sizeof(plots));
		quest = quests;
		max_q_idx = MAX_Q_BUILTIN;
		std::memset(plots, 0, sizeof(plots));
		std::memset(fates, 0, sizeof(fates));
		std::memset(bounties, 0, sizeof(bounties));
		total_bounties = 0;
		leave_store = FALSE;
		command_see = command_wrk = 0;
		command_arg = 0;
		repeat__cnt = repeat__idx = 0;
		item_tester_tval = 0;
		item_tester_hook = nullptr;
		action(4, 0);
	}

	void TearDown() override
	{
		ba_info[0] = old_ba;
		std::memcpy(st_info[STORE_GENERAL].actions, old_actions, sizeof(old_actions));
		quest = old_quest;
		max_q_idx = old_max_q;
		std::memcpy(plots, old_plots, sizeof(plots));
		StoreTest::TearDown();
	}

	// The action in slot 0: its code, one price for every buyer (or three by
	// attitude) and its restriction; key 'a'.
	static void action(int code, s16b price, int restriction = 0)
	{
		store_action *ba = &ba_info[0];
		ba->action = (s16b)code;
		ba->costs[STORE_HATED] = ba->costs[STORE_LIKED] = ba->costs[STORE_NORMAL] = price;
		ba->restriction = (s16b)restriction;
		ba->letter = 'a';
	}
	static void prices(s16b hated, s16b normal, s16b liked)
	{
		ba_info[0].costs[STORE_HATED] = hated;
		ba_info[0].costs[STORE_NORMAL] = normal;
		ba_info[0].costs[STORE_LIKED] = liked;
	}

	// How the owner of every store sees the player.
	static void attitude(int state)
	{
		store_owner *ow = &ow_info[0];
		std::memset(ow->races, 0, sizeof(ow->races));
		if (state == STORE_NORMAL) return;
		int r = p_ptr->prace;
		ow->races[state][r / 32] |= 1UL << (r % 32);
	}

	// Runs slot 0 with the keys (every key must be read; a prompt that asks
	// for more is given Escape): TRUE when the level must be made anew.
	static bool run(cptr keys = "")
	{
		feed(keys);
		bool r = bldg_process_command(st_ptr, 0);
		EXPECT_EQ(hdl_pending(), 0) << "keys left over: " << keys;
		while (hdl_pending()) inkey();
		return r;
	}

	// Whether any screen shown while the game waited for a key, or the
	// screen now, holds the text.
	static bool seen(cptr text)
	{
		for (auto &rows : hdl_waits())
			for (auto &r : rows)
				if (r.find(text) != std::string::npos) return true;
		for (int y = 0; y < 24; y++)
			if (row(y).find(text) != std::string::npos) return true;
		return false;
	}
	static bool said(cptr text)
	{
		for (auto &m : messages())
			if (m.find(text) != std::string::npos) return true;
		return false;
	}

	// A known object of the kind in the slot.
	static object_type *put(int slot, int k_idx, int number = 1)
	{
		object_type *o = &inventory[slot];
		object_prep(o, k_idx);
		o->number = (byte)number;
		object_aware(o);
		object_known(o);
		if (slot < INVEN_PACK) inven_cnt = std::max<int>(inven_cnt, slot + 1);
		else equip_cnt++;
		return o;
	}
	static int kind(int tval, int sval)
	{
		int k = lookup_kind(tval, sval);
		EXPECT_NE(k, 0) << tval << ":" << sval;
		return k;
	}
	// The first race of at least the level that leaves a corpse.
	static int corpse_race(int level)
	{
		for (int r = 1; r < max_r_idx; r++) {
			const monster_race *r_ptr = &r_info[r];
			if (!r_ptr->name || r_ptr->level < level) continue;
			if ((r_ptr->flags1 & RF1_UNIQUE) || !(r_ptr->flags9 & RF9_DROP_CORPSE)) continue;
			return r;
		}
		return 0;
	}
	static object_type *corpse(int slot, int r_idx, int sval, int number = 1)
	{
		object_type *o = put(slot, kind(TV_CORPSE, sval), number);
		o->pval2 = (s16b)r_idx;
		return o;
	}

	// Seeds the main generator with the first seed whose next draws pass the
	// test (which draws as the game would); FALSE when none of many does.
	// Seeding stirs from the generator's place, so each try starts there.
	template <class Draws>
	static bool seed_for(Draws draws)
	{
		for (u32b seed = 1; seed < 100000; seed++) {
			Rand_place = 0;
			Rand_state_init(seed);
			if (!draws()) continue;
			Rand_place = 0;
			Rand_state_init(seed);
			return true;
		}
		return false;
	}
};
