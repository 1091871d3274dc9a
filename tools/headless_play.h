// The whole game played in this process on the headless front end, one key
// for each time the game waits for one: the set-up that the random-key
// player (randplay) and the replay (replay) share, so that a key file the one
// writes plays the same game, key by key, in the other.
//
// A game here starts from the library beside the program and a data
// directory of its own (XDG_DATA_HOME, emptied or copied before), with the
// main generator seeded by the caller and never from the clock; after that
// the keys decide everything. A key is handed over only when the game waits
// for one (a poll that does not wait finds none), so the same keys meet the
// same waits in every run.
#pragma once

#include "core/hooks.h"
#include "core/util-deps.h"
#include "core/util.h"
#include "core/z-rand.h"
#include "core/z-term.h"
#include "core/z-util.h"
#include "data/paths.h"
#include "data/startup.h"
#include "game/dungeon.h"
#include "core/option.h"
#include "map/cave.h"
#include "monster/monster2.h"
#include "core/z-term.h"
#include "platform/headless/main-hdl.h"
#include "player/player.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

// A leak report at the end of a run that ends the program from inside the
// game would read as a failure; the sanitizers' other reports stay on.
extern "C" const char *__asan_default_options()
{
	return "detect_leaks=0";
}

namespace hplay {

// The next key for a wait of the game; it never returns 0 (a source that has
// no more keys ends the program itself).
typedef int (*key_source)(void);

static key_source source = nullptr;
static errr (*hdl_xtra_hook[DURNVEL_TERM_MAX])(int n, int v);
static long keys_given = 0; // keys handed to the game so far
static long passes = 0; // game turns (passes of the game-turn loop) so far
static FILE *check_out = nullptr; // where the check lines go, when anywhere
// While the tables load: a cache found stale or damaged is rebuilt with a
// message that waits for a key, which only a first run after the library
// changed sees. That wait is answered here, so a recorded game's keys start
// at the start screen however the caches stood.
static bool loading = false;

// The main generator's whole state in one number.
inline u32b rand_digest(void)
{
	u32b h = 2166136261u;
	auto mix = [&](u32b v) {
		for (int i = 0; i < 4; i++) {
			h ^= (v >> (8 * i)) & 0xFF;
			h *= 16777619u;
		}
	};
	mix(Rand_place);
	for (int i = 0; i < RAND_DEG; i++) mix(Rand_state[i]);
	return h;
}

// One line per game turn: the turn, the generator, the monsters, the hit points.
inline std::string check_line(void)
{
	char buf[96];
	std::snprintf(buf, sizeof(buf), "%ld %08x %d %d\n", (long)turn, (unsigned)rand_digest(), (int)m_cnt,
	    p_ptr ? (int)p_ptr->chp : 0);
	return buf;
}

// What runs at the end of every game turn besides the check line.
static void (*on_turn)(void) = nullptr;
// What runs whenever the game sends the front end a request (before it).
static void (*on_xtra)(void) = nullptr;

inline bool end_turn_hook(cptr)
{
	passes++;
	if (check_out) std::fputs(check_line().c_str(), check_out);
	if (on_turn) on_turn();
	return FALSE;
}

// The end-of-turn handler stays the newest of its hook, so that a handler a
// script or a quest adds later, answering for the event, cannot hide a turn.
inline void keep_turn_hook(void)
{
	hook_record *h = hooks_heads[HOOK_END_TURN];
	if (h && h->fn == end_turn_hook) return;
	del_hook(HOOK_END_TURN, end_turn_hook);
	add_hook(HOOK_END_TURN, end_turn_hook, "headless_play_turn");
}

inline errr play_xtra(int n, int v)
{
	if (on_xtra) on_xtra();
	if (n == TERM_XTRA_EVENT) {
		// The front end's record of drawing calls would grow for ever.
		hdl_clear_calls();
		if (!v) return 0;
		if (loading) {
			Term_keypress(27); // Escape
			return 0;
		}
		keep_turn_hook();
		int k = source();
		keys_given++;
		Term_keypress(k);
		return 0;
	}
	// Nothing is ever typed ahead, so there is nothing to drop.
	if (n == TERM_XTRA_FLUSH) return 0;
	int i = 0;
	while (i < DURNVEL_TERM_MAX && durnvel_term[i] != Term) i++;
	return (i < DURNVEL_TERM_MAX && hdl_xtra_hook[i]) ? hdl_xtra_hook[i](n, v) : 0;
}

// Makes dir and empties it.
inline bool fresh_dir(const std::string &dir)
{
	std::string cmd = "rm -rf '" + dir + "' && mkdir -p '" + dir + "'";
	return std::system(cmd.c_str()) == 0;
}

// Starts the game's tables with the data directory at data_home (which must
// exist), the keys from next and the generator seeded with seed. The check
// lines go to checks when it is given.
inline void start(cptr argv0, const std::string &data_home, key_source next, u32b seed, FILE *checks)
{
	setenv("XDG_DATA_HOME", data_home.c_str(), 1);
	source = next;
	check_out = checks;
	if (init_hdl(80, 24)) {
		std::fputs("cannot open the headless front end\n", stderr);
		std::exit(2);
	}
	hdl_record_xtra = FALSE;
	for (int i = 0; i < DURNVEL_TERM_MAX; i++) {
		hdl_xtra_hook[i] = durnvel_term[i]->xtra_hook;
		durnvel_term[i]->xtra_hook = play_xtra;
	}
	// The terminal game's system name: its keymaps and preference files.
	DURNVEL_SYS = "gcu";
	DURNVEL_GRAF = "old";
	use_graphics = FALSE;
	init_stuff(argv0);
	loading = true;
	init_durnvel();
	loading = false;
	// Lists are checked by the caller as often as it likes, in every build.
	debug_integrity = FALSE;
	keep_turn_hook();
	Rand_quick = FALSE;
	Rand_state_init(seed);
}

// Plays from the start screen until the game ends the program.
[[noreturn]] inline void play(void)
{
	play_game(FALSE);
	quit(nullptr);
}

// ---- Key files: the keys a game was given, one character each, printable
// ones as themselves and any other (and the backslash) as \xNN; line breaks
// only break long lines and stand for no key ----

inline void key_text(int k, char *out, size_t size)
{
	if (k > 0x20 && k < 0x7F && k != '\\') std::snprintf(out, size, "%c", k);
	else std::snprintf(out, size, "\\x%02x", k & 0xFF);
}

// The keys of a key file; FALSE (with the line) when one cannot be read.
inline bool read_key_file(cptr path, std::string *keys, int *bad_line)
{
	FILE *fp = std::fopen(path, "rb");
	*bad_line = 0;
	if (!fp) return FALSE;
	int line = 1, c;
	bool ok = TRUE;
	while (ok && (c = std::fgetc(fp)) != EOF) {
		if (c == '\n') {
			line++;
		} else if (c == '\r') {
			// a line break written elsewhere
		} else if (c == '\\') {
			char hex[3] = { 0, 0, 0 };
			ok = std::fgetc(fp) == 'x';
			for (int i = 0; ok && i < 2; i++) {
				int h = std::fgetc(fp);
				ok = h != EOF && std::isxdigit(h);
				hex[i] = (char)h;
			}
			int k = ok ? (int)std::strtol(hex, nullptr, 16) : 0;
			ok = ok && k != 0;
			if (ok) keys->push_back((char)k);
		} else {
			keys->push_back((char)c);
		}
	}
	std::fclose(fp);
	if (!ok) *bad_line = line;
	return ok;
}

} // namespace hplay
