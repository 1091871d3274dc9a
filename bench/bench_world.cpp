// Entering the surface: the area of the first town, a wilderness area and
// the overland map, each made by the generation entry as the game makes it
// when the player arrives (terrain, town map, monsters, mana). The median of
// the repetitions is the figure to read (target: under 2 ms each).
#include <benchmark/benchmark.h>

#include "bench_levels.h"
#include "map/cave.h"
#include "object/object2.h"

static void BM_Surface(benchmark::State &state, int kind)
{
	if (!generate_ready()) {
		state.SkipWithError("the shipped tables did not load");
		return;
	}
	levelgen_request req{};
	req.kind = kind;
	req.town = 1;
	req.wy = 30;
	req.wx = 20;
	req.seed = 7;
	levelgen_result res;
	if (!levelgen_make_kind(&req, &res)) {
		state.SkipWithError("the level was not made");
		return;
	}
	int failed = 0;
	for (auto _ : state) {
		wipe_o_list();
		if (generate_cave() < 0) failed++;
		benchmark::DoNotOptimize(py);
	}
	state.SetItemsProcessed(state.iterations());
	state.counters["failed"] = failed;
}

static void BM_Town(benchmark::State &state)
{
	BM_Surface(state, LEVELGEN_TOWN);
}
static void BM_WildernessArea(benchmark::State &state)
{
	BM_Surface(state, LEVELGEN_WILD);
}
static void BM_OverlandMap(benchmark::State &state)
{
	BM_Surface(state, LEVELGEN_OVERLAND);
}
BENCHMARK(BM_Town)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_WildernessArea)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_OverlandMap)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
