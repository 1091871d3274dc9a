// Start-up: finding the library tree beside the program, checking it, and
// filling every global table before the first character is chosen.
#pragma once

#include "core/h-basic.h"

#include <string>

// Finds lib/ beside the program (from its own path), builds the library
// paths, and checks the directories and news.txt: a missing one ends the
// program with its name.
void init_stuff(cptr argv0);

// The directory the program file lives in, with its separator (from argv0
// where the system cannot tell; "." when neither can).
std::string init_program_dir(cptr argv0);

// The same for a library tree whose root is given.
void init_stuff_root(cptr root);

// Checks the library directories and news.txt of the paths already built.
void init_stuff_check(void);

// Fills every table; returns only on success, every failure ends the program.
void init_durnvel(void);

// Reports a damaged library and ends the program.
[[noreturn]] void init_durnvel_aux(cptr why);

// The progress line: row 23 cleared, the text at column 20, sent to the screen.
void note(cptr str);

// Where the start-up waits for the player's first key.
#define FIRST_KEY_ROW 23
#define FIRST_KEY_COL 27

// Shows "[何かキーを押してください]" on row 23 from column 27 and waits for a key.
void init_wait_first_key(void);

// If a command line names a file, it must exist.
void init_check_arg_file(cptr file);
