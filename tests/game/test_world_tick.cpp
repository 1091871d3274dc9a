// The world update on a hand-made level of the shipped world: sunset and
// sunrise, the full stomach, cuts and poison wearing off, the 16.16
// regeneration, monsters healing, word of recall and the pattern's level
// teleport.
#include "support/world_fixture.h"

#include "data/init2.h"
#include "game/dungeon-world.h"
#include "game/dungeon.h"
#include "core/option.h"
#include "map/cave.h"
#include "monster/monster2.h"
#include "object/object2.h"
#include "player/player.h"
#include "player/tables.h"
#include "player/xtra1.h"

namespace {

class WorldTick : public WorldTest {
  protected:
	void SetUp() override
	{
		WorldTest::SetUp();
		open_level_make(22, 66, 10, 30);
	}

	// The character wields a torch with this much fuel, sees, and is fed
	// that much.
	static void wield_torch(s16b fuel, s16b food)
	{
		int torch = lookup_kind(TV_LITE, 0);
		ASSERT_NE(torch, 0);
		object_prep(&inventory[INVEN_LITE], torch);
		inventory[INVEN_LITE].timeout = fuel;
		p_ptr->blind = 0;
		p_ptr->food = food;
	}

	static bool said(cptr text)
	{
		for (const std::string &m : messages())
			if (m == text) return true;
		return false;
	}
};

TEST_F(WorldTick, OnlyEveryTenthTurnCounts)
{
	p_ptr->food = 15000;
	turn = 11;
	process_world();
	EXPECT_EQ(p_ptr->food, 15000);
	turn = 20;
	process_world();
	EXPECT_EQ(p_ptr->food, 14900);
}

TEST_F(WorldTick, TheSunSetsAndRisesOnTheSurface)
{
	dun_level = 0;
	turn = 57600 * 3;
	process_world();
	EXPECT_TRUE(said("日が沈んだ。"));
	EXPECT_FALSE(cave[5][5].info & CAVE_LIT);
	turn = 115200 * 2;
	process_world();
	EXPECT_TRUE(said("夜が明けた。"));
	EXPECT_TRUE(cave[5][5].info & CAVE_LIT);
}

TEST_F(WorldTick, CutsAndPoisonWearOffByConstitution)
{
	p_ptr->stat_ind[A_CON] = 10;
	int fix = adj_con_fix[10] + 1;
	p_ptr->mhp = p_ptr->chp = 30000;
	p_ptr->poisoned = 20;
	p_ptr->cut = 1000;
	turn = 10;
	process_world();
	EXPECT_EQ(p_ptr->poisoned, 20 - fix);
	EXPECT_EQ(p_ptr->cut, 1000 - fix);
	p_ptr->cut = 1200;
	turn = 20;
	process_world();
	EXPECT_EQ(p_ptr->cut, 1200); // a mortal wound does not close
}

TEST_F(WorldTick, RegenerationKeepsItsFraction)
{
	p_ptr->mhp = 100;
	p_ptr->chp = 50;
	p_ptr->chp_frac = 0;
	regenhp(0);
	EXPECT_EQ(p_ptr->chp, 50);
	EXPECT_EQ(p_ptr->chp_frac, 1442);
	p_ptr->chp_frac = 0xFFFF;
	regenhp(0);
	EXPECT_EQ(p_ptr->chp, 51); // the carry
	p_ptr->chp = 100;
	regenhp(500);
	EXPECT_EQ(p_ptr->chp, 100);
	EXPECT_EQ(p_ptr->chp_frac, 0);
}

TEST_F(WorldTick, MonstersHealAHundredthAndRegeneratorsTwice)
{
	int plain = find_race(0, 0, 0, RF1_UNIQUE);
	int m = place_awake_monster(5, 5, plain, MSTATUS_ENEMY);
	ASSERT_NE(m, 0);
	m_list[m].maxhp = 150;
	m_list[m].hp = 100;
	bool regen = (r_info[plain].flags2 & RF2_REGENERATE) != 0;
	regen_monsters();
	EXPECT_EQ(m_list[m].hp, regen ? 102 : 101);
	m_list[m].poisoned = 5;
	regen_monsters();
	EXPECT_EQ(m_list[m].hp, regen ? 102 : 101); // poison stops it
}

TEST_F(WorldTick, RecallTakesThePlayerUp)
{
	dun_level = 5;
	p_ptr->word_recall = 1;
	turn = 10;
	process_world();
	EXPECT_EQ(dun_level, 0);
	EXPECT_TRUE(p_ptr->leaving);
	EXPECT_EQ(p_ptr->recall_dungeon, dungeon_type);
	EXPECT_TRUE(said("上に引っ張りあげられる感じがする！"));
}

TEST_F(WorldTick, AnAstralBeingCannotRecall)
{
	p_ptr->astral = TRUE;
	p_ptr->word_recall = 5;
	turn = 10;
	process_world();
	EXPECT_EQ(p_ptr->word_recall, 0);
	EXPECT_FALSE(p_ptr->leaving);
	EXPECT_TRUE(said("天界の存在であるあなたは帰還できない。"));
}

TEST_F(WorldTick, ThePatternTeleportKeepsToTheDungeon)
{
	struct Case {
		cptr typed;
		int depth;
	};
	for (const Case &c : { Case{ "150", 99 }, Case{ "-3", 0 } }) {
		p_ptr->leaving = FALSE;
		dun_level = 7;
		feed("y");
		feed(c.typed);
		feed("\r");
		pattern_teleport();
		EXPECT_EQ(dun_level, c.depth) << c.typed;
		EXPECT_TRUE(p_ptr->leaving);
	}
}

} // namespace

