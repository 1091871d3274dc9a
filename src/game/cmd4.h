// The options, macros, visuals and knowledge screens; messages, notes, the
// version, the level feeling, the time and the screen redraw.
#pragma once

#include "core/h-basic.h"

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
