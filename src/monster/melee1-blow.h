// The pieces of a monster's melee against the player that the blows of a
// hostile monster and of the carried monster share: the state of one
// attack, the method words and marks, and the effect of a hit. Only the
// monster melee files include this.
#pragma once

#include "core/h-basic.h"
#include "monster/monster2.h"

struct monster_race;
struct monster_blow;

namespace melee_parts {

// Marks of a blow method.
constexpr byte BLOW_TOUCH = 0x01;
constexpr byte BLOW_CUT = 0x02;
constexpr byte BLOW_STUN = 0x04;

// The state of one attack, shared by its blows.
struct attack_state {
	int m_idx;
	monster_type *m_ptr; // none for the carried monster
	// The carried monster strikes as a race: no monster record, its own
	// words, and damage that the symbiote never takes for the player.
	bool carried = FALSE;
	int r_idx = 0; // the attacking race
	int level; // the attack level, at least 1
	int armour; // the player's armour, read once
	char m_name[MONSTER_DESC_MAX];
	char ddesc[MONSTER_DESC_MAX]; // the killer text
	bool alive = TRUE;
	bool blinked = FALSE; // the thief will teleport away
	bool fear = FALSE;
	// Of the current blow.
	int dam = 0;
	bool obvious = FALSE;
	int dice = 0, sides = 0;
	int learn = 0; // code for update_smart_learn
};

// The method's words (after the attacker's name) and sound.
void blow_method_message(const attack_state &a, int method, const monster_race *r_ptr);
// The touching, cutting and stunning marks of a method.
byte blow_marks(int method);
// The effect of a hit, damage included.
void blow_effect(attack_state &a, int effect, const monster_race *r_ptr);
// A cut or a stun from a blow of those marks.
void cut_and_stun(const attack_state &a, byte marks);
// The protection from evil or from good turns the blow aside: says so and
// teaches the race's alignment to lore, when given.
bool blow_repelled(const attack_state &a, const monster_race *r_ptr, monster_race *lore);

} // namespace melee_parts
