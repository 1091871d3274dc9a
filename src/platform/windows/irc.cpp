// The chat client: a line-based client of one channel over one TCP
// connection, read a line at a time from the game's own thread.
//
// Everything received is text from outside: each line is read into a
// bounded buffer, cut into its parts with bounded copies, and only ever
// passed as an argument of "%s", never as a format.
#include "platform/irc.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "core/message.h"
#include "core/util.h"
#include "core/z-form.h"
#include "core/z-rand.h"
#include "core/z-term.h"
#include "player/player.h"
#include "player/xtra1.h"

zsock *vosk_irc = nullptr;
bool irc_connected = FALSE;
char irc_nick[11] = "Dummy";
std::string irc_server = "127.0.0.1";
int irc_port = 6667;
std::string irc_password;
cptr irc_channel = "#*durnvelirc";
void (*irc_timer_hook)(bool on) = nullptr;

// How long connecting waits for the server's first line, in milliseconds.
#define IRC_WAIT_MS 30000
// Bytes read in one call at most, so a server that never ends a line
// cannot hold a poll.
#define IRC_READ_MAX (4 * IRC_LINE_MAX)
// Lines that came before one the player says are handled first, at most.
#define IRC_CATCH_UP 64

#define IRC_VERSION "Kestrune 1.0.0 J0.5.1"

// ---------------------------------------------------------------------------
// The connection.

zsock *zsock_connect(cptr host, int port)
{
	struct addrinfo hints, *res = nullptr;
	std::memset(&hints, 0, sizeof(hints));
	hints.ai_family = AF_UNSPEC;
	hints.ai_socktype = SOCK_STREAM;
	char service[16];
	std::snprintf(service, sizeof(service), "%d", port);
	if (getaddrinfo(host, service, &hints, &res) != 0) return nullptr;
	int fd = -1;
	for (struct addrinfo *a = res; a; a = a->ai_next) {
		fd = socket(a->ai_family, a->ai_socktype, a->ai_protocol);
		if (fd < 0) continue;
		if (connect(fd, a->ai_addr, a->ai_addrlen) == 0) break;
		close(fd);
		fd = -1;
	}
	freeaddrinfo(res);
	if (fd < 0) return nullptr;
	zsock *c = new zsock{};
	c->fd = fd;
	if (irc_timer_hook) irc_timer_hook(TRUE);
	return c;
}

static bool zsock_poll(zsock *c, int ms)
{
	if (!c || c->fd < 0) return FALSE;
	struct pollfd p = { c->fd, POLLIN, 0 };
	return poll(&p, 1, ms) > 0 && (p.revents & (POLLIN | POLLHUP | POLLERR));
}

bool zsock_can_read(zsock *c)
{
	return zsock_poll(c, 0);
}

bool zsock_wait(zsock *c)
{
	return zsock_poll(c, IRC_WAIT_MS);
}

bool zsock_send(zsock *c, cptr text)
{
	if (!c || c->fd < 0 || !text) return FALSE;
	size_t n = std::strlen(text);
	// A short send is tried again; a failed one is given up: the server has
	// gone.
	for (int tries = 0; n > 0 && tries < 100; tries++) {
		ssize_t k = send(c->fd, text, n, MSG_NOSIGNAL);
		if (k <= 0) break;
		text += k;
		n -= (size_t)k;
	}
	return n == 0;
}

int zsock_recv(zsock *c, char *buf, int size)
{
	if (size > 0) buf[0] = '\0';
	if (!c || c->fd < 0) return ZSOCK_CLOSED;
	for (int taken = 0; taken < IRC_READ_MAX && zsock_can_read(c); taken++) {
		char b;
		ssize_t k = recv(c->fd, &b, 1, MSG_DONTWAIT);
		if (k == 0) return ZSOCK_CLOSED;
		if (k < 0) {
			if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK) continue;
			return ZSOCK_CLOSED;
		}
		if (b == '\r') continue;
		if (b != '\n') {
			// The protocol's bound counts the CR LF too; past it the line
			// is no line of the protocol, and none of it is taken.
			if (c->part_len >= IRC_LINE_MAX - 2) c->overlong = TRUE;
			else c->part[c->part_len++] = b;
			continue;
		}
		bool dropped = c->overlong || c->part_len >= size;
		if (!dropped) {
			std::memcpy(buf, c->part, (size_t)c->part_len);
			buf[c->part_len] = '\0';
		}
		c->part_len = 0;
		c->overlong = FALSE;
		return dropped ? ZSOCK_DROPPED : ZSOCK_LINE;
	}
	return ZSOCK_NONE;
}

void zsock_disconnect(zsock *c)
{
	if (!c) return;
	if (c->fd >= 0) close(c->fd);
	delete c;
	if (irc_timer_hook) irc_timer_hook(FALSE);
}

// The connection is gone (the server closed it, or a send failed): it is
// closed on this side too, and the player told.
static void irc_lost(void)
{
	if (!irc_connected) return;
	irc_connected = FALSE;
	zsock_disconnect(vosk_irc);
	vosk_irc = nullptr;
	cmsg_print(TERM_L_RED, "IRCから切断しました");
}

