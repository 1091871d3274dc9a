// Helpers for tests that run the built game in tmux and read its screen
// back: a tmux server of the test's own (tests may run side by side), the
// one session "g" in it, and waits for what the screen shows.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

// What tmux prints is UTF-8, whatever the program's own literals are.
#define UTF8(s) std::string(reinterpret_cast<const char *>(u8##s))

// The output of a shell command.
inline std::string tmux_run(const std::string &cmd)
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

// The test's own server, named by the kind of test and the process.
inline std::string tmux_socket(const std::string &kind)
{
	return "durnvel-test-" + kind + "-" + std::to_string(getpid());
}

inline std::string tmux_on(const std::string &kind, const std::string &args)
{
	return tmux_run("tmux -L " + tmux_socket(kind) + " " + args + " 2>/dev/null");
}

// The whole screen of session g once it shows the text, or what it showed
// last after tries tenths of a second.
inline std::string tmux_wait_for(const std::string &kind, const std::string &text, int tries = 300)
{
	std::string screen;
	for (int i = 0; i < tries; i++) {
		screen = tmux_on(kind, "capture-pane -p -t g");
		if (screen.find(text) != std::string::npos) break;
		usleep(100 * 1000);
	}
	return screen;
}

// Whether tests that need tmux can run here.
inline bool tmux_installed(void)
{
	return system("command -v tmux >/dev/null 2>&1") == 0;
}

// Copies the built game and its library into dir, so that what it writes
// stays out of the build tree, without the table caches: a cache that
// another run is writing at that moment, or one older than the text, would
// stop the start-up at a warning.
inline bool tmux_game_copy(const std::string &dir)
{
	std::string cmd = "cp ./durnvel '" + dir + "/' && cp -a lib '" + dir + "/lib' && rm -f '" + dir + "'/lib/data/*/*.raw";
	return system(cmd.c_str()) == 0;
}

// A test of the built game in tmux: a scratch copy of the game (skipped when
// tmux or the game is missing), the test's own tmux server named by kind, and
// session g started in the copy.
class TmuxGame : public ::testing::Test {
  protected:
	explicit TmuxGame(const char *kind) : kind(kind) {}
	const char *kind;
	std::string dir;

	std::string tmux(const std::string &args) const { return tmux_on(kind, args); }

	void SetUp() override
	{
		if (!tmux_installed()) GTEST_SKIP() << "tmux is not installed";
		if (access("./durnvel", X_OK) != 0) GTEST_SKIP() << "the game is not built";
		std::string tmpl = std::string("/tmp/durnvel-") + kind + "-tmux-XXXXXX";
		ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
		dir = tmpl;
		ASSERT_TRUE(tmux_game_copy(dir));
		tmux("kill-server");
	}

	void TearDown() override
	{
		tmux("kill-server");
		if (!dir.empty()) (void)!system(("rm -rf '" + dir + "'").c_str());
	}

	// Starts the game in a w x h session; after the game ends the session
	// stays for the given seconds, so its last screen can still be read.
	void start_game(int w, int h, int linger = 0)
	{
		std::string cmd = "new-session -d -s g -x " + std::to_string(w) + " -y " + std::to_string(h) + " 'cd " + dir +
		    " && LANG=C.UTF-8 ASAN_OPTIONS=detect_leaks=0 ./durnvel";
		if (linger) cmd += "; sleep " + std::to_string(linger);
		tmux(cmd + "'");
	}
};
