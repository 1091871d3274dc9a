// How a hostile monster picks a spell against the player: pruning what it
// knows (or, cheating, sees) the player resists, whether a summon has room,
// and the choice by its situation among seven classes of spells.
#include "monster/melee2.h"

#include "core/defines.h"
#include "core/z-rand.h"
#include "core/option.h"
#include "map/cave.h"
#include "monster/melee2-spell.h"
#include "monster/monster2.h"
#include "player/player.h"

#include <initializer_list>

// Narrows a caster's spell words, then settles on one spell. remove_bad_spells clears flags in the
// caller's three words; choose_attack_spell takes a ready list of spell numbers, sorts it into
// classes that overlap and walks a fixed chain of rolls, returning 0 when no spell was chosen.
// Races with RF2_STUPID skip both the pruning and the classes. Pruning percentages pass through
// int_outof, which halves them for races without RF2_SMART, so a listed 100 is certain for smart
// races and an even chance for the rest. The class tests compare ranges of spell numbers, so they
// depend on the order of the flags.
bool int_outof(const monster_race *r_ptr, int prob)
{
	if (!(r_ptr->flags2 & RF2_SMART)) prob /= 2;
	return rand_int(100) < prob;
}

// ---------------------------------------------------------------------------
// Pruning.

// What the player record shows of the player's defences, as smart bits.
static u32b player_smart_bits(void)
{
	struct bit_of {
		bool on;
		u32b bit;
	};
	// Built anew on each call because it reads the player's present state. The last row is the odd
	// one: SM_IMM_MANA is set when msp is zero, since there is then no mana to drain.
	const bit_of bits[] = {
		{ p_ptr->resist_acid != 0, SM_RES_ACID },
		{ p_ptr->resist_elec != 0, SM_RES_ELEC },
		{ p_ptr->resist_fire != 0, SM_RES_FIRE },
		{ p_ptr->resist_cold != 0, SM_RES_COLD },
		{ p_ptr->resist_pois != 0, SM_RES_POIS },
		{ p_ptr->resist_neth != 0, SM_RES_NETH },
		{ p_ptr->resist_lite != 0, SM_RES_LITE },
		{ p_ptr->resist_dark != 0, SM_RES_DARK },
		{ p_ptr->resist_fear != 0, SM_RES_FEAR },
		{ p_ptr->resist_conf != 0, SM_RES_CONF },
		{ p_ptr->resist_chaos != 0, SM_RES_CHAOS },
		{ p_ptr->resist_disen != 0, SM_RES_DISEN },
		{ p_ptr->resist_blind != 0, SM_RES_BLIND },
		{ p_ptr->resist_nexus != 0, SM_RES_NEXUS },
		{ p_ptr->resist_sound != 0, SM_RES_SOUND },
		{ p_ptr->resist_shard != 0, SM_RES_SHARD },
		{ p_ptr->oppose_acid != 0, SM_OPP_ACID },
		{ p_ptr->oppose_elec != 0, SM_OPP_ELEC },
		{ p_ptr->oppose_fire != 0, SM_OPP_FIRE },
		{ p_ptr->oppose_cold != 0, SM_OPP_COLD },
		{ p_ptr->oppose_pois != 0, SM_OPP_POIS },
		{ p_ptr->immune_acid != 0, SM_IMM_ACID },
		{ p_ptr->immune_elec != 0, SM_IMM_ELEC },
		{ p_ptr->immune_fire != 0, SM_IMM_FIRE },
		{ p_ptr->immune_cold != 0, SM_IMM_COLD },
		{ p_ptr->reflect != 0, SM_IMM_REFLECT },
		{ p_ptr->free_act != 0, SM_IMM_FREE },
		{ p_ptr->msp == 0, SM_IMM_MANA },
	};
	u32b k = 0;
	for (const bit_of &b : bits)
		if (b.on) k |= b.bit;
	return k;
}

// A spell of one of the three words, by word number 4..6.
struct spell_ref {
	byte word;
	u32b flag;
};

// A working copy of the three words; word 4 sits in f[0], word 6 in f[2]. The caller's words
// change only when the finished copy is written back.
struct prune {
	const monster_race *r_ptr;
	u32b f[3]; // flags4..flags6

	// Each listed spell goes by its own roll.
	void drop(int percent, std::initializer_list<spell_ref> spells)
	{
		// The roll is spent even when the race lacks the spell; clearing a flag that is already
		// clear changes nothing.
		for (const spell_ref &s : spells)
			if (int_outof(r_ptr, percent)) f[s.word - 4] &= ~s.flag;
	}
};

