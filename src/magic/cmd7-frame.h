// The frame the mind powers, the necromancer's and the mimic's commands
// share: the refusals, the menu, the roll with its backlash, the effect and
// the payment in mana with fainting when it runs short.
#pragma once

#include "magic/cmd7.h"

struct class_power_kind {
	const magic_power *table;
	int count;
	magic_power_info info;
	cptr confused; // the refusal while confused
	int stat; // the stat fainting may damage
	cptr stat_msg;
	// The row's effect after a successful roll: FALSE when a cancelled
	// prompt ended it, which costs neither mana nor time.
	bool (*effect)(int power);
	// What a failed roll may bring on.
	void (*backlash)(void);
	bool staff_quick; // a wielded mage staff makes it take 80 energy
};

void class_power_command(const class_power_kind &k);

// The first part of every backlash: forgetting, hallucinations or
// confusion by r (1..100, r <= 44); FALSE when r is above them.
bool class_backlash_mind(int r);
