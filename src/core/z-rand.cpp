#include "core/z-rand.h"

u16b Rand_place = 0;
u32b Rand_state[RAND_DEG];
bool Rand_quick = true;
u32b Rand_value = 0;

// Each draw gives 28 bits.
#define RAND_DRAW_RANGE 0x10000000UL

// A rejection loop ends with overwhelming likelihood within a few draws; the bound only
// keeps a broken state from hanging the game.
#define RAND_MAX_TRIES 1000

// The linear congruential step both generators' seeding and the quick mode use.
static u32b rand_lcg(u32b x)
{
	return x * 1103515245UL + 12345UL;
}

// One step of the complex generator: the next word of the table.
static u32b rand_step()
{
	int j = Rand_place;
	int k = (j + 1) % RAND_DEG;
	Rand_state[k] += Rand_state[j];
	Rand_place = static_cast<u16b>(k);
	return Rand_state[k];
}

static u32b rand_draw()
{
	if (Rand_quick) {
		Rand_value = rand_lcg(Rand_value);
		return Rand_value >> 4;
	}
	return rand_step() >> 4;
}

void Rand_state_init(u32b seed)
{
	Rand_state[0] = seed;
	for (int i = 1; i < RAND_DEG; i++) Rand_state[i] = rand_lcg(Rand_state[i - 1]);

	// Stir from wherever Rand_place stands: the savefile's sequences rely on it.
	for (int i = 0; i < RAND_DEG * 10; i++) (void)rand_step();
}

s32b Rand_div(s32b m)
{
	if (m <= 1) return 0;

	u32b um = static_cast<u32b>(m);

	if (um <= RAND_DRAW_RANGE) {
		u32b n = RAND_DRAW_RANGE / um;
		u32b r = 0;
		for (int tries = 0; tries < RAND_MAX_TRIES; tries++) {
			r = rand_draw() / n;
			if (r < um) return static_cast<s32b>(r);
		}
		return static_cast<s32b>(r % um);
	}

	// One draw cannot cover a range this large (n would be 0): join two draws.
	u64b n = (static_cast<u64b>(1) << 56) / um;
	u64b r = 0;
	for (int tries = 0; tries < RAND_MAX_TRIES; tries++) {
		u64b hi = rand_draw();
		u64b lo = rand_draw();
		r = ((hi << 28) | lo) / n;
		if (r < um) return static_cast<s32b>(r);
	}
	return static_cast<s32b>(r % um);
}

s32b Rand_mod(s32b m)
{
	if (m <= 1) return 0;
	return static_cast<s32b>(rand_draw() % static_cast<u32b>(m));
}

const s16b randnor_table[RANDNOR_NUM] = {
	206,
	613,
	1022,
	1430,
	1837,
	2244,
	2651,
	3057,
	3462,
	3867,
	4270,
	4673,
	5074,
	5474,
	5873,
	6271,
	6667,
	7061,
	7454,
	7845,
	8234,
	8621,
	9006,
	9389,
	9769,
	10148,
	10524,
	10898,
	11269,
	11638,
	12004,
	12367,
	12728,
	13085,
	13440,
	13792,
	14141,
	14486,
	14829,
	15168,
	15504,
	15837,
	16166,
	16492,
	16815,
	17134,
	17449,
	17761,
	18069,
	18374,
	18675,
	18973,
	19266,
	19556,
	19842,
	20125,
	20403,
	20678,
	20949,
	21216,
	21479,
	21739,
	21994,
	22245,
	22493,
	22738,
	22978,
	23214,
	23446,
	23675,
	23899,
	24120,
	24337,
	24550,
	24760,
	24965,
	25167,
	25365,
	25559,
	25750,
	25937,
	26121,
	26300,
	26477,
	26649,
	26818,
	26984,
	27146,
	27305,
	27460,
	27612,
	27761,
	27906,
	28048,
	28187,
	28323,
	28456,
	28585,
	28712,
	28835,
	28956,
	29073,
	29188,
	29300,
	29409,
	29515,
	29619,
	29720,
	29818,
	29914,
	30007,
	30098,
	30187,
	30273,
	30356,
	30437,
	30516,
	30593,
	30668,
	30740,
	30811,
	30879,
	30946,
	31010,
	31073,
	31133,
	31192,
	31249,
	31304,
	31358,
	31410,
	31460,
	31509,
	31556,
	31602,
	31646,
	31689,
	31730,
	31770,
	31809,
	31846,
	31882,
	31917,
	31950,
	31983,
	32014,
	32045,
	32074,
	32102,
	32129,
	32155,
	32181,
	32205,
	32228,
	32251,
	32273,
	32294,
	32314,
	32333,
	32352,
	32370,
	32387,
	32404,
	32420,
	32435,
	32450,
	32464,
	32477,
	32491,
	32503,
	32515,
	32527,
	32538,
	32548,
	32558,
	32568,
	32577,
	32586,
	32595,
	32603,
	32611,
	32618,
	32625,
	32632,
	32639,
	32645,
	32651,
	32657,
	32662,
	32667,
	32672,
	32677,
	32682,
	32686,
	32690,
	32694,
	32698,
	32702,
	32705,
	32708,
	32711,
	32714,
	32717,
	32720,
	32722,
	32725,
	32727,
	32729,
	32731,
	32733,
	32735,
	32737,
	32739,
	32740,
	32742,
	32743,
	32744,
	32746,
	32747,
	32748,
	32749,
	32750,
	32751,
	32752,
	32753,
	32754,
	32755,
	32756,
	32756,
	32757,
	32758,
	32758,
	32759,
	32759,
	32760,
	32760,
	32761,
	32761,
	32762,
	32762,
	32762,
	32763,
	32763,
	32763,
	32764,
	32764,
	32764,
	32764,
	32765,
	32765,
	32765,
	32765,
	32765,
	32766,
	32766,
	32767,
};

s16b randnor(s32b mean, s32b stand)
{
	if (stand < 1) return static_cast<s16b>(mean);

	s32b tmp = Rand_div(32768);

	// The smallest entry at least tmp.
	int low = 0;
	int high = RANDNOR_NUM;
	while (low < high) {
		int mid = (low + high) / 2;
		if (randnor_table[mid] < tmp) low = mid + 1;
		else high = mid;
	}

	s64b offset = (static_cast<s64b>(stand) * low) / RANDNOR_STD;

	if (Rand_div(100) < 50) return static_cast<s16b>(mean - offset);
	return static_cast<s16b>(mean + offset);
}

s16b damroll(s32b num, s32b sides)
{
	s64b sum = 0;
	for (s32b i = 0; i < num; i++) sum += 1 + Rand_div(sides);
	return static_cast<s16b>(sum);
}

s16b maxroll(s32b num, s32b sides)
{
	return static_cast<s16b>(static_cast<s64b>(num) * sides);
}

s32b rand_int(s32b m)
{
	return Rand_div(m);
}

s32b randint(s32b m)
{
	return Rand_div(m) + 1;
}

s32b rand_range(s32b a, s32b b)
{
	return a + Rand_div(static_cast<s32b>(static_cast<s64b>(b) - a + 1));
}

s32b rand_spread(s32b a, s32b d)
{
	return static_cast<s32b>(a + static_cast<s64b>(Rand_div(static_cast<s32b>(2 * static_cast<s64b>(d) + 1))) - d);
}

bool magik(s32b p)
{
	return Rand_div(100) < p;
}
