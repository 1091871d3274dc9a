// The effects fixture's level with monsters, ready for the commands that
// use objects: one kind of each class those commands read (its sval set per
// case), unaware until used, and helpers to carry objects and read what
// the player learnt.
#pragma once

#include "../effects/effects_fixture.h"
#include "items_fixture.h"

#include "game/cmd6.h"

// Kinds added to the object fixture's table.
enum {
	K_POTION2 = K_COUNT,
	K_PARCHMENT,
	K_ROD_BODY,
	K_FIRESTONE,
	K_BOTTLE,
	K_USE_FOOD,
	K_USE_SCROLL,
	K_USE_STAFF,
	K_USE_WAND,
	K_USE_COUNT
};

struct UseWorld : public EffectsWorld {
	void SetUp() override
	{
		EffectsWorld::SetUp();
		world.kinds.resize(K_USE_COUNT);
		world.kind(K_POTION2, TV_POTION2, 1, "Mimicry", "変身", 10);
		world.kind(K_PARCHMENT, TV_PARCHEMENT, 1, "Old parchment", "古い羊皮紙", 10);
		world.kind(K_ROD_BODY, TV_ROD_MAIN, 0, "& Rod~", "ロッド", 100);
		world.kind(K_FIRESTONE, TV_FIRESTONE, 3, "& Fire stone~", "火焔石", 10);
		world.kind(K_BOTTLE, TV_BOTTLE, 1, "& Empty Bottle~", "空のビン", 1);
		world.kind(K_USE_FOOD, TV_FOOD, 0, "Poison", "毒", 10);
		world.kind(K_USE_SCROLL, TV_SCROLL, 8, "Phase Door", "ショート・テレポート", 10);
		world.kind(K_USE_STAFF, TV_STAFF, 4, "Teleportation", "テレポート", 10);
		world.kind(K_USE_WAND, TV_WAND, 15, "Magic Missile", "マジック・ミサイル", 10);
		k_info = world.kinds.data();
		k_name = world.kn.text.data();
		max_k_idx = K_USE_COUNT;
		for (auto &k : world.kinds) k.aware = false;
		world.kinds[K_BOTTLE].aware = true;
		world.kinds[K_ROD_TIP].pval = 10; // mana per zap

		reset_item_prompt();
		energy_use = 0;
		p_ptr->skill_dev = 32000; // devices fail 1 time in 16000 unless a test wants more
		p_ptr->food = 5000;
		p_ptr->exp = p_ptr->max_exp = 0;
		cp_ptr = nullptr;
		flush_failure = FALSE;
		// A lit room to stand in: light to read by, grids in view.
		room(5, 5, 20, 40);
		place_player(10, 10);
		update_view();
		p_ptr->update = p_ptr->redraw = p_ptr->window = 0;
	}

	// An empty pack and equipment, no monsters, and the player back in the
	// lit room: the start of one case of a table.
	void reset_case()
	{
		for (int i = 0; i < INVEN_TOTAL; i++) inventory[i] = object_type{};
		inven_cnt = equip_cnt = 0;
		for (int i = 1; i < m_max; i++) delete_monster_idx(i);
		m_max = 1;
		m_cnt = 0;
		room(5, 5, 20, 40);
		place_player(10, 10);
		update_view();
	}

	// An object of the kind with the sval into pack slot 0.
	object_type *carry(int k, int sval, int number = 1)
	{
		object_type *o = put(0, k, number);
		world.kinds[k].sval = (byte)sval;
		o->sval = (byte)sval;
		return o;
	}

	bool aware(int k) const { return world.kinds[k].aware; }
	bool tried(int k) const { return world.kinds[k].tried; }

	template <class F>
	void run(F cmd, cptr keys)
	{
		run_keys(cmd, keys);
	}
};
