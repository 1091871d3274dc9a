// Value, similarity, stacking and the bounded random bonus.
#include "object_fixture.h"

#include "core/z-rand.h"
#include "core/z-util.h"

// Checks prices, stacking, merging and random bonuses on objects built by hand. The table tests
// pair a small function that alters freshly made objects with the expected answer, so no row sees
// what another did. Cost and awareness belong to the kind rather than the object, so tests set
// them in the fixture's kinds table before asking object_value, object_similar or object_absorb.
// The stacking options are switched off only after the table that relies on them being on.
TEST_F(ObjectWorld, ValuesFollowKnowledgeCurseAndEgos)
{
	// A cost of 100 keeps the sums simple. Bonuses of +2 and +3 give 100 + 5 * 100 = 600, two dice
	// more than the base add 2 * 4 * 100, and a discount of 25 leaves 75. A curse brings the price
	// to 0 only once the object is known or sensed.
	kinds[K_DAGGER].cost = 100;
	// An unaware kind is priced by class instead, and its cost would not count.
	kinds[K_DAGGER].aware = true;
	struct value_case {
		const char *what;
		// A plain function pointer, so the lambdas in the table cannot capture anything.
		void (*touch)(object_type *o);
		s32b value;
	} value_cases[] = {
		{ "plain known", [](object_type *o) { o->ident |= IDENT_KNOWN; }, 100 },
		{ "bonuses", [](object_type *o) { o->ident |= IDENT_KNOWN; o->to_h = 2; o->to_d = 3; }, 600 },
		{ "negative bonuses", [](object_type *o) { o->ident |= IDENT_KNOWN; o->to_h = -2; o->to_d = 1; }, 0 },
		{ "extra dice", [](object_type *o) { o->ident |= IDENT_KNOWN; o->dd = 3; }, 100 + 2 * 4 * 100 },
		{ "ego", [](object_type *o) { o->ident |= IDENT_KNOWN; o->name2 = E_MARCH; }, 1100 },
		{ "worthless second ego", [](object_type *o) { o->ident |= IDENT_KNOWN; o->name2 = E_MARCH; o->name2b = E_FREE; }, 0 },
		{ "known cursed", [](object_type *o) { o->ident |= IDENT_KNOWN | IDENT_CURSED; }, 0 },
		{ "sensed cursed", [](object_type *o) { o->ident |= IDENT_SENSE | IDENT_CURSED; }, 0 },
		{ "cursed, not sensed", [](object_type *o) { o->ident |= IDENT_CURSED; }, 100 },
		{ "discount", [](object_type *o) { o->ident |= IDENT_KNOWN; o->discount = 25; }, 75 },
		{ "speed", [](object_type *o) { o->ident |= IDENT_KNOWN; o->art_flags1 = TR1_SPEED; o->pval = 1; },
		    100 + (10000 + 2500) + 30000 },
		{ "temporary", [](object_type *o) { o->ident |= IDENT_KNOWN; o->art_flags5 = TR5_TEMPORARY; }, 0 },
	};
	for (const auto &c : value_cases) {
		object_type o = make(K_DAGGER);
		c.touch(&o);
		EXPECT_EQ(object_value(&o), c.value) << c.what;
	}

	// A worthless kind stays worthless whatever is laid on it.
	kinds[K_SPIKE].cost = 0;
	object_type spike = make(K_SPIKE);
	spike.ident |= IDENT_KNOWN;
	spike.name2 = E_MARCH;
	spike.to_h = 5;
	EXPECT_EQ(object_value_real(&spike), 0);

	// Unaware kinds are valued by class.
	object_type potion = make(K_POTION);
	EXPECT_EQ(object_value(&potion), 20);
	object_type ring = make(K_RING);
	EXPECT_EQ(object_value(&ring), 45);

	object_type randart = make(K_RANDART);
	randart.ident |= IDENT_KNOWN;
	EXPECT_EQ(object_value(&randart), 12345);

	// A staff of runes keeps its two rune kinds in pval: they price nothing
	// (as a bonus they came to millions and overflowed).
	object_type runes = make(K_DAGGER);
	runes.ident |= IDENT_KNOWN;
	runes.tval = TV_MSTAFF;
	runes.name2 = 4;
	runes.art_flags1 = TR1_STR | TR1_SPEED;
	// Copied before pval is set, so the two staffs differ in pval alone and equal prices prove
	// that it is ignored.
	object_type plain = runes;
	// Two rune kinds packed in one number, 31 in the high half and 30 in the low, 2031646 in all.
	// Read as a bonus, it would be multiplied by the strength and speed prices.
	runes.pval = 31 * 65536 + 30;
	EXPECT_EQ(object_value_real(&runes), object_value_real(&plain));
}

