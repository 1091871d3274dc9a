// The commands that use objects: eating, quaffing, reading, aiming, zapping
// and activating.
#pragma once

#include "core/h-basic.h"

// The activations the random-artifact items of the game carry.
#define MAX_ACTIVATIONS 52
struct activation_type {
	char desc[80];
	s32b cost;
	s16b spell; // the activation number
};
extern const activation_type activation_info[MAX_ACTIVATIONS];

void do_cmd_eat_food(void);
void do_cmd_quaff_potion(void);
void do_cmd_read_scroll(void);
void do_cmd_use_staff(void);
void do_cmd_aim_wand(void);
void do_cmd_zap_rod(void);
void do_cmd_activate(void);
void do_cmd_drink_fountain(void);
void do_cmd_cure_meat(void);
void do_cmd_cut_corpse(void);

// The curse scrolls' work, also done by traps and patrons: TRUE unless the
// slot is empty.
bool curse_armor(void);
bool curse_weapon(void);
