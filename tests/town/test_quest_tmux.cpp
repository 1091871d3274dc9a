// A quest as a person takes one: the built game runs in tmux, a new
// character walks to Bree's town hall, asks for a quest and is given the
// thieves' hideout, then finds it on the quest screen.
#include <gtest/gtest.h>

#include "town_tmux.h"

namespace {

class QuestTmux : public TownTmux {
  protected:
	QuestTmux() : TownTmux("quest") {}

	// The town hall's door is drawn as 0 in the scratch copy, the digit of
	// a shop the first town lacks.
	void mark_town_hall()
	{
		std::string path = dir + "/lib/edit/jp/st_info.txt";
		std::string cmd = "sed -i -e '/^N:20:/,/^G:/s/^G:+:/G:0:/' '" + path + "'";
		ASSERT_EQ(system(cmd.c_str()), 0);
		ASSERT_NE(tmux_run("grep -c '^G:0:' '" + path + "'"), "0\n");
	}
};

TEST_F(QuestTmux, ANewCharacterTakesTheThievesHideoutAndSeesItOnTheQuestScreen)
{
	ASSERT_NO_FATAL_FAILURE(mark_town_hall());
	ASSERT_NO_FATAL_FAILURE(new_character("Seeker", false));

	ASSERT_TRUE(walk_to_shop('0')) << screen();
	std::string s = screen();
	EXPECT_NE(s.find(UTF8("q) 依頼を受ける")), std::string::npos) << s;
	type('q');
	s = wait_for(UTF8("クエスト情報"), 100);
	EXPECT_NE(s.find(UTF8("クエスト情報 (危険度: 5 階相当)")), std::string::npos) << s;
	EXPECT_NE(s.find(UTF8("盗賊!!!")), std::string::npos) << s;
	EXPECT_NE(s.find(UTF8("強盗たちが街の人々を襲っています！")), std::string::npos) << s;
	// Asked again, the office waits for the quest to be done.
	type('q');
	s = wait_for(UTF8("あなたは現在のクエストを終了させていません！"), 100);
	EXPECT_NE(s.find(UTF8("あなたは現在のクエストを終了させていません！")), std::string::npos) << s;
	keys("Escape");
	s = wait_for("@");
	settle();

	keys("C-q");
	s = wait_for(UTF8("クエスト達成状況"), 100);
	EXPECT_NE(s.find(UTF8("盗賊!!! (危険度:5階相当)")), std::string::npos) << s;
	EXPECT_NE(s.find(UTF8("悪党どもを倒して来て下さい。")), std::string::npos) << s;
	EXPECT_NE(s.find(UTF8("ドル・グルドゥア (危険度:70階相当)")), std::string::npos) << s;
	keys("Escape");
}

} // namespace
