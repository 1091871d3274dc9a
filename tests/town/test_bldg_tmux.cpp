// The buildings as a person uses them: the built game runs in tmux, a new
// character walks to the inn and buys a meal, then to the town hall and
// takes the day's share of gold, and the purse on the store screen follows.
#include <gtest/gtest.h>

#include "town_tmux.h"

#include <fstream>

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

namespace {

// Every building of the first two towns as a new character finds it: each
// one entered from the street, its screen without a store's header, and
// every action it lists run by the key it shows, with what the screen
// shows after it. One game per building, each starting beside its door.
class BldgRounds : public TownTmux {
  protected:
	BldgRounds() : TownTmux("rounds") {}

	// One action: its key, and the texts of which one must show on a screen
	// between the key and the building's list coming back.
	struct action_check {
		char key;
		std::vector<std::string> any;
		bool leaves = false; // the action takes the player out of the town
	};
	struct building_check {
		int town, kind;
		std::string name;
		std::vector<action_check> actions;
	};

	std::string edit(const char *file) const { return dir + "/lib/edit/jp/" + file; }
	// Where a new character stands on the first map: the middle of the area.
	static constexpr int START_Y = 33, START_X = 99;

	// The scratch copy for the building: the second town's map stands where
	// the first one's does (a new character starts in the first town), the
	// building is drawn as 0 (the egg dealer's digit, which neither town
	// has) and the character starts beside its door.
	void set_up_for(const building_check &b)
	{
		std::string t_info = edit("t_info.txt");
		if (b.town == 2) {
			std::string cmd = "sed -i -e 's/^?:\\[EQU \\$TOWN 1\\]$/?:[EQU $TOWN 91]/' -e 's/^?:\\[EQU \\$TOWN 2\\]$/?:[EQU $TOWN 1]/' '" +
			    t_info + "'";
			ASSERT_EQ(system(cmd.c_str()), 0);
		}
		// A new character starts in the middle of the area: the building gets
		// a second door on the grid east of it, in the map rows of the town
		// that now stands first.
		std::vector<std::string> lines;
		{
			std::ifstream in(t_info);
			for (std::string l; std::getline(in, l);) lines.push_back(l);
		}
		bool in_town = false, placed = false;
		for (int i = 0, row = 0; i < (int)lines.size() && !placed; i++) {
			if (lines[i] == "?:[EQU $TOWN 1]") in_town = true;
			else if (in_town && lines[i].rfind("D:", 0) == 0 && row++ == START_Y) {
				std::string &d = lines[i];
				if ((int)d.size() < 2 + START_X + 2) d.resize(2 + START_X + 2, ' ');
				d[2 + START_X + 1] = (char)('a' + b.kind - 10);
				placed = true;
			}
		}
		ASSERT_TRUE(placed);
		{
			std::ofstream out(t_info, std::ios::trunc);
			for (const std::string &l : lines) out << l << "\n";
		}
		std::string cmd;
		cmd = "sed -i '/^N:" + std::to_string(b.kind) + ":/,/^G:/s/^G:+:/G:0:/' '" + edit("st_info.txt") + "'";
		ASSERT_EQ(system(cmd.c_str()), 0);
	}

	static std::string line(const std::string &s, int y)
	{
		size_t at = 0;
		for (int i = 0; i < y; i++) {
			at = s.find('\n', at);
			if (at == std::string::npos) return "";
			at++;
		}
		return s.substr(at, s.find('\n', at) - at);
	}

	// The keys the action rows list, in order.
	static std::string listed_keys(const std::string &s)
	{
		std::string keys;
		for (int y = 21; y <= 23; y++) {
			std::string r = line(s, y);
			for (size_t at = r.find(") "); at != std::string::npos; at = r.find(") ", at + 2))
				if (at >= 2 && r[at - 2] == ' ' && std::isalpha((unsigned char)r[at - 1])) keys += r[at - 1];
		}
		return keys;
	}

	// The building's own screen: its list of actions with nothing over it.
	static bool at_list(const std::string &s)
	{
		if (line(s, 21).rfind(UTF8("コマンド:"), 0) != 0) return false;
		std::string top = line(s, 0);
		for (const std::string &p : { UTF8("-続く-"), std::string("?"), UTF8("？"), std::string("ESC"), UTF8("キーを押") })
			if (top.find(p) != std::string::npos) return false;
		return true;
	}

	// Runs one action by its key: every screen until the list is back.
	std::string run_action(char key)
	{
		type(key);
		std::string all;
		for (int i = 0; i < 40; i++) {
			std::string s = screen();
			all += s;
			if (at_list(s)) return all;
			keys("Escape");
		}
		ADD_FAILURE() << "the list did not come back after " << key << "\n" << screen();
		return all;
	}

