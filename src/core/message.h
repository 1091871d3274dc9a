// Messages on the top line of the main window, and the history of the last
// 2047 of them.
#pragma once

#include "core/h-basic.h"

#define MESSAGE_MAX 2048 // ring slots (one always free)
#define MESSAGE_BUF 32768 // bytes of message text, written in a circle

// Message kinds.
#define MESSAGE_GAME 1
#define MESSAGE_CHAT 2

// Where the top line wraps; a longer message is shown in pieces.
#define MESSAGE_LINE 72

// The history. Made (zeroed) at start-up, or by the first message_add.
extern u16b *message__ptr; // where each slot's text starts in message__buf
extern byte *message__color;
extern byte *message__type;
extern u16b *message__count; // repeats of an identical message in a row
extern char *message__buf;
extern u16b message__next; // the slot the next message takes
extern u16b message__last; // the oldest slot in use
extern u16b message__head; // where the next text is written
extern u16b message__tail; // the first byte that may not be overwritten

// Makes the history if it is not made yet.
void message_init(void);
// Empties the history (made first when there is none yet); the message line
// itself is left as it is.
void message_wipe(void);

// The top line.
extern bool msg_flag; // a message is showing
extern int message_column; // where the next message would start

// Age 0 is the newest message.
s16b message_num(void);
cptr message_str(int age);
byte message_color(int age);
byte message_type(int age);
void message_add(byte type, cptr str, byte color);

void cmsg_print(byte color, cptr msg);
void msg_print(cptr msg);
void msg_format(cptr fmt, ...);
void cmsg_format(byte color, cptr fmt, ...);
void msg_flush(int x);
void display_message(int x, int y, int split, byte color, cptr t);
