// Dungeon types, stores, building actions, store owners, wilderness
// terrain, traps and vaults.
#include "fixtures_b.h"

#include <cstring>

// Adds nothing to DataB; it gives these tests a suite name of their own. Each test parses the
// tables it needs itself, in the order in which they depend on one another.
class Places : public DataB {};

TEST_F(Places, DungeonFields)
{
	ASSERT_EQ(parse(d_info_table, D_INFO), 0);
	const dungeon_kind *d = &d_info[1];
	EXPECT_STREQ(d_name + d->jname, "鉱山");
	// Three bytes are compared without counting on a terminator after them.
	EXPECT_EQ(memcmp(d->short_name, "Min", 3), 0);
	EXPECT_STREQ(d_text + d->text, "first part second");
	EXPECT_EQ(d->mindepth, 1);
	EXPECT_EQ(d->maxdepth, 40);
	EXPECT_EQ(d->min_plev, 5);
	EXPECT_EQ(d->base_monster_count, 14);
	EXPECT_EQ(d->monster_chance, 160);
	// Six numbers set both depths; three more numbers only the deepest.
	EXPECT_EQ(d->floor1, 1);
	EXPECT_EQ(d->floor_percent1[0], 80);
	EXPECT_EQ(d->floor_percent1[1], 50);
	EXPECT_EQ(d->floor_percent2[0], 20);
	EXPECT_EQ(d->floor_percent2[1], 40);
	EXPECT_EQ(d->floor_percent3[1], 10);
	EXPECT_EQ(d->fill2, 5);
	EXPECT_EQ(d->fill_percent2[1], 30);
	EXPECT_EQ(d->outer_wall, 7);
	EXPECT_EQ(d->inner_wall, 8);
	EXPECT_EQ(d->objs.combat, 20);
	EXPECT_EQ(d->objs.tools, 40);
	EXPECT_EQ(d->effect_type[0], GF_FIRE);
	EXPECT_EQ(d->effect_freq[0], 100);
	EXPECT_EQ(d->flags1, (u32b)DF1_CAVE);
	EXPECT_EQ(d->wild_x_min, 10);
	EXPECT_EQ(d->wild_y_min, 5);
	EXPECT_EQ(d->wild_x_max, 12);
	EXPECT_EQ(d->wild_y_max, 7);
	EXPECT_EQ(d->final_guardian, 3);
	EXPECT_EQ(d->final_object, 2);
	EXPECT_EQ(d->final_artifact, 4);
	// Rolls 0-69 take rule 0, 70-99 rule 1.
	EXPECT_EQ(d->rule_percents[0], 0);
	EXPECT_EQ(d->rule_percents[69], 0);
	EXPECT_EQ(d->rule_percents[70], 1);
	EXPECT_EQ(d->rule_percents[99], 1);
	EXPECT_EQ(d->rules[0].mode, 1);
	EXPECT_EQ(d->rules[0].percent, 70);
	EXPECT_EQ(d->rules[0].chars[0], 'o');
	EXPECT_EQ(d->rules[0].flags3, (u32b)RF3_ORC);
	EXPECT_EQ(d->rules[1].flags6, (u32b)RF6_BLINK);

	const dungeon_kind *t = &d_info[2];
	EXPECT_EQ(memcmp(t->short_name, "Tow", 3), 0);
	EXPECT_STREQ(d_text + t->text, "");
	EXPECT_EQ(t->wild_x_min, -1);
	EXPECT_EQ(t->rule_percents[99], 0);
	EXPECT_EQ(t->objs.magic, 20);
}

TEST_F(Places, RulesShortOfAHundredLeaveRule0)
{
	// The percentages are laid end to end over the rolls 0 to 99. R:30 takes 0-29 as rule 0 and
	// R:20 takes 30-49 as rule 1; the 50 rolls left over fall to rule 0. The checks sit on both
	// sides of each border.
	ASSERT_EQ(parse(d_info_table, "V:2.8.1\nN:1:a\nD:Abc:x\nR:30:1\nR:20:3\n"), 0);
	EXPECT_EQ(d_info[1].rule_percents[29], 0);
	EXPECT_EQ(d_info[1].rule_percents[30], 1);
	EXPECT_EQ(d_info[1].rule_percents[49], 1);
	EXPECT_EQ(d_info[1].rule_percents[50], 0);
}

