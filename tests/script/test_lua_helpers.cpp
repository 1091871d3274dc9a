/*
 * Tests the C++ helpers behind script powers, item and monster filters, and key input. The tests
 * define small Lua functions, hand their names to a helper, and go through the game's own routine
 * or hook to see the script's answer come back. The item filter and the player's record are global
 * state, and keys are queued before the call that would wait for them.
 */
#include <cstring>
#include <string>

#include "core/defines.h"
#include "core/types.h"
#include "magic/cmd7.h"
#include "map/cave.h"
#include "monster/monster2.h"
#include "object/object1.h"
#include "platform/headless/main-hdl.h"
#include "player/player.h"
#include "player/tables.h"
#include "script/lua_bind.h"
#include "script_world.h"

namespace {

using ScriptHelpers = ScriptWorld;

// The failure chance of a script power follows the class power pattern.
TEST_F(ScriptHelpers, PowerFailureChance)
{
	// A casting stat whose adjustment to the chance is nothing.
	int ind = 0;
	while (ind < STAT_IND_MAX - 1 && adj_mag_stat[ind] != 1) ind++;
	// The search stops at the last index without looking at it, so this check also catches a table
	// that holds no 1.
	ASSERT_EQ(adj_mag_stat[ind], 1);
	cp_ptr->spell_stat = A_INT;
	p_ptr->stat_ind[A_INT] = (s16b)ind;
	int floor_fail = adj_mag_fail[ind];
	p_ptr->lev = 10;
	p_ptr->csp = 50;
	struct Case {
		s32b fail, min_lev, mana;
		s16b stun;
		int want;
	};
	// A stun of 5 adds 15 and one of 51 adds 25. Needing 54 mana with 50 at hand raises 40 to 60.
	// A chance of 300 is held at 95.
	const Case cases[] = {
		{ 0, 10, 0, 0, floor_fail },
		{ 0, 10, 0, 51, floor_fail + 25 },
		{ 0, 10, 0, 5, floor_fail + 15 },
		{ 60, 10, 0, 0, 60 },
		{ 40, 10, 54, 0, 60 },
		{ 300, 10, 0, 51, 95 },
	};
	for (const Case &c : cases) {
		magic_power row{};
		row.fail = c.fail;
		row.min_lev = c.min_lev;
		row.mana_cost = c.mana;
		p_ptr->stun = c.stun;
		EXPECT_EQ(magic_power_chance(&row), MIN(MAX(c.want, floor_fail), 95)) << c.fail << " " << c.stun;
	}
	p_ptr->stun = 0;

	// A failure prints its message and calls the script with the chance.
	run("function oops(chance) oops_chance = chance end");
	magic_power hard{};
	hard.fail = 300;
	bool failed = false;
	// Even at 95 a roll can succeed, so it is repeated until one fails.
	for (int i = 0; i < 200 && !failed; i++) failed = !lua_spell_success(&hard, "oops");
	ASSERT_TRUE(failed);
	EXPECT_EQ(run("result = oops_chance"), "95");
	EXPECT_EQ(messages().back(), "精神の集中に失敗した！");
	run("oops_chance = nil");
	for (int i = 0; i < 200; i++) (void)lua_spell_success(&hard, nullptr);
	EXPECT_EQ(run("result = oops_chance"), "nil");
	// A name that is no function is reported and the game goes on.
	for (int i = 0; i < 20; i++) (void)lua_spell_success(&hard, "no_such_function");
	EXPECT_FALSE(script_reports().empty());
}

TEST_F(ScriptHelpers, PowerListsKnowTheirLength)
{
	EXPECT_EQ(new_magic_power(0), nullptr);
	EXPECT_EQ(new_magic_power(LUA_POWER_LIST_MAX + 1), nullptr);
	magic_power *list = new_magic_power(3);
	ASSERT_NE(list, nullptr);
	EXPECT_EQ(magic_power_list_len(list), 3);
	EXPECT_EQ(grab_magic_power(list, 2), &list[2]);
	EXPECT_EQ(grab_magic_power(list, 3), nullptr);
	EXPECT_EQ(grab_magic_power(list, -1), nullptr);
	// Not made by new_magic_power, so it has no recorded length, and both the lookup and the menu
	// refuse it.
	magic_power stray[2]{};
	EXPECT_EQ(grab_magic_power(stray, 0), nullptr);
	int sn = 5;
	EXPECT_FALSE(get_magic_power_lua(&sn, stray, 2, "info"));

	// The info text is the script's, cut to the menu's buffer.
	run("function info(i) if i == 1 then return string.rep('i', 200) end return i end");
	char buf[MAGIC_POWER_INFO_LEN];
	int dummy;
	(void)get_magic_power_lua(&dummy, list, 0, "info");
	hdl_feed("\033");
	(void)get_magic_power_lua(&dummy, list, 3, "info");
	// No name is passed here: the function given to the last menu call is the one used. Its text
	// of 200 letters is cut to 79 and the terminator.
	magic_power_info_lua(buf, 1);
	EXPECT_EQ(std::string(buf), std::string(79, 'i'));
	// For 2 the script returns a number, not a text, and the info stays empty.
	magic_power_info_lua(buf, 2);
	EXPECT_STREQ(buf, "");
}

TEST_F(ScriptHelpers, ItemAndSummonFilters)
{
	run("heavy = TRUE function only_heavy(o) if o ~= nil then return heavy end return FALSE end");
	lua_set_item_tester(0, "only_heavy");
	EXPECT_EQ(item_tester_hook, lua_item_tester);
	object_type *o = new_object();
	EXPECT_TRUE(item_tester_hook(o));
	run("heavy = FALSE");
	EXPECT_FALSE(item_tester_hook(o));
	EXPECT_STRNE(lua_object_desc(o, 0, 0), nullptr);
	end_object(o);
	item_tester_hook = nullptr;
	lua_set_item_tester(TV_POTION, nullptr);
	EXPECT_EQ(item_tester_tval, TV_POTION);
	EXPECT_EQ(item_tester_hook, nullptr);
	item_tester_tval = 0;

	// Only the race the filter names is summoned.
	int r = find_race(0, 0, 0, RF1_UNIQUE);
	ASSERT_GT(r, 0);
	run("wanted = " + std::to_string(r) + " function only_wanted(ri) if ri == wanted then return TRUE end return FALSE end");
	bool came = false;
	// One summons may fail, so up to 20 are tried.
	for (int i = 0; i < 20 && !came; i++) came = lua_summon_monster(py, px, 50, FALSE, "only_wanted");
	ASSERT_TRUE(came);
	for (int i = 1; i < m_max; i++) {
		if (!m_list[i].r_idx) continue;
		EXPECT_EQ(m_list[i].r_idx, r);
	}
	EXPECT_FALSE(lua_summon_monster(py, px, 50, FALSE, "no_such_filter"));
	EXPECT_FALSE(lua_summon_monster(-5, 9000, 50, FALSE, "only_wanted"));
}

TEST_F(ScriptHelpers, KeysComeBackAsSignedBytes)
{
	int com = 7;
	// 0xC8 is 200, which a signed byte holds as 200 - 256 = -56.
	hdl_feed_key(0xC8);
	EXPECT_TRUE(get_com_lua("?", &com));
	EXPECT_EQ(com, -56);
	hdl_feed("\033");
	com = 7;
	EXPECT_FALSE(get_com_lua("?", &com));
	EXPECT_EQ(com, 7);
}

} // namespace
