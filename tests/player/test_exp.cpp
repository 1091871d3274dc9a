// Experience and character levels: the ladder scaled by the experience
// factor, drained and regained levels, the share of worn objects that feed
// on experience, and what a new level brings.
#include "../object/level_fixture.h"

#include "core/hooks.h"
#include "core/util.h"
#include "core/z-term.h"
#include "object/levelling.h"
#include "player/tables.h"

namespace {

int level_hook_calls = 0;
bool count_level_hook(cptr)
{
	level_hook_calls++;
	return FALSE;
}

struct Exp : public LevelWorld {
	player_race race{};
	player_race *old_rp = nullptr;
	player_race_mod *old_rmp = nullptr;
	bool old_multi_rew = false;
	alloc_row *old_rows = nullptr;
	s16b old_rows_size = 0;

	void SetUp() override
	{
		LevelWorld::SetUp();
		// The patron's gifts draw from no kinds here.
		old_rows = alloc_kind_table;
		old_rows_size = alloc_kind_size;
		alloc_kind_table = nullptr;
		alloc_kind_size = 0;
		alloc_kind_table_valid = FALSE;
		old_rp = rp_ptr;
		old_rmp = rmp_ptr;
		old_multi_rew = multi_rew;
		rp_ptr = &race;
		rmp_ptr = nullptr;
		multi_rew = false;
		character_icky = 1;
		p_ptr->lev = 1;
		p_ptr->max_plv = 1;
		p_ptr->exp = p_ptr->max_exp = 0;
		p_ptr->expfact = 100;
		p_ptr->muta2 = 0;
		p_ptr->update = p_ptr->redraw = p_ptr->window = 0;
		level_hook_calls = 0;
		add_hook(HOOK_PLAYER_LEVEL, count_level_hook, "exp test counter");
	}

	void TearDown() override
	{
		del_hook(HOOK_PLAYER_LEVEL, count_level_hook);
		character_icky = 0;
		multi_rew = old_multi_rew;
		alloc_kind_table = old_rows;
		alloc_kind_size = old_rows_size;
		alloc_kind_table_valid = FALSE;
		rp_ptr = old_rp;
		rmp_ptr = old_rmp;
		LevelWorld::TearDown();
	}

	// A character of level lev with exactly the experience it needs.
	static void be(int lev)
	{
		p_ptr->lev = (s16b)lev;
		p_ptr->max_plv = (s16b)lev;
		p_ptr->exp = p_ptr->max_exp = lev > 1 ? player_exp[lev - 2] * p_ptr->expfact / 100 : 0;
	}

	static std::vector<std::string> welcomes(int from, int to)
	{
		std::vector<std::string> out;
		for (int l = from; l <= to; l++) {
			char buf[64];
			snprintf(buf, sizeof(buf), "レベル %d にようこそ。", l);
			out.push_back(buf);
		}
		return out;
	}

	static size_t changes() { return said("何かが変わった気がする...").size(); }
};

} // namespace

TEST_F(Exp, TheLevelFollowsTheScaledLadder)
{
	struct Case {
		int expfact;
		s32b exp;
		s32b gain;
		int expect_level;
		s32b expect_exp;
	} cases[] = {
		{ 100, 9, 1, 2, 10 },
		{ 100, 8, 1, 1, 9 },
		{ 125, 10, 1, 1, 11 }, // 10 * 125 / 100 = 12
		{ 125, 11, 1, 2, 12 },
		{ 100, 0, 100000, 31, 100000 }, // entry 29; entry 30 is 150000
		{ 100, 0, 4499999, 49, 4499999 }, // level 50 needs entry 48, 4500000
		{ 100, 0, 99999999, 50, 99999999 },
		{ 100, 99999990, 1000, 50, 99999999 }, // the cap
		{ 100, 0, 0, 1, 0 },
		// A factor large enough to overflow a 32-bit product keeps the
		// thresholds in order.
		{ 2000, 0, 99999999, 50, 99999999 },
		{ 2000, 0, 89999999, 49, 89999999 }, // 4500000 * 20 = 90000000
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(testing::Message() << c.expfact << " " << c.exp << " +" << c.gain);
		reset_messages();
		level_hook_calls = 0;
		p_ptr->expfact = (u16b)c.expfact;
		p_ptr->lev = p_ptr->max_plv = 1;
		p_ptr->exp = p_ptr->max_exp = c.exp;
		check_experience();
		int start = p_ptr->lev;
		reset_messages();
		level_hook_calls = 0;
		gain_exp(c.gain);
		EXPECT_EQ(p_ptr->lev, c.expect_level);
		EXPECT_EQ(p_ptr->exp, c.expect_exp);
		EXPECT_EQ(p_ptr->max_exp, c.expect_exp);
		EXPECT_EQ(p_ptr->max_plv, c.expect_level);
		EXPECT_EQ(said(), welcomes(start + 1, c.expect_level));
		if (message_num()) {
			EXPECT_EQ(message_color(0), TERM_L_GREEN);
		}
		// Once per check, whether the level moved or not.
		EXPECT_EQ(level_hook_calls, 1);
	}
}

