// Records of the data tables and the other records shared by all subsystems.
//
// Every record of a data table is a fixed-layout plain struct: the binary
// cache of a table is its record array exactly as it sits in memory, so a
// record holds no pointers and no owning C++ types. Names and texts are byte
// offsets into the table's name and text buffers (0 = none). Changing a
// record's layout changes its size, which invalidates the old caches.
#pragma once

#include "core/h-basic.h"
#include "core/defines.h"

#include <type_traits>

// The header kept for every data table and written at the start of its cache.
struct header {
	byte version_major;
	byte version_minor;
	byte version_patch;
	byte version_extra;
	u16b record_count; // the table's limit from misc.txt, record 0 included
	u16b record_size; // sizeof one record in this build
	u32b header_size; // 24
	u32b records_size; // record_count * record_size
	u32b names_size; // bytes used in the name buffer
	u32b texts_size; // bytes used in the text buffer
};
static_assert(sizeof(header) == 24, "the cache header is 24 bytes on disk");

// One terrain feature (f_info.txt).
struct feature_kind {
	u32b name;
	u32b jname;
	u32b text; // shown when the feature blocks (D:0:)
	u32b tunnel; // shown when digging fails (D:1:)
	u32b block; // shown when walking into it (D:2:)
	byte mimic; // feature shown instead of this one
	u32b flags1; // FF1_ flags
	byte d_attr;
	char d_char;
	byte x_attr;
	char x_char;
	byte shimmer[7];
	s32b effect_dice[4]; // -1 stands for the character's level
	s32b effect_sides[4];
	s32b effect_freq[4]; // game turns between two applications; 0 = none
	s32b effect_type[4]; // GF_ projection type
};

// One object kind (k_info.txt).
struct object_kind {
	u32b name;
	u32b jname;
	u32b text;
	byte tval;
	byte sval;
	s32b pval;
	s32b pval2;
	s16b to_h;
	s16b to_d;
	s16b to_a;
	s16b ac;
	byte dd;
	byte ds;
	s32b weight;
	s32b cost;
	u32b flags1;
	u32b flags2;
	u32b flags3;
	u32b flags4;
	u32b flags5;
	byte locale[4]; // allocation depths
	byte chance[4]; // allocation rarities (weight is 100 / chance)
	byte level;
	byte extra;
	byte d_attr;
	char d_char;
	byte x_attr;
	char x_char;
	byte flavor;
	bool easy_know;
	bool aware;
	bool tried;
	bool know;
	byte squeltch;
	u32b esp;
	byte btval;
	byte bsval;
	bool artifact; // a NORM_ART kind already made as an artifact
	s16b power; // activation power (powers_type index), -1 none
};

// One fixed artifact (a_info.txt).
struct artifact_type {
	u32b name;
	u32b jname;
	u32b text;
	byte tval;
	byte sval;
	s16b pval;
	s16b to_h;
	s16b to_d;
	s16b to_a;
	s16b ac;
	byte dd;
	byte ds;
	s16b weight;
	s32b cost;
	u32b flags1;
	u32b flags2;
	u32b flags3;
	u32b flags4;
	u32b flags5;
	byte level;
	byte rarity;
	byte cur_num;
	byte max_num;
	u32b esp;
	s16b power;
	s16b set; // artifact set index, -1 none
};

#define MAX_SET_PARTS 6

// One member of an artifact set, with what it gives for 1..6 worn parts.
struct set_part {
	byte present;
	s16b a_idx;
	s16b pval[MAX_SET_PARTS];
	u32b flags1[MAX_SET_PARTS];
	u32b flags2[MAX_SET_PARTS];
	u32b flags3[MAX_SET_PARTS];
	u32b flags4[MAX_SET_PARTS];
	u32b flags5[MAX_SET_PARTS];
	u32b esp[MAX_SET_PARTS];
};

// One artifact set (set_info.txt).
struct artifact_set {
	u32b name;
	u32b jname;
	u32b text;
	byte num; // parts defined
	byte num_use; // parts worn
	set_part arts[MAX_SET_PARTS];
};

#define MAX_EGO_TVALS 6
#define MAX_EGO_SLOTS 5

