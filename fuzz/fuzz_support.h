// What every fuzz target shares: the libFuzzer entry point, the game started
// once on the library tree beside the program (caches, scores and the
// player's files going to a scratch tree of its own), and the writing of an
// input where its reader looks for it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/h-basic.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

// Loads every table of the shipped library, once; later calls do nothing.
void fuzz_start(void);

// The scratch tree's directory sub (made on first use).
std::string fuzz_dir(cptr sub);

// Points the library path *dir at the scratch directory sub and writes the
// input there as name; the path of the file written.
std::string fuzz_write(cptr *dir, cptr sub, cptr name, const uint8_t *data, size_t size);

// The input as a NUL-terminated text (cut at its first NUL).
std::string fuzz_text(const uint8_t *data, size_t size);
