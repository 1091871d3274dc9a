// The character dump: the character sheets as the screen shows them, the
// birth options, recall depths, body, spells, kills, corruptions, fates,
// equipment, pack and every home; and the HTML dump of the main screen.
#include "persist/files.h"

#include "core/defines.h"
#include "core/hooks.h"
#include "core/message.h"
#include "core/util-deps.h"
#include "core/util.h"
#include "core/z-file.h"
#include "core/z-form.h"
#include "core/z-term.h"
#include "data/init1.h"
#include "core/clock.h"
#include "data/init2.h"
#include "data/limits.h"
#include "data/paths.h"
#include "data/towns.h"
#include "effects/spells2.h"
#include "core/option.h"
#include "magic/cmd5.h"
#include "magic/tables.h"
#include "map/wild.h"
#include "monster/monster2.h"
#include "object/object1.h"
#include "object/object2.h"
#include "persist/loadsave.h"
#include "player/player.h"
#include "player/xtra1.h"
#include "player/xtra2.h"

#include <cstring>

// Builds two files, each written to a temporary file that replaces the target when closed.
// file_character runs the dump's sections in order; the sheet sections draw a page with
// display_player and then read the terminal's cells back, so the screen serves as their buffer and
// is left changed. The other sections print from the game tables straight to the stream. hook_file
// lends that stream to the HOOK_CHAR_DUMP hooks and is null outside that call. html_screenshot
// goes its own way, reading the terminal's rows and colours directly.
FILE *hook_file = nullptr;

// The store of a town that is its home.
#define STORE_HOME 7
// Home items a page lists (letters a to l).
#define HOME_PAGE 12
// The wilderness feature of a town's entrance.
#define FEAT_TOWN_ENTRANCE 203

// ---- The screen into the file ----

// Columns x1..x2 - 1 of screen row y, as bytes.
static void screen_row(char *buf, int y, int x1, int x2)
{
	// buf needs x2 - x1 + 1 bytes, the last for the terminator. The widest caller takes 79
	// columns, which fits the 100 bytes in dump_rows.
	int n = 0;
	for (int x = x1; x < x2; x++) {
		byte a;
		char c;
		if (Term_what(x, y, &a, &c)) c = ' ';
		// A zero byte would end the string early and lose the rest of the row, so it becomes a
		// blank, as does a cell that Term_what cannot give.
		buf[n++] = c ? c : ' ';
	}
	buf[n] = '\0';
}

// Row y2 is included but column x2 is not: rows 2 to 22 give 21 lines. fmt must hold a single %s,
// for the row.
static void dump_rows(FILE *fff, int y1, int y2, int x1, int x2, cptr fmt)
{
	char buf[100];
	for (int y = y1; y <= y2; y++) {
		screen_row(buf, y, x1, x2);
		std::fprintf(fff, fmt, buf);
	}
}

// ---- The parts of the dump ----

static cptr on_off(bool v)
{
	return v ? "はい" : "いいえ";
}

static void dump_options(FILE *fff)
{
	std::fprintf(fff, "\n\n        [その他の情報]       \n");
	std::fprintf(fff, "\n ウェクスマイアのモンスター: %s", on_off(wexmire_monsters));
	std::fprintf(fff, "\n オーリマールのモンスター:   %s", on_off(orlimar_monsters));
	std::fprintf(fff, "\n マースウィンのモンスター:   %s", on_off(mirthwyn_monsters));
	std::fprintf(fff, "\n 最大化モード:       %s", on_off(p_ptr->maximize));
	std::fprintf(fff, "\n 保存モード:         %s", on_off(p_ptr->preserve));
	std::fprintf(fff, "\n 自動選り好み  :     %s", on_off(auto_scum));
	// always_small_level overrides small_levels, so the latter is shown just when the former is
	// off.
	if (always_small_level) std::fprintf(fff, "\n 小さいダンジョン:   常に");
	else std::fprintf(fff, "\n 小さいダンジョン:   %s", on_off(small_levels));
	std::fprintf(fff, "\n アリーナ:           %s", on_off(empty_levels));
	std::fprintf(fff, "\n 元祖の町のみ:       %s", on_off(vanilla_town));
	std::fprintf(fff, "\n 固定のダンジョン:   いいえ");

	std::fprintf(fff, "\n 帰還場所:");
	for (int d = 1; d < max_d_idx; d++) {
		// A depth of zero is left out of the recall list. A level counts as 50 feet, so a depth of
		// 12 prints as 12 and 600.
		if (!max_dlv[d]) continue;
		cptr name = d_name + (english_others ? d_info[d].name : d_info[d].jname);
		std::fprintf(fff, "\n        %s: %d 階(%d フィート)", name, max_dlv[d], max_dlv[d] * 50);
	}
	std::fprintf(fff, "\n");
	if (noscore) std::fprintf(fff, "\n 何か不正なことをしてしまってます。");
	if (stupid_monsters) std::fprintf(fff, "\n 敵は愚かな行動を取ります。");

	// The character's own body is its race's, not a monster race's.
	char body[160];
	// The race tables are read once they exist and both indexes are in range; otherwise the text
	// comes from the monster race number, even when that is zero.
	if (!p_ptr->body_monster && race_info && p_ptr->prace < max_rp_idx && p_ptr->pracem < max_rmp_idx)
		strnfmt(body, sizeof(body), "%s", get_player_race_name(p_ptr->prace, p_ptr->pracem));
	else
		monster_race_desc(body, p_ptr->body_monster, 0);
	std::fprintf(fff, "\n あなたの肉体は%sです。", body);
	if (p_ptr->tim_mimic) {
		cptr form = english_monster ? p_ptr->mimic_title_en : p_ptr->mimic_title_jp;
		std::fprintf(fff, "\n あなたは%sに化けています。", form ? form : "");
	}
	std::fprintf(fff, "\n\n");
}

