// The whole start-up up to the first key, on the project's own library tree
// (a copy beside nothing else, so its caches can be removed): warm, from
// valid caches, and cold, with every cache removed first. The peak resident
// size at the first key of the program's first start-up (cold) is reported
// with each; later rounds load the tables again over the old ones, which a
// real run never does, so their peak says nothing about the game.
#include <benchmark/benchmark.h>

#include "core/z-term.h"
#include "data/paths.h"
#include "data/startup.h"
#include "platform/headless/main-hdl.h"

#include <cstdlib>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

static std::string startup_root;
static double startup_first_peak;

static void startup_remove_caches(void)
{
	std::string cmd = "rm -f '" + startup_root + "data/jp/'*.raw";
	(void)!system(cmd.c_str());
}

static double startup_peak_mb(void)
{
	struct rusage ru;
	getrusage(RUSAGE_SELF, &ru);
	return (double)ru.ru_maxrss / 1024.0;
}

// Copies lib/ from beside the benchmark program once, removed at exit, and
// starts up once from cold.
static void startup_tree(void)
{
	if (!startup_root.empty()) return;
	std::string dir = init_program_dir(nullptr);
	char tmpl[] = "/tmp/durnvel-bench-start-XXXXXX";
	if (!mkdtemp(tmpl)) abort();
	std::string tmp = tmpl;
	std::string cmd = "cp -a '" + dir + "lib' '" + tmp + "/lib'";
	if (system(cmd.c_str())) abort();
	startup_root = tmp + "/lib/";
	static std::string remove = "rm -rf '" + tmp + "'";
	atexit([] { (void)!system(remove.c_str()); });
	if (init_hdl(80, 24)) abort();
	init_stuff_root(startup_root.c_str());
	startup_remove_caches();
	init_durnvel();
	startup_first_peak = startup_peak_mb();
}

static void BM_StartupWarm(benchmark::State &state)
{
	startup_tree();
	for (auto _ : state) {
		init_durnvel();
		Term_putstr(27, 23, -1, TERM_WHITE, "[何かキーを押してください]");
		Term_fresh();
	}
	state.counters["first_key_peak_MB"] = startup_first_peak;
}
BENCHMARK(BM_StartupWarm)->Unit(benchmark::kMillisecond);

static void BM_StartupCold(benchmark::State &state)
{
	startup_tree();
	for (auto _ : state) {
		state.PauseTiming();
		startup_remove_caches();
		state.ResumeTiming();
		init_durnvel();
		Term_putstr(27, 23, -1, TERM_WHITE, "[何かキーを押してください]");
		Term_fresh();
	}
	state.counters["first_key_peak_MB"] = startup_first_peak;
}
BENCHMARK(BM_StartupCold)->Unit(benchmark::kMillisecond);
