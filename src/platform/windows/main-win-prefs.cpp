// The windowed front end's settings file, fonts, tile sheets, palette,
// background and sounds.
#include <ini.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <vector>

#include "core/clock.h"
#include "core/util-deps.h"
#include "core/util.h"
#include "core/z-file.h"
#include "core/z-rand.h"
#include "core/z-util.h"
#include "core/z-virt.h"
#include "core/z-form.h"
#include "data/paths.h"
#include "object/object1.h"
#include "core/z-term.h"
#include "core/option.h"
#include "platform/irc.h"
#include "platform/windows/main-win.h"

// Keeps the front end's settings and turns them into fonts, tile sheets, colours, a background and
// sounds. load_prefs fills the globals and window records from the settings file before the
// windows open, and save_prefs writes them back from win_close_all. The arg_ variables hold what
// is wanted and the use_ variables what is in force; Term_xtra_win_react compares the two, loads
// what is lacking and takes a wish back when loading fails. init_xtra_paths has to run first,
// since sheets and sounds are found through the folder names it sets. Term_pict_win and
// Term_xtra_win_sound then serve the terminal hooks from what was loaded.
int arg_graphics = 2;
bool arg_sound = FALSE;
bool use_background = FALSE;
std::string bg_bitmap_file;
dib_info infGraph, infMask, infBackground;
// Counts the plays that the mixer accepted; a sound that found no free channel or did not load is
// not counted.
int win_sounds_played = 0;

// The tile sheets by mode, and their tile sides.
static cptr const win_sheet_file[3] = { nullptr, "8X8.BMP", "16X16.BMP" };
// Indexed by arg_graphics like the sheet names above, so the two arrays must stay in step; 0
// stands for no tiles.
static const int win_sheet_tile[3] = { 0, 8, 16 };
#define WIN_MASK_FILE "mask.bmp"
#define WIN_BACKGROUND_FILE "backgrnd.bmp"

// The most samples one event can have; further words on its sound.cfg line are dropped.
#define SAMPLE_MAX 8
// The position in this array is the event number, and sound_handler matches sound.cfg keys against
// it, so moving a name gives its samples to another event. Entry 0 is empty and is not matched.
cptr const durnvel_sound_name[SOUND_MAX + 1] = { "", "hit", "miss", "flee", "drop", "kill", "level",
	"death", "study", "teleport", "shoot", "quaff", "zap", "walk", "tpother", "hitwall", "eat", "store1", "store2",
	"store3", "store4", "dig", "opendoor", "shutdoor", "tplevel", "scroll", "buy", "sell", "warn", "rocket",
	"n_kill", "u_kill", "quest", "heal", "x_heal", "bite", "claw", "m_spell", "summon", "breath", "ball", "m_heal",
	"atkspell", "evil", "touch", "sting", "crush", "slime", "wail", "winner", "fire", "acid", "elec", "cold",
	"illegal", "fail", "wakeup", "invuln", "fall", "pain", "destitem", "moan", "show", "unused", "explode" };
// Sample file names by event and slot. An empty string marks an unused slot.
static std::string sound_file[SOUND_MAX + 1][SAMPLE_MAX];

static bool use_sound_ready = FALSE; // sound.cfg read and the mixer open
// The gamma value react_colours saw last. It starts at -1, which the settings file cannot give, so
// the first non-zero value builds the table.
static int win_old_gamma = -1;

// ---------------------------------------------------------------------------
// The settings file.

// A number from the file, held within lo..hi (the default when it is not
// a number at all).
static int ini_num(cptr value, int def, int lo, int hi)
{
	// strtol leaves end at the start when it finds no digits, and only then is the default used.
	// "12abc" gives 12, and a port of "70000" is held to 65535. The clamp is done in long, so the
	// cast to int cannot cut off a large value.
	char *end = nullptr;
	long v = std::strtol(value, &end, 10);
	if (end == value) return def;
	return (int)MAX((long)lo, MIN((long)hi, v));
}

