// The start screen: a new character, a savefile typed by name, or one of the
// characters listed in "global.svg" in the save directory, most recently
// saved first. Base names read from the list become file names, so each is
// checked before it is used, and a damaged line is passed over with a
// message naming it.
#include "player/birth.h"

#include <cstring>
#include <fcntl.h>

#include "core/clock.h"
#include "core/defines.h"
#include "core/japanese.h"
#include "core/message.h"
#include "core/util.h"
#include "core/z-file.h"
#include "core/z-form.h"
#include "core/z-term.h"
#include "core/z-util.h"
#include "data/init2.h"
#include "data/paths.h"
#include "game/dungeon.h"
#include "core/option.h"
#include "persist/loadsave.h"
#include "player/player.h"

#define SAVEFILE_LIST "global.svg"

char savefile_names[MAX_SAVEFILE_NAMES][SAVEFILE_NAME_LEN];
char savefile_desc[MAX_SAVEFILE_NAMES][SAVEFILE_DESC_LEN];
bool savefile_alive[MAX_SAVEFILE_NAMES];

bool savefile_base_ok(cptr base)
{
	if (!base || !base[0] || strlen(base) >= SAVEFILE_NAME_LEN) return FALSE;
	if (streq(base, ".") || strstr(base, "..")) return FALSE;
	for (int i = 0; base[i];) {
		byte b = (byte)base[i];
		if (iskanji(b)) {
			// A lead byte without its partner, or with a byte no partner can be.
			if (!iskanji_trail(base[i + 1])) return FALSE;
			i += 2;
			continue;
		}
		if (b < 0x20 || b == 0x7F || b == '/' || b == '\\') return FALSE;
		i++;
	}
	// The name must also be one the savefile code can take.
	return player_name_refusal(base) == nullptr;
}

// The savefile path of a base name; FALSE (path unchanged) when the name
// cannot name a file.
static bool use_base(cptr base)
{
	if (!savefile_base_ok(base)) return FALSE;
	strnfmt(player_base, sizeof(player_base), "%s", base);
	process_player_name(TRUE);
	return TRUE;
}

static bool savefile_opens(void)
{
	int fd = fd_open(savefile, O_RDONLY);
	if (fd < 0) return FALSE;
	fd_close(fd);
	return TRUE;
}

// Takes one line of the list into slot n: FALSE when the line is damaged.
static bool parse_list_line(char *buf, int n)
{
	if (!buf[0]) return FALSE;
	// The separator is found character by character: the second byte of a
	// double-byte character may be '@' (as in ァ).
	char *at = buf + 1;
	while (*at && *at != '@') at += jchar_len(at);
	if (!*at) return FALSE;
	*at = '\0';
	cptr base = buf + 1;
	if (!savefile_base_ok(base)) return FALSE;

	if (buf[0] == '0') savefile_alive[n] = FALSE;
	else if (buf[0] == '1') savefile_alive[n] = TRUE;
	strnfmt(savefile_names[n], SAVEFILE_NAME_LEN, "%s", base);

	// A description too long for its slot is cut at a character boundary.
	cptr desc = at + 1;
	size_t len = 0;
	while (desc[len] && len + jchar_len(desc + len) < SAVEFILE_DESC_LEN) len += jchar_len(desc + len);
	memcpy(savefile_desc[n], desc, len);
	savefile_desc[n][len] = '\0';
	return TRUE;
}

int load_savefile_names(void)
{
	char path[1024];
	path_build(path, sizeof(path), DURNVEL_DIR_SAVE, SAVEFILE_LIST);
	FILE *fp = my_fopen(path, "r");
	if (!fp) return 0;

	char old_base[sizeof(player_base)];
	strnfmt(old_base, sizeof(old_base), "%s", player_base);
	char old_path[sizeof(savefile)];
	strnfmt(old_path, sizeof(old_path), "%s", savefile);

	int n = 0;
	char buf[1024];
	for (int line = 1; n < MAX_SAVEFILE_NAMES; line++) {
		errr got = my_fgets(fp, buf, sizeof(buf));
		if (got > 0) break;
		if (!got && !buf[0]) continue;
		if (got < 0 || !parse_list_line(buf, n)) {
			msg_format("%s の %d 行目は壊れているので読み飛ばします。", SAVEFILE_LIST, line);
			continue;
		}
		if (!use_base(savefile_names[n])) continue;
		// A character whose savefile is gone is left out.
		if (savefile_opens()) n++;
	}
	my_fclose(fp);

	strnfmt(player_base, sizeof(player_base), "%s", old_base);
	strnfmt(savefile, sizeof(savefile), "%s", old_path);
	return n;
}

errr save_savefile_names(void)
{
	int n = load_savefile_names();

	// The list is written whole beside the old one and then put in its
	// place, so a full disk or a kill midway never cuts it.
	char path[1024], temp[1024];
	path_build(path, sizeof(path), DURNVEL_DIR_SAVE, SAVEFILE_LIST);
	FILE *fp = my_fopen_replace(path, FALSE, temp, sizeof(temp));
	if (fp) {
		cptr race = get_player_race_name(p_ptr->prace, p_ptr->pracem);
		cptr cls = "";
		if (cp_ptr) cls = english_others ? c_name + cp_ptr->title : c_name + cp_ptr->jname;
		fprintf(fp, "%c%s@%s(%sの%s)は%s\n", death ? '0' : '1', player_base, player_name, race, cls,
		    death ? "死んでいる" : "生きている");
		for (int i = 0; i < n; i++) {
			if (streq(savefile_names[i], player_base)) continue;
			fprintf(fp, "%c%s@%s\n", savefile_alive[i] ? '1' : '0', savefile_names[i], savefile_desc[i]);
		}
	}
	if (!fp || my_fclose_replace(fp, temp, path)) {
		msg_format("%s を書き込めませんでした。", SAVEFILE_LIST);
		return -1;
	}
	return 0;
}

