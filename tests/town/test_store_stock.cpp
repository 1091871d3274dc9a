// A store's stock: stacking and order, turnover, new owners, and trading
// through the store screen with the gold counted to the piece.
#include "store_fixture.h"

#include <algorithm>
#include <set>

#include "core/z-form.h"
#include "core/z-rand.h"
#include "core/z-util.h"
#include "magic/cmd5-spell.h"
#include "magic/cmd5.h"
#include "map/wild.h"

namespace {

bool said(const std::vector<std::string> &msgs, cptr text)
{
	return std::find(msgs.begin(), msgs.end(), std::string(text)) != msgs.end();
}

// Keys typed one by one, each after the game has drawn its screen and
// waits for it.
void type(cptr keys)
{
	for (cptr k = keys; *k; k++) {
		hdl_feed_pause(1);
		hdl_feed_key((byte)*k);
	}
}

// Whether the screen showed the text while the game waited for a key, at
// a wait from the first'th on.
bool shown_at_wait(cptr text, size_t first = 0)
{
	for (size_t i = first; i < hdl_waits().size(); i++)
		for (const std::string &r : hdl_waits()[i])
			if (r.find(text) != std::string::npos) return true;
	return false;
}

TEST_F(StoreTest, StockStacksByDiscountAndChargesAndSortsByClass)
{
	int arrow = plain_kind(TV_ARROW), spike = plain_kind(TV_SPIKE), wand = plain_kind(TV_WAND);
	ASSERT_GT(arrow, 0);
	ASSERT_GT(wand, 0);
	object_type a = valued(arrow, 10, 60), b = valued(arrow, 10, 60), s = valued(spike, 5, 2);
	b.discount = 25;
	EXPECT_EQ(store_carry(&s), 0);
	EXPECT_EQ(store_carry(&a), 0); // arrows (17) before spikes (5)
	EXPECT_EQ(store_carry(&b), 1); // another discount: an entry of its own
	EXPECT_EQ(st_ptr->item_count, 3);
	object_type a2 = valued(arrow, 10, 60);
	EXPECT_EQ(store_carry(&a2), 0);
	EXPECT_EQ(st_ptr->items[0].number, 99); // absorbing stops at 99
	store_item_increase(0, 200);
	EXPECT_EQ(st_ptr->items[0].number, 255);

	object_type w1 = valued(wand, 100), w2 = valued(wand, 100);
	w1.pval = 4;
	w2.pval = 7;
	int at = store_carry(&w1);
	EXPECT_EQ(store_carry(&w2), at);
	EXPECT_EQ(st_ptr->items[at].pval, 11);
	EXPECT_EQ(st_ptr->items[at].number, 2);
	EXPECT_EQ(st_ptr->items[0].tval, TV_WAND); // wands (65) come first

	object_type worthless = valued(spike, 0);
	EXPECT_EQ(store_carry(&worthless), -1);
}

TEST_F(StoreTest, AFullStoreRefusesWhatDoesNotStack)
{
	int spike = plain_kind(TV_SPIKE);
	for (int i = 0; i < st_ptr->capacity; i++) {
		object_type o = valued(spike, 10);
		o.to_h = (s16b)(i + 1); // each one different
		ASSERT_GE(store_carry(&o), 0);
	}
	object_type more = valued(spike, 10);
	more.to_h = 100;
	EXPECT_FALSE(store_check_num(&more));
	EXPECT_EQ(store_carry(&more), -1);
	object_type same = valued(spike, 10);
	same.to_h = 1;
	EXPECT_TRUE(store_check_num(&same));
}

TEST_F(StoreTest, TurnoverKeepsTheStockBetweenSixAndEighteen)
{
	Rand_state_init(77);
	for (int run = 0; run < 10; run++) store_maint(1, STORE_GENERAL);
	EXPECT_GE(st_ptr->item_count, 6);
	EXPECT_LE(st_ptr->item_count, 18);
	for (int i = 0; i < st_ptr->item_count; i++) {
		const object_type *o = &st_ptr->items[i];
		EXPECT_GT(o->number, 0);
		EXPECT_TRUE(o->ident & IDENT_MENTAL);
		if (i) {
			EXPECT_GE(st_ptr->items[i - 1].tval, o->tval) << "the stock is sorted by class";
		}
	}
	// A small kind never fills past one below its room.
	st_ptr->capacity = 4;
	store_init(1, STORE_GENERAL);
	st_ptr->capacity = 4;
	for (int run = 0; run < 5; run++) store_maint(1, STORE_GENERAL);
	EXPECT_LE(st_ptr->item_count, 3);
	st_ptr->capacity = st_info[STORE_GENERAL].max_obj;

	// The home and museums are never turned over.
	ASSERT_TRUE(store_select(1, STORE_HOME));
	store_maint(1, STORE_HOME);
	EXPECT_EQ(town[1].stores[STORE_HOME].item_count, 0);
}

TEST_F(StoreTest, ANewOwnerPutsTheStockOnSale)
{
	store_kind kept_kind = st_info[STORE_GENERAL];
	st_info[STORE_GENERAL].owners[0] = 1;
	st_info[STORE_GENERAL].owners[1] = 2;
	object_type o = valued(plain_kind(TV_SPIKE), 100, 3);
	o.ident |= IDENT_FIXED;
	store_carry(&o);
	st_ptr->insults = 3;
	st_ptr->closed_until = 99999;
	store_shuffle(STORE_GENERAL);
	EXPECT_NE(st_ptr->owner, 0);
	EXPECT_EQ(st_ptr->items[0].discount, 50);
	EXPECT_FALSE(st_ptr->items[0].ident & IDENT_FIXED);
	EXPECT_STREQ(quark_str(st_ptr->items[0].note), "売出中");
	EXPECT_EQ(st_ptr->closed_until, 0);
	EXPECT_EQ(st_ptr->insults, 0);
	st_info[STORE_GENERAL] = kept_kind;
	int kept = town[1].stores[STORE_HOME].owner;
	store_shuffle(STORE_HOME);
	EXPECT_EQ(town[1].stores[STORE_HOME].owner, kept);
}

TEST_F(StoreTest, BuyingInTheStoreCostsExactlyThePriceAgreed)
{
	auto_haggle = TRUE;
	object_type o = valued(plain_kind(TV_SPIKE), 1000, 5);
	store_carry(&o);
	stand_in_shop(STORE_GENERAL);
	p_ptr->au = 5000;
	st_ptr->visited_turn = turn; // no turnover on entry
	// Buy two, then leave.
	feed("pa2\r\r\033");
	do_cmd_store();
	EXPECT_EQ(p_ptr->au, 5000 - 2 * 1210);
	EXPECT_EQ(inventory[0].number, 2);
	EXPECT_EQ(town[1].stores[STORE_GENERAL].items[0].number, 3);
	EXPECT_EQ(energy_use, 0);
	EXPECT_FALSE(character_icky);
}

TEST_F(StoreTest, TooLittleGoldOrAFullPackKeepsTheStock)
{
	auto_haggle = TRUE;
	int spike = plain_kind(TV_SPIKE);
	object_type o = valued(spike, 1000, 1);
	store_carry(&o);
	p_ptr->au = 1209;
	feed("a\r");
	store_purchase();
	EXPECT_TRUE(said(messages(), "お金が足りません。"));
	EXPECT_EQ(p_ptr->au, 1209);
	EXPECT_EQ(st_ptr->item_count, 1);

	// A full pack: 23 different things.
	p_ptr->au = 100000;
	for (int i = 0, k = 1; i < INVEN_PACK && k < max_k_idx; k++) {
		if (k == spike || !k_info[k].name || !k_info[k].tval) continue;
		object_prep(&inventory[i++], k);
		inven_cnt++;
	}
	ASSERT_EQ(inven_cnt, INVEN_PACK);
	feed("a");
	store_purchase();
	EXPECT_TRUE(said(messages(), "そんなにアイテムを持てない。")) << ::testing::PrintToString(messages());
	EXPECT_EQ(p_ptr->au, 100000);
	EXPECT_EQ(st_ptr->items[0].number, 1);
}

TEST_F(StoreTest, SellingPaysTheAgreedPriceAndTheStoreTakesTheGoods)
{
	auto_haggle = TRUE;
	int wand = plain_kind(TV_WAND);
	inventory[0] = valued(wand, 1000, 5);
	inventory[0].pval = 12;
	inven_cnt = 1;
	ASSERT_TRUE(store_select(1, 5)); // the store of magic devices
	fixture_owner(130, 110, 10, 30, 100);
	p_ptr->au = 100;
	object_type three = inventory[0];
	three.number = 3;
	three.pval = 3 * 12 / 5;
	s32b each = price_item(&three, 110, TRUE);
	each -= each / 10;
	feed("a3\r\r");
	store_sell();
	EXPECT_EQ(p_ptr->au, 100 + 3 * each);
	ASSERT_EQ(st_ptr->item_count, 1);
	EXPECT_EQ(st_ptr->items[0].number, 3);
	EXPECT_EQ(st_ptr->items[0].pval, 3 * 12 / 5);
	EXPECT_EQ(inventory[0].number, 2);
	EXPECT_EQ(inventory[0].pval, 12 - 3 * 12 / 5);
}

TEST_F(StoreTest, TheGeneralStoreRefusesWhatItDoesNotTrade)
{
	inventory[0] = valued(plain_kind(TV_WAND), 1000, 1);
	inven_cnt = 1;
	EXPECT_FALSE(store_will_buy(&inventory[0]));
	store_sell();
	EXPECT_TRUE(said(messages(), "欲しい物がないですねえ。"));
	EXPECT_EQ(inventory[0].number, 1);
}

TEST_F(StoreTest, TheHomeKeepsWhatIsLeftAndGivesItBack)
{
	int spike = plain_kind(TV_SPIKE);
	inventory[0] = valued(spike, 10, 4);
	quark_add("mine");
	inventory[0].note = (u16b)quark_add("mine");
	inven_cnt = 1;
	stand_in_shop(STORE_HOME);
	feed("da4\r\033");
	do_cmd_store();
	town_store *home = &town[1].stores[STORE_HOME];
	ASSERT_EQ(home->item_count, 1);
	EXPECT_EQ(home->items[0].number, 4);
	EXPECT_STREQ(quark_str(home->items[0].note), "mine"); // the home keeps inscriptions
	EXPECT_EQ(inventory[0].k_idx, 0);
	EXPECT_EQ(p_ptr->au, 100000);

	feed("ga4\r\033");
	do_cmd_store();
	EXPECT_EQ(home->item_count, 0);
	EXPECT_EQ(inventory[0].number, 4);
	EXPECT_EQ(p_ptr->au, 100000);
}

TEST_F(StoreTest, AFirstVisitTurnsTheStockOverAndAClosedDoorStaysShut)
{
	stand_in_shop(STORE_GENERAL);
	turn = 50000;
	feed("\033");
	do_cmd_store();
	EXPECT_EQ(town[1].stores[STORE_GENERAL].visited_turn, 50000);
	EXPECT_GE(town[1].stores[STORE_GENERAL].item_count, 6);

	town[1].stores[STORE_GENERAL].closed_until = turn;
	do_cmd_store();
	EXPECT_TRUE(said(messages(), "ドアに鍵がかかっている。"));
}

TEST_F(StoreTest, TheMinusKeyOnTheFirstPageGoesToTheLast)
{
	int spike = plain_kind(TV_SPIKE);
	for (int i = 0; i < 20; i++) {
		object_type o = valued(spike, 10);
		o.to_h = (s16b)(i + 1);
		store_carry(&o);
	}
	stand_in_shop(STORE_GENERAL);
	st_ptr->visited_turn = turn;
	feed("-\033");
	do_cmd_store();
	// The loop ran "-" and left; the page shown last was the second.
	EXPECT_EQ(store_top, 12);
}

TEST_F(StoreTest, ACaughtThiefFindsTheDoorShutForLong)
{
	object_type o = valued(plain_kind(TV_SPIKE), 10, 1);
	o.weight = 5000; // far too heavy to hide
	store_carry(&o);
	feed("a");
	store_stole();
	EXPECT_GE(st_ptr->closed_until, turn + 500001) << ::testing::PrintToString(messages());
	EXPECT_EQ(st_ptr->item_count, 1);
	EXPECT_EQ(inventory[0].k_idx, 0);
	// The player is told of being caught before the owner's words, and
	// then for how long the door stays shut.
	auto msgs = messages();
	ASSERT_GE(msgs.size(), 4u);
	EXPECT_EQ(msgs.front(), "盗もうとしたところを店主に見つかった！");
	long days = (st_ptr->closed_until - turn + 115199) / 115200;
	EXPECT_EQ(msgs.back(), std::string(format("店はおよそ%ld日のあいだ閉まる。", days)));
}

// The store's own keys: "(" shows the last screen dump, as in the dungeon.
TEST_F(StoreTest, TheOpenBracketShowsTheScreenDump)
{
	char scratch[] = "/tmp/durnvel-store-dump-XXXXXX";
	ASSERT_NE(mkdtemp(scratch), nullptr);
	cptr kept = DURNVEL_DIR_USER;
	DURNVEL_DIR_USER = scratch;
	FILE *fp = std::fopen((std::string(scratch) + "/dump.txt").c_str(), "w");
	ASSERT_NE(fp, nullptr);
	std::fputs("\n\na row of the saved screen\n", fp);
	std::fclose(fp);
	stand_in_shop(STORE_GENERAL);
	st_ptr->visited_turn = turn;
	reset_messages();
	auto_more = FALSE;
	type("(\033\033");
	do_cmd_store();
	DURNVEL_DIR_USER = kept;
	(void)!system((std::string("rm -rf '") + scratch + "'").c_str());
	EXPECT_TRUE(said(messages(), "ファイルに書き出された画面(記念撮影)をロードしました。")) << ::testing::PrintToString(messages());
	EXPECT_FALSE(said(messages(), "そのコマンドは店の中では使えません。"));
	EXPECT_TRUE(shown_at_wait("a row of the saved screen"));
}

// Examining a book of the character's realm lists its spells; a book of
// another realm is described as any other object.
TEST_F(StoreTest, ExaminingABookOfTheRealmListsItsSpells)
{
	int book = 0;
	for (int k = 1; k < max_k_idx && !book; k++)
		if (k_info[k].tval == TV_MAGERY_BOOK && k_info[k].sval == 0) book = k;
	ASSERT_GT(book, 0);
	cptr first = nullptr;
	for (int s = 0; s < MAX_REALM_SPELLS && !first; s++) {
		const spell_row *row = spell_row_find(REALM_MAGERY, s);
		if (row && row->book == 0) first = row->jname;
	}
	ASSERT_NE(first, nullptr);
	object_type o = valued(book, 25, 1);
	o.ident |= IDENT_MENTAL;
	store_carry(&o);
	stand_in_shop(STORE_GENERAL);
	st_ptr->visited_turn = turn;
	auto_more = FALSE;
	for (int realm : { REALM_MAGERY, REALM_CHAOS }) {
		p_ptr->realm1 = (byte)realm;
		p_ptr->realm2 = REALM_NONE;
		size_t waits = hdl_waits().size();
		reset_messages();
		type("xa\033\033\033");
		do_cmd_store();
		EXPECT_EQ(shown_at_wait(first, waits), realm == REALM_MAGERY) << "realm " << realm;
	}
}

} // namespace

