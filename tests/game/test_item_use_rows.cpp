// The item-use tables against the shipped data: each number a kind of the
// family's class has (and each number the game gives an effect without a
// kind) has exactly one row, every row's number is one of those, and the
// rows stand in their numbers' order.
#include "support/world_fixture.h"

#include <map>
#include <set>

#include "core/defines.h"
#include "data/init2.h"
#include "data/limits.h"
#include "game/cmd6-rows.h"
#include "game/cmd6.h"

namespace {

class ItemUseRows : public WorldTest {
  protected:
	// The svals of the shipped kinds of the tval.
	static std::set<int> kinds_of(int tval)
	{
		std::set<int> s;
		for (int k = 1; k < max_k_idx; k++)
			if (k_info[k].name && k_info[k].tval == tval) s.insert(k_info[k].sval);
		return s;
	}

	// Every number defined has one row, every row a defined number, in order.
	template <class Row>
	static void expect_rows(cptr family, const Row *table, int rows, const std::set<int> &defined)
	{
		SCOPED_TRACE(family);
		std::map<int, int> count;
		for (int i = 0; i < rows; i++) {
			count[table[i].num]++;
			if (i) {
				EXPECT_LT(table[i - 1].num, table[i].num) << "row " << i << " out of order";
			}
		}
		for (int n : defined) EXPECT_EQ(count[n], 1) << "number " << n;
		for (const auto &c : count) EXPECT_TRUE(defined.count(c.first)) << "row " << c.first << " has no number";
		EXPECT_FALSE(defined.empty());
	}
};

TEST_F(ItemUseRows, Potions)
{
	expect_rows("potions", potion_table, potion_table_rows, kinds_of(TV_POTION));
	expect_rows("second-class potions", potion2_table, potion2_table_rows, kinds_of(TV_POTION2));
}

TEST_F(ItemUseRows, Scrolls)
{
	expect_rows("scrolls", scroll_table, scroll_table_rows, kinds_of(TV_SCROLL));
}

TEST_F(ItemUseRows, StavesWandsAndRodTips)
{
	expect_rows("staves", staff_table, staff_table_rows, kinds_of(TV_STAFF));
	expect_rows("wands", wand_table, wand_table_rows, kinds_of(TV_WAND));
	expect_rows("rod tips", rod_tip_table, rod_tip_table_rows, kinds_of(TV_ROD));
}

TEST_F(ItemUseRows, FoodStonesAndSteepedMeat)
{
	expect_rows("food", food_table, food_table_rows, kinds_of(TV_FOOD));
	expect_rows("fire stones", firestone_table, firestone_table_rows, kinds_of(TV_FIRESTONE));
	// Only some potions cure meat, but each of them is a potion.
	std::set<int> steeped;
	for (int i = 0; i < steep_table_rows; i++) steeped.insert(steep_table[i].num);
	for (int n : steeped) EXPECT_TRUE(kinds_of(TV_POTION).count(n)) << "steeped in potion " << n;
	expect_rows("steeped meat", steep_table, steep_table_rows, steeped);
}

} // namespace
