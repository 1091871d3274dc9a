// The monsters of the current level and what every other subsystem asks of
// them: the monster record and its list (slots, deletion, compaction, the
// wipe), the choice of races by depth and terrain, egos and the effective
// race, placement with groups, escorts, hordes and summons, breeding, the
// grid swaps, visibility, the words that name a monster, and lore.
//
// A monster's grid holds its index and the two always agree: only the
// routines of the list, of placement and of movement free a slot or move a
// monster. Every new monster enters through place_monster_one.
#pragma once

#include "core/h-basic.h"
#include "core/types.h"
#include "data/init2.h"
#include "data/limits.h"
#include "monster/monster3.h"

// ---- Sides (monster_type::status) ----
#define MSTATUS_ENEMY -2
#define MSTATUS_NEUTRAL_M -1 // neutral, leaning hostile
#define MSTATUS_NEUTRAL 0
#define MSTATUS_NEUTRAL_P 1 // neutral, leaning friendly
#define MSTATUS_FRIEND 2
#define MSTATUS_PET 3
#define MSTATUS_COMPANION 4 // follows the character between levels

// ---- Bits of monster_type::mflag ----
#define MFLAG_IN_VIEW 0x01 // seen directly, not only sensed by telepathy
#define MFLAG_QUEST 0x02 // quest monster: spared by compaction
#define MFLAG_UPKEEP 0x04 // summoned, kept by the character's mana
#define MFLAG_NEWBORN 0x10 // placed during this monster pass: skips its first turn
#define MFLAG_NO_SPELL 0x20 // casts nothing until the character's next turn
#define MFLAG_DETECT_SHOW 0x40 // shown by a detection this player turn
#define MFLAG_DETECT_MARK 0x80 // seen while inside the panel, whatever the sight
// What a savefile or kept level keeps of mflag.
#define MFLAG_SAVED (MFLAG_QUEST | MFLAG_UPKEEP)

// ---- Bits of monster_type::smart: what a monster learned of the player ----
#define SM_RES_ACID 0x00000001L
#define SM_RES_ELEC 0x00000002L
#define SM_RES_FIRE 0x00000004L
#define SM_RES_COLD 0x00000008L
#define SM_RES_POIS 0x00000010L
#define SM_RES_NETH 0x00000020L
#define SM_RES_LITE 0x00000040L
#define SM_RES_DARK 0x00000080L
#define SM_RES_FEAR 0x00000100L
#define SM_RES_CONF 0x00000200L
#define SM_RES_CHAOS 0x00000400L
#define SM_RES_DISEN 0x00000800L
#define SM_RES_BLIND 0x00001000L
#define SM_RES_NEXUS 0x00002000L
#define SM_RES_SOUND 0x00004000L
#define SM_RES_SHARD 0x00008000L
#define SM_OPP_ACID 0x00010000L
#define SM_OPP_ELEC 0x00020000L
#define SM_OPP_FIRE 0x00040000L
#define SM_OPP_COLD 0x00080000L
#define SM_OPP_POIS 0x00100000L
#define SM_CLONED 0x00400000L
#define SM_NOTE_TRAP 0x00800000L // met a monster trap: notices the next more readily
#define SM_IMM_ACID 0x01000000L
#define SM_IMM_ELEC 0x02000000L
#define SM_IMM_FIRE 0x04000000L
#define SM_IMM_COLD 0x08000000L
#define SM_IMM_REFLECT 0x20000000L
#define SM_IMM_FREE 0x40000000L
#define SM_IMM_MANA 0x80000000L

// ---- What an attack met, for update_smart_learn ----
#define DRS_ACID 1
#define DRS_ELEC 2
#define DRS_FIRE 3
#define DRS_COLD 4
#define DRS_POIS 5
#define DRS_NETH 6
#define DRS_LITE 7
#define DRS_DARK 8
#define DRS_FEAR 9
#define DRS_CONF 10
#define DRS_CHAOS 11
#define DRS_DISEN 12
#define DRS_BLIND 13
#define DRS_NEXUS 14
#define DRS_SOUND 15
#define DRS_SHARD 16
#define DRS_FREE 30
#define DRS_MANA 31
#define DRS_REFLECT 32

