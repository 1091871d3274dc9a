// Racial, class and corruption powers: the command, its menu, the success
// roll and the effects of the built-in powers.
#pragma once

#include "core/h-basic.h"
#include "core/types.h"

// The command key 'U'.
void do_cmd_power(void);

// The menu of the powers the character holds: the chosen record with its
// number in *out, or none with *out -1.
power_type *select_power(int *out);

// Draws up to 20 rows of the menu from position start of list (count
// entries) and its prompt; the rows only while show is set.
void print_power_batch(int *list, int start, int count, bool show);
#define POWER_BATCH 20

// The level, confusion and cost checks, the payment in mana (hit points when
// it is short) and the roll: TRUE when the power may act. A free power
// (cost 0) always may, unpaid.
bool power_chance(power_type *p);
// The same roll paid from the tank points (the dragon's breath).
bool power_chance_tank(power_type *p);
// The chance in a hundred that the roll of power_chance fails now, as the
// menu shows it.
int power_fail_chance(const power_type *p);

// Rolls for the power and applies its effect; a power past the built-in
// rows goes to the script that added it.
void power_activate(int power);

// The name of a power in the language shown. A power a script added may
// have no Japanese name: its English one stands in.
cptr power_name(const power_type *p);

// ---- The effects of the built-in powers ----

// What an effect works with.
struct power_ctx {
	int power;
	int lev; // the character level
};

// Applies the effect after a successful roll: FALSE when a cancel or a
// refusal ended it early (the final redraw is skipped then).
typedef bool (*power_use)(power_ctx &c);

struct power_effect_row {
	s16b num;
	power_use use;
};

// The effect row of a built-in power, or nullptr for any other number.
const power_effect_row *power_effect_find(int power);
// All the rows, in power order (for the table test).
extern const power_effect_row power_effects[];
extern const int power_effect_count;

// The dragon's fire shape is kept in the tank pool's second spare value:
// 0 bolt, 1 ball, 2 beam.
#define DRAGON_FIRE_BOLT 0
#define DRAGON_FIRE_BALL 1
#define DRAGON_FIRE_BEAM 2
// The most fire power the dragon may set (three digits).
#define DRAGON_FIRE_MAX 999
