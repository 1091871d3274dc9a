// The monster list of the level and what other subsystems call of monsters.
//
// Stand-ins until the monster subsystem is built (monster2.cpp replaces
// standin.cpp): monster_type holds only the fields the map, objects and
// player code read; race_info_idx ignores egos; update_mon and
// update_monsters change nothing.
#pragma once

#include "core/h-basic.h"
#include "core/types.h"
#include "data/limits.h"

#define MSTATUS_ENEMY -2
#define MSTATUS_NEUTRAL_M -1
#define MSTATUS_NEUTRAL 0
#define MSTATUS_NEUTRAL_P 1
#define MSTATUS_FRIEND 2
#define MSTATUS_PET 3
#define MSTATUS_COMPANION 4

struct monster_type {
	s16b r_idx;
	u16b ego;
	byte fy, fx;
	s16b hp, maxhp;
	byte level;
	s32b exp;
	s16b csleep;
	byte monfear;
	s16b poisoned, bleeding;
	byte mflag;
	bool ml;
	s16b hold_o_idx;
	u32b smart;
	s16b status;
	s16b ac;
	byte mspeed;
	monster_blow blow[MONSTER_BLOWS];
};

extern monster_type *m_list;
extern s16b m_max, m_cnt;

// A free slot of m_list, or 0 when none.
s16b m_pop(void);
// Companions kept between levels.
extern monster_type *km_list;

const monster_race *race_info_idx(int r_idx, int ego);

// 1 for a monster on the character's side (status 1 to 4), -1 for a hostile
// or hostile-leaning one (-2, -1), 0 for a neutral one.
s32b is_friend(const monster_type *m_ptr);

// The race's name (with its ego's when ego is not 0) into buf.
void monster_race_desc(char *buf, int r_idx, int ego);
void update_mon(int m_idx, bool full);
void update_monsters(bool full);

// The level random monster draws are made for.
extern s16b monster_level;

// Places a monster drawn for monster_level that can live on the grid.
bool place_monster(int y, int x, bool slp, bool grp);
// Places one monster of the race (with its group when asked) on the side.
bool place_monster_aux(int y, int x, int r_idx, bool slp, bool grp, int status);

// Race choice and the other placements level generation calls.
extern bool (*get_mon_num_hook)(int r_idx);
extern bool (*get_mon_num2_hook)(int r_idx);
void get_mon_num_prep(void);
s16b get_mon_num(int level);
void set_mon_num_hook(void);
bool alloc_monster(int dis, bool slp);
s16b place_monster_one(int y, int x, int r_idx, int ego, bool slp, int status);
void wipe_m_list(void);
// Erases the current term and draws the race's recall text in it.
void display_roff(int r_idx, int ego);
void delete_monster(int y, int x);
// Puts the player on the grid: FALSE, and nothing changes, when a monster
// stands there.
bool player_place(int y, int x);
// Raises the monster's level while its experience is enough for the next.
void monster_check_experience(int m_idx, bool silent);

// The level's doppelganger monster, 0 none.
extern s16b doppleganger;
