// Every message the player reads in the Japanese game is Japanese: the texts
// the code prints, prompts with and puts on the screen are read from the
// sources themselves. Messages only a debugging player sees (behind the
// debug mode or a cheat option) and reports of impossible states are left
// as they are.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

bool has_japanese(const std::string &s)
{
	for (unsigned char c : s)
		if (c >= 0x80) return true;
	return false;
}

// Reports of states the game never reaches, kept in the words its developers
// read.
const std::set<std::string> internal = {
	"Warning power_activate() called with invalid power(%d).",
	"ERROR!! s_ptr->num_use > s_ptr->use",
	"ERROR!! s_ptr->num_use < 0",
	"Unknown trapping kit type!",
	"oops! nonexisting trap!",
	"Monster attacking self?",
	"WARNING, unmatching MEGO(%d).",
	"Unkown hook type %d, name %s",
	"LUA: %s",
	// A script power's failure keeps the one text it has always had.
};

// The English words of a text of the sources (UTF-8), its conversions
// (%d, %ld, %s...) taken out first; key and file names are not words.
std::vector<std::string> source_english(const std::string &text)
{
	static const std::regex conversion("%[-+ #0-9.*]*(l|ll|h|z)?[a-zA-Z]");
	static const std::regex word("[A-Za-z]{3,}");
	static const std::set<std::string> keys = { "ESC", "SPACE", "CTRL", "Kestrune", "ESP" };
	std::string bare = std::regex_replace(text, conversion, " ");
	std::vector<std::string> out;
	for (std::sregex_iterator m(bare.begin(), bare.end(), word), end; m != end; ++m) {
		std::string w = m->str();
		size_t at = (size_t)m->position();
		bool file = (at > 0 && bare[at - 1] == '.') || (at + w.size() < bare.size() && bare[at + w.size()] == '.');
		if (!keys.count(w) && !file) out.push_back(w);
	}
	return out;
}

// Every line of the game's own sources (the front ends' windows and the
// developers' tools speak to whoever runs them, not in the game), with the
// line before it, the file's name and the line's number.
template <typename F> void for_each_game_line(F visit)
{
	namespace fs = std::filesystem;
	for (const auto &e : fs::recursive_directory_iterator(fs::path(DURNVEL_SOURCE_DIR) / "src")) {
		if (e.path().extension() != ".cpp") continue;
		std::string path = e.path().string();
		if (path.find("/platform/") != std::string::npos || path.find("/debug/") != std::string::npos) continue;
		std::ifstream in(e.path());
		std::string file = e.path().filename().string(), prev, line;
		for (int n = 1; std::getline(in, line); n++, prev = line) visit(file, n, prev, line);
	}
}

// Whether a line and the one before it belong to the debug mode or the cheats.
bool debug_context(const std::string &prev, const std::string &line)
{
	std::string context = prev + line;
	return context.find("wizard") != std::string::npos || context.find("cheat_") != std::string::npos;
}

// Texts of the Japanese game that mix in English: what is printed, asked,
// put on the screen, the causes of death (take_hit) and the spells'
// information texts, read from the sources whatever else the text holds.
TEST(TextsJapanese, JapaneseTextsHoldNoEnglishWords)
{
	const std::regex call(
	    R"re(\b(msg_print|msg_format|cmsg_print|cmsg_format|prt|put_str|c_put_str|c_prt|get_check|get_string|take_hit|spell_info_text)\(([^;"]*?, )?"((?:[^"\\]|\\.)*)")re");
	std::vector<std::string> english;
	int killers = 0, infos = 0;
	for_each_game_line([&](const std::string &file, int n, const std::string &prev, const std::string &line) {
		if (line.find('"') == std::string::npos) return;
		for (std::sregex_iterator m(line.begin(), line.end(), call), end; m != end; ++m) {
			std::string fn = (*m)[1], text = (*m)[3];
			if (fn == "take_hit") killers++;
			if (fn == "spell_info_text") infos++;
			if (internal.count(text)) continue;
			// English-only texts are the test below's.
			if (!has_japanese(text) && fn != "take_hit" && fn != "spell_info_text") continue;
			if (debug_context(prev, line)) continue;
			if (!source_english(text).empty()) english.push_back(file + ":" + std::to_string(n) + ": " + text);
		}
	});
	EXPECT_GT(killers, 20);
	EXPECT_GT(infos, 200);
	std::string all;
	for (auto &s : english) all += s + "\n";
	EXPECT_TRUE(english.empty()) << english.size() << " texts with English:\n" << all;
}

