// Races, race modifiers, classes, meta classes and history lines.
#include "fixtures_b.h"

#include <cstring>

// Adds nothing to DataB. One file, P_INFO, fills all the tables checked here, from classes to
// history lines.
class PlayerInfo : public DataB {};

TEST_F(PlayerInfo, ClassFields)
{
	ASSERT_EQ(parse(p_info_table, P_INFO), 0);
	const player_class *c = &class_info[0];
	EXPECT_STREQ(c_name + c->title, "Warrior");
	EXPECT_STREQ(c_name + c->jname, "戦士");
	// Description lines are joined with a line break here, unlike the D: lines of object kinds,
	// which run together.
	EXPECT_STREQ(c_text + c->desc, "first\nsecond");
	EXPECT_STREQ(c_text + c->titles[0], "Rookie");
	EXPECT_STREQ(c_text + c->titles[1], "Soldier");
	// Offset 0 stands for a title that was not given.
	EXPECT_EQ(c->titles[2], 0u);
	EXPECT_STREQ(c_text + c->magic_desc, "magic two");
	// The element type must match c_adj, because memcmp compares all six values as raw bytes.
	const s16b adj[6] = { 3, -2, -2, 2, 2, -1 };
	EXPECT_EQ(memcmp(c->c_adj, adj, sizeof(adj)), 0);
	EXPECT_EQ(c->mana, 10);
	EXPECT_EQ(c->extra_blows, 4);
	EXPECT_EQ(c->c_thn, 70);
	EXPECT_EQ(c->x_thb, 45);
	EXPECT_EQ(c->c_mhp, 9);
	EXPECT_EQ(c->c_exp, 20);
	EXPECT_TRUE(c->sense_heavy);
	EXPECT_FALSE(c->sense_heavy_magic);
	EXPECT_EQ(c->sense_base, 9000);
	EXPECT_EQ(c->sense_plus, 10000);
	EXPECT_EQ(c->blow_num, 6);
	EXPECT_EQ(c->blow_mul, 5);
	// Magery is realm 2 and Chaos realm 4: bits 1 and 3.
	EXPECT_EQ(c->Mrealm_choices[0], 0x0Au);
	EXPECT_EQ(c->spell_book, 112);
	EXPECT_EQ(c->spell_stat, 2); // "wis" in any case
	EXPECT_EQ(c->spell_first, 4);
	EXPECT_EQ(c->max_spell_level, 20);
	EXPECT_EQ(c->magic_max_spell, 64);
	EXPECT_EQ(c->magic_key, 5);
	EXPECT_TRUE(c->magic_disrupt);
	EXPECT_EQ(c->max_companion_plus, 2);
	EXPECT_EQ(c->body_parts[0], 1);
	EXPECT_EQ(c->obj_num, 1);
	EXPECT_EQ(c->obj_tval[0], 23);
	EXPECT_EQ(c->obj_sval[0], 16);
	EXPECT_EQ(c->obj_dd[0], 1);
	EXPECT_EQ(c->obj_ds[0], 3);
	EXPECT_EQ(c->powers[0], 10); // "blink"
	// -1 marks a free power slot, since 0 could be a power number.
	EXPECT_EQ(c->powers[1], -1);
	EXPECT_EQ(c->flags1, PR1_BEAM);
	EXPECT_EQ(c->flags2, PR2_ASTRAL);
	// F: lines before any R: line fill level 1; after R:20:3, level 20.
	EXPECT_EQ(c->oflags1[1], (u32b)TR1_SPEED);
	EXPECT_EQ(c->oflags1[20], (u32b)TR1_STR);
	EXPECT_EQ(c->opval[20], 3);
	EXPECT_STREQ(c_name + class_info[1].jname, "Mage");
}

