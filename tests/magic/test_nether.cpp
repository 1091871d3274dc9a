// The Nether realm's spells: the information texts at two powers, the
// chasm, draining a device, the forms, Invoke Spirits' die and its own
// numbers, and the spells that hurt their caster.
#include "realm_fixture_b.h"

#include "effects/spells1.h"

namespace {

struct Nether : public RealmWorld {
	void SetUp() override
	{
		RealmWorld::SetUp();
		p_ptr->chp = 100;
	}
};

} // namespace

TEST_F(Nether, InfoTextsShowTheNumbersOfTheCast)
{
	struct {
		int spell;
		cptr at0, at10;
	} rows[] = {
		{ 0, "", "" },
		{ 2, " 効果:35", " 効果:70" },
		{ 4, " 期間:20+d20", " 期間:80+d20" },
		{ 5, " 損傷:9d6", " 損傷:9d16" },
		{ 6, " 期間:20+d20", " 期間:80+d20" },
		{ 7, " 損傷:25", " 損傷:50" },
		{ 8, " 期間:20+d20", " 期間:40+d20" },
		{ 9, " 損傷:9d6", " 損傷:9d12" },
		{ 10, " 期間:15+d30", " 期間:85+d30" },
		{ 11, " 損傷:5d7", " 損傷:15d7" },
		{ 12, " 期間:20+d20", " 期間:80+d20" },
		{ 14, " 損傷:10d8", " 損傷:10d18" },
		{ 16, " 損傷:12d8", " 損傷:12d16" },
		{ 17, " 期間:25+d25", " 期間:50+d25" },
		{ 18, " 期間:25+d25", " 期間:150+d25" },
		{ 19, "", "" },
		{ 20, " 損傷:6d8", " 損傷:16d8" },
		{ 23, "", "" },
		{ 24, " 損傷:8d8", " 損傷:8d28" },
		{ 25, " 期間:20+d15", " 期間:80+d15" },
		{ 26, "", "" },
		{ 27, " 損傷:8d14", " 損傷:18d14" },
		{ 29, " 損傷:120", " 損傷:240" },
		{ 36, " 期間:25+d30", " 期間:75+d30" },
		{ 38, " 期間:20+d20", " 期間:40+d20" },
		{ 39, " 期間:10+d10", " 期間:20+d10" },
		{ 40, " 損傷:7d14", " 損傷:17d14" },
		{ 41, " 損傷:110", " 損傷:220" },
		{ 43, " 期間:20+d15", " 期間:80+d15" },
		{ 44, " 損傷:666", " 損傷:1332" },
		{ 45, " 効果:45", " 効果:90" },
		{ 49, " 損傷:130", " 損傷:260" },
		{ 50, " 損傷:11d8", " 損傷:11d18" },
		{ 52, "", "" },
		{ 53, " 損傷:5d13", " 損傷:15d13" },
		{ 54, " 回復:300", " 回復:600" },
		{ 55, " 損傷:200", " 損傷:400" },
		{ 56, " 損傷:50", " 損傷:100" },
		{ 57, " 期間:5+d15", " 期間:5+d165" },
		{ 58, "", "" },
		{ 60, " 損傷:120", " 損傷:240" },
		{ 63, "", "" },
	};
	for (auto &r : rows) {
		EXPECT_EQ(info(REALM_NETHER, r.spell, 0), r.at0) << "spell " << r.spell;
		EXPECT_EQ(info(REALM_NETHER, r.spell, 10), r.at10) << "spell " << r.spell;
	}
	EXPECT_EQ(p_ptr->chp, 100);
	EXPECT_TRUE(info_draws(REALM_NETHER, 58, 100)); // Invoke Spirits' die
	EXPECT_TRUE(info_draws(REALM_NETHER, 56, 0));
}

TEST_F(Nether, RaiseDeadAimsTwiceAndHurlsTheSpear)
{
	// The second aim takes the direction the command already chose.
	int m = place(R_ORC, 10, 12, 500);
	cast(cast_nether_spell, 26, 0, "6");
	EXPECT_GE(lost(m), 8); // 8d14 of darkness
	EXPECT_LE(lost(m), 112);
}

