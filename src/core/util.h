// Keys, macros and keymaps; screen text, word wrap and prompts; command
// requests, the command menu and the repeat buffer.
#pragma once

#include "core/h-basic.h"

// ---------------------------------------------------------------------------
// Key input, macros and keymaps

#define MACRO_MAX 256 // entries of the macro table
#define MACRO_BUF_SIZE 1024 // macro__buf, and the longest key sequence matched
#define KEYMAP_MODES 2 // 0 normal keyset, 1 roguelike keyset

// Keys with a meaning of their own inside the input stream.
#define KEY_IGNORED 29 // dropped by inkey
#define KEY_MACRO_END 30 // ends an expanded macro action; never returned
#define KEY_SPECIAL_OPEN 31 // opens a special-key trigger sequence

// The macro table: entry i of macro__pat (trigger) and macro__act (action)
// belong together; both are heap copies.  Entries 0..macro__num-1 are used,
// in the order they were first added.
extern char *macro__pat[MACRO_MAX];
extern char *macro__act[MACRO_MAX];
extern byte macro__cmd[MACRO_MAX];
extern s16b macro__num;
extern bool macro__use[256]; // some trigger begins with this byte
extern char macro__buf[MACRO_BUF_SIZE]; // action waiting for its P: or C: line

// Keymap actions by keyset and key byte; none or empty: the key stands for itself.
extern char *keymap_act[KEYMAP_MODES][256];

// Input state.  The four inkey_ flags other than inkey_next apply to one call.
extern char *inkey_next; // rest of a keymap action still to be handed out
extern bool inkey_base; // next inkey reads raw keys, no macros
extern bool inkey_scan; // next inkey does not wait; 0 when nothing is ready
extern bool inkey_xtra; // next inkey drops pending input first
extern bool inkey_flag; // the game is waiting for a command
extern s16b signal_count; // signals seen since the key reader last waited
extern bool parse_macro; // keys now coming from the queue are a macro action
extern bool parse_under; // a special-key sequence is being swallowed

// Decodes key text into raw keys (NUL-terminated).  `buf` must hold as many
// bytes as the text plus one.
void text_to_ascii(char *buf, cptr str);
// Encodes raw keys as key text; `buf` must hold four bytes per key plus one.
void ascii_to_text(char *buf, cptr str);

void macro_init();
errr macro_add(cptr pat, cptr act);
int macro_find_exact(cptr pat);
int macro_find_check(cptr pat);
int macro_find_maybe(cptr pat);
int macro_find_ready(cptr pat);

void flush();
void bell();
void sound(int val);

char inkey_aux();
char inkey();

// ---------------------------------------------------------------------------
// Screen text, word wrap and prompts

extern int screen_depth;
extern byte character_icky;
extern bool askfor_aux_complete;
extern int complete_where;

void move_cursor(int row, int col);
void c_put_str(byte attr, cptr str, int row, int col);
void put_str(cptr str, int row, int col);
void c_prt(byte attr, cptr str, int row, int col);
void prt(cptr str, int row, int col);
void c_roff(byte attr, cptr str);
void roff(cptr str);
void clear_from(int row);
void screen_save();
void screen_load();
// The length of both is the size of buf; the text is at most one byte shorter.
bool askfor_aux(char *buf, int size);
bool get_string(cptr prompt, char *buf, int size);
bool get_check(cptr prompt);
bool get_com(cptr prompt, char *command);
s32b get_quantity(cptr prompt, s32b max);
void pause_line(int row);

// One row of the command-word table that the line editor completes from.
struct cli_comm {
	cptr comm; // short word; null ends the table
	cptr alias; // long word
	cptr descrip; // description
	void (*func)(); // what the word runs
};
extern cli_comm *cli_info;

// The chat words of the command line reach the chat client through these;
// the client installs its own when the program starts, and while none is
// installed the words do nothing.
extern void (*chat_connect_hook)(void);
extern void (*chat_say_hook)(void);
extern void (*chat_disconnect_hook)(void);
// The end of the game leaves the chat with this line (how the game ended)
// through the same client, when one is installed.
extern void (*chat_quit_hook)(cptr reason);

// ---------------------------------------------------------------------------
// Command requests, the command menu and the repeat buffer

#define REQUEST_BUF_SIZE 256
#define REPEAT_MAX 20
#define MAX_MENU_NUM 13 // menus of the command-menu file
#define MAX_MENU_ENTRY 12 // entries in each menu
#define MAX_MENU_SP 256 // alternative labels

extern s16b command_cmd;
extern s16b command_arg;
extern s16b command_rep; // repetitions of the current command left
extern s16b command_dir;
extern s16b command_new;
extern s16b command_see; // the item prompt shows its list
extern s16b command_wrk; // the item prompt's current place
extern char request_command_buffer[REQUEST_BUF_SIZE];

extern int repeat__key[REPEAT_MAX];
extern int repeat__cnt;
extern int repeat__idx;

struct menu_entry {
	char *label;
	byte key; // command key, or the number of a sub-menu
	byte is_command; // non-zero: key is a command; zero: key opens sub-menu key
};

struct special_menu_entry {
	char *label;
	byte menu_no;
	byte entry_no;
	byte cond_kind; // 1 class, 2 place, other: constant
	byte cond_value;
};

extern menu_entry menu_info[MAX_MENU_NUM][MAX_MENU_ENTRY];
extern s32b max_menu[MAX_MENU_NUM];
extern special_menu_entry special_menu_info[MAX_MENU_SP];
extern s32b max_menu_sp;

// Empties the command menu's tables, releasing every label (each one a heap
// copy of its own, as the menu file makes them).
void menu_wipe(void);

// The key of a lettered menu's entry i: a..z, then 0..9.
char menu_entry_key(int i);
// The entry a key names (a..z, then 0..9), -1 for none.
int menu_key_entry(char c);

// What a lettered menu shows: show saves the screen and lists the entries,
// hide puts the screen back, name is entry i's name for the question
// confirm (a format with one %s) that an upper-case key asks first.
struct menu_key_shape {
	void (*show)(void *ctx);
	void (*hide)(void);
	cptr (*name)(int i, void *ctx);
	cptr confirm;
};

// Asks prompt until a key names one of num entries (Return takes a lone
// one; space, '*' and '?' show or hide the list, shown at once with the
// option always_show_list): the entry, or -1 when the player left.
int menu_key_choose(cptr prompt, int num, const menu_key_shape *shape, void *ctx);
void request_command(int in_store);
char inkey_from_menu();
cptr menu_name(int menu, int entry);
int get_keymap_dir(char ch);
void repeat_push(int what);
bool repeat_pull(int *what);
void repeat_check();
u32b get_number(u32b value, u32b max, int y, int x, char *cmd);
void get_count(int number, int max);
bool is_a_vowel(int ch);
