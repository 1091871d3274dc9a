// Makes levels from a seed, to look at what the generator builds.
//
//   levelgen [-L libdir] [-K kind] [-d dungeon] [-l level] [-y row] [-x column]
//            [-t town] [-s seed] [-k kept_seed] [-n count] [-c 0|1] [-m races]
//            [-p count] [-C 0|1]
//
// Kinds: dungeon (the default: level -l of dungeon -d), town (town -t of the
// surface), wild (the wilderness area at overland row -y, column -x),
// overland (the overland map), special (the special level of dungeon -d at
// level -l), arena, dungeon-town (level -l of dungeon -d with a town in it).
//
// Without a count, prints the level as text, one character per grid. With a
// count, makes that many levels from seeds seed, seed + 1, ... and prints
// statistics: time per level, rejected attempts, rooms and random vaults by
// kind, failures with their reasons, unreachable stairs and levels with no
// way on, in all and for each kind of level. Kind dungeon with dungeon 0 and
// level 0 and a count sweeps every kind: every dungeon over its depths, the
// towns, wilderness areas all over the overland map, the overland map, the
// special levels, the arena and dungeon towns. -c 0 turns the connected
// stairs option off (the player then arrives on no staircase of his own).
// With a count the monsters are counted too: how many by depth band (and how
// many of them out of depth or unique), and the -m races met most often.
//
// With -p, times the generator place by place instead: count levels (seeds
// seed, seed + 1, ...) at level -l of dungeon -d, where dungeon 0 stands
// for every dungeon and level 0 for every depth of it, and prints the median
// and 99th percentile time of each dungeon and depth, then the slowest
// places; the time is the generator's, without the tool's own look at the
// level. -C 1 times with the processor time the tool was given instead of
// the wall clock, which is steadier on a busy machine.
#include "core/z-util.h"
#include "data/init2.h"
#include "data/levels.h"
#include "data/limits.h"
#include "data/paths.h"
#include "debug/tool-args.h"
#include "core/option.h"
#include "map/cave.h"
#include "map/generate.h"
#include "monster/monster2.h"
#include "platform/headless/main-hdl.h"
#include "persist/loadsave.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

// The times are of the wall clock, or with -C 1 of the processor time the
// tool itself was given (steadier on a shared machine).
static clockid_t timer_clock = CLOCK_MONOTONIC;

static double now_ms()
{
	struct timespec ts;
	clock_gettime(timer_clock, &ts);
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
	fprintf(stderr, "usage: levelgen [-L libdir] [-K dungeon|town|wild|overland|special|arena|dungeon-town] "
	                "[-d dungeon] [-l level] [-y row] [-x column] [-t town] [-s seed] [-k kept_seed] [-n count] "
	                "[-c 0|1] [-m races] [-p count] [-C 0|1]\n");
	exit(2);
}

static int kind_of(const std::string &name)
{
	static cptr const names[LEVELGEN_KINDS] = { "dungeon", "town", "wild", "overland", "special", "arena",
		"dungeon-town" };
	for (int k = 0; k < LEVELGEN_KINDS; k++)
		if (name == names[k]) return k;
	return -1;
}

// The depths of the dungeon that have a special map.
static void special_levels(std::vector<levelgen_request> *plan)
{
	for (int d = 1; d < max_d_idx; d++) {
		if (!d_info[d].name) continue;
		for (int l = std::max<int>(1, d_info[d].mindepth); l <= d_info[d].maxdepth; l++) {
			char buf[LEVEL_TEXT_LEN];
			dungeon_type = (byte)d;
			dun_level = (s16b)l;
			if (!get_dungeon_special(buf)) continue;
			levelgen_request r{};
			r.kind = LEVELGEN_SPECIAL;
			r.dungeon = d;
			r.depth = l;
			plan->push_back(r);
		}
	}
}

