// Debug commands: the debug key table and its routines, the object editor,
// and the few debug routines the game itself calls.
#pragma once

#include "core/h-basic.h"
#include "core/types.h"

// ---- The debug key table ----

// One debug key: its key, what it does (for the menu and help) and its handler.
struct debug_row {
	char key;
	cptr name;
	void (*run)(void);
};

extern const debug_row debug_table[];
extern const int debug_table_rows;

// The row of a debug key, or nullptr.
const debug_row *debug_find(int key);

// The debug command menu: reads one key and runs its row, with the count
// prefix (command_arg) as the number most keys take.
void do_cmd_debug(void);

// ---- Routines the game also calls ----

// Places one monster of the race next to the player, hostile or as a pet;
// nothing for a race outside the table.
void do_cmd_wiz_named(int r_idx, bool slp);
void do_cmd_wiz_named_friendly(int r_idx, bool slp);
// Lifts curses, restores stats and level, fills hit points, mana and
// sanity and cures every ailment.
void do_cmd_wiz_cure_all(void);
// Rolls the character's hit points per level again and tells the new rank.
void do_cmd_rerate(void);

// ---- Object creation and the object editor ----

// An object chosen from the class and kind menus, dropped next to the player.
void wiz_create_item(void);
// An object by kind number, dropped next to the player.
void wiz_create_item_2(void);
// The object editor on an object of the pack, the equipment or the floor.
void do_cmd_wiz_play(void);
// The object's record and flag words on the screen.
void wiz_display_item(object_type *o_ptr);

// The menu row of object classes: a class and its name.
struct wiz_tval_row {
	byte tval;
	cptr desc;
};
// The classes of the creation menu, ended by a row of class 0.
extern const wiz_tval_row wiz_tvals[];

// ---- Shared by the debug files ----

// No default answer for wiz_get_number.
#define WIZ_NO_DEFAULT (-0x7FFFFFFF - 1)
// Asks for a number of at most len characters with the default shown (none
// for WIZ_NO_DEFAULT): FALSE on Escape.
bool wiz_get_number(cptr prompt, int len, s32b def, s32b *out);
// Asks for the character's derived state, the status lines and the map again.
void wiz_redraw_screen(void);

// The kind's name as the menus list it: no leading blanks and "&", no "~".
void strip_name(char *buf, int k_idx);
