// The debug keys: every key of the menu has one row, the command of the
// game's key table asks before it marks the score, and each key does what
// its row says on a small level, with the numbers it is given checked
// against their tables.
#include "debug/debug_fixture.h"

#include <map>

extern "C" {
#include <lua.h>
}

#include "core/message.h"
#include "core/z-rand.h"
#include "core/option.h"
#include "data/init2.h"
#include "data/limits.h"
#include "data/paths.h"
#include "data/towns.h"
#include "game/dungeon.h"
#include "map/cave.h"
#include "object/object2.h"
#include "player/target.h"
#include "player/xtra1.h"
#include "player/xtra2.h"
#include "script/script.h"
#include "town/quest.h"

namespace {

// Keeps the low five bits, which turns a letter into its control code: 'A' is 0x41, and 0x41 &
// 0x1F is 1.
#define KTRL(X) ((X)&0x1F)

// The keys of the menu: the four that do nothing, then the rest. Each but
// the panic save (which ends the program) runs below.
const std::string debug_keys = "\r\n\x1b \"*+-/=>?@ABCDEFHMNPRSTUW_abcdefghijklmnopqrstuvwxz";

TEST(DebugTable, EveryKeyHasExactlyOneRow)
{
	// Counts rows per key. The cast to byte keeps the index in 0 to 255 even where char is signed,
	// so it matches the unsigned loop below.
	std::map<int, int> rows;
	for (int i = 0; i < debug_table_rows; i++) rows[(byte)debug_table[i].key]++;
	// A key without a row reads as 0 here, because operator[] adds a missing entry with that
	// value; so a missing row and a doubled one both fail.
	for (unsigned char k : debug_keys) EXPECT_EQ(rows[k], 1) << "key " << (int)k;
	// With one row proven for each listed key, equal sizes mean that no row is left over for a key
	// outside the list.
	EXPECT_EQ(debug_table_rows, (int)debug_keys.size());
	for (int k = 0; k < 256; k++) {
		if (debug_keys.find((char)k) != std::string::npos) continue;
		EXPECT_EQ(debug_find(k), nullptr) << "key " << k;
	}
	for (int i = 0; i < debug_table_rows; i++) EXPECT_TRUE(debug_table[i].run && debug_table[i].name);
}

// The message that many places back.
std::string msg_back(int age)
{
	return message_str(age);
}

int monsters(void)
{
	int n = 0;
	// Slot 0 is skipped, and a slot whose r_idx is 0 is free, so m_max alone would count too many
	// after a removal.
	for (int i = 1; i < m_max; i++)
		if (m_list[i].r_idx) n++;
	return n;
}

int floor_objects(void)
{
	int n = 0;
	for (int i = 1; i < o_max; i++)
		if (o_list[i].k_idx) n++;
	return n;
}

// A plain race that anything may meet.
int plain_race(void)
{
	return find_race(0, 0, 0, RF1_UNIQUE);
}

TEST_F(DebugTest, TheCommandAsksFirstAndMarksTheScore)
{
	// The test needs an unmarked score: with the mark already set no question comes, and the "n"
	// fed below would be read as a debug key.
	ASSERT_EQ(noscore, 0);
	// No: nothing runs and the score stays.
	feed("n");
	// The command is set directly, so the queued key is left to answer the question.
	command_cmd = KTRL('A');
	process_command();
	EXPECT_EQ(noscore, 0);
	// Yes: marked, and the key after it runs.
	p_ptr->exp = 10;
	// The 'y' answers the question and the 'x' is the debug key. Without a count 'x' takes 10 to
	// 21, and later 21 to 43: twice the old value plus one.
	feed("yx");
	command_cmd = KTRL('A');
	process_command();
	EXPECT_EQ(noscore & 0x0008, 0x0008);
	EXPECT_EQ(p_ptr->exp, 21);
	// Once marked, it no longer asks.
	feed("x");
	// One key is queued this time. Were the question asked again, it would swallow the 'x' and the
	// experience would stay at 21.
	command_cmd = KTRL('A');
	process_command();
	EXPECT_EQ(p_ptr->exp, 43);
}

TEST_F(DebugTest, UnknownAndSilentKeys)
{
	debug_key('Q');
	EXPECT_EQ(last_message(), "無効なデバッグコマンドです。");
	// The underscore has a row of its own, yet it must be as silent as the four keys that do
	// nothing.
	for (char k : { '\r', '\n', (char)27, ' ', '_' }) {
		reset_messages();
		debug_key(k);
		EXPECT_TRUE(messages().empty()) << (int)k;
	}
}

// One key on the level: what is set up first, the count, the keys it reads
// and what must hold after.
struct key_case {
	char key;
	// The count typed before the key. With 0 some rows ask for the number instead, as 'j' does,
	// and others use a default, as 'x' does.
	int n;
	// Answers to the prompts the key opens: \r ends a typed number and \x1b is Escape. An empty
	// string means the row is expected to ask nothing.
	cptr keys;
	// Runs on the fresh level just before the key. It must not be null, since the loop calls it
	// without a test; no_prep fills the gap.
	void (*prep)(void);
	void (*check)(void);
};

void no_prep(void) {}

// clang-format off
const key_case key_cases[] = {
	{ '"', 0, "\x1b", no_prep, [] {} },
	{ '?', 0, "\x1b\x1b", no_prep, [] {} },
	{ 'A', 0, "\x1b\x1b", no_prep, [] {} },
	{ 'M', 1, "", no_prep, [] { EXPECT_NE(msg_back(0), "普通になった気がする。"); } },
	{ 'N', 0, "", no_prep, [] { EXPECT_EQ(monsters(), 0); } },
	{ 'W', 0, "\x1b", no_prep, [] {} },
	{ 'f', 0, "\x1b", no_prep, [] {} },
	{ 'h', 0, "", [] { p_ptr->hitdie = 10; }, [] { EXPECT_GE(player_hp[PY_MAX_LEVEL - 1], 218); } },
	{ 'i', 0, "\x1b", no_prep, [] {} },
	{ 'k', 0, "\x1b\x1b", no_prep, [] {} },
	{ 'm', 0, "", no_prep, [] { EXPECT_TRUE(cave[9][29].info & CAVE_MEMORISED); } },
	{ 'o', 0, "", no_prep, [] { EXPECT_EQ(msg_back(0), "変更するアイテムがない。"); } },
	{ 'r', 0, "", no_prep, [] {} },
	{ 'v', 0, "", no_prep, [] { EXPECT_GE(floor_objects(), 1); } },
	{ '*', 2, "", no_prep, [] { EXPECT_EQ(p_ptr->tim_mimic, 100); EXPECT_EQ(p_ptr->mimic_form, 2); } },
	{ '*', 500, "", no_prep, [] { EXPECT_EQ(p_ptr->tim_mimic, 0); EXPECT_EQ(p_ptr->mimic_form, 0); } },
	{ '+', FATE_FIND_O, "", no_prep, [] {
		EXPECT_EQ(fates[0].fate, FATE_FIND_O);
		// The whole table must become known, not just the record that was added.
		for (const fate_record &f : fates) EXPECT_TRUE(f.know);
	} },
	{ '+', 77, "", no_prep, [] { EXPECT_EQ(fates[0].fate, 0); } },
	{ '-', 0, "1\r", no_prep, [] { EXPECT_EQ(floor_objects(), 1); EXPECT_EQ(o_list[1].k_idx, 1); } },
	{ '-', 0, "9999\r", no_prep, [] { EXPECT_EQ(floor_objects(), 0); } },
	{ '/', 0, "", no_prep, [] { EXPECT_GT(monsters(), 0); } },
	{ '/', 999, "", no_prep, [] { EXPECT_EQ(monsters(), 0); } },
	{ '=', MSTATUS_PET, "6 ", [] { put_monster(10, 31, plain_race()); },
		[] { EXPECT_EQ(m_list[cave[10][31].m_idx].status, MSTATUS_PET); } },
	{ '=', 99, "6 ", [] { put_monster(10, 31, plain_race()); },
		[] { EXPECT_EQ(m_list[cave[10][31].m_idx].status, MSTATUS_ENEMY); } },
	{ '@', 20, "6 ", [] { m_list[put_monster(10, 31, plain_race())].level = 140; }, [] {
		// The 20 is added to the level of 140 but stops at 150 instead of 160, and the experience
		// is set to match. The next row gives Escape in place of the space, and its level of 7
		// stays.
		const monster_type *m = &m_list[cave[10][31].m_idx];
		EXPECT_EQ(m->level, 150);
		EXPECT_EQ(m->exp, 20250000);
	} },
	{ '@', 20, "6\x1b", [] { m_list[put_monster(10, 31, plain_race())].level = 7; },
		[] { EXPECT_EQ(m_list[cave[10][31].m_idx].level, 7); } },
	{ 'B', 0, "", [] { p_ptr->chp = 1; }, [] { EXPECT_EQ(p_ptr->body_monster, 0); EXPECT_EQ(p_ptr->chp, 1); } },
	{ 'C', 0, "99999\r", no_prep, [] { EXPECT_EQ(floor_objects(), 0); } },
	{ 'D', 1, "", no_prep, [] { EXPECT_EQ(dungeon_type, 1); EXPECT_EQ(dun_level, d_info[1].mindepth); EXPECT_TRUE(p_ptr->leaving); } },
	{ 'D', 9999, "", no_prep, [] { EXPECT_EQ(dungeon_type, DUNGEON_GLOAMDEEP); EXPECT_FALSE(p_ptr->leaving); } },
	{ 'E', 77, "", no_prep, [] { EXPECT_EQ(cave[py][px].mana, 77); } },
	{ 'E', 300, "", no_prep, [] { EXPECT_EQ(cave[py][px].mana, 0); } },
	{ 'F', FEAT_MORE, "", no_prep, [] {
		EXPECT_EQ(cave[py][px].feat, FEAT_MORE);
		// Age 0 is the newest message, so ages 2 and 1 are two earlier lines, which report the
		// trap and the terrain the cell held before the change.
		EXPECT_EQ(msg_back(2), "罠: 0");
		EXPECT_EQ(msg_back(1), "古い地形: 1");
	} },
	{ 'F', 30000, "", no_prep, [] { EXPECT_EQ(cave[py][px].feat, FEAT_FLOOR); } },
	{ 'H', 0, "", no_prep, [] { EXPECT_GT(monsters(), 0); } },
	{ 'R', 1, "", no_prep, [] { EXPECT_EQ(cave[py][px].t_idx, 1); } },
	{ 'R', 30000, "", no_prep, [] { EXPECT_EQ(cave[py][px].t_idx, 0); } },
	{ 'S', 5, "", no_prep, [] { EXPECT_EQ(cave[py][px].special, 5); } },
	{ 'T', 9999, "", no_prep, [] { EXPECT_FALSE(p_ptr->leaving); } },
	{ 'U', 0, "", [] { p_ptr->lev = 12; }, [] {
		// Tests one bit, as the state word may hold others. With the level set to 12 the kill
		// count becomes 24, twice the level.
		EXPECT_TRUE(p_ptr->class_extra[CLASS_EXTRA_STATE] & CLASS_STATE_UNDEAD);
		EXPECT_EQ(p_ptr->class_extra[CLASS_EXTRA_UNDEAD_KILLS], 24);
		EXPECT_EQ(monsters(), 1);
	} },
	{ 'a', 0, "", [] { p_ptr->blind = 5; p_ptr->chp = 3; }, [] { EXPECT_EQ(p_ptr->blind, 0); EXPECT_EQ(p_ptr->chp, p_ptr->mhp); } },
	{ 'b', 0, "", [] { target_who = -1; target_row = 12; target_col = 40; }, [] { EXPECT_EQ(py, 12); EXPECT_EQ(px, 40); } },
	{ 'b', 0, "", [] { target_who = 0; }, [] { EXPECT_EQ(py, 10); EXPECT_EQ(px, 30); } },
	{ 'c', 0, "aa", no_prep, [] {
		// The first 'a' picks the sword class and the second a kind in it. A failed ASSERT returns
		// from this lambda alone, so o_list[1] is not read when nothing was made, and the loop
		// goes on to the next row.
		ASSERT_EQ(floor_objects(), 1);
		EXPECT_EQ(o_list[1].tval, TV_SWORD);
		EXPECT_EQ(msg_back(0), "配置しました。");
	} },
	{ 'c', 0, "z", no_prep, [] { EXPECT_EQ(floor_objects(), 0); } },
	{ 'd', 0, "", no_prep, [] {} },
	{ 'e', 0, "50\r\x1b", no_prep, [] { EXPECT_EQ(p_ptr->stat_max[0], 50); EXPECT_EQ(p_ptr->stat_cur[0], 50); } },
	{ 'e', 0, "200\r1\r\r\r\r\r-5\r-9\r3\r", no_prep, [] {
		// The answers go to six stats, then gold, experience and luck. 200 is cut to 118 and 1 is
		// raised to 3; the four bare returns accept what the prompts offer. The negative gold and
		// experience both become 0, and luck 3 sets the base and the maximum.
		EXPECT_EQ(p_ptr->stat_max[0], 118);
		EXPECT_EQ(p_ptr->stat_max[1], 3);
		EXPECT_EQ(p_ptr->au, 0);
		EXPECT_EQ(p_ptr->exp, 0);
		EXPECT_EQ(p_ptr->max_exp, 0);
		EXPECT_EQ(p_ptr->luck_base, 3);
		EXPECT_EQ(p_ptr->luck_max, 3);
	} },
	{ 'g', 0, "", no_prep, [] { EXPECT_GE(floor_objects(), 1); } },
	{ 'j', 0, "5\r", no_prep, [] { EXPECT_EQ(dun_level, 5); EXPECT_TRUE(p_ptr->leaving); } },
	{ 'j', 0, "\x1b", no_prep, [] { EXPECT_EQ(dun_level, 1); EXPECT_FALSE(p_ptr->leaving); } },
	{ 'j', 30000, "", [] { p_ptr->inside_quest = 3; }, [] {
		// A depth past the dungeon's end is cut to its maxdepth. The quest number moves to
		// leaving_quest before inside_quest is cleared, so 3 must turn up there.
		EXPECT_EQ(dun_level, d_info[dungeon_type].maxdepth);
		EXPECT_EQ(leaving_quest, 3);
		EXPECT_EQ(p_ptr->inside_quest, 0);
	} },
	{ 'l', 5, "", no_prep, [] {
		for (int k = 1; k < max_k_idx; k++) {
			// Nameless kinds and those deeper than 5 are passed over, so this says nothing about
			// whether deeper kinds stay unknown.
			if (!k_info[k].name || k_info[k].level > 5) continue;
			EXPECT_TRUE(k_info[k].aware) << k;
		}
	} },
	{ 'n', 0, "", [] { command_arg = 0; }, [] { EXPECT_EQ(monsters(), 0); } },
	{ 'p', 0, "", no_prep, [] { EXPECT_TRUE(py != 10 || px != 30); } },
	{ 's', 0, "", no_prep, [] { EXPECT_GE(monsters(), 1); } },
	{ 't', 0, "", no_prep, [] { EXPECT_TRUE(py != 10 || px != 30); } },
	{ 'u', 0, "", no_prep, [] {
		// Both low bits of info must be set in each cell, borders included; a cell with just one
		// of them gives 1 or 2 and fails.
		for (int y = 0; y < cur_hgt; y++)
			for (int x = 0; x < cur_wid; x++) EXPECT_EQ(cave[y][x].info & 3, 3);
	} },
	{ 'w', 0, "", no_prep, [] { EXPECT_TRUE(cave[1][1].info & CAVE_MEMORISED); } },
	{ 'x', 0, "", [] { p_ptr->exp = 10; }, [] { EXPECT_EQ(p_ptr->exp, 21); } },
	{ 'x', 7, "", [] { p_ptr->exp = 10; }, [] { EXPECT_EQ(p_ptr->exp, 17); } },
	{ 'z', 0, "", [] {
		// The player stands at column 30, so these monsters are 1, 20 and 21 cells away. The first
		// two must go and the third must stay, which puts the edge of the range at 20, inclusive.
		put_monster(10, 31, plain_race());
		put_monster(10, 50, plain_race());
		put_monster(10, 51, plain_race());
	}, [] {
		EXPECT_EQ(cave[10][31].m_idx, 0);
		EXPECT_EQ(cave[10][50].m_idx, 0);
		EXPECT_NE(cave[10][51].m_idx, 0);
	} },
};
// clang-format on

TEST_F(DebugTest, EachKeyDoesWhatItsRowSays)
{
	for (const key_case &c : key_cases) {
		SCOPED_TRACE(std::string("key ") + c.key + " n " + std::to_string(c.n));
		// Rows may leave typed keys unread, and those would answer the prompts of the next row.
		drop_keys();
		reset_input();
		reset_world();
		// A level 22 high and 66 wide with the player at row 10, column 30; the coordinates in the
		// rows depend on these numbers.
		open_level_make(22, 66, 10, 30);
		update_stuff();
		reset_messages();
		// Comes after the resets, which would otherwise undo what it sets up.
		c.prep();
		debug_key(c.key, c.n, c.keys);
		c.check();
	}
}

TEST_F(DebugTest, RacesBodiesAndArtifactsByNumber)
{
	int r = plain_race();
	ASSERT_GT(r, 0);
	debug_key('n', r);
	ASSERT_EQ(monsters(), 1);
	int m = 0;
	// The count was just proven to be 1, so the single used slot is the new monster.
	for (int i = 1; i < m_max; i++)
		if (m_list[i].r_idx) m = i;
	EXPECT_EQ(m_list[m].r_idx, r);
	EXPECT_EQ(m_list[m].status, MSTATUS_ENEMY);
	EXPECT_NE(m_list[m].csleep, 0);
	EXPECT_LE(distance(py, px, m_list[m].fy, m_list[m].fx), 1);

	debug_key('N', r);
	ASSERT_EQ(monsters(), 2);
	// The slot of the second monster is not assumed; it is enough that one used slot holds a pet,
	// since the first was checked to be an enemy.
	bool pet = false;
	for (int i = 1; i < m_max; i++)
		if (m_list[i].r_idx && m_list[i].status == MSTATUS_PET) pet = true;
	EXPECT_TRUE(pet);

	// The last race of the table is never placed.
	debug_key('n', max_r_idx - 1);
	EXPECT_EQ(monsters(), 2);

	debug_key('B', r);
	EXPECT_EQ(p_ptr->body_monster, r);
	// The new body starts with the highest total its hit dice can roll, so the expected value is
	// exact and not random.
	EXPECT_EQ(p_ptr->chp, maxroll(r_info[r].hdice, r_info[r].hside));
	// max_r_idx is one past the last race; the number is refused and the earlier body stays.
	debug_key('B', max_r_idx);
	EXPECT_EQ(p_ptr->body_monster, r);

	int a = 0;
	// Stops at the first artifact that has both a name and a base kind, as the object is built on
	// that kind.
	for (int i = 1; i < max_a_idx && !a; i++)
		if (a_info[i].name && lookup_kind(a_info[i].tval, a_info[i].sval)) a = i;
	ASSERT_GT(a, 0);
	debug_key('C', 0, std::to_string(a) + "\r");
	ASSERT_EQ(floor_objects(), 1);
	EXPECT_EQ(o_list[1].name1, a);
	EXPECT_EQ(last_message(), "配置しました。");
}

TEST_F(DebugTest, QuestsTownsAndScripts)
{
	ASSERT_TRUE(quest && max_q_idx > 1);
	{
		// Cleared first, so that the taken status can only come from the key.
		quest[1].status = 0;
		debug_key('q', 1);
		EXPECT_EQ(quest[1].status, QUEST_STATUS_TAKEN);
		// A quest may have no plot pointer. Where it has one, the key stores the quest's own
		// number there, here 1.
		if (quest[1].plot) {
			EXPECT_EQ(*quest[1].plot, 1);
		}
	}
	// A number past the quest table; the call just has to return, and nothing is checked after it.
	debug_key('q', 30000);

	// A town reached through the overland cell that leads into it.
	int f = 0;
	for (int i = 1; i < max_wf_idx && !f; i++)
		if (wf_info[i].entrance == 1) f = i;
	ASSERT_TRUE(f && wild_map);
	{
		// Clears the overland so that row 4, column 6 is the one cell leading to town 1, which
		// makes the expected position certain.
		for (int y = 0; y < max_wild_y; y++)
			for (int x = 0; x < max_wild_x; x++) wild_map[y][x].feat = 0;
		wild_map[4][6].feat = f;
		// Starts below ground, so that the 0 checked below shows the key brought the player up.
		dun_level = 3;
		debug_key('T', 1);
		EXPECT_EQ(p_ptr->town_num, 1);
		EXPECT_EQ(p_ptr->wilderness_y, 4);
		EXPECT_EQ(p_ptr->wilderness_x, 6);
		EXPECT_EQ(dun_level, 0);
		EXPECT_TRUE(p_ptr->leaving);
	}

	// The script key needs the Lua state, and the library path is set before that state is
	// started.
	init_file_paths("lib/");
	init_lua();
	debug_key('>', 0, "dbg_seen = 7\r");
	// Pushes the global onto the Lua stack, or nil if the script never ran, which reads as 0 and
	// fails. The pop below restores the stack's height.
	lua_getglobal(L, "dbg_seen");
	EXPECT_EQ(lua_tointeger(L, -1), 7);
	lua_pop(L, 1);
}

} // namespace
