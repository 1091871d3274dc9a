// Dialogs the front end draws itself, each in a window of its own with its
// own event loop: a choice from a list, for the font and bitmap dialogs.
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "core/japanese.h"
#include "platform/windows/main-win.h"

int (*win_dialog_key_hook)(void) = nullptr;

// Most entries a list or a viewer holds; the rest are not shown.
#define DLG_ITEMS_MAX 4000
#define DLG_COLS 64
#define DLG_ROWS 20

#define DLG_BG 0xE8E8E8
#define DLG_FG 0x000000
#define DLG_HI 0x3060C0

struct dlg_window {
	ws_window *w;
	ws_font *f;
};

static bool dlg_open(dlg_window *d, cptr title, int cols, int rows)
{
	d->f = data[0].font_id;
	if (!d->f) return FALSE;
	int w = cols * d->f->wid + 8, h = (rows + 2) * d->f->hgt + 8;
	int x = data[0].pos_x + 40, y = data[0].pos_y + 40;
	// Over the main window, but inside the screen.
	SDL_Rect scr;
	if (SDL_GetDisplayUsableBounds(0, &scr) == 0) {
		x = MAX(scr.x, MIN(x, scr.x + scr.w - w));
		y = MAX(scr.y, MIN(y, scr.y + scr.h - h));
	}
	d->w = ws_window_open(title, x, y, w, h, 0, FALSE, TRUE, nullptr);
	if (!d->w) return FALSE;
	ws_window_raise(d->w);
	return TRUE;
}

static void dlg_close(dlg_window *d)
{
	ws_window_close(d->w);
	d->w = nullptr;
	if (data[0].w) data[0].w->dirty = TRUE;
	ws_present_all();
}

// The next key pressed in the dialog (an SDL key code; 0 when the dialog
// was closed). Other windows' events are handled as usual meanwhile.
static int dlg_key(dlg_window *d, std::string *typed)
{
	if (win_dialog_key_hook) {
		ws_present_all();
		return win_dialog_key_hook();
	}
	SDL_Event ev;
	// Each pass waits for one event of the person at the window.
	for (int guard = 0; guard < 1000000; guard++) {
		if (!ws_next_event(&ev, TRUE)) return 0;
		if (ev.type == SDL_KEYDOWN && ev.key.windowID == SDL_GetWindowID(d->w->win)) return ev.key.keysym.sym;
		if (ev.type == SDL_TEXTINPUT && typed) *typed += ev.text.text;
		if (ev.type == SDL_WINDOWEVENT && ev.window.windowID == SDL_GetWindowID(d->w->win)) {
			if (ev.window.event == SDL_WINDOWEVENT_CLOSE) return 0;
			d->w->dirty = TRUE;
			continue;
		}
		if (ev.type == SDL_USEREVENT) win_handle_event(&ev);
	}
	return 0;
}

static void dlg_line(dlg_window *d, int row, cptr sjis, u32b fg, u32b bg)
{
	int y = 4 + row * d->f->hgt;
	ws_fill(d->w, 0, y, d->w->surf->w, d->f->hgt, bg);
	ws_text_on(d->w->surf, d->f, 4, y, sjis, fg);
	d->w->dirty = TRUE;
}

