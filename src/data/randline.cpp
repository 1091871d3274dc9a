#include "data/randline.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/z-file.h"
#include "core/z-form.h"
#include "core/z-rand.h"
#include "core/z-util.h"
#include "data/paths.h"
#include "core/message.h"
#include "core/option.h"
#include "monster/monster2.h"

// A file of a library directory, closed however the reader leaves; fff is
// null when the path does not fit or the file does not open.
struct randline_file {
	FILE *fff = nullptr;
	randline_file(cptr dir, cptr name)
	{
		char path[1024];
		if (!path_build_lib(path, sizeof(path), dir, name)) fff = my_fopen(path, "r");
	}
	~randline_file()
	{
		if (fff) my_fclose(fff);
	}
};

// The next line that is not a comment: 0, or nonzero at the end (or a damaged line).
static errr read_entry(FILE *fff, char *buf, size_t n)
{
	while (true) {
		errr err = my_fgets(fff, buf, n);
		if (err) return err;
		if (buf[0] != '#') return 0;
	}
}

// A count line: a whole decimal number.
static bool read_count(cptr buf, s32b *count)
{
	char *end;
	long v = std::strtol(buf, &end, 10);
	if (end == buf) return false;
	while (*end == ' ') end++;
	if (*end) return false;
	if (v < -0x7FFFFFFFL || v > 0x7FFFFFFFL) return false;
	*count = static_cast<s32b>(v);
	return true;
}

static void randline_cheat(cptr file_name)
{
	if (wizard && cheat_xtra) msg_print(file_name);
}

// The entries of a file of random lines, read once: files such as the
// hallucination names are drawn from for every monster described, and the
// speech file for every monster that speaks. The library's files do not
// change while the game runs, so an entry stands until randline_forget.
struct randline_lines {
	std::string dir, name;
	std::vector<std::string> lines; // every line that is not a comment, up to the end or a damaged line
};
static std::vector<randline_lines> randline_cache;

// More lines than any file of the library holds: a bound on what is kept.
constexpr size_t RANDLINE_MAX_LINES = 1000000;

void randline_forget(void)
{
	randline_cache.clear();
}

static const randline_lines *randline_read(cptr file_name)
{
	cptr dir = DURNVEL_DIR_FILE ? DURNVEL_DIR_FILE : "";
	for (const randline_lines &c : randline_cache)
		if (c.name == file_name && c.dir == dir) return &c;

	randline_file f(DURNVEL_DIR_FILE, file_name);
	if (!f.fff) return nullptr;
	randline_lines &e = randline_cache.emplace_back();
	e.dir = dir;
	e.name = file_name;
	char buf[1024];
	while (e.lines.size() < RANDLINE_MAX_LINES && !read_entry(f.fff, buf, sizeof(buf))) e.lines.emplace_back(buf);
	return &e;
}

errr get_rnd_line(cptr file_name, char *output)
{
	output[0] = '\0';
	randline_cheat(file_name);

	const randline_lines *e = randline_read(file_name);
	s32b count;
	// The first entry counts the lines that follow (a short number line).
	if (!e || e->lines.empty() || e->lines[0].size() >= 80 || !read_count(e->lines[0].c_str(), &count) || count <= 0)
		return -1;

	// Entries are numbered from 0, so the first can come up as well as the last.
	s32b k = Rand_div(count);
	if ((size_t)k + 1 >= e->lines.size()) return -1;

	std::strcpy(output, e->lines[(size_t)k + 1].c_str());
	return 0;
}

errr get_xtra_line_race(cptr file_name, s32b r_idx, bool afraid, char *output)
{
	output[0] = '\0';
	randline_cheat(file_name);

	const randline_lines *e = randline_read(file_name);
	if (!e) return -1;
	const std::vector<std::string> &l = e->lines;
	size_t i = 0;
	auto is_name = [&](size_t at) { return l[at].size() >= 2 && l[at][0] == 'N' && l[at][1] == ':'; };

	// Find the section: one or more "N:" lines name the races it serves.
	for (;; i++) {
		if (i >= l.size()) return -1;
		if (is_name(i) && std::atoi(l[i].c_str() + 2) == r_idx) break;
	}
	do {
		if (++i >= l.size()) return 1;
	} while (is_name(i));

	s32b count;
	if (!read_count(l[i].c_str(), &count) || count < 0) return 1;

	// The afraid speech follows the normal lines, with its own count.
	if (afraid) {
		if ((size_t)count + 1 >= l.size() - i) return 1;
		i += (size_t)count + 1;
		if (!read_count(l[i].c_str(), &count) || count < 0) return 1;
	}

	if (count == 0) return 1;

	s32b k = Rand_div(count);
	if (wizard && cheat_xtra) msg_format("Line number %d", k);

	if ((size_t)k + 1 >= l.size() - i) return 1;
	std::strcpy(output, l[i + (size_t)k + 1].c_str());
	return 0;
}

errr get_xtra_line(cptr file_name, monster_type *m_ptr, char *output)
{
	return get_xtra_line_race(file_name, m_ptr->r_idx, m_ptr->monfear != 0, output);
}

cptr get_line(cptr fname, cptr fdir, int line)
{
	static char buf[1024];

	if (line < -1) return nullptr;

	randline_file f(fdir, fname);
	if (!f.fff) return nullptr;

	for (int i = -1; i <= line; i++) {
		if (read_entry(f.fff, buf, 80)) return nullptr;
	}
	return buf;
}