TEST_F(Places, StoreActionOwnerFields)
{
	// The kind comes first because the store's table entries are matched against the loaded kinds:
	// with only this Dagger present, entries 0 and 2 find kind 1 and entry 1 finds none.
	ASSERT_EQ(parse(k_info_table, "V:2.8.1\nN:1:Dagger\nJ:ダガー\nG:|:W\nI:23:4:0\n"), 0);
	ASSERT_EQ(parse(p_info_table, P_INFO), 0);
	// Stores name their actions and owners by number, and those numbers are accepted here although
	// both tables are parsed further down.
	ASSERT_EQ(parse(st_info_table, ST_INFO), 0);
	const store_kind *s = &st_info[1];
	EXPECT_STREQ(st_name + s->jname, "雑貨屋");
	EXPECT_EQ(s->table_num, 4);
	EXPECT_EQ(s->table[0].kind, 1);
	EXPECT_EQ(s->table[0].chance, 40);
	EXPECT_EQ(s->table[1].kind, 0); // no such kind, and no error
	EXPECT_EQ(s->table[2].kind, 1);
	// One field holds two sorts of entry: a plain kind number, or STORE_ANY_TVAL plus a tval for
	// an entry that names no single kind.
	EXPECT_EQ(s->table[3].kind, STORE_ANY_TVAL + 70);
	EXPECT_EQ(s->d_char, '1');
	EXPECT_EQ(s->d_attr, 15);
	EXPECT_EQ(s->actions[1], 2);
	EXPECT_EQ(s->owners[3], 4);
	EXPECT_EQ(s->max_obj, 24); // 40 capped
	EXPECT_EQ(s->flags1, (u32b)(SF1_COMMON | SF1_MUSEUM));
	EXPECT_EQ(st_info[2].max_obj, 20);

	ASSERT_EQ(parse(ba_info_table, BA_INFO), 0);
	const store_action *a = &ba_info[1];
	EXPECT_STREQ(ba_name + a->jname, "売る");
	// Written hated:neither:liked, kept as hated, liked, neither.
	EXPECT_EQ(a->costs[0], 10);
	EXPECT_EQ(a->costs[1], 5);
	EXPECT_EQ(a->costs[2], 20);
	EXPECT_EQ(a->action, 43);
	EXPECT_EQ(a->restriction, 1);
	EXPECT_EQ(a->letter, 's');

	ASSERT_EQ(parse(ow_info_table, OW_INFO), 0);
	const store_owner *o = &ow_info[1];
	EXPECT_STREQ(ow_name + o->jname, "ビルボ");
	EXPECT_EQ(o->max_cost, 5000);
	EXPECT_EQ(o->inflate_first, 170);
	EXPECT_EQ(o->insult_limit, 15);
	EXPECT_EQ(o->costs[1], 5);
	// The first index follows the order of the costs, 0 for hated and 1 for liked; the second
	// picks a word of a bit set. Human is race 0, so bit 0 gives 1. Mage is class 1, so bit 1
	// gives 2. Realms count from 1, so Magery, realm 2, is also bit 1.
	EXPECT_EQ(o->races[1][0], 1u); // Human liked
	EXPECT_EQ(o->classes[1][0], 2u); // Mage liked
	EXPECT_EQ(o->realms[1][0], 2u); // Magery liked
	EXPECT_EQ(o->races[0][0], 2u); // Elf hated
}

