// Helpers for tests that run the built game in tmux and read its screen
// back: a tmux server of the test's own (tests may run side by side), the
// one session "g" in it, and waits for what the screen shows.
#pragma once

#include <gtest/gtest.h>

#include <dirent.h>
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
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
// last after tries tenths of a second (a minute by default: a busy machine
// only makes a wait longer, a wait that fails ends the test's script).
inline std::string tmux_wait_for(const std::string &kind, const std::string &text, int tries = 600)
{
	std::string screen;
	for (int i = 0; i < tries; i++) {
		screen = tmux_on(kind, "capture-pane -p -t g");
		if (screen.find(text) != std::string::npos) break;
		usleep(100 * 1000);
	}
	return screen;
}

// The name and parent of a process, from /proc; FALSE when it is gone.
inline bool tmux_proc_stat(int pid, std::string *name, int *parent)
{
	std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
	std::string line;
	if (!std::getline(f, line)) return false;
	size_t open = line.find('('), close = line.rfind(')');
	if (open == std::string::npos || close == std::string::npos || close + 2 > line.size()) return false;
	*name = line.substr(open + 1, close - open - 1);
	std::istringstream rest(line.substr(close + 2));
	char state = 0;
	*parent = 0;
	rest >> state >> *parent;
	return true;
}

// The game's process in session g: the pane runs a shell that starts the
// game, so it is that shell's child named durnvel (or the pane itself); 0
// while there is none.
inline int tmux_game_pid(const std::string &kind)
{
	int pane = std::atoi(tmux_on(kind, "display-message -p -t g '#{pane_pid}'").c_str());
	if (pane <= 0) return 0;
	std::string name;
	int parent = 0;
	if (tmux_proc_stat(pane, &name, &parent) && name == "durnvel") return pane;
	int found = 0;
	DIR *d = opendir("/proc");
	if (!d) return 0;
	while (dirent *e = readdir(d)) {
		int pid = std::atoi(e->d_name);
		if (pid > 0 && tmux_proc_stat(pid, &name, &parent) && parent == pane && name == "durnvel") {
			found = pid;
			break;
		}
	}
	closedir(d);
	return found;
}

// The characters the process has read so far, or -1 when that cannot be
// told (the process is gone, or /proc does not say).
inline long tmux_chars_read(int pid)
{
	std::ifstream f("/proc/" + std::to_string(pid) + "/io");
	std::string key;
	long n = -1;
	while (f >> key) {
		if (key == "rchar:") {
			f >> n;
			break;
		}
	}
	return n;
}

// What the process is doing: 1 when it waits in a read of its standard
// input (the game waits for a key), 0 when it does something else, -1 when
// that cannot be told.
inline int tmux_waits_for_key(int pid)
{
	std::ifstream f("/proc/" + std::to_string(pid) + "/syscall");
	std::string call, first;
	if (!(f >> call)) return -1;
	f >> first;
	return call == "0" && first == "0x0";
}

// Whether tests that need tmux can run here.
inline bool tmux_installed(void)
{
	return system("command -v tmux >/dev/null 2>&1") == 0;
}

