// Saving and loading a character on a full 66x198 level with 200 monsters
// and 300 objects, through the real savefile routines on the project's own
// library (a scratch copy). The save includes the flush to disk; a second
// pair of numbers leaves the flush out to show what the layout itself costs.
#include <benchmark/benchmark.h>

#include "core/message.h"
#include "core/z-form.h"
#include "core/z-rand.h"
#include "core/z-util.h"
#include "data/init2.h"
#include "data/limits.h"
#include "data/paths.h"
#include "data/startup.h"
#include "game/dungeon.h"
#include "map/cave.h"
#include "monster/monster2.h"
#include "object/object2.h"
#include "persist/loadsave.h"
#include "platform/headless/main-hdl.h"
#include "player/player.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

// Also marks the setup as done: persist_setup returns at once when it is not empty.
static std::string persist_root;

// Finds the first named kind of this tval, and falls back to kind 1 when there is none.
static int persist_kind(int tval)
{
	for (int k = 1; k < max_k_idx; k++) {
		if (k_info[k].tval == tval && k_info[k].name) return k;
	}
	return 1;
}

// A level of rooms and corridors with light and memory in patches, 200
// monsters, 300 objects in piles and a full pack.
static void persist_world(void)
{
	dun_level = 20;
	dungeon_type = 4;
	cur_hgt = MAX_HGT;
	cur_wid = MAX_WID;
	py = 33;
	px = 99;
	// A fixed seed gives the same light, memory and mana patches on every run, so the saved level
	// stays comparable.
	Rand_state_init(4242);
	Rand_quick = FALSE;
	for (int y = 0; y < cur_hgt; y++) {
		for (int x = 0; x < cur_wid; x++) {
			cave_grid *c = &cave[y][x];
			// Every ninth column is a wall with a gap where y % 7 is 3, so column 9 is open at
			// rows 3, 10, 17 and so on.
			bool wall = y == 0 || x == 0 || y == cur_hgt - 1 || x == cur_wid - 1 || (x % 9 == 0 && y % 7 != 3);
			c->feat = wall ? 56 : 1;
			c->info = (u16b)(Rand_div(4) == 0 ? (CAVE_MEMORISED | CAVE_LIT) : 0);
			c->mana = (byte)Rand_div(3);
			c->o_idx = c->m_idx = 0;
		}
	}
	const int tvals[] = { TV_SWORD, TV_POTION, TV_SCROLL, TV_FOOD, TV_SOFT_ARMOR, TV_RING };
	for (int i = 0; i < 300; i++) {
		int o_idx = o_pop();
		object_type *o = &o_list[o_idx];
		object_prep(o, persist_kind(tvals[i % 6]));
		o->iy = (byte)(1 + i % 60);
		// Rows stay in 1 to 60 and columns in 1 to 190, inside the level. Object 60 lands on row
		// 1, column 41, since 420 % 190 is 40.
		o->ix = (byte)(1 + (i * 7) % 190);
		if (i % 10 == 0) o->note = (u16b)quark_add("bench");
		cave_grid *c = &cave[o->iy][o->ix];
		// The object joins the front of its grid's list, so the old head must be saved before the
		// grid is given the new one.
		o->next_o_idx = c->o_idx;
		c->o_idx = (s16b)o_idx;
	}
	for (int i = 0; i < 200; i++) {
		int m_idx = m_pop();
		monster_type *m = &m_list[m_idx];
		*m = monster_type{};
		// Steps through the races by 13 and stays in 1 to max_r_idx - 2, which needs a limit above
		// 2.
		m->r_idx = (s16b)(1 + (i * 13) % (max_r_idx - 2));
		m->fy = (byte)(2 + i % 60);
		// Each block of 60 monsters starts 40 columns further on. Monster 130 stands at row 12,
		// column 87.
		m->fx = (byte)(3 + (i / 60) * 40 + (i % 7));
		if (cave[m->fy][m->fx].m_idx) continue;
		m->hp = m->maxhp = 30;
		m->speed = m->mspeed = 110;
		m->target = -1;
		cave[m->fy][m->fx].m_idx = (s16b)m_idx;
		// The race keeps its own count of living monsters, which has to match the list.
		r_info[m->r_idx].cur_num++;
	}
	for (int i = 0; i < INVEN_PACK; i++) {
		object_prep(&inventory[i], persist_kind(tvals[i % 6]));
		inven_cnt++;
	}
	for (int i = 0; i < 100; i++) message_add(MESSAGE_GAME, format("a message of the game %d", i), TERM_WHITE);
	character_dungeon = TRUE;
}

