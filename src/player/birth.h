// Character creation: the start screen with the list of known characters,
// the creation questions, the stat rolls (rolled, bought or auto-rolled),
// the reset before each attempt, the starting kit, and the world a new
// character is born into (dungeon towns, store stock, random quests).
#pragma once

#include "core/h-basic.h"

#define ESCAPE 27

// ---------------------------------------------------------------------------
// Sexes

struct player_sex {
	cptr title; // shown name
	cptr etitle; // English name
	cptr winner; // the winner's title
};

#define MAX_SEXES 3
extern const player_sex sex_info[MAX_SEXES];
extern const player_sex *sp_ptr;

// ---------------------------------------------------------------------------
// The previous character of this run: what quick start repeats and what the
// roller's "previous roll" swaps with. Kept in the savefile.

#define HISTORY_LINES 4
#define HISTORY_LEN 60 // bytes of a line, its NUL included

struct birther {
	s16b psex, prace, pracem, pclass;
	byte quests;
	s16b realm1, realm2;
	byte pgod;
	s32b grace, god_favor;
	s16b age, wt, ht, sc;
	s32b au;
	s16b stat[6];
	s16b luck;
	s16b chaos_patron;
	s32b class_extra; // the first class state word
	char history[HISTORY_LINES][HISTORY_LEN];
	bool quick_ok; // holds a complete character
};

extern birther previous_char;
// The creation in progress repeats previous_char.
extern bool do_quick_start;

// ---------------------------------------------------------------------------
// Rolls

// Point cost of a bought stat value 10..18.
extern const s16b birth_stat_costs[9];
// The auto-roller gives up after this many rolls without meeting every
// minimum, and lets the player lower them.
extern s32b autoroll_max_rounds;

void get_stats(void);
s16b adjust_stat(int value, int amount, bool auto_roll);
void get_extra(void);
// The hit points of every level, rolled from the hit die until the last
// level lies in the band the die allows (an even climb to the band's middle
// when no roll gets there).
void roll_player_hp(void);
void get_ahw(void);
void get_history(void);
void get_money(void);
void birth_put_stats(void);
bool player_birth_aux_point(void);
bool player_birth_aux_auto(void);
void save_prev_data(void);
void load_prev_data(bool swap);

// Splits a history text into the history lines (at most four; what does not
// fit is dropped at a character boundary).
void birth_split_history(cptr text);

// ---------------------------------------------------------------------------
// Reset, starting kit, random artifacts and random quests

#define MAX_RANDARTS 84

// One random artifact of this game; an object of class TV_RANDART names its
// row by its sval.
struct random_artifact {
	char name_full[80]; // shown once the object is known
	char name_short[80]; // shown before that
	byte level;
	byte attr;
	s32b cost;
	byte activation;
	bool generated; // made in this game
};

extern random_artifact random_artifacts[MAX_RANDARTS];


// The quest kinds a random quest draws from.
#define RANDOM_QUEST_TYPES 28
extern const byte random_quests_types[RANDOM_QUEST_TYPES];
// Monster draws a random quest makes before it gives up on its level.
#define RANDOM_QUEST_TRIES 5000

// The character and everything that belongs to its world back to their start,
// and the levels kept on disk for it deleted; the random artifacts are rolled
// anew.
void player_wipe(void);
// The same in memory only: the kept levels stay on disk and the random
// artifacts are left as they are.
void player_wipe_state(void);
errr init_randart(void);
void player_outfit(void);
void gen_random_quests(int n);

// ---------------------------------------------------------------------------
// Creation

void player_birth(void);
bool player_birth_aux(void);
bool player_birth_aux_ask(void);
void get_realms(void);
void create_random_name(int race, char *name);
void validate_bg(void);
void init_town(int t_idx);
// The random towns inside the dungeons that have them: at most four each,
// on different levels of the dungeon's depths.
void birth_dungeon_towns(void);

// The race, race modifier and class flag words taken together.
u32b birth_flags1(void);
u32b birth_flags2(void);

// The history editor of the accepted character.
void edit_history(void);

// ---------------------------------------------------------------------------
// The start screen and the list of known characters ("global.svg")

#define MAX_SAVEFILE_NAMES 46
#define SAVEFILE_NAME_LEN 30
#define SAVEFILE_DESC_LEN 80

extern char savefile_names[MAX_SAVEFILE_NAMES][SAVEFILE_NAME_LEN];
extern char savefile_desc[MAX_SAVEFILE_NAMES][SAVEFILE_DESC_LEN];
extern bool savefile_alive[MAX_SAVEFILE_NAMES];

int load_savefile_names(void);
// Writes the list again with the current character first: 0, or -1 (said on
// the message line) when it could not be written whole; the old list is then
// left as it was.
errr save_savefile_names(void);
void dump_savefiles(int cursor, int total);
bool begin_screen(void);
// True when a base name can name a file in the save directory: not empty,
// no path separator, no "..", no control byte, no lead byte cut off.
bool savefile_base_ok(cptr base);
