#include "data/paths.h"

#include <string>

#include "core/z-virt.h"

cptr DURNVEL_DIR = nullptr;
cptr DURNVEL_DIR_APEX = nullptr;
cptr DURNVEL_DIR_BONE = nullptr;
cptr DURNVEL_DIR_DNGN = nullptr;
cptr DURNVEL_DIR_DATA = nullptr;
cptr DURNVEL_DIR_EDIT = nullptr;
cptr DURNVEL_DIR_FILE = nullptr;
cptr DURNVEL_DIR_HELP = nullptr;
cptr DURNVEL_DIR_INFO = nullptr;
cptr DURNVEL_DIR_NOTE = nullptr;
cptr DURNVEL_DIR_SAVE = nullptr;
cptr DURNVEL_DIR_SCPT = nullptr;
cptr DURNVEL_DIR_PREF = nullptr;
cptr DURNVEL_DIR_USER = nullptr;
cptr DURNVEL_DIR_XTRA = nullptr;
cptr DURNVEL_DIR_CMOV = nullptr;

// The language-dependent content sits in this sub-folder of its directory.
#define DIR_LANG PATH_SEP "jp"

static const struct {
	cptr *where;
	cptr name; // none for the root itself
	bool lang;
} dir_table[] = {
	{ &DURNVEL_DIR, nullptr, false },
	{ &DURNVEL_DIR_APEX, "apex", false },
	{ &DURNVEL_DIR_BONE, "bone", false },
	{ &DURNVEL_DIR_DNGN, "dngn", true },
	{ &DURNVEL_DIR_DATA, "data", true },
	{ &DURNVEL_DIR_EDIT, "edit", true },
	{ &DURNVEL_DIR_FILE, "file", true },
	{ &DURNVEL_DIR_HELP, "help", true },
	{ &DURNVEL_DIR_INFO, "info", false },
	{ &DURNVEL_DIR_NOTE, "note", false },
	{ &DURNVEL_DIR_SAVE, "save", false },
	{ &DURNVEL_DIR_SCPT, "scpt", true },
	{ &DURNVEL_DIR_PREF, "pref", false },
	{ &DURNVEL_DIR_USER, "user", false },
	{ &DURNVEL_DIR_XTRA, "xtra", false },
	{ &DURNVEL_DIR_CMOV, "cmov", false },
};

// The strings the last call made, one per path. Only these are released: a
// path that someone pointed elsewhere since (a test's own directory) is never
// freed as if it were ours.
static char *dir_made[sizeof(dir_table) / sizeof(dir_table[0])];

void init_file_paths(cptr path)
{
	// Copy first: the root may be one of the strings about to be released.
	std::string root = path;

	for (size_t i = 0; i < sizeof(dir_table) / sizeof(dir_table[0]); i++) {
		string_free(dir_made[i]);
		dir_made[i] = nullptr;
		*dir_table[i].where = nullptr;
	}

	// A root given without its final separator still joins cleanly.
	std::string base = root;
	if (base.empty() || base.back() != PATH_SEPC) base += PATH_SEP;

	for (size_t i = 0; i < sizeof(dir_table) / sizeof(dir_table[0]); i++) {
		const auto &d = dir_table[i];
		std::string full = root;
		if (d.name) {
			full = base + d.name;
			if (d.lang) full += DIR_LANG;
		}
		dir_made[i] = string_make(full.c_str());
		*d.where = dir_made[i];
	}
}
