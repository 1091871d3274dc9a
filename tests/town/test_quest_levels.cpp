// Every quest with a level of its own as a new character meets it: the
// office's words before it (the danger and what waits there), then the
// way in and a level the player stands on among its foes; Farmer
// Maggot's field found on the overland map and his warning of the dogs.
#include "quest_fixture.h"

#include "core/z-form.h"
#include "game/cmd1.h"

namespace {

class QuestLevels : public QuestWorld {
  protected:
	// A character as new as the quest lets it be.
	static void fresh(int lev)
	{
		p_ptr->lev = p_ptr->max_plv = (s16b)lev;
		p_ptr->exp = p_ptr->max_exp = 0;
	}

	// The office's rows, as one text.
	static std::string office_screen()
	{
		std::string s;
		for (int y = 5; y <= 18; y++) s += row(y) + "\n";
		return s;
	}

	static int hostiles()
	{
		int n = 0;
		for (int i = 1; i < m_max; i++) n += m_list[i].r_idx && m_list[i].status <= MSTATUS_NEUTRAL_P;
		return n;
	}
};

TEST_F(QuestLevels, EachQuestLevelIsEnteredAfterTheOfficeSaysWhatWaits)
{
	struct quest_row {
		int q;
		int lev; // the least character level the office gives it to
		cptr warns; // what the office's text says the player meets
		bool door; // a way in on the town map (else an ambush on the road)
	};
	const quest_row rows[] = {
		{ QUEST_THIEVES, 1, "持ち物を全て奪われて", true },
		{ QUEST_TROLL, 1, "森トロルの集団", true },
		{ QUEST_WIGHT, 1, "多くの謎と危険", true },
		{ QUEST_SPIDER, 1, "奴らの毒も非常に危険です", true },
		{ QUEST_EOL, 1, "隠された罠", true },
		{ QUEST_NIRNAETH, 1, "トロル", true },
		{ QUEST_INVASION, 1, "ドラゴンや炎魔", true },
		{ QUEST_BETWEEN, 40, "竜騎士の反逆者", false },
	};
	for (const quest_row &r : rows) {
		SCOPED_TRACE(r.q);
		born();
		fresh(r.lev);
		quest_type *q = &quest[r.q];
		*q->plot = (s16b)r.q;
		q->status = QUEST_STATUS_UNTAKEN;
		rehook();
		Term_clear();
		ASSERT_TRUE(office_give(r.q)) << office_screen();
		std::string s = office_screen();
		EXPECT_NE(s.find(format("クエスト情報 (危険度: %d 階相当)", (int)q->level)), std::string::npos) << s;
		EXPECT_NE(s.find(q->name), std::string::npos) << s;
		EXPECT_NE(s.find(r.warns), std::string::npos) << s;

		// The office's town made again shows the way in; down it the
		// quest's own level.
		make_level();
		int y, x;
		if (r.door) {
			EXPECT_TRUE(find_feat(FEAT_QUEST_ENTER, r.q, &y, &x)) << "no way in";
			ASSERT_NO_FATAL_FAILURE(enter(r.q));
		} else {
			p_ptr->inside_quest = (s16b)r.q;
			make_level();
		}
		EXPECT_EQ(p_ptr->inside_quest, r.q);
		ASSERT_TRUE(in_bounds_inner(py, px));
		EXPECT_TRUE(player_can_enter(cave[py][px].feat)) << cave[py][px].feat;
		EXPECT_LE(cave[py][px].m_idx, 0);
		EXPECT_GT(hostiles(), 0);
	}
}

TEST_F(QuestLevels, TheLastAllianceWaitsForLevelForty)
{
	fresh(39);
	quest[QUEST_BETWEEN].status = QUEST_STATUS_UNTAKEN;
	*quest[QUEST_BETWEEN].plot = QUEST_BETWEEN;
	rehook();
	Term_clear();
	EXPECT_FALSE(office_give(QUEST_BETWEEN));
	EXPECT_NE(office_screen().find("あなたの技量では次のクエストは難しいでしょう。また来てください。"), std::string::npos)
	    << office_screen();
	EXPECT_EQ(quest[QUEST_BETWEEN].status, QUEST_STATUS_UNTAKEN);
}

TEST_F(QuestLevels, MaggotWarnsOfHisDogsAndHisFieldShowsOnTheOverland)
{
	fresh(1);
	in_bree();
	int m = find_monster(race("Farmer Maggot"));
	ASSERT_GT(m, 0);
	reset_messages();
	EXPECT_TRUE(process_hooks(HOOK_CHAT, "(d)", m));
	EXPECT_TRUE(said("ブリーの西の畠"));
	EXPECT_TRUE(said("畠に入る者には誰にでも噛みつき"));
	bool warned = false;
	for (int i = 0; i < QUEST_DESC_LINES && quest[QUEST_SHROOM].desc[i][0]; i++)
		warned = warned || std::string(quest[QUEST_SHROOM].desc[i]).find("噛みつく") != std::string::npos;
	EXPECT_TRUE(warned) << "the quest screen says it too";

	// On the overland map the field is a field of its own that look names.
	p_ptr->wild_mode = TRUE;
	make_level();
	const int fy = 21, fx = 33;
	int feat = cave[fy][fx].feat;
	EXPECT_NE(f_info[feat].flags1 & FF1_NOTICE, 0u) << feat;
	EXPECT_STREQ(f_name + f_info[feat].jname, "マゴットじいさんの畑");
	EXPECT_TRUE(player_can_enter(feat));

	// Its area: the dogs the farmer spoke of, hostile as he warned.
	ASSERT_NO_FATAL_FAILURE(at_wilderness(fy, fx));
	int dogs = 0;
	for (cptr dog : { "Grip, Farmer Maggot's dog", "Wolf, Farmer Maggot's dog", "Fang, Farmer Maggot's dog" }) {
		int d = find_monster(race(dog));
		ASSERT_GT(d, 0) << dog;
		EXPECT_EQ(m_list[d].status, MSTATUS_ENEMY) << dog;
		dogs++;
	}
	EXPECT_EQ(dogs, 3);

	// Once the quest is over the overland shows plain farmland again.
	quest[QUEST_SHROOM].status = QUEST_STATUS_FINISHED;
	p_ptr->wild_mode = TRUE;
	make_level();
	EXPECT_NE(cave[fy][fx].feat, feat);
	p_ptr->wild_mode = FALSE;
}

} // namespace
