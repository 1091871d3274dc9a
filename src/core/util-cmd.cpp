// Command requests: counts, raw and control prefixes, keymaps, inscription
// checks, the repeat buffer and the command menu.
#include "core/util.h"

#include "core/defines.h"

#include <cstdlib>
#include <cstring>

#include "core/japanese.h"
#include "core/message.h"
#include "core/option.h"
#include "core/util-deps.h"
#include "core/z-form.h"
#include "core/z-term.h"
#include "core/z-util.h"
#include "core/types.h"

// Turns key presses into one game command and keeps the answers that let it be repeated.
// request_command loops until it has a usable key, feeding keymap actions back in through
// inkey_next, and may take the key from the two-column command menu. The result is left in the
// command_ globals. repeat_check works on command_cmd, so it has to come after request_command,
// and later prompts such as get_quantity share the same repeat buffer. The rest are helpers for
// lettered lists, directions and numbers.
s16b command_cmd;
s16b command_arg;
s16b command_rep;
s16b command_dir;
s16b command_new;
s16b command_see;
s16b command_wrk;
char request_command_buffer[REQUEST_BUF_SIZE];

int repeat__key[REPEAT_MAX];
int repeat__cnt;
int repeat__idx;

menu_entry menu_info[MAX_MENU_NUM][MAX_MENU_ENTRY];
s32b max_menu[MAX_MENU_NUM];
special_menu_entry special_menu_info[MAX_MENU_SP];
s32b max_menu_sp;

// Entry 25 gets 'z', 26 gets '0' and 35 gets '9'; menu_key_entry is the inverse, so the two must
// change together.
char menu_entry_key(int i)
{
	return (char)(i < 26 ? 'a' + i : '0' + (i - 26));
}

int menu_key_entry(char c)
{
	if (c >= 'a' && c <= 'z') return c - 'a';
	if (c >= '0' && c <= '9') return 26 + (c - '0');
	return -1;
}

// Keys read before a lettered menu gives up: only a stuck key source gets there.
constexpr int MENU_KEYS_MAX = 1000;

// Returns the index of the chosen entry, or -1 on escape, an empty list or too many keys. A
// capital letter picks the same entry as its small one but asks for confirmation first, and a
// refusal goes back to reading keys.
int menu_key_choose(cptr prompt, int num, const menu_key_shape *shape, void *ctx)
{
	if (num <= 0) return -1;
	bool shown = FALSE;
	if (always_show_list) {
		shape->show(ctx);
		shown = TRUE;
	}
	int choice = -1;
	for (int keys = 0; keys < MENU_KEYS_MAX; keys++) {
		char c;
		if (!get_com(prompt, &c)) break;
		if (c == ' ' || c == '*' || c == '?') {
			if (shown) shape->hide();
			else shape->show(ctx);
			shown = !shown;
			continue;
		}
		if ((c == '\r' || c == '\n') && num == 1) {
			choice = 0;
			break;
		}
		bool ask = c >= 'A' && c <= 'Z';
		int i = menu_key_entry(ask ? (char)(c - 'A' + 'a') : c);
		if (i < 0 || i >= num) {
			bell();
			continue;
		}
		if (ask && !get_check(format(shape->confirm, shape->name(i, ctx)))) continue;
		choice = i;
		break;
	}
	if (shown) shape->hide();
	return choice;
}

void menu_wipe(void)
{
	// The labels are owned by these tables and come from the C heap; clearing each entry after the
	// free keeps a second wipe harmless.
	for (auto &menu : menu_info)
		for (menu_entry &e : menu) {
			std::free(e.label);
			e = menu_entry{};
		}
	for (s32b &n : max_menu) n = 0;
	for (special_menu_entry &e : special_menu_info) {
		std::free(e.label);
		e = special_menu_entry{};
	}
	max_menu_sp = 0;
}

#define ESCAPE 27
#define KTRL(X) ((X)&0x1F)

// What inkey_next points at to mark the next key as raw: no keymap applies.
static char raw_mark[1] = "";

