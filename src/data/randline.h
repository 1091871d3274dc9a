// Random-line text files of the file directory: a count line, then one text per line.
// Lines beginning with "#" are comments in all of them: skipped and not counted.
#pragma once

#include "core/h-basic.h"

struct monster_type;

// A random entry of the file (every entry can come up) copied into output, which must
// hold 1024 bytes: 0, or -1 when the file is missing or refused, its count is not a
// positive number, or the file ends before the chosen entry.
errr get_rnd_line(cptr file_name, char *output);

// A random line of the monster's race's section of a speech file (its afraid speech
// while it is afraid): 0, -1 when the file is missing or has no section for the race,
// 1 when the section is empty or the file ends before the chosen line.
errr get_xtra_line(cptr file_name, monster_type *m_ptr, char *output);

// The same for a race index and whether the speaker is afraid.
errr get_xtra_line_race(cptr file_name, s32b r_idx, bool afraid, char *output);

// Forgets the lines read so far: the files are read again at their next use.
void randline_forget(void);

// Entry n of a numbered file in dir (-1 the header line), in a static buffer the next
// call overwrites; none when the file is missing or ends too early.
cptr get_line(cptr fname, cptr fdir, int line);
