// Random artifacts: the parts they draw, their power budget and their names.
#include "make_fixture.h"

#include "core/japanese.h"
#include "core/util.h"
#include "core/z-util.h"
#include "object/randart.h"
#include "player/player.h"

namespace {

// Indexes into the fixture's parts; P_COUNT is both the size of that table and the max_ra_idx the
// game code sees.
enum { P_FIRE = 0,
	P_NO_FIRE,
	P_ONCE,
	P_DIE,
	P_COUNT };

// Puts a small part table in place of the global one, so that each test decides through only() and
// ra_gen[0] what can be drawn and how much.
struct Randart : public MakeWorld {
	std::vector<randart_part> parts{ P_COUNT };
	randart_part *old_ra = nullptr;
	u16b old_max_ra = 0;
	randart_gen old_gen[MAX_RA_GEN];

	void SetUp() override
	{
		MakeWorld::SetUp();
		old_ra = ra_info;
		old_max_ra = max_ra_idx;
		std::memcpy(old_gen, ra_gen, sizeof(ra_gen));
		for (auto &p : parts) {
			p = randart_part{};
			// 255 in a tval slot matches no object here, so a part fits swords alone through slot
			// 0, with sval from 0 to 255.
			std::memset(p.tval, 255, sizeof(p.tval));
			p.tval[0] = TV_SWORD;
			p.max_sval[0] = 255;
			// A positive value makes a part a good one; max is how many times one tally of uses
			// lets it be drawn.
			p.value = 100;
			p.max = 100;
			p.mrarity = 1;
			p.power = -1;
		}
		parts[P_FIRE].flags2 = TR2_RES_FIRE;
		parts[P_NO_FIRE].aflags2 = TR2_RES_FIRE;
		parts[P_ONCE].max = 1;
		// Each draw of this part adds one to the object's dd, which lets a test count draws by the
		// rise in dd.
		parts[P_DIE].fego = ETR_DAM_DIE;
		ra_info = parts.data();
		max_ra_idx = P_COUNT;
		// With the other rows zeroed, the row a test writes into ra_gen[0] is the one that sets
		// the budget.
		std::memset(ra_gen, 0, sizeof(ra_gen));
		p_ptr->lev = 30;
	}

	void TearDown() override
	{
		// The globals must leave the parts vector before the fixture is destroyed, or ra_info
		// would point at freed memory.
		ra_info = old_ra;
		max_ra_idx = old_max_ra;
		std::memcpy(ra_gen, old_gen, sizeof(ra_gen));
		MakeWorld::TearDown();
	}