TEST_F(Nether, TheChasmSwallowsAllButFliersAndArtifacts)
{
	erace[R_IMP].flags7 |= RF7_CAN_FLY;
	struct {
		int race;
		bool gone, told;
	} rows[] = {
		{ R_ORC, true, true },
		{ R_LORD, true, false }, // a unique falls without a word
		{ R_IMP, false, false }, // a flier stays
	};
	for (auto &r : rows) {
		reset_case();
		delete_object(10, 12);
		int m = place(r.race, 10, 12, 500);
		int junk = drop(K_DAGGER, 10, 12);
		int art = drop(K_DAGGER, 10, 12);
		o_list[art].name1 = A_ORSEL;
		mark();
		cast(cast_nether_spell, 23, 0, "66 ");
		EXPECT_EQ(cave[10][12].feat, FEAT_DARK_PIT);
		EXPECT_TRUE(heard("床に裂け目が現れた！"));
		EXPECT_EQ(m_list[m].r_idx == 0, r.gone) << r.race;
		EXPECT_EQ(heard("怪物が裂け目に落ちた。"), r.told) << r.race;
		EXPECT_EQ(heard("怪物は裂け目を飛び越えた。"), !r.gone) << r.race;
		EXPECT_EQ(o_list[junk].k_idx, 0);
		EXPECT_EQ(cave[10][12].o_idx, art);
		EXPECT_EQ(pile_size(10, 12), 1);
		bool floats = false;
		for (const std::string &s : messages_since())
			if (s.find("は裂け目の上に浮かんでいる。") != std::string::npos) floats = true;
		EXPECT_TRUE(floats);
	}
	// A cancelled point opens nothing.
	reset_case();
	cast(cast_nether_spell, 23, 0, "\033");
	EXPECT_EQ(cave[10][12].feat, TF_FLOOR);
}

TEST_F(Nether, DrainMagicTakesChargesAndRodMana)
{
	p_ptr->msp = 1000;
	p_ptr->csp = 0;
	object_type *wand = carry(K_USE_WAND, 15);
	wand->pval = 10;
	world.kinds[K_USE_WAND].level = 30;
	cast(cast_nether_spell, 52, 0, "a");
	EXPECT_EQ(p_ptr->csp, 300);
	EXPECT_EQ(wand->pval, 0);
	EXPECT_TRUE(wand->ident & IDENT_EMPTY);
	cast(cast_nether_spell, 52, 0, "a");
	EXPECT_TRUE(heard("魔力が残っていない！"));
	EXPECT_EQ(p_ptr->csp, 300);

	// The mana never rises above the maximum.
	wand->pval = 10;
	p_ptr->msp = 100;
	cast(cast_nether_spell, 52, 0, "a");
	EXPECT_EQ(p_ptr->csp, 100);

	// A rod body keeps its mana in its timeout, which fills up with time:
	// it gives what it holds, and an empty one is still recharging.
	reset_case();
	p_ptr->msp = 1000;
	p_ptr->csp = 0;
	object_type *rod = carry(K_ROD_BODY, 0);
	rod->timeout = 25;
	rod->pval2 = 40;
	cast(cast_nether_spell, 52, 0, "a");
	EXPECT_EQ(p_ptr->csp, 25);
	EXPECT_EQ(rod->timeout, 0);
	EXPECT_FALSE(rod->ident & IDENT_EMPTY);
	mark();
	cast(cast_nether_spell, 52, 0, "a");
	EXPECT_TRUE(heard("充填中のロッドからは吸収できない。"));
	EXPECT_EQ(p_ptr->csp, 25);
}

TEST_F(Nether, FormsAddToTheirOwnAndReplaceOthers)
{
	struct {
		int spell, form, die;
	} rows[] = {
		{ 18, 24, 25 }, // Werewolf Form: 1d25 + 25 at power 0
		{ 25, 8, 15 }, // Vampiric Form: 1d15 + 20
		{ 43, 25, 15 }, // Flame of Udun: 1d15 + 20
	};
	for (auto &r : rows) {
		int base = r.spell == 18 ? 25 : 20;
		p_ptr->mimic_form = (byte)r.form;
		p_ptr->tim_mimic = 10;
		cast(cast_nether_spell, r.spell, 0);
		EXPECT_EQ(p_ptr->mimic_form, r.form) << r.spell;
		EXPECT_GE(p_ptr->tim_mimic, 10 + base + 1) << r.spell;
		EXPECT_LE(p_ptr->tim_mimic, 10 + base + r.die) << r.spell;

		// From another form the new one takes over with a fresh counter.
		p_ptr->mimic_form = 2;
		p_ptr->tim_mimic = 300;
		cast(cast_nether_spell, r.spell, 0);
		EXPECT_EQ(p_ptr->mimic_form, r.form) << r.spell;
		EXPECT_GE(p_ptr->tim_mimic, base + 1) << r.spell;
		EXPECT_LE(p_ptr->tim_mimic, base + r.die) << r.spell;
	}
}

