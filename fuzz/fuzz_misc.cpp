// The limits file, misc.txt, with its conditions and includes.
#include "fuzz_support.h"

#include "data/limits.h"
#include "data/paths.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
	fuzz_start();
	fuzz_write(&DURNVEL_DIR_EDIT, "edit", "misc.txt", data, size);
	(void)process_limits_file("misc.txt");
	return 0;
}
