// The options, macros, visuals and knowledge screens; messages, notes, the
// version, the level feeling, the time and the screen redraw.
#pragma once

#include "core/h-basic.h"

// The screen of one option page; with read_only set it cannot be changed.
void do_cmd_options_aux(int page, cptr info, bool read_only);
// Writes the current screen to a file the player names.
void do_cmd_save_screen(void);
void do_cmd_redraw(void);
void do_cmd_change_name(void);
void do_cmd_message_one(void);
void do_cmd_messages(void);
void do_cmd_options(void);
void do_cmd_pref(void);
void do_cmd_macros(void);
void do_cmd_visuals(void);
void do_cmd_colors(void);
void do_cmd_note(void);
void do_cmd_version(void);
void do_cmd_feeling(void);
void do_cmd_knowledge(void);
void do_cmd_checkquest(void);
void do_cmd_time(void);
// The character's corruptions in the text viewer.
void do_cmd_knowledge_corruptions(void);
