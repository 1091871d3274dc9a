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
	u16b record_count;   // the table's limit from misc.txt, record 0 included
	u16b record_size;    // sizeof one record in this build
	u32b header_size;    // 24
	u32b records_size;   // record_count * record_size
	u32b names_size;     // bytes used in the name buffer
	u32b texts_size;     // bytes used in the text buffer
};
static_assert(sizeof(header) == 24, "the cache header is 24 bytes on disk");

// One terrain feature (f_info.txt).
struct feature_kind {
	u32b name;
	u32b jname;
	u32b text;           // shown when the feature blocks (D:0:)
	u32b tunnel;         // shown when digging fails (D:1:)
	u32b block;          // shown when walking into it (D:2:)
	byte mimic;          // feature shown instead of this one
	u32b flags1;         // FF1_ flags
	byte d_attr;
	char d_char;
	byte x_attr;
	char x_char;
	byte shimmer[7];
	s32b effect_dice[4];   // -1 stands for the character's level
	s32b effect_sides[4];
	s32b effect_freq[4];   // game turns between two applications; 0 = none
	s32b effect_type[4];   // GF_ projection type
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
	byte locale[4];      // allocation depths
	byte chance[4];      // allocation rarities (weight is 100 / chance)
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
	bool artifact;       // a NORM_ART kind already made as an artifact
	s16b power;          // activation power (powers_type index), -1 none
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
	s16b set;            // artifact set index, -1 none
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
	byte num;            // parts defined
	byte num_use;        // parts worn
	set_part arts[MAX_SET_PARTS];
};

#define MAX_EGO_TVALS  6
#define MAX_EGO_SLOTS  5

// One ego kind (e_info.txt).
struct ego_item_type {
	u32b name;
	u32b jname;
	u32b text;           // always 0
	bool before;         // the ego's name goes before the object's
	byte tval[MAX_EGO_TVALS];    // 255 = empty slot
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
	byte rar[MAX_EGO_SLOTS];     // chance in percent of each power slot
	u32b flags1[MAX_EGO_SLOTS];
	u32b flags2[MAX_EGO_SLOTS];
	u32b flags3[MAX_EGO_SLOTS];
	u32b flags4[MAX_EGO_SLOTS];
	u32b flags5[MAX_EGO_SLOTS];
	u32b esp[MAX_EGO_SLOTS];
	u32b fego[MAX_EGO_SLOTS];    // ETR_ random extra powers
	s16b power;
};

#define MAX_RA_TVALS   20
#define MAX_RA_GEN     30

// One part of a random artifact (ra_info.txt).
struct randart_part {
	byte tval[MAX_RA_TVALS];     // 255 = empty slot
	byte min_sval[MAX_RA_TVALS];
	byte max_sval[MAX_RA_TVALS];
	byte level;
	byte rarity;
	byte mrarity;
	s16b max_to_h;
	s16b max_to_d;
	s16b max_to_a;
	s32b max_pval;
	s32b value;          // above 0 a good part, else a bad one
	s16b max;            // uses allowed on one artifact
	u32b flags1;
	u32b flags2;
	u32b flags3;
	u32b flags4;
	u32b flags5;
	u32b esp;
	u32b fego;
	u32b aflags1;        // flags that exclude the part
	u32b aflags2;
	u32b aflags3;
	u32b aflags4;
	u32b aflags5;
	u32b aesp;
	s16b power;
};

// One row of the dice deciding how many parts a random artifact gets.
struct randart_gen {
	s32b active;         // the list ends at the first 0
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
// ---- end ----

// The records of the cached tables must stay plain memory images.
static_assert(std::is_trivially_copyable_v<feature_kind> && std::is_trivially_copyable_v<object_kind> &&
              std::is_trivially_copyable_v<artifact_type> && std::is_trivially_copyable_v<artifact_set> &&
              std::is_trivially_copyable_v<ego_item_type> && std::is_trivially_copyable_v<randart_part> &&
              std::is_trivially_copyable_v<randart_gen>,
              "cached records must be plain memory images");
