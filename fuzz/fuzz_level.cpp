// A level description file: every property the game reads of a level.
#include "fuzz_support.h"

#include "data/levels.h"
#include "data/paths.h"
#include "map/cave.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
	fuzz_start();
	char name[64];
	get_level_file_name(name, sizeof(name));
	fuzz_write(&DURNVEL_DIR_DNGN, "dngn", name, data, size);
	char buf[1024];
	(void)get_dungeon_name(buf);
	(void)get_level_desc(buf);
	(void)get_dungeon_special(buf);
	(void)get_dungeon_save(buf);
	(void)get_branch();
	(void)get_fbranch();
	(void)get_flevel();
	(void)get_level_flags();
	return 0;
}
