// Using powers on the small open level: a character of a named class or
// race, keys fed to the prompts, the messages a use printed, monsters and
// floor objects to use them on.
#pragma once

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "support/world_fixture.h"

#include "core/message.h"
#include "core/util.h"
#include "data/init2.h"
#include "data/limits.h"
#include "game/dungeon.h"
#include "magic/cmd5.h"
#include "magic/cmd7.h"
#include "magic/powers.h"
#include "magic/tables.h"
#include "map/cave.h"
#include "monster/monster2.h"
#include "object/object2.h"
#include "platform/headless/main-hdl.h"
#include "player/player.h"
#include "player/tables.h"
#include "player/target.h"
#include "player/xtra1.h"

class PowerTest : public LevelTest {
  public:
	void SetUp() override
	{
		LevelTest::SetUp();
		character();
	}

	// The level, the character and the messages made afresh, for a table
	// of cases in one test.
	static void fresh(void)
	{
		reset_messages();
		reset_world();
		open_level_make(22, 66, 10, 30);
		character();
	}

	// A character of level 30 with mana, hit points and tank points to
	// spare, nothing carried and no power held.
	static void character(void)
	{
		for (int i = 0; i < INVEN_TOTAL; i++) object_wipe(&inventory[i]);
		p_ptr->lev = p_ptr->max_plv = 30;
		p_ptr->msp = p_ptr->csp = 100;
		p_ptr->mhp = p_ptr->chp = 500;
		p_ptr->mtp = p_ptr->ctp = 100;
		// A stat this strong never misses a roll.
		for (int s = 0; s < 6; s++) {
			p_ptr->stat_cur[s] = p_ptr->stat_max[s] = 30000;
			p_ptr->stat_ind[s] = 18;
		}
		p_ptr->skill_sav = 0;
		for (int i = 0; i < power_max; i++) p_ptr->powers[i] = 0;
		command_dir = 0;
		command_arg = 0;
		energy_use = 0;
	}

	void TearDown() override
	{
		command_dir = 0;
		command_arg = 0;
		for (int i = 0; i < INVEN_TOTAL; i++) object_wipe(&inventory[i]);
		LevelTest::TearDown();
	}

	// Runs a command with the keys its prompts read, from no energy spent,
	// as the key dispatch starts one: nothing to repeat.
	template <class F>
	static void run(F cmd, cptr keys = "")
	{
		hdl_feed(keys);
		energy_use = 0;
		repeat__cnt = repeat__idx = 0;
		cmd();
	}

	// Uses a power as its row in the power menu would, after its roll.
	static void use(int power, cptr keys = "")
	{
		run([power] { power_activate(power); }, keys);
	}

	// Whether the message was printed (a repeat is counted as " <Nx>").
	static bool said(cptr text)
	{
		std::string t = text;
		for (auto &m : messages())
			if (m == t || m.rfind(t + " <", 0) == 0) return true;
		return false;
	}

	// Row y of the screen the game showed when it last waited for a key.
	static std::string waited_row(int y)
	{
		auto &w = hdl_waits();
		if (w.empty() || y >= (int)w.back().size()) return "";
		return rtrim_cells(w.back()[y]);
	}

	static std::string last_message()
	{
		auto m = messages();
		return m.empty() ? "" : m.back();
	}

	static player_class *class_named(cptr title)
	{
		for (int i = 0; i < max_c_idx; i++)
			if (!strcmp(c_name + class_info[i].title, title)) return &class_info[i];
		return nullptr;
	}

	static int race_index(cptr title)
	{
		for (int i = 0; i < max_rp_idx; i++)
			if (!strcmp(rp_name + race_info[i].title, title)) return i;
		return -1;
	}

	// An awake monster of a plain race on the grid, tough enough to live
	// through what it is shown: its slot.
	static int monster_at(int y, int x, int status = MSTATUS_ENEMY, int r = 0)
	{
		if (!r) r = plain_race();
		int m = r ? place_awake_monster(y, x, r, status) : 0;
		if (m) m_list[m].hp = m_list[m].maxhp = 30000;
		return m;
	}

	// Whether the monster of the slot was hurt (or killed).
	static bool hurt(int m) { return !m_list[m].r_idx || m_list[m].hp < m_list[m].maxhp; }

	// A shallow race that resists and shrugs off nothing much, and is
	// neither evil nor unliving.
	static int plain_race(void) { return race_with(0, RF1_UNIQUE | RF1_NEVER_MOVE, RF3_EVIL); }

	// A shallow race without the unwanted flags of words 1 and 3 (and
	// with the wanted one of word 3, when given).
	static int race_with(u32b want3, u32b not1, u32b not3)
	{
		const u32b shrugs = RF3_NO_SLEEP | RF3_NO_FEAR | RF3_NO_CONF | RF3_NO_STUN | RF3_IM_ACID | RF3_IM_ELEC |
		    RF3_IM_FIRE | RF3_IM_COLD | RF3_IM_POIS | RF3_RES_TELE | RF3_UNDEAD | RF3_DEMON | RF3_NONLIVING;
		for (int r = 1; r < max_r_idx; r++) {
			const monster_race *r_ptr = &r_info[r];
			if (!r_ptr->name || !r_ptr->speed || r_ptr->level > 10 || r_ptr->level < 1) continue;
			if (r_ptr->flags1 & (not1 | RF1_UNIQUE)) continue;
			if ((r_ptr->flags3 & want3) != want3 || (r_ptr->flags3 & (shrugs | not3) & ~want3)) continue;
			if (r_ptr->flags2 & (RF2_PASS_WALL | RF2_KILL_WALL)) continue;
			return r;
		}
		return 0;
	}

	// The first kind of the class and sub-kind, 0 when none.
	static int kind(int tval, int sval) { return lookup_kind(tval, sval); }
};
