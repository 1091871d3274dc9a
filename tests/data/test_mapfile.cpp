#include "data/mapfile.h"

#include "core/message.h"
#include "data/init2.h"
#include "data/limits.h"
#include "data/prefs.h"
#include "data/towns.h"
#include "game/dungeon.h"
#include "map/wild.h"
#include "map/cave.h"
#include "player/player.h"
#include "town/quest.h"

#include "data_fixture.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

// A scratch edit directory, small limits and a clean grid; the quest table,
// the overland map and the character's fields the maps read are the test's.
class MapFile : public DataDir {
  protected:
	u16b old_f = 0, old_r = 0, old_k = 0, old_a = 0, old_t = 0, old_e = 0, old_d = 0;
	u16b old_wf = 0, old_wx = 0, old_wy = 0, old_rp = 0, old_c = 0;
	quest_type *old_quest = nullptr;
	s16b old_max_q = 0, old_level = 0, old_py = 0, old_px = 0;
	wilderness_cell **old_wild = nullptr;
	player_race *old_race = nullptr;
	player_class *old_class = nullptr;
	char *old_rp_name = nullptr, *old_c_name = nullptr;
	player_type old_player{};
	bool old_generated = FALSE;
	std::vector<quest_type> quests;
	std::vector<wilderness_cell> cells;
	std::vector<wilderness_cell *> rows;
	std::vector<player_race> races;
	std::vector<player_class> classes;
	std::string names;

	void SetUp() override
	{
		DataDir::SetUp();
		old_f = max_f_idx;
		old_r = max_r_idx;
		old_k = max_k_idx;
		old_a = max_a_idx;
		old_t = max_t_idx;
		old_e = max_e_idx;
		old_d = max_d_idx;
		old_wf = max_wf_idx;
		old_wx = max_wild_x;
		old_wy = max_wild_y;
		old_rp = max_rp_idx;
		old_c = max_c_idx;
		old_quest = quest;
		old_max_q = max_q_idx;
		old_level = dun_level;
		old_py = py;
		old_px = px;
		old_wild = wild_map;
		old_race = race_info;
		old_class = class_info;
		old_rp_name = rp_name;
		old_c_name = c_name;
		old_player = *p_ptr;
		// Messages are kept in the history only once a character exists.
		old_generated = character_generated;
		character_generated = TRUE;

		max_f_idx = 100;
		max_r_idx = 50;
		max_k_idx = 50;
		max_a_idx = 10;
		max_t_idx = 5;
		max_e_idx = 5;
		max_d_idx = 5;
		max_wf_idx = 4;
		quests.assign(4, quest_type{});
		quests[2].level = 20;
		quests[2].status = 1;
		quest = quests.data();
		max_q_idx = 4;
		dun_level = 0;
		// A blank character that keeps its power table (the start-up's).
		byte *powers = p_ptr->powers;
		*p_ptr = player_type{};
		p_ptr->powers = powers;

		max_wild_x = 4;
		max_wild_y = 3;
		cells.assign(12, wilderness_cell{});
		rows.clear();
		for (int y = 0; y < 3; y++) rows.push_back(&cells[y * 4]);
		wild_map = rows.data();
		for (int i = 0; i < 256; i++) old_wildc2i[i] = wildc2i[i];
		wildc2i[(byte)'.'] = 1;
		wildc2i[(byte)'^'] = 3;
		wildc2i[(byte)'~'] = 9; // past the terrain table

		// Race 0 "Hobbit", class 0 "Warrior", class 1 "Mage".
		names = std::string("\0Hobbit\0Warrior\0Mage\0", 21);
		races.assign(1, player_race{});
		races[0].title = 1;
		classes.assign(2, player_class{});
		classes[0].title = 8;
		classes[1].title = 16;
		race_info = races.data();
		class_info = classes.data();
		rp_name = c_name = names.data();
		max_rp_idx = 1;
		max_c_idx = 2;
		clear_grid();
	}