TEST_F(StoreTest, EveryTradingStoreFillsItsShelves)
{
	// The trading stores of the market town, and the bookseller of the
	// other towns.
	Rand_state_init(5);
	for (int s : { 0, 1, 2, 3, 4, 5, 6, 8 }) {
		SCOPED_TRACE(st_name + st_info[s].name);
		store_init(1, s);
		for (int run = 0; run < 10; run++) store_maint(1, s);
		EXPECT_GE(st_ptr->item_count, 6);
	}
}

// Over many turnovers every entry of a trading store's table comes to the
// shelves, and not only the kinds that lie on the surface: the armoury sells
// real armour for every part of the body.
TEST_F(StoreTest, TurnoversStockTheWholeTableAboveTheSurface)
{
	Rand_state_init(11);
	for (int s : { 0, 1, 2, 3, 4, 5, 8, 9 }) {
		SCOPED_TRACE(st_name + st_info[s].name);
		const store_kind *k = &st_info[s];
		std::vector<int> seen(k->table_num, 0);
		int deeper = 0, best[256] = {};
		store_init(1, s);
		for (int run = 0; run < 100; run++) {
			store_maint(1, s);
			for (int i = 0; i < st_ptr->item_count; i++) {
				const object_type *o = &st_ptr->items[i];
				int lev = k_info[o->k_idx].level;
				if (lev > 0) deeper++;
				best[o->tval] = std::max(best[o->tval], lev);
				for (int e = 0; e < k->table_num; e++) {
					int want = k->table[e].kind;
					if (want > STORE_ANY_TVAL ? o->tval == want - STORE_ANY_TVAL : o->k_idx == want) seen[e]++;
				}
			}
		}
		for (int e = 0; e < k->table_num; e++) EXPECT_GT(seen[e], 0) << "entry " << e << " (" << k->table[e].kind << ")";
		EXPECT_GT(deeper, 0);
		if (s == 1) {
			EXPECT_GT(std::max(best[TV_SOFT_ARMOR], best[TV_HARD_ARMOR]), 0) << "body armour";
			for (int tv : { TV_HELM, TV_BOOTS, TV_GLOVES, TV_SHIELD }) EXPECT_GT(best[tv], 0) << tv;
		}
	}
}