// A full dump lets self_knowledge write its text to the file in place of the sheet pages.
static void dump_sheet_pages(FILE *fff, bool full)
{
	if (full) {
		self_knowledge(fff);
		return;
	}
	for (int mode = 2; mode <= 5; mode++) {
		display_player(mode);
		// The left 40 columns are written as a block and the right 40 below it, so each page
		// becomes 42 indented lines. The page must be drawn before either half is read.
		dump_rows(fff, 2, 22, 0, 40, "        %s\n");
		dump_rows(fff, 2, 22, 40, 80, "        %s\n");
	}
}

static void dump_spells(FILE *fff)
{
	bool any = FALSE;
	for (int i = 0; i < MAX_REALM_SPELLS; i++) {
		// A slot holding 99 counts as empty; when all of them are, the section is left out with
		// its heading.
		if (spell_order[i] != 99) any = TRUE;
	}
	if (!any) return;
	std::fprintf(fff, "\n 呪文リスト:");
	for (int r = 0; r < 17; r++) {
		// A first pass over the realm looks for a nonzero spell level, so that a realm with none
		// gets no heading.
		bool known = FALSE;
		for (int i = 0; i < MAX_REALM_SPELLS; i++) {
			if (spell_level[r][i]) known = TRUE;
		}
		if (!known) continue;
		cptr realm = english_object ? realm_names[r][0] : J_realm_names[r][0];
		std::fprintf(fff, "\n  * %sの領域", realm ? realm : "");
		for (int i = 0; i < MAX_REALM_SPELLS; i++) {
			if (!spell_level[r][i]) continue;
			cptr name = english_object ? spell_names[r][i][0] : J_spell_names[r][i][0];
			std::fprintf(fff, "\n     |-%-40s レベル %d", name ? name : "", spell_level[r][i]);
		}
	}
	std::fprintf(fff, "\n\n");
}

static void dump_kills(FILE *fff)
{
	u32b k = 0;
	for (int i = 1; i < max_r_idx - 1; i++) {
		const monster_race *r = &r_info[i];
		// A unique adds one once its max_num has dropped to zero, whatever its r_pkills says;
		// other races add their full count. Two such uniques and five kills of a common race make
		// 7.
		if (r->flags1 & RF1_UNIQUE) {
			if (!r->max_num) k++;
		} else if (r->r_pkills > 0) {
			k += (u32b)r->r_pkills;
		}
	}
	if (!k) std::fprintf(fff, "\n まだ敵を倒していません。\n");
	else if (k == 1) std::fprintf(fff, "\n 一体の敵を倒しています。\n");
	else std::fprintf(fff, "\n %lu 体の敵を倒しています。\n", (unsigned long)k);
}

// The object's line, with everything known of it for special ones.
static void dump_item(FILE *fff, object_type *o_ptr, char label, bool full)
{
	char name[160];
	object_desc(name, o_ptr, TRUE, 3);
	std::fprintf(fff, "%c%s %s\n", label, ")", name);
	bool special = o_ptr->tval == TV_RANDART || o_ptr->name1 || o_ptr->art_name ||
	    (k_info[o_ptr->k_idx].flags3 & TR3_NORM_ART) || o_ptr->name2;
	// Without full, the details of a special object are written just when IDENT_MENTAL is set, so
	// the dump tells no more than is known of it. full overrides that.
	if (special && (full || (o_ptr->ident & IDENT_MENTAL))) identify_fully_aux(o_ptr, fff);
}

