// Wishes over the shipped tables: cleaning the text, objects by kind and
// ego in either language, what cannot be wished for, monsters with their
// side and ego, and texts that look like formats or paths.
#include "support/world_fixture.h"

#include <cstring>
#include <string>
#include <vector>

#include "core/message.h"
#include "core/z-util.h"
#include "data/init2.h"
#include "data/limits.h"
#include "core/option.h"
#include "map/cave.h"
#include "map/generate.h"
#include "monster/monster2.h"
#include "object/object1.h"
#include "object/object2.h"
#include "player/birth.h"
#include "player/player.h"
#include "player/xtra2.h"
#include "platform/headless/main-hdl.h"
#include "support/monster_check.h"

namespace {

class Wish : public LevelTest {
  protected:
	void SetUp() override
	{
		LevelTest::SetUp();
		old_aware.clear();
		for (int k = 0; k < max_k_idx; k++) old_aware.push_back(k_info[k].aware);
	}
	void TearDown() override
	{
		for (int k = 0; k < max_k_idx; k++) k_info[k].aware = old_aware[k];
		LevelTest::TearDown();
	}

	std::vector<bool> old_aware;

	// Wishes for the text as typed at the prompt.
	static void wish(const std::string &text)
	{
		feed((text + "\r").c_str());
		make_wish();
		EXPECT_EQ(hdl_pending(), 0) << text;
	}

	// The objects on the level.
	static std::vector<const object_type *> objects()
	{
		std::vector<const object_type *> v;
		for (int i = 1; i < o_max; i++)
			if (o_list[i].k_idx) v.push_back(&o_list[i]);
		return v;
	}
	static std::vector<const monster_type *> monsters()
	{
		std::vector<const monster_type *> v;
		for (int i = 1; i < m_max; i++)
			if (m_list[i].r_idx) v.push_back(&m_list[i]);
		return v;
	}

