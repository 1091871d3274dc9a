// The script host over the shipped tables and a small open level: what a
// script sees in a running game.
#pragma once

#include <string>

#include "core/z-virt.h"
#include "data/limits.h"
#include "magic/tables.h"
#include "script/script.h"
#include "script_fixture.h"
#include "support/world_fixture.h"
#include "town/quest.h"

class ScriptWorld : public LevelTest {
  protected:
	s16b kept_quests = 0;
	s16b kept_powers = 0;

	void SetUp() override
	{
		LevelTest::SetUp();
		kept_quests = max_q_idx;
		kept_powers = power_max;
		init_lua();
		script_keep_reports();
	}

	void TearDown() override
	{
		wipe_hooks();
		// Powers and quests that scripts added go again, with their texts.
		for (int i = kept_powers; i < power_max; i++) {
			power_type *p = &powers_type[i];
			for (cptr s : { p->name, p->desc_text, p->gain_text, p->lose_text }) string_free(s);
		}
		reinit_powers_type(kept_powers);
		reinit_quests(kept_quests);
		LevelTest::TearDown();
	}

	// Runs code that must not fail; gives the global `result` as text.
	std::string run(const std::string &code)
	{
		exec_lua("reports = {}");
		std::string r = script_run(code);
		EXPECT_TRUE(script_reports().empty()) << code << "\n" << (script_reports().empty() ? "" : script_reports()[0]);
		return r;
	}

	// Runs code that must fail; gives the first line of its error.
	std::string fails(const std::string &code)
	{
		exec_lua("reports = {}");
		exec_lua(code.c_str());
		return script_error_line();
	}
};
