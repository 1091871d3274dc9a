// The terminal program carries no window library and hands a window request
// over to the window program beside it.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

std::string run(const char *cmd)
{
	std::string out;
	FILE *p = popen(cmd, "r");
	if (!p) return out;
	char buf[512];
	while (fgets(buf, sizeof(buf), p)) out += buf;
	pclose(p);
	return out;
}

TEST(Program, TheTerminalGameLoadsNoWindowLibrary)
{
	if (access("./durnvel", X_OK) != 0 || access("./durnvel-window", X_OK) != 0) GTEST_SKIP() << "the game is not built";
	std::string term = run("ldd ./durnvel");
	ASSERT_NE(term.find("libc"), std::string::npos) << term;
	EXPECT_EQ(term.find("libSDL2"), std::string::npos) << term;
	EXPECT_EQ(term.find("libX11"), std::string::npos) << term;
	EXPECT_NE(run("ldd ./durnvel-window").find("libSDL2"), std::string::npos);
}

TEST(Program, AWindowIsAskedOfTheWindowProgram)
{
	if (access("./durnvel", X_OK) != 0 || access("./durnvel-window", X_OK) != 0) GTEST_SKIP() << "the game is not built";
	// With no display the window program itself refuses, which shows it ran.
	std::string out = run("env -u DISPLAY -u WAYLAND_DISPLAY ASAN_OPTIONS=detect_leaks=0 ./durnvel --window 2>&1");
	EXPECT_NE(out.find("DISPLAY"), std::string::npos) << out;
	EXPECT_NE(run("./durnvel --help").find("--window"), std::string::npos);
}

} // namespace
