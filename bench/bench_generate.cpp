// Ordinary dungeon levels per second at four depths, objects and traps
// included, from the shipped tables beside the benchmark program. The
// median of the repetitions is the figure to read (target: under 3 ms).
#include <benchmark/benchmark.h>

#include "bench_levels.h"

// Dungeon 4 runs from depth 1 to 98 with no special shape.
static void BM_OrdinaryLevel(benchmark::State &state)
{
	if (!generate_ready()) {
		state.SkipWithError("the shipped tables did not load");
		return;
	}
	int depth = (int)state.range(0);
	u32b seed = 1;
	int failed = 0;
	for (auto _ : state) {
		levelgen_result res;
		if (!levelgen_make(4, depth, seed++, 0, &res)) failed++;
		benchmark::DoNotOptimize(res.reach.open);
	}
	state.SetItemsProcessed(state.iterations());
	state.counters["failed"] = failed;
}
BENCHMARK(BM_OrdinaryLevel)->Arg(1)->Arg(20)->Arg(50)->Arg(90)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