// A choice from a list of UTF-8 texts, starting at start; the index chosen
// or -1. The head line (Shift-JIS) is shown above the list, with the height
// of *num after it when given, which the keys '+' and '-' change.
static int dlg_choose(cptr title, const std::vector<std::string> &items, int start, cptr head, int *num)
{
	dlg_window d;
	if (items.empty() || !dlg_open(&d, title, DLG_COLS, DLG_ROWS + 1)) return -1;
	int n = (int)items.size();
	int cur = MAX(0, MIN(start, n - 1)), top = 0, pick = -1;
	for (int guard = 0; guard < 100000; guard++) {
		if (cur < top) top = cur;
		if (cur >= top + DLG_ROWS) top = cur - DLG_ROWS + 1;
		ws_fill(d.w, 0, 0, d.w->surf->w, d.w->surf->h, DLG_BG);
		char hl[512];
		if (num) std::snprintf(hl, sizeof(hl), "%s%d", head ? head : "", *num);
		else std::snprintf(hl, sizeof(hl), "%s", head ? head : "");
		dlg_line(&d, 0, hl, DLG_FG, DLG_BG);
		dlg_line(&d, 1, num ? "[↑↓で選ぶ, +/-で高さ, リターンで決定, ESCで取り消し]" : "[↑↓で選ぶ, リターンで決定, ESCで取り消し]",
		    DLG_FG, DLG_BG);
		for (int r = 0; r < DLG_ROWS && top + r < n; r++) {
			bool hi = (top + r == cur);
			dlg_line(&d, r + 3, ws_sjis(items[top + r].c_str()).c_str(), hi ? 0xFFFFFF : DLG_FG, hi ? DLG_HI : DLG_BG);
		}
		int k = dlg_key(&d, nullptr);
		if (k == 0 || k == SDLK_ESCAPE) break;
		if (k == SDLK_RETURN || k == SDLK_KP_ENTER) {
			pick = cur;
			break;
		}
		if (k == SDLK_UP) cur = MAX(0, cur - 1);
		else if (k == SDLK_DOWN) cur = MIN(n - 1, cur + 1);
		else if (k == SDLK_PAGEUP) cur = MAX(0, cur - DLG_ROWS);
		else if (k == SDLK_PAGEDOWN) cur = MIN(n - 1, cur + DLG_ROWS);
		else if (k == SDLK_HOME) cur = 0;
		else if (k == SDLK_END) cur = n - 1;
		else if (num && (k == SDLK_PLUS || k == SDLK_KP_PLUS || k == SDLK_EQUALS)) *num = MIN(*num + 1, 64);
		else if (num && (k == SDLK_MINUS || k == SDLK_KP_MINUS)) *num = MAX(*num - 1, 6);
	}
	dlg_close(&d);
	return pick;
}

bool win_font_dialog(cptr title, std::string *face, int *hgt)
{
	static std::string faces[DLG_ITEMS_MAX];
	int n = ws_font_faces(faces, DLG_ITEMS_MAX);
	std::vector<std::string> items(faces, faces + n);
	int start = 0;
	for (int i = 0; i < n; i++)
		if (items[i] == *face) start = i;
	int h = *hgt;
	int pick = dlg_choose(title, items, start, "日本語の文字を表示できるフォント    文字の高さ: ", &h);
	if (pick < 0) return FALSE;
	*face = items[pick];
	*hgt = h;
	return TRUE;
}

static bool dlg_is_bmp(cptr name)
{
	size_t n = std::strlen(name);
	return n > 4 && !strcasecmp(name + n - 4, ".bmp");
}

// The folders and bitmap files of a folder (UTF-8 names; folders end in
// '/'), sorted, ".." first.
static std::vector<std::string> dlg_folder(const std::string &dir)
{
	std::vector<std::string> out;
	DIR *dp = opendir(dir.c_str());
	if (!dp) return out;
	for (int guard = 0; guard < DLG_ITEMS_MAX; guard++) {
		struct dirent *de = readdir(dp);
		if (!de) break;
		if (de->d_name[0] == '.') continue;
		std::string full = dir + "/" + de->d_name;
		struct stat st;
		if (stat(full.c_str(), &st) != 0) continue;
		if (S_ISDIR(st.st_mode)) out.push_back(std::string(de->d_name) + "/");
		else if (S_ISREG(st.st_mode) && dlg_is_bmp(de->d_name)) out.push_back(de->d_name);
	}
	closedir(dp);
	std::sort(out.begin(), out.end());
	out.insert(out.begin(), "../");
	return out;
}

bool win_file_dialog(cptr title, char *path, int len)
{
	std::string dir = path;
	size_t slash = dir.rfind('/');
	dir = (slash == std::string::npos) ? std::string(".") : dir.substr(0, MAX(slash, (size_t)1));
	// Each choice of a folder opens it; a file ends the dialog.
	for (int depth = 0; depth < 256; depth++) {
		std::vector<std::string> items = dlg_folder(dir);
		std::string head = "ビットマップ (*.bmp): " + ws_sjis(dir.c_str());
		int pick = dlg_choose(title, items, 0, head.c_str(), nullptr);
		if (pick < 0) return FALSE;
		const std::string &it = items[pick];
		if (it == "../") {
			size_t s = dir.rfind('/');
			dir = (s == std::string::npos || s == 0) ? std::string("/") : dir.substr(0, s);
			continue;
		}
		if (it.back() == '/') {
			dir = (dir == "/" ? "" : dir) + "/" + it.substr(0, it.size() - 1);
			continue;
		}
		std::string full = dir + "/" + it;
		if ((int)full.size() > len) return FALSE;
		std::snprintf(path, (size_t)len + 1, "%s", full.c_str());
		return TRUE;
	}
	return FALSE;
}
