// Seeing monsters and naming them: light, infravision, invisibility,
// telepathy, the panel and the sight limit; the words of monster_desc by
// mode bits in both languages; pain messages, what monsters learn of the
// character, and the race lore counters.
#include "monster_fixture.h"

#include "core/japanese.h"
#include "core/z-form.h"
#include "game/dungeon.h"

namespace {

// Runs the monster code on MonsterWorld's own races and level, with the player at (30, 100), so
// expected names and flags can be written out in full. Seeing starts from a fully lit level; its
// tests then change light, view or senses and call update_mon to work out ml and the view flag
// again. Naming passes hand-built monster_type values to monster_desc without placing them on the
// map. Lore places monsters and reads back messages, the monster's smart bits or the race's r_
// fields. Player fields and options are globals that carry over from one step to the next, so
// their order matters.
struct Seeing : MonsterWorld {
	void SetUp() override
	{
		MonsterWorld::SetUp();
		light_all();
	}

	// A monster placed awake and looked at.
	static s16b put(int race, int y, int x)
	{
		s16b m = place_monster_one(y, x, race, 0, FALSE, MSTATUS_ENEMY);
		// EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and cannot
		// stand in a function that returns s16b.
		EXPECT_NE(m, 0);
		update_mon(m, TRUE);
		return m;
	}
};

// ml says whether the monster is shown, in_view whether the eyes did it: telepathy and a detection
// mark give the first without the second. Both ranges include their end: 20 grids is seen and 21
// is not, and infravision of 3 reaches 3 grids but not 4.
TEST_F(Seeing, LightInfravisionTelepathyAndTheirLimits)
{
	struct Case {
		cptr what;
		int race;
		int dy, dx; // from the player
		// Runs before the monster is placed, so it can change the grid or the player but not the
		// monster. Its column is written out and must match dx: a dx of 5 is column 105.
		std::function<void()> make;
		bool ml, in_view;
	} cases[] = {
		{ "a lit grid in view", TR_GOBLIN, 0, 5, [] {}, TRUE, TRUE },
		{ "21 grids away though lit", TR_GOBLIN, 0, 21, [] {}, FALSE, FALSE },
		{ "20 grids away", TR_GOBLIN, 0, 20, [] {}, TRUE, TRUE },
		{ "a grid out of view", TR_GOBLIN, 0, 5, [] { cave[30][105].info &= ~CAVE_IN_VIEW; }, FALSE, FALSE },
		{ "a blind player", TR_GOBLIN, 0, 5, [] { p_ptr->blind = 5; }, FALSE, FALSE },
		{ "dark, within infravision", TR_GOBLIN, 0, 3,
		    [] {
		        cave[30][103].info &= ~CAVE_LIT;
		        p_ptr->see_infra = 3;
		    },
		    TRUE, TRUE },
		{ "dark, past infravision", TR_GOBLIN, 0, 4,
		    [] {
		        cave[30][104].info &= ~CAVE_LIT;
		        p_ptr->see_infra = 3;
		    },
		    FALSE, FALSE },
		{ "cold blood in the dark", TR_SHADE, 0, 3,
		    [] {
		        cave[30][103].info &= ~CAVE_LIT;
		        p_ptr->see_infra = 3;
		        // See invisible is on, and infravision reaches the 3 grids, so the shade's cold
		        // blood is what keeps it hidden.
		        p_ptr->see_inv = 1;
		    },
		    FALSE, FALSE },
		{ "invisible in the light", TR_SHADE, 0, 5, [] {}, FALSE, FALSE },
		{ "invisible, seen by see invisible", TR_SHADE, 0, 5, [] { p_ptr->see_inv = 1; }, TRUE, TRUE },
		{ "telepathy in the dark", TR_LADY, 0, 5,
		    [] {
		        // Both bits go, so neither light nor line of sight can show the lady and telepathy
		        // has to.
		        cave[30][105].info &= ~(CAVE_LIT | CAVE_IN_VIEW);
		        p_ptr->telepathy = ESP_ALL;
		    },
		    TRUE, FALSE },
		{ "orc sense on an orc", TR_GOBLIN, 0, 5,
		    [] {
		        // Blindness rules out sight, which leaves the orc sense to find the goblin by its
		        // RF3_ORC flag.
		        p_ptr->blind = 1;
		        p_ptr->telepathy = ESP_ORC;
		    },
		    TRUE, FALSE },
		{ "orc sense on a lady", TR_LADY, 0, 5,
		    [] {
		        p_ptr->blind = 1;
		        p_ptr->telepathy = ESP_ORC;
		    },
		    FALSE, FALSE },
		{ "an empty mind", TR_HUSK, 0, 5,
		    [] {
		        // ESP_ALL showed the lady in the dark, so here the husk's RF2_EMPTY_MIND is what
		        // hides it.
		        p_ptr->blind = 1;
		        p_ptr->telepathy = ESP_ALL;
		    },
		    FALSE, FALSE },
		{ "a detection mark", TR_LADY, 0, 5, [] { p_ptr->blind = 1; }, TRUE, FALSE },
	};
	for (const Case &c : cases) {
		// Several cases use column 105, so the last monster must be gone before the next is placed
		// there.
		wipe_m_list();
		p_ptr->blind = 0;
		p_ptr->see_infra = 0;
		p_ptr->see_inv = 0;
		p_ptr->telepathy = 0;
		// Puts back the light and view bits an earlier case cleared; it only sets bits, which is
		// enough because the cases only clear them.
		light_all();
		c.make();
		s16b m = place_monster_one(30 + c.dy, 100 + c.dx, c.race, 0, FALSE, MSTATUS_ENEMY);
		ASSERT_NE(m, 0) << c.what;
		// The mark needs a placed monster, so it is set here and not in make(). The case is found
		// by its text: change the label in one place alone and the mark is not set.
		if (std::string(c.what) == "a detection mark") m_list[m].mflag |= MFLAG_DETECT_MARK;
		update_mon(m, TRUE);
		EXPECT_EQ(m_list[m].ml, c.ml) << c.what;
		EXPECT_EQ((m_list[m].mflag & MFLAG_IN_VIEW) != 0, c.in_view) << c.what;
	}
}

TEST_F(Seeing, TheScreenPanelBoundsSightAndTelepathy)
{
	p_ptr->telepathy = ESP_ALL;
	// The right edge becomes column 110. The lady at 111 is lit, sensed and only 11 grids away, so
	// the panel alone hides her, while the one at 110 shows that the edge column counts as inside.
	panel_col_max = (s16b)(px + 10);
	int x = panel_col_max + 1;
	s16b out = put(TR_LADY, py, x);
	s16b in = put(TR_LADY, py, panel_col_max);
	EXPECT_FALSE(m_list[out].ml);
	EXPECT_TRUE(m_list[in].ml);
}

TEST_F(Seeing, WhatALookTeachesAndHowOftenARaceWasSeen)
{
	p_ptr->see_inv = 0;
	s16b shade = put(TR_SHADE, 30, 105);
	EXPECT_FALSE(m_list[shade].ml);
	EXPECT_FALSE(mraces[TR_SHADE].r_flags2 & RF2_INVISIBLE) << "what is not seen teaches nothing";
	p_ptr->see_inv = 1;
	// FALSE is passed where only the player has changed; the calls after placing or moving a
	// monster pass TRUE.
	update_mon(shade, FALSE);
	EXPECT_TRUE(m_list[shade].ml);
	EXPECT_TRUE(mraces[TR_SHADE].r_flags2 & RF2_INVISIBLE) << "the light met an invisible body";
	EXPECT_EQ(mraces[TR_SHADE].r_sights, 1);

	// Seen again after hiding: counted again, up to the counter's top.
	mraces[TR_SHADE].r_sights = 32766;
	// From 32766 the first round reaches 32767, the top of an s16b, and the other two must leave
	// it there. Each round hides the shade first, because a sighting counts when it goes from
	// unseen to seen.
	for (int i = 0; i < 3; i++) {
		p_ptr->see_inv = 0;
		update_mon(shade, FALSE);
		EXPECT_FALSE(m_list[shade].ml);
		p_ptr->see_inv = 1;
		update_mon(shade, FALSE);
	}
	EXPECT_EQ(mraces[TR_SHADE].r_sights, 32767);

	p_ptr->telepathy = ESP_ALL;
	// The worm already has RF2_STUPID from the race table, so adding RF2_SMART lets one look check
	// that both bits are learned.
	mraces[TR_WORM].flags2 |= RF2_SMART;
	(void)put(TR_WORM, 30, 104);
	EXPECT_EQ(mraces[TR_WORM].r_flags2 & (RF2_SMART | RF2_STUPID), (u32b)(RF2_SMART | RF2_STUPID))
	    << "a sensed mind shows how clever it is";

	// A marked monster that walks far away stays shown.
	s16b far = put(TR_LADY, 30, 110);
	m_list[far].mflag |= MFLAG_DETECT_MARK;
	update_mon(far, TRUE);
	// Column 125 is 25 grids from the player, past the 20 grid limit, so the mark has to keep her
	// shown. Only fx changes; the grid she was placed on is not updated.
	m_list[far].fx = 125;
	update_mon(far, TRUE);
	EXPECT_TRUE(m_list[far].ml);
}

struct Naming : MonsterWorld {
	void SetUp() override
	{
		MonsterWorld::SetUp();
		// Comes after the base SetUp, which blanks the ego table. The last argument picks the side
		// in English, as in "Veteran goblin" and "goblin Hungry"; in Japanese the ego follows の
		// either way.
		ego(1, "Veteran", "古参", TRUE);
		ego(2, "Hungry", "飢えた", FALSE);
	}

