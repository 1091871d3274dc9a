// Data tables, their binary caches, and the arrays built from them.
//
// Adding a table:
//  1. Records go in core/types.h (plain, fixed layout), the parser
//     init_X_info_txt in data/init1.cpp (an info_parser for init_info_txt).
//  2. Here: the five globals (X_head, X_info, X_name, X_text and the limit
//     in data/limits.h) and the loader init_X_info.
//  3. In init2.cpp: an info_table descriptor (file names, one info_section
//     per header in the cache, extra blocks sized from the limits, and a
//     check that every name/text offset and index field of a loaded record
//     is inside its table), and the loader calls init_info on it.
// The driver does the rest: cache validation against the text file, parse,
// cache write, read-back and the error messages.
#pragma once

#include "core/h-basic.h"
#include "core/types.h"

#include <cstdio>

// ---- The tables ----
extern header *f_head;
extern feature_kind *f_info;
extern char *f_name;
extern char *f_text;
// Where the feature file's first built-in text sits in f_text: every feature
// starts with it as its walk-in text, and one that still holds it (no D:0
// line) says nothing when walked onto.
constexpr u32b F_TEXT_BUILTIN = 1;

extern header *k_head;
extern object_kind *k_info;
extern char *k_name;
extern char *k_text;

extern header *a_head;
extern artifact_type *a_info;
extern char *a_name;
extern char *a_text;

extern header *set_head;
extern artifact_set *set_info;
extern char *set_name;
extern char *set_text;

extern header *e_head;
extern ego_item_type *e_info;
extern char *e_name;

extern header *ra_head;
extern randart_part *ra_info;
extern randart_gen ra_gen[MAX_RA_GEN];

// ---- tables of the races, monsters, dungeons, stores and maps ----
extern header *rp_head;
extern player_race *race_info;
extern char *rp_name;
extern char *rp_text;

extern header *rmp_head;
extern player_race_mod *race_mod_info;
extern char *rmp_name;
extern char *rmp_text;

extern header *c_head;
extern player_class *class_info;
extern char *c_name;
extern char *c_text;

extern history_entry *bg; // max_bg_idx history lines, texts in rp_text
extern meta_class *meta_class_info; // max_mc_idx meta classes
extern s16b *meta_class_lists; // their class lists, max_c_idx entries each

extern header *r_head;
extern monster_race *r_info;
extern char *r_name;
extern char *r_text;

extern header *re_head;
extern monster_ego_kind *re_info;
extern char *re_name;

extern header *d_head;
extern dungeon_kind *d_info;
extern char *d_name;
extern char *d_text;

extern header *st_head;
extern store_kind *st_info;
extern char *st_name;

extern header *ba_head;
extern store_action *ba_info;
extern char *ba_name;

extern header *ow_head;
extern store_owner *ow_info;
extern char *ow_name;

extern header *wf_head;
extern wilderness_terrain *wf_info;
extern char *wf_name;
extern char *wf_text;
extern s32b wildc2i[256]; // wilderness-map letter -> wf_info index

extern header *t_head;
extern trap_kind *t_info;
extern char *t_name;
extern char *t_text;

extern header *v_head;
extern vault_kind *v_info;
extern char *v_name;
extern char *v_text;
// ---- end ----

// ---- The loading driver ----

// One header-plus-blocks section of a cache.
struct info_section {
	header **head; // the table's header global, made by the loader
	const u16b *limit; // its record count
	u16b record_size;
	void **info; // the record array global
	char **name; // the name buffer global, null when none
	char **text; // the text buffer global, null when none
	bool text_unread; // the texts are written to the cache but not kept
};

// A block after the sections: a fixed array, or one allocated on reading.
struct info_block {
	void *fixed; // a fixed array, or null
	void **alloc; // else the global that receives a new array
	size_t (*size)(void); // its size in bytes, from the current limits
};

#define INFO_MAX_SECTIONS 3
#define INFO_MAX_BLOCKS 4

struct info_table {
	cptr txt; // text file in the edit directory ("k_info.txt")
	cptr raw; // cache in the data directory ("k_info.raw")
	int sections;
	info_section sect[INFO_MAX_SECTIONS];
	int blocks;
	info_block block[INFO_MAX_BLOCKS];
	errr (*parse)(FILE *fp, char *buf);
	// Checks a table read from a cache: every name and text offset inside its
	// buffer, every index field inside its table. 0 when sound.
	errr (*check)(void);
	bool code_in_message; // the parse-error line message carries the code
	cptr open_msg; // null: the common text
	cptr load_msg;
	cptr parse_msg;
	bool always_parse; // the vault table: parsed at every call
};

