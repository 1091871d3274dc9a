// A fresh character on the small test level, for the timed effects and
// food: empty message history, no race or class records, default options,
// nothing pending in the request words. The screen counts as borrowed, so
// map and status work that a change asks for stays requested where a test
// can see it.
#pragma once

#include "../map/map_fixture.h"

#include "core/defines.h"
#include "core/message.h"
#include "core/util.h"
#include "core/z-rand.h"
#include "core/option.h"
#include "map/cave.h"
#include "player/player.h"
#include "player/xtra1.h"
#include "player/xtra2.h"

extern s16b resting;

struct TimedWorld : public MapFixture {
	player_race *old_rp = nullptr;
	player_race_mod *old_rmp = nullptr;
	player_class *old_cp = nullptr;

	void SetUp() override
	{
		MapFixture::SetUp();
		reset_input();
		auto_more = TRUE;
		character_icky = 1;
		reset_messages();
		place_player(10, 10);
		p_ptr->lev = 1;
		old_rp = rp_ptr;
		old_rmp = rmp_ptr;
		old_cp = cp_ptr;
		rp_ptr = nullptr;
		rmp_ptr = nullptr;
		cp_ptr = nullptr;
		no_breeds = 0;
		resting = 0;
		// The derived state of this bare character, settled.
		calc_bonuses();
		clear_requests();
	}

	void TearDown() override
	{
		rp_ptr = old_rp;
		rmp_ptr = old_rmp;
		cp_ptr = old_cp;
		no_breeds = 0;
		resting = 0;
		reset_input();
		MapFixture::TearDown();
	}

	// Messages printed since the last call.
	std::vector<std::string> fresh()
	{
		std::vector<std::string> all = messages();
		std::vector<std::string> out(all.begin() + (std::ptrdiff_t)seen, all.end());
		seen = all.size();
		return out;
	}
	size_t seen = 0;

	// A line of its own, so that a repeat of the last message still counts
	// as new.
	void mark()
	{
		msg_print("--");
		fresh();
	}

	static void clear_requests()
	{
		p_ptr->update = p_ptr->redraw = p_ptr->window = 0;
	}

	// The redraws a change asked for itself: the bonus computation it sets
	// off adds those of the values it changed (speed, armour, stats).
	static u32b own_redraw() { return p_ptr->redraw & ~(u32b)(PR_SPEED | PR_ARMOR | PR_STATS); }
};