	void TearDown() override
	{
		clear_grid();
		for (int i = 0; i < 256; i++) wildc2i[i] = old_wildc2i[i];
		max_f_idx = old_f;
		max_r_idx = old_r;
		max_k_idx = old_k;
		max_a_idx = old_a;
		max_t_idx = old_t;
		max_e_idx = old_e;
		max_d_idx = old_d;
		max_wf_idx = old_wf;
		max_wild_x = old_wx;
		max_wild_y = old_wy;
		max_rp_idx = old_rp;
		max_c_idx = old_c;
		quest = old_quest;
		max_q_idx = old_max_q;
		dun_level = old_level;
		py = old_py;
		px = old_px;
		wild_map = old_wild;
		race_info = old_race;
		class_info = old_class;
		rp_name = old_rp_name;
		c_name = old_c_name;
		*p_ptr = old_player;
		character_generated = old_generated;
		init_flags = 0;
		process_dungeon_file_full = FALSE;
		DataDir::TearDown();
	}

	s32b old_wildc2i[256];

	static void clear_grid()
	{
		for (int y = 0; y < MAX_HGT; y++)
			for (int x = 0; x < MAX_WID; x++) cave[y][x] = cave_grid{};
	}

	// Reads a file written to the edit directory into a 20 x 40 area at (0, 0).
	errr run(const std::string &text, bool init = TRUE, int ymax = 20, int xmax = 40)
	{
		write_edit("test.map", text);
		int y = 0, x = 0;
		return process_dungeon_file("test.map", &y, &x, ymax, xmax, init);
	}

	// The value of one expression, and what follows it.
	static std::string expr(cptr text, char *term = nullptr, std::string *rest = nullptr)
	{
		static char buf[256];
		std::strcpy(buf, text);
		char *s = buf;
		char f = 0;
		std::string v = process_dungeon_file_expr(&s, &f);
		if (term) *term = f;
		if (rest) *rest = s;
		return v;
	}

	// Whether any message since the given count contains the text.
	static bool said(int since, const std::string &what)
	{
		for (int age = 0; age < message_num() - since; age++) {
			if (std::string(message_str(age)).find(what) != std::string::npos) return TRUE;
		}
		return FALSE;
	}
};

TEST_F(MapFile, Expressions)
{
	p_ptr->town_num = 3;
	p_ptr->inside_quest = 2;
	leaving_quest = 7;
	struct {
		cptr text;
		cptr want;
	} cases[] = {
		{ "1", "1" },
		{ "[LEQ 10 9]", "1" }, // text order, not numbers
		{ "[GEQ 10 9]", "0" },
		{ "[LEQ a b c]", "1" },
		{ "[GEQ c b a]", "1" },
		{ "[EQU a a a]", "1" },
		{ "[EQU a a b]", "0" },
		{ "[EQU x]", "1" },
		{ "[AND]", "1" },
		{ "[IOR]", "0" },
		{ "[IOR 0 0 5]", "1" },
		{ "[AND 1 0 1]", "0" },
		{ "[NOT 1]", "0" },
		{ "[NOT 0]", "1" },
		{ "[NOT 2]", "1" }, // only a "1" makes it false
		{ "[NOT [EQU a b]]", "1" },
		{ "[FOO 1 2]", "?o?o?" },
		{ "[EQU a", "?x?x?" },
		{ "$FOO", "?o?o?" },
		{ "$VARIANT", "VOSKDURNVEL" },
		{ "$WILDERNESS", "NORMAL" },
		{ "[EQU $TOWN 3]", "1" },
		{ "$QUEST_NUMBER", "2" },
		{ "$LEAVING_QUEST", "7" },
		{ "$QUEST2", "1" },
		{ "$QUEST", "0" }, // quest 0
		{ "$QUEST99", "?o?o?" }, // no such quest
		{ "[EQU $TOWN $QUEST_NUMBER]", "0" },
		{ "[EQU $QUEST2 $QUEST2]", "1" },
		{ "[AND [EQU $CLASS Warrior] [NOT [EQU $RACE Hobbit]]]", "0" },
		{ "[AND [EQU $CLASS Warrior] [EQU $RACE Hobbit]]", "1" },
	};
	for (auto &c : cases) EXPECT_EQ(expr(c.text), c.want) << c.text;

	p_ptr->pclass = 1;
	EXPECT_EQ(expr("[AND [EQU $CLASS Mage] [NOT [EQU $RACE Elf]]]"), "1");

	char f = 0;
	std::string rest;
	EXPECT_EQ(expr("  [EQU a a] tail", &f, &rest), "1");
	EXPECT_EQ(f, ' ');
	EXPECT_EQ(rest, "tail");

	vanilla_town = TRUE;
	EXPECT_EQ(expr("$WILDERNESS"), "NONE");
	vanilla_town = FALSE;
	leaving_quest = 0;

	// The clock runs six hours ahead: turn 0 is six in the morning.
	s32b old_turn = turn;
	struct {
		s32b t;
		cptr want;
	} times[] = {
		{ 0, "1" },
		{ 11 * 4800 + 4799, "1" },
		{ 12 * 4800, "0" },
		{ 23 * 4800, "0" },
		{ 24 * 4800, "1" },
	};
	for (auto &c : times) {
		turn = c.t;
		EXPECT_EQ(expr("$DAYTIME"), c.want) << c.t;
	}
	turn = old_turn;
}

