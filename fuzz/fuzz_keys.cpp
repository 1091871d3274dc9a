// Key texts of macros and keymaps, decoded and encoded again.
#include "fuzz_support.h"

#include <cstring>
#include <vector>

#include "core/util.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
	std::string text = fuzz_text(data, size);
	std::vector<char> keys(text.size() + 1);
	text_to_ascii(keys.data(), text.c_str());
	std::vector<char> again(std::strlen(keys.data()) * 4 + 1);
	ascii_to_text(again.data(), keys.data());
	return 0;
}
