// Monster melee against the player.
#pragma once

#include "core/h-basic.h"

// The monster's blows at the player, each blow's damage divided by div:
// FALSE when it made no attack.
bool make_attack_normal(int m_idx, byte divis);
