// The aimed and area wrappers and the exchanges of places.
#include "effects_fixture.h"

namespace {

// Fires aimed spells and exchanges places from a player standing at row 30, column 30, then reads
// the outcome from hit points, grid features and messages. The direction keys 6 and 2 aim along
// the row and down the column. lost() compares with the 500 hit points given at placing, so its
// results add up over repeated shots at one monster.
struct Aim : public EffectsWorld {
	void SetUp() override
	{
		EffectsWorld::SetUp();
		place_player(30, 30);
	}
	int lost(int m, int hp = 500) const { return hp - m_list[m].hp; }
};

} // namespace

TEST_F(Aim, BallsAreCappedAtSixteenAndStopAtTheFirstMonster)
{
	int near = place(R_ORC, 30, 40, 500);
	int edge = place(R_ORC, 30, 56, 500); // 16 beyond the burst
	int beyond = place(R_ORC, 30, 57, 500);
	// The burst centres on the first orc, at column 40. The orc 16 grids further loses 170 / 17 =
	// 10, and the one 17 away is untouched although the radius asked for is 20.
	fire_ball(GF_MISSILE, 6, 170, 20);
	EXPECT_EQ(lost(near), 170);
	EXPECT_EQ(lost(edge), 10);
	EXPECT_EQ(lost(beyond), 0);

	// With a target the ball flies past monsters to it.
	target_who = -1;
	target_row = 30;
	target_col = 44;
	int mid = place(R_ORC, 30, 38, 500);
	// Nobody stands at column 44 yet, so this shot bursts on bare floor. Radius 0 keeps it off the
	// orc at column 38.
	fire_ball(GF_MISSILE, DIR_TARGET, 60, 0);
	EXPECT_EQ(lost(mid), 0);
	int at = place(R_ORC, 30, 44, 500);
	fire_ball(GF_MISSILE, DIR_TARGET, 60, 0);
	EXPECT_EQ(lost(at), 60);
	EXPECT_EQ(lost(mid), 0);
}

TEST_F(Aim, BoltsStopAndBeamsGoOn)
{
	int a = place(R_ORC, 30, 33, 500), b = place(R_ORC, 30, 36, 500);
	// The first argument is the percent chance of a beam, so 0 and 100 leave nothing to luck.
	fire_bolt_or_beam(0, GF_MISSILE, 6, 10);
	EXPECT_EQ(lost(a), 10);
	EXPECT_EQ(lost(b), 0);
	fire_bolt_or_beam(100, GF_MISSILE, 6, 10);
	EXPECT_EQ(lost(a), 20);
	EXPECT_EQ(lost(b), 10);

	// The step-aimed wrappers run on to their full range.
	int far = place(R_ORC, 30, 47, 500);
	fire_bolt(GF_MISSILE, 6, 1);
	// The bolt ends at the orc in column 33; the single point lost at column 47 comes from the
	// beam.
	fire_beam(GF_MISSILE, 6, 1);
	EXPECT_EQ(lost(far), 1);
}

TEST_F(Aim, WallsMeltWithFreshPower)
{
	int troll = place(R_TROLL, 30, 32, 500);
	cave[30][34].feat = TF_GRANITE;
	for (int i = 0; i < 10; i++) {
		int before = m_list[troll].hp;
		wall_to_mud(6);
		EXPECT_GE(before - m_list[troll].hp, 21);
		EXPECT_LE(before - m_list[troll].hp, 50);
		// Ten casts could use up 500 hit points only at the full 50 each; after a kill the index
		// no longer names a living monster.
		if (!m_list[troll].r_idx) break;
	}
	EXPECT_EQ(cave[30][34].feat, TF_FLOOR);
}

TEST_F(Aim, TouchEffectsReachTheAdjacentGrids)
{
	int m = place(R_ORC, 31, 31, 500);
	sleep_monsters_touch();
	EXPECT_EQ(m_list[m].csleep, 500);

	glyph_creation();
	EXPECT_EQ(cave[29][29].feat, FEAT_GLYPH);
	EXPECT_EQ(cave[30][30].feat, FEAT_GLYPH);

	// Clears the glyphs, so that wall_stone() starts from bare floor. It spares the grids of the
	// player and the orc.
	fill(28, 28, 32, 32, TF_FLOOR);
	wall_stone();
	EXPECT_EQ(cave[29][30].feat, TF_GRANITE);
	EXPECT_EQ(cave[30][30].feat, TF_FLOOR);
	EXPECT_EQ(cave[31][31].feat, TF_FLOOR);
	EXPECT_TRUE(p_ptr->redraw & PR_MAP);
}

TEST_F(Aim, ExchangingPlaces)
{
	mark();
	teleport_swap(6);
	EXPECT_TRUE(heard("それとは場所を交換できません。"));

	int imp = place(R_IMP, 30, 31, 500);
	mark();
	teleport_swap(6);
	EXPECT_TRUE(heard("テレポートを邪魔された！"));
	EXPECT_EQ(px, 30);

	int orc = place(R_ORC, 31, 30, 500);
	cave[31][30].inscription = 1;
	mark();
	teleport_swap(2);
	EXPECT_TRUE(heard("ここには銘が刻まれている: ure nimir"));
	cave[31][30].inscription = 0;
	EXPECT_EQ(py, 31);
	EXPECT_EQ(m_list[orc].fy, 30);
	// A monster's coordinates and its grid's index must agree after a swap, and the player's new
	// grid must hold no monster.
	EXPECT_EQ(cave[30][30].m_idx, orc);
	EXPECT_EQ(cave[31][30].m_idx, 0);

	swap_position(30, 31); // the imp, which does not resist this
	EXPECT_EQ(py, 30);
	EXPECT_EQ(px, 31);
	EXPECT_EQ(m_list[imp].fy, 31);
	EXPECT_EQ(m_list[imp].fx, 30);
	EXPECT_EQ(cave[31][30].m_idx, imp);
	// With nobody at the other end the player simply moves there.
	swap_position(35, 35);
	EXPECT_EQ(py, 35);

	p_ptr->resist_continuum = 1;
	mark();
	swap_position(36, 36);
	EXPECT_EQ(py, 35);
	EXPECT_TRUE(heard("時空連続体を歪めることはできない。"));
	mark();
	EXPECT_FALSE(teleport_monster(6));
	EXPECT_TRUE(heard("時空連続体を歪めることはできない。"));
}
