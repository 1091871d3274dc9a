// Floor inscriptions: engraving one, what each does when it acts, the grid
// mana that pays for it, and when it acts at all.
#include "support/world_fixture.h"

#include <algorithm>
#include <cstring>

#include "core/clock.h"
#include "core/message.h"
#include "core/util.h"
#include "core/z-form.h"
#include "data/init2.h"
#include "game/cmd1.h"
#include "game/cmd2.h"
#include "game/dungeon.h"
#include "map/cave.h"
#include "monster/monster2.h"
#include "object/object2.h"
#include "player/player.h"

namespace {

// Fixture for the tests below. It marks every row of the global inscription table as known, so a
// test that wants an unknown word must unmark it itself.
class Inscriptions : public LevelTest {
  protected:
	void SetUp() override
	{
		LevelTest::SetUp();
		// Row 0 is left out, since an inscription of 0 stands for a grid with no words.
		for (int i = 1; i < MAX_INSCRIPTIONS; i++) inscription_info[i].know = TRUE;
		energy_use = 0;
	}

	void TearDown() override
	{
		// The table outlives the test, so the marks must come off here or they would carry into
		// whatever runs next.
		for (int i = 1; i < MAX_INSCRIPTIONS; i++) inscription_info[i].know = FALSE;
		LevelTest::TearDown();
	}

	static bool said(cptr text)
	{
		// Keeps its own copy so that both iterators come from one container. The whole message
		// must equal the text; a part of it does not count.
		auto m = messages();
		return std::find(m.begin(), m.end(), text) != m.end();
	}

