#include "map/map_fixture.h"

#include "core/util.h"
#include "player/xtra1.h"

namespace {

using ViewTest = MapFixture;

static bool in_view(int y, int x) { return cave[y][x].info & CAVE_IN_VIEW; }
static bool lit(int y, int x) { return cave[y][x].info & CAVE_PLAYER_LIT; }

TEST_F(ViewTest, OpenFloorAndItsLimits)
{
	place_player(30, 100);
	update_view();

	EXPECT_TRUE(in_view(30, 120)); // 20 along the axis
	EXPECT_FALSE(in_view(30, 121));
	EXPECT_TRUE(in_view(50, 100));
	EXPECT_FALSE(in_view(51, 100));
	EXPECT_TRUE(in_view(43, 113)); // the diagonal reaches 13
	EXPECT_LE(view_n, 1149);
	EXPECT_EQ(temp_n, 0);

	// Every grid of the set carries the bit, and the scratch bits are gone.
	int marked = 0;
	for (int y = 0; y < cur_hgt; y++) {
		for (int x = 0; x < cur_wid; x++) {
			EXPECT_FALSE(cave[y][x].info & (CAVE_TEMP_MARK | CAVE_VIEW_DIRECT));
			if (in_view(y, x)) marked++;
		}
	}
	EXPECT_EQ(marked, view_n);

	// Everything in view lies within distance 20.
	for (int i = 0; i < view_n; i++) EXPECT_LE(distance(py, px, view_y[i], view_x[i]), 20);

	// In town with the reduced view, nothing beyond 10 on the axes.
	view_reduce_view = TRUE;
	dun_level = 0;
	update_view();
	EXPECT_TRUE(in_view(30, 110));
	EXPECT_FALSE(in_view(30, 111));
	EXPECT_FALSE(in_view(30, 120));
	view_reduce_view = FALSE;
}

TEST_F(ViewTest, WallsAreSeenButHideWhatLiesBehind)
{
	// A wall across the room at column 105.
	fill(20, 105, 40, 105, TF_GRANITE);
	place_player(30, 100);
	update_view();
	EXPECT_TRUE(in_view(30, 105));
	EXPECT_TRUE(in_view(33, 105));
	EXPECT_FALSE(in_view(30, 106));
	EXPECT_FALSE(in_view(33, 110));

	// At the level's edge: the view never leaves the live level.
	make_level(20, 40);
	place_player(1, 1);
	update_view();
	for (int i = 0; i < view_n; i++) {
		EXPECT_LT(view_y[i], cur_hgt);
		EXPECT_LT(view_x[i], cur_wid);
	}
	EXPECT_TRUE(in_view(0, 0));
	EXPECT_TRUE(in_view(1, 21));
	EXPECT_FALSE(in_view(1, 22));
}

TEST_F(ViewTest, LightRadius)
{
	place_player(30, 100);
	update_view();

	p_ptr->cur_lite = 2;
	cave[31][100].feat = TF_GRANITE; // a wall right below
	update_lite();
	EXPECT_TRUE(lit(31, 100));
	EXPECT_FALSE(lit(32, 100));
	EXPECT_TRUE(lit(28, 100));
	EXPECT_TRUE(lit(28, 101));

	cave[31][100].feat = TF_FLOOR;
	update_view();
	p_ptr->cur_lite = 5;
	update_lite();
	int n5 = lite_n;
	p_ptr->cur_lite = 7;
	update_lite();
	EXPECT_EQ(lite_n, n5); // still a radius-5 area
	EXPECT_LE(lite_n, 121);
	EXPECT_TRUE(lit(35, 100));
	EXPECT_FALSE(lit(36, 100));

	// Blindness keeps the light set but nothing is memorised.
	p_ptr->blind = 10;
	cave[33][100].info &= ~CAVE_MEMORISED;
	feats[TF_FLOOR].flags1 |= FF1_REMEMBER;
	forget_lite();
	update_lite();
	EXPECT_GT(lite_n, 0);
	EXPECT_FALSE(cave[33][100].info & CAVE_MEMORISED);
	p_ptr->blind = 0;

	p_ptr->cur_lite = 0;
	update_lite();
	EXPECT_EQ(lite_n, 0);
	EXPECT_FALSE(lit(30, 100));
}

// What the map keeps of a floor once the light moves on: a floor lit by the
// room is kept; one lit only by the character's own light is kept only with
// view_torch_grids, and a wall beside the way is kept either way.
TEST_F(ViewTest, AFloorIsKeptByTheLightThatShowedIt)
{
	bool kept_torch = view_torch_grids, kept_perma = view_perma_grids;
	view_perma_grids = TRUE;
	for (bool torch : { false, true }) {
		// A fresh level, as a level change leaves it: both sets empty.
		forget_lite();
		forget_view();
		make_level(MAX_HGT, MAX_WID);
		view_torch_grids = torch;
		cave[31][101].feat = TF_GRANITE;
		cave[29][106].info |= CAVE_LIT; // a lit room's floor, in sight
		place_player(30, 100);
		p_ptr->cur_lite = 1;
		update_view();
		update_lite();
		ASSERT_TRUE(lit(30, 101));
		place_player(30, 110);
		update_view();
		update_lite();
		SCOPED_TRACE(torch ? "view_torch_grids on" : "view_torch_grids off");
		EXPECT_EQ((cave[30][101].info & CAVE_MEMORISED) != 0, torch);
		EXPECT_EQ((cave[30][100].info & CAVE_MEMORISED) != 0, torch) << "the grid stood on";
		EXPECT_TRUE(cave[31][101].info & CAVE_MEMORISED) << "the wall";
		EXPECT_TRUE(cave[29][106].info & CAVE_MEMORISED) << "the lit floor";
		byte a, ta, ea;
		char c, tc, ec;
		map_info(30, 101, &a, &c, &ta, &tc, &ea, &ec);
		EXPECT_EQ(c, torch ? '.' : ' ');
	}
	view_torch_grids = kept_torch;
	view_perma_grids = kept_perma;
	p_ptr->cur_lite = 0;
	update_lite();
}

TEST_F(ViewTest, WhatAGridLooksLike)
{
	place_player(30, 100);
	byte a, ta, ea;
	char c, tc, ec;

	// Plain floor neither remembered nor seen looks like nothing.
	map_info(20, 90, &a, &c, &ta, &tc, &ea, &ec);
	EXPECT_EQ(c, ' ');
	cave[20][90].info |= CAVE_MEMORISED;
	map_info(20, 90, &a, &c, &ta, &tc, &ea, &ec);
	EXPECT_EQ(c, '.');

	// A door is drawn only when remembered.
	cave[20][91].feat = TF_DOOR;
	cave[20][91].info = CAVE_IN_VIEW | CAVE_LIT;
	map_info(20, 91, &a, &c, &ta, &tc, &ea, &ec);
	EXPECT_EQ(c, ' ');
	note_spot(20, 91);
	map_info(20, 91, &a, &c, &ta, &tc, &ea, &ec);
	EXPECT_EQ(c, ' '); // a wall-like grid is remembered only from its lit side
	cave[21][92].info |= CAVE_LIT;
	note_spot(20, 91);
	map_info(20, 91, &a, &c, &ta, &tc, &ea, &ec);
	EXPECT_EQ(c, '+');

	// A wall out of view is darkened with both lighting options on.
	cave[20][92].feat = TF_GRANITE;
	cave[20][92].info = CAVE_MEMORISED;
	view_granite_lite = view_bright_lite = TRUE;
	map_info(20, 92, &a, &c, &ta, &tc, &ea, &ec);
	EXPECT_EQ(a, TERM_L_WHITE); // dark shade of white
	view_granite_lite = view_bright_lite = FALSE;

	// A staircase to another dungeon shows in violet.
	cave[20][93].feat = TF_MORE;
	cave[20][93].info = CAVE_MEMORISED;
	cave[20][93].special = 3;
	map_info(20, 93, &a, &c, &ta, &tc, &ea, &ec);
	EXPECT_EQ(c, '>');
	EXPECT_EQ(a, TERM_VIOLET);
}

TEST_F(ViewTest, PlayerSymbolShowsHealth)
{
	place_player(30, 100);
	struct {
		int chp;
		char c;
		byte a;
	} cases[] = { { 25, '2', TERM_L_RED }, { 35, '3', TERM_WHITE }, { 65, '6', TERM_WHITE }, { 70, '@', TERM_WHITE }, { 100, '@', TERM_WHITE } };
	p_ptr->mhp = 100;
	player_char_health = TRUE;
	for (auto &t : cases) {
		p_ptr->chp = (s16b)t.chp;
		byte a, ta, ea;
		char c, tc, ec;
		map_info(py, px, &a, &c, &ta, &tc, &ea, &ec);
		EXPECT_EQ(c, t.c) << t.chp;
		EXPECT_EQ(a, t.a) << t.chp;
	}
}

TEST_F(ViewTest, AHealthDigitThatIsAFeaturesGlyphShowsThePlayer)
{
	// The gates are drawn as "0": below a tenth of the hit points the
	// player stays "@", in the warning colour.
	place_player(30, 100);
	p_ptr->mhp = 100;
	player_char_health = TRUE;
	ASSERT_LT(160, (int)max_f_idx);
	auto at = [](int chp, char *c, byte *a) {
		p_ptr->chp = (s16b)chp;
		byte ta, ea;
		char tc, ec;
		map_info(py, px, a, c, &ta, &tc, &ea, &ec);
	};
	char c;
	byte a;
	at(5, &c, &a);
	EXPECT_EQ(c, '0') << "no feature is drawn as 0 yet";
	f_info[160].x_char = '0';
	at(5, &c, &a);
	EXPECT_EQ(c, '@');
	EXPECT_EQ(a, TERM_L_RED);
	at(-3, &c, &a);
	EXPECT_EQ(c, '@');
	at(25, &c, &a);
	EXPECT_EQ(c, '2');
	f_info[160].x_char = 0;
}

TEST_F(ViewTest, TheMapOnTheScreen)
{
	place_player(30, 100);
	p_ptr->cur_lite = 1;
	p_ptr->update = PU_VIEW | PU_LITE;
	p_ptr->redraw = PR_MAP;
	handle_stuff();
	Term_fresh();

	int sx = px - panel_col_prt, sy = py - panel_row_prt;
	EXPECT_EQ(chr(sx, sy), '@');
	EXPECT_EQ(chr(sx + 1, sy), '.'); // torch-lit floor next to the player
	EXPECT_EQ(shown(sy).substr(sx, 1), "@");

	// The reduced map: the player's cell always wins.
	int cy, cx;
	display_map(&cy, &cx);
	EXPECT_EQ(cy, py / 3 + 1);
	EXPECT_EQ(cx, px / 3 + 1);
	EXPECT_EQ(chr(cx, cy), '@');
	EXPECT_EQ(chr(0, 0), '+');
	EXPECT_EQ(chr(1, 0), '-');
	EXPECT_EQ(chr(0, 1), '|');
}

TEST_F(ViewTest, MappingAndForgetting)
{
	place_player(30, 100);
	fill(25, 95, 25, 105, TF_GRANITE);
	cave[26][100].feat = TF_LESS;
	map_area();
	EXPECT_TRUE(cave[25][100].info & CAVE_MEMORISED); // a wall next to open grids
	EXPECT_TRUE(cave[26][100].info & CAVE_MEMORISED); // a staircase
	EXPECT_FALSE(cave[27][100].info & CAVE_MEMORISED); // plain floor never
	EXPECT_FALSE(cave[0][0].info & CAVE_MEMORISED); // walls with no open neighbour
	EXPECT_TRUE(p_ptr->redraw & PR_MAP);

	wiz_dark();
	EXPECT_FALSE(cave[25][100].info & CAVE_MEMORISED);
	EXPECT_TRUE(p_ptr->update & PU_VIEW);

	wiz_lite();
	EXPECT_TRUE(cave[27][100].info & CAVE_LIT);
	EXPECT_TRUE(cave[25][100].info & CAVE_MEMORISED);
}

} // namespace

namespace {

TEST_F(ViewTest, RecordingsTakeTheMapFromTheGrids)
{
	place_player(30, 100);
	feats[TF_FLOOR].x_char = 'x'; // a user look the recording must not use
	cave[30][101].info |= CAVE_MEMORISED;
	int row = 30 - panel_row_prt, col = 101 - panel_col_prt;
	byte cells[80] = {};
	hack_map_info_default = TRUE;
	EXPECT_EQ(clean80(row, cells, FALSE)[col], '.');
	EXPECT_EQ(clean80(row, cells, FALSE)[col - 1], '@');
	hack_map_info_default = FALSE;
	EXPECT_EQ(clean80(row, cells, FALSE)[col], ' '); // the cells themselves
}

} // namespace
