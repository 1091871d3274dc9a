// Monster races and monster egos.
#include "fixtures_b.h"

#include <cstring>

// Parses sample and inline texts for monster races and monster egos through the table parser, then
// checks the records left in the global tables. Each test starts with a parse, and the checks read
// the globals it filled, so that order must hold. A parameterised suite covers refused lines,
// checking the returned code together with the recorded line and index. The last tests build the
// race allocation table from parsed kinds and races, or expect the program to end.
class Monsters : public DataB {};

TEST_F(Monsters, RaceFields)
{
	// ASSERT rather than EXPECT: after a failed parse the reads below would look at records that
	// were not filled.
	ASSERT_EQ(parse(r_info_table, R_INFO), 0);
	// Names and texts are held as offsets, so a string is read by adding the record's offset to
	// the shared buffer.
	const monster_race *r = &r_info[1];
	EXPECT_STREQ(r_name + r->name, "Scruffy dog");
	EXPECT_STREQ(r_name + r->jname, "野良犬");
	EXPECT_STREQ(r_text + r->text, "A dog that barks.");
	EXPECT_EQ(r->d_char, 'C');
	EXPECT_EQ(r->d_attr, 15);
	EXPECT_EQ(r->speed, 110);
	EXPECT_EQ(r->hdice, 1);
	EXPECT_EQ(r->hside, 3);
	EXPECT_EQ(r->aaf, 20);
	EXPECT_EQ(r->ac, 1);
	EXPECT_EQ(r->sleep, 5);
	EXPECT_EQ(r->weight, 100); // weight 0 in the file
	EXPECT_EQ(r->mexp, 30);
	EXPECT_EQ(r->body_parts[5], 4);
	EXPECT_EQ(r->drops.treasure, 10);
	EXPECT_EQ(r->drops.tools, 40);
	EXPECT_EQ(r_info[2].drops.magic, 20);
	// The "*" blow keeps its slot free, so the claw takes the second one.
	EXPECT_EQ(r->blow[0].method, RBM_BITE);
	EXPECT_EQ(r->blow[0].effect, RBE_HURT);
	EXPECT_EQ(r->blow[0].d_side, 3);
	EXPECT_EQ(r->blow[1].method, RBM_CLAW);
	EXPECT_EQ(r->blow[1].effect, RBE_POISON);
	EXPECT_EQ(r->blow[1].d_dice, 0);
	EXPECT_EQ(r->blow[2].method, 0);
	EXPECT_EQ(r->flags3, (u32b)RF3_ANIMAL);
	// Marked as staying out of the dungeon: bit 0 ends clear.
	EXPECT_EQ(r->flags8, (u32b)RF8_WILD_TOWN);
	EXPECT_EQ(r_info[2].flags8, (u32b)RF8_DUNGEON);
}

TEST_F(Monsters, SpellFrequenciesAndWildToo)
{
	ASSERT_EQ(parse(r_info_table, R_INFO), 0);
	EXPECT_EQ(r_info[2].flags6, (u32b)RF6_BLINK);
	EXPECT_EQ(r_info[2].freq_spell, 5);
	EXPECT_EQ(r_info[3].freq_spell, 25);
	EXPECT_EQ(r_info[3].freq_inate, 25);
	// The stored frequency is a percentage: 33 is 100 / 3 with the fraction dropped.
	EXPECT_EQ(r_info[4].freq_spell, 33);
	// A frequency can stand without any spell; it leaves no bit in the flags.
	EXPECT_EQ(r_info[4].flags6, 0u);
	const u32b wild_too = RF8_DUNGEON | RF8_WILD_TOWN | RF8_WILD_WASTE | RF8_WILD_WOOD | RF8_WILD_GRASS;
	// The literal pins the bit positions 0, 1, 5, 6 and 10. The comparisons below use the same
	// macros and would not notice a renumbered flag.
	EXPECT_EQ(wild_too, 0x463u);
	EXPECT_EQ(r_info[3].flags8, wild_too);
	EXPECT_EQ(r_info[4].flags8, wild_too);
}

