// Shopping as a person does it: the built game runs in tmux, a new
// character walks through the town to a store's entrance, buys a potion
// and drinks it outside.
#include <gtest/gtest.h>

#include <deque>
#include <sstream>
#include <vector>

#include "support/tmux_session.h"

namespace {

// The screen as rows of cells: every character in its column (a wide one
// fills two, the second left blank).
std::vector<std::string> screen_cells(const std::string &s)
{
	std::vector<std::string> rows;
	std::istringstream in(s);
	std::string line;
	while (std::getline(in, line)) {
		std::string cells;
		for (size_t i = 0; i < line.size();) {
			unsigned char c = (unsigned char)line[i];
			int len = c < 0x80 ? 1 : c < 0xE0 ? 2
			    : c < 0xF0                    ? 3
			                                  : 4;
			unsigned cp = c < 0x80 ? c : 0;
			if (len == 3 && i + 2 < line.size())
				cp = ((c & 0x0F) << 12) | ((line[i + 1] & 0x3F) << 6) | (line[i + 2] & 0x3F);
			if (len == 1) cells += (char)c;
			else cells += (cp >= 0x2E80 ? "??" : "?");
			i += len;
		}
		rows.push_back(cells);
	}
	return rows;
}

class StoreTmux : public ::testing::Test {
  protected:
	std::string dir;

	static std::string tmux(const std::string &args) { return tmux_on("store", args); }
	static std::string screen() { return tmux("capture-pane -p -t g"); }
	static std::string wait_for(const std::string &text, int tries = 150) { return tmux_wait_for("store", text, tries); }
	static void keys(const std::string &k)
	{
		tmux("send-keys -t g " + k);
		usleep(150 * 1000);
	}

	void SetUp() override
	{
		if (!tmux_installed()) GTEST_SKIP() << "tmux is not installed";
		if (access("./durnvel", X_OK) != 0) GTEST_SKIP() << "the game is not built";
		char tmpl[] = "/tmp/durnvel-store-tmux-XXXXXX";
		ASSERT_NE(mkdtemp(tmpl), nullptr);
		dir = tmpl;
		ASSERT_EQ(system(("cp ./durnvel '" + dir + "/' && cp -a lib '" + dir + "/lib'").c_str()), 0);
		tmux("kill-server");
	}

	void TearDown() override
	{
		tmux("kill-server");
		if (!dir.empty()) (void)!system(("rm -rf '" + dir + "'").c_str());
	}

	static void answer(const std::string &text, const std::string &k)
	{
		std::string s = wait_for(text);
		ASSERT_NE(s.find(text), std::string::npos) << "waiting for " << text << "\n"
		                                           << s;
		keys(k);
	}

	// A new mage standing in the town.
	void new_character()
	{
		tmux("new-session -d -s g -x 80 -y 24 'cd " + dir +
		    " && LANG=C.UTF-8 ASAN_OPTIONS=detect_leaks=0 ./durnvel; sleep 30'");
		answer(UTF8("[何かキーを押してください]"), "x");
		answer(UTF8("新しいキャラクターを作成する"), "Enter");
		answer(UTF8("セーブファイル名を入力してください"), "Buyer Enter");
		answer(UTF8("セーブファイルがありません"), "Enter");
		for (int i = 0; i < 20 && screen().find(UTF8("性別を選んで下さい")) == std::string::npos; i++) {
			if (screen().find(UTF8("-続く-")) != std::string::npos) keys("Enter");
			usleep(100 * 1000);
		}
		answer(UTF8("性別を選んで下さい"), "b");
		answer(UTF8("種族を選んで下さい"), "a");
		answer(UTF8("亜種族を選んで下さい"), "a");
		answer(UTF8("職業の種類を選んで下さい"), "b");
		answer(UTF8("職業を選択してください"), "a");
		answer(UTF8("信仰する神を選ぶことができます"), "a");
		answer(UTF8("領域を選んで下さい"), "a");
		usleep(300 * 1000);
		answer(UTF8("領域を選んで下さい"), "a");
		answer(UTF8("オプションを変更しますか"), "n");
		answer(UTF8("追加クエストの数"), "0 Enter");
		answer(UTF8("最小値を入力して下さい"), "Enter");
		for (int i = 0; i < 5; i++) keys("Enter");
		answer(UTF8("'r'で次の数値"), "r");
		answer(UTF8("'p'で前の数値"), "Escape");
		answer(UTF8("編集モード"), "Enter");
		answer(UTF8("上に名前を入力してください"), "Buyer Enter");
		answer(UTF8("ESC でゲーム開始"), "Escape");
		wait_for("@");
	}

