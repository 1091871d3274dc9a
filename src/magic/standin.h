// Declarations of spell services that stand in until the spell code is
// built (definitions in standin.cpp): the spell name tables.
#pragma once

#include "core/h-basic.h"

#define MAX_REALM_SPELLS 64

// Spell texts by realm, spell and kind (0 name, 1 description).
extern cptr spell_names[17][MAX_REALM_SPELLS][2];
extern cptr J_spell_names[17][MAX_REALM_SPELLS][2];

// The songs of instruments: what playing does, the least instrument sval,
// the rarity in percent.
#define MAX_MUSICS 11
struct music_type {
	char desc[80];
	s16b min_inst;
	s16b rarity;
};
extern music_type music_info[MAX_MUSICS];

// Draws the kind's name and its spells on the current term (0: erase only).
void display_koff(int k_idx);
// Draws the character's spell list on the current term.
void display_spell_list(void);
