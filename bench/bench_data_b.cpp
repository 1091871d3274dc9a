// Loading the race, monster and place tables from text and from their
// caches, on generated files of 1000 records per table.
#include <benchmark/benchmark.h>

#include "bench_data.h"

#include "data/init1.h"
#include "data/init2.h"
#include "data/limits.h"
#include "data/paths.h"
#include "core/option.h"

#include <cstdio>
#include <string>
#include <unistd.h>

// Here the number is the limit itself: ids stay below 1000, from 0 in the player file and from 1
// in the others.
#define BENCH_RECORDS 1000

static bench_scratch scratch;
static const std::string &bench_edit = scratch.edit, &bench_data = scratch.data;

static void bench_write(const std::string &name, const std::string &text)
{
	bench_scratch_write(scratch, name, text);
}

// Four sections in one file, parted by I: lines: classes, races, modifiers and history. Races name
// Class0 and Class1, and modifiers name Race0, so each section refers only to names written before
// it.
static std::string gen_p_info()
{
	std::string s = "V:2.8.1\n";
	// snprintf cuts a record at 1023 bytes, so a longer record needs a larger buffer.
	char b[1024];
	for (int i = 0; i < BENCH_RECORDS; i++) {
		snprintf(b, sizeof(b),
		    "C:N:%d:Class%d\nC:J:職業%d\nC:D:0:A class of the bench.\nC:D:1:Novice\nC:D:1:Adept\n"
		    "C:S:1:1:1:1:1:1:0:0\nC:K:1:2:3:4:5:6:7:8\nC:X:1:2:3:4:5:6:7:8\nC:P:9:10\n"
		    "C:C:H:n:9000:40:10000\nC:B:6:30:5\nC:A:1:Magery\nC:A:3:112:INT:0:0:0:1:300:20:64\n"
		    "C:M:1:T\nC:O:23:16:1d1\nC:F:SPEED\n",
		    i, i, i);
		s += b;
	}
	s += "I:\n";
	for (int i = 0; i < BENCH_RECORDS; i++) {
		snprintf(b, sizeof(b),
		    "R:N:%d:Race%d\nR:J:種族%d\nR:D:A race of the bench.\nR:S:1:1:1:1:1:1:0\nR:K:1:2:3:4:5:6:7:8\n"
		    "R:P:10:100:2:1\nR:M:14:6:72:6:180:25:66:4:150:20\nR:C:Class0 Class1\nR:E:1:1:1:2:1:1\nR:F:FREE_ACT\n",
		    i, i, i);
		s += b;
	}
	s += "I:\n";
	for (int i = 0; i < BENCH_RECORDS; i++) {
		snprintf(b, sizeof(b), "S:N:%d:Mod%d\nS:D:A:A modifier.\nS:S:0:0:0:0:0:0:0:0\nS:P:0:10:0\nS:A:Race0\n", i, i);
		s += b;
	}
	s += "I:\n";
	for (int i = 0; i < BENCH_RECORDS; i++) {
		snprintf(b, sizeof(b), "H:%d:50:1:2:55:A line of history.\n", i);
		s += b;
	}
	return s;
}

static std::string gen_r_info()
{
	std::string s = "V:2.8.1\n";
	char b[1024];
	// Starts at 1 and ends at 999, one below the limit that bench_limits sets.
	for (int i = 1; i < BENCH_RECORDS; i++) {
		// The fourth argument fills the first number of the W line and stays in 0 to 99: monster
		// 250 gets W:50:1:0:30.
		snprintf(b, sizeof(b),
		    "N:%d:Monster %d\nJ:怪物%d\nG:o:U\nI:110:5d8:20:16:10\nW:%d:1:0:30\nE:1:1:1:0:1:1\n"
		    "B:HIT:HURT:1d8\nB:BITE:POISON:2d4\nF:MALE | EVIL | ORC | DROP_60 | OPEN_DOOR\n"
		    "S:1_IN_8 | BLINK | BO_FIRE\nD:A monster that exists only to be read,\nD: line by line.\n",
		    i, i, i, i % 100);
		s += b;
	}
	return s;
}

// Records 1 up to BENCH_RECORDS, each the format filled with its number three times.
static std::string gen_simple(cptr body_fmt)
{
	std::string s = "V:2.8.1\n";
	char b[1024];
	for (int i = 1; i < BENCH_RECORDS; i++) {
		// A format may hold up to three %d and nothing else that takes an argument. A percent sign
		// meant for the file is written as %%, so %%150 in the re_info format comes out as %150.
		snprintf(b, sizeof(b), body_fmt, i, i, i);
		s += b;
	}
	return s;
}

