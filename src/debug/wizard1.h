// The spoiler files.
#pragma once

#include "core/h-basic.h"

// The spoiler menu: writes the chosen reference file into the user directory.
void do_cmd_spoilers(void);