TEST_F(Nether, InvokeSpiritsIgnoresThePower)
{
	// At level 50 the die is randint(100) + 10, whatever the power.
	p_ptr->lev = 50;
	int m = place(R_ORC, 10, 12, 500);
	seed_for(100, 1, 3);
	cast(cast_nether_spell, 58, 40, "6");
	EXPECT_TRUE(heard("名状し難い邪悪な存在があなたの心を通り過ぎて行った..."));
	EXPECT_GT(p_ptr->afraid, 4);
	EXPECT_TRUE(heard("陰欝な声がクスクス笑う。「もうすぐおまえは我々の仲間になるだろう。弱き者よ。」"));
	EXPECT_EQ(m_cnt, 1);

	// 71..75 drains 75, without the power.
	mark();
	seed_for(100, 61, 65);
	cast(cast_nether_spell, 58, 10, "6");
	EXPECT_EQ(lost(m), 75);
	EXPECT_FALSE(heard("陰欝な声がクスクス笑う。「もうすぐおまえは我々の仲間になるだろう。弱き者よ。」"));

	// 110: the surge, a dispel of 150 and healing of 300 + 2P.
	m_list[m].hp = 500;
	p_ptr->chp = 1;
	seed_for(100, 100, 100);
	cast(cast_nether_spell, 58, 10, "6");
	EXPECT_TRUE(heard("あなたはおどろおどろしい力のうねりを感じた！"));
	EXPECT_EQ(lost(m), 150);
	EXPECT_EQ(p_ptr->chp, 1 + 320);
}

TEST_F(Nether, BloodCurseAndHellfireCostTheirCaster)
{
	int m = place(R_ORC, 10, 12, 500);
	cast(cast_nether_spell, 56, 0, "6");
	EXPECT_EQ(lost(m), 50);
	EXPECT_EQ(p_ptr->chp, 50);

	// A cancelled direction costs nothing.
	cast(cast_nether_spell, 44, 0, "\033");
	EXPECT_EQ(p_ptr->chp, 50);
	p_ptr->chp = 400;
	cast(cast_nether_spell, 44, 0, "6");
	EXPECT_GE(p_ptr->chp, 300);
	EXPECT_LE(p_ptr->chp, 349);
}

TEST_F(Nether, InvisibilityKeepsALongerSightOfTheInvisible)
{
	p_ptr->tim_invis = 500;
	cast(cast_nether_spell, 10, 0);
	// v = dur(15, 2) + 1d30 = 16..45 at level 30 and power 0.
	EXPECT_GE(p_ptr->tim_invisible, 16);
	EXPECT_LE(p_ptr->tim_invisible, 45);
	EXPECT_EQ(p_ptr->tim_invis, 500 + p_ptr->tim_invisible);
	EXPECT_EQ(p_ptr->tim_inv_pow, 35);
}

TEST_F(Nether, CallUndeadSaysWhenNoneCame)
{
	// Walled in: no grid for anyone to come to.
	for (int y = 8; y <= 12; y++)
		for (int x = 8; x <= 12; x++)
			if (y != 10 || x != 10) cave[y][x].feat = TF_GRANITE;
	cast(cast_nether_spell, 22, 0);
	EXPECT_TRUE(heard("アンデッド・モンスターの召喚に精神を集中した..."));
	EXPECT_TRUE(heard("誰も呼びかけに答えない。"));
	EXPECT_EQ(m_cnt, 0);
}

TEST_F(Nether, UnknownSpellNumbersSaySo)
{
	cast(cast_nether_spell, 64, 0);
	EXPECT_TRUE(heard("あなたは不明な冥界の呪文 64 を唱えた。"));
}
