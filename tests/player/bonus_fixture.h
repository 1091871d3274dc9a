// A plain character on the object fixture's level for the tests of the
// derived state, the body and the character screens: a race, race modifier
// and class owned by the test (no bonuses, a two-fingered body with one of
// every other part), every stat 10 (the neutral table row), level 10, the
// pack and equipment empty.
#pragma once

#include "../object/level_fixture.h"

#include "core/hooks.h"
#include "core/option.h"
#include "player/tables.h"
#include "player/xtra1.h"
#include "player/xtra2.h"

struct BonusWorld : public LevelWorld {
	player_race race{};
	player_race_mod rmod{};
	player_class cls{};
	player_race *old_rp = nullptr;
	player_race_mod *old_rmp = nullptr;
	player_class *old_cp = nullptr;
	bool old_xtra = false, old_generated = false, old_english = false;

	void SetUp() override
	{
		LevelWorld::SetUp();
		old_rp = rp_ptr;
		old_rmp = rmp_ptr;
		old_cp = cp_ptr;
		old_xtra = character_xtra;
		old_generated = character_generated;
		old_english = english_others;
		english_others = false;
		character_xtra = false;
		character_generated = true; // messages are kept in the history
		wipe_hooks();

		const byte parts[BODY_PART_KINDS] = { 1, 1, 1, 2, 1, 1 };
		for (int i = 0; i < BODY_PART_KINDS; i++) race.body_parts[i] = parts[i];
		race.r_dis = 10;
		race.r_dev = 20;
		race.r_sav = 30;
		race.r_stl = 2;
		race.r_srh = 10;
		race.r_fos = 10;
		race.r_thn = 40;
		race.r_thb = 30;
		race.r_infra = 2;
		cls.x_dis = cls.x_dev = cls.x_sav = cls.x_stl = 10;
		cls.x_srh = cls.x_fos = cls.x_thn = cls.x_thb = 10;
		cls.blow_num = 4;
		cls.blow_wgt = 30;
		cls.blow_mul = 3;
		for (int i = 0; i < PY_MAX_POWERS; i++) race.powers[i] = rmod.powers[i] = cls.powers[i] = -1;
		rp_ptr = &race;
		rmp_ptr = &rmod;
		cp_ptr = &cls;
		// The character's own body is race 0 of the monster table.
		for (int i = 0; i < BODY_PART_KINDS; i++) world.races[0].body_parts[i] = parts[i];

		p_ptr->lev = 10;
		p_ptr->pclass = 0;
		for (int i = 0; i < 6; i++) p_ptr->stat_max[i] = p_ptr->stat_cur[i] = 10;
		p_ptr->stat_ind[0] = 7;
		p_ptr->tactic = p_ptr->movement = 4;
		p_ptr->food = 5000;
		p_ptr->mimic_form = 0;
		p_ptr->body_monster = 0;
		p_ptr->pgod = 0;
		p_ptr->muta1 = p_ptr->muta2 = p_ptr->muta3 = 0;
		p_ptr->old_heavy_wield = p_ptr->old_heavy_shoot = p_ptr->old_icky_wield = 0;
		calc_body();
		calc_bonuses();
		reset_messages();
		p_ptr->update = p_ptr->redraw = p_ptr->window = 0;
	}

	void TearDown() override
	{
		wipe_hooks();
		character_xtra = old_xtra;
		character_generated = old_generated;
		english_others = old_english;
		rp_ptr = old_rp;
		rmp_ptr = old_rmp;
		cp_ptr = old_cp;
		LevelWorld::TearDown();
	}

	// An object of the kind worn in the slot, its bonuses and flags given.
	object_type *wear(int slot, int k)
	{
		object_type *o_ptr = put(slot, k);
		o_ptr->ident |= IDENT_KNOWN;
		return o_ptr;
	}
};
