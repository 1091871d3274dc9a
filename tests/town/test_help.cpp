// The in-game hints: given once per character while the option is on,
// never while it is off, with the hooks following the option when the
// options screen is left.
#include "support/world_fixture.h"

#include <cstring>

#include "core/defines.h"
#include "core/hooks.h"
#include "data/init2.h"
#include "data/limits.h"
#include "game/cmd4.h"
#include "game/cmd1.h"
#include "core/option.h"
#include "map/cave.h"
#include "object/object2.h"
#include "player/player.h"
#include "town/help.h"

namespace {

// Each test sets up a grid or a player state, fires the hook that the game would fire there, and
// reads back the messages and the help_shown bits. SetUp starts with the option on, no hint given
// and the handlers registered. A hint sets its own bit in help_shown, and that bit, not the
// registration, keeps it from coming twice.
class InGameHelp : public LevelTest {
  protected:
	void SetUp() override
	{
		LevelTest::SetUp();
		p_ptr->ingame_help = TRUE;
		p_ptr->help_shown = 0;
		ingame_help(TRUE);
	}

	// The handlers of the hook registered under the name.
	static int handlers(int h_idx, cptr name)
	{
		// Counting entries, not just finding one, lets a test tell a missing handler (0) from one
		// registered twice (2).
		int n = 0;
		for (hook_record *h = hooks_heads[h_idx]; h; h = h->next) n += std::strcmp(h->name, name) == 0;
		return n;
	}
	// The move announced onto the grid, as a step announces it.
	static void step_onto(int y, int x)
	{
		// Cleared first, so messages() afterwards holds only what this step said; the player
		// himself is not moved.
		reset_messages();
		(void)process_hooks(HOOK_MOVE, "(d,d)", y, x);
	}
	static int kind_of_class(int tval)
	{
		for (int k = 1; k < max_k_idx; k++)
			if (k_info[k].tval == tval) return k;
		return 0;
	}
};

TEST_F(InGameHelp, AGateWithAnObjectGivesBothHintsOnceEach)
{
	cave[5][5].feat = FEAT_BETWEEN;
	ASSERT_TRUE(place_test_object(5, 5, kind_of_class(TV_POTION)));
	step_onto(5, 5);
	auto said = messages();
	// Two lines for the gate and four for the object; the bits 0x1 and 0x8 add up to the 0x9
	// below.
	ASSERT_EQ(said.size(), 6u);
	EXPECT_EQ(said[0], "空間の門には > キーで入れる。別の門へ運んでくれるが、");
	EXPECT_EQ(said[2], "初めてのアイテムを見つけた。これからはアイテムに出会ったら");
	EXPECT_EQ(said[5], "巻物、杖、ロッド、魔法でアイテムを鑑定することもできる。");
	EXPECT_EQ(p_ptr->help_shown, 0x9u);
	step_onto(5, 5);
	EXPECT_TRUE(messages().empty());
}

TEST_F(InGameHelp, AltarsAndFountainsHaveTheirOwnHints)
{
	struct {
		int feat;
		u32b bit;
		// The order of the rows matters: the head gives the altar hint and sets 0x2, so the tail,
		// sharing that bit, stays silent. The mask runs 0x2, 0x2, 0x6, 0x6.
		size_t lines;
	} cases[] = { { FEAT_ALTAR_HEAD, 0x2, 3 }, { FEAT_ALTAR_TAIL, 0x2, 0 }, { FEAT_FOUNTAIN, 0x4, 2 }, { FEAT_FLOOR, 0, 0 } };
	for (auto &c : cases) {
		cave[6][6].feat = (byte)c.feat;
		u32b before = p_ptr->help_shown;
		step_onto(6, 6);
		EXPECT_EQ(messages().size(), c.lines) << c.feat;
		EXPECT_EQ(p_ptr->help_shown, before | c.bit) << c.feat;
	}
}

TEST_F(InGameHelp, TheOverlandHintComesAtTheEndOfATurnOnTheMap)
{
	(void)process_hooks(HOOK_END_TURN, "(d)", 0);
	EXPECT_TRUE(messages().empty());
	p_ptr->wild_mode = TRUE;
	(void)process_hooks(HOOK_END_TURN, "(d)", 0);
	EXPECT_EQ(messages().size(), 3u);
	EXPECT_EQ(p_ptr->help_shown, 0x10u);
	p_ptr->wild_mode = FALSE;
}

TEST_F(InGameHelp, AStepOntoTheFirstObjectGivesItsHint)
{
	ASSERT_TRUE(place_test_object(py, px + 1, kind_of_class(TV_POTION)));
	// A real step east, so the hint must come through the game's own movement, not a hook fired by
	// hand.
	move_player(6, FALSE);
	EXPECT_EQ(p_ptr->help_shown, 0x8u);
}

TEST_F(InGameHelp, TurnedOffNoHintComesAndTurnedOnAgainNoneRepeats)
{
	cave[5][5].feat = FEAT_FOUNTAIN;
	ingame_help(FALSE);
	EXPECT_EQ(handlers(HOOK_MOVE, "help_move"), 0);
	EXPECT_EQ(handlers(HOOK_END_TURN, "help_end_turn"), 0);
	step_onto(5, 5);
	EXPECT_TRUE(messages().empty());
	// A step taken while the option is off must not use up the hint, which still comes below.
	EXPECT_EQ(p_ptr->help_shown, 0u);

	ingame_help(TRUE);
	step_onto(5, 5);
	EXPECT_EQ(messages().size(), 2u);
	// Registering anew leaves help_shown alone, so the fountain stays silent.
	ingame_help(FALSE);
	ingame_help(TRUE);
	step_onto(5, 5);
	EXPECT_TRUE(messages().empty());
}

TEST_F(InGameHelp, TurningItOnTwiceHangsEachHandlerOnce)
{
	// With the call in SetUp this makes three in a row.
	ingame_help(TRUE);
	ingame_help(TRUE);
	EXPECT_EQ(handlers(HOOK_MOVE, "help_move"), 1);
	EXPECT_EQ(handlers(HOOK_END_TURN, "help_end_turn"), 1);
}

TEST_F(InGameHelp, LeavingTheOptionsScreenAppliesTheOption)
{
	// Page 5, second row: the in-game help.
	feed("P2n\033\033");
	do_cmd_options();
	EXPECT_FALSE(p_ptr->ingame_help);
	EXPECT_EQ(handlers(HOOK_MOVE, "help_move"), 0);
	cave[5][5].feat = FEAT_FOUNTAIN;
	step_onto(5, 5);
	EXPECT_TRUE(messages().empty());

	feed("P2y\033\033");
	do_cmd_options();
	EXPECT_TRUE(p_ptr->ingame_help);
	EXPECT_EQ(handlers(HOOK_MOVE, "help_move"), 1);
	step_onto(5, 5);
	EXPECT_EQ(messages().size(), 2u);
}

} // namespace