TEST_F(ObjectWorld, RandomArtifactActivationPrices)
{
	object_type o = make(K_DAGGER);
	o.art_name = (u16b)quark_add("'Foo'");
	o.art_flags3 = TR3_ACTIVATE;
	o.art_flags2 = TR2_RES_FIRE;
	o.xtra2 = 14;
	// Activation 14 comes to 1000 flat; what the flags earn in the next cases is not added.
	EXPECT_EQ(flag_cost(&o, 0), 1000);
	o.xtra2 = 3;
	// The two flags give 100 + 1250 and activation 3 adds 300, for 1650.
	EXPECT_EQ(flag_cost(&o, 0), 100 + 1250 + 300);
	o.xtra2 = 200;
	// Activation 200 has no price of its own, so only the flags count.
	EXPECT_EQ(flag_cost(&o, 0), 100 + 1250);
	o.art_flags4 = TR4_CURSE_NO_DROP;
	// The curse flag brings the whole sum to nothing, whatever else is there.
	EXPECT_EQ(flag_cost(&o, 0), 0);
}

// The counts may reach 99 together, so 60 and 39 stack while 60 and 40 do not; runes are exempt.
// Wands with other charges stack because merging adds the charges up, but staffs must match.
TEST_F(ObjectWorld, WhatStacksAndWhatDoesNot)
{
	kinds[K_POTION].aware = true;
	kinds[K_WAND].aware = true;
	kinds[K_STAFF].aware = true;
	struct similar_case {
		const char *what;
		int k_idx;
		int na, nb;
		void (*touch)(object_type *a, object_type *b);
		bool similar;
	} similar_cases[] = {
		{ "60 and 39 potions", K_POTION, 60, 39, [](object_type *, object_type *) {}, true },
		{ "60 and 40 potions", K_POTION, 60, 40, [](object_type *, object_type *) {}, false },
		{ "runes whatever the count", K_RUNE, 90, 90, [](object_type *, object_type *) {}, true },
		{ "one inscribed", K_POTION, 1, 1, [](object_type *a, object_type *) { a->note = (u16b)quark_add("q"); }, true },
		{ "two inscriptions", K_POTION, 1, 1,
		    [](object_type *a, object_type *b) { a->note = (u16b)quark_add("q"); b->note = (u16b)quark_add("r"); }, false },
		{ "discounts differ", K_POTION, 1, 1, [](object_type *a, object_type *) { a->discount = 10; }, false },
		{ "curse differs", K_POTION, 1, 1, [](object_type *a, object_type *) { a->ident |= IDENT_CURSED; }, false },
		{ "wands of other charges", K_WAND, 1, 1,
		    [](object_type *a, object_type *b) { a->ident |= IDENT_KNOWN; b->ident |= IDENT_KNOWN; a->pval = 3; b->pval = 5; }, true },
		{ "unknown wands", K_WAND, 1, 1, [](object_type *, object_type *) {}, false },
		{ "staffs of other charges", K_STAFF, 1, 1,
		    [](object_type *a, object_type *b) { a->ident |= IDENT_KNOWN; b->ident |= IDENT_KNOWN; a->pval = 3; b->pval = 5; }, false },
		{ "lights with equal fuel", K_TORCH, 1, 1,
		    [](object_type *a, object_type *b) { a->ident |= IDENT_KNOWN; b->ident |= IDENT_KNOWN; a->timeout = b->timeout = 50; }, true },
		{ "weapons with a timeout", K_DAGGER, 1, 1,
		    [](object_type *a, object_type *b) { a->ident |= IDENT_KNOWN; b->ident |= IDENT_KNOWN; a->timeout = b->timeout = 50; }, false },
		{ "known weapons", K_DAGGER, 1, 1,
		    [](object_type *a, object_type *b) { a->ident |= IDENT_KNOWN; b->ident |= IDENT_KNOWN; }, true },
		{ "weapons, one unknown", K_DAGGER, 1, 1, [](object_type *a, object_type *) { a->ident |= IDENT_KNOWN; }, false },
		{ "arrows both unknown", K_ARROW, 5, 5, [](object_type *, object_type *) {}, true },
		{ "arrows of other bonuses", K_ARROW, 5, 5, [](object_type *a, object_type *) { a->to_h = 1; }, false },
		{ "chests", K_CHEST, 1, 1, [](object_type *, object_type *) {}, false },
	};
	for (const auto &c : similar_cases) {
		// Both sides are made alike apart from their counts, so a refusal comes from the count,
		// the kind's own rule or what the row changes.
		object_type a = make(c.k_idx, c.na), b = make(c.k_idx, c.nb);
		c.touch(&a, &b);
		EXPECT_EQ(object_similar(&a, &b), c.similar) << c.what;
	}

	object_type a = make(K_POTION), b = make(K_WATER);
	EXPECT_FALSE(object_similar(&a, &b));

	stack_force_notes = false;
	a = make(K_POTION);
	b = make(K_POTION);
	a.note = (u16b)quark_add("q");
	// The same pair as the row with one inscription, now refused because the option is off.
	EXPECT_FALSE(object_similar(&a, &b));

	stack_allow_items = false;
	a = make(K_DAGGER);
	b = make(K_DAGGER);
	a.ident |= IDENT_KNOWN;
	b.ident |= IDENT_KNOWN;
	// Two known daggers stack in the table above; this option alone turns them down.
	EXPECT_FALSE(object_similar(&a, &b));
}

