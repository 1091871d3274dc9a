// The chat client: one channel on one server, over one connection polled
// from the game's own thread. The typed commands call irc_connect,
// irc_chat and irc_disconnect; the end of the game irc_disconnect_aux, all
// through the command line's chat hooks (core/util.h).
#pragma once

#include <string>

#include "core/h-basic.h"

// The longest line the chat protocol allows, its CR LF included.
#define IRC_LINE_MAX 512

// One connection, with the part of a line received so far.
struct zsock {
	int fd;
	char part[IRC_LINE_MAX] = {}; // the line's bytes so far (CR dropped)
	int part_len = 0;
	bool overlong = FALSE; // the line went past IRC_LINE_MAX: dropped up to its LF
};

// What zsock_recv found.
#define ZSOCK_NONE 0 // no whole line yet; what came is kept for the next call
#define ZSOCK_LINE 1 // a whole line, in the buffer
#define ZSOCK_DROPPED 2 // a line longer than the protocol allows was dropped
#define ZSOCK_CLOSED -1 // the other end closed the connection, or it failed

// The connection (none while disconnected).
extern zsock *vosk_irc;
extern bool irc_connected;
extern char irc_nick[11];

// The server, a setting of the front end (the host, the port and, when the
// server wants one, its password; none is built in).
extern std::string irc_server;
extern int irc_port;
extern std::string irc_password;
// The channel.
extern cptr irc_channel;

// What the front end does while a connection is open: a timer that polls
// it (set by the windowed front end; none elsewhere).
extern void (*irc_timer_hook)(bool on);

zsock *zsock_connect(cptr host, int port);
bool zsock_can_read(zsock *c);
bool zsock_wait(zsock *c);
// TRUE when every byte of the text was sent.
bool zsock_send(zsock *c, cptr text);
// Reads what can be read at once, up to the end of one line: a whole line
// goes to buf (size bytes, NUL-ended), without its CR LF.
int zsock_recv(zsock *c, char *buf, int size);
void zsock_disconnect(zsock *c);

void irc_connect(void);
void irc_chat(void);
void irc_disconnect(void);
// Makes the command line's chat words run the three above, and the end of
// the game's quit line irc_disconnect_aux.
void irc_install_hooks(void);
// When connected: quits the channel with the reason and closes; announce
// shows the disconnection on the message line.
void irc_disconnect_aux(cptr reason, bool announce);
void irc_quit(cptr reason);
void irc_change_nick(void);
// Handles at most one line received on the connection; a connection the
// server closed is left (and said so).
void irc_poll(zsock *c);
