// The map-file language: the limits file, the town and wilderness maps, the
// quest maps and the special levels. A file defines letters (what a map
// character places), draws rows of the level with them, fills the overland
// map, sets the player's start and includes other files, parts of it chosen
// by "?:" conditions over the character, the clock and the quests.
#pragma once

#include "core/h-basic.h"

// What one map character places.
struct map_letter {
	s32b feature;
	s32b monster; // a race; with the monster bit of random, a level bonus
	s32b object; // a kind; with the object bit of random, a level bonus
	s32b ego; // kept, not placed
	s32b artifact;
	s32b trap; // kept; only the trap bit of random is placed
	s32b cave_info; // the grid's info word (low 16 bits)
	s32b special; // the grid's special; -1 makes a gate pair
	s32b random; // LETTER_RANDOM_ bits
	s32b gate_x; // the first grid drawn of a gate pair (0: none yet)
	s32b gate_y;
	s32b mimic;
	bool defined; // since the last reset (the space always is)
	bool explicit_; // by an F: line since the last reset
};

#define LETTER_RANDOM_FEATURE 1
#define LETTER_RANDOM_MONSTER 2
#define LETTER_RANDOM_OBJECT 4
#define LETTER_RANDOM_EGO 8
#define LETTER_RANDOM_ARTIFACT 16
#define LETTER_RANDOM_TRAP 32

// Indexed by character code; the maps are written in ASCII.
#define MAX_LETTER 255
extern map_letter letter[MAX_LETTER];

// Bits of init_flags, set by the caller.
#define INIT_SHOW_TEXT 1
#define INIT_ASSIGN 2
#define INIT_CREATE_DUNGEON 4 // P: lines set the player's position
#define INIT_GET_SIZE 8 // the file is read for its size; nothing is placed
#define INIT_POSITION 16 // P: lines set the position outside quests too
extern int init_flags;

// Monsters drawn by map rows are placed asleep; true again at each top-level file.
extern bool meta_sleep;

// While set, the column counter ends at the widest row drawn.
extern bool process_dungeon_file_full;

// Includes nest at most this deep; a deeper include is refused.
#define MAPFILE_INCLUDE_DEPTH 8

// Reads a map file of the edit directory into the area of ymax rows and
// xmax columns, rows drawn from column *xmin on at row *ymin (both counters
// move). 0 on success, the first failing line's error (1 for a syntax error
// or a refused value), -1 when the file does not open. With init set the
// letters' flags and gates are reset and meta_sleep is set first.
errr process_dungeon_file(cptr name, int *yval, int *xval, int ymax, int xmax, bool init);

// Executes one line (changed in place): 0, or 1 when it is refused. xmin is
// the column where rows start.
errr process_dungeon_file_aux(char *buf, int *yval, int *xval, int xmin, int ymax, int xmax);

// Evaluates one expression at *sp (the text is cut in place), moves *sp past
// it and stores the character that ended it in *fp.
cptr process_dungeon_file_expr(char **sp, char *fp);
