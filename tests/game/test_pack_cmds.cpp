// The pack and equipment commands with keys: wielding into each kind of
// slot and the two-handed rules, the quiver, taking off and dropping with
// curses, destroying with its count, share of charges and artifacts, the
// lists, inscriptions and refuelling.
#include "items_fixture.h"

#include "game/cmd3.h"

namespace {

struct PackCmds : public ItemsWorld {};

TEST_F(PackCmds, WieldSaysWhereTheObjectWent)
{
	// Both calls name INVEN_WIELD so that slots 25 and 26 can hold weapons too; the table then
	// expects three daggers in a row to fill 24, 25 and 26.
	part(25, INVEN_WIELD);
	part(26, INVEN_WIELD);
	// The rows share one inventory and depend on their order: a dagger reaches slot 25 because the
	// row before filled 24. The letter in each message is the slot counted from 24, so 27 gives
	// (d) and 36 gives (m).
	struct {
		int k;
		int slot;
		cptr verb;
	} cases[] = {
		{ K_DAGGER, 24, "(a)を打撃用に装備した。" },
		{ K_DAGGER, 25, "(b)を装備した。" },
		{ K_DAGGER, 26, "(c)を装備した。" },
		{ K_BOW, 27, "(d)を射撃用に装備した。" },
		{ K_TORCH, 36, "(m)を光源にした。" },
		{ K_ROBE, 37, "(n)を装備した。" },
	};
	for (const auto &c : cases) {
		// Pack slot 0 is free again in every round because the wield before it took the pack's one
		// object.
		put(0, c.k);
		run(do_cmd_wield, "a");
		EXPECT_EQ(inventory[c.slot].k_idx, c.k) << c.slot;
		EXPECT_TRUE(last_ends(c.verb)) << c.slot << " " << newest();
		EXPECT_EQ(energy_use, 100);
	}
	EXPECT_EQ(inven_cnt, 0);
	EXPECT_EQ(equip_cnt, 6);
}

TEST_F(PackCmds, ArrowsGoIntoTheQuiverWholeAndMerge)
{
	put(INVEN_BOW, K_BOW);
	// Both stacks are marked known and differ in nothing but their number, so they can merge: 10 +
	// 15 = 25.
	put(INVEN_AMMO, K_ARROW, 10)->ident |= IDENT_KNOWN;
	put(0, K_ARROW, 15)->ident |= IDENT_KNOWN;
	// Taken before the command, since a merge adds to a slot already in use and must leave the
	// count of worn things alone.
	int worn = equip_cnt;
	run(do_cmd_wield, "a");
	EXPECT_EQ(inventory[INVEN_AMMO].number, 25);
	EXPECT_EQ(inven_cnt, 0);
	EXPECT_EQ(equip_cnt, worn);
	EXPECT_TRUE(last_ends("を矢筒に入れた。"));

	// Arrows that do not stack push the old ones back into the pack.
	put(0, K_ARROW, 5)->to_h = 3;
	// The bonus of 3 keeps these five from stacking with the 25 in the quiver. The two stacks
	// change places, and the old one lands in pack slot 0.
	inventory[0].ident |= IDENT_KNOWN;
	run(do_cmd_wield, "a");
	EXPECT_EQ(inventory[INVEN_AMMO].number, 5);
	EXPECT_EQ(inventory[0].number, 25);
}

TEST_F(PackCmds, ShieldsAndTwoHandedWeapons)
{
	// The rule sits on the kind, not on the object, so changing it later also changes the dagger
	// already in hand.
	world.kinds[K_DAGGER].flags4 = TR4_MUST2H;
	put(INVEN_WIELD, K_DAGGER);
	put(0, K_SHIELD);
	run(do_cmd_wield, "a");
	EXPECT_EQ(inventory[INVEN_ARM].k_idx, 0);
	EXPECT_TRUE(last_ends("は両手用武器と同時に装備できない。"));
	EXPECT_EQ(energy_use, 0);

	// A weapon that could take two hands asks; no keeps the shield off.
	world.kinds[K_DAGGER].flags4 = TR4_COULD2H;
	// The refused shield still lies in pack slot 0. The a picks it, and the second key answers the
	// question about the weapon.
	run(do_cmd_wield, "an");
	EXPECT_EQ(inventory[INVEN_ARM].k_idx, 0);
	run(do_cmd_wield, "ay");
	EXPECT_EQ(inventory[INVEN_ARM].k_idx, K_SHIELD);

	// And a must-two-hands weapon cannot join a worn shield.
	inventory[INVEN_WIELD] = object_type{};
	// The weapon was blanked by hand, without a command to keep the books, so the count has to be
	// lowered by hand as well.
	equip_cnt--;
	world.kinds[K_DAGGER].flags4 = TR4_MUST2H;
	put(0, K_DAGGER);
	run(do_cmd_wield, "a");
	EXPECT_EQ(inventory[INVEN_WIELD].k_idx, 0);
	EXPECT_TRUE(last_ends("は盾と同時に装備できない。"));
}

TEST_F(PackCmds, CursedObjectsHoldOnAndWarn)
{
	put(INVEN_BODY, K_ROBE)->ident |= IDENT_CURSED;
	put(0, K_ROBE);
	run(do_cmd_wield, "a");
	EXPECT_TRUE(last_ends("は呪われているようだ。"));
	// The n is the body slot's letter here, not a no: slot 37 is 13 past 24.
	run(do_cmd_takeoff, "n");
	EXPECT_STREQ(message_str(0), "ふーむ、どうやら呪われているようだ。");
	EXPECT_EQ(energy_use, 0);
	// The slash turns the prompt from the pack to the equipment; without it the n would be looked
	// up among the pack's letters.
	run(do_cmd_drop, "/n");
	EXPECT_EQ(inventory[INVEN_BODY].k_idx, K_ROBE);

	// A known cursed robe asks before it is put on, and freezes the wearer.
	inventory[INVEN_BODY].ident = 0;
	run(do_cmd_takeoff, "n");
	// Taking off costs half of the 100 that wielding costs.
	EXPECT_EQ(energy_use, 50);
	inventory[0].ident |= IDENT_CURSED | IDENT_KNOWN;
	// The a picks the robe and the n declines the warning, so the body slot stays empty until the
	// second try answers y.
	run(do_cmd_wield, "an");
	EXPECT_EQ(inventory[INVEN_BODY].k_idx, 0);
	run(do_cmd_wield, "ay");
	EXPECT_TRUE(said("うわ！ すさまじく冷たい！"));
	EXPECT_EQ(inventory[INVEN_BODY].sense, 1);
}

TEST_F(PackCmds, CursedPackItemsDropUnlessTheyRefuse)
{
	put(0, K_ROBE)->ident |= IDENT_CURSED;
	// A curse alone holds worn things but not carried ones; the robe falls for the usual half
	// turn.
	run(do_cmd_drop, "a");
	EXPECT_EQ(inven_cnt, 0);
	EXPECT_EQ(energy_use, 50);
	EXPECT_EQ(pile_size(py, px), 1);

	// With this flag on the kind the same cursed robe stays in the pack, and the refused drop
	// costs no energy.
	world.kinds[K_ROBE].flags4 = TR4_CURSE_NO_DROP;
	put(0, K_ROBE)->ident |= IDENT_CURSED;
	run(do_cmd_drop, "a");
	EXPECT_EQ(inven_cnt, 1);
	EXPECT_EQ(energy_use, 0);
}

TEST_F(PackCmds, DroppingPartOfAStackAsksHowMany)
{
	put(0, K_POTION, 5);
	// The a picks the stack, and the 2 ended by Return is the count: 5 - 2 = 3 stay in the pack.
	run(do_cmd_drop, "a2\r");
	EXPECT_EQ(inventory[0].number, 3);
	EXPECT_EQ(o_list[cave[py][px].o_idx].number, 2);
}

TEST_F(PackCmds, TakingOffTheLauncherEmptiesTheQuiver)
{
	put(INVEN_BOW, K_BOW);
	put(INVEN_AMMO, K_ARROW, 20);
	// The d is the launcher's slot, 24 + 3 = 27. The arrows are not named, yet they must leave the
	// quiver with it.
	run(do_cmd_takeoff, "d");
	EXPECT_EQ(inventory[INVEN_BOW].k_idx, 0);
	EXPECT_EQ(inventory[INVEN_AMMO].k_idx, 0);
	// The count is of pack slots, not of objects: one for the bow and one for the stack of 20
	// arrows.
	EXPECT_EQ(inven_cnt, 2);
	EXPECT_EQ(equip_cnt, 0);
}

TEST_F(PackCmds, DestroyAsksUnlessACountForcesIt)
{
	put(0, K_RING); // valuable
	run(do_cmd_destroy, "an");
	EXPECT_EQ(inven_cnt, 1);
	EXPECT_EQ(energy_use, 0);
	// The name is taken while the object still exists, for after the command slot 0 is empty.
	std::string name = name_of(&inventory[0]);
	// A count given beforehand stands in for the answer, so the a needs no y after it.
	command_arg = 1;
	run(do_cmd_destroy, "a");
	EXPECT_EQ(inven_cnt, 0);
	EXPECT_EQ(energy_use, 100);
	EXPECT_TRUE(said((name + "を壊した。").c_str()));
}

TEST_F(PackCmds, DestroyingWandsTakesTheirShareOfTheCharges)
{
	put(0, K_WAND, 5)->pval = 10;
	// The keys pick the stack, give the count and confirm. Two wands of five take 10 * 2 / 5 = 4
	// charges with them, which leaves 6 on the other three.
	run(do_cmd_destroy, "a2\ry");
	EXPECT_EQ(inventory[0].number, 3);
	EXPECT_EQ(inventory[0].pval, 6);
}

TEST_F(PackCmds, ArtifactsCannotBeDestroyed)
{
	put(0, K_AMULET_ART)->name1 = A_ORSEL;
	auto_destroy = FALSE;
	// The y is there to agree to any question, so that the refusal comes from the artifact and not
	// from a declined prompt.
	run(do_cmd_destroy, "ay");
	EXPECT_EQ(inven_cnt, 1);
	EXPECT_EQ(energy_use, 0);
	EXPECT_TRUE(last_ends("は破壊不可能だ。"));
	// The failed attempt still marks the object: it comes away with a sense value and IDENT_SENSE,
	// which later descriptions can use.
	EXPECT_EQ(inventory[0].sense, 8);
	EXPECT_TRUE(inventory[0].ident & IDENT_SENSE);
}

TEST_F(PackCmds, TheListsShowWeightAndPassTheKeyOn)
{
	put(0, K_DAGGER)->weight = 120;
	// The key that closes the list is not swallowed but left in command_new as the next command.
	// Escape, tried below, leaves 0 there.
	feed("w");
	do_cmd_inven();
	EXPECT_EQ(command_new, 'w');
	EXPECT_TRUE(command_see);
	EXPECT_EQ(command_wrk, 0);
	feed("\033");
	do_cmd_equip();
	EXPECT_EQ(command_new, 0);
	// command_wrk tells which list was opened last: 0 after the pack, USE_EQUIP after the
	// equipment.
	EXPECT_EQ(command_wrk, USE_EQUIP);
	EXPECT_EQ(energy_use, 0);
}

TEST_F(PackCmds, InscriptionsAreWrittenAndErased)
{
	put(0, K_DAGGER);
	run(do_cmd_inscribe, "a@w1\r");
	// The note is a number that quark_str turns into text; 0 means no inscription, as the erasing
	// below shows.
	EXPECT_STREQ(quark_str(inventory[0].note), "@w1");
	// Messages waiting on the top line eat no key of the inscription.
	bool kept_more = auto_more, kept_quick = quick_messages;
	auto_more = FALSE;
	quick_messages = TRUE;
	run(do_cmd_inscribe, "a@w2\r");
	EXPECT_STREQ(quark_str(inventory[0].note), "@w2");
	// Both options are globals that outlive this test, so they go back to what they were. EXPECT
	// does not stop the test, so a failed check above still reaches this.
	auto_more = kept_more;
	quick_messages = kept_quick;
	run(do_cmd_uninscribe, "a");
	EXPECT_EQ(inventory[0].note, 0);
	EXPECT_STREQ(message_str(0), "銘を消した。");
	run(do_cmd_uninscribe, "a");
	EXPECT_STREQ(message_str(0), "このアイテムには消すべき銘がない。");
	EXPECT_EQ(energy_use, 0);
}

TEST_F(PackCmds, RefuellingCapsTheLightAndUsesUpOneSource)
{
	put(INVEN_LITE, K_LANTERN)->timeout = 10000;
	put(0, K_FLASK, 3);
	run(do_cmd_refill, "a");
	// The flask would carry the lantern past 15000, so the light stops there and the rest of the
	// oil is lost.
	EXPECT_EQ(inventory[INVEN_LITE].timeout, 15000);
	EXPECT_TRUE(said("ランプの油は一杯だ。"));
	EXPECT_EQ(inventory[0].number, 2);
	EXPECT_EQ(energy_use, 50);

	inventory[INVEN_LITE] = world.make(K_TORCH);
	inventory[INVEN_LITE].timeout = 1000;
	// The two flasks left over hold slot 0, so the torch goes into slot 1 and is picked with b.
	put(1, K_TORCH)->timeout = 2000;
	run(do_cmd_refill, "b");
	// The sum is 1000 + 2000 and 5 on top. The spare torch is used up, which leaves the flasks as
	// the one pack entry.
	EXPECT_EQ(inventory[INVEN_LITE].timeout, 3005);
	EXPECT_TRUE(said("松明はいっそう明るく輝いた。"));
	EXPECT_EQ(inven_cnt, 1);

	world.kinds[K_TORCH].flags4 = 0;
	// No keys are fed because the command has to give up before it asks for a fuel.
	run(do_cmd_refill, "");
	EXPECT_STREQ(message_str(0), "この光源は寿命を延ばせない。");
	inventory[INVEN_LITE] = object_type{};
	run(do_cmd_refill, "");
	EXPECT_STREQ(message_str(0), "光源を装備していない。");
}

TEST_F(PackCmds, ObservingShowsTheClassAndKindTexts)
{
	// A class without a description and a kind without a text: nothing known.
	put(0, K_BOOK);
	run(do_cmd_observe, "a");
	EXPECT_STREQ(message_str(0), "このアイテムについて特に知っていることはない。");
	EXPECT_EQ(energy_use, 0);

	// A dagger has its class text; the screen pages to the closing line.
	put(0, K_DAGGER);
	inventory[0].ident |= IDENT_KNOWN;
	// The pause before a key makes the game wait for it, and the screen of that moment is kept in
	// hdl_waits.
	hdl_feed_pause(1);
	feed("a");
	hdl_feed_pause(1);
	feed(" ");
	do_cmd_observe();
	const auto &w = hdl_waits();
	ASSERT_FALSE(w.empty());
	// The last wait is the one for the space, so this is the screen the player reads before going
	// back to the game.
	const auto &screen = w.back();
	EXPECT_NE(screen[1].find("アイテムの能力:"), std::string::npos);
	bool closing = false, hint = false;
	for (const auto &line : screen) {
		if (line.find("[何かキーを押すとゲームに戻ります]") != std::string::npos) closing = true;
		if (line.find("*鑑定*する必要がある") != std::string::npos) hint = true;
	}
	EXPECT_TRUE(closing);
	EXPECT_TRUE(hint);
	// Nothing left over means that the command took both keys, the choice and the space.
	EXPECT_EQ(hdl_pending(), 0);
}

} // namespace
