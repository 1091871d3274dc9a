// Object kinds, artifacts, artifact sets, egos and random-artifact parts.
#include "data_fixture.h"

#include "core/clock.h"
#include "magic/tables.h"

#include <cstring>

// Every test starts with the two kinds of KINDS already loaded and parses its further tables on
// top of them. A fatal failure in SetUp keeps the test body from running, so no test reads a
// half-filled kind table.
class Objects : public DataDir {
  protected:
	void SetUp() override
	{
		DataDir::SetUp();
		init_misc();
		// Set after init_misc, so 30 holds whatever that call leaves in these variables. Record
		// numbers in this file must stay below 30; the highest in use is artifact 12.
		max_k_idx = max_a_idx = max_set_idx = max_e_idx = max_ra_idx = 30;
		ASSERT_EQ(parse(k_info_table, KINDS), 0);
	}

	// Record 1 has nearly every kind of line. Record 2 leaves out J:, W:, P: and D:, and adds T:
	// and Z:. The flag lists differ on purpose: names may be parted by a bar or by a space, and a
	// trailing bar is accepted.
	static constexpr const char *KINDS =
	    "V:2.8.1\n"
	    "N:1:Dagger~\n"
	    "J:ダガー\n"
	    "G:|:W\n"
	    "I:23:4:1\n"
	    "W:5:2:12:30\n"
	    "A:5/2:20\n"
	    "P:3:1d4:-1:2:-3\n"
	    "F:SHOW_MODS | AUTOMATIC_5 |\n"
	    "F:ESP_ORC\n"
	    "D:abc\n"
	    "D:def\n"
	    "N:2:Ring of Speed\n"
	    "G:=:d\n"
	    "I:45:30:10:7\n"
	    "A:10/0\n"
	    "T:45:1\n"
	    "Z:Teleport\n"
	    "F:SPEED ESP_ALL\n";
};

TEST_F(Objects, KindFields)
{
	const object_kind *k = &k_info[1];
	// Names and texts are kept as offsets into one shared buffer for each table, so a string is
	// read as buffer plus offset.
	EXPECT_STREQ(k_name + k->name, "Dagger~");
	EXPECT_STREQ(k_name + k->jname, "ダガー");
	// Two D: lines are joined with nothing between them: "abc" and "def" give "abcdef".
	EXPECT_STREQ(k_text + k->text, "abcdef");
	EXPECT_EQ(k->tval, 23);
	EXPECT_EQ(k->sval, 4);
	EXPECT_EQ(k->pval, 1);
	// The I: line of record 1 stops after three numbers, which leaves pval2 at 0; the fourth
	// number in record 2 gives 7.
	EXPECT_EQ(k->pval2, 0);
	EXPECT_EQ(k->level, 5);
	EXPECT_EQ(k->extra, 2);
	EXPECT_EQ(k->weight, 12);
	EXPECT_EQ(k->cost, 30);
	// "A:5/2:20" fills one slot for each colon field. "5/2" is level 5 with chance 2, "20" without
	// a slash gets chance 1, and the slot not written keeps chance 0.
	EXPECT_EQ(k->locale[0], 5);
	EXPECT_EQ(k->chance[0], 2);
	EXPECT_EQ(k->locale[1], 20);
	EXPECT_EQ(k->chance[1], 1);
	EXPECT_EQ(k->chance[2], 0);
	EXPECT_EQ(k->ac, 3);
	EXPECT_EQ(k->dd, 1);
	EXPECT_EQ(k->ds, 4);
	EXPECT_EQ(k->to_h, -1);
	EXPECT_EQ(k->to_d, 2);
	EXPECT_EQ(k->to_a, -3);
	EXPECT_EQ(k->flags3, TR3_SHOW_MODS);
	EXPECT_EQ(k->flags2, TR2_SUST_STR); // the trap-kit name of bit 0
	EXPECT_EQ(k->esp, ESP_ORC);
	// A kind without a Z: line has power -1, since 0 and up are power numbers; "Teleport" in
	// record 2 is found as 4.
	EXPECT_EQ(k->power, -1);
	EXPECT_EQ(k->d_char, '|');
	EXPECT_EQ(k->d_attr, 9);

	const object_kind *r = &k_info[2];
	EXPECT_EQ(r->pval2, 7);
	EXPECT_EQ(r->chance[0], 1); // a chance of 0 keeps 1
	EXPECT_EQ(r->locale[0], 10);
	EXPECT_EQ(r->btval, 45);
	EXPECT_EQ(r->bsval, 1);
	EXPECT_EQ(r->power, 4);
	EXPECT_EQ(r->d_attr, 0);
	EXPECT_EQ(r->flags1, TR1_SPEED);
	EXPECT_EQ(r->esp, ESP_ALL);
}

