// Makes the windowed front end's pictures and sounds, all drawn or
// synthesised here: the 8x8 and 16x16 tile sheets with the mask, the
// preference files that put features, objects, monsters and the flavour
// codes on them, the background bitmap, the sound files and "sound.cfg".
//
//   mkxtra [-L libdir] [-c cachedir] [-o sourceroot]
//
// Reads the tables of libdir (the built library tree, "lib/" by default) and
// writes under sourceroot (the repository, "." by default): lib/xtra/graf,
// lib/xtra/sound and lib/pref/graf*.prf.
//
// A tile is made from the thing's text look: features get a full picture
// (floor, wall, door, stair, water and the rest, each with its symbol),
// objects and monsters their symbol with a dark rim over a clear ground, so
// that the mask lets the floor show through. Each look takes three columns:
// itself, dimmed (out of sight) and torch-lit.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "core/util-deps.h"
#include "core/z-util.h"
#include "core/z-virt.h"
#include "core/option.h"
#include "data/init2.h"
#include "data/limits.h"
#include "data/paths.h"
#include "data/prefs.h"
#include "debug/tool-args.h"
#include "map/generate.h"
#include "platform/headless/main-hdl.h"
#include "platform/windows/main-win.h"
#include "platform/windows/win-sdl.h"

#define LOOKS_PER_ROW 40

// ---------------------------------------------------------------------------
// Bitmaps.

struct image {
	int w, h;
	std::vector<u32b> px;
	void make(int ww, int hh) { w = ww, h = hh, px.assign((size_t)w * h, 0); }
	u32b &at(int x, int y) { return px[(size_t)y * w + x]; }
};

static void put16(FILE *fp, unsigned v)
{
	std::fputc(v & 0xFF, fp);
	std::fputc((v >> 8) & 0xFF, fp);
}

static void put32(FILE *fp, unsigned v)
{
	put16(fp, v & 0xFFFF);
	put16(fp, v >> 16);
}

// A 24-bit Windows bitmap, bottom row first.
static bool write_bmp(const image &im, const std::string &path)
{
	FILE *fp = std::fopen(path.c_str(), "wb");
	if (!fp) return false;
	unsigned row = ((unsigned)im.w * 3 + 3) & ~3u;
	std::fputs("BM", fp);
	put32(fp, 54 + row * im.h);
	put32(fp, 0);
	put32(fp, 54);
	put32(fp, 40);
	put32(fp, im.w);
	put32(fp, im.h);
	put16(fp, 1);
	put16(fp, 24);
	put32(fp, 0);
	put32(fp, row * im.h);
	put32(fp, 2835);
	put32(fp, 2835);
	put32(fp, 0);
	put32(fp, 0);
	for (int y = im.h - 1; y >= 0; y--) {
		for (int x = 0; x < im.w; x++) {
			u32b p = im.px[(size_t)y * im.w + x];
			std::fputc(p & 0xFF, fp);
			std::fputc((p >> 8) & 0xFF, fp);
			std::fputc((p >> 16) & 0xFF, fp);
		}
		for (unsigned k = (unsigned)im.w * 3; k < row; k++) std::fputc(0, fp);
	}
	return std::fclose(fp) == 0;
}

// ---------------------------------------------------------------------------
// Colours and drawing.

static u32b colour_of(byte a)
{
	const byte *c = durnvel_color_table[a & 0x0F];
	return ((u32b)c[1] << 16) | ((u32b)c[2] << 8) | c[3];
}

static u32b scale(u32b c, int num, int den)
{
	int r = ((c >> 16) & 0xFF) * num / den, g = ((c >> 8) & 0xFF) * num / den, b = (c & 0xFF) * num / den;
	return ((u32b)MIN(r, 255) << 16) | ((u32b)MIN(g, 255) << 8) | (u32b)MIN(b, 255);
}

// Never pure black inside a picture: black is the clear ground of the mask.
static u32b solid(u32b c)
{
	return c ? c : 0x010101;
}

// A small deterministic noise, so that a sheet made twice is the same.
static int noise(int x, int y, int salt)
{
	// Unsigned, so that it wraps as it is meant to.
	u32b h = (u32b)x * 374761393u + (u32b)y * 668265263u + (u32b)salt * 2147483647u;
	h = (h ^ (h >> 13)) * 1274126177u;
	return (int)((h ^ (h >> 16)) & 0xFF);
}

enum look_kind { LOOK_THING,
	LOOK_FLOOR,
	LOOK_WALL,
	LOOK_DOOR,
	LOOK_STAIR,
	LOOK_LIQUID,
	LOOK_PLANT,
	LOOK_OTHER };

