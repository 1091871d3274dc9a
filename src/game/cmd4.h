// The options, macros, visuals and knowledge screens.
#pragma once

#include "core/h-basic.h"

// The screen of one option page; with read_only set it cannot be changed.
void do_cmd_options_aux(int page, cptr info, bool read_only);