TEST_F(ObjectWorld, AbsorbingMergesCountsChargesAndMarks)
{
	object_type a = make(K_RUNE, 90), b = make(K_RUNE, 90);
	object_absorb(&a, &b);
	// 90 + 90 would be 180, but a stack stops at 99 and the rest is lost.
	EXPECT_EQ(a.number, 99);

	kinds[K_WAND].aware = true;
	a = make(K_WAND);
	b = make(K_WAND);
	a.pval = 3;
	b.pval = 4;
	b.ident |= IDENT_KNOWN | IDENT_MENTAL | IDENT_STORE;
	b.note = (u16b)quark_add("zz");
	b.discount = 30;
	object_absorb(&a, &b);
	EXPECT_EQ(a.number, 2);
	// The charges of both wands are pooled, 3 + 4.
	EXPECT_EQ(a.pval, 7);
	EXPECT_TRUE(a.ident & IDENT_KNOWN);
	EXPECT_TRUE(a.ident & IDENT_MENTAL);
	// Known and fully known marks pass to the merged stack, while the store mark is cleared on
	// both. The absorbed object is thus modified as well.
	EXPECT_FALSE(a.ident & IDENT_STORE);
	EXPECT_FALSE(b.ident & IDENT_STORE);
	EXPECT_EQ(a.note, b.note);
	EXPECT_EQ(a.discount, 30);
}

TEST_F(ObjectWorld, RandomBonusStaysInRange)
{
	// With the quick generator off and a fixed seed, the rolls are the same on every run.
	Rand_quick = FALSE;
	Rand_state_init(99);
	bool spread = false;
	for (int i = 0; i < 2000; i++) {
		// A maximum of 0 must give 0 at any level, here 0 to 199.
		EXPECT_EQ(m_bonus(0, i % 200), 0);
		s16b v = m_bonus(10, 0);
		EXPECT_GE(v, 0);
		EXPECT_LE(v, 10);
		// Level 500 lies far past the usual depth and must still not push the bonus above its
		// maximum.
		s16b w = m_bonus(10, 500);
		EXPECT_GE(w, 0);
		EXPECT_LE(w, 10);
		// A bonus stuck at 0 would pass every range check, so at least one roll has to be
		// positive.
		spread |= (v > 0);
	}
	EXPECT_TRUE(spread);
}