// ---- Summon types ----
#define SUMMON_ANY 0
#define SUMMON_ANT 11
#define SUMMON_SPIDER 12
#define SUMMON_HOUND 13
#define SUMMON_HYDRA 14
#define SUMMON_ANGEL 15
#define SUMMON_DEMON 16
#define SUMMON_UNDEAD 17
#define SUMMON_DRAGON 18
#define SUMMON_HI_UNDEAD 21
#define SUMMON_HI_DRAGON 22
#define SUMMON_WRAITH 31
#define SUMMON_UNIQUE 32
#define SUMMON_BIZARRE1 33
#define SUMMON_BIZARRE2 34
#define SUMMON_BIZARRE3 35
#define SUMMON_BIZARRE4 36
#define SUMMON_BIZARRE5 37
#define SUMMON_BIZARRE6 38
#define SUMMON_HI_DEMON 39
#define SUMMON_KIN 40
#define SUMMON_DAWN 41
#define SUMMON_ANIMAL 42
#define SUMMON_ANIMAL_RANGER 43
#define SUMMON_HI_UNDEAD_NO_UNIQUES 44
#define SUMMON_HI_DRAGON_NO_UNIQUES 45
#define SUMMON_NO_UNIQUES 46
#define SUMMON_PHANTOM 47
#define SUMMON_ELEMENTAL 48
#define SUMMON_DRAGONRIDER 49
#define SUMMON_BLUE_HORROR 50
#define SUMMON_BUG 51
#define SUMMON_RNG 52
#define SUMMON_MINE 53
#define SUMMON_HUMAN 54
#define SUMMON_SHADOWS 55
#define SUMMON_GHOST 56
#define SUMMON_QUYLTHULG 57
#define SUMMON_LUA 58

// The fastest a monster can be: speeds are bytes and never wrap.
#define MONSTER_SPEED_MAX 255

// The longest name monster_desc and monster_race_desc write, terminator
// included: callers give buffers of at least this size.
#define MONSTER_DESC_MAX 80

// One monster of the current level. A slot with r_idx 0 is free, whatever
// its other fields hold.
struct monster_type {
	s16b r_idx; // race; 0 = free slot
	u16b ego; // ego; 0 = none
	byte fy, fx; // grid
	s16b hp, maxhp; // below 0 hit points it dies
	monster_blow blow[MONSTER_BLOWS]; // its own blows (experience improves them)
	byte speed; // race speed, copied at placement
	byte level; // its own level
	s16b ac;
	s32b exp; // experience it gained itself
	s16b csleep; // non-zero = asleep
	byte mspeed; // speed in use, indexes extract_energy
	byte energy; // acts when this exceeds 99
	byte stunned, confused, monfear;
	s16b bleeding, poisoned;
	byte cdis; // distance to the character, at most 255
	byte mflag; // MFLAG_ bits
	bool ml; // visible to the character
	s16b hold_o_idx; // first carried object; 0 = none
	u32b smart; // SM_ bits
	s16b status; // MSTATUS_ side
	s16b target; // monster it hunts; 0 the character, -1 none yet
	s16b possessor; // race of the possessing spirit; 0 = none
};

// ---- The list ----
extern monster_type *m_list; // max_m_idx slots, slot 0 never used
extern s16b m_max; // one past the highest slot handed out (1 when empty)
extern s16b m_cnt; // live monsters
extern monster_type *km_list; // companions kept while the character changes level

extern s16b hack_m_idx; // the monster whose turn runs (0 outside the monster pass)
extern s16b hack_m_idx_ii; // the monster placed last
extern s16b num_repro; // breeders born on this level
extern s32b total_friends, total_friend_levels; // pets counted during the monster pass
extern s16b doppleganger; // the level's doppelganger, 0 = none
extern bool shimmer_monsters; // some monster changes colour every turn
extern bool repair_monsters; // some monster carries detection or no-spell marks
extern bool hack_message_pain_may_silent; // one monster is hurting another

