// Study, browsing and the spell lists: learning a spell or raising a known
// one, the refusals, the spell table of a book with its colours, the browse
// view with the descriptions, the spell sub-window and the object recall.
#include "book_fixture.h"

#include "core/z-term.h"
#include "map/cave.h"
#include "object/object1.h"

namespace {

class BookStudy : public BookTest {
  protected:
	void SetUp() override
	{
		BookTest::SetUp();
		make_spell(REALM_SIGALDRY, 0, FREE_SPELL, 1, 3, 5, 4);
		make_spell(REALM_SIGALDRY, 0, FREE_SPELL + 1, 5, 6, 5, 4, "Other spell", "Another spell of the tests.");
		carry_book(REALM_SIGALDRY, 0);
		p_ptr->new_spells = p_ptr->old_spells = 2;
	}
};

TEST_F(BookStudy, RefusalsCostNothing)
{
	struct {
		void (*set)(player_class *);
		cptr said;
	} cases[] = {
		{ [](player_class *) { p_ptr->realm1 = 0; }, "本を読むことができない！" },
		{ [](player_class *) { p_ptr->blind = 3; }, "目が見えない！" },
		{ [](player_class *) { cave[py][px].info &= ~(CAVE_LIT | CAVE_PLAYER_LIT); }, "目が見えない！" },
		{ [](player_class *) { p_ptr->confused = 3; }, "混乱していて学べない！" },
		{ [](player_class *) { p_ptr->new_spells = 0; }, "新しい呪文を覚えることはできない！" },
		// Each class says its own book's word: prayers for the gods' and the
		// priests' books, songs for the bard's, spells for the rest.
		{ [](player_class *k) { p_ptr->new_spells = 0; k->spell_book = TV_SIGALDRY_BOOK; }, "新しい呪文を覚えることはできない！" },
		{ [](player_class *k) { p_ptr->new_spells = 0; k->spell_book = TV_VALARIN_BOOK; }, "新しい祈りを覚えることはできない！" },
		{ [](player_class *k) { p_ptr->new_spells = 0; k->spell_book = TV_PRAYER_BOOK; }, "新しい祈りを覚えることはできない！" },
		{ [](player_class *k) { p_ptr->new_spells = 0; k->spell_book = TV_MUSIC_BOOK; }, "新しい歌を覚えることはできない！" },
	};
	cave_grid here = cave[py][px];
	for (const auto &c : cases) {
		SCOPED_TRACE(c.said);
		cave[py][px] = here;
		p_ptr->realm1 = REALM_MAGERY;
		p_ptr->blind = p_ptr->confused = 0;
		p_ptr->new_spells = 2;
		klass.spell_book = TV_MAGERY_BOOK;
		c.set(&klass);
		reset_messages();
		run(do_cmd_study, "");
		EXPECT_EQ(last_message(), c.said);
		EXPECT_EQ(energy_use, 0);
	}
}

TEST_F(BookStudy, ANewSpellTakesTheFirstFreeSlotAndAKnownOneRises)
{
	spell_order[0] = 5;
	realm_order[0] = REALM_MAGERY;
	run(do_cmd_study, "aa");
	EXPECT_EQ(energy_use, 100);
	EXPECT_TRUE(spell_set_has(spell_learned[REALM_SIGALDRY], FREE_SPELL));
	EXPECT_EQ(spell_level[REALM_SIGALDRY][FREE_SPELL], 1);
	EXPECT_EQ(spell_order[1], FREE_SPELL);
	EXPECT_EQ(realm_order[1], REALM_SIGALDRY);
	EXPECT_EQ(spell_order[2], 99);
	EXPECT_EQ(p_ptr->new_spells, 1);
	EXPECT_EQ(p_ptr->old_spells, 1);
	EXPECT_TRUE(p_ptr->redraw & PR_STUDY);
	auto m = messages();
	ASSERT_GE(m.size(), 3u);
	EXPECT_EQ(m[0], "あと 2 つの呪文を学べる。");
	EXPECT_EQ(m[m.size() - 2], "Test spellの呪文を学んだ。");
	EXPECT_EQ(m.back(), "あと 1 つの呪文を学べる。");

	// The same spell again: one level more, one study spent, no new slot.
	reset_messages();
	run(do_cmd_study, "aa");
	EXPECT_EQ(spell_level[REALM_SIGALDRY][FREE_SPELL], 2);
	EXPECT_EQ(get_spell_level(REALM_SIGALDRY, FREE_SPELL), 2);
	EXPECT_EQ(spell_order[2], 99);
	EXPECT_EQ(p_ptr->new_spells, 0);
	EXPECT_EQ(last_message(), "Test spellの呪文の知識が増した。");
	// Its power is then 1 + to_s: the list shows the spell level with to_s.
	p_ptr->to_s = 3;
	byte spells[] = { FREE_SPELL };
	(void)print_spells(spells, 1, 1, 0, REALM_SIGALDRY);
	EXPECT_NE(row(2).find("Test spell(5)"), std::string::npos);
}

TEST_F(BookStudy, NothingToStudyAndFullSlots)
{
	// At the class's most, and the other spell above the character.
	klass.max_spell_level = 2;
	learn(REALM_SIGALDRY, FREE_SPELL, 2);
	p_ptr->lev = 4;
	run(do_cmd_study, "a");
	EXPECT_EQ(last_message(), "その本には学ぶべき呪文がない。");
	EXPECT_EQ(energy_use, 0);

	// With every slot of the study order taken the spell goes unrecorded.
	p_ptr->lev = 20;
	for (int i = 0; i < MAX_REALM_SPELLS; i++) {
		spell_order[i] = (byte)i;
		realm_order[i] = REALM_MAGERY;
	}
	run(do_cmd_study, "ab");
	EXPECT_TRUE(spell_set_has(spell_learned[REALM_SIGALDRY], FREE_SPELL + 1));
	for (int i = 0; i < MAX_REALM_SPELLS; i++) ASSERT_EQ(realm_order[i], REALM_MAGERY);
}

TEST_F(BookStudy, TheSpellTableColoursEachState)
{
	klass.flags1 &= ~PR1_ZERO_FAIL;
	make_spell(REALM_SIGALDRY, 0, FREE_SPELL + 2, 1, 3, 5, 4);
	make_spell(REALM_SIGALDRY, 0, FREE_SPELL + 3, 1, 3, 5, 4);
	make_spell(REALM_SIGALDRY, 0, FREE_SPELL + 4, 99, 3, 5, 4);
	learn(REALM_SIGALDRY, FREE_SPELL + 1);
	learn(REALM_SIGALDRY, FREE_SPELL + 2);
	spell_set_add(spell_worked[REALM_SIGALDRY], FREE_SPELL + 2);
	spell_set_add(spell_forgotten[REALM_SIGALDRY], FREE_SPELL + 3);

	byte spells[] = { FREE_SPELL, FREE_SPELL + 1, FREE_SPELL + 2, FREE_SPELL + 3, FREE_SPELL + 4 };
	int below = print_spells(spells, 5, 1, 13, REALM_SIGALDRY);
	EXPECT_EQ(below, 7);
	EXPECT_EQ(row(1), std::string(18, ' ') + "名前" + std::string(26, ' ') + "Lv   MP 失率 効果");
	// The letter, the name with its power padded to 30, level, mana, chance
	// and the comment.
	auto line = [](char c, std::string name, cptr numbers, cptr comment) {
		name.resize(30, ' ');
		return std::string(13, ' ') + "  " + c + ") " + name + numbers + comment;
	};
	struct {
		int y;
		std::string text;
		byte attr;
	} rows[] = {
		{ 2, line('a', "Test spell(0)", " 1    3   5%", " 未知"), TERM_SLATE },
		{ 3, line('b', "Other spell(1)", " 5    6   5%", " 未経験"), TERM_YELLOW },
		{ 4, line('c', "Test spell(1)", " 1    3   5%", ""), TERM_L_GREEN },
		{ 5, line('d', "Test spell(0)", " 1    3   5%", " 忘却"), TERM_L_RED },
		{ 6, std::string(13, ' ') + "  e) (判読不能)", TERM_WHITE },
	};
	for (const auto &r : rows) {
		EXPECT_EQ(row(r.y), r.text) << r.y;
		EXPECT_EQ(attr(15, r.y), r.attr) << r.y;
	}
	EXPECT_EQ(row(7), "");
	// Innate casters know every spell: the information text shows.
	klass.flags1 |= PR1_INNATE_SPELLS;
	(void)print_spells(spells, 1, 1, 13, REALM_SIGALDRY);
	EXPECT_EQ(attr(15, 2), TERM_L_GREEN);
}

TEST_F(BookStudy, BrowsingShowsTheTableAndEachDescription)
{
	std::string longer(70, 'x'), longest(90, 'y');
	make_spell(REALM_SIGALDRY, 0, FREE_SPELL + 2, 1, 3, 5, 4, "Long", longer.c_str());
	make_spell(REALM_SIGALDRY, 0, FREE_SPELL + 3, 1, 3, 5, 4, "Longest", longest.c_str());
	// One byte, then ninety of double-byte characters: the eightieth byte is
	// the first half of one.
	std::string wide = "x";
	for (int i = 0; i < 45; i++) wide += "あ";
	make_spell(REALM_SIGALDRY, 0, FREE_SPELL + 4, 1, 3, 5, 4, "Wide", wide.c_str());
	size_t waits = hdl_waits().size() + 1;
	// Spells not learned can be read too.
	run_slowly(do_cmd_browse, "aabcdea\x1b");
	EXPECT_EQ(energy_use, 0);
	const auto &w = hdl_waits();
	ASSERT_GE(w.size(), waits + 7);
	EXPECT_EQ(rtrim_cells(w[waits][0]), "(呪文 a-e, '*'で一覧, ESCで中断) どの呪文を読みますか?");
	EXPECT_EQ(rtrim_cells(w[waits][2]).substr(13, 17), "  a) Test spell(0");
	EXPECT_EQ(rtrim_cells(w[waits][7]), "");
	EXPECT_EQ(rtrim_cells(w[waits + 1][7]), std::string(13, ' ') + "A spell of the tests.");
	EXPECT_EQ(rtrim_cells(w[waits + 2][7]), std::string(13, ' ') + "Another spell of the tests.");
	EXPECT_EQ(rtrim_cells(w[waits + 3][7]), std::string(9, ' ') + longer);
	// A description wider than the screen is shown whole, wrapped.
	EXPECT_EQ(rtrim_cells(w[waits + 4][7]), longest.substr(0, 79));
	EXPECT_EQ(rtrim_cells(w[waits + 4][8]), longest.substr(79));
	std::string first = "x", rest;
	for (int i = 0; i < 39; i++) first += "あ";
	for (int i = 39; i < 45; i++) rest += "あ";
	EXPECT_EQ(rtrim_cells(w[waits + 5][7]), first);
	EXPECT_EQ(rtrim_cells(w[waits + 5][8]), rest);
	// A shorter one after it leaves no part of the longer behind.
	EXPECT_EQ(rtrim_cells(w[waits + 6][7]), std::string(13, ' ') + "A spell of the tests.");
	EXPECT_EQ(rtrim_cells(w[waits + 6][8]), "");
	// The map is back afterwards.
	EXPECT_EQ(row(2).find("Test spell"), std::string::npos);
}

TEST_F(BookStudy, ABookWithoutSpellsSaysSoAndWaits)
{
	fake_spell_flags[REALM_SIGALDRY][0][0] = fake_spell_flags[REALM_SIGALDRY][0][1] = 0;
	size_t waits = hdl_waits().size() + 1;
	run_slowly(do_cmd_browse, "ax");
	const auto &w = hdl_waits();
	ASSERT_GE(w.size(), waits + 1);
	EXPECT_EQ(rtrim_cells(w[waits][0]), std::string(11, ' ') + "読める呪文がない");
}

TEST_F(BookStudy, TheSpellWindowShowsBothRealmsInColour)
{
	// Sigaldry spells 0..4: forgotten, not learned, never cast, cast, unreadable.
	for (int s = 0; s < 5; s++) realm_info_base[REALM_SIGALDRY][s] = { (byte)(s == 4 ? 99 : 1), 1, 5, 1 };
	for (int s = 0; s < 5; s++) spell_names[REALM_SIGALDRY][s][0] = J_spell_names[REALM_SIGALDRY][s][0] = "A name longer than twenty";
	learn(REALM_SIGALDRY, 2);
	learn(REALM_SIGALDRY, 3);
	spell_set_add(spell_worked[REALM_SIGALDRY], 3);
	spell_set_add(spell_forgotten[REALM_SIGALDRY], 0);
	calc_magic_bonus();
	display_spell_list();
	EXPECT_EQ(row(0).substr(0, 5), "a/a) ");
	EXPECT_EQ(row(0).substr(27, 25), "a/a) A name longer than t");
	EXPECT_EQ(row(9).substr(0, 5), "b/b) ");
	EXPECT_EQ(row(4).substr(27), "a/e) (判読不能)");
	const byte want[] = { TERM_ORANGE, TERM_RED, TERM_YELLOW, TERM_WHITE, TERM_L_DARK };
	for (int s = 0; s < 5; s++) EXPECT_EQ(attr(27, s), want[s]) << s;

	// No book magic, or no realm: nothing.
	p_ptr->realm1 = p_ptr->realm2 = 0;
	display_spell_list();
	EXPECT_EQ(row(0), "");
	p_ptr->realm1 = REALM_MAGERY;
	klass.spell_book = 0;
	display_spell_list();
	EXPECT_EQ(row(0), "");
}

TEST_F(BookStudy, TheObjectRecallShowsABooksSpellsToItsReaders)
{
	int k = lookup_kind(TV_SIGALDRY_BOOK, 0);
	display_koff(k);
	object_type forge;
	object_prep(&forge, k);
	char name[160];
	object_desc_store(name, &forge, FALSE, 0);
	EXPECT_EQ(row(0), name);
	EXPECT_NE(row(2).find("名前"), std::string::npos);
	EXPECT_EQ(row(3).substr(0, 17), "  a) Test spell(0");
	EXPECT_EQ(row(4).substr(0, 18), "  b) Other spell(0");
	EXPECT_EQ(row(5), "");

	// A book of a realm the class cannot take shows its name only, and
	// kind 0 blanks the view.
	display_koff(lookup_kind(TV_VALARIN_BOOK, 4));
	EXPECT_EQ(row(2), "");
	display_koff(0);
	EXPECT_EQ(row(0), "");

	// A Valarin reader sees spells 31..37 in the fifth book and 58..63 in
	// the ninth, when the realm is written.
	if (realm_spell_table[REALM_VALARIN]->count == 0) return;
	init_spell_tables();
	klass.Mrealm_choices[0] |= 1UL << (REALM_VALARIN - 1);
	struct {
		int sval, first, last;
	} books[] = { { 4, 31, 37 }, { 8, 58, 63 } };
	for (const auto &b : books) {
		display_koff(lookup_kind(TV_VALARIN_BOOK, b.sval));
		int n = b.last - b.first + 1;
		for (int i = 0; i < n; i++) {
			std::string want = std::string("  ") + (char)('a' + i) + ") ";
			if (realm_info[REALM_VALARIN][b.first + i].level < 99) want += spell_text(REALM_VALARIN, b.first + i, 0);
			EXPECT_EQ(row(3 + i).substr(0, want.size()), want) << b.sval << " " << i;
		}
		EXPECT_EQ(row(3 + n), "");
	}
}

} // namespace
