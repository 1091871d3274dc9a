// Every built-in power used on the small open level, one row each: what it
// was set up with, the keys its prompts read, what it did, what it cost and
// how long it took.
#include "power_fixture.h"

#include "player/xtra2.h"

#include "game/cmd2.h"
#include "core/z-util.h"
#include "object/make.h"

namespace {

// What a case set up: a monster's slot and an object.
int M;
// A row's setup and check are plain function pointers that capture nothing, so the slot they share
// has to live at file scope. The table loop zeroes both variables before each setup.
int O;

int evil_race(void)
{
	return PowerTest::race_with(RF3_EVIL, RF1_NEVER_MOVE, 0);
}

// A race that never moves: what a hypnotised pet may be.
int rooted_race(void)
{
	// The first match from index 1 up is taken, so repeated calls name the same race while r_info
	// is unchanged. Row 52 and the hypnosis test rely on this when they call it again to compare.
	for (int r = 1; r < max_r_idx; r++) {
		const monster_race *r_ptr = &r_info[r];
		if (!r_ptr->name || (r_ptr->flags1 & RF1_UNIQUE) || !(r_ptr->flags1 & RF1_NEVER_MOVE)) continue;
		if (r_ptr->flags9 & RF9_SPECIAL_GENE) continue;
		return r;
	}
	// No caller tests for 0, so the cases that use this need game data with such a race in it.
	return 0;
}

// A carried object of the kind in pack slot 0.
object_type *carry(int tval, int sval, int number = 1)
{
	object_type *o_ptr = &inventory[0];
	object_prep(o_ptr, lookup_kind(tval, sval));
	o_ptr->number = (byte)number;
	object_aware(o_ptr);
	object_known(o_ptr);
	// Slot 0 now counts as the whole pack. A case that needs a second object has to fill slot 1
	// and set the count itself, as the merchant's warp test does.
	inven_cnt = 1;
	return o_ptr;
}

// Callers reach the object on the floor through the returned index into o_list, as row 53 does to
// set its race.
int floor_object(int y, int x, int tval, int sval)
{
	object_type o;
	object_prep(&o, lookup_kind(tval, sval));
	object_aware(&o);
	object_known(&o);
	return floor_carry(y, x, &o);
}

// Row 10, column 30 is the grid the player is expected to start from; the distance checks in the
// table measure from it too.
bool moved(void)
{
	return py != 10 || px != 30;
}

bool grid_is(int y, int x, int feat)
{
	return cave[y][x].feat == feat;
}

// Slots with r_idx 0 hold no monster and are skipped, whatever status they still carry.
int count_side(int status)
{
	int n = 0;
	for (int i = 1; i < m_max; i++)
		if (m_list[i].r_idx && m_list[i].status == status) n++;
	return n;
}

// The loop calls setup without a null test, so a row with nothing to prepare names this function.
void nothing(void)
{
}

// Four columns east in the player's own row, so "6" aims straight at it with three grids between.
void foe_east(void)
{
	M = PowerTest::monster_at(10, 34);
}

void foe_adjacent(void)
{
	M = PowerTest::monster_at(10, 31);
}

// Lambdas convert to these pointers only while they capture nothing. The keys are queued whole
// before the power runs and must be used up exactly, so they have to match the prompts in number
// and order.
struct effect_case {
	int power;
	void (*setup)(void);
	cptr keys;
	bool (*did)(void);
	int energy; // energy_use afterwards
};

// clang-format off
const effect_case cases[] = {
	{ 0, foe_east, "6", [] { return PowerTest::hurt(M); }, 100 },
	{ 1, foe_east, "6", [] { return PowerTest::hurt(M); }, 100 },
	{ 2, foe_east, "6", [] { return m_list[M].status > MSTATUS_NEUTRAL; }, 100 },
	{ 3, [] { O = floor_object(10, 34, TV_SWORD, 1); }, "6", [] { return cave[10][30].o_idx == O && !cave[10][34].o_idx; }, 100 },
	{ 4, nothing, "", [] { return distance(py, px, 10, 30) > 10; }, 100 },
	{ 5, foe_east, "6", [] { return PowerTest::hurt(M); }, 100 },
	{ 6, [] { M = PowerTest::monster_at(10, 33); }, "", [] { return PowerTest::hurt(M); }, 100 },
	{ 7, [] { foe_adjacent(); p_ptr->chp = 300; }, "6",
		[] { return PowerTest::hurt(M) && p_ptr->chp > 300 && p_ptr->food > 5000; }, 100 },
	{ 8, [] { cave[5][30].feat = FEAT_MAGMA_H; }, "", [] { return grid_is(5, 30, FEAT_MAGMA_K); }, 100 },
	{ 9, [] { M = PowerTest::monster_at(2, 60); }, "", [] { return PowerTest::said("モンスターの存在を感じとった！"); }, 100 },
	{ 10, nothing, "", [] { return moved() && distance(py, px, 10, 30) <= 10; }, 100 },
	{ 11, [] { cave_set_feat(10, 31, FEAT_WALL_EXTRA); }, "6",
		[] { return py == 10 && px == 31 && p_ptr->food == 15000 && PowerTest::said("この花崗岩はとてもおいしい！"); }, 100 },
	{ 12, foe_adjacent, "6", [] { return py == 10 && px == 31 && m_list[M].fy == 10 && m_list[M].fx == 30; }, 100 },
	{ 13, [] { M = PowerTest::monster_at(10, 35); }, "", [] { return PowerTest::hurt(M); }, 100 },
	{ 14, [] { cave[10][32].info &= ~CAVE_LIT; }, "", [] { return (cave[10][32].info & CAVE_LIT) != 0; }, 100 },
	{ 15, [] { object_type *o = carry(TV_SWORD, 1); o->ident |= IDENT_CURSED; }, "",
		[] { return inventory[0].sense == 1; }, 100 },
	{ 16, [] { p_ptr->afraid = 9; p_ptr->chp = 300; }, "",
		[] { return p_ptr->shero >= 11 && !p_ptr->afraid && p_ptr->chp == 330; }, 100 },
	{ 17, nothing, "", [] { return true; }, 100 },
	{ 18, [] { carry(TV_SWORD, 1); }, "ay", [] { return p_ptr->au > 0 && !inventory[0].k_idx; }, 100 },
	{ 19, nothing, "", [] { return count_side(MSTATUS_PET) + count_side(MSTATUS_FRIEND) > 0; }, 100 },
	{ 20, nothing, "", [] {
		int n = 0;
		for (s16b t : { p_ptr->oppose_acid, p_ptr->oppose_elec, p_ptr->oppose_fire, p_ptr->oppose_cold, p_ptr->oppose_pois }) {
			// A timer of 0 is a resistance this use did not give. One that was given has to run
			// from 21 to 40.
			if (t && (t < 21 || t > 40)) return false;
			if (t) n++;
		}
		return n >= 1 && n <= 3;
	}, 100 },
	{ 21, nothing, "", [] {
		// The check succeeds at the first grid that is not floor, so this whole area must be floor
		// before the power is used.
		for (int y = 1; y < 21; y++)
			for (int x = 20; x <= 40; x++)
				if (!cave_floor_grid(&cave[y][x])) return true;
		return false;
	}, 100 },
	{ 22, [] { object_type *o = carry(TV_WAND, 1); o->pval = 5; p_ptr->msp = 10000; }, "a",
		[] { return inventory[0].pval == 0 && (inventory[0].ident & IDENT_EMPTY) && p_ptr->csp > 100 - 1 + 5 * k_info[inventory[0].k_idx].level - 1; }, 100 },
	{ 23, nothing, "\x1b", [] { return true; }, 100 },
	{ 24, nothing, "", [] { return num_repro == 100 && p_ptr->chp <= 470 && p_ptr->chp >= 440; }, 100 },
	// The blow lands on the monster (which the attack starts tracking),
	// then the player is away.
	{ 25, foe_adjacent, "6", [] { return health_who == M && moved(); }, 100 },
	{ 26, [] { M = PowerTest::monster_at(10, 35); }, "",
		[] { return m_list[M].stunned || m_list[M].confused || m_list[M].monfear; }, 100 },
	{ 27, foe_east, "6", [] { return PowerTest::hurt(M); }, 100 },
	{ 28, nothing, "", [] { return p_ptr->word_recall >= 15 && p_ptr->word_recall <= 35; }, 100 },
	{ 29, [] { M = PowerTest::monster_at(10, 31, MSTATUS_ENEMY, evil_race()); }, "6", [] { return !m_list[M].r_idx; }, 100 },
	{ 30, foe_adjacent, "6", [] { return PowerTest::hurt(M); }, 100 },
	{ 31, [] { foe_east(); carry(TV_SHOT, 1, 5); }, "a6", [] { return inventory[0].number == 4 && throw_mult == 1; }, 100 },
	{ 32, [] { for (int x = 31; x <= 33; x++) cave_set_feat(10, x, FEAT_WALL_EXTRA); }, "6",
		[] { return PowerTest::said("開いた通路へ足を踏み入れた。") && px > 33; }, 100 },
	{ 33, nothing, "", [] { return PowerTest::said("周囲を調べた。"); }, 100 },
	{ 34, nothing, "", [] { int o = cave[10][30].o_idx; return o && o_list[o].k_idx == 21; }, 100 },
	{ 35, [] { p_ptr->afraid = 9; }, "", [] { return !p_ptr->afraid; }, 100 },
	{ 36, nothing, "", [] { return grid_is(10, 30, FEAT_MINOR_GLYPH); }, 100 },
	{ 37, [] { cave_set_feat(10, 31, FEAT_WALL_EXTRA); }, "6", [] { return cave_floor_grid(&cave[10][31]); }, 100 },
	{ 38, foe_east, "6", [] { return PowerTest::hurt(M); }, 100 },
	{ 39, foe_east, "6", [] { return PowerTest::hurt(M); }, 100 },
	{ 40, nothing, "", [] {
		// The start grid plus and minus three in both directions; a single tree anywhere in that
		// square is enough.
		for (int y = 7; y <= 13; y++)
			for (int x = 27; x <= 33; x++)
				if (grid_is(y, x, FEAT_TREES)) return true;
		return false;
	}, 100 },
	{ 41, foe_east, "6", [] { return PowerTest::hurt(M); }, 100 },
	{ 42, foe_east, "6", [] { return PowerTest::hurt(M); }, 100 },
	{ 43, foe_east, "6", [] { return PowerTest::hurt(M); }, 100 },
	{ 44, nothing, "", [] { return p_ptr->leaving != 0; }, 100 },
	{ 45, foe_east, "6", [] { return m_list[M].monfear > 0; }, 100 },
	{ 46, [] { p_ptr->max_exp = 5000; p_ptr->exp = 100; }, "", [] { return p_ptr->exp == 5000; }, 100 },
	{ 47, nothing, "", [] { return true; }, 100 },
	{ 48, [] { cp_ptr = PowerTest::class_named("Necromancer"); p_ptr->stat_ind[cp_ptr->spell_stat] = 37; foe_east(); }, "a6",
		[] { return PowerTest::hurt(M) && p_ptr->csp == 98; }, 100 },
	{ 49, foe_east, "F6", [] { return PowerTest::hurt(M) && p_ptr->csp < 100; }, 100 },
	{ 50, [] { foe_east(); p_ptr->tp_aux1 = 20; }, "F6",
		[] { return PowerTest::hurt(M) && p_ptr->ctp >= 80 && p_ptr->ctp <= 89 && p_ptr->energy == -100; }, 100 },
	{ 51, nothing, "\x1b", [] { return true; }, 0 },
	{ 52, [] { M = PowerTest::monster_at(10, 31, MSTATUS_PET, rooted_race()); }, "6", [] {
		int o = cave[10][31].o_idx;
		// The pet has become an object in its own grid, with its race index in pval. An index of 0
		// means an empty grid, so o is tested before it is used on o_list.
		return !m_list[M].r_idx && o && o_list[o].tval == TV_HYPNOS && o_list[o].pval == rooted_race();
	}, 0 },
	{ 53, [] {
		O = floor_object(10, 30, TV_HYPNOS, 1);
		o_list[O].pval = rooted_race();
		// These are the hit points the pet should wake with, as the hypnosis test follows through
		// with 123. This row checks only that one pet appeared and that the object is gone.
		o_list[O].pval2 = 77;
	}, "a", [] { return count_side(MSTATUS_PET) == 1 && !cave[10][30].o_idx; }, 0 },
	{ 54, nothing, "", [] { return PowerTest::said("すでに憑依している。"); }, 0 },
	{ 55, nothing, "", [] { return PowerTest::said("周囲の世界を感知した。"); }, 100 },
	{ 56, nothing, "", [] { return PowerTest::said("トラップ・キットがない。"); }, 100 },
	{ 57, [] { carry(TV_SWORD, 1); }, "Aa", [] {
		// The note is tested first so that quark_str() is not asked for an inscription that was
		// never made.
		return inventory[0].note && quark_str((s16b)inventory[0].note)[0] == '$' && p_ptr->csp < 100;
	}, 100 },
	{ 58, [] { M = PowerTest::monster_at(10, 33, MSTATUS_PET); }, "666 ", [] { return m_list[M].status == MSTATUS_COMPANION; }, 100 },
	{ 59, nothing, "", [] { return p_ptr->tim_mimic == 450 && p_ptr->mimic_form == 27; }, 100 },
	{ 60, nothing, "", [] { return true; }, 0 },
};
// clang-format on

class PowerEffects : public PowerTest {};

TEST_F(PowerEffects, EveryPowerDoesWhatItsRowGivesAtItsCostAndTime)
{
	// A power added without a row stops the test here. Only the number of rows is compared, so a
	// repeated power number would still pass.
	ASSERT_EQ(sizeof(cases) / sizeof(cases[0]), (size_t)POWER_MAX_INIT);
	for (auto &k : cases) {
		SCOPED_TRACE(testing::Message() << "power " << k.power);
		// The order matters: fresh() comes before setup, which changes the state it leaves, and
		// the keys are queued before the power asks for them.
		fresh();
		M = O = 0;
		k.setup();
		hdl_feed(k.keys);
		// Cleared after setup, so that the value compared below is what the power itself used.
		energy_use = 0;
		repeat__cnt = repeat__idx = 0;
		// Called directly rather than through do_cmd_power(), which refuses powers the character
		// does not hold.
		power_activate(k.power);
		// A key left over means the power asked fewer questions than its row expects.
		EXPECT_EQ(hdl_pending(), 0) << "keys left over";
		EXPECT_TRUE(k.did());
		EXPECT_EQ(energy_use, k.energy);

		// The roll's payment: half to all of the cost, in mana.
		int cost = powers_type[k.power].cost;
		// Free powers have no roll to check. Power 22 is left out because draining the wand adds
		// mana, so what remains does not show the payment alone.
		if (cost && k.power != 22) {
			// With a cost of 9, the least payment is 9 / 2 + 1 = 5 and the most is 9, so 91 to 95
			// mana must remain of the 100.
			EXPECT_LE(p_ptr->csp, 100 - (cost / 2 + 1));
			EXPECT_GE(p_ptr->csp, 100 - cost);
		}
	}
}

} // namespace

