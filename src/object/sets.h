// Artifact sets: how many pieces of each set are worn, the announcements
// when a set is completed or broken, and the tiered bonuses of worn pieces.
#pragma once

#include "core/h-basic.h"

// Counts the piece as worn; TRUE when it was not counted yet.
bool wield_set(s16b a_idx, s16b set_idx, bool silent);
// Counts the piece as no longer worn; TRUE when it was counted.
bool takeoff_set(s16b a_idx, s16b set_idx);
// Gives the character the bonuses of a worn piece's tiers; TRUE when any.
bool apply_set(s16b a_idx, s16b set_idx);
// ORs a worn piece's tiers into the flag words; TRUE when it did.
bool apply_flags_set(s16b a_idx, s16b set_idx, u32b *f1, u32b *f2, u32b *f3, u32b *f4, u32b *f5, u32b *esp);
