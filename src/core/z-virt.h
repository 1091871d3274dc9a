// Memory: allocation that never returns failure to the caller, and heap copies of texts.
#pragma once

#include "core/h-basic.h"

// Front ends may take over allocation; empty slots mean the C library.
extern void *(*ralloc_aux)(size_t len);
extern void (*rnfree_aux)(void *mem, size_t len);
extern void *(*rpanic_aux)(size_t len);

// Uncleared memory of len bytes (none for 0). Running out ends the program through rpanic.
void *ralloc(size_t len);

// The same, cleared to zero bytes.
void *ralloc_zero(size_t len);

// Called when memory runs out: the hook may find some, else the program ends.
void *rpanic(size_t len);

// Frees memory from ralloc; len must be the size it was made with (0 frees nothing).
void rnfree(void *mem, size_t len);

// A heap copy of a text (none for none); string_free releases it.
char *string_make(cptr str);
void string_free(cptr str);

// A copy through the C library's own allocator: none when that fails, and no panic.
char *my_strdup(cptr str);
