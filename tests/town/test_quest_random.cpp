// The random quests of the principal dungeon on real levels: the princess
// room and its marked guards, the stolen sword's band, the rescues, kills
// that count once, and placements that end when the level has no room.
#include "quest_fixture.h"

namespace {

class QuestRandom : public QuestWorld {
  protected:
	static constexpr int PRINCIPAL_DUNGEON = 4;

	// A race a random quest may be given at this depth: an ordinary
	// fighter that lives on plain floor.
	static int quest_race(int level)
	{
		for (int r = 1; r < max_r_idx - 1; r++) {
			const monster_race &m = r_info[r];
			if (!m.name || (m.flags1 & RF1_UNIQUE) || (m.flags4 & RF4_MULTIPLY)) continue;
			if (m.flags9 & (RF9_SPECIAL_GENE | RF9_NEVER_GENE)) continue;
			if (m.flags7 & (RF7_AQUATIC | RF7_PET | RF7_NAZGUL) || (m.flags3 & RF3_GOOD)) continue;
			if (m.flags1 & (RF1_FRIEND | RF1_FRIENDS | RF1_ESCORT | RF1_ESCORTS)) continue;
			if (m.level > level && m.level <= level + 10) return r;
		}
		return 0;
	}

	static void set_quest(int level, int type, int r_idx)
	{
		random_quests[level].type = (byte)type;
		random_quests[level].r_idx = (s16b)r_idx;
		random_quests[level].done = FALSE;
		quest[QUEST_RANDOM].status = QUEST_STATUS_TAKEN;
	}

	static int marked(int r_idx)
	{
		int n = 0;
		for (int i = 1; i < m_max; i++)
			if (m_list[i].r_idx == r_idx && (m_list[i].mflag & MFLAG_QUEST)) n++;
		return n;
	}

	static int first_marked(int r_idx)
	{
		for (int i = 1; i < m_max; i++)
			if (m_list[i].r_idx == r_idx && (m_list[i].mflag & MFLAG_QUEST)) return i;
		return 0;
	}

