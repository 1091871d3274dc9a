// The building action rows and the list of a building's actions: one row
// for every action code, every action of the shipped data reaching a row,
// and the prices, colours and keys the list shows.
#include "bldg_fixture.h"

#include <set>

#include "core/util.h"
#include "core/z-virt.h"
#include "core/z-term.h"
#include "core/option.h"

namespace {

TEST(BldgTable, EveryActionCodeHasExactlyOneRow)
{
	EXPECT_EQ(bldg_row_count(), BLDG_MAX_CODE);
	std::set<const bldg_row *> rows;
	for (int code = 1; code <= BLDG_MAX_CODE; code++) {
		const bldg_row *r = bldg_row_find(code);
		ASSERT_NE(r, nullptr) << code;
		EXPECT_EQ(r->code, code);
		EXPECT_NE(r->run, nullptr) << code;
		rows.insert(r);
	}
	EXPECT_EQ((int)rows.size(), BLDG_MAX_CODE);
	for (int code : { -1, 0, BLDG_MAX_CODE + 1, 255 }) EXPECT_EQ(bldg_row_find(code), nullptr) << code;
	// The trading actions are the store screen's own commands.
	EXPECT_STREQ(bldg_row_find(43)->name, "sell");
	EXPECT_STREQ(bldg_row_find(44)->name, "buy");
	EXPECT_STREQ(bldg_row_find(45)->name, "examine");
	EXPECT_STREQ(bldg_row_find(46)->name, "steal");
	EXPECT_STREQ(bldg_row_find(51)->name, "order");
}

class BldgData : public BldgTest {};

TEST_F(BldgData, EveryShippedActionReachesARowAndEveryBuildingItsOwnKeys)
{
	// The fixture borrowed action 0; the shipped one is back in old_ba.
	for (int i = 0; i < max_ba_idx; i++) {
		const store_action &ba = i ? ba_info[i] : old_ba;
		if (!ba.name) continue; // no action has this index
		EXPECT_NE(bldg_row_find(ba.action), nullptr) << "action " << i << " code " << ba.action;
		EXPECT_GE(ba.restriction, 0) << i;
		EXPECT_LE(ba.restriction, 2) << i;
	}
	for (int k = 0; k < max_st_idx; k++) {
		const s16b *acts = k == STORE_GENERAL ? old_actions : st_info[k].actions;
		std::set<char> keys;
		for (int i = 0; i < STORE_ACTIONS; i++) {
			ASSERT_GE(acts[i], 0);
			ASSERT_LT(acts[i], max_ba_idx);
			const store_action &ba = acts[i] ? ba_info[acts[i]] : old_ba;
			if (ba.letter == '.') continue;
			// A second action on the same key could never be chosen.
			EXPECT_TRUE(keys.insert(ba.letter).second) << "store kind " << k << " key " << ba.letter;
		}
	}
}

class BldgList : public BldgTest {
  protected:
	// The line of slot 0 and the colour of its key.
	static std::string line() { return rtrim_cells(row(21).substr(17, 30)); }
	static byte colour() { return attr(18, 21); }
};

TEST_F(BldgList, PricesAndColoursFollowTheOwnersAttitudeAndTheRestriction)
{
	struct {
		int restriction, state;
		cptr price;
		byte attr;
	} cases[] = {
		{ 0, STORE_LIKED, "($100)", TERM_L_GREEN },
		{ 0, STORE_HATED, "($300)", TERM_RED },
		{ 0, STORE_NORMAL, "($200)", TERM_YELLOW },
		{ 1, STORE_LIKED, "($100)", TERM_L_GREEN },
		{ 1, STORE_HATED, "(閉店)", TERM_L_DARK },
		{ 1, STORE_NORMAL, "($200)", TERM_YELLOW },
		{ 2, STORE_LIKED, "($100)", TERM_L_GREEN },
		{ 2, STORE_HATED, "(閉店)", TERM_L_DARK },
		{ 2, STORE_NORMAL, "(閉店)", TERM_L_DARK },
		{ 5, STORE_NORMAL, "(閉店)", TERM_L_DARK },
	};
	action(33, 0);
	cptr name = ba_name + ba_info[0].jname;
	for (auto &c : cases) {
		SCOPED_TRACE(testing::Message() << c.restriction << " " << c.state);
		Term_clear();
		ba_info[0].restriction = (s16b)c.restriction;
		prices(300, 200, 100);
		attitude(c.state);
		show_building(st_ptr);
		EXPECT_EQ(line(), std::string(" a) ") + name + " " + c.price);
		EXPECT_EQ(colour(), c.attr);
	}
}

TEST_F(BldgList, AFreeActionIsWhiteWithoutAPriceAndAHiddenOneIsNotListed)
{
	action(33, 0);
	prices(300, 0, 100);
	show_building(st_ptr);
	EXPECT_EQ(line(), std::string(" a) ") + (ba_name + ba_info[0].jname));
	EXPECT_EQ(colour(), TERM_WHITE);

	Term_clear();
	ba_info[0].letter = '.';
	show_building(st_ptr);
	for (int y = 21; y < 24; y++) EXPECT_EQ(row(y), "") << y;
}

TEST_F(BldgList, SlotsRunInPairsOnThreeRows)
{
	// Every slot shows action 0 under the fixture; slot i sits at row
	// 21 + i / 2, column 17 + 30 * (i mod 2).
	action(4, 0);
	show_building(st_ptr);
	for (int i = 0; i < STORE_ACTIONS; i++)
		EXPECT_EQ(row(21 + i / 2).substr(17 + 30 * (i % 2), 4), " a) ") << i;
}

TEST_F(BldgList, TheRoguelikeKeysetShowsTheKeyThatGivesTheAction)
{
	action(33, 0);
	clear_keymaps();
	rogue_like_commands = TRUE;
	keymap_act[1]['X'] = string_make("a");
	show_building(st_ptr);
	clear_keymaps();
	rogue_like_commands = FALSE;
	EXPECT_EQ(line().substr(0, 4), " X) ");
}

} // namespace
