// Making objects: luck, power rolls, fixed artifacts, egos, per-class
// magic, gold and placement on the floor.
#include "make_fixture.h"

#include "effects/spells2.h"

namespace {

struct Make : public MakeWorld {
	void SetUp() override
	{
		MakeWorld::SetUp();
		// No kind can be drawn until a test calls allow(), which keeps the table of one test from
		// serving the next.
		alloc_kind_table = nullptr;
		alloc_kind_size = 0;
		// The fixture's amulet is the artifact Orsel's kind.
		world.arts[A_ORSEL].tval = TV_AMULET;
		world.arts[A_ORSEL].sval = 10;
		// A rarity of 1 leaves nothing to chance, so tests can expect the artifact at the first
		// try.
		world.arts[A_ORSEL].rarity = 1;
	}


	// A kind added to the fixture's table.
	int add_kind(byte tval, byte sval)
	{
		// Adding a kind may move the whole vector, so k_info is set again below and pointers taken
		// into the table earlier must not be used afterwards.
		world.kinds.push_back(object_kind{});
		object_kind &k = world.kinds.back();
		k.tval = tval;
		k.sval = sval;
		k.power = -1;
		k_info = world.kinds.data();
		max_k_idx = (u16b)world.kinds.size();
		return max_k_idx - 1;
	}
};

TEST_F(Make, LuckScalesIntoItsRange)
{
	// Luck is held within -30 to 30 and then spread over min to max, rounding down. For 15 over -9
	// to 9 that is 45 * 18 / 60 = 13, and -9 + 13 = 4; for 29 over 0 to 1, 59 / 60 gives 0.
	struct {
		s16b l;
		int min, max, want;
	} cases[] = {
		{ 29, 0, 1, 0 },
		{ 30, 0, 1, 1 },
		{ 45, 0, 1, 1 },
		{ 0, -15, 15, 0 },
		{ -30, -7, 7, -7 },
		{ -31, -7, 7, -7 },
		{ -100, 3, 9, 3 },
		{ 15, -9, 9, 4 },
	};
	for (auto &c : cases) {
		p_ptr->luck_cur = c.l;
		EXPECT_EQ(luck(c.min, c.max), c.want) << "luck " << c.l;
	}
	p_ptr->luck_cur = 0;
}

TEST_F(Make, NoFixedArtifactOnTheSurface)
{
	object_type o = world.make(K_AMULET_ART);
	dun_level = 0;
	EXPECT_FALSE(make_artifact(&o));
	// The flag moves the artifact from make_artifact to make_artifact_special, and the surface
	// must stop both.
	world.arts[A_ORSEL].flags3 = TR3_INSTA_ART;
	EXPECT_FALSE(make_artifact_special(&o));

	dun_level = 10;
	object_level = 10;
	EXPECT_TRUE(make_artifact_special(&o));
	EXPECT_EQ(o.name1, A_ORSEL);
	EXPECT_EQ(o.k_idx, K_AMULET_ART);

	world.arts[A_ORSEL].flags3 = 0;
	o = world.make(K_AMULET_ART);
	// This succeeds although the artifact was just made above, because these two functions do not
	// raise cur_num; that happens in apply_magic.
	EXPECT_TRUE(make_artifact(&o));
	// A stack never becomes an artifact, nor one already made.
	o = world.make(K_AMULET_ART, 2);
	EXPECT_FALSE(make_artifact(&o));
	world.arts[A_ORSEL].cur_num = 1;
	o = world.make(K_AMULET_ART);
	EXPECT_FALSE(make_artifact(&o));
}

TEST_F(Make, AnArtifactIsMadeOnceAndCopiesItsNumbers)
{
	world.arts[A_ORSEL].to_a = 7;
	world.arts[A_ORSEL].pval = 3;
	object_type o = world.make(K_AMULET_ART);
	apply_magic(&o, 10, TRUE, TRUE, TRUE);
	ASSERT_EQ(o.name1, A_ORSEL);
	EXPECT_EQ(o.to_a, 7);
	EXPECT_EQ(o.pval, 3);
	EXPECT_EQ(world.arts[A_ORSEL].cur_num, 1);
	EXPECT_EQ(rating, 20); // costs more than 50000
	EXPECT_TRUE(good_item_flag);

	// cur_num is now 1, so a second amulet given the same chances stays without a name.
	object_type again = world.make(K_AMULET_ART);
	apply_magic(&again, 10, TRUE, TRUE, TRUE);
	EXPECT_EQ(again.name1, 0);
}

TEST_F(Make, ForcedPowerWinsOverGoodAndIsUsedOnce)
{
	for (int i = 0; i < 20; i++) {
		object_type o = world.make(K_DAGGER);
		// The forced power is reset to 0 by the call, so it has to be set again for each dagger.
		hack_apply_magic_power = -2;
		apply_magic(&o, 30, FALSE, TRUE, FALSE);
		EXPECT_EQ(hack_apply_magic_power, 0);
		EXPECT_LT(o.to_h, 0);
		EXPECT_LT(o.to_d, 0);
		EXPECT_TRUE(o.ident & IDENT_CURSED);
	}
}

TEST_F(Make, PlainRingsAndAmuletsTurnBadHalfTheTime)
{
	// Its sval differs from the artifact's, so the amulet cannot turn into Orsel and upset the
	// count.
	int k = add_kind(TV_AMULET, 13);
	int cursed = 0;
	for (int i = 0; i < 400; i++) {
		object_type o = world.make(k);
		// So low a level never rolls a power.
		apply_magic(&o, -40, FALSE, FALSE, FALSE);
		if (o.ident & IDENT_CURSED) cursed++;
	}
	// About 200 of 400 are expected with a standard deviation of 10, so the bounds lie five
	// deviations away on either side.
	EXPECT_GT(cursed, 150);
	EXPECT_LT(cursed, 250);
}

TEST_F(Make, EgoPowersAndASecondEgo)
{
	ego_item_type &e = world.egos[E_MARCH];
	e.rating = 7;
	// A rarity of 100 makes the first group of powers certain, so the fire resistance below can be
	// expected each time.
	e.rar[0] = 100;
	e.flags2[0] = TR2_RES_FIRE;
	e.max_to_h = 3;

	// A second ego equal to the first, or none, adds nothing to the rating of 7. A different one
	// adds its own 5, which is why the middle case is raised to 12 below.
	struct {
		s16b name2b;
		int rating;
	} cases[] = { { E_MARCH, 7 }, { E_ELVISH, 7 }, { 0, 7 } };
	world.egos[E_ELVISH].rating = 5;
	cases[1].rating = 12;
	for (auto &c : cases) {
		rating = 0;
		object_type o = world.make(K_DAGGER);
		o.name2 = E_MARCH;
		o.name2b = c.name2b;
		// At level 0 the ordinary roll could leave the dagger plain; the forced power makes the
		// result certain.
		hack_apply_magic_power = 1;
		apply_magic(&o, 0, FALSE, FALSE, FALSE);
		EXPECT_EQ(rating, c.rating) << "second ego " << c.name2b;
		EXPECT_TRUE(o.art_flags2 & TR2_RES_FIRE);
	}
}

TEST_F(Make, LimitedBlowsEndBetweenTwoAndThree)
{
	ego_item_type &e = world.egos[E_MARCH];
	e.rar[0] = 100;
	e.flags1[0] = TR1_BLOWS;
	e.fego[0] = ETR_LIMIT_BLOWS;
	for (u32b seed = 1; seed <= 30; seed++) {
		// A fixed seed for each round lets a failure be repeated.
		Rand_state_init(seed);
		object_type o = world.make(K_DAGGER);
		o.name2 = E_MARCH;
		// A pval of 4 lies above the limit, so the upper bound can hold only if the ego brings it
		// down.
		o.pval = 4;
		hack_apply_magic_power = 1;
		apply_magic(&o, 0, FALSE, FALSE, FALSE);
		EXPECT_GE(o.pval, 2);
		EXPECT_LE(o.pval, 3);
	}
}

TEST_F(Make, EgoChoiceIsBoundedAndFollowsCost)
{
	// The only good ego fits no dagger: the tries end and nothing is chosen.
	object_type o = world.make(K_DAGGER);
	EXPECT_FALSE(make_ego_item(&o, TRUE));
	EXPECT_EQ(o.name2, 0);

	// The class and the sval range up to 10 now admit the dagger for both egos. Only the request
	// for a good one or not tells them apart, so each call has a single candidate.
	world.egos[E_MARCH].tval[0] = TV_SWORD;
	world.egos[E_MARCH].max_sval[0] = 10;
	world.egos[E_MARCH].mrarity = 1;
	world.egos[E_FREE].tval[0] = TV_SWORD;
	world.egos[E_FREE].max_sval[0] = 10;
	world.egos[E_FREE].mrarity = 1;
	EXPECT_TRUE(make_ego_item(&o, TRUE));
	EXPECT_EQ(o.name2, E_MARCH);
	// A new dagger is needed because the last one already carries an ego in name2.
	o = world.make(K_DAGGER);
	EXPECT_TRUE(make_ego_item(&o, FALSE));
	EXPECT_EQ(o.name2, E_FREE);
	// An artifact takes no ego.
	o = world.make(K_DAGGER);
	o.name1 = A_ORSEL;
	EXPECT_FALSE(make_ego_item(&o, TRUE));
}

TEST_F(Make, WeaponPenaltiesCurseUnlessTheKindOutweighsThem)
{
	int strong = add_kind(TV_SWORD, 9);
	// A base of fifteen on both values outweighs whatever a power of -1 takes away at level 30, so
	// none of these is cursed while each plain dagger is.
	world.kinds[strong].to_h = 15;
	world.kinds[strong].to_d = 15;
	int cursed_plain = 0, cursed_strong = 0;
	for (int i = 0; i < 100; i++) {
		object_type o = world.make(K_DAGGER);
		a_m_aux_1(&o, 30, -1);
		if (o.ident & IDENT_CURSED) cursed_plain++;
		o = world.make(strong);
		a_m_aux_1(&o, 30, -1);
		if (o.ident & IDENT_CURSED) cursed_strong++;
	}
	EXPECT_EQ(cursed_plain, 100);
	EXPECT_EQ(cursed_strong, 0);
}

TEST_F(Make, TrapKitsAndAmmunition)
{
	int kit = add_kind(TV_TRAPKIT, 1);
	for (int i = 0; i < 200; i++) {
		object_type o = world.make(kit);
		a_m_aux_1(&o, 50, 2);
		EXPECT_EQ(o.art_name, 0) << "a trap kit never becomes a random artifact";
		EXPECT_GE(o.to_a, 2);
	}

	int exploding = 0;
	for (int i = 0; i < 300; i++) {
		object_type o = world.make(K_ARROW);
		a_m_aux_1(&o, 30, 2);
		// A great arrow and an arrow with an ego stay without a value in pval2. Only a plain one
		// of power 1 may get it, so the count below takes those alone.
		EXPECT_EQ(o.pval2, 0);
		o = world.make(K_ARROW);
		o.name2 = E_MARCH;
		a_m_aux_1(&o, 30, 1);
		EXPECT_EQ(o.pval2, 0);
		o = world.make(K_ARROW);
		a_m_aux_1(&o, 30, 1);
		if (o.pval2) exploding++;
	}
	EXPECT_GT(exploding, 50);
	EXPECT_LT(exploding, 130);
}

TEST_F(Make, RingsBySubKind)
{
	int prot = add_kind(TV_RING, 17);
	int speed = add_kind(TV_RING, 31);
	for (int i = 0; i < 100; i++) {
		object_type o = world.make(prot);
		// Even the worst power gives this ring a positive armour bonus and no curse; for the speed
		// ring below, the sign of the bonus follows the power.
		a_m_aux_3(&o, 40, -2);
		EXPECT_GT(o.to_a, 0);
		EXPECT_FALSE(o.ident & IDENT_CURSED);

		o = world.make(speed);
		a_m_aux_3(&o, 40, 1);
		EXPECT_GE(o.pval, 1);
		o = world.make(speed);
		a_m_aux_3(&o, 40, -1);
		EXPECT_LE(o.pval, -1);
		EXPECT_TRUE(o.ident & IDENT_CURSED);
	}
}

TEST_F(Make, ChargesEggsAndOtherClasses)
{
	int staff30 = add_kind(TV_STAFF, 30);
	world.kinds[staff30].pval = 6;
	int egg = add_kind(TV_EGG, 0);
	for (int i = 0; i < 50; i++) {
		object_type o = world.make(staff30);
		a_m_aux_4(&o, 10, 0);
		// This staff has no charge roll of its own, so the pval of its kind is kept.
		EXPECT_EQ(o.pval, 6);

		o = world.make(K_STAFF); // sval 0: 9 to 16 charges
		a_m_aux_4(&o, 10, 0);
		EXPECT_GE(o.pval, 9);
		EXPECT_LE(o.pval, 16);

		o = world.make(K_WAND); // sval 0: 9 to 28 charges
		a_m_aux_4(&o, 10, 0);
		EXPECT_GE(o.pval, 9);
		EXPECT_LE(o.pval, 28);
	}
	// No race lays eggs here: after the bounded draws the egg is of race 940.
	object_type o = world.make(egg);
	a_m_aux_4(&o, 10, 0);
	EXPECT_EQ(o.pval2, 940);
}

TEST_F(Make, GoldAtTheSurfaceIsCopper)
{
	while (world.kinds.size() < 498) add_kind(TV_GOLD, (byte)(world.kinds.size() - 479));
	// Costs run from 10 for kind 480 to 27 for kind 497, so the cost of a coin also tells its
	// kind.
	for (int k = 480; k < 498; k++) world.kinds[k].cost = k - 470;
	object_level = 0;
	for (int i = 0; i < 500; i++) {
		object_type o;
		object_wipe(&o);
		ASSERT_TRUE(make_gold(&o));
		EXPECT_GE(o.k_idx, 480);
		EXPECT_LE(o.k_idx, 482);
		s32b base = world.kinds[o.k_idx].cost;
		// Kind 480 with its base of 10 gives between 10 + 9 = 19 and 10 + 72 + 16 = 98.
		EXPECT_GE(o.pval, base + 9);
		EXPECT_LE(o.pval, base + 8 * (base - 1) + 16);
	}
	// A set coin type overrides the draw and is held to the last coin kind: 40 would lie far past
	// it and gives 497.
	coin_type = 40;
	object_type o;
	make_gold(&o);
	EXPECT_EQ(o.k_idx, 497);
	// The type is global and would fix the coins of later tests.
	coin_type = 0;
}

TEST_F(Make, PlacingNeedsACleanGridAndAKind)
{
	// Nothing can be drawn: generation gives up and says so.
	object_type o;
	object_wipe(&o);
	// With no kind allowed yet the draw finds nothing, and a failed placement must leave the grid
	// without a link.
	EXPECT_FALSE(make_object(&o, FALSE, FALSE, obj_theme{}));
	EXPECT_FALSE(place_object(5, 5, FALSE, FALSE));
	EXPECT_EQ(cave[5][5].o_idx, 0);

	allow({ K_POTION });
	EXPECT_TRUE(place_object(5, 5, FALSE, FALSE));
	EXPECT_EQ(pile_size(5, 5), 1);
	EXPECT_EQ(o_list[cave[5][5].o_idx].iy, 5);

	cave[6][6].feat = 175;
	cave[7][7].feat = TF_PERM;
	// The grids refused are one that already holds an object, two whose features do not take one,
	// and two on the border of the map.
	struct {
		int y, x;
	} refused[] = { { 5, 5 }, { 6, 6 }, { 7, 7 }, { 0, 3 }, { 3, MAX_WID - 1 } };
	for (auto &r : refused) {
		EXPECT_FALSE(place_object(r.y, r.x, FALSE, FALSE)) << r.y << "," << r.x;
		EXPECT_FALSE(place_gold(r.y, r.x)) << r.y << "," << r.x;
	}
	EXPECT_EQ(pile_size(5, 5), 1);
	EXPECT_EQ(cave[6][6].o_idx, 0);
}

TEST_F(Make, AFullListReleasesTheArtifact)
{
	allow({ K_AMULET_ART });
	// The artifact is made before a slot is sought. When none is found it must be released again,
	// or it would count as made without being anywhere.
	max_o_idx = 1; // no slot at all
	hack_apply_magic_power = 2;
	object_level = 10;
	// The amulet only ever becomes Orsel here when great; force it.
	for (int i = 0; i < 50 && !world.arts[A_ORSEL].cur_num; i++) {
		EXPECT_FALSE(place_object(5, 5, FALSE, TRUE));
		EXPECT_EQ(world.arts[A_ORSEL].cur_num, 0);
	}
	// With room again the same artifact must still be available, which proves that the failed
	// tries gave it back.
	max_o_idx = 32;
	EXPECT_TRUE(place_object(5, 5, FALSE, TRUE));
	EXPECT_EQ(o_list[cave[5][5].o_idx].name1, A_ORSEL);
	EXPECT_EQ(world.arts[A_ORSEL].cur_num, 1);
}

TEST_F(Make, ThemesAndKindFilters)
{
	// The four numbers are percentages for kinds of treasure, the second being combat. A theme of
	// zeros sets no limit, so it lets the potion pass.
	obj_theme none{}, combat{ 0, 100, 0, 0 };
	init_match_theme(none);
	EXPECT_FALSE(theme_changed(none));
	EXPECT_TRUE(theme_changed(combat));
	EXPECT_TRUE(kind_is_theme(K_POTION));
	init_match_theme(combat);
	// The theme is tested by a random draw, but 100 and 0 leave no doubt, so repeating it must
	// give the same answer.
	for (int i = 0; i < 20; i++) {
		EXPECT_TRUE(kind_is_theme(K_DAGGER));
		EXPECT_FALSE(kind_is_theme(K_POTION));
		EXPECT_FALSE(kind_is_theme(K_GOLD));
	}
	// The theme is kept between calls, so the open one is put back.
	init_match_theme(none);

	// Some classes are refused by sval alone: a corpse is legal from 5 on, and a ring of 5 is
	// refused while 6 passes.
	struct {
		byte tval, sval;
		bool legal;
	} cases[] = {
		{ TV_CORPSE, 1, false },
		{ TV_CORPSE, 4, false },
		{ TV_CORPSE, 5, true },
		{ TV_HYPNOS, 0, false },
		{ TV_SCROLL, 54, false },
		{ TV_RING, 5, false },
		{ TV_RING, 6, true },
	};
	for (auto &c : cases) {
		int k = add_kind(c.tval, c.sval);
		EXPECT_EQ(kind_is_legal(k), c.legal) << (int)c.tval << "/" << (int)c.sval;
	}
	int special = add_kind(TV_SWORD, 20);
	// The flag alone rules the sword out, whatever its class and sval.
	world.kinds[special].flags4 = TR4_SPECIAL_GENE;
	EXPECT_FALSE(kind_is_legal(special));

	// A weapon is good with a bonus of 0 but not below, while ammunition passes even at -5. Rings,
	// amulets and books go by their sval.
	struct {
		byte tval, sval;
		s16b to_h;
		bool good;
	} goods[] = {
		{ TV_SWORD, 1, 0, true },
		{ TV_SWORD, 2, -1, false },
		{ TV_ARROW, 1, -5, true },
		{ TV_RING, 31, 0, true },
		{ TV_RING, 30, 0, false },
		{ TV_AMULET, 24, 0, true },
		{ TV_MAGERY_BOOK, 1, 0, false },
		{ TV_MAGERY_BOOK, 2, 0, true },
		{ TV_POTION, 1, 0, false },
	};
	for (auto &g : goods) {
		int k = add_kind(g.tval, g.sval);
		world.kinds[k].to_h = g.to_h;
		EXPECT_EQ(kind_is_good(k), g.good) << (int)g.tval << "/" << (int)g.sval;
	}
}

TEST_F(Make, ArrowsComeInStacks)
{
	allow({ K_ARROW });
	for (int i = 0; i < 30; i++) {
		object_type o;
		// The wipe leaves no stack size behind, so the number checked is the one make_object gave.
		object_wipe(&o);
		ASSERT_TRUE(make_object(&o, FALSE, FALSE, obj_theme{}));
		EXPECT_GE(o.number, 6);
		EXPECT_LE(o.number, 42);
	}
}

} // namespace

