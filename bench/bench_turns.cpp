// A thousand game turns on a full-size level (66 x 198) with a hundred
// awake monsters hunting a player who stands still, from the shipped tables
// beside the benchmark program. The median of the repetitions is the figure
// to read (target: under 20 ms in a Release build).
#include <benchmark/benchmark.h>

#include "bench_levels.h"
#include "data/init2.h"
#include "game/dungeon.h"
#include "platform/headless/main-hdl.h"
#include "player/player.h"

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
	rp_ptr = &race_info[0];
	rmp_ptr = &race_mod_info[0];
	cp_ptr = &class_info[0];
	state = 1;
	return TRUE;
}

static void BM_ThousandTurnsHundredMonsters(benchmark::State &state)
{
	if (!turns_ready()) {
		state.SkipWithError("the shipped tables did not load");
		return;
	}
	// A screen of its own: other benchmarks open and close theirs.
	init_hdl(80, 24);
	debug_integrity = FALSE;
	u32b seed = 1;
	int placed = 0;
	for (auto _ : state) {
		state.PauseTiming();
		placed = chase_level_make(66, 198, 100, seed++);
		p_ptr->lev = 1;
		p_ptr->mhp = p_ptr->chp = 30000;
		p_ptr->pspeed = 110;
		p_ptr->paralyzed = 10000;
		alive = TRUE;
		death = FALSE;
		state.ResumeTiming();
		for (int t = 0; t < 1000; t++) benchmark::DoNotOptimize(dungeon_turn());
	}
	state.counters["monsters"] = placed;
	nuke_hdl();
}
BENCHMARK(BM_ThousandTurnsHundredMonsters)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