// The limits of the generated files (init_misc reads the edit directory's own).
static void bench_limits()
{
	// Ids of classes, races and modifiers start at 0, so a limit of 1000 just covers the last one,
	// 999.
	max_rp_idx = max_rmp_idx = max_c_idx = BENCH_RECORDS;
	max_mc_idx = 10;
	max_bg_idx = BENCH_RECORDS;
	max_r_idx = max_re_idx = max_d_idx = BENCH_RECORDS;
	max_st_idx = max_ba_idx = max_ow_idx = BENCH_RECORDS;
	max_wf_idx = max_t_idx = max_v_idx = BENCH_RECORDS;
	max_f_idx = max_k_idx = max_a_idx = 256;
	max_towns = 1100;
}

static bool bench_ready;

static void bench_setup()
{
	// All the benchmarks call this first; only the first call writes the files, and the later ones
	// reuse them.
	if (bench_ready) return;
	bench_ready = TRUE;
	bench_scratch_make(&scratch);
	bench_point_dir(&DURNVEL_DIR_EDIT, bench_edit.c_str());
	bench_point_dir(&DURNVEL_DIR_DATA, bench_data.c_str());
	auto_more = TRUE;
	init_misc();
	// Has to follow init_misc, which sets limits of its own that these replace.
	bench_limits();

	// Only writes the files. Each benchmark loads the tables it needs.
	bench_write("p_info.txt", gen_p_info());
	bench_write("r_info.txt", gen_r_info());
	bench_write("re_info.txt",
	    gen_simple("N:%d:Ego %d\nJ:エゴ%d\nG:*:*\nI:+5:+1d+2:+0:+10:+0\nW:+2:3:+0:%%150:B\nB:HIT:FIRE:+1d+2\n"
	               "F:R_CHAR_o | ORC\nM:EVIL\nS:1_IN_5 | BLINK\n"));
	bench_write("d_info.txt",
	    gen_simple("N:%d:Dungeon %d\nJ:迷宮%d\nD:Dun:A dungeon of the bench.\nW:1:40:1:0:14:160\nL:1:80:2:20:3:0\n"
	               "A:4:70:5:30:6:0:7:8\nO:20:20:20:20\nE:2d6:10:FIRE\nF:CAVE | WILD_10_5__12_7\n"
	               "R:70:1\nM:R_CHAR_o | ORC\nR:30:3\nS:BLINK\n"));
	bench_write("ba_info.txt", gen_simple("N:%d:Action %d\nJ:行動%d\nC:10:20:5\nI:43:1:s\n"));
	// Race0, Race1, Class1 and Magery are names that gen_p_info writes, so a change of names there
	// has to be made here too.
	bench_write("ow_info.txt",
	    gen_simple("N:%d:Owner %d\nJ:店主%d\nI:5000:170:108:5:15\nC:10:20:5\nL:Race0 Class1 Magery\nH:Race1\n"));
	bench_write("st_info.txt",
	    gen_simple("N:%d:Store %d\nJ:店%d\nT:30:23:4\nT:20:70:300\nT:20:70:301\nG:1:U\n"
	               "A:1:2:0:0:0:0\nO:1:2:3:4\nW:20\nF:COMMON\n"));
	bench_write("wf_info.txt",
	    gen_simple("N:%d:Terrain %d\nJ:地形%d\nD:Some ground.\nW:3:0:0:1:6:.\n"
	               "X:1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:1\n"));
	bench_write("tr_info.txt", gen_simple("N:%d:Trap %d\nJ:罠%d\nI:5:80:1:2:3:2d8:r\nD:A trap.\nF:FLOOR\n"));
	// The last two numbers of the X line agree with the map below it, three D rows of five
	// characters. The third %d puts the record's number in the fourteenth place of the Y line.
	bench_write("v_info.txt", gen_simple("N:%d:Vault %d\nX:7:5:3:5\nD:#####\nD:#...#\nD:#####\n"
	                                     "Y:1:2:3:4:5:6:7:8:9:10:11:12:13:%d:15\n"));
}

// Ends a run whose table did not load, saying what the parser met.
static void skip_unloaded(benchmark::State &state, cptr what, errr code)
{
	// Static, so the text outlives this call; a later failure overwrites it.
	static char why[128];
	snprintf(why, sizeof(why), "%s did not load: code %d line %d", what, (int)code, (int)error_line);
	state.SkipWithError(why);
}

// The benchmarks below pick a table by its position, through DenseRange(0, 8). A table added here
// also needs a larger upper bound there.
static const info_table *const bench_tables[] = {
	&p_info_table,
	&r_info_table,
	&re_info_table,
	&d_info_table,
	&ba_info_table,
	&ow_info_table,
	&st_info_table,
	&wf_info_table,
	&t_info_table,
};

