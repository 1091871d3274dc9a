// Flavours from the seed, scroll titles and what becomes aware at start.
#include "object_fixture.h"

#include "core/japanese.h"
#include "core/z-rand.h"
#include "data/paths.h"
#include "core/z-term.h"

namespace {

// Checks the tables that flavor_init builds from seed_flavor, and the symbols and graphics mode
// that reset_visuals settles. A snapshot flattens the global flavour tables into one list of
// strings, so two builds can be compared with a single ==. Each test sets its globals or kinds
// first, runs the function, then reads the results, so a new seed must be in place before
// flavor_init is called.
struct flavour_snapshot {
	std::vector<std::string> words;
	bool operator==(const flavour_snapshot &o) const { return words == o.words; }
};

flavour_snapshot snapshot()
{
	flavour_snapshot s;
	auto add = [&](cptr const *e, cptr const *j, const byte *c, int n) {
		// Word, translation and colour are joined by position, so a change in any one of them, or
		// in their order, makes two snapshots differ.
		for (int i = 0; i < n; i++) s.words.push_back(std::string(e[i]) + "/" + j[i] + "/" + std::to_string(c[i]));
	};
	add(ring_adj, J_ring_adj, ring_col, MAX_RING_FLAVORS);
	add(amulet_adj, J_amulet_adj, amulet_col, MAX_AMULET_FLAVORS);
	add(staff_adj, J_staff_adj, staff_col, MAX_STAFF_FLAVORS);
	add(wand_adj, J_wand_adj, wand_col, MAX_WAND_FLAVORS);
	add(rod_adj, J_rod_adj, rod_col, MAX_ROD_FLAVORS);
	add(food_adj, J_food_adj, food_col, MAX_FOOD_FLAVORS);
	add(potion_adj, J_potion_adj, potion_col, MAX_POTION_FLAVORS);
	for (int i = 0; i < MAX_SCROLL_TITLES; i++) s.words.push_back(std::string(scroll_adj[i]) + "/" + J_scroll_adj[i]);
	return s;
}

} // namespace

TEST_F(ObjectWorld, TheSeedAloneDecidesTheFlavours)
{
	u32b old_seed = seed_flavor;
	seed_flavor = 12345;
	flavor_init();
	flavour_snapshot first = snapshot();
	EXPECT_FALSE(Rand_quick);

	seed_flavor = 999;
	flavor_init();
	flavour_snapshot other = snapshot();
	EXPECT_FALSE(first == other);

	// Going back to the first seed after another one shows that a build starts afresh instead of
	// shuffling what the last one left.
	seed_flavor = 12345;
	flavor_init();
	EXPECT_TRUE(first == snapshot());

	// The first four potions keep their looks whatever the seed.
	static const char *const fixed[4] = { "Clear", "Light Brown", "Icky Green", "Strangely Phosphorescent" };
	for (u32b seed : { 1u, 77u, 123456789u }) {
		seed_flavor = seed;
		flavor_init();
		for (int i = 0; i < 4; i++) EXPECT_STREQ(potion_adj[i], fixed[i]);
		for (int i = 0; i < MAX_SCROLL_TITLES; i++) {
			size_t len = std::strlen(scroll_adj[i]);
			EXPECT_GT(len, 0u);
			EXPECT_LE(len, 15u);
			EXPECT_NE(scroll_adj[i][0], ' ');
			EXPECT_LT(std::strlen(J_scroll_adj[i]), (size_t)SCROLL_TITLE_LEN);
			// Each pair is compared once and only by its first four characters, so titles that
			// differ later still count as clashing.
			for (int j = 0; j < i; j++) EXPECT_NE(std::strncmp(scroll_adj[i], scroll_adj[j], 4), 0) << i << " " << j;
		}
	}
	// Rod tips draw from the wand words but are shuffled on their own.
	std::vector<std::string> wands(wand_adj, wand_adj + MAX_WAND_FLAVORS), rods(rod_adj, rod_adj + MAX_ROD_FLAVORS);
	std::sort(wands.begin(), wands.end());
	std::sort(rods.begin(), rods.end());
	// Sorting removes the order, so only the words are compared; equality also needs both tables
	// to have the same length.
	EXPECT_EQ(wands, rods);
	seed_flavor = old_seed;
}

TEST_F(ObjectWorld, FlavourlessKindsBecomeAwareAtStart)
{
	kind(K_ODD, TV_ROD_MAIN, 1, "& Rod~", "ロッド");
	// Cleared first, so that a true value afterwards must come from flavor_init.
	kinds[K_SPIKE].aware = false;
	kinds[K_POTION].aware = false;
	kinds[K_RING].flags3 = TR3_EASY_KNOW;
	kind(K_CHEST_DEEP, TV_POTION, 200, "Odd Potion", "奇妙な薬");
	flavor_init();
	EXPECT_TRUE(kinds[K_SPIKE].aware);
	EXPECT_TRUE(kinds[K_SPIKE].easy_know);
	EXPECT_FALSE(kinds[K_POTION].aware);
	EXPECT_NE(kinds[K_POTION].flavor, 0);
	EXPECT_TRUE(kinds[K_POTION].easy_know);
	EXPECT_FALSE(kinds[K_ODD].aware);
	EXPECT_TRUE(kinds[K_RING].easy_know);
	EXPECT_FALSE(kinds[K_DAGGER].easy_know);
	// A sub-kind past the class's table is read as flavourless, never past it.
	EXPECT_EQ(kinds[K_CHEST_DEEP].flavor, 0);
	EXPECT_TRUE(kinds[K_CHEST_DEEP].aware);
}

TEST_F(ObjectWorld, ResettingVisualsRestoresDefaultsAndPicksTheLook)
{
	kinds[K_DAGGER].d_attr = 3;
	kinds[K_DAGGER].d_char = '|';
	kinds[K_DAGGER].x_attr = 9;
	kinds[K_DAGGER].x_char = 'x';
	bool old_graphics = use_graphics;
	cptr old_sys = DURNVEL_SYS, old_graf = DURNVEL_GRAF;
	byte old_mode = graphics_mode;
	cptr old_user = DURNVEL_DIR_USER, old_pref = DURNVEL_DIR_PREF;
	// No preference files here: only the look is decided.
	DURNVEL_DIR_USER = "/nonexistent";
	DURNVEL_DIR_PREF = "/nonexistent";

	// Both strings count: "new" gives mode 2 with "ibm" but 4 with "hdl", where "old" gives 3 and
	// "other" gives 1. With graphics off the mode is 0 even for "new".
	struct look_case {
		bool graphics;
		cptr sys, graf;
		byte mode;
	} look_cases[] = {
		{ false, "hdl", "new", 0 },
		{ true, "ibm", "new", 2 },
		{ true, "hdl", "new", 4 },
		{ true, "hdl", "old", 3 },
		{ true, "hdl", "other", 1 },
	};
	for (const auto &c : look_cases) {
		use_graphics = c.graphics;
		DURNVEL_SYS = c.sys;
		DURNVEL_GRAF = c.graf;
		reset_visuals();
		EXPECT_EQ(graphics_mode, c.mode) << c.sys << " " << c.graf;
		EXPECT_EQ(kinds[K_DAGGER].x_attr, 3);
		EXPECT_EQ(kinds[K_DAGGER].x_char, '|');
	}

	// A failed EXPECT does not leave the test, so the globals are put back even then.
	use_graphics = old_graphics;
	DURNVEL_SYS = old_sys;
	DURNVEL_GRAF = old_graf;
	graphics_mode = old_mode;
	DURNVEL_DIR_USER = old_user;
	DURNVEL_DIR_PREF = old_pref;
}
