// Caches of the race, monster and place tables: a second load reads back
// exactly what the first wrote, and a cache whose index fields point
// outside their tables is rebuilt from text.
#include "fixtures_b.h"

#include <cstddef>
#include <cstring>
#include <vector>

// The tests parse every table once with load_all, keep an image of the good bytes, change or age
// the cache, then reload and look at two things: which path the load took and what bytes it left.
class CacheB : public DataB {
  protected:
	// Loads each table in turn from its text, as the start-up orders them.
	void load_all()
	{
		// A failed ASSERT returns from load_all alone; the test that called it carries on.
		ASSERT_EQ(parse(p_info_table, P_INFO), 0);
		ASSERT_EQ(parse(k_info_table, "V:2.8.1\nN:1:Dagger\nG:|:W\nI:23:4:0\n"), 0);
		ASSERT_EQ(parse(r_info_table, R_INFO), 0);
		ASSERT_EQ(parse(re_info_table, RE_INFO), 0);
		ASSERT_EQ(parse(d_info_table, D_INFO), 0);
		ASSERT_EQ(parse(ba_info_table, BA_INFO), 0);
		ASSERT_EQ(parse(ow_info_table, OW_INFO), 0);
		ASSERT_EQ(parse(st_info_table, ST_INFO), 0);
		ASSERT_EQ(parse(wf_info_table, WF_INFO), 0);
		ASSERT_EQ(parse(t_info_table, TR_INFO), 0);
	}

	// The table's header, records, buffers and blocks as bytes.
	std::vector<char> image(const info_table &t)
	{
		std::vector<char> v;
		auto add = [&](const void *p, size_t n) { v.insert(v.end(), (const char *)p, (const char *)p + n); };
		for (int i = 0; i < t.sections; i++) {
			const info_section &s = t.sect[i];
			// A section holds the addresses of the global pointers, so the image follows them to
			// whatever arrays the latest load left behind.
			header *h = *s.head;
			add(h, sizeof(*h));
			add(*s.info, h->records_size);
			if (s.name) add(*s.name, h->names_size);
			if (s.text) add(*s.text, h->texts_size);
		}
		for (int i = 0; i < t.blocks; i++) {
			const info_block &b = t.block[i];
			if (b.alloc == (void **)&meta_class_info) {
				// A meta class's list reference is where this load put the list.
				for (int m = 0; m < max_mc_idx; m++) {
					// Copying the whole struct would bring in the classes pointer, an address that
					// may differ after a reload although the lists are equal.
					add(meta_class_info[m].name, sizeof(meta_class_info[m].name));
					add(&meta_class_info[m].color, 1);
				}
				continue;
			}
			// A block lives either in a fixed array or behind an allocated pointer, which is read
			// at the time of the call.
			add(b.fixed ? b.fixed : *b.alloc, b.size());
		}
		return v;
	}

	info_result reload(const info_table &t)
	{
		errr code = 0;
		return init_info_quiet(&t, &code);
	}

	// Overwrites bytes of the cache at an offset from its start.
	void patch(const info_table &t, size_t at, const void *bytes, size_t n)
	{
		// "r+b" needs an existing file and keeps the bytes around the patch, so the table must
		// have been loaded before.
		FILE *fp = fopen(raw_path(t).c_str(), "r+b");
		ASSERT_NE(fp, nullptr);
		fseek(fp, (long)at, SEEK_SET);
		fwrite(bytes, 1, n, fp);
		// Closing writes out the buffered bytes, so it has to come before age.
		fclose(fp);
		age(t);
	}
};

// The k_info table is parsed by load_all but not compared here, and v_info has its own test
// because it is rebuilt at each load.
static const info_table *const tables_b[] = {
	&p_info_table,
	&r_info_table,
	&re_info_table,
	&d_info_table,
	&ba_info_table,
	&ow_info_table,
	&st_info_table,
	&wf_info_table,
	&t_info_table,
};

TEST_F(CacheB, SecondLoadReadsBackTheSameTables)
{
	load_all();
	for (const info_table *t : tables_b) {
		// The image is taken before the reload replaces the arrays.
		std::vector<char> first = image(*t);
		age(*t);
		// A rebuild from text could give the same bytes, so the result code is what proves that
		// the cache was read.
		ASSERT_EQ(reload(*t), INFO_FROM_CACHE) << t->txt;
		EXPECT_EQ(image(*t), first) << t->txt;
	}
	// The meta classes point into the freshly read class lists.
	EXPECT_EQ(meta_class_info[0].classes, meta_class_lists);
	// The lists share one array with max_c_idx entries for each meta class, so the second starts
	// that far in.
	EXPECT_EQ(meta_class_info[1].classes, meta_class_lists + max_c_idx);
	EXPECT_EQ(meta_class_info[0].classes[0], 0);
	EXPECT_STREQ(c_name + class_info[0].title, "Warrior");
	EXPECT_EQ(wildc2i[(int)'D'], 3);
	EXPECT_EQ(re_head->texts_size, 1u);
}

TEST_F(CacheB, VaultsAreParsedAtEveryLoad)
{
	ASSERT_EQ(parse(v_info_table, V_INFO), 0);
	age(v_info_table);
	EXPECT_EQ(reload(v_info_table), INFO_REBUILT);
	EXPECT_STREQ(v_text + v_info[1].text, "####.#");
	// 10 and 11 letters plus 3 make 24 bytes: a terminator for each name and one byte more.
	EXPECT_EQ(v_head->names_size, (u32b)(strlen("Lesser box") + strlen("Greater box") + 3));
}

