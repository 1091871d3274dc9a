// Fixing an artifact of the player's own design through the keys of the
// headless front end: what may be offered, the price of the powers chosen
// at each power level, the menu's keys and colours, and the named result.
#include "level_pack_fixture.h"

#include <string>
#include <vector>

#include "core/message.h"
#include "core/util.h"
#include "core/z-term.h"
#include "core/z-util.h"
#include "data/init2.h"
#include "data/limits.h"
#include "game/cmd2.h"
#include "game/dungeon.h"
#include "object/object1.h"
#include "object/object2.h"
#include "player/player.h"
#include "platform/headless/main-hdl.h"

namespace {

class CreateArtifact : public LevelPackTest {
  protected:
	int kind = 0;

	void SetUp() override
	{
		LevelPackTest::SetUp();
		for (int k = 1; k < max_k_idx && !kind; k++)
			if (k_info[k].name && k_info[k].tval == TV_SWORD && !(k_info[k].flags3 & TR3_NORM_ART)) kind = k;
		ASSERT_TRUE(kind);
		p_ptr->lev = 50;
	}

	// A marked object in pack slot 0 holding exp.
	object_type *marked(s32b exp, int number = 1)
	{
		object_type *o = &inventory[0];
		object_prep(o, kind);
		o->art_flags4 |= TR4_ART_EXP;
		o->exp = exp;
		o->number = (byte)number;
		inven_cnt = 1;
		return o;
	}

