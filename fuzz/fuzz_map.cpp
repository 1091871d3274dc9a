// A map file (town, quest, special level or overland map) interpreted onto a
// full level grid with the shipped tables: letters, rows, includes and the
// expression language. The first byte picks how it is read.
#include "fuzz_support.h"

#include "core/option.h"
#include "data/mapfile.h"
#include "data/paths.h"
#include "map/cave.h"
#include "persist/loadsave.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
	fuzz_start();
	if (!size) return 0;
	world_wipe();
	// The wipe sets the options back; messages still never wait for a key.
	auto_more = TRUE;
	dun_level = (s16b)(data[0] & 0x0F);
	init_flags = (data[0] >> 4) & (INIT_CREATE_DUNGEON | INIT_GET_SIZE | INIT_POSITION | INIT_ASSIGN);
	fuzz_write(&DURNVEL_DIR_EDIT, "edit", "fuzz.map", data + 1, size - 1);
	int y = 0, x = 0;
	(void)process_dungeon_file("fuzz.map", &y, &x, MAX_HGT, MAX_WID, TRUE);
	init_flags = 0;
	return 0;
}
