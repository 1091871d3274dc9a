// A thousand game turns on a full-size level (66 x 198) with 100, 300 and
// 500 awake monsters hunting a player who stands still and cannot be killed,
// from the shipped tables beside the benchmark program, each repetition on
// a level of its own seed. The turns are checked to be real: the game turn
// advanced by a thousand, the player is still on the level and monsters
// moved. The median of the repetitions is the figure to read, and the
// slowest seed's thousand turns, by the wall clock and by processor time
// (target for a hundred monsters: under 10 ms median and 20 ms on every
// seed, in a Release build; the cost grows linearly with the monsters).
// Every seed starts from a wiped world, so that it plays the same whatever
// ran before it (tools/turnseeds plays the seeds one by one).
#include <benchmark/benchmark.h>

#include "bench_levels.h"
#include "data/init2.h"
#include "game/dungeon.h"
#include "platform/headless/main-hdl.h"
#include "monster/monster2.h"
#include "player/player.h"
#include "player/xtra2.h"

#include <algorithm>
#include <ctime>
#include <utility>
#include <vector>

// The level tables and the player's, loaded once; FALSE when they are not
// beside us.
static bool turns_ready(void)
{
	static int state = 0;
	if (state) return state > 0;
	state = -1;
	if (!generate_ready()) return FALSE;
	errr code = 0;
	info_result r = init_info_quiet(&p_info_table, &code);
	if (r != INFO_FROM_CACHE && r != INFO_REBUILT && r != INFO_PARSED_ONLY) return FALSE;
	state = 1;
	return TRUE;
}

static double now_ms(clockid_t clock)
{
	timespec t;
	clock_gettime(clock, &t);
	return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

// The monsters' places, to tell that they moved.
static std::vector<std::pair<int, int>> monster_places(void)
{
	std::vector<std::pair<int, int>> at;
	for (int i = 1; i < m_max; i++) at.emplace_back(m_list[i].r_idx ? m_list[i].fy : -1, m_list[i].fx);
	return at;
}

static void BM_ThousandTurns(benchmark::State &state)
{
	if (!turns_ready()) {
		state.SkipWithError("the shipped tables did not load");
		return;
	}
	int want = (int)state.range(0);
	// A screen of its own: other benchmarks open and close theirs.
	init_hdl(80, 24);
	debug_integrity = FALSE;
	u32b seed = 1;
	int placed = 0;
	long moved = 0, revived = 0;
	// The slowest seed by the wall clock, and by this thread's processor
	// time, which a loaded machine does not stretch (and which seed it was).
	double slowest = 0, slowest_cpu = 0;
	u32b slowest_seed = 0;
	for (auto _ : state) {
		state.PauseTiming();
		u32b this_seed = seed++;
		placed = chase_turns_start(66, 198, want, this_seed);
		std::vector<std::pair<int, int>> before = monster_places();
		state.ResumeTiming();
		double start = now_ms(CLOCK_MONOTONIC), start_cpu = now_ms(CLOCK_THREAD_CPUTIME_ID);
		int played = chase_turns_play(1000, &revived);
		double took = now_ms(CLOCK_MONOTONIC) - start, took_cpu = now_ms(CLOCK_THREAD_CPUTIME_ID) - start_cpu;
		state.PauseTiming();
		if (took > slowest) slowest = took;
		if (took_cpu > slowest_cpu) {
			slowest_cpu = took_cpu;
			slowest_seed = this_seed;
		}
		if (played != 1000) {
			state.SkipWithError("the turns were not played");
			break;
		}
		std::vector<std::pair<int, int>> after = monster_places();
		for (size_t i = 0; i < before.size() && i < after.size(); i++)
			if (before[i] != after[i]) moved++;
		state.ResumeTiming();
	}
	if (!moved) state.SkipWithError("no monster moved");
	state.counters["monsters"] = placed;
	state.counters["slowest_ms"] = slowest;
	state.counters["slowest_cpu_ms"] = slowest_cpu;
	state.counters["slowest_seed"] = slowest_seed;
	state.counters["revived"] = benchmark::Counter((double)revived, benchmark::Counter::kAvgIterations);
	state.counters["moved"] = benchmark::Counter((double)moved, benchmark::Counter::kAvgIterations);
	nuke_hdl();
}
// The max row's slowest_ms is the slowest seed of all the repetitions.
BENCHMARK(BM_ThousandTurns)
    ->Arg(100)
    ->Arg(300)
    ->Arg(500)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ComputeStatistics("max", [](const std::vector<double> &v) { return *std::max_element(v.begin(), v.end()); })
    ->ReportAggregatesOnly(true);