namespace {

class PowerCases : public PowerTest {};

TEST_F(PowerCases, VampiricDrainFeedsAtMostFiveThousandAndNotTheSated)
{
	// The drain varies from use to use, so the bounds are tried twenty times, each from a fresh
	// state.
	for (int i = 0; i < 20; i++) {
		fresh();
		foe_adjacent();
		p_ptr->chp = 100;
		p_ptr->food = 2000;
		use(7, "6");
		// Monsters from the fixture are taken to start with 30000 hit points, so the difference is
		// the damage done.
		int drained = 30000 - m_list[M].hp;
		EXPECT_GE(drained, 33);
		EXPECT_LE(drained, 120);
		EXPECT_EQ(p_ptr->chp, 100 + drained);
		// A drain of 33 feeds 3300 and leaves 5300. From 50 upwards the cap of 5000 applies, so a
		// drain of 120 leaves 7000, not 14000.
		EXPECT_EQ(p_ptr->food, 2000 + std::min(100 * drained, 5000));
	}
	// Sated, the blood heals nothing.
	fresh();
	foe_adjacent();
	p_ptr->chp = 100;
	p_ptr->food = 12000;
	use(7, "6");
	EXPECT_TRUE(said("今は空腹ではない。"));
	EXPECT_EQ(p_ptr->chp, 100);
	// Even the smallest drain accepted above, 33, would bring 12000 to 15300, so 14999 shows a
	// ceiling and not a sum.
	EXPECT_EQ(p_ptr->food, 14999);
	// Nothing there to bite.
	fresh();
	use(7, "6");
	EXPECT_EQ(last_message(), "何もない場所に噛みついた！");
}

TEST_F(PowerCases, EatingRockTastesOfWhatTheWallIs)
{
	const struct {
		int feat;
		bool monster;
		cptr msg; // none: eaten without a word
		int food;
		bool moves;
	} cases[] = {
		{ FEAT_FLOOR, false, "何もない場所に噛みついた！", 5000, false },
		{ FEAT_PERM_SOLID, false, "いてっ！この壁はあなたの歯より硬い！", 5000, false },
		{ FEAT_MOUNTAIN, false, "いてっ！この壁はあなたの歯より硬い！", 5000, false },
		{ FEAT_WALL_EXTRA, true, "何かが邪魔しています！", 5000, false },
		{ FEAT_TREES, false, "木はあまり美味しくない！", 5000, false },
		{ FEAT_RUBBLE, false, nullptr, 8000, true },
		{ FEAT_DOOR_HEAD, false, nullptr, 8000, true },
		{ FEAT_MAGMA, false, nullptr, 10000, true },
		{ FEAT_QUARTZ_K, false, nullptr, 10000, true },
		{ FEAT_WALL_EXTRA, false, "この花崗岩はとてもおいしい！", 15000, true },
		// Sand feeds a little, but stone to mud leaves it standing: the
		// player is not moved into the wall.
		{ FEAT_SANDWALL, false, nullptr, 5500, false },
	};
	for (auto &k : cases) {
		SCOPED_TRACE(testing::Message() << "feature " << k.feat);
		fresh();
		// The monster goes in first and the wall is then set on the grid it already occupies.
		if (k.monster) monster_at(10, 31, MSTATUS_ENEMY, race_with(0, 0, 0));
		cave_set_feat(10, 31, k.feat);
		use(11, "6");
		if (k.msg) {
			EXPECT_TRUE(said(k.msg));
		}
		// Food starts at 5000, so that value means nothing was eaten; 8000 is a gain of 3000, and
		// granite's 15000 a gain of 10000.
		EXPECT_EQ(p_ptr->food, k.food);
		// Compared both ways: a row that does not move the player fails if he ends up in column
		// 31.
		EXPECT_EQ(px == 31, k.moves);
		// The turn is spent even in the rows where the bite gets nothing.
		EXPECT_EQ(energy_use, 100);
	}
}

TEST_F(PowerCases, OnlyARootedPetIsHypnotisedAndItWakesWithItsHitPoints)
{
	M = monster_at(10, 31, MSTATUS_PET);
	use(52, "6");
	EXPECT_EQ(last_message(), "動けないモンスターしか催眠術にかけることはできない。");
	EXPECT_TRUE(m_list[M].r_idx);
	// The next pet is placed in this same grid, so the refused one has to go first.
	delete_monster_idx(M);

	M = monster_at(10, 31, MSTATUS_PET, rooted_race());
	// An unusual value, so that it can be recognised in the object and again in the woken monster.
	m_list[M].hp = 123;
	use(52, "6");
	int o = cave[10][31].o_idx;
	ASSERT_TRUE(o);
	EXPECT_EQ(o_list[o].pval2, 123);
	EXPECT_TRUE(o_list[o].ident & IDENT_STORE);

	// Carried to the player's feet and woken.
	object_type hyp = o_list[o];
	// The object was copied just before, because its o_list entry cannot be relied on once it is
	// deleted.
	delete_object_idx(o);
	floor_carry(py, px, &hyp);
	use(53, "a");
	int woke = 0;
	// The woken pet need not get its old slot back, so it is looked for by race.
	for (int i = 1; i < m_max; i++)
		if (m_list[i].r_idx == rooted_race()) woke = i;
	ASSERT_TRUE(woke);
	EXPECT_EQ(m_list[woke].hp, 123);
	EXPECT_EQ(m_list[woke].status, MSTATUS_PET);
	EXPECT_FALSE(cave[py][px].o_idx);

	// An object that names no race wakes nothing.
	O = floor_object(py, px, TV_HYPNOS, 1);
	// An index meant to lie outside the race table. The object must stay on the floor, not be used
	// up for nothing.
	o_list[O].pval = 30000;
	use(53, "a");
	EXPECT_TRUE(cave[py][px].o_idx);
}

TEST_F(PowerCases, TheMerchantsWarpLosesWhatIsWorthNothingAndFillsOnlyARoomyChest)
{
	int chest = 0;
	// The remainder of sval by 4 is the chest's size class, so kinds of class 0 are passed over
	// here and tried separately below.
	for (int k = 1; k < max_k_idx; k++)
		if (k_info[k].tval == TV_CHEST && k_info[k].level && k_info[k].sval % 4) {
			chest = k;
			break;
		}
	ASSERT_TRUE(chest);
	int cheap = 0;
	for (int k = 1; k < max_k_idx; k++)
		if (k_info[k].name && k_info[k].cost < 20 && k_info[k].tval == TV_FOOD) {
			cheap = k;
			break;
		}
	ASSERT_TRUE(cheap);

	// Puts the chest at letter a and three cheap items at letter b. The sval is overwritten after
	// object_prep(), which would otherwise set it from the kind.
	auto pack = [&](int c_sval) {
		object_prep(&inventory[0], chest);
		inventory[0].sval = (byte)c_sval;
		inventory[0].pval = 0;
		object_prep(&inventory[1], cheap);
		inventory[1].number = 3;
		inven_cnt = 2;
	};
	pack(k_info[chest].sval);
	// W chooses the warp, a the chest and b the item to send. One of the three is lost, and pval2
	// staying 0 shows that nothing reached the chest.
	use(57, "Wab");
	EXPECT_TRUE(said("アイテムが消えた！"));
	EXPECT_EQ(inventory[1].number, 2);
	EXPECT_EQ(inventory[0].pval2, 0);

	// A chest of size class 0 has no room (nothing divides by its size).
	fresh();
	// 4 % 4 is 0. The refusal comes as soon as the chest is chosen, so no key for an item is fed.
	pack(4);
	use(57, "Wa");
	EXPECT_EQ(last_message(), "この箱は中身がいっぱいだ。");
	EXPECT_EQ(inventory[1].number, 3);

	fresh();
	pack(k_info[chest].sval);
	use(57, "Waa");
	EXPECT_EQ(last_message(), "箱の中に箱自身を入れることはできない。");
}

TEST_F(PowerCases, TheDragonsFirePowerTakesThreeDigitsAndThePoolPaysAllOfIt)
{
	// D opens the setting and a picks the ball. The backspaces clear the offered number before 999
	// is typed.
	use(50, "Da\b\b\b999\r");
	EXPECT_EQ(p_ptr->tp_aux1, 999);
	EXPECT_EQ(p_ptr->tp_aux2, DRAGON_FIRE_BALL);
	EXPECT_EQ(energy_use, 0) << "setting the fire takes no time";

	// A breath of 999 rolls for all of it, more than a record's cost holds.
	p_ptr->mtp = p_ptr->ctp = 2000;
	foe_east();
	use(50, "F6");
	// The payment for 999 runs from 999 / 2 + 1 = 500 up to 999, leaving 1001 to 1500. Cut down to
	// a byte, the cost would be 231 and at least 1769 would remain, which the upper bound catches.
	EXPECT_GE(p_ptr->ctp, 2000 - 999);
	EXPECT_LE(p_ptr->ctp, 2000 - 500);
	EXPECT_TRUE(hurt(M));
	// Too little left for another.
	energy_use = 0;
	// One point short of the 999 still set. The refusal comes before a direction is asked, so F is
	// the only key.
	p_ptr->ctp = 998;
	use(50, "F");
	EXPECT_EQ(energy_use, 0);
	EXPECT_EQ(p_ptr->ctp, 998);

	// A negative entry is no power at all.
	use(50, "De\b\b\b-5\r");
	EXPECT_EQ(p_ptr->tp_aux1, 0);
	EXPECT_EQ(p_ptr->tp_aux2, DRAGON_FIRE_BEAM);
}

TEST_F(PowerCases, ACancelledDirectionKeepsThePaymentAndTheTurn)
{
	foe_east();
	use(27, "\x1b");
	EXPECT_FALSE(hurt(M));
	// The roll is paid before the direction is asked, so Escape at that prompt gives nothing back.
	EXPECT_LT(p_ptr->csp, 100);
	EXPECT_EQ(energy_use, 100);
}

TEST_F(PowerCases, TheBearFormSaysHowLongItLastsAndWhatPawsCannotHold)
{
	p_ptr->lev = 10;
	use(59);
	EXPECT_EQ(p_ptr->mimic_form, 27);
	// The duration depends on the level: 250 here at level 10, against 450 at the level the table
	// row runs with.
	EXPECT_EQ(p_ptr->tim_mimic, 250);
	EXPECT_TRUE(said("熊の姿は250ターンほどで解ける。それまでは武器も盾も小手も靴も身につけられない。"));
	// The power's own texts name the race as the race is named.
	EXPECT_STREQ(powers_type[59].gain_text, "突然、熊人の能力を得た。");
	EXPECT_STREQ(powers_type[59].lose_text, "熊人の能力を失った。");
	// Ends the shape so that it is not left on the character after the test.
	set_mimic(0, 0);
}

TEST_F(PowerCases, TheKnightsSubPowersRollOnTheirOwn)
{
	p_ptr->lev = 20;
	use(49, "L");
	EXPECT_EQ(last_message(), "この能力を使用するにはレベル 30 に達していなければなりません。");
	EXPECT_EQ(energy_use, 0);
	EXPECT_EQ(p_ptr->csp, 100);
	p_ptr->lev = 30;
	// The x matches no sub-power and is passed over; the lower-case l then works like L. The mana
	// bounds are those of a cost of 30, which takes 16 to 30.
	use(49, "xl");
	EXPECT_EQ(p_ptr->lightspeed, 3);
	EXPECT_GE(p_ptr->csp, 70);
	EXPECT_LE(p_ptr->csp, 84);
	// Escape does nothing.
	use(49, "\x1b");
	EXPECT_EQ(energy_use, 0);
}

} // namespace

