// The object, monster and spell packages on a small level over the shipped
// tables: scripts read and write the game's records and call its routines,
// and every hostile call ends in a script error with the game unchanged.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include "data/init2.h"
#include "data/limits.h"
#include "magic/tables.h"
#include "map/cave.h"
#include "monster/monster2.h"
#include "object/object1.h"
#include "object/object2.h"
#include "player/player.h"
#include "script/script.h"
#include "script/script_ref.h"
#include "data/paths.h"
#include "effects/spells2.h"
#include "script/packages.h"
#include "support/world_fixture.h"

namespace {

// Each snippet goes through run(), which clears the Lua globals result and reports, executes the
// code and hands back result. errors() then reads what that same run left in reports, so call it
// before the next run(). Both work on the interpreter state L that SetUp starts.
class ScriptPackages : public LevelTest {
  protected:
	void SetUp() override
	{
		LevelTest::SetUp();
		init_lua();
		// _ALERT is replaced so that a script error ends up as a string in the Lua table reports,
		// where errors() can find it. It has to follow init_lua, which provides the state the
		// function is stored in.
		exec_lua("reports = {} _ALERT = function(s) reports[#reports + 1] = s end");
	}

	// Runs a snippet and gives the global `result` as text ("nil" when unset).
	std::string run(const std::string &code)
	{
		// Cleared in a call of its own, before the snippet is even parsed. A snippet that fails
		// halfway or does not compile therefore gives "nil" and its own report, not leftovers from
		// the run before.
		exec_lua("result = nil reports = {}");
		exec_lua(code.c_str());
		int top = lua_gettop(L);
		lua_getglobal(L, "result");
		// luaL_tolstring also renders numbers and booleans, and pushes the text as an extra stack
		// value. The std::string takes its copy before lua_settop drops that value, because the
		// pointer is good only while Lua holds the string.
		std::string s = lua_isnil(L, -1) ? "nil" : luaL_tolstring(L, -1, nullptr);
		lua_settop(L, top);
		return s;
	}

	// The first line of each report of the last run.
	std::vector<std::string> errors()
	{
		std::vector<std::string> out;
		int top = lua_gettop(L);
		lua_getglobal(L, "reports");
		// Lua sequences start at 1, hence i from 1 up to and including the length. The pop at the
		// end of each pass puts the reports table back at index -1, which the loop condition and
		// lua_geti rely on.
		for (lua_Integer i = 1; i <= luaL_len(L, -1); i++) {
			lua_geti(L, -1, i);
			// lua_tostring gives a null pointer for a value that is neither string nor number, and
			// a std::string must not be built from one.
			std::string r = lua_tostring(L, -1) ? lua_tostring(L, -1) : "";
			// The cut is at the traceback marker and not at the first line break, so an argument
			// error keeps both of its lines. Without a marker only trailing line breaks go. For a
			// text of nothing but line breaks find_last_not_of gives npos, and npos + 1 wraps to
			// 0, leaving an empty string.
			size_t end = r.find("\nstack traceback:");
			if (end == std::string::npos) end = r.find_last_not_of('\n') + 1;
			out.push_back(r.substr(0, end));
			lua_pop(L, 1);
		}
		lua_settop(L, top);
		return out;
	}

