// Drawing a kind by level from the allocation table.
#include "object_fixture.h"

#include "core/z-rand.h"

namespace {

struct KindDraw : public ObjectWorld {
	std::vector<alloc_row> rows;
	alloc_row *old_table = nullptr;
	s16b old_size = 0;

	void SetUp() override
	{
		ObjectWorld::SetUp();
		old_table = alloc_kind_table;
		old_size = alloc_kind_size;
		// Sorted by level: two shallow kinds, a chest at 5, a deep dagger.
		rows = {
			{ K_SPIKE, 0, 50, 50, 0 },
			{ K_POTION, 0, 50, 50, 0 },
			{ K_CHEST_DEEP, 5, 100, 100, 0 },
			{ K_DAGGER, 40, 100, 100, 0 },
		};
		alloc_kind_table = rows.data();
		alloc_kind_size = (s16b)rows.size();
		get_obj_num_hook = nullptr;
		opening_chest = false;
		Rand_quick = FALSE;
		Rand_state_init(4242);
	}

	void TearDown() override
	{
		alloc_kind_table = old_table;
		alloc_kind_size = old_size;
		get_obj_num_hook = nullptr;
		opening_chest = false;
		ObjectWorld::TearDown();
	}
};

} // namespace

TEST_F(KindDraw, LevelZeroDrawsOnlyTheShallowRows)
{
	get_obj_num_prep();
	int seen[K_COUNT] = { 0 };
	for (int i = 0; i < 500; i++) seen[get_obj_num(0)]++;
	EXPECT_GT(seen[K_SPIKE], 0);
	EXPECT_GT(seen[K_POTION], 0);
	EXPECT_EQ(seen[K_SPIKE] + seen[K_POTION], 500);
}

TEST_F(KindDraw, ARowAtExactlyTheLevelCanBeDrawn)
{
	get_obj_num_hook = [](int k) { return k == K_CHEST_DEEP; };
	get_obj_num_prep();
	bool seen = false;
	for (int i = 0; i < 50; i++) seen |= (get_obj_num(5) == K_CHEST_DEEP);
	EXPECT_TRUE(seen);
}

TEST_F(KindDraw, NothingAllowedDrawsNothing)
{
	struct empty_case {
		bool (*hook)(int);
		bool chest;
	} empty_cases[] = {
		{ [](int) { return false; }, false },
		// While a chest is opened, a chest is never drawn, even when it is all there is.
		{ [](int k) { return k == K_CHEST_DEEP; }, true },
	};
	for (const auto &c : empty_cases) {
		get_obj_num_hook = c.hook;
		opening_chest = c.chest;
		get_obj_num_prep();
		for (int i = 0; i < 200; i++) EXPECT_EQ(get_obj_num(10), 0);
	}
}

TEST_F(KindDraw, DeepDrawsFavourDeeperRows)
{
	get_obj_num_prep();
	int deep = 0;
	const int n = 4000;
	for (int i = 0; i < n; i++) deep += (get_obj_num(40) == K_DAGGER);
	// One pick alone gives the dagger a third of the time; taking the deeper
	// of two picks in 60 draws of 100 (of three in 10) raises that to 48 in
	// 100 (boosted levels change nothing here: every row is already in reach).
	EXPECT_GT(deep, n * 44 / 100);
	EXPECT_LT(deep, n * 52 / 100);
}
