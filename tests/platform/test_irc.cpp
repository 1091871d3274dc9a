// The chat client against a real chat server of the test's own, on the
// loopback address and a port of its own, with a second client to talk to.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <string>

#include "core/message.h"
#include "core/util.h"
#include "core/z-term.h"
#include "core/option.h"
#include "platform/irc.h"
#include "player/player.h"
#include "support/term_fixture.h"

namespace {

#define NGIRCD "/usr/sbin/ngircd"

long now_ms(void)
{
	struct timespec ts;
	clock_gettime(CLOCK_MONOTONIC, &ts);
	return ts.tv_sec * 1000L + ts.tv_nsec / 1000000L;
}

int free_port(void)
{
	int fd = socket(AF_INET, SOCK_STREAM, 0);
	struct sockaddr_in a;
	std::memset(&a, 0, sizeof(a));
	a.sin_family = AF_INET;
	a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
	socklen_t n = sizeof(a);
	int port = 0;
	if (bind(fd, (struct sockaddr *)&a, sizeof(a)) == 0 && getsockname(fd, (struct sockaddr *)&a, &n) == 0)
		port = ntohs(a.sin_port);
	close(fd);
	return port;
}

int connect_to(int port)
{
	int fd = socket(AF_INET, SOCK_STREAM, 0);
	struct sockaddr_in a;
	std::memset(&a, 0, sizeof(a));
	a.sin_family = AF_INET;
	a.sin_port = htons((uint16_t)port);
	a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
	if (connect(fd, (struct sockaddr *)&a, sizeof(a)) != 0) {
		close(fd);
		return -1;
	}
	return fd;
}

// A plain second client, written line by line.
struct peer {
	int fd = -1;
	std::string buf;

	void send_line(const std::string &s)
	{
		std::string l = s + "\r\n";
		(void)!write(fd, l.data(), l.size());
	}

	// The first line holding the text within the time, answering pings;
	// empty when none came. The bound is generous: the server paces a
	// client's lines, and a busy machine slows it further.
	std::string wait_for(const std::string &text, int ms = 30000)
	{
		long end = now_ms() + ms;
		while (now_ms() < end) {
			size_t nl;
			while ((nl = buf.find('\n')) != std::string::npos) {
				std::string line = buf.substr(0, nl);
				buf.erase(0, nl + 1);
				if (!line.empty() && line.back() == '\r') line.pop_back();
				if (!line.compare(0, 5, "PING ")) send_line("PONG " + line.substr(5));
				if (line.find(text) != std::string::npos) return line;
			}
			struct pollfd p = { fd, POLLIN, 0 };
			if (poll(&p, 1, 50) > 0) {
				char b[512];
				ssize_t k = read(fd, b, sizeof(b));
				if (k <= 0) return "";
				buf.append(b, (size_t)k);
			}
		}
		return "";
	}
};

class IrcTest : public TermTest {
  protected:
	pid_t server = 0;
	int port = 0;
	std::string dir;

	void SetUp() override
	{
		TermTest::SetUp();
		if (access(NGIRCD, X_OK) != 0) GTEST_SKIP() << "ngircd is not installed";
		char d[] = "/tmp/durnvel-irc-XXXXXX";
		ASSERT_TRUE(mkdtemp(d));
		dir = d;
		port = free_port();
		ASSERT_GT(port, 0);
		{
			std::ofstream f(dir + "/ngircd.conf");
			f << "[Global]\nName = irc.durnvel.test\nInfo = test\nListen = 127.0.0.1\nPorts = " << port
			  << "\nPidFile = " << dir << "/ngircd.pid\nMotdPhrase = welcome\n"
			  << "[Limits]\nMaxNickLength = 20\n"
			  << "[Options]\nPAM = no\nIdent = no\nDNS = no\nRequireAuthPing = yes\n";
		}
		server = fork();
		if (server == 0) {
			prctl(PR_SET_PDEATHSIG, SIGTERM);
			int null = open("/dev/null", O_WRONLY);
			dup2(null, 1);
			dup2(null, 2);
			execl(NGIRCD, "ngircd", "-n", "-f", (dir + "/ngircd.conf").c_str(), (char *)nullptr);
			_exit(127);
		}
		ASSERT_GT(server, 0);
		// Ready once it takes connections.
		int fd = -1;
		for (long end = now_ms() + 60000; fd < 0 && now_ms() < end; usleep(20000)) fd = connect_to(port);
		ASSERT_GE(fd, 0) << "ngircd did not start";
		close(fd);
		reset_messages();
		// Messages do not wait for a key: fed keys are what is typed.
		auto_more = TRUE;
		irc_server = "127.0.0.1";
		irc_port = port;
		irc_password.clear();
	}