// ---------------------------------------------------------------------------
// What the player sees.

// A chat line into the history, and every window that shows chat redrawn.
static void irc_record(byte color, cptr text)
{
	message_add(MESSAGE_CHAT, text, color);
	p_ptr->window |= PW_IRC;
	window_stuff();
}

// Control bytes from outside are shown as blanks.
static void irc_clean(char *s)
{
	for (; *s; s++)
		if ((byte)*s < 0x20) *s = ' ';
}

// Sends a line made of a fixed format with one text: TRUE when sent.
static bool irc_send_fmt(cptr fmt, cptr a)
{
	char buf[IRC_LINE_MAX + 128];
	std::snprintf(buf, sizeof(buf), fmt, a);
	return zsock_send(vosk_irc, buf);
}

// Waits up to IRC_WAIT_MS for the server's first whole line.
static int irc_first_line(char *buf, int size)
{
	time_t until = std::time(nullptr) + IRC_WAIT_MS / 1000;
	int got = ZSOCK_NONE;
	while (got == ZSOCK_NONE || got == ZSOCK_DROPPED) {
		long left = (long)(until - std::time(nullptr));
		if (left <= 0 || !zsock_poll(vosk_irc, (int)(left * 1000))) break;
		got = zsock_recv(vosk_irc, buf, size);
	}
	return got;
}

// ---------------------------------------------------------------------------
// The client.

void irc_connect(void)
{
	if (irc_connected) return;
	std::snprintf(irc_nick, sizeof(irc_nick), "%s", "Dummy");
	char nick[11];
	std::snprintf(nick, sizeof(nick), "%s", irc_nick);
	if (get_string("ニックネーム: ", nick, sizeof(nick)) && nick[0]) std::snprintf(irc_nick, sizeof(irc_nick), "%s", nick);

	vosk_irc = zsock_connect(irc_server.c_str(), irc_port);
	if (!vosk_irc) {
		cmsg_print(TERM_L_RED, "IRCサーバーに接続できません。");
		return;
	}
	// A server that asks for a password gets the one of the settings.
	bool ok = irc_password.empty() || irc_send_fmt("PASS %s\r\n", irc_password.c_str());
	char buf[IRC_LINE_MAX + 1];
	std::snprintf(buf, sizeof(buf), "NICK _%03d_%s\r\n", (int)randint(999), irc_nick);
	ok = ok && zsock_send(vosk_irc, buf);
	// The server's first line (often a ping that must be answered before it
	// takes the rest).
	int got = ok ? irc_first_line(buf, sizeof(buf)) : ZSOCK_CLOSED;
	if (got == ZSOCK_CLOSED) ok = FALSE;
	cptr colon = got == ZSOCK_LINE ? std::strchr(buf, ':') : nullptr;
	if (ok && colon) ok = irc_send_fmt("PONG %s\r\n", colon);
	ok = ok && irc_send_fmt("USER guest 0 *DIRC :%s User\r\n", IRC_VERSION);
	ok = ok && irc_send_fmt("JOIN %s\r\n", irc_channel);
	if (!ok) {
		zsock_disconnect(vosk_irc);
		vosk_irc = nullptr;
		cmsg_print(TERM_L_RED, "IRCサーバーに接続できません。");
		return;
	}
	irc_connected = TRUE;
	cmsg_print(TERM_L_GREEN, "IRCに接続しました。");
}

void irc_chat(void)
{
	if (!irc_connected) return;
	char line[81] = "";
	if (!get_string("Say: ", line, sizeof(line)) || !line[0]) return;
	// What came before is handled first: a server that has closed the
	// connection since the last poll is found here, before the line is
	// taken as said.
	for (int i = 0; i < IRC_CATCH_UP && irc_connected && zsock_can_read(vosk_irc); i++) irc_poll(vosk_irc);
	if (!irc_connected) return;
	char buf[IRC_LINE_MAX + 1];
	bool action = !std::strncmp(line, "/me ", 4);
	if (action) std::snprintf(buf, sizeof(buf), "PRIVMSG %s :%cACTION %s%c%c\r\n", irc_channel, 1, line + 4, 1, 1);
	else std::snprintf(buf, sizeof(buf), "PRIVMSG %s :%s\r\n", irc_channel, line);
	// Only a line that was sent is shown as said.
	if (!zsock_send(vosk_irc, buf)) {
		irc_lost();
		return;
	}
	if (action) irc_record(TERM_YELLOW, format("* %s %s", irc_nick, line + 4));
	else irc_record(TERM_YELLOW, format("<%s> #w%s", irc_nick, line));
}

void irc_quit(cptr reason)
{
	(void)irc_send_fmt("QUIT :%s\r\n", reason ? reason : "");
	zsock_disconnect(vosk_irc);
	vosk_irc = nullptr;
}

void irc_disconnect_aux(cptr reason, bool announce)
{
	if (!irc_connected) return;
	irc_connected = FALSE;
	irc_quit(reason);
	if (announce) cmsg_print(TERM_L_RED, "IRCから切断しました");
}

