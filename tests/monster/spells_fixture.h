// The effects fixture's level, character and races, with one caster: an orc
// whose spell words the test sets, awake, hostile, seen and aiming at the
// character five grids away.
#pragma once

#include "../effects/effects_fixture.h"

#include "monster/melee1.h"
#include "monster/melee2-spell.h"
#include "monster/melee2.h"

struct SpellWorld : public EffectsWorld {
	bool old_alive = FALSE;
	std::vector<alloc_row> rows;
	alloc_row *old_rows = nullptr;
	s16b old_rows_n = 0;
	std::vector<byte> allow;
	byte *old_allow = nullptr;

	void SetUp() override
	{
		EffectsWorld::SetUp();
		place_player(10, 10);
		old_alive = alive;
		alive = TRUE;
		p_ptr->leaving = FALSE;
		stupid_monsters = smart_learn = smart_cheat = FALSE;
		english_monster = FALSE;
		disturb_other = TRUE;
		p_ptr->chp = p_ptr->mhp = 5000;

		// Summons may draw any race but the caster's and the unique.
		old_rows = alloc_race_table;
		old_rows_n = alloc_race_size;
		old_allow = m_allow_special;
		for (int r = R_GHOST; r < R_RACE_COUNT; r++) {
			erace[r].rarity = 1;
			erace[r].max_num = 100;
			erace[r].flags8 |= RF8_DUNGEON;
			if (r != R_LORD) rows.push_back({ (s16b)r, erace[r].level, 100, 100, 100 });
		}
		alloc_race_table = rows.data();
		alloc_race_size = (s16b)rows.size();
		allow.assign(R_RACE_COUNT, 0);
		m_allow_special = allow.data();
		get_mon_num_hook = get_mon_num2_hook = nullptr;
		get_mon_num_prep();
		dun_level = monster_level = 30;
	}

	void TearDown() override
	{
		alive = old_alive;
		stupid_monsters = smart_learn = smart_cheat = FALSE;
		english_monster = FALSE;
		alloc_race_table = old_rows;
		alloc_race_size = old_rows_n;
		m_allow_special = old_allow;
		get_mon_num_hook = get_mon_num2_hook = nullptr;
		EffectsWorld::TearDown();
	}

	// An orc of the level with these spells, cast every turn, at (y, x).
	int caster(u32b f4, u32b f5, u32b f6, int level = 30, int hp = 300, int y = 10, int x = 15)
	{
		monster_race *r = &erace[R_ORC];
		r->flags4 = f4;
		r->flags5 = f5;
		r->flags6 = f6;
		r->freq_inate = r->freq_spell = 100;
		r->level = (byte)level;
		int m = place(R_ORC, y, x, hp);
		m_list[m].target = 0;
		m_list[m].level = (byte)level;
		m_list[m].cdis = (byte)distance(py, px, y, x);
		return m;
	}

	// Whether any message since the last fresh() holds the text.
	bool said(const std::string &text)
	{
		for (const std::string &m : messages_since())
			if (m.find(text) != std::string::npos) return true;
		return false;
	}
};
