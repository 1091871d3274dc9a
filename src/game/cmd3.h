// The pack and equipment commands, looking, the portable hole and the
// command line.
#pragma once

#include "core/h-basic.h"

// What a portable hole weighs for the class that carries things in it.
s32b portable_hole_weight(void);
