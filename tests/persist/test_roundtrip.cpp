// A whole world saved and loaded back: everything the savefile keeps comes
// back exactly, with every table wiped in between.
#include "persist_fixture.h"

#include "platform/headless/main-hdl.h"

class RoundTrip : public PersistWorld {};

TEST_F(RoundTrip, EverythingComesBack)
{
	fill_world();
	u16b place = Rand_place;
	std::vector<u32b> state(Rand_state, Rand_state + RAND_DEG);
	ASSERT_TRUE(save_player());
	std::vector<region> before = image();

	wipe_world();
	ASSERT_FALSE(differences(before, image()).empty());
	strnfmt(player_base, sizeof(player_base), "Tester");
	process_player_name(TRUE);
	ASSERT_TRUE(load_player());
	EXPECT_TRUE(character_loaded);
	EXPECT_EQ(differences(before, image()), "");

	// Saved again from the same random state, the loaded world writes the
	// same bytes but for the save counter and time.
	std::string first = slurp(savefile);
	Rand_place = place;
	std::copy(state.begin(), state.end(), Rand_state);
	ASSERT_TRUE(save_player());
	std::string second = slurp(savefile);
	ASSERT_EQ(first.size(), second.size());
	EXPECT_TRUE(first.substr(17) == second.substr(17));
	EXPECT_EQ(first.substr(0, 9), second.substr(0, 9));
}

TEST_F(RoundTrip, TheStartScreenContinuesTheLastCharacter)
{
	// The way a game begins: the list of known characters, the first one
	// chosen, its savefile loaded.
	fill_world();
	ASSERT_TRUE(save_player());
	std::vector<region> before = image();
	wipe_world();
	strnfmt(player_base, sizeof(player_base), "Other");
	savefile[0] = '\0';
	hdl_feed_pause(1);
	feed("\r");
	EXPECT_FALSE(begin_screen());
	EXPECT_STREQ(player_base, "Tester");
	ASSERT_TRUE(load_player());
	EXPECT_TRUE(character_loaded);
	EXPECT_EQ(differences(before, image()), "");
}