	void TearDown() override
	{
		irc_disconnect_aux("bye", FALSE);
		if (server > 0) {
			kill(server, SIGTERM);
			waitpid(server, nullptr, 0);
		}
		if (!dir.empty()) (void)!std::system(("rm -rf '" + dir + "'").c_str());
		window_flag[1] = 0;
		TermTest::TearDown();
	}

	peer join_peer(const std::string &nick)
	{
		peer p;
		p.fd = connect_to(port);
		p.send_line("NICK " + nick);
		p.send_line("USER " + nick + " 0 * :" + nick);
		EXPECT_NE(p.wait_for(" 001 "), "") << "the second client was not let in";
		p.send_line(std::string("JOIN ") + irc_channel);
		EXPECT_NE(p.wait_for(" 366 "), "") << "the second client did not join";
		return p;
	}

	// Polls the client until the history's newest line holds the text.
	static bool poll_until(const std::string &text)
	{
		for (long end = now_ms() + 30000; now_ms() < end; usleep(10000)) {
			irc_poll(vosk_irc);
			cptr m = message_str(0);
			if (m && std::strstr(m, text.c_str())) return true;
		}
		return false;
	}
};

TEST_F(IrcTest, TalksOnTheChannelAndLeavesWithTheQuitLine)
{
	peer carol = join_peer("carol");
	window_flag[1] = PW_IRC;

	feed("Alice\r");
	irc_connect();
	ASSERT_TRUE(irc_connected);
	std::string joined = carol.wait_for(" JOIN ");
	EXPECT_NE(joined.find("_Alice!"), std::string::npos) << joined;
	EXPECT_EQ(joined.find(":_"), 0u) << joined;

	feed("hello there\r");
	irc_chat();
	EXPECT_NE(carol.wait_for(std::string("PRIVMSG ") + irc_channel + " :hello there"), "");
	EXPECT_STREQ(message_str(0), "<Alice> #whello there");

	feed("/me waves\r");
	irc_chat();
	EXPECT_NE(carol.wait_for("\001ACTION waves\001\001"), "");
	EXPECT_STREQ(message_str(0), "* Alice waves");
	EXPECT_EQ(message_type(0), MESSAGE_CHAT);

	carol.send_line(std::string("PRIVMSG ") + irc_channel + " :hi from carol");
	ASSERT_TRUE(poll_until("hi from carol"));
	EXPECT_STREQ(message_str(0), "#y<carol> #whi from carol");
	// The chat sub-window shows it on its bottom row.
	term *sub = durnvel_term[1];
	ASSERT_TRUE(sub);
	std::string bottom;
	for (int x = 0; x < sub->wid; x++) bottom += sub->screen->c[sub->hgt - 1][x];
	EXPECT_NE(bottom.find("<carol> hi from carol"), std::string::npos) << bottom;

	// A line of carol's own sent as an action, and a server ping.
	carol.send_line(std::string("PRIVMSG ") + irc_channel + " :\001ACTION nods\001");
	ASSERT_TRUE(poll_until("nods"));
	EXPECT_STREQ(message_str(0), "* carol nods");

	irc_disconnect();
	EXPECT_FALSE(irc_connected);
	std::string quit = carol.wait_for(" QUIT ");
	EXPECT_NE(quit.find("Kestrune 1.0.0 J0.5.1"), std::string::npos) << quit;
	close(carol.fd);
}

TEST_F(IrcTest, AServerThatIsNotThereIsSaidSo)
{
	irc_port = free_port();
	feed("\033");
	irc_connect();
	EXPECT_FALSE(irc_connected);
	EXPECT_EQ(vosk_irc, nullptr);
}

TEST_F(IrcTest, AReceivedLineIsShownAsTextNeverAsAFormat)
{
	peer carol = join_peer("carol");
	feed("\r");
	irc_connect();
	ASSERT_TRUE(irc_connected);
	carol.wait_for(" JOIN ");
	std::string big(300, 'x');
	carol.send_line(std::string("PRIVMSG ") + irc_channel + " :" + big + " %s%n");
	ASSERT_TRUE(poll_until("%s%n"));
	std::string m = message_str(0);
	EXPECT_EQ(m.substr(0, 10), "#y<carol> ");
	EXPECT_NE(m.find(" %s%n"), std::string::npos);
}

} // namespace