static void dump_belongings(FILE *fff, bool full)
{
	if (p_ptr->muta1 || p_ptr->muta2 || p_ptr->muta3) {
		std::fprintf(fff, "\n\n  [突然変異]\n\n");
		dump_corruptions(fff);
	}
	bool fated = FALSE;
	for (int i = 0; i < MAX_FATES; i++) {
		// Fates not yet known to the player do not bring up the heading, which would otherwise
		// give away that one exists.
		if (fates[i].fate && fates[i].know) fated = TRUE;
	}
	if (fated) {
		std::fprintf(fff, "\n\n  [運命]\n\n");
		dump_fates(fff);
	}
	std::fprintf(fff, "\n\n");

	if (equip_cnt) {
		std::fprintf(fff, "  [ キャラクタの装備 ]\n\n");
		for (int i = INVEN_WIELD; i < INVEN_TOTAL; i++) {
			// body_parts counts from zero while the equipment slots start at INVEN_WIELD, hence
			// the subtraction. Slots the present body lacks are skipped.
			if (!p_ptr->body_parts[i - INVEN_WIELD]) continue;
			dump_item(fff, &inventory[i], index_to_label(i), full);
		}
		std::fprintf(fff, "\n\n");
	}
	std::fprintf(fff, "  [ キャラクタの持ち物 ]\n\n");
	for (int i = 0; i < INVEN_PACK; i++) dump_item(fff, &inventory[i], index_to_label(i), full);
	std::fprintf(fff, "\n\n");
}

// The home of the town a wilderness terrain stands for, or none.
static town_store *home_of_terrain(int w)
{
	const wilderness_terrain *wf = &wf_info[w];
	if (wf->feat != FEAT_TOWN_ENTRANCE) return nullptr;
	int t = wf->entrance;
	// The town number is checked before town is indexed, and the town must be stocked before its
	// stores are reached. An empty home also gives null, so the caller prints no heading for it.
	if (t <= 0 || t >= max_towns || !town[t].stocked || max_st_idx <= STORE_HOME) return nullptr;
	town_store *home = &town[t].stores[STORE_HOME];
	return home->item_count ? home : nullptr;
}

static void dump_homes(FILE *fff, bool full)
{
	for (int w = 0; w < max_wf_idx; w++) {
		town_store *home = home_of_terrain(w);
		if (!home) continue;
		cptr name = wf_name + (english_others ? wf_info[w].name : wf_info[w].jname);
		std::fprintf(fff, "  [ 我が家のアイテム - %s]\n", name);
		for (int i = 0; i < home->item_count; i++) {
			// Pages count from 1 and letters restart on each: item 25 has 25 / 12 + 1 = 3 as its
			// page and 25 % 12 = 1 as its letter, b.
			if (i % HOME_PAGE == 0) std::fprintf(fff, "\n ( %d ページ )\n", i / HOME_PAGE + 1);
			dump_item(fff, &home->items[i], (char)('a' + i % HOME_PAGE), full);
		}
		std::fprintf(fff, "\n\n");
	}
}

