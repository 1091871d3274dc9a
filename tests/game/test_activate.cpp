// Activation: tables of artifact rows, egos, kinds and random-artifact
// powers with what each visibly does and the recharge it leaves; the
// failure roll, songs, eggs, rune spells and the refusals.
#include "use_fixture.h"

#include "core/hooks.h"
#include "player/birth.h"

namespace {

// Runs do_cmd_activate with typed keys on worn or carried objects and checks what the power did,
// the recharge left on the object and, in places, the energy spent. SetUp swaps in a blank
// artifact table, wear and wear_artifact put a known object that activates in a slot, and the keys
// name that slot before answering the power's own questions. The table tests restore the whole
// player from a saved copy on each pass, so no row inherits the effects of the one before. Damage
// is read from m_list[1], the orc placed three squares east, in direction 6.
struct Activate : public UseWorld {
	std::vector<artifact_type> arts;

	void SetUp() override
	{
		UseWorld::SetUp();
		// The vector is a member because a_info keeps pointing into it after SetUp returns;
		// resizing it later would leave that pointer stale. Its 210 rows cover indexes up to 209,
		// and the highest used here is 150.
		arts.assign(210, artifact_type{});
		// Blank rows would otherwise all hold set number 0.
		for (auto &a : arts) a.set = -1;
		a_info = arts.data();
		max_a_idx = 210;
		dun_level = 5;
	}


	// A known object that activates, worn in the slot.
	object_type *wear(int slot, int k, int sval = -1)
	{
		object_type *o = put(slot, k);
		// The default of -1 keeps the sval the object already has; 0 is a real value and is
		// written.
		if (sval >= 0) o->sval = (byte)sval;
		o->ident |= IDENT_KNOWN;
		// The flag goes on the object itself, so even a plain dagger may be tried. It grants no
		// power: a dagger with nothing more is refused in RefusalsAndFailures.
		o->art_flags3 |= TR3_ACTIVATE;
		return o;
	}

