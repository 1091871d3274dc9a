// The quests found in the world: the lost hobbit and his mother, Farmer
// Maggot's mushrooms and dogs, the broken sword reforged, and the prisoner
// of Dol Guldur behind his false walls.
#include "quest_fixture.h"

namespace {

// Plays four quests by calling the game's hooks directly: a test places the player with in_bree,
// in_dungeon or at_wilderness, finds the monster or item concerned, fires process_hooks as
// talking, giving, moving or identifying would, and reads the result from quest[], the messages,
// the pack and the level. All of this is global state, so order matters. The turn is set before
// Bree is entered, because entering decides who stands there. Monster indexes are looked up again
// after a new level or a reload, and reset_messages comes before an action whose words are
// checked.
class QuestFound : public QuestWorld {
  protected:
	// A turn of the given hour of the game day.
	static s32b turn_at_hour(int hour)
	{
		// Steps of half an hour cannot jump over an hour of the day. A result of 0 means that no
		// turn matched.
		for (s32b t = 10 * TIME_DAY; t < 20 * TIME_DAY * 10; t += 10 * TIME_HOUR / 2)
			if (bst(TIME_HOUR, t) == hour) return t;
		return 0;
	}

	// A mushroom of the quest in the pack: its slot.
	static int give_mushroom(int sval, bool quest_one = true)
	{
		object_type o;
		object_prep(&o, lookup_kind(TV_FOOD, sval));
		// pval2 of 1 marks a mushroom as the quest's; mushrooms_in_pack and the count of the field
		// look for the same mark. With 0 it is ordinary food, which Maggot refuses.
		o.pval2 = quest_one ? 1 : 0;
		object_aware(&o);
		object_known(&o);
		// The slot holds only until the pack changes, so callers hand it to the give hook at once.
		return inven_carry(&o, FALSE);
	}

	static int mushrooms_in_pack()
	{
		int n = 0;
		// Adds up stack sizes, not slots, since mushrooms of one kind may share a slot.
		for (int i = 0; i < INVEN_PACK; i++)
			if (inventory[i].k_idx && inventory[i].tval == TV_FOOD && inventory[i].pval2 == 1) n += inventory[i].number;
		return n;
	}

	// The town that holds the shop entrance with that number.
	static bool door_of(int store, int *y, int *x)
	{
		// Towns count from 1, and the last is included. The search really enters each town, so on
		// success the player is left in the town of the door, where y and x are valid for the move
		// hook.
		for (int t = 1; t <= max_real_towns; t++) {
			in_town(t);
			if (find_feat(FEAT_SHOP, store, y, x)) return true;
		}
		return false;
	}