// A dungeon town may build the trading shops (the general store, the
// armoury, the weaponsmith, the temple, the alchemist) and the egg dealer,
// whose eggs there are of the races of the town's depth; on the surface no
// race of level 0 lays eggs, so every egg is the egg-layer's.
TEST_F(StoreTest, ADungeonTownBuildsTheTradesAndEggsOfItsDepth)
{
	Rand_state_init(5);
	std::set<int> built;
	for (int run = 0; run < 200; run++) {
		std::vector<int> shops((size_t)max_st_idx + 1);
		int n = get_shops(shops.data());
		for (int i = 0; i < n; i++) built.insert(shops[i]);
	}
	for (int kind : { 0, 1, 2, 3, 4, 9 }) EXPECT_TRUE(built.count(kind)) << "a dungeon town can build store kind " << kind;

	s16b kept = dun_level;
	for (int depth : { 0, 30 }) {
		SCOPED_TRACE(depth);
		dun_level = (s16b)depth;
		store_init(1, 9);
		std::set<int> races;
		int eggs = 0;
		for (int run = 0; run < 10; run++) {
			store_maint(1, 9);
			for (int i = 0; i < st_ptr->item_count; i++) {
				EXPECT_EQ(st_ptr->items[i].tval, TV_EGG);
				races.insert(st_ptr->items[i].pval2);
				eggs++;
			}
		}
		EXPECT_GE(eggs, 60);
		if (depth) {
			EXPECT_GE(races.size(), 3u);
		} else {
			EXPECT_EQ(races, std::set<int>{ 940 });
		}
	}
	dun_level = kept;
}