	object_type *wear_artifact(int idx)
	{
		object_type *o = wear(INVEN_WIELD, K_DAGGER);
		// The dagger is only a carrier, and name1 selects the power. The field is a byte, so idx
		// must stay below 256.
		o->name1 = (byte)idx;
		return o;
	}
};

struct activation_case {
	int what; // artifact index, ego number, or kind sval, by the test
	cptr keys;
	bool (*effect)(Activate *);
	// Both ends are included. Equal ends mean a fixed recharge, and 0 to 0 means the object stays
	// ready.
	int least, most; // the recharge range
};

TEST_F(Activate, ArtifactsDoWhatTheirRowsSay)
{
	// Where damage is fixed the effect checks it exactly: artifact 83 takes the orc from 500 to
	// 428, which is 72 points.
	const activation_case cases[] = {
		{ 9, "", [](Activate *) { return p_ptr->fast >= 76; }, 150, 299 },
		{ 10, "", [](Activate *) { return p_ptr->chp > 400 && !p_ptr->poisoned; }, 200, 299 },
		{ 17, "", [](Activate *) { return p_ptr->invuln >= 5; }, 800, 800 },
		{ 44, "", [](Activate *) { return p_ptr->oppose_acid >= 21 && p_ptr->oppose_pois >= 21; }, 111, 111 },
		{ 53, "6", [](Activate *) { return m_list[1].hp < 500; }, 2, 2 },
		{ 61, "", [](Activate *) { return !p_ptr->poisoned && !p_ptr->afraid; }, 5, 5 },
		{ 83, "6", [](Activate *) { return m_list[1].hp == 428; }, 400, 400 },
		{ 109, "", [](Activate *) { return p_ptr->word_recall >= 16; }, 200, 200 },
		{ 137, "", [](Activate *) { return p_ptr->instrument_tune == 3; }, 100, 100 },
		{ 147, "", [](Activate *) { return p_ptr->chp > 400; }, 500, 500 },
		// Cancelling the direction spends the turn and leaves it ready.
		{ 53, "\033", [](Activate *) { return m_list[1].hp == 500; }, 0, 0 },
		// A cancelled identification likewise.
		{ 119, "", [](Activate *) { return TRUE; }, 0, 0 },
	};
	player_type saved = p_body;
	for (const auto &c : cases) {
		p_body = saved;
		// One hit point makes healing visible, and the poison and fear give the cures something to
		// remove. These must be set after the player is restored, or the copy would overwrite
		// them.
		p_ptr->chp = 1;
		p_ptr->poisoned = p_ptr->afraid = 9;
		reset_case();
		place(R_ORC, 10, 13, 500);
		wear_artifact(c.what);
		run(do_cmd_activate, (std::string("a") + c.keys).c_str());
		SCOPED_TRACE(testing::Message() << "artifact " << c.what);
		EXPECT_TRUE(c.effect(this));
		EXPECT_GE(inventory[INVEN_WIELD].timeout, c.least);
		EXPECT_LE(inventory[INVEN_WIELD].timeout, c.most);
		EXPECT_EQ(energy_use, 100);
	}
}

TEST_F(Activate, EgosKindsAndInstrumentsHaveTheirOwnPowers)
{
	struct {
		// Each row dresses the character itself, since the power may come from name2, from name2b
		// or from the kind's tval and sval. Rows one and two both teleport, one through each ego
		// field.
		void (*wear)(Activate *);
		cptr keys;
		bool (*effect)(Activate *);
		int least, most;
	} cases[] = {
		{ [](Activate *w) { w->wear(INVEN_WIELD, K_DAGGER)->name2 = 99; }, "", [](Activate *) { return py != 10 || px != 10; }, 51, 100 },
		{ [](Activate *w) { w->wear(INVEN_WIELD, K_DAGGER)->name2b = 15; }, "", [](Activate *) { return py != 10 || px != 10; }, 11, 20 },
		{ [](Activate *w) { w->wear(INVEN_WIELD, K_DAGGER)->name2 = 102; }, "", [](Activate *) { return p_ptr->tim_wraith >= 21; }, 51, 100 },
		{ [](Activate *w) { w->wear(INVEN_BODY, K_ROBE); inventory[INVEN_BODY].tval = TV_DRAG_ARMOR; inventory[INVEN_BODY].sval = 4; },
		    "6", [](Activate *) { return m_list[1].hp == 300; }, 90, 179 },
		{ [](Activate *w) { w->wear(INVEN_RING, K_RING, 18); }, "6",
		    [](Activate *) { return m_list[1].hp == 450 && p_ptr->oppose_fire >= 21; }, 50, 99 },
		{ [](Activate *w) { w->wear(INVEN_NECK, K_AMULET_ART, 17); }, "6", [](Activate *) { return m_list[1].hp == 400; }, 40, 99 },
	};
	player_type saved = p_body;
	for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); i++) {
		const auto &c = cases[i];
		p_body = saved;
		reset_case();
		place(R_ORC, 10, 13, 500);
		c.wear(this);
		int slot = -1;
		// The search keeps the last occupied slot, so it relies on the row having left a single
		// object in the equipment.
		for (int s = INVEN_WIELD; s < INVEN_TOTAL; s++)
			if (inventory[s].k_idx) slot = s;
		// The letter is worked out from the slot because the rows use different ones: the weapon
		// answers to a, the ring to e.
		run(do_cmd_activate, (std::string(1, index_to_label(slot)) + c.keys).c_str());
		SCOPED_TRACE(testing::Message() << "case " << i);
		EXPECT_TRUE(c.effect(this));
		EXPECT_GE(inventory[slot].timeout, c.least);
		EXPECT_LE(inventory[slot].timeout, c.most);
	}
}

TEST_F(Activate, AnArtifactWithoutARowUsesItsKindsPower)
{
	place(R_ORC, 10, 13, 500);
	object_type *o = wear(INVEN_BODY, K_ROBE);
	o->tval = TV_DRAG_ARMOR;
	o->sval = 4;
	// With no power of its own the artifact falls back on the armour's, the same one as in the
	// table above: 200 points off the orc's 500 and a recharge of at least 90.
	o->name1 = 150; // no row
	run(do_cmd_activate, "n6");
	EXPECT_EQ(m_list[1].hp, 300);
	EXPECT_GE(inventory[INVEN_BODY].timeout, 90);
}

TEST_F(Activate, ARingThatTeleportsIsDestroyed)
{
	wear(INVEN_RING, K_RING, 4);
	// The e picks the ring and the y answers the question that follows. The ring's slot ends up
	// empty, and the wearer is both moved and hurt.
	run(do_cmd_activate, "ey");
	EXPECT_EQ(inventory[INVEN_RING].k_idx, 0);
	EXPECT_TRUE(py != 10 || px != 10);
	EXPECT_LT(p_ptr->chp, p_ptr->mhp);
}