TEST_F(PlayerInfo, RaceModifierMetaAndHistoryFields)
{
	ASSERT_EQ(parse(p_info_table, P_INFO), 0);
	const player_race *r = &race_info[0];
	EXPECT_STREQ(rp_name + r->title, "Human");
	EXPECT_STREQ(rp_name + r->jname, "人間");
	EXPECT_STREQ(rp_text + r->desc, "first\nsecond");
	EXPECT_EQ(r->r_adj[5], 6);
	EXPECT_EQ(r->r_luck, -1);
	EXPECT_EQ(r->r_thb, 8);
	EXPECT_EQ(r->r_mhp, 10);
	EXPECT_EQ(r->r_exp, 100);
	EXPECT_EQ(r->r_infra, 2);
	EXPECT_EQ(r->chart, 1);
	EXPECT_EQ(r->age_base, 14);
	EXPECT_EQ(r->male_weight_base, 180);
	EXPECT_EQ(r->female_weight_mod, 20);
	EXPECT_EQ(r->choice[0], 3u);
	EXPECT_EQ(r->flags1, PR1_UNDEAD);
	EXPECT_EQ(r->body_parts[3], 2);
	// As with classes, the flag arrays are indexed by the level that grants the flag: slot 1 for
	// lines before an R:R: line, slot 20 after one that names level 20.
	EXPECT_EQ(r->oflags3[1], (u32b)TR3_SEE_INVIS);
	EXPECT_EQ(r->oflags2[20], (u32b)TR2_FREE_ACT);
	EXPECT_EQ(r->opval[20], 3);
	EXPECT_EQ(r->powers[0], 10);

	const player_race_mod *m = &race_mod_info[0];
	EXPECT_STREQ(rmp_name + m->title, "Winged");
	EXPECT_EQ(m->place, 1);
	EXPECT_STREQ(rmp_text + m->desc, "wings");
	EXPECT_EQ(m->r_mana, 100);
	// A modifier's -1 hit die keeps its low bits and adds as -1 in a byte.
	EXPECT_EQ(m->r_mhp, 255);
	// 10 + 255 is 265, which is 9 once cut to a byte, the same as 10 - 1. Without the cast the sum
	// would be an int and stay 265.
	EXPECT_EQ((byte)(race_info[0].r_mhp + m->r_mhp), 9);
	EXPECT_EQ(m->body_parts[2], -1);
	EXPECT_EQ(m->choice[0], 1u);
	// Bit sets by number: 2 is bit 1, for class 1, and the 1 on the next line is bit 0, for meta
	// class 0.
	EXPECT_EQ(m->pclass[0], 2u);
	EXPECT_EQ(m->mclass[0], 1u);

	EXPECT_STREQ(meta_class_info[0].name, "Fighters");
	EXPECT_EQ(meta_class_info[0].color, 11);
	EXPECT_EQ(meta_class_info[0].classes[0], 0);
	// -1 ends the list of classes.
	EXPECT_EQ(meta_class_info[0].classes[1], -1);
	EXPECT_EQ(meta_class_info[1].color, 255);

	EXPECT_EQ(bg[1].roll, 50);
	EXPECT_EQ(bg[1].chart, 1);
	EXPECT_EQ(bg[1].next, 2);
	EXPECT_EQ(bg[1].bonus, 55);
	// The text is the last field of its line, so a colon inside it is kept.
	EXPECT_STREQ(rp_text + bg[1].text, "text with: colon");
}

TEST_F(PlayerInfo, FailedClassListLeavesModifierUnchanged)
{
	// Mage is a known class and Nobody is not. The list is stored only when every word has been
	// found, so Mage's bit is missing too; owner lines, by contrast, keep the words before the bad
	// one.
	std::string text = std::string(P_INFO) + "I:\nS:N:1:Scaled\nS:C:A:Mage Nobody\n";
	EXPECT_EQ(parse(p_info_table, text), 5);
	EXPECT_EQ(race_mod_info[1].pclass[0], 0u);
	EXPECT_EQ(race_mod_info[1].mclass[0], 0u);
}

// One refused input: body follows P_BASE, and its last line must be the one that fails with code.
struct bad_p_line {
	const char *body;
	errr code;
};

class PlayerRefused : public DataB, public ::testing::WithParamInterface<bad_p_line> {};

