/*
 * Matches each flag to its option and stores the value after it, and locates lib/ beside the tool.
 */
#include "debug/tool-args.h"

#include "data/startup.h"

#include <cstdlib>
#include <cstring>

bool tool_read_args(int argc, char **argv, const tool_option *opts, int count)
{
	for (int i = 1; i < argc; i++) {
		const tool_option *o = nullptr;
		for (int k = 0; k < count; k++) {
			if (!strcmp(argv[i], opts[k].flag)) o = &opts[k];
		}
		if (!o || i + 1 >= argc) return FALSE;
		// The value is taken unchecked against the flags, so "-n -5" yields -5.
		cptr val = argv[++i];
		if (o->text) *o->text = val;
		else if (o->number) *o->number = atoi(val);
		else if (o->big) *o->big = strtoul(val, nullptr, 0);
	}
	return TRUE;
}

std::string tool_lib_dir(void)
{
	return init_program_dir(nullptr) + "lib" + PATH_SEP;
}
