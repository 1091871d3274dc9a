// The options, macros, visuals and knowledge screens, messages, notes and
// screen dumps.
#pragma once

#include "core/h-basic.h"

// The screen of one option page; with read_only set it cannot be changed.
void do_cmd_options_aux(int page, cptr info, bool read_only);
// Writes the current screen to a file the player names.
void do_cmd_save_screen(void);
// The character's corruptions in the text viewer.
void do_cmd_knowledge_corruptions(void);
