// The windowed front end's tiles, background, sounds, menus and window
// handling, on a virtual display of the test's own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "core/util.h"
#include "core/z-term.h"
#include "core/z-virt.h"
#include "core/option.h"
#include "data/paths.h"
#include "platform/windows/main-win.h"
#include "player/player.h"
#include "support/win_fixture.h"

namespace {

int resized_calls = 0;
void count_resize(void)
{
	resized_calls++;
}

class WinMenuTest : public WinFixture {
  protected:
	static u32b dib_pixel(const dib_info &d, int x, int y)
	{
		SDL_Surface *s = d.bitmap;
		return ((const u32b *)((const byte *)s->pixels + (size_t)y * s->pitch))[x] & 0xFFFFFF;
	}
};

TEST_F(WinMenuTest, ATileIsDrawnOverItsTerrainThroughTheMask)
{
	settings("[Durnvel]\nGraphics=2\n[Term-0]\nTileWid=16\nTileHgt=16\n");
	ASSERT_TRUE(open_windows());
	Term_xtra_win_react();
	ASSERT_TRUE(use_graphics);
	ASSERT_TRUE(infGraph.bitmap && infMask.bitmap);
	// Terrain from the first row (features), the top tile from the last
	// row (monsters, drawn over a clear ground).
	byte ta = 0x80, tc = 0x80, a = (byte)(0x80 + infGraph.bitmap->h / 16 - 1), c = 0x80;
	Term_queue_char(10, 5, a, (char)c, ta, (char)tc, 0, 0);
	Term_fresh();
	term_data *td = &data[0];
	x_shot s = shot_of(td);
	int x0 = td->size_ow1 + 10 * 16, y0 = win_menu_bar + td->size_oh1 + 5 * 16;
	int wrong = 0, through = 0;
	for (int j = 0; j < 16; j++)
		for (int i = 0; i < 16; i++) {
			u32b ground = dib_pixel(infGraph, (tc & 0x7F) * 16 + i, (ta & 0x7F) * 16 + j);
			u32b m = dib_pixel(infMask, (c & 0x7F) * 16 + i, (a & 0x7F) * 16 + j);
			u32b top = dib_pixel(infGraph, (c & 0x7F) * 16 + i, (a & 0x7F) * 16 + j);
			if (s.at(x0 + i, y0 + j) != ((ground & m) | top)) wrong++;
			if (m) through++;
		}
	EXPECT_EQ(wrong, 0);
	// The ground shows through somewhere, and the thing covers some of it.
	EXPECT_GT(through, 0);
	EXPECT_LT(through, 256);
}

TEST_F(WinMenuTest, TheMenuSwitchesTilesOnlyWhileTheGameWaitsForACommand)
{
	settings("[Durnvel]\nGraphics=2\n");
	ASSERT_TRUE(open_windows());
	Term_xtra_win_react();
	ASSERT_STREQ(DURNVEL_GRAF, "new");
	process_menus(401);
	EXPECT_EQ(arg_graphics, 2);
	ASSERT_EQ(boxes.size(), 1u);
	EXPECT_EQ(boxes[0], "キー入力待ちのときに切り替えることは出来ません。");

	inkey_flag = TRUE;
	process_menus(401);
	EXPECT_EQ(arg_graphics, 1);
	EXPECT_STREQ(DURNVEL_GRAF, "old");
	ASSERT_TRUE(infGraph.bitmap);
	EXPECT_EQ(infGraph.bitmap->w % 8, 0);
	EXPECT_EQ(infMask.bitmap, nullptr);
	// The game is asked to redraw.
	char ch;
	ASSERT_EQ(Term_inkey(&ch, FALSE, TRUE), 0);
	EXPECT_EQ(ch, 18);
	inkey_flag = TRUE;
	process_menus(400);
	EXPECT_FALSE(use_graphics);
}

TEST_F(WinMenuTest, TheMenuStatesFollowTheSettings)
{
	settings("[Term-2]\nVisible=1\nBizarre=0\n");
	ASSERT_TRUE(open_windows());
	setup_menus();
	const struct {
		int cmd;
		bool enabled, checked;
	} rows[] = {
		{ 110, false, false }, // no character yet
		{ 130, false, false },
		{ 131, true, false },
		{ 200, true, true },
		{ 201, true, false },
		{ 202, true, true },
		{ 211, false, false },
		{ 212, true, false },
		{ 232, true, false },
		{ 230, true, true },
		{ 241, false, false },
		{ 272, true, false },
		{ 400, true, true },
		{ 401, true, false },
		{ 410, true, false },
		{ 420, false, false },
		{ 430, false, false }, // the map needs tiles
		{ 440, true, false },
		{ 441, true, false },
		{ 901, true, false },
		{ 902, true, false },
	};
	for (const auto &r : rows) {
		EXPECT_EQ(win_menu_enabled(r.cmd), r.enabled) << r.cmd;
		EXPECT_EQ(win_menu_checked(r.cmd), r.checked) << r.cmd;
	}
}

TEST_F(WinMenuTest, SavingAndQuittingAreRefusedWhileAPromptWaits)
{
	ASSERT_TRUE(open_windows());
	game_in_progress = TRUE;
	character_generated = TRUE;
	process_menus(110);
	ASSERT_EQ(boxes.size(), 1u);
	EXPECT_EQ(boxes[0], "今、セーブすることは出来ません。");
	process_menus(131);
	ASSERT_EQ(boxes.size(), 2u);
	EXPECT_EQ(boxes[1], "キー入力待ちのときにセーブすることは出来ません。");
	// Closing the main window is refused the same way, and it stays open.
	push_window_event(&data[0], SDL_WINDOWEVENT_CLOSE);
	ASSERT_EQ(boxes.size(), 3u);
	EXPECT_EQ(boxes[2], "キー入力待ちのときに終了することは出来ません。");
	EXPECT_TRUE(data[0].w->shown);
	process_menus(200);
	EXPECT_EQ(boxes.back(), "メインウィンドウは非表示にできません！");
}

TEST_F(WinMenuTest, SubWindowsHideWithTheirCloseButtonAndWithTheMainWindow)
{
	settings("[Term-3]\nVisible=1\nPositionX=900\nPositionY=100\n");
	ASSERT_TRUE(open_windows());
	term_data *sub = &data[3];
	ASSERT_TRUE(sub->w->shown);
	push_window_event(&data[0], SDL_WINDOWEVENT_MINIMIZED);
	EXPECT_FALSE(sub->w->shown);
	EXPECT_TRUE(sub->visible);
	push_window_event(&data[0], SDL_WINDOWEVENT_RESTORED);
	EXPECT_TRUE(sub->w->shown);

	push_window_event(sub, SDL_WINDOWEVENT_CLOSE);
	EXPECT_FALSE(sub->visible);
	EXPECT_FALSE(sub->w->shown);
	// It stays hidden with the main window's restore, until the menu shows it.
	push_window_event(&data[0], SDL_WINDOWEVENT_RESTORED);
	EXPECT_FALSE(sub->w->shown);
	process_menus(203);
	EXPECT_TRUE(sub->visible);
	EXPECT_TRUE(sub->w->shown);
}

TEST_F(WinMenuTest, DraggingTheMainWindowLargerGivesTheGameMoreCells)
{
	ASSERT_TRUE(open_windows());
	Term_resized_hook = count_resize;
	resized_calls = 0;
	term_data *td = &data[0];
	SDL_SetWindowSize(td->w->win, td->size_wid + 10 * td->tile_wid, td->size_hgt + win_menu_bar + 2 * td->tile_hgt);
	settle();
	EXPECT_EQ(td->t.wid, 90);
	EXPECT_EQ(td->t.hgt, 26);
	EXPECT_EQ(resized_calls, 1);
	// Never smaller than the game's screen.
	SDL_SetWindowSize(td->w->win, 200, 100);
	settle();
	EXPECT_EQ(td->t.wid, 80);
	EXPECT_EQ(td->t.hgt, 24);
}

TEST_F(WinMenuTest, CellTilesChangeByTheMenuAndNeverReachZero)
{
	settings("[Term-0]\nTileWid=2\n");
	ASSERT_TRUE(open_windows());
	term_data *td = &data[0];
	process_menus(240);
	EXPECT_EQ(td->tile_wid, 3);
	for (int i = 0; i < 5; i++) process_menus(250);
	EXPECT_EQ(td->tile_wid, 1);
	process_menus(260);
	EXPECT_EQ(td->tile_hgt, 16);
	bool was = td->bizarre;
	process_menus(230);
	EXPECT_NE(td->bizarre, was);
}

TEST_F(WinMenuTest, SoundsComeFromSoundCfgAndOnlyFromFilesThatExist)
{
	std::string dir = scratch + "/sound";
	ASSERT_EQ(std::system(("mkdir -p '" + dir + "' && cp lib/xtra/sound/hit.wav '" + dir + "/'").c_str()), 0);
	{
		std::ofstream f(dir + "/sound.cfg");
		f << "[Sound]\nhit = missing.wav hit.wav\nmiss = hit.wav ../hit.wav\n";
	}
	static std::string sound_dir;
	sound_dir = dir;
	DURNVEL_DIR_XTRA_SOUND = sound_dir.c_str();
	ASSERT_TRUE(open_windows());
	arg_sound = TRUE;
	Term_xtra_win_react();
	ASSERT_TRUE(use_sound) << (boxes.empty() ? "" : boxes[0]);
	int before = win_sounds_played;
	Term_xtra(TERM_XTRA_SOUND, 1); // its first file is missing: never plays
	EXPECT_EQ(win_sounds_played, before);
	EXPECT_STREQ(win_sound_file(1, 1), "hit.wav");
	Term_xtra(TERM_XTRA_SOUND, 2);
	EXPECT_EQ(win_sounds_played, before + 1);
	// A name that leaves the sound folder is not taken.
	EXPECT_STREQ(win_sound_file(2, 1), "");
	Term_xtra(TERM_XTRA_SOUND, 65);
	EXPECT_EQ(win_sounds_played, before + 1);
}

TEST_F(WinMenuTest, TheBackgroundShowsBehindBlankCells)
{
	settings("[Durnvel]\nBackGround=1\n");
	ASSERT_TRUE(open_windows());
	bg_bitmap_file = std::string(DURNVEL_DIR_XTRA_GRAF) + "/backgrnd.bmp";
	init_background();
	ASSERT_TRUE(infBackground.bitmap);
	Term_clear();
	Term_putstr(0, 0, -1, TERM_WHITE, "x");
	Term_fresh();
	term_data *td = &data[0];
	x_shot s = shot_of(td);
	int bw = infBackground.bitmap->w, bh = infBackground.bitmap->h;
	int wrong = 0;
	for (int y = 20; y < 60; y++)
		for (int x = 20; x < 60; x++)
			if (s.at(x, y + win_menu_bar) != dib_pixel(infBackground, x % bw, y % bh)) wrong++;
	EXPECT_EQ(wrong, 0);
	// A missing bitmap is said and the background turned off.
	bg_bitmap_file = scratch + "/none.bmp";
	init_background();
	EXPECT_FALSE(use_background);
	EXPECT_NE(boxes.back().find("none.bmp"), std::string::npos);
}

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's own (its header is not always installed).
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void *, size_t),
    void (*free_hook)(const volatile void *));
