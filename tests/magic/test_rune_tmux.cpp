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

	// A character of the magic class of the name, from the start screen:
	// the first choice everywhere else; it stands in the town.
	void new_magic_class(const std::string &name, const std::string &title)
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
		answer(UTF8("職業の種類を選んで下さい"), "b");
		if (lost) return;
		// The class's letter stands just before its title: "x) title".
		std::string s = wait_for(title);
		size_t at = s.find(title);
		ASSERT_NE(at, std::string::npos) << s;
		ASSERT_GE(at, 2u);
		ASSERT_EQ(s[at - 1], ')') << s;
		idle();
		keys(std::string(1, s[at - 2]));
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

TEST_F(RuneTmux, TheMagicKeyOpensTheRuneMenu)
{
	new_magic_class("Rune", UTF8("紋章術師"));
	ASSERT_FALSE(lost);
	keys("m");
	std::string s = wait_for(UTF8("[C]作成"));
	ASSERT_NE(s.find(UTF8("ルーン呪文:[C]作成, [D]削除, [A]詠唱, [I]直接詠唱、[R]ルーン石を使用")), std::string::npos) << s;
	// A key of no command asks again; casting directly wants a rune.
	keys("z");
	EXPECT_NE(screen().find(UTF8("[C]作成")), std::string::npos);
	keys("I");
	s = wait_for(UTF8("使えるルーンがない。"));
	EXPECT_NE(s.find(UTF8("使えるルーンがない。")), std::string::npos) << s;
	settle();
	keys("m");
	keys("A");
	s = wait_for(UTF8("唱えられるルーン呪文がない。"));
	EXPECT_NE(s.find(UTF8("唱えられるルーン呪文がない。")), std::string::npos) << s;
}

TEST_F(RuneTmux, TheAlchemistIsToldToPutOnItsGloves)
{
	new_magic_class("Alch", UTF8("錬金術師"));
	ASSERT_FALSE(lost);
	keys("m");
	std::string s = wait_for(UTF8("手袋"));
	EXPECT_NE(s.find(UTF8("錬金術を行うには手袋を身につけていなければなりません。")), std::string::npos) << s;
}

} // namespace