// ---- Sides (asked of every pair a target is sought among: inline) ----
// A breeder of this many on the level is everybody's enemy.
#define OVERGROWN_BREEDERS 67

// 1 for a monster on the character's side (status 1 to 4), -1 for a hostile
// or hostile-leaning one (-2, -1), 0 for a neutral one.
inline s32b is_friend(const monster_type *m_ptr)
{
	switch (m_ptr->status) {
	case MSTATUS_NEUTRAL_P:
	case MSTATUS_FRIEND:
	case MSTATUS_PET:
	case MSTATUS_COMPANION: return 1;
	case MSTATUS_NEUTRAL_M:
	case MSTATUS_ENEMY: return -1;
	default: return 0;
	}
}
// Whether either hunts the other as an overgrown breeder of another kind
// (asked once the breeders are overgrown).
bool hunts_overgrown_breeder(const monster_type *m_ptr, const monster_type *t_ptr);
// Whether the two fight each other: the count first, the races only when
// it is reached.
inline bool is_enemy(const monster_type *m_ptr, const monster_type *t_ptr)
{
	if (num_repro >= OVERGROWN_BREEDERS && hunts_overgrown_breeder(m_ptr, t_ptr)) return TRUE;
	s32b a = is_friend(m_ptr), b = is_friend(t_ptr);
	return a && b && a != b;
}

// A free slot, 0 when the list is full.
s16b m_pop(void);
void delete_monster_idx(int i);
// Grids outside the level's inner area are ignored.
void delete_monster(int y, int x);
// Moves the monster in slot i1 to the free slot i2, with every link to it.
void compact_monsters_aux(int i1, int i2);
// Deletes about size monsters (0 only closes the holes) and packs the list.
void compact_monsters(int size);
// Removes every monster without the side effects of a deletion.
void wipe_m_list(void);
// How many of a race may live at once: a unique one (four for the fourfold
// ones), any other a hundred.
s16b race_max_num(const monster_race *r);
// Every race as a new character meets it: none alive, none on a kept level,
// each as many as race_max_num allows.
void reset_race_numbers(void);

// ---- Race selection ----
extern bool (*get_mon_num_hook)(int r_idx);
extern bool (*get_mon_num2_hook)(int r_idx);
extern bool summon_hack; // while set, the dungeon's rules do not apply
errr get_mon_num_prep(void);
// While a level is made and while the monsters take their turns (the
// races do not change meanwhile) the filter states and weights of the
// draws are kept and used again; switched off, they are forgotten.
void get_mon_num_keep(bool keep);
// A race for the level, 0 when none is eligible.
s16b get_mon_num(int level);
bool apply_rule(const monster_race *r_ptr, int rule);
bool restrict_monster_to_dungeon(int r_idx);
// The first filter from where the character stands.
void set_mon_num_hook(void);
// The second filter from the feature of grid (y, x).
void set_mon_num2_hook(int y, int x);
bool monster_dungeon(int r_idx);
bool monster_town(int r_idx);
bool monster_ocean(int r_idx);
bool monster_shore(int r_idx);
bool monster_waste(int r_idx);
bool monster_wood(int r_idx);
bool monster_volcano(int r_idx);
bool monster_mountain(int r_idx);
bool monster_grass(int r_idx);
bool monster_deep_water(int r_idx);
bool monster_shallow_water(int r_idx);
bool monster_lava(int r_idx);
bool monster_quest(int r_idx);
bool monster_can_cross_terrain(byte feat, const monster_race *r_ptr);

// ---- Egos and the effective race ----
s32b modify_aux(s32b a, s32b b, int mod);
bool mego_ok(int r_idx, int ego);
s16b pick_ego_monster(int r_idx);
// race_info_idx with an ego: the shared scratch record.
monster_race *race_info_ego(int r_idx, int ego);
// The race with the ego applied: the table entry itself when ego is 0, else
// a shared scratch record valid until the next call with an ego. Asked many
// times in every monster's turn, the plain race is found inline.
inline monster_race *race_info_idx(int r_idx, int ego)
{
	if (ego <= 0 || ego >= max_re_idx) return &r_info[(r_idx < 0 || r_idx >= max_r_idx) ? 0 : r_idx];
	return race_info_ego(r_idx, ego);
}

