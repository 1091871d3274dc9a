#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/z-rand.h"

namespace {

// The generator written out once more from its definition, to check the game's copy
// against: any drift here changes flavours, towns and stored levels.
struct RandModel {
	u32b state[63];
	int place;
	bool quick;
	u32b value;

	u32b next()
	{
		if (quick) {
			value = value * 1103515245u + 12345u;
			return value >> 4;
		}
		int k = (place + 1) % 63;
		state[k] += state[place];
		place = k;
		return state[k] >> 4;
	}

	void seed(u32b s)
	{
		state[0] = s;
		for (int i = 1; i < 63; i++) state[i] = state[i - 1] * 1103515245u + 12345u;
		bool q = quick;
		quick = false;
		for (int i = 0; i < 630; i++) next();
		quick = q;
	}

	s32b div(s32b m)
	{
		if (m <= 1) return 0;
		u32b n = 0x10000000u / static_cast<u32b>(m);
		while (true) {
			u32b r = next() / n;
			if (r < static_cast<u32b>(m)) return static_cast<s32b>(r);
		}
	}
};

struct SavedRand {
	bool quick = Rand_quick;
	u32b value = Rand_value;
	~SavedRand()
	{
		Rand_quick = quick;
		Rand_value = value;
	}
};

} // namespace

TEST(Rand, QuickGeneratorFirstDrawFromSeedOne)
{
	SavedRand keep;
	Rand_quick = true;
	Rand_value = 1;
	// (1 x 1103515245 + 12345) >> 4 = 68970474; 2^28 / 100 = 2684354.
	EXPECT_EQ(Rand_div(100), 68970474 / 2684354);
	Rand_value = 1;
	Rand_div(100);
	EXPECT_EQ(Rand_value, 1103527590u);
}

TEST(Rand, SmallRangesDrawNothing)
{
	SavedRand keep;
	Rand_quick = true;
	for (s32b m : { 1, 0, -5 }) {
		Rand_value = 77;
		EXPECT_EQ(Rand_div(m), 0) << m;
		EXPECT_EQ(Rand_mod(m), 0) << m;
		EXPECT_EQ(Rand_value, 77u) << m;
	}
}

TEST(Rand, QuickSequenceMatchesDefinition)
{
	SavedRand keep;
	RandModel model{};
	model.quick = true;
	model.value = Rand_value = 123456789u;
	Rand_quick = true;
	const s32b ranges[] = { 2, 3, 7, 100, 1000, 32768, 1 << 20, 0x10000000 };
	for (int i = 0; i < 2000; i++) {
		s32b m = ranges[i % 8];
		ASSERT_EQ(Rand_div(m), model.div(m)) << "draw " << i << " range " << m;
	}
	EXPECT_EQ(Rand_value, model.value);
}

TEST(Rand, MainSequenceMatchesDefinition)
{
	SavedRand keep;
	// Seeding stirs from wherever the index stands, so start from an odd place.
	RandModel model{};
	model.place = Rand_place = 17;
	model.quick = Rand_quick = false;
	model.seed(42);
	Rand_state_init(42);
	ASSERT_EQ(Rand_place, model.place);
	for (int i = 0; i < 63; i++) ASSERT_EQ(Rand_state[i], model.state[i]) << i;

	for (int i = 0; i < 2000; i++) {
		s32b m = 1 + (i * 7919) % 5000;
		ASSERT_EQ(Rand_div(m), model.div(m)) << "draw " << i;
	}
	for (int i = 0; i < 100; i++) ASSERT_EQ(Rand_mod(1000), static_cast<s32b>(model.next() % 1000));
}

TEST(Rand, SameSeedSameSequence)
{
	SavedRand keep;
	Rand_quick = false;
	std::vector<s32b> first, second;
	Rand_place = 0;
	Rand_state_init(9999);
	for (int i = 0; i < 500; i++) first.push_back(Rand_div(1000));
	Rand_place = 0;
	Rand_state_init(9999);
	for (int i = 0; i < 500; i++) second.push_back(Rand_div(1000));
	EXPECT_EQ(first, second);
}

