// A binary cache laid beside its (shipped) text, newer than it: the first
// byte picks the table, the rest is the cache. It is loaded when whole and
// rebuilt from the text otherwise.
#include "fuzz_support.h"

#include <fcntl.h>
#include <sys/stat.h>

#include "data/init2.h"
#include "data/paths.h"

static const info_table *const tables[] = { &f_info_table, &k_info_table, &a_info_table, &set_info_table,
	&e_info_table, &ra_info_table, &p_info_table, &r_info_table, &re_info_table, &d_info_table,
	&ba_info_table, &ow_info_table, &st_info_table, &wf_info_table, &t_info_table, &v_info_table };

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
	fuzz_start();
	if (!size) return 0;
	const info_table *t = tables[data[0] % (sizeof(tables) / sizeof(tables[0]))];
	std::string path = fuzz_write(&DURNVEL_DIR_DATA, "data", t->raw, data + 1, size - 1);
	// Newer than any text of the library.
	struct timespec ts[2];
	ts[0].tv_sec = ts[1].tv_sec = 4000000000;
	ts[0].tv_nsec = ts[1].tv_nsec = 0;
	utimensat(AT_FDCWD, path.c_str(), ts, 0);
	errr code = 0;
	(void)init_info_quiet(t, &code);
	return 0;
}
