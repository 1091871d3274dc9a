// The shipped library's tables, loaded once per suite from the built library
// tree; their caches go to a scratch directory that is dropped afterwards.
#pragma once

#include "../data/data_fixture.h"

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

// Suite is the deriving suite, so that every suite keeps its own state.
template <class Suite>
class ShippedTables : public ::testing::Test {
  protected:
	static inline std::string scratch;
	static inline bool loaded = false;
	static inline std::string failure;

	// Makes the scratch cache directory ("/tmp/durnvel-<tag>-...") and points
	// the library paths at the built tree; FALSE when it cannot be made.
	static bool open_scratch(const char *tag)
	{
		std::string tmpl = std::string("/tmp/durnvel-") + tag + "-XXXXXX";
		if (!mkdtemp(tmpl.data())) return false;
		scratch = tmpl;
		DURNVEL_DIR_EDIT = "lib/edit/jp";
		DURNVEL_DIR_DATA = scratch.c_str();
		init_misc();
		return true;
	}

	// The lines of a file of the built tree (as the game reads them), without line ends.
	static std::vector<std::string> lines(const std::string &path)
	{
		std::vector<std::string> out;
		std::ifstream in(path);
		for (std::string l; std::getline(in, l);) out.push_back(l);
		return out;
	}

	static void load(const info_table &t)
	{
		errr code = 0;
		info_result r = init_info_quiet(&t, &code);
		if (r != INFO_REBUILT) {
			failure += std::string(t.txt) + ": result " + std::to_string(r) + " code " + std::to_string(code) +
			    " line " + std::to_string(error_line) + " record " + std::to_string(error_idx) + "\n";
			return;
		}
		// A second load must come from the cache just written, unchanged.
		if (init_info_quiet(&t, &code) != INFO_FROM_CACHE)
			failure += std::string(t.txt) + ": cache not used on the second load\n";
	}

	static void TearDownTestSuite()
	{
		if (scratch.empty()) return;
		std::string cmd = "rm -rf '" + scratch + "'";
		(void)!system(cmd.c_str());
	}

	void SetUp() override { ASSERT_TRUE(loaded && failure.empty()) << failure; }
};
