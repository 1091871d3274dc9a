// The chat client's services the rest of the game calls.
#pragma once

#include "core/h-basic.h"

// When connected: quits the channel with the reason and closes; announce
// shows the disconnection on the message line.
void irc_disconnect_aux(cptr reason, bool announce);
