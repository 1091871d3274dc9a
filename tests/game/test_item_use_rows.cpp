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

	// The svals of the shipped kinds of the tval that activate.
	static std::set<int> activating_kinds_of(int tval)
	{
		std::set<int> s;
		for (int k = 1; k < max_k_idx; k++)
			if (k_info[k].name && k_info[k].tval == tval && (k_info[k].flags3 & TR3_ACTIVATE)) s.insert(k_info[k].sval);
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

TEST_F(ItemUseRows, FixedArtifacts)
{
	std::set<int> activating;
	for (int a = 1; a < max_a_idx; a++)
		if (a_info[a].flags3 & TR3_ACTIVATE) activating.insert(a);
	expect_rows("fixed artifacts", artifact_power_table, artifact_power_table_rows, activating);
}

TEST_F(ItemUseRows, RandomArtifactPowers)
{
	// The powers a named random artifact may carry.
	std::set<int> powers;
	const int ranges[][2] = { { 1, 25 }, { 51, 58 }, { 65, 74 }, { 81, 87 }, { 91, 98 }, { 111, 169 } };
	for (const auto &r : ranges)
		for (int n = r[0]; n <= r[1]; n++) powers.insert(n);
	expect_rows("random-artifact powers", random_power_table, random_power_table_rows, powers);
	// And every one the random-artifact kind draws is among them.
	for (const activation_row &a : activation_info) EXPECT_TRUE(powers.count(a.activation)) << a.activation;
}

TEST_F(ItemUseRows, EgoAndKindPowers)
{
	// The rune ego casts the spells it stores instead.
	const int rune_ego = 4;
	std::set<int> egos;
	for (int e = 1; e < max_e_idx; e++)
		for (u32b f : e_info[e].flags3)
			if ((f & TR3_ACTIVATE) && e != rune_ego) egos.insert(e);
	expect_rows("ego powers", ego_power_table, ego_power_table_rows, egos);
	// Ranks order an object's two egos: no two alike.
	std::set<int> ranks;
	for (int i = 0; i < ego_power_table_rows; i++) EXPECT_TRUE(ranks.insert(ego_power_table[i].rank).second);

	expect_rows("dragon armour", dragon_table, dragon_table_rows, kinds_of(TV_DRAG_ARMOR));
	for (int i = 0; i < dragon_table_rows; i++) EXPECT_GT(dragon_table[i].count, 0) << dragon_table[i].num;
	expect_rows("rings", ring_power_table, ring_power_table_rows, activating_kinds_of(TV_RING));
	expect_rows("amulets", amulet_power_table, amulet_power_table_rows, activating_kinds_of(TV_AMULET));
}

} // namespace
