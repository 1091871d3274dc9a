// Plays careful new characters of every class on the first levels and
// prints, per class, how many reach character level 5, how many die and
// what kills them most, by the monster's base race (the policy:
// tools/careful_play.h).
//
//   carefulplay [-s seed] [-n seeds] [-a actions] [-c class] [-v messages]
//
// With -v every run is printed too, and a death with its last messages.
// Run from the build directory (the library tree lib/ beside it). Each
// character of class c with seed i plays at most -a actions (default 3000)
// with the generator started from seed + 1000 * c + i.
#include "careful_play.h"

#include "data/startup.h"
#include "persist/loadsave.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <unistd.h>

// The run ends the program from inside the game's tables; their memory is
// the process's to the end, and a leak report would read as a failure.
extern "C" const char *__asan_default_options()
{
	return "detect_leaks=0";
}

int main(int argc, char **argv)
{
	unsigned seed = 1;
	int seeds = 5, actions = 3000, only = -1, verbose = -1;
	int opt;
	while ((opt = getopt(argc, argv, "s:n:a:c:v:")) != -1) {
		switch (opt) {
		case 's': seed = (unsigned)std::strtoul(optarg, nullptr, 10); break;
		case 'n': seeds = std::atoi(optarg); break;
		case 'a': actions = std::atoi(optarg); break;
		case 'c': only = std::atoi(optarg); break;
		case 'v': verbose = std::atoi(optarg); break;
		default:
			std::fprintf(stderr, "usage: carefulplay [-s seed] [-n seeds] [-a actions] [-c class] [-v messages]\n");
			return 2;
		}
	}
	if (seeds < 1 || seeds > 10000 || actions < 1 || actions > 1000000) {
		std::fprintf(stderr, "carefulplay: seeds 1-10000, actions 1-1000000\n");
		return 2;
	}
	if (init_hdl(80, 24)) {
		std::fprintf(stderr, "carefulplay: no headless front end\n");
		return 2;
	}
	init_stuff_root("lib/");
	init_durnvel();
	world_wipe();

	int total_runs = 0, total_reached = 0, total_died = 0;
	for (int c = 0; c < max_c_idx; c++) {
		if (!careful::class_playable(c) || (only >= 0 && c != only)) continue;
		int reached = 0, died = 0;
		std::map<std::string, int> killers;
		for (int i = 0; i < seeds; i++) {
			world_wipe();
			unsigned at = seed + 1000u * (unsigned)c + (unsigned)i;
			careful::result r = careful::run(c, at, actions);
			if (verbose >= 0) {
				std::printf("  seed %u: level %d, depth %d, %d actions (%d rests)%s%s\n", at, r.level, r.depth, r.actions, r.rests,
				    r.died ? ", killed by " : "", r.died ? r.killer.c_str() : "");
				for (int m = r.died ? MIN(verbose, message_num() - 1) : -1; m >= 0; m--)
					std::printf("    %s\n", message_str(m));
			}
			reached += r.reached;
			died += r.died;
			if (r.died) killers[careful::base_killer(r.killer)]++;
		}
		std::string top = "-";
		int top_n = 0;
		for (auto &k : killers)
			if (k.second > top_n) top = k.first, top_n = k.second;
		std::printf("%-16s runs %d  reached 5: %d  died: %d  most by: %s (%d)\n", c_name + class_info[c].title, seeds, reached,
		    died, top.c_str(), top_n);
		std::fflush(stdout);
		total_runs += seeds;
		total_reached += reached;
		total_died += died;
	}
	std::printf("all: runs %d  reached 5: %d  died: %d\n", total_runs, total_reached, total_died);
	return 0;
}
