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

// The four lines of the character's background.
#define HISTORY_LINES 4
#define HISTORY_LEN 60 // bytes of a line, its NUL included
extern char history[HISTORY_LINES][HISTORY_LEN];

// Random quests chosen at birth.
extern s16b max_quests;

// The previous character of this run: what quick start repeats. Kept in the
// savefile.
struct birther {
	s16b psex, prace, pracem, pclass;
	byte quests;
	s16b realm1, realm2;
	byte pgod;
	s32b grace, god_favor;
	s16b age, wt, ht, sc;
	s32b au;
	s16b stat[6];
	s16b luck;
	s16b chaos_patron;
	s32b class_extra; // the first class state word
	char history[HISTORY_LINES][HISTORY_LEN];
	bool quick_ok; // holds a complete character
};
extern birther previous_char;

// Rewrites the list of known characters ("global.svg") with the current one first.
void save_savefile_names(void);
