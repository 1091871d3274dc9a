// Stores and the home.
#pragma once

#include "core/h-basic.h"

// Enters the store or building whose entrance is underfoot.
void do_cmd_store(void);
