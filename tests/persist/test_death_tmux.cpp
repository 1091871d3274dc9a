// The death screens as a person meets them in the built game in tmux: a
// warrior wakes a dragon put beside it, with keys for the fight still typed
// ahead when it falls; the keys answer nothing, and the question to keep the
// screen, the tombstone with the question of a dump, and the item lists are
// each shown and answered in turn.
#include <gtest/gtest.h>

#include "support/tmux_map.h"
#include "support/tmux_session.h"

namespace {

class DeathTmux : public TmuxGame {
  protected:
	DeathTmux() : TmuxGame("death") {}
};

TEST_F(DeathTmux, KeysTypedBeforeDeathAnswerNoneOfItsScreens)
{
	ASSERT_NO_FATAL_FAILURE(new_character("Doomed", false));
	// The debug command, asked about once.
	keys("C-a");
	ASSERT_TRUE(until(UTF8("本当にデバグ・コマンドを使いますか"), "Enter", 10)) << screen();
	keys("y");
	answer("Debug Command:", "Escape");
	settle();
	// An ancient dragon, asleep beside the character.
	keys("0 4 2 5 C-a");
	answer("Debug Command:", "n");
	settle();
	std::string s = screen();
	auto rows = rows_of(s);
	spot me = find_glyph(rows, "@"), foe = find_glyph(rows, "D");
	ASSERT_TRUE(me.found() && foe.found()) << s;
	char toward = step_key(me, foe);
	ASSERT_NE(toward, 0) << s;

	// Blows, each burst typed well ahead of the game, until the dragon
	// answers them: the keys after the last blow would answer every
	// question of the death screens (Escape ends the list of items, "n"
	// is no to a question, Enter and blanks pass a page).
	std::string burst;
	for (int i = 0; i < 12; i++) burst += std::string(1, toward) + " n Escape Enter Space y ";
	bool died = false;
	auto dying = [](const std::string &t) {
		return t.find(UTF8("あなたは死にました")) != std::string::npos || t.find(UTF8("画面を保存しますか")) != std::string::npos;
	};
	for (int tries = 0; tries < 80 && !died; tries++) {
		// A warrior frightened before the dragon woke strikes no blow and
		// the dragon sleeps on: the debug cure sends it back to the fight.
		if (screen().find(UTF8("恐怖")) != std::string::npos) {
			keys("C-a");
			answer("Debug Command:", "a");
			settle();
		}
		tmux("send-keys -t g " + burst);
		idle();
		// A message of the fight waiting: passed one key at a time, as
		// a player reads them, until the fight or the death goes on.
		s = screen();
		for (int more = 0; more < 20 && !dying(s) && s.find(UTF8("-続く-")) != std::string::npos; more++) {
			keys("Enter");
			s = screen();
		}
		died = dying(s);
	}
	ASSERT_TRUE(died) << s;

	// Each screen waits for its own answer.
	if (s.find(UTF8("画面を保存しますか")) == std::string::npos) {
		EXPECT_NE(s.find(UTF8("-続く-")), std::string::npos) << s;
		keys("Enter");
	}
	s = wait_for(UTF8("画面を保存しますか？[y/n]"));
	ASSERT_NE(s.find(UTF8("画面を保存しますか？[y/n]")), std::string::npos) << s;
	// A key that is no answer leaves the question standing.
	keys("x");
	EXPECT_NE(screen().find(UTF8("画面を保存しますか？[y/n]")), std::string::npos) << screen();
	keys("n");

	s = wait_for(UTF8("ファイルネーム"));
	EXPECT_NE(s.find(UTF8("町で殺された")), std::string::npos) << s;
	EXPECT_NE(s.find(UTF8("キャラクターの記録をファイルに書き出すことができます。")), std::string::npos) << s;
	ASSERT_NE(s.find(UTF8("ファイルネーム")), std::string::npos) << s;
	keys("Enter");

	s = wait_for(UTF8("何かキーを押すとさらに情報が続きます"));
	ASSERT_NE(s.find(UTF8("何かキーを押すとさらに情報が続きます")), std::string::npos) << s;
	keys("Space");
	// The equipment's page comes only for what was worn; the pack's always
	// (the kit is in it).
	s = wait_for(UTF8("いたアイテム: -続く-"));
	if (s.find(UTF8("装備していたアイテム: -続く-")) != std::string::npos) {
		keys("Space");
		s = wait_for(UTF8("持っていたアイテム"));
	}
	ASSERT_NE(s.find(UTF8("持っていたアイテム: -続く-")), std::string::npos) << s;
	keys("Space");
}

} // namespace
