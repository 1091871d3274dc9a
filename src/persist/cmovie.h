// Screen recordings.
#pragma once

#include "core/h-basic.h"

void do_start_cmovie(void);
void do_stop_cmovie(void);