static int feature_kind(char ch)
{
	switch (ch) {
	case '.': return LOOK_FLOOR;
	case '#':
	case '%': return LOOK_WALL;
	case '+':
	case '\'': return LOOK_DOOR;
	case '<':
	case '>': return LOOK_STAIR;
	case '~':
	case '=': return LOOK_LIQUID;
	case '"':
	case ':':
	case ';': return LOOK_PLANT;
	}
	return LOOK_OTHER;
}

// The ground of a feature's tile.
static void draw_ground(image &im, int x0, int y0, int n, int kind, u32b col, int salt)
{
	for (int y = 0; y < n; y++) {
		for (int x = 0; x < n; x++) {
			int r = noise(x0 + x, y0 + y, salt);
			u32b c;
			switch (kind) {
			case LOOK_WALL: {
				// Courses of bricks, each course offset by half a brick.
				int course = y / MAX(n / 4, 1);
				bool mortar = (y % MAX(n / 4, 1) == 0) || ((x + course * (n / 4)) % MAX(n / 2, 1) == 0);
				c = mortar ? scale(col, 1, 4) : scale(col, 150 + r / 4, 255);
				break;
			}
			case LOOK_LIQUID: c = scale(col, 90 + ((x + y * 2 + r / 32) % 6) * 20, 255); break;
			case LOOK_PLANT: c = (r > 200) ? scale(col, 3, 4) : scale(0x204010, 100 + r / 4, 160); break;
			default: c = scale(0x303030, 60 + r / 4, 160); break;
			}
			im.at(x0 + x, y0 + y) = solid(c);
		}
	}
	if (kind == LOOK_DOOR) {
		for (int y = 1; y < n - 1; y++)
			for (int x = n / 5; x < n - n / 5; x++)
				im.at(x0 + x, y0 + y) = solid(scale(col, (x % MAX(n / 4, 1)) ? 200 : 90, 255));
	}
	if (kind == LOOK_STAIR) {
		for (int s = 0; s < 4; s++)
			for (int y = s * n / 4; y < (s + 1) * n / 4; y++)
				for (int x = s * n / 4; x < n; x++) im.at(x0 + x, y0 + y) = solid(scale(col, 100 + s * 40, 255));
	}
}

// The symbol in the colour with a dark rim; the mask is black over both.
static void draw_symbol(image &im, image *mask, TTF_Font *font, int x0, int y0, int n, char ch, u32b col)
{
	if (!font || (byte)ch <= ' ' || (byte)ch >= 0x7F) return;
	SDL_Color white = { 255, 255, 255, 255 };
	SDL_Surface *g = TTF_RenderGlyph32_Solid(font, (byte)ch, white);
	if (!g) return;
	std::vector<bool> ink((size_t)n * n, false);
	int ox = (n - g->w) / 2, oy = (n - g->h) / 2;
	for (int y = 0; y < g->h; y++)
		for (int x = 0; x < g->w; x++) {
			byte v = ((const byte *)g->pixels)[y * g->pitch + x];
			int tx = x + ox, ty = y + oy;
			if (v && tx >= 0 && ty >= 0 && tx < n && ty < n) ink[(size_t)ty * n + tx] = true;
		}
	SDL_FreeSurface(g);
	for (int y = 0; y < n; y++)
		for (int x = 0; x < n; x++) {
			bool rim = false;
			for (int dy = -1; dy <= 1; dy++)
				for (int dx = -1; dx <= 1; dx++) {
					int tx = x + dx, ty = y + dy;
					if (tx >= 0 && ty >= 0 && tx < n && ty < n && ink[(size_t)ty * n + tx]) rim = true;
				}
			if (ink[(size_t)y * n + x]) im.at(x0 + x, y0 + y) = solid(col);
			else if (rim) im.at(x0 + x, y0 + y) = 0x101010;
			if ((rim || ink[(size_t)y * n + x]) && mask) mask->at(x0 + x, y0 + y) = 0;
		}
}

// ---------------------------------------------------------------------------
// The sheets.

struct look {
	byte a;
	char c;
	bool feature;
	bool operator<(const look &o) const
	{
		return feature != o.feature ? feature < o.feature : a != o.a ? a < o.a
		                                                             : c < o.c;
	}
};