TEST_F(Activate, TheRingOfPowerRechargesByTheChosenPower)
{
	wear_artifact(13);
	// Escape at the choice of power must leave no recharge, or the second activation below would
	// be refused.
	run(do_cmd_activate, "a\033");
	EXPECT_EQ(inventory[INVEN_WIELD].timeout, 0);
	place(R_ORC, 10, 13, 5000);
	mark();
	run(do_cmd_activate, "ac6");
	EXPECT_GE(inventory[INVEN_WIELD].timeout, 300);
	// The same choice can end in either of two ways, so either message will do; the recharge is at
	// least 300 for both.
	EXPECT_TRUE(heard("指輪が敵の精神を支配しようとした！") || heard("滅びの山の炎を呼び出した！"));
}

TEST_F(Activate, SongsStartAndAreStoppedByActivatingAgain)
{
	object_type *o = wear(INVEN_BOW, K_BOW);
	o->tval = TV_INSTRUMENT;
	o->sval = 2;
	// For an instrument pval2 is the number of the tune, which also picks the music_info row that
	// gives the recharge.
	o->pval2 = 5;
	run(do_cmd_activate, "d");
	EXPECT_EQ(p_ptr->instrument_tune, 5);
	EXPECT_EQ(inventory[INVEN_BOW].timeout, music_info[5].init);
	run(do_cmd_activate, "d");
	// 255 is what the tune field holds once the song has been stopped.
	EXPECT_EQ(p_ptr->instrument_tune, 255);
	EXPECT_STREQ(message_str(0), "始動を停止した...");

	// A singer never fails to start one; anyone else can.
	inventory[INVEN_BOW].timeout = 0;
	// So low a skill makes the start fail. The failure leaves no recharge, so the next try, with
	// only the realm changed, is not refused.
	p_ptr->skill_dev = -200;
	run(do_cmd_activate, "d");
	EXPECT_STREQ(message_str(0), "うまく始動させることができなかった。");
	p_ptr->realm1 = 9;
	run(do_cmd_activate, "d");
	EXPECT_EQ(p_ptr->instrument_tune, 5);
}

TEST_F(Activate, EggsGrowAndStopFromThePack)
{
	object_type *o = put(0, K_WATER);
	o->tval = TV_EGG;
	o->ident |= IDENT_KNOWN;
	o->art_flags3 |= TR3_ACTIVATE;
	// The slash turns the prompt from the equipment to the pack. Eggs work from there, unlike the
	// dagger in RefusalsAndFailures.
	run(do_cmd_activate, "/a");
	// For an egg timeout serves as a switch, not a countdown: 1 while growth is stopped, 0 while
	// it goes on.
	EXPECT_EQ(inventory[0].timeout, 1);
	EXPECT_STREQ(message_str(0), "卵の成長を停止させた。");
	run(do_cmd_activate, "/a");
	EXPECT_EQ(inventory[0].timeout, 0);
	EXPECT_STREQ(message_str(0), "卵の成長を再開させた...");
}

TEST_F(Activate, RuneEgosCastTheSecondSpellWhileTheFirstRecharges)
{
	object_type *o = wear(INVEN_WIELD, K_DAGGER);
	o->name2 = 4;
	// The low byte is the first spell's mana and the high byte the second's. Each recharge comes
	// to ten times the mana: 7 leaves 70 in xtra2, and 3 leaves 30 in timeout.
	o->pval2 = (s16b)((7 << 8) | 3); // mana 3 for spell 1, 7 for spell 2
	o->timeout = 20;
	run(do_cmd_activate, "a2");
	EXPECT_EQ(inventory[INVEN_WIELD].xtra2, 70);
	// Both spells are now recharging, so the refusal comes before any question and no spell number
	// is typed.
	run(do_cmd_activate, "a");
	EXPECT_STREQ(message_str(0), "それは微かに音を立て、輝き、消えた...");
	inventory[INVEN_WIELD].timeout = 0;
	run(do_cmd_activate, "a1");
	EXPECT_EQ(inventory[INVEN_WIELD].timeout, 30);
}

