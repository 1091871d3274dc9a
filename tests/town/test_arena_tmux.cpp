// The arena as a person fights in it: the built game runs in tmux, a new
// character walks into Bree's arena, is refused what the arena refuses,
// wins the fight and walks out through the gate onto the street.
#include <gtest/gtest.h>

#include "town_tmux.h"

namespace {

class ArenaTmux : public TownTmux {
  protected:
	ArenaTmux() : TownTmux("arena") {}

	// In the scratch copy the arena's door stands where the town hall's
	// does, in sight of the start, and is drawn as 0 (the digit of a shop
	// the first town lacks); the first opponent stands still and has one
	// hit point, so the fight is won whatever the draw.
	void prepare_arena()
	{
		std::string edit = dir + "/lib/edit/jp/";
		std::string cmd = "sed -i -e 's/#####k####..####l####...####i####/#####i####..####l####...####k####/' '" + edit +
		    "t_info.txt' && sed -i -e '/^N:18:/,/^G:/s/^G:+:/G:0:/' '" + edit +
		    "st_info.txt' && sed -i -e '/^N:30:/,/^D:/{s/^I:.*/I:110:1d1:2:1:0/;s/RAND_50/NEVER_MOVE/;/^B:/d}' '" + edit +
		    "r_info.txt'";
		ASSERT_EQ(system(cmd.c_str()), 0);
		ASSERT_NE(tmux_run("grep -c '#####i####..####l####' '" + edit + "t_info.txt'"), "0\n");
		ASSERT_NE(tmux_run("grep -c 'I:110:1d1:2:1:0' '" + edit + "r_info.txt'"), "0\n");
	}

	// The message line after the key, past nothing.
	std::string top_after(const std::string &k)
	{
		keys(k);
		std::string s = screen();
		return s.substr(0, s.find('\n'));
	}
};

TEST_F(ArenaTmux, AFightWonOpensTheGateBackToTheStreet)
{
	ASSERT_NO_FATAL_FAILURE(prepare_arena());
	ASSERT_NO_FATAL_FAILURE(new_character("Gladiator", false));

	ASSERT_TRUE(walk_to_shop('0')) << screen();
	std::string s = screen();
	ASSERT_NE(s.find(UTF8("f) 闘技場に入る")), std::string::npos) << s;
	type('f');
	s = wait_for(UTF8("アリーナ"), 100);
	ASSERT_NE(s.find(UTF8("アリーナ")), std::string::npos) << s;
	settle();

	// What the arena refuses says so.
	EXPECT_NE(top_after("q").find(UTF8("アリーナが魔法を吸収した！")), std::string::npos) << screen();
	settle();
	EXPECT_NE(top_after("r").find(UTF8("アリーナが魔法を吸収した！")), std::string::npos) << screen();
	settle();
	// Before the win there is no way out, and the game says why.
	EXPECT_NE(top_after("'<'").find(UTF8("相手を倒すまで外へは出られない！")), std::string::npos) << screen();
	EXPECT_NE(top_after("'>'").find(UTF8("相手を倒すまで外へは出られない！")), std::string::npos) << screen();
	// The player starts just south of the gate.
	s = top_after("8");
	EXPECT_NE(s.find(UTF8("門は閉ざされている。")), std::string::npos) << screen();
	EXPECT_EQ(screen().find(UTF8("手持ちのお金")), std::string::npos) << screen();
	settle();

	// The opponent waits five rows south; walking into it attacks.
	bool won = false;
	for (int i = 0; i < 60 && !won; i++) {
		s = screen();
		won = s.find(UTF8("勝利！チャンピオンへの道を進んでいる。")) != std::string::npos;
		if (won) break;
		if (s.find(UTF8("-続く-")) != std::string::npos) keys("Enter");
		else keys("2");
	}
	ASSERT_TRUE(won) << screen();
	settle();
	EXPECT_NE(top_after("'>'").find(UTF8("北の門から外へ出られる。")), std::string::npos) << screen();

	// Back north to the gate, which now leads out.
	bool out = false;
	for (int i = 0; i < 20 && !out; i++) {
		s = screen();
		out = s.find(UTF8("門をくぐって闘技場を後にした。")) != std::string::npos;
		if (out) break;
		if (s.find(UTF8("-続く-")) != std::string::npos) keys("Enter");
		else keys("8");
	}
	ASSERT_TRUE(out) << screen();
	settle();
	s = wait_for(UTF8("ブリーの町"), 100);
	EXPECT_NE(s.find(UTF8("ブリーの町")), std::string::npos) << s;
	EXPECT_EQ(s.find(UTF8("手持ちのお金")), std::string::npos) << s;
	EXPECT_EQ(s.find(UTF8("アリーナ")), std::string::npos) << s;
}

} // namespace