#endif

// The largest block allocated while watched (the sanitizer's hooks cannot
// be taken out again, so they stay and look at the flag).
bool watch_allocations;
size_t largest_allocation;
[[maybe_unused]] void note_allocation(const volatile void *, size_t size)
{
	if (watch_allocations && size > largest_allocation) largest_allocation = size;
}
[[maybe_unused]] void note_free(const volatile void *) {}

TEST(ReadDIB, ReadsBothHeadersAndRefusesDamagedFiles)
{
	char dir[] = "/tmp/durnvel-dib-XXXXXX";
	ASSERT_TRUE(mkdtemp(dir));
	std::string d = dir;
	auto put = [](std::string &s, unsigned v, int n) {
		for (int i = 0; i < n; i++) s += (char)((v >> (8 * i)) & 0xFF);
	};
	// A 2x2 picture of 1 bit to the pixel with the OS/2 header: red and blue.
	std::string os2 = "BM";
	put(os2, 14 + 12 + 6 + 8, 4);
	put(os2, 0, 4);
	put(os2, 14 + 12 + 6, 4);
	put(os2, 12, 4);
	put(os2, 2, 2);
	put(os2, 2, 2);
	put(os2, 1, 2);
	put(os2, 1, 2);
	os2 += std::string("\x00\x00\xFF\xFF\x00\x00", 6); // red, blue (BGR)
	os2 += std::string("\x40\0\0\0\x80\0\0\0", 8); // bottom row 0 1, top row 1 0
	{
		std::ofstream(d + "/os2.bmp", std::ios::binary) << os2;
		std::ofstream(d + "/short.bmp", std::ios::binary) << os2.substr(0, os2.size() - 3);
		std::ofstream(d + "/bad.bmp", std::ios::binary) << "XY" + os2.substr(2);
	}
	dib_info info;
	ASSERT_TRUE(ReadDIB((d + "/os2.bmp").c_str(), &info));
	EXPECT_EQ(info.colours, 2);
	auto px = [&](int x, int y) {
		return ((const u32b *)((const byte *)info.bitmap->pixels + (size_t)y * info.bitmap->pitch))[x] & 0xFFFFFF;
	};
	EXPECT_EQ(px(0, 0), 0x0000FFu);
	EXPECT_EQ(px(1, 0), 0xFF0000u);
	EXPECT_EQ(px(0, 1), 0xFF0000u);
	EXPECT_EQ(px(1, 1), 0x0000FFu);
	FreeDIB(&info);
	EXPECT_FALSE(ReadDIB((d + "/short.bmp").c_str(), &info));
	EXPECT_FALSE(ReadDIB((d + "/bad.bmp").c_str(), &info));
	EXPECT_FALSE(ReadDIB((d + "/none.bmp").c_str(), &info));
	// A header that claims a picture of 8192 x 8192 at 32 bits (256 MiB) in
	// a file of 54 bytes is refused before any room is made for the pixels.
	std::string huge = "BM";
	put(huge, 54, 4);
	put(huge, 0, 4);
	put(huge, 54, 4);
	put(huge, 40, 4);
	put(huge, 8192, 4);
	put(huge, 8192, 4);
	put(huge, 1, 2);
	put(huge, 32, 2);
	for (int i = 0; i < 6; i++) put(huge, 0, 4);
	std::ofstream(d + "/huge.bmp", std::ios::binary) << huge;
#if defined(__SANITIZE_ADDRESS__)
	static bool hooked = __sanitizer_install_malloc_and_free_hooks(note_allocation, note_free);
	EXPECT_TRUE(hooked);
#endif
	largest_allocation = 0;
	watch_allocations = true;
	EXPECT_FALSE(ReadDIB((d + "/huge.bmp").c_str(), &info));
	watch_allocations = false;
#if defined(__SANITIZE_ADDRESS__)
	EXPECT_LT(largest_allocation, (size_t)1 << 20);
#endif
	// The sheets the game ships are read.
	ASSERT_TRUE(ReadDIB("lib/xtra/graf/16X16.BMP", &info));
	EXPECT_EQ(info.bitmap->w % 16, 0);
	FreeDIB(&info);
	(void)!std::system(("rm -rf '" + d + "'").c_str());
}

} // namespace

