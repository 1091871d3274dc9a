// Monster behaviour: the monster pass of each game turn, one monster's
// turn, where it chooses to go, whom it hunts and when it flees; and the
// attacks a turn may lead to (spells at the player or at other monsters,
// blows at other monsters).
#pragma once

#include "core/h-basic.h"

struct monster_type;
struct monster_race;

// The player's noise this pass: a sleeping monster notices the player when
// the cube of its draw is no more than this.
extern u32b noise;
// The goal a monster-AI hook handler leaves when it answers TRUE.
extern s16b hack_y2, hack_x2;

// One pass over the level's monsters, from the highest slot down.
void process_monsters(void);
// One turn of one monster; the slot may be free afterwards.
void process_monster(int m_idx);
// The upkeep of a summon kept by the player's mana.
void summon_maint(int m_idx);
// Whether the monster fails to notice the invisible player this turn.
bool player_invis(const monster_type *m_ptr);

// Chooses the monster's target among its enemies (or the player).
void get_target(int m_idx);
// Up to five directions in order of preference into mm; FALSE when the
// monster does not move.
bool get_moves(int m_idx, int *mm);
// Whether the monster wants to flee from the player.
bool mon_will_run(int m_idx);
// Deltas (monster minus goal) to a grid out of the player's line of fire.
bool find_safety(int m_idx, int *yp, int *xp);
// Deltas to a grid hidden from the player, for an ambush.
bool find_hiding(int m_idx, int *yp, int *xp);
// Refines fleeing deltas by the sound flow.
bool get_fear_moves_aux(int m_idx, int *yp, int *xp);
// The grid of the best corpse a possessor spirit can see, into (*yp, *xp).
void find_corpse(const monster_type *m_ptr, int *yp, int *xp);
// Whether a bolt from (y1, x1) reaches (y2, x2) past floors and friends.
bool clean_shot(int y1, int x1, int y2, int x2);

// A spell at the player: TRUE when the turn went on it.
bool make_attack_spell(int m_idx);
// A spell at another monster: TRUE when the turn went on it.
bool monst_spell_monst(int m_idx);

// ---- Spell choice ----
// A draw of 100 below the percent, halved for a race that is not smart.
bool int_outof(const monster_race *r_ptr, int prob);
// Drops from the three spell words what the monster knows (or, with
// smart_cheat, sees) the player resists.
void remove_bad_spells(int m_idx, u32b *f4p, u32b *f5p, u32b *f6p);
// Whether a summoned monster could appear near (y1, x1).
bool summon_possible(int y1, int x1);
// The spell number chosen among num candidates, 0 for none.
int choose_attack_spell(int m_idx, byte spells[], byte num);
// The classes of spell numbers the choice sorts by.
bool spell_escape(byte spell);
bool spell_attack(byte spell);
bool spell_summon(byte spell);
bool spell_tactic(byte spell);
bool spell_annoy(byte spell);
bool spell_haste(byte spell);
bool spell_heal(byte spell);

// ---- Projections of monster spells ----
// A bolt from the monster at the player.
void bolt(int m_idx, int typ, int dam_hp);
// A breath or ball from the monster at the player; rad 0 or less is the
// race's breath radius.
void breath(int m_idx, int typ, int dam_hp, int rad);
// The same aimed at the grid (y, x).
void monst_breath_monst(int m_idx, int y, int x, int typ, int dam_hp, int rad);
void monst_bolt_monst(int m_idx, int y, int x, int typ, int dam_hp);
// The monster's blows at another monster: FALSE only for a race that never
// strikes.
bool monst_attack_monst(int m_idx, int t_idx);
