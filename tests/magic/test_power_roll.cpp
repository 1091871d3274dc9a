// The power roll: free powers, the level and confusion gates, payment in
// mana, in hit points when mana is short (with the question when they are
// short too), the difficulty by level and stun, the tank roll, and the way
// of a number to its effect, its script or nowhere.
#include "power_fixture.h"

#include "core/hooks.h"
#include "core/z-form.h"
#include "data/limits.h"

namespace {

class PowerRoll : public PowerTest {
  protected:
	static power_type record(int level, int cost, int stat, int diff)
	{
		power_type p{};
		p.level = (byte)level;
		p.cost = (byte)cost;
		p.stat = (byte)stat;
		p.diff = (byte)diff;
		return p;
	}

	// Whether the roll ever succeeds in the tries with the stat at the value
	// (the payment is given back each time).
	static bool ever_succeeds(power_type *p, int stat, int tries)
	{
		p_ptr->stat_cur[p->stat] = (s16b)stat;
		bool any = false;
		for (int i = 0; i < tries; i++) {
			p_ptr->csp = 100;
			if (power_chance(p)) any = true;
		}
		return any;
	}
};

TEST_F(PowerRoll, AFreePowerNeitherRollsNorPays)
{
	// 47 to 54, 57 and 60 are free; their sub-powers roll on their own.
	for (int n : { 47, 48, 49, 50, 51, 52, 53, 54, 57, 60 }) {
		power_type p = powers_type[n];
		ASSERT_EQ(p.cost, 0) << n;
		p_ptr->confused = 5;
		p_ptr->lev = 1;
		energy_use = 7;
		EXPECT_TRUE(power_chance(&p)) << n;
		EXPECT_EQ(energy_use, 7) << n;
		EXPECT_EQ(p_ptr->csp, 100) << n;
	}
	EXPECT_TRUE(messages().empty());
}

TEST_F(PowerRoll, GatesCostNothing)
{
	power_type p = record(20, 10, A_CON, 18);
	p_ptr->lev = 19;
	energy_use = 50;
	EXPECT_FALSE(power_chance(&p));
	EXPECT_EQ(last_message(), "この能力を使用するにはレベル 20 に達していなければなりません。");
	EXPECT_EQ(energy_use, 0);

	p_ptr->lev = 20;
	p_ptr->confused = 3;
	energy_use = 50;
	EXPECT_FALSE(power_chance(&p));
	EXPECT_EQ(last_message(), "混乱していてその能力は使えない。");
	EXPECT_EQ(energy_use, 0);
	EXPECT_EQ(p_ptr->csp, 100);
	EXPECT_EQ(p_ptr->chp, 500);
}

TEST_F(PowerRoll, PaysHalfToAllOfTheCostInManaAndTakesATurn)
{
	power_type p = record(1, 10, A_STR, 5);
	for (int i = 0; i < 50; i++) {
		p_ptr->csp = 100;
		energy_use = 0;
		p_ptr->redraw = p_ptr->window = 0;
		EXPECT_TRUE(power_chance(&p));
		EXPECT_GE(p_ptr->csp, 90);
		EXPECT_LE(p_ptr->csp, 94);
		EXPECT_EQ(energy_use, 100);
		EXPECT_TRUE(p_ptr->redraw & PR_MANA);
		EXPECT_TRUE(p_ptr->window & PW_SPELL);
	}
}

TEST_F(PowerRoll, ShortManaIsPaidInHitPointsAskingOnlyWhenTheyAreShortToo)
{
	power_type p = record(1, 10, A_STR, 5);
	p_ptr->csp = 3;
	p_ptr->chp = 40;
	run([&] { EXPECT_TRUE(power_chance(&p)); });
	EXPECT_TRUE(hdl_waits().empty()) << "no question with enough hit points";
	EXPECT_GE(p_ptr->chp, 30);
	EXPECT_LE(p_ptr->chp, 34);
	EXPECT_EQ(p_ptr->csp, 3);
	// The payment is named, with what it took.
	EXPECT_TRUE(said(format("魔力が足りず、体力を %d ポイント削って集中した。", 40 - p_ptr->chp)));

	// Nothing fed: the question waits, and Escape refuses it.
	p_ptr->chp = 5;
	run([&] { EXPECT_FALSE(power_chance(&p)); });
	EXPECT_EQ(p_ptr->chp, 5);
	EXPECT_EQ(energy_use, 0);
	EXPECT_NE(waited_row(0).find("本当に今の衰弱した状態でこの能力を使いますか？"), std::string::npos);
}

TEST_F(PowerRoll, LevelsAboveThePowerEaseTheRollAndStunHardensIt)
{
	// Level 40 on a power of level 10 and difficulty 18: difficulty 8, which
	// a stat of 4 never beats and one of 5 sometimes does.
	p_ptr->lev = 40;
	power_type p = record(10, 2, A_STR, 18);
	EXPECT_FALSE(ever_succeeds(&p, 4, 200));
	EXPECT_TRUE(ever_succeeds(&p, 5, 400));
	// A stun of 30 makes it 48 instead.
	p_ptr->stun = 30;
	EXPECT_FALSE(ever_succeeds(&p, 24, 200));
	EXPECT_TRUE(ever_succeeds(&p, 25, 1000));
	// Never easier than 5.
	p_ptr->stun = 0;
	p_ptr->lev = 50;
	power_type easy = record(1, 2, A_STR, 3);
	EXPECT_FALSE(ever_succeeds(&easy, 2, 200));
	EXPECT_TRUE(ever_succeeds(&easy, 3, 400));
	EXPECT_TRUE(said("充分に集中できなかった。"));
}

TEST_F(PowerRoll, TheFailureChanceShownIsTheRollsOwn)
{
	// Each case: the character level, the power's level, cost and
	// difficulty, the stat, and the chance in a hundred that the roll fails.
	struct {
		int lev, level, cost, diff, stat, fail;
	} cases[] = {
		{ 30, 9, 9, 15, 10, 55 }, // difficulty 8: 18 of 40 draws succeed
		{ 1, 1, 6, 14, 12, 83 },  // difficulty 14: 15 of 84
		{ 1, 1, 6, 14, 7, 100 },  // a stat of 7 never reaches the 8 needed
		{ 50, 1, 2, 3, 3, 84 },   // never easier than 5: 1 of 6
		{ 1, 1, 6, 14, 30000, 1 }, // a failure left is never shown as none
		{ 1, 1, 0, 50, 1, 0 },    // a free power does not roll
	};
	for (auto &c : cases) {
		p_ptr->lev = c.lev;
		power_type p = record(c.level, c.cost, A_INT, c.diff);
		p_ptr->stat_cur[A_INT] = (s16b)c.stat;
		EXPECT_EQ(power_fail_chance(&p), c.fail) << c.diff << " " << c.stat;
	}

	// Measured against the roll itself.
	p_ptr->lev = 1;
	power_type p = record(1, 6, A_INT, 14);
	p_ptr->stat_cur[A_INT] = 20;
	int fails = 0, tries = 4000;
	for (int i = 0; i < tries; i++) {
		p_ptr->csp = 100;
		if (!power_chance(&p)) fails++;
	}
	EXPECT_NEAR(100.0 * fails / tries, power_fail_chance(&p), 3.0);
}

TEST_F(PowerRoll, AStatNoTableHasNeverSucceeds)
{
	power_type p = record(1, 2, 9, 5);
	for (int i = 0; i < 50; i++) EXPECT_FALSE(power_chance(&p));
}

TEST_F(PowerRoll, TheTankRollFailsSilentlyWithoutTheTankPoints)
{
	power_type p = record(1, 20, A_STR, 6);
	p_ptr->ctp = 19;
	energy_use = 50;
	EXPECT_FALSE(power_chance_tank(&p));
	EXPECT_EQ(energy_use, 0);
	EXPECT_TRUE(messages().empty());

	p_ptr->ctp = 30;
	EXPECT_TRUE(power_chance_tank(&p));
	EXPECT_EQ(energy_use, 100);
	EXPECT_GE(p_ptr->ctp, 10);
	EXPECT_LE(p_ptr->ctp, 19);
	EXPECT_EQ(p_ptr->csp, 100);
	EXPECT_TRUE(p_ptr->redraw & PR_TANK);
}

TEST_F(PowerRoll, ACommandNumberOutsideTheTableDoesNothing)
{
	for (int n : { -5, 0x7fff }) {
		command_arg = (s16b)n;
		run(do_cmd_power);
		EXPECT_TRUE(messages().empty()) << n;
		EXPECT_EQ(energy_use, 0);
	}
	// A power the character lacks is refused.
	command_arg = 5;
	run(do_cmd_power);
	EXPECT_EQ(last_message(), "あなたはこの能力を使うことはできない。");
	EXPECT_EQ(p_ptr->csp, 100);
}

bool answered_power = false;
int answered_number = -1;

bool answer_power(cptr fmt)
{
	answered_number = get_next_arg(fmt);
	answered_power = true;
	return TRUE;
}

TEST_F(PowerRoll, APowerAScriptAddedGoesToItsHook)
{
	reinit_powers_type(POWER_MAX_INIT + 1);
	powers_type[POWER_MAX_INIT].name = "script power";
	powers_type[POWER_MAX_INIT].level = 1;
	powers_type[POWER_MAX_INIT].cost = 1;
	powers_type[POWER_MAX_INIT].diff = 1;
	p_ptr->powers[POWER_MAX_INIT] = 1;

	command_arg = POWER_MAX_INIT + 1;
	run(do_cmd_power);
	EXPECT_LT(p_ptr->csp, 100) << "the roll came first";
	EXPECT_EQ(last_message(), "Warning power_activate() called with invalid power(61).");
	EXPECT_EQ(energy_use, 0);

	add_hook(HOOK_ACTIVATE_POWER, answer_power, "test_answer_power");
	answered_power = false;
	command_arg = POWER_MAX_INIT + 1;
	run(do_cmd_power);
	EXPECT_TRUE(answered_power);
	EXPECT_EQ(answered_number, POWER_MAX_INIT);
	del_hook(HOOK_ACTIVATE_POWER, answer_power);

	reinit_powers_type(POWER_MAX_INIT);
}

} // namespace
