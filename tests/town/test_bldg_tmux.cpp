// The buildings as a person uses them: the built game runs in tmux, a new
// character walks to the inn and buys a meal, then to the town hall and
// takes the day's share of gold, and the purse on the store screen follows.
#include <gtest/gtest.h>

#include "town_tmux.h"

namespace {

class BldgTmux : public TownTmux {
  protected:
	BldgTmux() : TownTmux("bldg") {}

	// The buildings' doors are drawn alike; in the scratch copy the inn is
	// drawn as 9 and the town hall as 0, the digits of the bookseller and
	// the egg dealer, which the first town lacks.
	void mark_buildings()
	{
		std::string path = dir + "/lib/edit/jp/st_info.txt";
		std::string cmd = "sed -i -e '/^N:17:/,/^G:/s/^G:+:/G:9:/' -e '/^N:20:/,/^G:/s/^G:+:/G:0:/' '" + path + "'";
		ASSERT_EQ(system(cmd.c_str()), 0);
		ASSERT_EQ(tmux_run("grep -c '^G:[90]:' '" + path + "'"), "4\n");
	}

	// Sends the action key and waits for its message, past any -more-.
	std::string use(char key, const std::string &message)
	{
		type(key);
		std::string s = wait_for(message, 100);
		settle();
		return s;
	}
};

TEST_F(BldgTmux, ANewCharacterEatsAtTheInnAndTakesTheShareOfGold)
{
	ASSERT_NO_FATAL_FAILURE(mark_buildings());
	ASSERT_NO_FATAL_FAILURE(new_character("Guest", false));

	ASSERT_TRUE(walk_to_shop('9')) << screen();
	std::string s = screen();
	EXPECT_NE(s.find(UTF8("宿屋")), std::string::npos) << s;
	// The innkeeper likes the human guest: the liked price, 2 gold.
	EXPECT_NE(s.find(UTF8("f) 食事をする ($2)")), std::string::npos) << s;
	long gold = gold_shown();
	ASSERT_GE(gold, 2) << s;
	s = use('f', UTF8("バーテンはいくらかの食べ物とビールをくれた。"));
	EXPECT_NE(s.find(UTF8("バーテンはいくらかの食べ物とビールをくれた。")), std::string::npos) << s;
	EXPECT_EQ(gold_shown(), gold - 2) << screen();
	// A room is let only by night, and the first day has just begun.
	s = use('r', UTF8("部屋は夜だけ使用可能です。"));
	EXPECT_NE(s.find(UTF8("部屋は夜だけ使用可能です。")), std::string::npos) << s;
	EXPECT_EQ(gold_shown(), gold - 2) << screen();
	keys("Escape");
	s = wait_for("@");
	EXPECT_EQ(s.find(UTF8("手持ちのお金")), std::string::npos) << s;

	ASSERT_TRUE(walk_to_shop('0')) << screen();
	s = screen();
	EXPECT_NE(s.find(UTF8("g) 分け前を受け取る")), std::string::npos) << s;
	gold = gold_shown();
	s = use('g', UTF8("を手に入れた。"));
	EXPECT_NE(s.find(UTF8("＄20 を手に入れた。")), std::string::npos) << s;
	EXPECT_EQ(gold_shown(), gold + 20) << screen();
	s = use('g', UTF8("今日の分け前はすでに支払ったぞ！"));
	EXPECT_NE(s.find(UTF8("今日の分け前はすでに支払ったぞ！")), std::string::npos) << s;
	EXPECT_EQ(gold_shown(), gold + 20) << screen();
	keys("Escape");
}

} // namespace
