// Sentient weapons: the experience ladder they climb, the domains they open
// with their points and the abilities they learn from them.
#include "level_fixture.h"

#include "core/z-term.h"
#include "object/levelling.h"

#include <bitset>

namespace {

// Test weapons come from dagger(), while bare() and grown() rebuild the texts that the messages
// are compared with.
struct Level : public LevelWorld {
	object_type dagger()
	{
		object_type o = world.make(K_DAGGER);
		// A weapon of level 0 is off the ladder, as the last ladder case below expects, so the
		// helper starts it on the first level.
		o.elevel = 1;
		return o;
	}

	static std::string bare(const object_type *o)
	{
		char buf[160];
		object_desc(buf, o, FALSE, 0);
		return buf;
	}

	// This text has to match the message of each level gained in one call, so it relies on a
	// description that stays the same while the weapon's bonuses grow.
	static std::string grown(const object_type *o)
	{
		char buf[160];
		object_desc(buf, o, TRUE, 0);
		return std::string(buf) + "のレベルが上がった！";
	}
};

// Joins word w of all the domains. Words 0 to 3 are the four flag words and 4 is the esp word; a
// larger w would read past the array.
u32b all_mask(int w)
{
	u32b m = 0;
	for (const flags_group &g : flags_groups) {
		const u32b words[5] = { g.flags1, g.flags2, g.flags3, g.flags4, g.esp };
		m |= words[w];
	}
	return m;
}

// Uses the numbering of all_mask, so the two can be compared word by word.
u32b learnt(const object_type &o, int w)
{
	switch (w) {
	case 0: return o.art_flags1;
	case 1: return o.art_flags2;
	case 2: return o.art_flags3;
	case 3: return o.art_flags4;
	}
	return o.art_esp;
}

} // namespace

TEST_F(Level, ExperienceRaisesTheLevelAsFarAsTheLadderAllows)
{
	// Each rung is the character's base times five halves.
	struct Case {
		int elevel;
		s32b exp;
		int expect_level;
		s32b expect_exp;
	} cases[] = {
		{ 1, 24, 1, 24 },
		{ 1, 25, 2, 25 }, // 10 * 5 / 2
		{ 1, 61, 2, 61 },
		{ 1, 62, 3, 62 }, // 25 * 5 / 2, the half dropped
		{ 1, 3499, 14, 3499 }, // 1400 * 5 / 2 = 3500 not reached
		{ 1, 3500, 15, 3500 },
		{ 49, 11249999, 49, 11249999 },
		{ 49, 11250000, 50, 11250000 }, // the last rung
		{ 50, 99999999, 50, 99999999 }, // no rung above 50
		{ 1, -5, 1, 0 },
		{ 50, 150000000, 50, 99999999 },
		{ 0, 99999999, 0, 99999999 }, // below the ladder: nothing to reach
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(testing::Message() << c.elevel << " " << c.exp);
		// The messages are counted per case, so those of the case before must be gone.
		reset_messages();
		object_type o = dagger();
		o.elevel = (byte)c.elevel;
		o.exp = c.exp;
		check_experience_obj(&o);
		EXPECT_EQ(o.elevel, c.expect_level);
		EXPECT_EQ(o.exp, c.expect_exp);
		// One call may climb several levels and must report each: from level 1 with 3500 points it
		// reaches 15 and leaves fourteen messages.
		EXPECT_EQ(said(grown(&o)).size(), (size_t)(c.expect_level - c.elevel));
		// rfind with a start of 0 tests for a prefix, so a message with more text after the
		// sentence has its colour checked too.
		for (int age = 0; age < message_num(); age++)
			if (std::string(message_str(age)).rfind(grown(&o), 0) == 0) {
				EXPECT_EQ(message_color(age), TERM_L_BLUE);
			}
	}
}

TEST_F(Level, ObjectsOfOtherClassesGainNothingFromALevel)
{
	int others[] = { K_ROBE, K_BOW, K_ARROW, K_RING, K_STAFF };
	for (int k : others) {
		SCOPED_TRACE(k);
		for (int i = 0; i < 20; i++) {
			object_type o = world.make(k);
			// These points would pay for a domain, so an unchanged object shows that its class is
			// what stops it and not a lack of points.
			o.pval2 = 50;
			object_type before = o;
			object_gain_level(&o);
			EXPECT_EQ(0, std::memcmp(&o, &before, sizeof(o)));
		}
	}
	EXPECT_EQ(message_num(), 0);
}