	// The princess's level, made until its first plain room held her.
	static bool princess_level(int level)
	{
		for (int i = 0; i < 40; i++) {
			in_dungeon(PRINCIPAL_DUNGEON, level);
			if (quest[QUEST_RANDOM].data[1]) return true;
		}
		return false;
	}
};

// A handler newer than the quest's own that leaves the list as it goes,
// as the Necromancer's does when its job is done.
static int newer_calls;
static bool leaves_the_list(cptr)
{
	newer_calls++;
	del_hook(HOOK_MONSTER_DEATH, leaves_the_list);
	process_hooks_restart = 1;
	return FALSE;
}

TEST_F(QuestRandom, HeroQuestsAreTheKindsOfTheStolenSword)
{
	dun_level = 10;
	for (int type : { 20, 13, 15, 16, 9, 17, 18 }) {
		random_quests[10].type = (byte)type;
		EXPECT_TRUE(is_randhero()) << type;
	}
	for (int type : { 0, 1, 5, 6, 10, 11, 12, 14 }) {
		random_quests[10].type = (byte)type;
		EXPECT_FALSE(is_randhero()) << type;
	}
	dun_level = -1;
	EXPECT_FALSE(is_randhero());
	dun_level = MAX_RANDOM_QUEST;
	EXPECT_FALSE(is_randhero());
}

TEST_F(QuestRandom, APrincessIsHeldByMarkedGuardsAndFreedByTheLastOfThem)
{
	int level = 10;
	int r = quest_race(level);
	ASSERT_GT(r, 0);
	set_quest(level, 5, r);
	ASSERT_TRUE(princess_level(level));
	EXPECT_EQ(marked(r), 5);
	EXPECT_EQ(count_race(969), 1);
	EXPECT_EQ(is_quest(dun_level), QUEST_RANDOM);
	reset_messages();
	do_cmd_feeling();
	EXPECT_TRUE(said("誰かの叫び声が聞こえた。「放しなさい！馬鹿な"));

	// One of the race that came later does not count.
	int y, x;
	free_grid_near(&y, &x);
	int stranger = put_monster(r, y, x);
	ASSERT_GT(stranger, 0);
	ASSERT_NO_FATAL_FAILURE(kill(stranger));
	EXPECT_EQ(quest[QUEST_RANDOM].data[0], 0);

	// A handler that restarts the dispatch does not make a kill count twice.
	newer_calls = 0;
	add_hook(HOOK_MONSTER_DEATH, leaves_the_list, "leaves_the_list");
	ASSERT_NO_FATAL_FAILURE(kill(first_marked(r)));
	EXPECT_EQ(newer_calls, 1);
	EXPECT_EQ(quest[QUEST_RANDOM].data[0], 1);

	for (int i = 0; i < 3; i++) ASSERT_NO_FATAL_FAILURE(kill(first_marked(r)));
	EXPECT_EQ(quest[QUEST_RANDOM].data[0], 4);
	ASSERT_NO_FATAL_FAILURE(save_and_load());
	EXPECT_EQ(quest[QUEST_RANDOM].data[0], 4);
	EXPECT_EQ(marked(r), 1);

	int p = find_monster(969);
	ASSERT_GT(p, 0);
	int py0 = m_list[p].fy, px0 = m_list[p].fx;
	s16b objects = o_cnt;
	reset_messages();
	ASSERT_NO_FATAL_FAILURE(kill(first_marked(r)));
	EXPECT_TRUE(said("偉大で気高いお方、わたくしを救い出してくださいましたのね。"));
	EXPECT_EQ(count_race(969), 0);
	EXPECT_EQ(cave[py0][px0].feat, FEAT_MORE);
	EXPECT_EQ(cave[py0 - 1][px0 - 1].feat, FEAT_FLOOR);
	EXPECT_GT(o_cnt, objects);
	EXPECT_EQ(random_quests[level].type, 0);
	EXPECT_TRUE(random_quests[level].done);
	EXPECT_EQ(is_quest(dun_level), 0);
}

TEST_F(QuestRandom, AStolenSwordsBandIsPlacedWholeAndItsHeroMayJoin)
{
	int level = 12;
	int r = quest_race(level);
	ASSERT_GT(r, 0);
	set_quest(level, 9, r);
	in_dungeon(PRINCIPAL_DUNGEON, level);
	EXPECT_EQ(marked(r), 9);
	EXPECT_EQ(quest[QUEST_RANDOM].data[1], 0) << "no princess room for a hero";
	reset_messages();
	do_cmd_feeling();
	EXPECT_TRUE(said("黒い衣服に身を包んだ見知らぬ男が闇の中から現れた:"));

	cp_ptr->max_companion = 4;
	for (int i = 0; i < 8; i++) ASSERT_NO_FATAL_FAILURE(kill(first_marked(r)));
	EXPECT_EQ(quest[QUEST_RANDOM].data[0], 8);
	hdl_feed_pause(0);
	feed("y");
	ASSERT_NO_FATAL_FAILURE(kill(first_marked(r)));
	EXPECT_TRUE(said("「ああ！私の剣だ！大切な私の剣！ありがとう。"));
	EXPECT_TRUE(random_quests[level].done);
	int hero = find_monster(race("Adventurer"));
	ASSERT_GT(hero, 0);
	EXPECT_EQ(m_list[hero].status, MSTATUS_COMPANION);
	EXPECT_LE(distance(py, px, m_list[hero].fy, m_list[hero].fx), 2);
	EXPECT_GT(m_list[hero].level, 1);
}

TEST_F(QuestRandom, AHeroWithNoRoomInTheCompanyGoesHisWay)
{
	int level = 12;
	int r = quest_race(level);
	set_quest(level, 9, r);
	in_dungeon(PRINCIPAL_DUNGEON, level);
	cp_ptr->max_companion = 0;
	cp_ptr->max_companion_plus = 0;
	for (int i = 0; i < 9; i++) ASSERT_NO_FATAL_FAILURE(kill(first_marked(r)));
	EXPECT_TRUE(said("私も自分の冒険を続けなければ。では、さらば」"));
	EXPECT_EQ(count_race(race("Adventurer")), 0);
	EXPECT_TRUE(random_quests[level].done);
}

TEST_F(QuestRandom, TheBandsPlacementEndsOnALevelWithNoRoom)
{
	int level = 12;
	in_dungeon(PRINCIPAL_DUNGEON, level + 1);
	set_quest(level, 9, quest_race(level));
	dun_level = (s16b)level;
	// Nowhere to stand.
	for (int y = 0; y < cur_hgt; y++)
		for (int x = 0; x < cur_wid; x++) cave[y][x].feat = FEAT_PERM_SOLID;
	wipe_m_list();
	EXPECT_FALSE(process_hooks(HOOK_LEVEL_END_GEN, "()"));
	EXPECT_EQ(m_max, 1);
}

TEST_F(QuestRandom, NoQuestOnTheLevelLeavesEveryHandlerQuiet)
{
	in_dungeon(PRINCIPAL_DUNGEON, 10);
	EXPECT_EQ(is_quest(dun_level), 0);
	EXPECT_EQ(quest[QUEST_RANDOM].data[1], 0);
	reset_messages();
	EXPECT_FALSE(process_hooks(HOOK_FEELING, "(d)", 0));
	EXPECT_TRUE(messages().empty());
	// A quest of another dungeon's level is not this one's.
	set_quest(10, 5, quest_race(10));
	in_dungeon(18, 30);
	dun_level = 10;
	EXPECT_EQ(is_quest(dun_level), 0);
}

TEST_F(QuestRandom, TheDumpCountsTheRescues)
{
	char path[] = "/tmp/durnvel-rescues-XXXXXX";
	int fd = mkstemp(path);
	ASSERT_GE(fd, 0);
	hook_file = fdopen(fd, "w");
	random_quests[3].done = TRUE;
	(void)process_hooks(HOOK_CHAR_DUMP, "()");
	random_quests[50].done = TRUE;
	(void)process_hooks(HOOK_CHAR_DUMP, "()");
	std::fclose(hook_file);
	hook_file = nullptr;
	std::string text = slurp(path);
	std::remove(path);
	EXPECT_NE(text.find("あなたは一人の姫君を救い出した。"), std::string::npos);
	EXPECT_NE(text.find("あなたは 2 人の姫君を救い出した。"), std::string::npos);
}

} // namespace
