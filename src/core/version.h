// The program's name and version.
#pragma once

#include "core/h-basic.h"

// Version bytes, also written at the head of every data cache.
#define VERSION_MAJOR 2
#define VERSION_MINOR 8
#define VERSION_PATCH 1
#define VERSION_EXTRA 0

extern cptr const durnvel_name;