TEST_F(Level, EachLevelTakesOneOfThreeSteps)
{
	bool seen[3] = { false, false, false };
	for (int i = 0; i < 300; i++) {
		object_type o = dagger();
		// The cycles of seven and four share no divisor, so 300 rounds meet all 28 pairs of bonus
		// and points at least ten times.
		o.pval = (s16b)(i % 7);
		o.pval2 = (s16b)(i % 4);
		o.to_h = o.to_d = 3;
		object_type b = o;
		object_gain_level(&o);
		// The step is drawn at random and can be told only from what moved: to-damage up by one,
		// else to-hit up by one, else neither.
		int dh = o.to_h - b.to_h, dd = o.to_d - b.to_d;
		if (dd == 1) {
			// Sharper and more accurate.
			seen[0] = true;
			EXPECT_TRUE(dh == 1 || dh == 2);
			EXPECT_EQ(o.pval2, b.pval2);
			EXPECT_EQ(o.pval, b.pval);
			EXPECT_EQ(o.pval3, b.pval3);
		} else if (dh == 1) {
			// A point, perhaps spent at once on a domain.
			seen[1] = true;
			EXPECT_EQ(dd, 0);
			EXPECT_EQ(o.pval, b.pval);
			// Two points become three. If pval3 is unchanged all three remain; if a domain opened,
			// its price of at least one leaves two or fewer.
			if (o.pval3 == b.pval3) EXPECT_EQ(o.pval2, b.pval2 + 1);
			else EXPECT_LT(o.pval2, b.pval2 + 1);
		} else {
			// The bonus: 0 becomes 1, else it only grows, never past 5.
			seen[2] = true;
			EXPECT_EQ(dh, 0);
			EXPECT_EQ(dd, 0);
			// The cycle reaches 6, which must come down to 5, while 1 to 4 may stay or rise.
			if (b.pval == 0) EXPECT_EQ(o.pval, 1);
			else if (b.pval >= 5) EXPECT_EQ(o.pval, 5);
			else {
				EXPECT_GE(o.pval, b.pval);
				EXPECT_LE(o.pval, 5);
			}
		}
	}
	EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
}

TEST_F(Level, APointlessWeaponOpensNoDomainAndLearnsNothing)
{
	int bonus_steps = 0;
	for (int i = 0; i < 100; i++) {
		object_type o = dagger();
		object_type b = o;
		object_gain_level(&o);
		// The bonus step: neither to-hit nor to-damage moves.
		if (o.to_h != b.to_h) continue;
		bonus_steps++;
		EXPECT_EQ(o.pval, 1);
		EXPECT_EQ(o.pval3, 0);
		EXPECT_EQ(o.pval2, 0);
		EXPECT_EQ(o.art_flags1 | o.art_flags2 | o.art_flags3 | o.art_flags4 | o.art_esp, 0u);
	}
	// Without this the loop could pass having checked nothing, if each draw had taken another
	// step.
	EXPECT_GT(bonus_steps, 0);
}

TEST_F(Level, ABonusFromElsewhereIsBroughtDownToFive)
{
	object_type o = dagger();
	o.pval = 9;
	// Only one of the three steps touches pval, so it may take many draws; the loop ends as soon
	// as the value moves.
	for (int i = 0; i < 200 && o.pval == 9; i++) object_gain_level(&o);
	EXPECT_EQ(o.pval, 5);
	for (int i = 0; i < 200; i++) {
		object_gain_level(&o);
		ASSERT_LE(o.pval, 5);
	}
}

