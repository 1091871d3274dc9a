// Town buildings and their services.
#pragma once

#include "core/h-basic.h"

// Picks the bounty office's monster and the monster bounties.
void select_bounties(void);
// Bounty corpses sold.
extern s16b total_bounties;
