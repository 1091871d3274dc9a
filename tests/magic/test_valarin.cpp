// The Valarin spells: their information texts at a few powers, info mode
// acting on nothing, and the casts whose numbers, forms and faults matter.
#include "test_valarin_fixture.h"

#include "core/defines.h"
#include "data/init2.h"
#include "data/limits.h"
#include "object/object2.h"
#include "player/player.h"
#include "player/xtra1.h"

namespace {

// Casts spells of one realm by number and checks their texts, the state they leave and the
// messages they print. The fixture supplies an empty pack and enemies with 20000 hit points, so a
// single hit shows as a drop below 20000 without killing the target. Random results are checked as
// ranges running from the lowest to the highest roll, and a field is reset between casts where an
// earlier result would blur the next. Tests that need a direction queue its key before the cast.
class Valarin : public RealmTest {};

TEST_F(Valarin, InfoTextsShowTheNumbersOfTheCast)
{
	// L is the level and P the power. Paired rows pin down the growth: spell 2 goes from a base of
	// 12 at power 0 to 48 at power 9, which is 4 per point.
	struct {
		int spell, L, P;
		cptr text;
	} cases[] = {
		{ 0, 10, 0, "" },
		{ 1, 25, 4, " 半径:7" },
		{ 2, 1, 0, " 期間:12+d12" },
		{ 2, 1, 9, " 期間:48+d12" },
		{ 4, 5, 3, " 回復:5d10" },
		{ 10, 5, 2, " 回復:8d10" },
		{ 12, 10, 10, " 期間:132+d24" },
		{ 15, 10, 10, " 期間:110+d10" },
		{ 16, 10, 2, " 回復:10d10" },
		{ 17, 20, 0, " 損傷:3d6+30" },
		{ 17, 20, 2, " 損傷:3d6+90" },
		{ 18, 10, 1, " 範囲:200" },
		{ 20, 11, 4, " 期間:30+d10" },
		{ 21, 13, 5, " 効果:10d10" },
		{ 23, 20, 3, " 期間:63+d25" },
		{ 26, 21, 10, " 損傷:120" },
		{ 29, 33, 10, " 損傷:240" },
		{ 35, 30, 5, " 期間:35+d50" },
		{ 41, 20, 10, " 期間:20+d60" },
		{ 45, 10, 2, " 期間:6+d24" },
		{ 51, 48, 2, " 期間:26+d24" },
		{ 52, 25, 4, " 損傷:8*7d12" },
		{ 53, 30, 0, " 損傷:110" },
		{ 56, 40, 1, " 損傷:146" },
		{ 57, 40, 1, "" },
		{ 60, 30, 0, " 回復:3000" },
		{ 62, 35, 1, " 損傷:180" },
		{ 63, 49, 3, " 期間:11+d5" },
	};
	for (auto &k : cases)
		EXPECT_EQ(info(REALM_VALARIN, k.spell, k.L, k.P), k.text) << "spell " << k.spell << " P " << k.P;
}

TEST_F(Valarin, InfoModeNeitherActsNorAsks)
{
	// The enemy, the halved-looking hit points and the empty pack are there so that damage,
	// healing, a summons or a made object would each change a value checked below.
	int m = enemy(py, px + 3, race_with(0));
	ASSERT_GT(m, 0);
	p_ptr->chp = 50;
	for (int s = 0; s < 64; s++) (void)info(REALM_VALARIN, s, 50, 5);
	EXPECT_EQ(hdl_starved, 0);
	EXPECT_TRUE(messages().empty());
	EXPECT_EQ(p_ptr->chp, 50);
	EXPECT_EQ(p_ptr->blessed, 0);
	EXPECT_EQ(p_ptr->tim_mimic, 0);
	EXPECT_EQ(inven_cnt, 0);
	EXPECT_EQ(m_list[m].hp, 20000);
	EXPECT_EQ(m_cnt, 1);
}

TEST_F(Valarin, MeteorSwarmDrawsItsCountEvenInInfoMode)
{
	// Both passes start from the same seed. The first spends one draw of ten by hand and notes the
	// number after it; the second lets the info call do the drawing, so an equal number shows it
	// moved the generator just as far.
	Rand_place = 0;
	Rand_state_init(7);
	(void)Rand_div(10);
	s32b next = Rand_div(1000);
	Rand_place = 0;
	Rand_state_init(7);
	(void)info(REALM_VALARIN, 57, 40, 0);
	EXPECT_EQ(Rand_div(1000), next);
}

TEST_F(Valarin, TimedSpellsScaleWithPower)
{
	p_ptr->lev = 1;
	cast_valarin_spell(2, 0);
	EXPECT_GE(p_ptr->blessed, 13);
	EXPECT_LE(p_ptr->blessed, 24);
	// Cleared so that the second range, 48 + 1d12, is measured from nothing and not on top of the
	// first blessing.
	p_ptr->blessed = 0;
	cast_valarin_spell(2, 9);
	EXPECT_GE(p_ptr->blessed, 49);
	EXPECT_LE(p_ptr->blessed, 60);

	// Haste from nothing, then on top of a haste: only 1d5 + P more.
	p_ptr->lev = 30;
	cast_valarin_spell(35, 0);
	EXPECT_GE(p_ptr->fast, 31);
	EXPECT_LE(p_ptr->fast, 80);
	p_ptr->fast = 10;
	cast_valarin_spell(35, 2);
	EXPECT_GE(p_ptr->fast, 13);
	EXPECT_LE(p_ptr->fast, 17);

	// Slow Poison with more power than half the poison cures it.
	p_ptr->poisoned = 10;
	// Half of 10 is 5, below the power of 6, so nothing is left; half of 30 is 15, less 6 leaves
	// 9.
	cast_valarin_spell(5, 6);
	EXPECT_EQ(p_ptr->poisoned, 0);
	p_ptr->poisoned = 30;
	cast_valarin_spell(5, 6);
	EXPECT_EQ(p_ptr->poisoned, 9);
}

TEST_F(Valarin, DivinityExtendsItsOwnFormByTwoOrThree)
{
	cast_valarin_spell(63, 0);
	EXPECT_EQ(p_ptr->mimic_form, 23);
	EXPECT_GE(p_ptr->tim_mimic, 9);
	EXPECT_LE(p_ptr->tim_mimic, 13);
	for (int i = 0; i < 6; i++) {
		// Put back to 10 on each round, so the gain is 2 or 3 even at power 20. The rounds repeat
		// because the gain is rolled.
		p_ptr->tim_mimic = 10;
		cast_valarin_spell(63, 20);
		EXPECT_GE(p_ptr->tim_mimic, 12);
		EXPECT_LE(p_ptr->tim_mimic, 13);
	}
}

TEST_F(Valarin, EarendilsStarBurnsOnlyTheLightHurtWithoutResistance)
{
	// A copy, so the shared race table keeps its flags. rp_ptr must leave this local before the
	// test returns.
	player_race hurt = race_info[0];
	hurt.flags1 |= PR1_HURT_LITE;
	struct {
		bool race_hurt;
		int form, resist, chp;
	} cases[] = {
		{ false, 0, 0, 100 },
		{ true, 0, 0, 50 },
		{ true, 0, 1, 100 },
		{ false, 8, 0, 50 },
	};
	for (auto &k : cases) {
		rp_ptr = k.race_hurt ? &hurt : &race_info[0];
		p_ptr->mimic_form = (byte)k.form;
		p_ptr->resist_lite = (s8b)k.resist;
		p_ptr->chp = 100;
		reset_messages();
		cast_valarin_spell(62, 0);
		EXPECT_EQ(p_ptr->chp, k.chp) << k.race_hurt << " " << k.form << " " << k.resist;
		EXPECT_EQ(said("星の光があなたの肉体を焦がした！"), k.chp == 50);
	}
	rp_ptr = &race_info[0];
}

TEST_F(Valarin, HolyOrbWidensAtLevelThirty)
{
	int r = race_with(RF3_EVIL, RF3_GOOD);
	ASSERT_GT(r, 0);
	for (int L : { 29, 30 }) {
		// Clears the previous level's pair, so both monsters start unhurt.
		wipe_m_list();
		int front = enemy(py, px + 10, r);
		int aside = enemy(py + 3, px + 10, r);
		ASSERT_GT(aside, 0);
		p_ptr->lev = (s16b)L;
		feed("6");
		cast_valarin_spell(17, 0);
		EXPECT_LT(m_list[front].hp, 20000) << L;
		EXPECT_EQ(m_list[aside].hp < 20000, L >= 30) << L;
	}
}

TEST_F(Valarin, ChainLightningStrikesEightLinesAndNotTheTarget)
{
	int r = race_with(0);
	int on_line = enemy(py, px + 5, r);
	int off_line = enemy(py + 2, px + 5, r);
	ASSERT_GT(off_line, 0);
	// Aims at a grid, not a monster. The offset of 2 rows and 5 columns lies on no row, column or
	// diagonal through the caster, while the other enemy stands on the caster's row.
	target_who = -1;
	target_row = (s16b)(py + 2);
	target_col = (s16b)(px + 5);
	p_ptr->lev = 20;
	cast_valarin_spell(52, 0);
	EXPECT_LT(m_list[on_line].hp, 20000);
	EXPECT_EQ(m_list[off_line].hp, 20000);
}

TEST_F(Valarin, MeteorsNearTheLevelEdgeFallOnTheLevel)
{
	int m = enemy(2, 3, race_with(0));
	ASSERT_GT(m, 0);
	// The caster is moved by hand into the corner, so the view has to be recomputed before the
	// cast.
	py = px = 1;
	p_ptr->update |= PU_VIEW;
	update_stuff();
	p_ptr->lev = 40;
	cast_valarin_spell(57, 0);
	EXPECT_LT(m_list[m].hp, 20000);
}

TEST_F(Valarin, OnlySummonAnimalSaysWhenNobodyCame)
{
	// Walls in the 7 by 7 block around the caster, leaving no floor nearby for a summoned monster.
	for (int y = py - 3; y <= py + 3; y++)
		for (int x = px - 3; x <= px + 3; x++)
			if (y != py || x != px) cave_set_feat(y, x, FEAT_PERM_SOLID);
	p_ptr->lev = 30;
	cast_valarin_spell(34, 0);
	EXPECT_TRUE(said("誰も呼びかけに答えない。"));
	reset_messages();
	cast_valarin_spell(61, 0);
	EXPECT_TRUE(said("天使を召喚した。"));
	EXPECT_FALSE(said("誰も呼びかけに答えない。"));
	EXPECT_EQ(m_cnt, 0);
}

TEST_F(Valarin, HolyBladeCarriesATemporaryBlessedWeapon)
{
	p_ptr->lev = 20;
	cast_valarin_spell(20, 4);
	ASSERT_EQ(inven_cnt, 1);
	const object_type &o = inventory[0];
	EXPECT_EQ(o.tval, TV_HAFTED);
	EXPECT_EQ(o.sval, 5);
	EXPECT_EQ(o.name2, 65);
	EXPECT_EQ(o.number, 1);
	EXPECT_TRUE(o.art_flags5 & TR5_TEMPORARY);
	EXPECT_TRUE(o.ident & IDENT_KNOWN);
	// 30 + 1d10 at power 4.
	EXPECT_GE(o.timeout, 31);
	EXPECT_LE(o.timeout, 40);
}

TEST_F(Valarin, ACancelledDirectionOrAnUnknownNumberDoesNothing)
{
	int m = enemy(py, px + 3, race_with(0));
	feed("\x1b");
	cast_valarin_spell(17, 0);
	EXPECT_EQ(m_list[m].hp, 20000);
	feed("\x1b");
	cast_valarin_spell(8, 0);
	EXPECT_FALSE(said("青く輝く光線が放たれた。"));

	// One past 63, the last spell number.
	cast_valarin_spell(64, 0);
	EXPECT_TRUE(said("あなたは不明な神霊の呪文 64 を唱えた。"));
}

} // namespace
