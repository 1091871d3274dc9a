/*
 * Answers questions about the current level from a small text file in the dungeon directory, whose
 * lines pair a letter with a value. The file name comes from dungeon type and depth, and
 * get_command scans the file for the next line with a given letter. The shared start_line carries
 * the position between calls: set to -1 it starts a fresh search, left alone it continues after
 * the last match. Single properties take the first match, while the level flags gather from all F
 * lines.
 */
#include "data/levels.h"

#include "core/japanese.h"
#include "core/message.h"
#include "core/z-file.h"
#include "core/z-form.h"
#include "core/z-util.h"
#include "data/init2.h"
#include "data/limits.h"
#include "data/paths.h"
#include "map/cave.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

cptr const level_flags1[32] = {
	"NO_TELEPORT", "ASK_LEAVE", "NO_STAIR", "SPECIAL",
	"NO_NEW_MONSTER", "DESC", "NO_GENO",
	// the other bits have no name
};

s32b dungeon_flags1;
s32b start_line;

// Copies at most LEVEL_TEXT_LEN - 1 bytes, never half a double-byte character.
static void level_copy(char *dst, cptr src)
{
	size_t n = 0;
	while (src[n] && n < LEVEL_TEXT_LEN - 1) {
		if (iskanji((byte)src[n])) {
			// A pair is copied whole or not at all: stop if its second byte is missing or would
			// take the terminator's place.
			if (!src[n + 1] || n + 2 > LEVEL_TEXT_LEN - 1) break;
			n += 2;
		} else {
			n++;
		}
	}
	std::memcpy(dst, src, n);
	dst[n] = '\0';
}

// While a level is made its file is asked for again and again, and most
// levels have none: the files found absent meanwhile are not looked for
// again. The library does not change while a level is made.
static bool files_keeping = FALSE;
static std::vector<std::string> files_absent;
constexpr size_t FILES_ABSENT_MAX = 64;

void level_files_keep(bool keep)
{
	files_keeping = keep;
	// Emptied on switching either way, so a file created later is found again.
	files_absent.clear();
}

bool get_command(cptr file, char comm, char *param)
{
	char path[1024];
	char buf[1024];

	if (path_build_lib(path, sizeof(path), DURNVEL_DIR_DNGN, file) || !path[0]) return FALSE;
	if (files_keeping && std::find(files_absent.begin(), files_absent.end(), path) != files_absent.end()) return FALSE;
	FILE *fp = my_fopen(path, "r");
	if (!fp) {
		// Past the limit, absent files are still tried, just not remembered.
		if (files_keeping && files_absent.size() < FILES_ABSENT_MAX) files_absent.emplace_back(path);
		return FALSE;
	}

	s32b num = -1;
	bool found = FALSE;
	for (;;) {
		errr r = my_fgets(fp, buf, sizeof(buf));
		if (r > 0) break;
		// Blank, comment and unreadable lines count too, so start_line stays a true zero-based
		// line number.
		num++;
		if (r < 0 || !buf[0] || buf[0] == '#') continue;
		if (num <= start_line) continue;
		if (buf[0] != comm) continue;
		start_line = num;
		// "N:Cave" gives "Cave"; a lone "N" gives an empty string and still counts as found.
		level_copy(param, buf[1] ? buf + 2 : buf + 1);
		found = TRUE;
		break;
	}
	my_fclose(fp);
	return found;
}

void get_level_file_name(char *buf, size_t max)
{
	int depth = dun_level;
	// Depth counts from the dungeon's top: type 4 with mindepth 10 at dun_level 12 gives "dun4.2".
	if (d_info && dungeon_type < max_d_idx) depth -= d_info[dungeon_type].mindepth;
	strnfmt(buf, max, "dun%d.%d", (int)dungeon_type, depth);
}

// One property: the first line of the current level's file with the letter.
static bool level_property(char comm, char *buf)
{
	char file[40];
	get_level_file_name(file, sizeof(file));
	start_line = -1;
	return get_command(file, comm, buf);
}

bool get_dungeon_name(char *buf)
{
	return level_property('N', buf);
}

bool get_level_desc(char *buf)
{
	return level_property('D', buf);
}

bool get_dungeon_special(char *buf)
{
	return level_property('U', buf);
}

bool get_dungeon_save(char *buf)
{
	return level_property('S', buf);
}

static int level_number(char comm)
{
	char buf[LEVEL_TEXT_LEN];
	// A missing line and a value of 0 look the same to callers.
	if (!level_property(comm, buf)) return 0;
	return (int)std::strtol(buf, nullptr, 10);
}

int get_branch(void)
{
	return level_number('B');
}

int get_fbranch(void)
{
	return level_number('A');
}

int get_flevel(void)
{
	return level_number('L');
}

errr grab_one_level_flag(cptr what)
{
	for (int i = 0; i < 32; i++) {
		if (level_flags1[i] && streq(what, level_flags1[i])) {
			// The table index is the bit number: "SPECIAL", at index 3, sets 8.
			dungeon_flags1 |= (s32b)(1UL << i);
			return 0;
		}
	}
	msg_format("未知の階フラグ '%s' です。", what);
	return 1;
}

errr get_level_flags(void)
{
	char file[40];
	char buf[LEVEL_TEXT_LEN];
	get_level_file_name(file, sizeof(file));
	start_line = -1;
	// Flags are added to dungeon_flags1 without clearing it first, and those set before an unknown
	// name remain.
	while (get_command(file, 'F', buf)) {
		char *s = buf;
		while (*s) {
			while (*s == ' ' || *s == '|') s++;
			if (!*s) break;
			char *t = s;
			while (*t && *t != ' ' && *t != '|') t++;
			if (*t) *t++ = '\0';
			if (grab_one_level_flag(s)) return 1;
			s = t;
		}
	}
	return 0;
}
