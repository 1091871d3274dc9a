/*
 * Times process_pref_file on a generated text of 1000 lines. The text is written once into a
 * temporary directory, and the global object and feature tables are swapped for small local ones
 * while the loop runs. Afterwards the tables and their limits are put back, the options reset and
 * the directory removed.
 */
#include <benchmark/benchmark.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/types.h"
#include "core/util.h"
#include "data/init2.h"
#include "data/limits.h"
#include "data/paths.h"
#include "data/prefs.h"
#include "core/option.h"

// A preference file of 1000 lines of every common kind: visuals of kinds and
// features, options, keymaps with their actions, macros, window flags,
// colours, comments and conditions.
static std::string bench_pref_text()
{
	std::string s;
	char line[128];
	for (int i = 0; i < 1000; i++) {
		switch (i % 10) {
		case 0: std::snprintf(line, sizeof(line), "K:%d:0x%02X:0x%02X\n", 1 + i % 99, i % 16, 33 + i % 90); break;
		case 1: std::snprintf(line, sizeof(line), "F:%d:%d:%d\n", 1 + i % 49, i % 16, 33 + i % 90); break;
		case 2: std::snprintf(line, sizeof(line), "%s:%s\n", (i & 1) ? "X" : "Y", option_info[i % 100].key); break;
		case 3: std::snprintf(line, sizeof(line), "A:;%d\\e\\s^a\n", i % 10); break;
		case 4: std::snprintf(line, sizeof(line), "C:%d:%c\n", i & 1, 'a' + i % 26); break;
		case 5: std::snprintf(line, sizeof(line), "P:^_K%03d\\r\n", i % 200); break;
		case 6: std::snprintf(line, sizeof(line), "W:%d:%d:%d\n", 1 + i % 7, i % 10, i & 1); break;
		case 7: std::snprintf(line, sizeof(line), "V:%d:%d:%d:%d:%d\n", i % 256, i % 16, i % 200, i % 150, i % 100); break;
		case 8: std::snprintf(line, sizeof(line), "# comment %d\n", i); break;
		default: std::snprintf(line, sizeof(line), "?:[EQU $SYS hdl %d]\n", i % 2); break;
		}
		s += line;
	}
	return s;
}

static void BM_process_pref_file_1000_lines(benchmark::State &state)
{
	// mkdtemp writes the unique name over the X's, so this must be a writable array.
	char tmpl[] = "/tmp/durnvel-bench-XXXXXX";
	if (!mkdtemp(tmpl)) {
		state.SkipWithError("no temporary directory");
		return;
	}
	std::string root = tmpl;
	mkdir((root + "/user").c_str(), 0755);
	mkdir((root + "/pref").c_str(), 0755);
	init_file_paths((root + "/").c_str());
	std::string path = root + "/pref/bench.prf";
	FILE *f = std::fopen(path.c_str(), "w");
	std::string text = bench_pref_text();
	std::fputs(text.c_str(), f);
	// Closing flushes the buffered text before the loop reads it.
	std::fclose(f);

	// Sized to the indices the text uses: 1 + i % 99 peaks at 99 (i = 890) and 1 + i % 49 at 49 (i
	// = 391).
	std::vector<object_kind> kinds(100);
	std::vector<feature_kind> feats(50);
	object_kind *old_k = k_info;
	feature_kind *old_f = f_info;
	u16b old_mk = max_k_idx, old_mf = max_f_idx;
	k_info = kinds.data();
	f_info = feats.data();
	max_k_idx = 100;
	max_f_idx = 50;
	macro_init();

	for (auto _ : state) {
		errr err = process_pref_file("bench.prf");
		// Leaving by break rather than return lets the restoring code below still run.
		if (err) {
			state.SkipWithError("the file was refused");
			break;
		}
	}
	state.SetItemsProcessed(state.iterations() * 1000);

	// The vectors die on return, so the globals must stop pointing into them first.
	k_info = old_k;
	f_info = old_f;
	max_k_idx = old_mk;
	max_f_idx = old_mf;
	option_reset_defaults();
	std::string cmd = "rm -rf '" + root + "'";
	(void)std::system(cmd.c_str());
}
BENCHMARK(BM_process_pref_file_1000_lines);
