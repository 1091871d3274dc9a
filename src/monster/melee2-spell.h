// The monster spells as one table (inside the monster folder): what each of
// the 96 spell numbers does, its damage, the lore it teaches and the texts
// shown when it is cast at the player or at another monster. The casting
// routines (melee2-spell.cpp at the player, melee2-spell-mon.cpp at a
// monster) read the rows; spells with effects of their own go through a
// short routine each.
#pragma once

#include "core/h-basic.h"

#include <bit>

// Spell numbers: 96 + bit of flags4, 128 + bit of flags5, 160 + bit of
// flags6. Below MS_MAGIC a spell is innate (no failure, no anti-magic).
#define MS_FIRST 96
#define MS_MAGIC 128
#define MS_COUNT 96
// The spell number of a flag of flags4, flags5 or flags6.
#define MS4(f) (MS_FIRST + std::countr_zero((u32b)(f)))
#define MS5(f) (MS_FIRST + 32 + std::countr_zero((u32b)(f)))
#define MS6(f) (MS_FIRST + 64 + std::countr_zero((u32b)(f)))

// What a row's spell does.
enum {
	MSK_NONE, // spends the turn and teaches lore, nothing more: no text
	MSK_BREATH, // a ball from the caster (rad 0: by the race's power)
	MSK_BOLT,
	MSK_SUMMON,
	MSK_OTHER, // a routine of its own at the player and at a monster
};

// How a spell at a monster is announced.
enum {
	MSR_NONE, // nothing at all: no disturbance, no text, no effect
	MSR_OWN, // by the spell's own routine
	MSR_HEAR, // the full text unless neither monster is seen, then the quiet text
	MSR_MUTTER, // the full text unless blind or the caster unseen, then the quiet text
};

// Row flags.
#define MSF_BY_SEEN 0x01 // at the player: the quiet form whenever the caster is unseen
#define MSF_OWN_TEXT 0x02 // at the player: the routine disturbs and speaks itself
#define MSF_WAKES 0x04 // at a monster: the target wakes, whatever it resisted
#define MSF_SOUND_SHOOT 0x08 // at a monster: the "shoot" sound
#define MSF_SOUND_BREATH 0x10 // at a monster: the "breath" sound
#define MSF_KIN 0x20 // a summon of the caster's own kind (two names in its text)
#define MSF_CYBER 0x40 // the hostile form summons through summon_cyber
#define MSF_HOSTILE 0x80 // summons hostile monsters even for a friendly caster

// damage = base + min(H / hdiv, hcap) + dn d ds + L * lmul / ldiv
//        + Rand_div (L * rmul / rdiv), each part only when its first number is
// not 0 (H the caster's hit points, L its casting level).
struct mspell_damage {
	byte hdiv;
	u16b hcap;
	byte dn, ds;
	byte lmul, ldiv;
	byte rmul, rdiv;
	byte base;
};

struct monster_spell {
	u32b flag{}; // its bit in its word, for the table test
	byte kind{}; // MSK_
	byte flags{}; // MSF_
	s16b gf{}; // the projection of a breath or bolt
	byte rad{}; // a breath's radius, 0 by the race
	mspell_damage dam{};
	byte learn[2]{}; // DRS_ codes learned after the effect, 0 none

	// At the player (the caster's name for "%^s"): the blind form (nullptr
	// the default mutter, "" the seen form as well) and the seen form.
	cptr blind{ nullptr };
	cptr seen{ nullptr };

	// At a monster: the rule, the full text (caster, then target) and the
	// quiet text (nullptr the default mutter).
	byte rule{};
	cptr m_full{ nullptr };
	cptr m_quiet{ nullptr };

	// Summons: calls, type at the player or for a hostile caster, type for a
	// friendly caster, the blind player's arrival text (nullptr: by calls),
	// and the text at a monster when it differs from the seen form.
	byte calls{};
	byte type{};
	byte ftype{};
	byte type2{}; // a second round of calls for a hostile caster, 0 none
	cptr arrival{ nullptr };
	cptr m_summon{ nullptr };

	// A line shown after the announcement (at the player; at a monster with
	// the target's name), nullptr none.
	cptr then{ nullptr };
	cptr m_then{ nullptr };
};

// The rows by spell number - MS_FIRST.
extern const monster_spell monster_spells[MS_COUNT];
// The row of a spell number, nullptr outside 96..191.
const monster_spell *monster_spell_row(int spell);
// The damage of the row's formula for a caster of level L with H hit points.
int monster_spell_damage(const monster_spell *s, int rlev, int hp);

// The default texts.
extern const char ms_mutter[]; // "%^sが何かをつぶやいた。"
extern const char ms_arrive_one[]; // the blind player hears one arrival
extern const char ms_arrive_many[]; // ... or many

// The arrival text a blind player hears after the row's summons.
cptr monster_spell_arrival(const monster_spell *s);

// ---- Shared by the spells at the player and at monsters ----

struct monster_type;
struct monster_race;

// A smart caster near death (and half the time) keeps only its escapes and
// status spells in f (flags4..flags6): TRUE when that happened.
bool monster_spells_desperate(const monster_type *m_ptr, const monster_race *r, u32b f[3]);
// The spell numbers of the words in bit order; their count.
int monster_spell_list(const u32b f[3], byte spells[MS_COUNT]);
// The race learns that it has the spell and counts the cast.
void monster_spell_lore(int r_idx, int spell);
// A cast that killed the player counts in the race's lore.
void monster_spell_kill_lore(int r_idx);
// A caster's own healing; at_monster gives the texts of fights between
// monsters (shown by disturb_other).
void monster_heal_self(int m_idx, int rlev, bool seen, bool at_monster);
// A caster hastes itself: +10 up to its speed + 10, then +2 up to its
// speed + 20; FALSE when it is fast enough already.
bool monster_haste_self(monster_type *m_ptr);
