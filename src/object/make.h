// Making objects: the magic of new objects (artifacts, egos, per-class
// bonuses), random objects and gold for the floor, object themes and the
// kind filters, and putting objects down on the floor.
#pragma once

#include "core/h-basic.h"
#include "core/types.h"

// Level of the objects being made (the generator sets it per level).
extern s16b object_level;
// When non-zero, the next apply_magic uses it as its power and clears it.
extern s32b hack_apply_magic_power;
// Theme of random powers of the random artifact being made.
extern s32b artifact_bias;
// The weights of the current object theme; all zero means none.
extern obj_theme match_theme;
// When non-zero, the coin kind of make_gold (1..17).
extern s16b coin_type;

// ---- Generation ----
// Powers of a new object: 2 great, 1 good, 0 plain, -1 bad, -2 very bad.
void apply_magic(object_type *o_ptr, int lev, bool okay, bool good, bool great);
// A random object for object_level; FALSE when the kind filter offers none.
bool make_object(object_type *j_ptr, bool good, bool great, obj_theme theme);
// An object on a clean floor grid; FALSE when none was placed (bad grid,
// nothing could be made, or the object list is full).
bool place_object(int y, int x, bool good, bool great);
bool make_gold(object_type *j_ptr);
bool place_gold(int y, int x);
// num good objects dropped near a grid; known ones are identified.
void acquirement(int y1, int x1, int num, bool great, bool known);

bool make_artifact_special(object_type *o_ptr);
bool make_artifact(object_type *o_ptr);
bool make_ego_item(object_type *o_ptr, bool good);
void add_random_ego_flag(object_type *o_ptr, u32b fego, bool *limit_blows);
void dragon_resist(object_type *o_ptr);
void random_artifact_resistance(object_type *o_ptr);
void finalize_randart(object_type *o_ptr, int lev);

// Lets the next generation of the object's artifact happen again: used when
// a made artifact is destroyed before anyone saw it.
void release_artifact(const object_type *o_ptr);
// An object of the kind k_idx made as the artifact a_idx, with the
// artifact's own numbers; its curse and powers are left to the caller.
void object_prep_artifact(object_type *o_ptr, int k_idx, int a_idx);

// ---- Themes and kind filters ----
void init_match_theme(obj_theme theme);
bool theme_changed(obj_theme theme);
bool kind_is_theme(int k_idx);
bool kind_is_legal(int k_idx);
bool kind_is_good(int k_idx);

// Announces a notable object (precognition or cheat_peek).
void object_mention(object_type *o_ptr);
void pick_trap(int y, int x);

// ---- Per-class magic (power as rolled by apply_magic) ----
void a_m_aux_1(object_type *o_ptr, int level, int power);
void a_m_aux_2(object_type *o_ptr, int level, int power);
void a_m_aux_3(object_type *o_ptr, int level, int power);
void a_m_aux_4(object_type *o_ptr, int level, int power);
void charge_wand(object_type *o_ptr);
void charge_staff(object_type *o_ptr);

// ---- The floor ----
// Drops near a grid with breakage (chance in percent; -1 and 0 never
// break): the new o_list index, or 0 when it broke, vanished or merged.
s16b drop_near(object_type *j_ptr, int chance, int y, int x);
// Onto one grid without search or messages: the index that holds it, 0
// when the object list is full.
s16b floor_carry(int y, int x, object_type *j_ptr);
// A floor grid with nothing on it whose feature is not permanent.
bool clean_floor_grid(int y, int x);
