// Projections on terrain: what each kind makes of each feature, what it
// never touches, light and darkness, gates and grid mana.
#include "effects_fixture.h"

#include <set>

namespace {

// Projects kinds onto chosen grids and reads the result straight from the global cave, object and
// monster lists. Calls to project_f and project_o hit a single grid with no path or blast, while
// project brings in a radius where occupants matter. The player stands at (10, 10), clear of the
// grids around row 20 that the single-grid tests rewrite. Random results are pinned down by
// repetition, through outcomes(), or by accepting either legal ending.
struct Grids : public EffectsWorld {
	void SetUp() override
	{
		EffectsWorld::SetUp();
		place_player(10, 10);
	}

	// The features kind typ leaves on a grid of feature feat, over many tries.
	std::set<int> outcomes(int typ, int feat, int dam = 10, int tries = 300)
	{
		std::set<int> seen;
		for (int i = 0; i < tries; i++) {
			// The grid is reset before each try, so the set holds what one projection does and not
			// what a chain of them leads to. With 300 tries, a result that comes up one time in
			// fifty is missed in about 0.2% of runs.
			cave[20][20].feat = (byte)feat;
			cave[20][20].info = 0;
			cave[20][20].t_idx = 0;
			project_f(WHO_PLAYER, 0, 20, 20, dam, typ);
			seen.insert(cave[20][20].feat);
		}
		return seen;
	}
};

} // namespace

TEST_F(Grids, EachKindRewritesItsFeatures)
{
	struct row {
		int typ, feat, dam;
		std::set<int> after;
	};
	// The last column is the exact set: a missing outcome fails as surely as an unexpected one.
	// Damage matters to some kinds, as lava flow leaves shallow lava at 1 and deep lava at 5.
	// Jamming moves a door one feature a time, closed to 41 and 41 to 42, and stops at 47.
	const row rows[] = {
		{ GF_ACID, TF_TREE, 10, { FEAT_DAMAGED_TREE } },
		{ GF_NUKE, TF_TREE, 10, { FEAT_DAMAGED_TREE } },
		{ GF_ACID, TF_FLOOR, 10, { TF_FLOOR } },
		{ GF_COLD, TF_FLOOR, 10, { TF_FLOOR, FEAT_ICE } },
		{ GF_ICE, TF_GRANITE, 10, { TF_GRANITE } },
		{ GF_FIRE, TF_TREE, 10, { FEAT_DAMAGED_TREE } },
		{ GF_FIRE, FEAT_ICE, 10, { FEAT_ICE, FEAT_ICE_MELT, FEAT_SHAL_WATER } },
		{ GF_FIRE, TF_FLOOR, 10, { TF_FLOOR, FEAT_SHAL_LAVA, FEAT_SCORCHED } },
		{ GF_FIRE, FEAT_SANDWALL, 10, { FEAT_SANDWALL, FEAT_GLASS_WALL } },
		{ GF_FIRE, TF_GRANITE, 10, { TF_GRANITE } },
		{ GF_WATER, TF_FLOOR, 10, { TF_FLOOR, FEAT_SHAL_WATER, FEAT_DEEP_WATER } },
		{ GF_WATER, FEAT_SHAL_WATER, 10, { FEAT_SHAL_WATER, FEAT_DEEP_WATER } },
		{ GF_WATER, FEAT_DEEP_LAVA, 10, { FEAT_DEEP_LAVA, FEAT_SHAL_LAVA, TF_FLOOR } },
		{ GF_KILL_WALL, TF_GRANITE, 30, { TF_FLOOR } },
		{ GF_KILL_WALL, TF_MAGMA, 30, { TF_FLOOR } },
		{ GF_KILL_WALL, TF_CLOSED, 30, { TF_FLOOR } },
		{ GF_KILL_WALL, TF_PERM, 30, { TF_PERM } },
		{ GF_KILL_DOOR, TF_CLOSED, 0, { TF_FLOOR } },
		{ GF_KILL_DOOR, TF_DOOR, 0, { TF_FLOOR } },
		{ GF_KILL_TRAP, TF_LOCKED, 0, { TF_CLOSED } },
		{ GF_KILL_TRAP, FEAT_SECRET, 0, { TF_CLOSED } },
		{ GF_MAKE_DOOR, TF_FLOOR, 0, { TF_CLOSED } },
		{ GF_MAKE_GLYPH, TF_FLOOR, 0, { FEAT_GLYPH } },
		{ GF_STONE_WALL, TF_FLOOR, 0, { TF_GRANITE } },
		{ GF_STONE_WALL, TF_CLOSED, 0, { TF_CLOSED } },
		{ GF_DISINTEGRATE, TF_FLOOR, 10, { TF_FLOOR, FEAT_SCORCHED } },
		{ GF_JAM_DOOR, TF_CLOSED, 30, { 41 } },
		{ GF_JAM_DOOR, 41, 30, { 42 } },
		{ GF_JAM_DOOR, 47, 30, { 47 } },
		{ GF_LAVA_FLOW, TF_FLOOR, 1, { FEAT_SHAL_LAVA } },
		{ GF_LAVA_FLOW, TF_GRANITE, 5, { FEAT_DEEP_LAVA } },
		{ GF_LAVA_FLOW, TF_PERM, 5, { TF_PERM } },
		{ GF_DESTRUCTION, TF_FLOOR, 0, { TF_GRANITE, FEAT_QUARTZ, TF_MAGMA, FEAT_SANDWALL, TF_FLOOR } },
		{ GF_DESTRUCTION, TF_PERM, 0, { TF_PERM } },
		{ GF_MISSILE, TF_TREE, 10, { TF_TREE } },
	};
	for (const row &r : rows) EXPECT_EQ(outcomes(r.typ, r.feat, r.dam), r.after) << "kind " << r.typ << " on " << r.feat;
}

