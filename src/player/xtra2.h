// Fates, the prophecies about the character, and luck; the timed effects
// and food.
#pragma once

#include "core/h-basic.h"

#include <cstdio>

#define MAX_FATES 200

// Kinds of fate_record::fate; 0 marks a free slot.
#define FATE_FIND_O 1
#define FATE_NO_DIE_MORTAL 2
#define FATE_FIND_A 3
#define FATE_FIND_R 4
#define FATE_DIE 6

struct fate_record {
	byte fate;
	byte level; // depth 1..98 where it happens, 0 for FATE_NO_DIE_MORTAL
	byte serious; // certain rather than possible
	s16b o_idx; // kind to find
	s16b e_idx;
	s16b a_idx; // artifact to find, 0 for something special
	s16b v_idx;
	s16b r_idx; // race to meet
	s16b count;
	s16b time;
	byte know; // the player has been told
	byte placed; // fulfilled on the current level (never saved)
};

extern fate_record fates[MAX_FATES];

// type 0 draws a kind; any other value is the kind.
void gain_fate(byte type);
// The sentence of fate i into out (at least 160 bytes).
void fate_desc(char *out, int i);
// Every known fate, one sentence a line; nothing for a null file.
void dump_fates(FILE *fp);
// A random unmade artifact no deeper than level, or 0.
int get_artifact_idx(int level);

// The player's luck scaled into [min, max].
int luck(int min, int max);

// Timed effects. Each setter takes the new total (not an increment), keeps
// it within 0..10000, announces the start or the end of the state and
// returns TRUE when the change was noticeable.
bool set_disrupt_shield(int v);
bool set_prob_travel(int v);
bool set_invis(int v, int p);
bool set_no_breeders(int v);
bool set_tim_deadly(int v);
bool set_tim_ffall(int v);
bool set_meditation(int v);
bool set_tim_reflect(int v);
bool set_tim_res_time(int v);
bool set_tim_fire_aura(int v);
bool set_strike(int v);
bool set_oppose_ld(int v);
bool set_oppose_cc(int v);
bool set_oppose_ss(int v);
bool set_oppose_nex(int v);
bool set_mimic(int v, int p);
bool set_blind(int v);
// Blindness, confusion, poison, fear, paralysis, hallucination, stun, cuts
// and the black breath end, and the character is fed.
void cure_every_ailment(void);
bool set_lite(int v);
bool set_confused(int v);
bool set_poisoned(int v);
bool set_afraid(int v);
bool set_paralyzed(int v);
bool set_image(int v);
bool set_light_speed(int v);
bool set_fast(int v);
bool set_slow(int v);
bool set_shield(int v, int p, s16b o);
bool set_blessed(int v);
bool set_hero(int v);
bool set_holy(int v);
bool set_walk_water(int v);
bool set_shero(int v);
bool set_protevil(int v);
bool set_protgood(int v);
bool set_protundead(int v);
bool set_shadow(int v);
bool set_invuln(int v);
bool set_tim_esp(int v);
bool set_tim_invis(int v);
bool set_tim_infra(int v);
bool set_mental_barrier(int v);
bool set_oppose_acid(int v);
bool set_oppose_elec(int v);
bool set_oppose_fire(int v);
bool set_oppose_cold(int v);
bool set_oppose_pois(int v);
// The blade fighter's rush: never clamped, silent itself, always TRUE.
bool set_rush(int v);
// A monster of race r growing inside the character; it may be born when the
// counter runs out.
bool set_parasite(int v, int r);
// Grades: 0 none, 1 stun (1-50), 2 heavy stun (51-100), 3 knocked out.
bool set_stun(int v);
// Grades: 0 none, 1 graze (1-10), 2 light cut (11-25), 3 bad cut (26-50),
// 4 nasty cut (51-100), 5 severe cut (101-200), 6 deep gash (201-1000),
// 7 mortal wound.
bool set_cut(int v);
int stun_grade(int v);
int cut_grade(int v);

// Breeding is stopped while this counter runs (set_no_breeders).
extern s16b no_breeds;

// Nourishment, 0..20000. Grades: 0 fainting (below 500), 1 weak (below 1000),
// 2 hungry (below 2000), 3 normal (below 10000), 4 full (below 15000),
// 5 gorged. TRUE when the grade changed.
bool set_food(int v);
int food_grade(int v);

