#include "core/z-rand.h"

u16b Rand_place = 0;
u32b Rand_state[RAND_DEG];
bool Rand_quick = true;
u32b Rand_value = 0;

// A rejection loop ends with overwhelming likelihood within a few draws; the bound only
// keeps a broken state from hanging the game.
#define RAND_MAX_TRIES 1000

void Rand_state_init(u32b seed)
{
	Rand_state[0] = seed;
	for (int i = 1; i < RAND_DEG; i++) Rand_state[i] = rand_lcg(Rand_state[i - 1]);

	// Stir from wherever Rand_place stands: the savefile's sequences rely on it.
	for (int i = 0; i < RAND_DEG * 10; i++) (void)rand_step();
}

s32b Rand_div_again(s32b m)
{
	if (m <= 1) return 0;

	u32b um = static_cast<u32b>(m);

	if (um <= RAND_DRAW_RANGE) {
		// Rand_div made the first try.
		u32b n = RAND_DRAW_RANGE / um;
		u32b r = 0;
		for (int tries = 1; tries < RAND_MAX_TRIES; tries++) {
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

// The smallest entry of the table at least tmp (RANDNOR_NUM when none), for
// every tmp a draw can give: looked up rather than searched, since level
// generation asks for thousands of normal values at a time.
static int randnor_index(s32b tmp)
{
	static byte index[32768];
	static bool made = false;
	if (!made) {
		int low = 0;
		for (s32b t = 0; t < 32768; t++) {
			while (low < RANDNOR_NUM && randnor_table[low] < t) low++;
			index[t] = static_cast<byte>(low < RANDNOR_NUM ? low : RANDNOR_NUM - 1);
		}
		made = true;
	}
	if (tmp > randnor_table[RANDNOR_NUM - 1]) return RANDNOR_NUM;
	return index[tmp];
}

s16b randnor(s32b mean, s32b stand)
{
	if (stand < 1) return static_cast<s16b>(mean);

	s32b tmp = Rand_div(32768);
	int low = randnor_index(tmp);

	s64b offset = (static_cast<s64b>(stand) * low) / RANDNOR_STD;

	if (Rand_div(100) < 50) return static_cast<s16b>(mean - offset);
	return static_cast<s16b>(mean + offset);
}

s16b damroll(s32b num, s32b sides)
{
	s64b sum = 0;
	u32b um = static_cast<u32b>(sides);
	if (num < 2 || sides <= 1 || um > RAND_DRAW_RANGE) {
		for (s32b i = 0; i < num; i++) sum += 1 + Rand_div(sides);
		return static_cast<s16b>(sum);
	}

	// Rand_div divides each draw by n: here a multiplication by n's
	// reciprocal, rounded up to 28 + l bits (2^l >= n), found once for all the
	// dice and exact for every 28-bit draw.
	u32b n = RAND_DRAW_RANGE / um;
	int l = 0;
	while ((1UL << l) < n) l++;
	int shift = 28 + l;
	u64b mul = ((static_cast<u64b>(1) << shift) + n - 1) / n;
	for (s32b i = 0; i < num; i++) {
		u32b r = static_cast<u32b>((rand_draw() * mul) >> shift);
		if (r >= um) r = static_cast<u32b>(Rand_div_again(sides));
		sum += 1 + r;
	}
	return static_cast<s16b>(sum);
}

s16b maxroll(s32b num, s32b sides)
{
	return static_cast<s16b>(static_cast<s64b>(num) * sides);
}

void Rand_quick_jump(u32b n, u32b *mul, u32b *add)
{
	// Squaring the step: two steps of (m, a) are one of (m * m, (m + 1) * a).
	u32b acc_mul = 1, acc_add = 0;
	u32b cur_mul = RAND_LCG_MUL, cur_add = RAND_LCG_ADD;
	while (n) {
		if (n & 1) {
			acc_mul *= cur_mul;
			acc_add = acc_add * cur_mul + cur_add;
		}
		cur_add = (cur_mul + 1) * cur_add;
		cur_mul *= cur_mul;
		n >>= 1;
	}
	*mul = acc_mul;
	*add = acc_add;
}

u32b Rand_quick_distance(u32b from, u32b to)
{
	// The step visits every state once per 2^32 steps, so the distance is
	// found a bit at a time: stepping by 2^i fixes bit i and keeps the
	// bits below it.
	u32b bit = 1, dist = 0;
	u32b cur_mul = RAND_LCG_MUL, cur_add = RAND_LCG_ADD;
	for (int i = 0; i < 32 && from != to; i++) {
		if ((from ^ to) & bit) {
			from = from * cur_mul + cur_add;
			dist |= bit;
		}
		bit <<= 1;
		cur_add = (cur_mul + 1) * cur_add;
		cur_mul *= cur_mul;
	}
	return dist;
}

// Windows of more rejected states than this are checked step by step.
#define RAND_WINDOW_MAX 4096

bool Rand_quick_clean(u32b state, u32b count, s32b m)
{
	if (m <= 1) return TRUE;
	u32b um = static_cast<u32b>(m);
	if (um > RAND_DRAW_RANGE) return FALSE;

	// Draws from first on are drawn again; so are the states whose draw it is.
	u32b first = RAND_DRAW_RANGE - RAND_DRAW_RANGE % um;
	if (first == RAND_DRAW_RANGE) return TRUE;
	u64b window = static_cast<u64b>(RAND_DRAW_RANGE - first) << 4;
	u64b lowest = static_cast<u64b>(first) << 4;

	if (window > RAND_WINDOW_MAX) {
		for (u32b i = 0; i < count; i++) {
			state = rand_lcg(state);
			if (state >= lowest) return FALSE;
		}
		return TRUE;
	}
	for (u64b w = lowest; w < lowest + window; w++) {
		u32b d = Rand_quick_distance(state, static_cast<u32b>(w));
		if (d >= 1 && d <= count) return FALSE;
	}
	return TRUE;
}

s32b Rand_quick_value(u32b state, s32b m)
{
	if (m <= 1) return 0;
	u32b um = static_cast<u32b>(m);
	if (um > RAND_DRAW_RANGE) return -1;
	u32b r = (state >> 4) / (RAND_DRAW_RANGE / um);
	return r < um ? static_cast<s32b>(r) : -1;
}