	static object_type narsil()
	{
		object_type o;
		object_prep(&o, lookup_kind(a_info[164].tval, a_info[164].sval));
		o.name1 = 164;
		// Counts the artifact as existing in the world, as it would be had the game made it. This
		// changes the global table, not just the returned copy.
		a_info[164].cur_num = 1;
		return o;
	}
};

TEST_F(QuestFound, TheLostHobbitComesHomeWithAScrollAndHisMotherRewardsThePlayer)
{
	s32b level = quest[QUEST_HOBBIT].data[0];
	EXPECT_GE(level, 26);
	EXPECT_LE(level, 34);
	// Birth at turn 1 sets the limits below: at turn 115200 only 115199 turns have passed and
	// Melinda is absent, while at 115201 the full 115200 have passed and she appears.
	EXPECT_EQ(quest[QUEST_HOBBIT].data[1], 1) << "the turn the character was born";
	int melinda = race("Melinda Proudfoot");

	// Not before a whole day has passed.
	turn = 115200;
	in_bree();
	EXPECT_EQ(count_race(melinda), 0);
	turn = 115201;
	in_bree();
	int m = find_monster(melinda);
	ASSERT_GT(m, 0);
	reset_messages();
	EXPECT_TRUE(process_hooks(HOOK_MON_SPEAK, "(d,s)", m, "メリンダ"));
	EXPECT_TRUE(said("メリンダはあなたに助けを求めている。"));
	EXPECT_TRUE(process_hooks(HOOK_CHAT, "(d)", m));
	EXPECT_EQ(quest[QUEST_HOBBIT].status, QUEST_STATUS_TAKEN);

	in_dungeon(18, level);
	int merton = find_monster(race("Merton Proudfoot, the lost hobbit"));
	ASSERT_GT(merton, 0);
	EXPECT_EQ(m_list[merton].status, MSTATUS_FRIEND);
	ASSERT_NO_FATAL_FAILURE(save_and_load());
	// The old index may not survive the reload, so Merton is looked up afresh.
	merton = find_monster(race("Merton Proudfoot, the lost hobbit"));
	ASSERT_GT(merton, 0);

	int potion = give_item(TV_POTION, 1);
	EXPECT_FALSE(process_hooks(HOOK_GIVE, "(d,d)", merton, potion));
	// Two scrolls, so that the one left over shows that a single scroll was used and not the whole
	// stack.
	give_item(TV_SCROLL, 11, 2);
	int scroll = pack_slot_of(TV_SCROLL, 11);
	reset_messages();
	EXPECT_TRUE(process_hooks(HOOK_GIVE, "(d,d)", merton, scroll));
	EXPECT_TRUE(said("足高家のマートンは巻物を読み、安全な我が家へと帰還した。"));
	EXPECT_EQ(pack_count(TV_SCROLL, 11), 1);
	EXPECT_EQ(m_list[merton].r_idx, 0);
	EXPECT_EQ(quest[QUEST_HOBBIT].status, QUEST_STATUS_COMPLETED);

	in_bree();
	m = find_monster(melinda);
	ASSERT_GT(m, 0);
	EXPECT_TRUE(process_hooks(HOOK_CHAT, "(d)", m));
	EXPECT_EQ(quest[QUEST_HOBBIT].status, QUEST_STATUS_FINISHED);
	EXPECT_EQ(pack_count(TV_ROD, 3), 1);
	EXPECT_EQ(m_list[m].r_idx, 0);
	// Entering once more shows that a finished quest does not bring her back.
	in_bree();
	EXPECT_EQ(count_race(melinda), 0);
}

TEST_F(QuestFound, MaggotWaitsInBreeByDayAndTakesHisMushroomsBeforeHisReward)
{
	// Fixes the number wanted, so the later counts are exact: 9 asked for, 9 lying in the field,
	// and 1 left after 8 are given.
	quest[QUEST_SHROOM].data[1] = 9;
	int maggot = race("Farmer Maggot");
	turn = turn_at_hour(3);
	in_bree();
	EXPECT_EQ(count_race(maggot), 0);
	turn = turn_at_hour(10);
	in_bree();
	int m = find_monster(maggot);
	ASSERT_GT(m, 0);
	EXPECT_TRUE(process_hooks(HOOK_CHAT, "(d)", m));
	EXPECT_EQ(quest[QUEST_SHROOM].status, QUEST_STATUS_TAKEN);
	reset_messages();
	EXPECT_TRUE(process_hooks(HOOK_MON_SPEAK, "(d,s)", m, "マゴット"));
	EXPECT_TRUE(said("茸はあと9本残っとるぞ！"));

	// His field: the mushrooms still wanted and the three dogs.
	ASSERT_NO_FATAL_FAILURE(at_wilderness(21, 33));
	EXPECT_EQ(cave[cur_hgt / 2][cur_wid / 2].feat, FEAT_FIELD);
	int lying = 0;
	// Adds 1 for each floor object whatever its stack size, so the nine mushrooms must lie as nine
	// separate objects.
	for (int i = 1; i < o_max; i++) lying += o_list[i].k_idx && o_list[i].tval == TV_FOOD && o_list[i].pval2 == 1;
	EXPECT_EQ(lying, 9);
	for (cptr dog : { "Grip, Farmer Maggot's dog", "Wolf, Farmer Maggot's dog", "Fang, Farmer Maggot's dog" })
		EXPECT_EQ(count_race(race(dog)), 1) << dog;
	ASSERT_NO_FATAL_FAILURE(save_and_load());
	EXPECT_EQ(quest[QUEST_SHROOM].data[1], 9);

	in_bree();
	m = find_monster(maggot);
	ASSERT_GT(m, 0);
	// An ordinary mushroom is not his.
	int plain = give_mushroom(3, false);
	EXPECT_FALSE(process_hooks(HOOK_GIVE, "(d,d)", m, plain));
	for (int i = 0; i < 8; i++) {
		int slot = give_mushroom(2);
		EXPECT_TRUE(process_hooks(HOOK_GIVE, "(d,d)", m, slot));
	}
	EXPECT_EQ(quest[QUEST_SHROOM].data[0], 8);
	EXPECT_TRUE(said("だが茸はあと1本残っとるぞ！"));
	// The last one sorts after the reward's kind: the mushroom, not the
	// reward, is what leaves the pack.
	int last = give_mushroom(18);
	ASSERT_GE(last, 0);
	EXPECT_TRUE(process_hooks(HOOK_GIVE, "(d,d)", m, last));
	EXPECT_EQ(quest[QUEST_SHROOM].status, QUEST_STATUS_FINISHED);
	EXPECT_EQ(mushrooms_in_pack(), 0);
	int reward = pack_count(TV_FOOD, 16);
	EXPECT_GE(reward, 15);
	EXPECT_LE(reward, 20);
	EXPECT_EQ(m_list[m].r_idx, 0);
	EXPECT_EQ(pack_count(TV_FOOD, 3), 1) << "the plain mushroom stays";
}

TEST_F(QuestFound, ADeadDogEndsTheMushroomsWhenMaggotHearsOfIt)
{
	turn = 10 * TIME_DAY;
	while (bst(TIME_HOUR, turn) != 12) turn += 10 * TIME_MINUTE;
	in_bree();
	int m = find_monster(race("Farmer Maggot"));
	ASSERT_GT(m, 0);
	EXPECT_TRUE(process_hooks(HOOK_CHAT, "(d)", m));
	ASSERT_NO_FATAL_FAILURE(at_wilderness(21, 33));
	int grip = find_monster(race("Grip, Farmer Maggot's dog"));
	ASSERT_GT(grip, 0);
	reset_messages();
	ASSERT_NO_FATAL_FAILURE(kill(grip));
	EXPECT_TRUE(said("犬は最後に一声上げると草の上に倒れて死んだ。"));
	in_bree();
	m = find_monster(race("Farmer Maggot"));
	ASSERT_GT(m, 0);
	reset_messages();
	// The dog's death alone does not close the quest; it is this meeting that sets the final
	// status, removes Maggot and takes away the handler for giving.
	EXPECT_TRUE(process_hooks(HOOK_MON_SPEAK, "(d,s)", m, "マゴット"));
	EXPECT_TRUE(said("殺し屋め！わしの前から消えちまえ！"));
	EXPECT_EQ(quest[QUEST_SHROOM].status, QUEST_STATUS_FAILED_DONE);
	EXPECT_EQ(m_list[m].r_idx, 0);
	EXPECT_EQ(handlers_named(HOOK_GIVE, "shroom_give"), 0);
}

TEST_F(QuestFound, NarsilIdentifiedOnceIsReforgedInPlaceAtTheRangersLodge)
{
	object_type sword = narsil();
	inventory[INVEN_WIELD] = sword;
	equip_cnt = 1;
	reset_messages();
	// The hook returns false even though it starts the quest, so the result says nothing about
	// success; the status does.
	EXPECT_FALSE(process_hooks(HOOK_IDENTIFY, "(d)", INVEN_WIELD));
	EXPECT_EQ(quest[QUEST_NARSIL].status, QUEST_STATUS_TAKEN);
	EXPECT_TRUE(said(quest[QUEST_NARSIL].desc[0]));
	EXPECT_EQ(handlers_named(HOOK_IDENTIFY, "narsil_id"), 0);
	EXPECT_EQ(handlers_named(HOOK_MOVE, "narsil_move"), 1);

	// Handlers have to match the quest's status after loading too: the identify handler must not
	// come back for a quest already taken.
	ASSERT_NO_FATAL_FAILURE(save_and_load());
	EXPECT_EQ(handlers_named(HOOK_IDENTIFY, "narsil_id"), 0);
	int y, x;
	ASSERT_TRUE(door_of(14, &y, &x));
	// Kept because wiping the slot clears the kind, which is needed to put the sword back.
	s16b wielded = inventory[INVEN_WIELD].k_idx;
	object_wipe(&inventory[INVEN_WIELD]);
	EXPECT_FALSE(process_hooks(HOOK_MOVE, "(d,d)", y, x)) << "without the sword Aragorn has nothing to do";
	object_prep(&inventory[INVEN_WIELD], wielded);
	inventory[INVEN_WIELD].name1 = 164;
	reset_messages();
	EXPECT_TRUE(process_hooks(HOOK_MOVE, "(d,d)", y, x));
	EXPECT_TRUE(said("山荘の主は部屋を離れ、数時間の後、戻ってきた。"));
	EXPECT_EQ(inventory[INVEN_WIELD].name1, 83);
	EXPECT_EQ(inventory[INVEN_WIELD].tval, TV_SWORD);
	EXPECT_EQ(inventory[INVEN_WIELD].sval, 17);
	EXPECT_TRUE(object_known_p(&inventory[INVEN_WIELD]));
	EXPECT_EQ(quest[QUEST_NARSIL].status, QUEST_STATUS_FINISHED);
	// The same step onto the same door does nothing once the quest is finished.
	EXPECT_FALSE(process_hooks(HOOK_MOVE, "(d,d)", y, x));
}

TEST_F(QuestFound, NarsilOnTheFloorStartsTheQuestToo)
{
	in_bree();
	object_type sword = narsil();
	int o = floor_carry(py, px, &sword);
	ASSERT_GT(o, 0);
	// A floor item is passed as its negated index, a pack or worn item as its slot. Index 0 could
	// not be told from slot 0, hence the check that o is above 0.
	EXPECT_FALSE(process_hooks(HOOK_IDENTIFY, "(d)", -o));
	EXPECT_EQ(quest[QUEST_NARSIL].status, QUEST_STATUS_TAKEN);
}

TEST_F(QuestFound, ThePrisonersLevelIsDrawnInsideItsDungeon)
{
	s32b level = quest[QUEST_THRAIN].data[0];
	EXPECT_GT(level, d_info[23].mindepth);
	EXPECT_LT(level, d_info[23].maxdepth);

	// A dungeon too shallow for a level strictly inside keeps the draw
	// inside it all the same.
	byte lo = d_info[23].mindepth, hi = d_info[23].maxdepth;
	// Span 0 leaves lo as the only level; span 1 leaves lo and lo + 1, with nothing strictly
	// between them.
	for (int span : { 0, 1 }) {
		d_info[23].maxdepth = (byte)(lo + span);
		// Cleared so that the level drawn before cannot pass for a new draw.
		quest[QUEST_THRAIN].data[0] = 0;
		quest_thrain_init_hook(QUEST_THRAIN);
		EXPECT_GE(quest[QUEST_THRAIN].data[0], lo) << span;
		EXPECT_LE(quest[QUEST_THRAIN].data[0], lo + span) << span;
	}
	// The dungeon table is shared by the whole program, so the true depth is put back for later
	// tests.
	d_info[23].maxdepth = hi;
}

TEST_F(QuestFound, ThrainIsFreedWhenBothGuardsDie)
{
	s32b level = quest[QUEST_THRAIN].data[0];
	in_dungeon(23, level);
	reset_messages();
	do_cmd_feeling();
	EXPECT_TRUE(said("何者かが拷問を受けて叫び声をあげるのが聞こえた。"));
	EXPECT_EQ(quest[QUEST_THRAIN].status, QUEST_STATUS_TAKEN);

	// The prison stands in place of the first plain room of a level.
	int thrain = race("Thrain, the King Under the Mountain");
	// A level may come out without a suitable room, so it is built again up to 40 times, stopping
	// as soon as Thrain is found.
	for (int i = 0; i < 40 && !find_monster(thrain); i++) in_dungeon(23, level);
	int t = find_monster(thrain);
	ASSERT_GT(t, 0);
	EXPECT_EQ(m_list[t].status, MSTATUS_NEUTRAL);
	EXPECT_EQ(quest[QUEST_THRAIN].data[1], 1);
	int dwar = find_monster(race("Dwar, Dog Lord of Waw"));
	int hoar = find_monster(race("Hoarmurath of Dir"));
	ASSERT_GT(dwar, 0);
	ASSERT_GT(hoar, 0);
	EXPECT_TRUE(m_list[dwar].mflag & MFLAG_QUEST);
	EXPECT_TRUE(cave[m_list[t].fy][m_list[t].fx].info & CAVE_FREE);

	// A false wall gives the room away.
	int fy = -1, fx = -1;
	// Both loops also test fy, so the scan ends at the first grid that looks like a permanent wall
	// but carries CAVE_FREE.
	for (int y = 0; y < cur_hgt && fy < 0; y++)
		for (int x = 0; x < cur_wid && fy < 0; x++)
			if (cave[y][x].mimic == FEAT_PERM_INNER && (cave[y][x].info & CAVE_FREE)) {
				fy = y;
				fx = x;
			}
	ASSERT_GE(fy, 0);
	reset_messages();
	// False lets the step go on; the revealing is a side effect.
	EXPECT_FALSE(process_hooks(HOOK_MOVE, "(d,d)", fy, fx));
	EXPECT_TRUE(said("部屋を隠していた魔法が消え失せた。"));
	EXPECT_EQ(cave[fy][fx].mimic, 0);

	ASSERT_NO_FATAL_FAILURE(kill(dwar));
	EXPECT_EQ(quest[QUEST_THRAIN].data[2], 1);
	ASSERT_NO_FATAL_FAILURE(save_and_load());
	// The count of dead guards must survive saving, or the second death would not free Thrain.
	EXPECT_EQ(quest[QUEST_THRAIN].data[2], 1);
	hoar = find_monster(race("Hoarmurath of Dir"));
	t = find_monster(thrain);
	ASSERT_GT(hoar, 0);
	// Noted before the kill, because Thrain is gone from the level once the second guard dies.
	int ty = m_list[t].fy, tx = m_list[t].fx;
	reset_messages();
	ASSERT_NO_FATAL_FAILURE(kill(hoar));
	EXPECT_EQ(quest[QUEST_THRAIN].status, QUEST_STATUS_FINISHED);
	EXPECT_TRUE(said("スラインが話かけてきた:"));
	EXPECT_EQ(count_race(thrain), 0);
	EXPECT_EQ(cave[ty][tx].feat, FEAT_FLOOR);
	bool helm = false;
	for (int i = 1; i < o_max; i++) {
		const object_type &o = o_list[i];
		// art_name is tested first, since a plain helm has no name to look up.
		if (o.k_idx && o.tval == TV_HELM && o.sval == 7 && o.art_name)
			helm = helm || streq(quark_str(o.art_name), "山の下の王スラインの");
	}
	EXPECT_TRUE(helm);
}

TEST_F(QuestFound, TheGuardCountStartsAgainOnEveryVisit)
{
	quest[QUEST_THRAIN].status = QUEST_STATUS_TAKEN;
	quest[QUEST_THRAIN].data[1] = 1;
	quest[QUEST_THRAIN].data[2] = 1;
	// One level below the prison's own, so no new prison can set data[1] again and both values
	// must read 0. Otherwise a guard killed on an earlier visit could count towards this one.
	in_dungeon(23, quest[QUEST_THRAIN].data[0] + 1);
	EXPECT_EQ(quest[QUEST_THRAIN].data[1], 0);
	EXPECT_EQ(quest[QUEST_THRAIN].data[2], 0);
}

} // namespace
