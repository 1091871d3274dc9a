// A data file of the edit directory parsed into its table: one program per
// table, chosen by FUZZ_TABLE at build time. The table's cache is removed
// first, so the text is always what is read.
#include "fuzz_support.h"

#include <unistd.h>

#include "data/init2.h"
#include "data/paths.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
	fuzz_start();
	const info_table *t = &FUZZ_TABLE;
	fuzz_write(&DURNVEL_DIR_EDIT, "edit", t->txt, data, size);
	unlink((fuzz_dir("data") + "/" + t->raw).c_str());
	errr code = 0;
	(void)init_info_quiet(t, &code);
	return 0;
}
