// Shopping as a person does it: the built game runs in tmux, a new
// character walks through the town to a store's entrance, buys a potion
// and drinks it outside.
#include <gtest/gtest.h>

#include <cctype>
#include <vector>

#include "town_tmux.h"

namespace {

class StoreTmux : public TownTmux {
  protected:
	StoreTmux() : TownTmux("store") {}

	// The general store of the scratch copy stocks nothing but one potion,
	// so the first page holds it whatever the draw.
	void potions_only()
	{
		std::string path = dir + "/lib/edit/jp/st_info.txt";
		std::string cmd = "sed -i '/^N:0:/,/^G:/{/^T:/d;/^G:/s/$/\\nT:100:71:35/}' '" + path + "'";
		ASSERT_EQ(system(cmd.c_str()), 0);
		ASSERT_NE(tmux_run("grep -c '^T:100:71:35' '" + path + "'"), "0\n");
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
				idle();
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
	ASSERT_NO_FATAL_FAILURE(potions_only());
	ASSERT_NO_FATAL_FAILURE(new_character("Buyer", true));
	ASSERT_TRUE(walk_to_shop('1')) << screen();
	std::string s = screen();
	EXPECT_NE(s.find(UTF8("コマンド:")), std::string::npos) << s;
	EXPECT_NE(s.find(UTF8("p) 購入する")), std::string::npos) << s;
	char slot = buy_a_potion();
	ASSERT_NE(slot, 0) << screen();
	keys("Escape");
	keys("Escape");
	// Out on the street again: the map is back.
	s = wait_for("@");
	EXPECT_EQ(s.find(UTF8("手持ちのお金")), std::string::npos) << s;
	type('q');
	type(slot);
	for (int i = 0; i < 20; i++) {
		s = screen();
		if (s.find(UTF8("を持っていない。")) != std::string::npos || s.find(UTF8("を持っている。")) != std::string::npos)
			break;
		if (s.find(UTF8("-続く-")) != std::string::npos) keys("Enter");
		idle();
	}
	// Drinking it leaves one fewer in the pack, and the game says so.
	bool told = s.find(UTF8("もう")) != std::string::npos || s.find(UTF8("まだ")) != std::string::npos;
	EXPECT_TRUE(told) << s;
}

} // namespace
