// The Shift-JIS routines over any bytes: searching, boundaries, line breaks
// and wrapping, name transliteration, verb forms and code conversion. The
// first byte gives the width and the kind; a newline splits text and key.
#include "fuzz_support.h"

#include <vector>

#include "core/japanese.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
	if (!size) return 0;
	int width = data[0] % 80 + 1;
	int kind = data[0] % 4;
	std::string text = fuzz_text(data + 1, size - 1);
	std::string key;
	size_t nl = text.find('\n');
	if (nl != std::string::npos) {
		key = text.substr(nl + 1);
		text.resize(nl);
	}
	(void)jstrstr(text.c_str(), key.c_str());
	for (size_t i = 0; i < text.size(); i++) (void)iskanji2(text.c_str(), (int)i);
	(void)find_break(text.c_str(), width, TRUE);
	(void)find_break(text.c_str(), width, FALSE);
	std::vector<char> out(text.size() * 2 + 2);
	roff_to_buf(text.c_str(), width, out.data());
	(void)sindarin_to_kana(text.c_str());
	std::vector<char> verb(text.size() + 11);
	jverb(text.c_str(), verb.data(), kind);
	std::vector<char> conv(text.begin(), text.end());
	conv.push_back('\0');
	codeconv(conv.data());
	(void)e_to_j(text.c_str());
	return 0;
}
