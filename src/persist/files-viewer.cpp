// The text viewer: help and information files shown a screen a page
// with their small markup (colour lines, hidden comments, anchors, inline
// colours, hidden text and links to other files), searching, highlighting,
// jumping to a line and following links.
#include "persist/files.h"

#include "core/defines.h"
#include "core/japanese.h"
#include "core/message.h"
#include "core/util.h"
#include "core/z-file.h"
#include "core/z-form.h"
#include "core/z-term.h"
#include "data/init1.h"
#include "data/paths.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

// Rows of text a page shows: screen rows 2 to four above the last, which
// is the viewer's own (twenty on the game's 80x24 screen).
#define VIEW_ROWS MAX(1, Term->hgt - 4)
// The row of the keys and the prompts.
#define VIEW_KEY_ROW (Term->hgt - 1)
// Links remembered per file; further ones show but cannot be chosen.
#define MAX_LINKS 400
// Viewers opened from viewers, at most.
#define MAX_VIEWER_DEPTH 16
// Lines read from one file, at most.
#define MAX_VIEWER_LINES 65536

#define KEY_ESCAPE 27
#define KEY_BACKSPACE 8
#define KEY_DELETE 0x7F

struct view_link {
	char file[32];
	char key; // 0 none
	int column; // byte position in its line
	int line;
	int target; // the line to open the file at (minus the anchor)
};

// One file being shown.
struct view_file {
	std::vector<std::string> lines; // counted lines; comment lines left out
	view_link link[MAX_LINKS];
	int links = 0;
	char caption[128];
	char path[1024];
};

static int viewer_depth = 0;

// A line or anchor number written in a file or typed: beyond the longest
// file either way it means the same, and is cut there so that it can be
// negated.
static int viewer_number(cptr s)
{
	long v = std::strtol(s, nullptr, 10);
	return (int)MAX(-MAX_VIEWER_LINES, MIN(MAX_VIEWER_LINES, v));
}

static bool is_prefix(const std::string &s, cptr p)
{
	return s.compare(0, 5, p) == 0;
}

// The text of a line to scan for links and to show: past the colour mark.
static cptr line_text(const std::string &s)
{
	if (is_prefix(s, "#####")) return s.size() > 6 ? s.c_str() + 6 : "";
	return s.c_str();
}

// Finds where the named file lies; the caption says which directory.
static bool open_view_file(view_file *v, cptr name, cptr what, bool from_file)
{
	struct place {
		cptr *dir;
		cptr caption;
	};
	const place places[] = {
		{ &DURNVEL_DIR_HELP, "ヘルプ・ファイル '%s'" },
		{ &DURNVEL_DIR_INFO, "スポイラー・ファイル '%s'" },
		{ &DURNVEL_DIR_FILE, "ファイル '%s'" },
	};
	FILE *fp = nullptr;
	if (what) {
		strnfmt(v->caption, sizeof(v->caption), "%s", what);
		strnfmt(v->path, sizeof(v->path), "%s", name);
		fp = my_fopen(v->path, "r");
	}
	for (const place &p : places) {
		if (fp || what) break;
		// A name read from a file stays inside the directory it is joined to.
		errr bad = from_file ? path_build_lib(v->path, sizeof(v->path), *p.dir, name)
		                     : path_build(v->path, sizeof(v->path), *p.dir ? *p.dir : "", name);
		if (bad || !v->path[0]) continue;
		fp = my_fopen(v->path, "r");
		if (fp) strnfmt(v->caption, sizeof(v->caption), p.caption, name);
	}
	if (!fp) return FALSE;

	char buf[1024];
	for (;;) {
		errr r = my_fgets(fp, buf, sizeof(buf));
		if (r > 0 || v->lines.size() >= MAX_VIEWER_LINES) break;
		if (r < 0) buf[0] = '\0'; // a line that cannot be taken shows empty
		std::string s = buf;
		if (is_prefix(s, "/////")) continue;
		v->lines.push_back(s);
	}
	my_fclose(fp);
	return TRUE;
}

// Records every link of the file.
static void index_links(view_file *v)
{
	for (int n = 0; n < (int)v->lines.size(); n++) {
		cptr text = line_text(v->lines[n]);
		for (cptr s = std::strstr(text, "*****"); s; s = std::strstr(s + 5, "*****")) {
			if (v->links >= MAX_LINKS) return;
			view_link *l = &v->link[v->links];
			std::memset(l, 0, sizeof(*l));
			l->column = (int)(s - text);
			l->line = n;
			cptr p = s + 5;
			if (*p == '/' && p[1]) {
				l->key = p[1];
				p += 2;
			}
			int k = 0;
			while (*p && *p != '*' && k < (int)sizeof(l->file) - 1) l->file[k++] = *p++;
			while (*p && *p != '*') p++;
			if (*p == '*') p++;
			l->target = -viewer_number(p);
			v->links++;
		}
	}
}