// Result of init_info_quiet, for the loaders' messages and for tests.
enum info_result {
	INFO_FROM_CACHE = 0, // a valid cache was used
	INFO_REBUILT, // parsed, cache written and read back
	INFO_PARSED_ONLY, // parsed; the cache could not be written
	INFO_NO_TEXT, // the text file does not open
	INFO_PARSE_FAILED, // the parser returned an error code
	INFO_NO_CACHE, // the new cache does not open
	INFO_BAD_CACHE, // the new cache does not read back
};

// Loads one table; shows the messages and ends the program on any failure.
errr init_info(const info_table *t);

// The same without ending the program: the result says what happened, and
// *code holds the parser's error code after INFO_PARSE_FAILED.
info_result init_info_quiet(const info_table *t, errr *code);

// Shows where the last parse failed: the file and line, the record and the
// error's name, and the line itself.
void info_report_error(const info_table *t, errr code);

// The path of a data file: dir, the separator and the name; an unset dir
// counts as empty.
void info_path(char *buf, size_t max, cptr dir, cptr name);

// 0 when the text file is not newer than the open cache.
errr check_modification_date(int fd, cptr template_file);

// True when a name or text offset lies inside a buffer of the given size.
inline bool info_offset_ok(u32b off, u32b size) { return off == 0 || off < size; }

// In a table's check: refuses the cache (-1) unless cond holds.
#define INFO_CHECK(cond) \
	do { \
		if (!(cond)) return -1; \
	} while (0)

// The descriptors of the tables, for the loaders, tests and benchmarks.
extern const info_table f_info_table;
extern const info_table k_info_table;
extern const info_table a_info_table;
extern const info_table set_info_table;
extern const info_table e_info_table;
extern const info_table ra_info_table;

// ---- The loaders ----
errr init_f_info(void);
errr init_k_info(void);
errr init_a_info(void);
errr init_set_info(void);
errr init_e_info(void);
errr init_ra_info(void);

errr init_f_info_raw(int fd);
errr init_k_info_raw(int fd);
errr init_a_info_raw(int fd);
errr init_set_info_raw(int fd);
errr init_e_info_raw(int fd);
errr init_ra_info_raw(int fd);

// Reads a cache of the table from an open descriptor after preparing its
// headers: 0 when it was valid and is now the table, -1 otherwise.
errr info_read_cache(const info_table *t, int fd);

// Frees a loaded table and its headers.
void info_free_table(const info_table *t);

// ---- loaders of the races, monsters, dungeons, stores and maps ----
extern const info_table p_info_table;
extern const info_table r_info_table;
extern const info_table re_info_table;
extern const info_table d_info_table;
extern const info_table ba_info_table;
extern const info_table ow_info_table;
extern const info_table st_info_table;
extern const info_table wf_info_table;
extern const info_table t_info_table;
extern const info_table v_info_table;

errr init_player_info(void);
errr init_r_info(void);
errr init_re_info(void);
errr init_d_info(void);
errr init_ba_info(void);
errr init_ow_info(void);
errr init_st_info(void);
errr init_wf_info(void);
errr init_t_info(void);
// The vault table is parsed anew at every call (each game start).
errr init_v_info(void);

errr init_player_info_raw(int fd);
errr init_r_info_raw(int fd);
errr init_re_info_raw(int fd);
errr init_d_info_raw(int fd);
errr init_ba_info_raw(int fd);
errr init_ow_info_raw(int fd);
errr init_st_info_raw(int fd);
errr init_wf_info_raw(int fd);
errr init_t_info_raw(int fd);
errr init_v_info_raw(int fd);
// ---- end ----

// ---- Arrays built after the tables ----

extern alloc_row *alloc_kind_table;
extern s16b alloc_kind_size;
// Changes whenever the kind table or its allowed chances are made anew, so
// that what is worked out from them is made again too.
extern u32b alloc_kind_serial;
extern alloc_row *alloc_race_table;
extern s16b alloc_race_size;

errr init_alloc(void);
void init_sets_aux(void);

// Set while a map file places exactly this race, kind or artifact.
extern byte *m_allow_special;
extern byte *k_allow_special;
extern byte *a_allow_special;

// Deepest level reached in each dungeon type.
extern s16b *max_dlv;

// A special level of dungeon d at depth y was made: special_lvl[y][d].
#define MAX_SPECIAL_DEPTH 128
extern byte **special_lvl;

// The arrays sized by the limits, the first interned strings, the option
// defaults and the window masks.
errr init_other(void);