// Called by ini_parse for each name and value pair. It returns 1 even for unknown sections and
// names, because inih takes 0 as an error on that line.
static int prefs_handler(void *, const char *section, const char *name, const char *value)
{
	if (!std::strcmp(section, "Durnvel")) {
		if (!std::strcmp(name, "Graphics")) arg_graphics = ini_num(value, 2, 0, 2);
		else if (!std::strcmp(name, "Sound")) arg_sound = ini_num(value, 0, 0, 1);
		else if (!std::strcmp(name, "GammaVal")) gamma_val = ini_num(value, 0, 0, 1024);
		else if (!std::strcmp(name, "BackGround")) use_background = ini_num(value, 0, 0, 1);
		else if (!std::strcmp(name, "BackGroundBitmap")) bg_bitmap_file = value;
		else if (!std::strcmp(name, "ChatServer") && *value) irc_server = value;
		else if (!std::strcmp(name, "ChatPort")) irc_port = ini_num(value, 6667, 1, 65535);
		else if (!std::strcmp(name, "ChatPassword")) irc_password = value;
		return 1;
	}
	int i;
	// Sections that are not "Term-" with a number in 0..MAX_TERM_DATA-1 are skipped here, before
	// the number is used as an index into data.
	if (std::sscanf(section, "Term-%d", &i) != 1 || i < 0 || i >= MAX_TERM_DATA) return 1;
	term_data *td = &data[i];
	// The main window, record 0, stays visible whatever the file says. Where the record's own
	// value is the default, as here, text that is not a number leaves the setting as it was.
	if (!std::strcmp(name, "Visible")) td->visible = (i == 0) || ini_num(value, td->visible, 0, 1);
	else if (!std::strcmp(name, "Font")) td->font_want = ws_sjis(value);
	else if (!std::strcmp(name, "Bizarre")) td->bizarre = ini_num(value, td->bizarre, 0, 1);
	else if (!std::strcmp(name, "FontWid")) td->font_wid = ini_num(value, 0, 0, 64);
	else if (!std::strcmp(name, "FontHgt")) td->font_hgt = ini_num(value, 15, 4, 128);
	else if (!std::strcmp(name, "FontWgt")) td->font_wgt = ini_num(value, 0, 0, 1000);
	else if (!std::strcmp(name, "TileWid")) td->tile_wid = ini_num(value, 8, 1, 128);
	else if (!std::strcmp(name, "TileHgt")) td->tile_hgt = ini_num(value, 15, 1, 128);
	else if (!std::strcmp(name, "NumCols")) td->cols = (byte)ini_num(value, td->cols, 1, 255);
	else if (!std::strcmp(name, "NumRows")) td->rows = (byte)ini_num(value, td->rows, 1, 255);
	else if (!std::strcmp(name, "PositionX")) td->pos_x = ini_num(value, td->pos_x, -16384, 16384), td->placed = TRUE;
	else if (!std::strcmp(name, "PositionY")) td->pos_y = ini_num(value, td->pos_y, -16384, 16384), td->placed = TRUE;
	return 1;
}

// Expects the window records to hold their defaults already, since a setting the file leaves out
// is not touched. init_windows calls it after term_data_defaults and before fonts and sizes are
// worked out.
void load_prefs(void)
{
	char buf[1024];
	path_build(buf, sizeof(buf), DURNVEL_DIR_XTRA_GRAF ? DURNVEL_DIR_XTRA_GRAF : "", WIN_BACKGROUND_FILE);
	// Set before parsing, so that a BackGroundBitmap line in the file can replace it.
	bg_bitmap_file = buf;
	if (ini_file.empty()) return;
	struct stat st;
	std::string file = ini_file;
	// The old file is read only while the new one does not exist. save_prefs writes to ini_file
	// alone, so the first successful save ends the use of the old one.
	if (stat(file.c_str(), &st) != 0 && !ini_old_file.empty()) file = ini_old_file;
	// inih returns the number of the first bad line, 0 for success and a negative value when the
	// file cannot be opened, so a missing file passes without a warning.
	int line = ini_parse(file.c_str(), prefs_handler, nullptr);
	// A damaged line is named and the rest of the file still read.
	if (line > 0) plog(format("設定ファイル '%s' の %d 行目が読めません。", file.c_str(), line));
}

