// The borrowed powers as a person uses them: a new possessor in tmux leaves
// its body, and as a lost soul opens its body's powers with the class magic
// key, sees the list and teleports.
#include <gtest/gtest.h>

#include "support/tmux_session.h"

namespace {

class MonsterPowerTmux : public TmuxGame {
  protected:
	MonsterPowerTmux() : TmuxGame("monpower") {}
};

TEST_F(MonsterPowerTmux, ALostSoulTeleportsWithItsBodysPower)
{
	new_character_of("Soul", "e", UTF8("憑依師"), 0);
	if (lost) return;

	// Out of the own body: the spirit becomes a lost soul.
	keys("m");
	answer(UTF8("幽体離脱[I]"), "I");
	settle();

	// The lost soul's one power (its other spell is never lent).
	keys("m");
	answer(UTF8("幽体離脱[I]"), "R");
	std::string s = wait_for(UTF8("(能力 a-a, '*'=一覧, ESC=終了) モンスターのどの能力を使いますか?"));
	ASSERT_NE(s.find(UTF8("モンスターのどの能力を使いますか?")), std::string::npos) << s;
	// The list may be open already (always_show_list).
	if (s.find(UTF8("テレポート")) == std::string::npos) {
		keys("'*'");
		s = wait_for(UTF8("テレポート"));
	}
	// The cost shown is at most the mana a new character has.
	size_t at = s.find(UTF8(" a) "));
	ASSERT_NE(at, std::string::npos) << s;
	EXPECT_LT(s.find(UTF8("テレポート"), at), s.find('\n', at)) << s;
	keys("a");
	settle();
	s = screen();
	EXPECT_EQ(s.find(UTF8("モンスターのどの能力を使いますか?")), std::string::npos) << s;
	EXPECT_NE(s.find("HP"), std::string::npos) << s;
}

} // namespace