TEST_F(Activate, RefusalsAndFailures)
{
	object_type *o = put(0, K_DAGGER);
	o->ident |= IDENT_KNOWN;
	o->art_flags3 |= TR3_ACTIVATE;
	run(do_cmd_activate, "/a");
	EXPECT_STREQ(message_str(0), "身につけていなければ始動できない。");
	// This refusal comes before the turn is spent, while the two below cost a full turn.
	EXPECT_EQ(energy_use, 0);

	wear(INVEN_WIELD, K_DAGGER);
	run(do_cmd_activate, "a");
	EXPECT_STREQ(message_str(0), "おっと、このアイテムは始動できない。");
	EXPECT_EQ(energy_use, 100);

	// The same powerless dagger now gets the recharging message, so the timeout is tested before
	// the lack of a power.
	inventory[INVEN_WIELD].timeout = 5;
	run(do_cmd_activate, "a");
	EXPECT_STREQ(message_str(0), "それは微かに音を立て、輝き、消えた...");
	EXPECT_EQ(energy_use, 100);
}

// ---- Random artifacts ----

TEST_F(Activate, RandomArtifactsRechargeByTheirRowOrTheirPower)
{
	random_artifacts[0].level = 1;
	struct {
		int tval; // TV_RANDART uses row pval2; else xtra2 with art_name
		int number;
		cptr keys;
		bool (*effect)(Activate *);
		// The recharge depends on the route to the power. Power 81 reached through row 34, worth
		// 500, leaves 50, a tenth of the value; reached directly through xtra2 it leaves 10.
		int least, most;
	} cases[] = {
		{ TV_RANDART, 34, "", [](Activate *) { return p_ptr->chp > 1; }, 50, 50 }, // 81, row value 500
		{ TV_RANDART, 51, "6", [](Activate *) { return TRUE; }, 80, 80 }, // light absorption
		{ 0, 169, "6", [](Activate *) { return TRUE; }, 0, 0 }, // its own number recharges not at all
		{ 0, 81, "", [](Activate *) { return p_ptr->chp > 1; }, 10, 10 },
		{ 0, 125, "", [](Activate *) { return py != 10 || px != 10; }, 45, 45 },
		{ 0, 10, "6", [](Activate *) { return TRUE; }, 0, 0 }, // nobody to drain
		{ 0, 95, "", [](Activate *) { return p_ptr->fast >= 21; }, 250, 250 },
		{ 0, 119, "", [](Activate *) { return p_ptr->food == 14999; }, 200, 200 },
		{ 0, 143, "", [](Activate *) { return p_ptr->poisoned >= 21; }, 0, 0 },
		{ 0, 30, "", [](Activate *w) { return w->heard("未知の始動効果: 30."); }, 0, 0 },
	};
	player_type saved = p_body;
	for (const auto &c : cases) {
		p_body = saved;
		p_ptr->chp = 1;
		reset_case();
		object_type *o = wear(INVEN_WIELD, K_DAGGER);
		if (c.tval == TV_RANDART) {
			o->tval = TV_RANDART;
			o->sval = 0;
			o->pval2 = (s16b)c.number;
		} else {
			// A name of its own makes the dagger a random artifact, and xtra2 is then read as the
			// power's number, not as the second timer it is for rune egos.
			o->art_name = (u16b)quark_add("of Tests");
			o->xtra2 = (s16b)c.number;
		}
		// Marked before the run so that the row for number 30 finds its message among those of
		// this activation.
		mark();
		run(do_cmd_activate, (std::string("a") + c.keys).c_str());
		SCOPED_TRACE(testing::Message() << "number " << c.number);
		EXPECT_TRUE(c.effect(this));
		EXPECT_GE(inventory[INVEN_WIELD].timeout, c.least);
		EXPECT_LE(inventory[INVEN_WIELD].timeout, c.most);
	}
}

TEST_F(Activate, LightAbsorptionDarkensAndFires)
{
	place(R_ORC, 10, 13, 5000);
	object_type *o = wear(INVEN_WIELD, K_DAGGER);
	o->art_name = (u16b)quark_add("of Tests");
	o->xtra2 = 169;
	run(do_cmd_activate, "a6");
	// The table above checks only the recharge of power 169; here the square beside the player
	// must go dark and the orc must lose hit points.
	EXPECT_FALSE(cave[10][11].info & CAVE_LIT);
	EXPECT_LT(m_list[1].hp, 5000);
}

} // namespace