namespace {

class PowerSubMenus : public PowerTest {};

TEST_F(PowerSubMenus, TheDragonsGateJumpsToAKnownGridAndItsReturnCallsTheRecall)
{
	for (int x = 30; x <= 36; x++) cave[10][x].info |= CAVE_MEMORISED;
	// Six steps east move the target from column 30 to 36, and the space confirms it.
	use(50, "G666666 ");
	EXPECT_TRUE(said("間隙に入った。竜に目的地を示せ。"));
	EXPECT_EQ(px, 36);
	EXPECT_EQ(p_ptr->energy, -30);
	EXPECT_GE(p_ptr->csp, 85);
	EXPECT_LE(p_ptr->csp, 92);

	// A grid never seen is no destination.
	fresh();
	cave[10][36].info &= ~CAVE_MEMORISED;
	use(50, "G666666 ");
	EXPECT_TRUE(said("目的地を正しく指示できなかった！"));
	// A failed jump costs 100 more energy than the good one above.
	EXPECT_EQ(p_ptr->energy, -130);
	EXPECT_LE(distance(py, px, 10, 30), 10) << "a short teleport instead";

	fresh();
	use(50, "B");
	// The recall is due almost at once, where the ordinary recall of row 28 waits 15 to 35.
	EXPECT_EQ(p_ptr->word_recall, 1);
	EXPECT_EQ(p_ptr->energy, -100);
	fresh();
	dun_level = 0;
	use(50, "B");
	EXPECT_EQ(last_message(), "すでに街にいる！");
	EXPECT_EQ(p_ptr->word_recall, 0);
}

TEST_F(PowerSubMenus, TheMerchantIdentifies)
{
	object_type *o_ptr = &inventory[0];
	// Built by hand because carry() marks its object as known, which would leave the
	// identification nothing to prove.
	object_prep(o_ptr, lookup_kind(TV_SWORD, 1));
	inven_cnt = 1;
	p_ptr->lev = 30;
	use(57, "Ia");
	EXPECT_TRUE(object_known_p(o_ptr));
	EXPECT_GE(p_ptr->csp, 80);
	EXPECT_LE(p_ptr->csp, 89);
}

TEST_F(PowerSubMenus, APowerNamedByACountLeavesNoCountToItsPrompts)
{
	// Midas touch by number: how many to turn to gold is still asked, and
	// so is whether to.
	object_type *o_ptr = &inventory[0];
	object_prep(o_ptr, lookup_kind(TV_SWORD, 1));
	o_ptr->number = 5;
	inven_cnt = 1;
	p_ptr->powers[18] = 1;
	// The count is the power's number plus one, so 19 names power 18. It has to be held, or the
	// command refuses it.
	command_arg = 19;
	run(do_cmd_power, "a\x1b");
	// The a picks the swords and Escape answers the question of how many. Had the 19 still stood
	// as a count, it could have answered that question by itself.
	EXPECT_EQ(inventory[0].number, 5);
	EXPECT_EQ(p_ptr->au, 0);
}

} // namespace