static void save_term_prefs(FILE *fp, int i)
{
	term_data *td = &data[i];
	std::fprintf(fp, "\n[Term-%d]\n", i);
	std::fprintf(fp, "Visible=%d\n", td->visible ? 1 : 0);
	// The record keeps the face name in Shift-JIS and the file holds UTF-8; prefs_handler converts
	// it back on reading.
	std::fprintf(fp, "Font=%s\n", ws_utf8(td->font_want.c_str()).c_str());
	std::fprintf(fp, "Bizarre=%d\n", td->bizarre ? 1 : 0);
	std::fprintf(fp, "FontWid=%d\n", td->font_wid);
	std::fprintf(fp, "FontHgt=%d\n", td->font_hgt);
	std::fprintf(fp, "FontWgt=%d\n", td->font_wgt);
	std::fprintf(fp, "TileWid=%d\n", td->tile_wid);
	std::fprintf(fp, "TileHgt=%d\n", td->tile_hgt);
	std::fprintf(fp, "NumCols=%d\n", td->cols);
	std::fprintf(fp, "NumRows=%d\n", td->rows);
	// The record's position is the fallback. The window is asked only while it is shown and not
	// minimised, when its place on the screen means something.
	int x = td->pos_x, y = td->pos_y;
	if (td->w && td->w->shown && !(SDL_GetWindowFlags(td->w->win) & SDL_WINDOW_MINIMIZED)) ws_window_pos(td->w, &x, &y);
	std::fprintf(fp, "PositionX=%d\n", x);
	std::fprintf(fp, "PositionY=%d\n", y);
}

void save_prefs(void)
{
	if (ini_file.empty()) return;
	// Written beside the old file, then moved over it, so that a failed
	// write never loses the settings there were.
	std::string tmp = ini_file + ".new";
	FILE *fp = std::fopen(tmp.c_str(), "w");
	if (!fp) return;
	std::fprintf(fp, "[Durnvel]\n");
	std::fprintf(fp, "Graphics=%d\n", arg_graphics);
	std::fprintf(fp, "Sound=%d\n", arg_sound ? 1 : 0);
	std::fprintf(fp, "GammaVal=%d\n", gamma_val);
	std::fprintf(fp, "BackGround=%d\n", use_background ? 1 : 0);
	std::fprintf(fp, "BackGroundBitmap=%s\n", bg_bitmap_file.empty() ? WIN_BACKGROUND_FILE : bg_bitmap_file.c_str());
	std::fprintf(fp, "ChatServer=%s\n", irc_server.c_str());
	std::fprintf(fp, "ChatPort=%d\n", irc_port);
	if (!irc_password.empty()) std::fprintf(fp, "ChatPassword=%s\n", irc_password.c_str());
	for (int i = 0; i < MAX_TERM_DATA; i++)
		if (data[i].w) save_term_prefs(fp, i);
	bool ok = std::fflush(fp) == 0;
	// fclose comes first in the expression so that the file is closed even when the flush failed;
	// either failure keeps the new file from replacing the old.
	ok = (std::fclose(fp) == 0) && ok;
	// The password, when there is one, is for this user's eyes only.
	if (ok) chmod(tmp.c_str(), 0600);
	// The rename is tried only after a complete write. If either went wrong the ".new" file is
	// removed and the old settings stay in place.
	if (!ok || std::rename(tmp.c_str(), ini_file.c_str()) != 0) std::remove(tmp.c_str());
}

// ---------------------------------------------------------------------------
// Sound.

static bool sound_exists(cptr name)
{
	char buf[1024];
	path_build(buf, sizeof(buf), DURNVEL_DIR_XTRA_SOUND, name);
	struct stat st;
	// A folder or other special entry of that name does not count as a sample.
	return stat(buf, &st) == 0 && S_ISREG(st.st_mode);
}