TEST_F(Grids, PermanentFeaturesNeverChange)
{
	for (int typ = 1; typ < MAX_GF; typ++) {
		// Only kinds flagged as acting on grids are swept, less light, darkness and the winds of
		// mana.
		if (!(gf_info(typ)->acts & GF_ON_G) || typ == GF_LITE || typ == GF_LITE_WEAK || typ == GF_DARK ||
		    typ == GF_DARK_WEAK || typ == GF_WINDS_MANA)
			continue;
		// Twenty tries are enough here, since a single change of feature in any of them breaks the
		// equality.
		for (int feat : { (int)TF_PERM, (int)FEAT_PATTERN_START })
			EXPECT_EQ(outcomes(typ, feat, 30, 20), std::set<int>{ feat }) << "kind " << typ << " on " << feat;
	}
}

TEST_F(Grids, NoDoorOrWallIsBuiltOnSomeone)
{
	int m = place(R_ORC, 11, 10);
	// Aimed at the player's own grid, so the blast covers the nine grids around him. The two that
	// are occupied must stay floor while the free ones turn to granite.
	project(WHO_PLAYER, 1, py, px, 0, GF_STONE_WALL, PROJECT_GRID | PROJECT_ITEM);
	EXPECT_EQ(cave[py][px].feat, TF_FLOOR);
	EXPECT_EQ(cave[11][10].feat, TF_FLOOR);
	EXPECT_EQ(cave[9][9].feat, TF_GRANITE);
	EXPECT_EQ(cave[10][11].feat, TF_GRANITE);
	EXPECT_EQ(m_list[m].fy, 11);

	// The walls just raised must go first, or the doors would have no floor to stand on.
	fill(9, 9, 11, 11, TF_FLOOR);
	drop(K_DAGGER, 9, 10);
	door_creation();
	EXPECT_EQ(cave[py][px].feat, TF_FLOOR);
	EXPECT_EQ(cave[9][10].feat, TF_FLOOR); // an object lies there
	EXPECT_EQ(cave[9][11].feat, TF_CLOSED);
}

TEST_F(Grids, MeltedRockSaysSoAndMayHoldTreasure)
{
	cave[20][20].feat = TF_GRANITE;
	// The return value and the message both depend on the player remembering the grid; the third
	// case below clears this flag and gets neither.
	cave[20][20].info = CAVE_MEMORISED;
	fresh();
	EXPECT_TRUE(project_f(WHO_PLAYER, 0, 20, 20, 30, GF_KILL_WALL));
	EXPECT_TRUE(heard("壁が溶けて泥になった！"));
	EXPECT_TRUE(p_ptr->update & PU_VIEW);

	cave[20][21].feat = TF_MAGMA_GOLD;
	cave[20][21].info = CAVE_MEMORISED;
	// Empties the messages so far, as the comparison below is with the whole list and its order.
	fresh();
	EXPECT_TRUE(project_f(WHO_PLAYER, 0, 20, 21, 30, GF_KILL_WALL));
	EXPECT_EQ(fresh(), (std::vector<std::string>{ "鉱脈が溶けて泥になった！", "何かを発見した！" }));
	EXPECT_EQ(cave[20][21].feat, TF_FLOOR);

	cave[20][22].feat = TF_GRANITE;
	cave[20][22].info = 0;
	EXPECT_FALSE(project_f(WHO_PLAYER, 0, 20, 22, 30, GF_KILL_WALL)); // unremembered: nothing said
	EXPECT_TRUE(fresh().empty());
}

