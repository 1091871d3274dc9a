// Eating: a table of food kinds, fire stones, corpses and their races'
// effects (glands, tainted flesh, benefits), cutting meat and curing it,
// and what each kind of eater gets out of a meal.
#include "use_fixture.h"

namespace {

// Feeds the player food, fire stones and flesh through the eat, cut and cure commands and checks
// nourishment, side effects and what is left in the pack. An item of flesh carries its race,
// weight and freshness, while the race record supplies the weight, flags and blows that decide
// what the flesh does; tests therefore edit erace first and then build the item with corpse().
// Races of eaters are swapped through rp_ptr and put back at the end.
struct Eating : public UseWorld {
	void SetUp() override
	{
		UseWorld::SetUp();
		world.kind(K_CORPSE, TV_CORPSE, 1, "Corpse", "死体", 0);
		// Adding a kind may move the text buffer, so the global pointer is taken again after it;
		// the old one could dangle.
		k_name = world.kn.text.data();
		world.kinds[K_CORPSE].aware = true;
		erace[R_ORC].weight = 1000;
		p_ptr->food = 3000;
	}

	// A corpse item of the race, sval 1 (corpse), 3 (head) or 5 (meat).
	object_type *corpse(int sval, int race, s32b weight, s32b pval, int number = 1)
	{
		object_type *o = carry(K_CORPSE, sval, number);
		// pval2 links the flesh to its race, and pval is its freshness.
		o->pval2 = (s16b)race;
		o->weight = weight;
		o->pval = pval;
		return o;
	}
};

TEST_F(Eating, EveryFoodDoesWhatItSays)
{
	// Food 0 appears twice: resistance to poison both stops the effect and leaves the kind
	// unknown. Food 37 sets the stomach to 14999 and then adds the item's own pval of 10.
	struct {
		int sval;
		void (*before)();
		bool (*effect)();
		bool noticed;
	} cases[] = {
		{ 0, [] {}, [] { return p_ptr->poisoned >= 10; }, TRUE },
		{ 0, [] { p_ptr->resist_pois = TRUE; }, [] { return !p_ptr->poisoned; }, FALSE },
		{ 3, [] {}, [] { return p_ptr->confused >= 10; }, TRUE },
		{ 6, [] {}, [] { return p_ptr->chp < p_ptr->mhp; }, TRUE },
		{ 12, [] { p_ptr->poisoned = 5; }, [] { return !p_ptr->poisoned; }, TRUE },
		{ 16, [] { p_ptr->chp = 1; }, [] { return p_ptr->chp >= 5; }, TRUE },
		{ 17, [] { p_ptr->stat_cur[A_STR] = 10; }, [] { return p_ptr->stat_cur[A_STR] == 15; }, TRUE },
		{ 32, [] {}, [] { return TRUE; }, TRUE },
		{ 37, [] { p_ptr->poisoned = 5; }, [] { return !p_ptr->poisoned && p_ptr->food == 14999 + 10; }, TRUE },
		{ 40, [] { p_ptr->black_breath = TRUE; p_ptr->cut = 9; }, [] { return !p_ptr->black_breath && !p_ptr->cut; }, TRUE },
		{ 41, [] { p_ptr->hp_mod = 0; }, [] { return p_ptr->hp_mod == 70; }, TRUE },
		{ 25, [] {}, [] { return TRUE; }, FALSE }, // no effect of its own
	};
	player_type saved = p_body;
	for (const auto &c : cases) {
		p_body = saved;
		world.kinds[K_USE_FOOD].aware = false;
		carry(K_USE_FOOD, c.sval)->pval = 10;
		c.before();
		run(do_cmd_eat_food, "a");
		SCOPED_TRACE(testing::Message() << "food " << c.sval);
		EXPECT_TRUE(c.effect());
		EXPECT_EQ(aware(K_USE_FOOD), c.noticed);
		EXPECT_EQ(energy_use, 100);
		// Eaten even when nothing was noticed. The loop also depends on it, since the next row's
		// food must be item a.
		EXPECT_EQ(inven_cnt, 0);
	}
}

TEST_F(Eating, EachKindOfEaterIsFedItsShare)
{
	// Zeroed races, so the flags set here are the sole traits that can change the share. Of a food
	// value of 1000 an ordinary eater gets all, the vampire a tenth (100) and the undead a
	// twentieth (50).
	player_race vampire{}, undead{};
	vampire.flags1 = PR1_VAMPIRE;
	undead.flags1 = PR1_NO_FOOD | PR1_UNDEAD;
	player_race *kept = rp_ptr;
	struct {
		player_race *race;
		int food;
	} cases[] = { { nullptr, 3000 + 1000 }, { &vampire, 3000 + 100 }, { &undead, 3000 + 50 } };
	for (const auto &c : cases) {
		rp_ptr = c.race ? c.race : kept;
		p_ptr->food = 3000;
		carry(K_USE_FOOD, 35)->pval = 1000;
		run(do_cmd_eat_food, "a");
		EXPECT_EQ(p_ptr->food, c.food);
	}
	// rp_ptr must not outlive this function pointing at its local races.
	rp_ptr = kept;
}

TEST_F(Eating, FireStonesFeedTheFlameOnlyForThoseWhoCan)
{
	// An ordinary race is not offered the stone at all, so the command ends without a prompt and
	// the same stone is still there for the fiery race below.
	carry(K_FIRESTONE, 3);
	run(do_cmd_eat_food, "");
	EXPECT_STREQ(message_str(0), "食べ物がない。");

	player_race fiery{};
	fiery.flags1 = PR1_TP;
	player_race *kept = rp_ptr;
	rp_ptr = &fiery;
	p_ptr->mtp = 15;
	// Five points short of the maximum of 15, to which the stone fills the pool.
	p_ptr->ctp = 10;
	run(do_cmd_eat_food, "a");
	EXPECT_EQ(p_ptr->ctp, 15);
	EXPECT_TRUE(aware(K_FIRESTONE));
	carry(K_FIRESTONE, 3);
	p_ptr->ctp = p_ptr->mtp; // full (the level gained may have changed the pool)
	mark();
	run(do_cmd_eat_food, "a");
	EXPECT_TRUE(heard("火焔石はこれ以上食べられない！"));
	// With a full pool the stone is still used up.
	EXPECT_EQ(inven_cnt, 0);
	rp_ptr = kept;
}

TEST_F(Eating, ACorpseIsNeverEatenUpAndMeatIs)
{
	corpse(1, R_ORC, 800, 500);
	run(do_cmd_eat_food, "a");
	EXPECT_EQ(inven_cnt, 1);
	// A meal takes 10 off the weight, 800 to 790, and leaves the corpse in its slot.
	EXPECT_EQ(inventory[0].weight, 790);
	EXPECT_EQ(p_ptr->food, 3000 + 2500);

	// Too little left: the turn goes and nothing else happens.
	inventory[0].weight = 300; // the limit is 7/20 of 1000
	// 7/20 of 1000 is 350, so 800 was enough and 300 is not. The food is set back to show that
	// this attempt adds nothing.
	p_ptr->food = 3000;
	run(do_cmd_eat_food, "a");
	EXPECT_STREQ(message_str(0), "食べられる部分がほとんどない。");
	EXPECT_EQ(energy_use, 100);
	EXPECT_EQ(p_ptr->food, 3000);

	inventory[0] = object_type{};
	inven_cnt = 0;
	corpse(5, R_ORC, 10, 1500, 2);
	run(do_cmd_eat_food, "a");
	// Meat goes by the piece: one of the two is gone.
	EXPECT_EQ(inventory[0].number, 1);
}

TEST_F(Eating, FireGlandsBurstWhenFreshAndLendResistanceWhenStale)
{
	// The weight is the yardstick for freshness: 3000 lies above 1000 and 500 below it. With
	// flags3 cleared, fire breath is what is being tested.
	erace[R_DRAKE].weight = 1000;
	erace[R_DRAKE].flags4 = RF4_BR_FIRE;
	erace[R_DRAKE].flags3 = 0;
	// Cutting keeps the glands: fresh flesh (freshness far above the race's
	// weight) bursts.
	corpse(1, R_DRAKE, 1000, 3000);
	int hp = p_ptr->chp;
	run(do_cmd_cut_corpse, "a");
	EXPECT_LT(p_ptr->chp, hp);
	// A burst harms and gives no resistance; the two outcomes exclude each other.
	EXPECT_EQ(p_ptr->oppose_fire, 0);

	// Stale flesh only lends the resistance, cut or eaten.
	inventory[0] = object_type{};
	inven_cnt = 0;
	corpse(1, R_DRAKE, 1000, 500);
	hp = p_ptr->chp;
	run(do_cmd_cut_corpse, "a");
	EXPECT_EQ(p_ptr->chp, hp);
	EXPECT_GE(p_ptr->oppose_fire, 10);
}

TEST_F(Eating, PoisonousFleshGivesNoBenefits)
{
	// Cold immunity is the benefit to be lent, and the poisonous blow below must suppress it.
	erace[R_ORC].flags3 = RF3_IM_COLD;
	erace[R_ORC].blow[0] = monster_blow{ RBM_HIT, RBE_POISON, 1, 4 };
	corpse(1, R_ORC, 800, 500);
	run(do_cmd_eat_food, "a");
	EXPECT_GT(p_ptr->poisoned, 0);
	EXPECT_EQ(p_ptr->oppose_cold, 0);

	// Without the poisonous blow the same flesh lends its resistance.
	erace[R_ORC].blow[0] = monster_blow{};
	p_ptr->poisoned = 0;
	// The corpse from the first meal is eaten again, as a meal does not use it up.
	run(do_cmd_eat_food, "a");
	EXPECT_GE(p_ptr->oppose_cold, 10);
}

TEST_F(Eating, CuttingAHeadYieldsMeatByTheRacesWeight)
{
	erace[R_ORC].weight = 3000;
	corpse(3, R_ORC, 100, 1000);
	// Cutting needs a meat kind to create, so the water slot is borrowed for one with sval 5.
	world.kind(K_WATER, TV_CORPSE, 5, "Meat", "肉", 0);
	k_name = world.kn.text.data();
	run(do_cmd_cut_corpse, "a");
	int meat = -1;
	for (int i = 0; i < INVEN_PACK; i++)
		if (inventory[i].k_idx == K_WATER) meat = i;
	ASSERT_GE(meat, 0);
	// A weight of 90 comes out as nine pieces.
	EXPECT_EQ(inventory[meat].number, 9); // 100 + 10 - 20 = 90
	EXPECT_EQ(inventory[meat].pval2, R_ORC);
	EXPECT_GE(inventory[meat].pval, 1000);
	EXPECT_TRUE(said("死体から肉をとった。"));

	// Skeletons give nothing, without a cost.
	for (int i = 0; i < INVEN_TOTAL; i++) inventory[i] = object_type{};
	inven_cnt = 0;
	corpse(2, R_ORC, 100, 1000);
	run(do_cmd_cut_corpse, "a");
	EXPECT_STREQ(message_str(0), "そこから肉はとれない。");
	EXPECT_EQ(energy_use, 0);
}

TEST_F(Eating, SaltedMeatKeepsLonger)
{
	object_type *meat = corpse(5, R_ORC, 10, 1500);
	(void)meat;
	put(1, K_POTION, 3);
	inventory[1].sval = 5;
	world.kinds[K_POTION].aware = true;
	inventory[1].ident |= IDENT_KNOWN;
	// Meat a, salt b, then a quantity of 2: two of the three are used, leaving one, and the meat's
	// timeout becomes 400.
	run(do_cmd_cure_meat, "ab2\r");
	EXPECT_EQ(inventory[0].timeout, 400);
	EXPECT_EQ(inventory[1].number, 1);
	EXPECT_TRUE(said("肉を塩漬けにした。", 12));
	EXPECT_EQ(energy_use, 100);
}

} // namespace
