// Detection: only the panel, each grid kind, objects (with mimics and the
// quiet flag), the magic test, and monsters with their lore.
#include "effects_fixture.h"

#include "player/panel.h"

namespace {

// Plants traps, doors, objects and monsters near a player at row 10, column 10, calls one
// detection at a time, and checks both its return value and the marks it leaves. The return value
// tells whether anything was found. The flag that silences messages is global, so it is cleared
// before and after each test and cannot leak into the next.
struct Detecting : public EffectsWorld {
	void SetUp() override
	{
		EffectsWorld::SetUp();
		place_player(10, 10);
		hack_no_detect_message = FALSE;
	}
	void TearDown() override
	{
		hack_no_detect_message = FALSE;
		EffectsWorld::TearDown();
	}
	// A grid just below the panel, and one inside it.
	static int out_y() { return panel_row_max + 1; }
	// The last row still on the panel; out_y() is the row right after it, so the pair tests the
	// boundary exactly.
	static int in_y() { return panel_row_max; }
	static bool memorised(int y, int x) { return (cave[y][x].info & CAVE_MEMORISED) != 0; }
};

} // namespace

TEST_F(Detecting, OnlyThePanel)
{
	// The outer row must lie inside the level's border, or the check below would prove nothing
	// about the panel.
	ASSERT_LT(out_y(), cur_hgt - 1);
	cave[in_y()][12].t_idx = 1;
	cave[out_y()][12].t_idx = 1;
	mark();
	EXPECT_TRUE(detect_traps());
	EXPECT_TRUE(cave[in_y()][12].info & CAVE_TRAP_FOUND);
	EXPECT_TRUE(memorised(in_y(), 12));
	EXPECT_FALSE(cave[out_y()][12].info & CAVE_TRAP_FOUND);
	EXPECT_FALSE(memorised(out_y(), 12));
	EXPECT_TRUE(heard("トラップの存在を感じとった！"));
}

TEST_F(Detecting, DoorsStairsAndTreasure)
{
	cave[12][12].feat = FEAT_SECRET;
	cave[12][13].feat = TF_LOCKED;
	cave[12][14].feat = FEAT_DOOR_TAIL; // jammed
	cave[12][15].feat = FEAT_OPEN;
	EXPECT_TRUE(detect_doors());
	// A secret door is turned into a plain door as well as memorised. Locked and jammed doors are
	// passed over, while an open one is memorised.
	EXPECT_EQ(cave[12][12].feat, FEAT_DOOR_HEAD);
	EXPECT_TRUE(memorised(12, 12));
	EXPECT_FALSE(memorised(12, 13));
	EXPECT_FALSE(memorised(12, 14));
	EXPECT_TRUE(memorised(12, 15));

	// No stair has been placed yet, so the call reports failure; the next one finds the stair.
	EXPECT_FALSE(detect_stairs());
	cave[14][14].feat = FEAT_WAY_MORE;
	EXPECT_TRUE(detect_stairs());
	EXPECT_TRUE(memorised(14, 14));

	cave[15][15].feat = FEAT_MAGMA_H;
	cave[15][16].feat = FEAT_QUARTZ_H;
	mark();
	EXPECT_TRUE(detect_treasure());
	// Veins with hidden treasure change to the feature that shows it, so the find lasts.
	EXPECT_EQ(cave[15][15].feat, FEAT_MAGMA_K);
	EXPECT_EQ(cave[15][16].feat, FEAT_QUARTZ_K);
	EXPECT_TRUE(heard("埋蔵された財宝の存在を感じとった！"));
}

