// Loading the data tables: parsing each file from text (which also writes
// its cache and reads it back, as the start-up does) and loading it from a
// valid cache. Generated files of 1000 records per table stand for the
// content; the project's own files are measured where they exist.
#include <benchmark/benchmark.h>

#include "bench_data.h"

#include "data/init1.h"
#include "data/init2.h"
#include "data/limits.h"
#include "data/paths.h"
#include "core/option.h"

#include <string>
#include <unistd.h>

// Records run from 1 to 1000, so limits are set to BENCH_RECORDS + 1, which leaves room for index
// 0 as well.
#define BENCH_RECORDS 1000

static bench_scratch scratch;
// References to the members, so they show the paths that bench_scratch_make fills in later. They
// stay empty strings until bench_dirs has run.
static const std::string &bench_edit = scratch.edit, &bench_data = scratch.data;

static void bench_dirs(void)
{
	// The root stays empty until the first call, so all the benchmarks here share one scratch
	// tree.
	if (!scratch.root.empty()) return;
	bench_scratch_make(&scratch);
	// A refused line shows a message; nothing may wait for a key here.
	auto_more = TRUE;
	init_misc();
}

// Numbers 1 to 255 only, one below the count of 256 given in bench_tables.
static std::string gen_features(void)
{
	std::string s = "V:2.8.1\n";
	for (int i = 1; i < 256; i++) {
		s += "N:" + std::to_string(i) + ":feature " + std::to_string(i) + "\nJ:地形\nG:.:w\n";
		s += "F:FLOOR | CAN_FLY | REMEMBER\nE:1d4:10:FIRE\nD:0:hot ground\n";
	}
	return s;
}

static std::string gen_kinds(void)
{
	std::string s = "V:2.8.1\n";
	for (int i = 1; i <= BENCH_RECORDS; i++) {
		s += "N:" + std::to_string(i) + ":Kind " + std::to_string(i) + "\nJ:品\nG:|:W\n";
		// The remainder keeps the second number in 0 to 255: record 255 gives 255, record 256
		// gives 0 and record 257 gives 1 again.
		s += "I:23:" + std::to_string(i % 256) + ":1\nW:5:0:12:30\nA:5/2:20:40/4\nP:0:1d4:0:0:0\n";
		s += "F:SHOW_MODS | SLAY_EVIL | RES_FIRE\nD:A plain thing, described in one line.\n";
	}
	return s;
}

static std::string gen_artifacts(void)
{
	std::string s = "V:2.8.1\n";
	for (int i = 1; i <= BENCH_RECORDS; i++) {
		s += "N:" + std::to_string(i) + ":of Bench\nJ:試験の\nI:23:1:2\nW:20:10:15:5000\nP:5:2d5:4:6:8\n";
		s += "F:FLY | RES_FIRE | SPEED | ESP_ORC\nD:An artifact.\n";
	}
	return s;
}

// Each record has two P lines, each followed by its own F line, so the parser meets repeated parts
// within a record.
static std::string gen_sets(void)
{
	std::string s = "V:2.8.1\n";
	for (int i = 1; i <= BENCH_RECORDS; i++) {
		s += "N:" + std::to_string(i) + ":Set\nD:A set.\n";
		s += "P:1:2:3\nF:STR\nP:2:3:4\nF:SUST_STR | RES_FIRE\n";
	}
	return s;
}

static std::string gen_egos(void)
{
	std::string s = "V:2.8.1\n";
	for (int i = 1; i <= BENCH_RECORDS; i++) {
		s += "N:" + std::to_string(i) + ":of Bench\nJ:試験の\nT:23:0:99\nT:24:0:99\nX:A:0:10\n";
		s += "W:10:2:3:500\nC:5:5:5:2\nR:100\nF:SLAY_EVIL | R_HIGH\nR:30\nF:ESP_EVIL\n";
	}
	return s;
}

// The two G lines come once, ahead of the records, and the N lines carry a number without a name.
static std::string gen_randart(void)
{
	std::string s = "V:2.8.1\nG:1:1d2:0\nG:1:1d3:1\n";
	for (int i = 1; i <= BENCH_RECORDS; i++) {
		s += "N:" + std::to_string(i) + "\nT:23:0:99\nX:5:2\nW:1:2:3\nC:1:2:3:4\nF:SPEED | R_HIGH\nA:SPEED\n";
	}
	return s;
}

// One generated table: gen makes its text, and limit points at the global that bench_prepare sets
// to count before the table is loaded.
struct bench_table {
	const info_table *table;
	std::string (*gen)(void);
	u16b *limit;
	u16b count;
};

// The order matters: the BENCHMARK_CAPTURE lines below pick a row by its position, and
// bench_prepare takes row 1 as the kinds. A new row belongs at the end.
static bench_table bench_tables[] = {
	{ &f_info_table, gen_features, &max_f_idx, 256 },
	{ &k_info_table, gen_kinds, &max_k_idx, BENCH_RECORDS + 1 },
	{ &a_info_table, gen_artifacts, &max_a_idx, BENCH_RECORDS + 1 },
	{ &set_info_table, gen_sets, &max_set_idx, BENCH_RECORDS + 1 },
	{ &e_info_table, gen_egos, &max_e_idx, BENCH_RECORDS + 1 },
	{ &ra_info_table, gen_randart, &max_ra_idx, BENCH_RECORDS + 1 },
};

