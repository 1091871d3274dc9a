// The quest rows: twenty built-in quests, each with the name, depth, chain
// and description lines of its row and the init routine that registers its
// handlers; init routines that run any number of times; the quest screen.
#include "quest_fixture.h"

namespace {

// Checks the built-in table quest_init first, then works on the live quest array of the character
// the fixture has made. The later tests write a status or a cave grid by hand and call the routine
// that reads it, so each rule is seen without playing a quest. Indices outside the table are tried
// along with good ones, because the routines must turn them away quietly or with a message.
class QuestRows : public QuestWorld {};

TEST_F(QuestRows, EveryBuiltInQuestHasItsRow)
{
	struct Row {
		int q;
		cptr name;
		int level;
		int status;
		int plot; // -1 none
		quest_init_func init;
		int lines;
	};
	// clang-format off
	const Row rows[MAX_Q_BUILTIN] = {
		{ 0, "", 0, 0, -1, quest_null_hook, 0 },
		{ 1, "ドル・グルドゥア", 70, QUEST_STATUS_TAKEN, 0, quest_necro_init_hook, 3 },
		{ 2, "サウロン", 99, 0, 0, quest_sauron_init_hook, 3 },
		{ 3, "モルゴス", 100, 0, 0, quest_morgoth_init_hook, 5 },
		{ 4, "盗賊!!!", 5, 0, 1, quest_thieves_init_hook, 6 },
		{ 5, "Random Quest", 5, 0, -1, quest_random_init_hook, 0 },
		{ 6, "消えたホビット", 25, 0, 3, quest_hobbit_init_hook, 3 },
		{ 7, "黒の乗り手", 40, 0, 1, quest_nazgul_init_hook, 3 },
		{ 8, "トロルの空き地", 30, 0, 1, quest_troll_init_hook, 5 },
		{ 9, "ワイトの墓", 30, 0, 1, quest_wight_init_hook, 3 },
		{ 10, "闇の森の蜘蛛", 25, 0, 2, quest_spider_init_hook, 6 },
		{ 11, "汚された水", 30, 0, 2, quest_poison_init_hook, 5 },
		{ 12, "折れたる剣", 20, 0, 3, quest_narsil_init_hook, 4 },
		{ 13, "闇エルフ『エオル』", 30, 0, 4, quest_eol_init_hook, 5 },
		{ 14, "ニアナエス・アルノエディアド", 37, 0, 4, quest_nirnaeth_init_hook, 4 },
		{ 15, "ゴンドリンの劫掠", 80, 0, 4, quest_invasion_init_hook, 5 },
		{ 16, "最後の同盟", 60, 0, 5, quest_between_init_hook, 8 },
		{ 17, "一つの指輪", 99, 0, 0, quest_one_init_hook, 4 },
		{ 18, "キノコの収穫", 3, 0, 3, quest_shroom_init_hook, 4 },
		{ 19, "ドル・グルドゥアの囚われ人", 60, 0, 3, quest_thrain_init_hook, 3 },
	};
	// clang-format on
	for (const Row &r : rows) {
		// The live quest array would not do here: being born already changes it, as when the cell
		// of the poisoned water is drawn into its data.
		const quest_type &q = quest_init[r.q];
		SCOPED_TRACE(r.q);
		EXPECT_STREQ(q.name, r.name);
		EXPECT_EQ(q.level, r.level);
		EXPECT_EQ(q.status, r.status);
		// The plot is a pointer into plots, so quests of one chain share a slot: 10 and 11 both
		// point at plots[2].
		EXPECT_EQ(q.plot, r.plot < 0 ? nullptr : &plots[r.plot]);
		EXPECT_EQ(q.init, r.init);
		EXPECT_EQ(q.type, 0);
		EXPECT_EQ(q.silent, 0);
		int lines = 0;
		while (lines < QUEST_DESC_LINES && q.desc[lines][0]) lines++;
		EXPECT_EQ(lines, r.lines);
		// Text after a gap would never be shown, since readers stop at the first empty line.
		for (int i = lines; i < QUEST_DESC_LINES; i++) EXPECT_EQ(q.desc[i][0], '\0');
		for (s32b d : q.data) EXPECT_EQ(d, 0);
	}
}

TEST_F(QuestRows, InitRoutinesRegisterEachHandlerOnce)
{
	// born() ran init_hooks once; every routine runs again.
	for (int i = 0; i < MAX_Q_BUILTIN; i++) quest[i].init(i);
	for (int h = 0; h < MAX_HOOKS; h++) {
		// Every list is walked and each name counted, so a routine that added its handler again
		// without removing the old one would give 2 here.
		for (hook_record *r = hooks_heads[h]; r; r = r->next) EXPECT_EQ(handlers_named(h, r->name), 1) << r->name;
	}
	// What a new character starts with: the Necromancer's death, the
	// random quests, the lords' wait, the Ring's door closed until he dies.
	EXPECT_EQ(handlers_named(HOOK_MONSTER_DEATH, "necro_death"), 1);
	EXPECT_EQ(handlers_named(HOOK_NEW_MONSTER, "main_new_monster"), 1);
	EXPECT_EQ(handlers_named(HOOK_MOVE, "one_move"), 1);
	EXPECT_EQ(handlers_named(HOOK_BUILD_ROOM1, "rand_gen"), 1);
	EXPECT_EQ(handlers_named(HOOK_INIT_QUEST, "nazgul_forbid"), 1);
	EXPECT_EQ(handlers_named(HOOK_INIT_QUEST, "between_forbid"), 1);
	// Untaken quests of the offices register nothing that drives them.
	EXPECT_EQ(handlers_named(HOOK_GEN_QUEST, "thieves_geb"), 0);
	// A handler such as spider_death is there only once its quest has been taken.
	EXPECT_EQ(handlers_named(HOOK_GEN_QUEST, "spider_gen"), 0);
}

TEST_F(QuestRows, ActiveMeansTakenToFailed)
{
	// Indexed by the status itself, so the values from UNTAKEN to FAILED_DONE must run from 0 to
	// 6; a status added between them needs an entry here.
	const int want[] = { 0, 1, 1, 1, 1, 0, 0 };
	for (int s = QUEST_STATUS_UNTAKEN; s <= QUEST_STATUS_FAILED_DONE; s++) {
		quest[QUEST_THIEVES].status = (s16b)s;
		EXPECT_EQ(quest_active(QUEST_THIEVES), want[s] != 0) << s;
	}
	quest[QUEST_THIEVES].status = QUEST_STATUS_IGNORED;
	EXPECT_FALSE(quest_active(QUEST_THIEVES));
	EXPECT_FALSE(quest_active(-1));
	// The first index past the end, which must be refused before the array is read.
	EXPECT_FALSE(quest_active(max_q_idx));
}

TEST_F(QuestRows, DescriptionsStopAtTheFirstEmptyLine)
{
	reset_messages();
	quest_describe(QUEST_BETWEEN);
	quest_describe(QUEST_RANDOM);
	quest_describe(max_q_idx);
	std::vector<std::string> m = messages();
	// Eight lines come from QUEST_BETWEEN, none from QUEST_RANDOM, whose row has no text, and none
	// from the index past the end.
	ASSERT_EQ(m.size(), 8u);
	EXPECT_EQ(m[0], quest[QUEST_BETWEEN].desc[0]);
	EXPECT_EQ(m[7], quest[QUEST_BETWEEN].desc[7]);
}

TEST_F(QuestRows, AnEntranceLeadsOnlyToAQuestThatExists)
{
	in_bree();
	// No quest, a negative number, the first index past the end and one far beyond it.
	for (int special : { 0, -3, (int)max_q_idx, 300 }) {
		cave[py][px].feat = FEAT_QUEST_ENTER;
		cave[py][px].special = (s16b)special;
		reset_messages();
		enter_quest();
		EXPECT_FALSE(p_ptr->leaving) << special;
		EXPECT_EQ(p_ptr->inside_quest, 0);
		EXPECT_TRUE(said("ここにはクエストの入口はない。"));
	}
	cave[py][px].feat = FEAT_FLOOR;
	// Plain floor is no entrance either; special still holds 300 from the last turn of the loop.
	enter_quest();
	EXPECT_FALSE(p_ptr->leaving);
}

TEST_F(QuestRows, TheQuestScreenListsTakenAndCompletedQuests)
{
	quest[QUEST_THIEVES].status = QUEST_STATUS_TAKEN;
	quest[QUEST_SPIDER].status = QUEST_STATUS_COMPLETED;
	// Screens seen at earlier waits stay in the list, so its size now is the index of the first
	// one the quest screen will add.
	size_t base = hdl_waits().size();
	hdl_feed_pause(1000);
	// Fed before the call, because do_cmd_checkquest returns only after a key has closed the
	// screen.
	feed("\033");
	do_cmd_checkquest();
	ASSERT_GT(hdl_waits().size(), base);
	std::string all;
	for (int y = 0; y < 24; y++) all += rtrim_cells(hdl_waits()[base][y]) + "\n";
	EXPECT_NE(all.find("盗賊!!! (危険度:5階相当)"), std::string::npos) << all;
	EXPECT_NE(all.find(quest[QUEST_THIEVES].desc[3]), std::string::npos) << all;
	EXPECT_NE(all.find("闇の森の蜘蛛 クエスト達成 - まだ報酬を受けとってないい。"), std::string::npos) << all;
	// Nothing above sets this quest: its row starts as taken, so a new character already has it
	// listed.
	EXPECT_NE(all.find("ドル・グルドゥア (危険度:70階相当)"), std::string::npos) << all;
	// Sauron's quest is still untaken and must stay hidden. The search includes the bracket after
	// his name so that a mention of him in another quest's text does not count.
	EXPECT_EQ(all.find("サウロン (危険度"), std::string::npos) << all;
	// Sorted by depth: the thieves first.
	EXPECT_LT(all.find("盗賊!!!"), all.find("闇の森の蜘蛛"));
}

} // namespace
