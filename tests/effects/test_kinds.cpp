// The projection kind and flag tables, the colours kinds are drawn in and
// the pictures of a projection's moves.
#include <gtest/gtest.h>

#include <set>

#include "core/util-deps.h"
#include "core/z-rand.h"
#include "core/z-term.h"
#include "effects/spells1.h"
#include "core/option.h"

namespace {

struct KindColours : public ::testing::Test {
	cptr old_graf = nullptr;
	bool old_color = false;
	void SetUp() override
	{
		old_graf = DURNVEL_GRAF;
		old_color = use_color;
		use_color = TRUE;
		DURNVEL_GRAF = "old";
		Rand_state_init(7);
	}
	void TearDown() override
	{
		DURNVEL_GRAF = old_graf;
		use_color = old_color;
	}
	// Every colour a kind drew in 400 tries.
	static std::set<int> colours(int typ)
	{
		std::set<int> seen;
		for (int i = 0; i < 400; i++) seen.insert(spell_color(typ));
		return seen;
	}
};

} // namespace

TEST(KindTable, EveryRowSitsAtItsNumberUnderItsName)
{
	struct row {
		int typ;
		cptr name;
		byte acts;
	};
	const row rows[] = {
		{ GF_ELEC, "GF_ELEC", GF_ON_O | GF_ON_M | GF_ON_P },
		{ GF_ACID, "GF_ACID", GF_ON_G | GF_ON_O | GF_ON_M | GF_ON_P },
		{ GF_DARK_WEAK, "GF_DARK_WEAK", GF_ON_G },
		{ GF_MAKE_WALL, "GF_MAKE_WALL", GF_NONE },
		{ GF_MAKE_GLYPH, "GF_MAKE_GLYPH", GF_ON_G | GF_ON_P },
		{ GF_CONF_DAM, "GF_CONF_DAM", GF_ON_M },
		{ GF_RAISE_DEMON, "GF_RAISE_DEMON", GF_ON_O },
		{ GF_ATTACK, "GF_ATTACK", GF_ON_M },
	};
	for (const row &r : rows) {
		EXPECT_EQ(gf_info(r.typ)->number, r.typ) << r.name;
		EXPECT_STREQ(gf_info(r.typ)->name, r.name);
		EXPECT_EQ(gf_info(r.typ)->acts, r.acts) << r.name;
		EXPECT_EQ(gf_lookup(r.name), r.typ);
	}

	// Every number that names a kind is found back by its own name; the
	// others have an empty row.
	int kinds = 0;
	for (int n = -1; n <= MAX_GF + 1; n++) {
		const gf_kind *k = gf_info(n);
		if (!k->number) continue;
		kinds++;
		EXPECT_EQ(k->number, n);
		EXPECT_EQ(gf_lookup(k->name), n) << k->name;
	}
	EXPECT_EQ(kinds, 89);
	for (int n : { 0, 6, 13, 97, 110, 200 }) EXPECT_EQ(gf_info(n)->number, 0) << n;
	EXPECT_EQ(gf_lookup("GF_NOTHING"), 0);
	EXPECT_EQ(gf_lookup(nullptr), 0);
}

TEST(KindTable, FlagNamesSitAtTheirBits)
{
	ASSERT_EQ(project_flag_count, 16);
	for (int i = 0; i < project_flag_count; i++) EXPECT_EQ(project_flag_names[i].bit, 1u << i) << project_flag_names[i].name;
	EXPECT_STREQ(project_flag_names[0].name, "PROJECT_JUMP");
	EXPECT_STREQ(project_flag_names[6].name, "PROJECT_KILL");
	EXPECT_STREQ(project_flag_names[14].name, "PROJECT_MANA_PATH");
	EXPECT_EQ(PROJECT_STOP | PROJECT_KILL, 0x48);
	EXPECT_EQ(PROJECT_STOP | PROJECT_GRID | PROJECT_ITEM | PROJECT_KILL, 0x78);
}

