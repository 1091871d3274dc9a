// How a monster picks its spell: pruning what it learned (or sees) of the
// character's defences, the room to summon, a bolt's clear line, and the
// choice by its situation.
#include "spells_fixture.h"

#include <array>
#include <map>

namespace {

struct SpellChoice : public SpellWorld {
	// How often each spell number comes out of n choices.
	std::map<int, int> choices(int m, std::initializer_list<int> list, int n)
	{
		std::vector<byte> spells;
		for (int s : list) spells.push_back((byte)s);
		std::map<int, int> seen;
		for (int i = 0; i < n; i++) seen[choose_attack_spell(m, spells.data(), (byte)spells.size())]++;
		return seen;
	}

	// How often each of the three fire spells survives n prunings by a
	// monster that knows smart (it may forget, 1 time in 100).
	std::array<int, 3> fire_kept(int m, int n, u32b smart)
	{
		std::array<int, 3> kept{};
		for (int i = 0; i < n; i++) {
			m_list[m].smart = smart;
			u32b f4 = RF4_BR_FIRE, f5 = RF5_BA_FIRE | RF5_BO_FIRE, f6 = 0;
			remove_bad_spells(m, &f4, &f5, &f6);
			kept[0] += (f4 & RF4_BR_FIRE) != 0;
			kept[1] += (f5 & RF5_BA_FIRE) != 0;
			kept[2] += (f5 & RF5_BO_FIRE) != 0;
		}
		return kept;
	}
};

const int BR_FIRE = MS4(RF4_BR_FIRE);
const int BO_FIRE = MS5(RF5_BO_FIRE);
const int BLINK = MS6(RF6_BLINK);
const int TPORT = MS6(RF6_TPORT);
const int HEAL = MS6(RF6_HEAL);
const int S_MONSTER = MS6(RF6_S_MONSTER);
const int HASTE = MS6(RF6_HASTE);
const int SCARE = MS5(RF5_SCARE);

} // namespace

TEST(SpellClasses, TheSevenClassesByNumber)
{
	struct row {
		int spell;
		bool escape, attack, summon, tactic, annoy, haste, heal;
	};
	const row rows[] = {
		{ MS4(RF4_SHRIEK), 0, 0, 0, 0, 1, 0, 0 },
		{ MS4(RF4_MULTIPLY), 0, 1, 0, 0, 0, 0, 0 },
		{ BR_FIRE, 0, 1, 0, 0, 0, 0, 0 },
		{ MS5(RF5_BA_DARK), 0, 1, 0, 0, 0, 0, 0 },
		{ MS5(RF5_DRAIN_MANA), 0, 0, 0, 0, 1, 0, 0 },
		{ MS5(RF5_CAUSE_1), 0, 1, 0, 0, 1, 0, 0 },
		{ SCARE, 0, 1, 0, 0, 1, 0, 0 },
		{ MS5(RF5_HOLD), 0, 0, 0, 0, 1, 0, 0 },
		{ HASTE, 0, 0, 0, 0, 0, 1, 0 },
		{ MS6(RF6_HAND_DOOM), 0, 1, 0, 0, 0, 0, 0 },
		{ HEAL, 0, 0, 0, 0, 0, 0, 1 },
		{ MS6(RF6_S_ANIMALS), 0, 0, 0, 0, 0, 0, 0 },
		{ BLINK, 1, 0, 0, 1, 0, 0, 0 },
		{ TPORT, 1, 0, 0, 0, 0, 0, 0 },
		{ MS6(RF6_TELE_TO), 0, 0, 0, 0, 0, 0, 0 },
		{ MS6(RF6_TELE_LEVEL), 0, 0, 0, 0, 1, 0, 0 },
		{ MS6(RF6_TRAPS), 1, 0, 0, 0, 0, 0, 0 },
		{ MS6(RF6_FORGET), 0, 0, 0, 0, 0, 0, 0 },
		{ MS6(RF6_S_BUG), 0, 0, 1, 0, 1, 0, 0 },
		{ MS6(RF6_S_UNIQUE), 0, 0, 1, 0, 0, 0, 0 },
	};
	for (const row &r : rows) {
		byte s = (byte)r.spell;
		EXPECT_EQ(spell_escape(s), r.escape) << r.spell;
		EXPECT_EQ(spell_attack(s), r.attack) << r.spell;
		EXPECT_EQ(spell_summon(s), r.summon) << r.spell;
		EXPECT_EQ(spell_tactic(s), r.tactic) << r.spell;
		EXPECT_EQ(spell_annoy(s), r.annoy) << r.spell;
		EXPECT_EQ(spell_haste(s), r.haste) << r.spell;
		EXPECT_EQ(spell_heal(s), r.heal) << r.spell;
	}
}

