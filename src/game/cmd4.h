// The commands that look and tell rather than act: looking, targeting and
// the symbol query; the options, macros, visuals and colour screens;
// messages, notes, the version, the level feeling and screen dumps; the
// knowledge menus.
//
// cmd4-look.cpp: target, look, locate, symbol query, grid mana.
// cmd4-options.cpp: the options menu and its screens, option dump, "".
// cmd4-macro.cpp: the macro and keymap menu and dumps.
// cmd4-visual.cpp: the visuals and colour menus.
// cmd4-msg.cpp: redraw, character sheet, messages, notes, version,
//   feeling, screen dumps.
// cmd4-know.cpp: the knowledge menu and its lists.
#pragma once

#include "core/h-basic.h"

// ---- Looking (cmd4-look.cpp) ----

#define IDENT_INFO_ROWS 91
// What each map symbol stands for, "symbol:description"; null-ended, the
// English table used with english_monster.
extern cptr const ident_info[IDENT_INFO_ROWS + 1];
extern cptr const J_ident_info[IDENT_INFO_ROWS + 1];

void do_cmd_target(void);
void do_cmd_look(void);
void do_cmd_locate(void);
void do_cmd_query_symbol(void);
// The town's paid symbol query: TRUE when the player left without seeing a
// recall, FALSE once one was shown (it stays on the screen).
bool research_mon(void);
void do_cmd_sense_grid_mana(void);
// The sort hooks of the race lists: u the race array, v the sort mode
// (4 by kills, 2 by level).
bool durn_sort_comp_hook(void *u, void *v, int a, int b);
void durn_sort_swap_hook(void *u, void *v, int a, int b);

// ---- Options (cmd4-options.cpp) ----

// Runs one of the full-screen menus: the screen is borrowed while it runs;
// each round draws the menu and reads a key; Escape leaves, a key that
// choose does not know rings the bell, and after every choice the message
// line is flushed.
void run_screen_menu(void (*draw)(void), bool (*choose)(char key));

void do_cmd_options(void);
// The screen of one option page; with read_only set it cannot be changed.
void do_cmd_options_aux(int page, cptr info, bool read_only);
void do_cmd_options_cheat(cptr info);
void do_cmd_options_autosave(cptr info);
void do_cmd_options_win(void);
// The next autosave frequency of the cycle; 0 for a value outside it.
s16b toggle_frequency(s16b current);
// Appends the settings to a file of the user directory: 0, or -1 when it
// cannot be opened.
errr option_dump(cptr fname);
// Asks for a preference file (prompt on the given row) and loads it.
void do_cmd_pref_file_hack(int row);
// Asks for one preference line and applies it.
void do_cmd_pref(void);

// ---- Macros and keymaps (cmd4-macro.cpp) ----

void do_cmd_macros(void);
// Append every macro, or every keymap of the current keyset, to a file of
// the user directory: 0, or -1 when it cannot be opened.
errr macro_dump(cptr fname);
errr keymap_dump(cptr fname);
// Reads a trigger sequence (MACRO_BUF_SIZE bytes) and echoes it as text.
void do_cmd_macro_aux(char *buf);
// Reads one key into a one-key string (2 bytes) and echoes it as text.
void do_cmd_macro_aux_keymap(char *buf);

// ---- Visuals and colours (cmd4-visual.cpp) ----

void do_cmd_visuals(void);
void do_cmd_colors(void);

// ---- Messages, notes and dumps (cmd4-msg.cpp) ----

void do_cmd_redraw(void);
void do_cmd_change_name(void);
// Steps the tactic or the movement by delta (-1 or +1), wrapping.
void do_cmd_change_tactic(int delta);
void do_cmd_change_movement(int delta);
void do_cmd_message_one(void);
void do_cmd_messages(void);
void do_cmd_note(void);
void do_cmd_version(void);
// The date and the time of day with a remark.
void do_cmd_time(void);
// The feeling texts by the level's feeling 0-10.
extern cptr const do_cmd_feeling_text[11];
void do_cmd_feeling(void);
// Writes the main screen to "dump.txt", and reads it back.
void do_cmd_save_screen(void);
void do_cmd_load_screen(void);
void do_cmd_html_dump(void);

// ---- Knowledge (cmd4-know.cpp) ----

void do_cmd_knowledge(void);
void do_cmd_knowledge_artifacts(void);
void do_cmd_knowledge_uniques(void);
void do_cmd_knowledge_objects(void);
void do_cmd_knowledge_kill_count(void);
// The character's corruptions in the text viewer.
void do_cmd_knowledge_corruptions(void);
void do_cmd_knowledge_pets(void);
void do_cmd_knowledge_quests(void);
void do_cmd_knowledge_fates(void);
void do_cmd_knowledge_traps(void);
void do_cmd_knowledge_notes(void);
// The quest list alone (Ctrl-Q).
void do_cmd_checkquest(void);
// Insert an index into an array sorted by level, after equal levels.
void insert_sort_unique(int *who, int *num, int r_idx);
void insert_sort_quest(int *order, int *num, int q_idx);
// The mana the pets cost each turn, in percent.
int pet_upkeep(int count, int level_sum);