// ---- Placement and summoning ----
extern s16b monster_level; // the level random monster draws are made for
extern s16b place_monster_idx; // the leader whose escorts are drawn
extern int summon_specific_type;
extern char summon_kin_type;
extern bool bypass_r_ptr_max_num; // a unique may be placed beyond its max_num
// Open floor without a monster that is not the character's grid.
bool cave_empty_bold(int y, int x);
// The coin kind a creeping-coin race is made of, 0 for any other race.
int get_coin_type(const monster_race *r_ptr);
// Hit points, blows, armour, level, speed and experience of a fresh body of
// the (effective) race.
void monster_roll_body(monster_type *m_ptr, const monster_race *r);
s16b place_monster_one(int y, int x, int r_idx, int ego, bool slp, int status);
void place_monster_group(int y, int x, int r_idx, bool slp, int status);
bool place_monster_okay(int r_idx);
bool place_monster_aux(int y, int x, int r_idx, bool slp, bool grp, int status);
// A monster drawn for monster_level that can live on the grid, hostile.
bool place_monster(int y, int x, bool slp, bool grp);
bool alloc_horde(int y, int x);
// A random monster farther than dis from the character.
bool alloc_monster(int dis, bool slp);
bool summon_specific_okay(int r_idx);
bool summon_specific(int y1, int x1, int lev, int type);
bool summon_specific_friendly(int y1, int x1, int lev, int type, bool group_ok);
bool mutate_monster_okay(int r_idx);
bool multiply_monster(int m_idx, bool friendly, bool clone);
// Exchanges what two grids hold; the character stands for index -1 here.
void monster_swap(int y1, int x1, int y2, int x2);
bool player_place(int y, int x);

// ---- Visibility, names and lore ----
void update_mon(int m_idx, bool full);
void update_monsters(bool full);
// Mode bits of monster_desc.
#define MD_OBJECTIVE 0x01
#define MD_POSSESSIVE 0x02
#define MD_INDEF_HIDDEN 0x04
#define MD_NO_OWNER 0x08
#define MD_PRON_HIDDEN 0x10
#define MD_PRON_VISIBLE 0x20
#define MD_ASSUME_HIDDEN 0x40
#define MD_ASSUME_VISIBLE 0x80
// The killer text of a monster.
#define MD_KILLER (MD_ASSUME_VISIBLE | MD_NO_OWNER)
void monster_desc(char *desc, const monster_type *m_ptr, int mode);
void monster_race_desc(char *desc, int r_idx, int ego);
void lore_do_probe(int m_idx);
void lore_treasure(int m_idx, int num_item, int num_gold);
void update_smart_learn(int m_idx, int what);
void message_pain(int m_idx, int dam);
void message_pain_hook(cptr fmt, ...);
void sanity_blast(const monster_type *m_ptr, bool necro);

// ---- Recall and what later parts of the monster subsystem offer ----
// Erases the current term and draws the race's recall text in it.
void display_roff(int r_idx, int ego);
// A message about monsters fighting: shown while disturb_other is on,
// otherwise only kept in the history.
void monster_msg(cptr fmt, ...);
// The same in a colour.
void cmonster_msg(byte color, cptr fmt, ...);
// A text made already, as monster_msg shows or keeps it.
void monster_msg_text(byte color, cptr text);
// Harm from the player or the world: TRUE when the monster died (the note
// follows its name); *fear is set when it panics.
bool mon_take_hit(int m_idx, int dam, bool *fear, cptr note);
// Harm from another monster (slot s_idx): TRUE when the target died.
bool mon_take_hit_mon(int s_idx, int m_idx, int dam, bool *fear, cptr note);
