// The command lines of the developer programs and benchmarks: where their
// library tree is, and their "-x value" options.
#pragma once

#include "core/h-basic.h"

#include <string>

// One option and where its value goes: exactly one of the three is set.
struct tool_option {
	cptr flag; // "-L"
	std::string *text;
	int *number; // read with atoi
	unsigned long *big; // read with strtoul, base from the prefix
};

// Reads argv[1..] against the options; FALSE on an unknown option or one
// that lacks its value (what was read before it is kept).
bool tool_read_args(int argc, char **argv, const tool_option *opts, int count);

// The library tree beside the running program, ending in the separator.
std::string tool_lib_dir(void);
