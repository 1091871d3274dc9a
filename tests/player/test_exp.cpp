// Experience and character levels: the ladder scaled by the experience
// factor, drained and regained levels, the share of worn objects that feed
// on experience, and what a new level brings.
#include "../object/level_fixture.h"

#include "core/hooks.h"
#include "core/util.h"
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

	void SetUp() override
	{
		LevelWorld::SetUp();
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
		{ 125, 10, 1, 1, 11 },               // 10 * 125 / 100 = 12
		{ 125, 11, 1, 2, 12 },
		{ 100, 0, 100000, 31, 100000 },      // entry 29; entry 30 is 150000
		{ 100, 0, 4499999, 49, 4499999 },    // level 50 needs entry 48, 4500000
		{ 100, 0, 99999999, 50, 99999999 },
		{ 100, 99999990, 1000, 50, 99999999 }, // the cap
		{ 100, 0, 0, 1, 0 },
		// A factor large enough to overflow a 32-bit product keeps the
		// thresholds in order.
		{ 2000, 0, 99999999, 50, 99999999 },
		{ 2000, 0, 89999999, 49, 89999999 },  // 4500000 * 20 = 90000000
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
		// Once per check, whether the level moved or not.
		EXPECT_EQ(level_hook_calls, 1);
	}
}
