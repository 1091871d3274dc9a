// The projection engine and the harm that reaches the player.
//
// Stand-ins until the effects subsystem is built (see standin.cpp).
#pragma once

#include "core/h-basic.h"

// Damages the player through the usual defences; the killer text names the
// cause of death.
void take_hit(int damage, cptr kb_str);
