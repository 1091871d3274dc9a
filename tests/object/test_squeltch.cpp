// Automatic destruction by kind levels: which objects go, from the pile
// underfoot and from the pack, and the names the options screen lists.
#include "pack_fixture.h"

#include "core/util.h"
#include "core/z-util.h"
#include "object/squeltch.h"

namespace {

// Drives automatic destruction by kind level in a small fixture world: destroy_it judges single
// objects, squeltch_grid and squeltch_inventory sweep a pile and a pack, and
// do_cmd_squeltch_options is fed keystrokes. What ties these together is the squeltch byte in
// world.kinds, which set_level writes and the tests read back. SetUp clears it after PackWorld is
// ready, so each test starts with no kind marked. SqueltchScreen and SqueltchPages build on this
// fixture in turn, each running its parent's SetUp before changing the kinds.
struct Squeltch : public PackWorld {
	void SetUp() override
	{
		PackWorld::SetUp();
		for (auto &k : world.kinds) k.squeltch = SQUELTCH_NONE;
	}

	// Stores the level unchecked, so a case can pass a number with no meaning of its own, such as
	// the 7 in the last row below.
	void set_level(int k, int level) { world.kinds[k].squeltch = (byte)level; }
};

// Picks the ident bits a row gets: UNKNOWN adds none, KNOWN adds IDENT_KNOWN, and SENSED adds
// IDENT_SENSE together with the row's sense value.
enum Ident { UNKNOWN,
	KNOWN,
	SENSED };

struct DestroyCase {
	const char *what;
	int kind;
	int level;
	Ident ident;
	byte sense; // when sensed
	bool cursed;
	int to_h, to_d, to_a;
	bool ego;
	bool expect;
};

// Level 1 takes what is cursed or sensed as bad, 2 adds the average, 3 adds the good but spares an
// uncursed ego, and 4 takes the ego too. A known dagger of +3,-3 sums to 0 and goes at 2, while
// +1,+0 stays. The robe with 5 and 5 to hit and damage still goes at 2, but [+1] saves it.
TEST_F(Squeltch, KindLevelsDecideWhatIsDestroyed)
{
	const DestroyCase cases[] = {
		{ "level 0 keeps anything", K_DAGGER, 0, KNOWN, 0, true, -5, -5, 0, false, false },
		{ "level 4 destroys an unknown dagger", K_DAGGER, 4, UNKNOWN, 0, false, 0, 0, 0, false, true },
		{ "level 4 destroys a known ego", K_DAGGER, 4, KNOWN, 0, false, 5, 5, 0, true, true },
		{ "unknown unsensed dagger at 2 is kept", K_DAGGER, 2, UNKNOWN, 0, false, 0, 0, 0, false, false },
		{ "dagger sensed average at 2 goes", K_DAGGER, 2, SENSED, 2, false, 0, 0, 0, false, true },
		{ "dagger sensed good at 2 is kept", K_DAGGER, 2, SENSED, 4, false, 0, 0, 0, false, false },
		{ "dagger sensed good at 3 goes", K_DAGGER, 3, SENSED, 4, false, 0, 0, 0, false, true },
		{ "dagger sensed excellent at 3 is kept", K_DAGGER, 3, SENSED, 3, false, 0, 0, 0, false, false },
		{ "dagger sensed broken at 1 goes", K_DAGGER, 1, SENSED, 9, false, 0, 0, 0, false, true },
		{ "dagger sensed worthless at 1 goes", K_DAGGER, 1, SENSED, 6, false, 0, 0, 0, false, true },
		{ "dagger sensed average at 1 is kept", K_DAGGER, 1, SENSED, 2, false, 0, 0, 0, false, false },
		{ "known plain dagger at 2 goes", K_DAGGER, 2, KNOWN, 0, false, 0, 0, 0, false, true },
		{ "known dagger +3,-3 at 2 goes", K_DAGGER, 2, KNOWN, 0, false, 3, -3, 0, false, true },
		{ "known dagger +1,+0 at 2 is kept", K_DAGGER, 2, KNOWN, 0, false, 1, 0, 0, false, false },
		{ "known any dagger at 3 goes", K_DAGGER, 3, KNOWN, 0, false, 9, 9, 0, false, true },
		{ "known ego dagger at 3 is kept", K_DAGGER, 3, KNOWN, 0, false, 5, 5, 0, true, false },
		{ "known cursed ego dagger at 3 goes", K_DAGGER, 3, KNOWN, 0, true, -5, -5, 0, true, true },
		{ "known robe +0 at 2 goes", K_ROBE, 2, KNOWN, 0, false, 5, 5, 0, false, true },
		{ "known robe [+1] at 2 is kept", K_ROBE, 2, KNOWN, 0, false, 0, 0, 1, false, false },
		{ "known uncursed robe at 1 is kept", K_ROBE, 1, KNOWN, 0, false, 0, 0, -1, false, false },
		{ "known cursed robe at 1 goes", K_ROBE, 1, KNOWN, 0, true, 0, 0, -3, false, true },
		{ "known potion at 2 is kept", K_POTION, 2, KNOWN, 0, false, 0, 0, 0, false, false },
		{ "unknown ring of cursed kind at 1 goes", K_RING, 1, UNKNOWN, 0, false, 0, 0, 0, false, true },
		{ "level 7 reads as keep", K_DAGGER, 7, KNOWN, 0, true, -5, -5, 0, false, false },
	};
	// The curse sits on the kind, so the unknown ring goes at level 1 although the object itself
	// never gets IDENT_CURSED.
	world.kinds[K_RING].flags3 = TR3_CURSED;
	for (const auto &c : cases) {
		SCOPED_TRACE(c.what);
		// The rows share one world, so the level the previous row left behind has to go first.
		for (auto &k : world.kinds) k.squeltch = 0;
		set_level(c.kind, c.level);
		object_type o = world.make(c.kind);
		// Drops whatever bits make() may have set, leaving the row alone to decide what is known.
		o.ident = 0;
		if (c.ident == KNOWN) o.ident |= IDENT_KNOWN;
		if (c.ident == SENSED) {
			o.ident |= IDENT_SENSE;
			o.sense = c.sense;
		}
		if (c.cursed) o.ident |= IDENT_CURSED;
		o.to_h = (s16b)c.to_h;
		o.to_d = (s16b)c.to_d;
		o.to_a = (s16b)c.to_a;
		if (c.ego) o.name2 = E_MARCH;
		EXPECT_EQ(c.expect, destroy_it(&o));
	}
}

// All three kinds stand at SQUELTCH_ALL, so a refusal can only come from what protects the object:
// an inscription, an unaware kind, an artifact name or number, or the random artifact kind.
TEST_F(Squeltch, InscribedUnawareAndArtifactsAreNeverDestroyed)
{
	set_level(K_DAGGER, SQUELTCH_ALL);
	set_level(K_AMULET_ART, SQUELTCH_ALL);
	set_level(K_RANDART, SQUELTCH_ALL);

	object_type o = world.make(K_DAGGER);
	o.note = quark_add("keep");
	EXPECT_FALSE(destroy_it(&o));

	o = world.make(K_DAGGER);
	world.kinds[K_DAGGER].aware = false;
	EXPECT_FALSE(destroy_it(&o));
	// Awareness belongs to the kind, not the object. Left false, it would spare the next dagger
	// and the artifact name would go untested.
	world.kinds[K_DAGGER].aware = true;

	o = world.make(K_DAGGER);
	o.art_name = quark_add("'Sting'");
	EXPECT_FALSE(destroy_it(&o));

	o = world.make(K_AMULET_ART);
	o.name1 = A_ORSEL;
	EXPECT_FALSE(destroy_it(&o));

	o = world.make(K_RANDART);
	EXPECT_FALSE(destroy_it(&o));
}

TEST_F(Squeltch, PileUnderfootLosesOnlyWhatTheLevelsSay)
{
	set_level(K_SPIKE, SQUELTCH_ALL);
	object_type a = world.make(K_SPIKE, 3), b = world.make(K_POTION), c = world.make(K_SPIKE);
	c.note = quark_add("mine");
	floor_carry(py, px, &a);
	floor_carry(py, px, &b);
	floor_carry(py, px, &c);
	// Three separate entries must lie here first, or finding two after the sweep would prove
	// nothing.
	ASSERT_EQ(3, pile_size(py, px));
	squeltch_grid();
	EXPECT_EQ(2, pile_size(py, px));
	// Follows the grid's object list, which ends at index 0.
	for (s16b i = cave[py][px].o_idx; i; i = o_list[i].next_o_idx) {
		EXPECT_TRUE(o_list[i].k_idx == K_POTION || o_list[i].note);
	}
	EXPECT_TRUE(last_ends("。"));
	EXPECT_NE(std::string::npos, std::string(message_str(0)).find("自動破壊: "));
}

// Removing a slot moves the later ones down. Once the spikes at 0 go, the torches slide into 0,
// and a walk that stepped on to 1 would miss them.
TEST_F(Squeltch, PackLosesEveryMatchDespiteShifting)
{
	set_level(K_SPIKE, SQUELTCH_ALL);
	set_level(K_TORCH, SQUELTCH_ALL);
	put(0, K_SPIKE, 5);
	put(1, K_TORCH, 2);
	put(2, K_POTION, 1);
	put(3, K_SPIKE, 1)->note = quark_add("spare");
	squeltch_inventory();
	EXPECT_EQ(2, inven_cnt);
	EXPECT_EQ(K_POTION, inventory[0].k_idx);
	EXPECT_EQ(K_SPIKE, inventory[1].k_idx);
	EXPECT_TRUE(inventory[1].note);
	// The slot just past the new count must be empty too, not a leftover copy of a moved item.
	EXPECT_EQ(0, inventory[2].k_idx);
}

// The article mark and leading spaces vanish, and the plural mark takes the ending its word needs,
// as in Torch~ to Torches. The Japanese name just loses the mark, and a name without one stays as
// it is.
TEST_F(Squeltch, PluralNamesForTheOptionsScreen)
{
	world.kind(K_ODD, 200, 0, "  & Torch~ of Ash", "炎の剣~", 0);
	world.kinds[K_ODD].aware = true;
	// Growing can move the buffer, which would leave the old k_name dangling.
	k_name = world.kn.text.data(); // the name text grew
	const struct {
		int kind;
		bool english;
		const char *name;
	} cases[] = {
		{ K_DAGGER, true, "Daggers" },
		{ K_RATION, true, "Rations of Food" },
		{ K_ODD, true, "Torches of Ash" },
		{ K_SPIKE, true, "Iron Spikes" },
		{ K_ODD, false, "炎の剣" },
		{ K_POTION, true, "Cure Light Wounds" },
	};
	for (const auto &c : cases) {
		english_object = c.english;
		char buf[80];
		get_plural_name(buf, c.kind);
		EXPECT_STREQ(c.name, buf);
	}
}

// Category 0 stands for no category, as for gold; the others index the two name arrays, checked
// here at 42.
TEST_F(Squeltch, ClassCategories)
{
	const struct {
		int tval, cat;
	} cases[] = {
		{ TV_SWORD, 1 },
		{ TV_DAEMON_BOOK, 5 },
		{ TV_ARROW, 7 },
		{ TV_TRAPKIT, 8 },
		{ TV_SOFT_ARMOR, 9 },
		{ TV_DRAG_ARMOR, 10 },
		{ TV_RING, 12 },
		{ TV_POTION2, 15 },
		{ TV_ROD_MAIN, 17 },
		{ TV_SPIKE, 21 },
		{ TV_INSTRUMENT, 25 },
		{ TV_DRUID_BOOK, 27 },
		{ TV_VALARIN_BOOK, 31 },
		{ TV_SIGALDRY_BOOK, 37 },
		{ TV_TRIBAL_BOOK, 41 },
		{ TV_CORPSE, 42 },
		{ TV_GOLD, 0 },
		{ 0, 0 },
	};
	for (const auto &c : cases) EXPECT_EQ(c.cat, squeltch_category(c.tval)) << c.tval;
	EXPECT_STREQ("死体", J_categories[42]);
	EXPECT_STREQ("Corpses", categories[42]);
}

} // namespace

