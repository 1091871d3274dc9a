// Formatted text: one bounded engine behind every formatted string of the game.
//
// The engine knows the usual directives for numbers, characters and texts (with flags,
// widths and precisions, "*" taking an int argument, "l" for long), "%%", "%n", and:
//   %^s  (a caret in any directive) capitalises the first letter of the expansion;
//   %r   takes a vstrnfmt_aux_func argument and makes it the routine for %v;
//   %v   passes the private directive and the next argument (a pointer) to that routine.
// A bad directive gives an empty text and length 0. Never pass a text read from a file
// or typed by the player as the format: print it with "%s".
#pragma once

#include <cstdarg>

#include "core/h-basic.h"

typedef size_t (*vstrnfmt_aux_func)(char *buf, size_t max, cptr fmt, void *arg);

// The routine %v calls; set by %r, initially vstrnfmt_aux_dflt.
extern vstrnfmt_aux_func vstrnfmt_aux;

// Writes "<<%p>>" with the pointer.
size_t vstrnfmt_aux_dflt(char *buf, size_t max, cptr fmt, void *arg);

// Formats into buf, writing at most max - 1 bytes and always the NUL (max 0 means 32767);
// never cuts a double-byte character in two. Returns the bytes written.
size_t vstrnfmt(char *buf, size_t max, cptr fmt, va_list vp);
size_t strnfmt(char *buf, size_t max, cptr fmt, ...);
size_t strfmt(char *buf, cptr fmt, ...);

// Formats into one shared buffer that grows as needed. The text is valid until the next
// call of format, vformat, plog_fmt, quit_fmt or core_fmt. No fmt returns the last text.
char *vformat(cptr fmt, va_list vp);
char *format(cptr fmt, ...);

void plog_fmt(cptr fmt, ...);
[[noreturn]] void quit_fmt(cptr fmt, ...);
[[noreturn]] void core_fmt(cptr fmt, ...);