static cptr keymap_of(int mode, char key)
{
	// The cast keeps keys above 127 from becoming negative indexes where char is signed.
	cptr act = keymap_act[mode][(byte)key];
	return (act && *act) ? act : nullptr;
}

// Asks "本当ですか? " for every caret of an inscription that is followed by
// the command's key or by '*'; false when any answer was no.
static bool inscription_confirms(cptr s, char key)
{
	bool ok = true;
	while (*s) {
		// Steps over both bytes of a double-byte character, so that its second byte is not taken
		// for a caret.
		if (iskanji(*s) && s[1]) {
			s += 2;
			continue;
		}
		if (*s == '^' && s[1] && (s[1] == key || s[1] == '*')) {
			if (!get_check("本当ですか? ")) ok = false;
		}
		s++;
	}
	return ok;
}

void request_command(int in_store)
{
	int mode = rogue_like_commands ? 1 : 0;
	char cmd;

	command_cmd = 0;
	command_arg = 0;
	command_dir = 0;

	while (true) {
		if (command_new) {
			msg_print(nullptr);
			cmd = (char)command_new;
			command_new = 0;
		} else {
			msg_flag = false;
			inkey_flag = true;
			cmd = inkey();
			if (use_command_menu && !in_store && (cmd == '\r' || cmd == 'X') && !keymap_of(mode, cmd))
				cmd = inkey_from_menu();
		}

		prt("", 0, 0);

		if (cmd == '0') {
			int old_arg = command_arg;
			command_arg = 0;
			prt("回数: ", 0, 0);
			while (true) {
				cmd = inkey();
				if (cmd == 0x7F || cmd == '\b') {
					command_arg = command_arg / 10;
				} else if (cmd >= '0' && cmd <= '9') {
					// A fifth digit gives 9999: 999 then 5 makes 9995, and any digit after that
					// hits this cap, which also keeps the count within an s16b.
					if (command_arg > 999) {
						bell();
						command_arg = 9999;
					} else {
						command_arg = command_arg * 10 + (cmd - '0');
					}
				} else {
					break;
				}
				prt(format("回数: %d", command_arg), 0, 0);
			}
			if (command_arg == 0) {
				command_arg = 99;
				prt(format("回数: %d", command_arg), 0, 0);
			}
			// A count is already set only when the loop came round again, for instance through a
			// keymap action that starts with '0'; the earlier count then wins.
			if (old_arg != 0) {
				command_arg = old_arg;
				prt(format("回数: %d", command_arg), 0, 0);
			}
			// Space or Enter only ends the count, so the command itself is asked for separately;
			// this also lets a digit be the command.
			if (cmd == ' ' || cmd == '\n' || cmd == '\r') {
				if (!get_com("コマンド: ", &cmd)) {
					command_arg = 0;
					continue;
				}
			}
		}

		if (cmd == '\\') {
			(void)get_com("コマンド: ", &cmd);
			if (!inkey_next) inkey_next = raw_mark;
		}

		if (cmd == '^') {
			if (get_com("CTRL: ", &cmd)) cmd = KTRL(cmd);
		}

		cptr act = keymap_of(mode, cmd);
		// A non-null inkey_next means the key was marked raw or more keys are queued, so no keymap
		// is applied. The action is copied to a global buffer because inkey_next keeps pointing
		// into it after this pass.
		if (act && !inkey_next) {
			strnfmt(request_command_buffer, sizeof(request_command_buffer), "%s", act);
			inkey_next = request_command_buffer;
			continue;
		}

		if (!cmd) continue;
		break;
	}

	command_cmd = (byte)cmd;

	// cmd is not zero here, which matters because strchr would find the terminator for a zero key.
	if (always_repeat && command_arg <= 0 && std::strchr("TBDoc+", cmd)) command_arg = 99;

	// The key the player would type for this command, for inscriptions.
	char caret_command = cmd;
	for (int k = 1; k < 256; k++) {
		cptr a = keymap_act[mode][k];
		if (a && (byte)a[0] == (byte)cmd && !a[1]) {
			caret_command = (char)k;
			break;
		}
	}

	for (int i = INVEN_WIELD; i < INVEN_TOTAL; i++) {
		cptr s = equipment_inscription(i);
		if (!s) continue;
		// A refusal turns the command into a space, which repeat_check ignores, so the previous
		// command stays repeatable.
		if (!inscription_confirms(s, caret_command)) command_cmd = ' ';
	}

	prt("", 0, 0);
}

