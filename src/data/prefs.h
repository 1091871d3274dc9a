// The preference-file language: visuals, colours, macros, keymaps, window
// contents and options, with conditions and includes; and the line splitters
// the data-file readers share.
#pragma once

#include "core/h-basic.h"

#include <cstdio>

// Includes nest at most this deep; a file that includes itself stops there.
#define PREF_INCLUDE_DEPTH 8

// Every reader that follows includes (preference, menu, map and limits
// files) opens at most this many included files for one top-level read:
// the depth alone lets a file that includes itself a few times open
// millions. No shipped file comes near it.
#define INCLUDE_FILES_MAX 64

// Runs a preference file, looked for first in the user directory and then in
// the pref directory: -1 when it is in neither, 0 when every line was
// accepted, else the code of the first refused line (the rest is not read).
errr process_pref_file(cptr name);

// Opens a file of the preference language from the user directory, else
// from the pref directory, building its path in buf: null when in neither.
FILE *pref_file_open(cptr name, char *buf, size_t size);

// The lines every file of the preference language knows, line num of file:
// "?:expr" sets *bypass to whether the lines after it are skipped; while
// they are not, "%:name" includes a file through include, a name that would
// leave the preference directories refused with a message. *includes counts
// the includes of the top-level read: from INCLUDE_FILES_MAX on they are
// refused (said once, by include_refused). True when buf was one of them or
// is skipped, so the caller reads the next line.
bool pref_control_line(char *buf, cptr file, int num, bool *bypass, int *includes, void (*include)(cptr name));

// Counts one more include of a top-level read in *includes: FALSE (and, the
// first time, a message naming the file and line) once INCLUDE_FILES_MAX
// were opened.
bool include_allowed(int *includes, cptr file, int num);

// Applies one preference line (changed in place): 0 accepted, 1 malformed,
// unknown or out of range, 2 and 3 the Q: errors; a "%:" line gives what
// process_pref_file gives for the included file.
errr process_pref_file_aux(char *buf);

// Evaluates one element of a condition at *sp, moves *sp past it and puts
// the character that ended it in *fp.  The buffer is cut in place.
cptr process_pref_file_expr(char **sp, char *fp);

// Splits buf in place at d1 or d2 into at most num tokens, keeping escapes,
// quoted characters and double-byte characters whole; the last token takes
// the rest of the line.  Returns the count of tokens.
s16b tokenize(char *buf, s16b num, char **tokens, char d1, char d2);

// Drops each backslash and keeps the character after it, in place.
char *unescape_token(char *buf);
