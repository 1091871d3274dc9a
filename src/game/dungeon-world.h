// The world update's single duties: pseudo-identification and its feelings,
// regeneration of the player and of monsters, songs, the class effects that
// work on grid mana, the pattern, terrain effects, decay, a deity's
// resurrection and the recharge notice; and the tick's own steps that live
// in files of their own.
#pragma once

#include "core/h-basic.h"

struct object_type;

// The world phase of the game turn; it works only every tenth turn.
void process_world(void);

// ---- Pseudo-identification ----

// Once a tick: carried objects may give up a feeling.
void sense_inventory(void);
// Feelings 0 to 9 (object_type::sense): heavy and light, of weapons and
// armour and of magic.
byte value_check_aux1(const object_type *o_ptr);
byte value_check_aux2(const object_type *o_ptr);
byte value_check_aux1_magic(const object_type *o_ptr);
byte value_check_aux2_magic(const object_type *o_ptr);
// The feeling of one chosen object: FALSE when the prompt was cancelled.
bool psychometry(void);

// ---- Regeneration ----

// Hit points and mana gain percent 16.16 parts of their maximum.
void regenhp(int percent);
void regenmana(int percent);
// Every hundred turns: monsters and the carried monster heal a little.
void regen_monsters(void);

// ---- Songs and sustained effects ----

void check_music(void);
void gere_music(s32b music);
// The d6 dice of the Voice of Saruman's charm and the Akallabeth's sound,
// each turn of the song, at the character level.
inline int song_d6_dice(int lev) { return 10 + lev / 15; }
void gere_class_special(void);

// ---- The pattern and the terrain ----

// The pattern grid under the player acts: TRUE when there is one.
bool pattern_effect(void);
void pattern_teleport(void);
// The periodic effects of the feature on the grid.
void apply_effect(int y, int x);

// ---- Objects ----

bool decays(const object_type *o_ptr);
// "!!" in its inscription: the object says when it is charged again.
void recharged_notice(const object_type *o_ptr);

// A deity brings the dead character back.
bool granted_resurrection(void);

// ---- Steps of the tick kept in files of their own ----

void process_corruptions(void);
void process_carried_objects(void);
void process_floor_objects(void);
void process_recall(void);
