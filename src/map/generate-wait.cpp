// stand-in: level description files until they are read
#include "data/levels.h"
s32b dungeon_flags1;                      // stand-in
int get_branch(void) { return 0; }        // stand-in
int get_fbranch(void) { return 0; }       // stand-in
errr get_level_flags(void) { return 0; }  // stand-in
