// Services of other subsystems that the key, prompt and preference code
// calls, declared here until their owners' headers exist.
#pragma once

#include "core/h-basic.h"

#include "core/message.h"

extern bool character_saved;
extern s16b signal_count;

extern byte misc_to_attr[256];
extern char misc_to_char[256];
extern byte durnvel_color_table[256][4];
extern char player_base[32];
