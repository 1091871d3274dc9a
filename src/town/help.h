// The in-game help: one-time hints hung on the event hooks.
#pragma once

#include "core/h-basic.h"

// Adds (on) or removes the hint hooks.
void ingame_help(bool on);