static int sound_handler(void *, const char *section, const char *name, const char *value)
{
	if (std::strcmp(section, "Sound")) return 1;
	// Starts at 1 because entry 0 has an empty name and is no event to configure.
	for (int i = 1; i <= SOUND_MAX; i++) {
		if (std::strcmp(name, durnvel_sound_name[i])) continue;
		char buf[1024];
		// strtok writes into the text it splits, and value is const, so a copy is split instead.
		std::snprintf(buf, sizeof(buf), "%s", value);
		int j = 0;
		for (char *w = std::strtok(buf, " \t"); w && j < SAMPLE_MAX; w = std::strtok(nullptr, " \t"), j++) {
			// Only a plain file name of the sound folder is taken.
			bool plain = !std::strchr(w, '/') && std::strcmp(w, ".") && std::strcmp(w, "..");
			sound_file[i][j] = (plain && sound_exists(w)) ? w : "";
		}
		return 1;
	}
	return 1;
}

// Clears the whole table first, so that events dropped from sound.cfg do not keep their old
// samples when it is read again.
void load_sound_prefs(void)
{
	for (auto &ev : sound_file)
		for (std::string &s : ev) s.clear();
	char buf[1024];
	path_build(buf, sizeof(buf), DURNVEL_DIR_XTRA_SOUND, "sound.cfg");
	int line = ini_parse(buf, sound_handler, nullptr);
	if (line > 0) plog(format("'%s' の %d 行目が読めません。", buf, line));
}

// Out-of-range numbers give an empty string rather than null. The pointer leads into sound_file
// and should not be kept across another load_sound_prefs.
cptr win_sound_file(int event, int slot)
{
	if (event < 0 || event > SOUND_MAX || slot < 0 || slot >= SAMPLE_MAX) return "";
	return sound_file[event][slot].c_str();
}

// Once it has succeeded, further calls return at once; after a failure a later call tries
// everything again. The sample names are read before the audio device is opened, so they are known
// even when the device is not available.
bool init_sound(void)
{
	if (use_sound_ready) return TRUE;
	load_sound_prefs();
	if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return FALSE;
	if (Mix_OpenAudio(22050, AUDIO_S16SYS, 1, 1024) != 0) {
		// Undoes the subsystem start above, so that a failed call leaves no audio running.
		SDL_QuitSubSystem(SDL_INIT_AUDIO);
		return FALSE;
	}
	// Eight sounds can overlap; one more finds no free channel and is dropped.
	Mix_AllocateChannels(8);
	use_sound_ready = TRUE;
	return TRUE;
}

// The samples already loaded, by file name.
static std::unordered_map<std::string, Mix_Chunk *> win_samples;

void Term_xtra_win_sound(int v)
{
	if (!use_sound || v < 0 || v > SOUND_MAX || !use_sound_ready) return;
	int n = 0;
	while (n < SAMPLE_MAX && !sound_file[v][n].empty()) n++;
	if (!n) return;
	// One of the n filled slots is drawn at random, so an event with several samples varies.
	const std::string &name = sound_file[v][Rand_div(n)];
	Mix_Chunk *c = nullptr;
	auto it = win_samples.find(name);
	if (it != win_samples.end()) {
		c = it->second;
	} else {
		char buf[1024];
		path_build(buf, sizeof(buf), DURNVEL_DIR_XTRA_SOUND, name.c_str());
		c = Mix_LoadWAV(buf);
		// A failed load is stored too, as null, so a bad file is not read again each time its
		// event happens.
		win_samples[name] = c;
	}
	if (c && Mix_PlayChannel(-1, c, 0) >= 0) win_sounds_played++;
}

// ---------------------------------------------------------------------------
// Tiles, palette and background.

