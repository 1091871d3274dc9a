// Prices of the stores, exact to the gold piece, and the haggle: offers,
// relative steps, the bargain counters and the quick-purchase option.
#include "store_fixture.h"

#include <algorithm>
#include <climits>

namespace {

struct price_case {
	int tval;
	s32b value;
	int greed;
	bool selling;
	int store;
	int cost; // the owner's adjustment for every attitude
	s32b expect;
};

TEST_F(StoreTest, PricesFollowTheOwnerTheStoreAndTheObject)
{
	const price_case cases[] = {
		{ TV_SPIKE, 100, 130, FALSE, STORE_GENERAL, 100, 130 }, // factor 130
		{ TV_SPIKE, 100, 130, TRUE, STORE_GENERAL, 100, 70 }, // factor 400 - 330
		{ TV_SPIKE, 100, 90, FALSE, STORE_GENERAL, 100, 100 }, // buying never below value
		{ TV_SPIKE, 100, 90, TRUE, STORE_GENERAL, 100, 100 }, // selling never above value
		{ TV_SPIKE, 7, 115, FALSE, STORE_GENERAL, 100, 8 }, // (805 + 50) / 100
		{ TV_SPIKE, 3, 130, TRUE, STORE_GENERAL, 100, 2 }, // (210 + 50) / 100
		{ TV_SPIKE, 1, 190, TRUE, STORE_GENERAL, 100, 1 }, // (10 + 50) / 100 = 0 becomes 1
		{ TV_ARROW, 100, 130, TRUE, STORE_GENERAL, 100, 14 }, // ammunition at a fifth
		{ TV_SPIKE, 100, 130, FALSE, STORE_BLACK, 100, 260 }, // the black market doubles
		{ TV_SPIKE, 101, 130, TRUE, STORE_BLACK, 100, 35 }, // and halves (101 / 2 = 50)
		{ TV_SPIKE, 100, 130, FALSE, STORE_GENERAL, 150, 180 }, // a hated buyer's owner
		{ TV_SPIKE, 0, 130, FALSE, STORE_GENERAL, 100, 0 }, // worthless
		{ TV_SPIKE, 2000000000, 200, FALSE, STORE_BLACK, 100, INT_MAX }, // never wraps
	};
	for (const price_case &c : cases) {
		SCOPED_TRACE(testing::Message() << "value " << c.value << " greed " << c.greed << " store " << c.store);
		ASSERT_TRUE(store_select(1, c.store));
		fixture_owner(c.greed, c.greed, 10, 30, c.cost);
		int k = plain_kind(c.tval);
		ASSERT_GT(k, 0);
		object_type o = valued(k, c.value);
		ASSERT_EQ(object_value(&o), c.value);
		EXPECT_EQ(price_item(&o, c.greed, c.selling), c.expect);
	}
}

TEST_F(StoreTest, TheClassOfThePortableHolePaysHalfItsLevelLess)
{
	int k = plain_kind(TV_SPIKE);
	object_type o = valued(k, 1000);
	EXPECT_EQ(price_item(&o, 130, FALSE), 1300);
	player_class hole = *cp_ptr;
	hole.magic_key = 12;
	player_class *kept = cp_ptr;
	cp_ptr = &hole;
	p_ptr->lev = 30;
	EXPECT_EQ(price_item(&o, 130, FALSE), 1150);
	cp_ptr = kept;
}

TEST_F(StoreTest, LikingWinsOverHatingAndAMissingRealmCountsForNothing)
{
	store_owner *ow = &ow_info[0];
	p_ptr->prace = 3;
	p_ptr->pclass = 33; // the second word of the class bits
	p_ptr->realm1 = 2;
	p_ptr->realm2 = 0;
	ow->races[STORE_LIKED][0] = 1u << 3;
	ow->classes[STORE_HATED][1] = 1u << 1;
	EXPECT_TRUE(is_state(st_ptr, STORE_LIKED));
	EXPECT_TRUE(is_state(st_ptr, STORE_HATED));
	ow->costs[STORE_LIKED] = 90;
	ow->costs[STORE_HATED] = 150;
	object_type o = valued(plain_kind(TV_SPIKE), 100);
	EXPECT_EQ(price_item(&o, 130, FALSE), 120); // the liked adjustment
	ow->races[STORE_LIKED][0] = 0;
	EXPECT_EQ(price_item(&o, 130, FALSE), 180);
	std::memset(ow->classes, 0, sizeof(ow->classes));
	ow->realms[STORE_HATED][0] = 1u << 31; // realm 0 would be bit -1: matches nothing
	EXPECT_TRUE(is_state(st_ptr, STORE_NORMAL));
	ow->realms[STORE_HATED][0] = 1u << 1; // realm 2
	EXPECT_TRUE(is_state(st_ptr, STORE_HATED));
}

TEST_F(StoreTest, QuickPurchaseAddsATenthAndQuickSaleTakesOne)
{
	auto_haggle = TRUE;
	object_type o = valued(plain_kind(TV_SPIKE), 1000, 3);
	s32b price = 0;
	feed("\r\r"); // each final price accepted
	EXPECT_FALSE(purchase_haggle(&o, &price));
	EXPECT_EQ(price, (1100 + 110) * 3); // final 1100 a piece, plus a tenth
	EXPECT_FALSE(sell_haggle(&o, &price));
	EXPECT_EQ(price, (900 - 90) * 3); // final 900 a piece, less a tenth
	EXPECT_EQ(st_ptr->good_deals, 0);
	EXPECT_EQ(st_ptr->bad_deals, 0);
}

TEST_F(StoreTest, ASaleAtThePurseIsClosedAtOnce)
{
	ow_info[0].max_cost = 500;
	object_type o = valued(plain_kind(TV_SPIKE), 100000, 2);
	s32b price = 0;
	feed("\r");
	EXPECT_FALSE(sell_haggle(&o, &price));
	EXPECT_EQ(price, 1000);
}

TEST_F(StoreTest, CheapGoodsAreNeverHaggledNorCounted)
{
	object_type o = valued(plain_kind(TV_SPIKE), 5);
	s32b price = 0;
	feed("\r"); // accepts the final price
	EXPECT_FALSE(purchase_haggle(&o, &price));
	EXPECT_EQ(price, 6); // (5 * 110 + 50) / 100
	EXPECT_EQ(st_ptr->good_deals + st_ptr->bad_deals, 0);
}

TEST_F(StoreTest, OffersAreReadAbsolutelyThenRelatively)
{
	// Ask 1300, final 1100; the owner's opening offer floor is 700.
	object_type o = valued(plain_kind(TV_SPIKE), 1000);
	s32b price = 0;
	// A step in the first exchange is refused, an offer above the ask is
	// misheard, then 1000 is offered and the ask comes down; a step of 10
	// then raises the offer, and Escape leaves.
	feed("+10\r1400\r1000\r+10\r\033");
	EXPECT_TRUE(purchase_haggle(&o, &price));
	auto msgs = messages();
	auto has = [&](cptr text) { return std::find(msgs.begin(), msgs.end(), std::string(text)) != msgs.end(); };
	EXPECT_TRUE(has("値がおかしいです。"));
	bool misheard = false;
	for (auto &m : msgs)
		if (m == "どうやら聞き間違えたらしい。" || m == "失礼、よく聞こえなかったよ。" || m == "すまない、何だって？" ||
		    m == "悪い、もう一度言ってくれる？")
			misheard = true;
	EXPECT_TRUE(misheard);
	EXPECT_EQ(last_inc, 10);
	EXPECT_EQ(price, 0);
}

TEST_F(StoreTest, OfferingTheAskClosesTheDealAndCountsIt)
{
	object_type o = valued(plain_kind(TV_SPIKE), 1000);
	s32b price = 0;
	feed("1300\r");
	EXPECT_FALSE(purchase_haggle(&o, &price));
	EXPECT_EQ(price, 1300);
	EXPECT_EQ(st_ptr->bad_deals, 1);
	EXPECT_EQ(st_ptr->good_deals, 0);
	updatebargain(1100, 1100);
	EXPECT_EQ(st_ptr->good_deals, 1);
}

TEST_F(StoreTest, GoingBackOnAnOfferIsAnInsultAndPatienceRunsOut)
{
	fixture_owner(130, 110, 10, 1, 100);
	object_type o = valued(plain_kind(TV_SPIKE), 1000);
	s32b price = 0;
	// 1000, then less than 1000 twice: the second insult passes the limit.
	feed("1000\r900\r900\r");
	EXPECT_TRUE(purchase_haggle(&o, &price));
	EXPECT_GE(st_ptr->closed_until, turn + 25001);
	EXPECT_LE(st_ptr->closed_until, turn + 50000);
	EXPECT_EQ(st_ptr->insults, 0);
}

TEST_F(StoreTest, RegularsWhoBargainedWellSkipTheHaggle)
{
	st_ptr->good_deals = 6;
	st_ptr->bad_deals = 0;
	EXPECT_FALSE(noneedtobargain(100)); // 6 > 0 + 5 + 2 fails
	st_ptr->good_deals = 8;
	EXPECT_TRUE(noneedtobargain(100));
	st_ptr->good_deals = 32767;
	st_ptr->bad_deals = 30000;
	EXPECT_TRUE(noneedtobargain(100000));
	updatebargain(5, 100);
	EXPECT_EQ(st_ptr->bad_deals, 30001);
	st_ptr->bad_deals = 32767;
	updatebargain(5, 100);
	EXPECT_EQ(st_ptr->bad_deals, 32767);
}

} // namespace
