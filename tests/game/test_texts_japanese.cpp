// Every message the player reads in the Japanese game is Japanese: the texts
// the code prints, prompts with and puts on the screen are read from the
// sources themselves. Messages only a debugging player sees (behind the
// debug mode or a cheat option) and reports of impossible states are left
// as they are.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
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

TEST(TextsJapanese, WhatTheCodeShowsThePlayerIsJapanese)
{
	namespace fs = std::filesystem;
	const std::regex call(
	    R"re(\b(msg_print|msg_format|cmsg_print|cmsg_format|prt|put_str|c_put_str|c_prt|get_check|get_string)\((TERM_[A-Z_]+, )?"((?:[^"\\]|\\.)*)")re");
	const std::regex word("[A-Za-z]{3,}");
	std::vector<std::string> english;
	int seen = 0;
	for (const auto &e : fs::recursive_directory_iterator(fs::path(DURNVEL_SOURCE_DIR) / "src")) {
		if (e.path().extension() != ".cpp") continue;
		// The front ends' own windows and the developers' tools speak to
		// whoever runs them, not in the game.
		std::string path = e.path().string();
		if (path.find("/platform/") != std::string::npos || path.find("/debug/") != std::string::npos) continue;
		std::ifstream in(e.path());
		std::string prev, line;
		for (int n = 1; std::getline(in, line); n++, prev = line) {
			if (line.find('"') == std::string::npos) continue;
			for (std::sregex_iterator m(line.begin(), line.end(), call), end; m != end; ++m) {
				std::string text = (*m)[3];
				seen++;
				if (has_japanese(text) || !std::regex_search(text, word) || internal.count(text)) continue;
				std::string context = prev + line;
				if (context.find("wizard") != std::string::npos || context.find("cheat_") != std::string::npos) continue;
				english.push_back(e.path().filename().string() + ":" + std::to_string(n) + ": " + text);
			}
		}
	}
	EXPECT_GT(seen, 1000);
	std::string all;
	for (auto &s : english) all += s + "\n";
	EXPECT_TRUE(english.empty()) << english.size() << " English texts:\n" << all;
}

} // namespace
