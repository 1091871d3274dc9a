// The terminal front end as a person sees it: the built game runs in tmux,
// whose screen is read back.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

// What tmux prints is UTF-8, whatever the program's own literals are.
#define UTF8(s) std::string(reinterpret_cast<const char *>(u8##s))

// A tmux server of the test's own (the tests may run side by side), so that
// nothing else is touched.
std::string tmux_socket()
{
	return "durnvel-test-gcu-" + std::to_string(getpid());
}

std::string run(const std::string &cmd)
{
	std::string out;
	FILE *fp = popen(cmd.c_str(), "r");
	if (!fp) return out;
	char buf[4096];
	size_t n;
	while ((n = fread(buf, 1, sizeof(buf), fp)) > 0) out.append(buf, n);
	pclose(fp);
	return out;
}

std::string tmux(const std::string &args)
{
	return run("tmux -L " + tmux_socket() + " " + args + " 2>/dev/null");
}

// The whole screen once it shows the text wanted, or what it showed last.
std::string wait_for(const std::string &text)
{
	std::string screen;
	for (int i = 0; i < 100; i++) {
		screen = tmux("capture-pane -p -t g");
		if (screen.find(text) != std::string::npos) break;
		usleep(100 * 1000);
	}
	return screen;
}

class GcuTmux : public ::testing::Test {
  protected:
	void SetUp() override
	{
		if (system("command -v tmux >/dev/null 2>&1") != 0) GTEST_SKIP() << "tmux is not installed";
		if (access("./durnvel", X_OK) != 0) GTEST_SKIP() << "the game is not built";
		tmux("kill-server");
	}
	void TearDown() override { tmux("kill-server"); }

	static void start(int w, int h)
	{
		char cmd[256];
		snprintf(cmd, sizeof(cmd), "new-session -d -s g -x %d -y %d 'LANG=C.UTF-8 ASAN_OPTIONS=detect_leaks=0 ./durnvel'", w, h);
		tmux(cmd);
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