	void visit(const building_check &b)
	{
		SCOPED_TRACE(b.name);
		ASSERT_NO_FATAL_FAILURE(set_up_for(b));
		ASSERT_NO_FATAL_FAILURE(new_character("Rounds", false));
		ASSERT_TRUE(walk_to_shop('0')) << screen();
		std::string s = screen();
		EXPECT_NE(line(s, 3).find(b.name), std::string::npos) << s;
		// No store's header: no list of goods, no prices, no purse.
		EXPECT_EQ(s.find(UTF8("商品の一覧")), std::string::npos) << s;
		EXPECT_EQ(s.find(UTF8("価格")), std::string::npos) << s;
		EXPECT_EQ(line(s, 3).find("("), std::string::npos) << s;
		std::string want;
		for (const action_check &a : b.actions) want += a.key;
		EXPECT_EQ(listed_keys(s), want) << s;
		for (const action_check &a : b.actions) {
			SCOPED_TRACE(std::string("key ") + a.key);
			if (a.leaves) {
				type(a.key);
				s = wait_for("@");
				EXPECT_EQ(s.find(UTF8("手持ちのお金")), std::string::npos) << s;
				return;
			}
			std::string all = run_action(a.key);
			EXPECT_EQ(all.find(UTF8("店の中では使えません")), std::string::npos) << all;
			bool shown = a.any.empty();
			for (const std::string &t : a.any) shown = shown || all.find(t) != std::string::npos;
			EXPECT_TRUE(shown) << all;
		}
		keys("Escape");
		s = wait_for("@");
		EXPECT_EQ(s.find(UTF8("手持ちのお金")), std::string::npos) << s;
	}
};

const std::string no_gold = UTF8("お金が足りません！");

TEST_F(BldgRounds, TheInn)
{
	visit({ 1, 17, UTF8("宿屋"), {
		{ 'r', { UTF8("部屋は夜だけ使用可能です。") } },
		{ 'f', { UTF8("バーテンはいくらかの食べ物とビールをくれた。") } },
		{ 'u', {} },
	} });
}

TEST_F(BldgRounds, TheCasino)
{
	visit({ 1, 19, UTF8("賭博場"), {
		{ 'r', { UTF8("賭博場の決まり") } },
		{ 'n', { UTF8("賭け金 (1-") } },
		{ 'c', { UTF8("賭け金 (1-") } },
		{ 'o', { UTF8("賭け金 (1-") } },
		{ 'd', { UTF8("賭け金 (1-") } },
	} });
}

TEST_F(BldgRounds, TheBountyOffice)
{
	visit({ 1, 21, UTF8("賞金稼ぎの詰所"), {
		{ 'v', { UTF8("現在かけられている賞金:") } },
		{ 's', { UTF8("売る死体がない。") } },
		{ 'q', { UTF8("クエスト・モンスター:") } },
		{ 'h', { UTF8("売る死体がない。") } },
	} });
}

TEST_F(BldgRounds, TheTownHall)
{
	visit({ 1, 20, UTF8("町役場"), {
		{ 'h', { UTF8("町の歴史") } },
		{ 'l', { UTF8("(1/") } },
		{ 'g', { UTF8("を手に入れた。") } },
		{ 'q', { UTF8("クエスト情報 (危険度: 5 階相当)") } },
		{ 'c', { UTF8("持ち物と所持金を担保に") } },
		{ 'r', { UTF8("借金はありません。") } },
	} });
}

TEST_F(BldgRounds, TheArena)
{
	visit({ 1, 18, UTF8("闘技場"), {
		{ 'n', { UTF8("に挑戦するものはいないか？") } },
		{ 'r', { UTF8("闘技場の決まり") } },
		{ 'f', {}, true },
	} });
}

TEST_F(BldgRounds, TheFightersHall)
{
	visit({ 2, 10, UTF8("戦士の館"), {
		{ 'f', { UTF8("任意のキーで継続") } },
		{ 'n', { UTF8("+0 まで") } },
		{ 'a', { UTF8("+0 まで"), UTF8("適切なアイテムを持っていない。") } },
		{ 'c', { UTF8("第一の武器は？"), no_gold } },
	} });
}

TEST_F(BldgRounds, TheMagesTower)
{
	visit({ 2, 11, UTF8("魔術師の塔"), {
		{ 'f', { UTF8("任意のキーで継続") } },
		{ 'a', { UTF8("どのアイテムを鑑定しますか"), no_gold } },
		{ 'r', { UTF8("充填") } },
		{ 'y', { UTF8("鑑定の必要な品物は持っていません。"), UTF8("持ち物全てが鑑定されました。"), no_gold } },
	} });
}

TEST_F(BldgRounds, TheCloister)
{
	visit({ 2, 12, UTF8("僧院"), {
		{ 'f', { UTF8("任意のキーで継続") } },
		{ 'h', { UTF8("手当ての必要はありません。"), no_gold } },
		{ 'r', { UTF8("回復の必要な能力はありません。"), no_gold } },
		{ 'l', {} },
	} });
}

TEST_F(BldgRounds, TheLibrary)
{
	visit({ 2, 22, UTF8("図書館"), {
		{ 'a', { UTF8("どのアイテムを鑑定しますか"), no_gold } },
		{ 'm', { UTF8("モンスターの文字を入力して下さい"), no_gold } },
		{ 'l', { UTF8("(1/") } },
		{ 'h', { UTF8("町の歴史") } },
	} });
}

TEST_F(BldgRounds, TheKingsHall)
{
	visit({ 2, 27, UTF8("王の館"), {
		{ 'q', { UTF8("クエスト情報"), UTF8("今のところクエストはありません。") } },
		{ 'h', { UTF8("町の歴史") } },
		{ 'l', { UTF8("(1/") } },
		{ 'g', { UTF8("を手に入れた。") } },
	} });
}

} // namespace
