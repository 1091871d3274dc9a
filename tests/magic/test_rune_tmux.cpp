// The runecarver's and the alchemist's menus as a person meets them: the
// built game runs in tmux from a scratch copy of the build tree; a new
// runecarver opens its rune menu with the magic key and finds no rune to
// cast with, and a new alchemist is told to put on its gloves first.
#include <gtest/gtest.h>

#include "support/tmux_session.h"

namespace {

class RuneTmux : public TmuxGame {
  protected:
	RuneTmux() : TmuxGame("rune") {}
};

TEST_F(RuneTmux, TheMagicKeyOpensTheRuneMenu)
{
	new_character_of("Rune", "b", UTF8("紋章術師"), 0);
	ASSERT_FALSE(lost);
	keys("m");
	std::string s = wait_for(UTF8("[C]作成"));
	ASSERT_NE(s.find(UTF8("ルーン呪文:[C]作成, [D]削除, [A]詠唱, [I]直接詠唱、[R]ルーン石を使用")), std::string::npos) << s;
	// A key of no command asks again; casting directly asks for a rune of
	// the pack (the kit's element rune), and Escape gives up.
	keys("z");
	EXPECT_NE(screen().find(UTF8("[C]作成")), std::string::npos);
	keys("I");
	s = wait_for(UTF8("どのルーンを使いますか"));
	EXPECT_NE(s.find(UTF8("どのルーンを使いますか")), std::string::npos) << s;
	keys("Escape");
	settle();
	keys("m");
	keys("A");
	s = wait_for(UTF8("唱えられるルーン呪文がない。"));
	EXPECT_NE(s.find(UTF8("唱えられるルーン呪文がない。")), std::string::npos) << s;
}

TEST_F(RuneTmux, TheAlchemistIsToldToPutOnItsGloves)
{
	new_character_of("Alch", "b", UTF8("錬金術師"), 0);
	ASSERT_FALSE(lost);
	keys("m");
	std::string s = wait_for(UTF8("手袋"));
	EXPECT_NE(s.find(UTF8("錬金術を行うには手袋を身につけていなければなりません。")), std::string::npos) << s;
}

} // namespace