// Experience and character level. Every change of exp or max_exp is
// followed by check_experience, which alone moves the level; the level
// thresholds are player_exp scaled by expfact.
#define PY_MAX_EXP 99999999L
void gain_exp(s32b amount);
// Loses at most what the character has; max_exp keeps the loss to regain.
void lose_exp(s32b amount);
void check_experience(void);
// Experience needed to be at level lev (2..50), scaled by the experience factor.
s64b exp_for_level(int lev);

// Chaos patrons: set when a level-up reward has been given; the world update
// clears it.
extern bool multi_rew;
// The patron's answer to a new level (code 0) or one reward by its code.
void gain_level_reward(int chosen_reward);
// A level-up reaches the whole reward row 1 time in this many at level lev.
int patron_open_draw(int lev);
// The sword sval of a chaos weapon for a draw s below the character level.
byte chaos_blade_sval(int s);

// A corrupt character's body changes: a corruption lost or gained.
void corrupt_corrupted(void);

// Corruptions: muta1 bit n is corruption n, muta2 bit n corruption 32 + n,
// muta3 bit n corruption 64 + n. A random draw picks one of 194 slots; each
// corruption owns one to four of them.
#define CORRUPTIONS 96
#define CORRUPTION_SLOTS 194
// The corruption of slot k - 1 (a random one for k 0) is gained or lost;
// TRUE when one was.
bool gain_random_corruption(int k);
bool lose_corruption(int k);
bool has_corruption(int c);
// The corruption owning a selection slot (0..193), or -1.
int corruption_of_slot(int slot);
// The sentence that describes a corruption held.
cptr corruption_dump_text(int c);
// One line per corruption held; nothing for a null file.
void dump_corruptions(FILE *fff);
// The abilities the passive corruptions give, ORed into f (flags1..flags5,
// esp); a rotting body takes TR3_REGEN out of what f holds.
void corruption_flags(u32b f[6]);

// Deities: deity n (1..11) is entry n - 1; the twelfth entry is empty.
#define MAX_GODS 12
struct deity {
	cptr name; // English
	cptr jname;
	cptr god_of; // the domain
	byte grace_deduction; // strictness
	byte rarity; // tier 0 or 1
	byte race1, race2; // favoured races, 255 none
	cptr desc;
};
extern const deity deity_info[MAX_GODS];
// The deity's name as the options show it ("" for none).
cptr deity_name(int pgod);
// Favour (grades 8-10) or, in the dungeon, anger (0-7), on every bonus
// computation.
void god_effect(int pgod, int grade);
// The favour gifts of levels 1..level, announced when verbose.
void god_bonus(int pgod, int level, bool verbose);
// The abilities of favour levels 1..level, ORed into f (flags1..flags5, esp).
void deity_flags(int pgod, int level, u32b f[6]);
// The grade 0-10 of grace (-1 for a grace of exactly 0).
int interpret_grace(void);
// The grade of god_favor, by the same thresholds.
int interpret_favor(void);
// Sets the standing with the deity and recomputes the bonuses.
void set_grace(s32b v);
// The deity screen; FALSE (and a message) when the character has no deity.
bool show_god_info(bool ask);
// The deity's help: healing when hurt, else a gift.
void great_side_effect(void);
// The deity's graver punishments.
void godly_wrath_blast(void);
// The element (0-9) of a wrath blast: never one the player resists.
int wrath_element(void);
void deadly_side_effect(bool godly);
// The deity's lesser punishments.
void nasty_side_effect(void);

// Chaos patrons' names (16), English and Japanese.
#define MAX_PATRON 16
extern cptr const chaos_patrons[MAX_PATRON];
extern cptr const J_chaos_patrons[MAX_PATRON];

// A wish: the player names an object or a monster and receives it.
void make_wish(void);

// Lower-cases in in place and writes it to out (as large as in) without
// leading, trailing or doubled spaces.
void clean_wish_name(char *in, char *out);

// Reads a wished-for object's name: TRUE when the text names an object,
// made into o_ptr (forge is the work record); what is the verb shown.
struct object_type;
bool test_object_wish(char *name, object_type *o_ptr, object_type *forge, cptr what);
