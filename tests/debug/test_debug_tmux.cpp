// The debug commands played in the built game: the command asks once, then
// an object is made from the menus, looked at in the editor and the hit
// points are rolled again.
#include <gtest/gtest.h>

#include "support/tmux_session.h"

namespace {

class DebugTmux : public TmuxGame {
  protected:
	DebugTmux() : TmuxGame("debug") {}
};

TEST_F(DebugTmux, TheDebugCommandMakesAndEditsAnObject)
{
	ASSERT_NO_FATAL_FAILURE(new_character("Tinker", false));
	keys("C-a");
	// The warning comes first, a message at a time.
	ASSERT_TRUE(until(UTF8("本当にデバグ・コマンドを使いますか"), "Enter", 10)) << screen();
	keys("y");
	answer(UTF8("Debug Command:"), "c");
	answer(UTF8("どの種類のアイテム?"), "a");
	answer(UTF8("どの剣?"), "a");
	std::string s = wait_for(UTF8("配置しました。"));
	EXPECT_NE(s.find(UTF8("配置しました。")), std::string::npos) << s;

	// Marked once: the next debug command does not ask again.
	settle();
	keys("C-a");
	answer(UTF8("Debug Command:"), "o");
	answer(UTF8("どのアイテムを変更しますか"), "a");
	s = wait_for("FLAGS1");
	EXPECT_NE(s.find("+------------FLAGS3------------+"), std::string::npos) << s;
	EXPECT_NE(s.find("[a]ccept"), std::string::npos) << s;
	keys("Escape");
	s = wait_for("Changes ignored.");
	EXPECT_NE(s.find("Changes ignored."), std::string::npos) << s;

	settle();
	keys("C-a");
	answer(UTF8("Debug Command:"), "h");
	s = wait_for(UTF8("現在の生命力ランクは"));
	EXPECT_NE(s.find(UTF8("現在の生命力ランクは")), std::string::npos) << s;
}

} // namespace