// ---------------------------------------------------------------------------
// The command menu

cptr menu_name(int menu, int entry)
{
	for (int i = 0; i < max_menu_sp; i++) {
		const special_menu_entry &sp = special_menu_info[i];
		if (sp.menu_no != menu || sp.entry_no != entry) continue;
		int value;
		switch (sp.cond_kind) {
		case 1: value = player_class_number(); break;
		case 2: value = player_place_kind(); break;
		// This value never equals cond_value (0 gives 1, anything else gives 0), so an entry with
		// another condition kind is skipped.
		default: value = (sp.cond_value == 0) ? 1 : 0; break;
		}
		if (value == sp.cond_value) return sp.label ? sp.label : "";
	}
	if (menu < 0 || menu >= MAX_MENU_NUM || entry < 0 || entry >= MAX_MENU_ENTRY) return "";
	return menu_info[menu][entry].label ? menu_info[menu][entry].label : "";
}

static void menu_draw(int menu, int top, int left)
{
	int n = max_menu[menu];
	put_str("+----------------------------------------------------+", top, left);
	for (int i = 0; i < n; i++) {
		int row = top + 1 + i / 2;
		if (i % 2 == 0) put_str("|                                                    |", row, left);
		put_str(menu_name(menu, i), row, left + 4 + (i % 2) * 24);
	}
	put_str("+----------------------------------------------------+", top + 1 + (n + 1) / 2, left);
}

// The selection after a step down or up within its column.
static int menu_step(int sel, int n, bool down)
{
	// Entries alternate between the columns, so a step is 2 and wraps within its column. With n =
	// 5 the left column is 0, 2, 4 and wraps modulo 6 (4 down gives 0), while the right one is 1,
	// 3 and wraps modulo 4 (3 down gives 1).
	if (n % 2 == 0) return down ? (sel + 2) % n : (sel + n - 2) % n;
	if (sel % 2) return down ? (sel + 2) % (n - 1) : (sel + n - 3) % (n - 1);
	return down ? (sel + 2) % (n + 1) : (sel + n - 1) % (n + 1);
}

char inkey_from_menu()
{
	if (max_menu[0] <= 0) return '\r';

	prt("", 0, 0);
	screen_save();

	int top = (player_rows_below_panel_top() > 10) ? 2 : 13;
	int left = 15;
	int menu = 0;
	int sel = 0;
	int main_sel = 0;
	char result = ESCAPE;

	menu_draw(menu, top, left);

	while (true) {
		int n = max_menu[menu];
		int row = top + 1 + sel / 2;
		int col = left + 2 + (sel % 2) * 24;
		put_str("》", row, col);
		move_cursor_to_player();
		char c = inkey();
		put_str("  ", row, col);

		if (c == ' ' || c == 'x' || c == 'X' || c == '\r' || c == '\n') {
			const menu_entry &e = menu_info[menu][sel];
			if (e.is_command) {
				result = (char)e.key;
				break;
			}
			// An empty submenu is not opened, because menu_step and the column switch need at
			// least one entry.
			if (e.key < MAX_MENU_NUM && max_menu[e.key] > 0) {
				main_sel = sel;
				menu = e.key;
				sel = 0;
				top += 2;
				left += 8;
				menu_draw(menu, top, left);
			}
		} else if (c == ESCAPE || c == 'z' || c == 'Z' || c == '0') {
			if (menu == 0) {
				result = ESCAPE;
				break;
			}
			menu = 0;
			sel = main_sel;
			top -= 2;
			left -= 8;
			// Loading removes both menus from the screen, and saving again at once keeps one save
			// open for the load at the end.
			screen_load();
			screen_save();
			menu_draw(menu, top, left);
		} else if (c == '2' || c == 'j' || c == 'J') {
			sel = menu_step(sel, n, true);
		} else if (c == '8' || c == 'k' || c == 'K') {
			sel = menu_step(sel, n, false);
		} else if (c == '4' || c == '6' || c == 'h' || c == 'H' || c == 'l' || c == 'L') {
			// In an odd-sized menu the last entry has no right neighbour, so it moves to the one
			// before: with 5 entries, 4 goes to 3.
			if (sel % 2 || sel == n - 1) sel--;
			else sel++;
			// A menu of one entry has no other column.
			if (sel < 0) sel = 0;
		}
	}

	screen_load();
	// The menu yields the command's own key, so request_command must not run it through a keymap.
	if (!inkey_next) inkey_next = raw_mark;
	return result;
}

