// Stand-ins for front-end services not built yet: durnvel_color_table and
// the chat client's disconnection.
#include "core/util-deps.h"
#include "platform/irc.h"

// stand-in: the palette (index byte, red, green, blue) of each colour
byte durnvel_color_table[256][4];

void irc_disconnect_aux(cptr, bool) {} // stand-in: there is no chat connection