TEST_F(Exp, DrainedLevelsGoQuietlyAndComeBackWithoutRewards)
{
	race.flags1 = PR1_CHAOS_GOD | PR1_CORRUPT;
	be(30);
	s32b top = p_ptr->max_exp;
	reset_messages();
	p_ptr->redraw = 0;

	// Down to level 27's threshold less one: three levels lost, nothing said.
	lose_exp(top - (player_exp[25] - 1));
	EXPECT_EQ(p_ptr->lev, 26);
	EXPECT_EQ(p_ptr->exp, player_exp[25] - 1);
	EXPECT_EQ(p_ptr->max_exp, top);
	EXPECT_EQ(p_ptr->max_plv, 30);
	EXPECT_TRUE(said().empty());
	EXPECT_EQ(p_ptr->redraw & (PR_TITLE | PR_LEV | PR_EXP), (u32b)(PR_TITLE | PR_LEV | PR_EXP));
	EXPECT_EQ(level_hook_calls, 1);

	// Back up to 30: welcomed again, but neither patron nor corruption.
	p_ptr->lev = 26;
	p_ptr->exp = top;
	check_experience();
	EXPECT_EQ(p_ptr->lev, 30);
	EXPECT_EQ(said(), welcomes(27, 30));
	EXPECT_FALSE(multi_rew);

	// A level never reached before draws the patron.
	reset_messages();
	p_ptr->exp = player_exp[29];
	check_experience();
	EXPECT_EQ(p_ptr->lev, 31);
	EXPECT_EQ(p_ptr->max_plv, 31);
	EXPECT_TRUE(multi_rew);
}

TEST_F(Exp, ThePatronsAttentionComesFromTheRecordsOrTheCorruption)
{
	struct Case {
		u32b race_flags;
		u32b muta2;
		bool reward;
	} cases[] = {
		{ 0, 0, false },
		{ PR1_CHAOS_GOD, 0, true },
		{ 0, 0x02000000L, true },
		{ 0, 0x01000000L, false },
		{ PR1_CORRUPT, 0, false },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(testing::Message() << std::hex << c.race_flags << " " << c.muta2);
		race.flags1 = c.race_flags;
		p_ptr->muta2 = c.muta2;
		multi_rew = false;
		be(5);
		p_ptr->exp = player_exp[4];
		check_experience();
		// The patron's reward may move the experience again, either way.
		if (!c.reward) {
			EXPECT_EQ(p_ptr->lev, 6);
		}
		EXPECT_GE(p_ptr->max_plv, 6);
		EXPECT_EQ(multi_rew, c.reward);
	}
}

TEST_F(Exp, CorruptCharactersChangeAsTheyGrow)
{
	// A new level is a chance in three; thirty of them bring some.
	race.flags1 = PR1_CORRUPT;
	gain_exp(100000);
	EXPECT_EQ(p_ptr->lev, 31);
	size_t at_levels = changes();
	EXPECT_GE(at_levels, 1u);
	EXPECT_LE(at_levels, 30u);

	// A gain larger than all experience so far is one more change, and at
	// most one however large; at the top there are no levels to draw for.
	be(50);
	reset_messages();
	gain_exp(p_ptr->max_exp + 1000);
	EXPECT_EQ(changes(), 1u);

	// Nothing for a character without experience yet, or not corrupt.
	be(50);
	p_ptr->exp = p_ptr->max_exp = 0;
	p_ptr->lev = 50;
	reset_messages();
	gain_exp(1000);
	EXPECT_EQ(changes(), 0u);
	race.flags1 = 0;
	be(1);
	gain_exp(100000);
	be(50);
	gain_exp(p_ptr->max_exp + 1000);
	EXPECT_EQ(changes(), 0u);
}

TEST_F(Exp, WornObjectsThatFeedOnExperienceTakeAShare)
{
	world.kinds[K_RING].flags4 = TR4_ART_EXP;
	struct Case {
		int rings;
		s32b gain;
		s32b each;
		s32b own;
	} cases[] = {
		{ 0, 30, 0, 30 },
		{ 1, 30, 10, 15 },
		{ 2, 30, 6, 10 },
		{ 2, 2, 0, 0 },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(testing::Message() << c.rings << " +" << c.gain);
		inventory[INVEN_RING] = object_type{};
		inventory[INVEN_RING + 1] = object_type{};
		for (int i = 0; i < c.rings; i++) {
			object_type *o = put(INVEN_RING + i, K_RING);
			o->elevel = 1;
		}
		// In the pack it takes nothing.
		put(0, K_RING);
		be(1);
		gain_exp(c.gain);
		EXPECT_EQ(p_ptr->exp, c.own);
		for (int i = 0; i < c.rings; i++) {
			EXPECT_EQ(inventory[INVEN_RING + i].exp, c.each);
			EXPECT_EQ(inventory[INVEN_RING + i].elevel, 1);
		}
		EXPECT_EQ(inventory[0].exp, 0);
	}

	// The share stops at the cap.
	inventory[INVEN_RING].exp = 99999990;
	gain_exp(3000);
	EXPECT_EQ(inventory[INVEN_RING].exp, 99999999);
}

TEST_F(Exp, LossesAndRecovery)
{
	struct Case {
		s32b exp, max_exp;
		bool gain;
		s32b amount;
		s32b expect_exp, expect_max;
	} cases[] = {
		{ 200, 200, false, 500, 0, 200 }, // no more than there is
		{ 200, 900, false, 50, 150, 900 },
		{ 100, 1000, true, 50, 150, 1010 }, // recovering: a fifth of the gain too
		{ 990, 1000, true, 50, 1040, 1040 }, // past the old top
		{ 500, 500, true, 50, 550, 550 },
		{ 0, 0, false, 0, 0, 0 },
		{ 2000000000, 2000000000, true, 2000000000, 99999999, 99999999 },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(testing::Message() << c.exp << "/" << c.max_exp << (c.gain ? " +" : " -") << c.amount);
		p_ptr->lev = p_ptr->max_plv = 1;
		p_ptr->exp = c.exp;
		p_ptr->max_exp = c.max_exp;
		if (c.gain) gain_exp(c.amount);
		else lose_exp(c.amount);
		EXPECT_EQ(p_ptr->exp, c.expect_exp);
		EXPECT_EQ(p_ptr->max_exp, c.expect_max);
	}
}
