// The working record of one projection on a monster and the small rules
// its rows share, for the files of the monster handler (spells1-monsters*).
#pragma once

#include "core/z-rand.h"
#include "core/z-util.h"
#include "effects/spells1.h"
#include "monster/monster2.h"
#include "player/player.h"

#include <cstring>

namespace pm {

// One call of project_m.
// One call of project_m.
struct pm_state {
	int who, r, y, x, dam, typ;
	int m_idx;
	monster_type *m_ptr;
	const monster_race *r_ptr; // the effective race
	monster_race *lore_ptr; // the race table entry that keeps the lore
	char m_name[80];

	bool seen, obvious, skipped;
	cptr note, note_dies;
	int do_pois, do_bleed, do_stun, do_conf, do_fear, do_sleep, do_dist;
	bool do_poly, do_push;
	int push_dy, push_dx;
};

inline bool rf(const pm_state &s, u32b monster_race::*word, u32b flag)
{
	return (s.r_ptr->*word & flag) != 0;
}

inline bool unique(const pm_state &s)
{
	return rf(s, &monster_race::flags1, RF1_UNIQUE);
}

inline bool quest_monster(const pm_state &s)
{
	return (s.m_ptr->mflag & MFLAG_QUEST) != 0;
}

// Lets the recall show the flag, when the player saw the monster.
inline void lore(pm_state &s, u32b monster_race::*rword, u32b flag)
{
	if (s.seen) s.lore_ptr->*rword |= flag;
}

inline void note(pm_state &s, cptr text)
{
	s.note = text;
}

// The note and the end of the obvious flag of a failed attempt.
inline void no_effect(pm_state &s, cptr text)
{
	s.note = text;
	s.obvious = FALSE;
}

inline void resist(pm_state &s, int k, cptr text)
{
	s.dam = s.dam * k / (7 + Rand_div(6));
	s.note = text;
}

inline bool level_save(const pm_state &s, int d)
{
	return s.m_ptr->level > Rand_div(MAX(1, d - 10)) + 11;
}

inline int stun_roll(int dam)
{
	return damroll(p_ptr->lev / 10 + 3, dam) + 1;
}

inline int conf_roll(int dam)
{
	return damroll(3, dam / 2) + 1;
}

inline int status_amount(int n, int r)
{
	return (Rand_div(n) + 11 + r) / (r + 1);
}

inline bool symbol_in(const pm_state &s, cptr set)
{
	return s.r_ptr->d_char && strchr(set, s.r_ptr->d_char) != nullptr;
}


// The kind's row (spells1-monsters-kinds.cpp).
void pm_kind(pm_state &s);
// Charming, control and the mind attacks (spells1-monsters-mind.cpp).
void pm_charm(pm_state &s, bool star);
void pm_control(pm_state &s, u32b need, bool refuse_no_conf, cptr yield_note);
void pm_psi(pm_state &s);
void pm_psi_drain(pm_state &s);
void pm_domination(pm_state &s);

} // namespace pm