TEST_F(Monsters, GhostIsTheLastRace)
{
	ASSERT_EQ(parse(r_info_table, R_INFO), 0);
	const monster_race *g = &r_info[max_r_idx - 1];
	EXPECT_STREQ(r_name + g->name, "Nobody, the Undefined Ghost");
	EXPECT_STREQ(r_name + g->jname, "見知らぬプレイヤーのゴースト『名無し』");
	EXPECT_STREQ(r_text + g->text, "それには何故だか親しみを感じる...");
	// The two names take 64-byte slots, the second starting right after the first, and the text
	// takes one more. The sizes checked below show these slots are the end of each buffer.
	EXPECT_EQ(g->jname, g->name + 64);
	EXPECT_EQ(g->d_char, 'G');
	EXPECT_EQ(g->x_attr, 1);
	EXPECT_EQ(g->flags1 & (RF1_UNIQUE | RF1_NEVER_BLOW | RF1_NEVER_MOVE), (u32b)(RF1_UNIQUE | RF1_NEVER_BLOW | RF1_NEVER_MOVE));
	EXPECT_EQ(g->hdice, 1);
	EXPECT_EQ(g->mexp, 1);
	EXPECT_EQ(r_head->names_size, g->name + 128);
	EXPECT_EQ(r_head->texts_size, g->text + 64);
}

TEST_F(Monsters, EqualIndexReopensTheRace)
{
	// The second N: line repeats index 1. It is accepted, keeps the first name, and the W: line
	// after it still fills race 1.
	ASSERT_EQ(parse(r_info_table, "V:2.8.1\nN:1:dog\nG:C:U\nN:1:other\nW:3:1:1:1\n"), 0);
	EXPECT_STREQ(r_name + r_info[1].name, "dog");
	EXPECT_EQ(r_info[1].level, 3);
}

TEST_F(Monsters, EgoFields)
{
	ASSERT_EQ(parse(re_info_table, RE_INFO), 0);
	const monster_ego_kind *e = &re_info[1];
	EXPECT_STREQ(re_name + e->name, "Shaman");
	EXPECT_STREQ(re_name + e->jname, "呪術師");
	EXPECT_EQ(e->d_char, MEGO_KEEP);
	EXPECT_EQ(e->d_attr, MEGO_KEEP);
	// Numeric fields pack the amount and its modifier as amount * 4 + code, with 0 for add, 1 for
	// subtract, 2 for fix and 3 for percent. So +5 gives 5 * 4 + 0 = 20.
	EXPECT_EQ(e->speed, 20); // +5
	EXPECT_EQ(e->hdice, 603); // %150: 150 * 4 + 3
	EXPECT_EQ(e->hside, 9); // -2
	EXPECT_EQ(e->aaf, 82); // =20
	EXPECT_EQ(e->ac, -8); // +-2
	EXPECT_EQ(e->sleep, 4); // x1: an unknown modifier adds
	EXPECT_EQ(e->level, 4);
	EXPECT_EQ(e->rarity, 5);
	EXPECT_EQ(e->weight, 41);
	EXPECT_EQ(e->mexp, 803);
	EXPECT_TRUE(e->before);
	EXPECT_EQ(e->blow[0].method, RBM_HIT);
	EXPECT_EQ(e->blow[0].effect, RBE_FIRE);
	// Blow dice are stored plain, not packed; their modifiers sit apart in blow_mod, dice first
	// and sides second.
	EXPECT_EQ(e->blow[0].d_dice, 1);
	EXPECT_EQ(e->blow[0].d_side, 4);
	EXPECT_EQ(e->blow_mod[0][0], MEGO_ADD);
	EXPECT_EQ(e->blow_mod[0][1], MEGO_FIX);
	EXPECT_EQ(e->need_char[0], 'o');
	EXPECT_EQ(e->need_char[1], 'T');
	EXPECT_EQ(e->need_char[2], 0);
	EXPECT_EQ(e->need_flags3, (u32b)RF3_ORC);
	EXPECT_EQ(e->forbid_char[0], 'p');
	EXPECT_EQ(e->forbid_flags1, (u32b)RF1_UNIQUE);
	EXPECT_EQ(e->add_flags3, (u32b)RF3_EVIL);
	// All 32 bits set means the whole flag word is removed, not single flags.
	EXPECT_EQ(e->remove_flags1, 0xFFFFFFFFu);
	EXPECT_EQ(e->remove_flags9, 0xFFFFFFFFu);
	EXPECT_EQ(e->remove_flags4, 0xFFFFFFFFu);
	EXPECT_EQ(e->add_flags6, (u32b)RF6_BLINK);
	EXPECT_EQ(e->freq_spell, 20);

	// A sixth needed symbol is dropped without an error.
	const monster_ego_kind *g = &re_info[2];
	// All five slots are in use, so no 0 ends the list as it does for the first ego; hence a
	// compare of fixed length.
	EXPECT_EQ(memcmp(g->need_char, "abcde", 5), 0);
	EXPECT_EQ(g->d_char, 'G');
	EXPECT_EQ(g->freq_spell, 5);
	EXPECT_EQ(re_head->texts_size, 1u);
}

