// Stand-ins for core services whose owner has not landed yet:
// msg_flag, msg_print, msg_format (the message line).
#include <cstdarg>

#include "core/h-basic.h"

// stand-in: the message line
bool msg_flag = false;

// stand-in: the message line
void msg_print(cptr) {}

// stand-in: the message line
void msg_format(cptr, ...) {}
