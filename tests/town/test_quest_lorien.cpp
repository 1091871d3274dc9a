// The chain of Lothlórien: the spiders' wood from its office to its reward,
// and the poisoned water on its wilderness cell, with a save in between.
#include "quest_fixture.h"

namespace {

// Plays the two quests of the chain through real game state: the fixture moves the character,
// hooks and kills are fired, and each step is judged by quest status, plots, registered handlers
// and the pack. A quest is completed in the field, but the plot moves on only when the office is
// told. The poison test sets plots[PLOT_LORIEN] itself, so it does not need the spider test to
// have run. The last test checks the race filter create_molds_hook on its own.
class QuestLorien : public QuestWorld {
  protected:
	void SetUp() override
	{
		// The base SetUp runs first so that nothing it does can undo the option. No key is fed
		// before do_cmd_go_up in the spider test, so the stairs must not ask.
		QuestWorld::SetUp();
		confirm_stairs = FALSE;
	}

	static const int (*cell_of_poison())[2]
	{
		// The result points at one row, with its numbers in the order at_wilderness takes them:
		// data[0] of 2 gives 33, 48. The index is not checked here; the poison test asserts 0 to 3
		// before its first call.
		static const int cells[4][2] = { { 32, 49 }, { 32, 48 }, { 33, 48 }, { 34, 48 } };
		return &cells[quest[QUEST_POISON].data[0]];
	}