// The body is appended to a valid two-line header. Its last line must be the refused one, because
// the test works out the expected line from the number of newlines.
struct bad_m_line {
	const info_table *table;
	const char *body;
	errr code;
};

class MonstersRefused : public DataB, public ::testing::WithParamInterface<bad_m_line> {};

// Code 1 covers bad, missing or surplus fields, 2 an index past the table, 4 an index going
// backwards, 5 a flag the line does not accept and 6 a line letter the table does not accept. Five
// B: lines fail because a monster has four blow slots. The ego's +9000 would pack to 36000, more
// than a signed 16-bit value holds.
static const bad_m_line bad_m_lines[] = {
	{ &r_info_table, "B:HIT:HURT:1d1\nB:HIT:HURT:1d1\nB:HIT:HURT:1d1\nB:HIT:HURT:1d1\nB:HIT:HURT:1d1\n", 1 },
	{ &r_info_table, "B:HIT\n", 1 },
	{ &r_info_table, "B:SLAP:HURT:1d1\n", 1 },
	{ &r_info_table, "B:HIT:TICKLE:1d1\n", 1 },
	{ &r_info_table, "B:HIT:HURT:1d300\n", 1 },
	{ &r_info_table, "F:ANIMAL | BLINK\n", 5 },
	{ &r_info_table, "S:ANIMAL\n", 5 },
	{ &r_info_table, "S:1_IN_0\n", 1 },
	{ &r_info_table, "S:1_IN_-2\n", 1 },
	{ &r_info_table, "G:C:x\n", 1 },
	{ &r_info_table, "G:C\n", 1 },
	{ &r_info_table, "I:110:1d3:20:1\n", 1 },
	{ &r_info_table, "I:300:1d3:20:1:5\n", 1 },
	{ &r_info_table, "W:128:1:1:1\n", 1 },
	{ &r_info_table, "E:1:1:1:1:1\n", 1 },
	{ &r_info_table, "O:1:1:1\n", 1 },
	{ &r_info_table, "Q:1\n", 6 },
	{ &r_info_table, "N:0:lower\n", 4 },
	{ &r_info_table, "N:8:past\n", 2 },
	{ &re_info_table, "I:+5:+1d+1:+1:+1\n", 1 },
	{ &re_info_table, "W:+1:5:+1:+1\n", 1 },
	{ &re_info_table, "I:+9000:+1d+1:+1:+1:+1\n", 1 },
	{ &re_info_table, "B:HIT:HURT:1d1\n", 1 },
	{ &re_info_table, "B:SLAP:HURT:+1d+1\n", 1 },
	{ &re_info_table, "B:HIT:HURT:+1d+1\nB:HIT:HURT:+1d+1\nB:HIT:HURT:+1d+1\nB:HIT:HURT:+1d+1\nB:HIT:HURT:+1d+1\n", 1 },
	{ &re_info_table, "G:*:x\n", 1 },
	{ &re_info_table, "G:*\n", 1 },
	{ &re_info_table, "F:BLINK\n", 5 },
	{ &re_info_table, "M:BLINK\n", 5 },
	{ &re_info_table, "T:ORC\n", 5 },
	{ &re_info_table, "S:1_IN_0\n", 1 },
	{ &re_info_table, "D:text\n", 6 },
};

