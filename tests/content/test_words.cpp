// The shipped names and texts read as this game's own: one Japanese word for
// each kind of creature across the data files, a description of its own for
// every record, and a help tree whose links all lead somewhere.
#include "core/japanese.h"

#include <gtest/gtest.h>
#include <dirent.h>
#include <strings.h>

#include <algorithm>

#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <regex>
#include <string>
#include <vector>

namespace {

// The lines of a file of the built library tree (Shift-JIS), without line ends.
std::vector<std::string> read_lines(const std::string &path)
{
	std::vector<std::string> out;
	std::ifstream in(path, std::ios::binary);
	for (std::string l; std::getline(in, l);) {
		if (!l.empty() && l.back() == '\r') l.pop_back();
		out.push_back(l);
	}
	return out;
}

// The names of the plain files of a directory, sorted.
std::vector<std::string> files_in(const std::string &dir)
{
	std::vector<std::string> out;
	if (DIR *d = opendir(dir.c_str())) {
		while (dirent *e = readdir(d))
			if (e->d_name[0] != '.') out.push_back(e->d_name);
		closedir(d);
	}
	std::sort(out.begin(), out.end());
	return out;
}

bool has(const std::string &text, cptr word) { return jstrstr(text.c_str(), word) != nullptr; }

// One record of a data file: its English name, its Japanese name and its
// description, the D: lines joined as the parser joins them.
struct record {
	int line = 0, index = -1;
	std::string name, jname, desc;
};

// Records open with "N:" (or "R:N:", "C:N:", "S:N:" in the player file); the
// J: and D: lines with the same prefix belong to the last one opened.
std::vector<record> read_records(const std::string &file)
{
	std::vector<record> out;
	std::vector<std::string> l = read_lines("lib/edit/jp/" + file);
	for (size_t i = 0; i < l.size(); i++) {
		const std::string &s = l[i];
		std::string pre;
		for (cptr p : { "R:", "C:", "S:" })
			if (file == "p_info.txt" && !s.compare(0, 2, p)) pre = p;
		std::string rest = s.substr(pre.size());
		if (!rest.compare(0, 2, "N:")) {
			record r;
			r.line = (int)i + 1;
			size_t colon = rest.find(':', 2);
			r.name = colon == std::string::npos ? "" : rest.substr(colon + 1);
			r.index = atoi(rest.c_str() + 2);
			out.push_back(r);
		} else if (out.empty()) {
			continue;
		} else if (!rest.compare(0, 2, "J:")) {
			out.back().jname = rest.substr(2);
		} else if (!rest.compare(0, 2, "D:")) {
			out.back().desc += rest.substr(2);
		}
	}
	return out;
}

// The files that name creatures, races and things in Japanese.
const char *const named_files[] = { "r_info.txt", "re_info.txt", "p_info.txt", "k_info.txt", "a_info.txt", "e_info.txt",
	"set_info.txt", "d_info.txt", "f_info.txt", "tr_info.txt", "wf_info.txt", "st_info.txt", "ow_info.txt",
	"ba_info.txt" };

TEST(Words, OneJapaneseWordForEachKindOfCreature)
{
	// English word (start of a word, any case), the one Japanese word, the
	// words that must not be used for the same kind anywhere.
	struct kind {
		cptr english;
		cptr japanese;
		std::vector<cptr> others;
	} kinds[] = {
		{ "orc", "オーク", { "角鬼" } },
		{ "troll", "トロル", { "岩鬼" } },
		{ "el(f|v)", "エルフ", { "森人", "エルヴァル" } },
		{ "kobold", "コボルド", { "小鬼" } },
		{ "nether", "地獄", { "冥府", "冥界", "ネザー" } },
		{ "dwar(f|v)", "ドワーフ", { "坑道族" } },
		{ "gnom", "ノーム", { "小人" } },
	};
	for (auto &k : kinds) {
		std::regex en(std::string("(^|[^a-z])") + k.english, std::regex::icase);
		for (cptr f : named_files) {
			for (const record &r : read_records(f)) {
				if (!r.jname.empty() && std::regex_search(r.name, en)) {
					EXPECT_TRUE(has(r.jname, k.japanese)) << f << " line " << r.line << ": " << r.name;
				}
				for (cptr o : k.others) {
					EXPECT_FALSE(has(r.jname, o)) << f << " line " << r.line << ": " << r.name;
					EXPECT_FALSE(has(r.desc, o)) << f << " line " << r.line << ": " << r.name;
				}
			}
		}
	}
	// The level descriptions and the texts read in the game use the same words.
	for (cptr dir : { "lib/dngn/jp", "lib/file/jp" })
		for (auto &t : files_in(dir))
			for (auto &l : read_lines(std::string(dir) + "/" + t))
				for (auto &k : kinds) {
					for (cptr o : k.others) EXPECT_FALSE(has(l, o)) << t << ": " << l;
				}
}

// The last character of a Shift-JIS text (one or two bytes).
std::string last_char(const std::string &s)
{
	std::string last;
	for (size_t i = 0; i < s.size(); i += jchar_len(s.c_str() + i)) last = s.substr(i, jchar_len(s.c_str() + i));
	return last;
}

TEST(Words, EveryRecordHasADescriptionOfItsOwn)
{
	// Records that must read alike: a vein hiding treasure looks like a plain
	// one until the treasure is found, and the two permanent walls are one
	// wall to the player.
	const std::map<std::string, std::vector<std::set<int>>> alike = {
		{ "f_info.txt", { { 50, 52 }, { 51, 53 }, { 98, 99 }, { 62, 63 } } },
	};
	for (cptr f : { "r_info.txt", "k_info.txt", "a_info.txt", "e_info.txt", "set_info.txt", "d_info.txt", "f_info.txt",
	         "tr_info.txt", "wf_info.txt", "st_info.txt", "re_info.txt" }) {
		std::map<std::string, int> first;
		for (const record &r : read_records(f)) {
			if (r.desc.empty()) continue;
			auto [it, fresh] = first.emplace(r.desc, r.index);
			if (fresh) continue;
			bool excused = false;
			auto a = alike.find(f);
			if (a != alike.end())
				for (auto &group : a->second) excused |= group.count(it->second) && group.count(r.index);
			EXPECT_TRUE(excused) << f << ": records " << it->second << " and " << r.index << " share a description";
		}
	}
	// Every level description file says something of its own.
	std::map<std::string, std::string> seen;
	for (auto &t : files_in("lib/dngn/jp")) {
		std::string text;
		for (auto &l : read_lines("lib/dngn/jp/" + t))
			if (!l.compare(0, 2, "D:")) text += l.substr(2);
		if (text.empty()) continue;
		auto [it, fresh] = seen.emplace(text, t);
		EXPECT_TRUE(fresh) << t << " says what " << it->second << " says";
	}
}

TEST(Words, EgoNamesReadAfterTheRace)
{
	// The game names an ego monster "<race>の<ego>": an ego's Japanese name is
	// a noun that can follow the particle, and no race and ego together give
	// another race's name.
	std::vector<record> races = read_records("r_info.txt"), egos = read_records("re_info.txt");
	ASSERT_FALSE(egos.empty());
	std::set<std::string> race_names;
	for (auto &r : races) race_names.insert(r.jname);
	for (auto &e : egos) {
		EXPECT_FALSE(e.jname.empty()) << e.name;
		EXPECT_NE(last_char(e.jname), "の") << e.name;
		EXPECT_LE(e.name.size(), 16u) << e.name;
		for (auto &r : races) {
			EXPECT_FALSE(race_names.count(r.jname + "の" + e.jname)) << r.name << " with " << e.name;
		}
	}
}

// ---- The help files ----

struct help_link {
	std::string file;
	int anchor = 0;
	char key = 0;
	int line = 0;
};

// A help file as the viewer reads it: its counted lines (comment lines left
// out), its anchors and its links.
struct help_file {
	std::vector<std::string> lines;
	std::set<int> anchors;
	std::vector<help_link> links;
};

bool starts(const std::string &s, cptr p) { return !s.compare(0, 5, p); }

help_file read_help(const std::string &path)
{
	help_file h;
	for (auto &l : read_lines(path)) {
		if (starts(l, "/////")) continue;
		h.lines.push_back(l);
		int n = (int)h.lines.size();
		if (starts(l, "~~~~~")) h.anchors.insert(atoi(l.c_str() + 5));
		std::string text = starts(l, "#####") ? (l.size() > 6 ? l.substr(6) : "") : l;
		for (size_t at = text.find("*****"); at != std::string::npos; at = text.find("*****", at + 5)) {
			help_link k;
			k.line = n;
			size_t p = at + 5;
			if (p + 1 < text.size() && text[p] == '/') {
				k.key = text[p + 1];
				p += 2;
			}
			size_t star = text.find('*', p);
			size_t open = text.find('[', p);
			if (star == std::string::npos || open == std::string::npos || open < star) {
				ADD_FAILURE() << path << " line " << n << ": a link without its file, anchor or text";
				continue;
			}
			k.file = text.substr(p, star - p);
			k.anchor = atoi(text.c_str() + star + 1);
			EXPECT_NE(text.find(']', open), std::string::npos) << path << " line " << n << ": unclosed link";
			h.links.push_back(k);
		}
	}
	return h;
}

// The screen columns a line takes once the viewer has dropped its markup.
size_t shown_width(const std::string &raw)
{
	if (starts(raw, "|||||") || starts(raw, "~~~~~")) return 0;
	std::string s = starts(raw, "#####") ? (raw.size() > 6 ? raw.substr(6) : "") : raw;
	size_t w = 0;
	for (size_t i = 0; i < s.size();) {
		if (!s.compare(i, 5, "*****")) {
			size_t open = s.find('[', i), close = open == std::string::npos ? open : s.find(']', open);
			if (close == std::string::npos) break;
			w += close - open - 1;
			i = close + 1;
		} else if (!s.compare(i, 5, "[[[[[") && i + 5 < s.size()) {
			size_t close = s.find(']', i + 6);
			if (close == std::string::npos) close = s.size();
			w += close - i - 6;
			i = close + 1;
		} else if (!s.compare(i, 5, "{{{{{")) {
			size_t close = s.find('}', i);
			i = close == std::string::npos ? s.size() : close + 1;
		} else {
			int n = jchar_len(s.c_str() + i);
			w += n; // a double-byte character is two columns wide
			i += n;
		}
	}
	return w;
}

TEST(Words, EveryHelpLinkLeadsToAFileAndAnchor)
{
	const std::string dir = "lib/help/jp/";
	// Follow the links from the index; every help file is reached.
	std::map<std::string, help_file> seen;
	std::vector<std::string> todo = { "help.hlp" };
	while (!todo.empty()) {
		std::string f = todo.back();
		todo.pop_back();
		if (seen.count(f)) continue;
		help_file h = read_help(dir + f);
		std::set<char> keys;
		for (auto &k : h.links) {
			// The viewer looks for a linked file among the help files, then the texts.
			bool help = std::ifstream(dir + k.file).good();
			EXPECT_TRUE(help || std::ifstream("lib/file/jp/" + k.file).good())
			    << f << " line " << k.line << " links " << k.file;
			if (k.key) {
				EXPECT_TRUE(keys.insert(k.key).second) << f << ": hot key " << k.key << " twice";
			}
			if (help) todo.push_back(k.file);
		}
		for (size_t i = 0; i < h.lines.size(); i++) {
			EXPECT_LE(shown_width(h.lines[i]), 80u) << f << " line " << i + 1 << " is wider than the screen";
		}
		seen.emplace(f, std::move(h));
	}
	ASSERT_TRUE(seen.count("help.hlp") && !seen["help.hlp"].lines.empty()) << "no help index";
	for (auto &[f, h] : seen) {
		for (auto &k : h.links) {
			if (k.anchor && seen.count(k.file)) {
				EXPECT_TRUE(seen[k.file].anchors.count(k.anchor))
				    << f << " line " << k.line << " links anchor " << k.anchor << " of " << k.file;
			}
		}
	}
	for (auto &f : files_in(dir)) EXPECT_TRUE(seen.count(f)) << f << " is not reached from help.hlp";
}

TEST(Words, EveryFileTheGameOpensByNameIsShipped)
{
	// Help, text, preference, sound and window-help files the game opens by
	// name, in the places it looks for them.
	for (cptr f : { "help/jp/help.hlp", "xtra/help/durnvel.hlp", "xtra/help/spoilers.hlp", "xtra/sound/sound.cfg",
	         "file/jp/news.txt", "file/jp/dead.txt", "file/jp/bldg.txt", "file/jp/arena.txt", "file/jp/gambling.txt",
	         "pref/pref.prf", "pref/pref-win.prf", "pref/user.prf", "pref/user-win.prf", "pref/menu.prf",
	         "pref/font.prf", "pref/graf.prf", "pref/422color.prf", "scpt/jp/init.lua" })
		EXPECT_TRUE(std::ifstream(std::string("lib/") + f).good()) << f;
	// The sound file names every sound event, each once.
	std::set<std::string> events;
	bool section = false;
	for (auto &l : read_lines("lib/xtra/sound/sound.cfg")) {
		if (l == "[Sound]") section = true;
		size_t eq = l.find('=');
		if (!section || l.empty() || l[0] == ';' || eq == std::string::npos) continue;
		std::string key = l.substr(0, l.find_last_not_of(' ', eq - 1) + 1);
		EXPECT_TRUE(events.insert(key).second) << key;
	}
	EXPECT_EQ(events.size(), 64u);
}

} // namespace