// The label letter of start-screen entry i.
static char start_label(int i)
{
	return (char)((i < 26 ? 'a' : 'A') + i % 26);
}

void dump_savefiles(int cursor, int total)
{
	for (int i = 0; i < total; i++) {
		bool cur = (i == cursor);
		char buf[80];
		char open = cur ? '[' : ' ', close = cur ? ']' : ')';
		if (i == 0) strnfmt(buf, sizeof(buf), "%c%c%c 新規キャラクター", open, start_label(i), close);
		else if (i == 1) strnfmt(buf, sizeof(buf), "%c%c%c ロード", open, start_label(i), close);
		else strnfmt(buf, sizeof(buf), "%c%c%c %s", open, start_label(i), close, savefile_names[i - 2]);
		c_put_str(cur ? TERM_L_BLUE : TERM_WHITE, buf, i / 4 + 6, (i % 4) * 20);
	}

	Term_erase(0, 5, 255);
	if (cursor == 0) c_put_str(TERM_YELLOW, "新しいキャラクターを作成する", 5, 0);
	else if (cursor == 1) c_put_str(TERM_YELLOW, "ここに表示されていない既存のセーブファイルをロードする", 5, 0);
	else if (cursor < total)
		c_put_str(savefile_alive[cursor - 2] ? TERM_L_GREEN : TERM_L_RED, savefile_desc[cursor - 2], 5, 0);
}

static void draw_start_screen(int cursor, int total)
{
	Term_clear();
	c_put_str(TERM_YELLOW, "ようこそ、ケストルーンへ。ゲームで遊ぶにはキャラクターが必要です。", 1, 8);
	put_str("8/2/4/6で移動, リターンで選択, バックスペースでセーブファイルの削除。", 3, 6);
	put_str("ESCでゲームを終了します。", 4, 32);
	dump_savefiles(cursor, total);
}

// Asks for a savefile name on row 23; FALSE on Escape or a name that cannot
// name a file (which is said).
static bool ask_savefile_name(cptr prompt)
{
	for (;;) {
		prt(prompt, 23, 0);
		char buf[16];
		strnfmt(buf, sizeof(buf), "%s", player_base);
		if (!askfor_aux(buf, sizeof(buf))) {
			prt("", 23, 0);
			return FALSE;
		}
		if (use_base(buf)) return TRUE;
		msg_print("その名前はセーブファイルの名前にできません。");
		msg_print(nullptr);
	}
}

// Removes the listed character's savefile after asking.
static void delete_listed(int entry)
{
	cptr name = savefile_names[entry - 2];
	if (!get_check(format("本当に'%s'を削除しますか?", name))) return;

	char old_base[sizeof(player_base)];
	strnfmt(old_base, sizeof(old_base), "%s", player_base);
	if (use_base(name)) fd_kill(savefile);
	strnfmt(player_base, sizeof(player_base), "%s", old_base);
	process_player_name(TRUE);
}

bool begin_screen(void)
{
	use_color = TRUE;
	int count = load_savefile_names();
	// Reports of damaged lines are read before the screen is drawn.
	msg_print(nullptr);
	int total = count + 2;
	int cursor = count ? 2 : 0;

	for (;;) {
		draw_start_screen(cursor, total);
		char c = inkey();

		if (c == ESCAPE) quit(nullptr);
		if (c == '6') {
			cursor = (cursor + 1) % total;
			continue;
		}
		if (c == '4') {
			cursor = (cursor + total - 1) % total;
			continue;
		}
		if (c == '2') {
			cursor = (cursor + 4 >= total) ? (cursor + 4) % total : cursor + 4;
			continue;
		}
		if (c == '8') {
			cursor = (cursor - 4 < 0) ? ((total + cursor - 5) % total + total) % total : cursor - 4;
			continue;
		}
		if ((c == '\b' || c == 0x7F) && cursor >= 2) {
			delete_listed(cursor);
			count = load_savefile_names();
			msg_print(nullptr);
			total = count + 2;
			cursor = count ? 2 : 0;
			continue;
		}
		if (c == '\r' || c == '\n') c = start_label(cursor);

		if (c == 'a') {
			if (ask_savefile_name("キャラクターデータを保存するセーブファイル名を入力してください: ")) return TRUE;
			continue;
		}
		if (c == 'b') {
			if (!ask_savefile_name("セーブファイル名を入力してください: ")) continue;
			if (savefile_opens()) return FALSE;
			// A mistyped name makes no new character: it is said and the
			// screen asks again.
			msg_format("セーブファイル'%s'は見つからない。", player_base);
			msg_print(nullptr);
			continue;
		}
		int entry = -1;
		if (c >= 'c' && c <= 'z') entry = c - 'a';
		else if (c >= 'A' && c <= 'Z') entry = c - 'A' + 26;
		if (entry >= 2 && entry < total && use_base(savefile_names[entry - 2])) return FALSE;
	}
}
