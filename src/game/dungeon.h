// The game loop: the turn counter, the repeated and automatic actions the
// loop counts down, and the songs the world update plays.
#pragma once

#include "core/h-basic.h"

// The game turn counter.
extern s32b turn;

// The level is running (false while the character arrives).
extern bool hack_mind;

// Rest turns left.
extern s16b resting;
// Run steps left.
extern s16b running;

// The energy the current action costs; 0 when it took no time.
extern s32b energy_use;

// The songs of instruments: what playing does, the song it plays (a number
// of gere_music), how long, the recharge it starts and adds each tick, the
// least instrument sval, the rarity in percent.
#define MAX_MUSICS 11
struct music_type {
	char desc[80];
	s16b song;
	s16b length;
	s16b init;
	s16b step;
	s16b min_inst;
	s16b rarity;
};
extern music_type music_info[MAX_MUSICS];

// The game is running; the quit command clears it.
extern bool alive;
// The character died; a resurrection clears it again.
extern bool death;
// The turn the current level was entered.
extern s32b old_turn;
// Set while an automatic save is written, so that it does not disturb.
extern bool is_autosave;
// The seed the towns of this game are made from.
extern u32b seed_town;
// Start-up switches: debug mode asked for, and loading notes shown.
extern bool arg_wizard;
extern bool arg_fiddle;
// The command line forces the original or the roguelike keyset.
extern bool arg_force_original;
extern bool arg_force_roguelike;

// The next level change is a recall: the leave-at-the-top rule is skipped once.
extern bool is_recall;
// Requests of the stair commands for a connected stair under the arriving player.
extern bool create_up_stair, create_down_stair, create_up_shaft, create_down_shaft;

// Starts or resumes a game: the start screen, creation or loading, then play.
void play_game(bool new_game);

// ---------------------------------------------------------------------------
// The level and its game turns.

// A random corruption is due at the next player turn.
extern bool hack_corruption;
// The next level change is a recall: the leave-at-the-top rule is skipped once.
extern bool is_recall;
// Requests of the stair commands for a connected stair under the arriving player.
extern bool create_up_stair, create_down_stair, create_up_shaft, create_down_shaft;
// Map repair after player actions: colour shimmer and detection marks.
extern bool shimmer_objects, repair_objects;

// The pending deferred work of the four request words, in their order
// (notice, update, redraw, window), each only when its word is set.
void deferred_work(void);
// Runs the current level until the player leaves it, quits or dies.
void dungeon(void);
// The arrival on a level (dungeon's first half); FALSE when the game ended
// during it.
bool dungeon_arrive(void);
// One pass of the game-turn loop: compaction, the player, the monsters and
// the world, each followed by the deferred work. TRUE when the level ends.
bool dungeon_turn(void);
// The rules for leaving a level at the top or bottom of its dungeon.
void dungeon_leave(void);

// The world phase: time, regeneration, timed effects and the rest, every
// tenth game turn.
void process_world(void);
// A deity brings the dead character back.
bool granted_resurrection(void);

// The per-character preference files.
void load_all_pref_files(void);
// The class's changes to the spell table (magic/cmd5.cpp), made on the data
// values afresh at the start of every game.
void calc_magic(void);

// Checks, every pass, that the monster list, the grid's monster indices and
// the carried-object chains agree (on in debug builds).
extern bool debug_integrity;
// The first disagreement found, or none (a static text).
cptr level_integrity_fault(void);

// ---------------------------------------------------------------------------
// The player's turn and the commands.

// Forgets the turn state: rest, run, repetition, the command being read and
// the energy of the action.
void wipe_turn_state(void);

// Whether a rest of the mode (-1 until hit points and mana are full, -2 as
// long as needed) would end before its first turn: nothing to rest off.
bool rest_over_at_once(int mode);

// The player phase of one game turn: energy, then actions while it lasts.
void process_player(void);
// Carries out command_cmd by the command table.
void process_command(void);
// The confirmations in front of wizard mode and the debug commands.
bool enter_wizard_mode(void);
bool enter_debug_mode(void);

// Refusals of a command-table row.
#define CMD_TRAVEL 0x01 // does nothing, silently, on the overland map
#define CMD_ARENA_MAGIC 0x02 // the arena absorbs it
#define CMD_ARENA_MISSILE 0x04 // the arena wants a fair fight
#define CMD_DEBUG 0x08 // behind the debug-command confirmation

// One command key: what it runs and what may refuse it.
struct command_row {
	byte key;
	byte refuse; // CMD_ bits
	void (*handler)(void);
};
extern const command_row command_table[];
extern const int command_table_rows;
// The row of a key, or none.
const command_row *command_find(int key);

// ---------------------------------------------------------------------------
// The chase level, for tests, benchmarks and tools: the game turn run on a
// level made by hand (dungeon-tool.cpp).

// An empty level of hgt by wid grids: floor inside a border of permanent
// rock, lit and remembered, with the player at (y, x).
void open_level_make(int hgt, int wid, int y, int x);
// An open level of hgt by wid grids as above, with scattered pillars, doors and objects, the player at
// its centre and n awake monsters of ordinary races hunting the player
// (a fifth of them the player's pets). The main generator is seeded with
// seed. Returns how many monsters were placed.
int chase_level_make(int hgt, int wid, int n, u32b seed);
// A seed of the turn benchmark: the chase level of hgt by wid grids with n
// monsters (chase_level_make) and a player of the first level who stands
// still, takes every blow and cannot die of them. Returns how many monsters
// were placed.
int chase_turns_start(int hgt, int wid, int n, u32b seed);
// Plays game turns on the chase level until the game turn advanced by
// turns (a pass a level change ended early is played again, at most two
// passes a turn): the player stays, and a player killed anyway is brought
// back whole, counted in *revived. Returns the game turns played.
int chase_turns_play(int turns, long *revived);
// An awake monster of the race on the grid with the race's hit points and
// speed, outside the placement rules: its slot, 0 when the grid or the list
// cannot take it.
int place_awake_monster(int y, int x, int r_idx, int status);
