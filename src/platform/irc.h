// The chat client: one channel on one server, over one connection polled
// from the game's own thread. The typed commands call irc_connect,
// irc_chat and irc_disconnect; the end of the game irc_disconnect_aux, all
// through the command line's chat hooks (core/util.h).
#pragma once

#include <string>

#include "core/h-basic.h"

// One connection.
struct zsock {
	int fd;
};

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
void zsock_send(zsock *c, cptr text);
void zsock_recv(zsock *c, char *buf, int size);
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
// Handles at most one line received on the connection.
void irc_poll(zsock *c);
