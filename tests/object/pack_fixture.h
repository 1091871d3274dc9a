// The object fixture's small level with a pack and equipment of its own and
// a character whose body, realms and strength the tests choose.
#pragma once

#include "make_fixture.h"

#include "core/message.h"
#include "core/util.h"
#include "object/pack.h"
#include "object/make.h"

struct PackWorld : public MakeWorld {
	std::vector<object_type> inv;
	object_type *old_inv = nullptr;
	s16b old_inven_cnt = 0, old_equip_cnt = 0;
	player_type old_player;

	void SetUp() override
	{
		MakeWorld::SetUp();
		old_player = p_body;
		old_inv = inventory;
		old_inven_cnt = inven_cnt;
		old_equip_cnt = equip_cnt;
		inv.assign(INVEN_TOTAL, object_type{});
		inventory = inv.data();
		inven_cnt = equip_cnt = 0;
		human_body();
		p_ptr->realm1 = p_ptr->realm2 = 0;
		p_ptr->stat_ind[0] = 18; // strength 18/30 or so: holds 45 lb
		p_ptr->notice = p_ptr->update = p_ptr->window = 0;
		for (auto &k : world.kinds) k.aware = true;
	}

	void TearDown() override
	{
		inventory = old_inv;
		inven_cnt = old_inven_cnt;
		equip_cnt = old_equip_cnt;
		p_body = old_player;
		MakeWorld::TearDown();
	}

	// One of each slot kind, two ring fingers, one weapon hand.
	void human_body()
	{
		std::memset(p_ptr->body_parts, 0, sizeof(p_ptr->body_parts));
		const int kinds[] = { INVEN_WIELD, INVEN_BOW, INVEN_RING, INVEN_RING, INVEN_NECK, INVEN_LITE,
			INVEN_BODY, INVEN_OUTER, INVEN_ARM, INVEN_HEAD, INVEN_HANDS, INVEN_FEET, INVEN_CARRY,
			INVEN_AMMO, INVEN_TOOL };
		int at[] = { 24, 27, 28, 29, 34, 36, 37, 38, 39, 42, 44, 47, 49, 50, 51 };
		for (size_t i = 0; i < sizeof(at) / sizeof(at[0]); i++) p_ptr->body_parts[at[i] - INVEN_WIELD] = (byte)kinds[i];
	}

	// Keys and prompts as at the start of a command: default options, no
	// messages, the bell counted, the item prompt's list hidden and no tester.
	void reset_item_prompt()
	{
		reset_input();
		reset_messages();
		auto_more = TRUE;
		ring_bell = TRUE;
		hdl_noise = 0;
		command_cmd = 0;
		command_see = command_wrk = 0;
		command_new = 0;
		item_tester_tval = 0;
		item_tester_hook = nullptr;
		item_tester_full = FALSE;
	}

	void part(int slot, int kind) { p_ptr->body_parts[slot - INVEN_WIELD] = (byte)kind; }

	// Puts an object straight into a slot, keeping the counts true.
	object_type *put(int slot, int k, int number = 1)
	{
		inventory[slot] = world.make(k, number);
		if (slot <= INVEN_PACK) inven_cnt++;
		else equip_cnt++;
		return &inventory[slot];
	}

	static std::string name_of(const object_type *o)
	{
		char buf[160];
		object_desc(buf, o, TRUE, 3);
		return buf;
	}
};
