// The game loop: the turn counter, the repeated and automatic actions the
// loop counts down, and the songs the world update plays.
#pragma once

#include "core/h-basic.h"

// The game turn counter.
extern s32b turn;

// The level is running (false while the character arrives).
extern bool hack_mind;

// Repetitions of the current command left.
extern s16b command_rep;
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

// The next level change is a recall: the leave-at-the-top rule is skipped once.
extern bool is_recall;
// Requests of the stair commands for a connected stair under the arriving player.
extern bool create_up_stair, create_down_stair, create_up_shaft, create_down_shaft;

// Starts or resumes a game: the start screen, creation or loading, then play.
void play_game(bool new_game);