TEST_F(Objects, Artifacts)
{
	// Number 3 is opened twice. The second N: line is no error and keeps the first name, while the
	// D: line after it still goes to the same record.
	ASSERT_EQ(parse(a_info_table,
	              "V:2.8.1\n"
	              "N:3:of Testing\n"
	              "J:テスト\n"
	              "I:23:4:2\n"
	              "W:20:10:15:5000\n"
	              "P:5:2d5:4:6:8\n"
	              "F:FLY | RES_FIRE\n"
	              "Z:blink\n"
	              "N:3:reopened\n"
	              "D:text\n"),
	    0);
	const artifact_type *a = &a_info[3];
	EXPECT_STREQ(a_name + a->name, "of Testing");
	EXPECT_STREQ(a_name + a->jname, "テスト");
	EXPECT_STREQ(a_text + a->text, "text");
	EXPECT_EQ(a->tval, 23);
	EXPECT_EQ(a->pval, 2);
	EXPECT_EQ(a->level, 20);
	EXPECT_EQ(a->rarity, 10);
	EXPECT_EQ(a->weight, 15);
	EXPECT_EQ(a->cost, 5000);
	EXPECT_EQ(a->dd, 2);
	EXPECT_EQ(a->ds, 5);
	EXPECT_EQ(a->to_a, 8);
	EXPECT_EQ(a->flags4, TR4_FLY);
	EXPECT_EQ(a->flags2, TR2_RES_FIRE);
	// No F: line names these four flags; the reader adds them to the artifact itself. The
	// comparison is exact, so a further default flag would fail here.
	u32b ignore = TR3_IGNORE_ACID | TR3_IGNORE_ELEC | TR3_IGNORE_FIRE | TR3_IGNORE_COLD;
	EXPECT_EQ(a->flags3, ignore);
	// The reopening N: line starts the power over.
	EXPECT_EQ(a->power, -1);
}

TEST_F(Objects, SetsSharePartsAcrossCounts)
{
	// Artifact 12 is loaded but belongs to no set, so the -1 expected for it at the end is read
	// from a real record.
	ASSERT_EQ(parse(a_info_table, "V:2.8.1\nN:10:a\nI:23:4:0\nN:11:b\nI:23:4:0\nN:12:c\nI:23:4:0\n"), 0);
	ASSERT_EQ(parse(set_info_table,
	              "V:2.8.1\n"
	              "N:1:Twins\n"
	              "D:two of a kind\n"
	              "P:10:2:3\n"
	              "F:STR\n"
	              "P:10:3:4\n"
	              "F:SUST_STR KILL_GHOST\n"
	              "P:11:2:1\n"
	              "F:SH_FIRE ESP_EVIL\n"),
	    0);
	const artifact_set *s = &set_info[1];
	EXPECT_STREQ(set_name + s->name, "Twins");
	// Three P: lines make only two members: the second line for artifact 10 reuses its entry. The
	// piece count less one is the index, so "P:10:2:3" puts 3 in pval[1] and "P:10:3:4" puts 4 in
	// pval[2].
	EXPECT_EQ(s->num, 2);
	EXPECT_EQ(s->arts[0].a_idx, 10);
	EXPECT_EQ(s->arts[0].pval[1], 3);
	EXPECT_EQ(s->arts[0].pval[2], 4);
	EXPECT_EQ(s->arts[0].flags1[1], TR1_STR);
	EXPECT_EQ(s->arts[0].flags2[2], TR2_SUST_STR | TRAP2_KILL_GHOST);
	EXPECT_EQ(s->arts[1].a_idx, 11);
	EXPECT_EQ(s->arts[1].flags3[1], TR3_SH_FIRE);
	EXPECT_EQ(s->arts[1].esp[1], ESP_EVIL);

	// Parsing fills only the set's own list; this call writes the set number back into each member
	// artifact.
	init_sets_aux();
	EXPECT_EQ(a_info[10].set, 1);
	EXPECT_EQ(a_info[11].set, 1);
	EXPECT_EQ(a_info[12].set, -1);
}

