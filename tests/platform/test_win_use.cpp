// The window as a new player uses it, on a virtual display of the test's
// own: the font dialog offers only faces that draw the game's text, a saved
// face that cannot falls back with a word, the settings file sits in the
// player's data directory, the menus and titles are Japanese, the menu bar
// answers clicks after the window moved and grew, and a sub-window opens
// beside the main one saying how to give it content.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "core/defines.h"
#include "core/japanese.h"
#include "core/message.h"
#include "core/option.h"
#include "core/z-term.h"
#include "platform/sjis.h"
#include "platform/windows/main-win.h"
#include "player/player.h"
#include "player/xtra1.h"
#include "support/win_fixture.h"

namespace {

// A Japanese text of every kind of character the game shows.
const char *const japanese_test = "日本語の文字、アイウ。ＡＢ１";

class WinUse : public WinFixture {
  protected:
	void TearDown() override
	{
		win_menu_event_hook = nullptr;
		for (u32b &w : window_flag) w = 0;
		WinFixture::TearDown();
	}

	// The characters of the test text the face leaves blank when it draws
	// it (each character drawn alone and its pixels read back).
	static std::string blank_in(ws_font *f)
	{
		std::string blank;
		const byte *s = (const byte *)japanese_test;
		for (size_t i = 0; s[i];) {
			int len = iskanji(s[i]) ? 2 : 1;
			std::string one((cptr)s + i, (size_t)len);
			SDL_Surface *dst = SDL_CreateRGBSurfaceWithFormat(0, 4 * f->wid, 2 * f->hgt, 32, SDL_PIXELFORMAT_XRGB8888);
			SDL_FillRect(dst, nullptr, 0);
			ws_text_on(dst, f, 0, 0, one.c_str(), 0xFFFFFF);
			int ink = 0;
			for (int y = 0; y < dst->h; y++)
				for (int x = 0; x < dst->w; x++)
					if (((const u32b *)((const byte *)dst->pixels + (size_t)y * dst->pitch))[x] & 0xFFFFFF) ink++;
			SDL_FreeSurface(dst);
			if (!ink) blank += sjis_to_utf8(one.c_str());
			i += (size_t)len;
		}
		return blank;
	}