// The spells of one element: immunity drops them surely, both lasting and
// timed resistance mostly, either one sometimes.
static void prune_element(prune *p, u32b k, u32b imm, u32b res, u32b opp, std::initializer_list<spell_ref> spells)
{
	// The strongest case comes first and excludes the others. For a race without RF2_SMART the
	// three chances come out as 50, 40 and 15 percent for each spell.
	if (k & imm) p->drop(100, spells);
	else if ((k & res) && (k & opp)) p->drop(80, spells);
	else if (k & (res | opp)) p->drop(30, spells);
}

// The rules for one known defence at a time, in order.
struct prune_rule {
	u32b bit;
	byte percent;
	spell_ref spell;
};

// A spell listed under several defences faces one roll for each that is known. With both
// SM_RES_CONF and SM_RES_CHAOS, RF4_BR_CONF survives two rolls of 50: a 25 percent chance for a
// smart race, about 56 percent for others, whose rolls are 25.
static const prune_rule prune_rules[] = {
	{ SM_RES_NETH, 50, { 4, RF4_BR_NETH } },
	{ SM_RES_NETH, 50, { 5, RF5_BA_NETH } },
	{ SM_RES_NETH, 50, { 5, RF5_BO_NETH } },
	{ SM_RES_LITE, 50, { 4, RF4_BR_LITE } },
	{ SM_RES_DARK, 50, { 4, RF4_BR_DARK } },
	{ SM_RES_DARK, 50, { 5, RF5_BA_DARK } },
	{ SM_RES_FEAR, 100, { 5, RF5_SCARE } },
	{ SM_RES_CONF, 100, { 5, RF5_CONF } },
	{ SM_RES_CONF, 50, { 4, RF4_BR_CONF } },
	{ SM_RES_CHAOS, 100, { 5, RF5_CONF } },
	{ SM_RES_CHAOS, 50, { 4, RF4_BR_CONF } },
	{ SM_RES_CHAOS, 50, { 4, RF4_BR_CHAO } },
	{ SM_RES_CHAOS, 50, { 4, RF4_BA_CHAO } },
	{ SM_RES_DISEN, 100, { 4, RF4_BR_DISE } },
	{ SM_RES_BLIND, 100, { 5, RF5_BLIND } },
	{ SM_RES_NEXUS, 50, { 4, RF4_BR_NEXU } },
	{ SM_RES_NEXUS, 50, { 6, RF6_TELE_LEVEL } },
	{ SM_RES_SOUND, 50, { 4, RF4_BR_SOUN } },
	{ SM_RES_SHARD, 50, { 4, RF4_BR_SHAR } },
	{ SM_RES_SHARD, 20, { 4, RF4_ROCKET } },
	{ SM_IMM_REFLECT, 100, { 5, RF5_BO_COLD } },
	{ SM_IMM_REFLECT, 100, { 5, RF5_BO_FIRE } },
	{ SM_IMM_REFLECT, 100, { 5, RF5_BO_ACID } },
	{ SM_IMM_REFLECT, 100, { 5, RF5_BO_ELEC } },
	{ SM_IMM_REFLECT, 100, { 5, RF5_BO_POIS } },
	{ SM_IMM_REFLECT, 100, { 5, RF5_BO_NETH } },
	{ SM_IMM_REFLECT, 100, { 5, RF5_BO_WATE } },
	{ SM_IMM_REFLECT, 100, { 5, RF5_BO_MANA } },
	{ SM_IMM_REFLECT, 100, { 5, RF5_BO_PLAS } },
	{ SM_IMM_REFLECT, 100, { 5, RF5_BO_ICEE } },
	{ SM_IMM_REFLECT, 100, { 5, RF5_MISSILE } },
	{ SM_IMM_REFLECT, 100, { 4, RF4_ARROW_1 } },
	{ SM_IMM_REFLECT, 100, { 4, RF4_ARROW_2 } },
	{ SM_IMM_REFLECT, 100, { 4, RF4_ARROW_3 } },
	{ SM_IMM_REFLECT, 100, { 4, RF4_ARROW_4 } },
	{ SM_IMM_FREE, 100, { 5, RF5_HOLD } },
	{ SM_IMM_FREE, 100, { 5, RF5_SLOW } },
	{ SM_IMM_MANA, 100, { 5, RF5_DRAIN_MANA } },
};

