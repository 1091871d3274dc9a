// The Illusion realm: the numbers its texts show, the spells that widen
// with the level, the ammunition brand and the sacrifice of hit points.
#include "realm_cast_fixture.h"

#include "core/defines.h"
#include "data/init2.h"
#include "object/object2.h"

namespace {

class Illusion : public RealmCast {};

TEST_F(Illusion, InfoTextsShowTheNumbersTheirCastsUse)
{
	const struct {
		int spell, L, P;
		cptr want;
	} cases[] = {
		{ 0, 1, 0, " 損傷:2d4" },
		{ 0, 30, 10, " 損傷:7d14" },
		{ 0, 30, 60, " 損傷:7d54" }, // the power stops at 50
		{ 1, 30, 10, "" },
		{ 2, 30, 10, " 範囲:30" },
		{ 9, 30, 10, " 期間:600+d100" },
		{ 16, 1, 0, " 損傷:4d8" }, // (1 - 6) / 4 truncates to -1
		{ 19, 30, 10, " 効果:60" }, // the cast recharges with 60
		{ 28, 30, 10, " 期間:30+d10" }, // the cast adds 30 + 1d10
		{ 29, 30, 10, " 期間:60+d20" },
		{ 32, 30, 10, " 期間:60+d30" },
		{ 40, 30, 0, " 損傷:8d8" },
		{ 45, 30, 50, " 損傷:540" },
		{ 53, 30, 10, " 期間:70+d20" },
		{ 58, 30, 10, " 期間:84+d24" },
		{ 62, 30, 0, " 範囲:200" },
		{ 63, 30, 0, "" },
	};
	for (auto &k : cases) EXPECT_EQ(info(REALM_ILLUSION, k.spell, k.L, k.P), k.want) << "spell " << k.spell;
}

TEST_F(Illusion, SleepWidensWithTheLevel)
{
	int near = monster_at(py, px - 1), far = monster_at(py, px + 5);
	ASSERT_TRUE(near && far);

	// Below level 15 one monster in the chosen direction.
	p_ptr->lev = 14;
	command_dir = 6;
	cast_illusion_spell(10, 0);
	EXPECT_EQ(m_list[near].csleep, 0);
	EXPECT_GT(m_list[far].csleep, 0);

	// From 15 the adjacent ones, with no direction asked.
	m_list[far].csleep = 0;
	command_dir = 0;
	p_ptr->lev = 15;
	cast_illusion_spell(10, 0);
	EXPECT_GT(m_list[near].csleep, 0);
	EXPECT_EQ(m_list[far].csleep, 0);

	// From 30 all in view.
	m_list[near].csleep = 0;
	p_ptr->lev = 30;
	cast_illusion_spell(10, 0);
	EXPECT_GT(m_list[near].csleep, 0);
	EXPECT_GT(m_list[far].csleep, 0);
}

TEST_F(Illusion, FearAsksADirectionOnlyBelowLevelFifteen)
{
	int near = monster_at(py + 1, px);
	ASSERT_TRUE(near);
	p_ptr->lev = 14;
	feed("\033");
	cast_illusion_spell(5, 0);
	EXPECT_EQ(m_list[near].monfear, 0);

	p_ptr->lev = 15;
	cast_illusion_spell(5, 0);
	EXPECT_GT(m_list[near].monfear, 0);
}

TEST_F(Illusion, InfravisionRunningIsLeftAlone)
{
	p_ptr->tim_infra = 7;
	cast_illusion_spell(9, 10);
	EXPECT_EQ(p_ptr->tim_infra, 7);
	p_ptr->tim_infra = 0;
	cast_illusion_spell(9, 10);
	EXPECT_GE(p_ptr->tim_infra, 601);
	EXPECT_LE(p_ptr->tim_infra, 700);
}

TEST_F(Illusion, ShadowFormAddsTheLevelNotItsText)
{
	p_ptr->lev = 30;
	p_ptr->tim_wraith = 5;
	cast_illusion_spell(28, 10);
	EXPECT_GE(p_ptr->tim_wraith, 5 + 30 + 1);
	EXPECT_LE(p_ptr->tim_wraith, 5 + 30 + 10);
}

TEST_F(Illusion, ShadowSacrificesTurnsHitPointsIntoRoomLeftForMana)
{
	const struct {
		int chp, csp, asked, want_chp, want_csp;
		cptr said;
	} cases[] = {
		{ 500, 20, 50, 450, 70, "生命力を魔力に変換した。" },
		{ 500, 80, 50, 480, 100, "生命力を魔力に変換した。" },
		{ 500, 100, 50, 500, 100, "生命力を魔力に変換した。" }, // nothing to convert
		{ 30, 20, 50, 30, 20, "生命力が不足している！" },
		// A pool over its maximum takes nothing and gives nothing back.
		{ 500, 120, 50, 500, 120, "生命力を魔力に変換した。" },
	};
	for (auto &k : cases) {
		reset_messages();
		p_ptr->chp = (s16b)k.chp;
		p_ptr->csp = k.csp;
		command_arg = (s16b)k.asked;
		cast_illusion_spell(61, 0);
		EXPECT_EQ(p_ptr->chp, k.want_chp) << k.csp;
		EXPECT_EQ(p_ptr->csp, k.want_csp) << k.csp;
		EXPECT_TRUE(said(k.said)) << k.csp;
	}
}

// The first kind of an object class.
int kind_of(int tval)
{
	for (int k = 1; k < max_k_idx; k++)
		if (k_info[k].name && k_info[k].tval == tval) return k;
	return 0;
}

TEST_F(Illusion, BrandAmmoTakesTheFirstPlainStackInPackOrder)
{
	int arrow = kind_of(TV_ARROW), bolt = kind_of(TV_BOLT), shot = kind_of(TV_SHOT);
	ASSERT_TRUE(arrow && bolt && shot);
	object_prep(&inventory[0], arrow);
	inventory[0].name2 = 5; // an ego stack
	object_prep(&inventory[1], bolt);
	inventory[1].ident |= IDENT_CURSED;
	object_prep(&inventory[2], arrow);
	inventory[2].name1 = 1; // an artifact
	object_prep(&inventory[3], shot);
	object_prep(&inventory[4], bolt);

	// Half the casts fail and change nothing.
	int fails = 0;
	for (int i = 0; i < 40 && !inventory[3].name2; i++) {
		cast_illusion_spell(20, 0);
		if (!inventory[3].name2) fails++;
	}
	EXPECT_EQ(inventory[3].name2, 122);
	EXPECT_EQ(inventory[3].discount, 100);
	EXPECT_TRUE(said("弾が炎のオーラに覆われた！"));
	EXPECT_EQ(inventory[0].name2, 5);
	EXPECT_EQ(inventory[1].name2, 0);
	EXPECT_EQ(inventory[2].name2, 0);
	EXPECT_EQ(inventory[4].name2, 0);
	if (fails) {
		EXPECT_TRUE(said("魔力の付与に失敗した。"));
	}
	for (int i = 0; i < 5; i++) object_wipe(&inventory[i]);

	// Nothing to brand: the failure every time.
	reset_messages();
	cast_illusion_spell(20, 0);
	EXPECT_TRUE(said("魔力の付与に失敗した。"));
}

TEST_F(Illusion, SummonShadowsFindsNoneInTheArena)
{
	p_ptr->in_arena = TRUE;
	cast_illusion_spell(63, 0);
	EXPECT_TRUE(said("この場所には他に生き物はいないようだ。"));
	EXPECT_EQ(m_cnt, 0);
	p_ptr->in_arena = FALSE;
}

} // namespace