static void draw_look(image &sheet, image *mask, TTF_Font *font, int slot, const look &lk, int n)
{
	int row = slot / LOOKS_PER_ROW, col = (slot % LOOKS_PER_ROW) * 3;
	u32b base = colour_of(lk.a);
	// Out of sight, and lit by the player's torch.
	u32b cols[3] = { base, scale(base, 1, 2), scale(base | 0x303000, 5, 4) };
	for (int v = 0; v < 3; v++) {
		int x0 = (col + v) * n, y0 = row * n;
		if (lk.feature) {
			int kind = feature_kind(lk.c);
			draw_ground(sheet, x0, y0, n, kind, cols[v], lk.a);
			if (kind == LOOK_OTHER || kind == LOOK_STAIR) draw_symbol(sheet, nullptr, font, x0, y0, n, lk.c, cols[v]);
			// A feature covers its whole tile: nothing shows through.
			if (mask)
				for (int y = 0; y < n; y++)
					for (int x = 0; x < n; x++) mask->at(x0 + x, y0 + y) = 0;
		} else {
			draw_symbol(sheet, mask, font, x0, y0, n, lk.c, cols[v]);
		}
	}
}

static std::string tile_pref(int slot)
{
	char buf[32];
	std::snprintf(buf, sizeof(buf), "0x%02X:0x%02X", 0x80 | (slot / LOOKS_PER_ROW), 0x80 | ((slot % LOOKS_PER_ROW) * 3));
	return buf;
}

static bool make_sheets(const std::string &root, cptr font_path)
{
	std::map<look, int> slots;
	auto slot_of = [&](byte a, char c, bool f) {
		look lk = { (byte)(a & 0x0F), c, f };
		auto it = slots.find(lk);
		if (it != slots.end()) return it->second;
		int s = (int)slots.size();
		slots[lk] = s;
		return s;
	};
	std::string prf = "# Tiles of the windowed front end, made by tools/mkxtra from the text looks.\n"
	                  "# Both sheets have the same layout.\n\n# Features\n";
	for (int i = 1; i < max_f_idx; i++)
		if (f_info[i].d_char) prf += "F:" + std::to_string(i) + ":" + tile_pref(slot_of(f_info[i].d_attr, f_info[i].d_char, true)) + "\n";
	prf += "\n# Objects\n";
	for (int i = 1; i < max_k_idx; i++)
		if (k_info[i].d_char) prf += "K:" + std::to_string(i) + ":" + tile_pref(slot_of(k_info[i].d_attr, k_info[i].d_char, false)) + "\n";
	prf += "\n# Monsters\n";
	for (int i = 0; i < max_r_idx; i++)
		if (r_info[i].d_char) prf += "R:" + std::to_string(i) + ":" + tile_pref(slot_of(r_info[i].d_attr, r_info[i].d_char, false)) + "\n";
	// The flavoured objects (potions, scrolls, rings, wands and the rest)
	// and the bolts are drawn in the looks of these codes, not their kinds'.
	prf += "\n# Flavours and bolts\n";
	for (int i = 0; i < 256; i++)
		if (misc_to_char[i]) prf += "S:" + std::to_string(i) + ":" + tile_pref(slot_of(misc_to_attr[i], misc_to_char[i], false)) + "\n";

	int rows = ((int)slots.size() + LOOKS_PER_ROW - 1) / LOOKS_PER_ROW;
	if (rows > 127) {
		std::fprintf(stderr, "mkxtra: %d looks do not fit a sheet\n", (int)slots.size());
		return false;
	}
	for (int n : { 8, 16 }) {
		TTF_Font *font = TTF_OpenFont(font_path, n <= 8 ? 8 : 14);
		if (font) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
		image sheet, mask;
		sheet.make(LOOKS_PER_ROW * 3 * n, rows * n);
		mask.make(sheet.w, sheet.h);
		for (u32b &p : mask.px) p = 0xFFFFFF;
		for (const auto &e : slots) draw_look(sheet, n == 16 ? &mask : nullptr, font, e.second, e.first, n);
		if (font) TTF_CloseFont(font);
		std::string dir = root + "/lib/xtra/graf/";
		if (!write_bmp(sheet, dir + (n == 8 ? "8X8.BMP" : "16X16.BMP"))) return false;
		if (n == 16 && !write_bmp(mask, dir + "mask.bmp")) return false;
	}
	FILE *fp = std::fopen((root + "/lib/pref/graf.prf").c_str(), "w");
	if (!fp) return false;
	std::fputs(prf.c_str(), fp);
	return std::fclose(fp) == 0;
}