// One ego kind (e_info.txt).
struct ego_item_type {
	u32b name;
	u32b jname;
	u32b text; // always 0
	bool before; // the ego's name goes before the object's
	byte tval[MAX_EGO_TVALS]; // 255 = empty slot
	byte min_sval[MAX_EGO_TVALS];
	byte max_sval[MAX_EGO_TVALS];
	byte rating;
	byte level;
	byte rarity;
	byte mrarity;
	s16b max_to_h;
	s16b max_to_d;
	s16b max_to_a;
	s32b max_pval;
	s32b cost;
	byte rar[MAX_EGO_SLOTS]; // chance in percent of each power slot
	u32b flags1[MAX_EGO_SLOTS];
	u32b flags2[MAX_EGO_SLOTS];
	u32b flags3[MAX_EGO_SLOTS];
	u32b flags4[MAX_EGO_SLOTS];
	u32b flags5[MAX_EGO_SLOTS];
	u32b esp[MAX_EGO_SLOTS];
	u32b fego[MAX_EGO_SLOTS]; // ETR_ random extra powers
	s16b power;
};

#define MAX_RA_TVALS 20
#define MAX_RA_GEN 30

// One part of a random artifact (ra_info.txt).
struct randart_part {
	byte tval[MAX_RA_TVALS]; // 255 = empty slot
	byte min_sval[MAX_RA_TVALS];
	byte max_sval[MAX_RA_TVALS];
	byte level;
	byte rarity;
	byte mrarity;
	s16b max_to_h;
	s16b max_to_d;
	s16b max_to_a;
	s32b max_pval;
	s32b value; // above 0 a good part, else a bad one
	s16b max; // uses allowed on one artifact
	u32b flags1;
	u32b flags2;
	u32b flags3;
	u32b flags4;
	u32b flags5;
	u32b esp;
	u32b fego;
	u32b aflags1; // flags that exclude the part
	u32b aflags2;
	u32b aflags3;
	u32b aflags4;
	u32b aflags5;
	u32b aesp;
	s16b power;
};

// One row of the dice deciding how many parts a random artifact gets.
struct randart_gen {
	s32b active; // the list ends at the first 0
	s32b dd;
	s32b ds;
	s32b plus;
};

// One row of a generation table, sorted by level.
struct alloc_row {
	s16b index;
	byte level;
	byte prob_base;
	byte prob_allowed;
	byte prob_final;
};

// One racial or class power. Built in, never cached, so texts are pointers.
struct power_type {
	cptr name;
	cptr jname;
	cptr desc_text;
	cptr gain_text;
	cptr lose_text;
	byte level;
	byte cost;
	byte stat;
	byte diff;
};

// ---- records of the races, monsters, dungeons, stores and maps ----
// What a monster's drops or a dungeon's floor objects lean towards.
struct obj_theme {
	byte treasure;
	byte combat;
	byte magic;
	byte tools;
};

struct player_race {
	u32b jname; // shown name: the J: line, else the N: name
	u32b title; // English name, what map and owner files compare
	u32b desc;
	s16b r_adj[6];
	s8b r_luck;
	s16b r_dis, r_dev, r_sav, r_stl, r_srh, r_fos, r_thn, r_thb;
	byte r_mhp;
	s16b r_exp;
	byte age_base, age_mod;
	byte male_height_base, male_height_mod, male_weight_base, male_weight_mod;
	byte female_height_base, female_height_mod, female_weight_base, female_weight_mod;
	byte r_infra;
	u32b choice[2]; // allowed classes, bit i of word i / 32
	s16b powers[PY_MAX_POWERS]; // -1 = none
	byte body_parts[BODY_PART_KINDS];
	s16b chart;
	u32b flags1, flags2; // PR1_, PR2_
	// Object flags and their value granted from each character level on.
	u32b oflags1[PY_LEVEL_SLOTS], oflags2[PY_LEVEL_SLOTS], oflags3[PY_LEVEL_SLOTS];
	u32b oflags4[PY_LEVEL_SLOTS], oflags5[PY_LEVEL_SLOTS], oesp[PY_LEVEL_SLOTS];
	s16b opval[PY_LEVEL_SLOTS];
};

