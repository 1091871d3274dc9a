// Paths and files: joining directory and file names, reading text lines by the game's
// rules (Shift-JIS whatever the file's encoding, tabs expanded, control bytes dropped),
// and low-level binary files that report errors as small codes.
#pragma once

#include <cstdio>

#include "core/h-basic.h"

// Copies a file name into buf (cut to max - 1 bytes); no expansion of any kind.
errr path_parse(char *buf, size_t max, cptr file);

// Joins a directory and a file name with the separator. A file that begins with "~" or
// the separator, or an empty directory, gives the file name alone.
errr path_build(char *buf, size_t max, cptr dir, cptr file);

// Names read from a data file, a savefile or an included preference file must stay
// inside the directory they are joined to: this gives the reason one may not be used
// (absolute, "~", a ".." component, empty), or none when it may. Names the player types
// on purpose (a dump, a screen shot) are not checked.
cptr path_refusal(cptr file);

// path_build for such names: -1 with buf empty when path_refusal refuses the file.
errr path_build_lib(char *buf, size_t max, cptr dir, cptr file);

// A fresh temporary file, made empty so no one else can take the name, in TMPDIR or,
// when that cannot take one, in /tmp; -1 when none.
errr path_temp(char *buf, size_t max);

FILE *my_fopen(cptr file, cptr mode);

// 0, 1 when closing failed, -1 for no stream.
errr my_fclose(FILE *fff);

// Reads one text line into buf (n bytes). 0: a line (the last line of a file may lack
// its newline). 1: end of file, buf empty. -1: a line that cannot be taken (longer than
// 1023 bytes or than buf, a tab past the end, a broken double-byte character): buf is
// empty and the rest of that line is passed over, so the caller can report it and may
// go on with the next line.
errr my_fgets(FILE *fff, char *buf, size_t n);

// Writes the text and a newline: 0, or 1 when the write failed. n is not used.
errr my_fputs(FILE *fff, cptr buf, size_t n);

// Files the game rewrites (the character list, dumps, scores, notes, settings) are
// written whole to a fresh file beside the old one, which they replace in one rename
// once they are on disk: a write that fails (a full disk) or a kill halfway leaves
// the old file as it was. my_fopen_replace makes that file (its name in temp, max
// bytes), a copy of the old file's text when append is set; null when it cannot.
FILE *my_fopen_replace(cptr path, bool append, char *temp, size_t max);

// Finishes such a file: flushes, syncs and closes it and renames it over path. 0, or
// -1 when any step failed: the new file is then removed and path keeps its old text.
errr my_fclose_replace(FILE *fff, cptr temp, cptr path);

// A file that only grows (the notes) takes the text at its end instead: 0, or -1
// when the text could not be written whole, and the file is then cut back to
// what it held, so a full disk never leaves half an entry.
errr my_fappend_whole(cptr path, cptr text);

// 0, or -1 when the file could not be removed or renamed.
errr fd_kill(cptr file);
errr fd_move(cptr file, cptr what);

// Copying files is not provided: always 1.
errr fd_copy(cptr file, cptr what);

// A new binary file for writing only (fails when it exists), permissions mode; or -1.
int fd_make(cptr file, int mode);

// Opens with the given C-library flags; a descriptor or -1.
int fd_open(cptr file, int flags);

// Neither locks nor truncates: -1 for a bad (negative) descriptor, else 0.
errr fd_lock(int fd, int what);
errr fd_chop(int fd, long size);

// 0 when the position is now where (from the start), 1 otherwise, -1 for a bad descriptor.
errr fd_seek(int fd, long where);

// 0 when exactly n bytes moved, 1 on a short transfer, -1 for a bad descriptor.
errr fd_read(int fd, char *buf, size_t n);
errr fd_write(int fd, cptr buf, size_t n);

// 0, or -1 for a bad descriptor or a failed close.
errr fd_close(int fd);