TEST_P(MonstersRefused, CodeAndLine)
{
	const bad_m_line &b = GetParam();
	std::string text = std::string("V:2.8.1\nN:1:one\n") + b.body;
	EXPECT_EQ(parse(*b.table, text), b.code) << b.body;
	int lines = 0;
	for (const char *s = b.body; *s; s++) lines += (*s == '\n');
	EXPECT_EQ(error_line, 1 + lines) << b.body;
	// A refused N: line does not move the index: it stays 1 for N:0 and N:8 too.
	EXPECT_EQ(error_idx, 1) << b.body;
}

INSTANTIATE_TEST_SUITE_P(Lines, MonstersRefused, ::testing::ValuesIn(bad_m_lines));

TEST_F(Monsters, ArmsFewerThanHandsEndTheProgram)
{
	// This fault ends the program instead of returning a code. The death test runs the parse in a
	// child process and matches the pattern against its error output.
	EXPECT_DEATH(parse(r_info_table, "V:2.8.1\nN:3:odd\nE:2:1:1:0:0:0\n"), "r_info\\.txt: ");
}

TEST_F(Monsters, RaceAllocationRowsByLevel)
{
	ASSERT_EQ(parse(k_info_table, "V:2.8.1\nN:1:Ration\nG:,:U\nI:80:1:0\nA:0/1\n"), 0);
	// Race 4 has rarity 0 and race 7 is the last index, which leaves races 1, 2 and 3.
	ASSERT_EQ(parse(r_info_table,
	              "V:2.8.1\nN:1:a\nG:a:w\nW:5:3:1:1\nN:2:b\nG:b:w\nW:0:1:1:1\nN:3:c\nG:c:w\nW:5:1:1:1\n"
	              "N:4:d\nG:d:w\nW:1:0:1:1\nN:7:e\nG:e:w\nW:0:1:1:1\n"),
	    0);
	ASSERT_EQ(init_alloc(), 0);
	// No rarity, no row; the last race (the ghost) never has one.
	ASSERT_EQ(alloc_race_size, 3);
	// Rows go by rising level, and races 1 and 3, both at level 5, stay in index order.
	EXPECT_EQ(alloc_race_table[0].index, 2);
	EXPECT_EQ(alloc_race_table[0].level, 0);
	EXPECT_EQ(alloc_race_table[0].prob_base, 100);
	EXPECT_EQ(alloc_race_table[1].index, 1);
	EXPECT_EQ(alloc_race_table[1].level, 5);
	// The base chance is 100 / rarity in whole numbers: rarity 3 gives 33.
	EXPECT_EQ(alloc_race_table[1].prob_base, 33);
	EXPECT_EQ(alloc_race_table[1].prob_final, 33);
	EXPECT_EQ(alloc_race_table[2].index, 3);
}

TEST_F(Monsters, NoTownRaceEndsTheProgram)
{
	ASSERT_EQ(parse(k_info_table, "V:2.8.1\nN:1:Ration\nG:,:U\nI:80:1:0\nA:0/1\n"), 0);
	// The only race is at level 5, so no level 0 race exists for the town. The kinds are the same
	// as in the test above, which leaves the races as the difference.
	ASSERT_EQ(parse(r_info_table, "V:2.8.1\nN:1:a\nG:a:w\nW:5:3:1:1\n"), 0);
	EXPECT_DEATH(init_alloc(), "");
}