namespace {

// The client over one end of a socket pair, the test being the server.
class IrcLineTest : public TermTest {
  protected:
	int server_end = -1;

	void SetUp() override
	{
		TermTest::SetUp();
		reset_messages();
		auto_more = TRUE;
		int sv[2];
		ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, sv), 0);
		vosk_irc = new zsock{ sv[0] };
		server_end = sv[1];
		irc_connected = TRUE;
		// The client's own notices go into the history only once a
		// character exists, as they do in play.
		old_generated = character_generated;
		character_generated = TRUE;
	}

	void TearDown() override
	{
		irc_disconnect_aux("bye", FALSE);
		if (server_end >= 0) close(server_end);
		character_generated = old_generated;
		TermTest::TearDown();
	}

	bool old_generated = FALSE;

	void say(const std::string &line) { (void)!write(server_end, line.data(), line.size()); }

	std::string heard(void)
	{
		std::string got;
		char b[4096];
		struct pollfd p = { server_end, POLLIN, 0 };
		while (poll(&p, 1, 100) > 0) {
			ssize_t k = read(server_end, b, sizeof(b));
			if (k <= 0) break;
			got.append(b, (size_t)k);
		}
		return got;
	}
};

TEST_F(IrcLineTest, AServerPingIsAnsweredWithItsArgument)
{
	say("PING :12345\r\n");
	irc_poll(vosk_irc);
	EXPECT_EQ(heard(), "PONG :12345\r\n");
	EXPECT_STREQ(message_str(0), "*** Recieved a PING request from server 12345.");
}

TEST_F(IrcLineTest, OurOwnClientsNumbersAreLeftOutOfTheirNames)
{
	const struct {
		cptr line, shown;
	} cases[] = {
		{ ":_042_Bob!guest@host PRIVMSG #*durnvelirc :hi\r\n", "#y<Bob> #whi" },
		{ ":eve!e@host PRIVMSG #*durnvelirc :yo\r\n", "#y<eve> #wyo" },
		{ ":_042_Bob!guest@host JOIN :#*durnvelirc\r\n", "Bob has entered the Chatroom" },
		{ ":_042_Bob!guest@host QUIT :gone\r\n", "Bob has quit the Chatroom (gone)" },
		{ ":eve!e@host PRIVMSG #*durnvelirc :\001ACTION waves\001\r\n", "* eve waves" },
		// Control bytes from outside are shown as blanks.
		{ ":eve!e@host PRIVMSG #*durnvelirc :a\033b\r\n", "#y<eve> #wa b" },
	};
	for (const auto &c : cases) {
		say(c.line);
		irc_poll(vosk_irc);
		EXPECT_STREQ(message_str(0), c.shown) << c.line;
	}
}

TEST_F(IrcLineTest, ClientRequestsAreAnsweredToTheSender)
{
	say(":eve!e@host PRIVMSG #*durnvelirc :\001VERSION\001\r\n");
	irc_poll(vosk_irc);
	EXPECT_EQ(heard(), "NOTICE eve :\001VERSION Kestrune 1.0.0 J0.5.1\001\r\n");
	say(":eve!e@host PRIVMSG #*durnvelirc :\001PING 777\001\r\n");
	irc_poll(vosk_irc);
	EXPECT_EQ(heard(), "NOTICE eve :\001PING 777\001\r\n");
	EXPECT_STREQ(message_str(0), "*** PING request from eve");
}