namespace {

TEST_F(WorldTick, ATorchBurntOutSaysSoAndDisturbs)
{
	ASSERT_NO_FATAL_FAILURE(wield_torch(1, 15000));
	resting = 50;
	reset_messages();
	turn = 20;
	process_world();
	EXPECT_EQ(inventory[INVEN_LITE].timeout, 0);
	EXPECT_TRUE(said("明かりが消えてしまった！"));
	EXPECT_EQ(resting, 0);

	// A torch burns one turn of fuel a tick, so from two it still goes out
	// with the word and the disturb.
	inventory[INVEN_LITE].timeout = 2;
	resting = 50;
	reset_messages();
	turn = 30;
	process_world();
	EXPECT_EQ(inventory[INVEN_LITE].timeout, 1);
	resting = 50;
	turn = 40;
	process_world();
	EXPECT_EQ(inventory[INVEN_LITE].timeout, 0);
	EXPECT_TRUE(said("明かりが消えてしまった！"));
	EXPECT_EQ(resting, 0);
}

// A torch running low ends a journey on the overland map, and says why; on
// foot it only warns.
TEST_F(WorldTick, ALowTorchEndsTheOverlandJourneyAndSaysWhy)
{
	ASSERT_NO_FATAL_FAILURE(wield_torch(60, 8000));
	reset_messages();
	turn = 20;
	process_world();
	EXPECT_TRUE(said("明かりが微かになってきている。"));
	EXPECT_FALSE(said("明かりが尽きかけているので、広域マップの旅を中断した。"));

	p_ptr->wild_mode = p_ptr->old_wild_mode = TRUE;
	dun_level = 0;
	reset_messages();
	turn = 30;
	process_world();
	EXPECT_TRUE(said("明かりが尽きかけているので、広域マップの旅を中断した。"));
	p_ptr->wild_mode = p_ptr->old_wild_mode = FALSE;
	p_ptr->leaving = FALSE;
}

TEST_F(WorldTick, AFadingTorchWarnsOnceAndStopsOneRestOnly)
{
	ASSERT_NO_FATAL_FAILURE(wield_torch(100, 15000));
	disturb_minor = TRUE;

	// Falling below 100 turns warns and stops the rest.
	resting = 50;
	reset_messages();
	turn = 20;
	process_world();
	EXPECT_EQ(inventory[INVEN_LITE].timeout, 99);
	EXPECT_TRUE(said("明かりが微かになってきている。"));
	EXPECT_EQ(resting, 0);

	// The next rest goes on while the torch burns lower.
	resting = 50;
	reset_messages();
	for (int t = 30; t <= 80; t += 10) {
		turn = t;
		process_world();
	}
	EXPECT_EQ(inventory[INVEN_LITE].timeout, 93);
	EXPECT_FALSE(said("明かりが微かになってきている。"));
	EXPECT_EQ(resting, 50);

	// A fuller torch put in its place and burning down warns again.
	inventory[INVEN_LITE].timeout = 150;
	for (int t = 90; t <= 600 && inventory[INVEN_LITE].timeout >= 99; t += 10) {
		turn = t;
		process_world();
	}
	EXPECT_TRUE(said("明かりが微かになってきている。"));
	EXPECT_EQ(resting, 0);
}

} // namespace