TEST_F(MapFile, LettersRowsAndGates)
{
	ASSERT_EQ(run("# a test map\n"
	              "F:#:2:1\n"
	              "F:a:1:3:*5\n"
	              "F:g:1:0:0:0:0:0:0:-1\n"
	              "F:m:1:0:0:0:0:0:0:0:7\n"
	              "F:s:1/0/0/0/0/0/0/99\n"
	              "D:#a#g\n"
	              "D:gms\n"
	              "D:g\n"),
	    0);
	EXPECT_EQ(cave[0][0].feat, 2);
	EXPECT_EQ(cave[0][0].info, 1);
	EXPECT_EQ(cave[0][1].feat, 1);
	EXPECT_EQ(cave[0][1].info, 3);
	EXPECT_EQ(letter['a'].random, LETTER_RANDOM_MONSTER);
	EXPECT_EQ(letter['a'].monster, 5);
	EXPECT_EQ(cave[1][1].mimic, 7);
	EXPECT_EQ(cave[1][2].special, 99);
	// The first gate waits; each later one leads back to it and it to the last.
	EXPECT_EQ(cave[1][0].special, 0 * 256 + 3);
	EXPECT_EQ(cave[2][0].special, 0 * 256 + 3);
	EXPECT_EQ(cave[0][3].special, 2 * 256 + 0);
}

TEST_F(MapFile, ConditionsAndIncludes)
{
	write_edit("inc.map", "F:i:3\n");
	std::string text =
	    "F:t:4\n"
	    "?:[EQU $TOWN 1]\n"
	    "D:tt\n"
	    "%:inc.map\n"
	    "?:1\n"
	    "D:t\n";
	p_ptr->town_num = 2;
	ASSERT_EQ(run(text), 0);
	EXPECT_EQ(cave[0][0].feat, 4);
	EXPECT_EQ(cave[0][1].feat, 0);
	EXPECT_FALSE(letter['i'].defined); // the skipped include was not read

	clear_grid();
	p_ptr->town_num = 1;
	ASSERT_EQ(run(text), 0);
	EXPECT_EQ(cave[0][1].feat, 4);
	EXPECT_EQ(cave[1][0].feat, 4); // the include kept the row counter going
	EXPECT_TRUE(letter['i'].defined);

	// A condition on a missing variable does not skip.
	clear_grid();
	ASSERT_EQ(run("F:t:4\n?:$FOO\nD:t\n"), 0);
	EXPECT_EQ(cave[0][0].feat, 4);

	// An include of itself stops at the depth limit.
	int before = message_num();
	write_edit("self.map", "%:self.map\n");
	EXPECT_EQ(run("%:self.map\nF:z:5\nD:z\n"), 0);
	EXPECT_EQ(cave[0][0].feat, 5);
	EXPECT_TRUE(said(before, "self.map"));

	// An include's name stays inside the edit directory; a bare "%" names nothing.
	EXPECT_EQ(run("%:../data/x\n%\n"), 0);
	int y = 0, x = 0;
	EXPECT_EQ(process_dungeon_file("/etc/passwd", &y, &x, 20, 40, TRUE), -1);
	EXPECT_EQ(process_dungeon_file("none.map", &y, &x, 20, 40, TRUE), -1);
}