	static void run(cptr keys)
	{
		feed(keys);
		energy_use = 0;
		do_cmd_create_artifact();
		EXPECT_EQ(hdl_pending(), 0) << keys;
	}
};

TEST_F(CreateArtifact, OnlyMarkedObjectsWithEnoughExperienceAreOffered)
{
	object_type *o = marked(999);
	EXPECT_FALSE(item_tester_hook_artifactized(o));
	o->exp = 1000;
	EXPECT_TRUE(item_tester_hook_artifactized(o));
	o->art_flags4 = 0;
	EXPECT_FALSE(item_tester_hook_artifactized(o));

	run("");
	EXPECT_EQ(messages().back(), "能力を固定するアイテムがない。");
	EXPECT_EQ(energy_use, 100); // even this costs the turn
}

TEST_F(CreateArtifact, ArtifactsAndEgosAreRefused)
{
	object_type *o = marked(5000);
	o->name2 = 1;
	run("a");
	EXPECT_NE(messages().back().find("はすでに名のあるアイテムです！"), std::string::npos);
	o->name2 = 0;
	o->art_name = quark_add("test");
	run("a");
	EXPECT_NE(messages().back().find("はすでにアーティファクトです！"), std::string::npos);
	EXPECT_TRUE(o->art_flags4 & TR4_ART_EXP);
}

TEST_F(CreateArtifact, AStackBreaksToOneBeforeTheMenuEvenWhenCancelled)
{
	object_type *o = marked(5000, 3);
	run("a\x1b");
	auto said = messages();
	ASSERT_GE(said.size(), 2u);
	EXPECT_EQ(said[said.size() - 2], "複数のアイテムを強化するにはエネルギーが足りない！");
	EXPECT_EQ(said.back().substr(0, 1), "2");
	EXPECT_NE(said.back().find("が壊れた！"), std::string::npos);
	EXPECT_EQ(o->number, 1);
	EXPECT_EQ(o->exp, 5000);
	EXPECT_TRUE(o->art_flags4 & TR4_ART_EXP);
	EXPECT_EQ(energy_use, 100);
}

TEST_F(CreateArtifact, ThePriceScalesWithThePowerLevel)
{
	// Row a of page 0 (strength) scales: cost times 2^power - 1; row q
	// (slay orc) costs once; page 1's '3' (resist disenchantment) once.
	struct {
		cptr keys;
		s32b want[6];
	} cases[] = {
		{ "a", { 0, 5000, 15000, 35000, 75000, 155000 } },
		{ "q", { 700, 700, 700, 700, 700, 700 } },
		{ "j", { 0, 50000, 150000, 350000, 750000, 1550000 } },
		{ "+3", { 60000, 60000, 60000, 60000, 60000, 60000 } },
		{ "aq", { 700, 5700, 15700, 35700, 75700, 155700 } },
	};
	for (const auto &c : cases) {
		// The rows stay chosen until the command is used again.
		marked(2000000000);
		run((std::string("a") + c.keys + "\x1b").c_str());
		for (int p = 0; p <= 5; p++) EXPECT_EQ(get_flags_exp(p), c.want[p]) << c.keys << " power " << p;
	}
	// A row above the character's level costs nothing even when chosen.
	p_ptr->lev = 39;
	EXPECT_EQ(get_flags_exp(1), 700);
}

TEST_F(CreateArtifact, TooLittleExperienceEndsSilentlyAndZeroLeftIsEnough)
{
	object_type *o = marked(1000);
	// Pauses let the menu wait for its keys, so its screens are seen.
	feed("aa");
	hdl_feed_pause(1);
	run("\r"); // strength: 5000 at power 1
	EXPECT_TRUE(o->art_flags4 & TR4_ART_EXP);
	EXPECT_EQ(o->exp, 1000);
	EXPECT_FALSE(o->art_flags1 & TR1_STR);
	EXPECT_EQ(o->art_name, 0);

	// Infravision at power 1 costs exactly the 1000 held: nothing is left,
	// and that is enough. A cancelled name prompt gives the alchemist's name.
	feed("ai");
	hdl_feed_pause(1);
	run("\r \x1b");
	EXPECT_TRUE(o->art_flags1 & TR1_INFRA);
	EXPECT_EQ(o->exp, 0);
	EXPECT_EQ(o->pval, 1);
	EXPECT_FALSE(o->art_flags4 & TR4_ART_EXP);
	EXPECT_EQ(std::string(quark_str(o->art_name)), "錬金術師の");

	// What the menu showed while it waited: the remainder and the power.
	bool saw_zero = false, saw_short = false, saw_power = false;
	for (const auto &rows : hdl_waits()) {
		if (rows.size() < 4) continue;
		if (rtrim_cells(rows[2]) == "残経験値: 0") saw_zero = true;
		if (rtrim_cells(rows[2]) == "残経験値: -4000") saw_short = true;
		if (rtrim_cells(rows[3]) == "パワー(I/D:増加/減少): 1") saw_power = true;
	}
	EXPECT_TRUE(saw_zero && saw_short && saw_power);
}

TEST_F(CreateArtifact, TheFinishedArtifactIsNamedKnownAndProof)
{
	object_type *o = marked(1000);
	run("aQ\r Star\r"); // an upper-case letter chooses like a lower-case one
	EXPECT_TRUE(o->art_flags1 & TR1_SLAY_ORC);
	EXPECT_EQ(o->exp, 0);
	u32b ignore = TR3_IGNORE_ACID | TR3_IGNORE_ELEC | TR3_IGNORE_FIRE | TR3_IGNORE_COLD;
	EXPECT_EQ(o->art_flags3 & ignore, ignore);
	EXPECT_TRUE(o->ident & IDENT_KNOWN);
	EXPECT_TRUE(o->ident & IDENT_STORE);
	EXPECT_TRUE(o->ident & IDENT_MENTAL);
	EXPECT_EQ(std::string(quark_str(o->art_name)), "《Star》という名の");
	EXPECT_TRUE(artifact_p(o));
	EXPECT_FALSE(item_tester_hook_artifactized(o));
	// A name that looks like a format stays a name.
	o = marked(1000);
	run("aq\r %s%n\r");
	EXPECT_EQ(std::string(quark_str(o->art_name)), "《%s%n》という名の");
}

TEST_F(CreateArtifact, RowsAboveTheLevelAreGreyAndOnlyRingTheBell)
{
	p_ptr->lev = 10;
	object_type *o = marked(100000);
	// Strength needs level 40: grey, and its key only rings; page 1's '4'
	// names no row. Power 0 makes the pval 0.
	feed("aa+4-D");
	feed("q\r \r");
	energy_use = 0;
	do_cmd_create_artifact();
	EXPECT_EQ(hdl_pending(), 0);
	EXPECT_EQ(hdl_noise, 2);
	EXPECT_FALSE(o->art_flags1 & TR1_STR);
	EXPECT_TRUE(o->art_flags1 & TR1_SLAY_ORC);
	EXPECT_EQ(o->pval, 0);

	// The page as drawn: strength grey, the chosen slay orc light green,
	// poison brand white, with keys and base costs.
	Term_save();
	EXPECT_EQ(show_flags(0, 5), 27);
	EXPECT_EQ(attr(5, 5), TERM_L_DARK);
	EXPECT_EQ(row(5).substr(5, 3), "a) ");
	EXPECT_NE(row(5).find("(経験値 5000)"), std::string::npos);
	EXPECT_EQ(attr(45, 5), TERM_L_GREEN);
	EXPECT_EQ(row(5).substr(45, 3), "q) ");
	EXPECT_EQ(attr(45, 11), TERM_WHITE);
	EXPECT_EQ(row(11).substr(45, 3), "w) ");
	EXPECT_NE(row(15).find("0) "), std::string::npos); // row 26, the last
	EXPECT_EQ(show_flags(3, 1), 2);
	Term_load();
}

} // namespace
