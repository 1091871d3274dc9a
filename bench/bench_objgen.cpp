// Making random objects from the shipped tables at a shallow, a middle and
// a deep level: 10,000 objects a run.
#include <benchmark/benchmark.h>

#include "data/paths.h"
#include "debug/tool-args.h"
#include "core/option.h"
#include "object/objgen.h"
#include "platform/headless/main-hdl.h"

#include <cstdlib>
#include <string>

static bool objgen_ready(void)
{
	static int state = 0;
	if (state) return state > 0;
	static std::string lib = tool_lib_dir();
	init_hdl(80, 24);
	auto_more = TRUE;
	init_file_paths(lib.c_str());
	cptr what = nullptr;
	state = objgen_init(&what) ? -1 : 1;
	return state > 0;
}

static void BM_MakeObjects(benchmark::State &state)
{
	if (!objgen_ready()) {
		state.SkipWithError("the object tables did not load");
		return;
	}
	int level = (int)state.range(0);
	u32b seed = 1;
	objgen_summary s;
	for (auto _ : state) {
		objgen_run(level, 10000, seed++, &s);
		benchmark::DoNotOptimize(s.made);
	}
	state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_MakeObjects)->Arg(1)->Arg(30)->Arg(80)->Arg(100)->Unit(benchmark::kMillisecond);
