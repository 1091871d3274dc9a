// The spoiler menu and what every spoiler writer shares: opening and
// finishing the file, underlined headings, wrapped lists and the paragraph
// writer. The writers themselves sit by topic: wizard1-items.cpp (object
// kinds, artifacts), wizard1-monsters.cpp (the two monster files) and
// wizard1-magic.cpp (essences, spells).
#include "debug/wizard1.h"

#include <cctype>
#include <cstring>
#include <string>

#include "core/japanese.h"
#include "core/message.h"
#include "core/util.h"
#include "core/z-file.h"
#include "core/z-form.h"
#include "core/z-term.h"
#include "core/types.h"
#include "data/init2.h"
#include "data/limits.h"
#include "data/paths.h"

// ---- The file ----

// Where the open file will go, and the fresh file it is written into.
static char spoil_path[1024];
static char spoil_temp[1024];

static void roff_reset(void);
static bool roff_pending(void);

bool spoiler_open(cptr fname)
{
	roff_reset();
	path_build(spoil_path, sizeof(spoil_path), DURNVEL_DIR_USER, fname);
	// Written beside the old file and put in its place once whole: a file
	// that cannot be finished leaves no cut copy behind.
	fff = my_fopen_replace(spoil_path, FALSE, spoil_temp, sizeof(spoil_temp));
	if (!fff) {
		msg_format("%s: スポイラーファイルを作成できません。", fname);
		return false;
	}
	return true;
}

errr spoiler_close(cptr fname)
{
	// A writer leaves the paragraph writer empty; a last unended line
	// still belongs to the file.
	if (roff_pending()) spoil_out(nullptr);
	errr err = my_fclose_replace(fff, spoil_temp, spoil_path);
	fff = nullptr;
	if (err) {
		msg_format("%s: スポイラーファイルを書き込めませんでした。", fname);
		return -1;
	}
	msg_print("スポイラーファイルの作成に成功しました。");
	return 0;
}

// ---- The menu ----

struct spoiler_row {
	char key;
	cptr text;
	cptr file;
	errr (*write)(cptr fname);
};

// clang-format off
static const spoiler_row spoiler_rows[] = {
	{ '1', "(1) 簡潔なアイテム情報",         "obj-desc.spo", spoil_obj_desc },
	{ '2', "(2) 簡潔なアーティファクト情報", "artifact.spo", spoil_artifact },
	{ '3', "(3) 簡潔なモンスター情報",       "mon-desc.spo", spoil_mon_desc },
	{ '4', "(4) 完全なモンスター情報",       "mon-info.spo", spoil_mon_info },
	{ '5', "(5) 簡潔なエッセンス情報",       "ess-info.spo", spoil_bateries },
	{ '6', "(6) 簡潔な呪文情報",             "spell.spo",    spoil_spells },
};
// clang-format on

void do_cmd_spoilers(void)
{
	screen_save();
	while (true) {
		Term_clear();
		prt("スポイラーファイル作成", 2, 0);
		int y = 5;
		for (const spoiler_row &r : spoiler_rows) prt(format("%s (%s)", r.text, r.file), y++, 5);
		prt("コマンド:", 18, 0);

		char key = inkey();
		if (key == '\033') break;
		const spoiler_row *row = nullptr;
		for (const spoiler_row &r : spoiler_rows)
			if (r.key == key) row = &r;
		if (row) row->write(row->file);
		else bell();
		msg_print(nullptr);
	}
	screen_load();
}

// ---- Headings and lists ----

void spoiler_out_n_chars(int n, char c)
{
	for (int i = 0; i < n; i++) std::fputc(c, fff);
}

void spoiler_blanklines(int n)
{
	spoiler_out_n_chars(n, '\n');
}

void spoiler_underline(cptr str)
{
	std::fprintf(fff, "%s\n", str);
	spoiler_out_n_chars((int)std::strlen(str), '-');
	std::fprintf(fff, "\n");
}

// Where a list line is broken.
#define SPOILER_LIST_WIDTH 75

void spoiler_outlist(cptr header, const cptr *list, char separator)
{
	if (!list[0] || !list[0][0]) return;

	std::string line = "    ";
	if (header && header[0]) {
		line += header;
		line += ' ';
	}
	for (const cptr *item = list; *item && (*item)[0]; item++) {
		std::string piece = *item;
		bool last = !item[1] || !item[1][0];
		if (!last) {
			piece += separator;
			piece += ' ';
		}
		if (line.size() + piece.size() > SPOILER_LIST_WIDTH) {
			// After "; " the next line takes the place of the separator.
			if (line.size() >= 2 && line.compare(line.size() - 2, 2, "; ") == 0) {
				line.resize(line.size() - 2);
				std::fprintf(fff, "%s\n", line.c_str());
				line = "    ";
			} else {
				std::fprintf(fff, "%s\n", line.c_str());
				line = "      ";
			}
		}
		line += piece;
	}
	std::fprintf(fff, "%s\n", line.c_str());
}

