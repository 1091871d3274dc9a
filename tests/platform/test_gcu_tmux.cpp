// The terminal front end as a person sees it: the built game runs in tmux,
// whose screen is read back.
#include <gtest/gtest.h>

#include "support/tmux_session.h"

namespace {

std::string tmux(const std::string &args)
{
	return tmux_on("gcu", args);
}

// The whole screen once it shows the text wanted, or what it showed last.
std::string wait_for(const std::string &text)
{
	return tmux_wait_for("gcu", text);
}

class GcuTmux : public ::testing::Test {
  protected:
	std::string dir;

	void SetUp() override
	{
		if (!tmux_installed()) GTEST_SKIP() << "tmux is not installed";
		if (access("./durnvel", X_OK) != 0) GTEST_SKIP() << "the game is not built";
		char tmpl[] = "/tmp/durnvel-gcu-tmux-XXXXXX";
		ASSERT_NE(mkdtemp(tmpl), nullptr);
		dir = tmpl;
		ASSERT_TRUE(tmux_game_copy(dir));
		tmux("kill-server");
	}
	void TearDown() override
	{
		tmux("kill-server");
		if (!dir.empty()) (void)!system(("rm -rf '" + dir + "'").c_str());
	}

	void start(int w, int h)
	{
		tmux("new-session -d -s g -x " + std::to_string(w) + " -y " + std::to_string(h) + " 'cd " + dir +
		    " && LANG=C.UTF-8 ASAN_OPTIONS=detect_leaks=0 ./durnvel'");
	}
};

TEST_F(GcuTmux, LinePiecesJoinWhereTheTerminalDrawsThemNarrow)
{
	start(80, 24);
	std::string screen = wait_for(UTF8("[何かキーを押してください]"));
	// The opening screen's banner is framed by two bars of horizontal-bar
	// characters; tmux draws that character one cell wide.
	EXPECT_NE(screen.find(UTF8("――――")), std::string::npos) << screen;
	EXPECT_EQ(screen.find(UTF8("― ―")), std::string::npos) << screen;
}

TEST_F(GcuTmux, TheMainWindowTakesTheTerminalsSize)
{
	start(100, 30);
	std::string screen = wait_for(UTF8("[何かキーを押してください]"));
	tmux("resize-window -t g -x 90 -y 20");
	// Too small: the game says so and waits.
	std::string small = wait_for(UTF8("端末が小さすぎます"));
	EXPECT_NE(small.find(UTF8("端末が小さすぎます")), std::string::npos) << small;
	tmux("resize-window -t g -x 110 -y 32");
	std::string back = wait_for(UTF8("[何かキーを押してください]"));
	EXPECT_NE(back.find(UTF8("[何かキーを押してください]")), std::string::npos) << back;
	tmux("send-keys -t g x");
}

} // namespace
