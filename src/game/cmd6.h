// The commands that use objects: eating, quaffing, reading, aiming, zapping
// and activating.
#pragma once

#include "core/h-basic.h"

// The activations the random-artifact items of the game carry.
#define MAX_ACTIVATIONS 52
struct activation_type {
	char desc[80];
	s32b cost;
	s16b spell; // the activation number
};
extern const activation_type activation_info[MAX_ACTIVATIONS];

// The curse scrolls' work, also done by traps and patrons: TRUE unless the
// slot is empty.
bool curse_armor(void);
bool curse_weapon(void);
