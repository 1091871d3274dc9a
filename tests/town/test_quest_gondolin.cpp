// Gondolin and Minas Anor: Eol's cave, the Nirnaeth, the sack of Gondolin
// and the last alliance, each driven through its handlers on its own level.
#include "quest_fixture.h"

#include "monster/melee2.h"
#include "player/target.h"

namespace {

class QuestGondolin : public QuestWorld {
  protected:
	void SetUp() override
	{
		QuestWorld::SetUp();
		confirm_stairs = FALSE;
	}

	// The quest taken in Gondolin and its level entered from the city.
	void take_and_enter(int q)
	{
		plots[PLOT_GONDOLIN] = (s16b)q;
		ASSERT_NO_FATAL_FAILURE(in_town(2));
		ASSERT_TRUE(office_give(q));
		ASSERT_NO_FATAL_FAILURE(in_town(2));
		int y, x;
		ASSERT_TRUE(find_feat(FEAT_QUEST_ENTER, q, &y, &x)) << q;
		ASSERT_NO_FATAL_FAILURE(enter(q));
		EXPECT_EQ(dun_level, quest[q].level);
	}

	// The sack of Gondolin begun and its level entered: the stair the player
	// came by at *sy, *sx and Maeglin's monster in *m.
	void sack_begun(int *sy, int *sx, int *m)
	{
		quest[QUEST_INVASION].status = QUEST_STATUS_TAKEN;
		quest_invasion_init_hook(QUEST_INVASION);
		ASSERT_NO_FATAL_FAILURE(in_town(2));
		ASSERT_NO_FATAL_FAILURE(enter(QUEST_INVASION));
		*sy = py;
		*sx = px;
		*m = find_monster(race("Maeglin, the Traitor of Gondolin"));
		ASSERT_GT(*m, 0);
	}

	// The player's answers to the questions of the next command.
	static void answers(cptr keys)
	{
		hdl_feed_pause(0);
		feed(keys);
	}

	// A floor grid of the level that is not a staircase.
	static void off_the_stair(int *yp, int *xp)
	{
		for (int y = 1; y < cur_hgt - 1; y++)
			for (int x = 1; x < cur_wid - 1; x++) {
				const cave_grid &c = cave[y][x];
				if ((f_info[c.feat].flags1 & FF1_FLOOR) && !c.m_idx && c.feat != FEAT_LESS) {
					*yp = y;
					*xp = x;
					return;
				}
			}
	}

