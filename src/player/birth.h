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

// The sexes: the title shown, the English title, the winner's title.
struct player_sex {
	cptr title;
	cptr etitle;
	cptr winner;
};
#define MAX_SEXES 3
extern const player_sex sex_info[MAX_SEXES];

// The character's history: four lines of 60 bytes, the NUL included.
#define HISTORY_LINES 4
#define HISTORY_LEN 60
extern char history[HISTORY_LINES][HISTORY_LEN];
