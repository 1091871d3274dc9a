// The player's turn and the game turn: energy by speed, actions while the
// energy lasts, lost turns, the rest abort, commands read from fed keys,
// the phases of one pass and where leaving ends it, compaction, the arrival
// panel and the rules for leaving a dungeon.
#include "support/world_fixture.h"

#include "core/hooks.h"
#include "core/util.h"
#include "data/init2.h"
#include "game/cmd2.h"
#include "game/dungeon.h"
#include "core/option.h"
#include "map/cave.h"
#include "map/generate.h"
#include "monster/monster2.h"
#include "platform/headless/main-hdl.h"
#include "player/panel.h"
#include "player/player.h"
#include "player/tables.h"

namespace {

class PlayerTurn : public LevelTest {
  protected:
	static bool said(const std::string &text)
	{
		for (const std::string &m : messages())
			if (m == text) return true;
		return false;
	}
	static std::string last_message()
	{
		auto m = messages();
		return m.empty() ? "" : m.back();
	}
};

TEST_F(PlayerTurn, SpeedIsLimitedBeforeTheEnergyTable)
{
	struct Case {
		int speed, table_row;
	};
	const Case cases[] = { { 250, 199 }, { 199, 199 }, { 110, 110 }, { 0, 0 }, { -5, 0 } };
	for (const Case &c : cases) {
		p_ptr->pspeed = (s16b)c.speed;
		p_ptr->energy = 0;
		process_player();
		EXPECT_EQ(p_ptr->energy, extract_energy[c.table_row]) << "speed " << c.speed;
	}
}

TEST_F(PlayerTurn, ExactlyEnoughEnergyActsOnce)
{
	p_ptr->energy = 90;
	feed(",,");
	process_player();
	EXPECT_EQ(p_ptr->energy, 0);
	EXPECT_EQ(hdl_pending(), 1); // the second key is still waiting
}

TEST_F(PlayerTurn, FreeCommandsAreFollowedByTheNextKey)
{
	p_ptr->energy = 90;
	feed("V;6");
	process_player();
	EXPECT_EQ(px, 31);
	EXPECT_EQ(p_ptr->energy, 0);
	auto m = messages();
	ASSERT_FALSE(m.empty());
	EXPECT_EQ(m.front(), "日本語版Kestrune 1.1.1 - 0.5.1");
}

TEST_F(PlayerTurn, KnockedOutPlayerLosesTurnsWithoutReadingKeys)
{
	p_ptr->stun = 100;
	p_ptr->energy = 290;
	feed(";6");
	process_player();
	EXPECT_LT(p_ptr->energy, 100);
	EXPECT_EQ(hdl_pending(), 2);
	EXPECT_EQ(px, 30);
}

TEST_F(PlayerTurn, CountedRestLooksForKeysEverySixteenTurns)
{
	struct Case {
		int resting;
		bool noticed;
	};
	const Case cases[] = { { 32, true }, { 31, false }, { 17, false }, { 16, true } };
	for (const Case &c : cases) {
		reset_messages();
		// A key to notice, and a stay for the action that follows a stop.
		hdl_feed("x,");
		resting = (s16b)c.resting;
		p_ptr->energy = 90;
		process_player();
		EXPECT_EQ(p_ptr->energy, 0);
		if (c.noticed) {
			EXPECT_EQ(hdl_pending(), 0) << "resting " << c.resting;
			EXPECT_EQ(resting, 0);
			EXPECT_EQ(messages().front(), "中断しました。");
		} else {
			EXPECT_EQ(hdl_pending(), 2) << "resting " << c.resting;
			EXPECT_EQ(resting, c.resting - 1);
		}
		while (hdl_pending()) (void)inkey();
	}
}

TEST_F(PlayerTurn, RestUntilWholeEndsWhenWhole)
{
	resting = -1;
	p_ptr->chp = p_ptr->mhp;
	p_ptr->energy = 90;
	feed(",");
	process_player();
	EXPECT_EQ(resting, 0);
	EXPECT_EQ(hdl_pending(), 0); // the next action is read from the keys
}

TEST_F(PlayerTurn, ARestWithNothingToRestOffIsRefusedAndSaysWhy)
{
	p_ptr->chp = p_ptr->mhp;
	p_ptr->csp = p_ptr->msp;
	// Until whole ("*"), as long as needed ("&", the prompt's default).
	for (cptr typed : { "*\r", "\r" }) {
		reset_messages();
		feed(typed);
		energy_use = 0;
		do_cmd_rest();
		EXPECT_EQ(resting, 0) << typed;
		EXPECT_EQ(energy_use, 0) << typed;
		EXPECT_EQ(last_message(), "休憩して回復するものは何もない。") << typed;
	}
	// A counted rest is a rest however whole the character is.
	command_arg = 5;
	do_cmd_rest();
	EXPECT_EQ(resting, 5);
	EXPECT_EQ(energy_use, 100);
}

TEST_F(PlayerTurn, ARestCutShortSaysSoOneEndingByItselfDoesNot)
{
	p_ptr->chp = p_ptr->mhp;
	p_ptr->csp = p_ptr->msp;
	reset_messages();
	// Two counted turns, and the rest is over without a word.
	resting = 2;
	for (int i = 0; i < 4; i++) {
		p_ptr->energy = 100;
		if (!resting) feed(",");
		process_player();
	}
	EXPECT_FALSE(said("休憩を中断した。"));

	// Something else stops the rest between two of its turns.
	resting = 20;
	p_ptr->energy = 100;
	process_player();
	EXPECT_EQ(resting, 19);
	disturb(0, 0);
	p_ptr->energy = 100;
	feed(",");
	process_player();
	EXPECT_TRUE(said("休憩を中断した。"));
}

TEST_F(PlayerTurn, WalkingIntoWallsTakesNoTime)
{
	open_level_make(22, 66, 1, 1);
	p_ptr->energy = 90;
	feed(";7;8,");
	process_player();
	EXPECT_EQ(py, 1);
	EXPECT_EQ(px, 1);
	EXPECT_EQ(hdl_pending(), 0);
	EXPECT_EQ(p_ptr->energy, 0);
}

// --- The game turn -------------------------------------------------------

static int end_turns;
static bool count_end_turn(cptr)
{
	end_turns++;
	return FALSE;
}

static bool leave_on_key(cptr)
{
	p_ptr->leaving = TRUE;
	energy_use = 100;
	return TRUE;
}

TEST_F(PlayerTurn, LeavingWaitsForTheEndOfThePass)
{
	add_hook(HOOK_END_TURN, count_end_turn, "test_end_turn");
	add_hook(HOOK_KEYPRESS, leave_on_key, "test_leave");
	int r = find_race(0, 0, 0, RF1_UNIQUE | RF1_NEVER_MOVE);
	int m = place_awake_monster(10, 40, r, MSTATUS_ENEMY);
	m_list[m].energy = 99;
	m_list[m].mspeed = 110;
	end_turns = 0;
	turn = 500;
	p_ptr->energy = 90;
	feed(",");

	EXPECT_TRUE(dungeon_turn());
	EXPECT_EQ(end_turns, 1); // the world phase still ran
	EXPECT_EQ(m_list[m].energy, 99); // the monster pass stops for a leaving player
	EXPECT_EQ(turn, 500); // and the pass was not counted
}

TEST_F(PlayerTurn, QuittingEndsThePassAtOnce)
{
	add_hook(HOOK_END_TURN, count_end_turn, "test_end_turn");
	end_turns = 0;
	p_ptr->energy = 90;
	feed("\x18");
	EXPECT_TRUE(dungeon_turn());
	EXPECT_EQ(end_turns, 0);
}

TEST_F(PlayerTurn, TurnsAdvanceOnePerPass)
{
	turn = 10;
	p_ptr->paralyzed = 1000;
	for (int i = 0; i < 25; i++) ASSERT_FALSE(dungeon_turn());
	EXPECT_EQ(turn, 35);
}

TEST_F(PlayerTurn, HolesInTheMonsterListAreClosed)
{
	open_level_make(22, 66, 1, 1);
	int r = find_race(0, 0, 0, RF1_UNIQUE);
	for (int i = 0; i < 40; i++) place_awake_monster(2 + i / 60, 2 + i % 60, r, MSTATUS_NEUTRAL);
	for (int i = 1; i <= 35; i++) delete_monster_idx(i);
	ASSERT_EQ(m_max, 41);
	p_ptr->paralyzed = 1000;
	dungeon_turn();
	EXPECT_EQ(m_cnt, 5);
	EXPECT_EQ(m_max, 6);
	EXPECT_EQ(level_integrity_fault(), nullptr);
}

TEST_F(PlayerTurn, ArrivalPanelIsTheScreenThePlayerStandsIn)
{
	struct Case {
		int y, x;
		bool centre;
		int row, col;
	};
	const Case cases[] = {
		{ 30, 40, false, 22, 0 },
		{ 10, 100, false, 0, 66 },
		{ 30, 100, true, 19, 67 },
		{ 2, 2, true, 0, 0 },
	};
	for (const Case &c : cases) {
		open_level_make(66, 198, c.y, c.x);
		center_player = c.centre;
		ASSERT_TRUE(dungeon_arrive());
		EXPECT_EQ(panel_row_min, c.row) << c.y << "," << c.x;
		EXPECT_EQ(panel_col_min, c.col) << c.y << "," << c.x;
	}
}

TEST_F(PlayerTurn, LeavingADungeonAtItsEnds)
{
	dungeon_kind *d_ptr = &d_info[DUNGEON_GLOAMDEEP];
	dungeon_kind kept = *d_ptr;
	d_ptr->mindepth = 1;
	d_ptr->maxdepth = 10;
	d_ptr->wild_x_min = 5;
	d_ptr->wild_y_min = 6;
	d_ptr->wild_x_max = 7;
	d_ptr->wild_y_max = 8;
	struct Case {
		int from, level;
		bool recall;
		int left_level, left_type, wx, wy;
	};
	// A town or the overland map under the dungeon (from depth 0) keeps its
	// overland place; up out of the first level comes out on the entrance.
	const Case cases[] = {
		{ 1, 0, false, 0, DUNGEON_WILDERNESS, 5, 6 },
		{ 0, 0, false, 0, DUNGEON_WILDERNESS, 0, 0 },
		{ 1, 0, true, 0, DUNGEON_GLOAMDEEP, 0, 0 },
		{ 4, 5, false, 5, DUNGEON_GLOAMDEEP, 0, 0 },
		{ 10, 11, false, 0, DUNGEON_WILDERNESS, 7, 8 },
	};
	for (const Case &c : cases) {
		dungeon_type = DUNGEON_GLOAMDEEP;
		old_dun_level = (s16b)c.from;
		dun_level = (s16b)c.level;
		is_recall = c.recall;
		p_ptr->wilderness_x = p_ptr->wilderness_y = 0;
		dungeon_leave();
		EXPECT_EQ(dun_level, c.left_level) << c.level;
		EXPECT_EQ(dungeon_type, c.left_type) << c.level;
		EXPECT_EQ(p_ptr->wilderness_x, c.wx) << c.level;
		EXPECT_EQ(p_ptr->wilderness_y, c.wy) << c.level;
		EXPECT_FALSE(is_recall);
	}
	*d_ptr = kept;
}

} // namespace
