// Helpers for tests that run the built game in tmux and read its screen
// back: a tmux server of the test's own (tests may run side by side), the
// one session "g" in it, and waits for what the screen shows.
#pragma once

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
