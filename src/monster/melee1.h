// Monster melee against the player, and what a monster's death leaves.
#pragma once

#include "core/h-basic.h"

struct monster_type;
struct monster_race;

// The monster's blows at the player, each blow's damage divided by div:
// FALSE when it made no attack.
bool make_attack_normal(int m_idx, byte divis);
// The hit test of a blow of that effect power by a monster of that level.
bool check_hit(int power, int level);
// The hit test of a blow by one monster at another of armour ac.
bool check_hit2(int power, int level, int ac);
// The power of a blow effect in the hit test, 0 for none.
int monster_blow_power(int effect);
// The grade (0 none, 1 to 7 or more) of a cutting or stunning blow.
int monster_critical(int dice, int sides, int dam);

// A monster that lived through dam may lose some fear, or panic (*fear is
// set when it does).
void monster_take_fright(monster_type *m_ptr, const monster_race *r_ptr, int dam, bool *fear);
// The character's share of a kill worth e (level x race experience): e over
// the character's highest level, the remainder kept in 65536ths.
void kill_experience(s32b e);
// The drops and death effects of a dying monster, just before it goes.
void monster_death(int m_idx);
// A corpse or skeleton of the monster's race near its grid, when the race
// leaves one.
void place_corpse(monster_type *m_ptr);
// A pet let go drops what it carried.
void monster_drop_carried_objects(monster_type *m_ptr);

// The monster carried in the carry slot, of race r_idx, turns on the
// player: FALSE when the race strikes no blows.
bool carried_make_attack_normal(int r_idx);

// A curse on one worn weapon, ring or amulet: chance in percent that it
// comes, heavy chance in percent that an artifact or ego gets the heavy one.
void curse_equipment(int chance, int heavy_chance);
// The same, marking the dark lord's curse on the item.
void curse_equipment_vael(int chance, int heavy_chance);
