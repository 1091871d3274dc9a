// Mimicry and possession: the mimic's information texts, the chance of a
// cloak's form, taking and leaving forms, invisibility, the bought legs,
// arms and wall form; the possessor's prompt, its body powers and leaving
// and taking bodies.
#include "power_fixture.h"

#include "core/z-rand.h"
#include "object/make.h"

namespace {

class Mimicry : public PowerTest {
  public:
	void SetUp() override
	{
		PowerTest::SetUp();
		cp_ptr = class_named("Mimic");
		ASSERT_NE(cp_ptr, nullptr);
		ASSERT_EQ(cp_ptr->magic_key, 6);
		// Rolls that never fail; a dexterity of adj_mag_stat 3.
		p_ptr->stat_ind[cp_ptr->spell_stat] = 37;
		p_ptr->stat_ind[A_DEX] = 18;
	}

	static void power(int n, cptr keys = "")
	{
		std::string k(1, (char)('a' + n));
		k += keys;
		run(do_cmd_mimic, k.c_str());
	}

	static u32b body_word(void) { return (u32b)p_ptr->class_extra[CLASS_EXTRA_BODY_FLAGS]; }

	static void wear_cloak(int sval)
	{
		int k = lookup_kind(TV_CLOAK, sval);
		ASSERT_TRUE(k) << sval;
		object_prep(&inventory[INVEN_OUTER], k);
	}
};

TEST_F(Mimicry, InformationTextsAndTheChanceOfACloak)
{
	p_ptr->lev = 30;
	char buf[MAGIC_POWER_INFO_LEN];
	const cptr want[MIMIC_POWERS] = { "", " 期間:40+d20", " 期間:50+d110", " 期間:50+d110", " 期間:50+d110" };
	for (int i = 0; i < MIMIC_POWERS; i++) {
		mimic_info(buf, i);
		EXPECT_STREQ(buf, want[i]) << i;
	}
	// A cloak of sval 130: base 110, less 90 for the level and 9 for the
	// dexterity.
	EXPECT_EQ(get_mimic_chance(2 * 130 - 150), 11);
	EXPECT_EQ(get_mimic_chance(0), 2);
	p_ptr->stun = 5;
	EXPECT_EQ(get_mimic_chance(0), 17);
	p_ptr->stun = 60;
	EXPECT_EQ(get_mimic_chance(200), 95);
}

TEST_F(Mimicry, TheCloaksFormIsTakenForTheKindsTime)
{
	power(0);
	EXPECT_EQ(last_message(), "ミミックのクロークを身につけていない。");
	EXPECT_EQ(p_ptr->csp, 98) << "the power was used, if to no end";

	// The form fails 2 times in 100; this draw is not one of them.
	wear_cloak(107);
	Rand_state_init(3);
	power(0);
	EXPECT_EQ(p_ptr->mimic_form, 7);
	EXPECT_EQ(p_ptr->tim_mimic, k_info[inventory[INVEN_OUTER].k_idx].pval2);
	EXPECT_TRUE(p_ptr->redraw & PR_TITLE);

	// In a form: the abomination to leave it, when wanted.
	p_ptr->redraw = 0;
	power(0, "n");
	EXPECT_TRUE(said("すでに変身している！"));
	EXPECT_EQ(p_ptr->mimic_form, 7);
	power(0, "y");
	EXPECT_EQ(p_ptr->tim_mimic, 5);

	// The abomination itself hears only that it is changed.
	p_ptr->mimic_form = 1;
	reset_messages();
	power(0);
	EXPECT_EQ(messages(), std::vector<std::string>{ "すでに変身している！" });
	for (auto &w : hdl_waits()) EXPECT_EQ(w[0].find("[y/n]"), std::string::npos) << "no question";
}

TEST_F(Mimicry, AFormTooHardIsAskedAboutAndBlindnessStopsIt)
{
	p_ptr->lev = 1;
	p_ptr->stat_ind[A_DEX] = 0;
	wear_cloak(107);
	// 64 - 3 = 61 is not too hard; a level-1 mimic of no dexterity with a
	// stun of 20 more is.
	p_ptr->stun = 20;
	power(0, "n");
	EXPECT_TRUE(said("この変身は気がすすまない。"));
	EXPECT_EQ(p_ptr->mimic_form, 0);
	p_ptr->stun = 0;
	p_ptr->blind = 5;
	power(0);
	EXPECT_TRUE(said("目が見えない！"));
}

TEST_F(Mimicry, InvisibilitySeesItselfForTwiceAsLong)
{
	p_ptr->lev = 10;
	power(1);
	int t = p_ptr->tim_invisible;
	EXPECT_GE(t, 21);
	EXPECT_LE(t, 40);
	EXPECT_EQ(p_ptr->tim_invis, 2 * t);
}

TEST_F(Mimicry, OneBoughtBodyPartAtATime)
{
	p_ptr->lev = 40;
	power(2);
	EXPECT_TRUE(said("魔法でもう一組の足を作り出した。"));
	u32b first = body_word() >> 16;
	EXPECT_GE(first, 51u);
	EXPECT_LE(first, 180u);
	EXPECT_EQ(body_word() & 0xE0, 0x20u);
	EXPECT_TRUE(p_ptr->update & PU_BODY);

	// Again: longer, and no second word of it.
	reset_messages();
	power(2);
	EXPECT_FALSE(said("魔法でもう一組の足を作り出した。"));
	EXPECT_GT(body_word() >> 16, first + 50);

	// Arms take the legs' place.
	p_ptr->csp = 100;
	power(4);
	EXPECT_TRUE(said("魔法でもう一組の腕を作り出した。"));
	EXPECT_EQ(body_word() & 0xE0, 0x40u);
	EXPECT_LE(body_word() >> 16, 180u);

	// Never more than 10000 turns.
	p_ptr->class_extra[CLASS_EXTRA_BODY_FLAGS] = (s32b)((9990u << 16) | 0x80);
	p_ptr->csp = 100;
	power(3);
	EXPECT_EQ(body_word() >> 16, 10000u);
	EXPECT_EQ(body_word() & 0xE0, 0x80u);
}

class Possession : public PowerTest {
  public:
	void SetUp() override
	{
		PowerTest::SetUp();
		cp_ptr = class_named("Possessor");
		ASSERT_NE(cp_ptr, nullptr);
		ASSERT_EQ(cp_ptr->magic_key, 11);
		for (int i = 0; i < PLAYER_BODY_SLOTS; i++) p_ptr->body_parts[i] = 0;
	}
};

TEST_F(Possession, EscapeStillSpendsTheTurnButNoBodyToUseDoesNot)
{
	run(do_cmd_possessor, "\x1b");
	EXPECT_EQ(energy_use, 100);
	run(do_cmd_possessor, "xR");
	EXPECT_EQ(last_message(), "憑依していない。");
	EXPECT_EQ(energy_use, 0);
	p_ptr->antimagic = 1;
	run(do_cmd_possessor);
	EXPECT_EQ(last_message(), "反魔法フィールドの中ではあらゆる魔法が使えない。");
	EXPECT_EQ(energy_use, 0);
}

TEST_F(Possession, TheSpiritLeavesItsOwnBodyAndComesBackToIt)
{
	run(do_cmd_possessor, "i");
	EXPECT_TRUE(p_ptr->disembodied);
	EXPECT_EQ(energy_use, 100);
	int o = cave[py][px].o_idx;
	ASSERT_TRUE(o) << "the body stays behind";
	EXPECT_EQ(o_list[o].tval, TV_CORPSE);
	EXPECT_EQ(o_list[o].pval2, 0);

	run(do_cmd_possessor, "Ia");
	EXPECT_FALSE(p_ptr->disembodied);
	EXPECT_EQ(p_ptr->body_monster, 0);
	EXPECT_FALSE(cave[py][px].o_idx);
}

TEST_F(Possession, ABodyBeyondControlThrowsTheSpiritOut)
{
	p_ptr->body_monster = (u16b)plain_race();
	// The body's spells are offered to the spirit; one paid beyond the mana
	// left takes the body from it.
	p_ptr->csp = -1;
	run(do_cmd_possessor, "r");
	EXPECT_TRUE(said("憑依した肉体を操れなくなった！"));
	EXPECT_TRUE(p_ptr->disembodied);
	EXPECT_EQ(energy_use, 100);
}

} // namespace
