// The power mage as a person plays it: the built game runs in tmux from a
// scratch copy of the build tree; a new power mage opens its spell menu,
// finds the bolt it was born with, and casts it, paying its mana.
#include <gtest/gtest.h>

#include <cstdio>

#include "support/tmux_session.h"

namespace {

// The current mana on the status area, or -1.
int mana(const std::string &screen)
{
	size_t at = screen.find("\nMP ");
	int cur = -1, max = -1;
	if (at == std::string::npos || sscanf(screen.c_str() + at + 4, "%d/%d", &cur, &max) != 2) return -1;
	return cur;
}

class PowerMageTmux : public TmuxGame {
  protected:
	PowerMageTmux() : TmuxGame("powermage") {}

	// A power mage from the start screen: the first choice everywhere
	// else; it stands in the town.
	void new_power_mage(const std::string &name)
	{
		start_game(80, 24, 30);
		answer(UTF8("[何かキーを押してください]"), "x");
		answer(UTF8("新しいキャラクターを作成する"), "Enter");
		answer(UTF8("セーブファイル名を入力してください"), "BSpace BSpace BSpace BSpace BSpace BSpace " + name + " Enter");
		if (!lost) {
			ASSERT_TRUE(until(UTF8("性別を選んで下さい"), "Enter", 20)) << screen();
		}
		answer(UTF8("性別を選んで下さい"), "b");
		answer(UTF8("種族を選んで下さい"), "a");
		answer(UTF8("亜種族を選んで下さい"), "a");
		// The magic classes, and the third of them.
		answer(UTF8("職業の種類を選んで下さい"), "b");
		answer(UTF8("力の魔術師"), "c");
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

TEST_F(PowerMageTmux, ANewPowerMageCastsTheBoltItWasBornWith)
{
	new_power_mage("Pmage");
	std::string s = wait_for("MP ");
	int before = mana(s);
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
	int after = mana(s);
	EXPECT_GE(after, 0) << s;
	EXPECT_LT(after, before) << s;
}

} // namespace
