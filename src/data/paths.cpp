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

void init_file_paths(cptr path)
{
	// Copy first: the root may be one of the strings about to be released.
	std::string root = path;

	for (auto &d : dir_table) {
		string_free(*d.where);
		*d.where = nullptr;
	}

	// A root given without its final separator still joins cleanly.
	std::string base = root;
	if (base.empty() || base.back() != PATH_SEPC) base += PATH_SEP;

	for (auto &d : dir_table) {
		if (!d.name) {
			*d.where = string_make(root.c_str());
			continue;
		}
		std::string full = base + d.name;
		if (d.lang) full += DIR_LANG;
		*d.where = string_make(full.c_str());
	}
}