TEST_F(Level, DomainsAreBoughtWithPointsUntilAllAreOpen)
{
	object_type o = dagger();
	// Every price is at least one point.
	gain_flag_group(&o, FALSE);
	EXPECT_EQ(o.pval3, 0);
	EXPECT_EQ(message_num(), 0);

	// One point buys only one of the four cheapest.
	o.pval2 = 1;
	gain_flag_group(&o, FALSE);
	EXPECT_EQ(o.pval2, 0);
	ASSERT_EQ(std::bitset<32>((u32b)o.pval3).count(), 1u);
	// The builtin is undefined for zero, so the assertion that just one bit is set has to come
	// first.
	int g = __builtin_ctz((u32b)o.pval3);
	EXPECT_LE(g, 3);
	ASSERT_EQ(message_num(), 1);
	// The domain is named in English in the Japanese sentence.
	EXPECT_EQ(std::string(message_str(0)), bare(&o) + "は" + flags_groups[g].ename + "の領域の力を得た。");

	int total = 0;
	for (const flags_group &fg : flags_groups) total += fg.price;
	o = dagger();
	// Enough for all the domains together with three points over, which must still be there at the
	// end.
	o.pval2 = (s16b)(total + 3);
	// One call opens at most one domain. TRUE keeps the purchases silent, so the message count
	// below is still the one of the first purchase.
	for (int i = 0; i < MAX_FLAG_GROUP; i++) gain_flag_group(&o, TRUE);
	EXPECT_EQ(o.pval3, 0xFFF);
	EXPECT_EQ(o.pval2, 3);
	// Nothing left to open.
	object_type b = o;
	gain_flag_group(&o, FALSE);
	EXPECT_EQ(o.pval3, b.pval3);
	EXPECT_EQ(o.pval2, b.pval2);
	EXPECT_EQ(message_num(), 1);
}

TEST_F(Level, AbilitiesComeOnlyFromOpenDomainsAndNotTwice)
{
	object_type o = dagger();
	gain_flag_group_flag(&o, FALSE);
	EXPECT_EQ(o.art_flags1 | o.art_flags2 | o.art_flags3 | o.art_flags4 | o.art_esp, 0u);

	// Fire: what it teaches, less what the kind has already.
	world.kinds[K_DAGGER].flags2 = TR2_RES_FIRE;
	o = dagger();
	o.pval3 = 1 << 0;
	// The second word gives nothing because the kind already resists fire, and the fourth because
	// fire teaches nothing there; a domain number past the last gives 0 as well.
	EXPECT_EQ(get_flag(&o, 0, 1), 0u);
	EXPECT_EQ(get_flag(&o, 0, 3), 0u);
	EXPECT_EQ(get_flag(&o, MAX_FLAG_GROUP, 0), 0u);
	u32b b = get_flag(&o, 0, 0);
	EXPECT_TRUE(b == TR1_SLAY_UNDEAD || b == TR1_BRAND_FIRE);

	reset_messages();
	// Fire has five abilities to teach, two in the first word and three in the third, so three of
	// the eight calls find nothing left and add neither flag nor message.
	for (int i = 0; i < 8; i++) gain_flag_group_flag(&o, FALSE);
	EXPECT_EQ(o.art_flags1, (u32b)(TR1_SLAY_UNDEAD | TR1_BRAND_FIRE));
	EXPECT_EQ(o.art_flags2, 0u);
	EXPECT_EQ(o.art_flags3, (u32b)(TR3_SH_FIRE | TR3_LITE1 | TR3_IGNORE_FIRE));
	EXPECT_EQ(o.art_flags4 | o.art_esp, 0u);
	EXPECT_EQ(said(), std::vector<std::string>(5, bare(&o) + "はFireの領域から新しい能力を得た。"));
}

TEST_F(Level, AWeaponWithEveryDomainLearnsEveryAbility)
{
	object_type o = dagger();
	o.pval3 = 0xFFF;
	int bits = 0;
	// Each call teaches at most one ability, so as many calls as there are bits are needed; the
	// two extra ones must change nothing.
	for (int w = 0; w < 5; w++) bits += (int)std::bitset<32>(all_mask(w)).count();
	for (int i = 0; i < bits + 2; i++) gain_flag_group_flag(&o, TRUE);
	for (int w = 0; w < 5; w++) EXPECT_EQ(learnt(o, w), all_mask(w)) << w;
	EXPECT_EQ(message_num(), 0);
}
