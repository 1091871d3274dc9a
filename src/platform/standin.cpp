// Stand-ins for front-end services not built yet: durnvel_color_table, the
// window names, the gamma value and the chat client's disconnection.
#include "core/util-deps.h"
#include "platform/frontend.h"
#include "platform/irc.h"

// stand-in: the palette (index byte, red, green, blue) of each colour
byte durnvel_color_table[256][4];

void irc_disconnect_aux(cptr, bool) {} // stand-in: there is no chat connection

// stand-in: the names the windows have until a front end names them
cptr durnvel_term_name[8] = { "Kestrune", "Mirror", "Recall", "Choice", "Term-4", "Term-5", "Term-6", "Term-7" };
u16b gamma_val; // stand-in
