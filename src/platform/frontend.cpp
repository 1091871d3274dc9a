// Front-end globals, with the values of a text-only front end until one
// sets its own before the start-up.
#include "platform/frontend.h"

bool use_graphics = FALSE;
cptr DURNVEL_SYS = "hdl";
cptr DURNVEL_GRAF = "old";
