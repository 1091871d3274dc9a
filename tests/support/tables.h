// The data tables as a test finds and leaves them. Suites load different
// tables (the shipped ones, small files of their own, none), so a suite that
// needs particular tables checks whether they are still the ones it loaded,
// and a suite that parses files of its own leaves no table behind.
#pragma once

#include <cstdint>
#include <vector>

// Where every data table and array of the start-up lives and how many rows
// it has: equal fingerprints, the same tables.
std::vector<uintptr_t> table_fingerprint(void);

// Releases every data table and zeroes the limits, as a program has them
// before its start-up.
void forget_tables(void);