TEST_F(Places, WildernessTrapAndVaultFields)
{
	ASSERT_EQ(parse(wf_info_table, WF_INFO), 0);
	const wilderness_terrain *w = &wf_info[1];
	EXPECT_STREQ(wf_name + w->jname, "草原");
	EXPECT_STREQ(wf_text + w->text, "grass");
	EXPECT_EQ(w->level, 3);
	EXPECT_EQ(w->feat, 1);
	EXPECT_EQ(w->terrain_idx, 6);
	EXPECT_EQ(w->terrain[17], 1);
	EXPECT_EQ(w->flags1, 1u);
	EXPECT_EQ(wf_info[2].road, 15);
	// Entrances above 1000 are dungeons, so 1003 leads to dungeon 3; small numbers are towns. The
	// refused lines below rely on the same split with 1010 and 9.
	EXPECT_EQ(wf_info[3].entrance, 1003);
	// The parser also fills this table, which leads from a map letter to the terrain number.
	EXPECT_EQ(wildc2i[(int)'T'], 2);
	EXPECT_EQ(wildc2i[(int)'D'], 3);
	EXPECT_EQ(wildc2i[(int)'.'], 4); // the later line with the letter wins

	ASSERT_EQ(parse(t_info_table, TR_INFO), 0);
	const trap_kind *t = &t_info[1];
	EXPECT_STREQ(t_name + t->jname, "落とし戸");
	EXPECT_STREQ(t_text + t->text, "You fall through.");
	EXPECT_EQ(t->difficulty, 5);
	EXPECT_EQ(t->probability, 80);
	EXPECT_EQ(t->extra_b, 2);
	EXPECT_EQ(t->minlevel, 3);
	EXPECT_EQ(t->dd, 2);
	EXPECT_EQ(t->ds, 8);
	EXPECT_EQ(t->color, 4);
	EXPECT_EQ(t->flags, (u32b)(FTRAP_CHEST | FTRAP_LEVEL2)); // only the last F: line
	EXPECT_EQ(t_info[2].color, 255);

	ASSERT_EQ(parse(v_info_table, V_INFO), 0);
	const vault_kind *v = &v_info[1];
	EXPECT_STREQ(v_name + v->name, "Lesser box");
	// The map is stored as one string without row breaks. With a height of 2 and a width of 3 its
	// six characters are the rows "###" and "#.#", so width must be used to find a square.
	EXPECT_STREQ(v_text + v->text, "####.#");
	EXPECT_EQ(v->type, 7);
	EXPECT_EQ(v->rating, 5);
	EXPECT_EQ(v->height, 2);
	EXPECT_EQ(v->width, 3);
	EXPECT_EQ(v->y_values1[9], 10);
	// 300000 does not fit in 16 bits, so the field has to stay wider than that.
	EXPECT_EQ(v->y_values2[2], 300000);
	EXPECT_EQ(v->y_value14, 14);
	EXPECT_EQ(v->y_value15, 15);
	EXPECT_STREQ(v_text + v_info[2].text, "*");
}

// One refused input: the lines of body are put after a version line and the opening of record 1,
// and code is what parse must return for them.
struct bad_place_line {
	const info_table *table;
	const char *body;
	errr code;
};

// Joins the DataB set-up with a row parameter, so each row runs as a test of its own on a new
// fixture.
class PlacesRefused : public DataB, public ::testing::WithParamInterface<bad_place_line> {};