// Points the paths at the generated files; the kinds come first (artifacts need them).
static void bench_prepare(const bench_table &b)
{
	// Must come first, since the scratch paths used next are empty before it.
	bench_dirs();
	bench_point_dir(&DURNVEL_DIR_EDIT, bench_edit.c_str());
	bench_point_dir(&DURNVEL_DIR_DATA, bench_data.c_str());
	// Recurses at most once, because the inner call is for the kinds themselves. It is skipped
	// when k_info is already set.
	if (b.table != &k_info_table && !k_info) bench_prepare(bench_tables[1]);
	// Set whichever table is prepared, so the artifact limit is already 1001 when the kinds are
	// loaded ahead of the artifacts.
	max_a_idx = BENCH_RECORDS + 1;
	*b.limit = b.count;
	bench_scratch_write(scratch, b.table->txt, b.gen());
	errr code;
	// The text has just been written, so the load has to report a rebuild; anything else ends the
	// program. This load also leaves behind the cache that BM_cache reads.
	if (init_info_quiet(b.table, &code) != INFO_REBUILT) abort();
}

static void BM_parse(benchmark::State &state, int which)
{
	const bench_table &b = bench_tables[which];
	bench_prepare(b);
	// Built before the loop, so that putting the path together is not timed.
	std::string raw = bench_data + "/" + b.table->raw;
	errr code;
	for (auto _ : state) {
		// Without the cache the load has to go back to the text. The removal is inside the loop,
		// so its cost is part of the figure.
		unlink(raw.c_str());
		benchmark::DoNotOptimize(init_info_quiet(b.table, &code));
	}
}

static void BM_cache(benchmark::State &state, int which)
{
	const bench_table &b = bench_tables[which];
	bench_prepare(b);
	errr code;
	for (auto _ : state) {
		// Relies on the cache left by bench_prepare. A load that went back to the text would be
		// timed as the wrong thing, so it is reported as an error.
		if (init_info_quiet(b.table, &code) != INFO_FROM_CACHE) state.SkipWithError("cache not used");
	}
}

// The last argument is the row in bench_tables; the middle one is only the name shown in the
// results.
BENCHMARK_CAPTURE(BM_parse, f_info, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_parse, k_info, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_parse, a_info, 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_parse, set_info, 3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_parse, e_info, 4)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_parse, ra_info, 5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_cache, f_info, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_cache, k_info, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_cache, a_info, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_cache, set_info, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_cache, e_info, 4)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_cache, ra_info, 5)->Unit(benchmark::kMicrosecond);

// The project's own files, parsed and loaded from cache, when they exist.
static void BM_content(benchmark::State &state, const info_table *t, bool cache)
{
	bench_dirs();
	// Shared by every BM_content run, so the limits file is read once in the whole program.
	static bool limits_read = false;
	bench_point_dir(&DURNVEL_DIR_EDIT, "lib/edit/jp");
	bench_point_dir(&DURNVEL_DIR_DATA, bench_data.c_str());
	if (!limits_read) {
		process_limits_file("misc.txt");
		limits_read = true;
	}
	// The path is relative, so the program has to be started from the directory that holds lib. A
	// missing file skips this one benchmark.
	if (access((std::string("lib/edit/jp/") + t->txt).c_str(), R_OK) != 0) {
		state.SkipWithError("not written yet");
		return;
	}
	// Artifacts look up kinds, so the project's kinds replace any generated ones first. Results up
	// to INFO_PARSED_ONLY count as loaded, higher ones as failures.
	if (t == &a_info_table && init_info_quiet(&k_info_table, nullptr) > INFO_PARSED_ONLY) abort();
	errr code;
	std::string raw = bench_data + "/" + t->raw;
	// The generated tables keep their caches under the same names in this directory, so an old one
	// has to go before the project's text is loaded.
	unlink(raw.c_str());
	if (init_info_quiet(t, &code) > INFO_PARSED_ONLY) {
		state.SkipWithError("does not parse");
		return;
	}
	for (auto _ : state) {
		// With cache set, the file written by the load above stays in place for every pass.
		if (!cache) unlink(raw.c_str());
		benchmark::DoNotOptimize(init_info_quiet(t, &code));
	}
}

BENCHMARK_CAPTURE(BM_content, f_info_text, &f_info_table, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_content, f_info_cache, &f_info_table, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_content, k_info_text, &k_info_table, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_content, k_info_cache, &k_info_table, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_content, a_info_text, &a_info_table, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_content, a_info_cache, &a_info_table, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_content, e_info_text, &e_info_table, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_content, e_info_cache, &e_info_table, true)->Unit(benchmark::kMicrosecond);

// Every table of the project's own content in the start-up order, from text
// (each cache removed first) or from valid caches.
static void BM_content_all(benchmark::State &state, bool cache)
{
	bench_dirs();
	bench_point_dir(&DURNVEL_DIR_EDIT, "lib/edit/jp");
	bench_point_dir(&DURNVEL_DIR_DATA, bench_data.c_str());
	process_limits_file("misc.txt");
	const info_table *all[] = { &p_info_table, &f_info_table, &k_info_table, &a_info_table, &set_info_table,
		&e_info_table, &ra_info_table, &r_info_table, &re_info_table, &d_info_table,
		&ba_info_table, &ow_info_table, &st_info_table, &wf_info_table, &t_info_table };
	errr code;
	int usable = 0;
	// An untimed first pass, which loads the tables once in order and counts those that load.
	for (auto t : all) {
		if (init_info_quiet(t, &code) <= INFO_PARSED_ONLY) usable++;
	}
	// Shows how many of the 15 tables were loaded; a lower number means the time below includes
	// failed loads.
	state.counters["tables"] = usable;
	for (auto _ : state) {
		for (auto t : all) {
			// Each cache is removed just before its own load, so the tables are still loaded in
			// the order of the array.
			if (!cache) unlink((bench_data + "/" + t->raw).c_str());
			benchmark::DoNotOptimize(init_info_quiet(t, &code));
		}
	}
}
BENCHMARK_CAPTURE(BM_content_all, text, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_content_all, cache, true)->Unit(benchmark::kMillisecond);