	int nirnaeth_with_kills(int shortfall)
	{
		take_and_enter(QUEST_NIRNAETH);
		s32b placed = quest[QUEST_NIRNAETH].data[0];
		EXPECT_GT(placed, 3);
		EXPECT_EQ(quest[QUEST_NIRNAETH].data[1], 0);
		int want = (int)(2 * placed / 3) - shortfall;
		for (int i = m_max - 1; i >= 1 && want > 0; i--)
			if (m_list[i].r_idx) {
				kill(i);
				want--;
			}
		EXPECT_EQ(quest[QUEST_NIRNAETH].data[1], 2 * placed / 3 - shortfall);
		int y, x;
		EXPECT_TRUE(find_feat(FEAT_LESS, -1, &y, &x));
		move_to(y, x);
		reset_messages();
		do_cmd_go_up();
		EXPECT_TRUE(said("道を見いだした！"));
		EXPECT_EQ(quest[QUEST_NIRNAETH].status, QUEST_STATUS_COMPLETED);
		EXPECT_TRUE(p_ptr->leaving);
		make_level();
		s32b gold = p_ptr->au;
		office_report(QUEST_NIRNAETH);
		EXPECT_EQ(plots[PLOT_GONDOLIN], 0);
		return (int)(p_ptr->au - gold);
	}
};

TEST_F(QuestGondolin, EolIsTakenInACaveWhoseOnlyWayOutIsItsStair)
{
	ASSERT_NO_FATAL_FAILURE(take_and_enter(QUEST_EOL));
	EXPECT_EQ(cave[py][px].feat, FEAT_LESS);
	int eol = find_monster(race("Eol, the Dark Elf"));
	ASSERT_GT(eol, 0);
	EXPECT_GT(distance(py, px, m_list[eol].fy, m_list[eol].fx), 5);

	// Off the stair no stair command does anything.
	int sy = py, sx = px, y = 0, x = 0;
	off_the_stair(&y, &x);
	move_to(y, x);
	do_cmd_go_up();
	do_cmd_go_down();
	EXPECT_FALSE(p_ptr->leaving);

	// On it, while he lives, the player is asked.
	move_to(sy, sx);
	answers("n");
	do_cmd_go_up();
	EXPECT_FALSE(p_ptr->leaving);
	EXPECT_EQ(quest[QUEST_EOL].status, QUEST_STATUS_TAKEN);

	ASSERT_NO_FATAL_FAILURE(save_and_load());
	eol = find_monster(race("Eol, the Dark Elf"));
	ASSERT_GT(eol, 0);
	reset_messages();
	ASSERT_NO_FATAL_FAILURE(kill(eol));
	EXPECT_TRUE(said("悲しい結末だ…。"));
	EXPECT_EQ(quest[QUEST_EOL].status, QUEST_STATUS_COMPLETED);
	do_cmd_go_up();
	EXPECT_TRUE(p_ptr->leaving);
	EXPECT_EQ(p_ptr->inside_quest, 0);
	make_level();
	office_report(QUEST_EOL);
	int light = pack_slot_of(TV_LITE, 3);
	ASSERT_GE(light, 0);
	EXPECT_EQ(inventory[light].name2, 163);
	EXPECT_EQ(plots[PLOT_GONDOLIN], QUEST_NIRNAETH);
	EXPECT_NE(row(9).find("我が感謝を受け入れよ。"), std::string::npos);
}

TEST_F(QuestGondolin, FleeingEolFailsTheQuestAndEndsTheChain)
{
	ASSERT_NO_FATAL_FAILURE(take_and_enter(QUEST_EOL));
	answers("y");
	reset_messages();
	do_cmd_go_up();
	EXPECT_TRUE(said("あなたはエオルから逃げ出した…。"));
	EXPECT_TRUE(p_ptr->leaving);
	EXPECT_EQ(quest[QUEST_EOL].status, QUEST_STATUS_FAILED);
	make_level();
	office_report(QUEST_EOL);
	EXPECT_EQ(quest[QUEST_EOL].status, QUEST_STATUS_FAILED_DONE);
	EXPECT_NE(row(8).find("逃げたのか！"), std::string::npos);
	EXPECT_EQ(plots[PLOT_GONDOLIN], 0);
	EXPECT_EQ(pack_slot_of(TV_LITE, 3), -1);
}

// No jeweller of the king's is promised: the city has none.
TEST_F(QuestGondolin, TheNirnaethPaysGoldForTwoThirdsOfTheTrolls)
{
	EXPECT_EQ(nirnaeth_with_kills(0), 200000);
	EXPECT_NE(row(9).find("くれた。非常に感謝している。"), std::string::npos);
	EXPECT_EQ(row(10), "");
}

TEST_F(QuestGondolin, TheNirnaethPaysNoGoldForOneTrollLess)
{
	EXPECT_EQ(nirnaeth_with_kills(1), 0);
	EXPECT_NE(row(8).find("そなたの努力に感謝している。"), std::string::npos);
	EXPECT_EQ(row(10), "");
}

TEST_F(QuestGondolin, TheDragonRiderComesOnceAtLevelFortyFive)
{
	p_ptr->lev = 44;
	in_bree();
	(void)process_hooks(HOOK_END_TURN, "(d)", 0);
	EXPECT_EQ(quest[QUEST_INVASION].status, QUEST_STATUS_UNTAKEN);

	p_ptr->lev = 45;
	answers("n");
	reset_messages();
	(void)process_hooks(HOOK_END_TURN, "(d)", 0);
	EXPECT_TRUE(said("竜騎士が間隙から飛び出しあなたの前に現れた。"));
	EXPECT_EQ(quest[QUEST_INVASION].status, QUEST_STATUS_FAILED);
	EXPECT_EQ(handlers_named(HOOK_END_TURN, "invasion_turn"), 0);
	reset_messages();
	(void)process_hooks(HOOK_END_TURN, "(d)", 0);
	EXPECT_FALSE(said("竜騎士が間隙から飛び出しあなたの前に現れた。"));
}

TEST_F(QuestGondolin, MaeglinRunsForTheStairAndHisDeathSavesTheCity)
{
	// Maeglin thinks for himself: his race says so.
	int maeglin_race = race("Maeglin, the Traitor of Gondolin");
	ASSERT_EQ(maeglin_race, 825);
	EXPECT_TRUE(r_info[maeglin_race].flags7 & RF7_AI_SPECIAL);

	p_ptr->lev = 45;
	in_bree();
	answers("y");
	(void)process_hooks(HOOK_END_TURN, "(d)", 0);
	EXPECT_EQ(quest[QUEST_INVASION].status, QUEST_STATUS_TAKEN);
	EXPECT_TRUE(p_ptr->leaving);
	EXPECT_EQ(p_ptr->town_num, 2);
	EXPECT_EQ(p_ptr->wilderness_y, 11);
	EXPECT_EQ(p_ptr->wilderness_x, 49);
	EXPECT_EQ(p_ptr->oldpy, 24);
	EXPECT_EQ(p_ptr->oldpx, 117);
	make_level();
	EXPECT_EQ(py, 24);
	EXPECT_EQ(px, 117);

	int y, x;
	ASSERT_TRUE(find_feat(FEAT_QUEST_ENTER, QUEST_INVASION, &y, &x));
	ASSERT_NO_FATAL_FAILURE(enter(QUEST_INVASION));
	EXPECT_EQ(cave[py][px].feat, FEAT_LESS);
	EXPECT_EQ(quest[QUEST_INVASION].data[0], py);
	EXPECT_EQ(quest[QUEST_INVASION].data[1], px);
	int m = find_monster(maeglin_race);
	ASSERT_GT(m, 0);

	// Far from the player he heads for the stair.
	hack_y2 = hack_x2 = 0;
	EXPECT_TRUE(process_hooks(HOOK_MONSTER_AI, "(d)", m));
	EXPECT_EQ(hack_y2, py);
	EXPECT_EQ(hack_x2, px);

	ASSERT_NO_FATAL_FAILURE(save_and_load());
	m = find_monster(maeglin_race);
	ASSERT_GT(m, 0);
	// Next to the player he fights.
	int ny = py, nx = px;
	for (int d = 0; d < 8 && !(ny != py || nx != px); d++) {
		int ty = py + ddy_ddd[d], tx = px + ddx_ddd[d];
		if (cave_empty_bold(ty, tx)) {
			ny = ty;
			nx = tx;
		}
	}
	monster_swap(m_list[m].fy, m_list[m].fx, ny, nx);
	EXPECT_FALSE(process_hooks(HOOK_MONSTER_AI, "(d)", m));

	reset_messages();
	ASSERT_NO_FATAL_FAILURE(kill(m));
	EXPECT_TRUE(said("やった！ゴンドリンは秘密を守った。"));
	EXPECT_EQ(quest[QUEST_INVASION].status, QUEST_STATUS_COMPLETED);
	s16b hp_mod = p_ptr->hp_mod;
	do_cmd_go_up();
	EXPECT_TRUE(p_ptr->leaving);
	EXPECT_EQ(p_ptr->hp_mod, hp_mod + 150);
	EXPECT_EQ(quest[QUEST_INVASION].status, QUEST_STATUS_FINISHED);
}

// Left to his own turns, away from the player, he makes for the stair he
// came by and the city is lost when he stands on it.
TEST_F(QuestGondolin, MaeglinLeftAloneRunsForTheStairAndLosesTheCity)
{
	int sy, sx, m;
	ASSERT_NO_FATAL_FAILURE(sack_begun(&sy, &sx, &m));
	monster_type *m_ptr = &m_list[m];
	m_ptr->csleep = 0;
	int start = distance(m_ptr->fy, m_ptr->fx, sy, sx);
	ASSERT_GT(start, 3);
	// The player a few steps from the stair, off his way to it.
	int ty = 0, tx = 0;
	for (int y = 1; y < cur_hgt - 1 && !ty; y++)
		for (int x = 1; x < cur_wid - 1 && !ty; x++) {
			int d = distance(y, x, sy, sx);
			if (d < 5 || d > 8 || cave[y][x].m_idx) continue;
			if (!(f_info[cave[y][x].feat].flags1 & FF1_FLOOR)) continue;
			if (distance(y, x, m_ptr->fy, m_ptr->fx) + d <= start + 2) continue;
			ty = y;
			tx = x;
		}
	ASSERT_GT(ty, 0);
	move_to(ty, tx);
	reset_messages();
	for (int i = 0; i < 400 && m_list[m].r_idx; i++) {
		m_list[m].csleep = 0;
		process_monster(m);
	}
	EXPECT_EQ(m_list[m].r_idx, 0);
	EXPECT_TRUE(said("マエグリンがゴンドリンへの道を見つけた。今や全ての望みは失われた！"));
	EXPECT_EQ(quest[QUEST_INVASION].status, QUEST_STATUS_FAILED);
}

TEST_F(QuestGondolin, MaeglinOnTheStairLosesTheCity)
{
	int sy, sx, m;
	ASSERT_NO_FATAL_FAILURE(sack_begun(&sy, &sx, &m));
	int y, x;
	free_grid_near(&y, &x);
	move_to(y, x);
	monster_swap(m_list[m].fy, m_list[m].fx, sy, sx);
	reset_messages();
	EXPECT_FALSE(process_hooks(HOOK_MONSTER_AI, "(d)", m));
	EXPECT_TRUE(said("マエグリンがゴンドリンへの道を見つけた。今や全ての望みは失われた！"));
	EXPECT_EQ(m_list[m].r_idx, 0);
	EXPECT_EQ(quest[QUEST_INVASION].status, QUEST_STATUS_FAILED);
	move_to(sy, sx);
	reset_messages();
	do_cmd_go_up();
	EXPECT_TRUE(said("モルゴスの軍勢によりゴンドリンは破壊された。"));
	EXPECT_TRUE(p_ptr->leaving);
}

TEST_F(QuestGondolin, TheRebelsWaitInTheNorthAndTurgonEndsTheAlliance)
{
	in_bree();
	p_ptr->lev = 39;
	EXPECT_FALSE(office_give(QUEST_BETWEEN));
	p_ptr->lev = 40;
	ASSERT_TRUE(office_give(QUEST_BETWEEN));

	// In the south nothing waits.
	p_ptr->wilderness_y = 30;
	EXPECT_FALSE(process_hooks(HOOK_MOVE, "(d,d)", py, px + 1));
	EXPECT_FALSE(p_ptr->leaving);
	// In the north the ambush springs.
	p_ptr->wilderness_y = 19;
	reset_messages();
	EXPECT_FALSE(process_hooks(HOOK_MOVE, "(d,d)", py, px + 1));
	EXPECT_TRUE(said("どうやら竜騎士の軍勢に奇襲されたようだ！"));
	EXPECT_TRUE(p_ptr->leaving);
	EXPECT_EQ(p_ptr->inside_quest, QUEST_BETWEEN);
	EXPECT_EQ(quest[QUEST_BETWEEN].data[0], 1);
	make_level();
	EXPECT_EQ(dun_level, 60);
	EXPECT_TRUE(dungeon_flags1 & LF1_NO_GENO);

	ASSERT_NO_FATAL_FAILURE(save_and_load());
	EXPECT_EQ(quest[QUEST_BETWEEN].data[0], 1);
	while (quest_count_sides(MSTATUS_NEUTRAL) > 2) {
		int m = 0;
		for (int i = m_max - 1; i >= 1 && !m; i--)
			if (m_list[i].r_idx && m_list[i].status <= MSTATUS_NEUTRAL) m = i;
		ASSERT_NO_FATAL_FAILURE(kill(m));
		ASSERT_NE(cave[py][px].feat, FEAT_LESS);
	}
	int m = 0;
	for (int i = m_max - 1; i >= 1 && !m; i--)
		if (m_list[i].r_idx && m_list[i].status <= MSTATUS_NEUTRAL) m = i;
	ASSERT_NO_FATAL_FAILURE(kill(m));
	EXPECT_EQ(cave[py][px].feat, FEAT_LESS);
	do_cmd_go_up();
	EXPECT_EQ(p_ptr->inside_quest, 0);

	// Once sprung, the north is quiet; Turgon's door ends the journey.
	ASSERT_NO_FATAL_FAILURE(in_town(2));
	int y, x;
	ASSERT_TRUE(find_feat(FEAT_SHOP, 27, &y, &x));
	EXPECT_TRUE(process_hooks(HOOK_MOVE, "(d,d)", y, x));
	EXPECT_EQ(quest[QUEST_BETWEEN].status, QUEST_STATUS_COMPLETED);
	EXPECT_FALSE(p_ptr->leaving);
	office_report(QUEST_BETWEEN);
	EXPECT_EQ(plots[PLOT_MINAS], 0);
	EXPECT_NE(row(8).find("おお、ようやく戻られたか。"), std::string::npos);
}

} // namespace
