// The commands of moving and fighting: walking, melee and what the player
// steps on.
#pragma once

#include "core/h-basic.h"

// One step of a run; dir 0 goes on with the run under way.
void run_step(int dir);
// The player's melee blows at the monster on (y, x); max_blow below 0 means
// every blow, else at most that many blows of each weapon.
void py_attack(int y, int x, int max_blow);
