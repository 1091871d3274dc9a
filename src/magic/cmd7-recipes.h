// The alchemist's recipes: for each essence, the egos it gives to a class
// of object and the objects it turns into others. The alchemist's command
// works by them and the essence spoiler lists them.
#pragma once

#include "core/h-basic.h"

#define ALCHEMIST_ROWS 20 // the last two rows are empty and end the table
#define ALCHEMIST_ENTRIES 9

// An ego an essence gives: the ego index (name2), the object class it
// applies to (0: an empty entry), a value no alchemy step reads, and the
// essences it takes.
struct alchemist_ego_recipe {
	s32b ego;
	s32b tval;
	s32b unused;
	s32b num;
};

// An object an essence turns into another: the source class (0: an empty
// entry) and sval, the essences it takes, the result class and sval.
struct alchemist_item_recipe {
	s32b tval;
	s32b sval;
	s32b num;
	s32b result_tval;
	s32b result_sval;
};

// One essence's row: its sval (0: no essence, the end of the table).
struct alchemist_recipe_row {
	s32b essence;
	alchemist_ego_recipe ego[ALCHEMIST_ENTRIES];
	alchemist_item_recipe item[ALCHEMIST_ENTRIES];
};

extern const alchemist_recipe_row alchemist_recipes[ALCHEMIST_ROWS];
