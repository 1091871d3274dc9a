// The English words left in a text the Japanese game shows: runs of three
// or more Latin letters, read character by character so that the second
// byte of a double-byte (Shift-JIS) character is never taken for a letter.
// Names of keys, ESP as Japanese writes it, the program's own name (with
// its version), the game's files, Roman numerals and the words a caller
// allows (a fixture's own names) are not counted.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "core/japanese.h"

inline std::vector<std::string> english_words(const std::string &sjis, const std::set<std::string> &allowed = {})
{
	static const std::set<std::string> keys = { "ESC", "SPACE", "CTRL", "Kestrune", "ESP" };
	std::vector<std::string> out;
	std::string word;
	char before = 0; // the byte before the word
	auto end_word = [&](char next) {
		// A file name (misc.txt, user.prf) is the name on the disk.
		bool file = next == '.' || before == '.';
		// A rank in a name (スリープ(III)) is a numeral.
		bool numeral = word.find_first_not_of("IVX") == std::string::npos;
		if (word.size() >= 3 && !numeral && !keys.count(word) && !allowed.count(word) && !file) out.push_back(word);
		word.clear();
	};
	for (size_t i = 0; i < sjis.size(); i++) {
		unsigned char c = (unsigned char)sjis[i];
		if (iskanji(c)) {
			end_word(0);
			before = 0;
			i++;
			continue;
		}
		if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
			word += (char)c;
			continue;
		}
		end_word((char)c);
		before = (char)c;
	}
	end_word(0);
	return out;
}

// The words joined for a failure message.
inline std::string joined(const std::vector<std::string> &words)
{
	std::string s;
	for (const auto &w : words) s += (s.empty() ? "" : " ") + w;
	return s;
}
