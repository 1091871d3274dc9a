// The generation tables by level, the set links and the arrays made after
// the tables are loaded.
#include "data_fixture.h"

#include "core/z-util.h"
#include "core/option.h"
#include "magic/tables.h"
#include "core/util-deps.h"
#include "monster/monster2.h"
#include "object/object2.h"

#include <cstring>

class Alloc : public DataDir {
  protected:
	// Races built by hand; the array belongs to the fixture, so r_info may point at it only while
	// the test runs.
	monster_race mons[5] = {};
	monster_race *old_r = nullptr;
	u16b old_max_r = 0;

	void SetUp() override
	{
		DataDir::SetUp();
		init_misc();
		max_k_idx = 10;
		ASSERT_EQ(parse(k_info_table,
		              "V:2.8.1\n"
		              "N:1:a\nG:a:w\nI:1:1:0\nA:20/3\n"
		              "N:2:b\nG:b:w\nI:1:2:0\nA:5/1:20/200\n"
		              "N:3:c\nG:c:w\nI:1:3:0\nA:0/2:5/1\n"
		              "N:4:d\nG:d:w\nI:1:4:0\n"),
		    0);
		// Races: 1 at level 0, 2 never drawn, 3 at level 7, 4 the last race.
		mons[1].rarity = 1;
		mons[3].level = 7;
		mons[3].rarity = 3;
		mons[4].rarity = 1;
		old_r = r_info;
		old_max_r = max_r_idx;
		r_info = mons;
		max_r_idx = 5;
	}

	void TearDown() override
	{
		// Put back before the base TearDown forgets the tables, so that it never meets the
		// fixture's own array.
		r_info = old_r;
		max_r_idx = old_max_r;
		DataDir::TearDown();
	}
};

TEST_F(Alloc, RowsByLevelThenIndex)
{
	ASSERT_EQ(init_alloc(), 0);
	// Each level/chance pair of an A line makes one row, with 100 divided by the chance as its
	// probability. 20/3 gives 33, 0/2 gives 50, and 20/200 rounds down to 0 yet keeps its row.
	// Kind 4 has no A line and so no row.
	struct {
		int index, level, prob;
	} want[] = {
		{ 3, 0, 50 },
		{ 2, 5, 100 },
		{ 3, 5, 100 },
		{ 1, 20, 33 },
		{ 2, 20, 0 },
	};
	ASSERT_EQ(alloc_kind_size, (s16b)N_ELEMENTS(want));
	for (size_t i = 0; i < N_ELEMENTS(want); i++) {
		const alloc_row *r = &alloc_kind_table[i];
		EXPECT_EQ(r->index, want[i].index) << i;
		EXPECT_EQ(r->level, want[i].level) << i;
		EXPECT_EQ(r->prob_base, want[i].prob) << i;
		EXPECT_EQ(r->prob_allowed, want[i].prob) << i;
		EXPECT_EQ(r->prob_final, want[i].prob) << i;
	}
	// The last race never enters its table, nor a race of rarity 0.
	ASSERT_EQ(alloc_race_size, 2);
	EXPECT_EQ(alloc_race_table[0].index, 1);
	EXPECT_EQ(alloc_race_table[1].index, 3);
	EXPECT_EQ(alloc_race_table[1].level, 7);
	EXPECT_EQ(alloc_race_table[1].prob_base, 33);
}

TEST_F(Alloc, NoTownKindEndsTheGame)
{
	// Kind 3 has the one entry at level 0, so clearing its chance leaves that level empty.
	k_info[3].chance[0] = 0;
	EXPECT_EXIT(init_alloc(), ::testing::ExitedWithCode(255), "");
}

TEST_F(Alloc, OtherArrays)
{
	// Quarks outlive a test, so the fixed indexes below hold only if nothing was interned earlier
	// in this process.
	bool fresh = (quark__num <= 1);
	// Limits go in before init_other, which sizes its arrays by them.
	max_r_idx = 5;
	max_a_idx = 4;
	max_d_idx = 3;
	max_o_idx = 16;
	max_m_idx = 8;
	ASSERT_EQ(init_other(), 0);
	// The level's lists and the pack exist, zeroed, at their sizes.
	ASSERT_NE(o_list, nullptr);
	// Reading the last element checks the array's full length as well as its zeroing.
	EXPECT_EQ(o_list[max_o_idx - 1].k_idx, 0);
	ASSERT_NE(m_list, nullptr);
	EXPECT_EQ(m_list[max_m_idx - 1].r_idx, 0);
	ASSERT_NE(km_list, nullptr);
	ASSERT_NE(inventory, nullptr);
	EXPECT_EQ(inventory[INVEN_TOOL].k_idx, 0);
	EXPECT_EQ(k_allow_special[max_k_idx - 1], 0);
	EXPECT_EQ(max_dlv[2], 0);
	// Writes to the last dungeon's slot at level 127, then reads it back.
	special_lvl[127][2] = 1;
	EXPECT_EQ(special_lvl[127][2], 1);
	if (fresh) {
		EXPECT_STREQ(quark_str(5), "高級品");
		EXPECT_STREQ(quark_str(10), "売出中");
	}
	// The list ends at a null description; rows without a variable have no bit to check.
	for (int i = 0; option_info[i].desc; i++) {
		const option_row *o = &option_info[i];
		if (!o->var) continue;
		EXPECT_TRUE(option_mask[o->page] & (1UL << o->bit)) << o->key;
		// Double negation turns the masked bit into 0 or 1, so bit 5's value of 32 still equals a
		// default of 1.
		EXPECT_EQ(!!(option_flag[o->page] & (1UL << o->bit)), !!o->norm) << o->key;
	}
	for (int j = 0; j < OPT_WINDOW_MAX; j++) {
		EXPECT_TRUE(window_mask[j] & 0x1);
		EXPECT_FALSE(window_mask[j] & (1UL << 10));
	}
}
