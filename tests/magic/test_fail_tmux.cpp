// Failures a player must be able to tell from effects, played in the built
// game in tmux: a new mage casts its first spell until a cast fails, and the
// message line says so; a new character uses a power with too little mana,
// and the message line names the hit points it paid.
#include <gtest/gtest.h>

#include "support/tmux_session.h"

namespace {

class FailTmux : public TmuxGame {
  protected:
	FailTmux() : TmuxGame("fail") {}
};

TEST_F(FailTmux, ACastThatFailsSaysSo)
{
	new_character("Caster", true);
	ASSERT_FALSE(lost);
	// The first spell of the first book learnt.
	keys("G");
	ASSERT_TRUE(until(UTF8("どの本から学びますか"), "Escape", 5)) << screen();
	keys("a");
	answer(UTF8("どの呪文を学びますか"), "a");
	settle();
	ASSERT_NE(tmux("capture-pane -p -S -5 -t g").find(UTF8("呪文を学んだ")), std::string::npos) << screen();

	// The debug command's cure gives the mana back after every cast.
	keys("C-a");
	ASSERT_TRUE(until(UTF8("本当にデバグ・コマンドを使いますか"), "Enter", 10)) << screen();
	keys("y");
	answer(UTF8("Debug Command:"), "a");
	settle();

	// Cast at the empty street until a cast fails: its line comes first.
	bool failed = false;
	std::string s;
	for (int cast = 0; cast < 60 && !failed && !lost; cast++) {
		keys("m");
		answer(UTF8("どの呪文書を使いますか"), "a");
		answer(UTF8("どの呪文を唱えますか"), "a");
		s = screen();
		if (s.find(UTF8("方向")) != std::string::npos) keys("6");
		s = screen();
		failed = s.find(UTF8("術に失敗した！")) != std::string::npos;
		settle();
		keys("C-a");
		answer(UTF8("Debug Command:"), "a");
		settle();
	}
	ASSERT_TRUE(failed) << s;
	std::string top = s.substr(0, s.find('\n'));
	EXPECT_NE(top.find(UTF8("の雲が頭上に現れた。")), std::string::npos) << s;
}

// A sporeling unbeliever has no mana at all: its race's mould costs 6, paid
// from its hit points, and the message line says so.
TEST_F(FailTmux, APowerPaidInHitPointsSaysWhatItTook)
{
	new_character_of("Spore", "a", UTF8("不信者"), 0, "l");
	ASSERT_FALSE(lost);

	keys("U");
	std::string s = screen();
	if (s.find(UTF8("失敗")) == std::string::npos) keys("'*'");
	s = screen();
	size_t at = s.find(UTF8(") カビ発生"));
	ASSERT_NE(at, std::string::npos) << s;
	keys(std::string(1, s[at - 1]));
	// Too few hit points as well would ask first.
	if (screen().find(UTF8("本当に今の衰弱した状態で")) != std::string::npos) keys("y");
	s = screen();
	EXPECT_NE(s.find(UTF8("魔力が足りず、体力を")), std::string::npos) << s;
	EXPECT_NE(s.find(UTF8("ポイント削って集中した。")), std::string::npos) << s;
}

} // namespace