	// Only the given parts fit a sword.
	void only(std::initializer_list<int> which)
	{
		// All parts are shut out first, so a later call in the same test replaces the earlier
		// choice instead of adding to it.
		for (auto &p : parts) p.tval[0] = 255;
		for (int i : which) parts[i].tval[0] = TV_SWORD;
	}
};

TEST_F(Randart, AntagonisticFlagsAndUseLimits)
{
	only({ P_NO_FIRE });
	// The caller owns this tally, one count for each part; grab_one_power raises it, so it is
	// zeroed whenever a fresh start is wanted.
	s16b uses[P_COUNT] = {};
	object_type o = world.make(K_DAGGER);
	int idx = -1;
	EXPECT_TRUE(grab_one_power(&idx, &o, TRUE, uses));
	EXPECT_EQ(idx, P_NO_FIRE);
	// The part's aflags2 now meets a flag the object has, and with no other part fitting a sword
	// the draw fails.
	o.art_flags2 |= TR2_RES_FIRE;
	EXPECT_FALSE(grab_one_power(&idx, &o, TRUE, uses));

	only({ P_ONCE });
	std::memset(uses, 0, sizeof(uses));
	EXPECT_TRUE(grab_one_power(&idx, &o, TRUE, uses));
	EXPECT_EQ(uses[P_ONCE], 1);
	EXPECT_FALSE(grab_one_power(&idx, &o, TRUE, uses));

	// Good and bad parts are drawn apart.
	only({ P_FIRE });
	std::memset(uses, 0, sizeof(uses));
	EXPECT_FALSE(grab_one_power(&idx, &o, FALSE, uses));
	// A part for deeper characters is rarely kept.
	parts[P_FIRE].level = 200;
	int kept = 0;
	for (int i = 0; i < 200; i++) {
		// Without this the part's max of 100 would itself stop draws and could hide a level check
		// that keeps too much.
		std::memset(uses, 0, sizeof(uses));
		if (grab_one_power(&idx, &o, TRUE, uses)) kept++;
	}
	EXPECT_LT(kept, 60);
}

TEST_F(Randart, TheBudgetIsHalvedWhenCursedAndSometimesDoubled)
{
	only({ P_DIE });
	// The last number is the budget. An odd 7 gives three distinct results: 7 / 2 = 3 when cursed,
	// 7 as it stands, and 7 * 2 = 14 when doubled.
	ra_gen[0] = randart_gen{ 1, 0, 0, 7 };
	int seen[15] = {};
	for (u32b seed = 1; seed <= 400; seed++) {
		Rand_state_init(seed);
		object_type o = world.make(K_DAGGER);
		int dd = o.dd;
		ASSERT_TRUE(create_artifact(&o, FALSE, FALSE));
		int draws = o.dd - dd;
		// Must stay an ASSERT: it also keeps draws within seen, whose last index is 14.
		ASSERT_TRUE(draws == 3 || draws == 7 || draws == 14) << draws;
		// Holds both ways: a cursed object has exactly 3 draws, and an object with 7 or 14 is not
		// cursed.
		EXPECT_EQ(draws == 3, (o.ident & IDENT_CURSED) != 0);
		seen[draws]++;
		EXPECT_EQ(o.name2, 0);
		EXPECT_TRUE((o.art_flags3 & TR3_IGNORE_FIRE) && (o.art_flags3 & TR3_IGNORE_ACID));
	}
	EXPECT_GT(seen[3], 0);
	EXPECT_GT(seen[7], 0);
	EXPECT_GT(seen[14], 0);
	// A budget below zero gives no powers.
	ra_gen[0] = randart_gen{ 1, 0, 0, -5 };
	object_type o = world.make(K_DAGGER);
	create_artifact(&o, TRUE, FALSE);
	EXPECT_EQ(o.dd, world.kinds[K_DAGGER].dd);
}

TEST_F(Randart, GeneratedWordsHaveFiveToNineLettersAndAVowel)
{
	for (int i = 0; i < 500; i++) {
		std::string w = make_word();
		ASSERT_GE(w.size(), 5u) << w;
		ASSERT_LE(w.size(), 9u) << w;
		EXPECT_TRUE(std::isupper((unsigned char)w[0])) << w;
		bool vowel = false;
		for (char c : w) vowel = vowel || is_a_vowel(std::tolower((unsigned char)c));
		EXPECT_TRUE(vowel) << w;
		for (size_t j = 1; j < w.size(); j++) EXPECT_TRUE(std::islower((unsigned char)w[j])) << w;
	}
}

// Walks a text by characters: FALSE when its end cuts a double-byte one.
static bool whole_characters(cptr s)
{
	for (size_t i = 0; s[i]; i++) {
		if (iskanji(s[i])) {
			// The lead byte is the last one before the terminator, so its second byte was cut off.
			if (!s[i + 1]) return FALSE;
			// The second byte is stepped over because it could itself look like a lead byte and
			// put the walk out of step.
			i++;
		}
	}
	return TRUE;
}

TEST_F(Randart, NamesAreBoundedAndWhole)
{
	for (int i = 0; i < 300; i++) {
		char name[RANDART_NAME_LEN];
		// Leaves no terminator in the buffer, so strnlen reaches sizeof(name) if get_random_name
		// fails to write one.
		std::memset(name, 'x', sizeof(name));
		get_random_name(name);
		size_t n = strnlen(name, sizeof(name));
		ASSERT_LT(n, sizeof(name));
		EXPECT_TRUE(whole_characters(name)) << i;
		EXPECT_TRUE(name[0] == '\'' || !std::strncmp(name, "of ", 3)) << name;

		char table[RANDART_NAME_LEN] = "";
		get_table_name(table);
		ASSERT_LT(strnlen(table, sizeof(table)), sizeof(table));
		EXPECT_TRUE(whole_characters(table));
		EXPECT_EQ(std::strncmp(table, "『", 2), 0);
	}
	// A long text before the name still ends on a whole character.
	char out[RANDART_NAME_LEN];
	// The 75 letters and their terminator have to fit in RANDART_NAME_LEN, as strcpy doesn't
	// check.
	std::string fill(75, 'a');
	std::strcpy(out, fill.c_str());
	get_table_name(out);
	EXPECT_LT(std::strlen(out), sizeof(out));
	EXPECT_TRUE(whole_characters(out));
}

TEST_F(Randart, ANamedArtifactKeepsItsName)
{
	only({ P_FIRE });
	ra_gen[0] = randart_gen{ 1, 0, 0, 2 };
	object_type o = world.make(K_DAGGER);
	ASSERT_TRUE(create_artifact(&o, FALSE, TRUE));
	ASSERT_NE(o.art_name, 0);
	cptr name = quark_str(o.art_name);
	// More than three bytes means more than a bare "of ".
	EXPECT_GT(std::strlen(name), 3u);
	EXPECT_TRUE(o.art_flags2 & TR2_RES_FIRE);
	EXPECT_TRUE(artifact_p(&o));
}

} // namespace

namespace {

TEST_F(Randart, TheScrollLetsThePlayerNameIt)
{
	only({ P_FIRE });
	ra_gen[0] = randart_gen{ 1, 0, 0, 1 };
	struct {
		// After the space, "Glimmer" is typed as the name; in the second case Return comes at
		// once, and the empty answer falls back to the player's name, "Ardan".
		cptr keys;
		cptr name;
	// The first key leaves the description screen shown before the name
	// is asked.
	} cases[] = { { " Glimmer\r", "《Glimmer》という名の" }, { " \r", "《Ardan》の" } };
	std::strcpy(player_name, "Ardan");
	for (auto &c : cases) {
		object_type o = world.make(K_DAGGER);
		// The keys must be queued before create_artifact, which reads them while it runs.
		feed(c.keys);
		ASSERT_TRUE(create_artifact(&o, TRUE, TRUE));
		EXPECT_STREQ(quark_str(o.art_name), c.name);
		EXPECT_FALSE(o.ident & IDENT_CURSED);
		EXPECT_TRUE(o.ident & IDENT_MENTAL);
		EXPECT_TRUE(object_known_p(&o));
	}
	// player_name is global, so it is emptied again for the tests that follow.
	player_name[0] = '\0';
}

} // namespace
