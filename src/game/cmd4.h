// The commands of messages, notes, options, visuals and screen dumps.
#pragma once

#include "core/h-basic.h"

// Writes the current screen to a file the player names.
void do_cmd_save_screen(void);