namespace {

using WinDialogTest = WinFixture;

TEST_F(WinDialogTest, TheFontDialogSetsTheFaceTheHeightAndTheCells)
{
	ASSERT_TRUE(open_windows());
	term_data *td = &data[0];
	td->bizarre = FALSE;
	// Cancelled: nothing changes.
	dialog_keys = { SDLK_ESCAPE };
	process_menus(210);
	EXPECT_FALSE(td->bizarre);
	// Two sizes larger, the face the list starts on.
	dialog_keys = { SDLK_PLUS, SDLK_PLUS, SDLK_RETURN };
	int hgt = td->font_hgt;
	process_menus(210);
	EXPECT_EQ(td->font_hgt, hgt + 2);
	EXPECT_TRUE(td->bizarre);
	ASSERT_TRUE(td->font_id);
	EXPECT_EQ(td->tile_wid, td->font_wid_cell);
	EXPECT_EQ(td->tile_hgt, td->font_hgt_cell);
	EXPECT_LE(td->font_hgt_cell, hgt + 2);
}

TEST_F(WinDialogTest, TheBackgroundIsChosenFromTheBitmapsOfAFolder)
{
	ASSERT_TRUE(open_windows());
	inkey_flag = TRUE;
	bg_bitmap_file = std::string(DURNVEL_DIR_XTRA_GRAF) + "/none.bmp";
	// The folder lists "../", then 16X16.BMP, 8X8.BMP, backgrnd.bmp and
	// mask.bmp in order.
	dialog_keys = { SDLK_DOWN, SDLK_DOWN, SDLK_DOWN, SDLK_RETURN };
	process_menus(441);
	EXPECT_TRUE(use_background);
	EXPECT_EQ(bg_bitmap_file, std::string(DURNVEL_DIR_XTRA_GRAF) + "/backgrnd.bmp");
	EXPECT_TRUE(infBackground.bitmap);
	// Turned off again by its own command.
	process_menus(440);
	EXPECT_FALSE(use_background);
}

} // namespace

