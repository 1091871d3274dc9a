// Level description files: "dun<type>.<depth>" in the dngn directory give a
// dungeon level a name, a description, flags, a special map, branch stairs
// and whether it is kept. Each property is one line "L:value"; a level
// without a file has none of them.
#pragma once

#include "core/h-basic.h"

// Texts read from a level file are cut to this many bytes, terminator
// included, on a character boundary: the buffers given must hold as many.
#define LEVEL_TEXT_LEN 80

// Level flags, the bits of dungeon_flags1 (the generator clears it before a level).
#define LF1_NO_TELEPORT 0x00000001L
#define LF1_ASK_LEAVE 0x00000002L
#define LF1_NO_STAIR 0x00000004L
#define LF1_SPECIAL 0x00000008L
#define LF1_NO_NEW_MONSTER 0x00000010L
#define LF1_DESC 0x00000020L
#define LF1_NO_GENO 0x00000040L

extern cptr const level_flags1[32];
extern s32b dungeon_flags1;

// The number of the last line found; a search finds only lines after it.
extern s32b start_line;

// Finds the first line after start_line that begins with the letter and
// copies its value (from the third character) into buf: TRUE, or FALSE when
// the file does not open or holds no such line.
bool get_command(cptr file, char comm, char *param);

// While keep is TRUE (the making of a level), a file found absent is not
// looked for again; FALSE forgets them.
void level_files_keep(bool keep);

// The current level's file name ("dun4.3").
void get_level_file_name(char *buf, size_t max);

bool get_dungeon_name(char *buf);
bool get_level_desc(char *buf);
bool get_dungeon_special(char *buf);
bool get_dungeon_save(char *buf);
int get_branch(void);
int get_fbranch(void);
int get_flevel(void);

// ORs the names of every F: line into dungeon_flags1: 0, or 1 at the first
// unknown name (after a message naming it; nothing after it is read).
errr get_level_flags(void);
errr grab_one_level_flag(cptr what);
