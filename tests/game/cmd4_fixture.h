// The telling commands' screens on the headless front end: keys typed one
// at a time so each screen is caught while it waits, a scratch user
// directory for the files the screens write and read back, and the object
// fixture's small tables for the names they show.
#pragma once

#include "../object/object_fixture.h"
#include "support/term_fixture.h"

#include "core/message.h"
#include "core/util.h"
#include "core/z-file.h"
#include "data/paths.h"
#include "game/cmd4.h"
#include "core/option.h"
#include "platform/headless/main-hdl.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

struct Screens : public TermTest {
	object_world world;
	std::string dir;
	cptr old_user = nullptr, old_pref = nullptr;
	size_t base = 0;

	void SetUp() override
	{
		TermTest::SetUp();
		reset_input();
		reset_messages();
		world.setup();
		char tmpl[] = "/tmp/durnvel-cmd4-XXXXXX";
		ASSERT_NE(mkdtemp(tmpl), nullptr);
		dir = std::string(tmpl) + "/";
		old_user = DURNVEL_DIR_USER;
		old_pref = DURNVEL_DIR_PREF;
		DURNVEL_DIR_USER = dir.c_str();
		DURNVEL_DIR_PREF = dir.c_str();
		auto_more = TRUE;
		character_generated = TRUE; // messages go into the history
		base = hdl_waits().size();
	}

	void TearDown() override
	{
		DURNVEL_DIR_USER = old_user;
		DURNVEL_DIR_PREF = old_pref;
		(void)!std::system(("rm -rf '" + dir + "'").c_str());
		world.teardown();
		character_generated = FALSE;
		option_reset_defaults();
		clear_keymaps();
		TermTest::TearDown();
	}

	// Keys typed one at a time, so the screen is caught at each wait; the
	// pause is longer than a key sequence may take, so a trigger read
	// while keys are pending ends after one key.
	static void keys(cptr s)
	{
		for (; *s; s++) {
			hdl_feed_pause(1000);
			hdl_feed_key((byte)*s);
		}
	}

	// Row y of the screen at the n-th wait for a key since the test began.
	std::string at(size_t n, int y) const
	{
		const auto &w = hdl_waits();
		if (base + n >= w.size()) return "(no wait)";
		return rtrim_cells(w[base + n][y]);
	}
	size_t waits() const { return hdl_waits().size() - base; }

	// A file of the scratch directory, whole.
	std::string file(cptr name) const
	{
		std::ifstream in(dir + name, std::ios::binary);
		std::stringstream ss;
		ss << in.rdbuf();
		return ss.str();
	}
	void write(cptr name, const std::string &text) const
	{
		std::ofstream out(dir + name, std::ios::binary);
		out << text;
	}
};