// A file that includes itself six times would be read 6^7 times within the
// depth limit: the number of files one top-level read opens is bounded too.
// Each read draws one row, so the rows drawn count the files read.
TEST_F(MapFile, IncludesAreBoundedInNumber)
{
	std::string self;
	for (int i = 0; i < 6; i++) self += "%:self.map\n";
	self += "D:z\n";
	write_edit("self.map", self);
	int before = message_num();
	write_edit("test.map", "F:z:5\n%:self.map\n");
	int y = 0, x = 0;
	ASSERT_EQ(process_dungeon_file("test.map", &y, &x, MAX_HGT, 40, TRUE), 0);
	EXPECT_EQ(y, INCLUDE_FILES_MAX);
	EXPECT_TRUE(said(before, "ファイル'self.map'の"));
	EXPECT_TRUE(said(before, "取り込むファイルが多すぎます"));

	// The bound is the top-level file's: the next read has its own.
	clear_grid();
	write_edit("test.map", "F:z:5\n%:once.map\n");
	write_edit("once.map", "D:z\n");
	y = 0;
	x = 0;
	ASSERT_EQ(process_dungeon_file("test.map", &y, &x, MAX_HGT, 40, TRUE), 0);
	EXPECT_EQ(y, 1);
}

TEST_F(MapFile, LettersPersistAcrossFilesOnlyAsStaleValues)
{
	ASSERT_EQ(run("F:q:6\n"), 0);
	int before = message_num();
	clear_grid();
	ASSERT_EQ(run("D:q\n"), 0);
	EXPECT_TRUE(said(before, "'q'は定義されていないが使用されている"));
	EXPECT_EQ(cave[0][0].feat, 6);
	// Without the reset an included-like read keeps the definitions quietly.
	before = message_num();
	ASSERT_EQ(run("F:q:6\n"), 0);
	ASSERT_EQ(run("D:q\n", FALSE), 0);
	EXPECT_FALSE(said(before, "定義されていない"));
}

// A damaged map with many uses of an undefined letter warns once for each
// letter in each file, not once for each use: every warning may wait for a
// key. The log counts an immediate repeat as "<Nx>", so those count too.
TEST_F(MapFile, AnUndefinedLetterIsWarnedOfOncePerFile)
{
	auto warnings = [](int since, char c) {
		std::string what = std::string("'") + c + "'は定義されていないが使用されている";
		int n = 0;
		for (int age = 0; age < message_num() - since; age++) {
			std::string m = message_str(age);
			if (m.find(what) == std::string::npos) continue;
			size_t at = m.rfind(" <");
			n += at == std::string::npos ? 1 : std::atoi(m.c_str() + at + 2);
		}
		return n;
	};
	std::string rows;
	for (int i = 0; i < 15; i++) rows += "D:" + std::string(30, 'q') + "\n";
	write_edit("inc.map", "D:qqqq\n");
	int before = message_num();
	ASSERT_EQ(run(rows + "D:zqzq\n%:inc.map\nD:q\n"), 0);
	EXPECT_EQ(warnings(before, 'q'), 2); // the file and its include
	EXPECT_EQ(warnings(before, 'z'), 1);
	// The next read of the same file warns again.
	msg_print("-");
	before = message_num();
	ASSERT_EQ(run("D:qq\n"), 0);
	EXPECT_EQ(warnings(before, 'q'), 1);
}

