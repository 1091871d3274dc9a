// Ordinary dungeon levels per second at four depths, objects and traps
// included, from the shipped tables beside the benchmark program, and the
// slowest deep places the level tool's sweep finds. The median of the
// repetitions is the figure to read (target: under 1.5 ms; the level
// tool's -p sweep gives every dungeon and depth with its 99th percentile).
#include <benchmark/benchmark.h>

#include "bench_levels.h"

static void time_levels(benchmark::State &state, int dungeon, int depth)
{
	if (!generate_ready()) {
		state.SkipWithError("the shipped tables did not load");
		return;
	}
	u32b seed = 1;
	int failed = 0;
	for (auto _ : state) {
		levelgen_result res;
		if (!levelgen_make(dungeon, depth, seed++, 0, &res)) failed++;
		benchmark::DoNotOptimize(res.reach.open);
	}
	state.SetItemsProcessed(state.iterations());
	state.counters["failed"] = failed;
}

// Dungeon 4 runs from depth 1 to 98 with no special shape.
static void BM_OrdinaryLevel(benchmark::State &state)
{
	time_levels(state, 4, (int)state.range(0));
}
BENCHMARK(BM_OrdinaryLevel)->Arg(1)->Arg(20)->Arg(50)->Arg(90)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The deep places that cost most: big levels with lava rivers (dungeon 3),
// big levels with caverns (dungeon 8), and dungeon 26, whose monsters grow
// to the depth they are met at, one level at a time.
static void BM_DeepLevel(benchmark::State &state)
{
	time_levels(state, (int)state.range(0), (int)state.range(1));
}
BENCHMARK(BM_DeepLevel)->Args({ 3, 81 })->Args({ 8, 90 })->Args({ 26, 96 })->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
