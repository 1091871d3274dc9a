// The real data's level with an empty pack of the fixture's own, the bell
// counted by the headless front end and the item prompt in its start state,
// for the commands that take an object from the pack.
#pragma once

#include "support/world_fixture.h"

#include <vector>

#include "core/util.h"
#include "core/option.h"
#include "object/object1.h"
#include "object/object2.h"
#include "player/player.h"
#include "platform/headless/main-hdl.h"

class LevelPackTest : public LevelTest {
  protected:
	std::vector<object_type> inv;
	object_type *old_inv = nullptr;

	void SetUp() override
	{
		LevelTest::SetUp();
		old_inv = inventory;
		inv.assign(INVEN_TOTAL, object_type{});
		inventory = inv.data();
		inven_cnt = equip_cnt = 0;
		ring_bell = TRUE;
		hdl_noise = 0;
		item_tester_hook = nullptr;
		item_tester_tval = 0;
		command_see = command_wrk = 0;
	}
	void TearDown() override
	{
		inventory = old_inv;
		inven_cnt = equip_cnt = 0;
		LevelTest::TearDown();
	}
};
