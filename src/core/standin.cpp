// Stand-ins for services of the message package that is not built yet:
// msg_print, cmsg_print, msg_format, cmsg_format.
#include "core/h-basic.h"

// Stand-in: the message line is not built yet; the text goes nowhere.
void cmsg_print(byte, cptr) {}

// Stand-in: as cmsg_print in white.
void msg_print(cptr) {}

// Stand-in: formatted message.
void msg_format(cptr, ...) {}

// Stand-in: formatted message in colour.
void cmsg_format(byte, cptr, ...) {}