	// Walks to the shop entrance shown as the digit, one step at a time
	// along a shortest open path of the map on screen: TRUE once the store
	// screen is up.
	bool walk_to_shop(char digit)
	{
		for (int step = 0; step < 300; step++) {
			std::string s = screen();
			if (s.find(UTF8("手持ちのお金")) != std::string::npos) return true;
			if (s.find(UTF8("-続く-")) != std::string::npos) {
				keys("Enter");
				continue;
			}
			auto rows = screen_cells(s);
			int h = (int)rows.size();
			int py = -1, px = -1;
			for (int y = 1; y < h - 1 && py < 0; y++)
				for (int x = 13; x < (int)rows[y].size(); x++)
					if (rows[y][x] == '@') py = y, px = x;
			if (py < 0) return false;
			auto open = [&](int y, int x) {
				if (y < 1 || y >= h - 1 || x < 13 || x >= (int)rows[y].size()) return false;
				char c = rows[y][x];
				return c == '.' || c == digit;
			};
			// Breadth-first from the entrance back to the player.
			std::vector<std::vector<int>> dist(h, std::vector<int>(80, -1));
			std::deque<std::pair<int, int>> q;
			for (int y = 1; y < h - 1; y++)
				for (int x = 13; x < (int)rows[y].size(); x++)
					if (rows[y][x] == digit) dist[y][x] = 0, q.push_back({ y, x });
			if (q.empty()) return false;
			const int dy[4] = { -1, 1, 0, 0 }, dx[4] = { 0, 0, -1, 1 };
			while (!q.empty()) {
				auto [y, x] = q.front();
				q.pop_front();
				for (int d = 0; d < 4; d++) {
					int ny = y + dy[d], nx = x + dx[d];
					if (ny == py && nx == px && dist[ny][nx] < 0) dist[ny][nx] = dist[y][x] + 1;
					if (!open(ny, nx) || dist[ny][nx] >= 0 || nx >= 80) continue;
					dist[ny][nx] = dist[y][x] + 1;
					q.push_back({ ny, nx });
				}
			}
			if (dist[py][px] < 0) return false;
			const char *names[4] = { "Up", "Down", "Left", "Right" };
			for (int d = 0; d < 4; d++) {
				int ny = py + dy[d], nx = px + dx[d];
				if (ny < 1 || ny >= h - 1 || nx < 0 || nx >= 80) continue;
				if (dist[ny][nx] >= 0 && dist[ny][nx] == dist[py][px] - 1) {
					keys(names[d]);
					break;
				}
			}
			usleep(100 * 1000);
		}
		return false;
	}

	// Tries to buy one of each entry of the page until one is a potion: the
	// pack letter it went to, or 0.
	char buy_a_potion()
	{
		for (char e = 'a'; e <= 'l'; e++) {
			keys("p");
			keys(std::string(1, e));
			std::string s = screen();
			if (s.find(UTF8("いくつですか")) != std::string::npos) keys("Enter");
			s = wait_for(UTF8("を購入する。"), 20);
			if (s.find(UTF8("を購入する。")) == std::string::npos) {
				keys("Escape");
				continue;
			}
			std::string first = s.substr(0, s.find('\n'));
			bool potion = first.find(UTF8("薬")) != std::string::npos;
			keys("Enter"); // past the message
			if (!potion) {
				// No offer: the deal is off, and the store's prompt is back.
				for (int i = 0; i < 10; i++) {
					std::string top = screen();
					top = top.substr(0, top.find('\n'));
					if (top.find(UTF8("提示する")) != std::string::npos) {
						keys("Escape");
						break;
					}
					if (top.find(UTF8("-続く-")) == std::string::npos) break;
					keys("Escape");
				}
				usleep(300 * 1000);
				continue;
			}
			// Accept every asking price until the potion is in the pack.
			for (int i = 0; i < 20; i++) {
				s = screen();
				size_t at = s.find(UTF8("を持っている。"));
				if (at != std::string::npos) {
					size_t open = s.rfind('(', at);
					if (open != std::string::npos && open + 1 < s.size()) return s[open + 1];
				}
				if (s.find(UTF8("お金が足りません")) != std::string::npos) return 0;
				keys("Enter");
			}
			return 0;
		}
		return 0;
	}
};

TEST_F(StoreTmux, APotionBoughtInTownIsDrunkOutside)
{
	new_character();
	char slot = 0;
	// The general store, then the temple, then the alchemist.
	for (char shop : { '1', '4', '5' }) {
		if (!walk_to_shop(shop)) continue;
		std::string s = screen();
		EXPECT_NE(s.find(UTF8("コマンド:")), std::string::npos) << s;
		EXPECT_NE(s.find(UTF8("p) 購入する")), std::string::npos) << s;
		slot = buy_a_potion();
		keys("Escape");
		keys("Escape");
		if (slot) break;
	}
	ASSERT_NE(slot, 0) << screen();
	// Out on the street again: the map is back.
	std::string s = wait_for("@");
	EXPECT_EQ(s.find(UTF8("手持ちのお金")), std::string::npos) << s;
	keys("q");
	keys(std::string(1, slot));
	for (int i = 0; i < 20; i++) {
		s = screen();
		if (s.find(UTF8("を持っていない。")) != std::string::npos || s.find(UTF8("を持っている。")) != std::string::npos)
			break;
		if (s.find(UTF8("-続く-")) != std::string::npos) keys("Enter");
		usleep(200 * 1000);
	}
	// Drinking it leaves one fewer in the pack, and the game says so.
	bool told = s.find(UTF8("もう")) != std::string::npos || s.find(UTF8("まだ")) != std::string::npos;
	EXPECT_TRUE(told) << s;
}

} // namespace