// Every kind of level a sweep makes, each kind a list of its own.
static std::vector<std::vector<levelgen_request>> sweep_plan(void)
{
	std::vector<std::vector<levelgen_request>> plan(LEVELGEN_KINDS);
	for (int d = 1; d < max_d_idx; d++) {
		if (!d_info[d].name) continue;
		int lo = std::max<int>(1, d_info[d].mindepth), hi = std::max<int>(lo, d_info[d].maxdepth);
		for (int l = lo; l <= hi; l++) {
			levelgen_request r{};
			r.kind = LEVELGEN_DUNGEON;
			r.dungeon = d;
			r.depth = l;
			plan[LEVELGEN_DUNGEON].push_back(r);
			if (d_info[d].flags1 & DF1_RANDOM_TOWNS) {
				r.kind = LEVELGEN_DUNGEON_TOWN;
				plan[LEVELGEN_DUNGEON_TOWN].push_back(r);
			}
		}
	}
	for (int t = 1; t <= max_real_towns; t++) {
		levelgen_request r{};
		r.kind = LEVELGEN_TOWN;
		r.town = t;
		plan[LEVELGEN_TOWN].push_back(r);
	}
	for (int y = 0; y < max_wild_y; y++) {
		for (int x = 0; x < max_wild_x; x++) {
			levelgen_request r{};
			r.kind = LEVELGEN_WILD;
			r.wy = y;
			r.wx = x;
			plan[LEVELGEN_WILD].push_back(r);
		}
	}
	levelgen_request r{};
	r.kind = LEVELGEN_OVERLAND;
	r.wy = max_wild_y / 2;
	r.wx = max_wild_x / 2;
	plan[LEVELGEN_OVERLAND].push_back(r);
	r.kind = LEVELGEN_ARENA;
	plan[LEVELGEN_ARENA].push_back(r);
	special_levels(&plan[LEVELGEN_SPECIAL]);
	return plan;
}

// Out of ten levels of a sweep: four ordinary ones, one dungeon town, one
// town, two wilderness areas, a special level and either the arena or the
// overland map.
static int sweep_kind(int i)
{
	static const int kinds[10] = { LEVELGEN_DUNGEON, LEVELGEN_DUNGEON, LEVELGEN_DUNGEON, LEVELGEN_DUNGEON,
		LEVELGEN_DUNGEON_TOWN, LEVELGEN_TOWN, LEVELGEN_WILD, LEVELGEN_WILD, LEVELGEN_SPECIAL, LEVELGEN_ARENA };
	int k = kinds[i % 10];
	if (k == LEVELGEN_ARENA && (i / 10) % 2) k = LEVELGEN_OVERLAND;
	return k;
}

// The time below which the share q (of 1) of the sorted times fall: the
// nearest rank.
static double percentile(const std::vector<double> &sorted, double q)
{
	if (sorted.empty()) return 0;
	size_t rank = (size_t)(q * sorted.size() + 0.999999);
	return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}

// What a run counted, in all or for one kind.
struct tally {
	std::vector<double> times;
	int failed = 0, retries = 0, unreached_levels = 0, no_way = 0;
	long unreached = 0;

	void add(const levelgen_result &res, bool ok, double ms)
	{
		times.push_back(ms);
		retries += res.attempts;
		if (!ok) failed++;
		if (res.reach.stairs_unreached) {
			unreached_levels++;
			unreached += res.reach.stairs_unreached;
		}
		if (ok && !res.way_on) no_way++;
	}

	void print(cptr what) const
	{
		if (times.empty()) return;
		std::vector<double> sorted = times;
		std::sort(sorted.begin(), sorted.end());
		double sum = 0;
		for (double t : times) sum += t;
		printf("%s: levels %zu, time per level mean %.3f ms, median %.3f ms, 99th percentile %.3f ms, max %.3f ms; "
		       "rejected attempts %d; failed %d; with unreachable stairs %d; with no way on %d\n",
		    what, times.size(), sum / times.size(), percentile(sorted, 0.5), percentile(sorted, 0.99), sorted.back(),
		    retries, failed, unreached_levels, no_way);
	}
};

static void print_rooms(void)
{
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
}

