// The shipped tables for the level benchmarks, loaded once from the library
// beside the benchmark program.
#pragma once

#include "data/paths.h"
#include "debug/tool-args.h"
#include "core/option.h"
#include "map/generate.h"
#include "platform/headless/main-hdl.h"

#include <string>

// FALSE when the tables are not beside us.
inline bool generate_ready(void)
{
	static int state = 0;
	if (state) return state > 0;
	state = -1;

	static std::string lib = tool_lib_dir();

	init_hdl(80, 24);
	auto_more = TRUE;
	init_file_paths(lib.c_str());
	cptr what = nullptr;
	if (levelgen_init(&what)) return FALSE;
	state = 1;
	return TRUE;
}
