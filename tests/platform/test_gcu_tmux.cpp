// The terminal front end as a person sees it: the built game runs in tmux,
// whose screen is read back.
#include <gtest/gtest.h>

#include "support/tmux_session.h"

namespace {

class GcuTmux : public TmuxGame {
  protected:
	GcuTmux() : TmuxGame("gcu") {}
	void start(int w, int h) { start_game(w, h); }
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
