// The realm casting fixture with a pack of its own, for the Valarin, Magery
// and Shadow tests: spells that make, forge or ask for carried objects, and
// monsters of a chosen kind with hit points enough to count every hit.
#pragma once

#include "realm_cast_fixture.h"

#include <string>
#include <vector>

#include "core/z-rand.h"
#include "data/limits.h"
#include "object/object1.h"
#include "object/object2.h"
#include "platform/headless/main-hdl.h"

class RealmTest : public RealmCast {
  protected:
	std::vector<object_type> inv;
	object_type *old_inv = nullptr;

	void SetUp() override
	{
		RealmCast::SetUp();
		old_inv = inventory;
		inv.assign(INVEN_TOTAL, object_type{});
		inventory = inv.data();
		inven_cnt = equip_cnt = 0;
		item_tester_hook = nullptr;
		item_tester_tval = 0;
		command_see = command_wrk = 0;
		target_who = 0;
		hdl_starved = 0;
	}
	void TearDown() override
	{
		inventory = old_inv;
		inven_cnt = equip_cnt = 0;
		target_who = 0;
		RealmCast::TearDown();
	}

	// The first race that is no unique, has all of the third-word flags
	// and none of the unwanted ones.
	static int race_with(u32b f3, u32b not_f3 = 0)
	{
		for (int r = 1; r < max_r_idx; r++) {
			const monster_race *r_ptr = &r_info[r];
			if (!r_ptr->name || !r_ptr->speed || (r_ptr->flags1 & RF1_UNIQUE)) continue;
			if ((r_ptr->flags3 & f3) != f3 || (r_ptr->flags3 & not_f3)) continue;
			return r;
		}
		return 0;
	}

	// An awake enemy of the race with many hit points; its index.
	static int enemy(int y, int x, int r_idx, int hp = 20000)
	{
		int m = place_awake_monster(y, x, r_idx, MSTATUS_ENEMY);
		if (m) m_list[m].hp = m_list[m].maxhp = (s16b)hp;
		return m;
	}
};
