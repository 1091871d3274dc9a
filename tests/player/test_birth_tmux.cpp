// Character creation as a person sees it: the built game runs in tmux from
// a scratch copy of the build tree, keys are sent and the screen read back.
#include <gtest/gtest.h>

#include "support/tmux_session.h"

namespace {

class BirthTmux : public TmuxGame {
  protected:
	BirthTmux() : TmuxGame("birth") {}

	void start() { start_game(80, 24, 30); }
};

TEST_F(BirthTmux, AMageIsMadeFromTheStartScreen)
{
	start();
	answer(UTF8("[何かキーを押してください]"), "x");

	std::string s = wait_for(UTF8("ようこそ、ケストルーンへ。ゲームで遊ぶにはキャラクターが必要です。"));
	EXPECT_NE(s.find(UTF8("新規キャラクター")), std::string::npos) << s;
	EXPECT_NE(s.find(UTF8("ロード")), std::string::npos) << s;
	EXPECT_NE(s.find(UTF8("ESCでゲームを終了します。")), std::string::npos) << s;
	answer(UTF8("新しいキャラクターを作成する"), "Enter");
	answer(UTF8("セーブファイル名を入力してください"), "Tmux Enter");

	// A new character is not greeted with the path of a savefile it has
	// not made yet: the first question of creation comes at once.
	s = wait_for(UTF8("性別を選んで下さい"));
	EXPECT_EQ(s.find(UTF8("セーブファイルがありません")), std::string::npos) << s;
	answer(UTF8("性別を選んで下さい"), "b");
	answer(UTF8("種族を選んで下さい"), "a");
	answer(UTF8("亜種族を選んで下さい"), "a");
	answer(UTF8("職業の種類を選んで下さい"), "b");
	answer(UTF8("職業を選択してください"), "a");
	answer(UTF8("信仰する神を選ぶことができます"), "a");
	// Two realm menus, one after the other: the first answer is taken
	// (answer waits for that) before the second menu is waited for.
	answer(UTF8("領域を選んで下さい"), "a");
	answer(UTF8("領域を選んで下さい"), "a");
	answer(UTF8("オプションを変更しますか"), "n");
	s = wait_for(UTF8("追加クエストの数"));
	EXPECT_NE(s.find(UTF8("魔法  :")), std::string::npos) << s;
	keys("0 Enter");

	// The auto-roller's minimums, all left empty.
	answer(UTF8("最小値を入力して下さい"), "Enter");
	for (int i = 0; i < 5; i++) keys("Enter");
	answer(UTF8("'r'で次の数値"), "r");
	answer(UTF8("'p'で前の数値"), "Escape");
	answer(UTF8("編集モード"), "Enter");
	answer(UTF8("上に名前を入力してください"), "Tmuxer Enter");
	s = wait_for(UTF8("ESC でゲーム開始"));
	EXPECT_NE(s.find("Tmuxer"), std::string::npos) << s;
	keys("Escape");

	// Creation is over: its last prompt has gone.
	for (int i = 0; i < 600 && screen().find(UTF8("ESC でゲーム開始")) != std::string::npos; i++) usleep(100 * 1000);
	EXPECT_EQ(screen().find(UTF8("ESC でゲーム開始")), std::string::npos) << screen();
}

} // namespace