// A stone floor of dim flagstones, to show behind the text.
static bool make_background(const std::string &root)
{
	image im;
	im.make(96, 96);
	for (int y = 0; y < im.h; y++)
		for (int x = 0; x < im.w; x++) {
			bool joint = (y % 32 == 0) || ((x + (y / 32) * 16) % 48 == 0);
			int r = noise(x, y, 7);
			int v = joint ? 6 : 14 + r / 24;
			im.at(x, y) = ((u32b)v << 16) | ((u32b)v << 8) | (u32b)(v + 4);
		}
	return write_bmp(im, root + "/lib/xtra/graf/backgrnd.bmp");
}

// ---------------------------------------------------------------------------
// Sounds.

#define RATE 22050

struct tone {
	double f0, f1; // start and end pitch (Hz); 0 is noise
	double ms;
	double level;
};

static bool write_wav(const std::string &path, const std::vector<short> &s)
{
	FILE *fp = std::fopen(path.c_str(), "wb");
	if (!fp) return false;
	unsigned bytes = (unsigned)s.size() * 2;
	std::fputs("RIFF", fp);
	put32(fp, 36 + bytes);
	std::fputs("WAVEfmt ", fp);
	put32(fp, 16);
	put16(fp, 1);
	put16(fp, 1);
	put32(fp, RATE);
	put32(fp, RATE * 2);
	put16(fp, 2);
	put16(fp, 16);
	std::fputs("data", fp);
	put32(fp, bytes);
	for (short v : s) put16(fp, (unsigned short)v);
	return std::fclose(fp) == 0;
}

// Notes one after another, each with a quick rise and a falling tail.
static std::vector<short> synth(const std::vector<tone> &notes, int salt)
{
	std::vector<short> out;
	double phase = 0;
	int k = 0;
	for (const tone &t : notes) {
		int n = (int)(t.ms * RATE / 1000);
		double lp = 0;
		for (int i = 0; i < n; i++, k++) {
			double p = (double)i / n;
			double env = MIN(1.0, i / (RATE * 0.004)) * std::pow(1.0 - p, 2.0);
			double v;
			if (t.f0 <= 0) {
				// Noise, softened when the note asks for a low pitch.
				double r = noise(k, 0, salt) / 127.5 - 1.0;
				lp += (r - lp) * (t.f1 > 0 ? MIN(1.0, t.f1 / RATE * 6.28) : 1.0);
				v = lp;
			} else {
				double f = t.f0 + (t.f1 - t.f0) * p;
				phase += 2 * M_PI * f / RATE;
				v = std::sin(phase) * 0.8 + std::sin(phase * 2) * 0.2;
			}
			out.push_back((short)(v * env * t.level * 28000));
		}
	}
	return out;
}

struct sound_row {
	cptr file;
	std::vector<tone> notes;
	cptr events; // the events of "sound.cfg" that play it
};

