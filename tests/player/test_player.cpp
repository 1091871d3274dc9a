#include <gtest/gtest.h>

#include "core/option.h"
#include "player/player.h"

// The in-game help option writes the player record's own flag.
TEST(PlayerRecord, HelpOptionIsTheRecordsFlag)
{
	option_row *r = option_find("ingame_help");
	ASSERT_NE(r, nullptr);
	EXPECT_EQ(r->var, &p_ptr->ingame_help);
}