TEST_F(KindColours, ColourModeDrawsByEachKindsRule)
{
	struct row {
		int typ;
		std::set<int> drawn;
	};
	const row rows[] = {
		{ GF_ELEC, { TERM_WHITE, TERM_L_BLUE, TERM_BLUE } },
		{ GF_POIS, { TERM_L_GREEN, TERM_GREEN } },
		{ GF_MISSILE, { TERM_SLATE } },
		{ GF_NUKE, { TERM_RED, TERM_GREEN } },
		{ GF_CONFUSION, { TERM_RED, TERM_GREEN, TERM_BLUE, TERM_YELLOW } },
		{ GF_DEATH, { TERM_L_DARK } },
		{ GF_STUN, { TERM_WHITE } },
		{ 6, { TERM_WHITE } },
		{ 200, { TERM_WHITE } },
	};
	for (const row &r : rows) EXPECT_EQ(colours(r.typ), r.drawn) << r.typ;

	use_color = FALSE;
	for (int typ : { GF_ELEC, GF_FIRE, GF_NUKE, GF_CHAOS }) EXPECT_EQ(colours(typ), std::set<int>{ TERM_WHITE });
}

TEST_F(KindColours, NewTilesDrawFromTheirColumn)
{
	DURNVEL_GRAF = "new";
	use_color = FALSE;
	EXPECT_EQ(colours(GF_COLD), std::set<int>{ 1 });
	EXPECT_EQ(colours(GF_ICE), std::set<int>{ 1 });
	EXPECT_EQ(colours(GF_FIRE), std::set<int>{ 0 });
	EXPECT_EQ(colours(GF_ARROW), std::set<int>{ 15 });
	EXPECT_EQ(colours(6), std::set<int>{ 1 });
	// The multi-hued kinds draw as in colour mode.
	EXPECT_EQ(colours(GF_NUKE), (std::set<int>{ TERM_RED, TERM_GREEN }));
}

TEST_F(KindColours, MultiHueOrder)
{
	std::set<int> all;
	for (int i = 0; i < 2000; i++) all.insert(mh_attr(15));
	EXPECT_EQ(all.size(), 15u);
	for (int i = 0; i < 200; i++) EXPECT_EQ(mh_attr(1), TERM_RED);
	// Past the fifteen colours the draw is white.
	std::set<int> wide;
	for (int i = 0; i < 2000; i++) wide.insert(mh_attr(40));
	EXPECT_TRUE(wide.count(TERM_WHITE));
	EXPECT_LE(wide.size(), 15u);
}

TEST_F(KindColours, PictureBlockFollowsTheMove)
{
	for (int i = 48; i < 128; i++) {
		misc_to_attr[i] = (byte)(i / 16);
		misc_to_char[i] = (char)i;
	}
	struct row {
		int y, x, ny, nx, block;
	};
	const row rows[] = {
		{ 5, 5, 5, 5, 48 }, // the same grid: the ball picture
		{ 5, 5, 6, 5, 64 }, // down
		{ 5, 5, 4, 5, 64 }, // up
		{ 5, 5, 5, 7, 80 }, // along the row
		{ 5, 5, 4, 6, 96 }, // up and right
		{ 5, 5, 6, 4, 96 }, // down and left
		{ 5, 5, 6, 6, 112 }, // down and right
		{ 5, 5, 4, 4, 112 }, // up and left
		{ 5, 5, 6, 7, 48 }, // a knight's move fits no shape
	};
	for (const row &r : rows) {
		u16b p = bolt_pict(r.y, r.x, r.ny, r.nx, GF_MISSILE);
		int k = r.block + TERM_SLATE;
		EXPECT_EQ(p & 0xFF, k) << r.ny << "," << r.nx;
		EXPECT_EQ(p >> 8, k / 16);
	}
	for (int i = 48; i < 128; i++) misc_to_attr[i] = 0, misc_to_char[i] = 0;
}
