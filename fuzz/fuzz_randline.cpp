// A file single lines are drawn from: counted random lines, race sections
// and numbered lines.
#include "fuzz_support.h"

#include "data/paths.h"
#include "data/randline.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
	fuzz_start();
	fuzz_write(&DURNVEL_DIR_FILE, "file", "fuzz.txt", data, size);
	char out[1024];
	(void)get_rnd_line("fuzz.txt", out);
	(void)get_xtra_line_race("fuzz.txt", 1, FALSE, out);
	(void)get_xtra_line_race("fuzz.txt", 2, TRUE, out);
	for (int line = -1; line < 4; line++) (void)get_line("fuzz.txt", DURNVEL_DIR_FILE, line);
	return 0;
}
