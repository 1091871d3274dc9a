// Quaffing: a table of potion kinds with what each visibly does and whether
// it teaches the kind; the experience of the first identification, food,
// the stack, the alchemist's bottle; fountains and bottles.
#include "use_fixture.h"

#include "core/hooks.h"

namespace {

// Drives the quaff and fountain commands with scripted keys and checks the player, pack, floor and
// grid afterwards. Most of the work is in one table, where a row prepares the player, a potion is
// carried and drunk, and the row's own check runs on the result. The tests share the global
// player, the kind table and the inventory, so they put these back by hand wherever one quaff
// could influence the next.
struct Potions : public UseWorld {};

// One row of the table. The two functions are plain pointers filled from lambdas without captures,
// so they can reach nothing but globals such as p_ptr. The same sval may appear in several rows
// with different preparations, to show when a kind is learnt and when it is not.
struct potion_case {
	int tval, sval;
	void (*before)();
	bool (*effect)(); // what the player should see afterwards
	bool noticed;
};

TEST_F(Potions, EveryKindDoesWhatItSays)
{
	// The numbers come from the preparation in the same row. Sval 13 takes 400 experience down to
	// 300, or leaves it at 400 with hold_life; sval 29 lifts a running speed of 10 to 15 without
	// being noticed. Ranges and lower bounds stand where the duration is rolled.
	const potion_case cases[] = {
		{ TV_POTION, 0, [] {}, [] { return TRUE; }, TRUE },
		{ TV_POTION, 3, [] { p_ptr->allow_one_death = 0; }, [] { return p_ptr->allow_one_death == 1; }, TRUE },
		{ TV_POTION, 4, [] {}, [] { return p_ptr->slow >= 16 && p_ptr->slow <= 40; }, TRUE },
		{ TV_POTION, 5, [] {}, [] { return p_ptr->food == 99 + 10 && p_ptr->paralyzed == 4; }, TRUE },
		{ TV_POTION, 6, [] {}, [] { return p_ptr->poisoned >= 10; }, TRUE },
		{ TV_POTION, 6, [] { p_ptr->resist_pois = TRUE; }, [] { return p_ptr->poisoned == 0; }, FALSE },
		{ TV_POTION, 7, [] { p_ptr->resist_blind = TRUE; }, [] { return p_ptr->blind == 0; }, FALSE },
		{ TV_POTION, 11, [] {}, [] { return p_ptr->paralyzed >= 4; }, TRUE },
		{ TV_POTION, 11, [] { p_ptr->free_act = TRUE; }, [] { return p_ptr->paralyzed == 0; }, FALSE },
		{ TV_POTION, 12, [] {}, [] { return TRUE; }, FALSE }, // no realm to learn from
		{ TV_POTION, 13, [] { p_ptr->exp = 400; }, [] { return p_ptr->exp == 300; }, TRUE },
		{ TV_POTION, 13, [] { p_ptr->exp = 400; p_ptr->hold_life = TRUE; }, [] { return p_ptr->exp == 400; }, FALSE },
		{ TV_POTION, 16, [] { p_ptr->stat_cur[A_STR] = 15; }, [] { return p_ptr->stat_cur[A_STR] < 15; }, TRUE },
		{ TV_POTION, 24, [] {}, [] { return p_ptr->tim_infra >= 101; }, TRUE },
		{ TV_POTION, 25, [] {}, [] { return p_ptr->tim_invis >= 13; }, TRUE },
		{ TV_POTION, 26, [] { p_ptr->poisoned = 20; }, [] { return p_ptr->poisoned == 10; }, FALSE }, // still poisoned
		{ TV_POTION, 27, [] { p_ptr->poisoned = 20; }, [] { return p_ptr->poisoned == 0; }, TRUE },
		{ TV_POTION, 27, [] {}, [] { return TRUE; }, FALSE }, // nothing to cure
		{ TV_POTION, 28, [] { p_ptr->afraid = 20; }, [] { return p_ptr->afraid == 0; }, TRUE },
		{ TV_POTION, 29, [] {}, [] { return p_ptr->fast >= 16 && p_ptr->fast <= 40; }, TRUE },
		{ TV_POTION, 29, [] { p_ptr->fast = 10; }, [] { return p_ptr->fast == 15; }, FALSE },
		{ TV_POTION, 30, [] {}, [] { return p_ptr->oppose_fire >= 11; }, TRUE },
		{ TV_POTION, 31, [] {}, [] { return p_ptr->oppose_cold >= 11; }, TRUE },
		{ TV_POTION, 32, [] {}, [] { return p_ptr->hero >= 26; }, TRUE },
		{ TV_POTION, 33, [] {}, [] { return p_ptr->shero >= 26; }, TRUE },
		{ TV_POTION, 34, [] { p_ptr->chp = 1; }, [] { return p_ptr->chp >= 3; }, TRUE },
		{ TV_POTION, 36, [] { p_ptr->chp = 1; p_ptr->stun = 5; }, [] { return p_ptr->chp >= 7 && !p_ptr->stun; }, TRUE },
		{ TV_POTION, 37, [] { p_ptr->chp = 1; }, [] { return p_ptr->chp == std::min(301, (int)p_ptr->mhp); }, TRUE },
		{ TV_POTION, 37, [] {}, [] { return TRUE; }, FALSE }, // whole and well: nothing seen
		{ TV_POTION, 38, [] { p_ptr->chp = 1; }, [] { return p_ptr->chp > 900; }, TRUE },
		{ TV_POTION, 39, [] { p_ptr->chp = 1; p_ptr->black_breath = TRUE; },
		    [] { return p_ptr->chp > 900 && !p_ptr->black_breath; }, TRUE },
		{ TV_POTION, 40, [] { p_ptr->csp = 0; }, [] { return p_ptr->csp == p_ptr->msp; }, TRUE },
		{ TV_POTION, 40, [] {}, [] { return TRUE; }, FALSE }, // a full pool prints nothing
		{ TV_POTION, 42, [] { p_ptr->stat_cur[A_STR] = 10; }, [] { return p_ptr->stat_cur[A_STR] == 15; }, TRUE },
		{ TV_POTION, 48, [] {}, [] { return p_ptr->stat_max[A_STR] > 15; }, TRUE },
		{ TV_POTION, 59, [] { p_ptr->exp = 100; }, [] { return p_ptr->exp == 100 + 60; }, TRUE },
		{ TV_POTION, 60, [] {}, [] { return p_ptr->oppose_pois >= 21 && p_ptr->oppose_acid >= 21; }, TRUE },
		{ TV_POTION, 61, [] { p_ptr->image = 10; p_ptr->blind = 10; }, [] { return !p_ptr->image && !p_ptr->blind; }, TRUE },
		{ TV_POTION, 62, [] {}, [] { return p_ptr->invuln >= 8; }, TRUE },
		{ TV_POTION2, 3, [] {}, [] { return p_ptr->mimic_form == 3; }, TRUE },
		{ TV_POTION2, 3, [] { p_ptr->mimic_form = 5; p_ptr->tim_mimic = 9; }, [] { return p_ptr->mimic_form == 5; }, FALSE },
		{ TV_POTION2, 17, [] { p_ptr->csane = 1; }, [] { return p_ptr->csane > 1; }, TRUE },
	};
	// A copy of the whole player, put back before each row, so that a timer or drained stat left
	// by one potion cannot change the outcome of the next.
	player_type saved = p_body;
	for (const auto &c : cases) {
		p_body = saved;
		int k = c.tval == TV_POTION ? (int)K_POTION : (int)K_POTION2;
		// All rows of a tval share one kind entry, so both flags must be cleared or a kind learnt
		// in an earlier row would still count as known here.
		world.kinds[k].aware = world.kinds[k].tried = false;
		object_type *o = carry(k, c.sval);
		// The pval is the food value. The row for sval 5 relies on it: food is set to 99 and the
		// draught adds 10, giving 109.
		o->pval = 10;
		c.before();
		run(do_cmd_quaff_potion, "a");
		SCOPED_TRACE(testing::Message() << "tval " << c.tval << " sval " << c.sval);
		EXPECT_TRUE(c.effect());
		EXPECT_EQ(aware(k), c.noticed);
		EXPECT_TRUE(tried(k));
		EXPECT_EQ(energy_use, 100);
		EXPECT_EQ(inven_cnt, 0); // used up, noticed or not
		// The expectations do not stop the loop, so the slot is cleared even if a potion was
		// wrongly left over.
		inventory[0] = object_type{};
	}
}

TEST_F(Potions, TheFirstIdentificationPaysByLevel)
{
	// The expected gains are this level divided by the character's: 40 / 1 = 40 and 40 / 20 = 2.
	world.kinds[K_POTION].level = 40;
	struct {
		int lev;
		s32b gain;
	} cases[] = { { 1, 40 }, { 20, 2 } };
	for (const auto &c : cases) {
		world.kinds[K_POTION].aware = false;
		// Resistance left from the round before has to go: as the speed row above shows,
		// prolonging a running effect need not teach the kind, and then no experience would be
		// paid.
		p_ptr->oppose_fire = 0;
		p_ptr->lev = (s16b)c.lev;
		p_ptr->exp = p_ptr->max_exp = 0;
		carry(K_POTION, 30); // resist heat: always noticed
		run(do_cmd_quaff_potion, "a");
		EXPECT_EQ(p_ptr->exp, c.gain) << c.lev;
	}
	// A known kind pays nothing again.
	carry(K_POTION, 30);
	run(do_cmd_quaff_potion, "a");
	// Still the 2 points from the level 20 round, since the loop left the kind known.
	EXPECT_EQ(p_ptr->exp, 2);
}

TEST_F(Potions, APotionFeedsAndLeavesTheRestOfTheStack)
{
	object_type *o = carry(K_POTION, 0, 3);
	o->pval = 300;
	run(do_cmd_quaff_potion, "a");
	// The pval of 300 is added to a starting food of 5000.
	EXPECT_EQ(p_ptr->food, 5300);
	EXPECT_EQ(inventory[0].number, 2);
}

TEST_F(Potions, AnAlchemistKeepsTheBottleOfAPackPotionOnly)
{
	player_class alchemist{};
	// The class is recognised by its magic_key, so an otherwise empty class is enough.
	alchemist.magic_key = 5;
	cp_ptr = &alchemist;
	carry(K_POTION, 0);
	run(do_cmd_quaff_potion, "a");
	ASSERT_EQ(inven_cnt, 1);
	EXPECT_EQ(inventory[0].k_idx, K_BOTTLE);

	inventory[0] = object_type{};
	inven_cnt = 0;
	world.kinds[K_POTION].sval = 0;
	int o = drop(K_POTION, py, px);
	// Unlike carry, drop takes no sval, so it is set on the floor object itself. The key "-" then
	// picks from the floor instead of the pack.
	o_list[o].sval = 0;
	run(do_cmd_quaff_potion, "-");
	EXPECT_EQ(inven_cnt, 0);
	EXPECT_EQ(cave[py][px].o_idx, 0);
	// The class is a local variable, so the global pointer must not outlive this test.
	cp_ptr = nullptr;
}

// Static storage, because the hook is a plain function and has no other way to hand its arguments
// to the test.
static int quaff_seen[3];
static bool see_quaff(cptr fmt)
{
	// Each call takes the next argument, so the order of the calls gives tval, sval and pval.
	for (int &v : quaff_seen) v = get_next_arg(fmt);
	return TRUE;
}

TEST_F(Potions, KindsWithoutAnEffectGoToTheScriptsAndStayUnknown)
{
	add_hook(HOOK_QUAFF, see_quaff, "test_see_quaff");
	object_type *o = carry(K_POTION, 14);
	o->pval = 7;
	run(do_cmd_quaff_potion, "a");
	EXPECT_EQ(quaff_seen[0], TV_POTION);
	EXPECT_EQ(quaff_seen[1], 14);
	EXPECT_EQ(quaff_seen[2], 7);
	EXPECT_FALSE(aware(K_POTION));
	// Taken out again so that quaffing in later tests does not reach this function.
	del_hook(HOOK_QUAFF, see_quaff);
}

// ---- Fountains ----

struct Fountains : public UseWorld {
	void SetUp() override
	{
		UseWorld::SetUp();
		feature(FEAT_FOUNTAIN, FF1_FLOOR | FF1_REMEMBER, '_');
		feature(FEAT_EMPTY_FOUNTAIN, FF1_FLOOR | FF1_REMEMBER, '_');
		cave[py][px].feat = FEAT_FOUNTAIN;
		// The grid's special holds the potion's sval and special2 the draughts left. The potion
		// kind gets the same sval below so that the two match.
		cave[py][px].special = 30; // resist heat
		cave[py][px].special2 = 2;
		world.kinds[K_POTION].sval = 30;
	}
};

// Two draughts go from 2 to 1 and then to an empty fountain; the third try meets the dry one and
// gets the message.
TEST_F(Fountains, DraughtsRunOutAndLeaveItDry)
{
	run(do_cmd_drink_fountain, "y");
	EXPECT_GE(p_ptr->oppose_fire, 11);
	EXPECT_EQ(cave[py][px].special2, 1);
	EXPECT_TRUE(cave[py][px].info & CAVE_FOUNTAIN_KNOWN);
	EXPECT_EQ(energy_use, 0);
	EXPECT_FALSE(aware(K_POTION)); // the kind is not learnt from a fountain
	run(do_cmd_drink_fountain, "y");
	EXPECT_EQ(cave[py][px].feat, FEAT_EMPTY_FOUNTAIN);
	run(do_cmd_drink_fountain, "y");
	EXPECT_STREQ(message_str(0), "泉は干上がっている。");
}

TEST_F(Fountains, DecliningFillsABottle)
{
	carry(K_BOTTLE, 1, 2);
	cave[py][px].info |= CAVE_FOUNTAIN_KNOWN;
	// The "n" declines the drink and the "a" chooses the bottles.
	run(do_cmd_drink_fountain, "na");
	EXPECT_EQ(cave[py][px].special2, 1);
	bool potion = false;
	for (int i = 0; i < INVEN_PACK; i++)
		if (inventory[i].k_idx == K_POTION) potion = object_known_p(&inventory[i]);
	EXPECT_TRUE(potion);
	EXPECT_EQ(energy_use, 0);

	// Two slots are cleared because one bottle of the two is left beside the new potion. The
	// fountain still has a draught, so the next refusal is about the missing bottle and not about
	// a dry fountain.
	inventory[0] = inventory[1] = object_type{};
	inven_cnt = 0;
	run(do_cmd_drink_fountain, "n");
	EXPECT_STREQ(message_str(0), "水を入れるビンを持っていない。");
}

} // namespace