// Opens one record in each section, so a body can go on with a class, race, modifier or meta class
// line. The I: lines let each section start again at 0. P_BASE_LINES is counted by hand and must
// change with this text.
#define P_BASE "V:2.8.1\nC:N:0:Warrior\nC:N:1:Mage\nI:\nR:N:0:Human\nI:\nS:N:0:Winged\nI:\nM:N:0:y:Fighters\n"
#define P_BASE_LINES 9

// Rows that repeat a line go one past a limit: four R:Z: powers and five C:O: objects are taken,
// and the next one is refused. Since the failing line is checked too, the earlier repeats have to
// be accepted.
static const bad_p_line bad_p_lines[] = {
	{ "R:C:Paladin\n", 5 }, // a class the file has not defined
	{ "R:G:FLYING\n", 5 },
	{ "R:F:NOT_AN_OBJECT_FLAG\n", 5 },
	{ "R:Z:no such power\n", 6 },
	{ "R:Z:blink\nR:Z:blink\nR:Z:blink\nR:Z:blink\nR:Z:blink\n", 1 },
	{ "R:R:51:1\n", 1 },
	{ "R:S:1:2:3\n", 1 },
	{ "R:S:1:2:3:4:5:6:70000\n", 1 },
	{ "R:Q:1\n", 6 },
	{ "R:N:4:Dwarf\n", 2 },
	{ "X:what\n", 6 },
	{ "C:D:3:text\n", 6 },
	{ "C:D:0\n", 1 },
	{ "C:A:3:112:XYZ:1:2:3:4:5:6:7\n", 6 },
	{ "C:A:4:Magery\n", 6 },
	{ "C:A:1:Sorcery\n", 5 },
	{ "C:O:1:1:1d1\nC:O:1:1:1d1\nC:O:1:1:1d1\nC:O:1:1:1d1\nC:O:1:1:1d1\nC:O:1:1:1d1\n", 1 },
	{ "C:D:1:a\nC:D:1:a\nC:D:1:a\nC:D:1:a\nC:D:1:a\nC:D:1:a\nC:D:1:a\nC:D:1:a\nC:D:1:a\nC:D:1:a\nC:D:1:a\n", 1 },
	{ "M:C:Nobody\n", 6 },
	{ "M:Q:x\n", 6 },
	{ "M:N:1:y:0123456789012345678901234567890123456789012345678901234567890123456789012345678901\n", 1 },
	{ "H:1:50:1:2\n", 1 },
	{ "H:10:1:1:1:1:past the last line\n", 2 },
	{ "S:A:Elf\n", 5 },
	{ "S:D:A\n", 1 },
};

TEST_P(PlayerRefused, CodeAndLine)
{
	const bad_p_line &b = GetParam();
	std::string text = std::string(P_BASE) + b.body;
	EXPECT_EQ(parse(p_info_table, text), b.code) << b.body;
	// The failing line is the last one of the case.
	int lines = 0;
	for (const char *s = b.body; *s; s++) lines += (*s == '\n');
	// Lines count from 0, so the base takes 0 to 8 and a body of one line fails at 9 + 1 - 1 = 9.
	EXPECT_EQ(error_line, P_BASE_LINES + lines - 1) << b.body;
}

INSTANTIATE_TEST_SUITE_P(Lines, PlayerRefused, ::testing::ValuesIn(bad_p_lines));

TEST_F(PlayerInfo, RecordsBeforeTheirHeaderAndOutOfOrder)
{
	// R:D: has no race open to describe, which is code 3; a number lower than or equal to the last
	// one gives code 4.
	EXPECT_EQ(parse(p_info_table, "V:2.8.1\nR:D:text\n"), 3);
	EXPECT_EQ(parse(p_info_table, "V:2.8.1\nC:N:1:Mage\nC:N:0:Warrior\n"), 4);
	// The sections share one ordering, so each restarts after an I: line.
	EXPECT_EQ(parse(p_info_table, "V:2.8.1\nC:N:1:Mage\nR:N:0:Human\n"), 4);
	EXPECT_EQ(parse(p_info_table, "V:2.8.1\nC:N:1:Mage\nI:\nR:N:0:Human\n"), 0);
}