	// Puts an object of kind k_idx on the floor at row 10, column 31 and returns its index in
	// o_list. Callers require the index to be above 0 before using it.
	int object_at(int k_idx) { return place_test_object(10, 31, k_idx); }
};

TEST_F(ScriptPackages, ObjectFieldsTablesAndRoutines)
{
	int k = lookup_kind(TV_POTION, 1);
	ASSERT_GT(k, 0);
	int o = object_at(k);
	ASSERT_GT(o, 0);
	// Subscripts in scripts count from 1 and the C arrays from 0, so record o is o_list[o + 1] in
	// Lua. With o = 1 the script says o_list[2], while o_list[1] is the C record 0, which is
	// expected to hold no kind.
	std::string so = "o_list[" + std::to_string(o + 1) + "]";

	// Reading: numbers of each width, a table record, a text buffer.
	EXPECT_EQ(run("result = " + so + ".k_idx .. ',' .. " + so + ".tval .. ',' .. " + so + ".iy"),
	    std::to_string(k) + "," + std::to_string(TV_POTION) + ",10");
	EXPECT_EQ(run("result = k_info[" + std::to_string(k + 1) + "].level"), std::to_string(k_info[k].level));
	// Arrays inside a record shift by one as well: locale[1] in the script is locale[0] in C.
	EXPECT_EQ(run("result = k_info[" + std::to_string(k + 1) + "].locale[1]"), std::to_string(k_info[k].locale[0]));
	EXPECT_EQ(run("result = k_name"), std::string(k_name));
	EXPECT_EQ(run("result = o_list[1].k_idx"), "0");

	// Writing keeps the low bits a field holds.
	run(so + ".number = 300 " + so + ".pval2 = -2 " + so + ".weight = 70000 " + so + ".note = 65537");
	// The 8-bit number keeps 300 - 256 = 44 and the 16-bit note keeps 65537 - 65536 = 1. weight is
	// wider than 16 bits, so 70000 survives whole.
	EXPECT_EQ(o_list[o].number, 44);
	EXPECT_EQ(o_list[o].pval2, -2);
	EXPECT_EQ(o_list[o].weight, 70000);
	EXPECT_EQ(o_list[o].note, 1);
	run("k_info[" + std::to_string(k + 1) + "].aware = 1 k_info[" + std::to_string(k + 1) + "].chance[4] = 7");
	EXPECT_TRUE(k_info[k].aware);
	EXPECT_EQ(k_info[k].chance[3], 7);
	// The artifact and ego tables, with their arrays of flag groups.
	EXPECT_EQ(run("result = a_info[2].level .. ',' .. e_info[2].rar[1] .. ',' .. e_info[2].flags2[5]"),
	    std::to_string(a_info[1].level) + "," + std::to_string(e_info[1].rar[0]) + "," +
	        std::to_string((s32b)e_info[1].flags2[4]));
	run("a_info[2].cur_num = 3 e_info[2].fego[5] = -1 e_info[2].max_to_h = -40000");
	EXPECT_EQ(a_info[1].cur_num, 3);
	// -1 stored in an unsigned 32-bit flag group sets every bit.
	EXPECT_EQ(e_info[1].fego[4], 0xFFFFFFFFu);
	// The cast repeats the narrowing the script's write went through: -40000 + 65536 = 25536.
	EXPECT_EQ(e_info[1].max_to_h, (s16b)-40000);

	// The pack counts from 1; the forge copies whole records.
	inventory[INVEN_WIELD] = o_list[o];
	// The + 1 turns the C slot number INVEN_WIELD into a script subscript. In the same way the
	// script's inventory[52] is checked against the C slot INVEN_TOOL.
	EXPECT_EQ(run("obj_forge = inventory[INVEN_WIELD + 1] result = obj_forge.k_idx .. ',' .. inventory[52].k_idx"),
	    std::to_string(k) + "," + std::to_string(inventory[INVEN_TOOL].k_idx));
	EXPECT_EQ(lua_obj_forge.k_idx, k);
	// Writing to the forge after the assignment shows that it holds a copy: the wielded object
	// must not take on the 99.
	run("obj_forge.pval = 99");
	EXPECT_NE(inventory[INVEN_WIELD].pval, 99);
	run("theme_forge.magic = 40");
	EXPECT_EQ(lua_obj_theme.magic, 40);

	// Routines.
	EXPECT_EQ(run("result = lookup_kind(TV_POTION, 1)"), std::to_string(k));
	u32b f[6];
	// The C routine writes six flag groups through pointers. The script version takes six
	// placeholder zeros in their place and returns the groups as six results. band(x, -1) yields a
	// signed 32-bit number, so the expected values are cast to s32b; a group with its top bit set
	// reads as negative.
	object_flags(&o_list[o], &f[0], &f[1], &f[2], &f[3], &f[4], &f[5]);
	EXPECT_EQ(run("local a, b, c, d, e, g = object_flags(" + so +
	                  ", 0, 0, 0, 0, 0, 0) result = band(a, -1) .. ',' .. band(c, -1) .. ',' .. band(g, -1)"),
	    std::to_string((s32b)f[0]) + "," + std::to_string((s32b)f[2]) + "," + std::to_string((s32b)f[5]));
	char name[160];
	// In C the text goes into a caller's buffer. The script call leaves that argument out and
	// receives the text as its result, so both must be given the same two trailing arguments, 1
	// and 0.
	object_desc(name, &o_list[o], 1, 0);
	EXPECT_EQ(run("result = object_desc(" + so + ", 1, 0)"), std::string(name));
	// A negative argument to get_object names a floor object by its C index, without the shift by
	// one. The comparison is true only if both expressions stand for the same record.
	EXPECT_EQ(run("result = get_object(-" + std::to_string(o) + ") == " + so), "true");
	// A record from new_object belongs to the script until end_object is called on it. drop_near
	// returns the index of the object now on the floor, which the next check compares with the one
	// the grid at row 12, column 33 names.
	std::string dropped = run("local n = new_object() object_prep(n, " + std::to_string(k) +
	                          ") result = n.tval .. ',' .. drop_near(n, 0, 12, 33) end_object(n)");
	EXPECT_EQ(dropped, std::to_string(TV_POTION) + "," + std::to_string(cave[12][33].o_idx));
	// run() empties reports every time, so this covers the last snippet only; the earlier ones are
	// judged by their results. errors()[0] is evaluated only when the expectation fails, so an
	// empty list is never indexed.
	EXPECT_TRUE(errors().empty()) << errors()[0];
}

TEST_F(ScriptPackages, MonsterFieldsAndRoutines)
{
	int r = find_race(0, 0, 0, RF1_UNIQUE);
	ASSERT_GT(r, 0);
	std::string placed = run("result = place_monster_one(12, 34, " + std::to_string(r) + ", 0, 0, MSTATUS_COMPANION)");
	EXPECT_EQ(placed, std::to_string(cave[12][34].m_idx));
	int m = cave[12][34].m_idx;
	ASSERT_GT(m, 0);
	std::string sm = "m_list[" + std::to_string(m + 1) + "]";
	EXPECT_EQ(run("result = " + sm + ".r_idx .. ',' .. " + sm + ".fy .. ',' .. " + sm + ".status"),
	    std::to_string(r) + ",12,4");
	// blow[2] is blow[1] in C, and its 8-bit d_dice keeps 257 - 256 = 1. hp is signed and keeps
	// -5.
	run(sm + ".hp = -5 " + sm + ".blow[2].d_dice = 257");
	EXPECT_EQ(m_list[m].hp, -5);
	EXPECT_EQ(m_list[m].blow[1].d_dice, 1);
	EXPECT_EQ(run("result = m_list[1].r_idx"), "0");

	// The race record, its blow records and its drop theme.
	EXPECT_EQ(run("local rr = race_info_idx(" + std::to_string(r) +
	                  ", 0) result = rr.level .. ',' .. rr.blow[1].method .. ',' .. rr.drops.treasure"),
	    std::to_string(r_info[r].level) + "," + std::to_string(r_info[r].blow[0].method) + "," +
	        std::to_string(r_info[r].drops.treasure));

	// A companion stays one; the description comes back as a result and the
	// script's buffer stays as it was.
	EXPECT_EQ(run("result = change_side(" + sm + ") .. ',' .. is_friend(" + sm + ")"), "0,1");
	char desc[MONSTER_DESC_MAX];
	// The C call fills desc with the text that the script call, given the same monster and mode 0,
	// must return as its result.
	monster_desc(desc, &m_list[m], 0);
	EXPECT_EQ(run("local buf = 'ab' local d = monster_desc(buf, " + sm + ", 0) result = buf .. '|' .. d"),
	    "ab|" + std::string(desc));
	// find_position accepts the call with or without the two trailing zeros, and must return both
	// coordinates as results in either form.
	EXPECT_EQ(run("local y, x = find_position(10, 30) local y2, x2 = find_position(10, 30, 0, 0) "
	              "result = (y ~= nil and x ~= nil and y2 ~= nil and x2 ~= nil) and 'two' or 'no'"),
	    "two");
	// Flag constants reach scripts as signed 32-bit numbers, so RF8_WILD_TOO, the topmost bit,
	// reads as -2147483648.
	EXPECT_EQ(run("result = RF6_RAISE_DEAD .. ',' .. RF8_DURNVEL .. ',' .. RF8_WILD_TOO .. ',' .. MSTATUS_ENEMY"),
	    "4096,65536,-2147483648,-2");
	// Routines take the C index as it is, here m and not m + 1; only subscripts written in a
	// script are shifted. A deleted slot is recognised by r_idx being 0.
	run("delete_monster_idx(" + std::to_string(m) + ")");
	EXPECT_EQ(m_list[m].r_idx, 0);
	EXPECT_TRUE(errors().empty()) << errors()[0];
}

TEST_F(ScriptPackages, SpellRoutinesAndPowers)
{
	EXPECT_EQ(run("result = power_max"), std::to_string(power_max));
	run("hack_no_detect_message = 1");
	EXPECT_TRUE(hack_no_detect_message);
	run("hack_no_detect_message = 0");

	run("teleport_player_to(12, 40)");
	EXPECT_EQ(py, 12);
	EXPECT_EQ(px, 40);
	// Halved so that the heal of 5 below has lost hit points to give back.
	p_ptr->chp = p_ptr->mhp / 2;
	EXPECT_EQ(run("result = hp_player(5)"), "1");

	// Power lists: rows from 0 below the length, texts kept by the game.
	EXPECT_EQ(run("local l = new_magic_power(2) local p = get_magic_power(l, 1) p.fail = 300 p.name = 'Glow' "
	              "result = get_magic_power(l, 1).fail .. p.name"),
	    "300Glow");
	EXPECT_EQ(run("result = GF_ATTACK .. ',' .. GF_DARK_WEAK .. ',' .. PROJECT_ABSORB_MANA"), "109,18,32768");
	EXPECT_EQ(run("result = project(0, 1, 10, 31, 0, GF_LITE_WEAK, PROJECT_GRID)"), "1");
	EXPECT_TRUE(errors().empty()) << errors()[0];

	// Six arguments to project: one error, under the shared name.
	run("project(0, 1, 10, 31, 0, GF_LITE_WEAK)");
	// Comparing the whole vector also demands that there is exactly one report.
	EXPECT_EQ(errors(), std::vector<std::string>{ "error: error in function 'project'.\n     argument #7 is 'nil'; "
	                                              "'number' expected." });
}

// The state the hostile calls must leave as it was.
static u32b game_fingerprint()
{
	// An FNV-1a hash over raw bytes. The unsigned 32-bit product is meant to wrap, and a second
	// call with unchanged memory gives the same value.
	u32b h = 2166136261u;
	auto mix = [&h](const void *p, size_t n) {
		for (size_t i = 0; i < n; i++) h = (h ^ ((const byte *)p)[i]) * 16777619u;
	};
	// The object and monster lists are hashed up to their capacity, not just their used part, so a
	// write into a free slot shows up too.
	mix(o_list, sizeof(object_type) * max_o_idx);
	mix(m_list, sizeof(monster_type) * max_m_idx);
	mix(inventory, sizeof(object_type) * INVEN_TOTAL);
	mix(k_info, sizeof(object_kind) * max_k_idx);
	mix(&power_max, sizeof(power_max));
	mix(&py, sizeof(py));
	mix(&px, sizeof(px));
	// Of the player only position, current hit points and current stats are hashed. A new hostile
	// case that could disturb other state needs that state added here, or the change goes
	// unnoticed.
	mix(&p_ptr->chp, sizeof(p_ptr->chp));
	mix(&p_ptr->stat_cur, sizeof(p_ptr->stat_cur));
	return h;
}

TEST_F(ScriptPackages, HostileCallsRaiseErrorsAndChangeNothing)
{
	int o = object_at(lookup_kind(TV_POTION, 1));
	ASSERT_GT(o, 0);
	std::string so = "o_list[" + std::to_string(o + 1) + "]";
	std::string big = "string.rep('x', 1000000)";
	const std::string range = "array indexing out of range.";
	// Builds the expected text for argument n, counted from 1 as the script passes it:
	// arg_range("project", 6) blames the sixth argument, the effect type.
	auto arg_range = [](cptr fn, int n) {
		return std::string("error in function '") + fn + "'.\n     argument #" + std::to_string(n) + " is out of range.";
	};
	auto nil_rec = [](cptr fn, int n, cptr type) {
		return std::string("error in function '") + fn + "'.\n     argument #" + std::to_string(n) + " is 'nil'; '" +
		       type + "' expected.";
	};
	// code is the snippet to run; error is the expected report without its leading "error: ",
	// which the loop below adds.
	struct hostile {
		std::string code, error;
	};
	// Scripts may build records of their own first; those are not game state.
	exec_lua("mine = new_object() list = new_magic_power(3)");
	// Many cases sit just past a limit: inventory runs from 1 to 52, so 0 and 53 fail, and list
	// has rows 0 to 2, so row 3 fails, as does a length of 4. Reads are written as "local x = ..."
	// because a bare expression is no Lua statement and would give a syntax error instead. In Lua
	// 2^31 - 1 is a float with an integral value, 2147483647.
	const hostile cases[] = {
		{ "local x = inventory[0]", range },
		{ "inventory[53].k_idx = 1", range },
		{ "local x = o_list[" + std::to_string(max_o_idx + 1) + "]", range },
		{ "m_list[0].hp = 1", range },
		{ "k_info[2].locale[5] = 1", range },
		{ "local x = k_info[1e300]", range },
		{ "power_max = 5", "'power_max' is read-only." },
		{ "k_name = " + big, "'k_name' is read-only." },
		{ "e_head = nil", "'e_head' is read-only." },
		{ "object_flags(nil, 0, 0, 0, 0, 0, 0)", nil_rec("object_flags", 1, "object_type") },
		{ "object_desc(nil, 0, 0)", nil_rec("object_desc", 1, "object_type") },
		{ "object_copy(nil, " + so + ")", nil_rec("object_copy", 1, "object_type") },
		{ "is_friend(nil)", nil_rec("is_friend", 1, "monster_type") },
		{ "get_magic_power(nil, 0)", nil_rec("get_magic_power", 1, "magic_power") },
		{ "local x = get_object(52)", arg_range("get_object", 1) },
		{ "local x = get_object(-" + std::to_string(max_o_idx) + ")", arg_range("get_object", 1) },
		{ "delete_object_idx(0)", arg_range("delete_object_idx", 1) },
		{ "floor_item_increase(99999, 1)", arg_range("floor_item_increase", 1) },
		{ "inven_item_increase(-1, 1)", arg_range("inven_item_increase", 1) },
		{ "object_prep(" + so + ", 99999)", arg_range("object_prep", 2) },
		{ "mine.k_idx = 30000 local x = object_desc(mine, 0, 0)", "'k_idx' out of range." },
		{ "mine.name2 = -3 apply_magic(mine, 5, 1, 0, 0)", "'name2' out of range." },
		{ so + ".iy = 200", "'iy' out of range." },
		{ "m_list[2].r_idx = 65535", "'r_idx' out of range." },
		{ "drop_near(" + so + ", 0, 500, 2)", arg_range("drop_near", 3) },
		{ "teleport_player_to(-1, 5)", arg_range("teleport_player_to", 1) },
		{ "teleport_monster_to(0, 10, 10)", arg_range("teleport_monster_to", 1) },
		{ "project(0, 2, 10, 30, 10, 13, 0)", arg_range("project", 6) },
		{ "project(99999, 2, 10, 30, 10, GF_FIRE, 0)", arg_range("project", 1) },
		{ "fire_bolt(GF_FIRE, 11, 10)", arg_range("fire_bolt", 2) },
		{ "do_inc_stat(6)", arg_range("do_inc_stat", 1) },
		{ "teleport_player(-2000000000)", arg_range("teleport_player", 1) },
		{ "local k = get_obj_num(2000000000)", arg_range("get_obj_num", 1) },
		{ "local r = get_mon_num(-1)", arg_range("get_mon_num", 1) },
		{ "wipe(10, 30, 100000)", arg_range("wipe", 3) },
		{ "project_meteor(2000000000, GF_FIRE, 10, 0)", arg_range("project_meteor", 1) },
		{ "place_monster_one(10, 30, 99999, 0, 0, 0)", arg_range("place_monster_one", 3) },
		{ "place_monster_aux(10, 30, 1, 0, 0, 9)", arg_range("place_monster_aux", 6) },
		{ "local r = race_info_idx(1, 99999)", arg_range("race_info_idx", 2) },
		{ "end_object(" + so + ")", "error in function 'end_object'.\n     argument #1 was not made by new_object." },
		{ "local n = new_object() end_object(n) end_object(n)",
		    "error in function 'end_object'.\n     argument #1 was not made by new_object." },
		{ "local p = get_magic_power(list, 3)", arg_range("get_magic_power", 2) },
		{ "select_magic_power(0, list, 4, 'f')", arg_range("select_magic_power", 3) },
		{ "local x = new_magic_power(0)", arg_range("new_magic_power", 1) },
		{ "take_hit(1, {})", "error in function 'take_hit'.\n     argument #2 is 'table'; 'string' expected." },
		{ "local x = lookup_kind(" + big + ", 1)",
		    "error in function 'lookup_kind'.\n     argument #1 is 'string'; 'number' expected." },
		{ "teleport_player(10, 1)", "error in function 'teleport_player'.\n     argument #2 is 'number'; 'no value' expected." },
		// Numbers past what the game computes with, which would overflow in
		// the routines' own sums.
		{ "fire_ball(GF_FIRE, 5, 2^31 - 1, 2)", arg_range("fire_ball", 3) },
		{ "fire_ball_beam(GF_FIRE, 5, 2^31 - 1, 2)", arg_range("fire_ball_beam", 3) },
		{ "fire_druid_ball(GF_FIRE, 5, 2^31 - 1, 2)", arg_range("fire_druid_ball", 3) },
		{ "fire_ball(GF_FIRE, 5, 10, 2^31 - 1)", arg_range("fire_ball", 4) },
		{ "fire_bolt(GF_FIRE, 5, -1)", arg_range("fire_bolt", 3) },
		{ "project(0, 2, 10, 30, 2^31 - 1, GF_FIRE, 0)", arg_range("project", 5) },
		{ "lite_area(2^31 - 1, 2)", arg_range("lite_area", 1) },
		{ "unlite_area(2^31 - 1, 2)", arg_range("unlite_area", 1) },
		{ "lite_area(10, -2^31)", arg_range("lite_area", 2) },
		{ "earthquake(10, 30, -2^31)", arg_range("earthquake", 3) },
		{ "earthquake(10, 30, 2^31 - 1)", arg_range("earthquake", 3) },
		{ "inven_item_increase(0, 2^31 - 1)", arg_range("inven_item_increase", 2) },
		{ "inven_item_increase(0, -2^31)", arg_range("inven_item_increase", 2) },
		{ "floor_item_increase(" + std::to_string(o) + ", 2^31 - 1)", arg_range("floor_item_increase", 2) },
		{ "hp_player(2^31 - 1)", arg_range("hp_player", 1) },
		{ "dispel_monsters(2^31 - 1)", arg_range("dispel_monsters", 1) },
		{ "take_hit(2^31 - 1, 'x')", arg_range("take_hit", 1) },
	};
	for (const hostile &c : cases) {
		// Taken afresh for each case, so a change is blamed on the snippet that made it and does
		// not fail those after it.
		u32b before = game_fingerprint();
		run(c.code);
		EXPECT_EQ(errors(), std::vector<std::string>{ "error: " + c.error }) << c.code;
		EXPECT_EQ(game_fingerprint(), before) << c.code;
	}

	// A huge text is copied, never written into, and the game keeps its own.
	EXPECT_EQ(run("local s = " + big + " local d = monster_race_desc(s, 1, 0) result = #s .. ',' .. tostring(#d < 80)"),
	    "1000000,true");
	EXPECT_TRUE(errors().empty());
}

// The shipped reference is what the bindings give, and it names every
// routine the host registers.
TEST(ScriptReference, ShippedFileMatchesTheBindings)
{
	// Opened in binary so that line ends and double-byte text are compared byte for byte. The path
	// is relative, so the test depends on its working directory.
	std::ifstream in("lib/help/jp/scripts.txt", std::ios::binary);
	ASSERT_TRUE(in.good());
	std::stringstream all;
	all << in.rdbuf();
	std::string shipped = all.str();
	// Only the part from the mark onward is compared; text ahead of it can change freely.
	size_t mark = shipped.find(SCRIPT_REF_MARK);
	ASSERT_NE(mark, std::string::npos);
	std::string made = script_reference();
	EXPECT_TRUE(shipped.substr(mark) == made) << "lib/help/scripts.txt is out of date: run build/debug/scriptref";
	// Every binding checked its arguments before anything else, so each was
	// described without reaching the game.
	EXPECT_EQ(made.find("(?)"), std::string::npos);

	// This test has no fixture, so it sets the paths and starts the interpreter itself before
	// walking the global table.
	init_file_paths("lib/");
	init_lua();
	std::vector<std::string> missing;
	lua_pushglobaltable(L);
	// A nil key makes lua_next start from the first entry. Each step replaces the key on top with
	// the next key and its value.
	lua_pushnil(L);
	while (lua_next(L, -2)) {
		// The key's type is tested before lua_tostring is used on it, since that call would turn a
		// numeric key into a string in place and confuse lua_next. lua_tocfunction is null for
		// anything but a C function, so functions written in Lua are skipped.
		if (lua_type(L, -2) == LUA_TSTRING && lua_tocfunction(L, -1)) {
			std::string name = lua_tostring(L, -2);
			// The interpreter's own routines are not the game's.
			bool ours = true;
			static const char *const lib[] = { "assert", "collectgarbage", "dofile", "error", "getmetatable",
				"ipairs", "load", "loadfile", "next", "pairs", "pcall", "print", "rawequal", "rawget", "rawlen",
				"rawset", "require", "select", "setmetatable", "tonumber", "tostring", "type", "xpcall",
				"_ALERT", "warn" };
			for (cptr l : lib)
				if (name == l) ours = false;
			// The two spaces and the opening bracket pin down the whole name: an entry for
			// project_meteor does not count as one for project.
			if (ours && made.find("  " + name + "(") == std::string::npos) missing.push_back(name);
		}
		// Drops the value and leaves the key, which lua_next needs to go on.
		lua_pop(L, 1);
	}
	lua_pop(L, 1);
	EXPECT_TRUE(missing.empty()) << missing.size() << " routines missing from the reference, first " << missing[0];
}

} // namespace
