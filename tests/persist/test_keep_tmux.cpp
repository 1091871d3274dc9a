// The player's characters outlive the build: made and saved in one copy of
// the game, the copy deleted (as a rebuild or a fresh checkout would), a new
// copy started with the same data directory lists the character and loads it
// in the town it was saved in.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <iterator>

#include "support/tmux_session.h"

namespace {

class KeepTmux : public TmuxGame {
  protected:
	KeepTmux() : TmuxGame("keep") {}

	// Saves and quits, past the last key the game asks for, and ends the
	// terminal it ran in.
	void save_and_quit()
	{
		keys("C-x");
		for (int i = 0; i < 600 && game_pid() > 0; i++) {
			if (i % 10 == 0) keys("Escape");
			usleep(100 * 1000);
		}
		ASSERT_EQ(game_pid(), 0) << screen();
		tmux("kill-server");
	}
};

TEST_F(KeepTmux, ACharacterSurvivesTheBuildTreeBeingDeleted)
{
	ASSERT_NO_FATAL_FAILURE(new_character("Keeper", false));
	settle();
	std::string town = UTF8("ブリーの町");
	ASSERT_NE(screen().find(town), std::string::npos) << screen();
	ASSERT_NO_FATAL_FAILURE(save_and_quit());

	// Nothing of the character is in the game's own tree.
	struct stat st;
	EXPECT_NE(stat((dir + "/lib/save/Keeper").c_str(), &st), 0);
	EXPECT_EQ(stat((dir + "/data/kestrune/save/Keeper").c_str(), &st), 0);

	// The build tree goes, a new one comes.
	ASSERT_EQ(system(("rm -rf '" + dir + "/durnvel' '" + dir + "/lib'").c_str()), 0);
	ASSERT_TRUE(tmux_game_copy(dir));
	start_game(80, 24, 30);
	answer(UTF8("[何かキーを押してください]"), "x");
	std::string s = wait_for("Keeper");
	ASSERT_NE(s.find("Keeper"), std::string::npos) << s;
	// The character saved last is the one the cursor starts on.
	keys("Enter");
	settle();
	s = wait_for("HP");
	EXPECT_NE(s.find("HP"), std::string::npos) << s;
	EXPECT_EQ(s.find(UTF8("新規キャラクター")), std::string::npos) << s;
	EXPECT_EQ(s.find(UTF8("性別を選んで下さい")), std::string::npos) << s;
	// It goes on in the town it was saved in, named on the status line.
	EXPECT_NE(s.find(town), std::string::npos) << s;
}

// A savefile cut short, whose options say that messages clear themselves:
// picked at the start, it is refused with its error on the screen, and the
// game waits for a key before it ends.
TEST_F(KeepTmux, ACutSavefileShowsItsErrorAndWaitsForAKey)
{
	ASSERT_NO_FATAL_FAILURE(new_character("Cutter", false));
	settle();
	ASSERT_NO_FATAL_FAILURE(save_and_quit());

	std::string path = dir + "/data/kestrune/save/Cutter";
	std::ifstream in(path, std::ios::binary);
	std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
	in.close();
	// The options block follows the header (5 bytes), the counters (12) and
	// the generator (256), after 8 bytes of settings: auto_more is bit 4 of
	// the word of page 5.
	const size_t words = 5 + 12 + 256 + 8;
	ASSERT_GT(file.size(), 1000u);
	file[words + 5 * 4] = (char)(file[words + 5 * 4] | 0x10);
	std::ofstream out(path, std::ios::binary | std::ios::trunc);
	out << file.substr(0, 450);
	out.close();

	start_game(80, 24, 30);
	answer(UTF8("[何かキーを押してください]"), "x");
	std::string s = wait_for("Cutter");
	ASSERT_NE(s.find("Cutter"), std::string::npos) << s;
	keys("Enter");
	s = wait_for(UTF8("エラー("));
	EXPECT_NE(s.find(UTF8("エラー(")), std::string::npos) << s;
	// The game still waits, the error on its screen.
	usleep(500 * 1000);
	EXPECT_GT(game_pid(), 0);
	s = screen();
	EXPECT_NE(s.find(UTF8("-続く-")), std::string::npos) << s;
	// Keys take it through the file's name to the end.
	for (int i = 0; i < 20 && game_pid() > 0; i++) keys("Escape");
	EXPECT_EQ(game_pid(), 0) << screen();
}

} // namespace