TEST_F(SpellChoice, AStupidRaceChoosesUniformlyAndIsNeverPruned)
{
	erace[R_ORC].flags2 = RF2_STUPID;
	int m = caster(RF4_BR_FIRE, 0, 0);
	m_list[m].hp = 10; // hurt: a thinking caster would flee
	auto seen = choices(m, { BR_FIRE, BLINK, HEAL }, 3000);
	for (int s : { BR_FIRE, BLINK, HEAL }) {
		EXPECT_GT(seen[s], 850);
		EXPECT_LT(seen[s], 1150);
	}
	smart_learn = smart_cheat = TRUE;
	EXPECT_EQ(fire_kept(m, 100, SM_IMM_FIRE), (std::array<int, 3>{ 100, 100, 100 }));
}

TEST_F(SpellChoice, LearnedImmunityDropsTheElementByHowSmartTheRaceIs)
{
	smart_learn = TRUE;
	int m = caster(RF4_BR_FIRE, 0, 0);
	erace[R_ORC].flags2 = RF2_SMART;
	std::array<int, 3> kept = fire_kept(m, 1000, SM_IMM_FIRE);
	// Kept only when the monster forgot what it knew.
	for (int k : kept) EXPECT_LT(k, 30);

	erace[R_ORC].flags2 = 0;
	kept = fire_kept(m, 1000, SM_IMM_FIRE);
	for (int k : kept) {
		EXPECT_GT(k, 400);
		EXPECT_LT(k, 600);
	}
}

TEST_F(SpellChoice, WithBothOptionsOffNothingIsPrunedOrForgotten)
{
	int m = caster(RF4_BR_FIRE, 0, 0);
	erace[R_ORC].flags2 = RF2_SMART;
	EXPECT_EQ(fire_kept(m, 2000, SM_IMM_FIRE), (std::array<int, 3>{ 2000, 2000, 2000 }));
	EXPECT_EQ(m_list[m].smart, (u32b)SM_IMM_FIRE);
}

TEST_F(SpellChoice, CheatingSeesTheCharactersDefences)
{
	smart_cheat = TRUE;
	int m = caster(RF4_BR_FIRE, 0, 0);
	erace[R_ORC].flags2 = RF2_SMART;
	p_ptr->immune_fire = TRUE;
	EXPECT_EQ(fire_kept(m, 50, 0), (std::array<int, 3>{ 0, 0, 0 }));
	EXPECT_EQ(m_list[m].smart, 0u); // seen, not learned

	// Free action drops hold and slow; no mana drops the drain.
	p_ptr->immune_fire = FALSE;
	p_ptr->free_act = TRUE;
	p_ptr->msp = 0;
	u32b f4 = 0, f5 = RF5_HOLD | RF5_SLOW | RF5_DRAIN_MANA | RF5_BO_FIRE, f6 = 0;
	remove_bad_spells(m, &f4, &f5, &f6);
	EXPECT_EQ(f5, (u32b)RF5_BO_FIRE);
}

