// Racial, class and corruption powers.
#pragma once

#include "core/h-basic.h"

void do_cmd_power(void);
