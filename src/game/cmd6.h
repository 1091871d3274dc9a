// The commands that use objects: eating, quaffing, reading, using staves,
// aiming wands, zapping rods and activating, with the effects of each kind.
#pragma once

#include "core/h-basic.h"

struct object_type;

// The activations the random-artifact kind can carry: a name, a value (a
// tenth of it is the recharge time) and the activation number.
#define MAX_ACTIVATIONS 52
struct activation_row {
	char name[80];
	s32b value;
	s16b activation;
};
extern const activation_row activation_info[MAX_ACTIVATIONS];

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

// ---- What the commands share ----

// Identification by use: the kind is tried; when the effect was noticed
// and the kind was not yet aware, it becomes aware and the character gains
// (level + character level / 2) / character level experience.
void object_learn_by_use(const object_type *o_ptr, bool noticed, int level);
// After any use: the pack is tidied, the kind learnt as above, the lists
// and the character window refreshed.
void object_used(const object_type *o_ptr, bool noticed, int level);
// The device skill against an object of the level (confusion halves it;
// levels above 50 count as 50; ten times with easy use), and the roll that
// uses it: TRUE when the use fails.
int device_chance(int level, bool easy_use);
bool device_fails(int chance);
// Pending keys are dropped after a failure when flush_failure is set.
void device_failure_flush(void);
// Whether the item number still holds an object of the kind.
bool item_is(int item, int k_idx);
// One object of the item is used up, if it is still there.
void item_use_one(int item, int k_idx);
// A new object goes into the pack (the overflow slot included), else falls
// at the player's feet with the pack's overflow message.
void inven_carry_or_drop(object_type *o_ptr);
// One object of the kind, known at sight, into the pack (what alchemists
// keep of what they use).
void give_known_object(int tval, int sval);
// Cures shared by many kinds: blindness, confusion, poison, stun and cuts,
// and hallucination too; the mana pool refilled; haste, or five turns more
// of a haste already running (not noticed). TRUE when noticed.
bool cure_five(void);
bool cure_six(void);
// The cures of the great restorations, in their order: poison, blindness,
// confusion, hallucination, stun and cuts.
void cure_ills(void);
bool restore_mana(void);
bool haste_player(int base, int plus);
// Aimed powers of activations: the recharge, or ACTIVATION_CANCELLED when
// no direction was given. The drains strike three times, healing after each
// one that took hold.
#define ACTIVATION_CANCELLED (-1)
int activation_bolt(cptr msg, int typ, int dam, int recharge);
int activation_ball(cptr msg, int typ, int dam, int rad, int recharge);
int activation_drains(int dam, int heal, int recharge);
// A line of a randomly chosen text file (rumours mostly) into out, 1024
// bytes; empty when the file could not give one.
void random_text_line(char *out);

// ---- Eating ----

bool item_tester_hook_eatable(object_type *o_ptr);
// The corpse's race acts on the eater (cutting FALSE) or on the one who cuts
// meat from it (TRUE).
void corpse_effect(object_type *o_ptr, bool cutting);

// ---- Potions and fountains ----

bool item_tester_hook_quaffable(object_type *o_ptr);
bool item_tester_hook_fillable(object_type *o_ptr);
// The effect of a potion kind: TRUE when the player noticed it.
bool quaff_potion(int tval, int sval, int pval);
void do_cmd_fill_bottle(void);

// ---- Scrolls ----

bool item_tester_hook_readable(object_type *o_ptr);
// The curse scrolls' work, also done by traps and patrons: TRUE unless the
// slot is empty.
bool curse_armor(void);
bool curse_weapon(void);

// ---- Staves, wands and rods ----

bool item_tester_hook_zapable(object_type *o_ptr);
bool item_tester_hook_attachable(object_type *o_ptr);
// Attaches the tip (an item number) to an empty rod body the player picks.
void zap_combine_rod_tip(object_type *q_ptr, int tip_item);

// ---- Activation ----

bool item_tester_hook_activate(object_type *o_ptr);
// Casts stored rune spell 1 or 2 of a rune-carrying object.
bool activate_spell(object_type *o_ptr, byte choice);
// The one ring's three powers: the recharge time, 0 when nothing was done.
int ring_of_power(void);
// Crossbow bolts of the pack burst into flame.
bool brand_bolts(void);
// The drawn power of a random artifact: TRUE when it acted.
bool activate_random_artifact(object_type *o_ptr);
// The recall of an artifact: a shallower level may become the one to come
// back to, then the recall starts or stops.
void activation_recall(cptr msg);
// Whether a gate to the grid fails: no floor, a monster trap, a monster,
// the player's own grid, a vault, too far, or bad luck.
bool gate_pick_fails(int y, int x);
// The player picks where a gate leads (paying the energy the gate takes):
// FALSE on Escape; a failed pick is said and leaves *y and *x at -1.
bool gate_choose(int *y, int *x);