// Times count levels at each depth of the dungeons asked for (every one for
// dungeon 0, every depth for level 0); prints each place's median and 99th
// percentile and the slowest places. FALSE when a level failed.
static bool time_places(const levelgen_request &one, int count, unsigned long seed)
{
	struct place {
		int dungeon, depth;
		double median, p99;
	};
	std::vector<place> places;
	int failed = 0;
	for (int d = 1; d < max_d_idx; d++) {
		if (!d_info[d].name || (one.dungeon && d != one.dungeon)) continue;
		int lo = std::max<int>(1, d_info[d].mindepth), hi = std::max<int>(lo, d_info[d].maxdepth);
		for (int l = lo; l <= hi; l++) {
			if (one.depth && l != one.depth) continue;
			std::vector<double> times;
			for (int i = 0; i < count; i++) {
				levelgen_request req = one;
				req.kind = LEVELGEN_DUNGEON;
				req.dungeon = d;
				req.depth = l;
				req.seed = (u32b)(seed + i);
				// The time is the generator's: the tool's own look at the level
				// (the reach again, the boundary) is left out.
				req.no_census = TRUE;
				levelgen_result res;
				double t0 = now_ms();
				if (!levelgen_make_kind(&req, &res)) failed++;
				times.push_back(now_ms() - t0);
			}
			std::sort(times.begin(), times.end());
			places.push_back({ d, l, percentile(times, 0.5), percentile(times, 0.99) });
			printf("dungeon %2d level %3d: median %.3f ms, 99th percentile %.3f ms, max %.3f ms\n", d, l,
			    places.back().median, places.back().p99, times.back());
		}
	}
	if (places.empty()) {
		fprintf(stderr, "levelgen: no dungeon has level %d%s\n", one.depth, one.dungeon ? " among its depths" : "");
		return FALSE;
	}
	auto worst = [&](cptr what, double place::*field) {
		std::vector<place> order = places;
		std::sort(order.begin(), order.end(), [&](const place &a, const place &b) { return a.*field > b.*field; });
		printf("slowest by %s:", what);
		for (size_t i = 0; i < order.size() && i < 5; i++)
			printf(" dungeon %d level %d %.3f ms%s", order[i].dungeon, order[i].depth, order[i].*field,
			    i + 1 < std::min<size_t>(order.size(), 5) ? "," : "\n");
	};
	worst("median", &place::median);
	worst("99th percentile", &place::p99);
	printf("places %zu, failed levels %d\n", places.size(), failed);
	return failed == 0;
}

