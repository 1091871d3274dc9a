// Declarations of player services that stand in until their code is built
// (their definitions are in standin.cpp): the random artifacts of the game,
// the flavour seed, the chaos patron's level-up reward and the corruption
// of corrupt characters. The experience table comes with player/tables.h.
#pragma once

#include "core/h-basic.h"
#include "player/tables.h"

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

// The seed the flavours are shuffled from; kept in the savefile.
extern u32b seed_flavor;

// The character's name.
extern char player_name[32];

// Adds one source's abilities to the derived state of the character.
void apply_flags(u32b f1, u32b f2, u32b f3, u32b f4, u32b f5, u32b esp, s16b pval, s16b tval, s16b to_h, s16b to_d, s16b to_a);

// Draws the character sheet in the given mode on the current term.
void display_player(int mode);

// Chaos patrons: set when a level-up reward has been given; the world update
// clears it.
extern bool multi_rew;
// The patron's answer to a new level (code 0) or one reward by its code.
void gain_level_reward(int chosen_reward);

// A corrupt character's body changes: a corruption lost or gained.
void corrupt_corrupted(void);
