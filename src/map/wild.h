// The overland map and the towns on it.
#pragma once

#include "core/h-basic.h"

// The birth option that plays without the overland map.
extern bool vanilla_town;

// The last overland area made was a random encounter.
extern bool ambush_flag;
