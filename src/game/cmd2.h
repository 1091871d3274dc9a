// The commands of doors, tunnels, traps and floor inscriptions.
#pragma once

#include "core/h-basic.h"

// The eight magic inscriptions a grid may carry (row 0 none).
#define MAX_INSCRIPTIONS 8
struct inscription_type {
	char text[40]; // the words to engrave
	byte when; // 0x01 engraved, 0x02 walked on, 0x04 walked on by a monster
	byte know; // the character has learned it
	byte mana; // grid mana each activation costs
};
extern inscription_type inscription_info[MAX_INSCRIPTIONS];

// The inscription of row i on (y, x) acts, paid from the grid's mana; FALSE
// only when it bars the way.
bool execute_inscription(byte i, byte y, byte x);