static void persist_setup(void)
{
	if (!persist_root.empty()) return;
	std::string dir = init_program_dir(nullptr);
	char tmpl[] = "/tmp/durnvel-bench-persist-XXXXXX";
	if (!mkdtemp(tmpl)) abort();
	std::string tmp = tmpl;
	// Works on a copy, so the saves and caches of the benchmark do not touch the project's
	// library.
	if (system(("cp -a '" + dir + "lib' '" + tmp + "/lib'").c_str())) abort();
	persist_root = tmp + "/lib/";
	// Static, because the function given to atexit captures nothing and runs long after this one
	// has returned.
	static std::string remove = "rm -rf '" + tmp + "'";
	atexit([] { (void)!system(remove.c_str()); });
	if (init_hdl(80, 24)) abort();
	init_stuff_root(persist_root.c_str());
	init_durnvel();
	message_init();
	strnfmt(player_name, sizeof(player_name), "Bench");
	strnfmt(player_base, sizeof(player_base), "Bench");
	process_player_name(TRUE);
	p_ptr->lev = 20;
	p_ptr->max_plv = 20;
	p_ptr->prace = p_ptr->pclass = 1;
	turn = 19500000;
	// Comes last, since it picks from the kinds and races that the start-up has loaded.
	persist_world();
}

static void BM_SaveAndLoadFullLevel(benchmark::State &state)
{
	persist_setup();
	for (auto _ : state) {
		if (!save_player()) state.SkipWithError("save failed");
		// The load puts back what was just saved, so each pass starts from the same world.
		if (!load_player()) state.SkipWithError("load failed");
	}
	// Read after the last load, so the counters show what came back from the file.
	state.counters["monsters"] = m_cnt;
	state.counters["objects"] = o_cnt;
}
BENCHMARK(BM_SaveAndLoadFullLevel)->Unit(benchmark::kMillisecond);

static void BM_SaveFullLevel(benchmark::State &state)
{
	persist_setup();
	for (auto _ : state) {
		if (!save_player()) state.SkipWithError("save failed");
	}
}
BENCHMARK(BM_SaveFullLevel)->Unit(benchmark::kMillisecond);

static void BM_LoadFullLevel(benchmark::State &state)
{
	persist_setup();
	// Makes sure there is a file to load; this save is outside the timing.
	if (!save_player()) state.SkipWithError("save failed");
	for (auto _ : state) {
		if (!load_player()) state.SkipWithError("load failed");
	}
}
BENCHMARK(BM_LoadFullLevel)->Unit(benchmark::kMillisecond);

// The layout alone, written to and read from a file in memory.
static void BM_LayoutRoundTripInMemory(benchmark::State &state)
{
	persist_setup();
	// Four mebibytes, static because that is too much for a stack. The whole layout has to fit in
	// it.
	static char buffer[1 << 22];
	for (auto _ : state) {
		// The save routines work on the global fff, so the old stream is kept and put back at the
		// end of each pass.
		FILE *old = fff;
		fff = fmemopen(buffer, sizeof(buffer), "w+b");
		do_savefile_aux(LS_SAVE);
		// A stream open for both needs repositioning between writing and reading, and the load has
		// to start at the first byte.
		std::rewind(fff);
		// load_player is not used here, so the version and the end-of-file flag are set by hand
		// before the layout is read.
		vernum = SAVEFILE_VERSION;
		sf_eof = false;
		if (!do_savefile_aux(LS_LOAD)) state.SkipWithError("load failed");
		std::fclose(fff);
		fff = old;
	}
}
BENCHMARK(BM_LayoutRoundTripInMemory)->Unit(benchmark::kMillisecond);