	// The test text on the main window's first row, checked cell by cell
	// against what the X server shows.
	static void japanese_reads_back(void)
	{
		term_data *td = &data[0];
		Term_activate(&td->t);
		Term_clear();
		Term_putstr(0, 0, -1, TERM_WHITE, japanese_test);
		Term_fresh();
		ASSERT_EQ(term_row(td, 0), japanese_test);
		std::string first;
		EXPECT_EQ(cells_differing(td, shot_of(td), win_menu_bar, &first), 0) << first;
	}
};

TEST_F(WinUse, TheFontDialogOffersFacesThatDrawJapaneseAndTheChoiceLasts)
{
	ASSERT_TRUE(open_windows());
	term_data *td = &data[0];
	ASSERT_TRUE(td->font_id);
	std::string faces[64];
	int n = ws_font_faces(faces, 64);
	ASSERT_GT(n, 0);
	// The face the game starts with is among them, and every one draws
	// the game's text.
	int current = -1;
	for (int i = 0; i < n; i++) {
		if (faces[i] == sjis_to_utf8(td->font_id->family.c_str())) current = i;
		std::string want = utf8_to_sjis(faces[i].c_str());
		ws_font *f = ws_font_open(want.c_str(), 0, 15, 0);
		ASSERT_TRUE(f) << faces[i];
		EXPECT_FALSE(f->substituted) << faces[i];
		EXPECT_EQ(blank_in(f), "") << faces[i];
		ws_font_close(f);
	}
	ASSERT_GE(current, 0) << sjis_to_utf8(td->font_id->family.c_str());
	// A fixed-pitch face without Japanese, installed everywhere the suite
	// runs, is not offered.
	ws_font *latin = ws_font_open("DejaVu Sans Mono", 0, 15, 0);
	ASSERT_TRUE(latin);
	if (!latin->substituted) {
		EXPECT_NE(blank_in(latin), "");
		for (int i = 0; i < n; i++) EXPECT_NE(faces[i], "DejaVu Sans Mono");
	}
	ws_font_close(latin);

	// The last face, two sizes larger.
	dialog_keys = { SDLK_END, SDLK_PLUS, SDLK_PLUS, SDLK_RETURN };
	dialog_title = "フォント: メインウィンドウ";
	int hgt = td->font_hgt;
	// What the dialog's head and keys look like in Japanese, in the face
	// the dialog draws with (the main window's).
	ws_font *f = td->font_id;
	std::string head = "日本語の文字を表示できるフォント    文字の高さ: " + std::to_string(hgt);
	cptr lines[2] = { head.c_str(), "[↑↓で選ぶ, +/-で高さ, リターンで決定, ESCで取り消し]" };
	int fh = f->hgt; // the face is closed once another is chosen
	int rows_h = 2 * fh;
	SDL_Surface *want = SDL_CreateRGBSurfaceWithFormat(0, 64 * f->wid + 8, 4 + rows_h, 32, SDL_PIXELFORMAT_XRGB8888);
	SDL_FillRect(want, nullptr, 0xE8E8E8);
	for (int r = 0; r < 2; r++) ws_text_on(want, f, 4, 4 + r * f->hgt, lines[r], 0);
	process_menus(210);
	// The dialog's first rows show just that.
	ASSERT_GE(dialog_shot.w, want->w);
	int differ = 0, ink = 0;
	for (int y = 4; y < 4 + rows_h; y++)
		for (int x = 0; x < want->w; x++) {
			u32b p = ((const u32b *)((const byte *)want->pixels + (size_t)y * want->pitch))[x] & 0xFFFFFF;
			if (p != dialog_shot.at(x, y)) differ++;
			if (!p) ink++;
		}
	SDL_FreeSurface(want);
	// The list starts on the face the window draws in (the rows of faces
	// begin on the dialog's fourth row).
	EXPECT_EQ(dialog_shot.at(2, 4 + (3 + current) * fh + fh / 2), 0x3060C0u);
	EXPECT_GT(ink, 200);
	EXPECT_EQ(differ, 0);
	EXPECT_EQ(td->font_want, utf8_to_sjis(faces[n - 1].c_str()));
	EXPECT_EQ(td->font_hgt, hgt + 2);
	japanese_reads_back();

	// The next start draws in it.
	close_windows();
	ASSERT_TRUE(open_windows());
	ASSERT_TRUE(data[0].font_id);
	EXPECT_EQ(data[0].font_id->family, utf8_to_sjis(faces[n - 1].c_str()));
	EXPECT_EQ(data[0].font_hgt, hgt + 2);
	japanese_reads_back();
	EXPECT_TRUE(boxes.empty()) << boxes[0];
}

TEST_F(WinUse, ASavedFaceThatCannotDrawJapaneseFallsBackAndSaysSo)
{
	const struct {
		cptr face;
		cptr said; // what the start's message says of it
		cptr refused; // what the refusal says of it
	} cases[] = {
		{ "DejaVu Sans Mono", "では日本語の文字が表示できない", "には日本語の文字がないので使えません。" },
		{ "ＭＳ ゴシック", "が見つからない", "が見つかりません。" },
	};
	for (const auto &c : cases) {
		SCOPED_TRACE(sjis_to_utf8(c.face));
		boxes.clear();
		// Every window asks for it: it is said once.
		std::string ini;
		for (int i = 0; i < MAX_TERM_DATA; i++) ini += "[Term-" + std::to_string(i) + "]\nFont=" + sjis_to_utf8(c.face) + "\n";
		settings(ini);
		ASSERT_TRUE(open_windows());
		std::string def = ws_default_face();
		ASSERT_FALSE(def.empty());
		ASSERT_EQ(boxes.size(), 1u);
		EXPECT_EQ(boxes[0], std::string("フォント「") + c.face + "」" + c.said + "ので、「" + def + "」で表示します。")
		    << sjis_to_utf8(boxes[0].c_str());
		ASSERT_TRUE(data[0].font_id);
		EXPECT_TRUE(data[0].font_id->japanese);
		EXPECT_EQ(data[0].font_want, def);
		japanese_reads_back();
		// Chosen again (as from the font dialog), it is refused and the
		// window keeps its face.
		boxes.clear();
		EXPECT_FALSE(term_choose_font(&data[0], c.face, 15));
		ASSERT_EQ(boxes.size(), 1u);
		EXPECT_EQ(boxes[0], std::string("フォント「") + c.face + "」" + c.refused);
		EXPECT_EQ(data[0].font_want, def);
		EXPECT_TRUE(data[0].font_id->japanese);
		// The settings file names the face that draws from now on.
		close_windows();
		std::ifstream in(ini_file);
		std::stringstream all;
		all << in.rdbuf();
		EXPECT_EQ(all.str().find(sjis_to_utf8(c.face)), std::string::npos);
		EXPECT_NE(all.str().find("Font=" + sjis_to_utf8(def.c_str())), std::string::npos);
	}
}

TEST_F(WinUse, TheSettingsOfAnOlderBuildAreReadOnceAndWrittenInTheNewPlace)
{
	std::string old = scratch + "/old.INI";
	std::ofstream(old) << "[Term-0]\nTileWid=11\n";
	ini_file = scratch + "/window.ini";
	ini_old_file = old;
	ASSERT_TRUE(open_windows());
	EXPECT_EQ(data[0].tile_wid, 11);
	close_windows();
	struct stat st;
	ASSERT_EQ(stat(ini_file.c_str(), &st), 0);
	// Once the new file exists the old one is not read again.
	std::ofstream(old) << "[Term-0]\nTileWid=12\n";
	ASSERT_TRUE(open_windows());
	EXPECT_EQ(data[0].tile_wid, 11);
	ini_old_file.clear();
}

// The built window program under the test's display, with a data directory
// of its own: a setting changed in it is kept there, none beside the
// program.
TEST_F(WinUse, TheProgramKeepsItsSettingsInTheDataDirectory)
{
	std::string home = scratch + "/home";
	ASSERT_EQ(mkdir(home.c_str(), 0700), 0);
	const std::string beside = "durnvel.INI"; // the program's folder is the test's
	struct stat st;
	bool was_beside = stat(beside.c_str(), &st) == 0;
	time_t beside_time = was_beside ? st.st_mtime : 0;
	pid_t pid = fork();
	if (pid == 0) {
		setenv("XDG_DATA_HOME", home.c_str(), 1);
		setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
		int null = open(std::getenv("DURNVEL_CHILD_LOG") ? std::getenv("DURNVEL_CHILD_LOG") : "/dev/null", O_WRONLY | O_CREAT | O_APPEND, 0600);
		if (null >= 0) {
			dup2(null, 1);
			dup2(null, 2);
		}
		execl("./durnvel-window", "durnvel-window", (char *)nullptr);
		_exit(127);
	}
	ASSERT_GT(pid, 0);
	unsigned long w = x_find_window(sjis_to_utf8("日本語版 Kestrune").c_str(), 120000);
	int status = 0;
	if (w) {
		// Larger by ten columns of the default cells.
		x_resize(w, 80 * 8 + 4 + 10 * 8, 24 * 15 + 4 + 21 + 20);
		usleep(500 * 1000);
		x_close(w);
	}
	// The program ends when its window is closed at the start screen.
	bool ended = false;
	for (int i = 0; i < 1200 && !ended; i++) {
		if (waitpid(pid, &status, WNOHANG) == pid) ended = true;
		else usleep(100 * 1000);
	}
	if (!ended) {
		kill(pid, SIGKILL);
		waitpid(pid, &status, 0);
	}
	ASSERT_NE(w, 0ul) << "the window did not open";
	ASSERT_TRUE(ended) << "the program did not end with its window";
	std::ifstream in(home + "/kestrune/window.ini");
	ASSERT_TRUE(in.good()) << "no settings file in the data directory";
	std::stringstream all;
	all << in.rdbuf();
	EXPECT_NE(all.str().find("[Term-0]"), std::string::npos) << all.str();
	EXPECT_NE(all.str().find("NumCols=90"), std::string::npos) << all.str();
	bool is_beside = stat(beside.c_str(), &st) == 0;
	EXPECT_EQ(is_beside, was_beside);
	if (is_beside && was_beside) {
		EXPECT_EQ(st.st_mtime, beside_time);
	}
}

// What the player reads in the window's own menus, titles and dialogs.
TEST_F(WinUse, TheMenusAndTitlesAreJapanese)
{
	ASSERT_TRUE(open_windows());
	std::vector<std::string> texts;
	cptr labels[256];
	int n = win_menu_labels(labels, 256);
	ASSERT_GT(n, 20);
	for (int i = 0; i < n; i++) texts.push_back(labels[i]);
	for (int i = 0; i < MAX_TERM_DATA; i++) texts.push_back(data[i].s);
	for (int i = 0; i < DURNVEL_TERM_MAX; i++) texts.push_back(durnvel_term_name[i]);
	// The game's own name is the one word of letters allowed.
	const std::regex word("[A-Za-z]{3,}");
	for (const std::string &t : texts) {
		std::string u = sjis_to_utf8(t.c_str());
		std::string rest = std::regex_replace(u, std::regex("Kestrune"), "");
		EXPECT_FALSE(std::regex_search(rest, word)) << u;
	}
}

// Each event the open menus take: which menus were open when a key came.
struct menu_seen_t {
	std::vector<int> bar, sub;
	std::vector<x_shot> shots;
} menu_seen;

void note_menu_event(const SDL_Event *ev)
{
	if (ev->type != SDL_KEYDOWN) return;
	menu_seen.bar.push_back(win_menu_open(0));
	menu_seen.sub.push_back(win_menu_open(1));
	menu_seen.shots.push_back(WinFixture::shot_now(&data[0]));
}

TEST_F(WinUse, EachMenuOpensFromTheBarAfterTheWindowMovedAndGrew)
{
	ASSERT_TRUE(open_windows());
	term_data *td = &data[0];
	ws_window_move(td->w, 320, 240);
	SDL_SetWindowSize(td->w->win, td->size_wid + 10 * td->tile_wid, td->size_hgt + win_menu_bar + 3 * td->tile_hgt);
	settle();
	ASSERT_EQ(td->t.wid, 90);
	win_menu_event_hook = note_menu_event;
	for (int i = 0; i < 4; i++) {
		SCOPED_TRACE(i);
		menu_seen = menu_seen_t{};
		x_click(xid(td), win_menu_bar_centre(i), win_menu_bar / 2);
		// A window manager tells of the window again as it raises it for
		// the click: the menu stays open for that.
		pump_only();
		for (Uint8 what : { SDL_WINDOWEVENT_MOVED, SDL_WINDOWEVENT_SIZE_CHANGED, SDL_WINDOWEVENT_FOCUS_GAINED }) {
			SDL_Event ev;
			SDL_zero(ev);
			ev.type = SDL_WINDOWEVENT;
			ev.window.event = what;
			ev.window.windowID = SDL_GetWindowID(td->w->win);
			if (what == SDL_WINDOWEVENT_MOVED) ev.window.data1 = 320, ev.window.data2 = 240;
			if (what == SDL_WINDOWEVENT_SIZE_CHANGED) ev.window.data1 = td->w->surf->w, ev.window.data2 = td->w->surf->h + win_menu_bar;
			SDL_PushEvent(&ev);
		}
		x_key("Escape", false, false);
		settle();
		ASSERT_EQ(menu_seen.bar.size(), 1u);
		EXPECT_EQ(menu_seen.bar[0], i);
		// The popup is drawn below the bar: the menus' grey under the title.
		EXPECT_EQ(menu_seen.shots[0].at(win_menu_bar_centre(i), win_menu_bar + 4), 0xD8D8D8u);
	}
	// The window keeps the size it was given.
	EXPECT_EQ(td->t.wid, 90);
	EXPECT_EQ(td->t.hgt, 27);

	// Return on a row with a popup opens it, on its first row: the window
	// menu's first row lists the windows to show, and Return there shows
	// the first sub-window.
	menu_seen = menu_seen_t{};
	x_click(xid(td), win_menu_bar_centre(1), win_menu_bar / 2);
	x_key("Down", false, false);
	x_key("Return", false, false);
	x_key("Down", false, false);
	x_key("Return", false, false);
	settle();
	ASSERT_EQ(menu_seen.sub.size(), 4u);
	EXPECT_EQ(menu_seen.sub[1], -1);
	EXPECT_EQ(menu_seen.sub[2], 5);
	EXPECT_TRUE(data[1].visible);
	EXPECT_TRUE(data[1].w->shown);
}

TEST_F(WinUse, ASubWindowOpensBesideTheMainOneAndSaysHowToFillIt)
{
	settings("[Term-1]\nVisible=1\n[Term-2]\nVisible=1\n");
	ASSERT_TRUE(open_windows());
	term_data *m = &data[0];
	SDL_Rect scr;
	ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &scr), 0);
	for (int i = 1; i <= 2; i++) {
		term_data *sub = &data[i];
		int x, y;
		SDL_GetWindowPosition(sub->w->win, &x, &y);
		int mx, my;
		SDL_GetWindowPosition(m->w->win, &mx, &my);
		// Not over the main window, and inside the screen.
		bool apart = x >= mx + m->size_wid || y >= my + m->size_hgt + win_menu_bar || x + sub->size_wid <= mx ||
		    y + sub->size_hgt <= my;
		EXPECT_TRUE(apart) << i << ": " << x << "," << y << " main " << mx << "," << my;
		EXPECT_GE(x, scr.x);
		EXPECT_GE(y, scr.y);
		EXPECT_LE(x + sub->size_wid, scr.x + scr.w);
		EXPECT_LE(y + sub->size_hgt, scr.y + scr.h);
	}
	// Nothing to show: the window says how to give it content, in text
	// on its first row while its cells are blank.
	term_data *sub = &data[1];
	EXPECT_EQ(term_row(sub, 0).find_first_not_of(std::string(" \0", 2)), std::string::npos);
	x_shot s = shot_of(sub);
	int ink = 0;
	for (int y = 0; y < sub->tile_hgt; y++)
		for (int x = 0; x < sub->size_wid; x++)
			if (s.at(x, y + sub->size_oh1)) ink++;
	EXPECT_GT(ink, 50);
	// Given the message history, it shows that and only that.
	window_flag[1] = PW_MESSAGE;
	message_add(MESSAGE_GAME, "扉を開けた。", TERM_WHITE);
	p_ptr->window |= PW_MESSAGE;
	window_stuff();
	std::string first;
	EXPECT_EQ(cells_differing(sub, shot_of(sub), 0, &first), 0) << first;
	EXPECT_EQ(term_row(sub, sub->t.hgt - 1), "扉を開けた。");
}

} // namespace
