// Towns, store stock and the wilderness map.
#include "data/towns.h"
#include "data/init2.h"
#include "data/limits.h"

#include "core/z-util.h"
#include "core/z-virt.h"

#include <cstring>

wilderness_cell **wild_map;
town_record *town;
bool generate_encounter;

// Zeroed memory that lives until the program ends.
static void *make_zeroed(size_t len)
{
	if (!len) len = 1;
	void *mem = ralloc(len);
	memset(mem, 0, len);
	return mem;
}

errr init_wilderness(void)
{
	// One block for the cells, so that a row is a plain slice of it.
	wilderness_cell *cells = (wilderness_cell *)make_zeroed((size_t)max_wild_y * max_wild_x * sizeof(wilderness_cell));
	wild_map = (wilderness_cell **)make_zeroed((size_t)max_wild_y * sizeof(wilderness_cell *));
	for (int y = 0; y < max_wild_y; y++) wild_map[y] = cells + (size_t)y * max_wild_x;
	generate_encounter = FALSE;
	return 0;
}

errr init_towns(void)
{
	town = (town_record *)make_zeroed((size_t)max_towns * sizeof(town_record));
	for (int i = 1; i < max_towns; i++) {
		town_record *t = &town[i];
		t->real = (i <= max_real_towns);
		t->stores = (town_store *)make_zeroed((size_t)max_st_idx * sizeof(town_store));
		for (int j = 0; j < max_st_idx; j++) {
			t->stores[j].kind = (u16b)j;
			t->stores[j].capacity = 0;
		}
	}
	return 0;
}

void create_stores_stock(int t)
{
	if (t <= 0 || t >= max_towns) return;
	town_record *tp = &town[t];
	if (tp->stocked) return;
	for (int j = 0; j < max_st_idx; j++) {
		town_store *st = &tp->stores[j];
		s32b cap = st_info[j].max_obj;
		if (cap < 0) cap = 0;
		if (st_info[j].flags1 & SF1_MUSEUM) cap *= MUSEUM_STOCK_FACTOR;
		st->capacity = (s16b)cap;
		st->items = (object_type *)make_zeroed((size_t)cap * sizeof(object_type));
	}
	tp->stocked = TRUE;
}