// The three words are both input and output. Every early return leaves them as they came.
void remove_bad_spells(int m_idx, u32b *f4p, u32b *f5p, u32b *f6p)
{
	monster_type *m_ptr = &m_list[m_idx];
	monster_race r = *race_info_idx(m_ptr->r_idx, m_ptr->ego);
	if (r.flags2 & RF2_STUPID) return;
	if (!smart_learn && !smart_cheat) return;

	u32b k = 0;
	if (smart_learn) {
		// One time in a hundred the monster forgets everything it has learned, before the bits are
		// used this turn. The roll is drawn only when there is something to forget.
		if (m_ptr->smart && rand_int(100) == 0) m_ptr->smart = 0;
		k = m_ptr->smart;
	}
	// The cheating bits join only the local k; they are not stored in the monster's memory.
	if (smart_cheat) k |= player_smart_bits();
	if (!k) return;

	prune p{ &r, { *f4p, *f5p, *f6p } };
	prune_element(&p, k, SM_IMM_ACID, SM_RES_ACID, SM_OPP_ACID, { { 4, RF4_BR_ACID }, { 5, RF5_BA_ACID }, { 5, RF5_BO_ACID } });
	prune_element(&p, k, SM_IMM_ELEC, SM_RES_ELEC, SM_OPP_ELEC, { { 4, RF4_BR_ELEC }, { 5, RF5_BA_ELEC }, { 5, RF5_BO_ELEC } });
	prune_element(&p, k, SM_IMM_FIRE, SM_RES_FIRE, SM_OPP_FIRE, { { 4, RF4_BR_FIRE }, { 5, RF5_BA_FIRE }, { 5, RF5_BO_FIRE } });
	// The ice bolt goes with the cold spells here, and reflection can drop it again in the table
	// below.
	prune_element(&p, k, SM_IMM_COLD, SM_RES_COLD, SM_OPP_COLD,
	    { { 4, RF4_BR_COLD }, { 5, RF5_BA_COLD }, { 5, RF5_BO_COLD }, { 5, RF5_BO_ICEE } });

	// Poison has no immunity, and the radiation spells fall only to both.
	if ((k & SM_RES_POIS) && (k & SM_OPP_POIS)) {
		p.drop(80, { { 4, RF4_BR_POIS }, { 5, RF5_BA_POIS } });
		p.drop(40, { { 4, RF4_BA_NUKE }, { 4, RF4_BR_NUKE } });
	} else if (k & (SM_RES_POIS | SM_OPP_POIS)) {
		p.drop(30, { { 4, RF4_BR_POIS }, { 5, RF5_BA_POIS } });
	}

	for (const prune_rule &rule : prune_rules)
		if (k & rule.bit) p.drop(rule.percent, { rule.spell });

	*f4p = p.f[0];
	*f5p = p.f[1];
	*f6p = p.f[2];
}

// ---------------------------------------------------------------------------
// Room to summon.

bool summon_possible(int y1, int x1)
{
	// The search runs row by row from the top and stops at the first grid that decides, so a gate
	// in a lower row does not matter once a free grid was found above it.
	for (int y = y1 - 2; y <= y1 + 2; y++) {
		for (int x = x1 - 2; x <= x1 + 2; x++) {
			// Asked first, so that no grid outside the level is read from the cave array.
			if (!in_bounds_inner(y, x)) continue;
			if (distance(y1, x1, y, x) > 2) continue;
			const cave_grid *c_ptr = &cave[y][x];
			int feat = c_ptr->feat;
			if (feat == FEAT_GLYPH || (feat >= FEAT_MINOR_GLYPH && feat <= FEAT_PATTERN_XTRA2)) continue;
			// A gate before any usable grid forbids summoning here.
			if (feat == FEAT_BETWEEN) return FALSE;
			// Room means open floor with neither a monster nor the player on it, in line of sight
			// of the centre; one such grid is enough.
			if (cave_floor_grid(c_ptr) && !c_ptr->m_idx && !(y == py && x == px) && los(y1, x1, y, x)) return TRUE;
		}
	}
	return FALSE;
}

// ---------------------------------------------------------------------------
// The seven classes.

bool spell_escape(byte spell)
{
	return spell == MS6(RF6_BLINK) || spell == MS6(RF6_TPORT) || spell == MS6(RF6_DARKNESS) || spell == MS6(RF6_TRAPS);
}