struct player_race_mod {
	u32b jname, title, desc;
	s8b place; // the modifier's name follows the race's
	s16b r_adj[6];
	s8b r_luck;
	s16b r_mana;
	s16b r_dis, r_dev, r_sav, r_stl, r_srh, r_fos, r_thn, r_thb;
	byte r_mhp;
	s16b r_exp;
	byte age_base, age_mod;
	byte male_height_base, male_height_mod, male_weight_base, male_weight_mod;
	byte female_height_base, female_height_mod, female_weight_base, female_weight_mod;
	s8b r_infra;
	u32b choice[2]; // races this modifier combines with
	u32b pclass[2]; // classes added to the race's
	u32b mclass[2]; // classes taken from the race's
	s16b powers[PY_MAX_POWERS];
	s8b body_parts[BODY_PART_KINDS]; // added to the race's counts
	u32b flags1, flags2;
	u32b oflags1[PY_LEVEL_SLOTS], oflags2[PY_LEVEL_SLOTS], oflags3[PY_LEVEL_SLOTS];
	u32b oflags4[PY_LEVEL_SLOTS], oflags5[PY_LEVEL_SLOTS], oesp[PY_LEVEL_SLOTS];
	s16b opval[PY_LEVEL_SLOTS];
	byte g_attr;
	char g_char;
};

struct player_class {
	u32b jname, title, desc;
	u32b titles[PY_MAX_TITLES];
	s16b c_adj[6];
	s16b c_dis, c_dev, c_sav, c_stl, c_srh, c_fos, c_thn, c_thb;
	s16b x_dis, x_dev, x_sav, x_stl, x_srh, x_fos, x_thn, x_thb;
	s16b c_mhp;
	s16b c_exp;
	s16b powers[PY_MAX_POWERS];
	s16b spell_book;
	s16b spell_stat;
	s16b spell_lev, spell_fail, spell_mana, spell_first, spell_weight;
	byte max_spell_level, magic_max_spell;
	u32b flags1, flags2;
	s16b mana;
	s16b blow_num, blow_wgt, blow_mul;
	s16b extra_blows;
	s16b max_companion, max_companion_plus;
	u32b Mrealm_choices[2]; // major realms, bit r - 1 = realm r
	u32b mrealm_choices[2]; // minor realms
	s32b sense_base, sense_pl, sense_plus;
	bool sense_heavy, sense_heavy_magic;
	s32b magic_key;
	u32b magic_desc;
	bool magic_disrupt;
	s16b obj_tval[PY_MAX_START_OBJ], obj_sval[PY_MAX_START_OBJ];
	s16b obj_dd[PY_MAX_START_OBJ], obj_ds[PY_MAX_START_OBJ];
	s16b obj_num;
	s8b body_parts[BODY_PART_KINDS];
	u32b oflags1[PY_LEVEL_SLOTS], oflags2[PY_LEVEL_SLOTS], oflags3[PY_LEVEL_SLOTS];
	u32b oflags4[PY_LEVEL_SLOTS], oflags5[PY_LEVEL_SLOTS], oesp[PY_LEVEL_SLOTS];
	s16b opval[PY_LEVEL_SLOTS];
};

// A group of classes on the creation screen. The one reference of a cached
// record: the class lists are a block of their own in the cache, and the
// reference is set again whenever the table is made or read.
struct meta_class {
	char name[80];
	byte color;
	s16b *classes; // max_c_idx entries, -1 ends the list
};

struct history_entry {
	u32b text; // position in rp_text
	byte roll;
	s16b chart;
	s16b next;
	byte bonus;
};

struct monster_blow {
	byte method;
	byte effect;
	byte d_dice;
	byte d_side;
};

