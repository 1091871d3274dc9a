// Effective flags, what of them the player knows, and object powers.
#include "object_fixture.h"

namespace {

// The six flag words of one object, gathered so that a test can compare them by name.
struct flags6 {
	u32b f1, f2, f3, f4, f5, esp;
};

flags6 effective(const object_type *o)
{
	flags6 f;
	object_flags(o, &f.f1, &f.f2, &f.f3, &f.f4, &f.f5, &f.esp);
	return f;
}

// Unlike effective(), this gives only the flags the player has learnt, so it changes with the
// ident bits and the kind's awareness.
flags6 seen(const object_type *o)
{
	flags6 f;
	object_flags_known(o, &f.f1, &f.f2, &f.f3, &f.f4, &f.f5, &f.esp);
	return f;
}

} // namespace

TEST_F(ObjectWorld, ArtifactWordsReplaceTheKindsAndOwnWordsAdd)
{
	kinds[K_AMULET_ART].flags3 = TR3_SLOW_DIGEST;
	object_type o = make(K_AMULET_ART);
	o.name1 = A_ORSEL;
	o.art_flags1 = TR1_STR;
	flags6 f = effective(&o);
	// The kind's slow digestion is gone because the artifact's words replace the kind's, while the
	// strength flag set on the object is added on top.
	EXPECT_EQ(f.f3, 0u);
	EXPECT_EQ(f.f2, (u32b)TR2_RES_POIS);
	EXPECT_EQ(f.f1, (u32b)TR1_STR);

	// Identified but not fully: only the kind's words.
	o.ident |= IDENT_KNOWN;
	f = seen(&o);
	EXPECT_EQ(f.f3, (u32b)TR3_SLOW_DIGEST);
	EXPECT_EQ(f.f2, 0u);
	o.ident |= IDENT_MENTAL;
	f = seen(&o);
	EXPECT_EQ(f.f2, (u32b)TR2_RES_POIS);
	EXPECT_EQ(f.f3, 0u);
}

TEST_F(ObjectWorld, EasyKnowKindsAreSeenOnlyOnceAware)
{
	kinds[K_POTION].flags2 = TR2_RES_FIRE;
	kinds[K_POTION].easy_know = true;
	// The object is never marked known: for an easy_know kind, awareness alone reveals the flags.
	object_type o = make(K_POTION);
	EXPECT_EQ(seen(&o).f2, 0u);
	kinds[K_POTION].aware = true;
	EXPECT_EQ(seen(&o).f2, (u32b)TR2_RES_FIRE);
}

TEST_F(ObjectWorld, EgoExtraPowers)
{
	// xtra1 picks a group of powers and xtra2 one within it. In group 1 both 2 and 8 give the same
	// sustain, so large values wrap round. A negative xtra2, an unknown group such as 9, or a
	// random artifact gives nothing.
	struct extra_case {
		byte xtra1;
		s16b xtra2;
		bool randart;
		u32b f2, f3, esp;
	} extra_cases[] = {
		{ 1, 2, false, TR2_SUST_WIS, 0, 0 },
		{ 1, 8, false, TR2_SUST_WIS, 0, 0 },
		{ 2, 19, false, TR2_RES_POIS, 0, 0 },
		{ 2, -3, false, 0, 0, 0 },
		{ 3, 3, false, 0, 0, ESP_ALL },
		{ 3, 14, false, TR2_FREE_ACT, 0, 0 },
		{ 3, 0, false, 0, TR3_FEATHER, 0 },
		{ 1, 0, true, 0, 0, 0 },
		{ 9, 1, false, 0, 0, 0 },
	};
	for (const auto &c : extra_cases) {
		object_type o = make(K_DAGGER);
		o.xtra1 = c.xtra1;
		o.xtra2 = c.xtra2;
		if (c.randart) o.art_name = 1;
		flags6 f = effective(&o);
		EXPECT_EQ(f.f2, c.f2) << (int)c.xtra1 << "/" << c.xtra2;
		EXPECT_EQ(f.f3, c.f3) << (int)c.xtra1 << "/" << c.xtra2;
		EXPECT_EQ(f.esp, c.esp) << (int)c.xtra1 << "/" << c.xtra2;
	}
}

TEST_F(ObjectWorld, SetBonusesFollowTheSwitch)
{
	// Set numbers start at 1, so row 0 is only there to fill the place.
	std::vector<artifact_set> sets(2);
	artifact_set *old_sets = set_info;
	u16b old_max = max_set_idx;
	set_info = sets.data();
	max_set_idx = 2;
	sets[1].num = 2;
	// Two pieces in use bring in tiers 0 and 1, fire and cold, but not tier 2.
	sets[1].num_use = 2;
	sets[1].arts[0].a_idx = A_ORSEL;
	sets[1].arts[0].present = 1;
	sets[1].arts[0].flags2[0] = TR2_RES_FIRE;
	sets[1].arts[0].flags2[1] = TR2_RES_COLD;
	sets[1].arts[0].flags2[2] = TR2_RES_ACID; // a third tier: not reached with two worn
	arts[A_ORSEL].set = 1;

	object_type o = make(K_AMULET_ART);
	o.name1 = A_ORSEL;
	EXPECT_EQ(effective(&o).f2, (u32b)(TR2_RES_POIS | TR2_RES_FIRE | TR2_RES_COLD));
	object_flags_no_set = true;
	EXPECT_EQ(effective(&o).f2, (u32b)TR2_RES_POIS);
	// The switch is a global and would otherwise stay on for later tests.
	object_flags_no_set = false;

	// The sets vector ends with this test, so the global must stop pointing at it.
	set_info = old_sets;
	max_set_idx = old_max;
}

TEST_F(ObjectWorld, PowersComeFromKindEgoThenArtifact)
{
	object_type o = make(K_DAGGER);
	EXPECT_EQ(object_power(&o), -1);
	o.name2b = E_ELVISH; // a second ego alone is not looked at
	EXPECT_EQ(object_power(&o), -1);
	o.name2 = E_MARCH;
	// The first ego's power is -1, so the search goes on to the second ego and finds 7.
	EXPECT_EQ(object_power(&o), 7);
	kinds[K_DAGGER].power = 3;
	// The kind is asked first, so its 3 hides the ego's 7.
	EXPECT_EQ(object_power(&o), 3);
	kinds[K_DAGGER].power = -1;
	o.name2 = o.name2b = 0;
	o.name1 = A_ORSEL;
	arts[A_ORSEL].power = 11;
	EXPECT_EQ(object_power(&o), 11);
}
