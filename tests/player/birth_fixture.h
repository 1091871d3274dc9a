// A whole start-up over a scratch copy of the project's library, for
// driving character creation and the start screen with keys.
#pragma once

#include "../support/term_fixture.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/z-rand.h"
#include "data/init2.h"
#include "data/limits.h"
#include "data/paths.h"
#include "data/startup.h"
#include "core/option.h"
#include "object/object2.h"
#include "player/birth.h"
#include "persist/loadsave.h"
#include "player/player.h"

#include <cstring>

class BirthWorld : public TermTest {
  protected:
	std::string tmp, root;

	void SetUp() override
	{
		TermTest::SetUp();
		char tmpl[] = "/tmp/durnvel-birth-XXXXXX";
		ASSERT_NE(mkdtemp(tmpl), nullptr);
		tmp = tmpl;
		root = tmp + "/lib/";
		ASSERT_EQ(sh("cp -a lib '" + tmp + "/lib'"), 0);
		sh("rm -f '" + root + "data/jp/'*.raw");
		init_stuff_root(root.c_str());
		// The save directory lies in this process's scratch data directory:
		// each test starts from an empty one, whatever ran before it.
		cptr home = std::getenv("XDG_DATA_HOME");
		if (home && *home && DURNVEL_DIR_SAVE && std::string(DURNVEL_DIR_SAVE).rfind(home, 0) == 0)
			sh(std::string("rm -rf '") + DURNVEL_DIR_SAVE + "'/*");
		init_durnvel();
		world_wipe();
		reset_input();
		reset_messages();
		Rand_state_init(12345);
		Rand_quick = FALSE;
		player_name[0] = '\0';
		strcpy(player_base, "PLAYER");
		savefile[0] = '\0';
		autoroll_max_rounds = 1000000;
		Term_clear();
	}

	void TearDown() override
	{
		sh("rm -rf '" + tmp + "'");
		TermTest::TearDown();
	}

	static int sh(const std::string &cmd) { return std::system(cmd.c_str()); }

	// Every line of the screen, joined by newlines (for failure messages).
	static std::string screen()
	{
		std::string s;
		for (int y = 0; y < 24; y++) s += row(y) + "\n";
		return s;
	}

	// The class index of an English class name, or -1.
	static int class_named(const std::string &en)
	{
		for (int i = 0; i < max_c_idx; i++)
			if (class_info[i].title && en == c_name + class_info[i].title) return i;
		return -1;
	}

	// One starting object of a class as the project's p_info.txt gives it.
	struct kit_line {
		int tval, sval, dd, ds;
	};

	// The C:O: lines of the class named en, read from the data file itself.
	static std::vector<kit_line> kit_of(const std::string &en)
	{
		std::ifstream in("lib/edit/jp/p_info.txt");
		std::vector<kit_line> out;
		bool in_class = false;
		for (std::string l; std::getline(in, l);) {
			if (l.rfind("C:N:", 0) == 0) in_class = l.substr(l.rfind(':') + 1) == en;
			else if (in_class && l.rfind("C:O:", 0) == 0) {
				kit_line k{};
				if (sscanf(l.c_str(), "C:O:%d:%d:%dd%d", &k.tval, &k.sval, &k.dd, &k.ds) == 4) out.push_back(k);
			}
		}
		return out;
	}

	// How many of the kind the pack holds.
	static int carried(int tval, int sval)
	{
		int n = 0;
		for (int i = 0; i < INVEN_TOTAL; i++)
			if (inventory[i].k_idx && inventory[i].tval == tval && inventory[i].sval == sval) n += inventory[i].number;
		return n;
	}

	// The history lines as one text.
	static std::string history_text()
	{
		std::string s;
		for (auto &line : history) s += line;
		return s;
	}
};

// The same world with the messages going by without a key, as in a run of
// many turns.
class BirthWorldMore : public BirthWorld {
  protected:
	bool kept_more = FALSE;
	void SetUp() override
	{
		BirthWorld::SetUp();
		kept_more = auto_more;
		auto_more = TRUE;
	}
	void TearDown() override
	{
		auto_more = kept_more;
		BirthWorld::TearDown();
	}
};
