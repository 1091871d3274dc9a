// The real data's level with an empty pack for the debug commands: a
// debug key is run as the command would run it, with its count and the
// keys its questions read.
#pragma once

#include "game/level_pack_fixture.h"

#include <string>

#include "core/util.h"
#include "core/z-term.h"
#include "platform/headless/main-hdl.h"
#include "debug/wizard2.h"
#include "monster/monster2.h"

// A hostile, awake monster of the race at the grid: its index.
inline int put_monster(int y, int x, int r_idx)
{
	return place_monster_one(y, x, r_idx, 0, FALSE, MSTATUS_ENEMY);
}

class DebugTest : public LevelPackTest {
  protected:
	// Runs debug key `key` with the count n; `keys` answer what it asks.
	static void debug_key(char key, int n = 0, const std::string &keys = "")
	{
		feed((std::string(1, key) + keys).c_str());
		command_arg = (s16b)n;
		do_cmd_debug();
		command_arg = 0;
	}

	// Keys fed and not read are dropped.
	static void drop_keys()
	{
		bool old = hdl_flush_drops;
		hdl_flush_drops = TRUE;
		Term_flush();
		hdl_flush_drops = old;
	}

	// An object of the kind as the pack's first item.
	static object_type *put_pack(int k_idx)
	{
		object_prep(&inventory[0], k_idx);
		inven_cnt = 1;
		return &inventory[0];
	}

	static std::string last_message()
	{
		auto m = messages();
		return m.empty() ? "" : m.back();
	}
};
