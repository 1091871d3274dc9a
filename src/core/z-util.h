// Reporting trouble, interned strings and the small text and sorting utilities.
#pragma once

#include "core/h-basic.h"

// The program's name, used in warnings written without a front end ("???" when unset).
extern cptr argv0;

// Front-end handlers for warnings, fatal ends and impossible states (empty at start).
extern void (*plog_aux)(cptr str);
extern void (*quit_aux)(cptr str);
extern void (*core_aux)(cptr str);

// A warning: through plog_aux, else "argv0: text" on the standard error stream.
void plog(cptr str);

// Ends the program. No text exits with 0, "+n" or "-n" with n, anything else is
// reported and exits with -1. quit_aux runs first so the front end can clean up.
[[noreturn]] void quit(cptr str);

// An impossible state: reported, then the program quits with "core() failed".
[[noreturn]] void core(cptr str);

// Interned strings: records keep a 16-bit index instead of a text. Index 0 is "no text".
#define QUARK_MAX 768
extern cptr *quark__str; // QUARK_MAX entries, made at start-up (or on first use)
extern u16b quark__num; // the next free index

// The index of the text, added when new; 0 when the table is full.
s16b quark_add(cptr str);
// Frees every text and the table itself; the next quark_add makes it anew.
void quark_wipe(void);

// The text of an index; no text for 0 or any index not handed out.
cptr quark_str(s16b num);

// Fixed routines for function slots.
void func_nothing();
errr func_success();
errr func_problem();
errr func_failure();
bool func_true();
bool func_false();

bool streq(cptr a, cptr b);
bool prefix(cptr s, cptr t); // s begins with t
bool suffix(cptr s, cptr t); // s ends with t

// Case-blind comparison of ASCII letters: -1, 0 or 1.
int stricmp(cptr a, cptr b);

// Lower-cases ASCII letters in place, leaving double-byte characters whole.
void strlower(char *buf);

int count_bits(u32b x);

// Sorts entries 0..n-1 of two parallel arrays that only the hooks understand: the caller
// sets both hooks before each call. comp (u, v, a, b) is true when entry a may stand
// before entry b; swap exchanges two entries.
extern bool (*durn_sort_comp)(void *u, void *v, int a, int b);
extern void (*durn_sort_swap)(void *u, void *v, int a, int b);
void durn_sort(void *u, void *v, int n);
