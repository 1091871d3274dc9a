/*
 * Fills the command menu's tables from a text file, one entry to a line. The reader offers a line
 * first to the preference files' control code, which handles conditions and includes; what is left
 * goes to the C: parser for entries or the S: parser for special labels. Both append at a counter,
 * max_menu or max_menu_sp. An include runs the reader again, so the nesting depth and include
 * count live outside it.
 */
#include "data/menufile.h"

#include "core/message.h"
#include "core/util.h"
#include "core/z-file.h"
#include "core/z-form.h"
#include "core/z-util.h"
#include "core/z-virt.h"
#include "data/prefs.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

// How deep the includes now nest, and how many the top-level file has made.
static int menu_depth;
static int menu_includes;

// The labels are the tables' own; a new read releases the old ones, so
// reading the file at every game start does not pile them up.
static void menu_reset(void)
{
	for (int m = 0; m < MAX_MENU_NUM; m++) {
		for (int e = 0; e < MAX_MENU_ENTRY; e++) {
			std::free(menu_info[m][e].label);
			menu_info[m][e].label = nullptr;
		}
		max_menu[m] = 0;
	}
	for (int i = 0; i < MAX_MENU_SP; i++) {
		std::free(special_menu_info[i].label);
		special_menu_info[i].label = nullptr;
	}
	max_menu_sp = 0;
}

static long menu_num(cptr s)
{
	return std::strtol(s, nullptr, 0);
}

static void menu_command_line(char *buf)
{
	char *zz[4];
	// "C:0:Magic:0:3" gives menu 0, label "Magic", no command, and 3 as the key. A ":" or "/"
	// inside the label needs a backslash.
	if (tokenize(buf + 2, 4, zz, ':', '/') != 4) return;
	long menu = menu_num(zz[0]);
	long is_command = menu_num(zz[2]);
	if (menu < 0 || menu >= MAX_MENU_NUM) return;
	if (max_menu[menu] >= MAX_MENU_ENTRY) return;
	// Only menu 0 may hold links to sub-menus.
	if (menu != 0 && !is_command) return;

	menu_entry *e = &menu_info[menu][max_menu[menu]];
	std::free(e->label);
	e->label = my_strdup(unescape_token(zz[1]));
	e->is_command = (byte)is_command;
	if (e->is_command) {
		char key[1024];
		text_to_ascii(key, unescape_token(zz[3]));
		e->key = (byte)key[0];
	} else {
		e->key = (byte)menu_num(zz[3]);
	}
	max_menu[menu]++;
}

static void menu_special_line(char *buf)
{
	char *zz[5];
	// The label comes last and takes the rest of the line, so "a/b" stays whole.
	if (tokenize(buf + 2, 5, zz, ':', '/') != 5) return;
	if (max_menu_sp >= MAX_MENU_SP) return;
	long menu = menu_num(zz[0]);
	long entry = menu_num(zz[1]);
	if (menu < 0 || menu >= MAX_MENU_NUM || entry < 0 || entry >= MAX_MENU_ENTRY) return;

	special_menu_entry *sp = &special_menu_info[max_menu_sp];
	std::free(sp->label);
	sp->label = my_strdup(unescape_token(zz[4]));
	sp->menu_no = (byte)menu;
	sp->entry_no = (byte)entry;
	sp->cond_kind = (byte)menu_num(zz[2]);
	sp->cond_value = (byte)menu_num(zz[3]);
	max_menu_sp++;
}

// How many fields a line holds (split as tokenize would, without cutting it).
static int menu_fields(cptr line, int max)
{
	char copy[1024];
	char *zz[5];
	// tokenize writes terminators into its text, and the parser still has to split the real line.
	strnfmt(copy, sizeof(copy), "%s", line);
	return tokenize(copy, (s16b)max, zz, ':', '/');
}

s32b process_menu_file(cptr name)
{
	char buf[1024];

	if (menu_depth >= MENU_INCLUDE_DEPTH) {
		msg_format("ファイル'%s'の読み込みが深すぎます。", name);
		return 0;
	}

	FILE *fp = pref_file_open(name, buf, sizeof(buf));
	if (!fp) return -1;

	menu_reset();
	if (!menu_depth) menu_includes = 0;
	menu_depth++;

	int num = -1;
	bool bypass = FALSE;
	for (;;) {
		errr got = my_fgets(fp, buf, sizeof(buf));
		if (got == 1) break;
		num++;
		if (got) continue;
		if ((byte)buf[0] < 32 || std::isspace((byte)buf[0]) || buf[0] == '#') continue;

		if (pref_control_line(buf, name, num, &bypass, &menu_includes, [](cptr inc) { (void)process_menu_file(inc); })) continue;

		if (buf[1] != ':') continue;
		if (buf[0] == 'C') {
			// Too few fields are reported here with the line number, counted from 0; the parsers
			// drop an entry silently when its menu is full or out of range.
			if (menu_fields(buf + 2, 4) < 4) {
				plog_fmt("menuerr: %d", num);
				continue;
			}
			menu_command_line(buf);
		} else if (buf[0] == 'S') {
			if (menu_fields(buf + 2, 5) < 5) {
				plog_fmt("menuerr: %d", num);
				continue;
			}
			menu_special_line(buf);
		}
	}

	my_fclose(fp);
	menu_depth--;
	return 0;
}
