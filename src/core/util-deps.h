// Services of other subsystems that the key, prompt and preference code
// calls, declared here until their owners' headers exist.
#pragma once

#include "core/h-basic.h"

#include "core/message.h"

extern bool character_saved;
extern s16b signal_count;

// Record counts of the data tables whose looks preference lines change.
extern u16b max_r_idx, max_re_idx, max_rmp_idx, max_t_idx, max_k_idx, max_f_idx, max_st_idx;

extern byte misc_to_attr[256];
extern char misc_to_char[256];
extern byte tval_to_attr[128];
extern byte durnvel_color_table[256][4];
extern char player_base[32];
