// Casting realm spells on the small open level: the information text of a
// spell at a power, the messages a cast printed, and monsters to cast at.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "support/world_fixture.h"

#include "core/message.h"
#include "core/util.h"
#include "data/init2.h"
#include "game/dungeon.h"
#include "magic/cmd5-spell.h"
#include "magic/cmd5.h"
#include "map/cave.h"
#include "monster/monster2.h"
#include "player/player.h"
#include "player/target.h"
#include "player/xtra1.h"

class RealmCast : public LevelTest {
  protected:
	void SetUp() override
	{
		LevelTest::SetUp();
		p_ptr->lev = p_ptr->max_plv = 30;
		p_ptr->msp = p_ptr->csp = 100;
		p_ptr->mhp = p_ptr->chp = 500;
		command_dir = 0;
		command_arg = 0;
		info_spell = FALSE;
	}

	void TearDown() override
	{
		command_dir = 0;
		command_arg = 0;
		for (auto &r : spell_level)
			for (auto &s : r) s = 0;
		LevelTest::TearDown();
	}

	// The information text of the spell at level L and power P (to_s 0).
	static std::string info(int realm, int spell, int L, int P)
	{
		p_ptr->lev = (s16b)L;
		p_ptr->to_s = 0;
		spell_level[realm][spell] = (byte)(P + 1);
		char buf[SPELL_TXT_LEN];
		spell_info(buf, spell, realm, 0);
		return buf;
	}

	// Whether the message was printed since the fixture started.
	static bool said(cptr text)
	{
		auto m = messages();
		return std::find(m.begin(), m.end(), text) != m.end();
	}

	// An awake monster of a plain race (not unique, not deeper than level 5,
	// able to sleep) on the grid: its slot.
	static int monster_at(int y, int x, int status = MSTATUS_ENEMY)
	{
		int r = plain_race();
		return r ? place_awake_monster(y, x, r, status) : 0;
	}

	static int plain_race(void)
	{
		for (int r = 1; r < max_r_idx; r++) {
			const monster_race *r_ptr = &r_info[r];
			if (!r_ptr->name || !r_ptr->speed || r_ptr->level > 5 || r_ptr->level < 1) continue;
			if (r_ptr->flags1 & (RF1_UNIQUE | RF1_NEVER_MOVE)) continue;
			if (r_ptr->flags3 & (RF3_NO_SLEEP | RF3_NO_FEAR | RF3_NO_CONF)) continue;
			if (r_ptr->flags2 & (RF2_PASS_WALL | RF2_KILL_WALL)) continue;
			return r;
		}
		return 0;
	}
};
