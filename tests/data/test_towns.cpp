// The overland map, the towns and their store stock.
#include "fixtures_b.h"

#include "data/towns.h"

class Towns : public DataB {};

TEST_F(Towns, RealTownsAndStoreSlots)
{
	// The limits must be set before init_towns, which sizes the tables by them: here towns 1 to 29
	// with six stores each, of which 1 to 4 are real.
	max_towns = 30;
	max_real_towns = 4;
	max_st_idx = 6;
	ASSERT_EQ(init_towns(), 0);
	for (int i = 1; i < max_towns; i++) {
		EXPECT_EQ(town[i].real, i <= 4) << i;
		EXPECT_FALSE(town[i].stocked);
		ASSERT_NE(town[i].stores, nullptr);
		for (int j = 0; j < max_st_idx; j++) {
			EXPECT_EQ(town[i].stores[j].kind, j);
			EXPECT_EQ(town[i].stores[j].capacity, 0);
		}
	}
	EXPECT_EQ(town[0].stores, nullptr);
}

TEST_F(Towns, StockOnceAndMuseumsFiftyTimes)
{
	ASSERT_EQ(parse(k_info_table, "V:2.8.1\nN:1:Dagger\nG:|:W\nI:23:4:0\n"), 0);
	ASSERT_EQ(parse(st_info_table, "V:2.8.1\nN:0:Shop\nW:20\nN:1:Museum\nW:20\nF:MUSEUM\nN:2:Big\nW:40\n"), 0);
	ASSERT_EQ(init_towns(), 0);
	create_stores_stock(1);
	town_store *s = town[1].stores;
	EXPECT_TRUE(town[1].stocked);
	EXPECT_EQ(s[0].capacity, 20);
	EXPECT_EQ(s[1].capacity, 1000);
	// The width of 40 is cut to 24 slots, while the museum above gets 20 * 50 = 1000.
	EXPECT_EQ(s[2].capacity, 24);
	// No store row has number 3, so its slot keeps no capacity.
	EXPECT_EQ(s[3].capacity, 0);
	ASSERT_NE(s[1].items, nullptr);
	EXPECT_EQ(s[1].items[999].k_idx, 0);
	// An unchanged pointer shows that a second call keeps the stock already there.
	object_type *before = s[0].items;
	create_stores_stock(1);
	EXPECT_EQ(s[0].items, before);
	EXPECT_FALSE(town[2].stocked);
	// A town number outside the table changes nothing.
	create_stores_stock(0);
	create_stores_stock(max_towns);
}

TEST_F(Towns, WildernessRowsAreSlicesOfOneBlock)
{
	max_wild_x = 7;
	max_wild_y = 5;
	ASSERT_EQ(init_wilderness(), 0);
	EXPECT_FALSE(generate_encounter);
	// With rows of 7, row 4 starts at cell 28, so [4][6] below is cell 34, the last of 35.
	for (int y = 0; y < max_wild_y; y++) EXPECT_EQ(wild_map[y], wild_map[0] + y * max_wild_x);
	EXPECT_EQ(wild_map[4][6].feat, 0);
	EXPECT_FALSE(wild_map[2][3].known);
}
