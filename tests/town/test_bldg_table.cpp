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

// The keys a player might have used for other things: 'n' repeats the last
// command, 'c' gets a count of 99 from the option to repeat, a keymap turns
// the letter into something else. The action listed on the key runs, and
// asks its own questions.
TEST_F(BldgList, AnActionsOwnKeyRunsItBeforeTheRepeatTheCountAndAKeymap)
{
	struct {
		char key;
		bool roguelike;
	} cases[] = { { 'n', FALSE }, { 'c', FALSE }, { 'n', TRUE }, { 'c', TRUE } };
	for (auto &c : cases) {
		SCOPED_TRACE(testing::Message() << c.key << " " << c.roguelike);
		action(7, 0);
		ba_info[0].letter = c.key;
		p_ptr->service_used[7] = 0;
		p_ptr->lev = 3;
		p_ptr->au = 100;
		clear_keymaps();
		rogue_like_commands = c.roguelike;
		keymap_act[c.roguelike][(byte)c.key] = string_make("k");
		bool old_repeat = always_repeat;
		always_repeat = TRUE;
		// The last command was another one: 'n' would repeat it.
		repeat__cnt = repeat__idx = 0;
		repeat_push('x');
		stand_in_shop(STORE_GENERAL);
		feed((std::string(1, c.key) + "\r\x1b").c_str());
		do_cmd_store();
		always_repeat = old_repeat;
		clear_keymaps();
		rogue_like_commands = FALSE;
		while (hdl_pending()) inkey();
		EXPECT_EQ(p_ptr->au, 160);
		EXPECT_TRUE(said("＄60 を手に入れた。"));
		// The screen lists the key it reads.
		Term_clear();
		show_building(st_ptr);
		EXPECT_EQ(line().substr(0, 4), std::string(" ") + c.key + ") ");
	}
}

// A loan asked for under 'c' with the option to repeat on: the amount is
// asked, not taken from the count of 99 the key would get elsewhere.
TEST_F(BldgList, TheCountAKeyGetsElsewhereIsNoAnswerToTheActionsQuestion)
{
	action(52, 0);
	ba_info[0].letter = 'c';
	p_ptr->loan = p_ptr->loan_time = 0;
	p_ptr->au = 1000;
	bool old_repeat = always_repeat;
	always_repeat = TRUE;
	command_cmd = 'c';
	command_arg = 99;
	feed("\x15" "500\r\x1b");
	(void)store_process_command();
	always_repeat = old_repeat;
	while (hdl_pending()) inkey();
	EXPECT_EQ(p_ptr->loan, 500);
	EXPECT_EQ(p_ptr->au, 1500);
	p_ptr->loan = p_ptr->loan_time = 0;
}

// Every building of the shipped data: its screen has no store header (no
// list of goods, prices or weights, no purse of the owner), and each of its
// action lines stands whole in its column with the whole price.
TEST_F(BldgList, EveryBuildingScreenIsItsActionsWithNoStoreHeaderAndWholeLines)
{
	show_weights = TRUE;
	for (int k = 0; k < max_st_idx; k++) {
		if (k == STORE_GENERAL || st_info[k].max_obj != 0 || k == STORE_HOME) continue;
		SCOPED_TRACE(testing::Message() << "kind " << k);
		ASSERT_TRUE(store_select(1, k));
		display_store();
		show_building(st_ptr);
		EXPECT_EQ(row(5), "");
		EXPECT_EQ(row(3).find("("), std::string::npos) << row(3);
		EXPECT_NE(row(3).find(st_name + st_info[k].jname), std::string::npos) << row(3);
		for (int i = 0; i < STORE_ACTIONS; i++) {
			const store_action *ba = &ba_info[st_info[k].actions[i]];
			if (!st_info[k].actions[i] || ba->letter == '.') continue;
			int col = 17 + 30 * (i % 2), width = i % 2 ? 33 : 30;
			std::string cell = rtrim_cells(row(21 + i / 2).substr(col, width));
			std::string want = std::string(" ") + ba->letter + ") " + (ba_name + ba->jname);
			EXPECT_EQ(cell.substr(0, want.size()), want) << cell;
			int price = ba->costs[STORE_NORMAL];
			std::string tail = price ? " ($" + std::to_string(price) + ")" : "";
			EXPECT_EQ(cell.substr(want.size()), tail) << cell;
		}
		Term_clear();
	}
	show_weights = FALSE;

	// What one action drew goes before the next action runs.
	ASSERT_TRUE(store_select(1, 20));
	p_ptr->loan = 0;
	prt("what the last action showed", 10, 0);
	command_cmd = 'r';
	feed("\x1b");
	(void)store_process_command();
	while (hdl_pending()) inkey();
	EXPECT_EQ(row(10), "");
	ASSERT_TRUE(store_select(1, STORE_GENERAL));
}

} // namespace
