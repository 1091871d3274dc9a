// The library tree: one path string for its root and one for each of its directories.
// Every file the game reads or writes is named by joining one of these with a file name
// (path_build); nothing names a directory by itself.
#pragma once

#include "core/h-basic.h"

extern cptr DURNVEL_DIR; // the root, as given
extern cptr DURNVEL_DIR_APEX; // the high-score file
extern cptr DURNVEL_DIR_BONE;
extern cptr DURNVEL_DIR_DNGN; // level description files (Japanese)
extern cptr DURNVEL_DIR_DATA; // the binary caches (Japanese)
extern cptr DURNVEL_DIR_EDIT; // data, map and limits files (Japanese)
extern cptr DURNVEL_DIR_FILE; // news and random-line files (Japanese)
extern cptr DURNVEL_DIR_HELP; // help files (Japanese)
extern cptr DURNVEL_DIR_INFO;
extern cptr DURNVEL_DIR_NOTE; // each character's notes
extern cptr DURNVEL_DIR_SAVE; // savefiles, kept levels, the savefile list
extern cptr DURNVEL_DIR_SCPT; // scripts (Japanese)
extern cptr DURNVEL_DIR_PREF; // shipped preference files
extern cptr DURNVEL_DIR_USER; // the player's preference files, dumps, spoilers
extern cptr DURNVEL_DIR_XTRA; // tiles, sounds, viewer files
extern cptr DURNVEL_DIR_CMOV; // screen recordings

// Sets all sixteen from the root of the tree (normally ending with the separator),
// releasing what an earlier call made. The root is copied, not kept.
void init_file_paths(cptr path);
