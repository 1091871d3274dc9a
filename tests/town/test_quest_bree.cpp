// The chain of Bree on its real maps: the thieves' hideout, the trolls'
// glade, the barrow of the wights and the black rider in the town, each
// from its office to its reward, and saved and loaded on the way.
#include "quest_fixture.h"

#include "town/bldg.h"
#include "town/store.h"

#include <cstdio>

namespace {

class QuestBree : public QuestWorld {
  protected:
	void SetUp() override
	{
		QuestWorld::SetUp();
		confirm_stairs = FALSE;
	}

	// The quest taken in Bree's office and its level entered from the
	// town, whose map shows the way in once the quest is taken.
	void take_and_enter(int q)
	{
		plots[PLOT_BREE] = (s16b)q;
		in_bree();
		int y, x;
		EXPECT_FALSE(find_feat(FEAT_QUEST_ENTER, q, &y, &x));
		ASSERT_TRUE(office_give(q));
		EXPECT_EQ(quest[q].status, QUEST_STATUS_TAKEN);
		in_bree();
		ASSERT_TRUE(find_feat(FEAT_QUEST_ENTER, q, &y, &x)) << q;
		ASSERT_NO_FATAL_FAILURE(enter(q));
		EXPECT_EQ(dun_level, quest[q].level);
		EXPECT_TRUE(in_bounds_inner(py, px));
	}

	// Up the staircase under the player and back in Bree where the way in was.
	void leave_by_the_stair()
	{
		ASSERT_EQ(cave[py][px].feat, FEAT_LESS);
		int q = p_ptr->inside_quest;
		do_cmd_go_up();
		ASSERT_TRUE(p_ptr->leaving);
		EXPECT_EQ(p_ptr->inside_quest, 0);
		EXPECT_EQ(leaving_quest, q);
		EXPECT_EQ(dun_level, 0);
		make_level();
		EXPECT_EQ(p_ptr->town_num, 1);
	}

	static std::string dump_of_quests()
	{
		char path[] = "/tmp/durnvel-quest-dump-XXXXXX";
		int fd = mkstemp(path);
		if (fd < 0) return "";
		hook_file = fdopen(fd, "w");
		(void)process_hooks(HOOK_CHAR_DUMP, "()");
		std::fclose(hook_file);
		hook_file = nullptr;
		std::string text = slurp(path);
		std::remove(path);
		return text;
	}