struct monster_race {
	u32b name, jname, text;
	byte hdice, hside;
	s16b ac;
	s16b sleep;
	byte aaf;
	byte speed;
	s32b mexp;
	s32b weight;
	byte freq_inate, freq_spell;
	u32b flags1, flags2, flags3, flags4, flags5, flags6, flags7, flags8, flags9;
	monster_blow blow[MONSTER_BLOWS];
	byte body_parts[BODY_PART_KINDS];
	byte level, rarity;
	byte d_attr;
	char d_char;
	byte x_attr;
	char x_char;
	s16b max_num;
	byte cur_num;
	s16b r_sights, r_deaths, r_pkills, r_tkills;
	byte r_wake, r_ignore, r_xtra1, r_xtra2, r_drop_gold, r_drop_item, r_cast_inate, r_cast_spell;
	byte r_blows[MONSTER_BLOWS];
	u32b r_flags1, r_flags2, r_flags3, r_flags4, r_flags5, r_flags6, r_flags7, r_flags8, r_flags9;
	bool on_saved;
	byte total_visible;
	obj_theme drops;
};

// A monster ego. Most numbers are changes to the race's numbers, packed as
// value * 4 + code (MEGO_ADD, MEGO_SUB, MEGO_FIX, MEGO_PRCT).
struct monster_ego_kind {
	u32b name, jname;
	bool before;
	monster_blow blow[MONSTER_BLOWS];
	byte blow_mod[MONSTER_BLOWS][2];
	s16b hdice, hside, ac, sleep, aaf, speed;
	s32b mexp, weight;
	byte freq_inate, freq_spell;
	u32b need_flags1, need_flags2, need_flags3, need_flags7, need_flags8, need_flags9;
	u32b forbid_flags1, forbid_flags2, forbid_flags3, forbid_flags7, forbid_flags8, forbid_flags9;
	u32b add_flags1, add_flags2, add_flags3, add_flags4, add_flags5, add_flags6, add_flags7, add_flags8, add_flags9;
	u32b remove_flags1, remove_flags2, remove_flags3, remove_flags4, remove_flags5, remove_flags6,
	    remove_flags7, remove_flags8, remove_flags9;
	s16b level;
	s16b rarity;
	byte d_attr; // 127 keeps the race's
	char d_char; // 127 keeps the race's
	byte g_attr;
	char g_char;
	char need_char[MEGO_CHARS];
	char forbid_char[MEGO_CHARS];
};

struct dungeon_rule {
	byte mode;
	byte percent;
	u32b flags1, flags2, flags3, flags4, flags5, flags6, flags7, flags8, flags9;
	char chars[RULE_CHARS];
};

struct dungeon_kind {
	u32b name, jname, text;
	char short_name[3];
	s16b floor1;
	byte floor_percent1[2]; // [0] at mindepth, [1] at maxdepth
	s16b floor2;
	byte floor_percent2[2];
	s16b floor3;
	byte floor_percent3[2];
	s16b outer_wall, inner_wall;
	s16b fill1;
	byte fill_percent1[2];
	s16b fill2;
	byte fill_percent2[2];
	s16b fill3;
	byte fill_percent3[2];
	s16b mindepth, maxdepth;
	byte next;
	byte min_plev;
	s32b base_monster_count;
	s32b monster_chance;
	u32b flags1; // DF1_
	byte rule_percents[100];
	dungeon_rule rules[MAX_DUNGEON_RULES];
	s32b final_object;
	s32b final_artifact;
	s32b final_guardian;
	s32b wild_x_min, wild_y_min;
	s32b wild_x_max, wild_y_max;
	obj_theme objs;
	s32b effect_dice[DUNGEON_EFFECTS], effect_sides[DUNGEON_EFFECTS];
	s32b effect_freq[DUNGEON_EFFECTS], effect_type[DUNGEON_EFFECTS];
	s16b t_idx[MAX_DUNGEON_TOWNS], t_level[MAX_DUNGEON_TOWNS];
	s16b t_num;
};

struct store_table_entry {
	s16b kind; // k_info index, 0, or 10000 + tval
	s16b chance;
};

struct store_kind {
	u32b name, jname;
	store_table_entry table[STORE_TABLE_MAX];
	byte table_num;
	s16b max_obj;
	s16b owners[STORE_OWNERS];
	s16b actions[STORE_ACTIONS];
	byte d_attr;
	char d_char;
	byte x_attr;
	char x_char;
	u32b flags1; // SF1_
};

struct store_action {
	u32b name, jname;
	s16b costs[3]; // by store state: 0 hated, 1 liked, 2 neither
	char letter;
	s16b action;
	s16b restriction;
};