// The codes mean: 1 for missing fields, bad numbers or too many entries, 3 for a line that comes
// before the one it belongs to, 4 for a record number that does not rise, 5 for an unknown word,
// and 6 for a line letter the table does not have. BLINK and ORC are real flags, refused because
// M: and S: each take only their own kind. Five E: lines or six R: lines are more than one dungeon
// holds.
static const bad_place_line bad_place_lines[] = {
	{ &d_info_table, "D:ab\n", 1 },
	{ &d_info_table, "W:1:2:3:4:5\n", 1 },
	{ &d_info_table, "W:1:2:3:9:5:6\n", 1 }, // no such next dungeon
	{ &d_info_table, "L:1:2\n", 1 },
	{ &d_info_table, "L:1:2:3:4:5:300\n", 1 },
	{ &d_info_table, "E:1d1:1:BLAZE\n", 1 },
	{ &d_info_table, "E:1d1:1:500\n", 1 },
	{ &d_info_table, "L:1:80:99:20:3:0\n", 1 }, // no such feature
	{ &d_info_table, "A:4:70:5:30:6:0:7:99\n", 1 },
	{ &d_info_table, "E:1d1:1:5\nE:1d1:1:5\nE:1d1:1:5\nE:1d1:1:5\nE:1d1:1:5\n", 1 },
	{ &d_info_table, "F:CAVE | MAZY\n", 5 },
	{ &d_info_table, "F:FINAL_GUARDIAN_99\n", 1 },
	{ &d_info_table, "M:ORC\n", 3 }, // no R: line before it
	{ &d_info_table, "R:10:1\nM:BLINK\n", 5 },
	{ &d_info_table, "R:10:1\nS:ORC\n", 5 },
	{ &d_info_table, "R:10:1\nR:10:1\nR:10:1\nR:10:1\nR:10:1\nR:10:1\n", 1 },
	{ &d_info_table, "R:101:1\n", 1 },
	{ &st_info_table, "I:40\n", 1 },
	{ &st_info_table, "I:40:\n", 1 },
	{ &st_info_table, "T:1:300:1\n", 1 },
	{ &st_info_table, "G:1:x\n", 1 },
	{ &st_info_table, "A:1:2:3:4:5:9\n", 1 }, // no such action
	{ &st_info_table, "O:1:2:3:9\n", 1 }, // no such owner
	{ &st_info_table, "W:-1\n", 1 },
	{ &st_info_table, "F:COMMON | CHEAP\n", 5 },
	{ &st_info_table, "D:text\n", 6 },
	{ &ba_info_table, "C:1:2\n", 1 },
	{ &ba_info_table, "I:1:2\n", 1 },
	{ &ba_info_table, "F:X\n", 6 },
	{ &ow_info_table, "I:1:2:3:4\n", 1 },
	{ &ow_info_table, "I:1:2:3:4:300\n", 1 },
	{ &ow_info_table, "L:Nobody\n", 5 },
	{ &wf_info_table, "W:1:0:0:1:6\n", 1 },
	{ &wf_info_table, "W:1:1010:0:1:6:x\n", 1 }, // no such dungeon
	{ &wf_info_table, "W:1:9:0:1:6:x\n", 1 }, // no such town
	{ &wf_info_table, "W:1:0:0:99:6:x\n", 1 }, // no such feature
	{ &wf_info_table, "W:1:0:0:1:6:\xE9\n", 1 }, // a letter past plain ASCII
	{ &wf_info_table, "X:1:1:1\n", 1 },
	{ &wf_info_table, "F:XXX2\n", 5 },
	{ &t_info_table, "I:1:1:1:1:1:1d1\n", 1 },
	{ &t_info_table, "F:FLOOR | SPIKES\n", 5 },
	{ &t_info_table, "N:1:again\n", 4 },
	{ &v_info_table, "X:7:1:2\n", 1 },
	{ &v_info_table, "Y:1:2:3\n", 1 },
	{ &v_info_table, "J:name\n", 6 },
	{ &v_info_table, "N:1:again\n", 4 },
	{ &v_info_table, "X:7:1:2:3\nD:abc\n", 1 }, // a map shorter than its size
};

TEST_P(PlacesRefused, CodeAndRecord)
{
	const bad_place_line &b = GetParam();
	// Owner lines look up their words among the races, classes and realms, so the player table has
	// to be in place before the ow_info rows.
	parse(p_info_table, P_INFO);
	std::string text = std::string("V:2.8.1\nN:1:one\n") + b.body;
	EXPECT_EQ(parse(*b.table, text), b.code) << b.body;
	// Every body follows "N:1:one", so record 1 is the one to be blamed, even where the body
	// itself tries to open 1 again.
	EXPECT_EQ(error_idx, 1) << b.body;
}

INSTANTIATE_TEST_SUITE_P(Lines, PlacesRefused, ::testing::ValuesIn(bad_place_lines));

TEST_F(Places, OwnerWordThatIsNothingFailsOnce)
{
	ASSERT_EQ(parse(p_info_table, P_INFO), 0);
	// Words are applied from left to right. Human is found and its bit set before Wizardry is
	// refused, and that bit stays after the error.
	EXPECT_EQ(parse(ow_info_table, "V:2.8.1\nN:1:a\nH:Human Wizardry\n"), 5);
	EXPECT_EQ(ow_info[1].races[0][0], 1u);
	// Lines count from 0: V: is 0, N: is 1 and the H: line is 2.
	EXPECT_EQ(error_line, 2);
}
