#include "support/win_fixture.h"

#include "core/z-util.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "core/japanese.h"
#include "core/util.h"
#include "core/z-term.h"
#include "core/z-virt.h"
#include "core/option.h"
#include "data/paths.h"
#include "platform/sjis.h"
#include "player/player.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#else
static void __lsan_disable(void) {}
static void __lsan_enable(void) {}
#endif

std::vector<std::string> WinFixture::boxes;
std::vector<int> WinFixture::dialog_keys;
std::string WinFixture::dialog_title;
x_shot WinFixture::dialog_shot;
char *WinFixture::data_dir = nullptr;

static void record_box(cptr, cptr text)
{
	WinFixture::boxes.push_back(text);
}

static int next_dialog_key(void)
{
	if (!WinFixture::dialog_title.empty()) {
		WinFixture::pump_only();
		std::string t = sjis_to_utf8(WinFixture::dialog_title.c_str());
		unsigned long w = x_find_window(t.c_str(), 5000);
		EXPECT_NE(w, 0ul) << t;
		if (w) {
			EXPECT_TRUE(x_screenshot(w, &WinFixture::dialog_shot));
		}
		WinFixture::dialog_title.clear();
	}
	if (WinFixture::dialog_keys.empty()) return SDLK_ESCAPE;
	int k = WinFixture::dialog_keys.front();
	WinFixture::dialog_keys.erase(WinFixture::dialog_keys.begin());
	return k;
}

void WinFixture::SetUp()
{
	std::string why;
	if (!xvfb_start(&why)) GTEST_SKIP() << why;
	setenv("SDL_AUDIODRIVER", "dummy", 1);
	char dir[] = "/tmp/durnvel-win-XXXXXX";
	ASSERT_TRUE(mkdtemp(dir));
	scratch = dir;
	init_file_paths("lib/");
	// Caches go to the scratch folder, not the shared tree.
	data_dir = string_make(dir);
	DURNVEL_DIR_DATA = data_dir;
	init_xtra_paths();
	ini_file = scratch + "/durnvel.INI";
	boxes.clear();
	ws_box_hook = record_box;
	dialog_keys.clear();
	dialog_title.clear();
	dialog_shot = x_shot{};
	win_dialog_key_hook = next_dialog_key;
	win_install_hooks();
	DURNVEL_SYS = "win";
	initialized = FALSE;
	game_in_progress = FALSE;
	character_generated = FALSE;
	inkey_flag = FALSE;
	arg_graphics = 0;
	arg_sound = FALSE;
	use_background = FALSE;
}

void WinFixture::TearDown()
{
	close_windows();
	ws_box_hook = nullptr;
	win_dialog_key_hook = nullptr;
	game_in_progress = FALSE;
	character_generated = FALSE;
	inkey_flag = FALSE;
	use_graphics = FALSE;
	use_sound = FALSE;
	Term_resized_hook = nullptr;
	// The window's warning and exit handlers go with it.
	plog_aux = quit_aux = core_aux = nullptr;
	xvfb_stop();
	if (DURNVEL_DIR_DATA == data_dir) DURNVEL_DIR_DATA = nullptr;
	string_free(data_dir);
	data_dir = nullptr;
	if (!scratch.empty()) (void)!std::system(("rm -rf '" + scratch + "'").c_str());
}

void WinFixture::settings(const std::string &text)
{
	std::ofstream f(ini_file);
	f << text;
}

bool WinFixture::open_windows(void)
{
	__lsan_disable();
	bool ok = init_windows();
	__lsan_enable();
	if (!ok) ADD_FAILURE() << "the windows did not open: " << ws_error();
	else settle();
	return ok;
}

void WinFixture::close_windows(void)
{
	__lsan_disable();
	win_close_all();
	__lsan_enable();
}

// SDL's own connection to the X server, through any window still open.
static Display *sdl_display(void)
{
	for (const term_data &td : data) {
		SDL_SysWMinfo info;
		SDL_VERSION(&info.version);
		if (td.w && SDL_GetWindowWMInfo(td.w->win, &info) && info.subsystem == SDL_SYSWM_X11)
			return info.info.x11.display;
	}
	return nullptr;
}