int main(int argc, char **argv)
{
	std::string lib = tool_lib_dir(), kind_name = "dungeon";
	levelgen_request one{};
	one.dungeon = 1;
	one.depth = 1;
	one.town = 1;
	int count = 0, connected = -1, shown_races = 10, per_place = 0, cpu_clock = 0;
	unsigned long seed = 1, kept = 0;

	const tool_option opts[] = {
		{ "-L", &lib, nullptr, nullptr },
		{ "-K", &kind_name, nullptr, nullptr },
		{ "-d", nullptr, &one.dungeon, nullptr },
		{ "-l", nullptr, &one.depth, nullptr },
		{ "-y", nullptr, &one.wy, nullptr },
		{ "-x", nullptr, &one.wx, nullptr },
		{ "-t", nullptr, &one.town, nullptr },
		{ "-s", nullptr, nullptr, &seed },
		{ "-k", nullptr, nullptr, &kept },
		{ "-n", nullptr, &count, nullptr },
		{ "-c", nullptr, &connected, nullptr },
		{ "-m", nullptr, &shown_races, nullptr },
		{ "-p", nullptr, &per_place, nullptr },
		{ "-C", nullptr, &cpu_clock, nullptr },
	};
	if (!tool_read_args(argc, argv, opts, (int)(sizeof(opts) / sizeof(opts[0])))) usage();
	one.kind = kind_of(kind_name);
	if (one.kind < 0 || (per_place && (one.kind != LEVELGEN_DUNGEON || per_place < 0))) usage();
	if (!lib.empty() && lib.back() != '/') lib += '/';
	one.seed = (u32b)seed;
	one.kept_seed = (u32b)kept;
	if (cpu_clock) timer_clock = CLOCK_PROCESS_CPUTIME_ID;

	init_hdl(80, 24);
	auto_more = TRUE;
	init_file_paths(lib.c_str());

	cptr what = nullptr;
	if (levelgen_init(&what)) {
		fprintf(stderr, "levelgen: %s did not load from %s\n", what ? what : "a table", lib.c_str());
		return 1;
	}
	// The run starts from a world no game has touched, with the switches the
	// generator's start-up sets.
	world_wipe();
	auto_more = TRUE;
	auto_scum = FALSE;
	if (connected >= 0) dungeon_stair = connected != 0;
	if (per_place) return time_places(one, per_place, seed) ? 0 : 1;
	bool sweep = (count > 0 && one.kind == LEVELGEN_DUNGEON && one.dungeon == 0 && one.depth == 0);

	if (!count) return levelgen_report_kind(stdout, &one) ? 0 : 1;

	std::vector<std::vector<levelgen_request>> plan = sweep_plan();
	gen_count = gen_stats{};
	tally all, by_kind[LEVELGEN_KINDS];
	monster_census census;
	for (int i = 0; i < count; i++) {
		levelgen_request req = one;
		if (sweep) {
			// Spread each kind's levels over all its places.
			const std::vector<levelgen_request> &list = plan[sweep_kind(i)];
			if (list.empty()) continue;
			req = list[((size_t)(i / 10) * 7919) % list.size()];
		}
		req.seed = (u32b)(seed + i);
		req.kept_seed = (u32b)kept;

		levelgen_result res;
		gen_stats before = gen_count;
		double t0 = now_ms();
		bool ok = levelgen_make_kind(&req, &res);
		double ms = now_ms() - t0;
		all.add(res, ok, ms);
		by_kind[req.kind].add(res, ok, ms);
		if (ok) count_monsters(dun_level, &census);

		cptr where = levelgen_kind_names[req.kind];
		if (!ok) {
			static cptr const why[GEN_REASONS] = { "", "no spot for the player", "too many objects", "too many monsters",
				"no reachable way on" };
			int worst = 0;
			for (int k = 1; k < GEN_REASONS; k++)
				if (gen_count.reasons[k] - before.reasons[k] > gen_count.reasons[worst] - before.reasons[worst]) worst = k;
			printf("failed: %s, dungeon %d level %d overland %d,%d seed %u (%s)\n", where, req.dungeon, req.depth,
			    req.wy, req.wx, req.seed, worst ? why[worst] : "unknown");
		} else if (!res.way_on) {
			printf("no way on: %s, dungeon %d level %d overland %d,%d seed %u\n", where, req.dungeon, req.depth, req.wy,
			    req.wx, req.seed);
		}
		if (sweep && res.reach.stairs_unreached)
			printf("unreachable stairs: %s, dungeon %d level %d seed %u (%d, %d in vaults)\n", where, req.dungeon,
			    req.depth, req.seed, res.reach.stairs_unreached, res.reach.stairs_unreached_vault);
	}

	all.print("all kinds");
	for (int k = 0; k < LEVELGEN_KINDS; k++) by_kind[k].print(levelgen_kind_names[k]);
	printf("rejected attempts %d (no spot for the player %d, too many objects %d, too many monsters %d, no reachable "
	       "way on %d)\n",
	    all.retries, gen_count.reasons[GEN_REASON_NO_SPOT], gen_count.reasons[GEN_REASON_OBJECTS],
	    gen_count.reasons[GEN_REASON_MONSTERS], gen_count.reasons[GEN_REASON_NO_WAY]);
	printf("failed levels %d; levels with unreachable stairs %d (%ld stairs)\n", all.failed, all.unreached_levels,
	    all.unreached);
	printf("levels with no reachable way on: %d\n", all.no_way);
	printf("caverns %d; tunnels out of steps %d\n", gen_count.caverns, gen_count.tunnels_unfinished);
	print_rooms();
	print_census(census, shown_races);
	return (all.failed || all.no_way) ? 1 : 0;
}
