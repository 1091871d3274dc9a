// Before every test of the program, whatever its fixture, the world is
// wiped: no test sees what another left, in any order.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "core/z-form.h"
#include "core/z-rand.h"
#include "data/paths.h"
#include "persist/loadsave.h"
#include "player/player.h"
#include "support/term_fixture.h"

namespace {

class WorldWipeEachTest : public ::testing::EmptyTestEventListener {
	void OnTestStart(const ::testing::TestInfo &) override
	{
		world_wipe();
		// Who plays is the start-up's, not the world's: as the program
		// starts with no name given.
		player_name[0] = '\0';
		strnfmt(player_base, sizeof(player_base), "PLAYER");
		savefile[0] = '\0';
		// A diary written by a test that never set the paths goes to the
		// process's scratch data home, not the working directory.
		static std::string note_dir;
		if (!DURNVEL_DIR_NOTE && std::getenv("XDG_DATA_HOME")) {
			note_dir = std::getenv("XDG_DATA_HOME");
			DURNVEL_DIR_NOTE = note_dir.c_str();
		}
		// The random generator as the program starts: a seeding stirs from
		// where the generator stands.
		std::memset(Rand_state, 0, sizeof(Rand_state));
		Rand_place = 0;
		Rand_value = 0;
		Rand_quick = TRUE;
		// Keys as the program starts: no macros or keymaps of another
		// test's preference files.
		TermTest::reset_input();
		TermTest::clear_keymaps();
	}
};

const bool installed = [] {
	::testing::UnitTest::GetInstance()->listeners().Append(new WorldWipeEachTest);
	return true;
}();

} // namespace
