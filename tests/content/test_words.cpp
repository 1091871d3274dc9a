// The shipped names and texts read as this game's own: one Japanese word for
// each kind of creature across the data files, a description of its own for
// every record, and a help tree whose links all lead somewhere.
#include "core/defines.h"
#include "core/japanese.h"

#include <gtest/gtest.h>
#include <dirent.h>
#include <iconv.h>
#include <strings.h>

#include <algorithm>

#include <cstdlib>
#include <cstring>
#include <filesystem>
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
	int cls = 0; // an object kind's class (its I: line)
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
		} else if (file == "k_info.txt" && !rest.compare(0, 2, "I:")) {
			out.back().cls = atoi(rest.c_str() + 2);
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
		// Dragon riders are the riders' own word.
		{ "(dragon|drake|wyrm)(?![a-z]* ?rider)", "ドラゴン", {} },
		{ "undead", "アンデッド", {} },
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

// One word for one thing: the spelling every name and text uses, the
// spellings that must not appear, and the longer words in which one of those
// spellings means something else or is a name the game prints as it stands.
struct term {
	cptr thing;
	cptr word;
	std::vector<cptr> others;
	std::vector<cptr> senses;
};

const term terms[] = {
	{ "firestone", "火焔石", { "火打石", "火打ち石", "火の石", "火炎石" }, {} },
	{ "ember", "熾火", { "燠", "残り火", "おき火" }, {} },
	{ "mithril", "ミスリル", { "真銀" }, {} },
	{ "adamantite", "アダマンタイト", { "アダマント", "アダマンティン", "精鋼", "金剛" }, { "アダマンタイト" } },
	{ "dragon", "ドラゴン", { "竜", "龍" },
	    { "竜騎", "竜牙", "竜の能力", "ヴォスクの竜", "竜に目的地", "竜に街の場所", "あなたの竜に", "竜がいないと",
	        "青銅竜タラス", "龍 倍", "龍 ESP", "昇龍拳", "龍やバルログ", "龍殺", "龍感知" } },
	{ "undead", "アンデッド", { "不死者", "不死の者", "不死の", "不死とな" },
	    { "不死の身", "不死者の玻璃瓶", "不死の者が近くに現れる" } },
	{ "mold", "カビ", { "かび", "黴", "モルド" }, { "浮かび", "デス・モルド", "スライムモルド", "モルドール" } },
	{ "mushroom", "キノコ", { "茸", "きのこ" }, { "茸はあと", "わしの茸", "行って茸を" } },
	{ "monster", "モンスター", { "怪物", "魔物" }, { "怪物は裂け目を飛び越えた", "怪物が裂け目に落ちた" } },
	{ "chaos", "カオス", { "混沌" },
	    { "混沌の神", "混沌の宮廷", "混沌の空間", "混沌の印", "混沌招来", "混沌の突風", "混沌の雲", "\"混沌\"" } },
	{ "chain mail", "鎖帷子", { "チェイン・メイル", "チェインメイル", "チェーンメイル", "鎖鎧" }, {} },
	{ "plate mail", "板金鎧", { "プレート・アーマー", "プレートメイル", "プレート・メイル" }, {} },
	{ "resist cold", "耐冷", { "耐寒" }, { "耐熱耐寒" } },
	{ "resist fire", "耐火", { "耐熱" }, { "耐熱耐寒" } },
	{ "wyvern", "ワイバーン", { "飛竜", "ワイヴァーン" }, {} },
	{ "archmage", "大魔術師", { "大魔導師", "大魔法使い" }, {} },
	{ "identify", "鑑定", { "識別" }, {} },
	{ "fire resistance", "火炎への耐性", { "炎への耐性" }, { "火炎への耐性" } },
	// The breaths and the recall's element words keep the lightning they
	// have always been written with; so do names and the weather of the
	// descriptions.
	{ "electricity", "電撃", { "稲妻" },
	    { "稲妻のブレス", "鎧が稲妻で", "\"稲妻\"", "連鎖稲妻", "稲妻嵐", "小さな稲妻", "稲妻を走らせる", "稲妻をまと",
	        "稲妻が走", "稲妻の焦げ跡", "稲妻より速く", "稲妻の印" } },
	{ "armour class", "AC", { "アーマークラス", "防御力" }, { "AC%d の防御力", "純粋な防御力" } },
	{ "mana", "魔力", { "マジックポイント" }, { "十分なマジックポイント" } },
};

// A text with the longer words of a term taken out.
std::string without_senses(std::string s, const term &t)
{
	for (cptr w : t.senses)
		for (cptr at; (at = jstrstr(s.c_str(), w));) s.erase(at - s.c_str(), strlen(w));
	return s;
}

// The lines of a source file in the program's own character set.
std::vector<std::string> source_lines(const std::filesystem::path &path)
{
	std::vector<std::string> out;
	iconv_t cd = iconv_open("CP932", "UTF-8");
	std::ifstream in(path);
	for (std::string l; std::getline(in, l);) {
		std::string to(l.size() * 2 + 1, '\0');
		char *src = l.data(), *dst = to.data();
		size_t left = l.size(), room = to.size();
		if (iconv(cd, &src, &left, &dst, &room) == (size_t)-1) continue;
		to.resize(to.size() - room);
		out.push_back(to);
	}
	iconv_close(cd);
	return out;
}

TEST(Words, OneSpellingForEachThingInTheDataAndTheGame)
{
	// Every shipped text, read as the game reads it.
	std::vector<std::pair<std::string, std::string>> texts; // where, text
	for (cptr dir : { "lib/edit/jp", "lib/file/jp", "lib/dngn/jp", "lib/help/jp", "lib/xtra/help" })
		for (auto &f : files_in(dir)) {
			int n = 0;
			for (auto &l : read_lines(std::string(dir) + "/" + f)) {
				n++;
				// The monster file's numbers are not words.
				if (f == "r_info.txt" && l.compare(0, 2, "N:") && l.compare(0, 2, "J:") && l.compare(0, 2, "D:")) continue;
				texts.emplace_back(f + " line " + std::to_string(n), l);
			}
		}
	// Every line of the game's sources with a Japanese text in it.
	namespace fs = std::filesystem;
	for (const auto &e : fs::recursive_directory_iterator(fs::path(DURNVEL_SOURCE_DIR) / "src")) {
		if (e.path().extension() != ".cpp" && e.path().extension() != ".h") continue;
		int n = 0;
		for (auto &l : source_lines(e.path())) {
			n++;
			if (std::any_of(l.begin(), l.end(), [](char c) { return (unsigned char)c >= 0x80; }))
				texts.emplace_back(e.path().filename().string() + " line " + std::to_string(n), l);
		}
	}
	ASSERT_GT(texts.size(), 10000u);
	for (const term &t : terms) {
		bool used = false;
		for (auto &[where, text] : texts) {
			used |= has(text, t.word);
			std::string rest = without_senses(text, t);
			for (cptr o : t.others) EXPECT_FALSE(has(rest, o)) << t.thing << " is " << t.word << ", not " << o << ": " << where;
		}
		EXPECT_TRUE(used) << t.thing;
	}
	// The English names spell each thing one way.
	const std::regex english_others("\\bMould|Plate Mail|Fire stone|Adamant($|[^i])|Mithrill|Wyvren", std::regex::icase);
	for (cptr f : named_files)
		for (const record &r : read_records(f)) EXPECT_FALSE(std::regex_search(r.name, english_others)) << f << ": " << r.name;
}

TEST(Words, NoJapaneseNameStandsForTwoThings)
{
	// Two races never share a name in either language, nor two kinds of one
	// class of object; an ego or an artifact with one English name has one
	// Japanese name and the other way round. Coins of one metal are one thing.
	for (cptr f : { "r_info.txt", "k_info.txt", "e_info.txt", "a_info.txt", "re_info.txt", "set_info.txt", "d_info.txt",
	         "tr_info.txt", "st_info.txt" }) {
		bool unique = !strcmp(f, "r_info.txt") || !strcmp(f, "k_info.txt");
		std::map<std::string, std::string> japanese, english;
		for (const record &r : read_records(f)) {
			if (r.name.empty() || r.jname.empty() || r.cls == TV_GOLD) continue;
			std::string cls = std::to_string(r.cls) + ":";
			auto [j, jfresh] = japanese.emplace(cls + r.jname, r.name);
			EXPECT_TRUE(unique ? jfresh : j->second == r.name)
			    << f << ": " << r.name << " and " << j->second << " share a Japanese name";
			auto [e, efresh] = english.emplace(cls + r.name, r.jname);
			EXPECT_TRUE(unique ? efresh : e->second == r.jname) << f << ": two records are named " << r.name;
		}
	}
	// A word that names one kind of creature or thing is not used for
	// another: the Japanese word, and what the English name says.
	const struct {
		cptr word;
		cptr english;
	} stands_for[] = {
		{ "悪霊", "wight" },
		{ "大蛇", "hydra" },
		{ "海蛇", "sea snake" },
		{ "地獄", "nether|hellfire" },
		{ "業火", "hell" },
		{ "聖なる", "hol(y|i)" },
	};
	for (auto &s : stands_for) {
		std::regex en(s.english, std::regex::icase);
		for (cptr f : named_files)
			for (const record &r : read_records(f))
				if (has(r.jname, s.word)) {
					EXPECT_TRUE(std::regex_search(r.name, en)) << f << ": " << r.name;
				}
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
