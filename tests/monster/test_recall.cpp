// Monster recall: the paragraph is built only from what the player has
// learned, in the order and words of the recall, and the header names the
// race with its ego in either language.
#include "monster_fixture.h"

#include "core/util.h"
#include "data/init2.h"
#include "monster/monster1.h"

#include <cstring>

namespace {

struct Recall : public MonsterWorld {
	std::string texts{ std::string(1, '\0') };
	char *old_text = nullptr;

	void SetUp() override
	{
		MonsterWorld::SetUp();
		old_text = r_text;
		r_text = texts.data();
		show_details = TRUE;
		cheat_know = FALSE;
		depth_in_feet = FALSE;
		english_monster = FALSE;
		p_ptr->lev = 20;
	}

	void TearDown() override
	{
		r_text = old_text;
		cheat_know = FALSE;
		option_reset_defaults();
		MonsterWorld::TearDown();
	}

	// The recall of the race as one line of text (the rows joined).
	static std::string recall(int r, int ego = 0)
	{
		Term_clear();
		Term_gotoxy(0, 1);
		roff_aux(r, ego, FALSE);
		std::string all;
		for (int y = 1; y < 24; y++) all += row(y);
		return all;
	}

	static bool has(const std::string &text, cptr part) { return text.find(part) != std::string::npos; }
};

TEST_F(Recall, ANeverKilledRaceShowsOnlyWhatEveryoneKnows)
{
	mraces[TR_SPIDER].r_flags3 = 0;
	std::string s = recall(TR_SPIDER);
	EXPECT_TRUE(has(s, "このモンスターを倒したことはない。")) << s;
	// The movement sentence opens the subject itself: no level clause.
	EXPECT_TRUE(has(s, "それは普通の速さで動いている。")) << s;
	EXPECT_FALSE(has(s, "出現し")) << s;
	EXPECT_FALSE(has(s, "経験")) << s;
	EXPECT_FALSE(has(s, "自然界")) << s; // ANIMAL is known only after a kill
	EXPECT_TRUE(has(s, "それは通常集団で現れる。")) << s; // FRIENDS is always known
	EXPECT_TRUE(has(s, "それは寿命を持たない。")) << s;
	EXPECT_TRUE(has(s, "それの攻撃については何も知らない。")) << s;
}

TEST_F(Recall, AKilledRaceTellsItsDepthKindAndWorth)
{
	monster_race *r = &mraces[TR_GOBLIN];
	r->level = 10;
	r->mexp = 30;
	r->r_tkills = 3;
	r->r_pkills = 3;
	std::string s = recall(TR_GOBLIN);
	EXPECT_TRUE(has(s, "あなたはこのモンスターを少なくとも 3 体は殺している。")) << s;
	EXPECT_TRUE(has(s, "彼は通常地下 10 階で出現し、普通の速さで動いている。")) << s;
	EXPECT_TRUE(has(s, "この邪悪なるオークを倒すことは 20 レベルのキャラクタにとって 15.00 ポイントの経験となる。")) << s;

	p_ptr->lev = 7; // 300 / 7 = 42 and 6 / 7 of a point
	depth_in_feet = TRUE;
	s = recall(TR_GOBLIN);
	EXPECT_TRUE(has(s, "彼は通常地下 500 フィートで出現し")) << s;
	EXPECT_TRUE(has(s, " 7 レベルのキャラクタにとって 42.86 ポイントの経験となる。")) << s;
}

TEST_F(Recall, SpeedWordsAndTheirColours)
{
	struct {
		int speed;
		cptr text;
		cptr absent;
	} cases[] = {
		{ 115, "素早く動いている", "ひじょうに" },
		{ 125, "ひじょうに素早く動いている", "信じ難い" },
		{ 135, "信じ難いほど素早く動いている", "ひじょうに" },
		{ 95, "ひじょうにゆっくりと動いている", "信じ難い" },
		{ 85, "信じ難いほどゆっくりと動いている", "ひじょうに" },
		{ 110, "普通の速さで動いている", "素早く" },
	};
	for (const auto &c : cases) {
		mraces[TR_LADY].speed = (byte)c.speed;
		std::string s = recall(TR_LADY);
		EXPECT_TRUE(has(s, c.text)) << c.speed << ": " << s;
		EXPECT_FALSE(has(s, c.absent)) << c.speed << ": " << s;
	}

	// Without the kill counts the sentence opens the recall: "彼女は" takes
	// columns 0-5, the orange "ひじょうに" and the light red "素早く" follow.
	show_details = FALSE;
	mraces[TR_LADY].speed = 125;
	recall(TR_LADY);
	ASSERT_EQ(row(1).substr(0, 6), "彼女は");
	EXPECT_EQ(attr(6, 1) & 0x0F, TERM_ORANGE);
	EXPECT_EQ(attr(16, 1) & 0x0F, TERM_L_RED);
}

TEST_F(Recall, BreathsAloneCloseTheirClauseAndSpellsContinueIt)
{
	monster_race *r = &mraces[TR_HOUND];
	r->flags4 = RF4_BR_FIRE;
	r->r_flags4 = RF4_BR_FIRE;
	r->freq_inate = r->freq_spell = 10;
	r->r_cast_inate = 5;
	std::string s = recall(TR_HOUND);
	EXPECT_TRUE(has(s, "それは火炎のブレスを吐くことがある(確率:約 1/10)。")) << s;

	r->flags5 = RF5_MISSILE;
	r->r_flags5 = RF5_MISSILE;
	r->r_cast_spell = 200; // more than 100 seen: the exact chance
	s = recall(TR_HOUND);
	EXPECT_TRUE(has(s, "火炎のブレスを吐くことがあり、なおかつ魔法を使うことができ、マジックミサイルの呪文を唱えることがある(確率:1/10)。"))
	    << s;

	// A spell not yet seen is not told.
	r->r_flags5 = 0;
	s = recall(TR_HOUND);
	EXPECT_FALSE(has(s, "マジックミサイル")) << s;
}

TEST_F(Recall, UniqueDeathsAndVengeance)
{
	monster_race *r = &mraces[TR_GRIP];
	r->r_deaths = 2;
	r->max_num = 0;
	std::string s = recall(TR_GRIP);
	EXPECT_TRUE(has(s, "彼はあなたの先祖を 2 人葬っているが、すでに仇討ちは果たしている！")) << s;
	r->max_num = 1;
	s = recall(TR_GRIP);
	EXPECT_TRUE(has(s, "彼はあなたの先祖を 2 人葬っているのに、まだ仇討ちを果たしていない。")) << s;
	r->r_deaths = 0;
	r->max_num = 0;
	s = recall(TR_GRIP);
	EXPECT_TRUE(has(s, "あなたはこの仇敵をすでに葬り去っている。")) << s;
}

TEST_F(Recall, OnlySeenBlowsWithDiceOnceTheyAreKnown)
{
	monster_race *r = &mraces[TR_GOBLIN];
	r->blow[0] = { RBM_HIT, RBE_HURT, 1, 6 };
	r->blow[1] = { RBM_BITE, RBE_POISON, 2, 4 };
	r->blow[2] = { RBM_TOUCH, RBE_EAT_GOLD, 0, 0 };
	r->r_blows[0] = 250; // (4 + 1) x 250 > 80 x 6: the dice are known
	r->r_blows[1] = 1;
	r->r_blows[2] = 0; // never seen
	std::string s = recall(TR_GOBLIN);
	EXPECT_TRUE(has(s, "彼は 1d6 のダメージで殴って攻撃し、噛んで毒をくらわす。")) << s;
	EXPECT_FALSE(has(s, "金を盗む")) << s;
	EXPECT_TRUE(know_damage(TR_GOBLIN, 0));
	EXPECT_FALSE(know_damage(TR_GOBLIN, 1));
}

// Two like blows are told once with their count, and knowing all of a race
// (as bought in a library) tells no kills that never were.
TEST_F(Recall, LikeBlowsAreToldOnceAndKnowingAllInventsNoKills)
{
	monster_race *r = &mraces[TR_GOBLIN];
	r->blow[0] = { RBM_DROOL, 0, 0, 0 };
	r->blow[1] = { RBM_DROOL, 0, 0, 0 };
	r->blow[2] = { RBM_BITE, RBE_POISON, 2, 4 };
	r->r_blows[0] = r->r_blows[1] = r->r_blows[2] = 1;
	r->r_tkills = r->r_pkills = r->r_deaths = 0;
	std::string s = recall(TR_GOBLIN);
	EXPECT_TRUE(has(s, "彼はよだれをたらし(2回)、噛んで毒をくらわす。")) << s;
	EXPECT_FALSE(has(s, "よだれをたらし、よだれ")) << s;
	cheat_know = TRUE;
	s = recall(TR_GOBLIN);
	cheat_know = FALSE;
	EXPECT_TRUE(has(s, "このモンスターを倒したことはない。")) << s;
	EXPECT_FALSE(has(s, "32767")) << s;
	EXPECT_EQ(r->r_tkills, 0);
}

TEST_F(Recall, ArmourIsKnownAfterEnoughKills)
{
	struct {
		int level, kills;
		bool unique, known;
	} cases[] = {
		{ 0, 76, false, false }, // 304 / 4 = 76, not above
		{ 0, 77, false, true },
		{ 36, 7, false, false }, // 304 / 40 = 7
		{ 36, 8, false, true },
		{ 36, 3, true, false }, // unique: 304 / (38 + 45) = 3
		{ 36, 4, true, true },
	};
	for (const auto &c : cases) {
		monster_race *r = &mraces[TR_GOBLIN];
		r->level = (byte)c.level;
		r->r_tkills = (s16b)c.kills;
		r->flags1 = c.unique ? RF1_UNIQUE : 0;
		EXPECT_EQ(know_armour(TR_GOBLIN), c.known) << c.level << " " << c.kills << " " << c.unique;
	}
	mraces[TR_GOBLIN].r_tkills = 77;
	mraces[TR_GOBLIN].level = 0;
	mraces[TR_GOBLIN].ac = 16;
	EXPECT_TRUE(has(recall(TR_GOBLIN), "それは AC16 の防御力と 3d8 の体力がある。"));
}

TEST_F(Recall, FullKnowledgeLeavesTheLoreAsItWasUnlessRemembered)
{
	monster_race *r = &mraces[TR_HOUND];
	r->r_sights = 4;
	r->r_pkills = 1;
	monster_race before = *r;
	cheat_know = TRUE;
	std::string s = recall(TR_HOUND);
	EXPECT_TRUE(has(s, "炎に包まれている")) << s; // the aura, though never learned
	EXPECT_EQ(std::memcmp(&before, r, sizeof(before)), 0);

	Term_gotoxy(0, 1);
	roff_aux(TR_HOUND, 0, TRUE);
	EXPECT_EQ(r->r_tkills, 32767);
	EXPECT_EQ(r->r_flags2, r->flags2);
}

// The memory filled by probing songs, the beast-lore artifact and the
// bounty office: the numbers of the race with its ego, written to the race
// record; the watchfulness only when asked.
TEST_F(Recall, FillingTheMemoryReadsTheEgoAndWritesTheRaceRecord)
{
	monster_race *r = &mraces[TR_GOBLIN];
	r->flags1 |= RF1_DROP_2D2 | RF1_DROP_60 | RF1_ONLY_GOLD;
	r->flags7 = RF7_AQUATIC;
	ego(1, "Shaman", "シャーマン", false);
	egos[1].add_flags6 = RF6_BLINK;

	lore_know_race(TR_GOBLIN, 1, FALSE);
	EXPECT_EQ(r->r_wake, 0);
	EXPECT_EQ(r->r_ignore, 0);
	EXPECT_EQ(r->r_blows[0], 255);
	EXPECT_EQ(r->r_blows[1], 0) << "a blow without method or effect";
	EXPECT_EQ(r->r_drop_gold, 5);
	EXPECT_EQ(r->r_drop_item, 0);
	EXPECT_EQ(r->r_cast_inate, 255);
	EXPECT_EQ(r->r_flags1, r->flags1);
	EXPECT_EQ(r->r_flags6, (u32b)RF6_BLINK) << "the ego's flag";
	EXPECT_EQ(r->r_flags7, 0u) << "flag words past the sixth stay unlearned";
	EXPECT_EQ(r->r_tkills, 0);

	lore_know_race(TR_GOBLIN, 0, TRUE);
	EXPECT_EQ(r->r_wake, 255);
	EXPECT_EQ(r->r_ignore, 255);
	EXPECT_EQ(r->r_flags6, 0u);
}

TEST_F(Recall, TheDescriptionIsCutAt2047Bytes)
{
	// A taller window holds the whole description.
	nuke_hdl();
	ASSERT_EQ(init_hdl(80, 40), 0);
	std::string text(3000, 'a');
	texts.assign(1, '\0');
	mraces[TR_WORM].text = (u32b)texts.size();
	texts += text;
	texts.push_back('\0');
	r_text = texts.data();
	Term_clear();
	Term_gotoxy(0, 1);
	roff_aux(TR_WORM, 0, FALSE);
	size_t count = 0;
	for (int y = 1; y < 40; y++)
		for (char c : row(y)) count += (c == 'a');
	EXPECT_EQ(count, 2047u);
}

TEST_F(Recall, TheHeaderNamesRaceAndEgoInEitherLanguage)
{
	ego(1, "Shaman", "シャーマン", false);
	ego(2, "Elder", "長老", true);
	roff_top(TR_GOBLIN, 0);
	EXPECT_EQ(row(0), "ゴブリン ('o')/('o'):");
	roff_top(TR_GOBLIN, 1);
	EXPECT_EQ(row(0), "ゴブリンのシャーマン ('o')/('o'):");
	english_monster = TRUE;
	roff_top(TR_GOBLIN, 0);
	EXPECT_EQ(row(0), "The goblin ('o')/('o'):");
	roff_top(TR_GOBLIN, 1);
	EXPECT_EQ(row(0), "The goblin Shaman ('o')/('o'):");
	roff_top(TR_GOBLIN, 2);
	EXPECT_EQ(row(0), "The Elder goblin ('o')/('o'):");
	roff_top(TR_GRIP, 0); // a unique takes no article
	EXPECT_EQ(row(0), "Grip ('C')/('C'):");

	// Each symbol in its own colour, white without colour.
	english_monster = FALSE;
	mraces[TR_GOBLIN].d_attr = TERM_GREEN;
	mraces[TR_GOBLIN].x_attr = TERM_RED;
	roff_top(TR_GOBLIN, 0);
	std::string r = row(0);
	int at = (int)r.find('o');
	EXPECT_EQ(attr(at, 0), TERM_GREEN);
	EXPECT_EQ(attr((int)r.find('o', at + 1), 0), TERM_RED);
}

TEST_F(Recall, TheScreenRecallStartsOnRowOneUnderItsHeader)
{
	screen_roff(TR_LADY, 0, FALSE);
	EXPECT_EQ(row(0), "貴婦人 ('p')/('p'):");
	EXPECT_EQ(row(1).substr(0, 4), "この");
}

} // namespace
