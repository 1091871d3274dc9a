// Staves, wands and rods: tables of kinds with what each visibly does, the
// shared failure roll and energy, charges of stacks, rod mana and tips.
#include "use_fixture.h"

#include "core/hooks.h"
#include "effects/spells2.h"

namespace {

// Puts a device into the pack, runs its command with fed keys and reads the outcome back from the
// player, the monster list, the grid and the pack. The three table tests share one path: restore
// the saved player, call reset_case(), forget the kind, carry the device, run the row's
// preparation, run the command, then check effect, awareness and charge. The other tests take a
// rule at a time, such as the failure roll, refusals, charges of stacks and rod mana. They work on
// global state, so a row must undo what the row before it left.
struct Devices : public UseWorld {
	void SetUp() override
	{
		UseWorld::SetUp();
		dun_level = 5;
	}
};

// A table row: sval picks the device, before arranges the scene once the device is in the pack,
// effect judges the result, and noticed is the awareness expected of the kind afterwards. The
// lambdas capture nothing, so they convert to plain function pointers; the fixture comes in as an
// argument for place() and heard().
struct device_case {
	int sval;
	void (*before)(Devices *);
	bool (*effect)(Devices *);
	bool noticed;
};

TEST_F(Devices, EveryStaffDoesWhatItSays)
{
	// Rows that read m_list[1] rely on their monster landing in the first slot. Staff 22 appears
	// twice: without preparation it gives at least 16 turns of speed and is noticed, but with 3
	// turns running it adds just 5, giving 8, and goes unnoticed.
	const device_case cases[] = {
		{ 1, [](Devices *) {}, [](Devices *) { return p_ptr->slow >= 16; }, TRUE },
		{ 4, [](Devices *) {}, [](Devices *) { return py != 10 || px != 10; }, TRUE },
		{ 16, [](Devices *) { p_ptr->chp = 1; }, [](Devices *) { return p_ptr->chp > 1; }, TRUE },
		{ 17, [](Devices *) { p_ptr->poisoned = 9; }, [](Devices *) { return !p_ptr->poisoned; }, TRUE },
		{ 17, [](Devices *) {}, [](Devices *) { return TRUE; }, FALSE }, // nothing to cure
		{ 18, [](Devices *) { p_ptr->chp = 1; }, [](Devices *) { return p_ptr->chp > 250; }, TRUE },
		{ 19, [](Devices *) { p_ptr->csp = 0; }, [](Devices *) { return p_ptr->csp == p_ptr->msp; }, TRUE },
		{ 22, [](Devices *) {}, [](Devices *) { return p_ptr->fast >= 16; }, TRUE },
		{ 22, [](Devices *) { p_ptr->fast = 3; }, [](Devices *) { return p_ptr->fast == 8; }, FALSE },
		{ 21, [](Devices *w) { w->place(R_ORC, 10, 14); }, [](Devices *) { return m_list[1].mspeed < 110; }, TRUE },
		{ 25, [](Devices *w) { w->place(R_ORC, 10, 14, 500); }, [](Devices *) { return m_list[1].hp < 500; }, TRUE },
		{ 28, [](Devices *) { dun_level = 0; }, [](Devices *w) { return w->heard("ダンジョンが揺れた。"); }, TRUE },
		{ 29, [](Devices *) { dun_level = 0; }, [](Devices *) { return TRUE; }, FALSE }, // the town is spared
		{ 32, [](Devices *w) { w->place(R_GHOST, 10, 14, 500); }, [](Devices *) { return m_list[1].hp < 500; }, TRUE },
	};
	player_type saved = p_body;
	for (const auto &c : cases) {
		p_body = saved;
		// The depth is not part of p_body, and the rows for staffs 28 and 29 set it to 0, so it is
		// put back separately.
		dun_level = 5;
		reset_case();
		// Awareness belongs to the kind, not the item. Left set by the first row for staff 17, it
		// would make the second one, which expects FALSE, fail.
		world.kinds[K_USE_STAFF].aware = world.kinds[K_USE_STAFF].tried = false;
		carry(K_USE_STAFF, c.sval)->pval = 5;
		c.before(this);
		mark();
		run(do_cmd_use_staff, "a");
		SCOPED_TRACE(testing::Message() << "staff " << c.sval);
		EXPECT_TRUE(c.effect(this));
		EXPECT_EQ(aware(K_USE_STAFF), c.noticed);
		EXPECT_EQ(energy_use, 100);
		// An unnoticed use is charged like any other: 5 becomes 4 in the FALSE rows too.
		EXPECT_EQ(inventory[0].pval, 4);
	}
}

TEST_F(Devices, EveryWandDoesWhatItSays)
{
	// The player stands at (10, 10) and aims east, so a monster at (10, 13) or a wall at (10, 12)
	// lies in the path. Rows with == pin the damage out of 500: wand 12 takes 75, wand 20 takes
	// 60, wand 22 takes 72 and wand 26 takes 100. The others ask for a minimum or for some loss.
	const device_case cases[] = {
		{ 3, [](Devices *w) { w->place(R_ORC, 10, 13); }, [](Devices *) { return m_list[1].fx != 13 || m_list[1].fy != 10; }, TRUE },
		{ 6, [](Devices *) { cave[10][12].feat = TF_GRANITE; }, [](Devices *) { return cave[10][12].feat != TF_GRANITE; }, TRUE },
		{ 8, [](Devices *w) { w->place(R_ORC, 10, 13); }, [](Devices *) { return m_list[1].csleep > 0; }, TRUE },
		{ 9, [](Devices *w) { w->place(R_ORC, 10, 13); }, [](Devices *) { return m_list[1].mspeed < 110; }, TRUE },
		{ 12, [](Devices *w) { w->place(R_ORC, 10, 13, 500); }, [](Devices *) { return m_list[1].hp == 425; }, TRUE },
		{ 15, [](Devices *w) { w->place(R_ORC, 10, 13, 500); }, [](Devices *) { return m_list[1].hp < 500; }, TRUE },
		{ 18, [](Devices *w) { w->place(R_ORC, 10, 13, 500); }, [](Devices *) { return m_list[1].hp < 500; }, TRUE },
		{ 20, [](Devices *w) { w->place(R_ORC, 10, 13, 500); }, [](Devices *) { return m_list[1].hp == 440; }, TRUE },
		{ 22, [](Devices *w) { w->place(R_ORC, 10, 13, 500); }, [](Devices *) { return m_list[1].hp == 428; }, TRUE },
		{ 26, [](Devices *w) { w->place(R_ORC, 10, 13, 500); }, [](Devices *) { return m_list[1].hp == 400; }, TRUE },
		{ 29, [](Devices *w) { w->place(R_ORC, 10, 13, 500); }, [](Devices *) { return m_list[1].hp <= 425; }, TRUE },
		{ 12, [](Devices *) {}, [](Devices *) { return TRUE; }, FALSE }, // drains nobody
	};
	player_type saved = p_body;
	for (const auto &c : cases) {
		p_body = saved;
		// The last row aims wand 12 at nobody; an orc kept from the row before would be drained
		// and noticed.
		reset_case();
		world.kinds[K_USE_WAND].aware = world.kinds[K_USE_WAND].tried = false;
		carry(K_USE_WAND, c.sval)->pval = 5;
		c.before(this);
		run(do_cmd_aim_wand, "a6");
		// Built after the command, because the text is formatted here and has to show the hit
		// points and sleep the wand left.
		SCOPED_TRACE(testing::Message() << "wand " << c.sval << " hp " << m_list[1].hp << " sleep " << m_list[1].csleep);
		EXPECT_TRUE(c.effect(this));
		EXPECT_EQ(aware(K_USE_WAND), c.noticed);
		EXPECT_EQ(inventory[0].pval, 4);
	}
}

TEST_F(Devices, EveryRodTipDoesWhatItSays)
{
	const device_case cases[] = {
		{ 9, [](Devices *) { p_ptr->chp = 1; }, [](Devices *) { return p_ptr->chp > 400; }, TRUE },
		{ 8, [](Devices *) { p_ptr->image = 9; }, [](Devices *) { return !p_ptr->image; }, TRUE },
		{ 10, [](Devices *) { p_ptr->stat_cur[A_CON] = 9; }, [](Devices *) { return p_ptr->stat_cur[A_CON] == 15; }, TRUE },
		{ 11, [](Devices *) {}, [](Devices *) { return p_ptr->fast >= 16; }, TRUE },
		{ 22, [](Devices *w) { w->place(R_ORC, 10, 13, 500); }, [](Devices *) { return m_list[1].hp < 500; }, TRUE },
		{ 26, [](Devices *w) { w->place(R_ORC, 10, 13, 500); }, [](Devices *) { return m_list[1].hp == 428; }, TRUE },
		{ 13, [](Devices *w) { w->place(R_ORC, 10, 13); }, [](Devices *) { return m_list[1].fx != 13 || m_list[1].fy != 10; }, TRUE },
	};
	player_type saved = p_body;
	for (const auto &c : cases) {
		p_body = saved;
		reset_case();
		world.kinds[K_ROD_BODY].aware = world.kinds[K_ROD_BODY].tried = false;
		// The rows share one tip kind. Giving it the row's sval makes it match the number that the
		// body carries in pval.
		world.kinds[K_ROD_TIP].sval = (byte)c.sval;
		object_type *rod = carry(K_ROD_BODY, 0);
		rod->pval = c.sval;
		// pval2 is the mana the body can hold and timeout the mana it has now, so the rod starts
		// full.
		rod->pval2 = rod->timeout = 50;
		c.before(this);
		// An unknown rod always asks for a direction.
		run(do_cmd_zap_rod, "a6");
		SCOPED_TRACE(testing::Message() << "tip " << c.sval << " hp " << m_list[1].hp);
		EXPECT_TRUE(c.effect(this));
		EXPECT_EQ(aware(K_ROD_BODY), c.noticed);
		// The tip costs 10 mana, taken from 50.
		EXPECT_EQ(inventory[0].timeout, 40);
	}
}

TEST_F(Devices, AHopelessChanceStillWorksNowAndThen)
{
	p_ptr->skill_dev = 10;
	// Skill 10 against level 60 gives -40 and not -50, which fits a level counted as 50 at most.
	// The TRUE flag makes it ten times worse, -400.
	int chance = device_chance(60, FALSE);
	EXPECT_EQ(chance, -40);
	EXPECT_EQ(device_chance(60, TRUE), -400);
	p_ptr->confused = 5;
	// Without confusion this would be 10 - 20 = -10.
	EXPECT_EQ(device_chance(20, FALSE), -15);
	// 1 in 44 becomes a chance of 3, which then works one time in three.
	int worked = 0;
	// 66000 / 44 / 3 is 500 expected successes with a standard deviation of about 22, so the
	// bounds at 120 either side leave chance little room to fail the test. The loop uses the -40
	// worked out before the confusion.
	const int tries = 66000;
	for (int i = 0; i < tries; i++)
		if (!device_fails(chance)) worked++;
	EXPECT_GT(worked, 380);
	EXPECT_LT(worked, 620);
}

TEST_F(Devices, AFailedUseCostsTheTurnAndTheChargeStays)
{
	p_ptr->skill_dev = -100;
	carry(K_USE_STAFF, 4)->pval = 5;
	run(do_cmd_use_staff, "a");
	EXPECT_EQ(energy_use, 100);
	EXPECT_EQ(inventory[0].pval, 5);
	EXPECT_STREQ(message_str(0), "杖をうまく使えなかった。");
	// A failed use teaches nothing, so the kind is not even marked as tried.
	EXPECT_FALSE(tried(K_USE_STAFF));
}

TEST_F(Devices, EmptyDevicesAreMarkedAndCostTheTurn)
{
	carry(K_USE_WAND, 15)->pval = 0;
	run(do_cmd_aim_wand, "a6");
	EXPECT_EQ(energy_use, 100);
	EXPECT_STREQ(message_str(0), "この魔法棒にはもう魔力が残っていない。");
	// The mark goes on this item's ident; the kind is not what is empty.
	EXPECT_TRUE(inventory[0].ident & IDENT_EMPTY);
}

TEST_F(Devices, AntiMagicAndFloorStacksRefuseWithoutCost)
{
	p_ptr->antimagic = 5;
	carry(K_USE_STAFF, 4)->pval = 5;
	// No keys are fed: the refusal has to come before an item is asked for.
	run(do_cmd_use_staff, "");
	EXPECT_STREQ(message_str(0), "反魔法フィールドの中ではあらゆる魔法が使えない。");
	EXPECT_EQ(energy_use, 0);
	p_ptr->antimagic = 0;
	// The slot and the count are cleared together to keep them in step, leaving the floor as the
	// place to choose from with "-".
	inventory[0] = object_type{};
	inven_cnt = 0;
	drop(K_USE_STAFF, py, px, 2);
	run(do_cmd_use_staff, "-");
	EXPECT_STREQ(message_str(0), "まずは杖を拾わなければ。");
	EXPECT_EQ(energy_use, 0);
}

// A staff's pval counts the charges of each staff in the stack. Using one of three with 4 charges
// must leave two with 4 and a separate one with 3, since a single pval cannot hold both numbers.
TEST_F(Devices, AStaffFromAStackIsSplitOff)
{
	object_type *o = carry(K_USE_STAFF, 16, 3);
	o->pval = 4;
	world.kinds[K_USE_STAFF].aware = true;
	run(do_cmd_use_staff, "a");
	int stack = -1, single = -1;
	// Told apart by number, so the test does not depend on which slot the split staff lands in.
	for (int i = 0; i < INVEN_PACK; i++) {
		if (inventory[i].k_idx != K_USE_STAFF) continue;
		if (inventory[i].number == 2) stack = i;
		if (inventory[i].number == 1) single = i;
	}
	ASSERT_GE(stack, 0);
	ASSERT_GE(single, 0);
	EXPECT_EQ(inventory[stack].pval, 4);
	EXPECT_EQ(inventory[single].pval, 3);
	EXPECT_TRUE(said("杖をまとめなおした。", 12));
}

// Unlike staffs, wands pool their charges: the 9 belongs to all three together, so one aim leaves
// 8 and the stack stays whole.
TEST_F(Devices, AWandStackSharesOneChargeLess)
{
	object_type *o = carry(K_USE_WAND, 15, 3);
	o->pval = 9;
	run(do_cmd_aim_wand, "a6");
	EXPECT_EQ(inventory[0].number, 3);
	EXPECT_EQ(inventory[0].pval, 8);
}

TEST_F(Devices, TheWildWandLearnsItselfFromWhatItDid)
{
	int learned = 0;
	// One aim need not make the kind aware, so up to 30 are tried, each with a new orc and a new
	// wand.
	for (int i = 0; i < 30 && !learned; i++) {
		reset_case();
		place(R_ORC, 10, 13, 5000);
		carry(K_USE_WAND, 24)->pval = 5;
		run(do_cmd_aim_wand, "a6");
		if (aware(K_USE_WAND)) learned = 1;
	}
	EXPECT_TRUE(learned);
	EXPECT_EQ(world.kinds[K_USE_WAND].sval, 24);
}

TEST_F(Devices, RodsNeedManaAndGiveItBackWhenCancelled)
{
	world.kinds[K_ROD_TIP].sval = 9;
	object_type *rod = carry(K_ROD_BODY, 0);
	rod->pval = 9;
	rod->pval2 = 50;
	// Below the cost of 10, so the zap is refused: the turn is spent but the 5 mana stay.
	rod->timeout = 5;
	world.kinds[K_ROD_BODY].aware = true; // a known healing rod asks no direction
	run(do_cmd_zap_rod, "a");
	EXPECT_STREQ(message_str(0), "ロッドにはまだ十分な魔力がない。");
	EXPECT_EQ(energy_use, 100);
	EXPECT_EQ(inventory[0].timeout, 5);

	// The identify tip finds nothing to identify: the mana comes back.
	world.kinds[K_ROD_TIP].sval = 2;
	// Changed along with the tip's sval, so that body and tip still match.
	inventory[0].pval = 2;
	inventory[0].timeout = 20;
	run(do_cmd_zap_rod, "a");
	EXPECT_EQ(inventory[0].timeout, 20);
	EXPECT_EQ(energy_use, 100);
}

TEST_F(Devices, ATipIsAttachedToAnEmptyBody)
{
	world.kinds[K_ROD_TIP].sval = 9;
	// Cheapness halves the tip's cost from 10 to 5, which fits a capacity of 6. Without it 10
	// exceeds 6 and the second half of the test gets its refusal.
	world.kinds[K_ROD_BODY].flags4 = TR4_CHEAPNESS;
	object_type *rod = carry(K_ROD_BODY, 0);
	rod->pval2 = 6; // half the tip's cost of 10 would be 5
	put(1, K_ROD_TIP, 2)->pval = 10;
	inventory[1].sval = 9;
	// The tip is chosen first (b), then the body to take it (a). One tip of the two is used up,
	// and no energy is spent.
	run(do_cmd_zap_rod, "ba");
	EXPECT_EQ(inventory[0].pval, 9);
	EXPECT_EQ(inventory[1].number, 1);
	EXPECT_EQ(energy_use, 0);

	// A body too weak for the tip refuses it.
	world.kinds[K_ROD_BODY].flags4 = 0;
	// A new body in slot c, because the one in slot a already has its tip.
	put(2, K_ROD_BODY)->pval2 = 6;
	run(do_cmd_zap_rod, "bc");
	EXPECT_STREQ(message_str(0), "このロッドは魔力が低い。");
	EXPECT_EQ(inventory[1].number, 1);
}

TEST_F(Devices, ABodyWithoutATipFallsToTheScripts)
{
	object_type *rod = carry(K_ROD_BODY, 0);
	rod->pval2 = rod->timeout = 50;
	world.kinds[K_ROD_BODY].aware = true;
	run(do_cmd_zap_rod, "a"); // no direction asked
	EXPECT_EQ(energy_use, 100);
	EXPECT_EQ(inventory[0].timeout, 50); // the empty record costs nothing
}

} // namespace