struct store_owner {
	u32b name, jname;
	s16b max_cost;
	byte inflate_first;
	byte inflate_last;
	byte haggle_step;
	byte insult_limit;
	u32b races[2][2]; // [0] hated, [1] liked
	u32b classes[2][2];
	u32b realms[2][2];
	s16b costs[3];
};

struct wilderness_terrain {
	u32b name, jname, text;
	u16b entrance;
	byte road;
	s32b level;
	u32b flags1;
	byte feat;
	byte terrain_idx;
	byte terrain[MAX_WILD_TERRAIN];
};

struct trap_kind {
	s16b probability;
	s16b extra_a, extra_b;
	byte difficulty;
	byte minlevel;
	byte color;
	u32b flags; // FTRAP_
	bool ident;
	s16b known;
	u16b name; // trap files keep names and texts below 64 KiB
	u16b jname;
	s16b dd, ds;
	u16b text;
	byte g_attr;
	char g_char;
};

struct vault_kind {
	u32b name;
	u32b text; // the map: height rows of width characters
	byte type;
	byte rating;
	byte height, width;
	s16b y_values1[10]; // the Y: line, kept for the generator
	s32b y_values2[3];
	s16b y_value14;
	byte y_value15;
};

// One area of the overland map.
struct wilderness_cell {
	s32b feat;
	u32b seed;
	u16b entrance; // 0 none, 1-999 a town, 1000 + dungeon type
	bool known;
};

// One object or stack of objects (the object subsystem's record, laid out
// here so that the lists and store stock can be made before it exists).
struct object_type {
	s16b k_idx;
	byte iy;
	byte ix;
	byte tval;
	byte sval;
	s32b pval;
	s16b pval2;
	s32b pval3;
	byte discount;
	byte number;
	s32b weight;
	byte elevel;
	s32b exp;
	byte name1;
	s16b name2;
	s16b name2b;
	byte xtra1;
	s16b xtra2;
	s16b to_h;
	s16b to_d;
	s16b to_a;
	s16b ac;
	byte dd;
	byte ds;
	s16b timeout;
	byte ident;
	byte marked;
	u16b note;
	u16b art_name;
	u32b art_flags1;
	u32b art_flags2;
	u32b art_flags3;
	u32b art_flags4;
	u32b art_flags5;
	u32b art_esp;
	s16b next_o_idx;
	s16b held_m_idx;
	byte sense;
};

// One store of one town; the trading fields belong to the stores.
struct town_store {
	u16b kind;
	u16b owner;
	s16b insults;
	s16b good_deals;
	s16b bad_deals;
	s32b closed_until;
	s32b visited_turn;
	byte item_count;
	s16b capacity;
	object_type *items;
};

struct town_record {
	u32b seed;
	town_store *stores; // max_st_idx stores, store j of kind j
	byte store_count;
	bool real;
	bool stocked;
};
// ---- end ----

// The records of the cached tables must stay plain memory images.
static_assert(std::is_trivially_copyable_v<player_race> && std::is_trivially_copyable_v<player_race_mod> &&
        std::is_trivially_copyable_v<player_class> && std::is_trivially_copyable_v<history_entry> &&
        std::is_trivially_copyable_v<monster_race> && std::is_trivially_copyable_v<monster_ego_kind> &&
        std::is_trivially_copyable_v<dungeon_kind> && std::is_trivially_copyable_v<store_kind> &&
        std::is_trivially_copyable_v<store_action> && std::is_trivially_copyable_v<store_owner> &&
        std::is_trivially_copyable_v<wilderness_terrain> && std::is_trivially_copyable_v<trap_kind> &&
        std::is_trivially_copyable_v<vault_kind>,
    "cached records must be plain memory images");
static_assert(std::is_trivially_copyable_v<feature_kind> && std::is_trivially_copyable_v<object_kind> &&
        std::is_trivially_copyable_v<artifact_type> && std::is_trivially_copyable_v<artifact_set> &&
        std::is_trivially_copyable_v<ego_item_type> && std::is_trivially_copyable_v<randart_part> &&
        std::is_trivially_copyable_v<randart_gen>,
    "cached records must be plain memory images");
