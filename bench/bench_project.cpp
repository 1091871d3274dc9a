// Projections through a lit room holding 30 monsters, drawing off: a
// radius-3 ball and a beam of the full range (the source grid and 18 more).
#include <benchmark/benchmark.h>

#include <vector>

#include "core/z-term.h"
#include "data/init2.h"
#include "data/limits.h"
#include "effects/spells1.h"
#include "core/option.h"
#include "map/cave.h"
#include "monster/monster2.h"
#include "platform/headless/main-hdl.h"
#include "player/panel.h"
#include "player/player.h"

namespace {

enum { B_FLOOR = 1,
	B_GRANITE = 56,
	B_PERM = 63 };

std::vector<feature_kind> bench_feats(256);
std::vector<monster_race> bench_races(2);
std::vector<monster_type> bench_monsters(64);
char bench_names[] = "\0orc\0orc\0";

// A 29 x 79 lit room at the top left of a full level, the player in its
// middle row, and 30 monsters in rows of ten around the line of fire.
void build_room(void)
{
	bench_feats[B_FLOOR].flags1 = FF1_FLOOR;
	bench_feats[B_GRANITE].flags1 = FF1_NO_VISION | FF1_WALL | FF1_REMEMBER;
	bench_feats[B_PERM].flags1 = FF1_NO_VISION | FF1_WALL | FF1_PERMANENT | FF1_REMEMBER;
	f_info = bench_feats.data();
	max_f_idx = 256;
	bench_races[1].name = 1;
	bench_races[1].jname = 5;
	bench_races[1].level = 5;
	r_info = bench_races.data();
	r_name = bench_names;
	max_r_idx = 2;

	wipe_cave();
	cur_hgt = MAX_HGT;
	cur_wid = MAX_WID;
	for (int y = 0; y < MAX_HGT; y++) {
		for (int x = 0; x < MAX_WID; x++) {
			bool border = (y == 0 || x == 0 || y == MAX_HGT - 1 || x == MAX_WID - 1);
			bool room = (y >= 2 && y <= 30 && x >= 2 && x <= 80);
			cave[y][x].feat = border ? B_PERM : room ? B_FLOOR
			                                         : B_GRANITE;
			if (room) cave[y][x].info |= CAVE_LIT | CAVE_IN_ROOM;
		}
	}
	byte *powers = p_ptr->powers;
	*p_ptr = player_type{};
	p_ptr->powers = powers;
	p_ptr->mhp = p_ptr->chp = 100;
	py = 16;
	px = 20;
	max_panel_rows = max_panel_cols = 4;
	verify_panel();

	m_list = bench_monsters.data();
	max_m_idx = 64;
	m_max = 1;
	m_cnt = 0;
	for (int row = 0; row < 3; row++) {
		for (int i = 0; i < 10; i++) {
			int y = 15 + row, x = 24 + 2 * i;
			monster_type &m = m_list[m_max];
			m = monster_type{};
			m.r_idx = 1;
			m.fy = (byte)y;
			m.fx = (byte)x;
			m.level = 5;
			m.ml = TRUE;
			m.status = MSTATUS_ENEMY;
			cave[y][x].m_idx = m_max++;
			m_cnt++;
		}
	}
}

// Every monster back to full health, so each pass meets the same room.
void heal_all(void)
{
	for (int i = 1; i < m_max; i++) m_list[i].hp = m_list[i].maxhp = 30000;
}

void run(benchmark::State &state, int rad, int ty, int tx, int flg)
{
	init_hdl(80, 24);
	hdl_record_xtra = FALSE;
	// The pain messages of the monsters hit are part of the work; they
	// must not wait for a key.
	bool old_more = auto_more;
	auto_more = TRUE;
	build_room();
	heal_all();
	for (auto _ : state) {
		project(WHO_PLAYER, rad, ty, tx, 10, GF_MISSILE, flg | PROJECT_HIDE);
		heal_all();
	}
	auto_more = old_more;
	wipe_cave();
	m_list = nullptr;
	m_max = 1;
	m_cnt = 0;
	nuke_hdl();
}

void BM_ProjectBall3(benchmark::State &state)
{
	run(state, 3, 16, 30, PROJECT_STOP | PROJECT_GRID | PROJECT_ITEM | PROJECT_KILL);
}
BENCHMARK(BM_ProjectBall3);

void BM_ProjectBeamRange(benchmark::State &state)
{
	run(state, 0, 16, 21, PROJECT_BEAM | PROJECT_THRU | PROJECT_GRID | PROJECT_ITEM | PROJECT_KILL);
}
BENCHMARK(BM_ProjectBeamRange);

} // namespace
