// The debug routines the game calls: the hit-point re-roll inside its band
// (and bounded when the band is empty), the cure of everything, and a
// monster placed next to the player.
#include "debug/debug_fixture.h"

#include "core/message.h"
#include "core/z-rand.h"
#include "core/z-form.h"
#include "data/init2.h"
#include "data/limits.h"
#include "map/cave.h"
#include "object/object2.h"
#include "player/player.h"
#include "player/tables.h"
#include "player/xtra1.h"

namespace {

TEST_F(DebugTest, RerateRollsIntoTheBandOfTheHitDie)
{
	for (int d : { 1, 10, 25 }) {
		SCOPED_TRACE(d);
		p_ptr->hitdie = (byte)d;
		do_cmd_rerate();
		int lo = (d - 1) * 150 / 8 + 50, hi = (d - 1) * 250 / 8 + 50;
		EXPECT_GE(player_hp[PY_MAX_LEVEL - 1], lo);
		EXPECT_LE(player_hp[PY_MAX_LEVEL - 1], hi);
		EXPECT_EQ(player_hp[0], d);
		for (int i = 1; i < PY_MAX_LEVEL; i++) {
			EXPECT_GE(player_hp[i] - player_hp[i - 1], 1);
			EXPECT_LE(player_hp[i] - player_hp[i - 1], d);
		}
		char text[80];
		strnfmt(text, sizeof(text), "現在の生命力ランクは %d/100 です。", player_hp[PY_MAX_LEVEL - 1] * 200 / (50 * d));
		EXPECT_EQ(last_message(), text);
	}
	// A hit die of 10 lands between 218 and 331.
	p_ptr->hitdie = 10;
	do_cmd_rerate();
	EXPECT_GE(player_hp[PY_MAX_LEVEL - 1], 218);
	EXPECT_LE(player_hp[PY_MAX_LEVEL - 1], 331);
}

TEST_F(DebugTest, RerateWithNoHitDieEnds)
{
	// The band of a hit die of 0 is empty: the roll must give up.
	p_ptr->hitdie = 0;
	debug_key('h');
	EXPECT_EQ(last_message(), "現在の生命力ランクは 0/100 です。");
	for (int i = 1; i < PY_MAX_LEVEL; i++) EXPECT_GE(player_hp[i], player_hp[i - 1]);
}

TEST_F(DebugTest, CureAllLeavesNothingToCure)
{
	update_stuff();
	p_ptr->chp = 5;
	p_ptr->csane = 1;
	p_ptr->msp = 30;
	p_ptr->csp = 0;
	p_ptr->mtp = 12;
	p_ptr->ctp = 2;
	p_ptr->blind = p_ptr->confused = p_ptr->poisoned = p_ptr->afraid = 9;
	p_ptr->paralyzed = p_ptr->image = p_ptr->stun = p_ptr->cut = p_ptr->slow = 9;
	p_ptr->black_breath = TRUE;
	p_ptr->food = 100;
	p_ptr->stat_max[A_DEX] = 15;
	p_ptr->stat_cur[A_DEX] = 10;
	p_ptr->max_exp = 500;
	p_ptr->exp = 100;
	int r = find_race(0, 0, 0, RF1_UNIQUE);
	object_prep(&inventory[INVEN_CARRY], 1);
	inventory[INVEN_CARRY].pval = r;
	inventory[INVEN_CARRY].pval2 = 1;

	do_cmd_wiz_cure_all();

	EXPECT_EQ(p_ptr->chp, p_ptr->mhp);
	EXPECT_EQ(p_ptr->csane, p_ptr->msane);
	EXPECT_EQ(p_ptr->csp, p_ptr->msp);
	EXPECT_EQ(p_ptr->ctp, 12);
	for (s16b v : { p_ptr->blind, p_ptr->confused, p_ptr->poisoned, p_ptr->afraid, p_ptr->paralyzed, p_ptr->image,
	         p_ptr->stun, p_ptr->cut, p_ptr->slow })
		EXPECT_EQ(v, 0);
	EXPECT_FALSE(p_ptr->black_breath);
	EXPECT_EQ(p_ptr->food, 14999);
	EXPECT_EQ(p_ptr->stat_cur[A_DEX], 15);
	EXPECT_EQ(p_ptr->exp, 500);
	EXPECT_EQ(inventory[INVEN_CARRY].pval2, maxroll(r_info[r].hdice, r_info[r].hside));

	// A carried race outside the table is left alone.
	inventory[INVEN_CARRY].pval = max_r_idx + 5;
	inventory[INVEN_CARRY].pval2 = 1;
	do_cmd_wiz_cure_all();
	EXPECT_EQ(inventory[INVEN_CARRY].pval2, 1);
}

TEST_F(DebugTest, NamedMonstersKeepARaceAlreadyAllowed)
{
	int r = find_race(0, 0, 0, RF1_UNIQUE);
	ASSERT_GT(r, 0);
	ASSERT_NE(m_allow_special, nullptr);
	m_allow_special[r] = TRUE;
	do_cmd_wiz_named_friendly(r, FALSE);
	EXPECT_TRUE(m_allow_special[r]);
	m_allow_special[r] = FALSE;
	do_cmd_wiz_named(r, FALSE);
	EXPECT_FALSE(m_allow_special[r]);
	int pets = 0, enemies = 0;
	for (int i = 1; i < m_max; i++) {
		if (!m_list[i].r_idx) continue;
		EXPECT_LE(distance(py, px, m_list[i].fy, m_list[i].fx), 1);
		EXPECT_FALSE(m_list[i].fy == py && m_list[i].fx == px);
		if (m_list[i].status == MSTATUS_PET) pets++;
		if (m_list[i].status == MSTATUS_ENEMY) enemies++;
	}
	EXPECT_EQ(pets, 1);
	EXPECT_EQ(enemies, 1);
	// No race, or the table's last, places nothing.
	do_cmd_wiz_named(0, FALSE);
	do_cmd_wiz_named(max_r_idx - 1, FALSE);
	do_cmd_wiz_named(-4, FALSE);
	EXPECT_EQ(m_cnt, 2);
}

} // namespace