#include "core/defines.h"
#include "map/cave.h"
#include "object/object1.h"
#include "object/object2.h"
#include "data/init2.h"
#include "support/world_fixture.h"

namespace {

// The map view over a small level of the shipped tables.
class WinMapTest : public LevelTest {
  protected:
	bool up = false;

	void SetUp() override
	{
		LevelTest::SetUp();
		std::string why;
		if (!xvfb_start(&why)) GTEST_SKIP() << why;
		setenv("SDL_AUDIODRIVER", "dummy", 1);
		init_xtra_paths();
		ini_file = "";
		ws_box_hook = [](cptr, cptr) {};
		arg_graphics = 2;
		up = WinFixture::open_windows();
	}

	void TearDown() override
	{
		if (up) WinFixture::close_windows();
		ws_box_hook = nullptr;
		use_graphics = FALSE;
		arg_graphics = 0;
		xvfb_stop();
		reset_visuals();
		LevelTest::TearDown();
	}
};

TEST_F(WinMapTest, TheWholeLevelIsDrawnInSmallTilesWithThePlayerOutlined)
{
	ASSERT_TRUE(up);
	Term_xtra_win_react();
	ASSERT_TRUE(use_graphics);
	reset_visuals();
	for (int y = 0; y < cur_hgt; y++)
		for (int x = 0; x < cur_wid; x++) cave[y][x].info |= CAVE_MEMORISED;
	term_data *td = &data[0];
	td->map_active = TRUE;
	windows_map_draw(td);
	WinFixture::settle();
	x_shot s;
	ASSERT_TRUE(x_screenshot(WinFixture::xid(td), &s));
	if (std::getenv("DURNVEL_SHOT_DIR")) x_write_png(s, std::string(std::getenv("DURNVEL_SHOT_DIR")) + "/map.png");
	int mw = td->map_tile_wid, mh = td->map_tile_hgt;
	EXPECT_EQ(mw, 80 * td->tile_wid / 198);
	EXPECT_EQ(mh, 24 * td->tile_hgt / 66);
	// The player's grid is outlined in yellow.
	int px0 = td->size_ow1 + px * mw, py0 = win_menu_bar + td->size_oh1 + py * mh;
	EXPECT_EQ(s.at(px0, py0), win_clr[TERM_YELLOW]);
	// Every grid of the level got a tile: none of its map cells is black.
	int black = 0;
	for (int y = 1; y < cur_hgt - 1; y++)
		for (int x = 1; x < cur_wid - 1; x++)
			if (!s.at(td->size_ow1 + x * mw + mw / 2, win_menu_bar + td->size_oh1 + y * mh + mh / 2)) black++;
	EXPECT_EQ(black, 0);
	// Beyond the level nothing is drawn.
	EXPECT_EQ(s.at(td->size_ow1 + (cur_wid + 2) * mw, win_menu_bar + td->size_oh1 + 2 * mh), 0u);

	// The view ends with a key and gives the screen back.
	td->map_active = FALSE;
	Term_activate(&td->t);
	Term_keypress('x');
	windows_map();
	EXPECT_FALSE(td->map_active);
}

// Every kind the item lists and the map show has a tile in graphics mode,
// the flavoured ones (potions, scrolls, rings, wands...) included, and the
// tile is drawn where the list puts the symbol.
TEST_F(WinMapTest, EveryObjectKindHasItsTile)
{
	ASSERT_TRUE(up);
	Term_xtra_win_react();
	ASSERT_TRUE(use_graphics);
	flavor_init();
	reset_visuals();
	std::string missing;
	int potion = 0, scroll = 0;
	for (int k = 1; k < max_k_idx; k++) {
		if (!k_info[k].name || !k_info[k].d_char) continue;
		object_type o;
		object_prep(&o, k);
		byte a;
		char c;
		object_symbol(&o, &a, &c);
		if (!(a & 0x80) || !((byte)c & 0x80)) missing += " " + std::to_string(k) + "(" + std::to_string(k_info[k].tval) + ")";
		if (k_info[k].tval == TV_POTION && !potion) potion = k;
		if (k_info[k].tval == TV_SCROLL && !scroll) scroll = k;
	}
	EXPECT_EQ(missing, "");
	ASSERT_GT(potion, 0);
	ASSERT_GT(scroll, 0);
	term_data *td = &data[0];
	Term_activate(&td->t);
	Term_clear();
	int kinds[2] = { potion, scroll };
	for (int i = 0; i < 2; i++) {
		object_type o;
		object_prep(&o, kinds[i]);
		byte a;
		char c;
		object_symbol(&o, &a, &c);
		Term_putch(2, 1 + i, a, c);
	}
	Term_fresh();
	x_shot s = WinFixture::shot_now(td);
	for (int i = 0; i < 2; i++) {
		int lit = 0;
		for (int y = 0; y < td->tile_hgt; y++)
			for (int x = 0; x < td->tile_wid; x++)
				if (s.at(td->size_ow1 + 2 * td->tile_wid + x, win_menu_bar + td->size_oh1 + (1 + i) * td->tile_hgt + y)) lit++;
		EXPECT_GT(lit, 0) << (i ? "scroll" : "potion");
	}
}

} // namespace