	static int kind_named(cptr name)
	{
		for (int k = 1; k < max_k_idx; k++)
			if (k_info[k].name && streq(k_name + k_info[k].name, name)) return k;
		return 0;
	}
	static int ego_named(cptr name)
	{
		for (int e = 1; e < max_e_idx; e++)
			if (e_info[e].name && streq(e_name + e_info[e].name, name)) return e;
		return 0;
	}
	static int race_named(cptr name)
	{
		for (int r = 1; r < max_r_idx; r++)
			if (r_info[r].name && streq(r_name + r_info[r].name, name)) return r;
		return 0;
	}
	static int mego_named(cptr name)
	{
		for (int e = 1; e < max_re_idx; e++)
			if (re_info[e].name && streq(re_name + re_info[e].name, name)) return e;
		return 0;
	}
};

TEST_F(Wish, TheTextIsLowerCasedAndItsSpacesTidied)
{
	struct {
		cptr in, out;
	} cases[] = {
		{ "  Long   Sword ", "long sword" },
		{ "DAGGER", "dagger" },
		{ "   ", "" },
		{ "", "" },
		{ "a b", "a b" },
		{ "ペットの  大鼠", "ペットの 大鼠" },
	};
	for (const auto &c : cases) {
		char in[80], out[80];
		std::strcpy(in, c.in);
		clean_wish_name(in, out);
		EXPECT_STREQ(out, c.out) << c.in;
	}
	// The letters of a double-byte character are never folded: "Ａ" is 0x82 0x60.
	char in[8] = "\x82\x60Z", out[8];
	clean_wish_name(in, out);
	EXPECT_STREQ(out, "\x82\x60z");
}

TEST_F(Wish, AnObjectIsFoundByKindAndEgoInEitherLanguage)
{
	int dagger = kind_named("& Dagger~");
	int slay_evil = ego_named("of Slay Evil");
	int potion = kind_named("Cure Light Wounds");
	int other_potion = kind_named("Cure Serious Wounds");
	ASSERT_TRUE(dagger && slay_evil && potion && other_potion);
	k_info[potion].aware = k_info[other_potion].aware = FALSE;
	struct {
		cptr text;
		int k, e;
	} cases[] = {
		{ "dagger", dagger, 0 },
		{ "  DAGGER   of   Slay Evil ", dagger, slay_evil },
		{ "ダガー", dagger, 0 },
		{ "邪悪殺しのダガー", dagger, slay_evil },
		{ "potion of cure light wounds", potion, 0 },
	};
	for (const auto &c : cases) {
		wipe_o_list();
		reset_messages();
		wish(c.text);
		auto got = objects();
		ASSERT_EQ(got.size(), 1u) << c.text;
		EXPECT_EQ(got[0]->k_idx, c.k) << c.text;
		EXPECT_EQ(got[0]->name2, c.e) << c.text;
		EXPECT_TRUE(got[0]->ident & IDENT_KNOWN) << c.text;
		EXPECT_LE(distance(py, px, got[0]->iy, got[0]->ix), 1) << c.text;
		ASSERT_FALSE(messages().empty()) << c.text;
		EXPECT_EQ(messages()[0], "願いがかなった！") << c.text;
	}
	// The wished potion is known; naming every kind to read the text taught
	// the player nothing else.
	EXPECT_TRUE(k_info[potion].aware);
	EXPECT_FALSE(k_info[other_potion].aware);
}

TEST_F(Wish, DeepDownThePlainKindStaysPlainAndNothingIsAnnounced)
{
	// Deep objects roll egos and artifacts of their own; the wished one
	// is still the one named, and building every name tells nothing.
	int dagger = kind_named("& Dagger~");
	dun_level = 127;
	cheat_peek = TRUE;
	std::vector<bool> generated;
	for (const random_artifact &ra : random_artifacts) generated.push_back(ra.generated);
	for (int i = 0; i < 20; i++) {
		wipe_o_list();
		reset_messages();
		s16b old_rating = rating;
		wish("dagger");
		auto got = objects();
		ASSERT_EQ(got.size(), 1u) << i;
		EXPECT_EQ(got[0]->k_idx, dagger);
		EXPECT_EQ(got[0]->name2, 0) << i;
		EXPECT_EQ(got[0]->art_name, 0) << i;
		EXPECT_EQ(rating, old_rating);
		ASSERT_FALSE(messages().empty());
		EXPECT_EQ(messages()[0], "願いがかなった！");
		EXPECT_LE(messages().size(), 2u);
	}
	cheat_peek = FALSE;
	// Reading the text used up none of the random artifacts.
	for (int i = 0; i < MAX_RANDARTS; i++) EXPECT_EQ(random_artifacts[i].generated, generated[i]) << i;
}

TEST_F(Wish, WordsNoEgoOwnsMakeTheObjectSearchFail)
{
	for (cptr text : { "dagger of nothing at all", "sharp dagger please", "daggerx" }) {
		wipe_o_list();
		reset_messages();
		wish(text);
		EXPECT_TRUE(objects().empty()) << text;
		EXPECT_TRUE(monsters().empty()) << text;
		// A wish that names nothing says so, once.
		EXPECT_EQ(messages(), std::vector<std::string>{ "そのようなものはこの世のどこにも見当たらない。" }) << text;
	}
}

TEST_F(Wish, WishesForWishesAreRefusedAndTheStaffByTheMatcher)
{
	for (cptr text : { "wish", "more wishes", "staff of wishing", "願いの杖", "three WISHES" }) {
		reset_messages();
		wish(text);
		EXPECT_EQ(messages(), (std::vector<std::string>{ "新たな願いを願うことはできない！" })) << text;
		EXPECT_TRUE(objects().empty()) << text;
	}
	// Another caller's text reaches the staff itself.
	reset_messages();
	object_type o, forge;
	char text[] = "staff of wishing";
	EXPECT_FALSE(test_object_wish(text, &o, &forge, "注文する"));
	EXPECT_EQ(messages(), (std::vector<std::string>{ "新たな願いを注文することはできない!" }));
}

TEST_F(Wish, ArtifactsGoldAndUniquesCannotBeWishedFor)
{
	// Kinds that are themselves artifacts, and coins, by their own names.
	std::vector<int> kinds;
	for (int k = 1; k < max_k_idx; k++)
		if (k_info[k].name && (k_info[k].flags3 & (TR3_NORM_ART | TR3_INSTA_ART))) kinds.push_back(k);
	ASSERT_FALSE(kinds.empty());
	int copper = kind_named("copper");
	ASSERT_TRUE(copper && k_info[copper].tval == TV_GOLD);
	kinds.push_back(copper);
	for (int k : kinds) {
		object_type o;
		object_prep(&o, k);
		object_aware(&o);
		object_known(&o);
		char name[160];
		bool old_english = english_object;
		english_object = TRUE;
		object_desc(name, &o, FALSE, 0);
		english_object = old_english;
		wish(name);
		for (const object_type *got : objects()) EXPECT_NE(got->k_idx, k) << name;
	}

	int maggot = race_named("Farmer Maggot");
	ASSERT_TRUE(maggot && (r_info[maggot].flags1 & RF1_UNIQUE));
	for (cptr text : { "farmer maggot", "農夫マゴット" }) {
		reset_messages();
		wish(text);
		EXPECT_TRUE(monsters().empty()) << text;
		EXPECT_EQ(messages(), std::vector<std::string>{ "そのようなものはこの世のどこにも見当たらない。" }) << text;
	}
}

TEST_F(Wish, AMonsterComesWithTheSideAndEgoTheWordsAsk)
{
	int rat = race_named("Giant rat");
	// Vermin take no ego but the lesser one: the ego goes on a kobold.
	int kobold = race_named("Wandering kobold");
	int veteran = mego_named("Veteran");
	ASSERT_TRUE(rat && kobold && veteran);
	ASSERT_TRUE(re_info[veteran].before);
	ASSERT_TRUE(mego_ok(kobold, veteran));
	EXPECT_FALSE(mego_ok(rat, veteran));
	struct {
		cptr text;
		int race, ego, status;
	} cases[] = {
		{ "giant rat", rat, 0, MSTATUS_ENEMY },
		{ "enemy giant rat", rat, 0, MSTATUS_ENEMY },
		{ "neutral giant rat", rat, 0, MSTATUS_NEUTRAL },
		{ "Friendly Giant Rat", rat, 0, MSTATUS_FRIEND },
		{ "pet giant rat", rat, 0, MSTATUS_PET },
		{ "敵の大鼠", rat, 0, MSTATUS_ENEMY },
		{ "中立の大鼠", rat, 0, MSTATUS_NEUTRAL },
		{ "友好的な大鼠", rat, 0, MSTATUS_FRIEND },
		{ "ペットの大鼠", rat, 0, MSTATUS_PET },
		{ "veteran wandering kobold", kobold, veteran, MSTATUS_ENEMY },
		{ "pet veteran wandering kobold", kobold, veteran, MSTATUS_PET },
		{ "さまようコボルドの古参兵", kobold, veteran, MSTATUS_ENEMY },
	};
	for (const auto &c : cases) {
		wipe_m_list();
		reset_messages();
		wish(c.text);
		auto got = monsters();
		ASSERT_EQ(got.size(), 1u) << c.text;
		EXPECT_EQ(got[0]->r_idx, c.race) << c.text;
		EXPECT_EQ(got[0]->ego, c.ego) << c.text;
		EXPECT_EQ(got[0]->status, c.status) << c.text;
		EXPECT_LE(distance(py, px, got[0]->fy, got[0]->fx), 5) << c.text;
		EXPECT_EQ(messages(), (std::vector<std::string>{ "願いがかなった！" })) << c.text;
		EXPECT_EQ(monster_list_faults(false), "") << c.text;
	}
	// The ego's word on the wrong side of the race names nothing.
	wipe_m_list();
	wish("wandering kobold veteran");
	EXPECT_TRUE(monsters().empty());
}

TEST_F(Wish, ACompanionWithoutRoomComesAsAPet)
{
	player_class *c = &class_info[0];
	s16b old_max = c->max_companion, old_plus = c->max_companion_plus;
	cp_ptr = c;
	c->max_companion = 1;
	c->max_companion_plus = 0;
	wish("companion giant rat");
	ASSERT_EQ(monsters().size(), 1u);
	EXPECT_EQ(monsters()[0]->status, MSTATUS_COMPANION);
	wish("仲間の大鼠");
	ASSERT_EQ(monsters().size(), 2u);
	EXPECT_EQ(monsters()[1]->status, MSTATUS_PET);
	c->max_companion = old_max;
	c->max_companion_plus = old_plus;
}

TEST_F(Wish, TextsThatLookLikeFormatsOrPathsAreOnlyNames)
{
	for (cptr text : { "%s%n", "%s%n%s%n dagger", "dagger %s", "../../../etc/passwd", "../lib/edit/k_info.txt",
	         "%d giant rat", "giant rat%n" }) {
		wipe_o_list();
		wipe_m_list();
		reset_messages();
		wish(text);
		EXPECT_TRUE(objects().empty()) << text;
		EXPECT_TRUE(monsters().empty()) << text;
		// Only the game's own words are said: the text is never a format.
		EXPECT_EQ(messages(), std::vector<std::string>{ "そのようなものはこの世のどこにも見当たらない。" }) << text;
	}
	// A text as long as the prompt takes, made of format specifiers.
	std::string longest;
	while (longest.size() < 79) longest += "%n";
	wish(longest.substr(0, 79));
	EXPECT_TRUE(objects().empty());
}

TEST_F(Wish, ACancelledPromptGrantsNothing)
{
	feed("dagger\x1b");
	make_wish();
	EXPECT_TRUE(objects().empty());
	EXPECT_TRUE(messages().empty());
}

} // namespace
