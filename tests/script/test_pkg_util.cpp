/*
 * Checks the utility functions and variables that scripts share with the game: numbers, names,
 * prompts, screen output, maps and rooms. A C++ function that fills a text buffer is called from a
 * script with a string of the wanted length, and the filled text comes back as an extra result.
 * Keys for a prompt are queued on the headless terminal before the script runs.
 */
#include <cstring>
#include <string>

#include "core/option.h"
#include "core/util.h"
#include "script/lua_bind.h"
#include "core/z-rand.h"
#include "core/z-term.h"
#include "data/init2.h"
#include "game/dungeon.h"
#include "map/cave.h"
#include "platform/headless/main-hdl.h"
#include "player/player.h"
#include "script_world.h"

namespace {

using ScriptUtil = ScriptWorld;

TEST_F(ScriptUtil, VariablesAndNumbers)
{
	turn = 4321;
	run("old_turn = turn + 1");
	EXPECT_EQ(old_turn, 4322);
	run("inkey_scan = 1 Rand_value = -2");
	EXPECT_TRUE(inkey_scan);
	EXPECT_EQ(Rand_value, 0xFFFFFFFEu);
	// Global input state, put back so that later prompts are not affected.
	inkey_scan = FALSE;

	struct Case {
		cptr code;
		cptr want;
	};
	// The random functions are called where only one result is possible: rand_range(5, 5) is 5,
	// magik(0) is 0 and magik(100) is 1. iskanji looks at the low byte alone, so 385 counts as
	// 129.
	const Case cases[] = {
		{ "bst(480, 0)", "6" },
		{ "bst(8, 0)", "0" },
		{ "bst(11520, 115200 * 365 - 28800)", "0" },
		{ "bst(7, 0)", "0" },
		{ "iskanji(128) .. iskanji(160) .. iskanji(129) .. iskanji(252) .. iskanji(385)", "00111" },
		{ "str_iskanji('\x93\xfa', 1) .. str_iskanji('\x93\xfa', 2) .. str_iskanji('a', 5) .. str_iskanji('a', 0)", "1000" },
		{ "rand_range(5, 5) .. rand_int(0) .. magik(0) .. magik(100)", "5001" },
		{ "damroll(3, 1) .. ' ' .. maxroll(4, 6)", "3 24" },
		{ "TERM_XTRA_DELAY .. TERM_XTRA_EVENT", "131" },
		{ "TERM_L_UMBER .. HOOK_LEVEL_END_GEN", "1543" },
	};
	for (const Case &c : cases) EXPECT_EQ(run(std::string("result = ") + c.code), c.want) << c.code;

	p_ptr->luck_cur = -31;
	EXPECT_EQ(run("result = luck(10, 70)"), "10");
	// Luck 0 lands in the middle of the range, (10 + 70) / 2 = 40; the values on either side give
	// its two ends.
	p_ptr->luck_cur = 0;
	EXPECT_EQ(run("result = luck(10, 70)"), "40");
	p_ptr->luck_cur = 45;
	EXPECT_EQ(run("result = luck(10, 70)"), "70");
}

TEST_F(ScriptUtil, NamesAndTexts)
{
	english_others = TRUE;
	EXPECT_EQ(run("result = get_player_race_name(0, 0)"), std::string(rp_name + race_info[0].title));
	english_others = FALSE;
	EXPECT_EQ(run("result = get_player_race_name(0, 0)"), std::string(rp_name + race_info[0].jname));
	EXPECT_EQ(run("result = test_monster_name('no such monster at all')"), "0");
	EXPECT_EQ(run("result = test_item_name(nil)"), "0");

	// Answers come back as results; the script's own string is untouched.
	EXPECT_EQ(run("buf = string.rep(' ', 40) r, path = path_build(buf, 40, 'dir', 'file') result = r .. '|' .. path .. '|' .. #buf"),
	    "0|dir/file|40");
	// Three spaces hold three letters, whatever size is claimed, so the path is cut to 'dir'.
	EXPECT_EQ(run("r, path = path_build('   ', 1000, 'directory', 'file') result = path"), "dir");
	hdl_feed("abc\r");
	EXPECT_EQ(run("ok, text = get_string('Name: ', '          ', 10) result = ok .. text"), "1abc");
	// The text and its terminator stay within the script's string.
	hdl_feed("abcdef\r");
	EXPECT_EQ(run("ok, text = askfor_aux('    ', 100) result = ok .. text"), "1abcd");
	EXPECT_EQ(run("ok, text = askfor_aux('', 100) result = ok .. text"), "0");
	hdl_feed("q");
	EXPECT_EQ(run("ok, key = get_com('Key?') result = ok .. ' ' .. key"), "1 113");
	hdl_feed("\033");
	EXPECT_EQ(run("ok, key = get_com('Key?', 7) result = ok .. ' ' .. key"), "0 7");

	byte a;
	char c, after;
	Term_what(16, 6, &a, &after);
	// The first call takes row then column, the second column then row. 'lichen' fills columns 10
	// to 15, so column 16 must keep its old character in spite of the length 99.
	run("c_put_str(TERM_RED, 'moss', 5, 3) Term_putstr(10, 6, 99, TERM_WHITE, 'lichen')");
	Term_what(3, 5, &a, &c);
	EXPECT_EQ(c, 'm');
	Term_what(15, 6, &a, &c);
	EXPECT_EQ(c, 'n');
	Term_what(16, 6, &a, &c);
	EXPECT_EQ(c, after);
}

TEST_F(ScriptUtil, MapsAndRoomsOnTheLevel)
{
	EXPECT_EQ(run("h, w = get_map_size('qrand1.map') result = h .. ' ' .. w"), "9 15");
	// The result is the point just past the map: 3 + 9 = 12 and 4 + 15 = 19.
	EXPECT_EQ(run("y, x = load_map('qrand1.map', 3, 4) result = y .. ' ' .. x"), "12 19");
	EXPECT_EQ(cave[3][4].feat, 57);
	EXPECT_EQ(cave[4][5].feat, 1);
	// Rooms are reserved only while a level is made.
	EXPECT_EQ(run("ok, y1, x1 = alloc_room(1, 1, 3, 5, 7, 8) result = ok .. y1 .. x1"), "078");

	// Near the edge a floor grid inside the outermost rows and columns.
	for (int i = 0; i < 50; i++) {
		int y = -1, x = -1;
		find_position(1, 1, &y, &x);
		EXPECT_TRUE(y >= 1 && y < cur_hgt - 1 && x >= 1 && x < cur_wid - 1) << y << "," << x;
	}
	// A point off the level gives nothing back.
	int y = -7, x = -7;
	find_position(-50, 4000, &y, &x);
	EXPECT_EQ(y, -7);
}

} // namespace
