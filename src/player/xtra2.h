// Fates, the prophecies about the character, and luck.
#pragma once

#include "core/h-basic.h"

#include <cstdio>

#define MAX_FATES 200

// Kinds of fate_record::fate; 0 marks a free slot.
#define FATE_FIND_O      1
#define FATE_NO_DIE_MORTAL 2
#define FATE_FIND_A      3
#define FATE_FIND_R      4
#define FATE_DIE         6

struct fate_record {
	byte fate;
	byte level;        // depth 1..98 where it happens, 0 for FATE_NO_DIE_MORTAL
	byte serious;      // certain rather than possible
	s16b o_idx;        // kind to find
	s16b e_idx;
	s16b a_idx;        // artifact to find, 0 for something special
	s16b v_idx;
	s16b r_idx;        // race to meet
	s16b count;
	s16b time;
	byte know;         // the player has been told
	byte placed;       // fulfilled on the current level (never saved)
};

extern fate_record fates[MAX_FATES];

// type 0 draws a kind; any other value is the kind.
void gain_fate(byte type);
// The sentence of fate i into out (at least 160 bytes).
void fate_desc(char *out, int i);
// Every known fate, one sentence a line; nothing for a null file.
void dump_fates(FILE *fp);
// A random unmade artifact no deeper than level, or 0.
int get_artifact_idx(int level);

// The player's luck scaled into [min, max].
int luck(int min, int max);
