// Teleportation: the player's jumps and what refuses them, followers,
// directed jumps, monsters sent away and brought near, the bounded searches
// of a level without room, level teleport and recall.
#include "effects_fixture.h"

#include <functional>

namespace {

// The player starts each test at (33, 99), and the jumps are checked by how far and which way they
// went. As landings are random, several tests repeat the jump and put the player back each time.
// Monster moves are checked from both sides, the monster's own position and the index on the grid.
// SetUp points max_dlv at an array owned by the test, and TearDown gives the old one back before
// that array goes.
struct Teleport : public EffectsWorld {
	std::vector<s16b> dlv;
	s16b *old_dlv = nullptr;

	void SetUp() override
	{
		EffectsWorld::SetUp();
		old_dlv = max_dlv;
		// Four entries, so dungeon_type has to stay below 4 when it is used as an index here.
		dlv.assign(4, 0);
		max_dlv = dlv.data();
		place_player(33, 99);
	}
	void TearDown() override
	{
		max_dlv = old_dlv;
		p_ptr->word_recall = 0;
		EffectsWorld::TearDown();
	}
	// Everything rock but the listed grids.
	static void solid_level()
	{
		// The fill stops one grid short of each edge and leaves the border of the level alone.
		fill(1, 1, cur_hgt - 2, cur_wid - 2, TF_GRANITE);
		cave[py][px].feat = TF_FLOOR;
	}
};

} // namespace

TEST_F(Teleport, ThePlayerLandsWithinTheBand)
{
	for (int i = 0; i < 20; i++) {
		place_player(33, 99);
		teleport_player(10);
		int d = distance(33, 99, py, px);
		// The lower bound is half the distance asked for: 10 gives a band of 5 to 10.
		EXPECT_GE(d, 5);
		EXPECT_LE(d, 10);
		EXPECT_TRUE(cave_floor_grid(&cave[py][px]));
	}
	for (int i = 0; i < 5; i++) {
		place_player(33, 99);
		teleport_player(500); // as far as 200
		EXPECT_GT(distance(33, 99, py, px), 0);
		EXPECT_LE(distance(33, 99, py, px), 200);
	}
}

TEST_F(Teleport, WhatRefusesAJump)
{
	struct row {
		std::function<void()> setup;
		cptr said; // null: silent
	};
	// The last row differs from the others: wild mode refuses without a word, and the bypass does
	// not get around it.
	const row rows[] = {
		{ [] { p_ptr->resist_continuum = 1; }, "時空連続体を歪めることはできない。" },
		{ [] { p_ptr->anti_tele = 1; }, "不思議な力がテレポートを防いだ！" },
		{ [] { dungeon_flags1 = LF1_NO_TELEPORT; }, "特別な階ではテレポートできない..." },
		{ [] { p_ptr->wild_mode = 1; }, nullptr },
	};
	for (const row &r : rows) {
		player_type keep = p_body;
		r.setup();
		mark();
		teleport_player(20);
		EXPECT_EQ(py, 33);
		EXPECT_EQ(px, 99);
		if (r.said) {
			EXPECT_EQ(fresh(), std::vector<std::string>{ r.said });
		} else {
			EXPECT_TRUE(fresh().empty());
		}
		// The bypass goes through continuum, the ban and anti-teleportation.
		teleport_player_bypass = TRUE;
		teleport_player(20);
		// The player must have moved in each case but wild mode, so the two sides are compared as
		// truth values.
		EXPECT_EQ(distance(33, 99, py, px) > 0, !p_ptr->wild_mode);
		teleport_player_bypass = FALSE;
		p_body = keep;
		place_player(33, 99);
		// The level flag is not part of the saved body and has to be cleared by itself.
		dungeon_flags1 = 0;
	}
}

TEST_F(Teleport, AwakeTeleportersFollow)
{
	// Following takes the teleport ability, and the resistance is cleared so that it cannot
	// interfere. Both imps get these flags and the same level, so sleep is what holds the second
	// one back.
	erace[R_IMP].flags6 = RF6_TPORT;
	erace[R_IMP].flags3 &= ~RF3_RES_TELE;
	int m = place(R_IMP, 33, 100);
	m_list[m].level = 100;
	int sleeper = place(R_IMP, 34, 100);
	m_list[sleeper].level = 100;
	m_list[sleeper].csleep = 10;
	teleport_player(40);
	EXPECT_LE(distance(py, px, m_list[m].fy, m_list[m].fx), 2);
	EXPECT_EQ(cave[m_list[m].fy][m_list[m].fx].m_idx, m);
	EXPECT_EQ(cave[33][100].m_idx, 0);
	EXPECT_EQ(m_list[sleeper].fy, 34);
	EXPECT_EQ(m_list[sleeper].fx, 100);
}

