// The borrowed powers as a person uses them: a new possessor in tmux leaves
// its body, and as a lost soul opens its body's powers with the class magic
// key, sees the list and teleports.
#include <gtest/gtest.h>

#include "support/tmux_session.h"

namespace {

class MonsterPowerTmux : public TmuxGame {
  protected:
	MonsterPowerTmux() : TmuxGame("monpower") {}

	// A possessor from the start screen: the first choice everywhere else.
	void new_possessor(const std::string &name)
	{
		start_game(80, 24, 30);
		answer(UTF8("[何かキーを押してください]"), "x");
		answer(UTF8("新しいキャラクターを作成する"), "Enter");
		answer(UTF8("セーブファイル名を入力してください"), "BSpace BSpace BSpace BSpace BSpace BSpace " + name + " Enter");
		answer(UTF8("性別を選んで下さい"), "b");
		answer(UTF8("種族を選んで下さい"), "a");
		answer(UTF8("亜種族を選んで下さい"), "a");
		// The fifth kind of classes, and its second.
		answer(UTF8("職業の種類を選んで下さい"), "e");
		answer(UTF8("憑依師"), "b");
		answer(UTF8("信仰する神を選ぶことができます"), "a");
		answer(UTF8("オプションを変更しますか"), "n");
		answer(UTF8("追加クエストの数"), "BSpace BSpace 0 Enter");
		answer(UTF8("最小値を入力して下さい"), "Enter");
		for (int i = 0; i < 5 && !lost; i++) keys("Enter");
		answer(UTF8("ESCでこの数値に決定"), "Escape");
		answer(UTF8("編集モード"), "Enter");
		answer(UTF8("上に名前を入力してください"), name + " Enter");
		answer(UTF8("ESC でゲーム開始"), "Escape");
		if (!lost) {
			ASSERT_TRUE(until(UTF8("HP"), "Escape", 50)) << screen();
		}
		settle();
	}
};

TEST_F(MonsterPowerTmux, ALostSoulTeleportsWithItsBodysPower)
{
	new_possessor("Soul");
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