TEST(Rand, LargeRangesStayInRange)
{
	SavedRand keep;
	Rand_quick = true;
	Rand_value = 5;
	for (s32b m : { 0x10000000 + 1, 0x40000000, 0x7FFFFFFF }) {
		bool high = false;
		for (int i = 0; i < 200; i++) {
			s32b r = Rand_div(m);
			ASSERT_GE(r, 0);
			ASSERT_LT(r, m);
			if (r >= 0x10000000) high = true;
		}
		// Results above one draw's 28 bits must be reachable too.
		if (m >= 0x40000000) {
			EXPECT_TRUE(high) << m;
		}
	}
}

TEST(Rand, NormalTableRows)
{
	const struct {
		int i;
		s16b v;
	} rows[] = {
		{ 0, 206 },
		{ 1, 613 },
		{ 2, 1022 },
		{ 3, 1430 },
		{ 63, 22245 },
		{ 64, 22493 },
		{ 127, 31249 },
		{ 128, 31304 },
		{ 191, 32677 },
		{ 192, 32682 },
		{ 255, 32767 },
	};
	for (auto &r : rows) EXPECT_EQ(randnor_table[r.i], r.v) << r.i;
	for (int i = 0; i < RANDNOR_NUM; i++) {
		double want = 32768.0 * std::erf((i + 0.5) / (64.0 * std::sqrt(2.0)));
		EXPECT_NEAR(randnor_table[i], want, 2.0) << i;
		if (i) {
			EXPECT_GE(randnor_table[i], randnor_table[i - 1]) << i;
		}
	}
}

TEST(Rand, NormalDistanceIsTheTableIndex)
{
	SavedRand keep;
	Rand_quick = true;
	EXPECT_EQ(randnor(50, 0), 50);

	RandModel model{};
	model.quick = true;
	model.value = Rand_value = 31337;
	for (int n = 0; n < 300; n++) {
		s32b t = model.div(32768);
		int idx = 0;
		while (idx < 256 && randnor_table[idx] < t) idx++;
		bool below = model.div(100) < 50;
		s16b want = static_cast<s16b>(below ? 1000 - idx : 1000 + idx);
		ASSERT_EQ(randnor(1000, 64), want) << n;
	}
}

TEST(Rand, Dice)
{
	SavedRand keep;
	Rand_quick = true;
	Rand_value = 3;
	EXPECT_EQ(damroll(3, 1), 3);
	EXPECT_EQ(damroll(0, 6), 0);
	EXPECT_EQ(damroll(-2, 6), 0);
	EXPECT_EQ(maxroll(3, 6), 18);
	for (int i = 0; i < 200; i++) {
		s16b r = damroll(4, 6);
		ASSERT_GE(r, 4);
		ASSERT_LE(r, 24);
	}
}

// Many dice over one range divide by a reciprocal: the same sums and the same
// sequence as die by die, for ranges near powers of two and the largest.
TEST(Rand, DiceFollowTheSequenceDieByDie)
{
	SavedRand keep;
	RandModel model{};
	model.place = Rand_place = 5;
	model.quick = Rand_quick = false;
	model.seed(2024);
	Rand_state_init(2024);
	const s32b sides[] = { 2, 3, 4, 5, 7, 8, 9, 100, 255, 256, 257, 1000, 32767, 32768, (1 << 20) + 1, (1 << 27) + 1, 0x0FFFFFFF, 0x10000000 };
	for (int round = 0; round < 40; round++) {
		for (s32b s : sides) {
			s32b num = 2 + round % 7;
			s64b want = 0;
			for (s32b i = 0; i < num; i++) want += 1 + model.div(s);
			ASSERT_EQ(damroll(num, s), static_cast<s16b>(want)) << num << "d" << s;
		}
	}
	EXPECT_EQ(Rand_place, model.place);
	for (int i = 0; i < 63; i++) EXPECT_EQ(Rand_state[i], model.state[i]) << i;
}

