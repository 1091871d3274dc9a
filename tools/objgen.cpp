// Makes many random objects at one level from a seed and prints what came
// out, to look at what object generation makes.
//
//   objgen [-L libdir] [-c cachedir] [-l level] [-s seed] [-n count]
//
// The summary gives the number of objects per class, egos, fixed and random
// artifacts, cursed objects and the mean value.
#include "core/z-util.h"
#include "core/z-virt.h"
#include "data/paths.h"
#include "debug/tool-args.h"
#include "core/option.h"
#include "object/objgen.h"
#include "platform/headless/main-hdl.h"
#include "persist/loadsave.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

[[noreturn]] static void usage()
{
	fprintf(stderr, "usage: objgen [-L libdir] [-c cachedir] [-l level] [-s seed] [-n count]\n");
	exit(2);
}

int main(int argc, char **argv)
{
	std::string lib = tool_lib_dir();
	std::string cache;
	int level = 1, count = 1000;
	unsigned long seed = 1;

	const tool_option opts[] = {
		{ "-L", &lib, nullptr, nullptr },
		{ "-c", &cache, nullptr, nullptr },
		{ "-l", nullptr, &level, nullptr },
		{ "-s", nullptr, nullptr, &seed },
		{ "-n", nullptr, &count, nullptr },
	};
	if (!tool_read_args(argc, argv, opts, (int)(sizeof(opts) / sizeof(opts[0])))) usage();
	if (level < 0 || level > 127 || count < 0) usage();
	if (!lib.empty() && lib.back() != '/') lib += '/';

	init_hdl(80, 24);
	auto_more = TRUE;
	init_file_paths(lib.c_str());
	if (!cache.empty()) {
		string_free(DURNVEL_DIR_DATA);
		DURNVEL_DIR_DATA = string_make(cache.c_str());
	}

	cptr what = nullptr;
	if (objgen_init(&what)) {
		fprintf(stderr, "objgen: %s did not load from %s\n", what ? what : "a table", lib.c_str());
		return 1;
	}
	// The run starts from a world no game has touched.
	world_wipe();
	auto_more = TRUE;

	objgen_summary s;
	objgen_run(level, count, (u32b)seed, &s);
	printf("level %d seed %lu\n", level, seed);
	objgen_print(stdout, &s);
	return 0;
}
