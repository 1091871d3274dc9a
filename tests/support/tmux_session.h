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
		// The server's socket file goes with it, even when the server had
		// already gone (a game that crashed takes its session along).
		std::string sock = tmux("display-message -p '#{socket_path}'");
		tmux("kill-server");
		while (!sock.empty() && (sock.back() == '\n' || sock.back() == '\r')) sock.pop_back();
		if (!sock.empty()) unlink(sock.c_str());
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

	std::string screen() const { return tmux("capture-pane -p -t g"); }
	std::string wait_for(const std::string &text, int tries = 300) const { return tmux_wait_for(kind, text, tries); }

	// Keys by tmux key name ("Enter", "Escape", "BSpace", words), then a
	// moment for the game to answer.
	void keys(const std::string &k) const
	{
		tmux("send-keys -t g " + k);
		usleep(150 * 1000);
	}
	// One character as typed, whatever the shell would make of it.
	void type(char c) const
	{
		char hex[8];
		snprintf(hex, sizeof(hex), "%02x", (unsigned char)c);
		tmux(std::string("send-keys -t g -H ") + hex);
		usleep(150 * 1000);
	}

	// Waits for the text, then sends the keys. Once one wait has failed the
	// rest of the script is skipped, so a changed screen fails at once
	// instead of waiting out every later step.
	bool lost = false;
	void answer(const std::string &text, const std::string &k)
	{
		if (lost) return;
		std::string s = wait_for(text);
		lost = s.find(text) == std::string::npos;
		ASSERT_FALSE(lost) << "waiting for " << text << "\n"
		                   << s;
		// The game has drawn its question; let it reach its key wait.
		usleep(100 * 1000);
		keys(k);
	}

	// Keys until the screen shows the text, answering -more- prompts on the
	// way; FALSE when it never came.
	bool until(const std::string &text, const std::string &k, int tries) const
	{
		for (int i = 0; i < tries; i++) {
			std::string s = screen();
			if (s.find(text) != std::string::npos) return true;
			keys(s.find(UTF8("-続く-")) != std::string::npos ? "Escape" : k);
		}
		return screen().find(text) != std::string::npos;
	}

	// Past every -more- prompt showing.
	void settle() const
	{
		for (int i = 0; i < 20 && screen().find(UTF8("-続く-")) != std::string::npos; i++) keys("Escape");
		usleep(200 * 1000);
	}

	// A new character made from the start screen, every question answered
	// with its first choice: a warrior, or a mage with two realms; the game
	// then stands on its first map.
	void new_character(const std::string &name, bool mage)
	{
		start_game(80, 24, 30);
		answer(UTF8("[何かキーを押してください]"), "x");
		answer(UTF8("新しいキャラクターを作成する"), "Enter");
		answer(UTF8("セーブファイル名を入力してください"), name + " Enter");
		// The game looks for the name's savefile first, and says it found none.
		answer(UTF8("セーブファイルがありません"), "Enter");
		if (!lost) {
			ASSERT_TRUE(until(UTF8("性別を選んで下さい"), "Enter", 20)) << screen();
		}
		answer(UTF8("性別を選んで下さい"), "b");
		answer(UTF8("種族を選んで下さい"), "a");
		answer(UTF8("亜種族を選んで下さい"), "a");
		answer(UTF8("職業の種類を選んで下さい"), mage ? "b" : "a");
		answer(UTF8("職業を選択してください"), "a");
		answer(UTF8("信仰する神を選ぶことができます"), "a");
		if (mage) {
			// Two realm menus, one after the other.
			answer(UTF8("領域を選んで下さい"), "a");
			usleep(300 * 1000);
			answer(UTF8("領域を選んで下さい"), "a");
		}
		answer(UTF8("オプションを変更しますか"), "n");
		answer(UTF8("追加クエストの数"), "BSpace BSpace 0 Enter");
		// The auto-roller's minimums, all left empty.
		answer(UTF8("最小値を入力して下さい"), "Enter");
		for (int i = 0; i < 5 && !lost; i++) keys("Enter");
		answer(UTF8("ESCでこの数値に決定"), "Escape");
		answer(UTF8("編集モード"), "Enter");
		answer(UTF8("上に名前を入力してください"), name + " Enter");
		answer(UTF8("ESC でゲーム開始"), "Escape");
		if (!lost) {
			ASSERT_TRUE(until(UTF8("HP"), "Escape", 50)) << screen();
		}
	}
};
