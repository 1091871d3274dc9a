// The fixture of the realm spell tests (Valarin, Magery, Shadow): the real
// data's open level with a pack of its own, spells cast at a chosen power,
// their information texts at a chosen spell level, and monsters to aim at.
#pragma once

#include "game/level_pack_fixture.h"

#include <cstring>
#include <string>

#include "core/message.h"
#include "core/util.h"
#include "core/z-rand.h"
#include "data/init2.h"
#include "data/limits.h"
#include "game/dungeon.h"
#include "magic/cmd5-spell.h"
#include "magic/cmd5.h"
#include "map/cave.h"
#include "monster/monster2.h"
#include "player/target.h"

class RealmTest : public LevelPackTest {
  protected:
	void SetUp() override
	{
		LevelPackTest::SetUp();
		std::memset(spell_level, 0, sizeof(spell_level));
		info_spell = FALSE;
		target_who = 0;
		command_dir = 0;
		hdl_starved = 0;
	}
	void TearDown() override
	{
		std::memset(spell_level, 0, sizeof(spell_level));
		target_who = 0;
		LevelPackTest::TearDown();
	}

	// The information text of a spell for a character of level L whose
	// spell power is P (the spell studied P + 1 times, no bonus).
	static std::string info(int realm, int spell, int L, int P)
	{
		p_ptr->lev = (s16b)L;
		p_ptr->to_s = 0;
		spell_level[realm][spell] = (byte)(P + 1);
		char out[SPELL_TXT_LEN];
		spell_info(out, spell, realm, 0);
		return out;
	}

	static bool said(const std::string &m)
	{
		for (auto &s : messages())
			if (s.find(m) != std::string::npos) return true;
		return false;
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
