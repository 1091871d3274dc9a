#include "data/paths.h"

#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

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

// Where in the user's data directory the game keeps what it writes.
#define DATA_HOME_NAME "kestrune"

static const struct {
	cptr *where;
	cptr name; // none for the root itself
	bool lang;
	bool written; // kept in the user's data directory, not the library
} dir_table[] = {
	{ &DURNVEL_DIR, nullptr, false, false },
	{ &DURNVEL_DIR_APEX, "apex", false, true },
	{ &DURNVEL_DIR_BONE, "bone", false, false },
	{ &DURNVEL_DIR_DNGN, "dngn", true, false },
	{ &DURNVEL_DIR_DATA, "data", true, false },
	{ &DURNVEL_DIR_EDIT, "edit", true, false },
	{ &DURNVEL_DIR_FILE, "file", true, false },
	{ &DURNVEL_DIR_HELP, "help", true, false },
	{ &DURNVEL_DIR_INFO, "info", false, false },
	{ &DURNVEL_DIR_NOTE, "note", false, true },
	{ &DURNVEL_DIR_SAVE, "save", false, true },
	{ &DURNVEL_DIR_SCPT, "scpt", true, false },
	{ &DURNVEL_DIR_PREF, "pref", false, false },
	{ &DURNVEL_DIR_USER, "user", false, true },
	{ &DURNVEL_DIR_XTRA, "xtra", false, false },
	{ &DURNVEL_DIR_CMOV, "cmov", false, true },
};

// The strings the last call made, one per path. Only these are released: a
// path that someone pointed elsewhere since (a test's own directory) is never
// freed as if it were ours.
static char *dir_made[sizeof(dir_table) / sizeof(dir_table[0])];

static std::string with_sep(std::string s)
{
	if (s.empty() || s.back() != PATH_SEPC) s += PATH_SEP;
	return s;
}

std::string data_home_dir(void)
{
	// A relative XDG_DATA_HOME is to be ignored, as if it were not set.
	cptr xdg = std::getenv("XDG_DATA_HOME");
	std::string base;
	if (xdg && xdg[0] == PATH_SEPC) {
		base = xdg;
	} else {
		cptr home = std::getenv("HOME");
		if (!home || home[0] != PATH_SEPC) {
			const struct passwd *pw = getpwuid(getuid());
			home = pw ? pw->pw_dir : nullptr;
		}
		if (!home || home[0] != PATH_SEPC) return "";
		base = with_sep(home) + ".local" PATH_SEP "share";
	}
	return with_sep(base) + DATA_HOME_NAME;
}

// Makes a directory and every one above it; TRUE when it was made now.
// (<filesystem> cannot be used here: it brings in <chrono>, which does not
// build under the game's execution character set.)
static bool make_dirs(const std::string &path)
{
	for (size_t at = 1; at <= path.size(); at++) {
		if (at < path.size() && path[at] != PATH_SEPC) continue;
		std::string part = path.substr(0, at);
		if (mkdir(part.c_str(), 0755) == 0) {
			if (at == path.size()) return true;
		} else if (errno != EEXIST) {
			return false;
		}
	}
	return false;
}

static bool is_regular(const std::string &path)
{
	struct stat st;
	return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

static void copy_file(const std::string &from, const std::string &to)
{
	int in = open(from.c_str(), O_RDONLY);
	if (in < 0) return;
	int out = open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
	if (out >= 0) {
		char buf[8192];
		ssize_t n;
		bool ok = true;
		while (ok && (n = read(in, buf, sizeof(buf))) > 0) ok = write(out, buf, (size_t)n) == n;
		if (close(out) || !ok) unlink(to.c_str());
	}
	close(in);
}

// The player's preference files the game ships start the user directory
// once, when it is made; later the player's own copies are never replaced.
static void copy_shipped_user_files(const std::string &from, const std::string &to)
{
	DIR *d = opendir(from.c_str());
	if (!d) return;
	while (const dirent *e = readdir(d)) {
		std::string src = from + PATH_SEP + e->d_name;
		if (e->d_name[0] == '.' || !is_regular(src)) continue;
		copy_file(src, to + PATH_SEP + e->d_name);
	}
	closedir(d);
}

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
	std::string base = with_sep(root);
	// Without a home of any kind the library keeps the player's files, as
	// it always did.
	std::string home = data_home_dir();
	std::string written = home.empty() ? base : with_sep(home);

	for (size_t i = 0; i < sizeof(dir_table) / sizeof(dir_table[0]); i++) {
		const auto &d = dir_table[i];
		std::string full = root;
		if (d.name) {
			full = (d.written ? written : base) + d.name;
			if (d.lang) full += DIR_LANG;
		}
		dir_made[i] = string_make(full.c_str());
		*d.where = dir_made[i];
	}

	// The directories the game writes are made on the first start; one that
	// cannot be made is reported by the start-up's check of the tree.
	if (home.empty()) return;
	for (const auto &d : dir_table) {
		if (!d.written) continue;
		bool made = make_dirs(*d.where);
		if (made && d.where == &DURNVEL_DIR_USER) copy_shipped_user_files(base + "user", *d.where);
	}
}
