// Makes ordinary dungeon levels from a seed, to look at what the generator
// builds.
//
//   levelgen [-L libdir] [-d dungeon] [-l level] [-s seed] [-k kept_seed] [-n count] [-m races]
//
// Without a count, prints level -l of dungeon -d as text, one character per
// grid. With a count, makes that many levels from seeds seed, seed + 1, ...
// and prints statistics: time per level, rejected attempts, rooms and random
// vaults by kind, failures with their reasons and unreachable stairs, and
// the monsters: how many by depth (and how many of them out of depth or
// unique), and the -m races met most often.
// Dungeon 0 and level 0 with a count sweep every dungeon over its depths.
#include "core/z-util.h"
#include "data/init2.h"
#include "data/limits.h"
#include "data/paths.h"
#include "debug/tool-args.h"
#include "game/options.h"
#include "map/generate.h"
#include "monster/monster2.h"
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

// The monsters of the levels made, by depth band of ten and by race.
struct monster_census {
	struct band {
		int levels = 0;
		long monsters = 0, out_of_depth = 0, uniques = 0;
	} bands[13];
	std::vector<long> by_race;
};

static void count_monsters(int depth, monster_census *c)
{
	if (c->by_race.empty()) c->by_race.assign(max_r_idx, 0);
	monster_census::band *b = &c->bands[std::clamp(depth / 10, 0, 12)];
	b->levels++;
	for (int i = 1; i < m_max; i++) {
		const monster_type *m = &m_list[i];
		if (!m->r_idx || m->r_idx >= max_r_idx) continue;
		b->monsters++;
		c->by_race[m->r_idx]++;
		if (r_info[m->r_idx].level > depth) b->out_of_depth++;
		if (r_info[m->r_idx].flags1 & RF1_UNIQUE) b->uniques++;
	}
}

static void print_census(const monster_census &c, int shown)
{
	long total = 0;
	for (const auto &b : c.bands) total += b.monsters;
	printf("monsters %ld\n", total);
	for (int i = 0; i < 13; i++) {
		const monster_census::band &b = c.bands[i];
		if (!b.levels) continue;
		printf("  depth %3d-%3d: %d levels, %.1f monsters a level, %.1f out of depth, %.2f uniques\n", i * 10,
		    i * 10 + 9, b.levels, (double)b.monsters / b.levels, (double)b.out_of_depth / b.levels,
		    (double)b.uniques / b.levels);
	}
	std::vector<int> order;
	for (int r = 1; r < (int)c.by_race.size(); r++)
		if (c.by_race[r]) order.push_back(r);
	std::sort(order.begin(), order.end(), [&](int a, int b) { return c.by_race[a] > c.by_race[b]; });
	if ((int)order.size() > shown) order.resize(std::max(shown, 0));
	for (int r : order)
		printf("  race %4d level %3d: %6ld  %s\n", r, r_info[r].level, c.by_race[r], r_name + r_info[r].name);
}

[[noreturn]] static void usage()
{
	fprintf(stderr, "usage: levelgen [-L libdir] [-d dungeon] [-l level] [-s seed] [-k kept_seed] [-n count] [-m races]\n");
	exit(2);
}

int main(int argc, char **argv)
{
	std::string lib = tool_lib_dir();
	int dungeon = 1, level = 1, count = 0, shown_races = 10;
	unsigned long seed = 1, kept = 0;

	const tool_option opts[] = {
		{ "-L", &lib, nullptr, nullptr },
		{ "-d", nullptr, &dungeon, nullptr },
		{ "-l", nullptr, &level, nullptr },
		{ "-s", nullptr, nullptr, &seed },
		{ "-k", nullptr, nullptr, &kept },
		{ "-n", nullptr, &count, nullptr },
		{ "-m", nullptr, &shown_races, nullptr },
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
	monster_census census;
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
		count_monsters(l, &census);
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
	print_census(census, shown_races);
	return failed ? 1 : 0;
}