TEST_F(MapFile, ARefusedDefinitionLeavesNothingBehind)
{
	ASSERT_EQ(run("F:x:2\n"), 0);
	EXPECT_EQ(run("F:x:1:0:0:0:0:*99999\n", FALSE), 1);
	clear_grid();
	int before = message_num();
	ASSERT_EQ(run("D:x\n", FALSE), 0);
	EXPECT_TRUE(said(before, "'x'は定義されていないが使用されている"));
	EXPECT_EQ(cave[0][0].feat, 0);
	EXPECT_EQ(cave[0][0].o_idx, 0);
	// Nor does a limit line in a map change any table's size.
	s16b old_k = max_k_idx;
	EXPECT_EQ(run("M:K:30000\nF:y:1:0:0:20000\n"), 1);
	EXPECT_EQ(max_k_idx, old_k);
}

TEST_F(MapFile, SpacesOnTheSurfaceAndBelow)
{
	cave[0][0].feat = 9;
	ASSERT_EQ(run("F: :1\nF:a:2\nD:  a\n"), 0);
	EXPECT_EQ(cave[0][0].feat, 9);
	EXPECT_EQ(cave[0][2].feat, 2);
	dun_level = 5;
	ASSERT_EQ(run("F:a:2\nD:  a\n"), 0);
	EXPECT_EQ(cave[0][0].feat, 9); // the space was not defined by an F: line
	ASSERT_EQ(run("F: :1\nD:  a\n"), 0);
	EXPECT_EQ(cave[0][0].feat, 1);
}

TEST_F(MapFile, RefusedLinesNameFileAndLine)
{
	struct {
		cptr text;
		cptr why;
	} cases[] = {
		{ "F:a:100\n", "feature past the table" },
		{ "F:a:1:0:50\n", "race past the table" },
		{ "F:a:1:0:0:50\n", "kind past the table" },
		{ "F:a:1:0:0:0:5\n", "ego past the table" },
		{ "F:a:1:0:0:0:0:10\n", "artifact past the table" },
		{ "F:a:1:0:0:0:0:0:5\n", "trap past the table" },
		{ "F:a:1:0:0:0:0:0:0:-2\n", "special below -1" },
		{ "F:a:1:0:0:0:0:0:0:0:100\n", "mimic past the table" },
		{ "F:a:*100\n", "random feature past the table" },
		{ "F:a:*255\n", "random feature past the table, a byte" },
		{ "F:a:1:0:0:0:*5\n", "random ego past the table" },
		{ "F:a:1:0:0:0:0:*99999\n", "random artifact past the table" },
		{ "F:a:1:0:0:0:0:0:*5\n", "random trap past the table" },
		{ "M:K:30000\n", "a limit raised by a map" },
		{ "F:a:-1\n", "negative feature" },
		{ "F:\xe9:1\n", "letter past ASCII" },
		{ "F:a\n", "too few fields" },
		{ "D:a\xe9"
		  "b\n",
		    "row byte past ASCII" },
		{ "X:1\n", "unknown line" },
		{ "Dabc\n", "no colon" },
		{ "W:D:..\n", "short overland row" },
		{ "W:D:..~.\n", "overland letter past the terrain table" },
		{ "W:E:1:3:0\n", "entrance off the map" },
		{ "W:E:5:0:0\n", "entrance to no dungeon" },
		{ "W:P:4:0\n", "start off the map" },
		{ "W:M:1\n", "move without its count" },
		{ "W:Q:1\n", "unknown overland line" },
	};
	for (auto &c : cases) {
		int before = message_num();
		EXPECT_EQ(run(std::string("# first\n") + c.text), 1) << c.why;
		EXPECT_TRUE(said(before, "ファイル'test.map'の1行でエラー番号1のエラー.")) << c.why;
		std::string line = c.text;
		line.pop_back();
		std::string want = "'";
		want.append(line).append("'を解析中。");
		EXPECT_TRUE(said(before, want)) << c.why;
	}
}

