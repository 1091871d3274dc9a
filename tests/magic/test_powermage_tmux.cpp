// The power mage as a person plays it: the built game runs in tmux from a
// scratch copy of the build tree; a new power mage opens its spell menu,
// finds the bolt it was born with, and casts it, paying its mana.
#include <gtest/gtest.h>

#include <cstdio>

#include "support/tmux_session.h"

namespace {

class PowerMageTmux : public TmuxGame {
  protected:
	PowerMageTmux() : TmuxGame("powermage") {}
};

TEST_F(PowerMageTmux, ANewPowerMageCastsTheBoltItWasBornWith)
{
	new_character_of("Pmage", "b", UTF8("力の魔術師"), 0);
	std::string s = wait_for("MP ");
	int before = shown_mana(s);
	ASSERT_GT(before, 0) << s;

	keys("m");
	s = wait_for(UTF8("パワーのグループを選んで下さい"));
	ASSERT_NE(s.find(UTF8("(a-a) パワーのグループを選んで下さい")), std::string::npos) << s;
	keys("a");
	s = wait_for(UTF8("パワーを選んで下さい"));
	if (s.find(UTF8("a) ボルト - ")) == std::string::npos) {
		keys("'*'");
		s = wait_for(UTF8("a) ボルト - "));
	}
	EXPECT_NE(s.find(UTF8("a) ボルト - ")), std::string::npos) << s;
	EXPECT_NE(s.find(UTF8("(未使用呪文)")), std::string::npos) << s;

	// A cast that fails still costs its mana and asks for no direction.
	keys("a");
	settle();
	s = screen();
	if (s.find(UTF8("方向")) != std::string::npos) keys("6");
	settle();
	s = screen();
	int after = shown_mana(s);
	EXPECT_GE(after, 0) << s;
	EXPECT_LT(after, before) << s;
}

} // namespace
