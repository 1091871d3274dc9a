// A savefile loaded as the character's own: every record, count and index
// is checked as it is read; a bad file is refused with its message.
#include "fuzz_support.h"

#include <cstdio>
#include <cstdlib>

#include "core/z-form.h"
#include "data/paths.h"
#include "core/option.h"
#include "persist/loadsave.h"
#include "platform/headless/main-hdl.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
	fuzz_start();
	std::string path = fuzz_write(&DURNVEL_DIR_SAVE, "save", "fuzz", data, size);
	strnfmt(savefile, sizeof(savefile), "%s", path.c_str());
	// A savefile sets the options too, so an error message may wait for a
	// key: one is fed.
	auto_more = TRUE;
	hdl_feed_key(' ');
	bool ok = load_player();
	if (getenv("FUZZ_VERBOSE")) printf("load_player: %d, character_loaded %d\n", ok, character_loaded);
	return 0;
}
