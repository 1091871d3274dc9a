// The library tree: one path string for its root and one for each of its directories.
// Every file the game reads or writes is named by joining one of these with a file name
// (path_build); nothing names a directory by itself.
//
// What the game writes (savefiles, scores, notes, the player's preference files and
// dumps, recordings) lives in the user's data directory, "$XDG_DATA_HOME/kestrune"
// ("~/.local/share/kestrune" by default), so that a new build or a fresh checkout keeps
// every character; the rest is read from the library beside the program.
#pragma once

#include "core/h-basic.h"

#include <string>

extern cptr DURNVEL_DIR; // the root, as given
extern cptr DURNVEL_DIR_APEX; // the high-score file (data directory)
extern cptr DURNVEL_DIR_BONE;
extern cptr DURNVEL_DIR_DNGN; // level description files (Japanese)
extern cptr DURNVEL_DIR_DATA; // the binary caches (Japanese)
extern cptr DURNVEL_DIR_EDIT; // data, map and limits files (Japanese)
extern cptr DURNVEL_DIR_FILE; // news and random-line files (Japanese)
extern cptr DURNVEL_DIR_HELP; // help files (Japanese)
extern cptr DURNVEL_DIR_INFO;
extern cptr DURNVEL_DIR_NOTE; // each character's notes (data directory)
extern cptr DURNVEL_DIR_SAVE; // savefiles, kept levels, the savefile list (data directory)
extern cptr DURNVEL_DIR_SCPT; // scripts (Japanese)
extern cptr DURNVEL_DIR_PREF; // shipped preference files
extern cptr DURNVEL_DIR_USER; // the player's preference files, dumps, spoilers (data directory)
extern cptr DURNVEL_DIR_XTRA; // tiles, sounds, viewer files
extern cptr DURNVEL_DIR_CMOV; // screen recordings (data directory)

// The user's data directory of the game, without a final separator:
// "$XDG_DATA_HOME/kestrune" when that variable names an absolute path, else
// "$HOME/.local/share/kestrune" (the home from the password database when
// HOME is unset); empty when there is no home at all.
std::string data_home_dir(void);

// Sets all sixteen from the root of the tree (normally ending with the separator),
// releasing what an earlier call made. The root is copied, not kept. The five
// directories the game writes are placed in the data directory and made there
// when missing; the user directory, when it is made, starts with a copy of the
// files of the root's own "user" directory. Without any home they stay in the root.
void init_file_paths(cptr path);