// A line longer than the protocol allows (512 bytes with its CR LF) is
// dropped whole and said so: before, it was cut at the buffer's end and its
// rest read as a line of its own, so text inside one user's message could
// pass for another user's line.
TEST_F(IrcLineTest, ALineLongerThanTheProtocolAllowsIsDroppedAndSaidSo)
{
	std::string mallory = ":mallory!m@host PRIVMSG #*durnvelirc :trust me";
	say(":eve!e@host PRIVMSG #*durnvelirc :" + std::string(2500 - 34, 'x') + mallory + "\r\nPING :after\r\n");
	// A poll reads a bounded number of bytes: the long line takes a few.
	for (int i = 0; i < 4 && !message_num(); i++) irc_poll(vosk_irc);
	ASSERT_EQ(message_num(), 1);
	EXPECT_STREQ(message_str(0), "*** 512バイトより長い行を受け取ったので捨てました。");
	EXPECT_EQ(message_type(0), MESSAGE_CHAT);
	irc_poll(vosk_irc);
	for (int age = 0; age < message_num(); age++) EXPECT_EQ(std::string(message_str(age)).find("mallory"), std::string::npos);
	// The next line is whole again.
	EXPECT_EQ(heard(), "PONG :after\r\n");

	// The longest line allowed is taken.
	std::string head = ":eve!e@host PRIVMSG #*durnvelirc :";
	std::string text(510 - head.size(), 'y');
	say(head + text + "\r\n");
	irc_poll(vosk_irc);
	EXPECT_EQ(std::string(message_str(0)), "#y<eve> #w" + text);
}

// A line that arrives in pieces is kept until its end comes, and handled
// once, whole.
TEST_F(IrcLineTest, ALineInTwoPiecesIsHandledWhole)
{
	say(":eve!e@host PRIVMSG #*durnvelirc :hel");
	irc_poll(vosk_irc);
	EXPECT_EQ(message_num(), 0);
	say("lo there\r\n");
	irc_poll(vosk_irc);
	EXPECT_STREQ(message_str(0), "#y<eve> #whello there");
	EXPECT_EQ(message_num(), 1);
}

// A server that closes the connection is noticed at the next poll: the
// client leaves the channel and says so.
TEST_F(IrcLineTest, AClosedConnectionIsNoticedAndSaid)
{
	say("PING :1\r\n");
	close(server_end);
	server_end = -1;
	// The line sent before the close is still handled, then the close found.
	irc_poll(vosk_irc);
	EXPECT_STREQ(message_str(0), "*** Recieved a PING request from server 1.");
	irc_poll(vosk_irc);
	EXPECT_FALSE(irc_connected);
	EXPECT_EQ(vosk_irc, nullptr);
	EXPECT_STREQ(message_str(0), "IRCから切断しました");
}

} // namespace

namespace {

// Over a real TCP connection a send after the server has closed its end
// still succeeds, so the client must find the close before it takes a line
// as said.
TEST_F(IrcLineTest, ALineIsNeverShownAsSaidWhenTheServerHasGone)
{
	irc_disconnect_aux("bye", FALSE);
	int lfd = socket(AF_INET, SOCK_STREAM, 0);
	struct sockaddr_in a;
	std::memset(&a, 0, sizeof(a));
	a.sin_family = AF_INET;
	a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
	socklen_t n = sizeof(a);
	ASSERT_EQ(bind(lfd, (struct sockaddr *)&a, sizeof(a)), 0);
	ASSERT_EQ(getsockname(lfd, (struct sockaddr *)&a, &n), 0);
	ASSERT_EQ(listen(lfd, 1), 0);
	int cfd = connect_to(ntohs(a.sin_port));
	ASSERT_GE(cfd, 0);
	int sfd = accept(lfd, nullptr, nullptr);
	ASSERT_GE(sfd, 0);
	close(lfd);
	vosk_irc = new zsock{ cfd };
	irc_connected = TRUE;
	std::strcpy(irc_nick, "Dummy");

	close(sfd);
	usleep(50000);
	int before = message_num();
	feed("hello\r");
	irc_chat();
	EXPECT_FALSE(irc_connected);
	for (int age = 0; age < message_num() - before; age++) EXPECT_STRNE(message_str(age), "<Dummy> #whello");
	EXPECT_STREQ(message_str(0), "IRCから切断しました");
}

} // namespace
