// The macro menu: loading a preference file, looking at, making and
// removing macros and keymaps, and appending them to a preference file as
// "A:" action lines followed by "P:" (macro) or "C:" (keymap) lines.
#include "game/cmd4.h"

#include "core/message.h"
#include "core/util.h"
#include "core/z-file.h"
#include "core/z-form.h"
#include "core/z-term.h"
#include "core/z-virt.h"
#include "data/paths.h"
#include "data/prefs.h"
#include "core/option.h"
#include "player/player.h"

#include <cstring>

#define ESCAPE 27

// Raw keys as key text: four bytes per key at most, plus the terminator.
#define KEY_TEXT_SIZE (MACRO_BUF_SIZE * 4 + 1)

errr macro_dump(cptr fname)
{
	char buf[1024], temp[1024];
	path_build(buf, sizeof(buf), DURNVEL_DIR_USER, fname);
	FILE *fff = my_fopen_replace(buf, TRUE, temp, sizeof(temp));
	if (!fff) return -1;

	static char text[KEY_TEXT_SIZE];
	std::fprintf(fff, "\n\n# 自動マクロセーブ\n\n");
	for (int i = 0; i < macro__num; i++) {
		std::fprintf(fff, "# 自動マクロセーブ\n\n");
		ascii_to_text(text, macro__act[i]);
		std::fprintf(fff, "A:%s\n", text);
		ascii_to_text(text, macro__pat[i]);
		std::fprintf(fff, "P:%s\n", text);
		std::fprintf(fff, "\n\n");
	}
	std::fprintf(fff, "\n\n\n\n");
	return my_fclose_replace(fff, temp, buf) ? -1 : 0;
}

errr keymap_dump(cptr fname)
{
	int mode = rogue_like_commands ? 1 : 0;
	char buf[1024], temp[1024];
	path_build(buf, sizeof(buf), DURNVEL_DIR_USER, fname);
	FILE *fff = my_fopen_replace(buf, TRUE, temp, sizeof(temp));
	if (!fff) return -1;

	static char text[KEY_TEXT_SIZE];
	std::fprintf(fff, "\n\n# 自動キー配置セーブ\n\n");
	for (int i = 0; i < 256; i++) {
		cptr act = keymap_act[mode][i];
		if (!act || !act[0]) continue;
		ascii_to_text(text, act);
		std::fprintf(fff, "A:%s\n", text);
		char key[2] = { (char)i, '\0' };
		ascii_to_text(text, key);
		std::fprintf(fff, "C:%d:%s\n", mode, text);
	}
	std::fprintf(fff, "\n\n\n");
	return my_fclose_replace(fff, temp, buf) ? -1 : 0;
}

void do_cmd_macro_aux(char *buf)
{
	flush();
	inkey_base = TRUE;
	char i = inkey();
	int n = 0;
	// The first key is waited for; the rest of the sequence only while keys
	// are pending. A sequence longer than the buffer is cut there.
	while (i) {
		if (n < MACRO_BUF_SIZE - 1) buf[n++] = i;
		inkey_base = TRUE;
		inkey_scan = TRUE;
		i = inkey();
	}
	buf[n] = '\0';
	flush();

	static char text[KEY_TEXT_SIZE];
	ascii_to_text(text, buf);
	Term_addstr(-1, TERM_WHITE, text);
}

void do_cmd_macro_aux_keymap(char *buf)
{
	flush();
	buf[0] = inkey();
	buf[1] = '\0';
	char text[16];
	ascii_to_text(text, buf);
	Term_addstr(-1, TERM_WHITE, text);
	flush();
}

// A command's title and its prompt.
static void macro_ask(cptr title, cptr prompt)
{
	prt(title, 16, 0);
	prt(prompt, 18, 0);
}

// Asks for a file name, "%s.prf" with the character's name to start.
static bool macro_file_prompt(cptr title, char *tmp, size_t size)
{
	macro_ask(title, "ファイル: ");
	strnfmt(tmp, size, "%s.prf", player_name);
	return askfor_aux(tmp, (int)MIN(size, (size_t)81));
}

// Edits the current action as key text at the cursor; FALSE on Escape.
static bool macro_edit_buf(void)
{
	static char text[KEY_TEXT_SIZE];
	ascii_to_text(text, macro__buf);
	char edit[81];
	strnfmt(edit, sizeof(edit), "%s", text);
	if (!askfor_aux(edit, sizeof(edit))) return FALSE;
	text_to_ascii(macro__buf, edit);
	return TRUE;
}

// Edits the current action on row 20 after the label; FALSE on Escape.
static bool macro_edit_action(cptr label)
{
	clear_from(20);
	c_prt(TERM_WHITE, label, 20, 0);
	return macro_edit_buf();
}

