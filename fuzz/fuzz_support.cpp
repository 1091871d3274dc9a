/*
 * Gives fuzz targets a private scratch tree and starts the game with four library paths pointing
 * into it. The first directory request creates the root and registers its removal at exit; later
 * ones share it. Setup failures that are checked abort.
 */
#include "fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

#include "data/paths.h"
#include "data/startup.h"
#include "persist/loadsave.h"
#include "core/option.h"
#include "platform/headless/main-hdl.h"

static std::string scratch_root;

std::string fuzz_dir(cptr sub)
{
	if (scratch_root.empty()) {
		char tmpl[] = "/tmp/durnvel-fuzz-XXXXXX";
		if (!mkdtemp(tmpl)) abort();
		scratch_root = tmpl;
		atexit([] {
			std::string cmd = "rm -rf '" + scratch_root + "'";
			(void)!system(cmd.c_str());
		});
	}
	std::string dir = scratch_root + "/" + sub;
	mkdir(dir.c_str(), 0755);
	return dir;
}

// Points a library path at a copy of path, kept here.
static void point(cptr *dir, const std::string &path)
{
	static std::map<cptr *, std::string> kept;
	// Map entries never move, so pointers handed out earlier survive new keys; pointing the same
	// dir again replaces its text.
	kept[dir] = path;
	*dir = kept[dir].c_str();
}

std::string fuzz_write(cptr *dir, cptr sub, cptr name, const uint8_t *data, size_t size)
{
	std::string d = fuzz_dir(sub);
	if (dir) point(dir, d);
	std::string path = d + "/" + name;
	FILE *fp = fopen(path.c_str(), "wb");
	if (!fp) abort();
	// Empty input still leaves an empty file, already created by fopen.
	if (size) fwrite(data, 1, size, fp);
	fclose(fp);
	return path;
}

std::string fuzz_text(const uint8_t *data, size_t size)
{
	std::string s((const char *)data, size);
	size_t nul = s.find('\0');
	// Bytes "ab\0cd" become "ab", so size() agrees with what c_str() readers see.
	if (nul != std::string::npos) s.resize(nul);
	return s;
}

void fuzz_start(void)
{
	static bool started = false;
	if (started) return;
	started = true;

	if (init_hdl(80, 24)) abort();
	init_stuff(nullptr);
	// Redirected before init_durnvel, so whatever it opens through these paths lands in scratch.
	point(&DURNVEL_DIR_DATA, fuzz_dir("data"));
	point(&DURNVEL_DIR_APEX, fuzz_dir("apex"));
	point(&DURNVEL_DIR_USER, fuzz_dir("user"));
	point(&DURNVEL_DIR_SAVE, fuzz_dir("save"));
	init_durnvel();
	world_wipe();
	// Messages from refused lines never wait for a key.
	auto_more = TRUE;
}