TEST_F(Grids, LightAndDarkness)
{
	cave[20][20].info = CAVE_MEMORISED;
	project_f(WHO_PLAYER, 0, 20, 20, 0, GF_LITE_WEAK);
	EXPECT_TRUE(cave[20][20].info & CAVE_LIT);

	cave[20][21].feat = TF_GRANITE;
	// The wall starts with both flags, so the last check can tell losing the light from losing the
	// memory.
	cave[20][21].info = CAVE_LIT | CAVE_MEMORISED;
	project_f(WHO_PLAYER, 0, 20, 20, 0, GF_DARK_WEAK);
	project_f(WHO_PLAYER, 0, 20, 21, 0, GF_DARK_WEAK);
	EXPECT_FALSE(cave[20][20].info & (CAVE_LIT | CAVE_MEMORISED)); // floor is forgotten
	EXPECT_EQ(cave[20][21].info & (CAVE_LIT | CAVE_MEMORISED), CAVE_MEMORISED); // a wall is not
}

TEST_F(Grids, TrapsGoAndChestsOpen)
{
	cave[20][20].t_idx = 3;
	project_f(WHO_PLAYER, 0, 20, 20, 0, GF_KILL_TRAP);
	EXPECT_EQ(cave[20][20].t_idx, 0);

	int o = drop(K_CHEST, 20, 20);
	// Opening turns the sign of pval and keeps its size, 5 becoming -5.
	o_list[o].pval = 5;
	fresh();
	EXPECT_TRUE(project_o(WHO_PLAYER, 0, 20, 20, 0, GF_KILL_DOOR));
	EXPECT_EQ(o_list[o].pval, -5);
	EXPECT_TRUE(heard("カチッと音がした！"));
}

TEST_F(Grids, GatesComeInLinkedPairs)
{
	// With all else solid inside the border, (40, 150) is the one floor grid left to pair with
	// (20, 20), so the partner's place is known beforehand.
	fill(1, 1, cur_hgt - 2, cur_wid - 2, TF_GRANITE);
	cave[20][20].feat = TF_FLOOR;
	cave[40][150].feat = TF_FLOOR;
	project_f(WHO_PLAYER, 0, 20, 20, 0, GF_BETWEEN_GATE);
	// The search for a partner may fail, so both endings are legal. What must hold is that the two
	// grids change together, each keeping the other's packed position in special.
	if (cave[20][20].feat == FEAT_BETWEEN) {
		EXPECT_EQ(cave[40][150].feat, FEAT_BETWEEN);
		EXPECT_EQ(cave[20][20].special, GRID(40, 150));
		EXPECT_EQ(cave[40][150].special, GRID(20, 20));
	} else {
		// No floor turned up in the bounded search: no half gate either.
		EXPECT_EQ(cave[40][150].feat, TF_FLOOR);
	}
	// A gate is never made from a grid the player remembers as special.
	cave[30][30].feat = FEAT_BETWEEN;
	// special still being 0 shows that no partner was linked.
	project_f(WHO_PLAYER, 0, 30, 30, 0, GF_BETWEEN_GATE);
	EXPECT_EQ(cave[30][30].special, 0);
}

TEST_F(Grids, WindsOfManaFillTheGridOrThePlayer)
{
	cave[20][20].mana = 250;
	// 250 + 10 would overflow the byte, so the sum stops at 255.
	project_f(WHO_PLAYER, 0, 20, 20, 10, GF_WINDS_MANA);
	EXPECT_EQ(cave[20][20].mana, 255);

	p_ptr->csp = 10;
	// Starts from the 255 left above. The player gains 3 and the grid keeps 44, which is 300 -
	// 256.
	project_f(WHO_PLAYER, 0, 20, 20, 300, GF_WINDS_MANA);
	EXPECT_EQ(p_ptr->csp, 13); // 255 / 80
	EXPECT_EQ(cave[20][20].mana, 44);
}

TEST_F(Grids, DestructionFlashesOnThePlayerAndClearsTheRest)
{
	int m = place(R_ORC, 10, 11);
	// There is no PROJECT_KILL here: the orc is removed by the effect on its grid, and both its
	// list entry and the cave's index to it must be cleared.
	project(WHO_PLAYER, 1, 10, 10, 0, GF_DESTRUCTION, PROJECT_JUMP | PROJECT_GRID);
	EXPECT_TRUE(heard("燃えるような閃光が発生した！"));
	EXPECT_GE(p_ptr->blind, 11);
	EXPECT_EQ(cave[10][10].feat, TF_FLOOR);
	EXPECT_EQ(m_list[m].r_idx, 0);
	EXPECT_EQ(cave[10][11].m_idx, 0);
}
