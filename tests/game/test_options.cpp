/*
 * Checks the table that ties each option's key, page and bit to a bool variable and its default,
 * and the list of window flag names. One test walks the whole table for its shape, another looks
 * up chosen keys and compares what they lead to, and a third rebinds the help row to a different
 * flag. The variables are globals shared by the whole program, so the fixture sets the defaults
 * before each test, which the value checks rely on, and again after it.
 */
#include <gtest/gtest.h>
#include <cstring>
#include <set>
#include <string>
#include <utility>

#include "core/option.h"

namespace {

struct OptionsTest : ::testing::Test {
	void SetUp() override { option_reset_defaults(); }
	void TearDown() override { option_reset_defaults(); }
};

} // namespace

TEST_F(OptionsTest, TableShapeAndOrder)
{
	int rows = 0;
	int per_page[OPT_PAGE_MAX] = {};
	std::set<std::pair<int, int>> bits;
	std::set<std::string> keys;
	int last_page_rank = -1;
	// The table ends at the row whose desc is null; rows counts the real ones before it.
	for (option_row *r = option_info; r->desc; r++, rows++) {
		// These stop the test at once, because page is used as an index and the pointers are
		// followed below.
		ASSERT_LT(r->page, OPT_PAGE_MAX);
		ASSERT_LT(r->bit, 32);
		ASSERT_NE(r->var, nullptr);
		ASSERT_NE(r->key, nullptr);
		per_page[r->page]++;
		// A bit may recur on another page but not on the same one; insert reports false for a pair
		// already seen.
		EXPECT_TRUE(bits.insert({ r->page, r->bit }).second) << r->key;
		EXPECT_TRUE(keys.insert(r->key).second) << r->key;
		// Pages 1..7 in order, page 0 last.
		int rank = r->page == 0 ? 8 : r->page;
		// Equal ranks are fine within a page. A page 1 row after a page 0 row would give 1 after 8
		// and fail.
		EXPECT_GE(rank, last_page_rank) << r->key;
		last_page_rank = rank;
		EXPECT_EQ(*r->var, r->norm != 0) << r->key;
	}
	EXPECT_EQ(rows, OPTION_INFO_ROWS);
	// Indexed by page, starting with page 0. The counts add up to 105, so an added option changes
	// both its page's number here and OPTION_INFO_ROWS.
	const int expect[OPT_PAGE_MAX] = { 6, 20, 21, 19, 17, 6, 14, 2 };
	for (int p = 0; p < OPT_PAGE_MAX; p++) EXPECT_EQ(per_page[p], expect[p]) << "page " << p;
	EXPECT_EQ(option_info[OPTION_INFO_ROWS].var, nullptr);
	EXPECT_EQ(option_info[OPTION_INFO_ROWS].key, nullptr);
}

TEST_F(OptionsTest, OptionsTheCoreReadsHaveTheirPlaceAndDefault)
{
	struct {
		cptr key;
		bool *var;
		int page;
		int bit;
		bool norm;
	} cases[] = {
		{ "english_object", &english_object, 0, 1, false },
		{ "english_monster", &english_monster, 0, 2, false },
		{ "english_others", &english_others, 0, 4, false },
		{ "old_way_of_jod", &old_way_of_kaz, 0, 5, false },
		{ "always_show_list", &always_show_list, 0, 0, true },
		{ "use_command_menu", &use_command_menu, 0, 6, true },
		{ "rogue_like_commands", &rogue_like_commands, 1, 0, false },
		{ "quick_messages", &quick_messages, 1, 1, true },
		{ "carry_query_flag", &carry_query_flag, 1, 3, false },
		{ "always_repeat", &always_repeat, 1, 7, true },
		{ "ring_bell", &ring_bell, 1, 18, false },
		{ "use_color", &use_color, 1, 19, true },
		{ "confirm_wear", &wear_confirm, 2, 15, true },
		{ "plain_descriptions", &plain_descriptions, 3, 13, true },
		{ "flush_failure", &flush_failure, 4, 4, true },
		{ "fresh_before", &fresh_before, 4, 7, true },
		{ "hilite_player", &hilite_player, 4, 11, false },
		{ "old_colors", &autoload_old_colors, 5, 3, false },
		{ "auto_more", &auto_more, 5, 4, false },
		{ "point_based", &point_based, 6, 17, false },
		{ "always_small_levels", &always_small_level, 6, 16, false },
		{ "testing_stack", &testing_stack, 7, 0, true },
	};
	for (auto &c : cases) {
		option_row *r = option_find(c.key);
		ASSERT_NE(r, nullptr) << c.key;
		EXPECT_EQ(r->var, c.var) << c.key;
		EXPECT_EQ(r->page, c.page) << c.key;
		EXPECT_EQ(r->bit, c.bit) << c.key;
		EXPECT_EQ(r->norm != 0, c.norm) << c.key;
		EXPECT_EQ(*c.var, c.norm) << c.key;
	}
	// Cheat switches are not reachable by key name.
	EXPECT_EQ(option_find("cheat_peek"), nullptr);
	// A key can differ from its variable's name: old_way_of_kaz is found only under
	// old_way_of_jod.
	EXPECT_EQ(option_find("old_way_of_kaz"), nullptr);
}

TEST_F(OptionsTest, HelpRowFollowsTheBoundFlag)
{
	option_row *r = option_find("ingame_help");
	ASSERT_NE(r, nullptr);
	bool *before = r->var;
	bool mine = false;
	option_bind_help(&mine);
	EXPECT_TRUE(mine); // took the current (default) value
	EXPECT_EQ(r->var, &mine);
	// mine is a local, so the row must point back to the old flag before the test returns, or
	// later use of the row would reach a dead variable.
	r->var = before;
}

TEST_F(OptionsTest, WindowFlagNames)
{
	// The slots left out, 10, 12, 13 and 16 to 31, must be null.
	const int named[] = { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 14, 15 };
	std::set<int> want(std::begin(named), std::end(named));
	for (int i = 0; i < 32; i++)
		EXPECT_EQ(window_flag_desc[i] != nullptr, want.count(i) == 1) << i;
	EXPECT_STREQ(window_flag_desc[6], "メッセージ");
}