TEST_F(MapFile, RowsPastTheAreaAreRefusedNotDrawn)
{
	// The last row of the area is drawn; the next one stops the file.
	write_edit("tall.map", "F:a:3\nD:aaaa\nD:aaaa\nD:aaaa\n");
	int y = 1, x = 0;
	EXPECT_EQ(process_dungeon_file("tall.map", &y, &x, 3, 40, TRUE), 1);
	EXPECT_EQ(cave[2][0].feat, 3);
	EXPECT_EQ(y, 3);

	// The area can never be larger than the grid.
	y = MAX_HGT - 1;
	x = MAX_WID - 2;
	EXPECT_EQ(process_dungeon_file("tall.map", &y, &x, 1000, 1000, TRUE), 1);
	EXPECT_EQ(cave[MAX_HGT - 1][MAX_WID - 1].feat, 3);

	// A row that would start past the area's width is refused too.
	y = 0;
	x = 40;
	EXPECT_EQ(process_dungeon_file("tall.map", &y, &x, 20, 40, TRUE), 1);

	// A row counter moved below 0 refuses the row.
	EXPECT_EQ(run("F:a:3\nW:M:0:5\nD:a\n"), 1);
	// Columns stop at the area's width.
	clear_grid();
	ASSERT_EQ(run("F:a:3\nD:aaaaaa\n", TRUE, 20, 4), 0);
	EXPECT_EQ(cave[0][3].feat, 3);
	EXPECT_EQ(cave[0][4].feat, 0);
}

TEST_F(MapFile, SizeOnlyAndTheWidestRow)
{
	init_flags = INIT_GET_SIZE;
	process_dungeon_file_full = TRUE;
	write_edit("size.map", "F:a:3\nD:aa\nD:aaaaa\nD:aaa\n");
	int y = 0, x = 0;
	ASSERT_EQ(process_dungeon_file("size.map", &y, &x, 20, 40, TRUE), 0);
	EXPECT_EQ(y, 3);
	EXPECT_EQ(x, 5);
	EXPECT_EQ(cave[0][0].feat, 0);
}

TEST_F(MapFile, PlayerStartAndTheOverlandMap)
{
	struct {
		int flags;
		s16b quest;
		s16b want_py, want_oldpy;
	} cases[] = {
		{ 0, 0, 0, 0 },
		{ INIT_CREATE_DUNGEON, 0, 0, 4 },
		{ INIT_CREATE_DUNGEON, 2, 4, 0 },
		{ INIT_CREATE_DUNGEON | INIT_POSITION, 0, 4, 0 },
	};
	for (auto &c : cases) {
		py = px = 0;
		p_ptr->oldpy = p_ptr->oldpx = 0;
		p_ptr->inside_quest = c.quest;
		init_flags = c.flags;
		ASSERT_EQ(run("P:4:6\nP:1\n"), 0);
		EXPECT_EQ(py, c.want_py) << c.flags;
		EXPECT_EQ(p_ptr->oldpy, c.want_oldpy) << c.flags;
	}
	init_flags = INIT_CREATE_DUNGEON | INIT_POSITION;
	EXPECT_EQ(run("P:70:6\n"), 1);

	init_flags = 0;
	ASSERT_EQ(run("W:D:..^.\nW:D:^^^^\nW:M:1:0\nW:M:0:1\nW:D:....\n"
	              "W:P:2:1\nW:P:3:2\nW:E:4:2:3\n"),
	    0);
	EXPECT_EQ(wild_map[0][2].feat, 3);
	EXPECT_EQ(wild_map[1][0].feat, 1); // moved back up one row and drawn again
	EXPECT_EQ(wild_map[2][0].feat, 0);
	EXPECT_EQ(p_ptr->wilderness_x, 2);
	EXPECT_EQ(p_ptr->wilderness_y, 1);
	EXPECT_EQ(wild_map[2][3].entrance, 1004);
}
