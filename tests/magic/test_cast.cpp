// The cast command: its refusals, the energy a cast takes (the spell level,
// the mage staff, the daemon books), the mana with fainting, the first-cast
// experience, the failure with its flavour line and the realms' side
// effects, and the keys that lead here.
#include "book_fixture.h"

#include <fstream>

#include "core/z-form.h"
#include "map/cave.h"
#include "player/xtra2.h"

namespace {

class BookCast : public BookTest {
  protected:
	// Spell 40 of a Sigaldry book, learned: level 1, 3 mana.
	void SetUp() override
	{
		BookTest::SetUp();
		make_spell(REALM_SIGALDRY, 0, FREE_SPELL, 1, 3, 5, 4);
		learn(REALM_SIGALDRY, FREE_SPELL);
		carry_book(REALM_SIGALDRY, 0);
	}

	// A realm's spell that the roll makes fail: the chance is 5 without
	// ZERO_FAIL, and the generator is seeded to draw below it.
	void fail_next_cast(int realm, int spell)
	{
		klass.flags1 &= ~PR1_ZERO_FAIL;
		seed_roll(spell_chance(spell, realm), true);
	}
};

TEST_F(BookCast, RefusalsCostNothing)
{
	struct {
		void (*set)();
		cptr keys;
		cptr said;
	} cases[] = {
		{ [] { p_ptr->antimagic = 10; }, "", "反魔法フィールドの中ではあらゆる魔法が使えない。" },
		{ [] { p_ptr->realm1 = 0; }, "", "呪文を唱えられない！" },
		{ [] { p_ptr->blind = 5; }, "", "目が見えない！" },
		{ [] { cave[py][px].info &= ~(CAVE_LIT | CAVE_PLAYER_LIT); }, "", "目が見えない！" },
		{ [] { p_ptr->confused = 5; }, "", "混乱して唱えられない！" },
		{ [] { inventory[0] = object_type{}; inven_cnt = 0; }, "", "呪文書がない！" },
		// A book of a realm the character does not have does not qualify.
		{ [] { p_ptr->realm2 = REALM_CHAOS; }, "", "呪文書がない！" },
	};
	object_type book = inventory[0];
	cave_grid here = cave[py][px];
	for (const auto &c : cases) {
		SCOPED_TRACE(c.said);
		inventory[0] = book;
		inven_cnt = 1;
		cave[py][px] = here;
		p_ptr->antimagic = 0;
		p_ptr->realm1 = REALM_MAGERY;
		p_ptr->realm2 = REALM_SIGALDRY;
		p_ptr->blind = p_ptr->confused = 0;
		c.set();
		reset_messages();
		run(do_cmd_cast, c.keys);
		EXPECT_EQ(last_message(), c.said);
		EXPECT_EQ(energy_use, 0);
		EXPECT_EQ(p_ptr->csp, 50);
	}
}

TEST_F(BookCast, AClassWithoutABookKindCastsNothingFromAnyObject)
{
	// With no book kind the item prompt takes any object: one that is no
	// book ends the commands without reading a realm out of its kind.
	klass.spell_book = 0;
	for (int k = 1; k < max_k_idx; k++) {
		if (k_info[k].tval != TV_SWORD) continue;
		object_prep(&inventory[0], k);
		break;
	}
	run(do_cmd_cast, "a");
	EXPECT_EQ(energy_use, 0);
	p_ptr->new_spells = 1;
	run(do_cmd_study, "a");
	EXPECT_EQ(energy_use, 0);
	EXPECT_EQ(p_ptr->new_spells, 1);
	run(do_cmd_browse, "a");
	EXPECT_EQ(p_ptr->csp, 50);
}

TEST_F(BookCast, EnergyFallsWithTheSpellLevelAndAStaffOrADaemonBook)
{
	struct {
		int realm; // the book's realm
		int level; // the spell level
		bool staff; // a mage staff in the second weapon slot
		bool wielded; // the book is held in the first weapon slot
		int want;
	} cases[] = {
		{ REALM_SIGALDRY, 1, false, false, 100 },
		{ REALM_SIGALDRY, 1, true, false, 80 },
		{ REALM_SIGALDRY, 10, false, false, 73 },
		{ REALM_SIGALDRY, 10, true, false, 58 },
		{ REALM_DAEMON, 1, false, true, 33 },
		{ REALM_DAEMON, 1, true, true, 26 },
		{ REALM_DAEMON, 10, false, true, 33 * 73 / 100 },
		{ REALM_DAEMON, 1, false, false, 500 },
		{ REALM_DAEMON, 1, true, false, 400 },
		{ REALM_DAEMON, 10, false, false, 500 * 73 / 100 },
	};
	make_spell(REALM_DAEMON, 0, FREE_SPELL, 1, 3, 5, 4);
	learn(REALM_DAEMON, FREE_SPELL);
	p_ptr->body_parts[1] = INVEN_WIELD;
	for (const auto &c : cases) {
		SCOPED_TRACE(testing::Message() << "realm " << c.realm << " level " << c.level << " staff " << c.staff
		                                << " wielded " << c.wielded);
		for (int i = 0; i < INVEN_TOTAL; i++) inventory[i] = object_type{};
		inven_cnt = equip_cnt = 0;
		p_ptr->realm2 = (u16b)c.realm;
		spell_level[c.realm][FREE_SPELL] = (byte)c.level;
		p_ptr->csp = 50;
		if (c.staff) {
			inventory[INVEN_WIELD + 1].k_idx = 1;
			inventory[INVEN_WIELD + 1].tval = TV_MSTAFF;
			equip_cnt++;
		}
		if (c.wielded) {
			object_prep(&inventory[INVEN_WIELD], lookup_kind(110 + c.realm, 0));
			equip_cnt++;
			run(do_cmd_cast, "/aa");
		} else {
			carry_book(c.realm, 0);
			run(do_cmd_cast, "aa");
		}
		EXPECT_EQ(energy_use, c.want);
		EXPECT_EQ(p_ptr->csp, 47);
	}
}

// Each realm's book calls its spells by its own word, in the prompt and in
// what the cast says.
TEST_F(BookCast, EachRealmCallsItsSpellsByItsOwnWord)
{
	struct {
		int realm;
		cptr prompt, short_of_mana;
	} cases[] = {
		{ REALM_MUSIC, "(歌 a-a, '*'で一覧, ESCで中断) どの歌を歌いますか?", "その歌を歌うのに十分なマジックポイントがない。" },
		{ REALM_PRAYER, "(祈り a-a, '*'で一覧, ESCで中断) どの祈りを詠唱しますか?", "その祈りを詠唱するのに十分なマジックポイントがない。" },
		{ REALM_VALARIN, "(祈り a-a, '*'で一覧, ESCで中断) どの祈りを詠唱しますか?", "その祈りを詠唱するのに十分なマジックポイントがない。" },
		{ REALM_NETHER, "(呪文 a-a, '*'で一覧, ESCで中断) どの呪文を唱えますか?", "その呪文を唱えるのに十分なマジックポイントがない。" },
	};
	for (const auto &c : cases) {
		SCOPED_TRACE(c.prompt);
		klass.spell_book = (s16b)(110 + c.realm);
		p_ptr->realm1 = (byte)c.realm;
		make_spell(c.realm, 0, 0, 1, 10, 5, 1);
		learn(c.realm, 0);
		carry_book(c.realm, 0);
		size_t waits = hdl_waits().size() + 1; // the first wait is for the book
		run_slowly(do_cmd_cast, "a\x1b");
		const auto &w = hdl_waits();
		ASSERT_GT(w.size(), waits);
		EXPECT_EQ(rtrim_cells(w[waits][0]), c.prompt);
		p_ptr->csp = 4;
		reset_messages();
		run(do_cmd_cast, "aan");
		EXPECT_TRUE(heard(c.short_of_mana));
	}
}

TEST_F(BookCast, TooLittleManaAsksAndThenFaints)
{
	make_spell(REALM_SIGALDRY, 0, FREE_SPELL + 1, 1, 10, 5, 1);
	learn(REALM_SIGALDRY, FREE_SPELL + 1);
	p_ptr->csp = 4;
	run(do_cmd_cast, "abn");
	EXPECT_TRUE(heard("その呪文を唱えるのに十分なマジックポイントがない。"));
	EXPECT_EQ(energy_use, 0);
	EXPECT_EQ(p_ptr->csp, 4);

	p_ptr->paralyzed = 0;
	p_ptr->csp_frac = 1234;
	run(do_cmd_cast, "aby");
	EXPECT_EQ(energy_use, 100);
	EXPECT_EQ(p_ptr->csp, 0);
	EXPECT_EQ(p_ptr->csp_frac, 0);
	EXPECT_TRUE(heard("精神を集中しすぎて気を失ってしまった！"));
	// 6 points short: 1 + 0..30 turns.
	EXPECT_GE(p_ptr->paralyzed, 1);
	EXPECT_LE(p_ptr->paralyzed, 31);
}

TEST_F(BookCast, TheFirstSuccessAloneGivesExperience)
{
	make_spell(REALM_SIGALDRY, 0, FREE_SPELL + 1, 5, 3, 5, 4);
	learn(REALM_SIGALDRY, FREE_SPELL + 1);
	s32b exp = p_ptr->exp;
	run(do_cmd_cast, "ab");
	EXPECT_EQ(p_ptr->exp, exp + 20);
	EXPECT_TRUE(spell_set_has(spell_worked[REALM_SIGALDRY], FREE_SPELL + 1));
	// The realm has no row for the number: its unknown-spell text shows
	// that the body ran.
	if (sigaldry_realm.unknown) {
		EXPECT_TRUE(heard(format(sigaldry_realm.unknown, FREE_SPELL + 1)));
	}
	run(do_cmd_cast, "ab");
	EXPECT_EQ(p_ptr->exp, exp + 20);

	// Innate casters never gain by it (their books are those of the
	// class's major realms).
	klass.flags1 |= PR1_INNATE_SPELLS;
	klass.Mrealm_choices[0] |= 1UL << (REALM_SIGALDRY - 1);
	spell_worked[REALM_SIGALDRY][0] = spell_worked[REALM_SIGALDRY][1] = 0;
	run(do_cmd_cast, "ab");
	EXPECT_EQ(p_ptr->exp, exp + 20);
	EXPECT_FALSE(spell_set_has(spell_worked[REALM_SIGALDRY], FREE_SPELL + 1));
}

TEST_F(BookCast, AFailureShowsAFlavourLineAndStillCosts)
{
	std::vector<std::string> flavours;
	{
		std::ifstream in("lib/file/jp/sfail.txt", std::ios::binary);
		std::string l;
		while (std::getline(in, l))
			if (!l.empty() && l[0] != '#') flavours.push_back(l);
	}
	ASSERT_GT(flavours.size(), 1u);

	fail_next_cast(REALM_SIGALDRY, FREE_SPELL);
	s32b exp = p_ptr->exp;
	run(do_cmd_cast, "aa");
	std::string said;
	for (const std::string &m : messages())
		if (m.find("の雲が頭上に現れた。") != std::string::npos) said = m;
	ASSERT_FALSE(said.empty());
	std::string line = said.substr(0, said.size() - std::string("の雲が頭上に現れた。").size());
	EXPECT_NE(std::find(flavours.begin() + 1, flavours.end(), line), flavours.end()) << line;
	// Whatever the flavour, the line says first that the spell failed.
	for (size_t i = 1; i < flavours.size(); i++) EXPECT_EQ(flavours[i].rfind("術に失敗した！", 0), 0u) << flavours[i];
	EXPECT_EQ(energy_use, 100);
	EXPECT_EQ(p_ptr->csp, 47);
	EXPECT_EQ(p_ptr->exp, exp);
	EXPECT_FALSE(spell_set_has(spell_worked[REALM_SIGALDRY], FREE_SPELL));
}

TEST_F(BookCast, LowChaosSpellsNeverGoWildAndLowNetherSpellsNeverDrain)
{
	p_ptr->realm2 = REALM_CHAOS;
	make_spell(REALM_CHAOS, 0, 1, 1, 1, 5, 1);
	learn(REALM_CHAOS, 1);
	carry_book(REALM_CHAOS, 0);
	for (int i = 0; i < 20; i++) {
		fail_next_cast(REALM_CHAOS, 1);
		run(do_cmd_cast, "aa");
		p_ptr->csp = 50;
	}
	EXPECT_TRUE(heard("の雲が頭上に現れた。"));
	EXPECT_FALSE(heard("カオス的な効果を発生した！"));

	// Nether book 1: spell 10 is too low to drain, spell 20 is held back
	// by hold_life; both hurt now and then.
	p_ptr->realm2 = REALM_NETHER;
	make_spell(REALM_NETHER, 1, 10, 1, 1, 5, 1);
	make_spell(REALM_NETHER, 1, 20, 1, 1, 5, 1);
	learn(REALM_NETHER, 10);
	learn(REALM_NETHER, 20);
	carry_book(REALM_NETHER, 1);
	s32b exp = p_ptr->exp;
	reset_messages();
	for (int i = 0; i < 40; i++) {
		int spell = (i % 2) ? 20 : 10;
		p_ptr->hold_life = (spell == 20);
		fail_next_cast(REALM_NETHER, spell);
		run(do_cmd_cast, (i % 2) ? "ab" : "aa");
		p_ptr->csp = 50;
		p_ptr->chp = 5000;
	}
	EXPECT_TRUE(heard("痛い！"));
	EXPECT_EQ(p_ptr->exp, exp);
}

TEST_F(BookCast, TheSpellPromptAsksForUpperCaseAndSaysWhyNothingIsCast)
{
	make_spell(REALM_SIGALDRY, 0, FREE_SPELL + 1, 1, 3, 5, 4, "Second spell");
	learn(REALM_SIGALDRY, FREE_SPELL + 1);

	// B asks first; no goes back to the prompt, which Escape ends.
	size_t waits = hdl_waits().size() + 1; // the first wait is for the book
	run_slowly(do_cmd_cast, "aBn\x1b");
	EXPECT_EQ(energy_use, 0);
	const auto &w = hdl_waits();
	ASSERT_GE(w.size(), waits + 3);
	EXPECT_EQ(rtrim_cells(w[waits][0]), "(呪文 a-b, '*'で一覧, ESCで中断) どの呪文を唱えますか?");
	EXPECT_NE(w[waits + 1][0].find("Second spell(LV1. MP3, 失敗率0%)を唱えますか?"), std::string::npos);
	EXPECT_EQ(rtrim_cells(w[waits + 2][0]), rtrim_cells(w[waits][0]));

	run(do_cmd_cast, "aBy");
	EXPECT_EQ(energy_use, 100);
	EXPECT_TRUE(spell_set_has(spell_worked[REALM_SIGALDRY], FREE_SPELL + 1));

	// A letter past the book and a spell not learned ring the bell.
	make_spell(REALM_SIGALDRY, 0, FREE_SPELL + 2, 1, 3, 5, 4);
	hdl_noise = 0;
	reset_messages();
	run(do_cmd_cast, "azc\x1b");
	EXPECT_EQ(hdl_noise, 2);
	EXPECT_TRUE(heard("その呪文を唱えることはできません。"));
	EXPECT_EQ(energy_use, 0);

	// Cancelled: nothing said.
	reset_messages();
	run(do_cmd_cast, "a\x1b");
	EXPECT_TRUE(messages().empty());

	// Every spell above the character: the book has nothing to cast.
	for (int s = FREE_SPELL; s <= FREE_SPELL + 2; s++) realm_info_base[REALM_SIGALDRY][s].level = 30;
	calc_magic_bonus();
	run(do_cmd_cast, "a");
	EXPECT_EQ(last_message(), "その本には知っている呪文がない。");
	EXPECT_EQ(energy_use, 0);
}

TEST_F(BookCast, TheListIsShownFirstWhenAskedAlways)
{
	always_show_list = TRUE;
	size_t waits = hdl_waits().size() + 1;
	run_slowly(do_cmd_cast, "a \x1b");
	const auto &w = hdl_waits();
	ASSERT_GE(w.size(), waits + 2);
	EXPECT_NE(w[waits][1].find("名前"), std::string::npos);
	EXPECT_NE(w[waits][2].find("a) Test spell(1)"), std::string::npos);
	// Space takes it away again.
	EXPECT_EQ(w[waits + 1][2].find("a) Test spell"), std::string::npos);

	always_show_list = FALSE;
	waits = hdl_waits().size() + 1;
	run_slowly(do_cmd_cast, "a\x1b");
	EXPECT_EQ(hdl_waits()[waits][1].find("名前"), std::string::npos);
}

TEST_F(BookCast, TheMagicKeysLeadToTheBookCommands)
{
	klass.magic_key = 1;
	struct {
		int key;
		cptr said;
	} cases[] = {
		{ 'm', "呪文を唱えられない！" },
		{ 'b', "本を読むことができない！" },
		{ 'G', "本を読むことができない！" },
	};
	p_ptr->realm1 = 0;
	for (const auto &c : cases) {
		reset_messages();
		command_cmd = (s16b)c.key;
		energy_use = 0;
		process_command();
		EXPECT_EQ(last_message(), c.said) << (char)c.key;
	}
}

// A number a realm does not define answers with the realm's own message
// and does nothing else; a number it defines without an effect (and every
// number of a realm without the message) answers nothing.
TEST_F(BookTest, EveryRealmAnswersANumberItDoesNotDefine)
{
	struct {
		int realm;
		std::vector<int> unknown, silent;
	} cases[] = {
		{ REALM_VALARIN, { 64 }, {} },
		{ REALM_MAGERY, { 64 }, {} },
		{ REALM_SHADOW, { 64 }, {} },
		{ REALM_CHAOS, { 32 }, {} },
		{ REALM_NETHER, { 64 }, {} },
		{ REALM_CRUSADE, { 32 }, {} },
		{ REALM_SIGALDRY, { 32 }, {} },
		{ REALM_SYMBIOTIC, { 7, 8, 9, 10, 11, 12, 13, 14, 15, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32 }, {} },
		{ REALM_MUSIC, { 32 }, {} },
		{ REALM_MAGIC, { 59, 60, 61, 62, 63, 64 }, {} },
		{ REALM_PRAYER, { 58, 59, 60, 61, 62, 63 }, {} },
		{ REALM_ILLUSION, {}, { 64 } },
		{ REALM_TRIBAL, { 32 }, { 31 } },
		{ REALM_DRUID, { 40 }, {} },
		{ REALM_DAEMON, { 32 }, { 16 } },
		{ REALM_SPIRIT, { 32 }, {} },
	};
	for (auto &k : cases) {
		const realm_spells *r = realm_spell_table[k.realm];
		ASSERT_NE(r, nullptr);
		for (int n : k.unknown) {
			reset_messages();
			cast_spell(k.realm, n, 10);
			EXPECT_EQ(messages(), std::vector<std::string>{ format(r->unknown, n) }) << "realm " << k.realm << " spell " << n;
			// The info mode of a spell list shows nothing for it.
			char info[SPELL_TXT_LEN];
			spell_info(info, n, k.realm, 0);
			EXPECT_STREQ(info, "") << "realm " << k.realm << " spell " << n;
		}
		for (int n : k.silent) {
			reset_messages();
			cast_spell(k.realm, n, 10);
			EXPECT_TRUE(messages().empty()) << "realm " << k.realm << " spell " << n;
		}
	}
}

} // namespace
