// The borrowed monster powers: one row per bit of a race's three spell flag
// words (flags4 bits 0..31 are rows 0..31, flags5 rows 32..63, flags6 rows
// 64..95). use_symbiotic_power (magic/cmd5.h) lists the rows a race has,
// runs the chosen one and, for the possessor, charges for it.
#pragma once

#include "core/h-basic.h"

#define MONSTER_POWERS 96
// The menu labels run a..z, then 0..9: a race offering more lists only
// these many.
#define MONSTER_POWER_MENU_MAX 36

// How a row acts.
enum monster_power_shape : byte {
	MPS_NONE, // never offered
	MPS_BOLT, // dir; a bolt of the damage
	MPS_BEAM, // dir; a beam of the damage
	MPS_BALL, // dir; a ball of the damage and radius
	MPS_SUMMON, // calls of summon_specific_friendly
	MPS_OWN, // the row's handler
};

// A row's damage: n d s + 1d(rmul L) + lmul L + L / ldiv + base, each part
// only when its number is set.
struct monster_power_damage {
	byte n, s;
	byte rmul;
	byte lmul;
	byte ldiv;
	byte base;
};

// The radius of a ball row: a number, or one that grows with the level.
#define MPR_BREATH 255 // L/15 + 1 for a powerful race, else L/20 + 1
#define MPR_LEVEL 254 // L/20 + 1

// What a row's handler works with.
struct monster_power_ctx {
	int r_idx; // a race the table has
	int rlev; // the race's level, 1 for level 0
	int L; // the character level
};

struct monster_power_row {
	u32b flag{}; // the row's bit in its flag word; 0: never offered
	cptr name{ nullptr };
	s16b mana{}; // the cost is mana / 10
	bool great{}; // offered only when great powers are allowed
	byte shape{};
	s16b gf{};
	monster_power_damage dam{};
	byte rad{};
	byte calls{}; // a summon's calls and type
	byte type{};
	cptr no_tele{ nullptr }; // on a level that forbids teleporting only this is said
	void (*run)(const monster_power_ctx &c){ nullptr };
};

extern const monster_power_row monster_powers[MONSTER_POWERS];

// The damage of a row at character level L (the dice rolled).
int monster_power_damage_roll(const monster_power_row &row, int L);
// The radius of a ball row for the race at character level L.
int monster_power_radius(const monster_power_row &row, int r_idx, int L);
// The mana a row costs and the menu shows: mana / 10, at least 1, at most
// the character's maximum mana.
int monster_power_cost(const monster_power_row &row);
