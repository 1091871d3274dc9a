// Character creation: the new character, its kit and the random artifacts
// and quests of its game.
#pragma once

#include "core/h-basic.h"

#define MAX_RANDARTS 84

// One random artifact of this game; an object of class TV_RANDART names its
// row by its sval.
struct random_artifact {
	char name_full[80]; // shown once the object is known
	char name_short[80]; // shown before that
	byte level;
	byte attr;
	s32b cost;
	byte activation;
	bool generated; // made in this game
};

extern random_artifact random_artifacts[MAX_RANDARTS];

// Makes a new character.
void player_birth(void);
// The start screen: TRUE when a new character is to be made.
bool begin_screen(void);
