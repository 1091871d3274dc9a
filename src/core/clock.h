// The game clock and calendar, name lookups by typed names, and the gamma
// table used when colours go to the screen.
#pragma once

#include "core/h-basic.h"

// Units for bst: the turns of each unit divided by 10.
#define TIME_MINUTE 8
#define TIME_HOUR 480
#define TIME_DAY 11520
#define TIME_YEAR 4204800

// The clock runs six hours ahead of the turn counter.
#define CLOCK_OFFSET 28800

extern const int month_day[9];
extern cptr const month_name[9];

extern byte gamma_table[256];
extern const s16b gamma_helper[256];

// The minute, hour, day of the year or year of a turn.
int bst(s32b what, s32b t);

// The name of a day of the year 0..364 (a shared buffer).
char *get_month_name(int day, bool full, bool compact);

// A number as text (a shared buffer).
char *get_day(int day);

// The shown name of a race with a race modifier (a shared buffer).
cptr get_player_race_name(int pr, int ps);

// An index by a typed name (English in any letter case, or Japanese
// exactly), 0 when nothing matches.
s16b test_monster_name(cptr name);
s16b test_mego_name(cptr name);
s16b test_item_name(cptr name);

// Fills gamma_table for a gamma value (256 leaves the colours unchanged).
void build_gamma_table(int gamma);
