// Monster sides and what grows out of them: friendliness, who fights whom,
// turning coats, the companion limit, breeding, possessor spirits taking
// and leaving bodies, and monsters gaining experience and levels.
#pragma once

#include "core/h-basic.h"

struct monster_type;
struct monster_race;

// The highest level experience raises a monster to.
#define MONSTER_LEVEL_MAX 150

// is_friend and is_enemy stand inline beside the monster record
// (monster2.h).
// FALSE when the side cannot change (a companion).
bool change_side(monster_type *m_ptr);
bool can_create_companion(void);
// TRUE when a child was born (the parent's turn is over).
bool ai_multiply(int m_idx);
// TRUE when the spirit took the corpse's body (its turn is over).
bool ai_possessor(int m_idx, int o_idx);
// The possessing spirit leaves its body and is itself again.
void ai_deincarnate(int m_idx);
void monster_gain_exp(int m_idx, u32b exp, bool silent);
void monster_check_experience(int m_idx, bool silent);
// One level's gains, from a roll of 0..MONSTER_LEVEL_ROLL-1 whose digits
// stand for the separate chances: hit points four in five, speed two in five
// (then one or two points), armour one in two, a blow's die three in ten
// with the first of the three blows to try.
#define MONSTER_LEVEL_ROLL 3000
void monster_level_gain(monster_type *m_ptr, const monster_race *r_ptr, u32b roll);
// The experience a monster of the level holds: 6 * min(level, 150)^3.
s32b monster_exp_of_level(int level);