int init_graphics(void)
{
	// The return value is the mode now loaded, or 0 for failure, which Term_xtra_win_react takes
	// as a reason to turn graphics off.
	if (arg_graphics < 1 || arg_graphics > 2) return 0;
	char buf[1024];
	FreeDIB(&infGraph);
	FreeDIB(&infMask);
	path_build(buf, sizeof(buf), DURNVEL_DIR_XTRA_GRAF, win_sheet_file[arg_graphics]);
	if (!ReadDIB(buf, &infGraph)) {
		plog(format("ビットマップ '%s' を読み込めません。", buf));
		return 0;
	}
	// Only the 16x16 sheet is drawn in layers and so needs a mask. Without the mask the sheet is
	// given up as well.
	if (arg_graphics == 2) {
		path_build(buf, sizeof(buf), DURNVEL_DIR_XTRA_GRAF, WIN_MASK_FILE);
		if (!ReadDIB(buf, &infMask)) {
			plog(format("ビットマップ '%s' を読み込めません。", buf));
			FreeDIB(&infGraph);
			return 0;
		}
	}
	if (!new_palette()) {
		plog("パレットを実現できません！");
		return 0;
	}
	// Term_xtra_win_react reads this name back to tell which of the two modes is in force.
	DURNVEL_GRAF = arg_graphics == 2 ? "new" : "old";
	return arg_graphics;
}

// The tile side of the sheet in use.
static int win_sheet_side(void)
{
	// Gives 0 while tiles are off, which Term_pict_win takes as a sign to paint black instead.
	return (use_graphics && arg_graphics >= 1 && arg_graphics <= 2) ? win_sheet_tile[arg_graphics] : 0;
}

bool new_palette(void)
{
	// Our surfaces hold true colour: no palette to build or map.
	return TRUE;
}

void delete_background(void)
{
	FreeDIB(&infBackground);
}

void init_background(void)
{
	delete_background();
	if (!use_background) return;
	if (!ReadDIB(bg_bitmap_file.c_str(), &infBackground)) {
		plog(format("壁紙用ビットマップ '%s' を読み込めません。", bg_bitmap_file.c_str()));
		// Cleared so that erasing falls back to black; the next save then records the background
		// as off.
		use_background = FALSE;
	}
}

// Draws n tiles in a row from cell (x, y). ap and cp pick the sheet row and column of the top
// tile, tap and tcp the terrain under it, eap and ecp an overlay above both.
errr Term_pict_win(int x, int y, int n, const byte *ap, const char *cp, const byte *tap, const char *tcp,
    const byte *eap, const char *ecp)
{
	term_data *td = Term ? (term_data *)Term->front_ptr : nullptr;
	if (!td || !td->w) return -1;
	int side = win_sheet_side();
	int tw = td->map_active ? td->map_tile_wid : td->tile_wid;
	int th = td->map_active ? td->map_tile_hgt : td->tile_hgt;
	int x0 = x * tw + td->size_ow1, y0 = y * th + td->size_oh1;
	if (!side || !infGraph.bitmap) {
		ws_fill(td->w, x0, y0, n * tw, th, 0);
		return 0;
	}
	bool stretched = (tw != side || th != side);
	for (int i = 0; i < n; i++) {
		int dx = x0 + i * tw;
		// The low seven bits are the sheet position. With a side of 16, an attribute of 0x85 is
		// row 5 and starts 80 pixels down the sheet.
		int row = ap[i] & 0x7F, col = cp[i] & 0x7F;
		if (arg_graphics == 1 || !infMask.bitmap) {
			ws_blit(td->w, infGraph.bitmap, col * side, row * side, side, side, dx, y0, tw, th);
			continue;
		}
		// The terrain is copied whole and wipes the cell; the masked layers must come after it or
		// they would be covered.
		int trow = tap[i] & 0x7F, tcol = tcp[i] & 0x7F;
		ws_blit(td->w, infGraph.bitmap, tcol * side, trow * side, side, side, dx, y0, tw, th);
		// A stretched top tile the same as the terrain would only blur it.
		if (!stretched || row != trow || col != tcol)
			ws_blit_masked(td->w, infGraph.bitmap, infMask.bitmap, col * side, row * side, side, side, dx, y0, tw, th);
		// A zero in either overlay byte means there is no overlay for this cell.
		if (eap[i] && ecp[i])
			ws_blit_masked(td->w, infGraph.bitmap, infMask.bitmap, (ecp[i] & 0x7F) * side, (eap[i] & 0x7F) * side,
			    side, side, dx, y0, tw, th);
	}
	return 0;
}

// ---------------------------------------------------------------------------
// Fonts.