TEST(Rand, Shorthands)
{
	SavedRand keep;
	Rand_quick = true;
	Rand_value = 11;
	for (int i = 0; i < 300; i++) {
		s32b a = randint(6);
		ASSERT_TRUE(a >= 1 && a <= 6);
		s32b b = rand_range(-3, 3);
		ASSERT_TRUE(b >= -3 && b <= 3);
		s32b c = rand_spread(10, 2);
		ASSERT_TRUE(c >= 8 && c <= 12);
		ASSERT_LT(rand_int(5), 5);
	}
	EXPECT_FALSE(magik(0));
	EXPECT_TRUE(magik(100));
}

namespace {

u32b quick_steps(u32b state, u32b n)
{
	for (u32b i = 0; i < n; i++) state = state * 1103515245u + 12345u;
	return state;
}

TEST(Rand, QuickJumpsAndDistancesAgreeWithStepping)
{
	const u32b starts[] = { 0, 1, 12345, 0xFFFFFFFFu, 0x80000000u, 987654321u };
	const u32b counts[] = { 0, 1, 2, 3, 17, 1000, 65536, 109000 };
	for (u32b s : starts) {
		for (u32b n : counts) {
			u32b mul, add;
			Rand_quick_jump(n, &mul, &add);
			u32b there = quick_steps(s, n);
			EXPECT_EQ(s * mul + add, there) << s << " + " << n;
			EXPECT_EQ(Rand_quick_distance(s, there), n) << s << " + " << n;
		}
	}
	// Distances wrap round the whole period.
	EXPECT_EQ(Rand_quick_distance(quick_steps(5, 1), 5), 0xFFFFFFFFu);
}

TEST(Rand, QuickValuesAndCleanRunsMatchRandDiv)
{
	SavedRand saved;
	Rand_quick = true;
	for (s32b m : { 3, 18, 100, 32768 }) {
		Rand_value = 4242;
		for (int i = 0; i < 2000; i++) {
			u32b before = Rand_value;
			s32b r = Rand_div(m);
			// Without a rejection the draw took one step, and its value is
			// the one the state after it gives.
			if (Rand_value == quick_steps(before, 1)) {
				EXPECT_EQ(Rand_quick_value(Rand_value, m), r);
			}
		}
	}

	// The only state whose draw Rand_div(3) refuses is the top of the range,
	// 16 states wide: a run reaching one is not clean, one stopping short is.
	u32b refused = 0xFFFFFFF7u;
	EXPECT_EQ(Rand_quick_value(refused, 3), -1);
	EXPECT_EQ(Rand_quick_value(0xFFFFFFEFu, 3), 2);
	u32b mul, add;
	Rand_quick_jump(0xFFFFFFFFu - 99, &mul, &add); // 100 steps back
	u32b start = refused * mul + add;
	EXPECT_EQ(quick_steps(start, 100), refused);
	EXPECT_FALSE(Rand_quick_clean(start, 100, 3));
	EXPECT_FALSE(Rand_quick_clean(start, 5000, 3));
	EXPECT_TRUE(Rand_quick_clean(start, 99, 3));
	// Ranges dividing the draw range refuse nothing; 1 draws nothing.
	EXPECT_TRUE(Rand_quick_clean(start, 100000, 16));
	EXPECT_TRUE(Rand_quick_clean(start, 100000, 1));

	// The check agrees with Rand_div itself over a long run.
	Rand_value = start;
	bool stepped_once = true;
	for (int i = 0; i < 200; i++) {
		u32b before = Rand_value;
		(void)Rand_div(3);
		if (Rand_value != quick_steps(before, 1)) stepped_once = false;
	}
	EXPECT_FALSE(stepped_once) << "the refused draw was drawn again";
}

} // namespace
