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
	return ralloc_zero(len ? len : 1);
}

// What the last calls made, so that a second call (a test, a restart of the
// tables) gives the old blocks back instead of losing them.
static wilderness_cell *wild_cells;
static size_t wild_rows, wild_cols;
static size_t town_count, town_stores;

static void free_wilderness(void)
{
	if (!wild_map) return;
	rnfree(wild_cells, MAX(wild_rows * wild_cols * sizeof(wilderness_cell), (size_t)1));
	rnfree(wild_map, MAX(wild_rows * sizeof(wilderness_cell *), (size_t)1));
	wild_map = nullptr;
}

static void free_towns(void)
{
	if (!town) return;
	for (size_t i = 1; i < town_count; i++) {
		town_record *t = &town[i];
		for (size_t j = 0; t->stocked && j < town_stores; j++) {
			rnfree(t->stores[j].items, MAX((size_t)t->stores[j].capacity * sizeof(object_type), (size_t)1));
		}
		rnfree(t->stores, MAX(town_stores * sizeof(town_store), (size_t)1));
	}
	rnfree(town, MAX(town_count * sizeof(town_record), (size_t)1));
	town = nullptr;
}

errr init_wilderness(void)
{
	free_wilderness();
	wild_rows = max_wild_y;
	wild_cols = max_wild_x;

	// One block for the cells, so that a row is a plain slice of it.
	wilderness_cell *cells = (wilderness_cell *)make_zeroed((size_t)max_wild_y * max_wild_x * sizeof(wilderness_cell));
	wild_map = (wilderness_cell **)make_zeroed((size_t)max_wild_y * sizeof(wilderness_cell *));
	for (int y = 0; y < max_wild_y; y++) wild_map[y] = cells + (size_t)y * max_wild_x;
	wild_cells = cells;
	generate_encounter = FALSE;
	return 0;
}

errr init_towns(void)
{
	free_towns();
	town_count = max_towns;
	town_stores = max_st_idx;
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