	static std::string desc(const monster_type *m, int mode)
	{
		char buf[MONSTER_DESC_MAX];
		monster_desc(buf, m, mode);
		return buf;
	}
};

// As the cases show, 0x02 adds の and 0x03 gives the 自身 form. 0x20 asks for a pronoun for a seen
// monster and 0x10 for an unseen one. 0x40 treats a seen monster as unseen, 0x80 names an unseen
// one, and 0x08 drops あなたの from a pet. A unique pet and a mere friend go without あなたの. The husk
// has neither sex flag, so it gets no 彼 or 彼女.
TEST_F(Naming, ModeBitsGiveNamesAndPronouns)
{
	struct Case {
		int race;
		bool ml;
		int status;
		int mode;
		cptr want;
	} cases[] = {
		{ TR_GOBLIN, TRUE, MSTATUS_ENEMY, 0x00, "ゴブリン" },
		{ TR_GOBLIN, TRUE, MSTATUS_ENEMY, 0x02, "ゴブリンの" },
		{ TR_GOBLIN, TRUE, MSTATUS_ENEMY, 0x03, "彼自身" },
		{ TR_LADY, TRUE, MSTATUS_ENEMY, 0x03, "彼女自身" },
		{ TR_HUSK, TRUE, MSTATUS_ENEMY, 0x03, "それ自身" },
		{ TR_GOBLIN, TRUE, MSTATUS_ENEMY, 0x20, "彼" },
		{ TR_LADY, TRUE, MSTATUS_ENEMY, 0x22, "彼女の" },
		{ TR_GOBLIN, FALSE, MSTATUS_ENEMY, 0x00, "何か" },
		{ TR_GOBLIN, FALSE, MSTATUS_ENEMY, 0x02, "何かの" },
		{ TR_GOBLIN, FALSE, MSTATUS_ENEMY, 0x03, "何か自身" },
		{ TR_GOBLIN, FALSE, MSTATUS_ENEMY, 0x07, "それ自身" },
		{ TR_GOBLIN, FALSE, MSTATUS_ENEMY, 0x10, "彼" },
		{ TR_GOBLIN, FALSE, MSTATUS_ENEMY, 0x12, "彼の" },
		{ TR_GOBLIN, FALSE, MSTATUS_ENEMY, 0x13, "彼自身" },
		{ TR_GOBLIN, FALSE, MSTATUS_ENEMY, 0x14, "誰か" },
		{ TR_GOBLIN, FALSE, MSTATUS_ENEMY, 0x16, "誰かの" },
		{ TR_LADY, FALSE, MSTATUS_ENEMY, 0x10, "彼女" },
		{ TR_LADY, FALSE, MSTATUS_ENEMY, 0x17, "彼女自身" },
		{ TR_HUSK, FALSE, MSTATUS_ENEMY, 0x10, "何か" },
		{ TR_GOBLIN, TRUE, MSTATUS_ENEMY, 0x40, "何か" },
		{ TR_GOBLIN, FALSE, MSTATUS_ENEMY, 0x80, "ゴブリン" },
		{ TR_GOBLIN, TRUE, MSTATUS_PET, 0x00, "あなたのゴブリン" },
		{ TR_GOBLIN, TRUE, MSTATUS_COMPANION, 0x02, "あなたのゴブリンの" },
		{ TR_GOBLIN, TRUE, MSTATUS_PET, 0x08, "ゴブリン" },
		{ TR_GOBLIN, FALSE, MSTATUS_PET, MD_KILLER, "ゴブリン" },
		{ TR_GOBLIN, TRUE, MSTATUS_FRIEND, 0x00, "ゴブリン" },
		{ TR_GRIP, TRUE, MSTATUS_PET, 0x00, "グリップ" },
	};
	for (const Case &c : cases) {
		monster_type m = {};
		m.r_idx = (s16b)c.race;
		m.ml = c.ml;
		m.status = (s16b)c.status;
		EXPECT_EQ(desc(&m, c.mode), c.want) << "race " << c.race << " mode " << c.mode;
	}
}

TEST_F(Naming, EnglishNamesAndEgosInBothLanguages)
{
	monster_type m = {};
	m.r_idx = TR_GOBLIN;
	m.ml = TRUE;
	m.ego = 1;
	EXPECT_EQ(desc(&m, 0), "ゴブリンの古参");
	english_monster = TRUE;
	// monster_desc keeps the Japanese order and the joining の even with English names; the English
	// order comes from monster_race_desc, tested below.
	EXPECT_EQ(desc(&m, 0), "goblinのVeteran");
	m.ego = 0;
	EXPECT_EQ(desc(&m, 0x02), "goblinの");
	EXPECT_EQ(desc(&m, 0x13), "彼自身") << "pronouns are the same in both";

	struct Case {
		bool english;
		int ego;
		cptr want;
	} cases[] = {
		{ FALSE, 0, "ゴブリン" },
		{ TRUE, 0, "goblin" },
		{ TRUE, 1, "Veteran goblin" },
		{ TRUE, 2, "goblin Hungry" },
		{ FALSE, 2, "ゴブリンの飢えた" },
	};
	for (const Case &c : cases) {
		english_monster = c.english;
		char buf[MONSTER_DESC_MAX];
		monster_race_desc(buf, TR_GOBLIN, c.ego);
		EXPECT_EQ(std::string(buf), c.want) << c.english << " " << c.ego;
	}
	english_monster = FALSE;
	// Filled beforehand, so an empty result proves that the call wrote to the buffer.
	char buf[MONSTER_DESC_MAX] = "x";
	monster_race_desc(buf, TR_COUNT + 5, 0);
	EXPECT_EQ(std::string(buf), "") << "a race past the table has no name";
}

// Names too long for the buffer end at a whole character, as the formatter
// would end them: an odd or even count of single bytes before the
// double-byte ones puts the last character across the end or just inside.
TEST_F(Naming, LongNamesEndAtAWholeCharacter)
{
	ego(3, "Ancient", "古の", TRUE);
	std::string kanji;
	for (int i = 0; i < 50; i++) kanji += "竜";
	struct Case {
		cptr lead; // single bytes before the double-byte run
		int ego, mode, status;
	} cases[] = {
		{ "", 0, 0x00, MSTATUS_ENEMY },
		{ "a", 0, 0x00, MSTATUS_ENEMY },
		{ "ab", 3, 0x00, MSTATUS_ENEMY },
		{ "abc", 3, 0x02, MSTATUS_PET },
		{ "", 0, 0x02, MSTATUS_PET },
	};
	for (const Case &c : cases) {
		std::string jp = std::string(c.lead) + kanji;
		name_race(TR_LADY, "lady", jp.c_str());
		// name_race appends to rnames, which may move its storage, so r_name must be pointed at it
		// again before a name is read.
		r_name = rnames.data();
		monster_type m = {};
		m.r_idx = TR_LADY;
		m.ml = TRUE;
		m.ego = (s16b)c.ego;
		m.status = (s16b)c.status;

		char name[MONSTER_DESC_MAX], want[MONSTER_DESC_MAX];
		// The expected text is cut twice: first the name with its ego, then the whole with あなたの
		// and の around it. A name that fills the buffer therefore loses the closing の.
		if (c.ego) strnfmt(name, sizeof(name), "%sの%s", jp.c_str(), re_name + egos[c.ego].jname);
		else strnfmt(name, sizeof(name), "%s", jp.c_str());
		strnfmt(want, sizeof(want), "%s%s%s", c.status == MSTATUS_PET ? "あなたの" : "", name, (c.mode & 0x02) ? "の" : "");
		std::string got = desc(&m, c.mode);
		EXPECT_EQ(got, want) << "lead \"" << c.lead << "\" ego " << c.ego << " mode " << c.mode;
		EXPECT_LE(got.size(), (size_t)MONSTER_DESC_MAX - 1);
		EXPECT_TRUE(sjis_pairs_ok(got.c_str())) << "no character is split: " << got;
	}
}

TEST_F(Naming, AHallucinatingCharacterSeesOtherNames)
{
	p_ptr->image = 10;
	monster_type m = {};
	m.r_idx = TR_GRIP;
	m.ml = TRUE;
	m.status = MSTATUS_PET;
	// The name shown is drawn at random, so one try could pass by luck. A unique pet gets no あなたの,
	// so finding it at the start also shows that the name drawn was not a unique's.
	for (int i = 0; i < 20; i++) {
		std::string s = desc(&m, 0);
		EXPECT_EQ(s.rfind("あなたの", 0), 0u) << "no unique shows through the visions: " << s;
		EXPECT_EQ(s.find("グリップ"), std::string::npos);
	}
	p_ptr->image = 0;
}

struct Lore : MonsterWorld {};

// hp is what is left after dam, so 96 and 4 mean 96 percent left, and 95 already takes the next
// wording. No damage has a message of its own. With -5 and 5 the hit points before the blow come
// to 0, which must still give the weakest cry.
TEST_F(Lore, PainIsWordedByKindAndWhatIsLeft)
{
	struct Case {
		int race;
		int hp, dam;
		cptr want;
	} cases[] = {
		{ TR_GOBLIN, 96, 4, "ゴブリンは攻撃に肩をすくめた。" },
		{ TR_GOBLIN, 95, 5, "ゴブリンは痛みでうなった。" },
		{ TR_GOBLIN, 10, 90, "ゴブリンは弱々しく叫んだ。" },
		{ TR_GOBLIN, 5, 0, "ゴブリンはダメージを受けていない。" },
		{ TR_SPIDER, 96, 4, "洞窟蜘蛛は攻撃を気にとめていない。" },
		{ TR_HOUND, 60, 40, "炎の猟犬は痛みでキャンキャン吠えた。" },
		{ TR_GOBLIN, -5, 5, "ゴブリンは弱々しく叫んだ。" },
	};
	for (const Case &c : cases) {
		wipe_m_list();
		s16b m = place_monster_one(10, 10, c.race, 0, FALSE, MSTATUS_ENEMY);
		// Set by hand because (10, 10) is far out of the player's sight, and an unseen monster
		// would be called 何か.
		m_list[m].ml = TRUE;
		m_list[m].hp = (s16b)c.hp;
		message_pain(m, c.dam);
		EXPECT_EQ(last_said(), c.want) << c.hp << "/" << c.dam;
	}
}

TEST_F(Lore, MonstersLearnTheCharactersDefences)
{
	smart_learn = TRUE;
	p_ptr->resist_fire = 1;
	// Fire has both a lasting and a temporary defence, so one lesson must set two bits. Acid has
	// none here and teaches nothing, and neither does 17.
	p_ptr->oppose_fire = 10;
	p_ptr->resist_conf = 1;
	p_ptr->free_act = 1;
	mraces[TR_LADY].flags2 = RF2_SMART;
	// Both flags are set to show that RF2_STUPID wins over RF2_SMART.
	mraces[TR_WORM].flags2 = RF2_SMART | RF2_STUPID;
	s16b smart = place_monster_one(10, 10, TR_LADY, 0, FALSE, MSTATUS_ENEMY);
	s16b stupid = place_monster_one(12, 12, TR_WORM, 0, FALSE, MSTATUS_ENEMY);
	struct Case {
		int what;
		u32b learned;
	} cases[] = {
		{ DRS_FIRE, SM_RES_FIRE | SM_OPP_FIRE },
		{ DRS_ACID, 0 },
		{ DRS_CONF, SM_RES_CONF },
		{ DRS_FREE, SM_IMM_FREE },
		{ DRS_MANA, SM_IMM_MANA },
		{ 17, 0 },
	};
	for (const Case &c : cases) {
		m_list[smart].smart = m_list[stupid].smart = 0;
		update_smart_learn(smart, c.what);
		update_smart_learn(stupid, c.what);
		EXPECT_EQ(m_list[smart].smart, c.learned) << c.what;
		EXPECT_EQ(m_list[stupid].smart, 0u) << "a stupid race learns nothing";
	}
	smart_learn = FALSE;
	update_smart_learn(smart, DRS_FIRE);
	EXPECT_EQ(m_list[smart].smart, 0u) << "only with the option on";
}

TEST_F(Lore, ProbesAndDropsTeachTheRace)
{
	s16b m = place_monster_one(10, 10, TR_CHIEF, 0, FALSE, MSTATUS_ENEMY);
	mraces[TR_CHIEF].flags1 |= RF1_DROP_GOOD;
	// The item count stops at 255 where 300 were dropped, while 2 gold drops fit and are kept as
	// they are.
	lore_treasure(m, 300, 2);
	EXPECT_EQ(mraces[TR_CHIEF].r_drop_item, 255);
	EXPECT_EQ(mraces[TR_CHIEF].r_drop_gold, 2);
	EXPECT_TRUE(mraces[TR_CHIEF].r_flags1 & RF1_DROP_GOOD);
	lore_treasure(m, 1, 1);
	EXPECT_EQ(mraces[TR_CHIEF].r_drop_gold, 2) << "the most seen stays";
	lore_do_probe(m);
	EXPECT_EQ(mraces[TR_CHIEF].r_flags3, mraces[TR_CHIEF].flags3);
}

TEST_F(Lore, TheHorrorNeedsARunningLevelAndAFailedSave)
{
	mraces[TR_HUSK].flags2 |= RF2_ELDRITCH_HORROR;
	s16b m = place_monster_one(10, 10, TR_HUSK, 0, FALSE, MSTATUS_ENEMY);
	m_list[m].ml = TRUE;
	reset_messages();
	hack_mind = FALSE;
	// With no saving skill, the silence can come only from hack_mind being off. The next step
	// turns it on and raises the skill to 1000, so there the save is the reason.
	p_ptr->skill_sav = 0;
	sanity_blast(&m_list[m], FALSE);
	EXPECT_TRUE(messages().empty()) << "not while the character arrives";

	hack_mind = TRUE;
	p_ptr->skill_sav = 1000;
	sanity_blast(&m_list[m], FALSE);
	EXPECT_TRUE(messages().empty()) << "a strong will looks away";

	// The walking dead of a high level shrug off the rest.
	p_ptr->skill_sav = 0;
	p_ptr->lev = 100;
	p_ptr->mimic_form = 8;
	sanity_blast(&m_list[m], FALSE);
	std::string said = last_said();
	EXPECT_NE(said.find("抜け殻の顔を見てしまった！"), std::string::npos) << said;
	EXPECT_TRUE(mraces[TR_HUSK].r_flags2 & RF2_ELDRITCH_HORROR);
	hack_mind = FALSE;
}

} // namespace
