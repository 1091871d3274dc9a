// Game-loop state read before the game loop exists; stand-ins in standin.cpp.
#pragma once

#include "core/h-basic.h"

// The game turn counter.
extern s32b turn;
// The quest level being left, set by the stair commands.
extern s16b leaving_quest;
// The birth option that plays without the overland map.
extern bool vanilla_town;