TEST_F(Objects, EgoSlots)
{
	// Each R: line opens the next rarity slot, and the F: lines after it fill that slot. SLAY_EVIL
	// and R_HIGH therefore land in slot 0, and ESP_EVIL in slot 1.
	ASSERT_EQ(parse(e_info_table,
	              "V:2.8.1\n"
	              "N:1:of Light\n"
	              "N:2:Holy\n"
	              "J:聖なる\n"
	              "T:23:0:99\n"
	              "X:B:77:20\n"
	              "W:10:2:3:500\n"
	              "C:5:6:7:2\n"
	              "R:100\n"
	              "F:SLAY_EVIL | R_HIGH\n"
	              "R:30\n"
	              "F:ESP_EVIL\n"
	              "Z:blink\n"),
	    0);
	const ego_item_type *e = &e_info[2];
	EXPECT_STREQ(e_name + e->jname, "聖なる");
	EXPECT_TRUE(e->before);
	EXPECT_EQ(e->rating, 20);
	EXPECT_EQ(e->tval[0], 23);
	EXPECT_EQ(e->max_sval[0], 99);
	// 255 marks a class slot that no T: line has filled.
	EXPECT_EQ(e->tval[1], 255);
	EXPECT_EQ(e->level, 10);
	EXPECT_EQ(e->mrarity, 3);
	EXPECT_EQ(e->cost, 500);
	EXPECT_EQ(e->max_to_a, 7);
	EXPECT_EQ(e->max_pval, 2);
	EXPECT_EQ(e->rar[0], 100);
	EXPECT_EQ(e->rar[1], 30);
	EXPECT_EQ(e->flags1[0], TR1_SLAY_EVIL);
	EXPECT_EQ(e->fego[0], ETR_R_HIGH);
	EXPECT_EQ(e->esp[1], ESP_EVIL);
	EXPECT_EQ(e->power, 10);
	EXPECT_EQ(e->text, 0u);
	// An ego without T: lines has every class slot empty.
	for (int i = 0; i < MAX_EGO_TVALS; i++) EXPECT_EQ(e_info[1].tval[i], 255);
	EXPECT_FALSE(e_info[1].before);
}

TEST_F(Objects, RandartParts)
{
	ASSERT_EQ(parse(ra_info_table,
	              "V:2.8.1\n"
	              "G:1:1d2:0\n"
	              "N:1:anything here is ignored\n"
	              "T:23:0:99\n"
	              "X:-5:2\n"
	              "W:1:2:3\n"
	              "C:1:2:3:4\n"
	              "F:SPEED | R_HIGH\n"
	              "A:SPEED\n"
	              "G:2:3d4:5\n"),
	    0);
	// Generator lines count from 1 and the array from 0, so "G:1" fills ra_gen[0].
	EXPECT_EQ(ra_gen[0].active, 1);
	EXPECT_EQ(ra_gen[1].ds, 4);
	EXPECT_EQ(ra_gen[1].plus, 5);
	EXPECT_EQ(ra_gen[2].active, 0);
	const randart_part *p = &ra_info[1];
	EXPECT_EQ(p->value, -5);
	EXPECT_EQ(p->max, 2);
	EXPECT_EQ(p->tval[0], 23);
	EXPECT_EQ(p->tval[1], 255);
	// F: and A: lines name the same flags but fill separate words, flags1 and aflags1.
	EXPECT_EQ(p->flags1, TR1_SPEED);
	EXPECT_EQ(p->fego, ETR_R_HIGH);
	EXPECT_EQ(p->aflags1, TR1_SPEED);
	EXPECT_EQ(ra_head->names_size, 0u);
	EXPECT_EQ(ra_head->texts_size, 0u);
}

TEST_F(Objects, KindByTypedName)
{
	// Letter case is ignored, but the whole stored name must match, its "~" included. Either
	// language's name will do, and 0 means that no kind was found.
	EXPECT_EQ(test_item_name("dagger~"), 1);
	EXPECT_EQ(test_item_name("RING OF SPEED"), 2);
	EXPECT_EQ(test_item_name("ダガー"), 1);
	EXPECT_EQ(test_item_name("ダガ"), 0);
	EXPECT_EQ(test_item_name("Dagger"), 0);
}

TEST_F(Objects, EucTextAndTabsAreRead)
{
	// ダガー in EUC-JP, and a tab inside a flag list.
	ASSERT_EQ(parse(k_info_table, "V:2.8.1\nN:1:Dagger\nJ:\xA5\xC0\xA5\xAC\xA1\xBC\nG:|:W\nI:23:4:1\nF:STR\tINT\n"), 0);
	// The EUC-JP bytes compare equal to the literal written in this file, so the reader has
	// converted them before storing the name.
	EXPECT_STREQ(k_name + k_info[1].jname, "ダガー");
	EXPECT_EQ(k_info[1].flags1, TR1_STR | TR1_INT);
}