// The faces already said to be missing or unable to draw the game's text:
// each is said once, not once for every window that asked for it.
static std::vector<std::string> win_fonts_refused;

static void win_say_font_refused(cptr want, bool missing, cptr instead)
{
	for (const std::string &f : win_fonts_refused)
		if (f == want) return;
	win_fonts_refused.push_back(want);
	if (missing) plog(format("フォント「%s」が見つからないので、「%s」で表示します。", want, instead));
	else plog(format("フォント「%s」では日本語の文字が表示できないので、「%s」で表示します。", want, instead));
}

// Takes ownership of f and closes the font it replaces, so the caller must not close f afterwards;
// f must not be null.
static void term_take_font(term_data *td, ws_font *f)
{
	if (td->font_id) ws_font_close(td->font_id);
	td->font_id = f;
	// A width of 0 means the cell is measured from the face. With a width of 0 and a height of 15,
	// both sizes come from f, not just the width.
	if (td->font_wid && td->font_hgt) {
		td->font_wid_cell = td->font_wid;
		td->font_hgt_cell = td->font_hgt;
	} else {
		td->font_wid_cell = f->wid;
		td->font_hgt_cell = f->hgt;
	}
}

// Settles the face named in the settings, for use before the window is sized. The wanted face is
// kept if the default cannot draw Japanese either, and when neither opens the record keeps the
// font it had, which may be none.
void term_force_font(term_data *td)
{
	ws_font *f = ws_font_open(td->font_want.c_str(), td->font_wid, td->font_hgt, td->font_wgt);
	// A face that is missing or lacks the game's characters would leave
	// every Japanese letter blank: the default face draws instead, and the
	// settings file names it from now on.
	if (!f || !f->japanese || f->substituted) {
		std::string def = ws_default_face();
		ws_font *g = ws_font_open(def.c_str(), td->font_wid, td->font_hgt, td->font_wgt);
		if (g && g->japanese) {
			if (!td->font_want.empty() && td->font_want != def)
				win_say_font_refused(td->font_want.c_str(), !f || f->substituted, def.c_str());
			// The refused font is closed only after its flags were used for the message above.
			if (f) ws_font_close(f);
			f = g;
			td->font_want = def;
		} else if (g) {
			ws_font_close(g);
		}
	}
	if (!f) return;
	// With no face named in the settings, the one actually opened is recorded, so the next save
	// names it.
	if (td->font_want.empty()) td->font_want = f->family;
	term_take_font(td, f);
}

bool term_choose_font(term_data *td, cptr face, int hgt)
{
	// Opened before the record is touched, so a refused face leaves the window as it was.
	ws_font *f = ws_font_open(face, 0, hgt, td->font_wgt);
	if (!f || !f->japanese || f->substituted) {
		if (!f || f->substituted) plog(format("フォント「%s」が見つかりません。", face));
		else plog(format("フォント「%s」には日本語の文字がないので使えません。", face));
		if (f) ws_font_close(f);
		return FALSE;
	}
	td->font_want = face;
	td->font_hgt = hgt;
	// The width follows the new face. Left at an old value, it would make term_take_font use that
	// instead of the measured cell.
	td->font_wid = 0;
	term_take_font(td, f);
	td->tile_wid = td->font_wid_cell;
	td->tile_hgt = td->font_hgt_cell;
	td->bizarre = TRUE;
	// term_getsize works out the pixel size from the new tiles and term_window_resize applies it,
	// so the order matters.
	term_getsize(td);
	term_window_resize(td);
	return TRUE;
}

void term_change_font(term_data *td)
{
	// The list starts on the face that draws now, by the name the list
	// gives it (the settings file may name it by an alias).
	bool known = td->font_id && !td->font_id->family.empty();
	std::string face = ws_utf8(known ? td->font_id->family.c_str() : td->font_want.c_str());
	int hgt = td->font_hgt;
	std::string title = std::string("フォント: ") + (td == &data[0] ? "メインウィンドウ" : td->s);
	if (!win_font_dialog(title.c_str(), &face, &hgt)) return;
	// The dialog works in UTF-8 while the record and ws_font_open take Shift-JIS.
	term_choose_font(td, ws_sjis(face.c_str()).c_str(), hgt);
}

