/*
 * Measures Rand_div in both settings of Rand_quick, and damroll with eight-sided dice. Each
 * benchmark sets the flag and a fixed seed before its loop, so every run starts from the same
 * state.
 */
#include <benchmark/benchmark.h>

#include "core/z-rand.h"

static void BM_Rand_div_main(benchmark::State &state)
{
	Rand_quick = false;
	Rand_state_init(12345);
	s32b m = static_cast<s32b>(state.range(0));
	for (auto _ : state) benchmark::DoNotOptimize(Rand_div(m));
	state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Rand_div_main)->Arg(6)->Arg(100)->Arg(1 << 20)->Arg(0x7FFFFFFF);

static void BM_Rand_div_quick(benchmark::State &state)
{
	Rand_quick = true;
	Rand_value = 12345;
	s32b m = static_cast<s32b>(state.range(0));
	for (auto _ : state) benchmark::DoNotOptimize(Rand_div(m));
	state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Rand_div_quick)->Arg(6)->Arg(100);

static void BM_damroll(benchmark::State &state)
{
	// The flag is global and BM_Rand_div_quick leaves it true, so it is set again here.
	Rand_quick = false;
	Rand_state_init(12345);
	s32b num = static_cast<s32b>(state.range(0));
	for (auto _ : state) benchmark::DoNotOptimize(damroll(num, 8));
	state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_damroll)->Arg(2)->Arg(10)->Arg(50);
