// Object services other subsystems reach that stand in until their own code
// is built (definitions in standin.cpp); the generation and floor services
// themselves are in make.h.
#pragma once

#include "core/h-basic.h"
#include "core/types.h"
#include "object/make.h"

#include <cstdio>

// Lists what a fully known object does, on screen or into a file; TRUE
// when it showed or wrote a line.
bool identify_fully_aux(object_type *o_ptr, FILE *fff);

