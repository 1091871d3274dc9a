// The store list as a player reads it: an entry bought from keeps a whole
// row, its name cut on a character and clear of the weight and price
// columns, and the continuation mark only on a list of more than a page.
#include "store_fixture.h"

#include "core/japanese.h"
#include "core/z-form.h"
#include "core/z-util.h"

namespace {

// Whether every double-byte lead of the text is followed by a trail byte.
bool whole_characters(const std::string &s)
{
	for (size_t i = 0; i < s.size(); i++) {
		if (!iskanji(s[i])) continue;
		unsigned char t = i + 1 < s.size() ? (unsigned char)s[i + 1] : 0;
		if (t < 0x40 || t == 0x7F || t > 0xFC) return false;
		i++;
	}
	return true;
}

TEST_F(StoreTest, AnEntryBoughtFromKeepsItsRowWholeInEveryLayout)
{
	struct layout {
		bool graph, weights;
		int name_col, next_col;
	};
	const layout layouts[] = {
		{ true, true, 5, 60 },
		{ true, false, 5, 68 },
		{ false, true, 3, 60 },
		{ false, false, 3, 68 },
	};
	bool old_graph = show_store_graph, old_weights = show_weights;
	// The kind whose stack of five has the longest name in the list.
	int longest = 0;
	size_t most = 0;
	for (int k = 1; k < max_k_idx; k++) {
		if (!k_info[k].name || !k_info[k].tval || k_info[k].tval >= TV_GOLD) continue;
		object_type o{};
		object_prep(&o, k);
		object_known(&o);
		o.number = 5;
		char name[160];
		object_desc_store(name, &o, TRUE, 3);
		if (std::strlen(name) > most) {
			most = std::strlen(name);
			longest = k;
		}
	}
	ASSERT_GT(most, 55u) << longest; // more than the narrowest layout has room for
	for (const layout &l : layouts) {
		SCOPED_TRACE(::testing::Message() << "graph " << l.graph << ", weights " << l.weights);
		show_store_graph = l.graph;
		show_weights = l.weights;
		store_init(1, STORE_GENERAL);
		ASSERT_TRUE(store_select(1, STORE_GENERAL));
		std::fill(inv.begin(), inv.end(), object_type{});
		inven_cnt = 0;
		object_type o{};
		object_prep(&o, longest);
		object_known(&o);
		o.number = 5;
		store_carry(&o);
		st_ptr->good_deals = 32767; // the owner names the final price at once
		p_ptr->au = 100000000;
		Term_clear();
		display_store();

		feed("a1\r\r");
		store_purchase();
		ASSERT_EQ(inventory[0].number, 1) << ::testing::PrintToString(messages());
		ASSERT_EQ(st_ptr->items[0].number, 4);
		ASSERT_TRUE(st_ptr->items[0].ident & IDENT_FIXED);

		std::string r = row(6);
		EXPECT_TRUE(whole_characters(r)) << r;
		EXPECT_TRUE(whole_characters(r.substr(0, l.next_col))) << r;
		if (l.weights) {
			EXPECT_EQ(r.substr(60, 6), std::string(format("%3d.%02d", (int)(o.weight / 20), (int)(o.weight * 5 % 100)))) << r;
		}
		s32b price = price_item(&st_ptr->items[0], ot_ptr->inflate_last, FALSE);
		EXPECT_EQ(r.substr(68), std::string(format("%9ld固", (long)price))) << r;
	}
	show_store_graph = old_graph;
	show_weights = old_weights;
}

TEST_F(StoreTest, ItemsBoughtApartFromOneEntryStackWithoutTheStoresInscription)
{
	auto_haggle = TRUE;
	int spike = plain_kind(TV_SPIKE);
	object_type o = valued(spike, 100, 5);
	o.discount = 25;
	o.note = quark_add("売出中");
	store_carry(&o);
	feed("a1\r\r");
	store_purchase();
	feed("a1\r\r");
	store_purchase();
	ASSERT_EQ(inventory[0].k_idx, spike) << ::testing::PrintToString(messages());
	EXPECT_EQ(inventory[0].number, 2);
	EXPECT_EQ(inventory[1].k_idx, 0);
	EXPECT_EQ(inventory[0].note, 0);
	// The discount stays with the object, so it sells for what it cost.
	EXPECT_EQ(inventory[0].discount, 25);
	EXPECT_EQ(st_ptr->items[0].number, 3);
}

TEST_F(StoreTest, OnlyAListOfMoreThanOnePageSaysItGoesOn)
{
	int spike = plain_kind(TV_SPIKE);
	auto more_shown = [] {
		for (int y = 6; y <= 18; y++)
			if (row(y).find(cptr("-続く-")) != std::string::npos) return true;
		return false;
	};
	for (int i = 0; i < STORE_PAGE; i++) {
		object_type o = valued(spike, 10);
		o.to_h = (s16b)(i + 1);
		store_carry(&o);
	}
	Term_clear();
	display_store();
	EXPECT_FALSE(more_shown());
	object_type o = valued(spike, 10);
	o.to_h = 50;
	store_carry(&o);
	display_store();
	EXPECT_TRUE(more_shown());
	// Bought out, the thirteenth entry leaves one page, and no mark.
	p_ptr->au = 100000;
	auto_haggle = TRUE;
	store_top = STORE_PAGE;
	display_store();
	feed("a\r");
	store_purchase();
	EXPECT_EQ(st_ptr->item_count, STORE_PAGE) << ::testing::PrintToString(messages());
	EXPECT_FALSE(more_shown());
}

} // namespace
