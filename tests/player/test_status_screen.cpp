// The status screen: the menu and its keys, the flag pages with a column per
// worn object and one for the character, the cell rules, and the companion
// list.
#include "bonus_fixture.h"

#include <cstdio>

#include "core/util.h"
#include "monster/monster2.h"
#include "player/status.h"

namespace {

// Runs the status pages on queued keys and reads what they leave on the terminal. Keys have to be
// fed before a page is called, since the page waits for Escape before it returns. Objects put on
// with wear() supply the values of their columns, and the character has the last column. As the
// monster list is swapped for the fixture's own records, the companion test can fill in slots
// freely.
struct StatusScreen : public BonusWorld {
	std::vector<monster_type> monsters{ 4 };
	monster_type *old_m = nullptr;
	s16b old_m_max = 0;

	void SetUp() override
	{
		BonusWorld::SetUp();
		old_m = m_list;
		old_m_max = m_max;
		for (auto &m : monsters) m = monster_type{};
		m_list = monsters.data();
		// No slot is in use at the start; the companion test raises the limit once it has filled
		// its records.
		m_max = 1;
		character_icky = 0;
		Term_clear();
	}

	// The list is handed back before the fixture's records are destroyed.
	void TearDown() override
	{
		m_list = old_m;
		m_max = old_m_max;
		character_icky = 0;
		BonusWorld::TearDown();
	}