// ---- Kinds and colours ----

int spoiler_find_kind(int tval, int sval)
{
	for (int k = 1; k < max_k_idx; k++)
		if (k_info[k].tval == tval && k_info[k].sval == sval) return k;
	return 0;
}


// clang-format off
static const cptr attr_names[16] = {
	"XXX", "白", "青灰色", "オレンジ", "赤", "緑", "青", "琥珀色",
	"灰色", "明青灰色", "紫", "黄", "明い赤", "明い緑", "明い青", "明琥珀色",
};
// clang-format on

cptr attr_to_text(int a)
{
	return (a >= 0 && a < 16) ? attr_names[a] : "Icky";
}

// ---- The paragraph writer ----

// Lines are at most this many bytes; a double-byte character starts at most
// one byte before it.
#define ROFF_WIDTH 75

// The line being filled: the write position roff_p, the last place it may
// be broken roff_s (-1 none), where the last character stored began, and
// whether the previous byte opened a double-byte character.
static char roff_buf[ROFF_WIDTH + 8];
static int roff_p = 0;
static int roff_s = -1;
static int roff_last = -1;
static bool roff_trail = false;

static void roff_reset(void)
{
	roff_p = 0;
	roff_s = -1;
	roff_last = -1;
	roff_trail = false;
}

static bool roff_pending(void)
{
	return roff_p > 0;
}

// The characters that never begin a line.
static bool roff_kinsoku(byte lead, byte trail)
{
	static const char never_first[] = "。、ィー";
	for (cptr k = never_first; *k; k += 2)
		if ((byte)k[0] == lead && (byte)k[1] == trail) return true;
	return false;
}

// Prints the first n bytes of the line and starts the next line with the
// bytes from `from` on (a blank there is dropped).
static void roff_cut(int n, int from)
{
	char rest[sizeof(roff_buf)];
	int len = roff_p - from;
	if (len > 0 && roff_buf[from] == ' ') {
		from++;
		len--;
	}
	if (len < 0) len = 0;
	std::memcpy(rest, roff_buf + from, (size_t)len);
	std::fprintf(fff, "%.*s\n", n, roff_buf);
	std::memcpy(roff_buf, rest, (size_t)len);
	roff_p = len;
	roff_s = -1;
	roff_last = -1;
}

// Breaks the line before the character about to be stored (clen bytes;
// kinsoku when it may not begin a line; blank when it is a blank).
static void roff_break(int clen, bool kinsoku, bool blank)
{
	// At the last break position, when the carried rest and this character
	// fit on the new line; a break position at the line's start would only
	// carry the whole line over.
	if (!blank && roff_s > 0 && roff_p - roff_s + clen <= ROFF_WIDTH) {
		roff_cut(roff_s, roff_s);
		return;
	}
	// Otherwise here, unless this character may not begin a line: then the
	// last character goes over with it.
	if (kinsoku && roff_last > 0 && roff_buf[roff_last] != ' ' &&
	    !(iskanji(roff_buf[roff_last]) && roff_kinsoku((byte)roff_buf[roff_last], (byte)roff_buf[roff_last + 1]))) {
		roff_cut(roff_last, roff_last);
		return;
	}
	roff_cut(roff_p, roff_p);
}

void spoil_out(cptr str)
{
	if (!str) {
		while (roff_p > 0 && roff_buf[roff_p - 1] == ' ') roff_p--;
		if (roff_p == 0) std::fprintf(fff, "\n");
		else std::fprintf(fff, "%.*s\n\n", roff_p, roff_buf);
		roff_reset();
		return;
	}

	for (cptr r = str; *r; r++) {
		byte b = (byte)*r;
		// A trail byte only where it can be one, and a lead byte only with a
		// partner after it: a broken pair's lead is a blank, so the line
		// never holds half a character.
		bool trail = roff_trail && iskanji_trail(b);
		bool lead = !trail && iskanji(b) && (!r[1] || iskanji_trail(r[1]));
		roff_trail = lead;

		char ch = (std::isprint(b) || lead || trail) ? (char)b : ' ';
		bool blank = (ch == ' ');

		if (!trail) {
			int clen = lead ? 2 : 1;
			int limit = ROFF_WIDTH + 1 - clen;
			bool kinsoku = lead && roff_kinsoku(b, (byte)r[1]);
			if (b == '\n' || roff_p >= limit || (blank && roff_p + 2 >= limit)) roff_break(clen, kinsoku, blank || b == '\n');

			if (blank && roff_p == 0) continue;

			if (lead ? !kinsoku : (blank || ch == '(')) roff_s = roff_p;
			roff_last = roff_p;
		}
		roff_buf[roff_p++] = ch;
	}
}