// ---------------------------------------------------------------------------
// Directions, the repeat buffer and numbers

int get_keymap_dir(char ch)
{
	int d = 0;
	if (ch >= '0' && ch <= '9') {
		d = ch - '0';
	} else {
		int mode = rogue_like_commands ? 1 : 0;
		cptr act = keymap_of(mode, ch);
		if (act) {
			for (cptr s = act; *s; s++) {
				if (iskanji(*s) && s[1]) {
					s++;
					continue;
				}
				// The last digit in the action wins, so an action such as a walk command followed
				// by 4 yields 4.
				if (*s >= '0' && *s <= '9') d = *s - '0';
			}
		}
	}
	if (d == 5) d = 0;
	return d;
}

void repeat_push(int what)
{
	if (repeat__cnt >= REPEAT_MAX) return;
	repeat__key[repeat__cnt++] = what;
	// The read position moves along with the count, so a freshly recorded answer is not pulled
	// back by the next prompt.
	repeat__idx++;
}

bool repeat_pull(int *what)
{
	if (repeat__idx >= repeat__cnt) return false;
	*what = repeat__key[repeat__idx++];
	return true;
}

void repeat_check()
{
	int what;
	if (command_cmd == ESCAPE || command_cmd == ' ' || command_cmd == '\r' || command_cmd == '\n') return;
	if (command_cmd == 'n') {
		// Rewinds without clearing, so the old command comes first and its answers follow for
		// later pulls. With nothing recorded the command stays 'n'.
		repeat__idx = 0;
		if (repeat_pull(&what)) command_cmd = (s16b)what;
		return;
	}
	repeat__cnt = 0;
	repeat__idx = 0;
	repeat_push(command_cmd);
}

u32b get_number(u32b value, u32b max, int y, int x, char *cmd)
{
	bool first = true;
	while (true) {
		prt(format("%lu", (unsigned long)value), y, x);
		char c = inkey();
		*cmd = c;
		if (c == ESCAPE) return 0;
		if (c == 0x7F || c == '\b') {
			value /= 10;
		} else if (c >= '0' && c <= '9') {
			u32b d = (u32b)(c - '0');
			// The first digit replaces the offered value, and the 64-bit sum cannot wrap before it
			// is compared with max. With 25 offered and max 30, typing 2 then 7 gives 27, while 4
			// then 0 stops at 30.
			u64b next = first ? d : (u64b)value * 10 + d;
			if (next > max || next > 0xFFFFFFFFull) {
				bell();
				value = max;
			} else {
				value = (u32b)next;
			}
		} else {
			return value;
		}
		first = false;
	}
}

void get_count(int number, int max)
{
	command_arg = (s16b)number;
	if (flush_command) flush();
	prt("いくつ: ", 0, 0);
	char cmd;
	// Negative arguments become 0 first, since the unsigned casts would turn them into huge
	// numbers. Escape leaves a count of 0.
	command_arg = (s16b)get_number((u32b)(number < 0 ? 0 : number), (u32b)(max < 0 ? 0 : max), 0, 10, &cmd);
	prt("", 0, 0);
}

bool is_a_vowel(int ch)
{
	switch (ch) {
	case 'a':
	case 'e':
	case 'i':
	case 'o':
	case 'u':
	case 'A':
	case 'E':
	case 'I':
	case 'O':
	case 'U':
		return true;
	default:
		return false;
	}
}
