// The player record and its companion globals.
//
// Everything about the one character lives in `player_type`, reached through
// `p_ptr`. Code that changes player or map state sets bits in the four
// request words (notice, update, redraw, window) and calls `handle_stuff`,
// which does the work in a fixed order (player/xtra1.h).
//
// Fields marked "derived" are rebuilt by every bonus recalculation and are
// never authoritative in a savefile.
#pragma once

#include "core/h-basic.h"
#include "core/defines.h"
#include "core/types.h"
#include "core/util-deps.h" // character_generated

// Equipment slots 24..51: one body-part entry each.
#define PLAYER_BODY_SLOTS 28
// Daily services, one per building action code.
#define PLAYER_SERVICES 54
// Powers that events may grant (eating, scripts).
#define PLAYER_POWERS_MOD 61
// Class state words.
#define PLAYER_CLASS_EXTRA 14

// What the class state words hold.  Several classes share a word; the class
// decides which meaning is live.
#define CLASS_EXTRA_SONG 0 // song in progress; weapon kind; summons; ammunition class
#define CLASS_EXTRA_SONG_SPELL 1 // the spell paid for each turn while singing
#define CLASS_EXTRA_STATE 2 // state bits; 8 = undead form
#define CLASS_EXTRA_UNDEAD_KILLS 3 // kills left before undead form ends
#define CLASS_EXTRA_LEVEL_MANA 4 // cleared on every new level for realm 14 casters
#define CLASS_EXTRA_BODY_FLAGS 5 // body state bits of the shifting class
#define CLASS_EXTRA_COUNTER 6 // that class's counter (1: speed capped at normal)
// The druid's ongoing action, in the same word: 0 none, 1 laying a mana path
// (which caps the speed), 2 absorbing grid mana, 3 mana wind.
#define CLASS_EXTRA_SUSTAINED 6
#define CLASS_EXTRA_SUSTAINED_ARG 8 // the druid's word: DRUID_ bits

// The druid's word. The amount has a byte of its own: the flags lie above
// it, so that no amount reads as a flag.
#define DRUID_AMOUNT 0xFF // mana laid or blown each world update
#define DRUID_ABSORB_FIRST 0x100 // absorb the grid's mana before laying
#define DRUID_RUNE 0x200 // absorb at the stronger rate
#define DRUID_FLOOD 0x400 // the next level generated is flooded

#define CLASS_STATE_UNDEAD 8

struct player_type {
	// Identity and birth.
	s16b oldpy;
	s16b oldpx;
	byte psex;
	byte prace;
	byte pracem;
	byte pclass;
	u16b realm1;
	u16b realm2;
	byte mimic_form;
	byte oops; // seen by scripts only
	byte hitdie;
	u16b expfact;
	byte maximize;
	byte preserve;
	byte special_lvls;
	byte allow_one_death;
	s16b age;
	s16b ht;
	s16b wt;
	s16b sc;

	// Money, experience, location.
	s32b au;
	s32b max_exp;
	s32b exp;
	u16b exp_frac;
	s16b lev;
	s16b town_num;
	s16b arena_wins;
	s16b in_arena;
	s16b inside_quest;
	s8b exit_bldg;
	s16b service_used[PLAYER_SERVICES];
	s32b wilderness_x;
	s32b wilderness_y;
	s8b wild_mode;
	s8b old_wild_mode;

	// Pools.
	s16b mhp;
	s16b chp;
	u16b chp_frac;
	s16b hp_mod;
	s32b msp;
	s32b csp;
	s32b csp_frac;
	s16b msane;
	s16b csane;
	u16b csane_frac;
	s16b mtp;
	s16b ctp;
	s16b tp_aux1;
	s16b tp_aux2;
	s32b grace;
	s32b god_favor;
	byte pgod;
	s16b max_plv;
	s16b stat_max[6];
	s16b stat_cur[6];
	s16b luck_cur; // derived
	s16b luck_max;
	s16b luck_base;

	// Timed effects, in game turns (0 = off).
	s16b fast;
	s16b lightspeed;
	s16b slow;
	s16b blind;
	s16b paralyzed;
	bool paralysis_spent; // a paralysis ended and the player has not had a turn since (not saved)
	s16b confused;
	s16b afraid;
	s16b image;
	s16b poisoned;
	s16b cut;
	s16b stun;
	s16b protevil;
	s16b protgood;
	s16b protundead;
	s16b invuln;
	s16b hero;
	s16b shero;
	s16b shield;
	s16b shield_power;
	s16b shield_opt;
	s16b blessed;
	s16b tim_invis;
	s16b tim_infra;
	s16b oppose_acid;
	s16b oppose_elec;
	s16b oppose_fire;
	s16b oppose_cold;
	s16b oppose_pois;
	s16b oppose_ld;
	s16b oppose_cc;
	s16b oppose_ss;
	s16b oppose_nex;
	s16b rush;
	s16b tim_esp;
	s16b tim_wraith;
	s16b tim_ffall;
	s16b tim_fire_aura;
	s16b resist_magic;
	s16b tim_invisible;
	s16b tim_inv_pow;
	s16b tim_mimic;
	s16b tim_lite;
	s16b holy;
	s16b walk_water;
	s16b tim_mental_barrier;
	s16b strike;
	s16b meditation;
	s16b tim_reflect;
	s16b tim_res_time;
	s16b tim_deadly;
	s16b prob_travel;
	s16b disrupt_shield;
	s16b parasite;
	s16b parasite_r_idx; // race of the parasite, not a counter

