// Naming a thousand mixed objects in each language, and drawing a kind by level.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/defines.h"
#include "core/z-rand.h"
#include "core/z-util.h"
#include "data/init2.h"
#include "data/limits.h"
#include "core/option.h"
#include "object/object1.h"
#include "object/object2.h"

namespace {

struct bench_kind {
	byte tval, sval;
	const char *name, *jname;
	byte dd, ds;
	s16b ac;
};

// Row 0 is a placeholder, which makes a row's position its kind number. The 12 real kinds are 1 to
// 12.
const bench_kind bench_kinds[] = {
	{ 0, 0, nullptr, nullptr, 0, 0, 0 },
	{ TV_POTION, 5, "Cure Light Wounds", "軽傷の治癒", 0, 0, 0 },
	{ TV_SWORD, 4, "& Dagger~", "ダガー", 1, 4, 0 },
	{ TV_SOFT_ARMOR, 2, "& Robe~", "ローブ", 0, 0, 2 },
	{ TV_WAND, 0, "Magic Missile", "マジック・ミサイル", 0, 0, 0 },
	{ TV_RING, 3, "Protection", "守り", 0, 0, 0 },
	{ TV_SCROLL, 0, "Light", "光", 0, 0, 0 },
	{ TV_FOOD, 40, "& Ration~ of Food", "食糧", 0, 0, 0 },
	{ TV_LITE, 0, "& Wooden Torch~", "松明", 0, 0, 0 },
	{ TV_ARROW, 1, "& Arrow~", "矢", 1, 4, 0 },
	{ TV_BOW, 12, "& Long Bow~", "ロング・ボウ", 0, 0, 0 },
	{ TV_STAFF, 0, "Light", "ライト", 0, 0, 0 },
	{ TV_MAGERY_BOOK, 0, "[Magic for Beginners]", "[初級魔法]", 0, 0, 0 },
};
const int bench_kind_count = (int)(sizeof(bench_kinds) / sizeof(bench_kinds[0]));

std::vector<object_kind> kinds(bench_kind_count);
// Starts with a single zero byte, so offset 0 is an empty name and can stand for no name at all.
std::string names(1, '\0');
std::vector<ego_item_type> egos(2);
std::string ego_names(1, '\0');
std::vector<object_type> objects(1000);
std::vector<alloc_row> rows;

// Appends a name with its closing zero and returns where it starts. The first one, Cure Light
// Wounds, starts at 1 and takes 17 bytes and a zero, so the next starts at 19. A null name gives
// 0.
u32b add_name(std::string &buf, const char *s)
{
	if (!s) return 0;
	u32b off = (u32b)buf.size();
	buf += s;
	buf.push_back('\0');
	return off;
}

void build_world()
{
	// The tables are built once, since a second pass would append the names and rows again.
	static bool ready = false;
	if (!ready) {
		for (int k = 1; k < bench_kind_count; k++) {
			const bench_kind &b = bench_kinds[k];
			kinds[k].tval = b.tval;
			kinds[k].sval = b.sval;
			kinds[k].name = add_name(names, b.name);
			kinds[k].jname = add_name(names, b.jname);
			kinds[k].dd = b.dd;
			kinds[k].ds = b.ds;
			kinds[k].ac = b.ac;
			kinds[k].cost = 10 * k;
			kinds[k].power = -1;
			kinds[k].aware = (k % 2) == 0;
		}
		egos[1].name = add_name(ego_names, "of the Marches");
		egos[1].jname = add_name(ego_names, "辺境の");
		egos[1].power = -1;

		// A kind table of 200 rows over levels 0 to 99, sorted by level.
		for (int i = 0; i < 200; i++) {
			alloc_row r{};
			// Kinds go round 1 to 12: row 11 gives 12 and row 12 gives 1.
			r.index = (s16b)(1 + i % (bench_kind_count - 1));
			// Two rows to a level, so rows 198 and 199 reach level 99.
			r.level = (byte)(i / 2);
			// The chances repeat as 100, 50, 33, 25 and 20.
			r.prob_base = r.prob_allowed = (byte)(100 / (1 + i % 5));
			rows.push_back(r);
		}
		ready = true;
	}
	// Taken after the last append, because growing a string or vector can move its storage.
	k_info = kinds.data();
	k_name = names.data();
	max_k_idx = (u16b)bench_kind_count;
	e_info = egos.data();
	e_name = ego_names.data();
	max_e_idx = 2;
	alloc_kind_table = rows.data();
	alloc_kind_size = (s16b)rows.size();

	flavor_init();
	s16b note = quark_add("@r1");
	for (size_t i = 0; i < objects.size(); i++) {
		object_type *o = &objects[i];
		// Prepares the object from its kind first; the changes that follow would be lost if it
		// came later.
		object_prep(o, 1 + (int)(i % (bench_kind_count - 1)));
		o->number = (byte)(1 + i % 7);
		if (i % 3 == 0) o->ident |= IDENT_KNOWN;
		// Every fifth object gets bonuses: object 25 has 7 to hit and 1 to damage, while object 0
		// has none.
		if (i % 5 == 0) o->to_h = (s16b)(i % 9), o->to_d = (s16b)(i % 4);
		if (i % 11 == 0) o->name2 = 1;
		if (i % 4 == 0) o->note = (u16b)note;
		if (o->tval == TV_WAND || o->tval == TV_STAFF) o->pval = (s32b)(i % 10);
	}
}

void describe_all(benchmark::State &state, bool english)
{
	build_world();
	// The language option is global, so the old value is put back after the loop.
	bool old = english_object;
	english_object = english;
	char buf[80];
	for (auto _ : state) {
		for (const object_type &o : objects) {
			object_desc(buf, &o, 1, 3);
			benchmark::DoNotOptimize(buf);
		}
	}
	english_object = old;
	state.SetItemsProcessed(state.iterations() * (int64_t)objects.size());
}

void BM_object_desc_english(benchmark::State &state) { describe_all(state, true); }
void BM_object_desc_japanese(benchmark::State &state) { describe_all(state, false); }

void BM_get_obj_num(benchmark::State &state)
{
	build_world();
	get_obj_num_hook = nullptr;
	// Runs after the hook is cleared, so the draw is prepared without a filter.
	get_obj_num_prep();
	Rand_quick = FALSE;
	// The same seed on every call makes each level draw from the same sequence of random numbers.
	Rand_state_init(1234);
	int level = (int)state.range(0);
	for (auto _ : state) benchmark::DoNotOptimize(get_obj_num(level));
}

} // namespace

BENCHMARK(BM_object_desc_english);
BENCHMARK(BM_object_desc_japanese);
BENCHMARK(BM_get_obj_num)->Arg(1)->Arg(30)->Arg(99);
