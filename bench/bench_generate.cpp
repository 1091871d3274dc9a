// Ordinary dungeon levels per second at four depths, objects and traps
// included, from the shipped tables beside the benchmark program. The
// median of the repetitions is the figure to read (target: under 3 ms).
#include <benchmark/benchmark.h>

#include "data/paths.h"
#include "debug/tool-args.h"
#include "game/options.h"
#include "map/generate.h"
#include "platform/headless/main-hdl.h"

#include <cstdlib>
#include <string>

// The shipped tables, loaded once; FALSE when they are not beside us.
static bool generate_ready(void)
{
	static int state = 0;
	if (state) return state > 0;
	state = -1;

	static std::string lib = tool_lib_dir();

	init_hdl(80, 24);
	auto_more = TRUE;
	init_file_paths(lib.c_str());
	cptr what = nullptr;
	if (levelgen_init(&what)) return FALSE;
	state = 1;
	return TRUE;
}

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
		benchmark::DoNotOptimize(res.open);
	}
	state.SetItemsProcessed(state.iterations());
	state.counters["failed"] = failed;
}
BENCHMARK(BM_OrdinaryLevel)->Arg(1)->Arg(20)->Arg(50)->Arg(90)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