// Every table from text: each load parses, writes its cache and reads it back.
static void BM_data_b_from_text(benchmark::State &state)
{
	bench_setup();
	const info_table *t = bench_tables[state.range(0)];
	state.SetLabel(t->txt);
	for (auto _ : state) {
		// Removing the cache makes the load start from the text, so INFO_REBUILT is the only
		// result accepted. The removal is timed with the load.
		unlink((bench_data + "/" + t->raw).c_str());
		errr code = 0;
		if (init_info_quiet(t, &code) != INFO_REBUILT) skip_unloaded(state, "the table", code);
	}
	// Each load counts as 1000 items whatever the table, so the rates of different tables compare
	// as whole loads do.
	state.SetItemsProcessed(state.iterations() * BENCH_RECORDS);
}
BENCHMARK(BM_data_b_from_text)->DenseRange(0, 8)->Unit(benchmark::kMillisecond);

// Every table from its valid cache.
static void BM_data_b_from_cache(benchmark::State &state)
{
	bench_setup();
	const info_table *t = bench_tables[state.range(0)];
	state.SetLabel(t->raw);
	errr code = 0;
	// Drops any earlier cache and loads once outside the timing, which writes a new one. The
	// result is not looked at here, since the check in the loop shows whether the cache is usable.
	unlink((bench_data + "/" + t->raw).c_str());
	init_info_quiet(t, &code);
	for (auto _ : state) {
		if (init_info_quiet(t, &code) != INFO_FROM_CACHE) state.SkipWithError("the cache was not used");
	}
	state.SetItemsProcessed(state.iterations() * BENCH_RECORDS);
}
BENCHMARK(BM_data_b_from_cache)->DenseRange(0, 8)->Unit(benchmark::kMillisecond);

// The vault table is parsed at every game start.
static void BM_data_b_vaults(benchmark::State &state)
{
	bench_setup();
	for (auto _ : state) {
		errr code = 0;
		// No cache is removed here, unlike in BM_data_b_from_text, and still each load has to
		// report a rebuild.
		if (init_info_quiet(&v_info_table, &code) != INFO_REBUILT) skip_unloaded(state, "the vaults", code);
	}
	state.SetItemsProcessed(state.iterations() * BENCH_RECORDS);
}
BENCHMARK(BM_data_b_vaults)->Unit(benchmark::kMillisecond);

// The project's own files from the built library tree, in start-up order,
// once they exist; caches go to the scratch directory.
static const info_table *const content_tables[] = {
	&p_info_table,
	&f_info_table,
	&k_info_table,
	&a_info_table,
	&r_info_table,
	&re_info_table,
	&d_info_table,
	&ba_info_table,
	&ow_info_table,
	&st_info_table,
	&wf_info_table,
	&t_info_table,
};

static bool content_setup()
{
	bench_setup();
	// Returns before any path or limit is changed, so a caller that gets FALSE has nothing to
	// undo.
	if (access("lib/edit/jp/misc.txt", R_OK) != 0) return FALSE;
	// The path goes first, because init_misc reads the limits from the directory it names.
	bench_point_dir(&DURNVEL_DIR_EDIT, "lib/edit/jp");
	init_misc();
	return TRUE;
}

// Undoes content_setup. The benchmarks on generated files need their own path and limits back, and
// bench_limits again has to come after init_misc.
static void content_done()
{
	bench_point_dir(&DURNVEL_DIR_EDIT, bench_edit.c_str());
	init_misc();
	bench_limits();
}

static void BM_data_b_content(benchmark::State &state)
{
	if (!content_setup()) {
		state.SkipWithError("no library tree here");
		return;
	}
	// An index into content_tables, not bench_tables: 4 is r_info here and ba_info there.
	const info_table *t = content_tables[state.range(0)];
	bool from_text = state.range(1);
	state.SetLabel(from_text ? t->txt : t->raw);
	errr code = 0;
	// The tables before this one, for the lookups it makes.
	for (int i = 0; i <= state.range(0); i++) init_info_quiet(content_tables[i], &code);
	// The loads above included this table too, so a cache is already there for the passes that
	// read one.
	for (auto _ : state) {
		if (from_text) unlink((bench_data + "/" + t->raw).c_str());
		info_result r = init_info_quiet(t, &code);
		// The expected result depends on the mode, so a text run that finds a cache stops, and so
		// does a cache run that parses.
		if (r != (from_text ? INFO_REBUILT : INFO_FROM_CACHE)) {
			skip_unloaded(state, t->txt, code);
			// Leaves only the loop, so content_done below still puts the generated setup back.
			break;
		}
	}
	content_done();
}
// The feature, kind and artifact tables are loaded only as what the others look up.
BENCHMARK(BM_data_b_content)->ArgsProduct({ { 0, 4, 5, 6, 7, 8, 9, 10, 11 }, { 1, 0 } })->Unit(benchmark::kMillisecond);
