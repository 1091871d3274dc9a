// Deities: the records, the favour gifts and their words, and the anger of
// a neglected deity in the dungeon.
#include "bonus_fixture.h"

#include <cstring>
#include <set>

namespace {

using Deity = BonusWorld;

TEST_F(Deity, TheRecordsByNumber)
{
	EXPECT_STREQ(deity_info[0].name, "Yavanna");
	EXPECT_STREQ(deity_info[3].jname, "メルコール");
	EXPECT_EQ(deity_info[3].grace_deduction, 9);
	EXPECT_STREQ(deity_info[9].god_of, "存在");
	EXPECT_EQ(deity_info[10].rarity, 1);
	EXPECT_EQ(deity_info[6].race1, 255);
	EXPECT_EQ(deity_info[MAX_GODS - 1].name, nullptr);
	EXPECT_STREQ(deity_name(5), "ティリオン");
	english_monster = true;
	EXPECT_STREQ(deity_name(5), "Tilion");
	EXPECT_STREQ(deity_name(0), "");
	// The descriptions speak of the world, not of the program or its makers.
	for (int g = 0; g < MAX_GODS && deity_info[g].desc; g++) {
		EXPECT_EQ(std::strstr(deity_info[g].desc, "ダーンヴェル"), nullptr) << deity_info[g].name;
		EXPECT_EQ(std::strstr(deity_info[g].desc, "メンテナ"), nullptr) << deity_info[g].name;
	}
}

TEST_F(Deity, FavourLevelsAddUpAndSpeakWhenAsked)
{
	god_bonus(2, 3, TRUE);
	EXPECT_TRUE(p_ptr->slow_digest && p_ptr->resist_pois && p_ptr->resist_sound);
	EXPECT_EQ(said(), (std::vector<std::string>{ "体が少し変化した。", "毒から身を守られている。", "轟音から身を守られている。" }));

	reset_messages();
	calc_bonuses();
	god_bonus(1, 2, FALSE);
	EXPECT_TRUE(p_ptr->resist_cold);
	EXPECT_FALSE(p_ptr->immune_cold);
	EXPECT_TRUE(said().empty());

	// The level that gives nothing says nothing.
	god_bonus(1, 2, TRUE);
	EXPECT_EQ(said(), (std::vector<std::string>{ "あなたの体は寒さに強くなった。" }));
}

TEST_F(Deity, TheChaosGodStirsTheStats)
{
	p_ptr->pgod = 11;
	p_ptr->grace = 30000;
	std::set<int> seen;
	for (int i = 0; i < 30; i++) {
		calc_bonuses();
		for (int s = 0; s < 6; s++) {
			EXPECT_GE(p_ptr->stat_add[s], -3);
			EXPECT_LE(p_ptr->stat_add[s], 2);
			seen.insert(p_ptr->stat_add[s]);
		}
	}
	EXPECT_EQ(seen.size(), 6u);
}

TEST_F(Deity, ANeglectedDeitySpeaksOncePerGradeAndOnlyBelow)
{
	std::strcpy(player_name, "Tavi");
	dun_level = 5;
	god_effect(8, 6); // settle the grade seen
	reset_messages();

	god_effect(8, 7);
	god_effect(8, 7);
	EXPECT_EQ(said(), (std::vector<std::string>{ "マンウェの声が響き渡った:", "我に仕えたいと申すか、Taviよ？よかろう、精励せよ！" }));

	// On the surface nothing happens and the grade is not noted, so the
	// first level below counts as a change.
	god_effect(8, 6);
	reset_messages();
	dun_level = 0;
	god_effect(8, 7);
	EXPECT_TRUE(said().empty());
	dun_level = 5;
	god_effect(8, 7);
	EXPECT_EQ(said().size(), 2u);
}

TEST_F(Deity, MaliceParalysesAndConfusesAtOnce)
{
	dun_level = 5;
	p_ptr->paralyzed = p_ptr->confused = 0;
	int calls = 0;
	while (!p_ptr->paralyzed && calls < 100000) {
		god_effect(4, 3);
		calls++;
	}
	ASSERT_LT(calls, 100000);
	EXPECT_EQ(p_ptr->paralyzed, 10);
	EXPECT_EQ(p_ptr->confused, 10);
	EXPECT_EQ(said(), (std::vector<std::string>{ "メルコールの悪意に攻撃された！" }));
}

} // namespace
