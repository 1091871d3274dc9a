// Plays a recorded game again, key by key, and prints one check line per game
// turn: the turn, a digest of the main generator, the number of monsters and
// the character's hit points.
//
//   replay -s seed -k keyfile [-d datadir] [-e expected] [-q 0|1] [-p 0|1] [-i 0|1]
//          [-K 0|1]
//
// The game starts as randplay started it: from the start screen, with the
// generator seeded with seed and an empty data directory (or a copy of
// datadir, for a game that was loaded from a savefile). Each key of the file
// answers one wait for a key; after the last one the replay ends, so a game
// the random player found a fault in is played to the key that failed. With
// -e the check lines are compared with a file of them instead of printed: the
// first difference is shown and the status is 1. -q 1 prints no check
// lines; -p 1 shows the screen at the end (on the error stream, in the
// game's Shift-JIS); -i 1 checks the lists of map, monsters and objects
// after every game turn and stops at the first that is broken; -K 1 prints
// each key given ("key N k") among the check lines.
#include "headless_play.h"

#include "debug/tool-args.h"

static std::string keys;
static size_t next_key_at = 0;
static std::string data;

// Compared with an expected file, line by line.
static FILE *expected = nullptr;
static long line_no = 0;
static bool quiet = FALSE;
static bool show_screen = FALSE;
static bool check_lists = FALSE;
static bool show_keys = FALSE;

// The screen as the game left it, in the game's own character set.
static void print_screen(void)
{
	std::fputs("----\n", stderr);
	for (int y = 0; y < 24; y++) {
		std::string row = hdl_shown_row(0, y);
		while (!row.empty() && row.back() == ' ') row.pop_back();
		std::fprintf(stderr, "%s\n", row.c_str());
	}
	std::fputs("----\n", stderr);
}

[[noreturn]] static void finish(int code, cptr why)
{
	std::fflush(stdout);
	if (show_screen) print_screen();
	if (why) std::fprintf(stderr, "replay: %s\n", why);
	if (!data.empty()) (void)!std::system(("rm -rf '" + data + "'").c_str());
	_exit(code);
}

static void compare_turn(void)
{
	line_no++;
	if (check_lists) {
		if (cptr fault = level_integrity_fault()) {
			std::printf("turn %ld (check line %ld, key %zu): a broken list: %s\n", (long)turn, line_no, next_key_at, fault);
			finish(4, nullptr);
		}
	}
	if (!expected) return;
	std::string got = hplay::check_line();
	char want[256];
	if (!std::fgets(want, sizeof(want), expected)) {
		std::printf("line %ld: the recording ends here; the replay goes on with\n+ %s", line_no, got.c_str());
		finish(1, nullptr);
	}
	if (got != want) {
		std::printf("line %ld differs:\n- %s+ %s", line_no, want, got.c_str());
		finish(1, nullptr);
	}
}

static int replay_key(void)
{
	if (next_key_at >= keys.size()) {
		if (expected) {
			char more[256];
			if (std::fgets(more, sizeof(more), expected)) {
				std::printf("line %ld: the replay ends at its last key; the recording goes on with\n- %s", line_no + 1, more);
				finish(1, nullptr);
			}
			std::printf("replay: %ld check lines the same, %zu keys\n", line_no, keys.size());
		}
		finish(0, nullptr);
	}
	int k = (byte)keys[next_key_at++];
	if (show_keys) {
		char text[8];
		hplay::key_text(k, text, sizeof(text));
		std::printf("key %zu %s\n", next_key_at, text);
	}
	return k;
}

static void replay_quit(cptr str)
{
	if (expected) {
		char more[256];
		if (std::fgets(more, sizeof(more), expected)) {
			std::printf("line %ld: the game ended at key %zu; the recording goes on with\n- %s", line_no + 1, next_key_at, more);
			finish(1, nullptr);
		}
		std::printf("replay: %ld check lines the same, the game ended at key %zu of %zu\n", line_no, next_key_at, keys.size());
	}
	if (str && str[0] && str[0] != '-' && str[0] != '+') finish(3, str);
	finish(0, nullptr);
}

static void usage(void)
{
	std::fputs("usage: replay -s seed -k keyfile [-d datadir] [-e expected] [-q 0|1] [-p 0|1] [-i 0|1] [-K 0|1]\n", stderr);
	std::exit(2);
}

int main(int argc, char **argv)
{
	argv0 = argv[0];
	unsigned long seed = 0;
	std::string key_file, from, expect;
	int q = 0, p = 0, i = 0, kk = 0;
	const tool_option opts[] = {
		{ "-s", nullptr, nullptr, &seed },
		{ "-k", &key_file, nullptr, nullptr },
		{ "-d", &from, nullptr, nullptr },
		{ "-e", &expect, nullptr, nullptr },
		{ "-q", nullptr, &q, nullptr },
		{ "-p", nullptr, &p, nullptr },
		{ "-i", nullptr, &i, nullptr },
		{ "-K", nullptr, &kk, nullptr },
	};
	if (!tool_read_args(argc, argv, opts, (int)(sizeof(opts) / sizeof(opts[0]))) || key_file.empty()) usage();
	quiet = q != 0;
	show_screen = p != 0;
	check_lists = i != 0;
	show_keys = kk != 0;

	int bad = 0;
	if (!hplay::read_key_file(key_file.c_str(), &keys, &bad)) {
		if (bad) std::fprintf(stderr, "replay: %s: a key that cannot be read on line %d\n", key_file.c_str(), bad);
		else std::fprintf(stderr, "replay: cannot read %s\n", key_file.c_str());
		return 2;
	}
	if (!expect.empty()) {
		expected = std::fopen(expect.c_str(), "r");
		if (!expected) {
			std::fprintf(stderr, "replay: cannot read %s\n", expect.c_str());
			return 2;
		}
	}

	char tmpl[] = "/tmp/replay-XXXXXX";
	if (!mkdtemp(tmpl)) return 2;
	data = tmpl;
	if (!from.empty() && std::system(("cp -a '" + from + "/.' '" + data + "/'").c_str())) finish(2, "cannot copy the data directory");

	quit_aux = replay_quit;
	hplay::on_turn = compare_turn;
	hplay::start(argv[0], data, replay_key, (u32b)seed, (expected || quiet) ? nullptr : stdout);
	hplay::play();
}
