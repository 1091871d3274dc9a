// The effects of the built-in powers that open a menu or ask for an item
// (powers-menus.cpp), for the effect table of powers-effects.cpp.
#pragma once

#include "magic/powers.h"

bool power_eat_rock(power_ctx &c);
bool power_eat_magic(power_ctx &c);
bool power_knight(power_ctx &c);
bool power_dragon(power_ctx &c);
bool power_hypnotize_pet(power_ctx &c);
bool power_awaken_pet(power_ctx &c);
bool power_merchant(power_ctx &c);
bool power_companion(power_ctx &c);

// The grid next to the player in the direction, or FALSE off the level.
bool power_adjacent(int dir, int *y, int *x);
// A sub-power's own roll, with a record of level, cost, stat and difficulty.
bool power_sub_chance(int level, int cost, int stat, int diff);
// The tank roll of power_chance_tank with a cost of any size.
bool power_tank_roll(const power_type *p, int cost);
// Keys at a sub-power prompt until one of the choices (upper case) comes:
// that letter, or 0 on Escape.
char power_sub_choice(cptr prompt, cptr choices);