static bool make_sounds(const std::string &root)
{
	const sound_row rows[] = {
		{ "hit.wav", { { 0, 900, 90, 1.0 } }, "hit bite claw crush touch sting" },
		{ "miss.wav", { { 0, 3000, 140, 0.4 } }, "miss" },
		{ "kill.wav", { { 420, 110, 260, 0.8 } }, "kill n_kill" },
		{ "ukill.wav", { { 300, 80, 200, 0.9 }, { 0, 500, 300, 0.8 } }, "u_kill" },
		{ "level.wav", { { 523, 523, 110, 0.7 }, { 659, 659, 110, 0.7 }, { 784, 784, 220, 0.7 } }, "level quest" },
		{ "winner.wav", { { 523, 523, 150, 0.7 }, { 659, 659, 150, 0.7 }, { 784, 784, 150, 0.7 }, { 1046, 1046, 400, 0.7 } },
		    "winner" },
		{ "death.wav", { { 220, 55, 900, 0.9 } }, "death" },
		{ "study.wav", { { 880, 1320, 180, 0.5 } }, "study scroll" },
		{ "teleport.wav", { { 300, 1800, 350, 0.6 } }, "teleport tpother tplevel" },
		{ "shoot.wav", { { 0, 2000, 60, 0.7 }, { 600, 200, 80, 0.4 } }, "shoot rocket" },
		{ "quaff.wav", { { 300, 500, 80, 0.5 }, { 350, 600, 80, 0.5 }, { 400, 700, 80, 0.5 } }, "quaff" },
		{ "zap.wav", { { 1200, 400, 200, 0.5 } }, "zap" },
		{ "walk.wav", { { 0, 300, 40, 0.3 } }, "walk" },
		{ "wall.wav", { { 0, 200, 120, 0.9 } }, "hitwall dig" },
		{ "eat.wav", { { 0, 1200, 50, 0.5 }, { 0, 1200, 50, 0.5 } }, "eat" },
		{ "store.wav", { { 1568, 1568, 300, 0.5 } }, "store1 store2 store3 store4 buy sell" },
		{ "door.wav", { { 0, 400, 160, 0.8 } }, "opendoor shutdoor" },
		{ "warn.wav", { { 880, 880, 100, 0.6 }, { 660, 660, 100, 0.6 } }, "warn illegal fail" },
		{ "heal.wav", { { 660, 990, 300, 0.5 } }, "heal x_heal m_heal" },
		{ "spell.wav", { { 700, 350, 250, 0.6 }, { 0, 1500, 100, 0.5 } }, "m_spell atkspell summon evil" },
		{ "breath.wav", { { 0, 700, 500, 0.9 } }, "breath ball fire acid elec cold explode" },
		{ "wail.wav", { { 500, 300, 500, 0.6 } }, "wail moan pain" },
		{ "slime.wav", { { 200, 120, 250, 0.6 } }, "slime" },
		{ "wake.wav", { { 400, 800, 120, 0.5 } }, "wakeup show" },
		{ "invuln.wav", { { 1000, 1000, 200, 0.5 }, { 1500, 1500, 200, 0.5 } }, "invuln" },
		{ "fall.wav", { { 900, 100, 500, 0.7 } }, "fall" },
		{ "destroy.wav", { { 0, 2500, 200, 0.7 } }, "destitem drop" },
		{ "flee.wav", { { 600, 900, 150, 0.5 } }, "flee" },
	};
	std::string cfg = "; sound.cfg: the wave files played for each sound event, made by tools/mkxtra.\n"
	                  ";\n; Each key names one event; up to eight wave files of this folder may follow,\n"
	                  "; separated by blanks, and one of them is played at random.\n\n[Sound]\n";
	std::map<std::string, std::string> by_event;
	int salt = 1;
	for (const sound_row &r : rows) {
		if (!write_wav(root + "/lib/xtra/sound/" + r.file, synth(r.notes, salt++))) return false;
		char buf[256];
		std::snprintf(buf, sizeof(buf), "%s", r.events);
		for (char *w = std::strtok(buf, " "); w; w = std::strtok(nullptr, " ")) by_event[w] = r.file;
	}
	// Every event the game plays, in its order; those no row names stay empty.
	for (int i = 1; i <= SOUND_MAX; i++) {
		std::string e = durnvel_sound_name[i];
		cfg += e + " =" + (by_event.count(e) ? " " + by_event[e] : "") + "\n";
	}
	FILE *fp = std::fopen((root + "/lib/xtra/sound/sound.cfg").c_str(), "w");
	if (!fp) return false;
	std::fputs(cfg.c_str(), fp);
	return std::fclose(fp) == 0;
}

[[noreturn]] static void usage(void)
{
	std::fprintf(stderr, "usage: mkxtra [-L libdir] [-c cachedir] [-o sourceroot]\n");
	std::exit(2);
}

int main(int argc, char **argv)
{
	std::string lib = "lib/", cache, root = ".";
	const tool_option opts[] = {
		{ "-L", &lib, nullptr, nullptr },
		{ "-c", &cache, nullptr, nullptr },
		{ "-o", &root, nullptr, nullptr },
	};
	if (!tool_read_args(argc, argv, opts, (int)(sizeof(opts) / sizeof(opts[0])))) usage();
	if (!lib.empty() && lib.back() != '/') lib += '/';

	init_hdl(80, 24);
	auto_more = TRUE;
	init_file_paths(lib.c_str());
	if (!cache.empty()) {
		string_free(DURNVEL_DIR_DATA);
		DURNVEL_DIR_DATA = string_make(cache.c_str());
	}
	cptr what = nullptr;
	if (levelgen_init(&what)) {
		std::fprintf(stderr, "mkxtra: %s did not load from %s\n", what ? what : "a table", lib.c_str());
		return 1;
	}
	// The text looks of the flavour codes.
	if (process_pref_file("font.prf")) {
		std::fprintf(stderr, "mkxtra: font.prf did not load from %s\n", lib.c_str());
		return 1;
	}
	std::string font = ws_font_file("VL Gothic", nullptr, nullptr);
	if (font.empty() || TTF_Init() != 0) {
		std::fprintf(stderr, "mkxtra: no font to draw the symbols with\n");
		return 1;
	}
	bool ok = make_sheets(root, font.c_str()) && make_background(root) && make_sounds(root);
	TTF_Quit();
	if (!ok) {
		std::fprintf(stderr, "mkxtra: cannot write under %s\n", root.c_str());
		return 1;
	}
	return 0;
}
