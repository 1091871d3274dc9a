// A monster's level gains: one roll stands for the separate chances of hit
// points, speed, armour and a blow's die, and a long climb draws once for
// two levels; the gains keep the chances of separate draws.
#include "monster_fixture.h"

#include "monster/monster3.h"

#include <algorithm>
#include <cmath>

namespace {

// One level's gains in the plain way, drawn one by one.
void plain_level_gain(monster_type *m_ptr, const monster_race *r_ptr)
{
	if (rand_int(100) < 80) {
		m_ptr->maxhp = (s16b)std::min(m_ptr->maxhp + r_ptr->hside, 32767);
		m_ptr->hp = (s16b)std::min(m_ptr->hp + r_ptr->hside, 32767);
	}
	if (rand_int(100) < 40) {
		int gain = 1 + rand_int(2);
		m_ptr->speed = (byte)std::min(m_ptr->speed + gain, MONSTER_SPEED_MAX);
		m_ptr->mspeed = (byte)std::min(m_ptr->mspeed + gain, MONSTER_SPEED_MAX);
	}
	if (rand_int(100) < 50) {
		int gain = std::max(r_ptr->ac / 10, 1);
		m_ptr->ac = (s16b)std::min(m_ptr->ac + gain, 32767);
	}
	if (rand_int(100) < 30) {
		int i = rand_int(3);
		for (int tries = 0; tries < 20 && !m_ptr->blow[i].d_dice; tries++) i = rand_int(3);
		if (m_ptr->blow[i].d_dice < 255) m_ptr->blow[i].d_dice++;
	}
}

monster_type fresh_body()
{
	monster_type m{};
	m.maxhp = m.hp = 100;
	m.speed = m.mspeed = 110;
	m.ac = 30;
	for (int i = 0; i < 3; i++) m.blow[i] = { RBM_HIT, RBE_HURT, 1, 4 };
	return m;
}

} // namespace

// Every roll once: each gain and each combination of gains comes exactly as
// often as separate draws of their chances would give it.
TEST(LevelGain, EveryRollOnceGivesTheSeparateChancesExactly)
{
	monster_race race{};
	race.hside = 7;
	race.ac = 45;
	// Cells: hit points (2) x speed gain 0/1/2 (3) x armour (2) x which blow, or none (4).
	long cells[2][3][2][4] = {};
	for (u32b roll = 0; roll < MONSTER_LEVEL_ROLL; roll++) {
		monster_type m = fresh_body();
		monster_level_gain(&m, &race, roll);
		int hp = m.maxhp - 100;
		ASSERT_TRUE(hp == 0 || hp == 7) << roll;
		ASSERT_EQ(m.hp, m.maxhp);
		int speed = m.speed - 110;
		ASSERT_TRUE(speed >= 0 && speed <= 2) << roll;
		ASSERT_EQ(m.mspeed, m.speed);
		int ac = m.ac - 30;
		ASSERT_TRUE(ac == 0 || ac == 4) << roll;
		int blow = 3, dice = 0;
		for (int i = 0; i < 3; i++) {
			dice += m.blow[i].d_dice - 1;
			if (m.blow[i].d_dice == 2) blow = i;
		}
		ASSERT_LE(dice, 1) << roll;
		cells[hp > 0][speed][ac > 0][blow]++;
	}
	const double p_hp[2] = { 0.2, 0.8 }, p_speed[3] = { 0.6, 0.2, 0.2 }, p_ac[2] = { 0.5, 0.5 };
	const double p_blow[4] = { 0.1, 0.1, 0.1, 0.7 };
	for (int a = 0; a < 2; a++)
		for (int b = 0; b < 3; b++)
			for (int c = 0; c < 2; c++)
				for (int d = 0; d < 4; d++) {
					double want = MONSTER_LEVEL_ROLL * p_hp[a] * p_speed[b] * p_ac[c] * p_blow[d];
					EXPECT_EQ(cells[a][b][c][d], std::lround(want)) << a << b << c << d;
				}
}