TEST_F(SpellChoice, ByTheCastersSituation)
{
	struct row {
		cptr situation;
		int hp; // of 300
		int y, x; // the caster's grid (the character stands on 10, 10)
		bool afraid;
		std::initializer_list<int> spells;
		int want; // the spell mostly chosen
		int lo, hi; // how often in 1000
	};
	const row rows[] = {
		{ "hurt flees", 90, 10, 20, false, { BO_FIRE, TPORT, HEAL }, TPORT, 1000, 1000 },
		{ "afraid flees", 300, 10, 20, true, { BO_FIRE, TPORT }, TPORT, 1000, 1000 },
		{ "hurt heals", 90, 10, 20, false, { BO_FIRE, HEAL }, HEAL, 1000, 1000 },
		{ "hurt attacks", 90, 10, 20, false, { BO_FIRE, BR_FIRE }, 0, 110, 190 },
		{ "near blinks away", 300, 10, 12, false, { BO_FIRE, BLINK }, BLINK, 720, 830 },
		{ "far attacks", 300, 10, 20, false, { BO_FIRE, BLINK }, BO_FIRE, 800, 900 },
		{ "wounded heals", 200, 10, 20, false, { BO_FIRE, HEAL }, HEAL, 700, 800 },
		{ "summons half the time", 300, 10, 20, false, { BO_FIRE, S_MONSTER }, S_MONSTER, 450, 550 },
		{ "hastes a fifth of the rest", 300, 10, 20, false, { HASTE }, HASTE, 160, 240 },
		{ "annoys", 300, 10, 20, false, { MS5(RF5_HOLD) }, MS5(RF5_HOLD), 800, 900 },
	};
	for (const row &r : rows) {
		int m = caster(0, 0, 0, 30, 300, r.y, r.x);
		m_list[m].hp = (s16b)r.hp;
		m_list[m].monfear = r.afraid ? 10 : 0;
		auto seen = choices(m, r.spells, 1000);
		EXPECT_GE(seen[r.want], r.lo) << r.situation;
		EXPECT_LE(seen[r.want], r.hi) << r.situation;
		delete_monster_idx(m);
		m_max = 1;
	}
}

TEST_F(SpellChoice, ABoltIsBlockedByHostilesButNotByFriends)
{
	int m = caster(0, RF5_BO_FIRE, 0, 30, 300, 10, 16);
	EXPECT_TRUE(clean_shot(10, 16, py, px));
	int other = place(R_GHOST, 10, 13);
	EXPECT_FALSE(clean_shot(10, 16, py, px));
	m_list[other].status = MSTATUS_PET;
	EXPECT_TRUE(clean_shot(10, 16, py, px));

	// Blocked: only the breath is left to cast.
	m_list[other].status = MSTATUS_ENEMY;
	erace[R_ORC].flags4 = RF4_BR_FIRE;
	for (int i = 0; i < 50; i++) {
		p_ptr->chp = 5000;
		mark();
		make_attack_spell(m);
		EXPECT_FALSE(said("ファイア・ボルト"));
	}
}

TEST_F(SpellChoice, AGateFirstInTheScanForbidsSummoning)
{
	EXPECT_TRUE(summon_possible(py, px));
	// The scan runs row by row from two above; (8, 9) is its first grid.
	cave[8][9].feat = FEAT_BETWEEN;
	EXPECT_FALSE(summon_possible(py, px));
	cave[8][9].feat = TF_FLOOR;
	cave[12][11].feat = FEAT_BETWEEN;
	EXPECT_TRUE(summon_possible(py, px));
	// Glyphs and walls leave no room.
	for (int y = 8; y <= 12; y++)
		for (int x = 8; x <= 12; x++)
			if (y != py || x != px) cave[y][x].feat = (byte)((x + y) % 2 ? FEAT_GLYPH : TF_GRANITE);
	EXPECT_FALSE(summon_possible(py, px));
}
