// Monster recall: the paragraph that tells what the character knows of a
// race (and ego), built only from the lore the player has gathered, and the
// header line that names it. display_roff (the recall sub-window) is
// declared with the rest of the monster services in monster/monster2.h.
#pragma once

#include "core/h-basic.h"

// Writes the recall text at the cursor. With cheat_know the race counts as
// fully known; remember keeps that knowledge learned afterwards.
void roff_aux(int r_idx, int ego, bool remember);
// Row 0: the race's name (with its ego) and its two symbols.
void roff_top(int r_idx, int ego);
// The recall on the main screen from row 1, then the header.
void screen_roff(int r_idx, int ego, bool remember);
// The player knows the race's armour and hit points.
bool know_armour(int r_idx);
// The player knows the damage dice of blow i (0-3) of the race.
bool know_damage(int r_idx, int i);
// Fills the race's memory (r_info[r_idx]) as the recall shows everything
// learned: each blow with a method or an effect, the drops, the spell
// frequencies and flag words 1 to 6, read from the race with the ego (0:
// none); alertness adds the waking and ignoring counts.
void lore_know_race(int r_idx, int ego, bool alertness);
