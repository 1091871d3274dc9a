// The command-menu file.
#include "fuzz_support.h"

#include "data/menufile.h"
#include "data/paths.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
	fuzz_start();
	// The text must be on disk first, since process_menu_file takes only a name.
	fuzz_write(&DURNVEL_DIR_USER, "user", "fuzz-menu.prf", data, size);
	(void)process_menu_file("fuzz-menu.prf");
	return 0;
}
