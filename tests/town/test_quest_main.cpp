// The main line: the Necromancer's death, Galadriel's door, the One Ring
// found on its bearer and thrown into the fire or worn, Sauron's final death
// and Morgoth's, which wins the game, and the winner's retirement.
#include "quest_fixture.h"

namespace {

// Follows plots[PLOT_MAIN] from QUEST_ONE through QUEST_SAURON and QUEST_MORGOTH to 0, with tests
// that join the chain at different links. To skip earlier links they write max_num, status and
// plot by hand and then call rehook, in that order, so the handlers match the state just written.
// Deaths go through kill, while moves, drops and wields are put straight to process_hooks, whose
// TRUE means that a handler has taken the action over. Saves in mid-chain show that the handlers
// come back after a load.
class QuestMain : public QuestWorld {
  protected:
	static constexpr int NECRO = 819, SAURON = 860, MORGOTH = 862;

	// A free grid near the player with a monster of the race: its index.
	static int put_near(int r_idx)
	{
		int y, x;
		free_grid_near(&y, &x);
		// The result is 0 when the monster is not placed, which the tests use to show that a lord
		// is still held back.
		return put_monster(r_idx, y, x);
	}

	// The pack slot of the One Ring, or -1.
	static int ring_slot()
	{
		// The scan goes up to INVEN_TOTAL, so a worn Ring is found as well as one in the pack. The
		// k_idx test passes over empty slots.
		for (int i = 0; i < INVEN_TOTAL; i++)
			if (inventory[i].k_idx && inventory[i].name1 == 13) return i;
		return -1;
	}

	// Galadriel's door in the town that has it.
	static bool galadriels_door(int *y, int *x)
	{
		for (int t = 1; t <= max_real_towns; t++) {
			in_town(t);
			// On success the player is left in this town, so y and x belong to the current level
			// and can be handed to HOOK_MOVE at once.
			if (find_feat(FEAT_SHOP, 23, y, x)) return true;
		}
		return false;
	}

	// The Ring sought: the Necromancer dead, Galadriel met.
	static void seeking_the_ring()
	{
		r_info[NECRO].max_num = 0;
		quest[QUEST_NECRO].status = QUEST_STATUS_FINISHED;
		plots[PLOT_MAIN] = QUEST_ONE;
		quest[QUEST_ONE].status = QUEST_STATUS_TAKEN;
		// Comes last, since handlers are registered by the status and plot written above.
		rehook();
	}

