// Stand-ins for the player subsystem until it is built: character_generated.

#include "core/h-basic.h"

// stand-in: a character exists.
bool character_generated = FALSE;