TEST_F(Teleport, DirectedJumpsGoTheWayAsked)
{
	for (int i = 0; i < 20; i++) {
		place_player(33, 99);
		// Direction 6 is east. A jump of 30 may end as far as column 99 + 30 = 129, strays at most
		// a third of 30, or 10 rows, and goes at least 30 / 4 = 7 grids.
		teleport_player_directed(30, 6);
		EXPECT_GE(px, 99);
		EXPECT_LE(px, 129);
		EXPECT_LE(ABS(py - 33), 10);
		int d = distance(33, 99, py, px);
		EXPECT_GE(d, 7);
		EXPECT_LE(d, 30);
	}
	place_player(33, 99);
	// Direction 8 is north, where y gets smaller.
	teleport_player_directed(20, 8);
	EXPECT_LE(py, 33);
}

TEST_F(Teleport, MonstersAreSentAwayOnlyToPlainFloor)
{
	// Glyphs, runes, the pattern and shops everywhere but one floor grid.
	fill(1, 1, cur_hgt - 2, cur_wid - 2, FEAT_GLYPH);
	fill(10, 10, 20, 20, FEAT_MINOR_GLYPH);
	fill(21, 10, 25, 20, FEAT_SHOP);
	cave[33][99].feat = TF_FLOOR;
	// The centre of this patch is 16 columns and 7 rows from the monster. By the game's measure,
	// the longer side plus half the shorter, that is 16 + 3 = 19, within the 20 asked for.
	fill(39, 114, 41, 116, TF_FLOOR);
	int m = place(R_ORC, 33, 99);
	place_player(5, 5);
	teleport_away(m, 20);
	EXPECT_GE(m_list[m].fy, 39);
	EXPECT_LE(m_list[m].fy, 41);
	EXPECT_GE(m_list[m].fx, 114);
	EXPECT_LE(m_list[m].fx, 116);
	EXPECT_EQ(cave[m_list[m].fy][m_list[m].fx].m_idx, m);
	EXPECT_EQ(cave[33][99].m_idx, 0);
}

TEST_F(Teleport, MonstersBroughtToThePlayer)
{
	int m = place(R_ORC, 10, 10);
	m_list[m].level = 100;
	teleport_to_player(m);
	EXPECT_LE(distance(py, px, m_list[m].fy, m_list[m].fx), 2);
	// The player's own grid is taken, so the monster has to land beside it.
	EXPECT_FALSE(m_list[m].fy == py && m_list[m].fx == px);
	EXPECT_EQ(cave[10][10].m_idx, 0);

	teleport_monster_to(m, 50, 50);
	EXPECT_LE(distance(50, 50, m_list[m].fy, m_list[m].fx), 2);
	EXPECT_EQ(cave[m_list[m].fy][m_list[m].fx].m_idx, m);
	teleport_away(0, 10); // an empty slot is left alone
	teleport_to_player(63);
}

TEST_F(Teleport, SearchesOnALevelWithoutRoomEnd)
{
	// With no free floor to find, each search has to give up by itself, or the test would never
	// end.
	solid_level();
	int m = place(R_ORC, 20, 20);
	cave[20][20].feat = TF_FLOOR;
	m_list[m].level = 100;
	teleport_player(30);
	teleport_player_to(10, 10);
	teleport_player_directed(30, 4);
	teleport_to_player(m);
	teleport_away(m, 30);
	teleport_monster_to(m, 40, 40);
	// The values of -1 show whether a failed search writes to its outputs.
	int y = -1, x = -1;
	get_pos_player(7, &y, &x);
	EXPECT_EQ(py, 33);
	EXPECT_EQ(px, 99);
	EXPECT_EQ(m_list[m].fy, 20);
	EXPECT_EQ(y, -1) << x; // left as it was
}

TEST_F(Teleport, LevelTeleportAndRecall)
{
	dun_level = 127;
	teleport_player_level();
	EXPECT_EQ(dun_level, 126); // the deepest levels always go up
	EXPECT_TRUE(p_ptr->leaving);

	// The flag stays set after a level change, so it is cleared to let the next call prove itself.
	p_ptr->leaving = FALSE;
	dun_level = 0;
	teleport_player_level();
	EXPECT_EQ(dun_level, 1); // the surface always goes down

	p_ptr->leaving = FALSE;
	// The arena refuses with a message, and neither the depth nor the leaving flag may change.
	p_ptr->in_arena = 1;
	mark();
	teleport_player_level();
	EXPECT_EQ(dun_level, 1);
	EXPECT_FALSE(p_ptr->leaving);
	EXPECT_TRUE(heard("効果がなかった。"));
	p_ptr->in_arena = 0;

	mark();
	recall_player();
	EXPECT_GE(p_ptr->word_recall, 15);
	EXPECT_LE(p_ptr->word_recall, 35);
	EXPECT_TRUE(heard("回りの大気が張りつめてきた..."));
	// A second call while the timer runs cancels the recall and does not start it afresh.
	recall_player();
	EXPECT_EQ(p_ptr->word_recall, 0);
	EXPECT_TRUE(heard("張りつめた大気が流れ去った..."));

	// Above the deepest level reached, the player may make this the depth.
	dun_level = 3;
	max_dlv[dungeon_type] = 10;
	// The answer is fed ahead. With 10 as the deepest level and the player on 3, yes lowers the
	// record to 3.
	feed("y");
	recall_player();
	EXPECT_EQ(max_dlv[dungeon_type], 3);
}
