// Spell-side tables the data files and the start-up need: the power table
// and the realm names.
#pragma once

#include "core/h-basic.h"
#include "core/types.h"

#define POWER_MAX_INIT 61
#define MAX_REALM 17 // realms 0 (none) to 16
#define REALM_ROWS 20 // rows of the realm name tables

// The built-in powers, copied into powers_type at start-up.
extern const power_type powers_type_init[POWER_MAX_INIT];

// The power table in use (power_max entries).
extern power_type *powers_type;
extern s16b power_max;

// Realm names and descriptions by realm number (0 "no magic", 1..16).
extern cptr const realm_names[REALM_ROWS][2];
extern cptr const J_realm_names[REALM_ROWS][2];

// The realm number of an English realm name (any letter case), 0 when none.
int find_realm(cptr name);

// Integer square root rounded down.
s32b sroot(s32b n);
