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
	monster_blow blow[MONSTER_BLOWS];
	byte speed;
	byte level;
	s16b ac;
	s32b exp;
	s16b csleep;
	byte mspeed;
	byte energy;
	byte stunned, confused, monfear;
	s16b bleeding, poisoned;
	byte cdis;
	byte mflag;
	bool ml;
	s16b hold_o_idx;
	u32b smart;
	s16b status;
	s16b target; // the monster hunted, 0 the player, -1 none yet
	s16b possessor; // race of the spirit in this body, 0 none
};

// Bits of monster_type::mflag.
#define MFLAG_IN_VIEW 0x01
#define MFLAG_QUEST 0x02
#define MFLAG_UPKEEP 0x04
#define MFLAG_NEWBORN 0x10
#define MFLAG_NO_SPELL 0x20
#define MFLAG_DETECT_SHOW 0x40
#define MFLAG_DETECT_MARK 0x80

extern monster_type *m_list;
extern s16b m_max, m_cnt;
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

// The state of the monster pass and of the level's monsters.
extern s16b hack_m_idx; // the monster whose turn it is, 0 outside the pass
extern s16b num_repro; // breeders born on this level
extern s32b total_friends, total_friend_levels; // pets and their levels, counted each pass
extern s16b doppleganger; // the level's doppelganger, 0 none
extern bool shimmer_monsters; // some monster changes colour each turn
extern bool repair_monsters; // some monster carries detection or no-spell marks
extern bool hack_message_pain_may_silent; // one monster is hurting another

// Removes the monster in slot i with all it carries.
void delete_monster_idx(int i);
// Frees about size slots (0: only closes the holes).
void compact_monsters(int size);
// The monster's name for messages, by the mode bits.
void monster_desc(char *desc, const monster_type *m_ptr, int mode);
// Harm from the player or the world: TRUE when the monster died (the note
// follows its name); *fear is set when it panics.
bool mon_take_hit(int m_idx, int dam, bool *fear, cptr note);
// Whether the race can stand on the feature.
bool monster_can_cross_terrain(byte feat, const monster_race *r_ptr);
// Whether the two monsters fight each other.
bool is_enemy(const monster_type *m_ptr, const monster_type *t_ptr);
// Turns the monster's coat; FALSE when its side cannot change.
bool change_side(monster_type *m_ptr);
// A breeder's try to multiply: TRUE when a child was born.
bool ai_multiply(int m_idx);
// A possessor spirit's try to take the corpse: TRUE when it took it.
bool ai_possessor(int m_idx, int o_idx);
