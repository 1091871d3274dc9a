// The program entry: picks a front end by name from the command line and
// hands it the rest of the arguments. The terminal program carries no window
// libraries: asked for a window, it hands over to the window program built
// beside it (durnvel-window, this same entry built with DURNVEL_WINDOW).
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

#include "core/z-util.h"
#ifdef DURNVEL_WINDOW
#include "platform/windows/main-win.h"
#else
#include "data/startup.h"
#include "platform/gcu/main-gcu.h"
#endif

struct front_end {
	cptr name; // the name after --front=
	cptr flag; // its own short flag
	cptr help;
	void (*start)(int argc, char **argv);
};

#ifndef DURNVEL_WINDOW
[[noreturn]] static void main_window_program(int argc, char **argv)
{
	// Beside this program's own file.
	std::string program = init_program_dir(argv[0]) + "durnvel-window";
	char *path = program.data();
	char *args[4] = { path, nullptr, nullptr, nullptr };
	for (int i = 1; i < argc && i < 3; i++) args[i] = argv[i];
	execv(path, args);
	std::fprintf(stderr, "durnvel: cannot start %s: %s\n", path, std::strerror(errno));
	std::exit(1);
}
#endif

// The first row is the default.
static const front_end front_ends[] = {
#ifdef DURNVEL_WINDOW
	{ "window", "--window", "play in a window of its own, with tiles, sound and menus", main_win },
#else
	{ "terminal", "--terminal", "play in this terminal (the default)", main_gcu },
	{ "window", "--window", "play in a window of its own, with tiles, sound and menus", main_window_program },
#endif
};

static void usage(FILE *fp)
{
#ifdef DURNVEL_WINDOW
	std::fputs("Usage: durnvel-window [--window | --front=window] [savefile]\n", fp);
#else
	std::fputs("Usage: durnvel [--terminal | --window | --front=NAME] [savefile]\n", fp);
#endif
	for (const front_end &f : front_ends) std::fprintf(fp, "  %-12s %s\n", f.flag, f.help);
	std::fputs("  --help       show this text\n", fp);
}

int main(int argc, char **argv)
{
	argv0 = argv[0];
	const front_end *pick = &front_ends[0];
	// What the front end sees: the program, then every argument that is not
	// a choice of front end.
	char *rest[3] = { argv[0], nullptr, nullptr };
	int nrest = 1;
	for (int i = 1; i < argc; i++) {
		cptr a = argv[i];
		const front_end *named = nullptr;
		for (const front_end &f : front_ends) {
			if (!std::strcmp(a, f.flag)) named = &f;
			else if (!std::strncmp(a, "--front=", 8) && !std::strcmp(a + 8, f.name)) named = &f;
		}
		if (named) {
			pick = named;
		} else if (!std::strcmp(a, "--help") || !std::strcmp(a, "-h")) {
			usage(stdout);
			return 0;
		} else if (a[0] == '-' || nrest > 1) {
			std::fprintf(stderr, "durnvel: unknown argument '%s'\n", a);
			usage(stderr);
			return 2;
		} else {
			rest[nrest++] = argv[i];
		}
	}
	pick->start(nrest, rest);
	return 0;
}