// ---------------------------------------------------------------------------
// Applying changed settings.

static void react_colours(void)
{
	// A gamma of 0 means no correction, so no table is built. Otherwise it is rebuilt only when
	// the value has changed.
	if (gamma_val && gamma_val != win_old_gamma) build_gamma_table(gamma_val);
	win_old_gamma = gamma_val;
	for (int i = 0; i < 256; i++) {
		byte r = durnvel_color_table[i][1], g = durnvel_color_table[i][2], b = durnvel_color_table[i][3];
		if (gamma_val) {
			r = gamma_table[r];
			g = gamma_table[g];
			b = gamma_table[b];
		}
		// Packed as 0xRRGGBB: red 255, green 128, blue 0 gives 0xFF8000.
		win_clr[i] = ((u32b)r << 16) | ((u32b)g << 8) | b;
	}
}

void Term_xtra_win_react(void)
{
	react_colours();

	if (arg_sound != use_sound) {
		if (arg_sound && !init_sound()) {
			plog("サウンドを初期化できません！");
			// The wish is taken back, so the next call does not try and warn again.
			arg_sound = FALSE;
		}
		use_sound = arg_sound;
	}

	// The right side works out the mode in force: 0 with graphics off, 2 for "new", 1 otherwise.
	// At program start graphics are off, so a wanted mode of 2 differs from 0 and the sheets are
	// loaded.
	if (arg_graphics != (use_graphics ? (DURNVEL_GRAF && !std::strcmp(DURNVEL_GRAF, "new") ? 2 : 1) : 0)) {
		if (arg_graphics && !init_graphics()) {
			plog("グラフィックスを初期化できません!");
			arg_graphics = 0;
		}
		use_graphics = arg_graphics > 0;
		// During start-up this is skipped, as main_win sets initialized only after init_durnvel
		// has run.
		if (initialized) reset_visuals();
	}

	for (int i = 0; i < MAX_TERM_DATA; i++) {
		term_data *td = &data[i];
		if (!td->w) continue;
		// The record holds the wanted size and the term the present one. Resizing works on the
		// active term, so the previous one is put back afterwards.
		if (td->cols != td->t.wid || td->rows != td->t.hgt) {
			term *old = Term;
			Term_activate(&td->t);
			Term_resize(td->cols, td->rows);
			Term_redraw();
			Term_activate(old);
		}
	}
}

// ---------------------------------------------------------------------------
// The library's folders of the front end.

cptr DURNVEL_DIR_XTRA_GRAF = nullptr;
cptr DURNVEL_DIR_XTRA_SOUND = nullptr;
cptr DURNVEL_DIR_XTRA_HELP = nullptr;

// Owns the text that the three folder pointers lead to, since the buffer in xtra_path is gone once
// it returns.
static std::string xtra_dirs[3];

static cptr xtra_path(int i, cptr sub)
{
	char buf[1024];
	path_build(buf, sizeof(buf), DURNVEL_DIR_XTRA, sub);
	xtra_dirs[i] = buf;
	return xtra_dirs[i].c_str();
}

// Needs DURNVEL_DIR_XTRA to be set, so main_win calls it after init_stuff, and before init_windows
// reads the settings.
void init_xtra_paths(void)
{
	DURNVEL_DIR_XTRA_GRAF = xtra_path(0, "graf");
	DURNVEL_DIR_XTRA_SOUND = xtra_path(1, "sound");
	DURNVEL_DIR_XTRA_HELP = xtra_path(2, "help");
	// The help folder is looked for only when help is asked for.
	for (cptr d : { DURNVEL_DIR_XTRA_GRAF, DURNVEL_DIR_XTRA_SOUND }) {
		struct stat st;
		// A missing graphics or sound folder ends the program here, even if tiles and sound are
		// turned off.
		if (stat(d, &st) != 0 || !S_ISDIR(st.st_mode)) quit_fmt("必要なディレクトリ[%s]が見あたりません。", d);
	}
}
