// Writes the generated halves of the help pages that list the game's rows:
// the spell lists (lib/help/spells.txt), the powers (lib/help/powers.txt)
// and the buildings' actions (lib/help/buildings.txt).
//
//   helppages [-L libdir] [-c cachedir] [-d helpdir]
//
// Each page keeps its hand-written head, up to the line that marks its end,
// and gets what the tables give after it, in UTF-8 as the repository keeps
// it. Run it from the repository after a spell, power, class or building
// row changes; the suite checks that the shipped pages are current.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "core/z-util.h"
#include "core/z-virt.h"
#include "data/paths.h"
#include "debug/tool-args.h"
#include "debug/wizard1.h"
#include "data/init2.h"
#include "map/generate.h"
#include "platform/headless/main-hdl.h"
#include "platform/sjis.h"

[[noreturn]] static void usage()
{
	std::fprintf(stderr, "usage: helppages [-L libdir] [-c cachedir] [-d helpdir]\n");
	std::exit(2);
}

// The page's head and the body; false when the page or its mark is missing.
static bool rewrite(const std::string &path, const std::string &body)
{
	std::ifstream in(path, std::ios::binary);
	std::stringstream all;
	all << in.rdbuf();
	std::string text = all.str();
	size_t mark = text.find(HELP_PAGE_MARK);
	if (!in || mark == std::string::npos) {
		std::fprintf(stderr, "%s: no line \"%s\"\n", path.c_str(), HELP_PAGE_MARK);
		return false;
	}
	std::ofstream out(path, std::ios::binary | std::ios::trunc);
	out << text.substr(0, mark) << sjis_to_utf8(body.c_str());
	return (bool)out;
}

int main(int argc, char **argv)
{
	std::string lib = tool_lib_dir();
	std::string cache;
	std::string help = "lib/help/";
	const tool_option opts[] = {
		{ "-L", &lib, nullptr, nullptr },
		{ "-c", &cache, nullptr, nullptr },
		{ "-d", &help, nullptr, nullptr },
	};
	if (!tool_read_args(argc, argv, opts, (int)(sizeof(opts) / sizeof(opts[0])))) usage();
	if (!lib.empty() && lib.back() != '/') lib += '/';
	if (!help.empty() && help.back() != '/') help += '/';

	init_hdl(80, 24);
	init_file_paths(lib.c_str());
	if (!cache.empty()) {
		string_free(DURNVEL_DIR_DATA);
		DURNVEL_DIR_DATA = string_make(cache.c_str());
	}
	cptr what = nullptr;
	bool loaded = !levelgen_init(&what);
	// The classes and races, and the buildings' actions.
	for (const info_table *t : { &p_info_table, &ba_info_table }) {
		if (!loaded) break;
		errr code = 0;
		what = t->txt;
		info_result r = init_info_quiet(t, &code);
		loaded = r == INFO_FROM_CACHE || r == INFO_REBUILT || r == INFO_PARSED_ONLY;
	}
	if (!loaded) {
		std::fprintf(stderr, "helppages: %s did not load from %s\n", what ? what : "a table", lib.c_str());
		return 1;
	}
	bool ok = rewrite(help + "spells.txt", help_spell_page());
	ok = rewrite(help + "powers.txt", help_power_page()) && ok;
	ok = rewrite(help + "buildings.txt", help_building_page()) && ok;
	return ok ? 0 : 1;
}
