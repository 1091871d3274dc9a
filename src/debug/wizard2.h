// The debug commands.
#pragma once

#include "core/h-basic.h"

void do_cmd_debug(void);