bool spell_attack(byte spell)
{
	// Shriek itself is left out by the strict comparison; it counts as an annoyance instead.
	if (spell > MS4(RF4_SHRIEK) && spell < MS_MAGIC) return TRUE;
	if (spell >= MS5(RF5_BA_ACID) && spell <= MS5(RF5_BA_DARK)) return TRUE;
	if (spell >= MS5(RF5_CAUSE_1) && spell <= MS5(RF5_SCARE)) return TRUE;
	return spell == MS6(RF6_HAND_DOOM);
}

// Open at the top: any spell numbered from RF6_S_BUG up counts as a summon.
bool spell_summon(byte spell) { return spell >= MS6(RF6_S_BUG); }

bool spell_tactic(byte spell) { return spell == MS6(RF6_BLINK); }

bool spell_annoy(byte spell)
{
	if (spell == MS4(RF4_SHRIEK)) return TRUE;
	if (spell >= MS5(RF5_DRAIN_MANA) && spell <= MS5(RF5_CAUSE_3)) return TRUE;
	// RF5_SCARE closes the last range of spell_attack and opens this one, so it is a candidate in
	// both classes.
	if (spell >= MS5(RF5_SCARE) && spell <= MS5(RF5_HOLD)) return TRUE;
	if (spell == MS6(RF6_TELE_LEVEL)) return TRUE;
	return spell >= MS6(RF6_RAISE_DEAD) && spell <= MS6(RF6_S_RNG);
}

bool spell_haste(byte spell) { return spell == MS6(RF6_HASTE); }

bool spell_heal(byte spell) { return spell == MS6(RF6_HEAL); }

// One class of the candidates, in list order.
struct spell_class {
	// add does not test for room, so a list given to choose_attack_spell must hold no more than
	// MS_COUNT entries; each entry goes into a class at most once.
	byte spell[MS_COUNT];
	int n = 0;
	void add(byte s) { spell[n++] = s; }
	// Needs a class that is not empty; the callers ask n first.
	int any(void) const { return spell[rand_int(n)]; }
	int first(void) const { return spell[0]; }
};

int choose_attack_spell(int m_idx, byte spells[], byte num)
{
	if (!num) return 0;
	monster_type *m_ptr = &m_list[m_idx];
	const monster_race *r_ptr = race_info_idx(m_ptr->r_idx, m_ptr->ego);
	if (r_ptr->flags2 & RF2_STUPID) return spells[rand_int(num)];

	// The classes are not exclusive: RF6_BLINK lands in both escape and tactic, and a spell that
	// fits no class can never be picked below.
	spell_class escape, attack, summon, tactic, annoy, haste, heal;
	for (int i = 0; i < num; i++) {
		byte s = spells[i];
		if (spell_escape(s)) escape.add(s);
		if (spell_attack(s)) attack.add(s);
		if (spell_summon(s)) summon.add(s);
		if (spell_tactic(s)) tactic.add(s);
		if (spell_annoy(s)) annoy.add(s);
		if (spell_haste(s)) haste.add(s);
		if (spell_heal(s)) heal.add(s);
	}

	// Integer division: with maxhp 100 the bound is 33, so the monster is hurt at 32 hit points or
	// fewer.
	bool hurt = m_ptr->hp < m_ptr->maxhp / 3;
	// Badly hurt or afraid: get away, then heal.
	if ((hurt || m_ptr->monfear) && escape.n) return escape.any();
	if (hurt && heal.n) return heal.first();
	// Too close: step back from the player to cast from afar.
	if (distance(py, px, m_ptr->fy, m_ptr->fx) < 4 && attack.n && rand_int(100) < 75 && tactic.n) return tactic.first();
	// With maxhp 100 this applies at 74 hit points or fewer. The roll comes before heal.n is
	// asked, so it is spent even without a healing spell.
	if (m_ptr->hp < m_ptr->maxhp * 3 / 4 && rand_int(100) < 75 && heal.n) return heal.first();
	// From here each roll sees only what the earlier ones let through. A healthy, unafraid monster
	// at a distance whose spells are all purely summons or attacks summons in 50 percent of cases,
	// attacks in 42.5 and gets 0 in the other 7.5.
	if (summon.n && rand_int(100) < 50) return summon.any();
	if (attack.n && rand_int(100) < 85) return attack.any();
	if (tactic.n && rand_int(100) < 50) return tactic.first();
	// The more its current mspeed exceeds speed, the less it cares to haste: 10 above gives 10
	// percent, 20 or more above gives none, and 10 below gives 30.
	if (haste.n && rand_int(100) < 20 + m_ptr->speed - m_ptr->mspeed) return haste.first();
	if (annoy.n && rand_int(100) < 85) return annoy.any();
	return 0;
}
