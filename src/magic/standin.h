// Declarations of spell services that stand in until the spell code is
// built (definitions in standin.cpp): the spell name tables.
#pragma once

#include "core/h-basic.h"

#define MAX_REALM_SPELLS 64

// Spell texts by realm, spell and kind (0 name, 1 description).
extern cptr spell_names[17][MAX_REALM_SPELLS][2];
extern cptr J_spell_names[17][MAX_REALM_SPELLS][2];
