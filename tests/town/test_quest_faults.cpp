// What the quests do with what they cannot trust: hook arguments outside
// the game's tables, a savefile's broken quest words, a full pack at reward
// time, a quest level nobody builds, an ambush that would tear the player
// off another quest's level.
#include "quest_fixture.h"

namespace {

// Each test puts the quest state or the hook arguments into a shape that normal play would not
// give, then fires the hook or enters the level and checks that nothing was lost or moved that
// should not be. Quest statuses are written straight into quest[], so rehook() has to follow
// before the handlers match them. The reward and the reforged blade are checked by where the
// object ends up.
class QuestFaults : public QuestWorld {
  protected:
	// Every built-in quest under way, all its handlers registered.
	static void every_quest_taken()
	{
		for (int q = 1; q < MAX_Q_BUILTIN; q++) quest[q].status = QUEST_STATUS_TAKEN;
		rehook();
	}
};

TEST_F(QuestFaults, HandlersRefuseArgumentsOutsideTheTables)
{
	in_bree();
	every_quest_taken();
	// Something to lose: the count at the end shows that none of the refused calls took it.
	give_item(TV_POTION, 1);
	// The format decides which arguments are read: b counts only for "(d,d)".
	struct Call {
		int hook;
		cptr fmt;
		long a, b;
	};
	const Call calls[] = {
		{ HOOK_MONSTER_DEATH, "(d)", -5, 0 },
		{ HOOK_MONSTER_DEATH, "(d)", 100000, 0 },
		{ HOOK_GIVE, "(d,d)", 1, 99 },
		{ HOOK_GIVE, "(d,d)", 1, -3 },
		{ HOOK_GIVE, "(d,d)", -1, 0 },
		{ HOOK_CHAT, "(d)", 70000, 0 },
		{ HOOK_MON_SPEAK, "(d,s)", -2, 0 },
		{ HOOK_MOVE, "(d,d)", -1, -1 },
		{ HOOK_MOVE, "(d,d)", 500, 900 },
		{ HOOK_IDENTIFY, "(d)", -100000, 0 },
		{ HOOK_IDENTIFY, "(d)", 52, 0 },
		{ HOOK_DROP, "(d)", 60, 0 },
		{ HOOK_DROP, "(d)", -1, 0 },
		{ HOOK_WIELD, "(d)", 200, 0 },
		{ HOOK_MONSTER_AI, "(d)", 0, 0 },
		{ HOOK_QUEST_FINISH, "(d)", 99, 0 },
		{ HOOK_INIT_QUEST, "(d)", -7, 0 },
	};
	for (const Call &c : calls) {
		// The arguments pass through a variable list, so their types must match the format: long
		// is narrowed to int for 'd', and 's' gets a null typed as cptr.
		bool answer = strchr(c.fmt, 's') ? process_hooks(c.hook, c.fmt, (int)c.a, (cptr) nullptr)
		                                 : process_hooks(c.hook, c.fmt, (int)c.a, (int)c.b);
		EXPECT_FALSE(answer) << c.hook << " " << c.a << " " << c.b;
	}
	EXPECT_EQ(pack_count(TV_POTION, 1), 1);
}

TEST_F(QuestFaults, APoisonedCellTheSavefileBrokeIsNoCell)
{
	quest[QUEST_POISON].status = QUEST_STATUS_TAKEN;
	// A cell number out of range; rehook() must neither repair it nor act on it.
	quest[QUEST_POISON].data[0] = 7;
	quest[QUEST_POISON].data[1] = 1;
	rehook();
	EXPECT_EQ(quest[QUEST_POISON].data[0], 7) << "what the file held stays";
	give_item(TV_POTION2, 18, 5);
	for (auto cell : { std::make_pair(32, 49), std::make_pair(34, 48) }) {
		ASSERT_NO_FATAL_FAILURE(at_wilderness(cell.first, cell.second));
		int tainted = 0;
		for (int y = 0; y < cur_hgt; y++)
			for (int x = 0; x < cur_wid; x++) tainted += cave[y][x].feat == FEAT_TAINTED_WATER;
		EXPECT_EQ(tainted, 0);
		// With no valid cell, dropping the potions is an ordinary drop: the handler does not claim
		// it and the quest stays taken.
		EXPECT_FALSE(process_hooks(HOOK_DROP, "(d)", pack_slot_of(TV_POTION2, 18)));
	}
	EXPECT_EQ(quest[QUEST_POISON].status, QUEST_STATUS_TAKEN);
}

TEST_F(QuestFaults, ARewardTheFullPackCannotTakeLiesAtThePlayersFeet)
{
	in_town(3);
	quest[QUEST_SPIDER].status = QUEST_STATUS_COMPLETED;
	rehook();
	// A different sval each time, because equal items would share one slot and never fill the
	// pack. Numbers without a kind are skipped, and food fills what the scrolls leave.
	for (int sval = 0; inven_cnt < INVEN_PACK && sval < 200; sval++)
		if (lookup_kind(TV_SCROLL, sval)) give_item(TV_SCROLL, sval);
	for (int sval = 0; inven_cnt < INVEN_PACK && sval < 200; sval++)
		if (lookup_kind(TV_FOOD, sval)) give_item(TV_FOOD, sval);
	ASSERT_EQ(inven_cnt, INVEN_PACK);
	office_report(QUEST_SPIDER);
	EXPECT_EQ(quest[QUEST_SPIDER].status, QUEST_STATUS_FINISHED);
	EXPECT_EQ(pack_count(TV_POTION, 55), 0);
	bool lying = false;
	// Entries with no k_idx are free slots. Up to three grids away counts, as a dropped object may
	// land beside the player.
	for (int i = 1; i < o_max; i++)
		lying = lying || (o_list[i].k_idx && o_list[i].tval == TV_POTION && o_list[i].sval == 55 && distance(py, px, o_list[i].iy, o_list[i].ix) <= 3);
	EXPECT_TRUE(lying);
}

TEST_F(QuestFaults, AQuestLevelNobodyBuildsSendsThePlayerBack)
{
	in_bree();
	// Kept to show that the player returns to the very grid he left, not just to the town.
	int ey = py, ex = px;
	// The thieves are not under way, so nothing builds their hideout.
	ASSERT_EQ(quest[QUEST_THIEVES].status, QUEST_STATUS_UNTAKEN);
	ASSERT_NO_FATAL_FAILURE(enter(QUEST_THIEVES));
	EXPECT_EQ(p_ptr->inside_quest, 0);
	EXPECT_EQ(dun_level, 0);
	EXPECT_EQ(leaving_quest, QUEST_THIEVES);
	EXPECT_EQ(p_ptr->town_num, 1);
	EXPECT_EQ(py, ey);
	EXPECT_EQ(px, ex);
}

TEST_F(QuestFaults, TheRebelsDoNotTearThePlayerOffAnotherQuestsLevel)
{
	quest[QUEST_BETWEEN].status = QUEST_STATUS_TAKEN;
	quest[QUEST_NIRNAETH].status = QUEST_STATUS_TAKEN;
	rehook();
	in_town(2);
	// The ambush springs only this far north; further south the quiet step below would prove
	// nothing.
	ASSERT_LE(p_ptr->wilderness_y, 19) << "Gondolin lies in the north";
	ASSERT_NO_FATAL_FAILURE(enter(QUEST_NIRNAETH));
	EXPECT_FALSE(process_hooks(HOOK_MOVE, "(d,d)", py, px + 1));
	EXPECT_FALSE(p_ptr->leaving);
	EXPECT_EQ(p_ptr->inside_quest, QUEST_NIRNAETH);
	// Still 0: the ambush is not spent and can spring later.
	EXPECT_EQ(quest[QUEST_BETWEEN].data[0], 0);
}

TEST_F(QuestFaults, AReforgedBladeInHandIsFoughtWith)
{
	in_bree();
	quest[QUEST_NARSIL].status = QUEST_STATUS_TAKEN;
	rehook();
	object_prep(&inventory[INVEN_WIELD], lookup_kind(a_info[164].tval, a_info[164].sval));
	// Set after object_prep, which fills in the object afresh from its kind.
	inventory[INVEN_WIELD].name1 = 164;
	int y = 0, x = 0;
	bool found = false;
	// The search stops in the town that has the shop, leaving that map built, so y and x are valid
	// for the step.
	for (int t = 1; t <= max_real_towns && !found; t++) {
		in_town(t);
		found = find_feat(FEAT_SHOP, 14, &y, &x);
	}
	ASSERT_TRUE(found);
	// Cleared so that a PU_BONUS seen afterwards can only come from the reforging; without it the
	// new blade's bonuses would not be recalculated.
	p_ptr->update = 0;
	EXPECT_TRUE(process_hooks(HOOK_MOVE, "(d,d)", y, x));
	EXPECT_EQ(inventory[INVEN_WIELD].name1, 83);
	EXPECT_TRUE(p_ptr->update & PU_BONUS);
}

} // namespace
