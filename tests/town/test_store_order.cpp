// Ordering an object by name: the class that may order, the cleaned text
// read as a wish, the price paid, and texts that name nothing.
#include "store_fixture.h"

#include "core/z-util.h"
#include "platform/headless/main-hdl.h"

namespace {

class StoreOrder : public StoreTest {
  protected:
	byte old_key = 0;
	void SetUp() override
	{
		StoreTest::SetUp();
		old_key = class_info[0].magic_key;
		cp_ptr = &class_info[0];
		class_info[0].magic_key = 12;
	}
	void TearDown() override
	{
		class_info[0].magic_key = old_key;
		StoreTest::TearDown();
	}

	static void order(cptr keys)
	{
		feed(keys);
		(void)store_request_item(0);
		EXPECT_EQ(hdl_pending(), 0) << keys;
	}

	// The black market's entries of the kind.
	static int in_black_market(int k_idx)
	{
		town_store *old = st_ptr;
		int n = 0;
		town_store *bm = &town[1].stores[STORE_BLACK];
		for (int i = 0; i < bm->item_count; i++)
			if (bm->items[i].k_idx == k_idx) n++;
		st_ptr = old;
		return n;
	}

	static int kind_named(cptr name)
	{
		for (int k = 1; k < max_k_idx; k++)
			if (k_info[k].name && streq(k_name + k_info[k].name, name)) return k;
		return 0;
	}
};

TEST_F(StoreOrder, AnObjectOrderedByNameArrivesInTheBlackMarket)
{
	// A potion's price does not hang on a roll of its bonuses.
	int potion = kind_named("Cure Light Wounds");
	ASSERT_TRUE(potion);
	s32b gold = p_ptr->au;
	order("  Potion of  CURE light wounds \ry");
	EXPECT_EQ(in_black_market(potion), 1);
	EXPECT_EQ(p_ptr->au, gold - 5 * k_info[potion].cost);
	auto said = messages();
	ASSERT_FALSE(said.empty());
	EXPECT_EQ(said.back(), "商品がブラック・マーケットに着きました。");
	// The store the player stood in is current again.
	EXPECT_EQ(st_ptr, &town[1].stores[STORE_GENERAL]);

	// Refusing to pay brings nothing.
	reset_messages();
	gold = p_ptr->au;
	order("軽傷の治癒の薬\rn");
	EXPECT_EQ(in_black_market(potion), 1);
	EXPECT_EQ(p_ptr->au, gold);
}

TEST_F(StoreOrder, TextsThatNameNothingOrderNothing)
{
	s32b gold = p_ptr->au;
	for (cptr keys : { "%s%n\r", "../../etc/passwd\r", "dagger of nothing\r", "\x1b" }) {
		reset_messages();
		order(keys);
		EXPECT_TRUE(messages().empty()) << keys;
	}
	reset_messages();
	order("Staff of Wishing\r");
	EXPECT_EQ(messages(), (std::vector<std::string>{ "新たな願いを注文することはできない!" }));
	EXPECT_EQ(p_ptr->au, gold);
	EXPECT_EQ(town[1].stores[STORE_BLACK].item_count, 0);
}

TEST_F(StoreOrder, OnlyThePortableHoleClassMayOrder)
{
	class_info[0].magic_key = 0;
	feed("dagger\ry");
	EXPECT_FALSE(store_request_item(300));
	EXPECT_EQ(hdl_pending(), 8); // nothing was asked
	for (int i = 0; i < 8; i++) inkey();
	EXPECT_EQ(town[1].stores[STORE_BLACK].item_count, 0);
	// The player is told why.
	EXPECT_EQ(messages(), (std::vector<std::string>{ "この店はあなたからの注文を受けません。お代はいただきません。" }));
}

TEST_F(StoreOrder, TheFeeIsTakenOnlyWithAnOrderPlacedAndIsToldBeforeThePayment)
{
	int potion = kind_named("Cure Light Wounds");
	ASSERT_TRUE(potion);
	s32b price = 5 * k_info[potion].cost;
	// Too little gold for the price and the fee together: nothing arrives.
	p_ptr->au = price + 299;
	feed("Potion of Cure Light Wounds\ry");
	EXPECT_FALSE(store_request_item(300));
	EXPECT_EQ(in_black_market(potion), 0);
	EXPECT_EQ(p_ptr->au, price + 299);
	EXPECT_EQ(messages().back(), "お金が足りません。");
	reset_messages();
	p_ptr->au = price + 300;
	feed("Potion of Cure Light Wounds\ry");
	EXPECT_TRUE(store_request_item(300));
	EXPECT_EQ(in_black_market(potion), 1);
	EXPECT_EQ(p_ptr->au, 300); // the fee is the building's to take
	EXPECT_EQ(messages().front(), "$" + std::to_string(price) + " になります。注文料 $300 が別にかかります。");
}

} // namespace
