// The pack fixture ready for commands: keys fed to the prompts, an empty
// message history, the item prompt in its start state, no energy spent, and
// a few more kinds the commands need (a shield, a lantern, a flask).
#pragma once

#include "../object/pack_fixture.h"

#include "core/message.h"
#include "core/util.h"
#include "core/z-form.h"
#include "core/z-util.h"
#include "game/dungeon.h"
#include "platform/headless/main-hdl.h"

// Runs a command with the keys its prompts will read, from no energy spent;
// every key must be read.
template <class F>
void run_keys(F cmd, cptr keys)
{
	hdl_feed(keys);
	energy_use = 0;
	// A new command, as the key dispatch would start it: nothing to repeat.
	repeat__cnt = repeat__idx = 0;
	command_dir = 0;
	cmd();
	EXPECT_EQ(hdl_pending(), 0) << "keys left over: " << keys;
}

// Kinds the object fixture leaves unused, given the shapes these tests need.
enum {
	K_SHIELD = K_ODD,
	K_LANTERN = K_RUNE,
	K_FLASK = K_CHEST_DEEP,
};

struct ItemsWorld : public PackWorld {
	void SetUp() override
	{
		PackWorld::SetUp();
		reset_item_prompt();
		energy_use = 0;
		wizard = FALSE;

		world.kind(K_SHIELD, TV_SHIELD, 2, "& Small Shield~", "スモール・シールド", 30);
		world.kind(K_LANTERN, TV_LITE, 1, "& Brass Lantern~", "ランタン", 50);
		world.kinds[K_LANTERN].flags4 = TR4_FUEL_LITE;
		world.kind(K_FLASK, TV_FLASK, 0, "& Flask~ of oil", "油つぼ", 3);
		world.kinds[K_FLASK].pval = 7500;
		for (auto &k : world.kinds) k.aware = true;
		// The names grew: the table's text may have moved.
		k_name = world.kn.text.data();
	}

	s16b on_floor(int k, int number = 1)
	{
		object_type o = world.make(k, number);
		return floor_carry(py, px, &o);
	}

	template <class F>
	void run(F cmd, cptr keys)
	{
		run_keys(cmd, keys);
	}

	static std::string newest() { return message_num() ? message_str(0) : ""; }
};
