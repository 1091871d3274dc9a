// View, light, sound flow and the map redraw on a full 66x198 level.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/z-term.h"
#include "data/init2.h"
#include "data/limits.h"
#include "core/option.h"
#include "map/cave.h"
#include "platform/headless/main-hdl.h"
#include "player/panel.h"
#include "player/player.h"

namespace {

// Positions in bench_feats, which build_level also stores in the grids.
enum { B_FLOOR = 1,
	B_GRANITE = 56,
	B_PERM = 63 };

// All 256 entries start zeroed. f_info points straight into this storage, so the vector must not
// be resized.
std::vector<feature_kind> bench_feats(256);
std::vector<monster_race> bench_races(2);

void set_feat(int n, u32b flags, char c)
{
	bench_feats[n].flags1 = flags;
	bench_feats[n].x_char = bench_feats[n].d_char = c;
	bench_feats[n].x_attr = bench_feats[n].d_attr = TERM_WHITE;
	// Each feature names itself here, so none is shown as another.
	bench_feats[n].mimic = (byte)n;
}

// A full level: one large lit room at the top left, and below it solid rock
// cut by one long corridor.
void build_level()
{
	// The tables are filled once, but the level and the global pointers are set again on every
	// call.
	static bool tables_ready = false;
	if (!tables_ready) {
		set_feat(0, 0, ' ');
		set_feat(B_FLOOR, FF1_FLOOR, '.');
		set_feat(B_GRANITE, FF1_NO_VISION | FF1_WALL | FF1_REMEMBER, '#');
		set_feat(B_PERM, FF1_NO_VISION | FF1_WALL | FF1_PERMANENT | FF1_REMEMBER, '#');
		bench_races[0].x_char = '@';
		bench_races[0].x_attr = TERM_WHITE;
		tables_ready = true;
	}
	f_info = bench_feats.data();
	max_f_idx = 256;
	r_info = bench_races.data();
	max_r_idx = 2;

	wipe_cave();
	cur_hgt = MAX_HGT;
	cur_wid = MAX_WID;
	for (int y = 0; y < MAX_HGT; y++) {
		for (int x = 0; x < MAX_WID; x++) {
			bool border = (y == 0 || x == 0 || y == MAX_HGT - 1 || x == MAX_WID - 1);
			bool room = (y >= 2 && y <= 30 && x >= 2 && x <= 80);
			bool corridor = (y == 45 && x >= 2 && x <= 190);
			// The border test comes first, so the outermost grids are permanent whatever else they
			// match. Row 45 is floor from column 2 to 190.
			cave[y][x].feat = border ? B_PERM : (room || corridor) ? B_FLOOR
			                                                       : B_GRANITE;
			// Only the room is lit; the corridor stays dark.
			if (room) cave[y][x].info |= CAVE_LIT | CAVE_IN_ROOM;
		}
	}
	max_panel_rows = 4;
	max_panel_cols = 4;
	// The power flags are the limits table's block: kept across the wipe.
	byte *powers = p_ptr->powers;
	*p_ptr = player_type{};
	p_ptr->powers = powers;
	p_ptr->cur_lite = 2;
	p_ptr->mhp = p_ptr->chp = 10;
	character_generated = TRUE;
	// The grids have just been wiped, so the lists of seen and lit grids must start empty to agree
	// with them.
	view_n = lite_n = temp_n = 0;
}

void put_player(int y, int x)
{
	py = (s16b)y;
	px = (s16b)x;
	// Needs the new position, so it comes after both coordinates are set.
	verify_panel();
}

void view_and_light(benchmark::State &state, int y, int x)
{
	init_hdl(80, 24);
	hdl_record_xtra = FALSE;
	build_level();
	put_player(y, x);
	for (auto _ : state) {
		update_view();
		update_lite();
		// Drops the calls recorded in this pass, so the record does not grow with the number of
		// passes.
		hdl_clear_calls();
	}
	// View and light are taken down while the display still exists.
	forget_lite();
	forget_view();
	nuke_hdl();
}

// Row 16, column 40 lies well inside the lit room.
void BM_ViewLightRoom(benchmark::State &state) { view_and_light(state, 16, 40); }
BENCHMARK(BM_ViewLightRoom);

void BM_ViewLightCorridor(benchmark::State &state) { view_and_light(state, 45, 100); }
BENCHMARK(BM_ViewLightCorridor);

void BM_UpdateFlow(benchmark::State &state)
{
	build_level();
	put_player(16, 40);
	// Switched on for the timed loop only, so the other benchmarks run without it.
	flow_by_sound = TRUE;
	for (auto _ : state) update_flow();
	flow_by_sound = FALSE;
	forget_flow();
}
BENCHMARK(BM_UpdateFlow);

void BM_MapRedraw(benchmark::State &state)
{
	init_hdl(80, 24);
	hdl_record_xtra = FALSE;
	build_level();
	put_player(16, 40);
	update_view();
	update_lite();
	// Done once before the loop, so only the redraw and the flush to the display are timed.
	wiz_lite();
	for (auto _ : state) {
		prt_map();
		Term_fresh();
		hdl_clear_calls();
	}
	forget_lite();
	forget_view();
	nuke_hdl();
}
BENCHMARK(BM_MapRedraw);

} // namespace