void irc_disconnect(void)
{
	irc_disconnect_aux(IRC_VERSION, TRUE);
}

// The end of the game's quit line: no announcement, the game is closing.
static void irc_quit_quietly(cptr reason)
{
	irc_disconnect_aux(reason, FALSE);
}

void irc_change_nick(void) {}

void irc_install_hooks(void)
{
	chat_connect_hook = irc_connect;
	chat_say_hook = irc_chat;
	chat_disconnect_hook = irc_disconnect;
	chat_quit_hook = irc_quit_quietly;
}

// A client request inside a channel message (the text after byte 1).
static void irc_client_request(cptr sender, char *req)
{
	char buf[IRC_LINE_MAX + 128];
	if (!std::strncmp(req, "ACTION ", 7)) {
		char *text = req + 7;
		size_t n = std::strlen(text);
		if (n) text[n - 1] = '\0'; // the closing byte 1
		irc_clean(text);
		irc_record(TERM_YELLOW, format("* %s %s", sender, text));
	} else if (!std::strncmp(req, "PING", 4)) {
		irc_record(TERM_L_GREEN, format("*** PING request from %s", sender));
		char *arg = req + 4;
		if (*arg == ' ') arg++;
		char *end = std::strchr(arg, 1);
		if (end) *end = '\0';
		std::snprintf(buf, sizeof(buf), "NOTICE %s :%cPING %s%c\r\n", sender, 1, arg, 1);
		zsock_send(vosk_irc, buf);
	} else if (!std::strncmp(req, "NICK", 4)) {
		irc_record(TERM_L_GREEN, format("*** NICK request from %s", sender));
		std::snprintf(buf, sizeof(buf), "NOTICE %s :%cNICK %s%c\r\n", sender, 1, irc_nick, 1);
		zsock_send(vosk_irc, buf);
	} else if (!std::strncmp(req, "VERSION", 7)) {
		irc_record(TERM_L_GREEN, format("*** VERSION request from %s", sender));
		std::snprintf(buf, sizeof(buf), "NOTICE %s :%cVERSION %s%c\r\n", sender, 1, IRC_VERSION, 1);
		zsock_send(vosk_irc, buf);
	}
}

// One line from a sender: ":nick!user@host COMMAND params".
static void irc_sender_line(char *line)
{
	char sender[IRC_LINE_MAX + 1];
	char *bang = std::strchr(line + 1, '!');
	char *blank = std::strchr(line + 1, ' ');
	size_t n = (bang && (!blank || bang < blank)) ? (size_t)(bang - line - 1)
	                                              : (blank ? (size_t)(blank - line - 1) : std::strlen(line + 1));
	std::snprintf(sender, sizeof(sender), "%.*s", (int)n, line + 1);
	cptr who = sender;
	// Our own clients' nicknames start with "_123_".
	if (who[0] == '_' && std::strlen(who) > 5) who += 5;
	if (!blank) return;
	char *cmd = blank + 1;
	char *after = std::strchr(cmd, ' ');
	size_t cn = after ? (size_t)(after - cmd) : std::strlen(cmd);
	char *colon = after ? std::strchr(after, ':') : nullptr;

	if (cn == 7 && !std::strncmp(cmd, "PRIVMSG", 7)) {
		if (!colon) return;
		char *msg = colon + 1;
		if (msg[0] == 1) {
			irc_client_request(who, msg + 1);
			return;
		}
		irc_clean(msg);
		irc_record(TERM_YELLOW, format("#y<%s> #w%s", who, msg));
	} else if (cn == 4 && !std::strncmp(cmd, "JOIN", 4)) {
		irc_record(TERM_YELLOW, format("%s has entered the Chatroom", who));
	} else if (cn == 4 && !std::strncmp(cmd, "QUIT", 4)) {
		char *why = colon ? colon + 1 : (char *)"";
		irc_clean(why);
		irc_record(TERM_YELLOW, format("%s has quit the Chatroom (%s)", who, why));
	}
}

void irc_poll(zsock *c)
{
	if (!irc_connected || !c || c != vosk_irc || !zsock_can_read(c)) return;
	char line[IRC_LINE_MAX + 1];
	int got = zsock_recv(c, line, sizeof(line));
	if (got == ZSOCK_CLOSED) {
		irc_lost();
		return;
	}
	// Whatever a line too long held, none of it may pass for another line.
	if (got == ZSOCK_DROPPED) {
		irc_record(TERM_L_RED, format("*** %dバイトより長い行を受け取ったので捨てました。", IRC_LINE_MAX));
		return;
	}
	if (got != ZSOCK_LINE) return;
	if (!std::strncmp(line, "PING ", 5)) {
		cptr arg = line + 5;
		irc_record(TERM_L_BLUE, format("*** Recieved a PING request from server %s.", arg[0] == ':' ? arg + 1 : arg));
		irc_send_fmt("PONG %s\r\n", arg);
		return;
	}
	if (line[0] == ':') irc_sender_line(line);
}