// Copies the built game and its library into dir, so that what it writes
// stays out of the build tree, without the table caches: a cache that
// another run is writing at that moment, or one older than the text, would
// stop the start-up at a warning. They are left out of the copy itself
// (not removed after it), because one that another run replaces while the
// copy is made would fail the copy.
inline bool tmux_game_copy(const std::string &dir)
{
	std::string cmd = "cp ./durnvel '" + dir + "/' && mkdir '" + dir + "/lib' && tar -C lib --exclude='*.raw' -cf - . | tar -C '" +
	    dir + "/lib' -xf -";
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
		// The game's data directory (savefiles, scores) is the copy's own
		// too, never the player's.
		std::string cmd = "new-session -d -s g -x " + std::to_string(w) + " -y " + std::to_string(h) + " 'cd " + dir +
		    " && LANG=C.UTF-8 ASAN_OPTIONS=detect_leaks=0 XDG_DATA_HOME=" + dir + "/data ./durnvel";
		if (linger) cmd += "; sleep " + std::to_string(linger);
		tmux(cmd + "'");
	}

	std::string screen() const { return tmux("capture-pane -p -t g"); }
	std::string wait_for(const std::string &text, int tries = 600) const { return tmux_wait_for(kind, text, tries); }

	// The game's process, found again when it has changed or gone.
	mutable int game = 0;
	int game_pid() const
	{
		if (game <= 0 || kill(game, 0) != 0) game = tmux_game_pid(kind);
		return game;
	}

	// Until the game has taken what was sent (it has read more than the
	// count given, when one is) and waits for its next key, and the screen
	// has stopped changing: so the screen read next is the game's answer,
	// however slow the machine. Bounded by a minute; where /proc cannot
	// tell what the game does, a fixed moment instead.
	void idle(long read_before = -1) const
	{
		int pid = game_pid();
		if (pid <= 0 || tmux_waits_for_key(pid) < 0) {
			usleep(150 * 1000);
			return;
		}
		std::string last;
		int same = 0;
		for (int i = 0; i < 1200 && same < 3; i++) {
			if (kill(pid, 0) != 0) return; // the game has ended
			long read = tmux_chars_read(pid);
			bool taken = read_before < 0 || read < 0 || read > read_before;
			if (taken && tmux_waits_for_key(pid) == 1) {
				std::string s = screen();
				same = (i && s == last) ? same + 1 : 0;
				last = s;
			} else {
				same = 0;
			}
			usleep(50 * 1000);
		}
	}
	long chars_read() const
	{
		int pid = game_pid();
		return pid > 0 ? tmux_chars_read(pid) : -1;
	}

	// Keys by tmux key name ("Enter", "Escape", "BSpace", words); back once
	// the game has answered them.
	void keys(const std::string &k) const
	{
		long before = chars_read();
		tmux("send-keys -t g " + k);
		idle(before);
	}
	// One character as typed, whatever the shell would make of it.
	void type(char c) const
	{
		char hex[8];
		snprintf(hex, sizeof(hex), "%02x", (unsigned char)c);
		long before = chars_read();
		tmux(std::string("send-keys -t g -H ") + hex);
		idle(before);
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
		idle();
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
		idle();
	}

	// The current mana on the status area, or -1.
	static int shown_mana(const std::string &screen)
	{
		size_t at = screen.find("\nMP ");
		int cur = -1, max = -1;
		if (at == std::string::npos || sscanf(screen.c_str() + at + 4, "%d/%d", &cur, &max) != 2) return -1;
		return cur;
	}

	// A new character made from the start screen, every question answered
	// with its first choice: a warrior, or a mage with two realms; the game
	// then stands on its first map.
	void new_character(const std::string &name, bool mage)
	{
		if (mage) new_character_of(name, "b", UTF8("魔術師"), 2);
		else new_character_of(name, "a", UTF8("戦士"), 0);
	}

	// A new character of the class of the title in the class group of the
	// key, every other question answered with its first choice (the realm
	// menus, as many as the class has, with their first realm; the race of
	// the key given, the first by default, and its first modifier when it
	// has a choice of them), in a terminal of w x h; the game then stands on
	// its first map.
	void new_character_of(const std::string &name, const std::string &group, const std::string &title, int realms,
	    const std::string &race = "a", int w = 80, int h = 24)
	{
		start_game(w, h, 30);
		answer(UTF8("[何かキーを押してください]"), "x");
		answer(UTF8("新しいキャラクターを作成する"), "Enter");
		answer(UTF8("セーブファイル名を入力してください"), "BSpace BSpace BSpace BSpace BSpace BSpace " + name + " Enter");
		if (!lost) {
			ASSERT_TRUE(until(UTF8("性別を選んで下さい"), "Enter", 20)) << screen();
		}
		answer(UTF8("性別を選んで下さい"), "b");
		answer(UTF8("種族を選んで下さい"), race);
		if (!lost && wait_for(UTF8("を選んで下さい")).find(UTF8("亜種族を選んで下さい")) != std::string::npos) keys("a");
		answer(UTF8("職業の種類を選んで下さい"), group);
		if (lost) return;
		// The class's letter stands just before its title: "x) title" or "[x]title".
		std::string s = wait_for(title);
		size_t at = s.find(title);
		ASSERT_NE(at, std::string::npos) << s;
		ASSERT_GE(at, 2u);
		ASSERT_TRUE(s[at - 1] == ')' || s[at - 1] == ']') << s;
		idle();
		keys(std::string(1, s[at - 2]));
		// The deity question comes only to a class that may have a god.
		for (int i = 0; i < 600 && !lost; i++) {
			std::string t = screen();
			if (t.find(UTF8("信仰する神を選ぶことができます")) != std::string::npos) {
				idle();
				keys("a");
				break;
			}
			if (t.find(UTF8("領域を選んで下さい")) != std::string::npos || t.find(UTF8("オプションを変更しますか")) != std::string::npos) break;
			usleep(100 * 1000);
		}
		// The realm menus come one after the other, with the same words: each
		// answer is taken (keys waits for that) before the next is waited for.
		for (int i = 0; i < realms; i++) answer(UTF8("領域を選んで下さい"), "a");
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
		settle();
	}
};
