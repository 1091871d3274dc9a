// The message-line routines the script host prints through.
#pragma once

#include "core/h-basic.h"
#include "core/z-term.h"

void cmsg_print(byte attr, cptr msg);
void msg_print(cptr msg);
void msg_format(cptr fmt, ...);
void cmsg_format(byte attr, cptr fmt, ...);