TEST_F(Detecting, ObjectsOnTheFloorAndInMimics)
{
	int gold = drop(K_GOLD, 12, 12);
	int sword = drop(K_DAGGER, 12, 13);
	o_list[gold].marked = o_list[sword].marked = FALSE;

	// Quiet: the gold is marked without a word; a coin mimic still speaks.
	hack_no_detect_message = TRUE;
	int coins = place(R_ORB, 14, 14);
	// The race's symbol is what makes the orb count as coins for the gold detection.
	erace[R_ORB].d_char = '$';
	mark();
	EXPECT_TRUE(detect_objects_gold());
	EXPECT_TRUE(o_list[gold].marked);
	EXPECT_FALSE(o_list[sword].marked);
	EXPECT_FALSE(heard("財宝の存在を感じとった！"));
	EXPECT_TRUE(heard("モンスターの存在を感じとった！"));
	EXPECT_TRUE(m_list[coins].mflag & MFLAG_DETECT_MARK);
	hack_no_detect_message = FALSE;

	// What a monster carries is found only inside a mimic, at its grid.
	int thief = place(R_ORC, 15, 15);
	int held = o_pop();
	o_list[held] = world.make(K_RING);
	o_list[held].held_m_idx = (s16b)thief;
	// Carrying needs both links: the object names its holder and the monster names its object.
	m_list[thief].hold_o_idx = (s16b)held;
	mark();
	EXPECT_TRUE(detect_objects_normal());
	EXPECT_TRUE(o_list[sword].marked);
	EXPECT_FALSE(o_list[held].marked);
	EXPECT_TRUE(heard("アイテムの存在を感じとった！"));
	// The ring and the thief stay as they were; only the mimic flag on the race lets the second
	// call find what is carried.
	erace[R_ORC].flags9 |= RF9_MIMIC;
	EXPECT_TRUE(detect_objects_normal());
	EXPECT_TRUE(o_list[held].marked);
}

TEST_F(Detecting, WhatCountsAsMagic)
{
	struct row {
		byte tval;
		int to_h;
		bool magic;
	};
	const row rows[] = {
		{ TV_RING, 0, true },
		{ TV_MAGIC_BOOK, 0, false },
		{ TV_MAGIC_BOOK, 3, true },
		{ TV_MUSIC_BOOK, 0, true },
		{ TV_SWORD, 0, false },
		{ TV_SWORD, 1, true },
	};
	for (const row &r : rows) {
		int o = drop(K_DAGGER, 12, 12);
		// The object stays of the dagger's kind; only its type value and to-hit bonus vary, so
		// these two decide the result.
		o_list[o].tval = r.tval;
		o_list[o].to_h = (s16b)r.to_h;
		o_list[o].marked = FALSE;
		EXPECT_EQ(detect_objects_magic(), r.magic) << (int)r.tval << " +" << r.to_h;
		// Without this the ring of the first row would still lie there and make the plain book
		// after it count as magic.
		delete_object_idx(o);
	}
}

TEST_F(Detecting, MonstersAndWhatTheyTeach)
{
	int ghost = place(R_GHOST, 12, 12);
	int imp = place(R_IMP, 12, 14);
	erace[R_GHOST].flags2 |= RF2_INVISIBLE;
	m_list[ghost].ml = m_list[imp].ml = FALSE;

	mark();
	EXPECT_TRUE(detect_monsters_invis());
	EXPECT_TRUE(m_list[ghost].ml);
	EXPECT_FALSE(m_list[imp].ml);
	// Detection also teaches: the trait that gave the monster away is recorded in the race's lore.
	EXPECT_TRUE(erace[R_GHOST].r_flags2 & RF2_INVISIBLE);
	EXPECT_TRUE(repair_monsters);
	EXPECT_TRUE(heard("透明な生物の存在を感じとった！"));

	EXPECT_TRUE(detect_monsters_evil());
	EXPECT_TRUE(erace[R_IMP].r_flags3 & RF3_EVIL);

	mark();
	// The flag passed in selects both the monsters and the wording of the message.
	EXPECT_TRUE(detect_monsters_xxx(RF3_DEMON));
	EXPECT_TRUE(heard("デーモンの存在を感じとった！"));
	EXPECT_FALSE(detect_monsters_good());

	// Plain sight misses the invisible spirit unless the player sees it.
	m_list[ghost].ml = FALSE;
	// The earlier detection left its mark here; it must go, or the next check would see the old
	// mark instead of a new one.
	m_list[ghost].mflag = 0;
	detect_monsters_normal();
	EXPECT_FALSE(m_list[ghost].mflag & MFLAG_DETECT_MARK);
	p_ptr->see_inv = TRUE;
	detect_monsters_normal();
	EXPECT_TRUE(m_list[ghost].mflag & MFLAG_DETECT_MARK);
}

TEST_F(Detecting, EverythingOnAnEmptyPanelSaysNothing)
{
	mark();
	// With nothing found, each part of the combined detection has to stay silent too. Later one
	// trap and one orc are enough for success.
	EXPECT_FALSE(detect_all());
	EXPECT_TRUE(messages_since().empty());
	cave[12][12].t_idx = 1;
	place(R_ORC, 13, 13);
	EXPECT_TRUE(detect_all());
	EXPECT_TRUE(heard("トラップの存在を感じとった！"));
	EXPECT_TRUE(heard("モンスターの存在を感じとった！"));
}