// The line that follows the anchor, or 0 when the file has no such anchor.
static int anchor_line(const view_file *v, int anchor)
{
	for (int n = 0; n < (int)v->lines.size(); n++) {
		const std::string &s = v->lines[n];
		if (is_prefix(s, "~~~~~") && viewer_number(s.c_str() + 5) == anchor) return n + 1;
	}
	return 0;
}

// ---- Drawing ----

struct view_colours {
	byte link = TERM_ORANGE;
	byte selected = TERM_YELLOW;
};

static byte letter_colour(char c, byte def)
{
	s16b a = color_char_to_attr(c);
	return a < 0 ? def : (byte)a;
}

// Draws one character at the column (a double-byte one with its trail).
static cptr draw_char(cptr s, int *x, int y, byte a)
{
	int n = jchar_len(s);
	for (int i = 0; i < n; i++) Term_putch((*x)++, y, a, s[i]);
	return s + n;
}

// Draws the text of a line with its markup at screen row y.
static void draw_line(const view_file *v, int n, int y, int selected, const view_colours *vc)
{
	const std::string &raw = v->lines[n];
	byte plain = TERM_WHITE;
	if (is_prefix(raw, "#####") && raw.size() > 5) plain = letter_colour(raw[5], TERM_WHITE);
	cptr text = line_text(raw);
	int x = 0;
	for (cptr s = text; *s && x < 80;) {
		if (!std::strncmp(s, "*****", 5)) {
			// Which link this is: the one recorded at this place.
			int column = (int)(s - text), which = -1;
			for (int i = 0; i < v->links; i++) {
				if (v->link[i].line == n && v->link[i].column == column) which = i;
			}
			cptr open = std::strchr(s, '[');
			if (!open) {
				s += 5;
				continue;
			}
			byte a = (which >= 0 && which == selected) ? vc->selected : vc->link;
			for (s = open + 1; *s && *s != ']' && x < 80;) s = draw_char(s, &x, y, a);
			if (*s == ']') s++;
			continue;
		}
		if (!std::strncmp(s, "[[[[[", 5) && s[5]) {
			byte a = letter_colour(s[5], plain);
			for (s += 6; *s && *s != ']' && x < 80;) s = draw_char(s, &x, y, a);
			if (*s == ']') s++;
			continue;
		}
		if (!std::strncmp(s, "{{{{{", 5)) {
			cptr end = std::strchr(s, '}');
			s = end ? end + 1 : s + std::strlen(s);
			continue;
		}
		s = draw_char(s, &x, y, plain);
	}
}

// Draws each place the highlight text occurs, at its byte position.
static void draw_highlight(const std::string &raw, int y, cptr word)
{
	if (!word[0]) return;
	size_t len = std::strlen(word);
	for (cptr s = jstrstr(raw.c_str(), word); s; s = jstrstr(s + len, word)) {
		int x = (int)(s - raw.c_str());
		for (size_t i = 0; i < len && x + (int)i < 80; i++) Term_putch(x + (int)i, y, TERM_YELLOW, s[i]);
	}
}

// ---- The viewer ----

struct view_state {
	int line = 0; // the first line of the page
	int selected = 0; // the chosen link
	char search[81] = "";
	int search_from = 0; // where the search began
	char highlight[81] = "";
	view_colours colours;
};

// Shows the page from st->line; returns the first line shown.
static int draw_page(view_file *v, view_state *st)
{
	int size = (int)v->lines.size();
	Term_clear();
	if (st->line >= size) st->line = 0;

	// A search skips to the first line that holds the text.
	if (st->search[0]) {
		int from = st->line, found = -1;
		for (int n = from; n < size; n++) {
			if (jstrstr(v->lines[n].c_str(), st->search)) {
				found = n;
				break;
			}
		}
		st->search[0] = '\0';
		if (found < 0) {
			bell();
			st->line = st->search_from;
		} else {
			st->line = found;
		}
	}

	// The chosen link comes onto the page.
	while (st->selected > 0 && v->link[st->selected].line >= st->line + VIEW_ROWS) st->selected--;
	while (st->selected < v->links - 1 && v->link[st->selected].line < st->line) st->selected++;

	int row = 0;
	for (int n = 0; n < size && row < VIEW_ROWS; n++) {
		const std::string &s = v->lines[n];
		// Link colours apply from their line on, whether shown or passed.
		if (is_prefix(s, "|||||")) {
			if (s.size() > 5) st->colours.link = letter_colour(s[5], TERM_ORANGE);
			if (s.size() > 6) st->colours.selected = letter_colour(s[6], TERM_YELLOW);
			continue;
		}
		if (n < st->line) continue;
		if (!is_prefix(s, "~~~~~")) {
			draw_line(v, n, row + 2, st->selected, &st->colours);
			draw_highlight(s, row + 2, st->highlight);
		}
		row++;
	}

	prt(format("[Kestrune %d.%d.%d, %s, %d/%d 行]", 1, 0, 0, v->caption, st->line, size), 0, 0);
	if (size <= VIEW_ROWS) prt("[ ESC で終了 ]", VIEW_KEY_ROW, 0);
	else prt("[キー: (2,8,4,6)移動 (/)検索 (=)単語強調 (ESC)終了]", VIEW_KEY_ROW, 1);
	return st->line;
}