// The texts a format builds and the words it puts in (a column header, a
// label), read from the sources: file names and paths (a text with a dot
// or a slash and no space) are the disk's.
TEST(TextsJapanese, FormattedTextsAndTheirWordsAreJapanese)
{
	const std::regex call(R"re(\b(strnfmt|format)\(([^;]*))re");
	const std::regex literal(R"re("((?:[^"\\]|\\.)*)")re");
	// The name a savefile takes when the player gives none.
	const std::set<std::string> names = { "PLAYER" };
	const std::regex routine("^[a-z_]+: ");
	std::vector<std::string> english;
	int seen = 0;
	for_each_game_line([&](const std::string &file, int n, const std::string &prev, const std::string &line) {
		if (debug_context(prev, line) || line.find("english") != std::string::npos ||
		    line.find("//") == line.find_first_not_of("\t"))
			return;
		for (std::sregex_iterator m(line.begin(), line.end(), call), end; m != end; ++m) {
			std::string args = (*m)[2];
			for (std::sregex_iterator l(args.begin(), args.end(), literal); l != end; ++l) {
				std::string text = (*l)[1];
				seen++;
				bool path = text.find('.') != std::string::npos || text.find('/') != std::string::npos;
				if (path && text.find(' ') == std::string::npos) continue;
				// A report that opens with its routine's name ("birth: ...")
				// is an impossible state's.
				if (names.count(text) || internal.count(text) || std::regex_search(text, routine)) continue;
				if (!source_english(text).empty()) english.push_back(file + ":" + std::to_string(n) + ": " + text);
			}
		}
	});
	EXPECT_GT(seen, 500);
	std::string all;
	for (auto &s : english) all += s + "\n";
	EXPECT_TRUE(english.empty()) << english.size() << " texts with English:\n" << all;
}

// Tables of player texts whose every entry is Japanese: the in-game hints,
// the halls of fame, the realms' descriptions.
TEST(TextsJapanese, TablesOfPlayerTextsAreJapanese)
{
	// The hints are five tables in a row, up to the line that counts them.
	struct table {
		const char *file, *start, *end;
		int entries;
	} tables[] = {
		{ "src/town/help.cpp", "static const cptr help_between[]", "#define LINES", 14 },
		{ "src/persist/files-scores.cpp", "const hall halls[]", "};", 9 },
		{ "src/magic/tables.cpp", "cptr const J_realm_names", "};", 34 },
	};
	const std::regex literal(R"re("((?:[^"\\]|\\.)*)")re");
	for (const table &t : tables) {
		std::ifstream in(std::string(DURNVEL_SOURCE_DIR) + "/" + t.file);
		std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
		size_t from = text.find(t.start);
		ASSERT_NE(from, std::string::npos) << t.file;
		size_t to = text.find(t.end, from);
		std::string body = text.substr(from, to - from);
		int seen = 0;
		for (std::sregex_iterator m(body.begin(), body.end(), literal), end; m != end; ++m) {
			std::string s = (*m)[1];
			seen++;
			std::vector<std::string> words = source_english(s);
			EXPECT_TRUE(words.empty()) << t.file << ": " << s;
		}
		EXPECT_EQ(seen, t.entries) << t.file;
	}
}

TEST(TextsJapanese, WhatTheCodeShowsThePlayerIsJapanese)
{
	const std::regex call(
	    R"re(\b(msg_print|msg_format|cmsg_print|cmsg_format|prt|put_str|c_put_str|c_prt|get_check|get_string)\((TERM_[A-Z_]+, )?"((?:[^"\\]|\\.)*)")re");
	const std::regex word("[A-Za-z]{3,}");
	std::vector<std::string> english;
	int seen = 0;
	for_each_game_line([&](const std::string &file, int n, const std::string &prev, const std::string &line) {
		if (line.find('"') == std::string::npos) return;
		for (std::sregex_iterator m(line.begin(), line.end(), call), end; m != end; ++m) {
			std::string text = (*m)[3];
			seen++;
			if (has_japanese(text) || !std::regex_search(text, word) || internal.count(text)) continue;
			if (debug_context(prev, line)) continue;
			english.push_back(file + ":" + std::to_string(n) + ": " + text);
		}
	});
	EXPECT_GT(seen, 1000);
	std::string all;
	for (auto &s : english) all += s + "\n";
	EXPECT_TRUE(english.empty()) << english.size() << " English texts:\n" << all;
}

} // namespace