// The caps hold as they did one level at a time, and a blow without dice is
// passed over for one that has some.
TEST(LevelGain, CapsAndBlowsWithoutDice)
{
	monster_race race{};
	race.hside = 255;
	race.ac = 0;
	monster_type m = fresh_body();
	m.speed = m.mspeed = MONSTER_SPEED_MAX - 1;
	m.blow[0].d_dice = 0;
	m.blow[2].d_dice = 255;
	Rand_quick = FALSE;
	Rand_state_init(99);
	for (u32b roll = 0; roll < MONSTER_LEVEL_ROLL; roll++) monster_level_gain(&m, &race, roll);
	EXPECT_EQ(m.maxhp, 32767);
	EXPECT_EQ(m.hp, 32767);
	EXPECT_EQ(m.speed, MONSTER_SPEED_MAX);
	EXPECT_EQ(m.ac, 30 + 1500) << "at least a point of armour";
	EXPECT_EQ(m.blow[2].d_dice, 255);
	EXPECT_EQ(m.blow[1].d_dice, 255) << "its own picks and most of the first blow's";
	EXPECT_LE(m.blow[0].d_dice, 1) << "picked only when twenty picks miss the others";
}

struct LevelClimb : MonsterWorld {};

// Monsters climbing from level 1 to the top gain what the plain one-level-at-
// a-time draws give: the same means and spreads of every gain, so the two
// levels sharing one draw are independent of each other.
TEST_F(LevelClimb, AClimbGainsWhatPlainDrawsGive)
{
	const int monsters = 3000, levels = MONSTER_LEVEL_MAX - 1;
	struct Stat {
		double sum = 0, sq = 0;
		void add(double v)
		{
			sum += v;
			sq += v * v;
		}
	};
	// Hit points, speed, armour, dice: of the packed climb and of the plain one.
	Stat packed[4], plain[4];
	const monster_race *r_ptr = &r_info[TR_GOBLIN];
	auto record = [&](Stat *s, const monster_type &start, const monster_type &end) {
		int dice = 0;
		for (int i = 0; i < 3; i++) dice += end.blow[i].d_dice - start.blow[i].d_dice;
		s[0].add((end.maxhp - start.maxhp) / std::max<double>(r_ptr->hside, 1));
		s[1].add(end.speed - start.speed);
		s[2].add((end.ac - start.ac) / (double)std::max(r_ptr->ac / 10, 1));
		s[3].add(dice);
	};
	for (int n = 0; n < monsters; n++) {
		wipe_m_list();
		s16b m = place_monster_one(10, 10, TR_GOBLIN, 0, FALSE, MSTATUS_ENEMY);
		ASSERT_NE(m, 0);
		monster_type *m_ptr = &m_list[m];
		m_ptr->level = 1;
		m_ptr->maxhp = m_ptr->hp = 1;
		m_ptr->speed = m_ptr->mspeed = 0;
		m_ptr->ac = 0;
		for (int i = 0; i < 3; i++) m_ptr->blow[i] = { RBM_HIT, RBE_HURT, 1, 4 };
		monster_type start = *m_ptr;
		m_ptr->exp = monster_exp_of_level(MONSTER_LEVEL_MAX);
		monster_check_experience(m, TRUE);
		ASSERT_EQ(m_ptr->level, MONSTER_LEVEL_MAX);
		record(packed, start, *m_ptr);

		monster_type body = start;
		for (int l = 0; l < levels; l++) plain_level_gain(&body, r_ptr);
		record(plain, start, body);
	}
	// Gains per level: chance p of a gain of size g (speed: 1 or 2).
	const double mean1[4] = { 0.8, 0.4 * 1.5, 0.5, 0.3 };
	const double sq1[4] = { 0.8, 0.2 * 1 + 0.2 * 4, 0.5, 0.3 };
	const char *names[4] = { "hit points", "speed", "armour", "dice" };
	for (int i = 0; i < 4; i++) {
		double mean = levels * mean1[i];
		double var = levels * (sq1[i] - mean1[i] * mean1[i]);
		double se = std::sqrt(var / monsters);
		for (const Stat *s : { &packed[i], &plain[i] }) {
			double m = s->sum / monsters;
			double v = s->sq / monsters - m * m;
			EXPECT_NEAR(m, mean, 5 * se) << names[i] << (s == &packed[i] ? " packed" : " plain");
			// The spread of a sample variance of this size is within a tenth.
			EXPECT_NEAR(v / var, 1.0, 0.12) << names[i] << (s == &packed[i] ? " packed" : " plain");
		}
	}
}