	// The objects lying on the floor within two grids of the grid.
	static int objects_near(int y, int x)
	{
		int n = 0;
		for (int i = 1; i < o_max; i++) {
			const object_type &o = o_list[i];
			if (o.k_idx && !o.held_m_idx && distance(y, x, o.iy, o.ix) <= 2) n++;
		}
		return n;
	}
};

TEST_F(QuestBree, TheThievesTakeEverythingButCursedGearAndTheStairOpensWhenTheyAreGone)
{
	give_item(TV_POTION, 1, 3);
	give_item(TV_SCROLL, 11);
	object_type ring;
	object_prep(&ring, lookup_kind(TV_RING, 1));
	ring.ident |= IDENT_CURSED;
	inventory[INVEN_RING] = ring;
	object_type sword;
	object_prep(&sword, lookup_kind(TV_SWORD, 1));
	inventory[INVEN_WIELD] = sword;
	equip_cnt = 2;

	ASSERT_NO_FATAL_FAILURE(take_and_enter(QUEST_THIEVES));
	EXPECT_EQ(py, 17);
	EXPECT_EQ(px, 24);
	EXPECT_TRUE(said("頭をひどく殴られた。"));
	EXPECT_EQ(inven_cnt, 0);
	EXPECT_FALSE(inventory[INVEN_WIELD].k_idx);
	EXPECT_TRUE(inventory[INVEN_RING].k_idx) << "known cursed gear stays on";
	EXPECT_EQ(objects_near(4, 24), 3);
	EXPECT_EQ(handlers_named(HOOK_GEN_QUEST, "thieves_geb"), 0);

	reset_messages();
	do_cmd_feeling();
	EXPECT_TRUE(said("牢獄の中で目が覚めた。"));
	EXPECT_TRUE(said("持ち物が全て盗まれている！"));
	reset_messages();
	do_cmd_feeling();
	EXPECT_FALSE(said("牢獄の中で目が覚めた。"));

	// The alarm waits for the cell door.
	(void)process_hooks(HOOK_END_TURN, "(d)", is_quest(dun_level));
	EXPECT_NE(cave[14][8].feat, FEAT_OPEN);
	EXPECT_GT(quest_count_sides(MSTATUS_NEUTRAL_P), 0);
	EXPECT_EQ(quest[QUEST_THIEVES].status, QUEST_STATUS_TAKEN);

	// Halfway: saved and loaded, the hideout goes on as it was.
	ASSERT_NO_FATAL_FAILURE(save_and_load());
	EXPECT_EQ(p_ptr->inside_quest, QUEST_THIEVES);
	EXPECT_EQ(objects_near(4, 24), 3);
	EXPECT_EQ(handlers_named(HOOK_END_TURN, "thieves_end_turn"), 1);

	cave_set_feat(17, 22, FEAT_OPEN);
	reset_messages();
	(void)process_hooks(HOOK_END_TURN, "(d)", is_quest(dun_level));
	EXPECT_TRUE(said("警報が鳴り響いた！"));
	EXPECT_TRUE(said("ドアが爆発した。"));
	const int cells[8][2] = { { 14, 8 }, { 14, 12 }, { 14, 16 }, { 14, 20 }, { 20, 8 }, { 20, 12 }, { 20, 16 }, { 20, 20 } };
	for (const auto &c : cells) EXPECT_EQ(cave[c[0]][c[1]].feat, FEAT_OPEN);
	EXPECT_EQ(cave[17][22].feat, FEAT_FLOOR);
	reset_messages();
	(void)process_hooks(HOOK_END_TURN, "(d)", is_quest(dun_level));
	EXPECT_FALSE(said("警報が鳴り響いた！"));
	EXPECT_NE(cave[23][4].feat, FEAT_LESS);

	kill_all();
	(void)process_hooks(HOOK_END_TURN, "(d)", is_quest(dun_level));
	EXPECT_EQ(cave[23][4].feat, FEAT_LESS);
	EXPECT_EQ(quest[QUEST_THIEVES].status, QUEST_STATUS_COMPLETED);
	EXPECT_TRUE(said("盗賊たちを阻止し、ブリー郷を救った！"));

	move_to(23, 4);
	ASSERT_NO_FATAL_FAILURE(leave_by_the_stair());
	office_report(QUEST_THIEVES);
	EXPECT_EQ(quest[QUEST_THIEVES].status, QUEST_STATUS_FINISHED);
	EXPECT_NE(row(8).find("盗賊どもを退治して下さって有難うございます！"), std::string::npos) << row(8);
	int slot = pack_slot_of(TV_SWORD, 17);
	ASSERT_GE(slot, 0);
	EXPECT_TRUE(object_known_p(&inventory[slot]));
	int next = plots[PLOT_BREE];
	ASSERT_TRUE(next == QUEST_TROLL || next == QUEST_WIGHT) << next;
	EXPECT_EQ(handlers_named(HOOK_QUEST_FINISH, next == QUEST_TROLL ? "troll_finish" : "wight_finish"), 0)
	    << "the next quest is untaken: nothing of it runs yet";
	EXPECT_EQ(handlers_named(HOOK_QUEST_FINISH, "thieves_finish"), 0);
	// The office now offers the chain's next quest.
	EXPECT_TRUE(office_give(next));
	EXPECT_EQ(pack_count(TV_SWORD, 17), 1);
}

TEST_F(QuestBree, TomCarriesHisSwordTheAmbushSpringsOnceAndHisDeathOpensTheWay)
{
	ASSERT_NO_FATAL_FAILURE(take_and_enter(QUEST_TROLL));
	int tom = find_monster(race("Tom the Stone Troll"));
	ASSERT_GT(tom, 0);
	s16b held = m_list[tom].hold_o_idx;
	ASSERT_GT(held, 0);
	EXPECT_EQ(o_list[held].name1, 73);
	EXPECT_EQ(a_info[73].cur_num, 1);
	EXPECT_EQ(quest[QUEST_TROLL].data[0], 0);

	std::vector<std::pair<int, int>> marked;
	for (int y = 0; y < cur_hgt; y++)
		for (int x = 0; x < cur_wid; x++)
			if (cave[y][x].info & CAVE_QUEST_MARK) marked.emplace_back(y, x);
	ASSERT_FALSE(marked.empty());

	int troll = 0;
	for (int i = 1; i < m_max && !troll; i++)
		if (m_list[i].r_idx && i != tom) troll = i;
	ASSERT_GT(troll, 0);
	reset_messages();
	ASSERT_NO_FATAL_FAILURE(kill(troll));
	EXPECT_TRUE(said("おっと、奇襲されたようだ…。"));
	EXPECT_EQ(quest[QUEST_TROLL].data[0], 1);
	int ambushers = 0;
	for (const auto &g : marked) {
		const cave_grid &c = cave[g.first][g.second];
		EXPECT_EQ(c.feat, FEAT_FELLED_TREE);
		EXPECT_FALSE(c.info & CAVE_QUEST_MARK);
		if (c.m_idx) {
			int r = m_list[c.m_idx].r_idx;
			EXPECT_TRUE(r == race("Forest troll") || r == race("Stone troll")) << r;
			ambushers++;
		}
	}
	EXPECT_GT(ambushers, 0);

	// Saved and loaded: the ambush is remembered.
	ASSERT_NO_FATAL_FAILURE(save_and_load());
	EXPECT_EQ(quest[QUEST_TROLL].data[0], 1);
	tom = find_monster(race("Tom the Stone Troll"));
	ASSERT_GT(tom, 0);
	troll = 0;
	for (int i = 1; i < m_max && !troll; i++)
		if (m_list[i].r_idx && i != tom) troll = i;
	reset_messages();
	ASSERT_NO_FATAL_FAILURE(kill(troll));
	EXPECT_FALSE(said("おっと、奇襲されたようだ…。"));

	reset_messages();
	ASSERT_NO_FATAL_FAILURE(kill(tom));
	EXPECT_TRUE(said("トムがいなくなればトロルどももたいしたことはできなくなるだろう。"));
	EXPECT_EQ(cave[3][3].feat, FEAT_LESS);
	EXPECT_EQ(quest[QUEST_TROLL].status, QUEST_STATUS_COMPLETED);
	EXPECT_EQ(handlers_named(HOOK_MONSTER_DEATH, "troll_death"), 0);
	// His sword lies where he fell.
	bool sword = false;
	for (int i = 1; i < o_max; i++) sword = sword || (o_list[i].k_idx && o_list[i].name1 == 73);
	EXPECT_TRUE(sword);

	move_to(3, 3);
	ASSERT_NO_FATAL_FAILURE(leave_by_the_stair());
	office_report(QUEST_TROLL);
	EXPECT_NE(row(8).find("あなたの気高き行いは聞いています。"), std::string::npos);
	EXPECT_NE(row(9).find("見つけたものはお取りください。"), std::string::npos);
	EXPECT_EQ(plots[PLOT_BREE], QUEST_NAZGUL);
}

TEST_F(QuestBree, TheWightKingWearsACursedArmourAndHisDeathOpensAStairUnderThePlayer)
{
	ASSERT_NO_FATAL_FAILURE(take_and_enter(QUEST_WIGHT));
	int king = find_monster(race("The Wight-King of the Barrow-downs"));
	ASSERT_GT(king, 0);
	s16b held = m_list[king].hold_o_idx;
	ASSERT_GT(held, 0);
	const object_type &armour = o_list[held];
	EXPECT_EQ(armour.tval, TV_SOFT_ARMOR);
	EXPECT_EQ(armour.sval, 1);
	EXPECT_STREQ(quark_str(armour.art_name), "ワイトの");
	EXPECT_EQ(armour.pval, 2);
	EXPECT_TRUE(armour.art_flags1 & (TR1_SPELL | TR1_MANA));
	EXPECT_TRUE(armour.art_flags3 & TR3_HEAVY_CURSE);
	EXPECT_TRUE(armour.art_flags2 & TR2_SENS_FIRE);

	ASSERT_NO_FATAL_FAILURE(save_and_load());
	king = find_monster(race("The Wight-King of the Barrow-downs"));
	ASSERT_GT(king, 0);
	int y = py, x = px;
	ASSERT_NO_FATAL_FAILURE(kill(king));
	EXPECT_EQ(cave[y][x].feat, FEAT_LESS);
	EXPECT_EQ(quest[QUEST_WIGHT].status, QUEST_STATUS_COMPLETED);
	ASSERT_NO_FATAL_FAILURE(leave_by_the_stair());
	office_report(QUEST_WIGHT);
	EXPECT_NE(row(9).find("見つけたものはとっておきましょう。"), std::string::npos);
	EXPECT_EQ(plots[PLOT_BREE], QUEST_NAZGUL);
}

TEST_F(QuestBree, TheBlackRiderWaitsForLevelThirtyAndRidesInBreeUntilHeDies)
{
	plots[PLOT_BREE] = QUEST_NAZGUL;
	in_bree();
	p_ptr->lev = 29;
	EXPECT_FALSE(office_give(QUEST_NAZGUL));
	EXPECT_EQ(quest[QUEST_NAZGUL].status, QUEST_STATUS_UNTAKEN);
	EXPECT_NE(row(8).find("あなたの技量では次のクエストは難しいでしょう。"), std::string::npos) << row(8);
	p_ptr->lev = 30;
	ASSERT_TRUE(office_give(QUEST_NAZGUL));

	// Every build of Bree tries to set him down out of sight.
	in_bree();
	int uvatha = find_monster(race("Uvatha the Horseman"));
	ASSERT_GT(uvatha, 0);
	EXPECT_FALSE(los(py, px, m_list[uvatha].fy, m_list[uvatha].fx));
	ASSERT_NO_FATAL_FAILURE(save_and_load());
	uvatha = find_monster(race("Uvatha the Horseman"));
	ASSERT_GT(uvatha, 0);
	ASSERT_NO_FATAL_FAILURE(kill(uvatha));
	EXPECT_EQ(quest[QUEST_NAZGUL].status, QUEST_STATUS_COMPLETED);
	office_report(QUEST_NAZGUL);
	EXPECT_EQ(pack_count(TV_FOOD, 40), 6);
	EXPECT_TRUE(object_known_p(&inventory[pack_slot_of(TV_FOOD, 40)]));
	EXPECT_EQ(plots[PLOT_BREE], 0);
	EXPECT_NE(dump_of_quests().find("あなたは恐ろしいナズグルからブリー郷を救った。"), std::string::npos);
}

// The town hall's own key asks for the quest: the black rider is refused
// to a character below level 30 with the reason on the screen, at no
// charge; the office's grid beside the hall opens the hall.
TEST_F(QuestBree, TheTownHallSaysWhyItRefusesTheBlackRiderAndChargesNothing)
{
	plots[PLOT_BREE] = QUEST_NAZGUL;
	in_bree();
	p_ptr->lev = 29;
	p_ptr->au = 1000;
	ASSERT_TRUE(store_select(1, 20));
	int slot = bldg_action_of_key(st_ptr, 'q');
	ASSERT_GE(slot, 0);
	EXPECT_FALSE(bldg_process_command(st_ptr, slot));
	EXPECT_EQ(p_ptr->au, 1000);
	EXPECT_EQ(quest[QUEST_NAZGUL].status, QUEST_STATUS_UNTAKEN);
	EXPECT_NE(row(8).find("あなたの技量では次のクエストは難しいでしょう。"), std::string::npos) << row(8);
	// Each office grid belongs to the building that gives its quests.
	EXPECT_EQ(castle_office_store(75), 20);
	EXPECT_EQ(castle_office_store(116), 23);
	EXPECT_EQ(castle_office_store(117), 27);
	EXPECT_EQ(castle_office_store(118), 24);
	EXPECT_EQ(castle_office_store(FEAT_SHOP), -1);
}

} // namespace