	static int count_feat(int feat)
	{
		int n = 0;
		for (int y = 0; y < cur_hgt; y++)
			for (int x = 0; x < cur_wid; x++)
				if (cave[y][x].feat == feat) n++;
		return n;
	}
};

TEST_F(QuestLorien, TheSpidersAreDrivenOffWhenOneIsLeft)
{
	in_town(3);
	ASSERT_TRUE(office_give(QUEST_SPIDER));
	// The town is made again because the way in shows only when the level is built with the quest
	// already taken.
	in_town(3);
	ASSERT_NO_FATAL_FAILURE(enter(QUEST_SPIDER));
	EXPECT_EQ(dun_level, 25);
	int foes = quest_count_sides(MSTATUS_NEUTRAL_P);
	ASSERT_GT(foes, 3);

	ASSERT_NO_FATAL_FAILURE(save_and_load());
	EXPECT_EQ(p_ptr->inside_quest, QUEST_SPIDER);
	EXPECT_EQ(handlers_named(HOOK_MONSTER_DEATH, "spider_death"), 1);

	// Down to two: killing one of them leaves one, and that is enough.
	while (quest_count_sides(MSTATUS_NEUTRAL_P) > 2) {
		int m = 0;
		for (int i = m_max - 1; i >= 1 && !m; i--)
			if (m_list[i].r_idx && m_list[i].status <= MSTATUS_NEUTRAL_P) m = i;
		ASSERT_NO_FATAL_FAILURE(kill(m));
		// Checked after each kill, the last time with two foes left, which must still be too many.
		ASSERT_EQ(quest[QUEST_SPIDER].status, QUEST_STATUS_TAKEN);
	}
	int m = 0;
	for (int i = m_max - 1; i >= 1 && !m; i--)
		if (m_list[i].r_idx && m_list[i].status <= MSTATUS_NEUTRAL_P) m = i;
	reset_messages();
	ASSERT_NO_FATAL_FAILURE(kill(m));
	EXPECT_EQ(quest[QUEST_SPIDER].status, QUEST_STATUS_COMPLETED);
	EXPECT_TRUE(said("あなたのおかげで森が前より安全になった。"));

	int y, x;
	ASSERT_TRUE(find_feat(FEAT_LESS, -1, &y, &x));
	move_to(y, x);
	do_cmd_go_up();
	EXPECT_EQ(p_ptr->inside_quest, 0);
	make_level();
	office_report(QUEST_SPIDER);
	EXPECT_EQ(quest[QUEST_SPIDER].status, QUEST_STATUS_FINISHED);
	EXPECT_EQ(pack_count(TV_POTION, 55), 1);
	EXPECT_EQ(plots[PLOT_LORIEN], QUEST_POISON);
	EXPECT_EQ(handlers_named(HOOK_INIT_QUEST, "poison_iquest"), 1);
	// The next quest is only on offer: the drop handler is registered once the quest has been
	// taken.
	EXPECT_EQ(handlers_named(HOOK_DROP, "poison_drop"), 0);
}

TEST_F(QuestLorien, ThePoisonedWaterIsCleansedWhenFewMonstersAreLeft)
{
	// The cell was drawn for the character when it was born.
	ASSERT_EQ(quest[QUEST_POISON].data[1], 1);
	ASSERT_GE(quest[QUEST_POISON].data[0], 0);
	ASSERT_LT(quest[QUEST_POISON].data[0], 4);
	s32b cell = quest[QUEST_POISON].data[0];
	// Running init again must not draw a new cell, or the water would move in the middle of the
	// quest.
	quest[QUEST_POISON].init(QUEST_POISON);
	EXPECT_EQ(quest[QUEST_POISON].data[0], cell);

	in_bree();
	plots[PLOT_LORIEN] = QUEST_POISON;
	ASSERT_TRUE(office_give(QUEST_POISON));
	EXPECT_EQ(pack_count(TV_POTION2, 18), 99);

	ASSERT_NO_FATAL_FAILURE(save_and_load());
	EXPECT_EQ(quest[QUEST_POISON].data[0], cell);
	EXPECT_EQ(handlers_named(HOOK_DROP, "poison_drop"), 1);
	EXPECT_EQ(handlers_named(HOOK_INIT_QUEST, "poison_iquest"), 1) << "taken, it is still offered the potions";

	int potions = pack_slot_of(TV_POTION2, 18);
	ASSERT_GE(potions, 0);
	// Anywhere else the potion drops as any other.
	at_wilderness((*cell_of_poison())[0] + 5, (*cell_of_poison())[1]);
	// Rows 32 to 34 become 37 to 39, outside all four cells, so whichever was drawn the handler
	// must answer FALSE.
	EXPECT_FALSE(process_hooks(HOOK_DROP, "(d)", potions));

	ASSERT_NO_FATAL_FAILURE(at_wilderness((*cell_of_poison())[0], (*cell_of_poison())[1]));
	int tainted = count_feat(FEAT_TAINTED_WATER);
	EXPECT_GT(tainted, 0);
	int molds = 0;
	for (int i = 1; i < m_max; i++)
		if (m_list[i].r_idx && strchr("m,e", r_info[m_list[i].r_idx].d_char)) molds++;
	EXPECT_GT(molds, 0);

	// Ten foes keep the water as it is.
	for (int extra = 0; quest_count_sides(MSTATUS_NEUTRAL) <= 9 && extra < 20; extra++) {
		int y, x;
		free_grid_near(&y, &x);
		put_monster(race("Forest troll"), y, x);
	}
	// The loop gives up after 20 tries, so the count is confirmed before the refusal is tested.
	ASSERT_GT(quest_count_sides(MSTATUS_NEUTRAL), 9);
	reset_messages();
	potions = pack_slot_of(TV_POTION2, 18);
	EXPECT_TRUE(process_hooks(HOOK_DROP, "(d)", potions));
	EXPECT_TRUE(said("モンスターがたくさんいて、水を浄化することはできないようだ"));
	EXPECT_EQ(count_feat(FEAT_TAINTED_WATER), tainted);
	EXPECT_EQ(quest[QUEST_POISON].status, QUEST_STATUS_TAKEN);

	// Nine are few enough.
	kill_all(MSTATUS_NEUTRAL);
	for (int i = 0; i < 9; i++) {
		int y, x;
		free_grid_near(&y, &x);
		put_monster(race("Forest troll"), y, x);
	}
	// Exactly nine, the highest count that still lets the water be cleansed.
	ASSERT_EQ(quest_count_sides(MSTATUS_NEUTRAL), 9);
	// Success answers FALSE and lets the drop go on, while the refusal above answered TRUE to stop
	// it.
	EXPECT_FALSE(process_hooks(HOOK_DROP, "(d)", potions));
	EXPECT_EQ(count_feat(FEAT_TAINTED_WATER), 0);
	EXPECT_EQ(quest[QUEST_POISON].status, QUEST_STATUS_COMPLETED);
	EXPECT_EQ(handlers_named(HOOK_DROP, "poison_drop"), 0);

	office_report(QUEST_POISON);
	int armour = pack_slot_of(TV_DRAG_ARMOR, 2);
	ASSERT_GE(armour, 0);
	EXPECT_EQ(inventory[armour].name2, 10);
	EXPECT_EQ(plots[PLOT_LORIEN], 0);
}

TEST_F(QuestLorien, TheMoldsAreMoldsThatDoNotBreed)
{
	int checked = 0;
	for (int r = 1; r < max_r_idx - 1; r++) {
		const monster_race &m = r_info[r];
		if (!m.name) continue;
		// strchr also matches the terminating null, so a race whose d_char is 0 would count as a
		// mold without the second test.
		bool want = strchr("m,e", m.d_char) && m.d_char && !(m.flags4 & RF4_MULTIPLY);
		EXPECT_EQ(create_molds_hook(r), want) << r;
		checked += want;
	}
	// Without this the loop would also pass if no race qualified and both sides were false
	// throughout.
	EXPECT_GT(checked, 0);
	EXPECT_FALSE(create_molds_hook(0));
	EXPECT_FALSE(create_molds_hook(max_r_idx));
}

} // namespace
