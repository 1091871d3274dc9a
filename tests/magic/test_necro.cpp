// Necromancy through racial power 48: the information text, darkness by
// level, the summons counted by the spell skill, the word of death and the
// undead state it and the backlash bring.
#include "power_fixture.h"

#include "core/z-rand.h"

namespace {

// Drives the necromancer's command through its menu and checks what each cast leaves behind: mana,
// energy, messages, pets, hurt monsters and the undead state. The fixture turns the character into
// a Necromancer holding power 48, and every fresh() in these tests is followed by necromancer()
// before the next cast. Casts normally go straight to the command with a menu letter and the
// answers to its prompts; one test goes in through the racial power instead.
class Necro : public PowerTest {
  public:
	void SetUp() override
	{
		PowerTest::SetUp();
		necromancer();
	}

	// The ind argument is the index of the casting stat; the backlash test passes 0. A failed
	// ASSERT_NE returns from this helper only, so the caller would carry on.
	static void necromancer(int ind = 37)
	{
		cp_ptr = class_named("Necromancer");
		ASSERT_NE(cp_ptr, nullptr);
		p_ptr->stat_ind[cp_ptr->spell_stat] = (s16b)ind;
		p_ptr->powers[48] = 1;
	}

	// The power number becomes its menu letter, so 2 feeds 'c'; keys then answers the prompts that
	// follow.
	static void necro(int power, cptr keys = "")
	{
		std::string k(1, (char)('a' + power));
		k += keys;
		run(do_cmd_necromancer, k.c_str());
	}

	static std::string info(int lev, int to_s)
	{
		p_ptr->lev = (s16b)lev;
		p_ptr->to_s = (s16b)to_s;
		char buf[MAGIC_POWER_INFO_LEN];
		necro_info(buf, 0);
		return buf;
	}

