/*
 * Prepares the game's global state so that tests can play real turns on the shipped tables. Each
 * WorldTest loads or rechecks the tables, opens the headless terminal through TermTest, then
 * clears input, messages and world in that order. LevelTest adds a small open level on top. The
 * tables outlive a single test, while the character, turn count and random state are set afresh
 * for each one.
 */
#include "support/world_fixture.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/defines.h"
#include "core/hooks.h"
#include "core/util.h"
#include "core/z-rand.h"
#include "core/z-util.h"
#include "data/init2.h"
#include "data/limits.h"
#include "data/paths.h"
#include "game/dungeon.h"
#include "core/option.h"
#include "map/cave.h"
#include "map/generate.h"
#include "monster/melee2.h"
#include "monster/monster2.h"
#include "object/make.h"
#include "object/object2.h"
#include "persist/loadsave.h"
#include "platform/headless/main-hdl.h"
#include "player/panel.h"
#include "player/player.h"
#include "player/target.h"
#include "player/xtra1.h"
#include "support/tables.h"

std::string world_tables(void)
{
	static bool tried = false;
	static std::string failure;
	// Loaded once, and again whenever another suite left other tables.
	static std::vector<uintptr_t> loaded;
	// A failure sticks: later calls return the same reason without trying again. After a success,
	// the fingerprint decides whether the tables in memory are still the ones loaded here.
	if (tried && (!failure.empty() || table_fingerprint() == loaded)) return failure;
	static char scratch[] = "/tmp/durnvel-world-XXXXXX";
	// mkdtemp overwrites the X's in place, so it may run only on the first call; a reload uses the
	// same directory.
	if (!tried && !mkdtemp(scratch)) {
		tried = true;
		return failure = "no scratch directory";
	}
	bool first = !tried;
	tried = true;
	init_hdl(80, 24);
	auto_more = TRUE;
	init_file_paths("lib/");
	// The caches go to the scratch directory, not the shared tree; it is
	// dropped when the program ends.
	cptr kept_data = DURNVEL_DIR_DATA;
	DURNVEL_DIR_DATA = scratch;
	cptr what = nullptr;
	if (levelgen_init(&what)) failure = std::string(what ? what : "a table") + " did not load";
	errr code = 0;
	info_result r = init_info_quiet(&p_info_table, &code);
	// Appending keeps an earlier reason, so one run reports every table that failed.
	if (r != INFO_FROM_CACHE && r != INFO_REBUILT && r != INFO_PARSED_ONLY) failure += " p_info.txt did not load";
	// The stores' owners and actions too, which the store tests read.
	for (const info_table *t : { &ow_info_table, &ba_info_table }) {
		r = init_info_quiet(t, &code);
		if (r != INFO_FROM_CACHE && r != INFO_REBUILT && r != INFO_PARSED_ONLY) failure += std::string(" ") + t->txt + " did not load";
	}
	DURNVEL_DIR_DATA = kept_data;
	nuke_hdl();
	loaded = table_fingerprint();
	if (first) {
		std::atexit([] {
			std::string cmd = std::string("rm -rf '") + scratch + "'";
			(void)!system(cmd.c_str());
		});
	}
	return failure;
}

void reset_world(void)
{
	world_wipe();
	// No handler of another test or of a script answers an event.
	wipe_hooks();
	// Messages do not wait for a key: fed keys are commands.
	auto_more = TRUE;

	// These point into the loaded tables, so world_tables must have succeeded first.
	rp_ptr = &race_info[0];
	rmp_ptr = &race_mod_info[0];
	cp_ptr = &class_info[0];
	p_ptr->lev = p_ptr->max_plv = 1;
	p_ptr->mhp = p_ptr->chp = 100;
	p_ptr->pspeed = 110;
	p_ptr->skill_stl = 2;
	p_ptr->food = 5000;

	alive = TRUE;
	character_generated = TRUE;
	turn = 1;
	hack_mind = TRUE;
	dungeon_type = DUNGEON_GLOAMDEEP;
	dun_level = 1;
	Rand_quick = FALSE;
	// The fixed seed gives every test the same random sequence, whatever ran before it.
	Rand_state_init(1);
}

int place_test_object(int y, int x, int k_idx)
{
	object_type obj;
	object_prep(&obj, k_idx);
	return floor_carry(y, x, &obj);
}

int find_race(unsigned f1, unsigned f2, unsigned f7, unsigned not_f1)
{
	for (int r = 1; r < max_r_idx; r++) {
		const monster_race *r_ptr = &r_info[r];
		if (!r_ptr->name || !r_ptr->speed) continue;
		// All bits of a mask must be present: asking for 0x3 rejects a race with only 0x1, and a
		// mask of 0 accepts any race.
		if ((r_ptr->flags1 & f1) != f1 || (r_ptr->flags2 & f2) != f2 || (r_ptr->flags7 & f7) != f7) continue;
		if (r_ptr->flags1 & not_f1) continue;
		return r;
	}
	return 0;
}

void WorldTest::SetUpTestSuite()
{
	world_tables();
}

void WorldTest::SetUp()
{
	// Loading opens and closes a headless front end of its own, so it comes before
	// TermTest::SetUp.
	std::string why = world_tables();
	ASSERT_TRUE(why.empty()) << why;
	TermTest::SetUp();
	reset_input();
	reset_messages();
	reset_world();
}

void LevelTest::SetUp()
{
	WorldTest::SetUp();
	open_level_make(22, 66, 10, 30);
	wipe_hooks();
}

void LevelTest::TearDown()
{
	wipe_hooks();
	WorldTest::TearDown();
}