// Asks on the keys' row for a text that starts as def.
static bool ask_row23(cptr prompt, char *buf, int len, cptr def)
{
	prt(prompt, VIEW_KEY_ROW, 0);
	strnfmt(buf, (size_t)len, "%s", def);
	return askfor_aux(buf, len);
}

// Moves the chosen link by dir and brings the page to it when it is off.
static void step_link(const view_file *v, view_state *st, int dir)
{
	int next = st->selected + dir;
	if (next >= 0 && next < v->links) st->selected = next;
	int at = v->links ? v->link[st->selected].line : 0;
	if (at < st->line || at >= st->line + VIEW_ROWS) st->line = at;
}

// Runs the keys of one viewer until it is left.
static bool view_loop(view_file *v, int mode, int start)
{
	view_state st;
	st.line = start;
	for (;;) {
		draw_page(v, &st);
		char k = inkey();
		switch (k) {
		case KEY_ESCAPE: return FALSE;
		case '?':
		case KEY_BACKSPACE:
		case KEY_DELETE: return TRUE;
		case '=': {
			char buf[81];
			if (ask_row23("強調: ", buf, sizeof(buf), st.highlight)) strnfmt(st.highlight, sizeof(st.highlight), "%s", buf);
			break;
		}
		case '/': {
			char buf[81];
			if (!ask_row23("検索: ", buf, sizeof(buf), "") || !buf[0]) break;
			strnfmt(st.search, sizeof(st.search), "%s", buf);
			strnfmt(st.highlight, sizeof(st.highlight), "%s", buf);
			st.search_from = st.line;
			st.line++;
			break;
		}
		case '#': {
			char buf[81];
			if (ask_row23("行: ", buf, sizeof(buf), "0")) st.line = MAX(0, viewer_number(buf));
			break;
		}
		case '%': {
			char buf[81];
			if (!ask_row23("ファイル・ネーム: ", buf, sizeof(buf), "help.hlp")) break;
			if (!show_file(buf, nullptr, 0, mode)) return FALSE;
			break;
		}
		case '-': st.line = MAX(0, st.line - VIEW_ROWS); break;
		case '8': st.line = MAX(0, st.line - 1); break;
		case '2': st.line++; break;
		case ' ': st.line += VIEW_ROWS; break;
		case '6':
		case '\t': step_link(v, &st, 1); break;
		case '4': step_link(v, &st, -1); break;
		case '\r':
		case '\n':
			if (v->links && !show_file(v->link[st.selected].file, nullptr, v->link[st.selected].target, mode)) return FALSE;
			break;
		default:
			for (int i = 0; i < v->links; i++) {
				if (!k || v->link[i].key != k) continue;
				show_file(v->link[i].file, nullptr, v->link[i].target, mode);
				break;
			}
			break;
		}
	}
}

bool show_file(cptr name, cptr what, int line, int mode)
{
	if (viewer_depth >= MAX_VIEWER_DEPTH) {
		bell();
		return TRUE;
	}
	auto v = std::make_unique<view_file>();
	// Names from the viewer's own links come from files.
	if (!open_view_file(v.get(), name, what, viewer_depth > 0)) {
		msg_format("'%s'をオープンできません。", name);
		msg_print(nullptr);
		return TRUE;
	}
	index_links(v.get());
	line = MAX(-MAX_VIEWER_LINES, MIN(MAX_VIEWER_LINES, line));
	viewer_depth++;
	bool result = view_loop(v.get(), mode, line < 0 ? anchor_line(v.get(), -line) : line);
	viewer_depth--;
	return result;
}

void do_cmd_help(void)
{
	screen_save();
	show_file("help.hlp", nullptr, 0, 0);
	screen_load();
}