namespace {

// The options screen with only a dagger, a potion and water known: the
// categories are a) swords and b) potions; the potions a) and b).
struct SqueltchScreen : public Squeltch {
	void SetUp() override
	{
		Squeltch::SetUp();
		// Only aware kinds are listed, so any other known kind would shift the letters the tests
		// type.
		for (auto &k : world.kinds) k.aware = false;
		world.kinds[K_DAGGER].aware = world.kinds[K_POTION].aware = world.kinds[K_WATER].aware = true;
		reset_input();
	}

	// The keys are queued before the command starts, so they must also get it out again: one
	// escape leaves the category, the next the screen.
	void run(cptr keys)
	{
		feed(keys);
		do_cmd_squeltch_options();
	}

	byte level(int k) const { return world.kinds[k].squeltch; }
};

// The first two runs press no kind's letter, yet the potion moves from cursed to average and from
// average to all: opening the list is enough to shift a level its class does not have.
TEST_F(SqueltchScreen, RaisingStepsThroughTheLevelsTheClassHas)
{
	set_level(K_POTION, SQUELTCH_CURSED);
	run("b\033\033");
	EXPECT_EQ(SQUELTCH_AVERAGE, level(K_POTION)) << "a potion cannot be cursed";
	run("b\033\033");
	EXPECT_EQ(SQUELTCH_ALL, level(K_POTION)) << "nor kept when average";
	run("ba\033\033");
	EXPECT_EQ(SQUELTCH_NONE, level(K_POTION)) << "raising the top level wraps to keep";
	run("ba\033\033");
	EXPECT_EQ(SQUELTCH_AVERAGE, level(K_POTION));

	set_level(K_DAGGER, SQUELTCH_CURSED);
	run("aa\033\033");
	EXPECT_EQ(SQUELTCH_AVERAGE, level(K_DAGGER)) << "a weapon keeps each level";
}

// The control characters are Ctrl-A for all, Ctrl-N for none and Ctrl-S for level 1, and they act
// on the open category only, so the dagger stays untouched.
TEST_F(SqueltchScreen, WholeCategoryCommands)
{
	run("b\001\033\033");
	EXPECT_EQ(SQUELTCH_ALL, level(K_POTION));
	EXPECT_EQ(SQUELTCH_ALL, level(K_WATER));
	EXPECT_EQ(SQUELTCH_NONE, level(K_DAGGER));
	run("b\016\033\033");
	EXPECT_EQ(SQUELTCH_NONE, level(K_POTION));
	EXPECT_EQ(SQUELTCH_NONE, level(K_WATER));
	run("b\023\033\033");
	EXPECT_EQ(SQUELTCH_AVERAGE, level(K_POTION)) << "1 shows as the next level a potion has";
	// No escape is queued here: the command has to return on the letter alone.
	run("z");
	EXPECT_EQ(SQUELTCH_AVERAGE, level(K_WATER)) << "a letter naming no category leaves";
	EXPECT_FALSE(character_icky);
}

} // namespace

