// Moving the player: steps, running, melee and what lies underfoot.
#pragma once

#include "core/h-basic.h"

struct object_type;
struct monster_type;
struct monster_race;

// ---- Moving ----

// Whether the player may stand on a grid of the feature.
bool player_can_enter(byte feature);
// One step: the same as move_player_aux(dir, do_pickup, FALSE, TRUE).
void move_player(int dir, int do_pickup);
// One step in the direction (1 to 9); running is set while a run takes it,
// may_disarm lets easy_disarm work on a known trap in the way.
void move_player_aux(int dir, int do_pickup, int run, bool disarm);
// Whether the grid is part of the pattern.
bool pattern_tile(int y, int x);
// Whether a step from (c_y, c_x) to (n_y, n_x) keeps to the pattern's rules
// (it may ask and explain).
bool pattern_seq(int c_y, int c_x, int n_y, int n_x);

// ---- Running ----

// One step of a run; dir 0 goes on with the run under way.
void run_step(int dir);

// ---- Searching and what lies underfoot ----

void search(void);
// What lies on the player's grid is picked up (gold always).
void carry(int pickup);
// The trap on the player's grid goes off.
void hit_trap(void);

// ---- Melee ----

// The player's melee blows at the monster on (y, x); max_blow below 0 means
// every blow, else at most that many blows of each weapon.
void py_attack(int y, int x, int max_blow);
// The hit test of the player's blows and missiles.
bool test_hit_norm(int chance, int ac, int vis);
bool test_hit_fire(int chance, int ac, int vis);
// The bonuses to hit and to damage a blow with the weapon in hand adds, as
// the player knows them: the player's shown bonus and the weapon's own once
// the weapon is known (a blow adds the same two).
int melee_known_to_h(const object_type *o_ptr);
int melee_known_to_d(const object_type *o_ptr);
// A blow's damage once its bonuses are added: halved for a weapon that
// wants both hands while a shield is worn (the weapon's fourth flag word),
// never below 0.
int melee_blow_limit(int k, u32b f4);
// A blow's damage after the roll for a critical hit.
s16b critical_norm(int weight, int plus, int dam);
// A weapon's or missile's damage after slays and brands; the poison and
// wounding bits are ORed into *special.
s16b tot_dam_aux(const object_type *o_ptr, int tdam, const monster_type *m_ptr, s32b *special);
// The poison and wounding bits act on the monster.
void attack_special(monster_type *m_ptr, s32b special, int dam);
// The message format of a blow that took that percentage of the monster's
// hit points (output of 1024 bytes; one "%s" for the name).
void flavored_attack(int percent, char *output);
// One martial-arts or bear blow: its damage in *k.
void py_attack_hand(int *k, monster_type *m_ptr, s32b *special);
// The attack of one body part a corruption grew (its muta2 bit).
void natural_attack(int m_idx, u32b attack, bool *fear, bool *mdeath);
// Striking a ring-wraith: what it does to the weapon in slot weap.
void do_nazgul(int *k, int *num, int num_blow, int weap, const monster_race *r_ptr, object_type *o_ptr);
// A struck monster's fire and lightning auras burn the player.
void touch_zap_player(monster_type *m_ptr);

// The carried monster strikes the monster on (y, x) after the player.
void carried_monster_attack(int m_idx, bool *fear, bool *mdeath, int y, int x);
// A possessed body without weapon slots strikes with its own blows.
void incarnate_monster_attack(int m_idx, bool *fear, bool *mdeath, int y, int x);
