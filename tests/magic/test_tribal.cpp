// The Tribal realm: its texts, the costs its strong spells take from the
// caster, the spirit forms and the rolls that grow with the unlimited power.
#include "realm_cast_fixture.h"

#include "effects/spells2.h"
#include "player/tables.h"

namespace {

class Tribal : public RealmCast {
  protected:
	s16b old_hp[PY_MAX_LEVEL];

	// Derived state as the bonus recalculation leaves it, so that the stat
	// losses and the experience the spells take keep it.
	void SetUp() override
	{
		RealmCast::SetUp();
		std::copy(std::begin(player_hp), std::end(player_hp), old_hp);
		for (auto &h : player_hp) h = 1000;
		for (int i = 0; i < 6; i++) p_ptr->stat_cur[i] = p_ptr->stat_max[i] = 18 + 50;
		p_ptr->expfact = 100;
		p_ptr->update |= PU_BONUS | PU_HP;
		update_stuff();
		p_ptr->chp = (s16b)(p_ptr->mhp / 2);
	}

	void TearDown() override
	{
		std::copy(std::begin(old_hp), std::end(old_hp), player_hp);
		RealmCast::TearDown();
	}
};

TEST_F(Tribal, InfoTextsShowTheNumbersThePartGives)
{
	const struct {
		int spell, P;
		cptr want;
	} cases[] = {
		{ 0, 10, " 効果:70" },
		{ 1, 10, " 損傷:12d10" },
		{ 5, 10, " 麻痺:16d10" },
		{ 6, 10, " 期間:60+d10" },
		{ 11, 10, " 損傷:50d60" },
		{ 15, 10, " 損傷:15d10/15d18" },
		{ 16, 10, " 効果:15d5" },
		{ 20, 10, " 損傷:75d32" },
		{ 24, 10, " 損傷:400d4/60d20" },
		{ 29, 10, " 損傷:400/200" },
		{ 30, 10, " 損傷:100d20/11d400/11d100" },
		{ 31, 10, "" },
	};
	for (auto &k : cases) EXPECT_EQ(info(REALM_TRIBAL, k.spell, 30, k.P), k.want) << "spell " << k.spell;
}

TEST_F(Tribal, MeditateParalysesGuardsAndSendsTheMonstersAway)
{
	int m = monster_at(py, px + 6);
	ASSERT_TRUE(m);
	p_ptr->paralyzed = 3;
	p_ptr->csane = 10;
	p_ptr->msane = 500;
	cast_tribal_spell(5, 0);
	EXPECT_GE(p_ptr->paralyzed, 3 + 6);
	EXPECT_LE(p_ptr->paralyzed, 3 + 60);
	EXPECT_EQ(cave[py + 1][px + 1].feat, FEAT_GLYPH);
	EXPECT_EQ(p_ptr->csane, 310);
	EXPECT_FALSE(m_list[m].fy == py && m_list[m].fx == px + 6);
}

TEST_F(Tribal, LifeDrainTakesItsStatsBeforeTheDirection)
{
	feed("\033");
	cast_tribal_spell(11, 0);
	EXPECT_LT(p_ptr->stat_cur[A_STR], 68);
	EXPECT_LT(p_ptr->stat_cur[A_CON], 68);
	EXPECT_LT(p_ptr->stat_cur[A_DEX], 68);
	EXPECT_EQ(p_ptr->stat_cur[A_INT], 68);
}

TEST_F(Tribal, DeathChantCostsHitPointsAndFourStatsEveryCast)
{
	int chp = p_ptr->chp;
	feed("\033");
	cast_tribal_spell(24, 0);
	EXPECT_EQ(p_ptr->chp, chp - 25);
	for (int stat : { A_STR, A_CON, A_DEX, A_INT }) EXPECT_LT(p_ptr->stat_cur[stat], 68) << stat;
	EXPECT_EQ(p_ptr->stat_cur[A_WIS], 68);
}

TEST_F(Tribal, LifebloodTakesASixthOfTheExperience)
{
	p_ptr->exp = p_ptr->max_exp = 6000;
	p_ptr->chp = 1;
	cast_tribal_spell(27, 0);
	EXPECT_EQ(p_ptr->exp, 5000);
	EXPECT_EQ(p_ptr->chp, p_ptr->mhp);
}

// At a power of 70 a thousand dice of 72 sides pass what one roll of the
// dice holds; the healing still heals.
TEST_F(Tribal, LifebloodHealsAtAPowerPastTheDiceLimit)
{
	p_ptr->chp = 1;
	cast_tribal_spell(27, 70);
	EXPECT_EQ(p_ptr->chp, p_ptr->mhp);
}

TEST_F(Tribal, SpiritFormsExtendTheirOwnFormAndReplaceAnother)
{
	cast_tribal_spell(6, 0); // the wolf: dur(10,2) + 1d10 at power 0
	EXPECT_EQ(p_ptr->mimic_form, 2);
	EXPECT_GE(p_ptr->tim_mimic, 11);
	EXPECT_LE(p_ptr->tim_mimic, 20);
	int before = p_ptr->tim_mimic;
	cast_tribal_spell(6, 0);
	EXPECT_GE(p_ptr->tim_mimic, before + 11);

	cast_tribal_spell(14, 0); // the bird replaces the wolf
	EXPECT_EQ(p_ptr->mimic_form, 6);
	EXPECT_LE(p_ptr->tim_mimic, 20);
}

TEST_F(Tribal, AnUnknownNumberSaysSo)
{
	cast_tribal_spell(32, 0);
	EXPECT_TRUE(said("あなたは不明な部族の呪文(32)を唱えた。"));
}

} // namespace
