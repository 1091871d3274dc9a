// The object maker behind the developer tool, its tests and benchmarks:
// loads what object generation reads and makes many objects from a seed.
#pragma once

#include "core/h-basic.h"

#include <cstdio>

struct objgen_summary {
	s32b asked; // objects asked for
	s32b made; // objects made
	s32b per_tval[256]; // made objects by class
	s32b egos; // with one ego or two
	s32b artifacts; // fixed artifacts
	s32b randarts; // random artifacts, and the game's own random artifact items
	s32b cursed;
	double value_sum; // sum of the real values of the made objects
};

// Loads the tables from the current library paths; what names the first
// one that failed.
errr objgen_init(cptr *what);
// Makes count objects at a level from a seed into the summary. Every
// artifact mark is cleared first, so equal seeds give equal runs.
void objgen_run(int level, int count, u32b seed, objgen_summary *s);
// The summary as text: the counts per class, egos, artifacts, mean value.
void objgen_print(FILE *fp, const objgen_summary *s);
