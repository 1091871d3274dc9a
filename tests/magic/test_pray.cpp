// Prayer: no deity, a refused question, the deity's answer by standing and
// danger, the annoyance every prayer adds, and the emergency help.
#include "power_fixture.h"

#include "core/z-rand.h"
#include "player/xtra2.h"

namespace {

// Gives each test a character with a deity. Deities are numbered from 1 and 0 means none, so deity
// 1 is the entry deity_info[0] that god() reads.
class Pray : public PowerTest {
  public:
	void SetUp() override
	{
		PowerTest::SetUp();
		p_ptr->pgod = 1;
	}

	// Builds an expected message by putting the deity's Japanese name in place of the %s.
	static std::string god(cptr fmt)
	{
		char buf[200];
		snprintf(buf, sizeof(buf), fmt, deity_info[0].jname);
		return buf;
	}

	// Sets the grade of the standing less the annoyance: grace grades as
	// given, an annoyance of 0 counts as -1.
	static void standing(s32b grace, s32b favor = 0)
	{
		p_ptr->grace = grace;
		p_ptr->god_favor = favor;
	}
};

TEST_F(Pray, WithoutADeityOrWithTheQuestionRefusedNothingHappens)
{
	p_ptr->pgod = 0;
	run(do_cmd_pray);
	EXPECT_EQ(last_message(), "一生懸命祈れば祈りは神に届くだろう。");
	EXPECT_EQ(energy_use, 0);

	p_ptr->pgod = 1;
	// This standing would draw a friendly answer, so the unchanged grace, annoyance and energy
	// show that the refusal ends the prayer before anything is charged.
	standing(8000);
	run(do_cmd_pray, "n");
	EXPECT_EQ(energy_use, 0);
	EXPECT_EQ(p_ptr->god_favor, 0);
	EXPECT_EQ(p_ptr->grace, 8000);
}

TEST_F(Pray, TheDeityAnswersByStanding)
{
	// The third row has high grace, yet an annoyance of only 1 brings the same anger as a grace of
	// -25000.
	const struct {
		s32b grace, favor;
		cptr said; // with the deity's name
		s32b grace_after; // -1: not checked
	} cases[] = {
		{ -70000, 0, "%sが囁いた: 「死に備えるがよい、死すべき子よ」", -1 },
		{ -25000, 0, "%sは怒りに震えた。: 「汝、非常に傲慢なり！」", -1 },
		{ 30000, 1, "%sは怒りに震えた。: 「汝、非常に傲慢なり！」", -1 },
		{ -15000, 0, "%sが言った: 「我を邪魔するな、死すべき子よ！」", -1 },
		{ 8000, 0, "%sの声が轟き渡った: 「汝、過去に我を喜ばせり」", -1 },
	};
	for (auto &k : cases) {
		SCOPED_TRACE(testing::Message() << "grace " << k.grace << ", annoyance " << k.favor);
		fresh();
		p_ptr->pgod = 1;
		standing(k.grace, k.favor);
		run(do_cmd_pray, "y");
		EXPECT_TRUE(said(god(k.said).c_str()));
		EXPECT_EQ(energy_use, 100);
		// The annoyance grows by 25000 whatever the answer: 0 becomes 25000 and 1 becomes 25001.
		EXPECT_EQ(p_ptr->god_favor, k.favor + 25000);
	}
}

TEST_F(Pray, APunishmentCostsGrace)
{
	// The loss depends on the grade: 5000 from a grace of -25000, and 20000 from -70000.
	standing(-25000);
	run(do_cmd_pray, "y");
	EXPECT_EQ(p_ptr->grace, -30000);
	fresh();
	p_ptr->pgod = 1;
	standing(-70000);
	run(do_cmd_pray, "y");
	EXPECT_EQ(p_ptr->grace, -90000);
}

TEST_F(Pray, InGreatDangerAFavouredCharacterIsHelped)
{
	// 9 of 100 hit points: grade 6 brings help, grade 5 a punishment.
	p_ptr->mhp = 100;
	// Only the low hit points change the answer here; the same grace of -15000 in a healthy
	// character is told not to disturb the deity.
	p_ptr->chp = 9;
	standing(-15000);
	run(do_cmd_pray, "y");
	EXPECT_TRUE(said(god("%sの声が轟き渡った: 「汝、非常なる危機にあり。我、助けを与えん」").c_str()));

	fresh();
	p_ptr->pgod = 1;
	p_ptr->mhp = 100;
	p_ptr->chp = 9;
	standing(-25000);
	run(do_cmd_pray, "y");
	EXPECT_TRUE(said(god("%sは怒りに震えた。: 「汝、非常に傲慢なり！」").c_str()));
}

TEST_F(Pray, EachPrayerAnnoysTheDeityMore)
{
	standing(-15000);
	run(do_cmd_pray, "y");
	EXPECT_EQ(p_ptr->god_favor, 25000);
	run(do_cmd_pray, "y");
	EXPECT_EQ(p_ptr->god_favor, 50000);
}

TEST_F(Pray, TheHelpHealsAndCuresOrStrikesTheMonstersInView)
{
	// The kind of help is random, so seeds are tried until both kinds have been seen. A seed that
	// brings neither is passed over, and the final checks fail if 299 seeds do not show both.
	bool healed = false, struck = false;
	for (u32b seed = 1; seed < 300 && !(healed && struck); seed++) {
		fresh();
		Rand_state_init(seed);
		// The starting value for the test below: anything above 100 counts as healed, and then all
		// six ailments must be gone.
		p_ptr->chp = 100;
		p_ptr->poisoned = p_ptr->blind = p_ptr->confused = p_ptr->image = p_ptr->stun = p_ptr->cut = 5;
		int m = monster_at(10, 36);
		help_side_effect();
		if (said("我、汝を助けん！")) {
			struck = true;
			EXPECT_TRUE(hurt(m));
		} else if (p_ptr->chp > 100) {
			healed = true;
			for (s16b v : { p_ptr->poisoned, p_ptr->blind, p_ptr->confused, p_ptr->image, p_ptr->stun, p_ptr->cut })
				EXPECT_EQ(v, 0);
		}
	}
	EXPECT_TRUE(healed);
	EXPECT_TRUE(struck);
}

} // namespace