	// The typed answer to the prompt, replacing what it offers.
	static void engrave(cptr answer)
	{
		std::string keys = std::string("\b") + answer + "\r";
		feed(keys.c_str());
		do_cmd_engrave();
	}
};

TEST_F(Inscriptions, EngravingTakesOnlyKnownWordsAndAlwaysTakesTime)
{
	cave_grid *c_ptr = &cave[py][px];
	c_ptr->mana = 0;
	// With only this row unknown, "lomi gimli" is refused by message while "ure nimir" is still
	// accepted.
	inscription_info[2].know = FALSE;
	const struct {
		cptr keys; // typed after the offered text
		int after;
		cptr said;
	} cases[] = {
		{ "\bure nimir\r", 1, nullptr },
		{ "\033", 1, nullptr }, // Escape keeps what stands there
		{ "\r", 1, nullptr }, // so does Enter on the offered text
		{ "\blomi gimli\r", 1, "まだこの銘は使えません。" },
		{ "\bURE NIMIR\r", 1, nullptr }, // the words match exactly or not at all
		{ "\bure nimir \r", 1, nullptr },
		{ "\b\r", 0, nullptr }, // an empty answer clears it
		{ "\bburz ghash ronk\r", 7, nullptr },
	};
	// The cases share one grid and their order matters: the first writes 1, the next five must
	// leave that 1 standing, the empty answer clears it to 0, and the last writes 7.
	for (const auto &c : cases) {
		SCOPED_TRACE(c.keys);
		reset_messages();
		energy_use = 0;
		feed(c.keys);
		do_cmd_engrave();
		EXPECT_EQ(c_ptr->inscription, c.after);
		// Even a cancelled or refused answer costs the full 300.
		EXPECT_EQ(energy_use, 300);
		if (c.said) {
			EXPECT_TRUE(said(c.said));
		}
	}
}

TEST_F(Inscriptions, EachRowDoesItsOwnThingPaidFromTheGrid)
{
	const struct {
		int row;
		cptr said;
	} cases[] = {
		{ 1, "銘が明るく輝いた！" },
		{ 2, "銘が闇のオーラに包まれた！" },
		{ 3, "銘から強力な嵐が解き放たれた！" },
		{ 7, "銘から地獄の炎が解き放たれた！" },
	};
	int y = 10, x = 40;
	for (const auto &c : cases) {
		SCOPED_TRACE(c.row);
		reset_messages();
		cave[y][x].mana = 200;
		EXPECT_TRUE(execute_inscription((byte)c.row, (byte)y, (byte)x));
		EXPECT_TRUE(said(c.said));
		// Each pass starts again from 200, so row 1, which costs 30, leaves 170.
		EXPECT_EQ(cave[y][x].mana, 200 - inscription_info[c.row].mana);
	}

	// The barring words only say no, and still cost their mana.
	cave[y][x].mana = 8;
	// FALSE is the barring answer. The 8 mana is just enough for one refusal.
	EXPECT_FALSE(execute_inscription(4, (byte)y, (byte)x));
	EXPECT_EQ(cave[y][x].mana, 0);
	// With the mana gone the same words cannot act, so the result is TRUE and nothing is barred.
	EXPECT_TRUE(execute_inscription(4, (byte)y, (byte)x));

	// The storm and the fire strike a monster beside the words.
	int r = find_race(0, 0, 0, RF1_UNIQUE);
	ASSERT_GT(r, 0);
	int m = place_awake_monster(y, x + 1, r, MSTATUS_ENEMY);
	ASSERT_GT(m, 0);
	// Hit points this high let the storm show as a loss while the monster stays in its slot to be
	// read.
	m_list[m].hp = m_list[m].maxhp = 30000;
	cave[y][x].mana = 40;
	execute_inscription(3, (byte)y, (byte)x);
	EXPECT_LT(m_list[m].hp, 30000);
}

TEST_F(Inscriptions, WalkingOnWordsActsOnlyWhenTheGridCanPay)
{
	int y = py, x = px + 1;
	cave[y][x].inscription = 1;
	// Darkens the inner level first, so that any light found later must come from the words.
	for (int yy = 1; yy < cur_hgt - 1; yy++)
		for (int xx = 1; xx < cur_wid - 1; xx++) cave[yy][xx].info &= ~CAVE_LIT;

	// One short of the 30 that row 1 costs.
	cave[y][x].mana = 29;
	move_player_aux(6, FALSE, FALSE, FALSE);
	ASSERT_EQ(px, x);
	EXPECT_FALSE(said("銘が明るく輝いた！"));
	EXPECT_EQ(cave[y][x].mana, 29);
	EXPECT_FALSE(cave[y][x].info & CAVE_LIT);

	// Steps back west, because the words are tried on entering the grid; y and x were saved
	// beforehand as px moves with the player.
	move_player_aux(4, FALSE, FALSE, FALSE);
	cave[y][x].mana = 30;
	move_player_aux(6, FALSE, FALSE, FALSE);
	EXPECT_TRUE(said("銘が明るく輝いた！"));
	EXPECT_EQ(cave[y][x].mana, 0);
	EXPECT_TRUE(cave[y][x].info & CAVE_LIT);
	EXPECT_TRUE(cave[y + 3][x + 3].info & CAVE_LIT);
}

TEST_F(Inscriptions, TheDwarvenWordsCallAFriendOnlyWhenEngraved)
{
	s16b dwarf = test_monster_name("Dwarven Warrior");
	ASSERT_GT(dwarf, 0);
	cave[py][px].mana = 100;
	engrave("Baruk Khazad! Khazad aimenu!");
	EXPECT_EQ(cave[py][px].inscription, 5);
	EXPECT_EQ(cave[py][px].mana, 0);
	ASSERT_EQ(m_cnt, 1);
	int m = 0;
	for (int i = 1; i < m_max; i++)
		if (m_list[i].r_idx) m = i;
	EXPECT_EQ(m_list[m].r_idx, dwarf);
	EXPECT_EQ(m_list[m].status, MSTATUS_FRIEND);
	EXPECT_LE(distance(py, px, m_list[m].fy, m_list[m].fx), 3);

	// Walked on, the same words do nothing.
	int y = py, x = px + 1;
	cave[y][x].inscription = 5;
	// The same 100 that was enough when engraving, so an unchanged total shows that walking never
	// triggers the words, not that the grid was too poor.
	cave[y][x].mana = 100;
	// The dwarf may have arrived on this very grid and would stand in the way of the step. That is
	// why the count below may be 0 or 1.
	if (cave[y][x].m_idx) delete_monster(y, x);
	move_player_aux(6, FALSE, FALSE, FALSE);
	ASSERT_EQ(px, x);
	EXPECT_EQ(cave[y][x].mana, 100);
	EXPECT_LE(m_cnt, 1);
}

TEST_F(Inscriptions, TheChasmSwallowsAllButArtifactsFliersAndUniques)
{
	int y = 5, x = 50;
	// Falls back to kind 1 if the lookup finds nothing. Both objects lie in one pile on the grid.
	int plain = place_test_object(y, x, lookup_kind(TV_FOOD, 1) ? lookup_kind(TV_FOOD, 1) : 1);
	int art = place_test_object(y, x, lookup_kind(TV_SWORD, 1) ? lookup_kind(TV_SWORD, 1) : 1);
	ASSERT_GT(plain, 0);
	ASSERT_GT(art, 0);
	o_list[art].name1 = 1;
	o_list[art].marked = TRUE;
	int walker = find_race(0, 0, 0, RF1_UNIQUE);
	int flier = find_race(0, 0, RF7_CAN_FLY, RF1_UNIQUE);
	int unique = find_race(RF1_UNIQUE, 0, 0, 0);
	ASSERT_GT(walker, 0);
	ASSERT_GT(flier, 0);
	ASSERT_GT(unique, 0);
	// The search for these two did not rule out fliers. A flying walker would not fall, and a
	// flying unique would bring a message where none is expected.
	ASSERT_FALSE(r_info[walker].flags7 & RF7_CAN_FLY);
	ASSERT_FALSE(r_info[unique].flags7 & RF7_CAN_FLY);

	const struct {
		int race;
		bool stays;
		cptr said;
	} cases[] = {
		{ walker, false, "怪物が裂け目に落ちた。" },
		{ flier, true, "怪物は裂け目を飛び越えた。" },
		{ unique, true, nullptr },
	};
	for (const auto &c : cases) {
		reset_messages();
		// The previous pass left a pit here, so floor and mana are renewed each time.
		cave_set_feat(y, x, FEAT_FLOOR);
		cave[y][x].mana = 50;
		int m = place_awake_monster(y, x, c.race, MSTATUS_ENEMY);
		ASSERT_GT(m, 0);
		EXPECT_TRUE(execute_inscription(6, (byte)y, (byte)x));
		EXPECT_EQ(cave[y][x].feat, FEAT_DARK_PIT);
		EXPECT_TRUE(said("床に裂け目が現れた！"));
		EXPECT_EQ(m_list[m].r_idx != 0, c.stays) << c.race;
		// The walker expects only the falling message, the flier only the crossing one, and the
		// unique, whose text is null, neither.
		EXPECT_EQ(said("怪物が裂け目に落ちた。"), c.said && !c.stays);
		EXPECT_EQ(said("怪物は裂け目を飛び越えた。"), c.said && c.stays);
		// The artifact stays, and says so while the player knows of it.
		bool floats = false;
		// Looks for the message's tail, as the object's name comes before it. The m here is the
		// message and hides the monster index only within this loop.
		for (const std::string &m : messages()) floats |= m.find("は裂け目の上に浮かんでいる。") != std::string::npos;
		EXPECT_TRUE(floats);
		// A survivor must go, or the next race could not be placed on the same grid.
		if (m_list[m].r_idx) delete_monster_idx(m);
	}
	EXPECT_EQ(o_list[plain].k_idx, 0);
	EXPECT_NE(o_list[art].k_idx, 0);
	EXPECT_EQ(cave[y][x].o_idx, art);
}

TEST_F(Inscriptions, TheKeySensesTheManaThenOffersToEngrave)
{
	cave[py][px].mana = 0;
	feed("\bure nimir\r");
	energy_use = 0;
	command_cmd = 'x';
	process_command();
	EXPECT_EQ(cave[py][px].inscription, 1);
	// Engraving accounts for 300 of this, as in the first test; the other 200 is added by the
	// key's own command.
	EXPECT_EQ(energy_use, 500);
}

} // namespace
