// The shipped tables loaded once per suite through the level tool's loader,
// with the caches in a scratch directory, for tests that make whole levels.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/hooks.h"
#include "data/paths.h"
#include "core/option.h"
#include "map/generate.h"
#include "persist/loadsave.h"
#include "platform/headless/main-hdl.h"

class LevelgenSuite : public ::testing::Test {
  protected:
	static inline std::string scratch;
	static inline std::string failure;
	static inline cptr kept_data;

	static void SetUpTestSuite()
	{
		char tmpl[] = "/tmp/durnvel-levels-XXXXXX";
		ASSERT_NE(mkdtemp(tmpl), nullptr);
		scratch = tmpl;
		failure.clear();
		init_hdl(80, 24);
		auto_more = TRUE;
		init_file_paths("lib/");
		// The caches go to a scratch directory, not the shared tree.
		kept_data = DURNVEL_DIR_DATA;
		DURNVEL_DIR_DATA = scratch.c_str();
		cptr what = nullptr;
		if (levelgen_init(&what)) failure = std::string(what ? what : "a table") + " did not load";
	}

	static void TearDownTestSuite()
	{
		nuke_hdl();
		DURNVEL_DIR_DATA = kept_data;
		std::string cmd = "rm -rf '" + scratch + "'";
		(void)!system(cmd.c_str());
	}

	// Each level is made in a world no other test has touched, with the
	// switches the generator's start-up sets (as the level tool has them).
	void SetUp() override
	{
		ASSERT_TRUE(failure.empty()) << failure;
		world_wipe();
		// No script of another suite's start-up takes part in the levels.
		wipe_hooks();
		auto_more = TRUE;
		auto_scum = FALSE;
	}

	// A level of the kind: at a dungeon's depth, or at an overland place
	// (the area of town 1 for a town).
	static levelgen_request request(int kind, int dungeon, int depth, u32b seed, int wy = 0, int wx = 0)
	{
		levelgen_request r{};
		r.kind = kind;
		r.dungeon = dungeon;
		r.depth = depth;
		r.wy = wy;
		r.wx = wx;
		r.town = 1;
		r.seed = seed;
		return r;
	}
};
