// A screen recording played back to its end (no pauses: the headless front
// end answers delays at once and no key is ever pressed).
#include "fuzz_support.h"

#include "data/paths.h"
#include "core/option.h"
#include "persist/cmovie.h"
#include "platform/headless/main-hdl.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
	fuzz_start();
	fuzz_write(&DURNVEL_DIR_CMOV, "cmov", "fuzz.cmv", data, size);
	delay_factor = 0;
	// The key the instructions wait for, so no input waits on one unfed.
	hdl_feed_key(' ');
	(void)do_play_cmovie("fuzz.cmv");
	return 0;
}
