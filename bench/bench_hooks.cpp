/*
 * Times sending one event through ten registered handlers: ten C functions, ten script functions,
 * or five of each with their results collected. Each benchmark wipes the hooks, registers its
 * handlers under separate names, times the dispatch alone and wipes the hooks again, so that none
 * of them reach the next benchmark. The handlers return false, which lets the event go on to the
 * next one.
 */
#include <benchmark/benchmark.h>

#include <cstdio>

#include "core/hooks.h"
#include "script/script.h"

// Gives the C handler a lasting effect; the total itself is never read.
static s32b bench_sum;

static bool bench_c_handler(cptr fmt)
{
	// Each call takes the next argument of the event, so two calls read both numbers of "(d,d)".
	bench_sum += get_next_arg(fmt);
	bench_sum += get_next_arg(fmt);
	return false;
}

// Ten C handlers, none of which handles the event, so all of them run.
static void BM_hook_c_handlers(benchmark::State &state)
{
	wipe_hooks();
	char name[16];
	for (int i = 0; i < 10; i++) {
		std::snprintf(name, sizeof(name), "c%d", i);
		add_hook(HOOK_MOVE, bench_c_handler, name);
	}
	for (auto _ : state) benchmark::DoNotOptimize(process_hooks(HOOK_MOVE, "(d,d)", 3, 4));
	// Counts handler calls, not events, so the rate is per handler.
	state.SetItemsProcessed(state.iterations() * 10);
	wipe_hooks();
}
BENCHMARK(BM_hook_c_handlers);

// Ten script handlers on a fresh interpreter.
static void BM_hook_script_handlers(benchmark::State &state)
{
	wipe_hooks();
	// Has to come before exec_lua, which defines the handler that add_hook_script refers to by
	// name.
	init_lua();
	exec_lua("sum = 0 function bench_handler(y, x) sum = sum + y + x return FALSE end");
	char name[16];
	for (int i = 0; i < 10; i++) {
		std::snprintf(name, sizeof(name), "s%d", i);
		add_hook_script(HOOK_MOVE, "bench_handler", name);
	}
	for (auto _ : state) benchmark::DoNotOptimize(process_hooks(HOOK_MOVE, "(d,d)", 3, 4));
	state.SetItemsProcessed(state.iterations() * 10);
	wipe_hooks();
}
BENCHMARK(BM_hook_script_handlers);

// Five of each, with a text argument and results collected.
static void BM_hook_mixed_with_results(benchmark::State &state)
{
	wipe_hooks();
	init_lua();
	exec_lua("function bench_named(o, a, b) return FALSE, a, b end");
	char name[16];
	for (int i = 0; i < 5; i++) {
		std::snprintf(name, sizeof(name), "c%d", i);
		add_hook(HOOK_ITEM_NAME, bench_c_handler, name);
		std::snprintf(name, sizeof(name), "s%d", i);
		add_hook_script(HOOK_ITEM_NAME, "bench_named", name);
	}
	for (auto _ : state) {
		benchmark::DoNotOptimize(
		    process_hooks_ret(HOOK_ITEM_NAME, "ss", "(O,s,s)", (object_type *)nullptr, "剣", "の"));
	}
	state.SetItemsProcessed(state.iterations() * 10);
	wipe_hooks();
}
BENCHMARK(BM_hook_mixed_with_results);