	static byte colour(int x, int y) { return (byte)(attr(x, y) & 0x0F); }
};

TEST_F(StatusScreen, TheMenuOpensPagesAndLeavesWithARedraw)
{
	// '8' and 'x' do nothing; '2' opens the movement page, which ignores
	// everything but Escape; 'q' leaves and 'Z' is still waiting.
	feed("8x2a\x1bqZ");
	character_generated = FALSE; // the redraws stay asked for
	status_main();
	// The key after 'q' must still be queued: the menu has read exactly the keys meant for it.
	EXPECT_EQ(inkey(), 'Z');
	// Back at zero, so the screen has been given back as often as it was borrowed.
	EXPECT_EQ(character_icky, 0);
	EXPECT_EQ(p_ptr->redraw & (PR_WIPE | PR_BASIC | PR_EXTRA | PR_MAP), (u32b)(PR_WIPE | PR_BASIC | PR_EXTRA | PR_MAP));

	// What the front end last showed is the menu.
	EXPECT_EQ(shown(0), "          ケストルーン キャラクターの状態");
	EXPECT_EQ(shown(1), "");
	EXPECT_EQ(shown(2), "     1) 能力値");
	EXPECT_EQ(shown(3), "     2) 移動");
	EXPECT_EQ(shown(4), "     3) 戦闘");
	EXPECT_EQ(shown(5), "     4) アイテム");
	EXPECT_EQ(shown(6), "     5) 呪い");
	EXPECT_EQ(shown(7), "     6) 視覚");
	EXPECT_EQ(shown(8), "     7) 仲間");
	EXPECT_EQ(shown(23), "     'q'で終了");
}

TEST_F(StatusScreen, WithNothingWornOnlyTheCharactersColumn)
{
	feed("\x1b");
	status_move();
	EXPECT_EQ(row(0), " 移動");
	EXPECT_EQ(colour(1, 0), TERM_L_BLUE);
	// Labels take 9 cells, so the first value column is 9. Slots with nothing in them get no
	// column at all.
	EXPECT_EQ(row(2), "         @");
	EXPECT_EQ(row(3), "飛/浮    .");
	EXPECT_EQ(row(4), "登攀     .");
	EXPECT_EQ(row(5), "掘削     .");
	EXPECT_EQ(row(6), "加速     .");
	EXPECT_EQ(row(7), "");
	EXPECT_EQ(row(8), "隠密     .");
	EXPECT_EQ(row(9), "テレポ   .");
	EXPECT_EQ(row(10), "麻痺無効 .");
	EXPECT_EQ(row(23), "ESCで戻る");
	EXPECT_EQ(colour(0, 3), TERM_L_GREEN);
	EXPECT_EQ(colour(9, 3), TERM_WHITE);
}

TEST_F(StatusScreen, ObjectValuesAndTheCharactersStar)
{
	// 12 does not fit in one cell and becomes a star, while -3 shows as 3. The sign is told by the
	// colour alone, green for a bonus and red for a penalty.
	object_type *fast = wear(INVEN_RING, K_RING);
	fast->pval = 12;
	fast->art_flags1 = TR1_SPEED;
	object_type *slow = wear(INVEN_RING + 1, K_RING);
	slow->pval = -3;
	slow->art_flags1 = TR1_SPEED | TR1_STEALTH;
	slow->art_flags4 = TR4_FLY;
	wear(INVEN_FEET, K_ROBE)->art_flags3 = TR3_FEATHER;
	p_ptr->muta3 = 0x8000; // many legs: the character is fast, by how much the page does not say
	feed("\x1b");
	status_move();
	EXPECT_EQ(row(2), "         efx@");
	// On the same row flying gives a star and feather fall only a plus, each in the column of the
	// object that grants it.
	EXPECT_EQ(row(3), "飛/浮    .*+.");
	EXPECT_EQ(row(6), "加速     *3.*");
	EXPECT_EQ(colour(9, 6), TERM_GREEN);
	EXPECT_EQ(colour(10, 6), TERM_RED);
	EXPECT_EQ(colour(12, 6), TERM_YELLOW);
	EXPECT_EQ(row(8), "隠密     .3..");
	EXPECT_EQ(colour(10, 3), TERM_L_BLUE);
}

TEST_F(StatusScreen, LightCountsItsWeightsAndBonusesShowOnCombat)
{
	object_type *lamp = wear(INVEN_LITE, K_TORCH);
	// The two light flags weigh 1 and 2, and the lamp's column shows their sum, 3.
	lamp->art_flags3 = TR3_LITE1;
	lamp->art_flags4 = TR4_LITE2;
	object_type *w = wear(INVEN_WIELD, K_DAGGER);
	w->to_h = 12;
	w->to_d = -4;
	// The dragon row shows a star because the stronger flag is present as well; the orc row has
	// just the weaker one and shows a plus.
	w->art_flags1 = TR1_SLAY_DRAGON | TR1_KILL_DRAGON | TR1_SLAY_ORC;
	feed("\x1b");
	status_sight();
	EXPECT_EQ(row(2), "         am@");
	EXPECT_EQ(row(7), "光源     .3.");

	// The second page is drawn on a clean screen, so nothing of the first can pass for its rows.
	Term_clear();
	feed("\x1b");
	status_combat();
	EXPECT_EQ(row(17), "龍殺     *..");
	EXPECT_EQ(row(18), "オーク殺 +..");
	EXPECT_EQ(row(21), "命中     *..");
	EXPECT_EQ(row(22), "損傷     4..");
	EXPECT_EQ(colour(9, 22), TERM_RED);
}

TEST_F(StatusScreen, StatRowsShowTheValueInUse)
{
	p_ptr->stat_cur[A_STR] = p_ptr->stat_max[A_STR] = 25;
	// The bonuses are worked out before the ring goes on, and this test does not ask for them
	// again. So the row still shows 25 as 18/07, beside the 2 the ring's own column gives.
	calc_bonuses();
	object_type *o = wear(INVEN_NECK, K_RING);
	o->pval = 2;
	o->art_flags1 = TR1_STR;
	feed("\x1b");
	status_attr();
	EXPECT_EQ(row(0), " 能力値");
	EXPECT_EQ(row(2), "           k@");
	EXPECT_EQ(row(3), "腕力 18/07 2.");
	EXPECT_EQ(colour(0, 3), TERM_L_RED);
	EXPECT_EQ(colour(6, 3), TERM_L_GREEN);
	EXPECT_EQ(row(4), "知能    10 ..");
}

TEST_F(StatusScreen, TheCompanionList)
{
	monster_type &m = monsters[1];
	m.r_idx = R_JACKAL;
	m.status = MSTATUS_COMPANION;
	m.level = 150;
	m.exp = 1234;
	m.hp = 10;
	m.maxhp = 20;
	m.ac = 7;
	m.mspeed = 120;
	monster_type &n = monsters[2];
	n.r_idx = R_JACKAL;
	n.status = MSTATUS_COMPANION;
	n.level = 4;
	n.mspeed = 110;
	// Only this blow has dice, so the list has a single attack line for this monster and none for
	// the other.
	n.blow[1].d_dice = 1;
	n.blow[1].d_side = 3;
	monsters[3].r_idx = R_JACKAL; // not a companion
	// Slots 1 to 3 are now in range, so the third is passed over for its status and not for its
	// place.
	m_max = 4;

	std::FILE *f = std::tmpfile();
	ASSERT_TRUE(f);
	status_companion_file(f);
	// The same stream was just written, so it must be repositioned before it can be read.
	std::rewind(f);
	std::string text;
	char buf[256];
	while (std::fgets(buf, sizeof(buf), f)) text += buf;
	std::fclose(f);
	char name[MONSTER_DESC_MAX];
	monster_desc(name, &n, MD_ASSUME_VISIBLE);
	// One name serves both entries because they share a race. Slot 2 comes ahead of slot 1. Speed
	// is given relative to 110, so 120 reads 10, and level 150 has stars for the next level.
	std::string want = std::string("#####B仲間: ") + name + "\n" +
	    "  Lv/経験 : [[[[[G4 / 0]\n"
	    "  次のLv  : [[[[[G750]\n"
	    "  HP      : [[[[[G0 / 0]\n"
	    "  AC      : [[[[[G0]\n"
	    "  速度    : [[[[[G0]\n"
	    "  攻撃 1  : [[[[[G1d3]\n"
	    "\n" +
	    "#####B仲間: " + name + "\n" +
	    "  Lv/経験 : [[[[[G150 / 1234]\n"
	    "  次のLv  : [[[[[G****]\n"
	    "  HP      : [[[[[G10 / 20]\n"
	    "  AC      : [[[[[G7]\n"
	    "  速度    : [[[[[G10]\n"
	    "\n";
	EXPECT_EQ(text, want);

	// The page itself hands the file to the viewer and removes it.
	status_companion();
}

} // namespace
