// A preference file of the player's: options, keymaps, macros, visuals,
// colours, window flags and the conditions and includes between them.
#include "fuzz_support.h"

#include "data/paths.h"
#include "data/prefs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
	fuzz_start();
	fuzz_write(&DURNVEL_DIR_USER, "user", "fuzz.prf", data, size);
	(void)process_pref_file("fuzz.prf");
	return 0;
}
