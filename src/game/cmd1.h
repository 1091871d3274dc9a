// Moving the player: steps, running, melee and what lies underfoot.
#pragma once

#include "core/h-basic.h"

// One step of a run; dir 0 goes on with the run under way.
void run_step(int dir);
