// The shared effect routines.
//
// Stand-ins until the effects subsystem is built (see standin.cpp).
#pragma once

#include "core/h-basic.h"

extern bool hack_no_detect_message;
bool detect_objects_normal(void);
bool detect_objects_gold(void);
