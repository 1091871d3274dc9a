// Makes ordinary dungeon levels from a seed, to look at what the generator
// builds.
//
//   levelgen [-L libdir] [-d dungeon] [-l level] [-s seed] [-k kept_seed] [-n count]
//
// Without a count, prints level -l of dungeon -d as text, one character per
// grid. With a count, makes that many levels from seeds seed, seed + 1, ...
// and prints statistics: time per level, rejected attempts, rooms and random
// vaults by kind, failures with their reasons and unreachable stairs.
// Dungeon 0 and level 0 with a count sweep every dungeon over its depths.
#include "core/z-util.h"
#include "data/init2.h"
#include "data/limits.h"
#include "data/paths.h"
#include "debug/tool-args.h"
#include "game/options.h"
#include "map/generate.h"
#include "platform/headless/main-hdl.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

static double now_ms()
{
	struct timespec ts;
	clock_gettime(CLOCK_MONOTONIC, &ts);
	return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

[[noreturn]] static void usage()
{
	fprintf(stderr, "usage: levelgen [-L libdir] [-d dungeon] [-l level] [-s seed] [-k kept_seed] [-n count]\n");
	exit(2);
}

int main(int argc, char **argv)
{
	std::string lib = tool_lib_dir();
	int dungeon = 1, level = 1, count = 0;
	unsigned long seed = 1, kept = 0;

	const tool_option opts[] = {
		{ "-L", &lib, nullptr, nullptr },
		{ "-d", nullptr, &dungeon, nullptr },
		{ "-l", nullptr, &level, nullptr },
		{ "-s", nullptr, nullptr, &seed },
		{ "-k", nullptr, nullptr, &kept },
		{ "-n", nullptr, &count, nullptr },
	};
	if (!tool_read_args(argc, argv, opts, (int)(sizeof(opts) / sizeof(opts[0])))) usage();
	if (!lib.empty() && lib.back() != '/') lib += '/';

	init_hdl(80, 24);
	auto_more = TRUE;
	init_file_paths(lib.c_str());

	cptr what = nullptr;
	if (levelgen_init(&what)) {
		fprintf(stderr, "levelgen: %s did not load from %s\n", what ? what : "a table", lib.c_str());
		return 1;
	}
	bool sweep = (count > 0 && dungeon == 0 && level == 0);
	if (!sweep && (dungeon < 1 || dungeon >= max_d_idx || !d_info[dungeon].name)) {
		fprintf(stderr, "levelgen: no dungeon %d\n", dungeon);
		return 1;
	}

	if (!count) return levelgen_report(stdout, dungeon, level, seed, (u32b)kept) ? 0 : 1;

	// Which (dungeon, level) pairs to make, in turn.
	std::vector<std::pair<int, int>> plan;
	if (sweep) {
		for (int d = 1; d < max_d_idx; d++) {
			if (!d_info[d].name) continue;
			int lo = std::max<int>(1, d_info[d].mindepth), hi = std::max<int>(lo, d_info[d].maxdepth);
			for (int l = lo; l <= hi; l++) plan.push_back({ d, l });
		}
	} else {
		plan.push_back({ dungeon, level });
	}

	gen_count = gen_stats{};
	std::vector<double> times;
	int failed = 0, unreached_levels = 0, retries = 0;
	long unreached = 0;
	for (int i = 0; i < count; i++) {
		// Spread a sweep's levels over all pairs.
		auto [d, l] = plan[((size_t)i * 7919) % plan.size()];
		levelgen_result res;
		gen_stats before = gen_count;
		double t0 = now_ms();
		bool ok = levelgen_make(d, l, (u32b)(seed + i), (u32b)kept, &res);
		times.push_back(now_ms() - t0);
		retries += res.attempts;
		if (!ok) {
			failed++;
			static cptr const why[GEN_REASONS] = { "", "no spot for the player", "too many objects", "too many monsters" };
			int worst = 0;
			for (int k = 1; k < GEN_REASONS; k++)
				if (gen_count.reasons[k] - before.reasons[k] > gen_count.reasons[worst] - before.reasons[worst]) worst = k;
			printf("failed: dungeon %d level %d seed %lu (%s)\n", d, l, seed + i, worst ? why[worst] : "unknown");
		}
		if (res.stairs_unreached) {
			unreached_levels++;
			unreached += res.stairs_unreached;
			if (sweep)
				printf("unreachable stairs: dungeon %d level %d seed %lu (%d, %d in vaults)\n", d, l, seed + i,
				    res.stairs_unreached, res.stairs_unreached_vault);
		}
	}

	std::vector<double> sorted = times;
	std::sort(sorted.begin(), sorted.end());
	double sum = 0;
	for (double t : times) sum += t;
	printf("levels %d: time per level mean %.3f ms, median %.3f ms, max %.3f ms\n", count, sum / count,
	    sorted[sorted.size() / 2], sorted.back());
	printf("rejected attempts %d (no spot for the player %d, too many objects %d, too many monsters %d)\n", retries,
	    gen_count.reasons[GEN_REASON_NO_SPOT], gen_count.reasons[GEN_REASON_OBJECTS],
	    gen_count.reasons[GEN_REASON_MONSTERS]);
	printf("failed levels %d; levels with unreachable stairs %d (%ld stairs)\n", failed, unreached_levels, unreached);
	printf("caverns %d; tunnels out of steps %d\n", gen_count.caverns, gen_count.tunnels_unfinished);
	static cptr const room_names[GEN_ROOM_TYPES] = {
		"",
		"normal",
		"overlapping",
		"cross",
		"inner room",
		"nest",
		"pit",
		"lesser vault",
		"greater vault",
		"circular",
		"fractal cave",
		"random vault",
		"blob",
	};
	printf("rooms:");
	for (int t = 1; t < GEN_ROOM_TYPES; t++)
		printf(" %s %d%s", room_names[t], gen_count.rooms[t], t + 1 < GEN_ROOM_TYPES ? "," : "\n");
	static cptr const shape_names[GEN_RVAULT_SHAPES] = {
		"bubble",
		"rooms",
		"cave",
		"maze",
		"checkerboard",
		"castle",
		"target",
		"empty",
	};
	printf("random vaults:");
	for (int s = 0; s < GEN_RVAULT_SHAPES; s++)
		printf(" %s %d%s", shape_names[s], gen_count.rvaults[s], s + 1 < GEN_RVAULT_SHAPES ? "," : "\n");
	return failed ? 1 : 0;
}
