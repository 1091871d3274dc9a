// Constant tables of the character: what each stat index is worth, energy by
// speed, the experience ladder, blows, and the combat stances and movement
// styles.
#pragma once

#include "core/h-basic.h"

// Stat tables are read with p_ptr->stat_ind[] (0..37). Tables marked
// "biased" hold the bonus plus 128.
#define STAT_IND_MAX 38

// Stat order.
#define A_STR 0
#define A_INT 1
#define A_WIS 2
#define A_DEX 3
#define A_CON 4
#define A_CHR 5

extern const byte adj_mag_study[STAT_IND_MAX];
extern const byte adj_mag_mana[STAT_IND_MAX];
extern const byte adj_mag_fail[STAT_IND_MAX];
extern const byte adj_mag_stat[STAT_IND_MAX];
extern const byte adj_chr_gold[STAT_IND_MAX];
extern const byte adj_int_dev[STAT_IND_MAX];
extern const byte adj_wis_sav[STAT_IND_MAX];
extern const byte adj_dex_dis[STAT_IND_MAX];
extern const byte adj_int_dis[STAT_IND_MAX];
extern const byte adj_dex_ta[STAT_IND_MAX]; // biased
extern const byte adj_str_td[STAT_IND_MAX]; // biased
extern const byte adj_dex_th[STAT_IND_MAX]; // biased
extern const byte adj_str_th[STAT_IND_MAX]; // biased
extern const byte adj_str_wgt[STAT_IND_MAX]; // weight limit in hundreds
extern const byte adj_str_hold[STAT_IND_MAX];
extern const byte adj_str_dig[STAT_IND_MAX];
extern const byte adj_str_blow[STAT_IND_MAX];
extern const byte adj_dex_blow[STAT_IND_MAX];
extern const byte adj_dex_safe[STAT_IND_MAX];
extern const byte adj_con_fix[STAT_IND_MAX];
extern const byte adj_con_mhp[STAT_IND_MAX]; // biased, halved

// Energy gained per game turn at each speed; 110 is normal and gives 10.
// Callers limit the speed to 0..199 before the lookup.
#define EXTRACT_ENERGY_MAX 300
extern const byte extract_energy[EXTRACT_ENERGY_MAX];

// Base experience for the next level: entry i is the base for level i + 2.
extern const s32b player_exp[50];

// Blows before class limits, by strength row and dexterity column (0..11).
extern const byte blows_table[12][12];

// Combat stances, indexed by p_ptr->tactic (4 is normal).
struct tactic_info_type {
	s16b to_hit;
	s16b to_dam;
	s16b to_ac;
	s16b to_stealth;
	s16b to_disarm;
	s16b to_saving;
	cptr name;
};
extern const tactic_info_type tactic_info[9];

// Movement styles, indexed by p_ptr->movement (4 is normal).
struct move_info_type {
	s16b to_speed;
	s16b to_search;
	s16b to_stealth;
	s16b to_percep;
	cptr name;
};
extern const move_info_type move_info[9];
