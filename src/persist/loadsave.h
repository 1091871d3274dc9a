// Savefiles and kept-level files.
//
// Every record of a file has one routine, do_<record>, that reads it (flag
// LS_LOAD) or writes it (flag LS_SAVE) through the field primitives, so one
// routine defines the layout both ways. Newer fields are read only from the
// layout that brought them (do_ver_*), retired ones are read and dropped up
// to the last layout that had them (skip_ver_*). Counts and indices read from
// a file are checked against the tables before they are used; a file that
// fails a check is refused whole.
#pragma once

#include "core/h-basic.h"
#include "core/types.h"

#include <cstdio>

struct monster_type;

// ---- Field primitives (loadsave-primitives.cpp) ----

// Direction flags.
#define LS_LOAD 3
#define LS_SAVE 7

// The layout this program writes.
#define SAVEFILE_VERSION 35

// The one open file of the savefile code.
extern FILE *fff;
// Layout of the savefile loaded since start-up (0 while none was).
extern u32b vernum;
// The random byte after the version.
extern byte sf_extra;
// The version named in load error messages.
extern byte sf_major, sf_minor, sf_patch;
// Set when a read went past the end of fff; every such byte reads as 255.
extern bool sf_eof;

byte sf_get(void);
void sf_put(byte v);

void do_byte(byte *v, int flag);
void do_u16b(u16b *v, int flag);
void do_s16b(s16b *v, int flag);
void do_u32b(u32b *v, int flag);
void do_s32b(s32b *v, int flag);
// Saving writes the text and its NUL; loading reads through the next NUL,
// keeps what fits in max - 1 bytes (never half a double-byte character),
// converts EUC-JP text to Shift-JIS and leaves out control bytes and lead
// bytes without a partner.
void do_string(char *buf, int max, int flag);

// Fields present from layout min on: older files give def.
void do_ver_byte(byte *v, u32b min, byte def, int flag);
void do_ver_u16b(u16b *v, u32b min, u16b def, int flag);
void do_ver_s16b(s16b *v, u32b min, s16b def, int flag);
void do_ver_u32b(u32b *v, u32b min, u32b def, int flag);
void do_ver_s32b(s32b *v, u32b min, s32b def, int flag);
void do_ver_string(char *buf, int max, u32b min, cptr def, int flag);

// Fields files of layout last and earlier carry: read and dropped.
void skip_ver_byte(u32b last, int flag);
void skip_ver_u16b(u32b last, int flag);
void skip_ver_s16b(u32b last, int flag);
void skip_ver_u32b(u32b last, int flag);
void skip_ver_s32b(u32b last, int flag);
void skip_ver_string(u32b last, int flag);

// A loaded value outside lo..hi is cut to the nearer end (saving leaves it).
// Every value field the game computes with goes through it as it is read,
// so no sum or product of loaded values can leave its type.
template <class T>
void sf_range(T *v, s64b lo, s64b hi, int flag)
{
	if (flag != LS_LOAD) return;
	if ((s64b)*v < lo) *v = (T)lo;
	else if ((s64b)*v > hi) *v = (T)hi;
}

// The last turn a savefile may hold: far beyond any game, and far enough
// below the counter's end that it can still count on.
#define SF_TURN_MAX 2000000000L

// A position check: a stored value that differs shows a note, and reading
// goes on.
void my_sentinel(cptr place, u16b value, int flag);

// How many the file says a table holds: written as save_as, and on loading
// refused (the note is refusal, formatted with the count) when it is larger
// than limit or the file has ended.
bool do_count(u16b *n, u16b save_as, u16b limit, cptr refusal, int flag);

// A new file for writing, made exclusively with mode 0644; none when it
// cannot be made (nothing is then left behind).
FILE *sf_create(cptr path);

// A loading progress line on the main window (rows 2 to 23, then round).
// Named apart from the start-up's progress line, which has its own row.
void sf_note(cptr text);

void bz_prep(int flag);
void bz_done(int flag);

// ---- The player block (loadsave-player.cpp) ----

// FALSE when a loaded value fails its check (the note says which).
bool do_extra(int flag);
// The quick-start record of the previous character (named apart from the
// flag of the same name that creation keeps).
void do_quick_start_record(int flag);
// One random spell record.
void do_spells(int i, int flag);

// ---- The level block and kept levels (loadsave-level.cpp) ----

bool do_dungeon(int flag);
void do_grid(int flag);
// FALSE when an object or monster read from a file names something outside
// the tables; the record is then not to be used.
bool do_item(object_type *o_ptr, int flag);
bool do_monster(monster_type *m_ptr, int flag);
// Every blow's method and effect is one the game knows.
bool monster_blows_ok(const monster_blow *blow);

void save_dungeon(void);
bool load_dungeon(char *s);
void wipe_saved(void);

// ---- The savefile layout (loadsave-layout.cpp) ----

extern u32b sf_xtra; // always 0
extern u32b sf_when; // seconds since 1970 at the last save
extern u16b sf_lives; // characters that died in this savefile's world
extern u16b sf_saves; // saves of this character

// Key and value parts that scripts store in the savefile.
extern s32b extra_savefile_parts;
void register_savefile(int num);
void save_number_key(char *key, s32b val);
void load_number_key(char *key, s32b *val);

bool do_savefile_aux(int flag);

// Where each block of the savefile written last ended, in file order: the
// header, the counters, the generator, the options, the messages, the
// tables, the player, the spells, the pack, the stores, the scripts' parts
// and the level (the places a damaged file is most often cut at).
#define SF_BLOCK_MAX 20
extern long sf_block_end[SF_BLOCK_MAX];
extern int sf_blocks;

// ---- Saving and loading (loadsave.cpp) ----

extern char player_base[32];
extern char savefile[1024];
extern u16b panic_save;
extern bool panicload;
extern bool character_loaded;
extern bool character_saved;
extern char died_from[80];

// Checks the name the caller put in player_base and derives the base from
// it (with sf, also the savefile path). A name too long or holding control
// bytes ends the program; get_name asks again instead.
void process_player_name(bool sf);
void process_player_base(void);
// Why a typed name cannot be a character's name, or none when it can.
cptr player_name_refusal(cptr name);
// Edits the character's name on the creation screen, in the sheet's field.
void get_name(void);
bool file_exist(cptr buf);

bool save_player(void);
bool load_player(void);

// Everything a savefile holds and everything a game in progress leaves
// behind back to what a new game finds before its character is made; the
// start-up's own settings, the hooks, the random state and the files on
// disk are left as they are. A load begins with it.
void world_wipe(void);
void do_cmd_save_game(void);
[[noreturn]] void exit_game_panic(void);
