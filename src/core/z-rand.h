// The game's one random source: the main additive generator (seeded once from the clock,
// kept in the savefile) and the quick generator, a single 32-bit state that callers seed
// through Rand_value to replay the same sequence (flavours, towns, stored levels).
// Every sequence is part of the savefile and level formats: change nothing here lightly.
#pragma once

#include "core/h-basic.h"

#define RAND_DEG 63

extern u16b Rand_place; // current index into Rand_state (0..62)
extern u32b Rand_state[RAND_DEG]; // the main generator's state
extern bool Rand_quick; // the quick generator is in use (true at start-up)
extern u32b Rand_value; // the quick generator's state

// Probability, scaled to 32768, that a normal value lies within (i + 0.5) / 64 standard
// deviations of its mean.
#define RANDNOR_NUM 256
#define RANDNOR_STD 64
extern const s16b randnor_table[RANDNOR_NUM];

void Rand_state_init(u32b seed);

// Each draw gives 28 bits.
#define RAND_DRAW_RANGE 0x10000000UL

// The linear congruential step both generators' seeding and the quick mode use.
#define RAND_LCG_MUL 1103515245UL
#define RAND_LCG_ADD 12345UL

inline u32b rand_lcg(u32b x)
{
	return x * RAND_LCG_MUL + RAND_LCG_ADD;
}

// One step of the complex generator: the next word of the table.
inline u32b rand_step()
{
	int j = Rand_place;
	int k = j + 1;
	if (k >= RAND_DEG) k = 0;
	Rand_state[k] += Rand_state[j];
	Rand_place = static_cast<u16b>(k);
	return Rand_state[k];
}

// The next 28-bit draw of whichever generator is in use. Inline with the
// shorthands below: level generation draws hundreds of thousands of times, most
// of them over a constant range the compiler then divides by a multiplication.
inline u32b rand_draw()
{
	if (Rand_quick) {
		Rand_value = rand_lcg(Rand_value);
		return Rand_value >> 4;
	}
	return rand_step() >> 4;
}

// Rand_div once its first draw was refused (or for a range over one draw).
s32b Rand_div_again(s32b m);

// 0..m-1 uniformly (0 for m <= 1), by rejection.
inline s32b Rand_div(s32b m)
{
	if (m <= 1) return 0;
	u32b um = static_cast<u32b>(m);
	if (um <= RAND_DRAW_RANGE) {
		u32b r = rand_draw() / (RAND_DRAW_RANGE / um);
		if (r < um) return static_cast<s32b>(r);
	}
	return Rand_div_again(m);
}

// 0..m-1 by plain remainder (0 for m <= 1).
s32b Rand_mod(s32b m);

// A normally distributed value around mean with deviation stand.
s16b randnor(s32b mean, s32b stand);

// The sum of num rolls of 1..sides; the most such a roll can give.
s16b damroll(s32b num, s32b sides);
s16b maxroll(s32b num, s32b sides);

// 0..m-1
inline s32b rand_int(s32b m)
{
	return Rand_div(m);
}

// 1..m
inline s32b randint(s32b m)
{
	return Rand_div(m) + 1;
}

// a..b
inline s32b rand_range(s32b a, s32b b)
{
	return a + Rand_div(static_cast<s32b>(static_cast<s64b>(b) - a + 1));
}

// a-d..a+d
inline s32b rand_spread(s32b a, s32b d)
{
	return static_cast<s32b>(a + static_cast<s64b>(Rand_div(static_cast<s32b>(2 * static_cast<s64b>(d) + 1))) - d);
}

// true p per cent of the time
inline bool magik(s32b p)
{
	return Rand_div(100) < p;
}

// Jumping the quick generator without drawing: after n steps from a state s
// it stands at mul * s + add.
void Rand_quick_jump(u32b n, u32b *mul, u32b *add);
// The number of steps the quick generator takes from one state to another.
u32b Rand_quick_distance(u32b from, u32b to);
// TRUE when each of the next count draws of Rand_div(m) from the quick
// state takes one step (none of them is drawn again).
bool Rand_quick_clean(u32b state, u32b count, s32b m);
// What Rand_div(m) gives when its step takes the quick generator to state,
// or -1 when that draw would be drawn again.
s32b Rand_quick_value(u32b state, s32b m);