static void macro_show_action(void)
{
	static char text[KEY_TEXT_SIZE];
	ascii_to_text(text, macro__buf);
	prt(text, 22, 0);
}

static void macro_menu_draw(void)
{
	Term_clear();
	prt("[ マクロの設定 ]", 2, 0);
	macro_show_action();
	static cptr const rows[] = {
		"(1) ユーザー設定ファイルのロード",
		"(2) ファイルにマクロを追加",
		"(3) マクロの確認",
		"(4) マクロの作成",
		"(5) マクロの削除",
		"(6) ファイルにキー配置を追加",
		"(7) キー配置の確認",
		"(8) キー配置の作成",
		"(9) キー配置の削除",
		"(0) マクロ行動の入力",
	};
	for (int i = 0; i < 10; i++) prt(rows[i], 4 + i, 5);
	prt("コマンド: ", 16, 0);
}

// The keyset the menu makes and removes keymaps in, read when it opens.
static int macro_mode;

// One command of the menu; FALSE for a key that is none.
static bool macro_menu_key(char i)
{
	int mode = macro_mode;
	char tmp[81];
	static char pat[MACRO_BUF_SIZE];
	switch (i) {
	case '1':
		if (!macro_file_prompt("コマンド: ユーザー設定ファイルのロード", tmp, sizeof(tmp))) return TRUE;
		if (process_pref_file(tmp)) msg_print("ファイルを読み込めませんでした！");
		return TRUE;
	case '2':
		if (!macro_file_prompt("コマンド: マクロをファイルに追加する", tmp, sizeof(tmp))) return TRUE;
		if (macro_dump(tmp)) msg_print("ファイルに書き込めませんでした！");
		else msg_print("マクロを追加しました。");
		return TRUE;
	case '3': {
		macro_ask("コマンド: マクロの確認", "トリガーキー: ");
		do_cmd_macro_aux(pat);
		int k = macro_find_exact(pat);
		if (k < 0) {
			msg_print("そのキーにはマクロは定義されていません。");
			return TRUE;
		}
		strnfmt(macro__buf, sizeof(macro__buf), "%s", macro__act[k]);
		macro_show_action();
		msg_print("マクロを確認しました。");
		return TRUE;
	}
	case '4':
		macro_ask("コマンド: マクロの作成", "トリガーキー: ");
		do_cmd_macro_aux(pat);
		if (!macro_edit_action("マクロ行動: ")) return TRUE;
		macro_add(pat, macro__buf);
		msg_print("マクロを追加しました。");
		return TRUE;
	case '5':
		macro_ask("コマンド: マクロの削除", "トリガーキー: ");
		do_cmd_macro_aux(pat);
		macro_add(pat, pat);
		msg_print("マクロを削除しました。");
		return TRUE;
	case '6':
		if (!macro_file_prompt("コマンド: キー配置をファイルに追加する", tmp, sizeof(tmp))) return TRUE;
		if (keymap_dump(tmp)) msg_print("ファイルに書き込めませんでした！");
		else msg_print("キー配置を追加しました。");
		return TRUE;
	case '7': {
		macro_ask("コマンド: キー配置の確認", "押すキー: ");
		char key[2];
		do_cmd_macro_aux_keymap(key);
		cptr act = keymap_act[mode][(byte)key[0]];
		if (!act) {
			msg_print("キー配置は定義されていません。");
			return TRUE;
		}
		strnfmt(macro__buf, sizeof(macro__buf), "%s", act);
		macro_show_action();
		msg_print("キー配置を確認しました。");
		return TRUE;
	}
	case '8': {
		macro_ask("コマンド: キー配置の作成", "押すキー: ");
		char key[2];
		do_cmd_macro_aux_keymap(key);
		if (!macro_edit_action("行動: ")) return TRUE;
		char *&slot = keymap_act[mode][(byte)key[0]];
		string_free(slot);
		slot = string_make(macro__buf);
		msg_print("キー配置を追加しました。");
		return TRUE;
	}
	case '9': {
		macro_ask("コマンド: キー配置の削除", "押すキー: ");
		char key[2];
		do_cmd_macro_aux_keymap(key);
		char *&slot = keymap_act[mode][(byte)key[0]];
		string_free(slot);
		slot = nullptr;
		msg_print("キー配置を削除しました。");
		return TRUE;
	}
	case '0':
		prt("コマンド: マクロ行動の入力", 16, 0);
		Term_gotoxy(0, 22);
		(void)macro_edit_buf();
		return TRUE;
	default: return FALSE;
	}
}

void do_cmd_macros(void)
{
	macro_mode = rogue_like_commands ? 1 : 0;
	run_screen_menu(macro_menu_draw, macro_menu_key);
}