// One damaged field: section and record pick the record, field is the offset inside it, and the
// first width bytes of value are written there.
struct bad_index {
	const char *what;
	const info_table *table;
	int section;
	int record;
	size_t field;
	long value;
	size_t width;
};

#define AT(type, field) offsetof(type, field)

// Each width must match the size of its field, or the patch would spill into the next one or leave
// part of the old value. The rows for sections 1 and 2 also depend on the offset sum in the test.
static const bad_index bad_indices[] = {
	{ "blow method", &r_info_table, 0, 1, AT(monster_race, blow), 200, 1 },
	{ "race name", &r_info_table, 0, 2, AT(monster_race, name), 0x7FFFFFFF, 4 },
	{ "race level", &r_info_table, 0, 2, AT(monster_race, level), 200, 1 },
	{ "ego modifier code", &re_info_table, 0, 1, AT(monster_ego_kind, blow_mod), 9, 1 },
	{ "rule of a roll", &d_info_table, 0, 1, AT(dungeon_kind, rule_percents), 7, 1 },
	{ "guardian", &d_info_table, 0, 1, AT(dungeon_kind, final_guardian), 99, 4 },
	{ "floor feature", &d_info_table, 0, 1, AT(dungeon_kind, floor1), -3, 2 },
	{ "store owner", &st_info_table, 0, 1, AT(store_kind, owners), 99, 2 },
	{ "store stock kind", &st_info_table, 0, 1, AT(store_kind, table), 50, 2 },
	{ "store entries", &st_info_table, 0, 1, AT(store_kind, table_num), 57, 1 },
	{ "owner name", &ow_info_table, 0, 1, AT(store_owner, jname), 100000, 4 },
	{ "wilderness entrance", &wf_info_table, 0, 3, AT(wilderness_terrain, entrance), 1099, 2 },
	{ "trap text", &t_info_table, 0, 1, AT(trap_kind, text), 60000, 2 },
	{ "class power", &p_info_table, 2, 0, AT(player_class, powers), 500, 2 },
	{ "race modifier title", &p_info_table, 1, 0, AT(player_race_mod, title), 9999, 4 },
	{ "class casting stat", &p_info_table, 2, 0, AT(player_class, spell_stat), 6, 2 },
};

class CacheRefusesIndex : public CacheB, public ::testing::WithParamInterface<bad_index> {};

TEST_P(CacheRefusesIndex, AndRebuilds)
{
	const bad_index &b = GetParam();
	load_all();
	const info_table &t = *b.table;
	std::vector<char> good = image(t);

	// The offset of the record in the cache: the sections before it whole.
	size_t at = 0;
	// Each section is stored as header, records, names and texts. For "class power" the sum passes
	// sections 0 and 1 whole, then one more header, and lands on record 0 of section 2.
	for (int i = 0; i < b.section; i++) {
		header *h = *t.sect[i].head;
		at += sizeof(header) + h->records_size + h->names_size + h->texts_size;
	}
	at += sizeof(header) + (size_t)b.record * t.sect[b.section].record_size + b.field;
	// The low bytes of a long come first on a little-endian machine, so -3 with width 2 is written
	// as FD FF.
	long v = b.value;
	patch(t, at, &v, b.width);

	EXPECT_EQ(reload(t), INFO_REBUILT) << b.what;
	// The rebuilt table must equal the image taken before the patch, so nothing of the bad value
	// may remain.
	EXPECT_EQ(image(t), good) << b.what;
}

INSTANTIATE_TEST_SUITE_P(Fields, CacheRefusesIndex, ::testing::ValuesIn(bad_indices));

TEST_F(CacheB, WildernessLetterOutsideTheTableRebuilds)
{
	load_all();
	// The letter table follows the single section and holds one s32b for each character code; 'D'
	// is 68, so its entry starts 272 bytes in.
	size_t at = sizeof(header) + wf_head->records_size + wf_head->names_size + wf_head->texts_size;
	s32b v = 77;
	patch(wf_info_table, at + 'D' * sizeof(s32b), &v, sizeof(v));
	EXPECT_EQ(reload(wf_info_table), INFO_REBUILT);
	EXPECT_EQ(wildc2i[(int)'D'], 3);
}

TEST_F(CacheB, MetaClassListOutsideTheClassesRebuilds)
{
	load_all();
	size_t at = 0;
	for (int i = 0; i < 3; i++) {
		header *h = *p_info_table.sect[i].head;
		at += sizeof(header) + h->records_size + h->names_size + h->texts_size;
	}
	// After the three sections come the history entries and the meta classes, then the class
	// lists, so this offset is the first entry of the first list.
	at += (size_t)max_bg_idx * sizeof(history_entry) + (size_t)max_mc_idx * sizeof(meta_class);
	s16b v = -7;
	patch(p_info_table, at, &v, sizeof(v));
	EXPECT_EQ(reload(p_info_table), INFO_REBUILT);
	EXPECT_EQ(meta_class_info[0].classes[0], 0);
}

TEST_F(CacheB, ShortRaceCacheRebuilds)
{
	load_all();
	std::vector<char> good = image(p_info_table);
	std::string raw = raw_path(p_info_table);
	struct stat st;
	ASSERT_EQ(stat(raw.c_str(), &st), 0);
	// The last class list loses its last entry.
	ASSERT_EQ(truncate(raw.c_str(), st.st_size - 2), 0);
	age(p_info_table);
	EXPECT_EQ(reload(p_info_table), INFO_REBUILT);
	EXPECT_EQ(image(p_info_table), good);
}
