// The format routine over any format text. Every argument is the same
// writable text, so each directive that reads one has something valid, and
// there are always enough of them (every "%" and "*" reads one at most);
// formats that install or call an output routine ("%r", "%v") take a code
// pointer, which no text can give, and are left out.
#include "fuzz_support.h"

#include "core/z-form.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
	std::string fmt = fuzz_text(data, size);
	if (fmt.find_first_of("rvV") != std::string::npos) return 0;
	size_t reads = 0;
	for (char c : fmt) reads += (c == '%' || c == '*');
	if (reads > 16) return 0;
	static char arg[256] = "text";
	static char out[1024];
#define ARGS16 arg, arg, arg, arg, arg, arg, arg, arg, arg, arg, arg, arg, arg, arg, arg, arg
	strnfmt(out, sizeof(out), fmt.c_str(), ARGS16);
	strnfmt(out, 16, fmt.c_str(), ARGS16);
	return 0;
}