	// Other persistent state.
	s32b loan;
	s32b loan_time;
	s16b immov_cntr;
	s16b chaos_patron;
	u32b muta1;
	u32b muta2;
	u32b muta3;
	s16b recall_dungeon;
	s16b word_recall;
	s32b energy;
	s16b food;
	byte confusing;
	byte searching;
	s16b new_spells;
	s16b old_spells;
	s16b xtra_spells;
	s8b old_cumber_armor;
	s8b old_cumber_glove;
	s8b old_heavy_wield;
	s8b old_heavy_shoot;
	s8b old_icky_wield;
	s16b old_lite;
	s8b cumber_armor; // derived
	s8b cumber_glove; // derived
	s8b heavy_wield; // derived
	s8b heavy_shoot; // derived
	s8b icky_wield; // derived: the weapon does not suit the class
	s8b immovable; // derived
	s16b cur_lite; // derived light radius 0..5
	u32b notice;
	u32b update;
	u32b redraw;
	u32b window;

	// Stats.
	s16b stat_use[6]; // derived
	s16b stat_top[6]; // derived
	s16b stat_add[6]; // derived
	s16b stat_ind[6]; // derived: 0..37
	s16b stat_cnt[6];
	s16b stat_los[6];

	// Derived abilities.
	s8b immune_acid;
	s8b immune_elec;
	s8b immune_fire;
	s8b immune_cold;
	s8b immune_neth;
	s8b resist_acid;
	s8b resist_elec;
	s8b resist_fire;
	s8b resist_cold;
	s8b resist_pois;
	s8b resist_conf;
	s8b resist_sound;
	s8b resist_lite;
	s8b resist_dark;
	s8b resist_chaos;
	s8b resist_disen;
	s8b resist_shard;
	s8b resist_nexus;
	s8b resist_blind;
	s8b resist_neth;
	s8b resist_fear;
	s8b resist_continuum;
	s8b sensible_fire;
	s8b reflect;
	s8b sh_fire;
	s8b sh_elec;
	s8b wraith_form;
	s8b anti_magic;
	s8b anti_tele;
	s8b sustain_str;
	s8b sustain_int;
	s8b sustain_wis;
	s8b sustain_dex;
	s8b sustain_con;
	s8b sustain_chr;
	s8b aggravate;
	s8b teleport;
	s8b exp_drain;
	byte drain_mana;
	byte drain_life;
	s8b climb;
	s8b fly;
	s8b ffall;
	s8b lite;
	s8b free_act;
	s8b see_inv;
	s8b regenerate;
	s8b hold_life;
	u32b telepathy; // ESP_ bits
	s8b slow_digest;
	s8b bless_blade;
	byte xtra_might;
	s8b impact;
	s8b auto_id;
	s16b invisibility;

	// Derived combat values.
	s16b dis_to_h;
	s16b dis_to_d;
	s16b dis_to_a;
	s16b dis_ac;
	s16b to_l;
	s16b to_m;
	s16b to_s;
	s16b to_h;
	s16b to_d;
	s16b to_a;
	s16b ac;
	byte antimagic;
	byte antimagic_dis;
	s16b see_infra;
	s16b skill_dis;
	s16b skill_dev;
	s16b skill_sav;
	s16b skill_stl;
	s16b skill_srh;
	s16b skill_fos;
	s16b skill_thn;
	s16b skill_thb;
	s16b skill_tht;
	s16b skill_dig;
	s16b num_blow;
	s16b num_fire;
	s16b xtra_crit;
	byte tval_ammo;
	s16b pspeed;

	// Class state.
	s32b class_extra[PLAYER_CLASS_EXTRA];

	// Remaining fields.
	s16b dodge_chance; // derived
	s32b summon_upkeep;
	cptr mimic_title_en;
	cptr mimic_title_jp;
	byte instrument_tune; // music row played by a worn instrument, 255 = none
	byte tactic; // 0..8, 4 normal
	byte movement; // 0..8, 4 normal
	s16b companion_killed;
	s8b immune_mortal; // no mortal hand can kill the character (a fate)
	s8b black_breath;
	s8b precognition; // derived
	byte pet_follow_distance;
	s8b pet_open_doors;
	s8b pet_pickup_items;
	u16b body_monster;
	s8b disembodied;
	byte body_parts[PLAYER_BODY_SLOTS];
	s8b astral;
	byte *powers; // power_max entries
	s8b powers_mod[PLAYER_POWERS_MOD];
	bool ingame_help; // the variable of the in-game help option
	u32b help_shown;
	s8b leaving;

	// Kept with the record though no other subsystem's table lists it here.
	s8b noscore; // cheat and debug marks; the score is not kept
};

extern player_type p_body;
extern player_type *const p_ptr;

extern player_race *rp_ptr;
extern player_race_mod *rmp_ptr;
extern player_class *cp_ptr;

// Hit points rolled at birth, cumulative per level (entry L-1 is level L).
#define PY_MAX_LEVEL 50
extern s16b player_hp[PY_MAX_LEVEL];

// The character's name.
extern char player_name[32];
// The character's history text, four lines.
extern char history[4][60];

extern bool character_xtra;
extern bool character_dungeon;
extern s32b level_up;

// One random quest, indexed by dungeon level.
#define MAX_RANDOM_QUEST 99
struct random_quest {
	byte type; // 0 none, 1 a unique, others quest kinds
	s16b r_idx;
	bool done;
};
extern random_quest random_quests[MAX_RANDOM_QUEST];
// Random quests of this game (0-98).
extern byte max_quests;