errr file_character(cptr name, bool full)
{
	char path[1024];
	path_build(path, sizeof(path), DURNVEL_DIR_USER, name);
	// The question is asked just when the file exists. Refusing it gives the same message and the
	// same -1 as a failed write.
	if (file_exist(path) && !get_check(format("現存するファイル %s に上書きしますか? ", path))) {
		msg_print("キャラクタ情報のファイルへの書き出しに失敗しました！");
		msg_print(nullptr);
		return -1;
	}
	// Written beside the old file and put in its place once whole: a dump
	// that cannot be written leaves no empty or cut file behind.
	char temp[1024];
	FILE *fff = my_fopen_replace(path, FALSE, temp, sizeof(temp));
	if (!fff) {
		msg_print("キャラクタ情報のファイルへの書き出しに失敗しました！");
		msg_print(nullptr);
		return -1;
	}

	std::fprintf(fff, "  [Kestrune  %d.%d.%d-J%d.%d.%d キャラクタ情報]\n\n", 1, 0, 0, 0, 5, 1);
	// Each display_player call must come directly before the dump_rows that copies its page, since
	// the next call draws over it.
	display_player(0);
	dump_rows(fff, 2, 21, 0, 79, "%s\n");
	display_player(1);
	dump_rows(fff, 15, 19, 0, 79, "%s\n");
	dump_options(fff);
	dump_sheet_pages(fff, full);
	dump_spells(fff);
	if (p_ptr->companion_killed) std::fprintf(fff, "\n %d体の仲間が殺されました。", p_ptr->companion_killed);

	hook_file = fff;
	process_hooks(HOOK_CHAR_DUMP, "()");
	// Cleared before the stream is closed, so that no later hook finds a pointer to a closed file.
	hook_file = nullptr;
	std::fprintf(fff, "\n");

	dump_kills(fff);
	dump_belongings(fff, full);
	dump_homes(fff, full);
	// The results of the prints above are not looked at, so this is where a failure after opening
	// is reported; success may be announced only after it.
	if (my_fclose_replace(fff, temp, path)) {
		msg_print("キャラクタ情報のファイルへの書き出しに失敗しました！");
		msg_print(nullptr);
		return -1;
	}
	msg_print("キャラクタ情報のファイルへの書き出しに成功しました。");
	msg_print(nullptr);
	return 0;
}

// ---- The HTML screen dump ----

static void html_colour(FILE *fff, byte a)
{
	// The mask keeps the index within 16 entries, so 0x13 uses entry 3. Red, green and blue are
	// bytes 1 to 3 of the entry; byte 0 is not used here.
	const byte *rgb = durnvel_color_table[a & 0x0F];
	std::fprintf(fff, "%02X%02X%02X", rgb[1], rgb[2], rgb[3]);
}

errr html_screenshot(cptr name)
{
	char path[1024];
	path_build(path, sizeof(path), DURNVEL_DIR_USER, name);
	char temp[1024];
	FILE *fff = my_fopen_replace(path, FALSE, temp, sizeof(temp));
	// A page that could not be written is not reported as saved.
	if (!fff) return -1;

	// The first terminal is preferred whichever one is active. If both pointers are null, the row
	// loop does not run and the page comes out empty.
	term *t = durnvel_term[0] ? durnvel_term[0] : Term;
	std::fprintf(fff, "<HTML>\n");
	std::fprintf(fff, "<HEAD>\n");
	std::fprintf(fff, "<META NAME=\"GENERATOR\" Content=\"Kestrune\">\n");
	std::fprintf(fff, "<TITLE>%s</TITLE>\n", name);
	std::fprintf(fff, "</HEAD>\n");
	std::fprintf(fff, "<BODY TEXT=\"#FFFFFF\" BGCOLOR=\"#000000\">");
	std::fprintf(fff, "<FONT COLOR=\"#");
	html_colour(fff, TERM_WHITE);
	std::fprintf(fff, "\">\n<PRE><TT>");

	// Must match the colour of the font tag opened in the header, or the first characters would be
	// taken as already having the right colour.
	byte current = TERM_WHITE;
	for (int y = 0; t && y < t->hgt; y++) {
		char attrs[81], chars[81];
		strnfmt(attrs, sizeof(attrs), "%s", clean80(y, t->screen->a[y], TRUE));
		strnfmt(chars, sizeof(chars), "%s", clean80(y, (const byte *)t->screen->c[y], FALSE));
		for (int x = 0; x < 80 && chars[x]; x++) {
			s16b a = color_char_to_attr(attrs[x]);
			// A tag is written just when the colour changes, and current carries over from row to
			// row. A negative result from color_char_to_attr keeps the colour in force.
			if (a >= 0 && (byte)a != current) {
				current = (byte)a;
				std::fprintf(fff, "</FONT><FONT COLOR=\"#");
				html_colour(fff, current);
				std::fprintf(fff, "\">");
			}
			// The page's own markup characters are written as entities.
			switch (chars[x]) {
			case '<': std::fputs("&lt;", fff); break;
			case '>': std::fputs("&gt;", fff); break;
			case '&': std::fputs("&amp;", fff); break;
			default: std::fprintf(fff, "%c", chars[x]);
			}
		}
		std::fprintf(fff, "\n");
	}
	// Every change of colour closes the old font before opening the next, so exactly one is still
	// open here.
	std::fprintf(fff, "</TT></PRE></FONT>\n");
	std::fprintf(fff, "</BODY>\n");
	std::fprintf(fff, "</HTML>\n");
	return my_fclose_replace(fff, temp, path) ? -1 : 0;
}