namespace {

// A category of more kinds than one page of letters holds: the potions,
// with seventy more beside the fixture's two.
struct SqueltchPages : public SqueltchScreen {
	static const int EXTRA = 70;

	void SetUp() override
	{
		SqueltchScreen::SetUp();
		world.kinds.resize(K_COUNT + EXTRA);
		for (int i = 0; i < EXTRA; i++) {
			std::string name = "Potion " + std::to_string(i);
			world.kind(K_COUNT + i, TV_POTION, (byte)(100 + i), name.c_str(), name.c_str());
			world.kinds[K_COUNT + i].aware = true;
		}
		// Resizing may have moved the kinds and each new name the text, so both pointers are taken
		// again after the last addition. The new max_k_idx lets loops over the kinds reach the
		// extras.
		k_info = world.kinds.data();
		k_name = world.kn.text.data();
		max_k_idx = (u16b)world.kinds.size();
	}
};

TEST_F(SqueltchPages, EveryKindOfABigCategoryCanBeSet)
{
	// The list is the two potions, then the seventy: entry 65 is the 64th
	// extra, the fourth letter of the second page.
	run("b d\033\033");
	// A page holds 62 letters, so its fourth on page two is entry 62 + 3 = 65 counted from 0; less
	// the fixture's two potions, that is extra 63.
	EXPECT_EQ(SQUELTCH_AVERAGE, level(K_COUNT + 63));
	EXPECT_EQ(SQUELTCH_NONE, level(K_COUNT + 1)) << "the first page's d is untouched";
	// The page turns round to the first again.
	run("b  d\033\033");
	// With 72 entries there are two pages, so the second space comes back to the first, where d is
	// entry 3, extra 1.
	EXPECT_EQ(SQUELTCH_AVERAGE, level(K_COUNT + 1));

	// The whole-category commands reach every page.
	run("b\001\033\033");
	for (int i = 0; i < EXTRA; i++) EXPECT_EQ(SQUELTCH_ALL, level(K_COUNT + i)) << i;
	EXPECT_EQ(SQUELTCH_ALL, level(K_POTION));
	EXPECT_EQ(SQUELTCH_NONE, level(K_DAGGER));
}

} // namespace