void WinFixture::settle(void)
{
	// A round trip on SDL's connection brings in every event the server
	// made for what was asked before (by SDL or by the test's own
	// connection, which synchronises itself); the game then takes them
	// all. Done again until a round brings nothing new, so that events
	// the handling itself causes (a window made to fit its cells) are
	// taken too, however slow the machine is.
	int quiet = 0;
	for (int round = 0; round < 200 && quiet < 2; round++) {
		if (Display *d = sdl_display()) XSync(d, False);
		SDL_PumpEvents();
		bool waiting = SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;
		if (Term) Term_xtra(TERM_XTRA_FLUSH, 0);
		quiet = waiting ? 0 : quiet + 1;
	}
}

unsigned long WinFixture::xid(const term_data *td)
{
	SDL_SysWMinfo info;
	SDL_VERSION(&info.version);
	if (!td->w || !SDL_GetWindowWMInfo(td->w->win, &info)) return 0;
	return info.info.x11.window;
}

x_shot WinFixture::shot_of(const term_data *td)
{
	settle();
	x_shot s;
	EXPECT_TRUE(x_screenshot(xid(td), &s));
	if (std::getenv("DURNVEL_SHOT_DIR"))
		x_write_png(s, std::string(std::getenv("DURNVEL_SHOT_DIR")) + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" + std::to_string(td - data) + ".png");
	return s;
}

x_shot WinFixture::shot_now(const term_data *td)
{
	if (Display *d = sdl_display()) XSync(d, False);
	x_shot s;
	EXPECT_TRUE(x_screenshot(xid(td), &s));
	return s;
}

void WinFixture::pump_only(void)
{
	if (Display *d = sdl_display()) XSync(d, False);
	SDL_PumpEvents();
}

void WinFixture::push_window_event(const term_data *td, Uint8 what)
{
	SDL_Event ev;
	SDL_zero(ev);
	ev.type = SDL_WINDOWEVENT;
	ev.window.event = what;
	ev.window.windowID = SDL_GetWindowID(td->w->win);
	SDL_PushEvent(&ev);
	settle();
}

int WinFixture::cells_differing(const term_data *td, const x_shot &s, int bar, std::string *first)
{
	int bad = 0;
	const term_win *w = td->t.screen;
	for (int y = 0; y < td->t.hgt; y++) {
		for (int x = 0; x < td->t.wid; x++) {
			byte a = w->a[y][x];
			char c = w->c[y][x];
			// A lead byte is drawn with its partner, flagged or not, as the
			// front end draws it.
			int cells = ((a & TERM_ATTR_KANJI1) || iskanji((byte)c)) && x + 1 < td->t.wid ? 2 : 1;
			// The cursor's cell shows the cursor's frame over whatever it holds.
			if (w->cursor_visible && y == w->cursor_y && x <= w->cursor_x && w->cursor_x < x + cells) {
				x += cells - 1;
				continue;
			}
			u32b want = win_clr[a & 0x0F];
			int ink = 0, other = 0;
			int x0 = td->size_ow1 + x * td->tile_wid, y0 = bar + td->size_oh1 + y * td->tile_hgt;
			for (int j = 0; j < td->tile_hgt; j++)
				for (int i = 0; i < cells * td->tile_wid; i++) {
					u32b p = s.at(x0 + i, y0 + j);
					if (p == want && p) ink++;
					else if (p) other++;
				}
			bool blank = (c == ' ' || !c) && cells == 1;
			bool ok = blank ? (ink == 0 && other == 0) : (ink > 0 && other == 0);
			if (!ok && !bad++ && first) {
				std::ostringstream o;
				o << "cell " << x << "," << y << " char " << (int)(byte)c << " attr " << (int)a << " ink " << ink
				  << " other " << other;
				*first = o.str();
			}
			x += cells - 1;
		}
	}
	return bad;
}

std::string WinFixture::term_row(const term_data *td, int y)
{
	std::string r(td->t.screen->c[y], td->t.wid);
	while (!r.empty() && r.back() == ' ') r.pop_back();
	return r;
}
