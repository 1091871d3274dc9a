// The power menu as a person uses it: the built game runs in tmux from a
// scratch copy of the build tree; a new necromancer opens the power menu,
// picks its necromancy, then the darkness it calls from the class power menu, and
// fires it, paying its two points of mana.
#include <gtest/gtest.h>

#include <cstdio>
#include <unistd.h>

#include "support/tmux_session.h"

namespace {

class PowerTmux : public TmuxGame {
  protected:
	PowerTmux() : TmuxGame("power") {}
};

TEST_F(PowerTmux, ANewNecromancerCallsDarknessFromThePowerMenu)
{
	new_character_of("Necro", "b", UTF8("死霊術師"), 0);
	std::string s = wait_for("MP ");
	int before = shown_mana(s);
	ASSERT_GE(before, 0) << s;

	// The power menu, its list on request.
	keys("U");
	s = wait_for(UTF8("特殊能力を選んでください (a-c)"));
	ASSERT_NE(s.find(UTF8("特殊能力を選んでください (a-c)")), std::string::npos) << s;
	if (s.find(UTF8("a) 死霊魔術")) == std::string::npos) {
		keys("'*'");
		s = wait_for(UTF8("a) 死霊魔術"));
	}
	// Each row: the letter, the name, the level, the mana and the chance
	// of failure; the necromancy is free and never fails.
	EXPECT_NE(s.find(UTF8("a) 死霊魔術")), std::string::npos) << s;
	EXPECT_NE(s.find(UTF8("b) ペット催眠")), std::string::npos) << s;
	EXPECT_NE(s.find(UTF8("Lv    MP  失敗")), std::string::npos) << s;
	EXPECT_NE(s.find("0     0    0%"), std::string::npos) << s;

	// The necromancy's own menu.
	keys("a");
	s = wait_for(UTF8("(能力 a-a, '*'で一覧, ESC, A-A=情報) どの能力を使いますか？"));
	ASSERT_NE(s.find(UTF8("どの能力を使いますか？")), std::string::npos) << s;
	if (s.find(UTF8("闇召喚")) == std::string::npos) {
		keys("'*'");
		s = wait_for(UTF8("闇召喚"));
	}
	EXPECT_NE(s.find(UTF8("a) 闇召喚")), std::string::npos) << s;
	EXPECT_NE(s.find(UTF8("損傷:2d4")), std::string::npos) << s;

	keys("a");
	// Too little mana is asked about first.
	if (screen().find(UTF8("それでも挑戦しますか")) != std::string::npos) keys("y");
	// The roll may fail (the mana is paid all the same); else the power
	// asks its direction.
	for (int i = 0; i < 100; i++) {
		s = screen();
		if (s.find(UTF8("方向")) != std::string::npos || s.find(UTF8("集中に失敗した")) != std::string::npos) break;
		usleep(100 * 1000);
	}
	if (s.find(UTF8("集中に失敗した")) == std::string::npos) {
		ASSERT_NE(s.find(UTF8("方向")), std::string::npos) << s;
		keys("6");
	}
	settle();
	s = screen();
	EXPECT_EQ(shown_mana(s), before >= 2 ? before - 2 : 0) << s;
}

} // namespace