	// The Ring in the pack, made as a bearer's death makes it.
	static int give_the_ring()
	{
		object_type ring;
		object_prep(&ring, lookup_kind(TV_RING, 37));
		// Set before apply_magic, so the object is already the artifact when its magic is applied.
		ring.name1 = 13;
		apply_magic(&ring, -1, TRUE, TRUE, TRUE);
		return inven_carry(&ring, FALSE);
	}
};

TEST_F(QuestMain, TheNecromancersDeathSendsThePlayerToGaladriel)
{
	in_dungeon(4, 20);
	// Sauron waits for the Necromancer.
	EXPECT_EQ(put_near(SAURON), 0);
	int y, x;
	ASSERT_TRUE(galadriels_door(&y, &x));
	EXPECT_FALSE(process_hooks(HOOK_MOVE, "(d,d)", y, x)) << "nothing to tell her yet";
	EXPECT_EQ(quest[QUEST_ONE].status, QUEST_STATUS_UNTAKEN);

	in_dungeon(4, 20);
	int necro = put_near(NECRO);
	ASSERT_GT(necro, 0);
	reset_messages();
	ASSERT_NO_FATAL_FAILURE(kill(necro));
	EXPECT_TRUE(said("どうやらあれは本当にサウロンだったようだ。"));
	EXPECT_EQ(quest[QUEST_NECRO].status, QUEST_STATUS_FINISHED);
	EXPECT_EQ(plots[PLOT_MAIN], QUEST_ONE);
	EXPECT_EQ(handlers_named(HOOK_MONSTER_DEATH, "necro_death"), 0);
	EXPECT_EQ(quest[QUEST_ONE].status, QUEST_STATUS_UNTAKEN) << "the Ring is not sought before she is met";
	// The same call gave 0 at the start of the test; the Necromancer's death lies between the two.
	EXPECT_GT(put_near(SAURON), 0);

	ASSERT_NO_FATAL_FAILURE(save_and_load());
	EXPECT_EQ(handlers_named(HOOK_MOVE, "one_move"), 1);
	ASSERT_TRUE(galadriels_door(&y, &x));
	reset_messages();
	EXPECT_TRUE(process_hooks(HOOK_MOVE, "(d,d)", y, x));
	EXPECT_TRUE(said("ガラドリエルに会った。彼女は心を痛めているようだ。"));
	EXPECT_EQ(quest[QUEST_ONE].status, QUEST_STATUS_TAKEN);
	EXPECT_EQ(handlers_named(HOOK_DROP, "one_drop"), 1);
	// Met once, the door is a door again.
	EXPECT_FALSE(process_hooks(HOOK_MOVE, "(d,d)", y, x));
}

TEST_F(QuestMain, ABearerDropsTheRingOnceAndAFullPackMakesRoom)
{
	seeking_the_ring();
	in_dungeon(4, 40);
	// Each sval is a different kind, because like items would stack in one slot. Potions fill what
	// the scrolls leave, and the limit of 200 ends either loop if the kinds run out.
	for (int sval = 0; inven_cnt < INVEN_PACK && sval < 200; sval++)
		if (lookup_kind(TV_SCROLL, sval)) give_item(TV_SCROLL, sval);
	for (int sval = 0; inven_cnt < INVEN_PACK && sval < 200; sval++)
		if (lookup_kind(TV_POTION, sval)) give_item(TV_POTION, sval);
	ASSERT_EQ(inven_cnt, INVEN_PACK);
	// Noted before the kills, as the item in the last slot is the one expected to be put down to
	// make room.
	s16b last_kind = inventory[INVEN_PACK - 1].k_idx;

	// Sauron carries it three times in ten; he comes back until it is gone.
	int tries = 0;
	// At three in ten, 60 kills in a row without the Ring have a chance of 0.7 to the power 60,
	// about one in two thousand million, so the limit only guards against an endless loop.
	while (ring_slot() < 0 && tries++ < 60) {
		int sauron = put_near(SAURON);
		ASSERT_GT(sauron, 0);
		ASSERT_NO_FATAL_FAILURE(kill(sauron));
		EXPECT_EQ(r_info[SAURON].max_num, 1) << "he cannot die for good while the Ring is whole";
	}
	ASSERT_GE(ring_slot(), 0);
	EXPECT_EQ(a_info[13].cur_num, 1);
	EXPECT_TRUE(said("目の前にある金無垢の指輪を拾い上げたくてたまらなくなった。"));
	EXPECT_TRUE(said("背負い袋に空きを作るために"));
	bool dropped = false;
	// An object carried by a monster has held_m_idx set, so only one lying on the floor counts.
	for (int i = 1; i < o_max; i++) dropped = dropped || (o_list[i].k_idx == last_kind && !o_list[i].held_m_idx);
	EXPECT_TRUE(dropped);

	// Another bearer's death drops no second Ring.
	int sauron = put_near(SAURON);
	ASSERT_NO_FATAL_FAILURE(kill(sauron));
	int rings = 0;
	for (int i = 0; i < INVEN_TOTAL; i++) rings += inventory[i].k_idx && inventory[i].name1 == 13;
	EXPECT_EQ(rings, 1);

	reset_messages();
	EXPECT_FALSE(process_hooks(HOOK_IDENTIFY, "(d)", ring_slot()));
	EXPECT_TRUE(said("ついに一つの指輪を見つけた。これこそサウロンの力の源であり、"));
}

TEST_F(QuestMain, TheRingInTheFireEndsItAnywhereElseItIsDropped)
{
	seeking_the_ring();
	in_dungeon(4, 40);
	ASSERT_GE(give_the_ring(), 0);
	// Only the hook is fired, not the drop command, so the Ring stays in the pack for the second
	// half of the test.
	EXPECT_FALSE(process_hooks(HOOK_DROP, "(d)", ring_slot()));
	EXPECT_EQ(quest[QUEST_ONE].status, QUEST_STATUS_TAKEN);

	ASSERT_NO_FATAL_FAILURE(save_and_load());
	// Laid after the load, on the grid where the loaded player stands.
	cave[py][px].feat = FEAT_GREAT_FIRE;
	reset_messages();
	// TRUE because the handler has destroyed the Ring itself, and an ordinary drop must not
	// follow.
	EXPECT_TRUE(process_hooks(HOOK_DROP, "(d)", ring_slot()));
	EXPECT_TRUE(said("指輪が灼熱の炎に灼かれてゆく。"));
	EXPECT_EQ(ring_slot(), -1);
	EXPECT_EQ(quest[QUEST_ONE].status, QUEST_STATUS_FINISHED);
	EXPECT_EQ(plots[PLOT_MAIN], QUEST_SAURON);
	EXPECT_EQ(quest[QUEST_SAURON].status, QUEST_STATUS_TAKEN);
	EXPECT_EQ(handlers_named(HOOK_MONSTER_DEATH, "sauron_death"), 1);
}

TEST_F(QuestMain, WearingTheRingAsksThreeTimesAndCorruptsTheQuest)
{
	seeking_the_ring();
	in_dungeon(4, 40);
	ASSERT_GE(give_the_ring(), 0);
	hdl_feed_pause(0);
	feed("yyn");
	// The third answer is no, so TRUE stops the wield and the quest stays as it was.
	EXPECT_TRUE(process_hooks(HOOK_WIELD, "(d)", ring_slot()));
	EXPECT_EQ(quest[QUEST_ONE].status, QUEST_STATUS_TAKEN);
	feed("yyy");
	// Three times yes gives FALSE, which lets the wield go on. The quest ends as failed, yet the
	// main plot still moves on to Sauron.
	EXPECT_FALSE(process_hooks(HOOK_WIELD, "(d)", ring_slot()));
	EXPECT_EQ(quest[QUEST_ONE].status, QUEST_STATUS_FAILED_DONE);
	EXPECT_EQ(plots[PLOT_MAIN], QUEST_SAURON);
	EXPECT_EQ(quest[QUEST_SAURON].status, QUEST_STATUS_TAKEN);
}

TEST_F(QuestMain, SauronWaitsOnHisLevelWhileTheRingIsSought)
{
	seeking_the_ring();
	in_dungeon(3, 99);
	// Making the level has placed him; the test puts no monster there itself.
	EXPECT_EQ(count_race(SAURON), 1);
}

TEST_F(QuestMain, MorgothsDeathWinsTheGameAndTheWinnerRetiresCrowned)
{
	r_info[NECRO].max_num = 0;
	quest[QUEST_NECRO].status = QUEST_STATUS_FINISHED;
	quest[QUEST_ONE].status = QUEST_STATUS_FINISHED;
	plots[PLOT_MAIN] = QUEST_SAURON;
	quest[QUEST_SAURON].status = QUEST_STATUS_TAKEN;
	rehook();
	in_dungeon(4, 98);

	EXPECT_EQ(put_near(MORGOTH), 0) << "Morgoth waits for Sauron";
	int sauron = put_near(SAURON);
	ASSERT_GT(sauron, 0);
	reset_messages();
	ASSERT_NO_FATAL_FAILURE(kill(sauron));
	// With the Ring gone his death is final; while it was whole the same kill left max_num at 1.
	EXPECT_EQ(r_info[SAURON].max_num, 0);
	EXPECT_TRUE(said("よくやった！モルゴスを倒す日も近い…。"));
	// Morgoth's row has five lines, so desc[4] is the last of them and shows that the text was
	// told to its end.
	EXPECT_TRUE(said(quest[QUEST_MORGOTH].desc[4]));
	EXPECT_EQ(quest[QUEST_SAURON].status, QUEST_STATUS_FINISHED);
	EXPECT_EQ(quest[QUEST_MORGOTH].status, QUEST_STATUS_TAKEN);
	EXPECT_EQ(plots[PLOT_MAIN], QUEST_MORGOTH);

	ASSERT_NO_FATAL_FAILURE(save_and_load());
	EXPECT_EQ(handlers_named(HOOK_MONSTER_DEATH, "morgort_death"), 1);
	int morgoth = put_near(MORGOTH);
	ASSERT_GT(morgoth, 0);
	reset_messages();
	ASSERT_NO_FATAL_FAILURE(kill(morgoth));
	EXPECT_TRUE(total_winner);
	EXPECT_TRUE(said("*** おめでとう ***"));
	EXPECT_TRUE(said("あなたはヴァラールの感謝の気持ちと微かな哀しみを感じました。"));
	EXPECT_EQ(quest[QUEST_MORGOTH].status, QUEST_STATUS_FINISHED);
	EXPECT_EQ(plots[PLOT_MAIN], 0);

	// The winner's state is kept, and retiring asks no '@'.
	ASSERT_NO_FATAL_FAILURE(save_and_load());
	EXPECT_TRUE(total_winner);
	hdl_feed_pause(0);
	feed("y");
	do_cmd_suicide();
	EXPECT_TRUE(death);
	EXPECT_FALSE(alive);
	EXPECT_STREQ(died_from, "途中終了");
	feed(" ");
	// Must follow do_cmd_suicide, since it replaces the cause of death set there. The space fed
	// above answers its wait for a key.
	kingly();
	EXPECT_STREQ(died_from, "ripe");
	EXPECT_EQ(dun_level, 0);
}

TEST_F(QuestMain, AWornRingMakesADarkWinner)
{
	r_info[NECRO].max_num = r_info[SAURON].max_num = 0;
	// The status that wearing the Ring leaves behind. It makes Morgoth's death give the message
	// below in place of the thanks of the Valar.
	quest[QUEST_ONE].status = QUEST_STATUS_FAILED_DONE;
	quest[QUEST_NECRO].status = QUEST_STATUS_FINISHED;
	quest[QUEST_MORGOTH].status = QUEST_STATUS_TAKEN;
	rehook();
	in_dungeon(4, 98);
	int morgoth = put_near(MORGOTH);
	ASSERT_GT(morgoth, 0);
	reset_messages();
	ASSERT_NO_FATAL_FAILURE(kill(morgoth));
	EXPECT_TRUE(total_winner);
	EXPECT_TRUE(said("あなたはモルゴスをアルダから追放し、エアに平安をもたらしました。"));
}

} // namespace
