// Game-loop state read before the game loop exists; stand-ins in standin.cpp.
#pragma once

#include "core/h-basic.h"

// The game turn counter.
extern s32b turn;
// The quest level being left, set by the stair commands.
extern s16b leaving_quest;
// The birth option that plays without the overland map.
extern bool vanilla_town;

// The activations the random-artifact items of the game carry.
#define MAX_ACTIVATIONS 52
struct activation_type {
	char desc[80];
	s32b cost;
	s16b spell; // the activation number
};
extern const activation_type activation_info[MAX_ACTIVATIONS];

// What a portable hole weighs for the class that carries things in it.
s32b portable_hole_weight(void);

// The character has won the game.
extern bool total_winner;