	static bool undead(void) { return (p_ptr->class_extra[CLASS_EXTRA_STATE] & CLASS_STATE_UNDEAD) != 0; }
};

TEST_F(Necro, CallDarknessGrowsByLevelAndSpellSkill)
{
	// The rows straddle the level steps: the die changes between 20 and 21, and dice give way to a
	// fixed number between 35 and 36.
	const struct {
		int lev, to_s;
		cptr want;
	} cases[] = {
		{ 20, 0, " 損傷:6d4" },
		{ 20, 6, " 損傷:6d12" },
		{ 21, 0, " 損傷:6d8" },
		{ 35, 0, " 損傷:9d8" },
		{ 36, 0, " 損傷:156" },
		{ 45, 4, " 損傷:330" },
		{ 46, 0, " 損傷:96" },
	};
	for (auto &k : cases) EXPECT_EQ(info(k.lev, k.to_s), k.want) << k.lev << " " << k.to_s;
	char buf[MAGIC_POWER_INFO_LEN];
	for (int i = 1; i < NECRO_POWERS; i++) {
		necro_info(buf, i);
		EXPECT_STREQ(buf, "") << i;
	}
}

TEST_F(Necro, ThePowerOpensTheMenuAndDarknessStrikes)
{
	int m = monster_at(10, 34);
	use(48, "a6");
	EXPECT_TRUE(hurt(m));
	EXPECT_EQ(p_ptr->csp, 98);
	EXPECT_EQ(energy_use, 100);
	// At 46 every monster in view is struck, with no direction asked.
	fresh();
	necromancer();
	p_ptr->lev = 46;
	int a = monster_at(5, 40), b = monster_at(15, 20);
	necro(0);
	EXPECT_TRUE(hurt(a));
	EXPECT_TRUE(hurt(b));
	EXPECT_EQ(hdl_pending(), 0);
}

TEST_F(Necro, UndeadAreSummonedOncePerTenLevelsAndOneMore)
{
	// With no spell skill, b is 1 and h is 0: 4 calls at level 30; a spell
	// skill of 4 adds 2.
	for (int to_s : { 0, 4 }) {
		fresh();
		necromancer();
		p_ptr->to_s = (s16b)to_s;
		dun_level = 20;
		necro(2);
		int pets = 0;
		for (int i = 1; i < m_max; i++)
			if (m_list[i].r_idx && m_list[i].status == MSTATUS_PET) pets++;
		EXPECT_EQ(pets, 4 + to_s / 2) << to_s;
		EXPECT_TRUE(said("助けを呼んだ。"));
	}
}

TEST_F(Necro, DecliningTheWordOfDeathStillTakesTheManaAndTheTurn)
{
	p_ptr->lev = 35;
	necro(4, "n");
	EXPECT_EQ(p_ptr->csp, 0);
	EXPECT_EQ(energy_use, 100);
	EXPECT_FALSE(undead());
	// A cancelled direction costs nothing.
	p_ptr->csp = 100;
	// The yes passes the question, so the escape lands on the direction prompt.
	necro(4, "y\x1b");
	EXPECT_EQ(p_ptr->csp, 100);
	EXPECT_EQ(energy_use, 0);
	EXPECT_FALSE(undead());
}

TEST_F(Necro, TheWordOfDeathMakesTheCasterUndeadAtFullHitPoints)
{
	p_ptr->lev = 40;
	int m = monster_at(10, 34);
	necro(4, "y6");
	EXPECT_TRUE(undead());
	// The count is random, so the message is checked against the stored value.
	int kills = p_ptr->class_extra[CLASS_EXTRA_UNDEAD_KILLS];
	EXPECT_GE(kills, 30);
	EXPECT_LE(kills, 49);
	EXPECT_EQ(p_ptr->chp, p_ptr->mhp);
	EXPECT_TRUE(said(("あなたが甦るためには" + std::to_string(kills) + "体のモンスターを殺さねばなりません。").c_str()));
	(void)m;
}

TEST_F(Necro, TheUndeadBacklashAtLevelTwentyAsksForFortyKills)
{
	bool turned = false;
	// The backlash comes by chance, so seeds are tried until its message appears. Seeding follows
	// the setup, so nothing drawn there can shift the cast.
	for (u32b seed = 1; seed < 800 && !turned; seed++) {
		fresh();
		necromancer(0);
		Rand_state_init(seed);
		p_ptr->lev = 20;
		p_ptr->stun = 60;
		necro(0, "6");
		if (!said("なんてこった！アンデッドになってしまった！")) continue;
		turned = true;
		EXPECT_TRUE(undead());
		EXPECT_EQ(p_ptr->class_extra[CLASS_EXTRA_UNDEAD_KILLS], 40);
		EXPECT_TRUE(said("あなたが甦るためには40体のモンスターを殺さねばなりません。"));
		EXPECT_EQ(p_ptr->chp, p_ptr->mhp);
	}
	EXPECT_TRUE(turned);
}

TEST_F(Necro, AMageStaffQuickensIt)
{
	p_ptr->body_parts[0] = INVEN_WIELD;
	object_prep(&inventory[INVEN_WIELD], lookup_kind(TV_MSTAFF, 1));
	necro(1);
	EXPECT_EQ(energy_use, 80);
	EXPECT_EQ(p_ptr->csp, 94);
}

TEST_F(Necro, RefusalsOfTheNecromancer)
{
	// No keys are fed, as the refusal comes before the menu. Confusion is cleared before antimagic
	// is set, so each message has a single cause.
	p_ptr->confused = 3;
	run(do_cmd_necromancer);
	EXPECT_EQ(last_message(), "混乱している！");
	p_ptr->confused = 0;
	p_ptr->antimagic = 1;
	run(do_cmd_necromancer);
	EXPECT_EQ(last_message(), "反魔法フィールドの中ではあらゆる魔法が使えない。");
	EXPECT_EQ(energy_use, 0);
}

} // namespace
