// The Crusade realm's spells: the information texts at two powers, the
// timed effects and what they add, the forms, Deadly Blow's count and the
// whirlwind around the caster.
#include "realm_fixture_b.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

struct Crusade : public RealmWorld {
	// The counter after one cast from 0, over many casts: lowest and highest.
	template <class F>
	std::pair<int, int> spread(s16b &counter, int spell, int power, F before)
	{
		int lo = 1 << 30, hi = -1;
		for (int i = 0; i < 300; i++) {
			counter = 0;
			before();
			cast(cast_crusade_spell, spell, power);
			lo = std::min(lo, (int)counter);
			hi = std::max(hi, (int)counter);
		}
		return { lo, hi };
	}
};

} // namespace

TEST_F(Crusade, InfoTextsShowTheNumbersOfTheCast)
{
	struct {
		int spell;
		cptr at0, at10;
	} rows[] = {
		{ 0, "", "" },
		{ 1, " 期間:12+d12", " 期間:72+d12" },
		{ 2, "", "" },
		{ 3, " 期間:12+d12", " 期間:52+d12" },
		{ 5, " 効果:35", " 効果:70" },
		{ 6, " 期間:9+d10", " 期間:59+d10" },
		{ 7, " 期間:11+d10", " 期間:71+d10" },
		{ 9, " 期間:20+d20", " 期間:80+d20" },
		{ 10, " 期間:12+d24", " 期間:48+d24" },
		{ 14, " 期間:10+d8", " 期間:20+d8" },
		{ 15, " 期間:250+d35", " 期間:2750+d35" },
		{ 17, " 期間:15+d10", " 期間:30+d10" },
		{ 18, " 期間:30+d20", " 期間:60+d20" },
		{ 19, " 回復:30", " 回復:330" },
		{ 20, " 期間:30+d50", " 期間:130+d50" },
		{ 21, " 損傷:30/30/10d5", " 損傷:60/60/10d5" },
		{ 22, " 期間:10+d10", " 期間:20+d10" },
		{ 23, "", "" },
		{ 24, " 損傷:75", " 損傷:150" },
		{ 25, " 効果:100", " 効果:200" },
		{ 26, " 期間:25+d25", " 期間:75+d25" },
		{ 27, " 回数:3", " 回数:13" },
		{ 28, " 回復:400", " 回復:800" },
		{ 29, " 期間:15+d10", " 期間:65+d10" },
		{ 30, "", "" },
		{ 31, "", "" },
	};
	for (auto &r : rows) {
		EXPECT_EQ(info(REALM_CRUSADE, r.spell, 0), r.at0) << "spell " << r.spell;
		EXPECT_EQ(info(REALM_CRUSADE, r.spell, 10), r.at10) << "spell " << r.spell;
	}
	EXPECT_EQ(p_ptr->blessed, 0);
	EXPECT_EQ(p_ptr->tim_deadly, 0);
	EXPECT_TRUE(info_draws(REALM_CRUSADE, 1, 0));
}

TEST_F(Crusade, TimedEffectsAddWhatTheRowsGive)
{
	auto none = [] {};
	struct {
		s16b *counter;
		int spell, power, lo, hi;
	} rows[] = {
		{ &p_ptr->blessed, 1, 0, 13, 24 }, // Blessing: 12 + 1d12
		{ &p_ptr->hero, 9, 0, 21, 40 }, // Heroism: 20 + 1d20
		{ &p_ptr->hero, 9, 10, 81, 100 }, // 20 + 20 x 3 x 10 / 10 + 1d20
		{ &p_ptr->oppose_fire, 6, 0, 10, 19 }, // 10 + 0..9, never the 10 of the text
		{ &p_ptr->oppose_cold, 7, 0, 12, 21 }, // from 12
		{ &p_ptr->shield, 22, 0, 11, 20 }, // Counterstrike: 10 + 1d10
	};
	for (auto &r : rows) {
		auto got = spread(*r.counter, r.spell, r.power, none);
		EXPECT_EQ(got.first, r.lo) << "spell " << r.spell;
		EXPECT_EQ(got.second, r.hi) << "spell " << r.spell;
	}
	// Counterstrike's shield strikes back; Holy Aura's guards by the power.
	EXPECT_EQ(p_ptr->shield_power, 10);
	EXPECT_EQ(p_ptr->shield_opt, 1);
	cast(cast_crusade_spell, 18, 7);
	EXPECT_EQ(p_ptr->shield_power, 57);
	EXPECT_EQ(p_ptr->shield_opt, 0);

	// Haste Self on a hasted character adds 1d5, whatever the power.
	auto got = spread(p_ptr->fast, 20, 40, [] { p_ptr->fast = 10; });
	EXPECT_EQ(got.first, 11);
	EXPECT_EQ(got.second, 15);
}

TEST_F(Crusade, DeadlyBlowSetsItsCount)
{
	cast(cast_crusade_spell, 27, 0);
	cast(cast_crusade_spell, 27, 0);
	EXPECT_EQ(p_ptr->tim_deadly, 3);
}

TEST_F(Crusade, FormsAddToTheirOwnAndReplaceOthers)
{
	// Wolvish Hunger: dam(10,1) + 1d8 = 11..18 at power 0.
	p_ptr->mimic_form = 2;
	p_ptr->tim_mimic = 40;
	cast(cast_crusade_spell, 14, 0);
	EXPECT_EQ(p_ptr->mimic_form, 2);
	EXPECT_GE(p_ptr->tim_mimic, 51);
	EXPECT_LE(p_ptr->tim_mimic, 58);

	p_ptr->mimic_form = 16;
	p_ptr->tim_mimic = 400;
	cast(cast_crusade_spell, 14, 0);
	EXPECT_EQ(p_ptr->mimic_form, 2);
	EXPECT_GE(p_ptr->tim_mimic, 11);
	EXPECT_LE(p_ptr->tim_mimic, 18);

	// Dragon's Wrath from the wolf: dur(15,3) + 1d10 = 16..25.
	cast(cast_crusade_spell, 29, 0);
	EXPECT_EQ(p_ptr->mimic_form, 16);
	EXPECT_GE(p_ptr->tim_mimic, 16);
	EXPECT_LE(p_ptr->tim_mimic, 25);
}

TEST_F(Crusade, WhirlwindStrikesEveryNeighbourAndNoOneElse)
{
	std::vector<int> near;
	for (int d : { 1, 2, 3, 4, 6, 7, 8, 9 }) near.push_back(place(R_ORC, 10 + ddy[d], 10 + ddx[d], 500));
	int far = place(R_ORC, 10, 13, 500);
	for (int i = 1; i < m_max; i++) m_list[i].csleep = 100;
	cast(cast_crusade_spell, 23, 0);
	for (int m : near) EXPECT_EQ(m_list[m].csleep, 0) << m;
	EXPECT_EQ(m_list[far].csleep, 100);
}

TEST_F(Crusade, ThundersWrathAsksItsDirection)
{
	int m = place(R_ORC, 10, 14, 500);
	cast(cast_crusade_spell, 21, 0, "\033");
	EXPECT_EQ(lost(m), 0);
	cast(cast_crusade_spell, 21, 0, "6");
	EXPECT_GE(lost(m), 10); // 10d5 of confusion, out of the bursts' reach
	EXPECT_LE(lost(m), 50);
}

TEST_F(Crusade, UnknownSpellNumbersSaySo)
{
	cast(cast_crusade_spell, 32, 0);
	EXPECT_TRUE(heard("あなたは不明な戦闘の呪文 32 を唱えた。"));
}
