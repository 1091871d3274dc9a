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

// Each screen of creation says where it is and what its marks mean: the
// class list explains its parentheses, the realm menus describe the realm
// under the cursor and the second says it is the second, the minimums mark
// the stat asked and refuse a value above its maximum with a word, the
// history editor names its keys, and play begins on the map.
TEST_F(BirthTmux, EachScreenOfCreationSaysWhereItIsAndWhatItsMarksMean)
{
	start();
	answer(UTF8("[何かキーを押してください]"), "x");
	answer(UTF8("新しいキャラクターを作成する"), "Enter");
	answer(UTF8("セーブファイル名を入力してください"), "Troll Enter");
	answer(UTF8("性別を選んで下さい"), "b");
	// The cave troll: most of the casters do not suit it.
	answer(UTF8("種族を選んで下さい"), "g");
	std::string s = wait_for(UTF8("を選んで下さい"));
	if (s.find(UTF8("亜種族を選んで下さい")) != std::string::npos) keys("a");
	answer(UTF8("職業の種類を選んで下さい"), "b");
	s = wait_for(UTF8("職業を選択してください"));
	EXPECT_NE(s.find(UTF8("(幻術師)")), std::string::npos) << s;
	EXPECT_NE(s.find(UTF8("( )内の職業はこの種族には向いていませんが、")), std::string::npos) << s;
	EXPECT_NE(s.find(UTF8("選ぶこともできます。")), std::string::npos) << s;
	keys("a");
	answer(UTF8("信仰する神を選ぶことができます"), "a");

	s = wait_for(UTF8("領域を選んで下さい"));
	EXPECT_NE(s.find(UTF8("大領域。")), std::string::npos) << s;
	EXPECT_EQ(s.find(UTF8("第二の領域")), std::string::npos) << s;
	keys("a");
	s = wait_for(UTF8("第二の領域を選んで下さい"));
	EXPECT_NE(s.find(UTF8("第二の領域を選んで下さい")), std::string::npos) << s;
	EXPECT_NE(s.find(UTF8("二つ目の領域を選びます。")), std::string::npos) << s;
	EXPECT_NE(s.find(UTF8("小領域。")), std::string::npos) << s;
	keys("a");
	answer(UTF8("オプションを変更しますか"), "n");
	answer(UTF8("追加クエストの数"), "BSpace BSpace 0 Enter");

	// The minimums: the cursor stands in strength's field, and stays there
	// when the value is more than strength can reach.
	s = wait_for(UTF8("最小値を入力して下さい"));
	ASSERT_NE(s.find(UTF8("最小値を入力して下さい (リターンで指定なし)")), std::string::npos) << s;
	idle();
	EXPECT_EQ(tmux("display -p -t g '#{cursor_y},#{cursor_x},#{cursor_flag}'"), "16,30,1\n");
	keys("5 0 0 Enter");
	s = screen();
	EXPECT_NE(s.find(UTF8("腕力の最大値")), std::string::npos) << s;
	EXPECT_NE(s.find(UTF8("を超えています。もう一度入力して下さい。")), std::string::npos) << s;
	EXPECT_EQ(tmux("display -p -t g '#{cursor_y},#{cursor_x}'"), "16,30\n");
	// Enter leaves it without a minimum, and the next stat is asked.
	keys("Enter");
	EXPECT_EQ(tmux("display -p -t g '#{cursor_y},#{cursor_x}'"), "17,30\n");
	EXPECT_EQ(screen().find(UTF8("を超えています")), std::string::npos) << screen();
	for (int i = 0; i < 5; i++) keys("Enter");

	answer(UTF8("ESCでこの数値に決定"), "Escape");
	s = wait_for(UTF8("編集モード"));
	EXPECT_NE(s.find(UTF8("[8/2/4/6で移動, 文字を打つと上書き, リターンで決定, ESCで編集を取り消す]")), std::string::npos) << s;
	keys("Enter");
	answer(UTF8("上に名前を入力してください"), "Troll Enter");
	answer(UTF8("ESC でゲーム開始"), "Escape");
	ASSERT_TRUE(until("HP", "Escape", 50)) << screen();
	EXPECT_EQ(screen().find(UTF8("お待ち下さい")), std::string::npos) << screen();
}

} // namespace