// A theme's rolled kind table serves while the kind table stands: going back
// to a theme gives its table again, a good object takes the good kinds of
// it and leaves it in place, and a table made invalid from outside is
// rolled anew rather than given back.
TEST_F(Make, AThemesKindTableIsKeptWhileTheTableStands)
{
	allow({ K_POTION, K_WATER, K_DAGGER, K_ROBE, K_WAND, K_SCROLL, K_RATION, K_TORCH, K_ARROW, K_BOW, K_BOOK,
	    K_SPIKE });
	dun_level = object_level = 5;
	obj_theme a{ 0, 50, 50, 0 }, b{ 50, 0, 0, 50 };
	// Copies the chances that are in force now. The table itself changes with each theme, so a
	// pointer to it would not do for comparing later.
	auto table = [] {
		std::vector<int> v;
		for (int i = 0; i < alloc_kind_size; i++) v.push_back(alloc_kind_table[i].prob_allowed);
		return v;
	};
	// The result is 0 when no object could be made, because the wiped object then keeps no kind.
	auto make = [](obj_theme t, bool good) {
		object_type o;
		object_wipe(&o);
		make_object(&o, good, FALSE, t);
		return (int)o.k_idx;
	};
	Rand_quick = FALSE;
	Rand_place = 0;
	// Which kinds a theme lets in is drawn at random, so a fixed seed keeps the tables of the two
	// themes the same from run to run.
	Rand_state_init(97);
	make(a, FALSE);
	std::vector<int> rolled_a = table();
	make(b, FALSE);
	std::vector<int> rolled_b = table();
	// Returning to the first theme after the second shows that more than the latest table is
	// remembered.
	make(a, FALSE);
	EXPECT_EQ(table(), rolled_a) << "the theme's table is given back";
	for (int i = 0; i < 40; i++) {
		int k = make(a, TRUE);
		if (!k) continue;
		// The table has one entry per row in the same order, so the row of the kind made gives its
		// chance in the saved copy.
		size_t row = 0;
		while (row < rows.size() && rows[row].index != k) row++;
		ASSERT_LT(row, rows.size());
		EXPECT_GT(rolled_a[row], 0) << "a good object of a kind the theme left out";
		// The good kinds here, and the amulet of the artifact.
		EXPECT_TRUE(k == K_DAGGER || k == K_ROBE || k == K_ARROW || k == K_BOW || k == K_AMULET_ART) << "kind " << k;
		EXPECT_EQ(table(), rolled_a) << "the legal table is back after a good object";
	}

	// Both themes must forget their tables, not just the current one, which is why the second
	// theme is asked for as well.
	alloc_kind_table_valid = FALSE;
	make(a, FALSE);
	std::vector<int> again_a = table();
	make(b, FALSE);
	EXPECT_NE(table(), rolled_b) << "the other theme is rolled anew after the change";
	make(a, FALSE);
	// The table rolled after the change is now the one remembered, so coming back from the other
	// theme gives it once more.
	EXPECT_EQ(table(), again_a) << "the table rolled after the change, not the one before it";
}
