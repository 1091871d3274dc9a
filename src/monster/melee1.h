// Monster melee against the player.
#pragma once

#include "core/h-basic.h"

// The monster's blows at the player, each blow's damage divided by div:
// FALSE when it made no attack.
bool make_attack_normal(int m_idx, byte divis);

// A curse on one worn weapon, ring or amulet: chance in percent that it
// comes, heavy chance in percent that an artifact or ego gets the heavy one.
void curse_equipment(int chance, int heavy_chance);
// The same, marking the dark lord's curse on the item.
void curse_equipment_vael(int chance, int heavy_chance);
